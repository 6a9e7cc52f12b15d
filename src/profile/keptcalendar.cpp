#include "profile/keptcalendar.h"

#include "icalendar/calendarexport.h"
#include "icalendar/calendarfile.h"
#include "profile/evaluationsetup.h"

#include <QDir>

namespace pindor {

QByteArray lookupCalendar(const Settings& settings, const QString& programDir,
                          const QString& terminFile, DayNumber today, const QDateTime& stamp)
{
    const EvaluationInput input = evaluationInput(settings, programDir, today, today);
    const CalendarOptions options{false, stamp, localTimeZoneId()};
    return evaluatedCalendar(input, terminFile, defaultExportSpan(today, settings.Lookup), options);
}

std::optional<CatalogueMessage> KeptCalendarFile::update(const Settings& settings,
                                                         const QString& programDir,
                                                         const QString& terminFile, DayNumber today,
                                                         const QDateTime& stamp)
{
    if (!settings.iCalendar.active || settings.iCalendar.path.trimmed().isEmpty())
        return std::nullopt;
    const QString path = QDir(programDir).absoluteFilePath(settings.iCalendar.path.trimmed());
    const CalendarFileResult written =
        writeCalendarFile(path, lookupCalendar(settings, programDir, terminFile, today, stamp));
    if (written.outcome != CalendarFileOutcome::Failed) {
        lastFailure_.clear();
        return std::nullopt;
    }
    const QString failure = path + u'\n' + written.error;
    if (failure == lastFailure_)
        return std::nullopt;
    lastFailure_ = failure;
    return catalogueMessage(u"ErrIcsFile", {QDir::toNativeSeparators(path), written.error});
}

}  // namespace pindor
