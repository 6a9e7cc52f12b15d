#pragma once

#include <QString>
#include <memory>

class QLockFile;

namespace pindor {

// The lock file that guards every read-modify-write of `path`: "<name>.lock" in the same folder,
// e.g. "PDRStart.ini.lock". A link is locked at its target, so the link and the target share
// one lock.
QString lockFilePath(const QString& path);

// Holds the lock of one file (see lockFilePath) from construction to destruction, so that two
// Pindor processes never rewrite or append to the same file at the same time. It is an advisory
// lock: editors and other programs do not look at it.
//
// Taking it waits up to LockTimeoutMs while another process holds it. A lock left behind by a
// process that has ended (or whose process id now belongs to another program) is taken over at
// once, a lock older than 30 seconds too: no writer holds one that long. So is anything at the
// lock's place that is no regular file (a FIFO, a link, a device, a folder): no Pindor made it,
// and reading it could block for good.
//
// While it waits in a thread whose event loop runs (the window's), that loop goes on with
// everything but the user's input: timers fire and the window repaints.
class FileLock {
  public:
    static constexpr int LockTimeoutMs = 5000;

    explicit FileLock(const QString& path);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    bool isLocked() const { return locked_; }
    // The folder does not let this user create the lock file (it is not ours to write). Nothing
    // that replaces the file can run there either, since a replacement is made beside it.
    bool folderRefusesLock() const { return folderRefuses_; }
    // Why the lock was not taken, in German for the user; empty when it was.
    QString failure() const;

  private:
    QString lockPath_;
    std::unique_ptr<QLockFile> lock_;
    bool locked_ = false;
    bool folderRefuses_ = false;
    bool heldElsewhere_ = false;
};

}  // namespace pindor
