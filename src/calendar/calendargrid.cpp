/*
 * Paints and drives the abstract grid declared alongside it, working out geometry on each call
 * from the column widths, the single row height and one-pixel gaps. A paint fills the frame and
 * the background, draws the gaps as lines, and hands each cell touched by the update region to the
 * subclass's DrawCell with the painter prepared for that cell's state. Mouse and keyboard input
 * both go through setCurrentCell, where SelectCell may veto a cell, and then through Click, which
 * emits clicked(). current_ is the state that painting and input share.
 */
#include "calendargrid.h"

#include "calendar/devicepixels.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>
#include <algorithm>

namespace pindor {

// The initialisers depend on member order: rowCount_ is set before fixedRows_ is clamped to it,
// and fixedRows_ before current_ starts on the first body row. At least one column and one body
// row always exist, so asking for 3 heading rows out of 2 leaves 1.
CalendarGrid::CalendarGrid(int colCount, int rowCount, int fixedRows, QWidget* parent)
    : QFrame(parent),
      colWidths_(std::size_t(std::max(colCount, 1)), 24),
      rowCount_(std::max(rowCount, 1)),
      fixedRows_(std::clamp(fixedRows, 0, rowCount_ - 1)),
      current_{0, fixedRows_}
{
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    setFocusPolicy(Qt::StrongFocus);
}

int CalendarGrid::colWidth(int col) const
{
    if (col < 0 || col >= colCount())
        return 0;
    return colWidths_[std::size_t(col)];
}

void CalendarGrid::setColWidth(int col, int width)
{
    if (col < 0 || col >= colCount())
        return;
    colWidths_[std::size_t(col)] = std::max(width, 0);
    update();
}

// This overwrites widths set per column, so call it before setColWidth.
void CalendarGrid::setDefaultColWidth(int width)
{
    defaultColWidth_ = std::max(width, 0);
    std::fill(colWidths_.begin(), colWidths_.end(), defaultColWidth_);
    update();
}

void CalendarGrid::setDefaultRowHeight(int height)
{
    defaultRowHeight_ = std::max(height, 0);
    update();
}

// Walks the columns to the left, each adding its width and one gap: widths 24 and 30 put column 2
// at left + 56.
int CalendarGrid::colLeft(int col) const
{
    int x = contentsRect().left();
    for (int c = 0; c < col; ++c)
        x += colWidth(c) + gridLineWidth();
    return x;
}

// All rows share one height, so the top is a product: with height 24, row 3 starts 75 pixels below
// the contents top.
int CalendarGrid::rowTop(int row) const
{
    return contentsRect().top() + row * (defaultRowHeight_ + gridLineWidth());
}

QRect CalendarGrid::cellRect(int col, int row) const
{
    if (col < 0 || col >= colCount() || row < 0 || row >= rowCount_)
        return {};
    return QRect(colLeft(col), rowTop(row), colWidth(col), defaultRowHeight_);
}

std::optional<CalendarGrid::Cell> CalendarGrid::cellAt(const QPoint& pos) const
{
    // Cell rects never overlap, so the first hit is the only one. A point on a gap matches no
    // rect.
    for (int row = 0; row < rowCount_; ++row) {
        for (int col = 0; col < colCount(); ++col) {
            if (cellRect(col, row).contains(pos))
                return Cell{col, row};
        }
    }
    return std::nullopt;
}

bool CalendarGrid::setCurrentCell(int col, int row)
{
    // Heading rows and cells off the grid are refused before SelectCell is asked.
    if (col < 0 || col >= colCount() || row < fixedRows_ || row >= rowCount_)
        return false;
    if (!SelectCell(col, row))
        return false;
    // Only the old and new cells are repainted, and the old rect must be taken before current_
    // changes.
    if (current_ != Cell{col, row}) {
        update(cellRect(current_.col, current_.row));
        current_ = {col, row};
        update(cellRect(col, row));
    }
    return true;
}

bool CalendarGrid::SelectCell(int, int)
{
    return true;
}

void CalendarGrid::Click()
{
    emit clicked();
}

QRect CalendarGrid::gridExtent() const
{
    // The extent ends at the last cell's bottom right, so the lines stop at the grid and not at
    // the frame's edge.
    const QRect last = cellRect(colCount() - 1, rowCount_ - 1);
    return QRect(contentsRect().topLeft(), last.bottomRight());
}

CalendarGrid::DrawState CalendarGrid::drawStateOf(int col, int row) const
{
    DrawState state;
    if (row < fixedRows_)
        state |= Fixed;
    // The constructor and setCurrentCell both keep the current cell below the heading rows, so
    // Fixed and Selected never meet.
    if (current_ == Cell{col, row}) {
        state |= Selected;
        if (hasFocus())
            state |= Focused;
    }
    return state;
}

void CalendarGrid::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    // The frame in the colour of the grid lines, on whole device pixels: the style's stroked
    // frame vanishes along the right and bottom edge at fractional scales.
    fillFrameOnDevicePixels(painter, rect(), contentsRect(), palette().color(QPalette::Mid));
    // Clipping to the contents keeps columns wider than the widget from painting over the frame.
    painter.setClipRect(contentsRect());
    painter.fillRect(contentsRect(), palette().color(QPalette::Base));
    paintGridLines(painter);
    for (int row = 0; row < rowCount_; ++row) {
        for (int col = 0; col < colCount(); ++col) {
            // Only cells meeting the update region are drawn again, while the background and lines
            // are refilled whole within the painter's clip.
            if (cellRect(col, row).intersects(event->rect()))
                paintCell(painter, col, row);
        }
    }
}

