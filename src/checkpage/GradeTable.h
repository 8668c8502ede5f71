#pragma once

#include "evaluation/EvaluationTables.h"
#include "support/ErrorReporter.h"
#include "cellgrid/CellGrid.h"

class GridSurface;

// The grade table of the result page: how many singles fall into each grade
// code (1等 … 15等) and their share; the winning grades of the round in blue.
class GradeTable
{
public:
    // width, height: the default cell size in layout pixels.
    explicit GradeTable(int width = 40, int height = 21);
    // The page's picture area takes the table as it stands.
    ViewAttachment attach(GridSurface *area) { return m_grid.attachSurface(area); }
    void setValue(const GradeCounts &value, int roundNumber);
    void clear(int roundNumber);

    const CellGrid &grid() const { return m_grid; }

private:
    void redraw(int roundNumber);

    ErrorReporter m_err{QStringLiteral("clsTResultGrade")};
    CellGrid m_grid;
    GradeCounts m_count{};
};
