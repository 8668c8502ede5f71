#pragma once

#include "app/MainDocument.h"

#include <QElapsedTimer>
#include <QTest>

// Lets the window's loop run until the document's jobs (one and those it
// starts when it ends) have ended; false if they still run at the limit.
inline bool jobsEnded(MainDocument &document, int limit = 120000)
{
    QElapsedTimer clock;
    clock.start();
    while (document.busy() && clock.elapsed() < limit)
        QTest::qWait(5);
    return !document.busy();
}
