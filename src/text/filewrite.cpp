#include "filewrite.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSaveFile>
#include <cerrno>
#include <vector>

namespace pindor {

namespace {

// Writes every byte and pushes them out of the system's cache. The files are open unbuffered:
// behind a write buffer a full disk shows only when the buffer is flushed, and a flush that
// stops short does not say why. A write that stops short (a full disk, the file-size limit)
// sets no error either, so the rest is tried again, which then fails with the system's reason.
// A file system that cannot sync a file (EINVAL) has nothing to report there.
bool writeAndSync(QFileDevice& file, QByteArrayView bytes, QString& error)
{
    while (!bytes.isEmpty()) {
        const qint64 written = file.write(bytes.data(), bytes.size());
        if (written <= 0) {
            error = file.errorString();
            return false;
        }
        bytes = bytes.sliced(written);
    }
    if (!file.flush() || file.error() != QFileDevice::NoError) {
        error = file.errorString();
        return false;
    }
    if (::fsync(file.handle()) != 0 && errno != EINVAL) {
        error = qt_error_string(errno);
        return false;
    }
    return true;
}

// A file of replaceFiles() on its way: the temporary file beside the target holds all of it.
struct StagedFile {
    QByteArray target;     // the file replaced (a link's target, so the link stays a link)
    QByteArray temporary;  // beside it
};

QByteArray encoded(const QString& path)
{
    return QFile::encodeName(path);
}

// The file a write to `path` replaces: a link's target, so that the link stays a link.
QString replacedFile(const QString& path)
{
    const QFileInfo info(path);
    return info.isSymLink() ? info.symLinkTarget() : path;
}

bool writeAllTo(int fd, QByteArrayView bytes)
{
    while (!bytes.isEmpty()) {
        const ssize_t written = ::write(fd, bytes.data(), size_t(bytes.size()));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        bytes = bytes.sliced(written);
    }
    return true;
}

// A new temporary file beside `target`, hidden, and not ending in the target's suffix, so that
// nobody reading the folder takes it for one of its files. An existing target's permissions go
// over to it; a new file gets those of any new file.
int openTemporaryBeside(const QByteArray& target, QByteArray& temporary)
{
    struct stat old {};
    const bool exists = ::stat(target.constData(), &old) == 0;
    const qsizetype slash = target.lastIndexOf('/');
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary = target.left(slash + 1) + '.' + target.mid(slash + 1) + '.' +
                    QByteArray::number(QRandomGenerator::global()->generate(), 36) + ".tmp";
        const int fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno == EEXIST)
            continue;
        if (fd >= 0 && exists && ::fchmod(fd, old.st_mode & 07777) != 0) {
            const int why = errno;
            ::close(fd);
            ::unlink(temporary.constData());
            errno = why;
            return -1;
        }
        return fd;
    }
    return -1;
}

// Writes the file's bytes into a temporary file beside it; false with `error` when that fails,
// leaving no temporary file.
bool stage(const FileReplacement& file, std::vector<StagedFile>& staged, QString& error)
{
    if (file.path.isEmpty()) {
        error = QStringLiteral("kein Dateiname");
        return false;
    }
    const QFileInfo info(file.path);
    if (info.exists() && !info.isFile()) {
        error = QStringLiteral("keine gewöhnliche Datei");
        return false;
    }
    StagedFile next{encoded(replacedFile(file.path)), {}};
    const int fd = openTemporaryBeside(next.target, next.temporary);
    if (fd < 0) {
        error = qt_error_string(errno);
        return false;
    }
    const bool written = writeAllTo(fd, file.bytes);
    const int why = errno;
    if (::close(fd) != 0 || !written) {
        error = qt_error_string(written ? errno : why);
        ::unlink(next.temporary.constData());
        return false;
    }
    staged.push_back(std::move(next));
    return true;
}

void removeTemporaries(const std::vector<StagedFile>& staged, std::size_t from = 0)
{
    for (std::size_t i = from; i < staged.size(); ++i)
        ::unlink(staged[i].temporary.constData());
}

// Every byte written so far on the disk that holds `path`: one sync for all the files there.
bool syncDiskOf(const QByteArray& path, QString& error)
{
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        error = qt_error_string(errno);
        return false;
    }
    const bool synced = ::syncfs(fd) == 0;
    const int why = errno;
    ::close(fd);
    if (!synced)
        error = qt_error_string(why);
    return synced;
}

}  // namespace

bool replaceFiles(std::span<const FileReplacement> files, QString& error)
{
    std::vector<StagedFile> staged;
    staged.reserve(files.size());
    for (const FileReplacement& file : files) {
        if (!stage(file, staged, error)) {
            removeTemporaries(staged);
            return false;
        }
    }
    if (!staged.empty() && !syncDiskOf(staged.front().temporary, error)) {
        removeTemporaries(staged);
        return false;
    }
    for (std::size_t i = 0; i < staged.size(); ++i) {
        if (::rename(staged[i].temporary.constData(), staged[i].target.constData()) != 0) {
            error = qt_error_string(errno);
            removeTemporaries(staged, i);
            return false;
        }
    }
    return true;
}

bool replaceFile(const QString& path, QByteArrayView bytes, QString& error,
                 QFileDevice::Permissions addedPermissions)
{
    if (path.isEmpty()) {
        error = QStringLiteral("kein Dateiname");
        return false;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        error = file.errorString();
        return false;
    }
    if (addedPermissions && !file.setPermissions(file.permissions() | addedPermissions)) {
        error = file.errorString();
        file.cancelWriting();
        return false;
    }
    // QSaveFile::commit() renames even when the flush it makes fails, so every byte is checked
    // to be on the disk here first.
    if (!writeAndSync(file, bytes, error)) {
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        error = file.errorString();
        return false;
    }
    return true;
}

bool replaceFile(const QString& path, QByteArrayView bytes,
                 QFileDevice::Permissions addedPermissions)
{
    QString error;
    return replaceFile(path, bytes, error, addedPermissions);
}

bool createNewFile(const QString& path, QByteArrayView bytes, QString& error)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered)) {
        error = file.errorString();
        return false;
    }
    if (!writeAndSync(file, bytes, error)) {
        file.close();
        file.remove();
        return false;
    }
    file.close();
    return true;
}

bool appendToFile(const QString& path, QByteArrayView bytes)
{
    // Unbuffered also because a write that fails then leaves nothing in Qt's buffer that a later
    // close could still put behind the cut.
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::ExistingOnly |
                   QIODevice::Unbuffered))
        return false;
    const qint64 oldSize = file.size();
    QString error;
    bool written = writeAndSync(file, bytes, error);
    file.close();
    written = written && file.error() == QFileDevice::NoError;
    if (!written)
        QFile::resize(path, oldSize);
    return written;
}

}  // namespace pindor
