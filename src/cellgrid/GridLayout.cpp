#include "cellgrid/GridLayout.h"

#include "support/RuntimeError.h"

#include <algorithm>

void GridLayout::checkIndex(int index, int count)
{
    if (index < 1 || index > count)
        throw RuntimeError::fromNumber(RuntimeError::SubscriptOutOfRange);
}

void GridLayout::reset(int cols, int rows, int width, int height)
{
    if (cols < 0 || rows < 0)
        throw RuntimeError::fromNumber(RuntimeError::SubscriptOutOfRange);
    m_colWidth.assign(std::size_t(cols), width);
    m_rowHeight.assign(std::size_t(rows), height);
    recomputePositions();
}

int GridLayout::colWidth(int col) const
{
    checkIndex(col, cols());
    return m_colWidth[std::size_t(col - 1)];
}

void GridLayout::setColWidth(int col, int width)
{
    checkIndex(col, cols());
    m_colWidth[std::size_t(col - 1)] = width < 1 ? 0 : width;
    recomputePositions();
}

int GridLayout::rowHeight(int row) const
{
    checkIndex(row, rows());
    return m_rowHeight[std::size_t(row - 1)];
}

void GridLayout::setRowHeight(int row, int height)
{
    checkIndex(row, rows());
    // A negative height would fold the rows below over this one.
    m_rowHeight[std::size_t(row - 1)] = std::max(height, 0);
    recomputePositions();
}

void GridLayout::recomputePositions()
{
    m_colLeft.assign(m_colWidth.size(), 0);
    for (std::size_t c = 1; c < m_colWidth.size(); ++c) {
        const int width = m_colWidth[c - 1];
        m_colLeft[c] = m_colLeft[c - 1] + (width > 0 ? width + 1 : 0);
    }
    m_rowTop.assign(m_rowHeight.size(), 0);
    for (std::size_t r = 1; r < m_rowHeight.size(); ++r)
        m_rowTop[r] = m_rowTop[r - 1] + m_rowHeight[r - 1] + 1;
}

int GridLayout::colLeft(int col) const
{
    checkIndex(col, cols());
    return m_colLeft[std::size_t(col - 1)];
}

int GridLayout::rowTop(int row) const
{
    checkIndex(row, rows());
    return m_rowTop[std::size_t(row - 1)];
}

int GridLayout::width() const
{
    int width = 1;
    for (const int w : m_colWidth)
        width += w > 0 ? w + 1 : 0;
    return width;
}

int GridLayout::height() const
{
    int height = 1;
    for (const int h : m_rowHeight)
        height += h + 1;
    return height;
}

QPoint GridLayout::cellAt(int x, int y) const
{
    int col = 1;
    for (std::size_t c = 0; c < m_colWidth.size(); ++c) {
        const int width = m_colWidth[c];
        if (m_colLeft[c] + width + (width > 0 ? 1 : 0) >= x) {
            col = int(c) + 1;
            break;
        }
    }
    int row = 1;
    for (std::size_t r = 0; r < m_rowHeight.size(); ++r) {
        if (m_rowTop[r] + m_rowHeight[r] + 1 >= y) {
            row = int(r) + 1;
            break;
        }
    }
    return {col, row};
}
