/*
 * Widens an evaluation input so its Lookup window, starting at `first`, reaches through `last`.
 */
#include "coveringinput.h"

#include <algorithm>

namespace pindor {

EvaluationInput evaluationCovering(EvaluationInput base, DayNumber first, DayNumber last,
                                   int mostLookup)
{
    last = std::max(first, last);
    // The window counts through the last minute of `last`. The division rounds up, and the clamp
    // keeps at least one month.
    const std::int64_t minutesToEnd =
        (std::int64_t(last) - first) * DateTime::MinutesPerDay + DateTime::MinutesPerDay - 1;
    const std::int64_t monthsToEnd =
        (minutesToEnd + MinutesPerLookupMonth - 1) / MinutesPerLookupMonth;
    base.selectedDate = first;
    base.lookup = int(std::clamp<std::int64_t>(monthsToEnd, 1, mostLookup));
    return base;
}

}  // namespace pindor
