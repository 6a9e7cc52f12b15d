#include "readingcache.h"

#include <sys/stat.h>
#include <QDateTime>
#include <QFile>
#include <QMutex>
#include <QTimeZone>
#include <deque>

namespace pindor {

namespace {

constexpr qint64 NsPerSecond = 1'000'000'000;
constexpr qint64 SettledAfterNs = 2 * NsPerSecond;
// A program loads a handful of calendars; a reading can be large, so only the last few stay.
constexpr std::size_t MostKeptReadings = 16;

qint64 nanoseconds(const timespec& t)
{
    return qint64(t.tv_sec) * NsPerSecond + t.tv_nsec;
}

QByteArray shownZoneName(const CalendarReadOptions& options)
{
    if (options.shownZone.isValid())
        return options.shownZone.id();
    return "local " + qgetenv("TZ") + ' ' + QTimeZone::systemTimeZoneId();
}

struct KeptReading {
    QString path;
    ReadingKey key;
    CalendarReading reading;
};

QMutex keptLock;
std::deque<KeptReading> kept;

}  // namespace

FileStamp fileStamp(const QString& path)
{
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return {};
    return {true,
            qint64(info.st_size),
            nanoseconds(info.st_mtim),
            nanoseconds(info.st_ctim),
            quint64(info.st_ino),
            quint64(info.st_dev)};
}

bool ReadingKey::operator==(const ReadingKey& other) const
{
    return days.first == other.days.first && days.last == other.days.last &&
           mostFolderEntries == other.mostFolderEntries && zone == other.zone &&
           files == other.files && stamps == other.stamps;
}

ReadingKey readingKey(const QStringList& files, const CalendarReadOptions& options)
{
    ReadingKey key{files, {}, options.days, shownZoneName(options), options.mostFolderEntries};
    key.stamps.reserve(std::size_t(files.size()));
    for (const QString& file : files)
        key.stamps.push_back(fileStamp(file));
    return key;
}

bool stampsSettled(const std::vector<FileStamp>& stamps)
{
    const qint64 now = QDateTime::currentMSecsSinceEpoch() * 1'000'000;
    for (const FileStamp& stamp : stamps) {
        if (stamp.known && now - stamp.modifiedNs < SettledAfterNs)
            return false;
    }
    return true;
}

namespace readingCache {

std::optional<CalendarReading> find(const QString& path, const ReadingKey& key)
{
    const QMutexLocker locker(&keptLock);
    for (const KeptReading& entry : kept) {
        if (entry.path == path && entry.key == key)
            return entry.reading;
    }
    return std::nullopt;
}

void keep(const QString& path, const ReadingKey& key, const CalendarReading& reading)
{
    const QMutexLocker locker(&keptLock);
    std::erase_if(kept, [&path](const KeptReading& entry) { return entry.path == path; });
    kept.push_back({path, key, reading});
    if (kept.size() > MostKeptReadings)
        kept.pop_front();
}

}  // namespace readingCache

}  // namespace pindor
