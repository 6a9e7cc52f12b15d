// Built-in holidays: Easter and Advent dates, the U.S. rules, the switches, texts and order.
#include "appointments/holidays.h"
#include "calendar/dates.h"

#include <gtest/gtest.h>

#include <map>

using namespace pindor;

namespace {

// Only the first switch is on: the Easter-based and Advent days, 11 and 7 of them, 18 in all.
constexpr HolidayFlags EasterAndAdventOnly{true, false, false};
constexpr HolidayFlags Everything{true, true, true};

// Builds a fresh list per call, because AddFeasts appends to the list it is given.
std::vector<TListenItem> feastsOf(int year, const HolidayFlags& flags)
{
    std::vector<TListenItem> items;
    AddFeasts(year, flags, items);
    return items;
}

// The day of each holiday by its name without the surrounding blanks.
std::map<QString, YearMonthDay> byName(const std::vector<TListenItem>& items)
{
    // Texts are trimmed of their padding blanks, and a later item with the same name overwrites an
    // earlier one.
    std::map<QString, YearMonthDay> days;
    for (const TListenItem& item : items)
        days[item.IDat.toString().trimmed()] = toYmd(item.Datum.day());
    return days;
}

// Easter after Meeus/Jones/Butcher, an independent Gregorian computus.
YearMonthDay meeusEaster(int y)
{
    // Worked for 2012: a = 17, b = 20, c = 12, d = 5, e = 0, f = 1, g = 6, h = 17, i = 3, k = 0, l
    // = 0, m = 0. Then h + l − 7m + 114 = 131, which gives month 131 / 31 = 4 and day 131 % 31 + 1
    // = 8, so 8 April.
    const int a = y % 19, b = y / 100, c = y % 100, d = b / 4, e = b % 4;
    const int f = (b + 8) / 25, g = (b - f + 1) / 3, h = (19 * a + b - d - g + 15) % 30;
    const int i = c / 4, k = c % 4, l = (32 + 2 * e + 2 * i - h - k) % 7;
    const int m = (a + 11 * h + 22 * l) / 451;
    return {y, (h + l - 7 * m + 114) / 31, (h + l - 7 * m + 114) % 31 + 1};
}

}  // namespace

TEST(Holidays, EasterSunday)
{
    const YearMonthDay cases[] = {
        {2008, 3, 23}, {2011, 4, 24}, {2012, 4, 8},  {2013, 3, 31},
        {2019, 4, 21}, {2038, 4, 25}, {2285, 3, 22},  // the earliest and the latest possible
    };
    for (const YearMonthDay& c : cases)
        EXPECT_EQ(toYmd(easterSunday(c.year)), c) << c.year;
}

TEST(Holidays, EasterAgreesWithAnotherComputusForAllGregorianYears)
{
    // 1583 is the first whole year of the Gregorian calendar. ASSERT stops at the first year that
    // disagrees instead of reporting thousands of failures.
    for (int year = 1583; year <= 9999; ++year)
        ASSERT_EQ(toYmd(easterSunday(year)), meeusEaster(year)) << year;
}

TEST(Holidays, EasterBasedDaysOf2012)
{
    // With Easter on 8 April 2012, Rosenmontag falls 48 days before, Aschermittwoch 46 and
    // Karfreitag 2. Christi Himmelfahrt falls 39 days after, Pfingstsonntag 49 and Fronleichnam
    // 60.
    const auto days = byName(feastsOf(2012, EasterAndAdventOnly));
    const std::pair<const char*, YearMonthDay> cases[] = {
        {"Rosenmontag", {2012, 2, 20}},    {"Fastnacht", {2012, 2, 21}},
        {"Aschermittwoch", {2012, 2, 22}}, {"Gründonnerstag", {2012, 4, 5}},
        {"Karfreitag", {2012, 4, 6}},      {"Ostersonntag", {2012, 4, 8}},
        {"Ostermontag", {2012, 4, 9}},     {"Christi Himmelfahrt", {2012, 5, 17}},
        {"Pfingstsonntag", {2012, 5, 27}}, {"Pfingstmontag", {2012, 5, 28}},
        {"Fronleichnam", {2012, 6, 7}},
    };
    for (const auto& [name, date] : cases) {
        const QString key = QString::fromUtf8(name);
        // Checked before at(), which throws for a missing name.
        ASSERT_TRUE(days.count(key)) << name;
        EXPECT_EQ(days.at(key), date) << name;
    }
}

