#pragma once

#include "evaluation/ResultGrader.h"
#include "lottery/LotteryRules.h"
#include "support/ErrorReporter.h"
#include "cellgrid/CellGrid.h"

#include <QList>
#include <QVariant>

#include <array>

class GridSurface;

// The result grid: ten singles side by side, one column each, every mark
// coloured by whether it hits, and the single's grade code at the bottom.
class ResultGrid
{
public:
    // Per match the mark code, then the grade code.
    using Marks = std::array<quint8, LotteryRules::MatchCount + 1>;
    // Per match the hit-table entry of the single's mark: 0 miss, 1 hits the
    // official result, 2 hits an assumption, 3 cancelled, 4 open.
    using Hits = std::array<quint8, LotteryRules::MatchCount>;

    // width, height: the default cell size in layout pixels.
    explicit ResultGrid(int width = 25, int height = 21);
    // The page's picture area takes the table as it stands.
    ViewAttachment attach(GridSurface *area) { return m_grid.attachSurface(area); }
    // The pictures for a hit, a cancelled match, a miss and a winning grade
    // code, in that order; none given keeps those there are.
    void setPictures(const QList<QVariant> &pictures);
    void setColorImage(const QVariant &image, quint32 color);
    void clearColorImages() { m_grid.clearColorImages(); }
    // Fills column code + 1; no refresh.
    void setValue(int code, const Marks &byteValue, const Hits &colorIndex, int roundNumber);
    // Empties column code + 1; no refresh.
    void setClear(int code);
    // The columns show the graded singles from first on, coloured by hits;
    // columns beyond the last single are empty. Refreshed.
    void showSingles(const ResultGrader &grader, const HitTable &hits, qint64 first, int roundNumber);
    void clear();
    void refresh();

    const CellGrid &grid() const { return m_grid; }

private:
    ErrorReporter m_err{QStringLiteral("clsTResultGrid")};
    CellGrid m_grid;
};
