#include "weekday.h"

namespace pindor {

namespace {

std::optional<DayNumber> dayOf(YearMonth month, std::chrono::weekday_indexed wanted)
{
    if (!wanted.ok())
        return std::nullopt;
    const DayNumber first = firstDayOf(month);
    const int daysToFirstWanted = (wanted.weekday() - weekdayOf(first)).count();
    const int day = 1 + daysToFirstWanted + 7 * int(wanted.index() - 1);
    if (day > daysInMonth(month.year, month.month))
        return std::nullopt;
    return first + day - 1;
}

std::optional<DayNumber> dayOf(YearMonth month, std::chrono::weekday_last wanted)
{
    if (!wanted.ok())
        return std::nullopt;
    const DayNumber last = lastDayOf(month);
    return last - DayNumber((weekdayOf(last) - wanted.weekday()).count());
}

}  // namespace

Weekday weekdayOf(DayNumber day)
{
    // Day 0, 30 December 1899, was a Saturday.
    return std::chrono::Saturday + std::chrono::days(day);
}

std::optional<Weekday> weekdayFromIsoNumber(int number)
{
    if (number < 1 || number > 7)
        return std::nullopt;
    return Weekday(unsigned(number));  // 7 is Sunday
}

std::optional<WeekdayInMonth> weekdayInMonthAt(int position, Weekday weekday)
{
    if (position >= 1 && position <= 4)
        return weekday[unsigned(position)];
    if (position == 5)
        return std::chrono::weekday_last(weekday);
    return std::nullopt;
}

std::optional<DayNumber> dayIn(YearMonth month, const WeekdayInMonth& weekday)
{
    return std::visit([month](const auto& wanted) { return dayOf(month, wanted); }, weekday);
}

}  // namespace pindor
