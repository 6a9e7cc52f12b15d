/*
 * Turns one parsed iCalendar text into CalendarEvent and CalendarDay entries for the requested
 * range of days. readEvents collects the VCALENDAR components, which may be the root itself or the
 * children of an XROOT, and runs one Expander per calendar; all Expanders share one event counter,
 * so event numbers run on across calendars. Each Expander first gathers the RECURRENCE-ID
 * overrides and the UIDs of cancelled series, then reads every event in turn: its start, its
 * length, its exclusions, the steps of its rule and its RDATEs, and finally the days each
 * occurrence covers. Zones are looked up first in the calendar's own VTIMEZONEs, then in a
 * process-wide cache of system zones that a mutex guards.
 */
#include "icalevents.h"

#include "calendar/dates.h"
#include "zonenames.h"

#include <libical/ical.h>

#include <QDateTime>
#include <QHash>
#include <QMutex>
#include <QSet>
#include <QTimeZone>
#include <cstdlib>
#include <memory>
#include <unordered_set>

namespace pindor::ical {

namespace {

// Lets Component free the whole parsed tree through its root; the VCALENDAR pointers taken from it
// in readEvents are borrowed and must not outlive it.
struct ComponentDeleter {
    void operator()(icalcomponent* component) const { icalcomponent_free(component); }
};
using Component = std::unique_ptr<icalcomponent, ComponentDeleter>;

// libical aborts on its own errors unless told otherwise; bad input must never end the program.
[[maybe_unused]] const bool errorsNonFatal = [] {
    icalerror_set_errors_are_fatal(0);
    return true;
}();

// A rule is followed this many steps at most: a rule of every second would otherwise make
// millions of steps in a year.
constexpr int MostStepsPerRule = 100'000;
// Used to turn a DURATION into whole days and to measure the lead kept in skipToRange.
constexpr qint64 SecondsPerDay = 86'400;

// Line breaks, tabs and other control characters become blanks.
QString oneLine(const char* text)
{
    // A null text becomes an empty line.
    QString line = QString::fromUtf8(text ? text : "");
    for (QChar& c : line) {
        // Tabs, CR and LF count as Other_Control; each becomes one blank, so runs are not merged
        // ("a\n\nb" gives "a  b"), and only the ends are trimmed.
        if (c.category() == QChar::Other_Control || c == QChar::LineSeparator ||
            c == QChar::ParagraphSeparator)
            c = u' ';
    }
    return line.trimmed();
}

QString propertyText(icalproperty* property)
{
    // The _r variant hands back a buffer the caller owns, hence the free(); trimming drops the
    // line end libical appends.
    char* text = icalproperty_as_ical_string_r(property);
    const QString line = QString::fromUtf8(text).trimmed();
    std::free(text);
    return line;
}

DayNumber wallDay(const icaltimetype& t)
{
    // The date fields as written, with no zone applied; for a UTC or zoned time this can differ
    // from the day it is shown on.
    return dayNumber(t.year, t.month, t.day);
}

// A zone of the system's zone data by its name, nullptr when there is none. Kept for the whole
// program, as libical keeps the zones themselves: a folder of calendars names the same few zones in
// every file.
icaltimezone* systemZone(const QByteArray& id)
{
    // A folder's files are read on two threads.
    static QMutex lock;
    const QMutexLocker locker(&lock);
    static QHash<QByteArray, icaltimezone*> known;
    const auto found = known.constFind(id);
    if (found != known.cend())
        return *found;
    icaltimezone* zone = nullptr;
    // The usual UTC names map to libical's own UTC zone without a lookup.
    if (id == "UTC" || id == "Etc/UTC" || id == "GMT" || id == "Etc/GMT")
        zone = icaltimezone_get_utc_timezone();
    else if (icaltimezone* prefixed = icaltimezone_get_builtin_timezone_from_tzid(id.constData()))
        zone = prefixed;
    else if (isZoneName(id))
        zone = icaltimezone_get_builtin_timezone(id.constData());
    // Names that were not found are cached as nullptr too, so each unknown name is looked up only
    // once.
    known.insert(id, zone);
    return zone;
}

// The zone times are shown in; nullptr when libical does not know it (Qt converts then). The
// machine's zone is asked for again only when TZ changes.
icaltimezone* shownZone(const CalendarReadOptions& options)
{
    // An explicit zone goes through the same cache by its id.
    if (options.shownZone.isValid())
        return systemZone(options.shownZone.id());
    static QMutex lock;
    const QMutexLocker locker(&lock);
    static QByteArray tz;
    static icaltimezone* zone = nullptr;
    static bool asked = false;
    const QByteArray nowTz = qgetenv("TZ");
    // The zone is resolved on the first call and again only when TZ differs from the value seen
    // last; an unset TZ reads as empty and compares like any other value.
    if (!asked || nowTz != tz) {
        tz = nowTz;
        zone = systemZone(QTimeZone::systemTimeZoneId());
        asked = true;
    }
    return zone;
}

// The zones of one calendar: its own VTIMEZONE components first, then the system's zone data.
class ZoneLookup {
  public:
    explicit ZoneLookup(icalcomponent* calendar) : calendar_(calendar) {}

