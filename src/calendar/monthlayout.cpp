#include "monthlayout.h"

#include "calendar/dateformat.h"
#include "calendar/dates.h"

namespace pindor {

namespace {

// 2 - ((w - startOfWeek + 7) mod 7) with w counted 1 = Sunday; a month starting on the
// weekday before startOfWeek would leave row 1 blank, so it moves up into row 1 instead.
int firstShownDay(int year, int month, int startOfWeek)
{
    const int w = sundayFirstWeekday(dayNumber(year, month, 1));
    const int offset = 2 - (w - startOfWeek + 7) % 7;
    return offset == 2 ? -5 : offset;
}

bool isDayCell(int col, int row)
{
    return col >= 1 && col < MonthLayout::ColCount && row >= 1 && row < MonthLayout::RowCount;
}

// A weekday counted 0 = Sunday ... 6 = Saturday, counted 1 = Monday ... 7 = Sunday.
int isoWeekdayFromSundayZero(int weekday)
{
    return weekday == 0 ? 7 : weekday;
}

}  // namespace

MonthLayout::MonthLayout(int year, int month, int startOfWeek)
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
        return germanWeekdayShortName(isoWeekdayFromSundayZero((startOfWeek_ + col - 1) % 7));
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
