#include "instancelock.h"

#include "system/xdgplaces.h"

#include <sys/stat.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <cerrno>
#include <cstring>

namespace pindor {

namespace {

QString systemReason()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

// Why `folder` may not hold the lock; empty when it may: it must be a folder of the user's own
// that no one else can write.
QString unfitFolder(const QString& folder)
{
    struct stat status {};
    const QByteArray path = QFile::encodeName(folder);
    if (::stat(path.constData(), &status) != 0)
        return systemReason();
    if (!S_ISDIR(status.st_mode))
        return QStringLiteral("kein Ordner");
    if (status.st_uid != ::getuid())
        return QStringLiteral("gehört einem anderen Benutzer");
    if (status.st_mode & (S_IWGRP | S_IWOTH))
        return QStringLiteral("auch andere Benutzer dürfen darin schreiben");
    if (::access(path.constData(), W_OK | X_OK) != 0)
        return systemReason();
    return {};
}

}  // namespace

InstanceLock::InstanceLock(QProcessEnvironment environment) : environment_(std::move(environment))
{}

InstanceLock::Outcome InstanceLock::tryLock()
{
    const XdgPlaces places(environment_);
    const QString runtime = places.runtimeDir();
    if (!runtime.isEmpty()) {
        const Outcome outcome = tryFolder(runtime, QStringLiteral("pindor-reminders.lock"));
        if (outcome != Outcome::Failed)
            return outcome;
    }
    const QString state = places.stateHome();
    if (state.isEmpty()) {
        if (runtime.isEmpty())
            problem_ = QStringLiteral("weder XDG_RUNTIME_DIR noch HOME ist gesetzt");
        return Outcome::Failed;
    }
    const QString own = state + QStringLiteral("/pindor");
    // Made for the user alone; an existing folder is checked as it is.
    if (!QDir(own).exists() && !QDir().mkpath(own)) {
        folder_ = own;
        problem_ = QStringLiteral("lässt sich nicht anlegen");
        return Outcome::Failed;
    }
    return tryFolder(own, QStringLiteral("reminders.lock"));
}

InstanceLock::Outcome InstanceLock::tryFolder(const QString& folder, const QString& name)
{
    folder_ = folder;
    path_ = folder + u'/' + name;
    problem_ = unfitFolder(folder);
    if (!problem_.isEmpty())
        return Outcome::Failed;
    lock_ = std::make_unique<QLockFile>(path_);
    // A service runs for the whole session: a lock is stale only when its process has ended.
    lock_->setStaleLockTime(0);
    if (lock_->tryLock(0))
        return Outcome::Locked;
    if (lock_->error() == QLockFile::LockFailedError) {
        QString host, application;
        if (!lock_->getLockInfo(&holder_, &host, &application))
            holder_ = 0;
        return Outcome::Held;
    }
    problem_ = lock_->error() == QLockFile::PermissionError
                   ? QStringLiteral("keine Berechtigung")
                   : QStringLiteral("die Sperrdatei lässt sich nicht anlegen");
    return Outcome::Failed;
}

}  // namespace pindor
