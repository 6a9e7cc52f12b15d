#include "calendarexport.h"

#include "appointments/coveringinput.h"
#include "calendar/dates.h"
#include "calendarimport/zonenames.h"
#include "eventuids.h"
#include "icalwriter.h"
#include "reminders/duereminders.h"
#include "settings/settings.h"

#include <QHash>
#include <QTimeZone>
#include <algorithm>

namespace pindor {

namespace {

constexpr std::int64_t MinutesPerDay = DateTime::MinutesPerDay;

const QByteArray ProductId = "-//Pindor//Pindor//DE";
const QString CalendarName = QStringLiteral("Pindor");

// The category an item is filed under in other calendars; empty for none.
QString categoryOf(const TListenItem& item, OriginKind origin)
{
    if (origin == OriginKind::ClockChange)
        return QStringLiteral("Zeitumstellung");
    if (item.MType.contains(mtPublicHoliday))
        return QStringLiteral("Feiertag");
    if (item.MType.contains(mtAlways))
        return QStringLiteral("Jahrestag");
    if (item.MType.contains(mtSession))
        return QStringLiteral("Zeitraum");
    return {};
}

bool isBuiltIn(OriginKind origin)
{
    return origin == OriginKind::Holiday || origin == OriginKind::ClockChange;
}

bool breaksTheLine(char16_t unit)
{
    return (unit < 0x20 && unit != u'\t') || (unit >= 0x7F && unit <= 0x9F) || unit == 0x2028 ||
           unit == 0x2029;
}

// The moments each item's reminders fall due, for the items of the export in list order.
class AlarmMoments {
  public:
    AlarmMoments(const AppointmentLists& lists, ExportSpan span, const CalendarOptions& options)
    {
        // The day before the span tells whether a period starts on its first day.
        if (options.alarms)
            announcements_ = announcements(lists, *options.alarms, {span.first - 1, span.last});
    }

    // The item's announcements; items must be asked for in list order.
    std::span<const Announcement> of(const TListenItem& item)
    {
        while (next_ < announcements_.size() && announcements_[next_].item < &item)
            ++next_;
        const std::size_t first = next_;
        while (next_ < announcements_.size() && announcements_[next_].item == &item)
            ++next_;
        return std::span(announcements_).subspan(first, next_ - first);
    }

  private:
    std::vector<Announcement> announcements_;
    std::size_t next_ = 0;
};

// Writes the events one after the other. Every property line is made by libical; a line whose
// value recurs (a day, the stamp, a category, the text of a repeating line) is made once.
class EventWriter {
  public:
    EventWriter(const AppointmentLists& lists, ExportSpan span, const CalendarOptions& options,
                QByteArray timeZoneId)
        : uids_(lists.Origins),
          alarms_(lists, span, options),
          timeZoneId_(std::move(timeZoneId)),
          frame_(ical::eventFrame()),
          alarmFrame_(ical::displayAlarmFrame()),
          stamp_(ical::stampLine(options.stamp))
    {}

    // The UID of the event appended last.
    const QByteArray& lastUid() const { return lastUid_; }

    void append(const TListenItem& item, OriginKind origin, QByteArray& out)
    {
        out += frame_.begin;
        const QByteArray uidLine = uids_.uidLineFor(item);
        lastUid_ = EventUids::uidOfLine(uidLine);
        out += uidLine;
        out += stamp_;
        if (item.Datum.hasTime()) {
            out += cached(timeLines_, item.Datum.minutes, [&] {
                return ical::dateTimeLine(ical::DateProperty::Start, toYmd(item.Datum.day()),
                                          item.Datum.hour(), item.Datum.minute(), timeZoneId_);
            });
        } else {
            out += cached(dayLines_, item.Datum.day(), [&] { return wholeDayLines(item); });
        }
        out += cached(summaries_, item.IDat,
                      [&] { return ical::summaryLine(summaryText(item.IDat)); });
        const QString category = categoryOf(item, origin);
        if (!category.isEmpty())
            out += cached(categories_, category, [&] { return ical::categoriesLine(category); });
        appendAlarms(item, out);
        out += frame_.end;
    }

