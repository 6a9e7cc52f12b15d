#include "duereminders.h"

#include "appointments/coveringinput.h"
#include "appointments/itemsources.h"
#include "calendar/dates.h"

#include <QHash>
#include <QSet>
#include <algorithm>
#include <optional>

namespace pindor {

namespace {

constexpr qint64 SecondsPerMinute = 60;
// A real day of lead time reaches up to two calendar days on where the clock jumps forward.
constexpr int DaysALeadReaches = 2;

constexpr qint64 SecondsPerDay = 24 * 60 * 60;

// The first moment the clock shows after a local time it skips when it jumps forward (02:30 on
// the day summer time starts): the moment of the jump, 03:00, as calendars read such a time.
// Found by halving the seconds between the skipped time and a time two days on, which the clock
// shows whatever the zone's jumps.
QDateTime firstMomentAfterSkipped(const QDate& date, const QTime& time)
{
    const QDateTime wallClock(date, time, Qt::UTC);  // the clock's reading, no moment yet
    const auto shown = [&wallClock](qint64 seconds) {
        const QDateTime reading = wallClock.addSecs(seconds);
        return QDateTime(reading.date(), reading.time());
    };
    qint64 skipped = 0;
    qint64 shownAgain = 2 * SecondsPerDay;
    while (shownAgain - skipped > 1) {
        const qint64 middle = (skipped + shownAgain) / 2;
        (shown(middle).isValid() ? shownAgain : skipped) = middle;
    }
    return shown(shownAgain);
}

// The moment the local clock shows that day and time; where the clock is put back and shows it
// twice, the first time, so that nothing is announced late; where it jumps over it, the first
// moment after the jump.
QDateTime localMoment(DayNumber day, int minuteOfDay)
{
    const QDate date = DateTime::fromDay(day).toQDate();
    const QTime time(minuteOfDay / 60, minuteOfDay % 60);
    const QDateTime moment(date, time);
    if (!moment.isValid())
        return firstMomentAfterSkipped(date, time);
    const int putBack = moment.addDays(-1).offsetFromUtc() - moment.offsetFromUtc();
    if (putBack > 0) {
        const QDateTime earlier = moment.addSecs(-putBack);
        if (earlier.date() == date && earlier.time() == time)
            return earlier;
    }
    return moment;
}

DayNumber dayOf(const QDateTime& moment)
{
    return DateTime::fromQDate(moment.toLocalTime().date()).day();
}

// A period is announced on its first day only: the day its line gives no item on the day
// before. Items of one line share their origin; without one (a full origin table) the text
// tells the periods apart.
class PeriodDays {
  public:
    void add(const TListenItem& item) { days_.insert(keyOf(item, item.Datum.day())); }
    bool startsOn(const TListenItem& item) const
    {
        return !days_.contains(keyOf(item, item.Datum.day() - 1));
    }

  private:
    static QString keyOf(const TListenItem& item, DayNumber day)
    {
        return QString::number(item.Origin) + u'\n' + QString::number(day) + u'\n' +
               item.IDat.toString();
    }
    QSet<QString> days_;
};

// What the item is announced as; empty when it is not announced at all.
std::optional<ReminderKind> kindOf(const TListenItem& item, const ItemOrigins& origins,
                                   const ReminderSettings& settings, const PeriodDays& periods)
{
    const OriginKind origin = origins.kindOf(item.Origin);
    if (origin == OriginKind::ClockChange || item.MType.contains(mtPublicHoliday)) {
        if (!settings.holidays)
            return std::nullopt;
        return origin == OriginKind::ClockChange ? ReminderKind::ClockChange
                                                 : ReminderKind::Holiday;
    }
    if (item.MType.contains(mtSession) && !periods.startsOn(item))
        return std::nullopt;
    if (item.Datum.hasTime())
        return ReminderKind::Timed;
    return item.MType.contains(mtAlways) ? ReminderKind::Birthday : ReminderKind::AllDay;
}

// The moments of local days and times as UTC moments, each worked out once: a conversion of local
// time asks the system's zone data, and thousands of items share a few hundred days and times.
class LocalMoments {
  public:
    QDateTime at(DayNumber day, int minuteOfDay)
    {
        const qint64 key = qint64(day) * DateTime::MinutesPerDay + minuteOfDay;
        auto found = moments_.constFind(key);
        if (found == moments_.constEnd())
            found = moments_.insert(key, localMoment(day, minuteOfDay).toUTC());
        return *found;
    }

  private:
    QHash<qint64, QDateTime> moments_;
};

// When the item is announced on its day: its time less the lead time (a real span of time,
// across midnight and across a change of the clock), or the hour for entries without a time. An
// event of a calendar read in brings its own lead where its alarm is set relative to its start
// (within the range of Lead, which the days evaluated around the reminders allow for).
QDateTime dueOnTheDay(const TListenItem& item, const ReminderSettings& settings,
                      const ItemOrigins& origins, LocalMoments& moments)
{
    const int lead = std::clamp(origins.alarmLeadOf(item.Origin).value_or(settings.leadMinutes), 0,
                                MaxReminderLead);
    if (item.Datum.hasTime())
        return moments.at(item.Datum.day(), item.Datum.minuteOfDay())
            .addSecs(-qint64(lead) * SecondsPerMinute);
    return moments.at(item.Datum.day(), settings.allDayHour * 60);
}

// Turns the announcements that fall due in [from, to) into reminders, each with the id it keeps
// after a re-read of unchanged files.
class ReminderMaker {
  public:
    ReminderMaker(const AppointmentLists& lists, const QDateTime& from, const QDateTime& to)
        : sources_(lists.Origins), from_(from.toUTC()), to_(to.toUTC())
    {}

