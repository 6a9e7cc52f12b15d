#pragma once

namespace pindor {

// Makes the month calendar readable for assistive technology: the grid is a table whose cells
// are the day cells (named with their number, described with their date and marks, the
// selected day reported as selected), the headings and the week numbers. Installing twice does
// no harm.
void installCalendarAccessibility();

}  // namespace pindor
