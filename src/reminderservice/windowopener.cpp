/*
 * Shows a day in the pindor window. Without a session bus it starts the program directly every
 * time. With the bus it calls ShowDay asynchronously, and a failed call starts the program and
 * sets starting_. Days asked for meanwhile wait in waiting_ until the window's bus name registers
 * or the single-shot timer gives up after StartTimeoutMs.
 */
#include "windowopener.h"

#include "calendar/dates.h"
#include "system/windowbusnames.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusServiceWatcher>
#include <QProcess>

namespace pindor {

WindowOpener::WindowOpener(QDBusConnection bus, QString windowProgram, QObject* parent)
    : QObject(parent), bus_(std::move(bus)), windowProgram_(std::move(windowProgram))
{
    startTimeout_.setSingleShot(true);
    startTimeout_.setInterval(StartTimeoutMs);
    connect(&startTimeout_, &QTimer::timeout, this, &WindowOpener::giveUpWaiting);
    // Without a connection no watcher is made. showDay then always starts the program directly and
    // never enters the starting state.
    if (!bus_.isConnected())
        return;
    windowWatch_ = new QDBusServiceWatcher(windowBusService(), bus_,
                                           QDBusServiceWatcher::WatchForRegistration, this);
    connect(windowWatch_, &QDBusServiceWatcher::serviceRegistered, this,
            &WindowOpener::windowArrived);
}

void WindowOpener::showDay(DayNumber day)
{
    // Days are passed as ISO dates, the form that both the bus call and --day take.
    const QString isoDate = qdateFromDayNumber(day).toString(Qt::ISODate);
    if (!bus_.isConnected()) {
        QProcess::startDetached(windowProgram_, {QStringLiteral("--day"), isoDate});
        return;
    }
    // While a started window has not yet taken its name, a call could find no window and start a
    // second one, so the day waits instead.
    if (starting_) {
        waiting_ << isoDate;
        return;
    }
    askWindow(isoDate);
}

void WindowOpener::askWindow(const QString& isoDate)
{
    QDBusMessage message = QDBusMessage::createMethodCall(
        windowBusService(), windowBusPath(), windowBusInterface(), QStringLiteral("ShowDay"));
    message << isoDate;
    auto* watcher = new QDBusPendingCallWatcher(bus_.asyncCall(message), this);
    // A successful call needs nothing more. An error outside a start launches the window with this
    // day, and an error during a start queues the day.
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, isoDate](QDBusPendingCallWatcher* w) {
                // Several may have found no window: the first starts one, the others wait.
                if (w->isError() && starting_)
                    waiting_ << isoDate;
                else if (w->isError())
                    startWindow(isoDate);
                w->deleteLater();
            });
}

void WindowOpener::startWindow(const QString& isoDate)
{
    // If the program cannot be started, nothing waits, and the next request tries again.
    if (!QProcess::startDetached(windowProgram_, {QStringLiteral("--day"), isoDate}))
        return;
    starting_ = true;
    startTimeout_.start();
}

void WindowOpener::windowArrived()
{
    // A registration without a start of ours changes nothing, for example a window the user
    // opened.
    if (!starting_)
        return;
    starting_ = false;
    startTimeout_.stop();
    // The queue is taken before the calls are made. A call that fails and starts a new window
    // therefore queues into an empty list.
    const QStringList days = std::exchange(waiting_, {});
    for (const QString& isoDate : days)
        askWindow(isoDate);
}

void WindowOpener::giveUpWaiting()
{
    // Days still waiting are dropped, not shown.
    starting_ = false;
    waiting_.clear();
}

}  // namespace pindor
