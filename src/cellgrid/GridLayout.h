#pragma once

#include <QPoint>

#include <vector>

// The columns and rows of a cell grid in display pixels: their sizes, where
// each begins with a one-pixel line between neighbours, the whole size, and
// the cell under a point. Columns and rows count from 1; a column narrower
// than one pixel is hidden and takes no space. An index outside the grid
// throws RuntimeError (subscript out of range).
class GridLayout
{
public:
    // cols × rows cells of the given size; fewer than none throws.
    void reset(int cols, int rows, int width, int height);
    int cols() const { return int(m_colWidth.size()); }
    int rows() const { return int(m_rowHeight.size()); }

    int colWidth(int col) const;
    void setColWidth(int col, int width);
    int rowHeight(int row) const;
    void setRowHeight(int row, int height);
    int colLeft(int col) const;
    int rowTop(int row) const;
    int width() const;
    int height() const;
    // The cell under (x, y): {column, row}; beyond the last column or row, 1.
    QPoint cellAt(int x, int y) const;

    static void checkIndex(int index, int count);

private:
    void recomputePositions();

    std::vector<int> m_colWidth;
    std::vector<int> m_rowHeight;
    std::vector<int> m_colLeft;
    std::vector<int> m_rowTop;
};