    // nullptr when neither knows the zone.
    icaltimezone* find(const char* tzid)
    {
        // A missing TZID becomes an empty id, which lookUp answers with nullptr.
        const QByteArray id(tzid ? tzid : "");
        const auto known = known_.constFind(id);
        if (known != known_.cend())
            return *known;
        icaltimezone* zone = lookUp(id);
        known_.insert(id, zone);
        return zone;
    }

  private:
    icaltimezone* lookUp(const QByteArray& id) const
    {
        if (id.isEmpty())
            return nullptr;
        // icalcomponent_get_timezone searches the VTIMEZONE components of a VCALENDAR.
        if (icalcomponent_isa(calendar_) == ICAL_VCALENDAR_COMPONENT) {
            if (icaltimezone* own = icalcomponent_get_timezone(calendar_, id.constData()))
                return own;
        }
        return systemZone(id);
    }

    icalcomponent* calendar_;
    QHash<QByteArray, icaltimezone*> known_;
};

// How long an event lasts: whole days for a date, seconds for a time.
struct Length {
    // Without DTEND or DURATION a date event covers its start day only, and a timed event covers a
    // single moment.
    int days = 1;
    qint64 seconds = 0;
};

// The occurrences the master event of a series leaves out: EXDATE and the overridden ones.
struct Exclusions {
    std::unordered_set<qint64> moments;  // of timed occurrences (see Expander::momentOf)
    std::unordered_set<DayNumber> days;  // of dates, and every occurrence on such a day

    bool covers(qint64 moment, DayNumber day, bool isDate) const
    {
        // A day exclusion also removes timed occurrences written on that day; moments only ever
        // remove timed occurrences.
        return days.contains(day) || (!isDate && moments.contains(moment));
    }
};

class Expander {
  public:
    Expander(icalcomponent* calendar, std::int32_t file, const CalendarReadOptions& options,
             CalendarReading& reading, std::vector<EventFinding>& findings, int& ordinal)
        : calendar_(calendar),
          file_(file),
          options_(options),
          reading_(reading),
          findings_(findings),
          ordinal_(ordinal),
          zones_(calendar),
          shownIn_(shownZone(options))
    {}

    void readAll()
    {
        // Overrides are gathered before any event is read, so a master that comes before its
        // overrides in the file still leaves out the occurrences they replace.
        collectOverrides();
        for (icalcomponent* event = firstEvent(); event; event = nextEvent()) {
            // Every VEVENT counts, including cancelled ones and overrides, so the number matches
            // the count of BEGIN:VEVENT lines that lineOfEvent uses to find the event's line.
            ++ordinal_;
            readEvent(event);
        }
    }

  private:
    icalcomponent* firstEvent()
    {
        // libical keeps one iteration position per component, so the event loops in
        // collectOverrides and readAll must not be nested.
        return icalcomponent_get_first_component(calendar_, ICAL_VEVENT_COMPONENT);
    }
    icalcomponent* nextEvent()
    {
        return icalcomponent_get_next_component(calendar_, ICAL_VEVENT_COMPONENT);
    }

