// The month page's content from hand-made result lists: the weeks with their ISO numbers, blank
// cells around the month, holidays named in their day, entries in time order with "09.30", and
// Sundays and holidays set apart.
#include "calendar/dates.h"
#include "print/monthpage.h"
#include "print/printjob.h"
#include "support/kepttexts.h"

#include <gtest/gtest.h>

using namespace pindor;

namespace {

// A minuteOfDay of 0 makes an entry without a time. 9*60+30 = 570 is half past nine, which the
// page prints as "09.30".
TListenItem item(DayNumber day, int minuteOfDay, const char* text, TMarkTypeSet types)
{
    return TListenItem{DateTime::fromDay(day, minuteOfDay), test::keptText(text), 1, types};
}

// The printing day for every page here, which sets the footer and the today flag.
const DayNumber May5 = dayNumber(2026, 5, 5);

}  // namespace

// May 2026 with an empty list gives five Monday-to-Sunday rows, ISO weeks 18 to 22. days[3] is the
// Thursday before 1 May and is blank, and days[4] holds Friday the 1st.
TEST(MonthPage, WeeksRunMondayToSundayWithTheirIsoNumbersAndBlankCellsAround)
{
    const MonthPage page = buildMonthPage({}, YearMonth{2026, 5}, May5);
    EXPECT_EQ(page.title, "Mai 2026");
    EXPECT_EQ(page.weekdays.front(), "Mo");
    EXPECT_EQ(page.weekdays.back(), "So");
    ASSERT_EQ(page.weeks.size(), 5u);
    EXPECT_EQ(page.weeks.front().isoWeek, 18);
    EXPECT_EQ(page.weeks.back().isoWeek, 22);
    // 1 May 2026 is a Friday; 31 May a Sunday.
    EXPECT_TRUE(page.weeks.front().days[3].blank());
    EXPECT_EQ(page.weeks.front().days[4].day, 1);
    EXPECT_EQ(page.weeks.back().days[6].day, 31);
    // Sunday 31 May is set apart without any holiday. Tuesday 5 May is not set apart but is marked
    // as today.
    EXPECT_TRUE(page.weeks.back().days[6].setApart()) << "a Sunday";
    EXPECT_FALSE(page.find(5)->setApart());
    EXPECT_TRUE(page.find(5)->today);
    EXPECT_EQ(page.footer, "Gedruckt am 05.05.2026");
}

// February 2027 starts on a Monday and has 28 days, so it fills exactly four rows, the first in
// ISO week 5.
TEST(MonthPage, AMonthThatStartsOnMondayAndHasTwentyEightDaysHasFourWeeks)
{
    const MonthPage page = buildMonthPage({}, YearMonth{2027, 2}, May5);
    ASSERT_EQ(page.weeks.size(), 4u);
    EXPECT_EQ(page.weeks.front().days[0].day, 1);
    EXPECT_EQ(page.weeks.front().isoWeek, 5);
}

// The holiday is listed under holidays with its leading blanks trimmed, not as an entry. The June
// item is left off the May page, and the entries on the 5th keep the list's order.
TEST(MonthPage, HolidaysAreNamedInTheirDayAndEntriesKeepTheListsTimeOrder)
{
    const std::vector<TListenItem> list{
        item(May5 - 4, 0, "  Maifeiertag", mtPublicHoliday),
        item(May5 - 1, 0, "Am 4. Mai", mtOnce),
        item(May5, 0, "Blumen gie\u00dfen", mtOnce),
        item(May5, 8 * 60, "Fr\u00fchst\u00fcck", mtOnce),
        item(May5, 9 * 60 + 30, "Zahnarzt", mtOnce | mtExternal),
        item(dayNumber(2026, 6, 1), 0, "Im Juni", mtOnce),
    };
    const MonthPage page = buildMonthPage(list, YearMonth{2026, 5}, May5);
    const PrintedDay* first = page.find(1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->holidays, QStringList{"Maifeiertag"});
    EXPECT_TRUE(first->entries.empty());
    EXPECT_TRUE(first->setApart()) << "a holiday on a Friday";
    const PrintedDay* fifth = page.find(5);
    ASSERT_EQ(fifth->entries.size(), 3u);
    EXPECT_EQ(fifth->entries[0].line(), "Blumen gie\u00dfen");
    EXPECT_EQ(fifth->entries[1].line(), "08.00 Fr\u00fchst\u00fcck");
    EXPECT_EQ(fifth->entries[2].line(), "09.30 Zahnarzt");
    // marks keep the item's whole bit set, mtExternal included.
    EXPECT_EQ(fifth->entries[2].marks, mtOnce | mtExternal);
    EXPECT_EQ(page.find(31)->entries.size(), 0u);
}

// Three months from 20 November 2026 run into January 2027. printedSpan reaches from the first day
// of the first month to the last day of the last.
TEST(PrintJob, MonthsFollowEachOtherAcrossTheYearAndTheSpanCoversThemAll)
{
    PrintRequest request;
    request.date = dayNumber(2026, 11, 20);
    request.months = 3;
    request.today = request.date;
    const PrintJob job = buildPrintJob({}, request, {});
    ASSERT_EQ(job.months.size(), 3u);
    EXPECT_EQ(job.months.back().title, "Januar 2027");
    EXPECT_EQ(job.title, "Pindor \u2013 November 2026 bis Januar 2027");
    const PrintedSpan span = printedSpan(request);
    EXPECT_EQ(span.first, dayNumber(2026, 11, 1));
    EXPECT_EQ(span.last, dayNumber(2027, 1, 31));
}

// A one-month print of May lies inside the six-month look-ahead from 10 May, so the input is
// unchanged. Twelve months reach past it, so the widened window must start no later than 1 May
// 2026 and end no earlier than 1 May 2027.
TEST(PrintJob, AnEvaluationIsWidenedOnlyWhenItMissesAPrintedDay)
{
    EvaluationInput base;
    base.selectedDate = dayNumber(2026, 5, 10);
    base.today = base.selectedDate;
    base.lookup = 6;
    PrintRequest month;
    month.date = base.selectedDate;
    EXPECT_EQ(inputForPrint(base, month).lookup, 6) << "May lies inside six months";
    EXPECT_EQ(inputForPrint(base, month).selectedDate, base.selectedDate);
    PrintRequest year = month;
    year.months = 12;
    const EvaluationInput wide = inputForPrint(base, year);
    const EvaluationWindow window = evaluationWindow(wide.selectedDate, wide.lookup);
    EXPECT_LE(window.start, DateTime::fromDay(dayNumber(2026, 5, 1)));
    EXPECT_GE(window.end, DateTime::fromDay(dayNumber(2027, 5, 1)));
}
