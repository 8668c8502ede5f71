#pragma once

#include "checkpage/WinningSingles.h"
#include "cellgrid/CellGrid.h"

class GridSurface;

// The winning singles on a cell grid, in the look of the 収支履歴 table:
// the headings on the button face, light yellow bands, the grades and
// prizes in blue, and the total line at the bottom on the button face.
class WinningSinglesTable
{
public:
    WinningSinglesTable();
    // The window's picture area takes the table as it stands.
    ViewAttachment attach(GridSurface *area) { return m_grid.attachSurface(area); }
    void setWinners(const WinningSingles &winners);

    const CellGrid &grid() const { return m_grid; }

private:
    void fillRow(int row, const QStringList &fields);

    CellGrid m_grid;
};