    static bool isCancelled(icalcomponent* event)
    {
        return icalcomponent_get_status(event) == ICAL_STATUS_CANCELLED;
    }
    static QByteArray uidOf(icalcomponent* event)
    {
        const char* uid = icalcomponent_get_uid(event);
        // Events without a UID all share the empty key in overridden_ and cancelled_.
        return QByteArray(uid ? uid : "");
    }

    // An override replaces one occurrence of its series, even when it is itself cancelled; a
    // cancelled series takes its overrides with it.
    void collectOverrides()
    {
        for (icalcomponent* event = firstEvent(); event; event = nextEvent()) {
            icalproperty* id = icalcomponent_get_first_property(event, ICAL_RECURRENCEID_PROPERTY);
            if (!id) {
                // Only masters, those without a RECURRENCE-ID, mark a whole series as cancelled.
                if (isCancelled(event))
                    cancelled_.insert(uidOf(event));
                continue;
            }
            bool unknownZone = false;
            // A RECURRENCE-ID with an unknown zone is read as floating time, and no finding is
            // made for it.
            const icaltimetype t = zoned(icalproperty_get_recurrenceid(id), id, unknownZone);
            exclude(overridden_[uidOf(event)], t);
        }
    }

    // The time with the zone its property names; floating when the zone is unknown.
    icaltimetype zoned(icaltimetype t, icalproperty* property, bool& unknownZone)
    {
        // Dates and UTC times keep what they are; any other time loses the zone libical gave it
        // and takes only what its TZID resolves to.
        if (t.is_date || icaltime_is_utc(t))
            return t;
        t.zone = nullptr;
        icalparameter* tzid = icalproperty_get_first_parameter(property, ICAL_TZID_PARAMETER);
        if (!tzid)
            return t;
        if (icaltimezone* zone = zones_.find(icalparameter_get_tzid(tzid))) {
            t.zone = zone;
            return t;
        }
        unknownZone = true;
        return t;
    }

    // Seconds since 1970 of a timed occurrence; a floating time counts as if it were UTC.
    static qint64 momentOf(const icaltimetype& t)
    {
        // Occurrences and exclusions go through the same conversion, so a floating EXDATE matches
        // a floating occurrence at the same wall time.
        return qint64(
            icaltime_as_timet_with_zone(t, t.zone ? t.zone : icaltimezone_get_utc_timezone()));
    }

    DateTime shown(const icaltimetype& t, qint64 laterSeconds) const
    {
        if (!t.zone) {
            // A floating time is shown as written: 09:15 plus 5400 seconds gives (33300 + 5400) /
            // 60 = 645 minutes after the start of its written day.
            const qint64 minutes = (qint64(t.hour) * 3600 + t.minute * 60 + laterSeconds) / 60;
            return DateTime::fromDay(wallDay(t)).addMinutes(minutes);
        }
        const qint64 seconds = momentOf(t) + laterSeconds;
        // libical converts when it knows the shown zone; the seconds are dropped. Otherwise Qt
        // converts, into options_.shownZone or the local time.
        if (shownIn_) {
            const icaltimetype local = icaltime_from_timet_with_zone(time_t(seconds), 0, shownIn_);
            return DateTime::fromDay(wallDay(local), local.hour * 60 + local.minute);
        }
        const QDateTime moment = options_.shownZone.isValid()
                                     ? QDateTime::fromSecsSinceEpoch(seconds, options_.shownZone)
                                     : QDateTime::fromSecsSinceEpoch(seconds);
        return DateTime::fromQDate(moment.date(), moment.time().hour(), moment.time().minute());
    }

    void exclude(Exclusions& exclusions, const icaltimetype& t)
    {
        if (t.is_date)
            exclusions.days.insert(wallDay(t));
        else
            exclusions.moments.insert(momentOf(t));
    }

