#pragma once

#include "calendar/datetime.h"
#include "calendar/marktype.h"

#include <QString>

namespace pindor {

// What a day of the calendar tells assistive technology beyond its number: the long date and
// the kinds of appointments marked on it, as "Samstag, 12. Dezember 2026: Feiertag, Termin aus
// einer geladenen Datei". A day without marks gives the date alone.
QString dayDescription(DayNumber day, TMarkTypeSet marks);

}  // namespace pindor
