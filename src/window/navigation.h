#pragma once

#include <vector>

namespace pindor {

// The month track bar's tick distance (and arrow-key step) for a range of ±lookup months:
// every month up to 24, every second up to 48, else lookup div 12.
int lookupTickFrequency(int lookup);

// One entry of the year menu: the year and its distance from the current year.
struct YearChoice {
    int year = 0;
    int offset = 0;
};
// The years of the track bar's range, centred on the current year: (lookup div 12) on each side,
// at most ten.
std::vector<YearChoice> yearChoices(int lookup, int currentYear);

// The track bar position for a chosen year: the whole-year part is replaced, the months stay
// (the remainder keeps the position's sign: -5 stays -5).
int positionForYear(int yearOffset, int position);

}  // namespace pindor
