#pragma once

#include <functional>

// What an operation that waits on the network calls once when it ends: true
// when it got what it went for. The window's thread runs on meanwhile; an
// operation that needs no network may call it before it returns.
using Completion = std::function<void(bool)>;
