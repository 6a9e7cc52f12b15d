#pragma once

#include <QLockFile>
#include <QProcessEnvironment>
#include <QString>
#include <memory>

namespace pindor {

// One service per user session: a lock in $XDG_RUNTIME_DIR, else in the service's folder under
// the user's state folder ($XDG_STATE_HOME/pindor). Only a folder that belongs to the user and
// that no one else can write is used, so that no other user can take the lock first. A lock left
// by a process that has ended is taken over.
class InstanceLock {
  public:
    enum class Outcome {
        Locked,  // this process holds it
        Held,    // another service of the user runs: holder()
        Failed,  // no folder could take it: folder() and problem() say why
    };

    explicit InstanceLock(
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment());

    Outcome tryLock();

    // The lock file taken or held; with Failed, the last folder tried.
    const QString& path() const { return path_; }
    const QString& folder() const { return folder_; }
    // The process id of the service that holds it; 0 when it cannot be told.
    qint64 holder() const { return holder_; }
    // Why the folder could not take the lock, in the system's words where it gave any.
    const QString& problem() const { return problem_; }

  private:
    Outcome tryFolder(const QString& folder, const QString& name);

    QProcessEnvironment environment_;
    std::unique_ptr<QLockFile> lock_;
    QString path_;
    QString folder_;
    qint64 holder_ = 0;
    QString problem_;
};

}  // namespace pindor
