#include "clock.h"

#include <QDateTime>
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

// The years every date computation of the program can hold.
constexpr int FirstYear = 1;
constexpr int LastYear = 9999;

// A shift that would move the clock out of those years is no shift: 0.
qint64 timeShiftSeconds()
{
    bool ok = false;
    const qint64 shift = qEnvironmentVariable("PINDOR_TIME_SHIFT").toLongLong(&ok);
    if (!ok)
        return 0;
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    const qint64 first = QDate(FirstYear, 1, 1).startOfDay(Qt::UTC).toSecsSinceEpoch();
    const qint64 last = QDate(LastYear, 12, 31).endOfDay(Qt::UTC).toSecsSinceEpoch();
    // Compared as differences, which cannot overflow, unlike now + shift.
    return shift >= first - now && shift <= last - now ? shift : 0;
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
