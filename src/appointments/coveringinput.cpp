#include "coveringinput.h"

#include "calendar/dates.h"

#include <algorithm>

namespace pindor {

EvaluationInput evaluationCovering(EvaluationInput base, DayNumber first, DayNumber last,
                                   int mostLookup)
{
    last = std::max(first, last);
    const std::int64_t minutesToEnd =
        (std::int64_t(last) - first) * DateTime::MinutesPerDay + DateTime::MinutesPerDay - 1;
    const std::int64_t monthsToEnd =
        (minutesToEnd + MinutesPerLookupMonth - 1) / MinutesPerLookupMonth;
    // The year range reaches Lookup div 12 years to each side of the selected year.
    const std::int64_t monthsForYears = 12 * std::int64_t(toYmd(last).year - toYmd(first).year);
    base.selectedDate = first;
    base.lookup =
        int(std::clamp<std::int64_t>(std::max(monthsToEnd, monthsForYears), 1, mostLookup));
    return base;
}

}  // namespace pindor
