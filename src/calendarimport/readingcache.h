#pragma once

// The calendars read by the last evaluations, each with what its files looked like when it was
// read: the window evaluates again on every step through the months and every refresh, and a
// calendar folder whose files did not change need not be parsed and expanded again.

#include "calendarreading.h"
#include "text/filestamp.h"

#include <QString>
#include <optional>
#include <vector>

namespace pindor {

// What a reading depends on besides its files' content: the files in their order and the options.
struct ReadingKey {
    QStringList files;
    DayRange days;
    QByteArray zone;  // the zone times are shown in, the machine's as TZ and the system name it
    int mostFolderEntries = 0;

    bool operator==(const ReadingKey& other) const;
};

ReadingKey readingKey(const QStringList& files, const CalendarReadOptions& options);

// Whether files stamped like these may all be taken as unchanged later (isSettled).
bool stampsSettled(const std::vector<FileStamp>& stamps);

// The last reading of each path (a few paths at most), shared by every evaluation of the program.
namespace readingCache {

// The reading kept for `path` under `key`, when its files still carry the stamps they had then.
// The files are only asked for their stamps when such a reading is kept.
std::optional<CalendarReading> find(const QString& path, const ReadingKey& key);
// `stamps` are those of key.files, in their order, as the files were read.
void keep(const QString& path, const ReadingKey& key, const std::vector<FileStamp>& stamps,
          const CalendarReading& reading);

}  // namespace readingCache

}  // namespace pindor