TEST(Holidays, AdventSundays)
{
    struct Case {
        int year;
        const char* name;
        YearMonthDay date;
    };
    // The 4th Advent is the Sunday on or before 24 December, and the others count back from the
    // 1st Advent. In 2012 the 1st Advent is 2 December, Totensonntag is 7 days earlier, Buß- und
    // Bettag 11 and Volkstrauertag 14.
    const Case cases[] = {
        {2012, "4. Advent", {2012, 12, 23}},  // 24 December a Monday
        {2012, "3. Advent", {2012, 12, 16}},
        {2012, "2. Advent", {2012, 12, 9}},
        {2012, "1. Advent", {2012, 12, 2}},
        {2012, "Totensonntag", {2012, 11, 25}},
        {2012, "Buß- und Bettag", {2012, 11, 21}},
        {2012, "Volkstrauertag", {2012, 11, 18}},
        {2011, "4. Advent", {2011, 12, 18}},  // 24 December a Saturday
        {2011, "Buß- und Bettag", {2011, 11, 16}},
        {2017, "4. Advent", {2017, 12, 24}},  // 24 December a Sunday
        {2017, "1. Advent", {2017, 12, 3}},
    };
    for (const Case& c : cases) {
        const auto days = byName(feastsOf(c.year, EasterAndAdventOnly));
        EXPECT_EQ(days.at(QString::fromUtf8(c.name)), c.date) << c.year << " " << c.name;
    }
    EXPECT_EQ(toYmd(fourthAdvent(2017)), (YearMonthDay{2017, 12, 24}));
}

TEST(Holidays, FourthAdventAndChristmasEveOnTheSameSundayAreBothListed)
{
    const DayNumber christmasEve = dayNumber(2017, 12, 24);
    QStringList onThatDay;
    for (const TListenItem& item : feastsOf(2017, Everything)) {
        if (item.Datum.day() == christmasEve)
            onThatDay << item.IDat.toString();
    }
    // Sorted so the check does not depend on the order in which items are appended.
    onThatDay.sort();
    EXPECT_EQ(onThatDay, (QStringList{QStringLiteral("     4. Advent     "),
                                      QStringLiteral("     Weihnachten     ")}));
}

TEST(Holidays, UnitedStatesDays)
{
    struct Case {
        int year;
        const char* name;
        YearMonthDay date;
    };
    // Memorial Day is the last Monday of May: 28 May in 2012, when May has four Mondays, and 29
    // May in 2017, when it has five.
    const Case cases[] = {
        {2012, "[US] Martin Luther Kind Day", {2012, 1, 16}},
        {2012, "[US] Presidents Day", {2012, 2, 20}},
        {2012, "[US] Memorial Day", {2012, 5, 28}},  // May 2012 has four Mondays: the last
        {2012, "[US] Labor Day", {2012, 9, 3}},
        {2012, "[US] Columbus Day", {2012, 10, 8}},
        {2012, "[US] Election Day", {2012, 11, 6}},
        {2012, "[US] Thanksgiving Day", {2012, 11, 22}},
        {2017, "[US] Memorial Day", {2017, 5, 29}},  // a fifth Monday
        {2016, "[US] Election Day", {2016, 11, 1}},  // the first Tuesday, not after a Monday
    };
    for (const Case& c : cases) {
        const auto days = byName(feastsOf(c.year, Everything));
        EXPECT_EQ(days.at(QString::fromUtf8(c.name)), c.date) << c.year << " " << c.name;
    }
}

