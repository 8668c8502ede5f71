#pragma once

#include "evaluation/EvaluationTables.h"
#include "evaluation/ResultGrader.h"
#include "singles/MarkCountTable.h"
#include "checkpage/GradedList.h"
#include "checkpage/GradingWork.h"
#include "checkpage/OutcomeSelector.h"
#include "checkpage/GradeTable.h"
#include "checkpage/ResultGrid.h"
#include "checkpage/ResultPaging.h"
#include "checkpage/ResultReveal.h"
#include "checkpage/ConfirmedPrizeTable.h"
#include "rounddata/RoundData.h"
#include "support/ErrorReporter.h"
#include "support/ViewAttachment.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>

#include <span>

class GridSurface;
class JobControl;

// The controller of the check page: holds the singles of the current round
// and group, grades each against what is known of the round's outcome (the
// official result, revealed all at once or match by match, and the user's
// assumptions in the game-state selector) and drives the result grid, the
// grade table, the selector, the count table and the confirmed prize table.
//
// It works from the start and draws on the page's picture areas while they
// are attached; what the page's labels and page arrows show comes out as
// properties and signals.
class CheckPageController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString singleCountText READ singleCountText NOTIFY singleCountTextChanged)
    Q_PROPERTY(bool fullResult READ fullResult)

public:
    static constexpr int SinglesPerPage = ResultPaging::SinglesPerPage;
    static constexpr qint32 ProgressThreshold = GradingWork::ProgressThreshold;

    explicit CheckPageController(QObject *parent = nullptr);

    // The page's picture areas take the tables as they stand, until the
    // attachment ends. The count table's area is moved to the top of
    // surface, in the same parent, beside the result view. resultImage: the
    // result grid's pictures for a hit, a cancelled match, a miss and a
    // winning grade code, in that order.
    ViewAttachment attach(GridSurface *surface, GridSurface *gradeSurface, GridSurface *selectorSurface,
                          GridSurface *countSurface, GridSurface *confirmedSurface, const QList<QVariant> &resultImage);

    bool percent() const { return m_count.percent(); }
    void setPercent(bool on);
    bool countVisible() const { return m_count.visible(); }
    void setCountVisible(bool on);
    // Every official outcome is revealed.
    bool fullResult() const { return m_reveal.full(); }

    // The count table's visible flags, then its counts.
    void setSingleFrame(const MarkCounts &value, const MatchFlags &visible);
    // A new round, group or result; all reveals every outcome at once.
    void setResultData(qint32 roundNumber, const QString &group, const ResultData &result, bool all);
    void setNextData();
    void setAllData();
    // Replaces the singles (codes in list order) and grades them.
    void setSingle(qint32 singleCount, std::span<const qint32> singles);
    // What showing the check page does: a round and a list together, graded
    // once. The list is decoded again only when its generation (the list
    // store's) differs from the one decoded last.
    void showRound(qint32 roundNumber, const QString &group, const ResultData &result, bool all,
                   std::span<const qint32> singles, quint64 generation);

    // The same in steps, for a list decoded beside the window: the round
    // (nothing graded yet), then whether the list must be decoded, then the
    // list decoded by decodedSingles, which is graded and shown.
    void setRound(qint32 roundNumber, const QString &group, const ResultData &result, bool all);
    // The singles graded (whether they must be decoded again, their room for
    // the next list's decoding, the grade sort); the page shows none while
    // their room is taken (showUngraded).
    GradedList &list() { return m_list; }
    const GradedList &list() const { return m_list; }
    void adoptDecoded(ResultGrader decoded, quint64 generation);
    // The box of a decoding that threw; the page shows no singles.
    void decodingFailed(std::exception_ptr failure);
    // The singles decoded last, graded again and shown from the first page.
    void gradeAgain();
    // The page without singles while its list is being decoded (grading) or
    // after that was stopped; showing the page again decodes it.
    void showUngraded(bool grading);
    // How often the singles were graded, for those who check that one change
    // grades once.
    quint64 gradingCount() const { return m_gradingCount; }
    // The pop-up menu's choice for the match last clicked in the selector.
    void setPopup(int index);
    void clear();

    void showPage(int page);
    // The page arrows (click or double click).
    void movePrevious();
    void moveNext();

    QString singleCountText() const { return m_singleCountText; }
    // The page shown, its text and its arrows.
    const ResultPaging &paging() const { return m_paging; }

    qint32 roundNumber() const { return m_reveal.roundNumber(); }
    // The round's result as the page holds it (roundNumber 0: none).
    const ResultData &result() const { return m_reveal.result(); }
    int revealed() const { return m_reveal.revealed(); }
    qint32 singleCount() const { return m_list.count(); }
    // Of the last grading.
    const GradeCounts &counts() const { return m_counts; }
    quint8 gradeCode(qint32 single) const { return m_list.grader().gradeCode(single); }
    const ResultGrader &grader() const { return m_list.grader(); }

    const ResultGrid &resultGrid() const { return m_resultGrid; }
    const GradeTable &gradeTable() const { return m_gradeTable; }
    const OutcomeSelector &multiResult() const { return m_multi; }
    const MarkCountTable &countTable() const { return m_count; }
    const ConfirmedPrizeTable &confirmedPrizeTable() const { return m_confirmedPrizes; }

Q_SIGNALS:
    void singleCountTextChanged(const QString &text);

private:
    void revealResult(ResultReveal::Mode mode);
    void evaluateSingles(bool updateConfirmed);
    void showDecoded();
    void onSelectorChange(bool click);
    void onCountClick();
    void setSingleCountText(const QString &text);

    ErrorReporter m_err{QStringLiteral("clsTResult")};
    ResultGrid m_resultGrid;
    GradeTable m_gradeTable;
    ConfirmedPrizeTable m_confirmedPrizes;
    OutcomeSelector m_multi;
    MarkCountTable m_count{67, 21};
    GradedList m_list;
    ResultReveal m_reveal;
    ResultPaging m_paging;

    GradeCounts m_counts{};
    bool m_gradingHeld = false;
    quint64 m_gradingCount = 0;

    QString m_singleCountText;
};
