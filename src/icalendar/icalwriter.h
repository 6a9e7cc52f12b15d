#pragma once

// iCalendar text as libical writes it: property lines, escaped and folded as RFC 5545 says and
// each ending in CR LF, and the first and last lines of components. Only this file and its
// source know libical.

#include "calendar/dates.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

namespace pindor::ical {

// libical writes no date after the year 3000.
inline constexpr int LastYear = 3000;

enum class DateProperty { Start, End };  // DTSTART, DTEND

// A whole day: "DTSTART;VALUE=DATE:20261224".
QByteArray dateLine(DateProperty property, YearMonthDay day);
// A time of day in the zone `timeZoneId` ("DTSTART;TZID=Europe/Berlin:20261224T143000"), or a
// floating local time when the id is empty.
QByteArray dateTimeLine(DateProperty property, YearMonthDay day, int hour, int minute,
                        const QByteArray& timeZoneId);
// DTSTAMP, in UTC to the second.
QByteArray stampLine(const QDateTime& moment);
QByteArray uidLine(const QByteArray& uid);
QByteArray summaryLine(const QString& text);
QByteArray categoriesLine(const QString& category);
// TRIGGER at a moment, in UTC to the second: "TRIGGER;VALUE=DATE-TIME:20261224T073000Z".
QByteArray triggerLine(const QDateTime& moment);
// DESCRIPTION, the text a reminder shows.
QByteArray descriptionLine(const QString& text);

// The lines a component's content goes between.
struct ComponentFrame {
    QByteArray begin;  // "BEGIN:..." and the component's own properties
    QByteArray end;    // "END:..."
};
// VCALENDAR with VERSION 2.0, the product id, the Gregorian scale and a name that subscribing
// calendars show (X-WR-CALNAME).
ComponentFrame calendarFrame(const QByteArray& productId, const QString& name);
ComponentFrame eventFrame();
// VALARM with ACTION:DISPLAY: a reminder that shows its DESCRIPTION.
ComponentFrame displayAlarmFrame();

// The VTIMEZONE of an IANA zone ("Europe/Berlin") from the system's time zone data, with the id
// as its TZID; empty when the system has no such zone.
QByteArray timeZoneComponent(const QByteArray& timeZoneId);

}  // namespace pindor::ical