  private:
    // A VALARM for each announcement of the item; it shows the event's text.
    void appendAlarms(const TListenItem& item, QByteArray& out)
    {
        for (const Announcement& announcement : alarms_.of(item)) {
            out += alarmFrame_.begin;
            out += ical::triggerLine(announcement.due);
            out += cached(descriptions_, item.IDat,
                          [&] { return ical::descriptionLine(summaryText(item.IDat)); });
            out += alarmFrame_.end;
        }
    }

    template <typename Key, typename Make>
    static const QByteArray& cached(QHash<Key, QByteArray>& lines, const Key& key, Make make)
    {
        auto found = lines.constFind(key);
        if (found == lines.constEnd())
            found = lines.insert(key, make());
        return *found;
    }

    // DTSTART and DTEND of a whole day; the last exportable day has no next day to end on, and a
    // day's event without DTEND lasts that day.
    static QByteArray wholeDayLines(const TListenItem& item)
    {
        const DayNumber day = item.Datum.day();
        QByteArray lines = ical::dateLine(ical::DateProperty::Start, toYmd(day));
        if (day < lastExportableDay())
            lines += ical::dateLine(ical::DateProperty::End, toYmd(day + 1));
        return lines;
    }

    EventUids uids_;
    AlarmMoments alarms_;
    const QByteArray timeZoneId_;
    const ical::ComponentFrame frame_;
    const ical::ComponentFrame alarmFrame_;
    const QByteArray stamp_;
    QByteArray lastUid_;
    QHash<DayNumber, QByteArray> dayLines_;
    QHash<std::int64_t, QByteArray> timeLines_;
    QHash<QStringView, QByteArray> summaries_;  // by the items' texts, which outlive the writer
    QHash<QString, QByteArray> categories_;
    QHash<QStringView, QByteArray> descriptions_;
};

struct ChosenItem {
    const TListenItem* item;
    OriginKind origin;
};

std::vector<ChosenItem> itemsToExport(const AppointmentLists& lists, ExportSpan span, bool builtIns)
{
    const std::span<const TListenItem> items = itemsOfDays(lists.ResultList, span.first, span.last);
    std::vector<ChosenItem> chosen;
    chosen.reserve(items.size());
    for (const TListenItem& item : items) {
        const OriginKind origin = lists.Origins.kindOf(item.Origin);
        // A calendar read in stays where it came from.
        if (origin == OriginKind::Event)
            continue;
        if (builtIns || !isBuiltIn(origin))
            chosen.push_back({&item, origin});
    }
    return chosen;
}

// The zone's VTIMEZONE when a timed item needs it and the system knows the zone.
QByteArray timeZoneFor(const std::vector<ChosenItem>& chosen, const QByteArray& timeZoneId)
{
    const bool timed = std::any_of(chosen.begin(), chosen.end(),
                                   [](const ChosenItem& c) { return c.item->Datum.hasTime(); });
    return timed ? ical::timeZoneComponent(timeZoneId) : QByteArray();
}

}  // namespace

DayNumber lastExportableDay()
{
    return dayNumber(ical::LastYear, 12, 31);
}

ExportSpan defaultExportSpan(DayNumber first, int lookup)
{
    const int months = std::min(lookup, 12 * (MaxYear - MinYear + 1));
    const YearMonth target = addMonths(yearMonthOf(first), months);
    if (target.year > ical::LastYear)
        return {first, std::max(first, lastExportableDay())};
    return {first, addMonthsClamped(first, months)};
}

EvaluationInput exportEvaluationInput(EvaluationInput base, ExportSpan span)
{
    span.last = std::max(span.first, std::min(span.last, lastExportableDay()));
    return evaluationCovering(base, span.first, span.last, MaxLookup);
}

QByteArray localTimeZoneId()
{
    const QByteArray id = QTimeZone::systemTimeZoneId();
    return isZoneName(id) ? id : QByteArray();
}

QString summaryText(QStringView itemText)
{
    QString text = itemText.toString();
    char16_t* units = reinterpret_cast<char16_t*>(text.data());
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t unit = units[i];
        if (breaksTheLine(unit)) {
            units[i] = u' ';
        } else if (QChar::isHighSurrogate(unit) && i + 1 < n &&
                   QChar::isLowSurrogate(units[i + 1])) {
            ++i;
        } else if (QChar::isSurrogate(unit)) {
            units[i] = QChar::ReplacementCharacter;
        }
    }
    return text.trimmed();
}

