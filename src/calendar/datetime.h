#pragma once

#include <QDate>
#include <compare>
#include <cstdint>

namespace pindor {

// Days since 30 December 1899 (day 0); 1 January 1900 is day 2.
using DayNumber = std::int32_t;

// An exact point in time: whole minutes since 30 December 1899, 00:00.
// A minute of the day of 0 means "no time of day" throughout the program.
struct DateTime {
    std::int64_t minutes = 0;

    static constexpr std::int64_t MinutesPerDay = 1440;

    static constexpr DateTime fromDay(DayNumber day, int minuteOfDay = 0)
    {
        return DateTime{std::int64_t(day) * MinutesPerDay + minuteOfDay};
    }
    static DateTime fromQDate(const QDate& date, int hour = 0, int minute = 0);

    // Floor division, so times before 1899 keep their calendar day.
    constexpr DayNumber day() const
    {
        std::int64_t d = minutes / MinutesPerDay;
        if (minutes % MinutesPerDay < 0)
            --d;
        return DayNumber(d);
    }
    constexpr int minuteOfDay() const { return int(minutes - std::int64_t(day()) * MinutesPerDay); }
    constexpr int hour() const { return minuteOfDay() / 60; }
    constexpr int minute() const { return minuteOfDay() % 60; }
    constexpr bool hasTime() const { return minuteOfDay() != 0; }

    constexpr DateTime addDays(std::int64_t days) const { return {minutes + days * MinutesPerDay}; }
    constexpr DateTime addMinutes(std::int64_t m) const { return {minutes + m}; }
    constexpr DateTime dateOnly() const { return fromDay(day()); }

    QDate toQDate() const;

    constexpr auto operator<=>(const DateTime&) const = default;
};

}  // namespace pindor
