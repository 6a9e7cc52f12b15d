/*
 * Offers the window on a connected session bus and turns ISO dates, from a bus call or the command
 * line, into days; registration stops at the first step that fails: bus, object, then service
 * name.
 */
#include "window/windowbus.h"

#include "system/windowbusnames.h"

#include "calendar/dates.h"

namespace pindor {

bool WindowBus::registerOn(QDBusConnection bus)
{
    if (!bus.isConnected())
        return false;
    if (!bus.registerObject(windowBusPath(), this, QDBusConnection::ExportScriptableSlots))
        return false;
    return bus.registerService(windowBusService());
}

void WindowBus::ShowDay(const QString& isoDate)
{
    if (const auto day = parseIsoDay(isoDate))
        emit dayRequested(*day);
}

std::optional<DayNumber> dayParameter(const QStringList& parameters)
{
    // A "--day" given as the last parameter, with no date after it, gives no day.
    const qsizetype at = parameters.indexOf(QStringLiteral("--day"));
    if (at < 0 || at + 1 >= parameters.size())
        return std::nullopt;
    return parseIsoDay(parameters[at + 1]);
}

}  // namespace pindor
