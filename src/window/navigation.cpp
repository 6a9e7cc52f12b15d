/*
 * Maps the look-ahead range to tick steps and year-menu entries, and turns a chosen year back into
 * a track bar position.
 */
#include "window/navigation.h"

#include <algorithm>

namespace pindor {

int lookupTickFrequency(int lookup)
{
    if (lookup < 25)
        return 1;
    if (lookup < 49)
        return 2;
    return lookup / 12;
}

std::vector<YearChoice> yearChoices(int lookup, int currentYear)
{
    const int n = std::min(lookup / 12, 10);
    std::vector<YearChoice> choices;
    for (int offset = -n; offset <= n; ++offset)
        choices.push_back({currentYear + offset, offset});
    return choices;
}

int positionForYear(int yearOffset, int position)
{
    // Example: year offset -1 at position 14 gives -12 + 2 = -10.
    return yearOffset * 12 + position % 12;
}

}  // namespace pindor
