/*
 * Gives the service's current moment from the system clock. The moment is moved by the seconds in
 * PINDOR_TIME_SHIFT, and its date is replaced when todayOverride gives one.
 */
#include "serviceclock.h"

#include "system/clock.h"

#include <QtGlobal>

namespace pindor {

SystemMomentClock::SystemMomentClock() : today_(todayOverride())
{
    bool ok = false;
    const qint64 shift = qEnvironmentVariable("PINDOR_TIME_SHIFT").toLongLong(&ok);
    // A value that does not parse as a whole number leaves the shift at zero.
    if (ok)
        shiftSeconds_ = shift;
}

QDateTime SystemMomentClock::moment() const
{
    QDateTime m = QDateTime::currentDateTime().addSecs(shiftSeconds_);
    if (today_)
        m.setDate(*today_);
    return m;
}

}  // namespace pindor
