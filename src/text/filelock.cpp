#include "filelock.h"

#include <sys/stat.h>
#include <QCoreApplication>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <thread>

namespace pindor {

namespace {

// QLockFile's own wait sleeps 100 ms and more between tries; the writers hold the lock for
// milliseconds, so a waiting writer looks more often.
constexpr int LongestPauseMs = 20;

// Removes what stands at the lock's place when it is no regular file. QLockFile would open it to
// read the owner's process id: a FIFO blocks that open for good, a link to a device reads without
// end, and a folder can be neither read nor replaced. A folder that holds files is moved aside
// rather than deleted with them.
void removeIfNoRegularFile(const QString& lockPath)
{
    const QByteArray name = QFile::encodeName(lockPath);
    struct stat status {};
    if (::lstat(name.constData(), &status) != 0 || S_ISREG(status.st_mode))
        return;
    if (!S_ISDIR(status.st_mode)) {
        ::unlink(name.constData());
        return;
    }
    if (QDir().rmdir(lockPath))
        return;
    QDir().rename(lockPath,
                  lockPath + QStringLiteral(".%1").arg(QDateTime::currentMSecsSinceEpoch()));
}

// Waits without holding up the thread's event loop where one runs: timers, repaints and
// messages from other processes go on, the user's input waits for the lock's outcome.
void pause(int ms)
{
    if (QCoreApplication::instance() && QThread::currentThread()->loopLevel() > 0) {
        QEventLoop loop;
        QTimer::singleShot(ms, &loop, &QEventLoop::quit);
        loop.exec(QEventLoop::ExcludeUserInputEvents);
        return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

}  // namespace

QString lockFilePath(const QString& path)
{
    const QFileInfo file(path);
    const QString target = file.exists() ? file.canonicalFilePath() : file.absoluteFilePath();
    return target + QStringLiteral(".lock");
}

FileLock::FileLock(const QString& path)
    : lockPath_(lockFilePath(path)), lock_(std::make_unique<QLockFile>(lockPath_))
{
    const QDeadlineTimer deadline(LockTimeoutMs);
    int pauseMs = 1;
    for (;;) {
        removeIfNoRegularFile(lockPath_);
        if (lock_->tryLock(0))
            break;
        if (lock_->error() != QLockFile::LockFailedError) {
            folderRefuses_ = lock_->error() == QLockFile::PermissionError;
            return;
        }
        if (deadline.hasExpired()) {
            heldElsewhere_ = true;
            return;
        }
        pause(pauseMs);
        pauseMs = std::min(2 * pauseMs, LongestPauseMs);
    }
    locked_ = true;
}

FileLock::~FileLock() = default;  // QLockFile removes the lock file it holds

QString FileLock::failure() const
{
    const QString shown = QDir::toNativeSeparators(lockPath_);
    if (locked_)
        return {};
    if (heldElsewhere_)
        return QStringLiteral(
                   "Ein anderes Pindor-Programm hält die Sperre %1 seit über %2 "
                   "Sekunden.")
            .arg(shown)
            .arg(LockTimeoutMs / 1000);
    if (folderRefuses_)
        return QStringLiteral("Im Ordner der Datei darf die Sperre %1 nicht angelegt werden.")
            .arg(shown);
    return QStringLiteral("Die Sperre %1 kann nicht angelegt werden.").arg(shown);
}

}  // namespace pindor
