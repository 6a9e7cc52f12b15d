#pragma once

#include "listenitem.h"

#include <vector>

namespace pindor {

struct HolidayFlags {
    bool ShowFeasts = true;  // Easter- and Advent-based days; master switch
    bool FeastsD = true;     // fixed-date days
    bool FeastsUS = false;   // U.S. days
};

// Easter Sunday of a Gregorian year (Gauss's formula, Lichtenberg's form).
DayNumber easterSunday(int year);
// The last Sunday on or before 24 December.
DayNumber fourthAdvent(int year);

// Appends the holidays of `year` as the flags choose (nothing when ShowFeasts is off): the Easter
// rows, the Advent rows, the fixed rows, the U.S. rows, in table order. Each item has no time,
// ID 0, the mark mtPublicHoliday and the stored text (five blanks each side for German days).
void AddFeasts(int year, const HolidayFlags& flags, std::vector<TListenItem>& out);

}  // namespace pindor
