#pragma once

#include "calendar/clock.h"
#include "profile/keptcalendar.h"
#include "profile/keptcalendarfolder.h"
#include "reminders/reminderscheduler.h"
#include "remindersource.h"
#include "system/fileswatch.h"

#include <QObject>
#include <QTimer>
#include <functional>

namespace pindor {

// The reminder service without its windowing and its bus: it evaluates the user's files, sleeps
// until the next reminder, a change of the files or of the day, announces through a Notifier and
// keeps its memory in the state file.
class ReminderService : public QObject {
    Q_OBJECT

  public:
    // Writes one line to the service's log (stderr).
    using Log = std::function<void(const QString& line)>;

    ReminderService(const Clock& clock, Notifier& notifier, ReminderStateFile stateFile,
                    QString programDir, Log log, QObject* parent = nullptr);

    // Reads the state and the files, announces what fell due meanwhile, and sleeps.
    void start();
    // Looks at the clock again: after a resume from sleep, or whenever it may have jumped.
    void wake();
    // "Erinnerungen für eine Stunde aussetzen": what falls due meanwhile comes afterwards.
    void pauseFor(int minutes);
    // Before the process ends: the state is saved.
    void stop();
    // The service ends for good ("Beenden"): its notifications leave the screen, and a later
    // run does not answer them.
    void closeNotifications();

    const ReminderSource& source() const { return source_; }
    // Until when "Erinnerungen für eine Stunde aussetzen" holds the reminders back; invalid
    // when it never did.
    QDateTime pausedUntil() const { return pausedUntil_; }
    // The moment the timer wakes the service next.
    QDateTime nextWake() const { return nextWake_; }

    // At most this long between two looks at the clock: a wall clock that jumps (a suspend
    // without logind, a clock set by hand) is seen within a minute.
    static constexpr int LongestSleepMs = 60'000;

  signals:
    // "Anzeigen": the window on this day.
    void showDayRequested(pindor::DayNumber day);
    // The files were evaluated again.
    void reloaded();

  private:
    class LogEffects;

    void reload();
    void filesChanged();
    void actionInvoked(const QString& key, NotificationAction action);
    void announce(const QDateTime& now);
    void sleepUntilNext(const QDateTime& now);
    bool paused(const QDateTime& now) const;
    void saveState();
    ReminderQuery query() const;

    const Clock& clock_;
    Notifier& notifier_;
    ReminderStateFile stateFile_;
    Log log_;
    ReminderSource source_;
    ReminderState state_;
    ReminderScheduler scheduler_;
    FilesWatch watch_;
    KeptCalendarFile calendarFile_;
    KeptCalendarFolder calendarFolder_;
    QTimer timer_;
    QDateTime nextWake_;
    QDateTime nextDue_;
    QDateTime pausedUntil_;
    bool saveFailed_ = false;
    // Set when the files, the state or the pause changed: the next wake looks at the reminders.
    bool lookNeeded_ = true;
};

}  // namespace pindor
