#pragma once

#include <QFileSystemWatcher>
#include <QHash>
#include <QObject>
#include <QStringList>
#include <QTimer>
#include <memory>

namespace pindor {

// Watches a set of files for changes on disk and says so once the writing has settled. A file
// is watched through itself and through its folder: many editors and sync clients save by
// writing a new file and renaming it over the old one, which ends a watch on the file alone.
// A change counts only when the file's state differs from the one seen last (it appeared,
// vanished, was replaced, or its size or time changed), so other files in the same folder and
// repeated notices cause nothing.
class FilesWatch : public QObject {
    Q_OBJECT

  public:
    explicit FilesWatch(int settleMs = DefaultSettleMs, QObject* parent = nullptr);
    ~FilesWatch() override;

    // Watches exactly `paths` (absolute) from now on; their present state is the one seen last,
    // and a change noticed before but not yet announced is forgotten.
    void setFiles(const QStringList& paths);

    // How long the files must stay unchanged before a change is announced.
    static constexpr int DefaultSettleMs = 300;

  signals:
    // One or more of the files changed on disk.
    void changed();

  private:
    struct FileState {
        bool exists = false;
        qint64 size = 0;
        qint64 modifiedNs = 0;
        quint64 device = 0;
        quint64 inode = 0;
        bool operator==(const FileState&) const = default;
    };
    static FileState stateOf(const QString& path);

    void noticed();
    void settled();
    QStringList foldersToWatch() const;
    void unwatchAllBut(const QStringList& watched, const QStringList& wanted);
    void watchFilesThatExist();
    void stopWatching();

    // Made when there is something to watch: a program that never watches needs no inotify
    // handle (nor an event loop for it).
    std::unique_ptr<QFileSystemWatcher> watcher_;
    QTimer settle_;
    QStringList files_;
    QHash<QString, FileState> seen_;
};

}  // namespace pindor
