#include "support/JobControl.h"

namespace {

class UnwatchedJob final : public JobControl
{
public:
    bool stopRequested() const override { return false; }
    void setProgress(qint64, qint64, const QString &) override {}
};

} // namespace

JobControl &JobControl::unwatched()
{
    static UnwatchedJob job;
    return job;
}
