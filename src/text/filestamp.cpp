/*
 * Builds a FileStamp from a stat() result, either one already taken or one asked for by path, and
 * judges whether a stamp's modification time is old enough to trust as unchanged.
 */
#include "filestamp.h"

#include <sys/stat.h>
#include <QDateTime>
#include <QFile>

namespace pindor {

namespace {

qint64 nanoseconds(const timespec& t)
{
    return qint64(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}

}  // namespace

FileStamp stampOf(const struct stat& info)
{
    return {true,
            qint64(info.st_size),
            nanoseconds(info.st_mtim),
            nanoseconds(info.st_ctim),
            quint64(info.st_ino),
            quint64(info.st_dev)};
}

bool isSettled(const FileStamp& stamp)
{
    constexpr qint64 SettledAfterNs = 2'000'000'000;
    // Milliseconds are scaled to nanoseconds to compare with modifiedNs; an unknown stamp counts
    // as settled, so there is nothing to wait for.
    const qint64 now = QDateTime::currentMSecsSinceEpoch() * 1'000'000;
    return !stamp.known || now - stamp.modifiedNs >= SettledAfterNs;
}

FileStamp fileStamp(const QString& path)
{
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return {};
    return stampOf(info);
}

}  // namespace pindor
