#include "support/ProgressScope.h"

#include "support/Ui.h"

#include <algorithm>
#include <limits>

ProgressScope::ProgressScope(const QString &message, qint32 max)
    : m_max(max)
{
    Ui &ui = Ui::instance();
    ui.showProgress(message);
    ui.setProgressMax(max);
}

ProgressScope::~ProgressScope()
{
    Ui::instance().closeProgress();
}

void ProgressScope::setMessage(const QString &message)
{
    Ui::instance().setProgressMessage(message);
}

void ProgressScope::setMax(qint32 max)
{
    m_max = max;
    Ui::instance().setProgressMax(max);
}

void ProgressScope::setValue(qint32 value)
{
    Ui::instance().setProgressValue(value);
}

void ProgressScope::allowStop()
{
    Ui::instance().setProgressStoppable(true);
}

void ProgressScope::setStopAction(std::function<void()> action)
{
    Ui::instance().setProgressStopAction(std::move(action));
}

bool ProgressScope::stopRequested() const
{
    return Ui::instance().progressStopRequested();
}

namespace {

qint32 clampedToLong(qint64 value)
{
    return qint32(std::clamp<qint64>(value, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max()));
}

} // namespace

ProgressScopeControl::ProgressScopeControl(const QString &message)
    : m_scope(message)
    , m_message(message)
{
}

void ProgressScopeControl::setProgress(qint64 value, qint64 maximum, const QString &message)
{
    if (!message.isEmpty() && message != m_message) {
        m_message = message;
        m_scope.setMessage(message);
    }
    if (clampedToLong(maximum) != m_scope.max())
        m_scope.setMax(clampedToLong(maximum));
    m_scope.setValue(clampedToLong(value));
}
