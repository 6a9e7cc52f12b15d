#pragma once

#include "calendar/datetime.h"

#include <QDBusConnection>
#include <QObject>
#include <QStringList>
#include <QTimer>

class QDBusServiceWatcher;

namespace pindor {

// "Anzeigen": the window on a day. A running window is asked over the session bus
// (io.github.pindor.Window, ShowDay); when none answers, `pindor --day YYYY-MM-DD` is started,
// once: the days asked for while it starts wait for its name on the bus and are shown in it.
class WindowOpener : public QObject {
    Q_OBJECT

  public:
    // `windowProgram`: the path of pindor.
    WindowOpener(QDBusConnection bus, QString windowProgram, QObject* parent = nullptr);
    void showDay(DayNumber day);

    // A window that has not taken its name this long after its start is not waited for any
    // more: the next "Anzeigen" starts one again.
    static constexpr int StartTimeoutMs = 30'000;

  private:
    void askWindow(const QString& isoDate);
    void startWindow(const QString& isoDate);
    void windowArrived();
    void giveUpWaiting();

    QDBusConnection bus_;
    QString windowProgram_;
    QDBusServiceWatcher* windowWatch_ = nullptr;
    QTimer startTimeout_;
    bool starting_ = false;
    QStringList waiting_;  // the days asked for while the window starts, in order
};

}  // namespace pindor
