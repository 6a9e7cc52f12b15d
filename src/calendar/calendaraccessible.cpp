/*
 * Presents the TMarkCalendar grid to Qt accessibility as a table of cells.
 * installCalendarAccessibility registers a factory that wraps each TMarkCalendar in a
 * CalendarAccessible. That table creates one CalendarCellAccessible per grid position on first
 * request, registers it with QAccessible, and deletes it when the table goes. Cells query the
 * calendar for captions, rectangles, selection and day descriptions through a QPointer, so they
 * turn invalid once the calendar is destroyed. announceSelectedDay and announceFocusedDay send
 * events for the current cell, either to the function set with setAccessibilityAnnouncer or,
 * without one, to Qt.
 */
#include "calendar/calendaraccessible.h"

#include "calendar/daydescription.h"
#include "calendar/markcalendar.h"
#include "calendar/monthlayout.h"

#include <QAccessibleWidget>
#include <QPointer>
#include <map>

namespace pindor {

namespace {

// One cell of the grid: a day, a weekday heading or a week number.
class CalendarCellAccessible : public QAccessibleInterface, public QAccessibleTableCellInterface {
  public:
    CalendarCellAccessible(TMarkCalendar* calendar, int col, int row)
        : calendar_(calendar), col_(col), row_(row)
    {}

    // The QPointer becomes null when the calendar is destroyed; every query below checks it before
    // use.
    bool isValid() const override { return !calendar_.isNull(); }
    // A cell is no QObject of its own, so it has no object to return.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override
    {
        return calendar_ ? calendar_->window()->windowHandle() : nullptr;
    }
    QAccessibleInterface* parent() const override
    {
        // The parent is the table interface the factory made for the calendar.
        return QAccessible::queryAccessibleInterface(calendar_.data());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    void setText(QAccessible::Text, const QString&) override {}

    QAccessible::Role role() const override
    {
        // Row 0 holds weekday headings and column 0 week numbers; the corner cell counts as a
        // column header.
        if (row_ == 0)
            return QAccessible::ColumnHeader;
        return col_ == 0 ? QAccessible::RowHeader : QAccessible::Cell;
    }

    QString text(QAccessible::Text kind) const override
    {
        if (!calendar_)
            return {};
        const QString caption = calendar_->CellCaption(col_, row_);
        if (kind == QAccessible::Name)
            return caption;
        // Only day cells get a description: the day and that day's marks, passed to
        // dayDescription.
        if (kind == QAccessible::Description && isDay())
            return dayDescription(calendar_->DayOfCell(col_, row_),
                                  calendar_->MarksOfDay(calendar_->DayOfMonthInCell(col_, row_)));
        return {};
    }

    QRect rect() const override
    {
        if (!calendar_)
            return {};
        const QRect cell = calendar_->cellRect(col_, row_);
        // cellRect is in widget coordinates; accessibility expects screen coordinates.
        return QRect(calendar_->mapToGlobal(cell.topLeft()), cell.size());
    }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        if (!calendar_ || !isDay()) {
            // A heading or empty cell without a caption is reported invisible; such a cell can
            // never be selected or focused.
            state.invisible = calendar_ && calendar_->CellCaption(col_, row_).isEmpty();
            return state;
        }
        state.selectable = true;
        state.focusable = true;
        state.selected = isSelected();
        // Focused means selected while the calendar itself has the keyboard focus.
        state.focused = state.selected && calendar_->hasFocus();
        return state;
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TableCellInterface)
            return static_cast<QAccessibleTableCellInterface*>(this);
        return nullptr;
    }

    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QList<QAccessibleInterface*> columnHeaderCells() const override;
    QList<QAccessibleInterface*> rowHeaderCells() const override;
    int columnIndex() const override { return col_; }
    int rowIndex() const override { return row_; }
    bool isSelected() const override
    {
        // isDay() tests the pointer first, so the calendar is never dereferenced after
        // destruction.
        return isDay() && calendar_->currentCol() == col_ && calendar_->currentRow() == row_;
    }
    QAccessibleInterface* table() const override { return parent(); }

  private:
    // A positive day of month marks a day cell; headings and week numbers give none.
    bool isDay() const { return calendar_ && calendar_->DayOfMonthInCell(col_, row_) > 0; }

    QPointer<TMarkCalendar> calendar_;
    int col_;
    int row_;
};

// The grid as a table of its cells, headings and week numbers included.
class CalendarAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
  public:
    explicit CalendarAccessible(TMarkCalendar* calendar)
        : QAccessibleWidget(calendar, QAccessible::Table), calendar_(calendar)
    {}

