// Date helpers: day numbers, day of year, month values and steps, ISO weeks.
#include "calendar/dateformat.h"
#include "calendar/dates.h"

#include <gtest/gtest.h>

using namespace pindor;

TEST(Dates, DayNumbersMatchTheOriginalEpoch)
{
    // Day 0 is 30 December 1899, so 1 January 1900 is day 2; the QDate converters must agree with
    // dayNumber on a leap day.
    EXPECT_EQ(dayNumber(1899, 12, 30), 0);
    EXPECT_EQ(dayNumber(1900, 1, 1), 2);
    EXPECT_EQ(dayNumber(1970, 1, 1), 25569);
    EXPECT_EQ(dayNumber(1, 1, 1), MinDay);
    EXPECT_EQ(dayNumber(9999, 12, 31), MaxDay);
    EXPECT_EQ(dayNumberFromQDate(QDate(2024, 2, 29)), dayNumber(2024, 2, 29));
    EXPECT_EQ(qdateFromDayNumber(dayNumber(2024, 2, 29)), QDate(2024, 2, 29));
}

TEST(Dates, RoundTripOverTheWholeRange)
{
    // The step of 997 days samples the whole range quickly, and each sample must survive the trip
    // through toYmd and back and match QDate.
    for (DayNumber d = MinDay; d <= MaxDay; d += 997) {
        const YearMonthDay ymd = toYmd(d);
        ASSERT_EQ(dayNumber(ymd.year, ymd.month, ymd.day), d);
        ASSERT_EQ(qdateFromDayNumber(d), QDate(ymd.year, ymd.month, ymd.day));
    }
}

TEST(Dates, MonthOverflowCarriesIntoTheYear)
{
    // dayNumber does not reject out-of-range parts: month 13 carries into January of the next
    // year, month 0 falls back to December, and day 0 is the last day of the month before (29
    // February in leap 2012).
    EXPECT_EQ(dayNumber(2012, 13, 1), dayNumber(2013, 1, 1));
    EXPECT_EQ(dayNumber(2012, 0, 1), dayNumber(2011, 12, 1));
    EXPECT_EQ(dayNumber(2012, 3, 0), dayNumber(2012, 2, 29));
}

TEST(Dates, Validity)
{
    // 1900 is divisible by 100 but not 400, so it has no 29 February; 2000 is divisible by 400 and
    // does; years outside 1 to 9999 are invalid.
    EXPECT_TRUE(isValidDate(2024, 2, 29));
    EXPECT_FALSE(isValidDate(2023, 2, 29));
    EXPECT_FALSE(isValidDate(1900, 2, 29));
    EXPECT_TRUE(isValidDate(2000, 2, 29));
    EXPECT_FALSE(isValidDate(2012, 2, 31));
    EXPECT_FALSE(isValidDate(0, 1, 1));
    EXPECT_FALSE(isValidDate(10000, 1, 1));
    // Unlike dayNumber, validDayNumber returns an empty optional instead of carrying month 13 into
    // the next year.
    EXPECT_FALSE(validDayNumber(2012, 13, 1).has_value());
}

TEST(Dates, DayOfYearAndMonths)
{
    EXPECT_EQ(dayOfYear(dayNumber(2023, 1, 1)), 1);
    EXPECT_EQ(dayOfYear(dayNumber(2023, 12, 31)), 365);
    EXPECT_EQ(dayOfYear(dayNumber(2024, 12, 31)), 366);
    // The day is clamped to the target month's length: 31 January plus one month is 29 February in
    // 2024 and 28 February in 2023; 31 March 2023 minus 13 months is February 2022, clamped to the
    // 28th.
    EXPECT_EQ(addMonthsClamped(dayNumber(2024, 1, 31), 1), dayNumber(2024, 2, 29));
    EXPECT_EQ(addMonthsClamped(dayNumber(2023, 1, 31), 1), dayNumber(2023, 2, 28));
    EXPECT_EQ(addMonthsClamped(dayNumber(2023, 3, 31), -13), dayNumber(2022, 2, 28));
    EXPECT_EQ(addMonthsClamped(dayNumber(2023, 12, 15), 1), dayNumber(2024, 1, 15));
}

