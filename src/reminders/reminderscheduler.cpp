/*
 * Decides which reminders to show at a given moment and records each announcement in the shared
 * ReminderState, so that a reminder is announced once across runs. announceDue sorts the query's
 * reminders into on-time, late-added and missed ones, shows them through the Notifier singly or
 * grouped, and advances handledUntil. notifications_ maps each shown notification's key to its
 * reminder ids and day, so that snooze, acknowledge and delivered can change those records later.
 * restoreNotifications rebuilds that map from the saved notification names after a restart.
 */
#include "reminders/reminderscheduler.h"

#include "reminders/notificationtexts.h"

#include "calendar/dates.h"

#include <algorithm>

namespace pindor {

namespace {

// Whether the entry itself is over: the minute of an entry with a time of day, the day of one
// without (a birthday announced ahead is still to come).
bool entryIsOver(const Reminder& reminder, const QDateTime& now)
{
    // Only a timed reminder on today is compared by minute; any other reminder is over once its
    // day is past, so an all-day entry of today stays to come all day.
    const DayNumber today = dayNumberFromQDate(now.date());
    if (!hasTimeOfDay(reminder) || reminder.date != today)
        return reminder.date < today;
    return reminder.minuteOfDay < now.time().hour() * 60 + now.time().minute();
}

}  // namespace

ReminderScheduler::ReminderScheduler(ReminderState& state, Notifier& notifier)
    : state_(state), notifier_(notifier)
{}

QDateTime ReminderScheduler::catchUpStart(const QDateTime& now) const
{
    const QDateTime earliest = now.addDays(-CatchUpDays);
    // Without a handled moment (the first run) the catch-up starts at today's midnight; otherwise
    // at the last handled moment, but never more than CatchUpDays back, so a week-long pause
    // brings no older reminders.
    if (!state_.handledUntil.isValid())
        return now.date().startOfDay();
    return std::max(state_.handledUntil, earliest);
}

// Records are kept two days past the handled moment, so that an entry added late is told from
// one announced before; what was let pass while switched off stays passed.
QDateTime ReminderScheduler::lateEntriesFrom(const QDateTime& now) const
{
    // Counts back LateEntryDays from the later of now and the handled moment, but not into a span
    // skipUntil let pass: silentUntil plus one millisecond leaves that moment itself out.
    QDateTime latest = now;
    if (state_.handledUntil.isValid())
        latest = std::max(latest, state_.handledUntil);
    QDateTime from = latest.addDays(-LateEntryDays);
    if (state_.silentUntil.isValid())
        from = std::max(from, state_.silentUntil.addMSecs(1));
    return from;
}

bool ReminderScheduler::isDealtWith(const QString& id) const
{
    // A reminder without a record, or with one neither announced nor acknowledged, is still to be
    // announced.
    const auto it = state_.records.find(id);
    return it != state_.records.end() && (it->second.announced || it->second.acknowledged);
}

bool ReminderScheduler::announceDue(const QDateTime& now, const ReminderQuery& query)
{
    const bool firstRun = !state_.handledUntil.isValid();
    const QDateTime from = catchUpStart(now);
    const QDateTime lateFrom = lateEntriesFrom(now);
    const QDateTime onTimeFrom = now.addSecs(-OnTimeSeconds);
    std::vector<Reminder> atOnce;  // one by one, or as one notification when there are many
    std::vector<Reminder> missed;
    // The span starts at the earlier of the catch-up and late-entry starts and ends one second
    // after now, so a reminder due exactly at now lies inside the half-open span.
    for (const Reminder& r : query(std::min(from, lateFrom), now.addSecs(1))) {
        if (r.due > now || isDealtWith(r.id))
            continue;
        // The handled moment itself was looked at by the run before; the first run's start of
        // the day was not, and an entry at midnight (AllDayHour=0) falls due exactly then.
        const bool handledBefore = firstRun ? r.due < from : r.due <= from;
        // With handledUntil at 18:00 and now 18:05, a reminder due at 17:50 counts as handled
        // before; it is shown only if it lies in the late-entry span and its entry is not over.
        if (handledBefore) {
            // Not there when its moment was looked at: an entry added late, still to come.
            if (r.due >= lateFrom && !entryIsOver(r, now))
                atOnce.push_back(r);
        } else if (r.due >= onTimeFrom) {
            // Due at most OnTimeSeconds before now counts as on time: with now 18:05:00, a
            // reminder due 18:03:30 is on time, one due 18:02:00 goes to missed.
            atOnce.push_back(r);
        } else if (!(firstRun && entryIsOver(r, now))) {
            // Before the first run nothing was promised for an entry that is over.
            missed.push_back(r);
        }
    }
    // Snoozes that ran out come back like on-time reminders; clearing snoozedUntil first keeps
    // them from returning on the next call.
    for (auto& [id, record] : state_.records) {
        if (record.snoozedUntil.isValid() && record.snoozedUntil <= now && !record.acknowledged) {
            record.snoozedUntil = {};
            atOnce.push_back(record.reminder);
        }
    }

    // Taken before a single missed reminder is moved into atOnce, it tells whether anything at all
    // is shown in this call.
    const bool changed = !atOnce.empty() || !missed.empty();
    // The moment with milliseconds gives grouped notifications of different calls different keys.
    const QString moment = now.toString(Qt::ISODateWithMs);
    // A single missed reminder is shown as itself, first among those of this call, and then counts
    // toward MostSingly.
    if (missed.size() == 1)
        atOnce.insert(atOnce.begin(), missed.front());
    else if (!missed.empty())
        announceTogether(QStringLiteral("verpasst:") + moment, missedSummary(missed.size()),
                         missed);
    // Four or more reminders at once (MostSingly is 3) come as one notification listing them all.
    if (atOnce.size() > MostSingly) {
        announceTogether(QStringLiteral("zugleich:") + moment,
                         togetherSummary(atOnce.size(), now.time()), atOnce);
    } else {
        const DayNumber today = dayNumberFromQDate(now.date());
        for (const Reminder& r : atOnce)
            announceOne(r, today);
    }
    // handledUntil advances even when nothing was shown; pruning, which measures from
    // handledUntil, runs only when records changed.
    state_.handledUntil = now;
    if (changed)
        state_.prune();
    return changed;
}

bool ReminderScheduler::skipUntil(const QDateTime& now)
{
    // Reports no change only when both moments already equal now, so repeated calls at one moment
    // save nothing.
    if (state_.handledUntil == now && state_.silentUntil == now)
        return false;
    state_.handledUntil = now;
    state_.silentUntil = now;
    return true;
}

void ReminderScheduler::announceOne(const Reminder& reminder, DayNumber today)
{
    // Replaces any earlier record of the same id, a snoozed one included; the notification name is
    // cleared until delivered reports the new one.
    ReminderRecord& record = state_.records[reminder.id];
    record.reminder = reminder;
    record.announced = true;
    record.notification.clear();
    notifications_[reminder.id] = {reminder.date, {reminder.id}};
    notifier_.show(
        {reminder.id, reminderSummary(reminder, today), reminderBody(reminder), reminder.date});
}

void ReminderScheduler::announceTogether(const QString& key, const QString& summary,
                                         std::vector<Reminder> reminders)
{
    // Sorted by due moment, stable so equal moments keep the result list's order; both callers
    // pass a non-empty list, since front() gives the notification's day, the earliest reminder's.
    std::stable_sort(reminders.begin(), reminders.end(),
                     [](const Reminder& a, const Reminder& b) { return a.due < b.due; });
    Announced& announced = notifications_[key];
    announced.day = reminders.front().date;
    for (const Reminder& r : reminders) {
        ReminderRecord& record = state_.records[r.id];
        record.reminder = r;
        record.announced = true;
        record.notification.clear();
        announced.ids.push_back(r.id);
    }
    notifier_.show({key, summary, reminderListBody(reminders), reminders.front().date});
}

QDateTime ReminderScheduler::nextDue(const QDateTime& now, const ReminderQuery& query) const
{
    QDateTime next;
    const auto consider = [&next](const QDateTime& moment) {
        if (!next.isValid() || moment < next)
            next = moment;
    };
    // Looks only one day ahead, so a reminder further off gives an invalid result unless a snooze
    // is pending.
    for (const Reminder& r : query(now, now.addDays(1))) {
        if (r.due > now && !isDealtWith(r.id))
            consider(r.due);
    }
    for (const auto& [id, record] : state_.records) {
        // A snooze that already ran out counts as due now, so the caller is woken at once.
        if (record.snoozedUntil.isValid() && !record.acknowledged)
            consider(std::max(record.snoozedUntil, now));
    }
    return next;
}

std::vector<QString> ReminderScheduler::idsOf(const QString& key) const
{
    const auto it = notifications_.find(key);
    // An unknown key gives no ids, which makes changeRecords report no change.
    return it == notifications_.end() ? std::vector<QString>{} : it->second.ids;
}

std::optional<DayNumber> ReminderScheduler::dayOf(const QString& key) const
{
    const auto it = notifications_.find(key);
    if (it == notifications_.end())
        return std::nullopt;
    return it->second.day;
}

bool ReminderScheduler::changeRecords(const QString& key,
                                      const std::function<void(ReminderRecord&)>& change)
{
    bool changed = false;
    // Ids whose records were pruned since the notification was shown are skipped.
    for (const QString& id : idsOf(key)) {
        const auto it = state_.records.find(id);
        if (it == state_.records.end())
            continue;
        change(it->second);
        changed = true;
    }
    return changed;
}

bool ReminderScheduler::snooze(const QString& key, const QDateTime& now)
{
    // The notification goes with the answer.
    return changeRecords(key, [&now](ReminderRecord& record) {
        record.acknowledged = false;
        record.snoozedUntil = now.addSecs(SnoozeMinutes * 60);
        record.notification.clear();
    });
}

bool ReminderScheduler::acknowledge(const QString& key)
{
    const bool changed = changeRecords(key, [](ReminderRecord& record) {
        record.acknowledged = true;
        record.snoozedUntil = {};
        record.notification.clear();
    });
    // Acknowledging forgets the key, so a later answer under it changes nothing; snooze keeps it,
    // so the same notification can still be answered.
    notifications_.erase(key);
    return changed;
}

bool ReminderScheduler::delivered(const QString& key, const QString& notification)
{
    return changeRecords(key, [&notification](ReminderRecord& record) {
        // A snooze answered before the server's answer came leaves no notification to keep.
        if (!record.acknowledged && !record.snoozedUntil.isValid())
            record.notification = notification;
    });
}

std::vector<QString> ReminderScheduler::restoreNotifications()
{
    std::vector<QString> restored;
    for (const auto& [id, record] : state_.records) {
        if (record.notification.isEmpty() || record.acknowledged || record.snoozedUntil.isValid())
            continue;
        // A grouped notification's reminders share one name: the first record creates the entry
        // and reports the name once, the others add their ids and lower the day to the earliest.
        const auto [it, isNew] = notifications_.try_emplace(record.notification);
        Announced& announced = it->second;
        if (isNew) {
            announced.day = record.reminder.date;
            restored.push_back(record.notification);
        }
        announced.day = std::min(announced.day, record.reminder.date);
        announced.ids.push_back(id);
    }
    return restored;
}

bool ReminderScheduler::forgetNotifications()
{
    bool changed = false;
    for (auto& [id, record] : state_.records) {
        if (!record.notification.isEmpty()) {
            record.notification.clear();
            changed = true;
        }
    }
    // Every key is forgotten, so later answers to the closed notifications change nothing.
    notifications_.clear();
    return changed;
}

}  // namespace pindor
