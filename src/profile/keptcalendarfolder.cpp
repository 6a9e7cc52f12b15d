/*
 * Keeps the settings' calendar folder after each evaluation. update() resolves the folder against
 * the program directory and publishes keptFolderExport() with silenced effects. The outcome goes
 * through this object's own FailureToldOnce, so folder failures are remembered apart from the
 * calendar file's.
 */
#include "profile/keptcalendarfolder.h"

#include "profile/exportcalendar.h"

#include <QDir>

namespace pindor {

std::optional<CatalogueMessage> KeptCalendarFolder::update(const Settings& settings,
                                                           const QString& programDir,
                                                           const QString& terminFile,
                                                           DayNumber today, const QDateTime& stamp)
{
    const CalendarFolderSettings& folder = settings.iCalendar.folder;
    // When the setting is off or the path is blank, it returns before failures_ is touched.
    if (!folder.active || folder.path.trimmed().isEmpty())
        return std::nullopt;
    const QString path = QDir(programDir).absoluteFilePath(folder.path.trimmed());
    // Published after every evaluation, which has told its messages already.
    EvaluationEffects silent;
    const PublishedFolder published = publishCalendarFolder(
        keptFolderExport(settings, programDir, terminFile, today, stamp), path, silent);
    if (!published.failed())
        return failures_.tell(std::nullopt, {});
    // Like the file's key, this one joins the folder's path and the system's reason.
    return failures_.tell(published.failure(), path + u'\n' + published.result.error);
}

}  // namespace pindor
