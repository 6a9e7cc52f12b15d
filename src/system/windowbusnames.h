#pragma once

#include <QString>

namespace pindor {

// Where a running window answers on the session bus; the reminder service calls ShowDay there.
// (WindowBus's Q_CLASSINFO repeats the interface name: moc takes only a literal.)
inline QString windowBusService()
{
    return QStringLiteral("io.github.pindor.Window");
}
inline QString windowBusPath()
{
    return QStringLiteral("/io/github/pindor/Window");
}
inline QString windowBusInterface()
{
    return QStringLiteral("io.github.pindor.Window");
}

}  // namespace pindor
