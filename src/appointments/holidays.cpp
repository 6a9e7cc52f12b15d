#include "holidays.h"

#include "calendar/dates.h"
#include "calendar/weekday.h"
#include "itemorigins.h"

#include <array>
#include <cstdint>

namespace pindor {

namespace {

// A movable day: days from its anchor Sunday.
struct TBFeiertag {
    int Offset;
    QString Text;
};

// A day with a fixed date.
struct TFFeiertag {
    int Tag;
    int Monat;
    QString Text;
};

// A U.S. day: the n-th or the last given weekday of a month.
struct UsFeiertag {
    int Monat;
    WeekdayInMonth Tag;
    QString Text;
};

// The tables are built once; every item shares its row's text buffer.
const std::array<TBFeiertag, 11>& EasterFeasts()
{
    static const std::array<TBFeiertag, 11> table = {{
        {-48, QStringLiteral("     Rosenmontag     ")},
        {-47, QStringLiteral("     Fastnacht     ")},
        {-46, QStringLiteral("     Aschermittwoch     ")},
        {-3, QStringLiteral("     Gründonnerstag     ")},
        {-2, QStringLiteral("     Karfreitag     ")},
        {1, QStringLiteral("     Ostermontag     ")},
        {0, QStringLiteral("     Ostersonntag     ")},
        {39, QStringLiteral("     Christi Himmelfahrt     ")},
        {49, QStringLiteral("     Pfingstsonntag     ")},
        {50, QStringLiteral("     Pfingstmontag     ")},
        {60, QStringLiteral("     Fronleichnam     ")},
    }};
    return table;
}

const std::array<TBFeiertag, 7>& AdventFeasts()
{
    static const std::array<TBFeiertag, 7> table = {{
        {0, QStringLiteral("     4. Advent     ")},
        {-7, QStringLiteral("     3. Advent     ")},
        {-14, QStringLiteral("     2. Advent     ")},
        {-21, QStringLiteral("     1. Advent     ")},
        {-28, QStringLiteral("     Totensonntag     ")},
        {-32, QStringLiteral("     Buß- und Bettag     ")},
        {-35, QStringLiteral("     Volkstrauertag     ")},
    }};
    return table;
}

const std::array<TFFeiertag, 11>& FixedFeasts()
{
    static const std::array<TFFeiertag, 11> table = {{
        {1, 1, QStringLiteral("     Neujahr     ")},
        {14, 2, QStringLiteral("     Valentinstag     ")},
        {1, 5, QStringLiteral("     Maifeiertag     ")},
        {15, 8, QStringLiteral("     Maria Himmelfahrt     ")},
        {3, 10, QStringLiteral("     Tag der Deutschen Einheit     ")},
        {31, 10, QStringLiteral("     Reformationstag     ")},
        {1, 11, QStringLiteral("     Allerheiligen     ")},
        {24, 12, QStringLiteral("     Weihnachten     ")},
        {25, 12, QStringLiteral("     1. Weihnachtstag     ")},
        {26, 12, QStringLiteral("     2. Weihnachtstag     ")},
        {31, 12, QStringLiteral("     Silvester     ")},
    }};
    return table;
}

const std::array<UsFeiertag, 7>& UsFeasts()
{
    using namespace std::chrono;
    static const std::array<UsFeiertag, 7> table = {{
        {1, Monday[3], QStringLiteral("[US] Martin Luther Kind Day")},
        {2, Monday[3], QStringLiteral("[US] Presidents Day")},
        {5, Monday[last], QStringLiteral("[US] Memorial Day")},
        {9, Monday[1], QStringLiteral("[US] Labor Day")},
        {10, Monday[2], QStringLiteral("[US] Columbus Day")},
        {11, Tuesday[1], QStringLiteral("[US] Election Day")},  // may be 1 November
        {11, Thursday[4], QStringLiteral("[US] Thanksgiving Day")},
    }};
    return table;
}

void addFeast(DayNumber day, const QString& text, std::vector<TListenItem>& out)
{
    TListenItem item;
    item.Datum = DateTime::fromDay(day);
    item.IDat = text;
    item.ID = 0;
    item.MType = mtPublicHoliday;
    item.Origin = ItemOrigins::Holiday;
    out.push_back(std::move(item));
}

template <std::size_t N>
void addMovable(DayNumber anchor, const std::array<TBFeiertag, N>& table,
                std::vector<TListenItem>& out)
{
    for (const TBFeiertag& row : table)
        addFeast(anchor + row.Offset, row.Text, out);
}

}  // namespace

// Meant for the years 1 to 9999; 64 bits keep other years free of overflow.
DayNumber easterSunday(int year)
{
    const std::int64_t y = year;
    const std::int64_t k = y / 100;
    const std::int64_t m = 15 + (3 * k + 3) / 4 - (8 * k + 13) / 25;
    const std::int64_t s = 2 - (3 * k + 3) / 4;
    const std::int64_t a = y % 19;
    const std::int64_t d = (19 * a + m) % 30;
    const std::int64_t r = d / 29 + (d / 28 - d / 29) * (a / 11);
    const std::int64_t fullMoon = 21 + d - r;                  // day of March
    const std::int64_t firstSunday = 7 - (y + y / 4 + s) % 7;  // day of March
    const std::int64_t toSunday = 7 - (fullMoon - firstSunday) % 7;
    return dayNumber(year, 3, 1) + DayNumber(fullMoon + toSunday - 1);
}

DayNumber fourthAdvent(int year)
{
    const DayNumber christmasEve = dayNumber(year, 12, 24);
    return christmasEve - DayNumber((weekdayOf(christmasEve) - std::chrono::Sunday).count());
}

void AddFeasts(int year, const HolidayFlags& flags, std::vector<TListenItem>& out)
{
    // Only years whose every holiday is a real date (the movable ones stay inside their year).
    if (!flags.ShowFeasts || year < MinYear || year > MaxYear)
        return;

    addMovable(easterSunday(year), EasterFeasts(), out);
    addMovable(fourthAdvent(year), AdventFeasts(), out);
    if (flags.FeastsD) {
        for (const TFFeiertag& row : FixedFeasts())
            addFeast(dayNumber(year, row.Monat, row.Tag), row.Text, out);
    }
    if (flags.FeastsUS) {
        for (const UsFeiertag& row : UsFeasts()) {
            if (const auto day = dayIn(YearMonth{year, row.Monat}, row.Tag))
                addFeast(*day, row.Text, out);
        }
    }
}

}  // namespace pindor