    void readEvent(icalcomponent* event)
    {
        const bool isOverride =
            icalcomponent_get_first_property(event, ICAL_RECURRENCEID_PROPERTY) != nullptr;
        // Skipping happens after the ordinal was counted, so later findings still carry the right
        // event number.
        if (isCancelled(event) || (isOverride && cancelled_.contains(uidOf(event))))
            return;
        icalproperty* start = icalcomponent_get_first_property(event, ICAL_DTSTART_PROPERTY);
        const icaltimetype raw = start ? icalproperty_get_dtstart(start) : icaltime_null_time();
        if (!start || icaltime_is_null_time(raw) || !icaltime_is_valid_time(raw) ||
            !isValidDate(raw.year, raw.month, raw.day)) {
            // The finding quotes the DTSTART line, or "UID:" and the UID when the event has no
            // DTSTART at all.
            finding(CalendarFindingCode::NoStart,
                    start ? propertyText(start) : QStringLiteral("UID:") + uidOf(event));
            return;
        }
        // Reset for each event: only the first unknown zone among this event's DTSTART and DTEND
        // is reported. Zones of EXDATE, RDATE and RECURRENCE-ID are never reported.
        unknownZoneProperty_ = nullptr;
        const icaltimetype first = zonedNoting(raw, start);
        const Length length = lengthOf(event, first);
        if (unknownZoneProperty_)
            finding(CalendarFindingCode::UnknownZone, propertyText(unknownZoneProperty_));

        // The index of the entry pushed next; addDays stamps it on every day of this event. Every
        // event that gets this far has an entry, even when none of its days falls in the range.
        eventIndex_ = std::int32_t(reading_.events.size());
        reading_.events.push_back({oneLine(icalcomponent_get_summary(event)),
                                   QString::fromUtf8(uidOf(event)), file_, alarmLeadOf(event)});
        // An override stands for exactly one occurrence; its own RRULE and RDATE are not followed.
        if (isOverride) {
            addOccurrence(first, length);
            return;
        }
        // value() copies this UID's overridden occurrences, or gives none; the EXDATEs are then
        // added to the copy.
        Exclusions exclusions = overridden_.value(uidOf(event));
        collectExclusions(event, exclusions);
        // Without a rule that can be followed, the start is the only occurrence; RDATEs are added
        // either way.
        if (!expandRule(event, first, length, exclusions))
            addUnlessExcluded(first, length, exclusions);
        addExtraDates(event, first, length, exclusions);
    }

    icaltimetype zonedNoting(const icaltimetype& t, icalproperty* property)
    {
        bool unknownZone = false;
        const icaltimetype result = zoned(t, property, unknownZone);
        if (unknownZone && !unknownZoneProperty_)
            unknownZoneProperty_ = property;
        return result;
    }

    Length lengthOf(icalcomponent* event, const icaltimetype& start)
    {
        Length length;
        if (icalproperty* end = icalcomponent_get_first_property(event, ICAL_DTEND_PROPERTY)) {
            const icaltimetype t = zonedNoting(icalproperty_get_dtend(end), end);
            // Two dates: a DTEND two days after DTSTART gives 2 days, the start day and the one
            // after, and at least 1. Mixed kinds of start and end keep the defaults. Two times
            // give their difference in seconds, never below 0.
            if (start.is_date && t.is_date)
                length.days = std::max(1, int(wallDay(t) - wallDay(start)));
            else if (!start.is_date && !t.is_date)
                length.seconds = std::max<qint64>(0, momentOf(t) - momentOf(start));
            return length;
        }
        if (icalproperty* d = icalcomponent_get_first_property(event, ICAL_DURATION_PROPERTY)) {
            const qint64 seconds = icaldurationtype_as_int(icalproperty_get_duration(d));
            // A DURATION sets both fields: PT36H gives 129600 seconds and 1 day, P2D gives 2 days.
            // A negative duration gives 1 day and 0 seconds.
            length.days = std::max<qint64>(1, seconds / SecondsPerDay);
            length.seconds = std::max<qint64>(0, seconds);
        }
        return length;
    }

