#pragma once

#include "print/monthpage.h"

#include <QTextStream>

namespace pindor {

// The month for a terminal: the title, the weeks Mo to So with their ISO numbers, then the
// month's days that have holidays or entries, each with its lines. With `colour` (a terminal)
// today is shown inverted and Sundays and holidays in bold red; plain text otherwise.
void printMonth(const MonthPage& month, bool colour, QTextStream& out);

}  // namespace pindor