// The lines are the gaps between the cells, painted before the cells.
void CalendarGrid::paintGridLines(QPainter& painter) const
{
    const QRect extent = gridExtent();
    const QColor lineColor = palette().color(QPalette::Mid);
    for (int col = 0; col + 1 < colCount(); ++col) {
        const int x = colLeft(col) + colWidth(col);
        painter.fillRect(QRect(x, extent.top(), gridLineWidth(), extent.height()), lineColor);
    }
    for (int row = 0; row + 1 < rowCount_; ++row) {
        const int y = rowTop(row) + defaultRowHeight_;
        painter.fillRect(QRect(extent.left(), y, extent.width(), gridLineWidth()), lineColor);
    }
}

void CalendarGrid::paintCell(QPainter& painter, int col, int row)
{
    const QRect rect = cellRect(col, row);
    if (rect.isEmpty())
        return;
    const DrawState state = drawStateOf(col, row);
    QPalette::ColorRole background = QPalette::Base;
    QPalette::ColorRole text = QPalette::Text;
    if (state & Fixed) {
        background = QPalette::Button;
        text = QPalette::ButtonText;
    } else if (state & Selected) {
        background = QPalette::Highlight;
        text = QPalette::HighlightedText;
    }

    // save and restore keep whatever DrawCell does to the painter from reaching the next cell.
    // canvas_ points at the painter only during DrawCell, so canvas() is valid nowhere else.
    painter.save();
    painter.setClipRect(rect);
    painter.fillRect(rect, palette().color(background));
    painter.setBrush(palette().color(background));
    painter.setPen(palette().color(text));
    painter.setFont(font());
    canvas_ = &painter;
    DrawCell(col, row, rect, state);
    canvas_ = nullptr;
    painter.restore();

    // The focus frame is drawn after the restore, on top of what DrawCell painted, and the style
    // gets the cell's background colour.
    if (state & Focused) {
        QStyleOptionFocusRect option;
        option.initFrom(this);
        option.rect = rect;
        option.backgroundColor = palette().color(background);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
    }
}

void CalendarGrid::selectCellAt(const QPoint& pos)
{
    if (const auto cell = cellAt(pos))
        setCurrentCell(cell->col, cell->row);
}

void CalendarGrid::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QFrame::mousePressEvent(event);
        return;
    }
    mouseSelecting_ = true;
    // The cell from before the press is kept so that a release outside the widget can undo a drag.
    cellBeforePress_ = current_;
    selectCellAt(event->position().toPoint());
}

void CalendarGrid::mouseMoveEvent(QMouseEvent* event)
{
    // While the left button stays down, dragging makes each cell passed the current one. A refused
    // cell leaves the current cell where it was.
    if (mouseSelecting_ && (event->buttons() & Qt::LeftButton))
        selectCellAt(event->position().toPoint());
}

void CalendarGrid::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !mouseSelecting_) {
        QFrame::mouseReleaseEvent(event);
        return;
    }
    mouseSelecting_ = false;
    // rect() includes the frame, so a release over the frame still counts as a click.
    if (rect().contains(event->position().toPoint())) {
        Click();
    } else {
        // Released outside: the press is cancelled, so the current cell goes back.
        setCurrentCell(cellBeforePress_.col, cellBeforePress_.row);
    }
}

// The double click is announced before the press is handled, as the first click of the pair
// has already picked the cell.
void CalendarGrid::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QFrame::mouseDoubleClickEvent(event);
        return;
    }
    emit doubleClicked();
    // Treating the event as a press sets mouseSelecting_, so the release that follows clicks like
    // any other.
    mousePressEvent(event);
}

std::optional<CalendarGrid::Cell> CalendarGrid::arrowTarget(int key) const
{
    Cell target = current_;
    switch (key) {
        case Qt::Key_Left:
            --target.col;
            break;
        case Qt::Key_Right:
            ++target.col;
            break;
        case Qt::Key_Up:
            --target.row;
            break;
        case Qt::Key_Down:
            ++target.row;
            break;
        default:
            // Keys other than arrows return nothing, and keyPressEvent passes them to QFrame.
            return std::nullopt;
    }
    return target;
}

void CalendarGrid::keyPressEvent(QKeyEvent* event)
{
    // Return on the current cell is the keyboard's double click.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        emit doubleClicked();
        return;
    }
    const auto target = arrowTarget(event->key());
    if (!target) {
        QFrame::keyPressEvent(event);
        return;
    }
    // An arrow is accepted even when it would leave the grid or enter a heading row, so that press
    // does nothing and reaches no parent.
    event->accept();
    const bool inside = target->col >= 0 && target->col < colCount() && target->row >= fixedRows_ &&
                        target->row < rowCount_;
    if (!inside)
        return;
    setCurrentCell(target->col, target->row);
    Click();
}

void CalendarGrid::focusInEvent(QFocusEvent* event)
{
    QFrame::focusInEvent(event);
    // Focus only changes the Focused flag of the current cell, so only that cell is repainted.
    update(cellRect(current_.col, current_.row));
}

void CalendarGrid::focusOutEvent(QFocusEvent* event)
{
    QFrame::focusOutEvent(event);
    update(cellRect(current_.col, current_.row));
}

}  // namespace pindor
