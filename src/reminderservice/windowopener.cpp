#include "windowopener.h"

#include "calendar/dates.h"
#include "system/windowbusnames.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QProcess>

namespace pindor {

WindowOpener::WindowOpener(QDBusConnection bus, QString windowProgram, QObject* parent)
    : QObject(parent), bus_(std::move(bus)), windowProgram_(std::move(windowProgram))
{}

void WindowOpener::showDay(DayNumber day)
{
    const QString isoDate = qdateFromDayNumber(day).toString(Qt::ISODate);
    if (!bus_.isConnected()) {
        startWindow(isoDate);
        return;
    }
    QDBusMessage message = QDBusMessage::createMethodCall(
        windowBusService(), windowBusPath(), windowBusInterface(), QStringLiteral("ShowDay"));
    message << isoDate;
    auto* watcher = new QDBusPendingCallWatcher(bus_.asyncCall(message), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, isoDate](QDBusPendingCallWatcher* w) {
                if (w->isError())
                    startWindow(isoDate);
                w->deleteLater();
            });
}

void WindowOpener::startWindow(const QString& isoDate)
{
    QProcess::startDetached(windowProgram_, {QStringLiteral("--day"), isoDate});
}

}  // namespace pindor
