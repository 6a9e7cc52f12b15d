#pragma once

#include "reminders/notifier.h"
#include "reminders/reminderstate.h"

#include <QDateTime>
#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace pindor {

// The reminders of the current evaluation that fall due in a span of moments.
using ReminderQuery =
    std::function<std::vector<Reminder>(const QDateTime& from, const QDateTime& to)>;

// Decides what to announce and when: each reminder once, what fell due while nobody could see it
// once at the next chance, snoozed ones again when their time has come. It keeps its memory in a
// ReminderState, which the caller saves whenever a call reports a change; it has no timer of its
// own, so every step is a plain call with the moment it happens at.
class ReminderScheduler {
  public:
    static constexpr int SnoozeMinutes = 10;
    // A catch-up reaches back at most this far; older reminders are let go.
    static constexpr int CatchUpDays = 7;
    // A reminder announced later than this after its moment was missed.
    static constexpr int OnTimeSeconds = 120;

    ReminderScheduler(ReminderState& state, Notifier& notifier);

    // Announces everything due up to `now` that has not been dealt with: reminders on time one by
    // one; missed ones one by one, or several as one "Verpasst" notification; snoozes that ran
    // out. The first run ever starts at the beginning of `now`'s day and announces from before
    // `now` only the reminders without a time of day. True when anything was announced: the
    // handled moment alone need not be saved, since every announced reminder is recorded.
    bool announceDue(const QDateTime& now, const ReminderQuery& query);
    // Lets everything up to `now` pass unannounced (reminders are switched off). True when the
    // state changed.
    bool skipUntil(const QDateTime& now);
    // The next moment after `now` when a reminder or a snooze falls due, looking a day ahead;
    // invalid when there is none.
    QDateTime nextDue(const QDateTime& now, const ReminderQuery& query) const;

    // The day "Anzeigen" opens for a notification of this run (its earliest reminder's day).
    std::optional<DayNumber> dayOf(const QString& key) const;
    // "In 10 Minuten erinnern": the reminders of the notification come back at `now` + 10
    // minutes. False when nothing changed: a key this run did not announce, or one whose
    // reminders were let go meanwhile (a notification may stay open for days).
    bool snooze(const QString& key, const QDateTime& now);
    // "Erledigt", or closed by the user: never again. False when nothing changed.
    bool acknowledge(const QString& key);

  private:
    void announceOne(const Reminder& reminder, DayNumber today);
    void announceMissed(const std::vector<Reminder>& reminders, const QDateTime& now);
    bool isDealtWith(const QString& id) const;
    QDateTime catchUpStart(const QDateTime& now) const;
    std::vector<QString> idsOf(const QString& key) const;
    // Applies `change` to the records of the notification's reminders that are still kept; true
    // when there was one.
    bool changeRecords(const QString& key, const std::function<void(ReminderRecord&)>& change);

    // What stands behind a notification of this run. The day is kept here since the records may
    // be pruned while the notification is still open.
    struct Announced {
        DayNumber day = 0;
        std::vector<QString> ids;
    };

    ReminderState& state_;
    Notifier& notifier_;
    std::map<QString, Announced> notifications_;
};

}  // namespace pindor
