/*
 * Keeps the last readings of calendar folders in one deque for the whole process, guarded by one
 * mutex, each with the key it was read under and the stamps its files carried then. keep replaces
 * any entry for the same path, appends the new one at the back and drops the oldest beyond
 * MostKeptReadings. find looks up path and key under the lock, then stamps the key's files outside
 * it and hands back a copy only when every stamp still matches. readingKey names the shown zone,
 * so a change of zone gives a different key and never matches an older reading.
 */
#include "readingcache.h"

#include "text/twohalves.h"

#include <QMutex>
#include <QTimeZone>
#include <algorithm>
#include <deque>
#include <memory>

namespace pindor {

namespace {

// A program loads a handful of calendars; a reading can be large, so only the last few stay.
constexpr std::size_t MostKeptReadings = 16;

// A valid shown zone is named by its id. Otherwise the name joins "local", the TZ variable and the
// system zone id, so changing either of them changes the key.
QByteArray shownZoneName(const CalendarReadOptions& options)
{
    if (options.shownZone.isValid())
        return options.shownZone.id();
    return "local " + qgetenv("TZ") + ' ' + QTimeZone::systemTimeZoneId();
}

// Each file's stamp lands at the same index as the file, so the vector compares element by element
// with the stamps kept by keep, which come in key.files order.
std::vector<FileStamp> stampsNow(const QStringList& files)
{
    std::vector<FileStamp> stamps(std::size_t(files.size()));
    inTwoHalves(files.size(), [&](qsizetype begin, qsizetype end, int) {
        for (qsizetype i = begin; i < end; ++i)
            stamps[std::size_t(i)] = fileStamp(files[i]);
    });
    return stamps;
}

// The reading is shared, so that looking one up copies it only when it can be used.
struct KeptReading {
    QString path;
    ReadingKey key;
    std::vector<FileStamp> stamps;
    // Copying a KeptReading under the lock copies only this pointer, not the reading.
    std::shared_ptr<const CalendarReading> reading;
};

QMutex keptLock;
// Oldest entries at the front, newest at the back; keep leaves at most one entry per path.
std::deque<KeptReading> kept;

}  // namespace

bool ReadingKey::operator==(const ReadingKey& other) const
{
    // Every part of the key must match; the day range is compared by its first and last day.
    return days.first == other.days.first && days.last == other.days.last &&
           mostFolderEntries == other.mostFolderEntries && zone == other.zone &&
           files == other.files;
}

ReadingKey readingKey(const QStringList& files, const CalendarReadOptions& options)
{
    return {files, options.days, shownZoneName(options), options.mostFolderEntries};
}

bool stampsSettled(const std::vector<FileStamp>& stamps)
{
    return std::all_of(stamps.cbegin(), stamps.cend(), isSettled);
}

namespace readingCache {

std::optional<CalendarReading> find(const QString& path, const ReadingKey& key)
{
    std::optional<KeptReading> known;
    {
        const QMutexLocker locker(&keptLock);
        for (const KeptReading& entry : kept) {
            // Since keep erases any older entry of the same path, at most one entry can match
            // here.
            if (entry.path == path && entry.key == key)
                known = entry;
        }
    }
    // The files are stamped after the lock is released, so other lookups and keeps are not held up
    // by file access; any changed stamp, or a different number of files, means the reading is
    // stale.
    if (!known || stampsNow(key.files) != known->stamps)
        return std::nullopt;
    // The caller gets its own copy; the kept reading stays shared and unchanged.
    return *known->reading;
}

void keep(const QString& path, const ReadingKey& key, const std::vector<FileStamp>& stamps,
          const CalendarReading& reading)
{
    const QMutexLocker locker(&keptLock);
    // The old reading of this path goes whatever its key was, so a changed range or zone replaces
    // it rather than adding a second entry.
    std::erase_if(kept, [&path](const KeptReading& entry) { return entry.path == path; });
    kept.push_back({path, key, stamps, std::make_shared<const CalendarReading>(reading)});
    // One entry is added per call, so dropping one from the front keeps at most 16.
    if (kept.size() > MostKeptReadings)
        kept.pop_front();
}

}  // namespace readingCache

}  // namespace pindor
