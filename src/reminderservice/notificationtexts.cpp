/*
 * Builds the German texts of reminder notifications: a summary saying when a reminder is due,
 * relative to today, the entry's text as the body, and for missed reminders a count and one line
 * per reminder.
 */
#include "notificationtexts.h"

#include "calendar/dates.h"

#include <QLocale>
#include <QStringList>

namespace pindor {

namespace {

bool hasTimeOfDay(const Reminder& reminder)
{
    // A timed reminder with a negative minuteOfDay has no time of day and is shown by its day
    // alone.
    return reminder.kind == ReminderKind::Timed && reminder.minuteOfDay >= 0;
}

// "10.00 Uhr", "9.05 Uhr": German style, the hour without a leading zero.
QString clockText(int minuteOfDay)
{
    // For example, 545 gives "9.05 Uhr".
    return QStringLiteral("%1.%2 Uhr")
        .arg(minuteOfDay / 60)
        .arg(minuteOfDay % 60, 2, 10, QChar(u'0'));
}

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
    // More than a day in the past, the date is given, as in "am 03.05.".
    return QStringLiteral("am ") + qdateFromDayNumber(day).toString(QStringLiteral("dd.MM."));
}

}  // namespace

QString reminderSummary(const Reminder& reminder, DayNumber today)
{
    QString when;
    // For example, a timed reminder today at 600 gives "Pindor: 10.00 Uhr". An untimed one for
    // tomorrow gives "Pindor: morgen", and one two days ahead at 545 gives "Pindor: in 2 Tagen,
    // 9.05 Uhr".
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

QString missedBody(const std::vector<Reminder>& reminders)
{
    const QLocale german(QLocale::German, QLocale::Germany);
    QStringList lines;
    for (const Reminder& r : reminders) {
        // Each line is the abbreviated German weekday and the date, then the time when there is
        // one, two spaces and the text.
        QString line = german.toString(qdateFromDayNumber(r.date), QStringLiteral("ddd dd.MM."));
        if (hasTimeOfDay(r))
            line += u' ' + clockText(r.minuteOfDay);
        lines << line + QStringLiteral("  ") + r.text;
    }
    return lines.join(u'\n');
}

}  // namespace pindor
