#pragma once

#include "cellgrid/GridSurface.h"
#include "cellgrid/GridLayout.h"
#include "cellgrid/GridSurfaceHolder.h"
#include "cellgrid/KeyColourPictures.h"
#include "support/ViewAttachment.h"

#include <QObject>
#include <QString>
#include <QVariant>

#include <vector>

// The owner-drawn table on which every table of the program is drawn: a
// rectangle of cells, each with a caption, a text colour, a background colour
// and an alignment. The owner sets cells and calls Refresh, which draws only
// the cells that changed since the last one. Clicks come back as mouseClicked
// with the column and row under the mouse. Columns and rows count from 1.
//
// This is the model; the window layer's GridSurface does the painting.
class CellGrid : public QObject
{
    Q_OBJECT

public:
    enum Alignment : qint16 { AlignLeft = 0, AlignRight = 1, AlignCenter = 2 };

    explicit CellGrid(QObject *parent = nullptr);
    ~CellGrid() override;

    // The page's picture area: it takes the grid's place, size and cells,
    // and is drawn on until the attachment ends. Without one the grid works
    // all the same and draws nothing.
    ViewAttachment attachSurface(GridSurface *area);
    // The area is going away before its attachment ends: the grid keeps its
    // cells and draws nothing more.
    void detachSurface() { m_holder.detach(); }
    bool hasArea() const { return m_holder.area() != nullptr; }
    // What the owner moves, sizes or asks for a pop-up menu: the attached area
    // or, before there is one, what stands in for it.
    GridSurface *surface() { return &m_holder; }
    const GridSurface *surface() const { return &m_holder; }

    // Discards every cell; widths and heights are layout pixels at 96 dpi,
    // scaled to the display.
    void setGridColRow(int column, int row, int defaultColumn, int defaultRow);
    int cols() const { return m_layout.cols(); }
    int rows() const { return m_layout.rows(); }

    // Widths and heights set here are display pixels, not scaled. A width below
    // 1 hides the column.
    int colWidth(int index) const { return m_layout.colWidth(index); }
    void setColWidth(int index, int value);
    int rowHeight(int index) const { return m_layout.rowHeight(index); }
    void setRowHeight(int index, int value);

    quint32 foreColor(int column, int row) const;
    void setForeColor(int column, int row, quint32 value);
    quint32 backColor(int column, int row) const;
    void setBackColor(int column, int row, quint32 value);
    QString caption(int column, int row) const;
    void setCaption(int column, int row, const QString &value);
    qint16 alignment(int column, int row) const;
    void setAlignment(int column, int row, qint16 value);

    void foreColorAll(quint32 value);
    void foreColorRow(int row, quint32 value);
    void backColorRow(int row, quint32 value);

    void setFontSize(double value);
    void setVisible(bool on);
    int left() const;
    void setLeft(int value);
    int top() const;
    void setTop(int value);
    // The surface size; a pending layout change is applied first.
    int width();
    int height();

    // A cell whose back colour is color shows this picture, centred on white.
    void setColorImage(const QVariant &image, quint32 color) { m_pictures.add(image, color); }
    void clearColorImages() { m_pictures.clear(); }

    void refresh();

    // Layout, in pixels of the surface.
    int colLeft(int index) const { return m_layout.colLeft(index); }
    int rowTop(int index) const { return m_layout.rowTop(index); }
    int layoutWidth() const { return m_layout.width(); }
    int layoutHeight() const { return m_layout.height(); }
    // The cell under (x, y): {column, row}; beyond the last column or row, 1.
    QPoint hitTest(int x, int y) const { return m_layout.cellAt(x, y); }
    bool isChanged(int column, int row) const;

    // Mouse notifications of the surface: a press and a release over the same
    // cell make one mouseClicked.
    void mouseDown(int button, int shift, int x, int y);
    void mouseUp(int button, int shift, int x, int y);
    void mouseCancel();

Q_SIGNALS:
    // button: 1 left, 2 right, 4 middle; shift: 1 Shift, 2 Ctrl, 4 Alt.
    void mouseClicked(int button, int shift, int column, int row);

private:
    struct Cell
    {
        QString caption;
        quint32 foreColor = 0;
        quint32 backColor = 0xFFFFFF;
        qint16 alignment = AlignCenter;
        bool changed = true;
    };

    Cell &cell(int col, int row);
    const Cell &cell(int col, int row) const;
    // Every cell from column col and row row on is drawn at the next refresh.
    void markFrom(int col, int row);
    void applyLayout();
    GridCellDrawing drawing(int col, int row) const;

    template<typename Value>
    void store(Value Cell::*field, int col, int row, const Value &value);

    GridSurfaceHolder m_holder;
    GridLayout m_layout;
    std::vector<Cell> m_cells;   // column by column
    KeyColourPictures m_pictures;
    bool m_layoutChanged = false;
    QPoint m_pressedCell;        // (0, 0): no press pending
    int m_pressedButton = 0;
};
