#pragma once

#include "icalendar/calendarexport.h"

namespace pindor {

// A kept output (the calendar file the settings keep, a published calendar folder) is written
// again after every evaluation, by the window and the reminder service alike: it reaches this
// many months ahead at most, whatever the look-ahead `Lookup` allows (up to 999,999 months), so
// that keeping it stays cheap.
constexpr int KeptMonthsAhead = 24;

// The days a kept output covers: from `today` as far as `lookup` months reach, at most
// KeptMonthsAhead months.
ExportSpan keptSpan(DayNumber today, int lookup);

}  // namespace pindor
