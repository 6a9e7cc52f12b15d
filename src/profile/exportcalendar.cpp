/*
 * Builds CalendarExport requests from the settings and runs them. lookupExport() is the base
 * request. keptFolderExport() narrows its span to keptSpan() and adds reminders when the folder
 * asks for them. exportCalendar() evaluates and writes one file, and publishCalendarFolder()
 * evaluates per event and writes a folder. Both report trouble as ErrIcsFile through
 * calendarWriteFailure().
 */
#include "profile/exportcalendar.h"

#include "profile/evaluationsetup.h"
#include "profile/keptspan.h"

#include <QDir>

namespace pindor {

CalendarExport lookupExport(const Settings& settings, const QString& programDir,
                            const QString& mainFile, DayNumber today, const QDateTime& stamp)
{
    // Today serves as both today and the selected date, so the evaluation is centred on today.
    return {evaluationInput(settings, programDir, today, today), mainFile,
            defaultExportSpan(today, settings.Lookup),
            CalendarOptions{false, stamp, localTimeZoneId(), std::nullopt}};
}

CalendarExport keptFolderExport(const Settings& settings, const QString& programDir,
                                const QString& mainFile, DayNumber today, const QDateTime& stamp)
{
    CalendarExport request = lookupExport(settings, programDir, mainFile, today, stamp);
    // Only the span is replaced; everything else stays as lookupExport() built it.
    request.span = keptSpan(today, settings.Lookup);
    if (settings.iCalendar.folder.alarms)
        request.options.alarms = settings.reminders;
    return request;
}

CatalogueMessage calendarWriteFailure(const QString& path, const QString& why)
{
    return catalogueMessage(u"ErrIcsFile", {QDir::toNativeSeparators(path), why});
}

CatalogueMessage ExportedCalendar::failure() const
{
    // Without a file, the message carries an empty reason.
    return calendarWriteFailure(path, file ? file->error : QString());
}

int ExportedCalendar::eventCount() const
{
    // Every event begins on a line of its own; a text never holds a line break of its own.
    return int(text.count("\nBEGIN:VEVENT\r\n"));
}

ExportedCalendar exportCalendar(const CalendarExport& request, const QString& path,
                                EvaluationEffects& effects)
{
    ExportedCalendar exported;
    exported.text =
        evaluatedCalendar(request.input, request.mainFile, request.span, request.options, effects);
    exported.path = path;
    // With an empty path nothing is written and `file` stays empty, so failed() is false.
    if (!path.isEmpty())
        exported.file = writeCalendarFile(path, exported.text);
    return exported;
}

PublishedFolder publishCalendarFolder(const CalendarExport& request, const QString& folder,
                                      EvaluationEffects& effects)
{
    const std::vector<EventCalendar> events = evaluatedEventCalendars(
        request.input, request.mainFile, request.span, request.options, effects);
    return {folder, writeCalendarFolder(folder, events)};
}

}  // namespace pindor
