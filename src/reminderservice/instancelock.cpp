#include "instancelock.h"

#include "system/xdgplaces.h"

#include <unistd.h>
#include <QDir>

namespace pindor {

QString InstanceLock::path() const
{
    const QString runtime = XdgPlaces(QProcessEnvironment::systemEnvironment()).runtimeDir();
    if (!runtime.isEmpty() && QDir(runtime).exists())
        return runtime + QStringLiteral("/pindor-reminders.lock");
    return QDir::tempPath() + QStringLiteral("/pindor-reminders-%1.lock").arg(::getuid());
}

bool InstanceLock::tryLock(qint64* holder)
{
    lock_ = std::make_unique<QLockFile>(path());
    // A service runs for the whole session: a lock is stale only when its process has ended.
    lock_->setStaleLockTime(0);
    if (lock_->tryLock(0))
        return true;
    QString host, application;
    if (holder && !lock_->getLockInfo(holder, &host, &application))
        *holder = 0;
    return false;
}

}  // namespace pindor
