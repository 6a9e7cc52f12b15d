#include "profile/exportcalendar.h"

#include "profile/evaluationsetup.h"

#include <QDir>

namespace pindor {

CalendarExport lookupExport(const Settings& settings, const QString& programDir,
                            const QString& mainFile, DayNumber today, const QDateTime& stamp)
{
    return {evaluationInput(settings, programDir, today, today), mainFile,
            defaultExportSpan(today, settings.Lookup),
            CalendarOptions{false, stamp, localTimeZoneId()}};
}

CatalogueMessage ExportedCalendar::failure() const
{
    return catalogueMessage(u"ErrIcsFile",
                            {QDir::toNativeSeparators(path), file ? file->error : QString()});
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
    if (!path.isEmpty())
        exported.file = writeCalendarFile(path, exported.text);
    return exported;
}

}  // namespace pindor
