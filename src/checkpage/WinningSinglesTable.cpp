#include "checkpage/WinningSinglesTable.h"

#include "checkpage/WinningSinglesText.h"
#include "cellgrid/GridStyle.h"
#include "support/WinColor.h"

namespace {

// Layout pixels of the number, of a mark, of the grade and of the prize;
// the number is wide enough for its note after a sort.
constexpr int NumberWidth = 120;
constexpr int MarkWidth = 24;
constexpr int GradeWidth = 50;
constexpr int PrizeWidth = 130;
constexpr int GradeColumn = LotteryRules::MatchCount + 2;
constexpr int PrizeColumn = GradeColumn + 1;

} // namespace

WinningSinglesTable::WinningSinglesTable()
{
    setWinners({});
}

void WinningSinglesTable::setWinners(const WinningSingles &winners)
{
    const int rows = int(winners.rows().size()) + 2;
    m_grid.setGridColRow(PrizeColumn, rows, MarkWidth, 21);
    GridStyle::headerRow(m_grid);
    m_grid.setFontSize(10);
    m_grid.setColWidth(1, GridStyle::pixelsX(NumberWidth));
    for (int col = 2; col < GradeColumn; ++col)
        m_grid.setColWidth(col, GridStyle::pixelsX(MarkWidth));
    m_grid.setColWidth(GradeColumn, GridStyle::pixelsX(GradeWidth));
    m_grid.setColWidth(PrizeColumn, GridStyle::pixelsX(PrizeWidth));
    GridStyle::bandRows(m_grid, 3);
    m_grid.backColorRow(rows, WinColor::ButtonFace);

    const QStringList headings = WinningSinglesText::headings(winners);
    for (int col = 1; col <= PrizeColumn; ++col)
        m_grid.setCaption(col, 1, headings[col - 1]);
    for (int i = 0; i < winners.rows().size(); ++i)
        fillRow(i + 2, WinningSinglesText::fields(winners.rows()[i], Format::groupedNumber));
    fillRow(rows, WinningSinglesText::totalFields(winners, Format::groupedNumber));
    GridStyle::fitArea(m_grid);
    m_grid.refresh();
}

// Numbers and prizes lean right, marks and grades are centred.
void WinningSinglesTable::fillRow(int row, const QStringList &fields)
{
    for (int col = 1; col <= PrizeColumn; ++col) {
        m_grid.setCaption(col, row, fields[col - 1]);
        m_grid.setAlignment(col, row, col == 1 || col == PrizeColumn ? CellGrid::AlignRight : CellGrid::AlignCenter);
        if (col >= GradeColumn)
            m_grid.setForeColor(col, row, WinColor::Blue);
    }
}
