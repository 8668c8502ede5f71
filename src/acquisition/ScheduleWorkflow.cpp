#include "acquisition/ScheduleWorkflow.h"

#include "support/PathRules.h"

ScheduleWorkflow::ScheduleWorkflow()
    : RoundWorkflow(QStringLiteral("clsSchedule"), QStringLiteral("開催情報"))
{
}

void ScheduleWorkflow::getSchedule(qint32 roundNumber, const QString &group, int downloadType, bool askBeforeDownload,
                                   Completion done)
{
    if (!checkInitialized(QStringLiteral("GetSchedule"))) {
        done(false);
        return;
    }
    m_noGame = false;
    fetch(QStringLiteral("GetSchedule"), roundNumber, downloadType, askBeforeDownload, m_schedule,
          [=, this](ScheduleData &schedule) { return loadFile(roundNumber, group, schedule); },
          [=, this](ScheduleData &schedule, Completion finish) { download(roundNumber, group, schedule, std::move(finish)); },
          [this, done = std::move(done)] { done(isScheduleValid(m_schedule)); });
}

bool ScheduleWorkflow::loadSchedule(qint32 roundNumber, const QString &group)
{
    return endsAtOnce([&](Completion done) { getSchedule(roundNumber, group, FromFile, false, std::move(done)); });
}

bool ScheduleWorkflow::loadFile(qint32 roundNumber, const QString &group, ScheduleData &schedule)
{
    if (!loadRoundFile(m_xml, roundNumber, group, schedule, &ScheduleFile::schedule))
        return false;
    m_noGame = schedule.State == ScheduleData::StateNotHeld;
    return true;
}

void ScheduleWorkflow::download(qint32 roundNumber, const QString &group, ScheduleData &schedule, Completion finish)
{
    m_html.getSchedule(roundNumber, group, afterPage(QStringLiteral("GetSchedule"), m_html, [this, &schedule] {
        schedule = m_html.schedule();
        if (isScheduleValid(schedule))
            keepAsNewRoundFile(m_xml, schedule, &ScheduleFile::setSchedule, m_html);
    }, std::move(finish)));
}

ScheduleData ScheduleWorkflow::schedule() const
{
    return checkInitialized(QStringLiteral("Schedule")) ? m_schedule : ScheduleData();
}

bool ScheduleWorkflow::noGame() const
{
    return checkInitialized(QStringLiteral("NoGame")) && m_noGame;
}

bool ScheduleWorkflow::checkScheduleFile(qint32 roundNumber, const QString &group) const
{
    return PathRules::fileExists(m_xml.getFileName(roundNumber, group));
}

bool ScheduleWorkflow::isScheduleValid(const ScheduleData &schedule)
{
    if (schedule.roundNumber < 1)
        return false;
    for (int match = 1; match <= RoundData::MatchCount; ++match) {
        const ScheduleGame &game = schedule.game[match];
        if (game.home.isEmpty() || game.away.isEmpty() || game.stadium.isEmpty() || !game.gameDate.isSet())
            return false;
    }
    return schedule.State != ScheduleData::StateHeld
        || (schedule.saleStart.isSet() && schedule.saleEnd.isSet() && schedule.resultDate.isSet());
}
