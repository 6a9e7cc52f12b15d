#include "sunrise.h"

#include "calendar/weekday.h"

namespace pindor {

namespace {

// `position` counts as the settings store it: 1 to 4 the first to fourth Sunday, 5 the last.
std::optional<DayNumber> summerTimeSunday(int year, int month, int position)
{
    const auto sunday = weekdayInMonthAt(position, std::chrono::Sunday);
    if (month < 1 || month > 12 || !sunday)
        return std::nullopt;
    return dayIn(YearMonth{year, month}, *sunday);
}

}  // namespace

std::optional<DayNumber> summerTimeStart(int year, const TSunrise& rule)
{
    return summerTimeSunday(year, rule.Startmonat, rule.Starttag);
}

std::optional<DayNumber> summerTimeEnd(int year, const TSunrise& rule)
{
    return summerTimeSunday(year, rule.Endemonat, rule.Endetag);
}

}  // namespace pindor
