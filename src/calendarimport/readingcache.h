#pragma once

// The calendars read by the last evaluations, each with what its files looked like when it was
// read: the window evaluates again on every step through the months and every refresh, and a
// calendar folder whose files did not change need not be parsed and expanded again.

#include "calendarreading.h"

#include <QString>
#include <optional>
#include <vector>

namespace pindor {

// What stat() says of one file; a file that cannot be asked has `known` false.
struct FileStamp {
    bool known = false;
    qint64 size = 0;
    qint64 modifiedNs = 0;
    qint64 changedNs = 0;  // also moves with the rights and the owner
    quint64 inode = 0;
    quint64 device = 0;

    bool operator==(const FileStamp&) const = default;
};

FileStamp fileStamp(const QString& path);

// What a reading depends on: the files in their order with their stamps, and the options.
struct ReadingKey {
    QStringList files;
    std::vector<FileStamp> stamps;
    DayRange days;
    QByteArray zone;  // the zone times are shown in, the machine's as TZ and the system name it
    int mostFolderEntries = 0;

    bool operator==(const ReadingKey& other) const;
};

ReadingKey readingKey(const QStringList& files, const CalendarReadOptions& options);

// Whether files stamped like these may be taken as unchanged later: a file written within the
// last two seconds may be written again without a new time, as the file system's clock is coarse.
bool stampsSettled(const std::vector<FileStamp>& stamps);

// The last reading of each path (a few paths at most), shared by every evaluation of the program.
namespace readingCache {

std::optional<CalendarReading> find(const QString& path, const ReadingKey& key);
void keep(const QString& path, const ReadingKey& key, const CalendarReading& reading);

}  // namespace readingCache

}  // namespace pindor
