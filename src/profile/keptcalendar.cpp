/*
 * Writes the kept calendar file after an evaluation and reports a failure at most once until a
 * write succeeds. update() builds the request like lookupExport() over keptSpan() and exports it
 * with silenced effects. It then passes the outcome through FailureToldOnce, whose single
 * remembered key is what holds back repeats.
 */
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
    // When the setting is off or the path is blank, the remembered failure is left as it is.
    if (!settings.iCalendar.active || settings.iCalendar.path.trimmed().isEmpty())
        return std::nullopt;
    const QString path = QDir(programDir).absoluteFilePath(settings.iCalendar.path.trimmed());
    // Written after every evaluation, which has told its messages already.
    EvaluationEffects silent;
    CalendarExport request = lookupExport(settings, programDir, terminFile, today, stamp);
    request.span = keptSpan(today, settings.Lookup);
    const ExportedCalendar written = exportCalendar(request, path, silent);
    if (!written.failed())
        return failures_.tell(std::nullopt, {});
    // The key joins the path and the system's reason, so a new path or a new reason is told even
    // while writes keep failing.
    return failures_.tell(written.failure(), path + u'\n' + written.file->error);
}

std::optional<CatalogueMessage> FailureToldOnce::tell(std::optional<CatalogueMessage> failure,
                                                      const QString& key)
{
    if (!failure) {
        lastFailure_.clear();
        return std::nullopt;
    }
    // The same output failing for the same reason stays quiet.
    if (key == lastFailure_)
        return std::nullopt;
    lastFailure_ = key;
    return failure;
}

}  // namespace pindor
