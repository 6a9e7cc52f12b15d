/*
 * Turns day numbers and times into German text and reads the short date back. formatDateTime scans
 * the format once from left to right. It measures each run of a code letter, ignoring case, and
 * emits one field for it. Names come from fixed tables indexed by month or by ISO weekday.
 * shortDate and parseShortDate are the two directions of the dd.mm.yyyy form.
 */
#include "dateformat.h"

#include "dates.h"

#include <array>

namespace pindor {

namespace {

// Indexed by month minus one, after the caller has checked the month is between 1 and 12.
const std::array<const char*, 12> MonthNames = {"Januar",    "Februar", "M\u00e4rz", "April",
                                                "Mai",       "Juni",    "Juli",      "August",
                                                "September", "Oktober", "November",  "Dezember"};
// Indexed by the ISO weekday minus one, with Monday as 1 and Sunday as 7.
const std::array<const char*, 7> WeekdayNames = {"Montag",  "Dienstag", "Mittwoch", "Donnerstag",
                                                 "Freitag", "Samstag",  "Sonntag"};
const std::array<const char*, 7> WeekdayShortNames = {"Mo", "Di", "Mi", "Do", "Fr", "Sa", "So"};

QString twoDigits(int value)
{
    return QString::number(value).rightJustified(2, u'0');
}

// Length of the run of `c` (case-insensitive) at `pos`.
int runLength(const QString& format, qsizetype pos, QChar c)
{
    int n = 0;
    while (pos + n < format.size() && format[pos + n].toLower() == c)
        ++n;
    return n;
}

}  // namespace

QString germanMonthName(int month)
{
    if (month < 1 || month > 12)
        return {};
    return QString::fromUtf8(MonthNames[month - 1]);
}

QString germanWeekdayName(Weekday weekday)
{
    if (!weekday.ok())
        return {};
    return QString::fromUtf8(WeekdayNames[weekday.iso_encoding() - 1]);
}

QString germanWeekdayShortName(Weekday weekday)
{
    if (!weekday.ok())
        return {};
    return QString::fromUtf8(WeekdayShortNames[weekday.iso_encoding() - 1]);
}

QString formatDateTime(const QString& format, DateTime value)
{
    const YearMonthDay ymd = toYmd(value.day());
    const Weekday weekday = weekdayOf(value.day());
    QString out;
    bool afterHour = false;  // "m" right after an hour means minutes
    qsizetype i = 0;
    while (i < format.size()) {
        const QChar c = format[i].toLower();
        // A quote copies everything up to the matching quote of the same kind. An unclosed quote
        // copies the rest of the format.
        if (format[i] == u'"' || format[i] == u'\'') {
            const qsizetype end = format.indexOf(format[i], i + 1);
            const qsizetype stop = end < 0 ? format.size() : end;
            out += format.mid(i + 1, stop - i - 1);
            i = stop + 1;
            continue;
        }
        const int n = runLength(format, i, c);
        switch (c.unicode()) {
            case 'd':
                if (n >= 4)
                    out += germanWeekdayName(weekday);
                else if (n == 3)
                    out += germanWeekdayShortName(weekday);
                else if (n == 2)
                    out += twoDigits(ymd.day);
                else
                    out += QString::number(ymd.day);
                // At most four letters are taken, so "ddddd" gives the weekday name followed by a
                // day number from the fifth d.
                i += std::min(n, 4);
                continue;
            case 'm':
                // The flag survives characters in between, so in "hh:mm" the mm after the colon
                // gives minutes. The flag is cleared only when used, and "mmm" after an hour is
                // still a month.
                if (afterHour && n <= 2) {
                    out += n == 2 ? twoDigits(value.minute()) : QString::number(value.minute());
                    afterHour = false;
                } else if (n >= 4) {
                    out += germanMonthName(ymd.month);
                } else if (n == 3) {
                    out += germanMonthName(ymd.month).left(3);
                } else {
                    out += n == 2 ? twoDigits(ymd.month) : QString::number(ymd.month);
                }
                i += std::min(n, 4);
                continue;
            case 'y':
                // The whole run is consumed. Three or more letters give the year padded to four
                // digits, and fewer give its last two digits.
                out += n >= 3 ? QString::number(ymd.year).rightJustified(4, u'0')
                              : twoDigits(ymd.year % 100);
                i += n;
                continue;
            case 'h':
                out += n >= 2 ? twoDigits(value.hour()) : QString::number(value.hour());
                afterHour = true;
                i += std::min(n, 2);
                continue;
            case 'n':
                out += n >= 2 ? twoDigits(value.minute()) : QString::number(value.minute());
                i += std::min(n, 2);
                continue;
            case '/':
                out += u'.';
                break;
            case ':':
                out += u':';
                break;
            default:
                out += format[i];
                break;
        }
        ++i;
    }
    return out;
}

QString shortDate(DayNumber day)
{
    // "/" becomes the dot, so day 5 of month 3 comes out as 05.03. followed by the four-digit
    // year.
    return formatDateTime(QStringLiteral("dd/mm/yyyy"), DateTime::fromDay(day));
}

std::optional<DayNumber> parseShortDate(const QString& text)
{
    const QStringList parts = text.trimmed().split(u'.');
    if (parts.size() != 3)
        return std::nullopt;
    bool okDay = false, okMonth = false, okYear = false;
    const int day = parts[0].toInt(&okDay);
    const int month = parts[1].toInt(&okMonth);
    const int year = parts[2].toInt(&okYear);
    // The year must be exactly four characters, while one or two digits suffice for day and month.
    // validDayNumber then rejects days the month lacks, such as 31.04.
    if (!okDay || !okMonth || !okYear || parts[2].size() != 4)
        return std::nullopt;
    return validDayNumber(year, month, day);
}

}  // namespace pindor
