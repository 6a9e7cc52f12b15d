#include "regularfile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QFile>
#include <QFileInfo>
#include <cerrno>

namespace pindor {

namespace {

bool isRegularFileOfAtMost(const struct stat& info, qint64 maxBytes)
{
    return S_ISREG(info.st_mode) && info.st_size <= maxBytes;
}

// Closes the descriptor when it goes out of scope.
struct Descriptor {
    int fd;
    ~Descriptor()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

}  // namespace

std::optional<QByteArray> readRegularFile(const QString& path, qint64 maxBytes, FileStamp* stamp)
{
    // Opened without blocking and without becoming a terminal's owner, and checked before
    // anything is read: a FIFO or a device in the file's place is only opened, never read.
    const Descriptor file{
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)};
    struct stat info {};
    if (file.fd < 0 || ::fstat(file.fd, &info) != 0)
        return std::nullopt;
    if (stamp)
        *stamp = stampOf(info);
    if (!isRegularFileOfAtMost(info, maxBytes))
        return std::nullopt;

    // One byte more than allowed is asked for, so a file that grew meanwhile is noticed. Read on
    // to the end: a network or FUSE file system may return less than asked before it.
    QByteArray bytes(qsizetype(info.st_size) + 1, Qt::Uninitialized);
    qsizetype size = 0;
    while (size <= maxBytes) {
        if (size == bytes.size())
            bytes.resize(qsizetype(std::min<qint64>(2 * qint64(size), maxBytes + 1)));
        const ssize_t got = ::read(file.fd, bytes.data() + size, std::size_t(bytes.size() - size));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return std::nullopt;
        if (got == 0)
            break;
        size += qsizetype(got);
    }
    if (size > maxBytes)
        return std::nullopt;
    bytes.truncate(size);
    return bytes;
}

std::optional<QString> refusedAsTarget(const QString& path)
{
    const QFileInfo target(path);
    if (target.exists() && !target.isFile())
        return QStringLiteral("keine gewöhnliche Datei");
    return std::nullopt;
}

}  // namespace pindor
