#include "common/AwaitDone.h"

#include <QCoreApplication>
#include <QTest>

#include <memory>

bool awaitDone(const std::function<void(Completion)> &start, int timeoutMs)
{
    struct Outcome
    {
        int calls = 0;
        bool ok = false;
    };
    const auto outcome = std::make_shared<Outcome>();
    start([outcome](bool ok) {
        ++outcome->calls;
        outcome->ok = ok;
    });
    if (!QTest::qWaitFor([&] { return outcome->calls > 0; }, timeoutMs)) {
        QTest::qFail("the operation never ended", __FILE__, __LINE__);
        return false;
    }
    // A second end would come from what is still pending.
    QCoreApplication::processEvents();
    if (outcome->calls != 1)
        QTest::qFail("the operation ended more than once", __FILE__, __LINE__);
    return outcome->ok;
}
