#include "serviceclock.h"

#include <QtGlobal>

namespace pindor {

DayNumber MomentClock::today() const
{
    return now().day();
}

DateTime MomentClock::now() const
{
    const QDateTime m = moment();
    return DateTime::fromQDate(m.date(), m.time().hour(), m.time().minute());
}

SystemMomentClock::SystemMomentClock()
    : today_(QDate::fromString(qEnvironmentVariable("PINDOR_TODAY"), Qt::ISODate))
{
    bool ok = false;
    const qint64 shift = qEnvironmentVariable("PINDOR_TIME_SHIFT").toLongLong(&ok);
    if (ok)
        shiftSeconds_ = shift;
}

QDateTime SystemMomentClock::moment() const
{
    QDateTime m = QDateTime::currentDateTime().addSecs(shiftSeconds_);
    if (today_.isValid())
        m.setDate(today_);
    return m;
}

}  // namespace pindor
