#include "entryfields.h"

#include "calendar/dateformat.h"
#include "calendar/dates.h"

#include <optional>
#include <utility>

namespace pindor {

namespace {

constexpr QStringView ErrFDatum = u"ErrFDatum";
constexpr QStringView ErrDText = u"ErrDText";
constexpr QStringView ErrZeitangabe = u"ErrZeitangabe";

// Columns (0-based) of the date "dd.mm.yyyy" and the time "hh:mm".
constexpr qsizetype DateLength = 10;
constexpr qsizetype YearStart = 6;
constexpr qsizetype YearLength = 4;
constexpr qsizetype TimeLength = 5;

bool isAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// All characters are ASCII digits (and there is at least one).
std::optional<int> digitsValue(QStringView text)
{
    if (text.isEmpty())
        return std::nullopt;
    int value = 0;
    for (QChar c : text) {
        if (!isAsciiDigit(c))
            return std::nullopt;
        value = value * 10 + (c.unicode() - u'0');
    }
    return value;
}

// Two characters as a number; a blank may stand in place of the leading zero, as the file format
// reads it.
std::optional<int> twoDigits(QStringView text)
{
    if (text.size() == 2 && text[0] == u' ')
        return digitsValue(text.sliced(1));
    return digitsValue(text);
}

bool hasDateShape(QStringView date)
{
    return date.size() == DateLength && date[2] == u'.' && date[5] == u'.';
}

// The refusal for a date "dd.mm.yyyy" whose day and month are numbers; `year` is empty when the
// date has none.
QStringView dayMonthYearRefusal(int day, int month, std::optional<int> year, bool needsYear,
                                DayNumber today)
{
    if (!year && needsYear)
        return ErrFDatum;
    const int checkedYear = year.value_or(toYmd(today).year);
    return validDayNumber(checkedYear, month, day) ? QStringView() : ErrDText;
}

bool isSeparator(QChar c)
{
    return c == u'.' || c == u':';
}

// The first `count` positions with each blank as "0". A digit typed alone before a separator is
// a single digit ("9 :30" is 09:30, "1 .1 ." is 01.01.): it moves behind its blank first.
QString blanksToZeros(QStringView text, qsizetype count)
{
    QString result = text.toString();
    for (qsizetype i = 0; i + 2 < result.size() && i + 1 < count; ++i) {
        const bool groupStart = i == 0 || isSeparator(result[i - 1]);
        if (groupStart && isAsciiDigit(result[i]) && result[i + 1] == u' ' &&
            isSeparator(result[i + 2]))
            std::swap(result[i], result[i + 1]);
    }
    for (qsizetype i = 0; i < count && i < result.size(); ++i) {
        if (result[i] == u' ')
            result[i] = u'0';
    }
    return result;
}

}  // namespace

QChar filterDateKey(QChar key)
{
    switch (key.unicode()) {
        case u'-':
        case u'/':
        case u',':
            return u'.';
        case u'+':
        case u'*':
        case u'x':
            return u'X';
        case u'.':
        case u'X':
        case u'\b':
            return key;
        default:
            return isAsciiDigit(key) ? key : QChar();
    }
}

QChar filterTimeKey(QChar key)
{
    switch (key.unicode()) {
        case u'.':
        case u'/':
        case u',':
            return u':';
        case u':':
        case u'\b':
            return key;
        default:
            return isAsciiDigit(key) ? key : QChar();
    }
}

QString maskedFieldText(QStringView shown, QChar blank)
{
    // The mask fills from the end: empty positions in front of the first filled one stay where
    // they are, so each one simply reads as a blank.
    QString text = shown.toString();
    text.replace(blank, u' ');
    return text;
}

FieldCompletion completeDate(QStringView field, bool needsYear, DayNumber today)
{
    if (field == EmptyDateField)
        return {shortDate(today), {}};
    QString text = blanksToZeros(field, YearStart - 1);
    if (!hasDateShape(text))
        return {text, ErrDText};
    std::optional<int> year = digitsValue(QStringView(text).sliced(YearStart, YearLength));
    if (!year)
        text = text.left(YearStart) + NoYear.toString();
    const std::optional<int> day = digitsValue(QStringView(text).first(2));
    const std::optional<int> month = digitsValue(QStringView(text).sliced(3, 2));
    if (!day || !month)
        return {text, year || !needsYear ? ErrDText : ErrFDatum};
    return {text, dayMonthYearRefusal(*day, *month, year, needsYear, today)};
}

FieldCompletion completeTime(QStringView field)
{
    if (field == EmptyTimeField)
        return {field.toString(), {}};
    const QString text = blanksToZeros(field, TimeLength);
    return {text, timeRefusal(text)};
}

QStringView dateRefusal(QStringView date, bool needsYear, DayNumber today)
{
    if (!hasDateShape(date))
        return ErrDText;
    const std::optional<int> day = twoDigits(date.first(2));
    const std::optional<int> month = twoDigits(date.sliced(3, 2));
    if (!day || !month)
        return ErrDText;
    return dayMonthYearRefusal(*day, *month, digitsValue(date.sliced(YearStart, YearLength)),
                               needsYear, today);
}

QStringView timeRefusal(QStringView time)
{
    if (time == EmptyTimeField)
        return {};
    if (time.size() != TimeLength || time[2] != u':')
        return ErrZeitangabe;
    const std::optional<int> hours = digitsValue(time.first(2));
    const std::optional<int> minutes = digitsValue(time.sliced(3, 2));
    if (!hours || !minutes || *hours > 23 || *minutes > 59)
        return ErrZeitangabe;
    return {};
}

}  // namespace pindor