    // Announcements come in list order; each item's source is counted on its day once.
    void add(const Announcement& announcement)
    {
        const TListenItem& item = *announcement.item;
        if (&item != lastItem_) {
            lastItem_ = &item;
            source_ = &sources_.sourceOf(item);
            count_ = ItemSources::countOnDay(*source_, item.Datum.day());
        }
        if (announcement.due < from_ || !(announcement.due < to_))
            return;
        Reminder reminder;
        reminder.due = announcement.due.toLocalTime();
        reminder.date = item.Datum.day();
        reminder.minuteOfDay = item.Datum.hasTime() ? item.Datum.minuteOfDay() : -1;
        reminder.kind = announcement.kind;
        // Built-in holidays are padded with blanks for the tree's day line.
        reminder.text = item.IDat.trimmed().toString();
        reminder.daysAhead = announcement.daysAhead;
        reminder.id = idOf(reminder, *source_, count_);
        reminders_.push_back(std::move(reminder));
    }

    std::vector<Reminder> take()
    {
        std::stable_sort(reminders_.begin(), reminders_.end(),
                         [](const Reminder& a, const Reminder& b) { return a.due < b.due; });
        return std::move(reminders_);
    }

  private:
    // "<source>-<yyyymmdd>[-<count>]", then "T<hhmm>" for a time of day and "-before<n>" for
    // an announcement ahead of the day.
    static QString idOf(const Reminder& reminder, const ItemSources::Source& source, int count)
    {
        QString id = QString::fromLatin1(ItemSources::dayId(source.digest, reminder.date, count));
        if (reminder.minuteOfDay >= 0)
            id += QStringLiteral("T%1%2")
                      .arg(reminder.minuteOfDay / 60, 2, 10, QChar(u'0'))
                      .arg(reminder.minuteOfDay % 60, 2, 10, QChar(u'0'));
        if (reminder.daysAhead > 0)
            id += QStringLiteral("-before%1").arg(reminder.daysAhead);
        return id;
    }

    ItemSources sources_;
    QDateTime from_;
    QDateTime to_;
    const TListenItem* lastItem_ = nullptr;
    ItemSources::Source* source_ = nullptr;
    int count_ = 0;
    std::vector<Reminder> reminders_;
};

// The announcements of one item of the kind it is announced as.
void announce(const TListenItem& item, ReminderKind kind, const ReminderSettings& settings,
              const ItemOrigins& origins, LocalMoments& moments, std::vector<Announcement>& out)
{
    // The clocks change in the night: a reminder in the morning would come after it.
    if (kind == ReminderKind::ClockChange) {
        out.push_back({&item, moments.at(item.Datum.day() - 1, settings.allDayHour * 60), kind, 1});
        return;
    }
    out.push_back({&item, dueOnTheDay(item, settings, origins, moments), kind, 0});
    const bool yearly = item.MType.contains(mtAlways) && !item.MType.contains(mtPublicHoliday);
    if (yearly && settings.birthdayDays > 0) {
        const int ahead = settings.birthdayDays;
        out.push_back({&item, moments.at(item.Datum.day() - ahead, settings.allDayHour * 60),
                       ReminderKind::Birthday, ahead});
    }
}

}  // namespace

ReminderDays reminderDays(const ReminderSettings& settings, const QDateTime& from,
                          const QDateTime& to)
{
    const int daysLater = std::max(DaysALeadReaches, settings.birthdayDays);
    return {dayOf(from) - 1, dayOf(to) + daysLater};
}

void coverDays(EvaluationInput& input, ReminderDays days)
{
    input = evaluationCovering(input, days.first, days.last, MaxLookup);
}

void evaluateReminderDays(EvaluationInput input, const ReminderSettings& settings,
                          const QDateTime& from, const QDateTime& to, AppointmentLists& lists,
                          QString& terminFile, EvaluationEffects& effects)
{
    coverDays(input, reminderDays(settings, from, to));
    evaluateMainFile(input, lists, terminFile, effects);
}

std::vector<Announcement> announcements(const AppointmentLists& lists,
                                        const ReminderSettings& settings, ReminderDays days)
{
    const std::span<const TListenItem> items = itemsOfDays(lists.ResultList, days.first, days.last);
    PeriodDays periods;
    for (const TListenItem& item : items) {
        if (item.MType.contains(mtSession))
            periods.add(item);
    }
    std::vector<Announcement> all;
    all.reserve(items.size());
    LocalMoments moments;
    for (const TListenItem& item : items) {
        if (const auto kind = kindOf(item, lists.Origins, settings, periods))
            announce(item, *kind, settings, lists.Origins, moments, all);
    }
    return all;
}

std::vector<Reminder> dueReminders(const AppointmentLists& lists, const ReminderSettings& settings,
                                   const QDateTime& from, const QDateTime& to)
{
    if (!from.isValid() || !to.isValid() || !(from < to))
        return {};
    ReminderMaker maker(lists, from, to);
    for (const Announcement& announcement :
         announcements(lists, settings, reminderDays(settings, from, to)))
        maker.add(announcement);
    return maker.take();
}

QString reminderKindName(ReminderKind kind)
{
    switch (kind) {
        case ReminderKind::Timed:
            return QStringLiteral("timed");
        case ReminderKind::AllDay:
            return QStringLiteral("allday");
        case ReminderKind::Birthday:
            return QStringLiteral("birthday");
        case ReminderKind::Holiday:
            return QStringLiteral("holiday");
        case ReminderKind::ClockChange:
            return QStringLiteral("clockchange");
    }
    return {};
}

}  // namespace pindor
