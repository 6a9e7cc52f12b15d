#include "fileswatch.h"

#include <sys/stat.h>
#include <QFileInfo>
#include <QSet>

namespace pindor {

FilesWatch::FilesWatch(int settleMs, QObject* parent) : QObject(parent)
{
    settle_.setSingleShot(true);
    settle_.setInterval(settleMs);
    connect(&settle_, &QTimer::timeout, this, &FilesWatch::settled);
}

FilesWatch::~FilesWatch() = default;

void FilesWatch::stopWatching()
{
    if (!watcher_)
        return;
    if (!watcher_->files().isEmpty())
        watcher_->removePaths(watcher_->files());
    if (!watcher_->directories().isEmpty())
        watcher_->removePaths(watcher_->directories());
}

// The state a change is measured against. stat() follows a link to its target, as the reader
// does; a replaced file has a new inode even when its size and time look the same.
FilesWatch::FileState FilesWatch::stateOf(const QString& path)
{
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return {};
    return {true, qint64(info.st_size),
            qint64(info.st_mtim.tv_sec) * 1'000'000'000 + info.st_mtim.tv_nsec,
            quint64(info.st_dev), quint64(info.st_ino)};
}

void FilesWatch::setFiles(const QStringList& paths)
{
    settle_.stop();
    files_ = paths;
    files_.removeDuplicates();
    seen_.clear();
    if (files_.isEmpty()) {
        stopWatching();
        return;
    }
    if (!watcher_) {
        watcher_ = std::make_unique<QFileSystemWatcher>();
        connect(watcher_.get(), &QFileSystemWatcher::fileChanged, this, &FilesWatch::noticed);
        connect(watcher_.get(), &QFileSystemWatcher::directoryChanged, this, &FilesWatch::noticed);
    }
    for (const QString& path : std::as_const(files_))
        seen_.insert(path, stateOf(path));
    // Every evaluation sets the files again, mostly the same ones: only the watches that differ
    // are stopped or started.
    const QStringList folders = foldersToWatch();
    unwatchAllBut(watcher_->directories(), folders);
    unwatchAllBut(watcher_->files(), files_);
    const QStringList watchedFolders = watcher_->directories();
    for (const QString& folder : folders) {
        if (!watchedFolders.contains(folder))
            watcher_->addPath(folder);
    }
    watchFilesThatExist();
}

// The folders of the files, and of a link's target, which may lie elsewhere: its folder sees
// the target replaced.
QStringList FilesWatch::foldersToWatch() const
{
    QSet<QString> folders;
    for (const QString& path : std::as_const(files_)) {
        const QFileInfo file(path);
        folders.insert(file.absolutePath());
        const QString target = file.canonicalFilePath();
        if (!target.isEmpty())
            folders.insert(QFileInfo(target).absolutePath());
    }
    QStringList existing;
    for (const QString& folder : std::as_const(folders)) {
        if (QFileInfo(folder).isDir())
            existing.append(folder);
    }
    return existing;
}

void FilesWatch::unwatchAllBut(const QStringList& watched, const QStringList& wanted)
{
    QStringList gone;
    for (const QString& path : watched) {
        if (!wanted.contains(path))
            gone.append(path);
    }
    if (!gone.isEmpty())
        watcher_->removePaths(gone);
}

// A watch on a file ends when the file is removed or renamed over: it is taken up again for
// whatever file has the name now.
void FilesWatch::watchFilesThatExist()
{
    if (!watcher_)
        return;
    const QStringList watched = watcher_->files();
    for (const QString& path : std::as_const(files_)) {
        if (!watched.contains(path) && QFileInfo::exists(path))
            watcher_->addPath(path);
    }
}

// Writers save in several steps (truncate, write, rename): the files are looked at once they
// have been quiet for a moment.
void FilesWatch::noticed()
{
    watchFilesThatExist();
    settle_.start();
}

void FilesWatch::settled()
{
    watchFilesThatExist();
    bool anyChanged = false;
    for (const QString& path : std::as_const(files_)) {
        const FileState now = stateOf(path);
        FileState& last = seen_[path];
        if (now != last) {
            last = now;
            anyChanged = true;
        }
    }
    if (anyChanged)
        emit changed();
}

}  // namespace pindor
