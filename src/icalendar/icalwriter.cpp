/*
 * Renders single iCalendar property lines and component frames through libical, each as CR
 * LF-terminated text ready to be joined by the caller. Every line function builds a libical
 * property, lets a unique_ptr with a freeing deleter own it, renders it with a `_r` call and
 * copies the malloc'd result into a QByteArray. Frames come from rendering a whole component and
 * cutting its text at the last "END:", so a caller writes `begin`, then the content, then `end`. A
 * namespace-scope initialiser switches libical errors to non-fatal before these functions are
 * used.
 */
#include "icalwriter.h"

#include <libical/ical.h>
#include <libical/icaltz-util.h>

#include <cstdlib>
#include <memory>

namespace pindor::ical {

namespace {

// The deleters let unique_ptr free libical objects on every return path, including early returns.
struct PropertyDeleter {
    void operator()(icalproperty* property) const { icalproperty_free(property); }
};
struct ComponentDeleter {
    void operator()(icalcomponent* component) const { icalcomponent_free(component); }
};
using Property = std::unique_ptr<icalproperty, PropertyDeleter>;
using Component = std::unique_ptr<icalcomponent, ComponentDeleter>;

// libical aborts on its own errors unless told otherwise; bad input must never end the program.
[[maybe_unused]] const bool errorsNonFatal = [] {
    // Returning a value lets the call run as the initialiser of a namespace-scope constant.
    icalerror_set_errors_are_fatal(0);
    return true;
}();

// Takes over a string that libical allocated with malloc.
QByteArray takeString(char* text)
{
    // The QByteArray constructor copies up to the terminating NUL, so the buffer can be freed
    // right after.
    QByteArray bytes(text);
    std::free(text);
    return bytes;
}

QByteArray lineOf(Property property)
{
    // If the libical constructor returned null, the result is an empty line rather than a call on
    // a null pointer.
    if (!property)
        return {};
    // The `_r` variant hands back a freshly allocated string that the caller owns, hence
    // takeString.
    return takeString(icalproperty_as_ical_string_r(property.get()));
}

QByteArray textOf(const Component& component)
{
    return takeString(icalcomponent_as_ical_string_r(component.get()));
}

// The component's own last line is its END line.
ComponentFrame frameOf(const Component& component)
{
    const QByteArray text = textOf(component);
    // For "BEGIN:VEVENT\r\nEND:VEVENT\r\n", end is 14: begin gets "BEGIN:VEVENT\r\n" and end gets
    // "END:VEVENT\r\n".
    const qsizetype end = text.lastIndexOf("END:");
    return {text.left(end), text.mid(end)};
}

icaltimetype dateOf(YearMonthDay day)
{
    // A null date has is_date set, so only year, month and day are written.
    icaltimetype date = icaltime_null_date();
    date.year = day.year;
    date.month = day.month;
    date.day = day.day;
    return date;
}

Property dateProperty(DateProperty property, const icaltimetype& value)
{
    return Property(property == DateProperty::Start ? icalproperty_new_dtstart(value)
                                                    : icalproperty_new_dtend(value));
}

// A moment as libical holds it in UTC, to the second.
icaltimetype utcTimeOf(const QDateTime& moment)
{
    const QDateTime utc = moment.toUTC();
    // A null time is not a date, so hour, minute and second are written; the UTC zone makes
    // libical end the value with "Z".
    icaltimetype time = icaltime_null_time();
    time.year = utc.date().year();
    time.month = utc.date().month();
    time.day = utc.date().day();
    time.hour = utc.time().hour();
    time.minute = utc.time().minute();
    time.second = utc.time().second();
    time.zone = icaltimezone_get_utc_timezone();
    return time;
}

}  // namespace

QByteArray dateLine(DateProperty property, YearMonthDay day)
{
    Property line = dateProperty(property, dateOf(day));
    // Without it libical takes 1 January of the year 1 for a date and time.
    icalproperty_add_parameter(line.get(), icalparameter_new_value(ICAL_VALUE_DATE));
    return lineOf(std::move(line));
}

QByteArray dateTimeLine(DateProperty property, YearMonthDay day, int hour, int minute,
                        const QByteArray& timeZoneId)
{
    // No zone goes on the time itself; the TZID parameter names it, and seconds stay 0.
    icaltimetype time = icaltime_null_time();
    time.year = day.year;
    time.month = day.month;
    time.day = day.day;
    time.hour = hour;
    time.minute = minute;
    Property line = dateProperty(property, time);
    // With an empty id no TZID is added, so the time is written floating.
    if (!timeZoneId.isEmpty())
        icalproperty_add_parameter(line.get(), icalparameter_new_tzid(timeZoneId.constData()));
    return lineOf(std::move(line));
}

QByteArray stampLine(const QDateTime& moment)
{
    return lineOf(Property(icalproperty_new_dtstamp(utcTimeOf(moment))));
}

QByteArray triggerLine(const QDateTime& moment)
{
    // Starting from a zero-duration trigger and then setting its time makes it an absolute
    // trigger.
    icaltriggertype trigger = icaltriggertype_from_int(0);
    trigger.time = utcTimeOf(moment);
    Property line(icalproperty_new_trigger(trigger));
    icalproperty_add_parameter(line.get(), icalparameter_new_value(ICAL_VALUE_DATETIME));
    return lineOf(std::move(line));
}

QByteArray descriptionLine(const QString& text)
{
    // The temporary UTF-8 array lives until the end of the full expression, so constData stays
    // valid while the property is made.
    return lineOf(Property(icalproperty_new_description(text.toUtf8().constData())));
}

QByteArray uidLine(const QByteArray& uid)
{
    return lineOf(Property(icalproperty_new_uid(uid.constData())));
}

QByteArray summaryLine(const QString& text)
{
    return lineOf(Property(icalproperty_new_summary(text.toUtf8().constData())));
}

QByteArray categoriesLine(const QString& category)
{
    return lineOf(Property(icalproperty_new_categories(category.toUtf8().constData())));
}

ComponentFrame calendarFrame(const QByteArray& productId, const QString& name)
{
    const Component calendar(icalcomponent_new_vcalendar());
    icalcomponent_add_property(calendar.get(), icalproperty_new_version("2.0"));
    icalcomponent_add_property(calendar.get(), icalproperty_new_prodid(productId.constData()));
    icalcomponent_add_property(calendar.get(), icalproperty_new_calscale("GREGORIAN"));
    // X-WR-CALNAME has no constructor of its own, so an X property gets its name set after
    // creation.
    icalproperty* calendarName = icalproperty_new_x(name.toUtf8().constData());
    icalproperty_set_x_name(calendarName, "X-WR-CALNAME");
    icalcomponent_add_property(calendar.get(), calendarName);
    return frameOf(calendar);
}

ComponentFrame eventFrame()
{
    return frameOf(Component(icalcomponent_new_vevent()));
}

ComponentFrame displayAlarmFrame()
{
    const Component alarm(icalcomponent_new_valarm());
    icalcomponent_add_property(alarm.get(), icalproperty_new_action(ICAL_ACTION_DISPLAY));
    return frameOf(alarm);
}

QByteArray timeZoneComponent(const QByteArray& timeZoneId)
{
    if (timeZoneId.isEmpty())
        return {};
    // Reads the zone from the system's time zone data; null when the system has no zone of that
    // id.
    const Component zone(icaltzutil_fetch_timezone(timeZoneId.constData()));
    if (!zone)
        return {};
    // libical names its zones with a prefix of its own; calendars know them by the IANA id.
    if (icalproperty* tzid = icalcomponent_get_first_property(zone.get(), ICAL_TZID_PROPERTY))
        icalproperty_set_tzid(tzid, timeZoneId.constData());
    // The whole VTIMEZONE, BEGIN to END, goes out as one block.
    return textOf(zone);
}

}  // namespace pindor::ical
