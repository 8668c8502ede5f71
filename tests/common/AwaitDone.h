#pragma once

#include "support/Completion.h"

#include <functional>

// Starts an operation that ends through a Completion and lets the event loop
// run until it has ended; what it ended with. A completion that does not
// come within timeoutMs, or comes more than once, fails the test.
bool awaitDone(const std::function<void(Completion)> &start, int timeoutMs = 120000);
