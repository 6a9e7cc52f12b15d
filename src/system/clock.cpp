#include "clock.h"

#include "calendar/dates.h"

#include <QDateTime>
#include <QtGlobal>

namespace pindor {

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

DayNumber SystemClock::today() const
{
    return now().day();
}

DateTime SystemClock::now() const
{
    const QDateTime current = QDateTime::currentDateTime();
    const QDate date = todayOverride().value_or(current.date());
    return DateTime::fromQDate(date, current.time().hour(), current.time().minute());
}

}  // namespace pindor
