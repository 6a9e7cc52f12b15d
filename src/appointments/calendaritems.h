#pragma once

// The items and findings a calendar read in adds to an evaluation's lists.

#include "calendarimport/calendarreading.h"
#include "itemorigins.h"
#include "itemtexts.h"
#include "linefindings.h"
#include "listenitem.h"

#include <QString>
#include <vector>

namespace pindor {

struct CalendarItemLabel {
    QString prefix;         // "[label] " or empty
    bool external = false;  // loaded with a label
};

// Appends an item for each day of the reading: a one-day event as an entry (mtOnce), each day of
// a longer one as a day of a period (mtSession), the label's prefix before its text. Each event
// numbers its items from 1 in the reading's order and gets its origin (file and UID). Stops at
// `maxItems` items; false when items were left out for it.
bool appendCalendarItems(const CalendarReading& reading, const CalendarItemLabel& label,
                         const QString& programDir, std::size_t maxItems, ItemSink items,
                         ItemOrigins& origins);

// The reading's findings, in the calendar files where they are.
void appendCalendarFindings(const CalendarReading& reading, const QString& programDir,
                            std::vector<LineFinding>& findings);

}  // namespace pindor
