#include "calendarfolder.h"

#include "ownevents.h"
#include "publishedindex.h"
#include "text/filewrite.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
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

enum class EntryKind { Folder, RegularFile, Other };

// What a folder entry is; a link counts as what it leads to. The listing's own type saves a
// stat() for each file.
EntryKind kindOf(DIR* listing, const dirent& entry)
{
    unsigned char type = entry.d_type;
    if (type == DT_UNKNOWN || type == DT_LNK) {
        struct stat info {};
        if (::fstatat(dirfd(listing), entry.d_name, &info, 0) != 0)
            return EntryKind::Other;
        type = S_ISDIR(info.st_mode) ? DT_DIR : S_ISREG(info.st_mode) ? DT_REG : DT_UNKNOWN;
    }
    return type == DT_DIR   ? EntryKind::Folder
           : type == DT_REG ? EntryKind::RegularFile
                            : EntryKind::Other;
}

// The names of the entries in the folder that Pindor wrote, folders aside, each with whether it
// is a regular file.
QHash<QString, bool> ownFilesIn(const QString& folder)
{
    QHash<QString, bool> own;
    DIR* listing = ::opendir(QFile::encodeName(folder).constData());
    if (!listing)
        return own;
    while (const dirent* entry = ::readdir(listing)) {
        const QString name = QFile::decodeName(entry->d_name);
        if (!isOwnEventFileName(name))
            continue;
        const EntryKind kind = kindOf(listing, *entry);
        if (kind != EntryKind::Folder)
            own.insert(name, kind == EntryKind::RegularFile);
    }
    ::closedir(listing);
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

    // Whether the file `name`, listed as a regular file, holds `text`, DTSTAMP lines aside. The
    // stamp line has the same length in every event, so a file of another size holds another
    // event. Opened without blocking: what is put in the file's place meanwhile reads as
    // something else.
    bool holds(const QString& name, const QByteArray& text)
    {
        const int fd = ::openat(fd_, QFile::encodeName(name).constData(),
                                O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (fd < 0)
            return false;
        // One byte more than expected, so that a larger file is noticed.
        buffer_.resize(text.size() + 1);
        const ssize_t got = ::read(fd, buffer_.data(), std::size_t(buffer_.size()));
        ::close(fd);
        return got == text.size() &&
               sameCalendarButStamps(QByteArrayView(buffer_.constData(), got), text);
    }

    // The stamp of the file `name`, following a link.
    FileStamp stampOf(const QString& name) const
    {
        struct stat info {};
        if (::fstatat(fd_, QFile::encodeName(name).constData(), &info, 0) != 0)
            return {};
        return pindor::stampOf(info);
    }

  private:
    int fd_;
    QByteArray buffer_;
};

// The index is kept only to spare reading; one that cannot be written costs the next publish the
// reading of its files, and nothing else.
void keepIndex(const QString& folder, const PublishedIndex& before, const PublishedIndex& now)
{
    const QString path = QDir(folder).filePath(PublishedIndex::FileName);
    if (now.isEmpty()) {
        if (!before.isEmpty())
            ::unlink(QFile::encodeName(path).constData());
        return;
    }
    QString ignored;
    if (!(now == before))
        replaceFile(path, now.text(), ignored);
}

}  // namespace

CalendarFolderResult writeCalendarFolder(const QString& folder,
                                         const std::vector<EventCalendar>& events)
{
    if (const QString why = prepareFolder(folder); !why.isEmpty())
        return failure(why);
    const QDir dir(folder);
    QHash<QString, bool> gone = ownFilesIn(folder);
    FolderFiles files(folder);

    const PublishedIndex known = PublishedIndex::readFrom(folder);
    PublishedIndex unchanged;

    std::vector<FileReplacement> changed;
    for (const EventCalendar& event : events) {
        const QString name = QString::fromLatin1(event.uid) + FileSuffix;
        if (gone.take(name)) {
            // The stamp before the reading: a file written meanwhile gets a stamp of its own.
            const FileStamp stamp = files.stampOf(name);
            const quint64 hash = hashButStamps(event.text);
            if (known.vouchesFor(name, stamp, hash) || files.holds(name, event.text)) {
                if (isSettled(stamp))
                    unchanged.note(name, stamp, hash);
                continue;
            }
        }
        changed.push_back({dir.filePath(name), event.text});
    }
    CalendarFolderResult result{CalendarFileOutcome::Unchanged, 0, 0, {}};
    if (!changed.empty()) {
        if (!replaceFiles(changed, result.error))
            return failure(result.error);
        result.written = int(changed.size());
    }
    for (const QString& name : gone.keys()) {
        if (::unlink(QFile::encodeName(dir.filePath(name)).constData()) != 0 && errno != ENOENT)
            return failure(qt_error_string(errno));
        ++result.removed;
    }
    // Files just written are read once at the next publish before the index vouches for them:
    // a stamp taken after the writing might already be someone else's.
    keepIndex(folder, known, unchanged);
    if (result.written > 0 || result.removed > 0)
        result.outcome = CalendarFileOutcome::Written;
    return result;
}

}  // namespace pindor