    static std::optional<int> alarmLeadOf(icalcomponent* event)
    {
        // Only the first VALARM and its first TRIGGER are looked at.
        icalcomponent* alarm = icalcomponent_get_first_component(event, ICAL_VALARM_COMPONENT);
        icalproperty* trigger =
            alarm ? icalcomponent_get_first_property(alarm, ICAL_TRIGGER_PROPERTY) : nullptr;
        if (!trigger)
            return std::nullopt;
        const icaltriggertype t = icalproperty_get_trigger(trigger);
        icalparameter* related = icalproperty_get_first_parameter(trigger, ICAL_RELATED_PARAMETER);
        // An absolute trigger time, or a trigger related to the end, gives no lead.
        if (!icaltime_is_null_time(t.time) ||
            (related && icalparameter_get_related(related) == ICAL_RELATED_END))
            return std::nullopt;
        // The duration is negative before the start: TRIGGER:-PT15M gives -(-900) / 60 = 15.
        // Integer division truncates, so 30 seconds after the start gives 0.
        return -icaldurationtype_as_int(t.duration) / 60;
    }

    void collectExclusions(icalcomponent* event, Exclusions& exclusions)
    {
        for (icalproperty* p = icalcomponent_get_first_property(event, ICAL_EXDATE_PROPERTY); p;
             p = icalcomponent_get_next_property(event, ICAL_EXDATE_PROPERTY)) {
            bool unknownZone = false;
            // An EXDATE's zone is resolved as DTSTART's is, but an unknown one is not reported.
            exclude(exclusions, zoned(icalproperty_get_exdate(p), p, unknownZone));
        }
    }

    // False when the event has no rule that can be followed.
    bool expandRule(icalcomponent* event, const icaltimetype& first, const Length& length,
                    const Exclusions& exclusions)
    {
        icalproperty* rule = icalcomponent_get_first_property(event, ICAL_RRULE_PROPERTY);
        if (!rule)
            return false;
        const icalrecurrencetype recurrence = icalproperty_get_rrule(rule);
        // A rule of no frequency counts as no rule, so the start is added once.
        if (recurrence.freq == ICAL_NO_RECURRENCE)
            return false;
        icalrecur_iterator* steps = icalrecur_iterator_new(recurrence, first);
        if (!steps)
            return false;
        skipToRange(steps, recurrence, first, length);
        // A zone moves a time by less than a day either way.
        const DayNumber lastWallDay = options_.days.last + 1;
        // Stops after MostStepsPerRule steps even when the range is not yet reached.
        for (int n = 0; n < MostStepsPerRule; ++n) {
            icaltimetype t = icalrecur_iterator_next(steps);
            if (icaltime_is_null_time(t) || wallDay(t) > lastWallDay)
                break;
            // Each step is given the start's zone, so it is excluded and shown as the start is.
            t.zone = first.zone;
            // Steps before the range still pass here; addDays drops their days outside the range.
            addUnlessExcluded(t, length, exclusions);
        }
        icalrecur_iterator_free(steps);
        return true;
    }

    // A rule without a count starts again shortly before the range: the steps before it are
    // never made. A counted rule must be followed from its start to count right.
    void skipToRange(icalrecur_iterator* steps, const icalrecurrencetype& recurrence,
                     const icaltimetype& first, const Length& length) const
    {
        if (recurrence.count != 0)
            return;
        // A timed event of three days gives 259200 / 86400 = 3 days, the same lead as a date event
        // of three days.
        const qint64 lengthDays = std::max<qint64>(length.days, length.seconds / SecondsPerDay);
        // Example: range from day 1000, start on day 100, one day long: behind = 1000 - 2 - 1 -
        // 100 = 897, so the rule restarts at day 997. The lead keeps occurrences that begin before
        // the range but reach into it.
        const qint64 behind = qint64(options_.days.first) - 2 - lengthDays - wallDay(first);
        if (behind <= 0)
            return;
        icaltimetype from = first;
        // The cap keeps the day count within int.
        icaltime_adjust(&from, int(std::min<qint64>(behind, 4'000'000)), 0, 0, 0);
        icalrecur_iterator_set_start(steps, from);
    }

