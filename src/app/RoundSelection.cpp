#include "app/RoundSelection.h"

#include "app/RoundNumberText.h"
#include "support/AppInfo.h"
#include "support/Ui.h"

RoundSelection::RoundSelection(QObject *parent)
    : QObject(parent)
    , m_scheduleWorkflow(std::make_unique<ScheduleWorkflow>())
{
}

RoundSelection::~RoundSelection() = default;

void RoundSelection::initialize()
{
    setText(QStringLiteral("0"));
    m_groupIndex = 0;
    m_scheduleWorkflow->initialize();
    m_voteWorkflow.initialize();
    m_resultWorkflow.initialize();
    m_initialized = true;
}

void RoundSelection::setText(const QString &text)
{
    m_roundText = text;
    Q_EMIT roundTextChange(text);
}

void RoundSelection::setRoundText(const QString &text)
{
    const QString shown = RoundNumberText::normalized(text);
    setText(shown);
    if (m_initialized)
        loadRoundData();
}

void RoundSelection::stepRound(int delta)
{
    setRoundText(RoundNumberText::stepped(m_roundText, delta));
}

void RoundSelection::setRoundNumber(qint32 roundNumber)
{
    setRoundText(QString::number(roundNumber));
}

QStringList RoundSelection::groups()
{
    return {QStringLiteral("Ａ組"), QStringLiteral("Ｂ組")};
}

void RoundSelection::groupClick(int index)
{
    m_groupIndex = index;
    if (m_initialized)
        loadRoundData();
}

void RoundSelection::loadRoundData()
{
    m_roundNumber = RoundNumberText::roundOf(m_roundText);
    const bool scheduleRead = m_scheduleWorkflow->loadSchedule(m_roundNumber, m_group);
    m_schedule = scheduleRead ? m_scheduleWorkflow->schedule() : ScheduleData();
    m_noGame = m_scheduleWorkflow->noGame();
    const bool voteRead = m_voteWorkflow.loadVote(m_roundNumber, m_group);
    m_vote = voteRead ? m_voteWorkflow.vote() : VoteData();
    const bool resultRead = m_resultWorkflow.loadResult(m_roundNumber, m_group);
    m_result = resultRead ? m_resultWorkflow.result() : ResultData();
    Q_EMIT roundNumberChange(m_roundNumber, m_group);
}

// A download's record is what its round file now holds: the round takes it
// without reading the files again.
void RoundSelection::getSchedule(bool askFirst, Completion done)
{
    if (m_noGame) {
        done(false);
        return;
    }
    const int both = RoundWorkflow::FromFile | RoundWorkflow::FromSite;
    ScheduleWorkflow *workflow = m_scheduleWorkflow.get();
    workflow->getSchedule(m_roundNumber, m_group, both, askFirst, [this, workflow, done = std::move(done)](bool valid) {
        endDownload(valid, *workflow, [this, workflow] {
            m_schedule = workflow->schedule();
            m_noGame = workflow->noGame();
        }, done);
    });
}

void RoundSelection::getVote(bool askFirst, Completion done)
{
    if (m_noGame) {
        done(false);
        return;
    }
    if (!checkScheduleFile()) {
        Ui::instance().showMessage(Ui::Icon::Information, AppInfo::title(),
                                   QStringLiteral("開催情報を先にダウンロードして下さい。"));
        done(false);
        return;
    }
    const int both = RoundWorkflow::FromFile | RoundWorkflow::FromSite;
    m_voteWorkflow.getVote(m_roundNumber, m_group, both, askFirst, m_schedule, [this, done = std::move(done)](bool valid) {
        endDownload(valid, m_voteWorkflow, [this] { m_vote = m_voteWorkflow.vote(); }, done);
    });
}

void RoundSelection::getResult(bool askFirst, Completion done)
{
    if (m_noGame) {
        done(false);
        return;
    }
    const int both = RoundWorkflow::FromFile | RoundWorkflow::FromSite;
    m_resultWorkflow.getResult(m_roundNumber, m_group, both, askFirst, [this, done = std::move(done)](bool valid) {
        endDownload(valid, m_resultWorkflow, [this] { m_result = m_resultWorkflow.result(); }, done);
    });
}

void RoundSelection::endDownload(bool valid, const RoundWorkflow &workflow, const std::function<void()> &take,
                                 const Completion &done)
{
    if (!valid) {
        if (m_explainFailures)
            workflow.falseDialog(m_roundNumber);
        done(false);
        return;
    }
    take();
    Q_EMIT roundNumberChange(m_roundNumber, m_group);
    done(true);
}

const RoundWorkflow &RoundSelection::workflow(int kind) const
{
    if (kind == 1)
        return m_voteWorkflow;
    if (kind == 2)
        return m_resultWorkflow;
    return *m_scheduleWorkflow;
}

bool RoundSelection::checkScheduleFile() const
{
    return m_scheduleWorkflow->checkScheduleFile(m_roundNumber, m_group);
}

bool RoundSelection::checkVoteFile() const
{
    return m_voteWorkflow.checkVoteFile(m_roundNumber, m_group);
}

bool RoundSelection::checkResultFile() const
{
    return m_resultWorkflow.checkResultFile(m_roundNumber, m_group);
}

void RoundSelection::scheduleInitialize()
{
    m_scheduleWorkflow = std::make_unique<ScheduleWorkflow>();
    m_scheduleWorkflow->initialize();
}
