/*
 * Builds the German texts of reminder notifications: for one reminder a summary naming when its
 * entry is and a body with its text, for several a summary with their count and a body listing
 * them line by line. Days are named relative to a given today, and times come from formatDateTime
 * with the hour shown without a leading zero.
 */
#include "reminders/notificationtexts.h"

#include "calendar/dateformat.h"

#include <QStringList>

namespace pindor {

namespace {

// "10.00 Uhr", "9.05 Uhr": German style, the hour without a leading zero.
QString clockText(int minuteOfDay)
{
    return formatDateTime(QStringLiteral("h.nn' Uhr'"), DateTime::fromDay(0, minuteOfDay));
}

// Names the day by its distance from today: 0, 1 and -1 by word, later days by count (day 5 with
// today 2 gives "in 3 Tagen"), and any day before yesterday by its date.
QString dayText(DayNumber day, DayNumber today)
{
    const int ahead = day - today;
    if (ahead == 0)
        return QStringLiteral("heute");
    if (ahead == 1)
        return QStringLiteral("morgen");
    if (ahead == -1)
        return QStringLiteral("gestern");
    if (ahead > 1)
        return QStringLiteral("in %1 Tagen").arg(ahead);
    return formatDateTime(QStringLiteral("'am 'dd.mm."), DateTime::fromDay(day));
}

}  // namespace

// A timed reminder on today is named by its clock alone, a timed one on another day by both parts
// ("morgen, 10.00 Uhr"), and one without a time by its day only.
QString reminderSummary(const Reminder& reminder, DayNumber today)
{
    QString when;
    if (!hasTimeOfDay(reminder))
        when = dayText(reminder.date, today);
    else if (reminder.date == today)
        when = clockText(reminder.minuteOfDay);
    else
        when =
            dayText(reminder.date, today) + QStringLiteral(", ") + clockText(reminder.minuteOfDay);
    return QStringLiteral("Pindor: ") + when;
}

QString reminderBody(const Reminder& reminder)
{
    return reminder.text;
}

QString missedSummary(std::size_t count)
{
    return QStringLiteral("Verpasst: %1 Erinnerungen").arg(count);
}

QString togetherSummary(std::size_t count, const QTime& time)
{
    return QStringLiteral("%1 Erinnerungen um %2")
        .arg(count)
        .arg(clockText(time.hour() * 60 + time.minute()));
}

QString reminderListBody(const std::vector<Reminder>& reminders)
{
    QStringList lines;
    for (const Reminder& r : reminders) {
        // With 25 reminders, 20 lines are listed and a 21st says "… und 5 weitere".
        if (std::size_t(lines.size()) == MostListed) {
            lines << QStringLiteral("\u2026 und %1 weitere").arg(reminders.size() - MostListed);
            break;
        }
        // "Sa. 12.12.": the short weekday with its abbreviation dot.
        QString line = formatDateTime(QStringLiteral("ddd. dd.mm."), DateTime::fromDay(r.date));
        if (hasTimeOfDay(r))
            line += u' ' + clockText(r.minuteOfDay);
        lines << line + QStringLiteral("  ") + r.text;
    }
    return lines.join(u'\n');
}

}  // namespace pindor
