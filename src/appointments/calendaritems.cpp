/*
 * Turns a calendar reading into evaluation items and findings. File names are first made relative
 * to the program directory, keeping their order so the reading's file indices still apply. Each
 * event adds its text and origin once, and every day then points back to its event by index.
 */
#include "calendaritems.h"

#include "evaluation.h"

namespace pindor {

namespace {

QStringList relativePaths(const QStringList& files, const QString& programDir)
{
    QStringList paths;
    paths.reserve(files.size());
    for (const QString& file : files)
        paths.append(relativeToProgramDir(file, programDir));
    return paths;
}

FindingCode findingCodeOf(CalendarFindingCode code)
{
    // Unreadable breaks out of the switch, so it becomes CalendarUnreadable just as any other
    // unlisted code would.
    switch (code) {
        case CalendarFindingCode::Unreadable:
            break;
        case CalendarFindingCode::NoStart:
            return FindingCode::EventNoStart;
        case CalendarFindingCode::UnknownZone:
            return FindingCode::UnknownZone;
        case CalendarFindingCode::InvalidUtf8:
            return FindingCode::InvalidUtf8;
    }
    return FindingCode::CalendarUnreadable;
}

}  // namespace

bool appendCalendarItems(const CalendarReading& reading, const CalendarItemLabel& label,
                         const QString& programDir, std::size_t maxItems, ItemSink items,
                         ItemOrigins& origins)
{
    const QStringList files = relativePaths(reading.files, programDir);
    std::vector<QStringView> texts;
    std::vector<ItemOrigins::Index> eventOrigins;
    texts.reserve(reading.events.size());
    eventOrigins.reserve(reading.events.size());
    // Built once per event, so all days of a multi-day event share one text and one origin;
    // day.event indexes both vectors.
    for (const CalendarEvent& event : reading.events) {
        texts.push_back(items.texts.add({label.prefix, event.text}));
        eventOrigins.push_back(origins.addEvent(files[event.file], event.uid, event.alarmLead));
    }
    const TMarkTypeSet external = label.external ? TMarkTypeSet(mtExternal) : TMarkTypeSet();
    for (const CalendarDay& day : reading.days) {
        // The limit is checked before each push, so exactly maxItems days still return true; false
        // only when a day is left over.
        if (items.items.size() >= maxItems)
            return false;
        const auto e = std::size_t(day.event);
        // The item number is the event's position from 1, so event 0 gives 1.
        items.items.push_back({day.when, texts[e], day.event + 1,
                               (day.severalDays ? mtSession : mtOnce) | external, eventOrigins[e]});
    }
    return true;
}

void appendCalendarFindings(const CalendarReading& reading, const QString& programDir,
                            std::vector<LineFinding>& findings)
{
    const QStringList files = relativePaths(reading.files, programDir);
    for (const CalendarFinding& f : reading.findings)
        findings.push_back({files[f.file], f.lineNumber, findingCodeOf(f.code), f.line});
}

}  // namespace pindor
