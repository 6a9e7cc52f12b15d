#include "filelock.h"

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QLockFile>
#include <algorithm>
#include <chrono>
#include <thread>

namespace pindor {

namespace {

// QLockFile's own wait sleeps 100 ms and more between tries; the writers hold the lock for
// milliseconds, so a waiting writer looks more often.
constexpr int LongestPauseMs = 20;

}  // namespace

QString lockFilePath(const QString& path)
{
    const QFileInfo file(path);
    const QString target = file.exists() ? file.canonicalFilePath() : file.absoluteFilePath();
    return target + QStringLiteral(".lock");
}

FileLock::FileLock(const QString& path) : lock_(std::make_unique<QLockFile>(lockFilePath(path)))
{
    const QDeadlineTimer deadline(LockTimeoutMs);
    int pauseMs = 1;
    while (!lock_->tryLock(0)) {
        if (lock_->error() != QLockFile::LockFailedError) {
            folderRefuses_ = lock_->error() == QLockFile::PermissionError;
            return;
        }
        if (deadline.hasExpired())
            return;
        std::this_thread::sleep_for(std::chrono::milliseconds(pauseMs));
        pauseMs = std::min(2 * pauseMs, LongestPauseMs);
    }
    locked_ = true;
}

FileLock::~FileLock() = default;  // QLockFile removes the lock file it holds

}  // namespace pindor