    ~CalendarAccessible() override
    {
        // Only cells created on request are in the map, so each registered interface is deleted
        // exactly once.
        for (const auto& [index, id] : cells_)
            QAccessible::deleteAccessibleInterface(id);
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // Headings and week numbers count as children, so the child count is the whole grid.
    int childCount() const override { return rowCount() * columnCount(); }
    QAccessibleInterface* child(int index) const override
    {
        if (index < 0 || index >= childCount())
            return nullptr;
        // Children are numbered row by row: with 8 columns, index 17 is row 2, column 1.
        return cellAt(index / columnCount(), index % columnCount());
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        const auto* cell = const_cast<QAccessibleInterface*>(child)->tableCellInterface();
        // The index comes back through the calendar's cellIndex, also used for event children,
        // from the cell's column and row.
        return cell ? calendar_->cellIndex(cell->columnIndex(), cell->rowIndex()) : -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        // Qt passes screen coordinates; the calendar expects widget coordinates.
        const auto cell = calendar_->cellAt(calendar_->mapFromGlobal(QPoint(x, y)));
        return cell ? cellAt(cell->row, cell->col) : nullptr;
    }
    QAccessibleInterface* focusChild() const override
    {
        if (!calendar_->hasFocus())
            return nullptr;
        return cellAt(calendar_->currentRow(), calendar_->currentCol());
    }

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    // Cells are made lazily and cached by row-major index. The map is mutable so this const lookup
    // can add to it. Note the argument order (row, column) differs from the cell constructor's
    // (col, row).
    QAccessibleInterface* cellAt(int row, int column) const override
    {
        if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount())
            return nullptr;
        const int index = row * columnCount() + column;
        auto found = cells_.find(index);
        if (found == cells_.end()) {
            auto* cell = new CalendarCellAccessible(calendar_, column, row);
            found = cells_.emplace(index, QAccessible::registerAccessibleInterface(cell)).first;
        }
        return QAccessible::accessibleInterface(found->second);
    }
    int columnCount() const override { return calendar_->colCount(); }
    int rowCount() const override { return calendar_->rowCount(); }
    // Exactly one cell, the calendar's current one, is selected at any time; rows and columns are
    // never selected.
    int selectedCellCount() const override { return 1; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    QString columnDescription(int column) const override
    {
        return calendar_->CellCaption(column, 0);
    }
    QString rowDescription(int row) const override { return calendar_->CellCaption(0, row); }
    QList<QAccessibleInterface*> selectedCells() const override
    {
        return {cellAt(calendar_->currentRow(), calendar_->currentCol())};
    }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

  private:
    TMarkCalendar* calendar_;
    mutable std::map<int, QAccessible::Id> cells_;
};

QList<QAccessibleInterface*> CalendarCellAccessible::columnHeaderCells() const
{
    QAccessibleInterface* grid = parent();
    // Headings have no header cells of their own; other cells point to the heading in their
    // column, or to the week number in their row below.
    return row_ == 0 || !grid ? QList<QAccessibleInterface*>{}
                              : QList{grid->tableInterface()->cellAt(0, col_)};
}

QList<QAccessibleInterface*> CalendarCellAccessible::rowHeaderCells() const
{
    QAccessibleInterface* grid = parent();
    return col_ == 0 || !grid ? QList<QAccessibleInterface*>{}
                              : QList{grid->tableInterface()->cellAt(row_, 0)};
}

QAccessibleInterface* calendarFactory(const QString&, QObject* object)
{
    // For any other object, null lets Qt fall back to its other factories.
    if (auto* calendar = qobject_cast<TMarkCalendar*>(object))
        return new CalendarAccessible(calendar);
    return nullptr;
}

AccessibilityAnnouncer& announcer()
{
    static AccessibilityAnnouncer instance;
    return instance;
}

void sendCellEvent(TMarkCalendar& calendar, QAccessible::Event type)
{
    // Without a listener the event would only create interfaces nobody asks for.
    if (!announcer() && !QAccessible::isActive())
        return;
    // The event's child is the current cell, numbered by the calendar's cellIndex, as in
    // indexOfChild.
    QAccessibleEvent event(&calendar, type);
    event.setChild(calendar.cellIndex(calendar.currentCol(), calendar.currentRow()));
    // A set announcer receives the event instead of Qt.
    if (announcer())
        announcer()(event);
    else
        QAccessible::updateAccessibility(&event);
}

}  // namespace

void announceSelectedDay(TMarkCalendar& calendar)
{
    // Selection is sent first; focus follows only while the calendar has the keyboard focus.
    sendCellEvent(calendar, QAccessible::Selection);
    if (calendar.hasFocus())
        sendCellEvent(calendar, QAccessible::Focus);
}

void announceFocusedDay(TMarkCalendar& calendar)
{
    sendCellEvent(calendar, QAccessible::Focus);
}

void setAccessibilityAnnouncer(AccessibilityAnnouncer value)
{
    announcer() = std::move(value);
}

void installCalendarAccessibility()
{
    // The static initialiser runs once, so repeated calls install the factory only once.
    static const bool installed = [] {
        QAccessible::installFactory(calendarFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

}  // namespace pindor
