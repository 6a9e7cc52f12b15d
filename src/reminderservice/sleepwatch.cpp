/*
 * Turns logind's PrepareForSleep signal on the system bus into a resumed signal.
 */
#include "sleepwatch.h"

namespace pindor {

SleepWatch::SleepWatch(QDBusConnection systemBus, QObject* parent) : QObject(parent)
{
    // Without a connected system bus no connection is made, and resumed is never emitted.
    if (!systemBus.isConnected())
        return;
    systemBus.connect(QStringLiteral("org.freedesktop.login1"),
                      QStringLiteral("/org/freedesktop/login1"),
                      QStringLiteral("org.freedesktop.login1.Manager"),
                      QStringLiteral("PrepareForSleep"), this, SLOT(onPrepareForSleep(bool)));
}

void SleepWatch::onPrepareForSleep(bool goingToSleep)
{
    // logind sends true before the machine sleeps and false after it wakes; only false means a
    // resume.
    if (!goingToSleep)
        emit resumed();
}

}  // namespace pindor
