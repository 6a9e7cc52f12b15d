#pragma once

// What stat() says of a file that tells one version of it from the next: a file whose stamp is
// the same was not written since.

#include <QString>
#include <QtGlobal>

struct stat;

namespace pindor {

// A file that cannot be asked has `known` false.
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
FileStamp stampOf(const struct stat& info);

// Whether a file stamped so may be taken as unchanged while its stamp stays: a file written within
// the last two seconds may be written again without a new time, as the file system's clock is
// coarse.
bool isSettled(const FileStamp& stamp);

}  // namespace pindor
