#include "calendarfolder.h"

#include "ownevents.h"
#include "text/filewrite.h"

#include <fcntl.h>
#include <sys/stat.h>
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
        it.next();
        const QString name = it.fileName();
        if (isOwnEventFileName(name))
            own.insert(name);
    }
    return own;
}

// Reads the files of one folder by name: opened relative to the folder, so that thousands of
// files do not each walk the whole path again.
class FolderFiles {
  public:
    explicit FolderFiles(const QString& folder)
        : fd_(::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC))
    {}
    ~FolderFiles()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    FolderFiles(const FolderFiles&) = delete;
    FolderFiles& operator=(const FolderFiles&) = delete;

    // Whether the regular file `name` holds `text`, DTSTAMP lines aside. The stamp line has the
    // same length in every event, so a file of another size holds another event.
    bool holds(const QString& name, const QByteArray& text)
    {
        const int fd =
            ::openat(fd_, QFile::encodeName(name).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            return false;
        struct stat info {};
        bool same = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size == text.size();
        if (same) {
            // One byte more than expected, so that a file that grew meanwhile is noticed.
            buffer_.resize(text.size() + 1);
            const ssize_t got = ::read(fd, buffer_.data(), std::size_t(buffer_.size()));
            same = got == text.size() &&
                   sameCalendarButStamps(QByteArrayView(buffer_.constData(), got), text);
        }
        ::close(fd);
        return same;
    }

  private:
    int fd_;
    QByteArray buffer_;
};

}  // namespace

CalendarFolderResult writeCalendarFolder(const QString& folder,
                                         const std::vector<EventCalendar>& events)
{
    if (const QString why = prepareFolder(folder); !why.isEmpty())
        return failure(why);
    const QDir dir(folder);
    QSet<QString> gone = ownFilesIn(folder);
    FolderFiles files(folder);

    std::vector<FileReplacement> changed;
    for (const EventCalendar& event : events) {
        const QString name = QString::fromLatin1(event.uid) + FileSuffix;
        if (!gone.remove(name) || !files.holds(name, event.text))
            changed.push_back({dir.filePath(name), event.text});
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
