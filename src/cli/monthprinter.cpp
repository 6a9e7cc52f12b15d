/*
 * Writes a MonthPage as terminal text in three parts: the bold title, the grid of weeks, then each
 * day that has holidays or entries. `colour` is passed down to marked, which wraps text in an
 * escape sequence and Reset only when colour is on and the mark is not empty, so plain output
 * contains no escape bytes.
 */
#include "monthprinter.h"

#include "calendar/dateformat.h"

namespace pindor {

namespace {

// ANSI escape sequences, only where the output is a terminal.
const QString Reset = QStringLiteral("\x1b[0m");
const QString BoldRed = QStringLiteral("\x1b[1;31m");
const QString Bold = QStringLiteral("\x1b[1m");
const QString Inverse = QStringLiteral("\x1b[7m");

QString marked(const QString& text, const QString& mark, bool colour)
{
    return colour && !mark.isEmpty() ? mark + text + Reset : text;
}

QString dayMark(const PrintedDay& day)
{
    // Today wins over being set apart: a holiday that is today is shown inverted, not in bold red.
    if (day.today)
        return Inverse;
    return day.setApart() ? BoldRed : QString();
}

void printWeeks(const MonthPage& month, bool colour, QTextStream& out)
{
    out << "KW";
    for (const QString& weekday : month.weekdays)
        out << ' '
            << marked(weekday, weekday == month.weekdays.back() ? BoldRed : QString(), colour);
    out << '\n';
    for (const PrintedWeek& week : month.weeks) {
        // The week number takes two columns, right-aligned, and each day cell also takes two, so a
        // blank day becomes two spaces.
        QString line = QStringLiteral("%1").arg(week.isoWeek, 2);
        for (const PrintedDay& day : week.days) {
            const QString number = day.blank() ? QString() : QString::number(day.day);
            line += u' ' + marked(QStringLiteral("%1").arg(number, 2), dayMark(day), colour);
        }
        // The blank cells after the month's last day leave no blanks at the line's end.
        while (line.endsWith(u' '))
            line.chop(1);
        out << line << '\n';
    }
}

void printDays(const MonthPage& month, bool colour, QTextStream& out)
{
    for (const PrintedWeek& week : month.weeks) {
        for (const PrintedDay& day : week.days) {
            // Blank cells and days with nothing to list get no section.
            if (day.blank() || (day.holidays.isEmpty() && day.entries.empty()))
                continue;
            const QString caption =
                formatDateTime(QStringLiteral("ddd dd.mm."), DateTime::fromDay(day.date));
            out << '\n' << marked(caption, day.today ? Inverse : Bold, colour) << '\n';
            for (const QString& holiday : day.holidays)
                out << "  " << marked(holiday, BoldRed, colour) << '\n';
            for (const PrintedEntry& entry : day.entries)
                out << "  " << entry.line() << '\n';
        }
    }
}

}  // namespace

void printMonth(const MonthPage& month, bool colour, QTextStream& out)
{
    out << marked(month.title, Bold, colour) << '\n';
    printWeeks(month, colour, out);
    printDays(month, colour, out);
}

}  // namespace pindor
