/*
 * Caps the look-ahead at KeptMonthsAhead before defaultExportSpan(); a smaller lookup passes
 * through unchanged.
 */
#include "profile/keptspan.h"

#include <algorithm>

namespace pindor {

ExportSpan keptSpan(DayNumber today, int lookup)
{
    return defaultExportSpan(today, std::min(lookup, KeptMonthsAhead));
}

}  // namespace pindor
