#include "profile/keptcalendar.h"

#include "profile/exportcalendar.h"
#include "profile/keptspan.h"

#include <QDir>

namespace pindor {

std::optional<CatalogueMessage> KeptCalendarFile::update(const Settings& settings,
                                                         const QString& programDir,
                                                         const QString& terminFile, DayNumber today,
                                                         const QDateTime& stamp)
{
    if (!settings.iCalendar.active || settings.iCalendar.path.trimmed().isEmpty())
        return std::nullopt;
    const QString path = QDir(programDir).absoluteFilePath(settings.iCalendar.path.trimmed());
    // Written after every evaluation, which has told its messages already.
    EvaluationEffects silent;
    CalendarExport request = lookupExport(settings, programDir, terminFile, today, stamp);
    request.span = keptSpan(today, settings.Lookup);
    const ExportedCalendar written = exportCalendar(request, path, silent);
    if (!written.failed()) {
        lastFailure_.clear();
        return std::nullopt;
    }
    const QString failure = path + u'\n' + written.file->error;
    if (failure == lastFailure_)
        return std::nullopt;
    lastFailure_ = failure;
    return written.failure();
}

}  // namespace pindor