namespace {

// What an export is made of: the items of its span, the VTIMEZONE their times need (empty for
// none), the writer of their events and the calendar's frame.
struct ExportParts {
    std::vector<ChosenItem> chosen;
    QByteArray timeZone;
    EventWriter events;
    ical::ComponentFrame calendar;
};

ExportParts exportParts(const AppointmentLists& lists, ExportSpan span,
                        const CalendarOptions& options)
{
    span.last = std::min(span.last, lastExportableDay());
    std::vector<ChosenItem> chosen = itemsToExport(lists, span, options.builtIns);
    QByteArray timeZone = timeZoneFor(chosen, options.timeZoneId);
    const QByteArray zoneId = timeZone.isEmpty() ? QByteArray() : options.timeZoneId;
    return {std::move(chosen), std::move(timeZone), EventWriter(lists, span, options, zoneId),
            ical::calendarFrame(ProductId, CalendarName)};
}

}  // namespace

QByteArray calendarText(const AppointmentLists& lists, ExportSpan span,
                        const CalendarOptions& options)
{
    ExportParts parts = exportParts(lists, span, options);
    QByteArray text = parts.calendar.begin + parts.timeZone;
    // Most events take two to three hundred bytes; a calendar larger than the reserve grows.
    constexpr qsizetype MostReserved = 64 * 1024 * 1024;
    text.reserve(std::min(MostReserved, qsizetype(parts.chosen.size()) * 256 + 4096));
    for (const ChosenItem& c : parts.chosen)
        parts.events.append(*c.item, c.origin, text);
    text += parts.calendar.end;
    return text;
}

std::vector<EventCalendar> eventCalendars(const AppointmentLists& lists, ExportSpan span,
                                          const CalendarOptions& options)
{
    ExportParts parts = exportParts(lists, span, options);
    std::vector<EventCalendar> calendars;
    calendars.reserve(parts.chosen.size());
    for (const ChosenItem& c : parts.chosen) {
        // Only a timed event uses the zone.
        QByteArray text = parts.calendar.begin;
        if (c.item->Datum.hasTime())
            text += parts.timeZone;
        parts.events.append(*c.item, c.origin, text);
        text += parts.calendar.end;
        calendars.push_back({parts.events.lastUid(), std::move(text)});
    }
    return calendars;
}

namespace {

// What `make` makes of the result list of `input` evaluated again for `span`.
template <typename Make>
auto ofEvaluatedSpan(const EvaluationInput& input, QString terminFile, ExportSpan span,
                     EvaluationEffects& effects, Make make)
{
    AppointmentLists lists;
    evaluateMainFile(exportEvaluationInput(input, span), lists, terminFile, effects);
    auto made = make(lists);
    ClearLists(lists);
    return made;
}

}  // namespace

QByteArray evaluatedCalendar(const EvaluationInput& input, QString terminFile, ExportSpan span,
                             const CalendarOptions& options, EvaluationEffects& effects)
{
    return ofEvaluatedSpan(
        input, std::move(terminFile), span, effects,
        [&](const AppointmentLists& lists) { return calendarText(lists, span, options); });
}

std::vector<EventCalendar> evaluatedEventCalendars(const EvaluationInput& input, QString terminFile,
                                                   ExportSpan span, const CalendarOptions& options,
                                                   EvaluationEffects& effects)
{
    return ofEvaluatedSpan(
        input, std::move(terminFile), span, effects,
        [&](const AppointmentLists& lists) { return eventCalendars(lists, span, options); });
}

}  // namespace pindor
