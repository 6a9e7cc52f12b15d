#pragma once

// The evaluated appointments as an iCalendar file (RFC 5545), for phones and other calendars.

#include "appointments/evaluation.h"
#include "settings/settings.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <optional>
#include <vector>

namespace pindor {

// The days an export covers, both included.
struct ExportSpan {
    DayNumber first = 0;
    DayNumber last = -1;
};

// The last day an export reaches, 31 December 3000: libical writes no later date.
DayNumber lastExportableDay();

// From `first` to the same day `lookup` calendar months later (the end of a shorter month where
// that day is missing, the last exportable day at most): what an export covers unless told
// otherwise.
ExportSpan defaultExportSpan(DayNumber first, int lookup);

// The evaluation that holds every item of `span` up to the last exportable day: `base` (files,
// settings, today) around the span's first day, with a look-ahead wide enough that the window
// reaches the end of the span's last day and the year range takes in its last year.
EvaluationInput exportEvaluationInput(EvaluationInput base, ExportSpan span);

struct CalendarOptions {
    bool builtIns = false;  // the built-in holidays and the start and end of summer time
    QDateTime stamp;        // DTSTAMP of every event: when the calendar was made, by the clock
    // The IANA id of the zone the files' times of day mean ("Europe/Berlin"). When it is empty,
    // or the system's time zone data has no such zone, times are floating local times.
    QByteArray timeZoneId;
    // With reminder settings, each event carries a VALARM (ACTION:DISPLAY) at every moment these
    // reminder rules announce its item, whether or not the reminders are switched on.
    std::optional<ReminderSettings> alarms;
};

// The system's time zone as an IANA id ("Europe/Berlin"); empty where the system names it
// otherwise (a rule or a path in TZ).
QByteArray localTimeZoneId();

// The items of the sorted result list that fall into `span` (up to the last exportable day), in
// list order, as a VCALENDAR in UTF-8 with CR LF: one VEVENT per item. An item without a time of
// day lasts its whole day (DTSTART;VALUE=DATE and the next day as DTEND); one with a time starts
// then in the zone of the options. SUMMARY is the item's text, CATEGORIES files holidays
// ("Feiertag"), yearly entries ("Jahrestag"), periods ("Zeitraum") and the summer-time changes
// ("Zeitumstellung").
QByteArray calendarText(const AppointmentLists& lists, ExportSpan span,
                        const CalendarOptions& options);

// One event as a calendar of its own, as a calendar folder holds it.
struct EventCalendar {
    QByteArray uid;
    QByteArray text;  // a VCALENDAR with the event and the VTIMEZONE it uses
};

// The events of calendarText(), each as a calendar of its own, in list order.
std::vector<EventCalendar> eventCalendars(const AppointmentLists& lists, ExportSpan span,
                                          const CalendarOptions& options);

// Evaluates the files of `input` again for `span` and returns the calendar of the result.
// `terminFile` is the main file; the evaluation's messages and marks go to `effects`.
QByteArray evaluatedCalendar(const EvaluationInput& input, QString terminFile, ExportSpan span,
                             const CalendarOptions& options, EvaluationEffects& effects);

// The same, as one calendar for each event.
std::vector<EventCalendar> evaluatedEventCalendars(const EvaluationInput& input, QString terminFile,
                                                   ExportSpan span, const CalendarOptions& options,
                                                   EvaluationEffects& effects);

// An item's text as a SUMMARY holds it: the text the tree shows, without the blanks at either
// end; control characters and line separators become blanks (a summary is one line), and a
// surrogate without its partner becomes U+FFFD.
QString summaryText(QStringView itemText);

}  // namespace pindor
