#pragma once

#include "calendar/datetime.h"

#include <QDBusConnection>
#include <QObject>

namespace pindor {

// "Anzeigen": the window on a day. A running window is asked over the session bus
// (io.github.pindor.Window, ShowDay); when none answers, `pindor --day YYYY-MM-DD` is started.
class WindowOpener : public QObject {
    Q_OBJECT

  public:
    // `windowProgram`: the path of pindor.
    WindowOpener(QDBusConnection bus, QString windowProgram, QObject* parent = nullptr);
    void showDay(DayNumber day);

  private:
    void startWindow(const QString& isoDate);

    QDBusConnection bus_;
    QString windowProgram_;
};

}  // namespace pindor
