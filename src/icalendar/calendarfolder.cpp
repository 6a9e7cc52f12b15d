#include "calendarfolder.h"

#include "ownevents.h"
#include "text/filewrite.h"

#include <unistd.h>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <cerrno>

namespace pindor {

namespace {

const QString FileSuffix = QStringLiteral(".ics");

CalendarFolderResult failure(const QString& why)
{
    return {CalendarFileOutcome::Failed, 0, 0, why};
}

// The folder, made where it is missing; the reason when it cannot be had.
QString prepareFolder(const QString& folder)
{
    const QFileInfo info(folder);
    if (info.exists())
        return info.isDir() ? QString() : QStringLiteral("kein Ordner");
    if (QDir().mkpath(folder))
        return {};
    const int why = errno;
    return why != 0 ? qt_error_string(why) : QStringLiteral("Ordner nicht angelegt");
}

// The names of the files in the folder that Pindor wrote.
QSet<QString> ownFilesIn(const QString& folder)
{
    QSet<QString> own;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System);
    while (it.hasNext()) {
        const QString name = it.nextFileInfo().fileName();
        if (isOwnEventFileName(name))
            own.insert(name);
    }
    return own;
}

}  // namespace

CalendarFolderResult writeCalendarFolder(const QString& folder,
                                         const std::vector<EventCalendar>& events)
{
    if (const QString why = prepareFolder(folder); !why.isEmpty())
        return failure(why);
    const QDir dir(folder);
    QSet<QString> gone = ownFilesIn(folder);

    std::vector<FileReplacement> changed;
    for (const EventCalendar& event : events) {
        const QString name = QString::fromLatin1(event.uid) + FileSuffix;
        const QString path = dir.filePath(name);
        if (!gone.remove(name) || !holdsSameCalendar(path, event.text))
            changed.push_back({path, event.text});
    }
    CalendarFolderResult result{CalendarFileOutcome::Unchanged, 0, 0, {}};
    if (!changed.empty()) {
        if (!replaceFiles(changed, result.error))
            return failure(result.error);
        result.written = int(changed.size());
    }
    for (const QString& name : std::as_const(gone)) {
        if (::unlink(QFile::encodeName(dir.filePath(name)).constData()) != 0 && errno != ENOENT)
            return failure(qt_error_string(errno));
        ++result.removed;
    }
    if (result.written > 0 || result.removed > 0)
        result.outcome = CalendarFileOutcome::Written;
    return result;
}

}  // namespace pindor
