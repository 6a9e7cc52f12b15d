#pragma once

// The events of one iCalendar text, expanded over a range of days. Only this file and its source
// know libical.

#include "calendarreading.h"

#include <QByteArray>
#include <vector>

namespace pindor::ical {

// A finding of one event; `event` counts the text's events in order, from 1.
struct EventFinding {
    int event = 0;
    CalendarFindingCode code = CalendarFindingCode::NoStart;
    QString line;
};

// Appends the events of `text` (UTF-8) as events of file `file` and their days within
// options.days to `reading`. False when the text holds no calendar.
bool readEvents(const QByteArray& text, std::int32_t file, const CalendarReadOptions& options,
                CalendarReading& reading, std::vector<EventFinding>& findings);

}  // namespace pindor::ical
