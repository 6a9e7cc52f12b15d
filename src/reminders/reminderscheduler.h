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
    // Up to this many reminders that come at once are announced one by one; more come as one
    // notification that lists them.
    static constexpr std::size_t MostSingly = 3;
    // An entry added after its reminder's moment is announced when that moment lies at most
    // this far back (and the entry is still to come).
    static constexpr int LateEntryDays = 1;

    ReminderScheduler(ReminderState& state, Notifier& notifier);

    // Announces everything due up to `now` that has not been dealt with: reminders on time and
    // snoozes that ran out, one by one up to MostSingly, more as one notification "5 Erinnerungen
    // um 18.17 Uhr"; missed ones as themselves when one, else as one "Verpasst" notification; an
    // entry added after its reminder's moment, once, while the entry is still to come. The first
    // run ever starts at the beginning of `now`'s day and announces from before `now` only the
    // reminders whose entry is still to come (the day's entries without a time). True when
    // anything was announced: the handled moment alone need not be saved, since every announced
    // reminder is recorded.
    bool announceDue(const QDateTime& now, const ReminderQuery& query);
    // Lets everything up to `now` pass unannounced (reminders are switched off). True when the
    // state changed.
    bool skipUntil(const QDateTime& now);
    // The next moment after `now` when a reminder or a snooze falls due, looking a day ahead;
    // invalid when there is none.
    QDateTime nextDue(const QDateTime& now, const ReminderQuery& query) const;

    // The day "Anzeigen" opens for a notification (its earliest reminder's day).
    std::optional<DayNumber> dayOf(const QString& key) const;
    // "In 10 Minuten erinnern": the reminders of the notification come back at `now` + 10
    // minutes. False when nothing changed: a key this run did not announce, or one whose
    // reminders were let go meanwhile (a notification may stay open for days).
    bool snooze(const QString& key, const QDateTime& now);
    // "Erledigt", or closed by the user: never again. False when nothing changed.
    bool acknowledge(const QString& key);

    // The notifier has shown the notification of `key` and names it `notification`: the name is
    // kept with its reminders, so that a later run can answer it. True when the state changed.
    bool delivered(const QString& key, const QString& notification);
    // The notifications of an earlier run that may still be on the screen, by the names the
    // notifier gave them: from now on each is a key of its own, for its actions and its closing.
    std::vector<QString> restoreNotifications();
    // The service's notifications are closed for good (it ends on "Beenden"): their reminders
    // stay announced. True when the state changed.
    bool forgetNotifications();

  private:
    void announceOne(const Reminder& reminder, DayNumber today);
    void announceTogether(const QString& key, const QString& summary,
                          std::vector<Reminder> reminders);
    bool isDealtWith(const QString& id) const;
    QDateTime catchUpStart(const QDateTime& now) const;
    QDateTime lateEntriesFrom(const QDateTime& now) const;
    std::vector<QString> idsOf(const QString& key) const;
    // Applies `change` to the records of the notification's reminders that are still kept; true
    // when there was one.
    bool changeRecords(const QString& key, const std::function<void(ReminderRecord&)>& change);

    // What stands behind a notification. The day is kept here since the records may be pruned
    // while the notification is still open.
    struct Announced {
        DayNumber day = 0;
        std::vector<QString> ids;
    };

    ReminderState& state_;
    Notifier& notifier_;
    std::map<QString, Announced> notifications_;
};

}  // namespace pindor
