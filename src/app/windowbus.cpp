/*
 * Registers the window on a D-Bus connection and turns ISO dates into day numbers, whether they
 * come from a ShowDay call or a "--day" parameter. Text that is not a valid ISO date is dropped
 * without a signal or an error.
 */
#include "windowbus.h"

#include "windowbusnames.h"

namespace pindor {

namespace {

std::optional<DayNumber> isoDay(const QString& text)
{
    const QDate date = QDate::fromString(text, Qt::ISODate);
    if (!date.isValid())
        return std::nullopt;
    return DateTime::fromQDate(date).day();
}

}  // namespace

bool WindowBus::registerOn(QDBusConnection bus)
{
    if (!bus.isConnected())
        return false;
    // The object must be registered before the service name is claimed. A failed object
    // registration leaves the name unclaimed.
    if (!bus.registerObject(windowBusPath(), this, QDBusConnection::ExportScriptableSlots))
        return false;
    return bus.registerService(windowBusService());
}

void WindowBus::ShowDay(const QString& isoDate)
{
    if (const auto day = isoDay(isoDate))
        emit dayRequested(*day);
}

std::optional<DayNumber> dayParameter(const QStringList& parameters)
{
    const qsizetype at = parameters.indexOf(QStringLiteral("--day"));
    // A "--day" given as the last parameter has no value and gives nothing.
    if (at < 0 || at + 1 >= parameters.size())
        return std::nullopt;
    return isoDay(parameters[at + 1]);
}

}  // namespace pindor
