#include "filewrite.h"

#include <unistd.h>
#include <QFile>
#include <QSaveFile>
#include <cerrno>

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

}  // namespace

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
