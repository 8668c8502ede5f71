#include "cellgrid/CellGrid.h"

#include "support/WinColor.h"
#include "cellgrid/GridStyle.h"

#include <QPointer>

#include <algorithm>

// Whole from the start: until a page attaches its picture area, what stands
// in for it keeps the place, size and visibility asked of it.
CellGrid::CellGrid(QObject *parent)
    : QObject(parent)
{
    m_holder.setSurfaceVisible(true);
    setGridColRow(1, 1, 30, 20);
}

CellGrid::~CellGrid()
{
    m_holder.detach();
}

ViewAttachment CellGrid::attachSurface(GridSurface *area)
{
    m_holder.attach(area, this);
    markFrom(1, 1);
    refresh();
    return ViewAttachment([grid = QPointer<CellGrid>(this), area] {
        if (grid && grid->m_holder.area() == area)
            grid->m_holder.detach();
    });
}

void CellGrid::setGridColRow(int column, int row, int defaultColumn, int defaultRow)
{
    m_layout.reset(column, row, GridStyle::pixelsX(defaultColumn), GridStyle::pixelsY(defaultRow));
    m_cells.assign(std::size_t(column) * std::size_t(row), Cell{});
    m_pressedCell = {};
    m_layoutChanged = true;
}

CellGrid::Cell &CellGrid::cell(int col, int row)
{
    GridLayout::checkIndex(col, cols());
    GridLayout::checkIndex(row, rows());
    return m_cells[std::size_t(col - 1) * std::size_t(rows()) + std::size_t(row - 1)];
}

const CellGrid::Cell &CellGrid::cell(int col, int row) const
{
    return const_cast<CellGrid *>(this)->cell(col, row);
}

void CellGrid::setColWidth(int index, int value)
{
    m_layout.setColWidth(index, value);
    markFrom(index, 1);
    m_layoutChanged = true;
}

void CellGrid::setRowHeight(int index, int value)
{
    m_layout.setRowHeight(index, value);
    markFrom(1, index);
    m_layoutChanged = true;
}

void CellGrid::markFrom(int col, int row)
{
    for (int c = col; c <= cols(); ++c)
        for (int r = row; r <= rows(); ++r)
            cell(c, r).changed = true;
}

template<typename Value>
void CellGrid::store(Value Cell::*field, int col, int row, const Value &value)
{
    Cell &target = cell(col, row);
    if (target.*field == value)
        return;
    target.*field = value;
    target.changed = true;
}

quint32 CellGrid::foreColor(int column, int row) const
{
    return cell(column, row).foreColor;
}

void CellGrid::setForeColor(int column, int row, quint32 value)
{
    store(&Cell::foreColor, column, row, value);
}

quint32 CellGrid::backColor(int column, int row) const
{
    return cell(column, row).backColor;
}

void CellGrid::setBackColor(int column, int row, quint32 value)
{
    store(&Cell::backColor, column, row, value);
}

QString CellGrid::caption(int column, int row) const
{
    return cell(column, row).caption;
}

void CellGrid::setCaption(int column, int row, const QString &value)
{
    store(&Cell::caption, column, row, value);
}

qint16 CellGrid::alignment(int column, int row) const
{
    return cell(column, row).alignment;
}

void CellGrid::setAlignment(int column, int row, qint16 value)
{
    store(&Cell::alignment, column, row, value);
}

void CellGrid::foreColorAll(quint32 value)
{
    for (int c = 1; c <= cols(); ++c)
        for (int r = 1; r <= rows(); ++r)
            setForeColor(c, r, value);
}

void CellGrid::foreColorRow(int row, quint32 value)
{
    GridLayout::checkIndex(row, rows());
    for (int c = 1; c <= cols(); ++c)
        setForeColor(c, row, value);
}

void CellGrid::backColorRow(int row, quint32 value)
{
    GridLayout::checkIndex(row, rows());
    for (int c = 1; c <= cols(); ++c)
        setBackColor(c, row, value);
}

void CellGrid::setFontSize(double value)
{
    m_holder.setFontSize(value);
}

void CellGrid::setVisible(bool on)
{
    m_holder.setSurfaceVisible(on);
}

int CellGrid::left() const
{
    return m_holder.surfaceLeft();
}

void CellGrid::setLeft(int value)
{
    m_holder.moveSurface(value, m_holder.surfaceTop());
}

int CellGrid::top() const
{
    return m_holder.surfaceTop();
}

void CellGrid::setTop(int value)
{
    m_holder.moveSurface(m_holder.surfaceLeft(), value);
}

int CellGrid::width()
{
    applyLayout();
    return layoutWidth();
}

int CellGrid::height()
{
    applyLayout();
    return layoutHeight();
}

void CellGrid::applyLayout()
{
    if (!m_layoutChanged)
        return;
    m_holder.resizeSurface(layoutWidth(), layoutHeight());
    m_layoutChanged = false;
}

GridCellDrawing CellGrid::drawing(int col, int row) const
{
    const Cell &source = cell(col, row);
    GridCellDrawing cellDrawing;
    cellDrawing.col = col;
    cellDrawing.row = row;
    cellDrawing.left = colLeft(col);
    cellDrawing.top = rowTop(row);
    cellDrawing.right = cellDrawing.left + colWidth(col);
    cellDrawing.bottom = cellDrawing.top + rowHeight(row);
    cellDrawing.contentWidth = std::max(colWidth(col), 1);
    cellDrawing.contentHeight = std::max(rowHeight(row), 1);
    cellDrawing.backColor = source.backColor;
    cellDrawing.picture = m_pictures.pictureFor(source.backColor);
    cellDrawing.contentColor = cellDrawing.picture.isValid() ? WinColor::White : source.backColor;
    cellDrawing.foreColor = source.foreColor;
    cellDrawing.caption = source.caption;
    cellDrawing.alignment = source.alignment;
    return cellDrawing;
}

void CellGrid::refresh()
{
    applyLayout();
    QList<GridCellDrawing> changed;
    for (int c = 1; c <= cols(); ++c) {
        for (int r = 1; r <= rows(); ++r) {
            Cell &target = cell(c, r);
            if (!target.changed)
                continue;
            target.changed = false;
            if (colWidth(c) > 0)
                changed.append(drawing(c, r));
        }
    }
    m_holder.drawCells(changed);
}

bool CellGrid::isChanged(int column, int row) const
{
    return cell(column, row).changed;
}

void CellGrid::mouseDown(int button, int shift, int x, int y)
{
    Q_UNUSED(shift);
    if (cols() < 1 || rows() < 1)
        return;
    m_pressedCell = hitTest(x, y);
    m_pressedButton = button;
}

void CellGrid::mouseUp(int button, int shift, int x, int y)
{
    const QPoint pressed = m_pressedCell;
    const int pressedButton = m_pressedButton;
    mouseCancel();
    if (pressed.isNull() || button != pressedButton || cols() < 1 || rows() < 1)
        return;
    const QPoint released = hitTest(x, y);
    if (released == pressed)
        Q_EMIT mouseClicked(button, shift, released.x(), released.y());
}

void CellGrid::mouseCancel()
{
    m_pressedCell = {};
    m_pressedButton = 0;
}
