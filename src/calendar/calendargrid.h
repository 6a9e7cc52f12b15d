#pragma once

#include <QFrame>
#include <QRect>
#include <optional>
#include <vector>

class QPainter;

namespace pindor {

// A small owner-drawn grid: columns of their own widths, rows of one height, fixed heading rows
// at the top, a current cell that a subclass may refuse per cell, a click notification and a
// paint callback per cell. Cells are separated by grid lines of gridLineWidth() pixels; the
// grid starts at the top left of the frame's contents and never scrolls.
class CalendarGrid : public QFrame {
    Q_OBJECT

  public:
    enum DrawStateFlag {
        Selected = 0x1,  // the current cell, drawn in the highlight colour
        Focused = 0x2,   // the current cell while the grid has the keyboard focus
        Fixed = 0x4,     // a heading cell
    };
    Q_DECLARE_FLAGS(DrawState, DrawStateFlag)

    struct Cell {
        int col = 0;
        int row = 0;
        bool operator==(const Cell&) const = default;
    };

    CalendarGrid(int colCount, int rowCount, int fixedRows, QWidget* parent = nullptr);

    int colCount() const { return int(colWidths_.size()); }
    int rowCount() const { return rowCount_; }
    int fixedRows() const { return fixedRows_; }
    int gridLineWidth() const { return 1; }

    int colWidth(int col) const;
    void setColWidth(int col, int width);
    int defaultColWidth() const { return defaultColWidth_; }
    // Gives every column this width.
    void setDefaultColWidth(int width);
    int defaultRowHeight() const { return defaultRowHeight_; }
    void setDefaultRowHeight(int height);

    // In widget coordinates; empty for a cell outside the grid.
    QRect cellRect(int col, int row) const;
    // Cells counted row by row from the top left, the headings first: the child index under
    // which assistive technology knows a cell.
    int cellIndex(int col, int row) const { return row * colCount() + col; }
    // The cell under a point; empty over grid lines and outside the cells.
    std::optional<Cell> cellAt(const QPoint& pos) const;

    int currentCol() const { return current_.col; }
    int currentRow() const { return current_.row; }
    // Moves the current cell when SelectCell allows it; heading cells are never current.
    bool setCurrentCell(int col, int row);

  signals:
    // A mouse button was released over the grid, or the keyboard moved the current cell.
    void clicked();
    // A double click, or Return or Enter, on the current cell.
    void doubleClicked();

  protected:
    // Paints one cell. The grid has already filled the cell with the background of its state
    // and set the canvas's brush to that colour, its pen to the matching text colour and its
    // font to the widget's font; the canvas is clipped to the cell.
    virtual void DrawCell(int ACol, int ARow, const QRect& ARect, DrawState AState) = 0;
    // Whether the cell may become the current cell.
    virtual bool SelectCell(int ACol, int ARow);
    // Emits clicked(); subclasses add their reaction after calling it.
    virtual void Click();

    // The painter of the running paint, for DrawCell only.
    QPainter& canvas() const { return *canvas_; }

    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

  private:
    int colLeft(int col) const;
    int rowTop(int row) const;
    QRect gridExtent() const;
    DrawState drawStateOf(int col, int row) const;
    void paintGridLines(QPainter& painter) const;
    void paintCell(QPainter& painter, int col, int row);
    void selectCellAt(const QPoint& pos);
    std::optional<Cell> arrowTarget(int key) const;

    std::vector<int> colWidths_;
    int rowCount_;
    int fixedRows_;
    int defaultColWidth_ = 24;
    int defaultRowHeight_ = 24;
    Cell current_;
    bool mouseSelecting_ = false;
    Cell cellBeforePress_;
    QPainter* canvas_ = nullptr;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(CalendarGrid::DrawState)

}  // namespace pindor
