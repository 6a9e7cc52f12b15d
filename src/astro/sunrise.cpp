#include "sunrise.h"

#include "calendar/dates.h"

namespace pindor {

namespace {

std::optional<DayNumber> nthSunday(int year, int month, int n)
{
    if (month < 1 || month > 12 || n < 1 || n > 5)
        return std::nullopt;
    return nthWeekdayOrPrevious(year, month, n, 7);
}

}  // namespace

std::optional<DayNumber> summerTimeStart(int year, const TSunrise& rule)
{
    return nthSunday(year, rule.Startmonat, rule.Starttag);
}

std::optional<DayNumber> summerTimeEnd(int year, const TSunrise& rule)
{
    return nthSunday(year, rule.Endemonat, rule.Endetag);
}

}  // namespace pindor