TEST(Holidays, SwitchesChooseTheGroups)
{
    struct Case {
        HolidayFlags flags;
        std::size_t count;
    };
    const Case cases[] = {
        {{true, false, false}, 18}, {{true, true, false}, 29}, {{true, false, true}, 25},
        {{true, true, true}, 36},   {{false, true, true}, 0},  {{false, false, false}, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(feastsOf(2024, c.flags).size(), c.count)
            << c.flags.ShowFeasts << c.flags.FeastsD << c.flags.FeastsUS;
    }
}

TEST(Holidays, TextsAndOrderOfAppending)
{
    // This is appending order, not date order. The Easter-based days come first, then the Advent
    // days from the 4th back, then the fixed-date days. The US days come last and carry a "[US] "
    // prefix instead of padding.
    const QStringList expected = {
        "     Rosenmontag     ",
        "     Fastnacht     ",
        "     Aschermittwoch     ",
        "     Gründonnerstag     ",
        "     Karfreitag     ",
        "     Ostermontag     ",
        "     Ostersonntag     ",
        "     Christi Himmelfahrt     ",
        "     Pfingstsonntag     ",
        "     Pfingstmontag     ",
        "     Fronleichnam     ",
        "     4. Advent     ",
        "     3. Advent     ",
        "     2. Advent     ",
        "     1. Advent     ",
        "     Totensonntag     ",
        "     Buß- und Bettag     ",
        "     Volkstrauertag     ",
        "     Neujahr     ",
        "     Valentinstag     ",
        "     Maifeiertag     ",
        "     Maria Himmelfahrt     ",
        "     Tag der Deutschen Einheit     ",
        "     Reformationstag     ",
        "     Allerheiligen     ",
        "     Weihnachten     ",
        "     1. Weihnachtstag     ",
        "     2. Weihnachtstag     ",
        "     Silvester     ",
        "[US] Martin Luther Kind Day",
        "[US] Presidents Day",
        "[US] Memorial Day",
        "[US] Labor Day",
        "[US] Columbus Day",
        "[US] Election Day",
        "[US] Thanksgiving Day",
    };
    QStringList texts;
    for (const TListenItem& item : feastsOf(2012, Everything))
        texts << item.IDat.toString();
    EXPECT_EQ(texts, expected);
}

TEST(Holidays, ItemsAreWholeDaysMarkedAsHolidays)
{
    // Each item is a whole day without a time, with ID 0, marked only as a public holiday and
    // dated in the year asked for.
    for (const TListenItem& item : feastsOf(2024, Everything)) {
        EXPECT_FALSE(item.Datum.hasTime()) << item.IDat.toString().toStdString();
        EXPECT_EQ(item.ID, 0);
        EXPECT_EQ(item.MType, TMarkTypeSet(mtPublicHoliday));
        EXPECT_EQ(toYmd(item.Datum.day()).year, 2024) << item.IDat.toString().toStdString();
    }
}

TEST(Holidays, YearsAppendToTheListAndShareTheirTexts)
{
    std::vector<TListenItem> items;
    AddFeasts(2023, Everything, items);
    AddFeasts(2024, Everything, items);
    // 36 items per year, with 2024's appended after 2023's rather than replacing them.
    ASSERT_EQ(items.size(), 72u);
    EXPECT_EQ(toYmd(items[0].Datum.day()).year, 2023);
    EXPECT_EQ(toYmd(items[36].Datum.day()).year, 2024);
    // The second year's texts point at the same characters as the first year's.
    for (std::size_t i = 0; i < 36; ++i)
        EXPECT_EQ(items[i].IDat.constData(), items[i + 36].IDat.constData()) << i;
}

TEST(Holidays, OnlyYearsOfTheCalendarGiveDays)
{
    // Years outside 1 to 9999 give nothing, the int extremes included. The lowest is written as
    // −2147483647 − 1 because the literal 2147483648 does not fit an int.
    for (int year : {0, -1, 10000, 2147483647, -2147483647 - 1})
        EXPECT_TRUE(feastsOf(year, Everything).empty()) << year;
    for (int year : {1, 9999}) {
        // The edge years still give all 36 days, each inside the supported range and inside its
        // own year.
        const auto items = feastsOf(year, Everything);
        ASSERT_EQ(items.size(), 36u) << year;
        for (const TListenItem& item : items) {
            EXPECT_TRUE(isInSupportedRange(item.Datum.day())) << year;
            EXPECT_EQ(toYmd(item.Datum.day()).year, year) << item.IDat.toString().toStdString();
        }
    }
}
