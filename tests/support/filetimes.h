#pragma once

// Files that look written a while ago, as a synced or published folder lies: the readers trust a
// file's stamp only once it is older than a tick of the file system's clock.

#include <fcntl.h>
#include <sys/stat.h>
#include <QFile>
#include <QString>
#include <ctime>

namespace pindor::testing_support {

// Sets the file's modification and access times `seconds` back from now; its change time stays
// the moment of this call. False when the file cannot be touched.
inline bool setTimesBack(const QString& path, int seconds)
{
    timespec times[2];
    clock_gettime(CLOCK_REALTIME, &times[0]);
    times[0].tv_sec -= seconds;
    times[1] = times[0];
    return utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0) == 0;
}

}  // namespace pindor::testing_support