TEST(Dates, MonthSteps)
{
    EXPECT_EQ(addMonths(YearMonth{2023, 12}, 1), (YearMonth{2024, 1}));
    EXPECT_EQ(addMonths(YearMonth{2024, 1}, -1), (YearMonth{2023, 12}));
    // Worked example: March 2024 is month index 2024·12+2 = 24290; minus 27 gives 24263 =
    // 2021·12+11, which is December 2021.
    EXPECT_EQ(addMonths(YearMonth{2024, 3}, -27), (YearMonth{2021, 12}));
    // No lower bound is enforced, so stepping back from January of year 1 yields December of year
    // 0.
    EXPECT_EQ(addMonths(YearMonth{1, 1}, -1), (YearMonth{0, 12}));
    // Index 2026·12+11 = 24323, plus 999999 is 1024322 = 85360·12+2, which is March 85360.
    EXPECT_EQ(addMonths(YearMonth{2026, 12}, 999999), (YearMonth{85360, 3}));  // no wrap-around
    EXPECT_EQ(yearMonth(2012, 13), (YearMonth{2013, 1}));
    EXPECT_EQ(yearMonth(2012, 0), (YearMonth{2011, 12}));
    EXPECT_EQ(yearMonthOf(dayNumber(2024, 2, 29)), (YearMonth{2024, 2}));
    EXPECT_EQ(monthsBetween(YearMonth{2023, 11}, YearMonth{2024, 2}), 3);
    EXPECT_EQ(monthsBetween(YearMonth{2024, 2}, YearMonth{2023, 11}), -3);
    EXPECT_EQ(firstDayOf(YearMonth{2024, 2}), dayNumber(2024, 2, 1));
    EXPECT_EQ(lastDayOf(YearMonth{2024, 2}), dayNumber(2024, 2, 29));
    EXPECT_LT((YearMonth{2023, 12}), (YearMonth{2024, 1}));
}

TEST(Dates, IsoWeekNumbers)
{
    // 1 January 2021 is a Friday and belongs to the last ISO week of 2020; 29 December 2014 is the
    // Monday that opens week 1 of 2015.
    EXPECT_EQ(isoWeekNumber(dayNumber(2021, 1, 1)), 53);
    EXPECT_EQ(isoWeekNumber(dayNumber(2014, 12, 29)), 1);
    EXPECT_EQ(isoWeekNumber(dayNumber(2024, 1, 1)), 1);
    EXPECT_EQ(isoWeekNumber(dayNumber(2020, 12, 31)), 53);
    EXPECT_EQ(isoWeekNumber(dayNumber(2023, 6, 21)), 25);
}

TEST(Dates, ParseIsoDay)
{
    EXPECT_EQ(parseIsoDay(QStringLiteral("2026-12-12")), dayNumber(2026, 12, 12));
    EXPECT_EQ(parseIsoDay(QStringLiteral("2024-02-29")), dayNumber(2024, 2, 29));
    // Only the exact yyyy-mm-dd form naming a real date is accepted: impossible dates,
    // single-digit fields, a trailing time, other layouts and the empty string all fail.
    for (const char* text :
         {"2026-02-29", "2026-13-01", "2026-1-02", "2026-12-12T10:00", "12.12.2026", ""})
        EXPECT_FALSE(parseIsoDay(QString::fromLatin1(text))) << text;
}

TEST(DateFormat, OriginalFormatCodes)
{
    // 14:30 on Tuesday, 5 March 2024; the names come out in German.
    const DateTime t = DateTime::fromQDate(QDate(2024, 3, 5), 14, 30);
    EXPECT_EQ(formatDateTime("dddd, dd. mmmm yyyy", t),
              QString::fromUtf8("Dienstag, 05. März 2024"));
    // "mm" is the month here but the minutes after "hh" below, and "/" in "hh/nn" is written as a
    // dot.
    EXPECT_EQ(formatDateTime("dd.mm.", t), "05.03.");
    EXPECT_EQ(formatDateTime("hh/nn", t), "14.30");
    EXPECT_EQ(formatDateTime("mmmm yyyy", t), QString::fromUtf8("März 2024"));
    EXPECT_EQ(formatDateTime("hh:mm", t), "14:30");
    EXPECT_EQ(shortDate(t.day()), "05.03.2024");
}

TEST(DateFormat, ParseShortDate)
{
    EXPECT_EQ(parseShortDate("05.03.2024"), dayNumber(2024, 3, 5));
    // Surrounding spaces are trimmed and single-digit day and month are accepted; impossible
    // dates, words and empty text give no value.
    EXPECT_EQ(parseShortDate(" 5.3.2024 "), dayNumber(2024, 3, 5));
    EXPECT_FALSE(parseShortDate("31.02.2024").has_value());
    EXPECT_FALSE(parseShortDate("gestern").has_value());
    EXPECT_FALSE(parseShortDate("").has_value());
}
