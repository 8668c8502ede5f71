#include "checkpage/CheckPageController.h"

#include "support/DisplayScale.h"
#include "support/Format.h"
#include "support/Ui.h"
#include "support/ProgressScope.h"
#include "cellgrid/GridSurface.h"

#include <algorithm>
#include <cmath>

namespace {

// The count table lies over the match list's vote column: the widths of the
// date, number, home and away columns and a margin, each scaled and cut to
// whole pixels on its own.
int countTableLeft()
{
    int left = 0;
    for (const double width : {51.0, 21.0, 51.0, 51.0, 8.0})
        left += int(std::floor(DisplayScale::scaleX(width)));
    return left;
}

// A match is decided when its official outcome is known or it is cancelled.
int decidedMatches(const GameStateTable &state)
{
    return int(std::count_if(state.begin(), state.end(), [](const auto &values) {
        return std::any_of(values.begin(), values.end(), [](qint32 value) {
            return value == OutcomeSelector::Official || value == OutcomeSelector::Cancelled;
        });
    }));
}

} // namespace

CheckPageController::CheckPageController(QObject *parent)
    : QObject(parent)
{
    connect(&m_multi, &OutcomeSelector::changed, this, &CheckPageController::onSelectorChange);
    connect(&m_count, &MarkCountTable::clicked, this, &CheckPageController::onCountClick);
    m_resultGrid.clear();
}

ViewAttachment CheckPageController::attach(GridSurface *surface, GridSurface *gradeSurface, GridSurface *selectorSurface,
                                           GridSurface *countSurface, GridSurface *confirmedSurface,
                                           const QList<QVariant> &resultImage)
{
    m_resultGrid.setPictures(resultImage);
    ViewAttachment views = m_resultGrid.attach(surface);
    // The count table stands beside the result view, wherever the page put it.
    m_count.move(countTableLeft(), m_resultGrid.grid().top());
    views.join(m_gradeTable.attach(gradeSurface));
    views.join(m_multi.attach(selectorSurface));
    views.join(m_count.attach(countSurface));
    views.join(m_confirmedPrizes.attach(confirmedSurface));
    return views;
}

void CheckPageController::setPercent(bool on)
{
    m_count.setPercent(on);
}

void CheckPageController::setCountVisible(bool on)
{
    m_count.setVisible(on);
}

void CheckPageController::setSingleFrame(const MarkCounts &value, const MatchFlags &visible)
{
    m_count.setVisible(visible);
    m_count.setValue(value);
}

void CheckPageController::setResultData(qint32 roundNumber, const QString &group, const ResultData &result, bool all)
{
    m_multi.setResult(result);
    m_reveal.setRound(roundNumber, group, result);
    revealResult(all ? ResultReveal::RevealAll : ResultReveal::RevealNone);
}

void CheckPageController::setNextData()
{
    revealResult(ResultReveal::RevealNext);
}

void CheckPageController::setAllData()
{
    revealResult(ResultReveal::RevealAll);
}

// The selector reports a change, and the singles are graded again, only
// when the table differs from the one it shows.
void CheckPageController::revealResult(ResultReveal::Mode mode)
{
    m_multi.setValue(m_reveal.reveal(mode));
}

void CheckPageController::onSelectorChange(bool click)
{
    if (m_gradingHeld)
        return;
    evaluateSingles(m_reveal.full());
    showPage(m_paging.page());
    if (click)
        m_reveal.keepAssumptions(m_multi.getValue());
}

void CheckPageController::onCountClick()
{
    // Counts, percentages, hidden: the third click puts the table away.
    if (!m_count.percent())
        m_count.setVisible(false);
}

void CheckPageController::evaluateSingles(bool updateConfirmed)
{
    ++m_gradingCount;
    const GameStateTable state = m_multi.getValue();
    m_counts = m_list.grader().grade(ResultGrader::makeHitTable(state));
    m_gradeTable.setValue(m_counts, roundNumber());
    if (updateConfirmed) {
        if (decidedMatches(state) == LotteryRules::MatchCount) {
            m_confirmedPrizes.setResult(m_reveal.result());
            m_confirmedPrizes.setValue(m_counts);
        } else {
            m_confirmedPrizes.clear();
        }
    }
    m_count.setColor(m_multi.getVisible());
    m_count.refresh();
}

void CheckPageController::showPage(int page)
{
    m_paging.setPage(page);
    m_resultGrid.showSingles(m_list.grader(), ResultGrader::makeHitTable(m_multi.getValue()), m_paging.firstSingle(),
                             roundNumber());
}

void CheckPageController::movePrevious()
{
    showPage(std::max(m_paging.page() - 1, 0));
}

void CheckPageController::moveNext()
{
    showPage(std::min(m_paging.page() + 1, m_paging.lastPage()));
}

void CheckPageController::setSingleCountText(const QString &text)
{
    m_singleCountText = text;
    Q_EMIT singleCountTextChanged(m_singleCountText);
}

void CheckPageController::setSingle(qint32 singleCount, std::span<const qint32> singles)
{
    BusyPointer busy;
    m_list.decodeNow(singleCount, singles);
    showDecoded();
}

void CheckPageController::adoptDecoded(ResultGrader decoded, quint64 generation)
{
    m_list.adopt(std::move(decoded), generation);
    showDecoded();
}

void CheckPageController::decodingFailed(std::exception_ptr failure)
{
    m_list.fail(failure);
    showDecoded();
}

void CheckPageController::gradeAgain()
{
    evaluateSingles(true);
    showPage(0);
}

void CheckPageController::showDecoded()
{
    setSingleCountText(Format::grouped(m_list.count()));
    m_paging.setSingleCount(m_list.count());
    evaluateSingles(true);
    showPage(0);
}

void CheckPageController::showUngraded(bool grading)
{
    m_list.release();
    m_paging.setSingleCount(0);
    m_counts = {};
    m_gradeTable.clear(roundNumber());
    m_confirmedPrizes.clear();
    showPage(0);
    setSingleCountText(grading ? QStringLiteral("集計中") : QStringLiteral("未集計"));
}

void CheckPageController::showRound(qint32 roundNumber, const QString &group, const ResultData &result, bool all,
                           std::span<const qint32> singles, quint64 generation)
{
    setRound(roundNumber, group, result, all);
    if (!m_list.needsDecoding(singles, generation)) {
        gradeAgain();
        return;
    }
    setSingle(qint32(singles.size()), singles);
    // Not when the decoding failed.
    if (std::size_t(m_list.count()) == singles.size())
        m_list.setGeneration(generation);
}

void CheckPageController::setRound(qint32 roundNumber, const QString &group, const ResultData &result, bool all)
{
    // The singles are graded once, by whoever shows them next.
    m_gradingHeld = true;
    setResultData(roundNumber, group, result, all);
    m_gradingHeld = false;
}

void CheckPageController::setPopup(int index)
{
    m_multi.setPopup(index);
}

void CheckPageController::clear()
{
    setSingle(0, {});
    m_multi.clear();
    m_resultGrid.clear();
    m_gradeTable.clear(roundNumber());
    m_confirmedPrizes.clear();
}
