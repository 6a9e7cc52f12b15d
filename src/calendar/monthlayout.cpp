#include "monthlayout.h"

#include "calendar/dateformat.h"
#include "calendar/dates.h"

namespace pindor {

namespace {

// The 1st sits as many columns right of column 1 as there are days from startOfWeek to its
// weekday, so the first week row always holds it.
int firstShownDay(int year, int month, Weekday startOfWeek)
{
    const Weekday first = weekdayOf(dayNumber(year, month, 1));
    return 1 - int((first - startOfWeek).count());
}

bool isDayCell(int col, int row)
{
    return col >= 1 && col < MonthLayout::ColCount && row >= 1 && row < MonthLayout::RowCount;
}

}  // namespace

MonthLayout::MonthLayout(int year, int month, Weekday startOfWeek)
    : year_(year),
      month_(month),
      startOfWeek_(startOfWeek),
      monthDays_(daysInMonth(year, month)),
      monthOffset_(firstShownDay(year, month, startOfWeek))
{}

int MonthLayout::dayAt(int col, int row) const
{
    return monthOffset_ + (col - 1) + 7 * (row - 1);
}

bool MonthLayout::holdsDay(int col, int row) const
{
    if (!isDayCell(col, row))
        return false;
    const int day = dayAt(col, row);
    return day >= 1 && day <= monthDays_;
}

int MonthLayout::columnOf(int day) const
{
    return (day - monthOffset_) % 7 + 1;
}

int MonthLayout::rowOf(int day) const
{
    return (day - monthOffset_) / 7 + 1;
}

int MonthLayout::weekNumberOfRow(int row) const
{
    for (int col = 1; col < ColCount; ++col) {
        if (holdsDay(col, row))
            return isoWeekNumber(dayNumber(year_, month_, dayAt(col, row)));
    }
    return 0;
}

QString MonthLayout::cellCaption(int col, int row) const
{
    if (col < 0 || col >= ColCount || row < 0 || row >= RowCount)
        return {};
    if (row == 0) {
        if (col == 0)
            return QStringLiteral("KW");
        return germanWeekdayShortName(startOfWeek_ + std::chrono::days(col - 1));
    }
    if (col == 0) {
        const int week = weekNumberOfRow(row);
        return week == 0 ? QString() : QString::number(week);
    }
    return holdsDay(col, row) ? QString::number(dayAt(col, row)) : QString();
}

std::optional<DayNumber> stepMonthTarget(DayNumber date, int months)
{
    const DayNumber target = addMonthsClamped(date, months);
    if (!isInSupportedRange(target))
        return std::nullopt;
    return target;
}

}  // namespace pindor
