#pragma once

#include "calendar/datetime.h"

#include <QDBusConnection>
#include <QObject>
#include <QStringList>
#include <optional>

namespace pindor {

// The window on the session bus, so that the reminder service's "Anzeigen" reaches a running
// window: io.github.pindor.Window at /io/github/pindor/Window with the method ShowDay.
class WindowBus : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "io.github.pindor.Window")

  public:
    using QObject::QObject;
    // Offers the window on `bus`; false without a bus or when another window holds the name.
    bool registerOn(QDBusConnection bus);

  public slots:
    // "YYYY-MM-DD"; any other text is ignored.
    Q_SCRIPTABLE void ShowDay(const QString& isoDate);

  signals:
    void dayRequested(pindor::DayNumber day);
};

// The day of "--day YYYY-MM-DD" on the command line; empty without one or for a date that is
// not one.
std::optional<DayNumber> dayParameter(const QStringList& parameters);

}  // namespace pindor