    void addExtraDates(icalcomponent* event, const icaltimetype& first, const Length& length,
                       const Exclusions& exclusions)
    {
        for (icalproperty* p = icalcomponent_get_first_property(event, ICAL_RDATE_PROPERTY); p;
             p = icalcomponent_get_next_property(event, ICAL_RDATE_PROPERTY)) {
            const icaldatetimeperiodtype rdate = icalproperty_get_rdate(p);
            bool unknownZone = false;
            // An RDATE is either a date or time, or a period, whose start is taken; the length
            // still comes from the event, not from the period.
            icaltimetype t =
                zoned(icaltime_is_null_time(rdate.time) ? rdate.period.start : rdate.time, p,
                      unknownZone);
            // An RDATE of another kind than DTSTART, a date among times or the other way round, is
            // left out.
            if (icaltime_is_null_time(t) || t.is_date != first.is_date)
                continue;
            addUnlessExcluded(t, length, exclusions);
        }
    }

    void addUnlessExcluded(const icaltimetype& t, const Length& length,
                           const Exclusions& exclusions)
    {
        // Dates pass moment 0, which covers ignores for them.
        if (!exclusions.covers(t.is_date ? 0 : momentOf(t), wallDay(t), t.is_date))
            addOccurrence(t, length);
    }

    void addOccurrence(const icaltimetype& t, const Length& length)
    {
        if (t.is_date) {
            const DayNumber first = wallDay(t);
            // A date occurrence covers length.days days from its written day on.
            addDays(DateTime::fromDay(first), first, first + length.days - 1);
            return;
        }
        const DateTime start = shown(t, 0);
        const DateTime end = length.seconds > 0 ? shown(t, length.seconds) : start;
        // The last day is that of one minute before the end, so an event from 22:00 to midnight
        // shows on its start day only; an event without length shows on its start day.
        addDays(start, start.day(), end > start ? end.addMinutes(-1).day() : start.day());
    }

    void addDays(DateTime start, DayNumber first, DayNumber last)
    {
        const DayRange& range = options_.days;
        // A single day keeps its start time and is left out when it lies outside the range.
        // Several days are clipped to the range and carry no time: days 8 to 12 in a range of 10
        // to 20 give days 10, 11 and 12.
        if (first == last) {
            if (range.contains(first))
                reading_.days.push_back({start, eventIndex_, false});
            return;
        }
        for (DayNumber d = std::max(first, range.first); d <= std::min(last, range.last); ++d)
            reading_.days.push_back({DateTime::fromDay(d), eventIndex_, true});
    }

    void finding(CalendarFindingCode code, const QString& line)
    {
        // The current event's number; the caller turns it into the line of its BEGIN:VEVENT.
        findings_.push_back({ordinal_, code, line});
    }

    icalcomponent* calendar_;
    std::int32_t file_;
    const CalendarReadOptions& options_;
    CalendarReading& reading_;
    std::vector<EventFinding>& findings_;
    // Shared with readEvents and with every other Expander of the same text.
    int& ordinal_;
    ZoneLookup zones_;
    // Resolved once per Expander, in the constructor.
    icaltimezone* shownIn_;
    QHash<QByteArray, Exclusions> overridden_;  // by UID
    QSet<QByteArray> cancelled_;                // UIDs of cancelled series
    std::int32_t eventIndex_ = 0;
    icalproperty* unknownZoneProperty_ = nullptr;
};

}  // namespace

bool readEvents(const QByteArray& text, std::int32_t file, const CalendarReadOptions& options,
                CalendarReading& reading, std::vector<EventFinding>& findings)
{
    // Parse failure yields null; false makes the caller record the file as unreadable.
    const Component root(icalparser_parse_string(text.constData()));
    if (!root)
        return false;
    std::vector<icalcomponent*> calendars;
    const icalcomponent_kind kind = icalcomponent_isa(root.get());
    // A text with several VCALENDARs parses to an XROOT that holds them.
    if (kind == ICAL_VCALENDAR_COMPONENT) {
        calendars.push_back(root.get());
    } else if (kind == ICAL_XROOT_COMPONENT) {
        for (icalcomponent* c =
                 icalcomponent_get_first_component(root.get(), ICAL_VCALENDAR_COMPONENT);
             c; c = icalcomponent_get_next_component(root.get(), ICAL_VCALENDAR_COMPONENT))
            calendars.push_back(c);
    }
    if (calendars.empty())
        return false;
    int ordinal = 0;
    for (icalcomponent* calendar : calendars)
        Expander(calendar, file, options, reading, findings, ordinal).readAll();
    return true;
}

}  // namespace pindor::ical
