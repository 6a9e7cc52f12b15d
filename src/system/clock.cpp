#include "clock.h"

#include <QtGlobal>

namespace pindor {

namespace {

std::optional<QDate> todayOverride()
{
    const QByteArray value = qgetenv("PINDOR_TODAY");
    if (value.isEmpty())
        return std::nullopt;
    const QDate date = QDate::fromString(QString::fromLatin1(value), Qt::ISODate);
    if (!date.isValid())
        return std::nullopt;
    return date;
}

qint64 timeShiftSeconds()
{
    bool ok = false;
    const qint64 shift = qEnvironmentVariable("PINDOR_TIME_SHIFT").toLongLong(&ok);
    return ok ? shift : 0;
}

}  // namespace

SystemClock::SystemClock() : today_(todayOverride()), shiftSeconds_(timeShiftSeconds()) {}

// The only place Pindor reads the system's time.
QDateTime SystemClock::moment() const
{
    QDateTime current = QDateTime::currentDateTime().addSecs(shiftSeconds_);
    if (today_)
        current.setDate(*today_);
    return current;
}

}  // namespace pindor
