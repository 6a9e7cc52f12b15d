#pragma once

#include <QDBusConnection>
#include <QObject>

namespace pindor {

// Tells when the machine has woken from sleep, through logind's PrepareForSleep on the system
// bus. Without a system bus or logind it stays silent; the service then sees the jump of the
// clock at its next look, within a minute.
class SleepWatch : public QObject {
    Q_OBJECT

  public:
    explicit SleepWatch(QDBusConnection systemBus, QObject* parent = nullptr);

  signals:
    void resumed();

  private slots:
    void onPrepareForSleep(bool goingToSleep);
};

}  // namespace pindor
