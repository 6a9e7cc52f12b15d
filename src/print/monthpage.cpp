/*
 * Gathers from the result list what a month page prints: for each grid cell, the day's number,
 * whether it is a Sunday or today, its holiday names and its other entries. buildMonthPage walks
 * the rows and columns of a Monday-first MonthLayout. It leaves out rows whose week number is 0
 * and leaves cells outside the month blank, and each filled cell takes its items from itemsOfDays
 * for that one date.
 */
#include "print/monthpage.h"

#include "calendar/dateformat.h"
#include "calendar/dates.h"
#include "calendar/monthlayout.h"

namespace pindor {

namespace {

PrintedEntry entryOf(const TListenItem& item)
{
    // Built-in holidays are padded with blanks for the tree's day line.
    PrintedEntry entry{QString(), item.IDat.trimmed().toString(), item.MType};
    // Only an item whose date carries a time of day gets a time; otherwise time stays empty and
    // line() prints the text alone.
    if (item.Datum.hasTime())
        entry.time = formatDateTime(QStringLiteral("hh/nn"), item.Datum);
    return entry;
}

PrintedDay printedDay(const std::vector<TListenItem>& resultList, DayNumber date, DayNumber today)
{
    const YearMonthDay ymd = toYmd(date);
    PrintedDay day;
    day.date = date;
    day.day = ymd.day;
    day.sunday = weekdayOf(date) == std::chrono::Sunday;
    day.today = date == today;
    // Items with the public-holiday mark become the day's names, in list order; every other item,
    // including one with no marks, becomes an entry.
    for (const TListenItem& item : itemsOfDays(resultList, date, date)) {
        if (item.MType.contains(mtPublicHoliday))
            day.holidays << item.IDat.trimmed().toString();
        else
            day.entries.push_back(entryOf(item));
    }
    return day;
}

}  // namespace

QString PrintedEntry::line() const
{
    return time.isEmpty() ? text : time + u' ' + text;
}

const PrintedDay* MonthPage::find(int day) const
{
    // This is a linear search over every cell. Blank cells hold day 0, so find(0) returns the
    // first blank cell if there is one, and a day that is not in the grid gives nullptr.
    for (const PrintedWeek& week : weeks) {
        for (const PrintedDay& cell : week.days) {
            if (cell.day == day)
                return &cell;
        }
    }
    return nullptr;
}

QString printedOnText(DayNumber today)
{
    return QStringLiteral("Gedruckt am ") + shortDate(today);
}

MonthPage buildMonthPage(const std::vector<TListenItem>& resultList, YearMonth month,
                         DayNumber today)
{
    const MonthLayout layout(month.year, month.month, std::chrono::Monday);
    MonthPage page;
    page.year = month.year;
    page.month = month.month;
    page.title = germanMonthName(month.month) + u' ' + QString::number(month.year);
    // The layout's column 0 is not copied; columns 1 onward fill weekdays from index 0, Monday
    // first as the layout was built.
    for (int col = 1; col < MonthLayout::ColCount; ++col)
        page.weekdays[std::size_t(col - 1)] = layout.cellCaption(col, 0);
    for (int row = 1; row < MonthLayout::RowCount; ++row) {
        const int isoWeek = layout.weekNumberOfRow(row);
        // A row with week number 0 is left out, so page.weeks holds only the rows that have a week
        // number.
        if (isoWeek == 0)
            continue;
        PrintedWeek week;
        week.isoWeek = isoWeek;
        for (int col = 1; col < MonthLayout::ColCount; ++col) {
            // A cell outside the month keeps the default PrintedDay, whose day 0 makes blank()
            // true for the painter.
            if (layout.holdsDay(col, row)) {
                const DayNumber date = dayNumber(month.year, month.month, layout.dayAt(col, row));
                week.days[std::size_t(col - 1)] = printedDay(resultList, date, today);
            }
        }
        page.weeks.push_back(std::move(week));
    }
    page.footer = printedOnText(today);
    return page;
}

}  // namespace pindor
