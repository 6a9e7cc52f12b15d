#include "filewrite.h"

#include <unistd.h>
#include <QFile>
#include <QSaveFile>
#include <cerrno>

namespace pindor {

namespace {

// Writes every byte and pushes them out of Qt's buffer and the system's cache. A file system
// that cannot sync a file (EINVAL) has nothing to report there.
bool writeAndSync(QFileDevice& file, QByteArrayView bytes)
{
    if (file.write(bytes.data(), bytes.size()) != bytes.size() || !file.flush())
        return false;
    if (::fsync(file.handle()) != 0 && errno != EINVAL)
        return false;
    return file.error() == QFileDevice::NoError;
}

}  // namespace

bool replaceFile(const QString& path, QByteArrayView bytes,
                 QFileDevice::Permissions addedPermissions)
{
    if (path.isEmpty())
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (addedPermissions && !file.setPermissions(file.permissions() | addedPermissions)) {
        file.cancelWriting();
        return false;
    }
    // QSaveFile::commit() renames even when the flush it makes fails (the bytes of Qt's buffer
    // then never arrive), so the flush is made and checked here first.
    if (!writeAndSync(file, bytes)) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

bool createNewFile(const QString& path, QByteArrayView bytes, QString& error)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        error = file.errorString();
        return false;
    }
    if (!writeAndSync(file, bytes)) {
        error = file.errorString();
        file.close();
        file.remove();
        return false;
    }
    file.close();
    return true;
}

bool appendToFile(const QString& path, QByteArrayView bytes)
{
    // Unbuffered: a write that fails leaves nothing in Qt's buffer that a later close could
    // still put behind the cut.
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::ExistingOnly |
                   QIODevice::Unbuffered))
        return false;
    const qint64 oldSize = file.size();
    bool written = writeAndSync(file, bytes);
    file.close();
    written = written && file.error() == QFileDevice::NoError;
    if (!written)
        QFile::resize(path, oldSize);
    return written;
}

}  // namespace pindor
