/*
 * Reads the fixed-column lines of an appointment file. Each line has a date block "dd.mm.yyyy" in
 * columns 0 to 9, a marker in column 10 that chooses the kind, and the fields and text from column
 * 11 on. parseDateLine reads the date block, lets kindOfMarker pick the kind, and hands the line
 * to one reader per kind, which fills a DateLine. Beside this sit readers for USE= and LOAD=
 * lines, the cutting of a time suffix, and VariableTable. VariableTable is a trie over upper-cased
 * variable names, through which replaceVariableReference swaps a name at the start of a line for
 * the variable's date.
 */
#include "appointmentline.h"

#include "calendar/dates.h"
#include "linechars.h"

#include <QSet>
#include <algorithm>

namespace pindor {

namespace {

// At most 255 characters of text are kept, and readText counts a surrogate pair as one character.
constexpr qsizetype MaxTextLength = 255;

// Columns of the date block and the marker block, 0-based.
constexpr qsizetype DayColumn = 0;
constexpr qsizetype FirstDotColumn = 2;
constexpr qsizetype MonthColumn = 3;
constexpr qsizetype SecondDotColumn = 5;
constexpr qsizetype YearColumn = 6;
constexpr qsizetype YearWidth = 4;
constexpr qsizetype MarkerColumn = 10;
constexpr qsizetype FieldColumn = 11;

// The result is only meaningful after isAsciiDigit has accepted `c`.
int digitValue(QChar c)
{
    return c.unicode() - u'0';
}

// Two characters as a decimal number; a blank may stand in place of the leading zero.
std::optional<int> twoDigitNumber(QStringView line, qsizetype at)
{
    // For example, " 7" and "07" both give 7, while "7 " gives nothing, because the second
    // character must always be a digit.
    if (at + 2 > line.size())
        return std::nullopt;
    const QChar first = line[at];
    const QChar second = line[at + 1];
    if (!isAsciiDigit(second))
        return std::nullopt;
    if (first == u' ')
        return digitValue(second);
    if (!isAsciiDigit(first))
        return std::nullopt;
    return digitValue(first) * 10 + digitValue(second);
}

// Hours or minutes of a time suffix: two characters as above, or the one digit left where the
// line ends ("&time=09:3" is 09:03).
std::optional<int> timeField(QStringView line, qsizetype at)
{
    if (at + 1 == line.size() && isAsciiDigit(line[at]))
        return digitValue(line[at]);
    return twoDigitNumber(line, at);
}

// 0 when the year columns are not four digits.
int readYear(QStringView line)
{
    // A line too short for four year digits, or one with a non-digit in those columns, reads as no
    // year (0). "0000" becomes InvalidYear, so kindOfMarker still counts it as a year.
    if (line.size() < YearColumn + YearWidth)
        return 0;
    int year = 0;
    for (qsizetype i = YearColumn; i < YearColumn + YearWidth; ++i) {
        if (!isAsciiDigit(line[i]))
            return 0;
        year = year * 10 + digitValue(line[i]);
    }
    return year == 0 ? DateLine::InvalidYear : year;
}

struct DigitRun {
    long long value = 0;   // capped at DateLine::MaxOffset
    qsizetype length = 0;  // number of digits read
    qsizetype end = 0;     // index after the last digit
    bool empty() const { return length == 0; }
};

// The longest run of digits from `from` on, continuing the number `leading` already read.
DigitRun readDigits(QStringView line, qsizetype from, long long leading = 0)
{
    DigitRun run;
    run.value = leading;
    qsizetype i = from;
    while (i < line.size() && isAsciiDigit(line[i])) {
        // The cap stops a long run of digits from overflowing. Once the value reaches MaxOffset it
        // stays there, while `length` and `end` still count every digit.
        run.value = std::min(run.value * 10 + digitValue(line[i]), DateLine::MaxOffset);
        ++i;
    }
    run.end = i;
    run.length = i - from;
    return run;
}

bool isBlankOrControl(QChar c)
{
    const char16_t u = c.unicode();
    // Treats as blank the space and the C0 controls, DEL, and the C1 controls; 0xA0 is not among
    // them.
    return u <= 0x20 || (u >= 0x7F && u <= 0x9F);
}

QStringView trimBlanksAndControls(QStringView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isBlankOrControl(text[begin]))
        ++begin;
    while (end > begin && isBlankOrControl(text[end - 1]))
        --end;
    return text.sliced(begin, end - begin);
}

// The length in UTF-16 units of the first `count` characters: a character beyond the basic plane
// counts once and is never cut in half.
qsizetype firstCharactersLength(QStringView text, qsizetype count)
{
    qsizetype i = 0;
    // For example, with `count` 2 and a text made of a surrogate pair followed by "ab", the result
    // is 3.
    for (qsizetype characters = 0; characters < count && i < text.size(); ++characters) {
        const bool pair =
            text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
        i += pair ? 2 : 1;
    }
    return i;
}

void readText(QStringView line, qsizetype start, DateLine& entry)
{
    if (start >= line.size())
        return;
    const QStringView text = line.sliced(start);
    const qsizetype kept = firstCharactersLength(text, MaxTextLength);
    entry.text = trimBlanksAndControls(text.first(kept));
    // The text counts as cut only when something other than blanks and controls lies beyond the
    // kept part. Trailing blanks past 255 characters therefore do not set `textCut`.
    entry.textCut = kept < text.size() && !trimBlanksAndControls(text.sliced(kept)).isEmpty();
}

// The upper case of the character at i, written to out; returns how many units it took (1 or 2).
qsizetype upperAt(QStringView text, qsizetype i, char16_t out[2])
{
    const QChar c = text[i];
    if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
        // A pair is upper-cased as one code point. When the upper case falls in the basic plane,
        // the pair is kept as it was, so the output always takes exactly as many units as the
        // input.
        const char32_t upper = QChar::toUpper(QChar::surrogateToUcs4(c, text[i + 1]));
        if (QChar::requiresSurrogates(upper)) {
            out[0] = QChar::highSurrogate(upper);
            out[1] = QChar::lowSurrogate(upper);
        } else {
            out[0] = c.unicode();
            out[1] = text[i + 1].unicode();
        }
        return 2;
    }
    out[0] = c.toUpper().unicode();
    return 1;
}

// An ASCII keyword in capitals at the start of the line, in any letter case.
bool startsWithKeyword(QStringView line, QLatin1StringView keyword)
{
    if (line.size() < keyword.size())
        return false;
    for (qsizetype i = 0; i < keyword.size(); ++i) {
        // Each character of the line is upper-cased before the comparison, so "load=" and "Load="
        // both match "LOAD=".
        if (line[i].toUpper() != QLatin1Char(keyword[i]))
            return false;
    }
    return true;
}

void readProject(QStringView line, DateLine& entry)
{
    const DigitRun digits = readDigits(line, FieldColumn);
    entry.hasOffset = !digits.empty();
    // The marker decides the sign. For example, "01.02.2026+12 Text" reads the digits "12" from
    // column 11, which gives offset 12, and the text from column 14.
    entry.offset = line[MarkerColumn] == u'-' ? -digits.value : digits.value;
    readText(line, digits.end + 1, entry);  // the separator is dropped
}

void readPeriod(QStringView line, DateLine& entry)
{
    // Column 12 holds the sign or the first digit; the run of digits goes on from column 13.
    const QChar lead = charAt(line, FieldColumn);
    const bool leadIsDigit = isAsciiDigit(lead);
    // A leading digit starts the number, so "$12 X" gives 12. A sign needs at least one digit
    // after it, as in "$+5 Text", which gives 5. An offset of 0 leaves `hasOffset` false.
    const DigitRun digits = readDigits(line, FieldColumn + 1, leadIsDigit ? digitValue(lead) : 0);
    if (leadIsDigit || ((lead == u'+' || lead == u'-') && !digits.empty())) {
        entry.offset = lead == u'-' ? -digits.value : digits.value;
        entry.hasOffset = entry.offset != 0;
    }
    readText(line, digits.end + 1, entry);  // the separator is dropped
}

void readCycle(QStringView line, DateLine& entry)
{
    const DigitRun digits = readDigits(line, FieldColumn);
    entry.hasOffset = !digits.empty();
    entry.offset = digits.value;
    // In "*14 Text", the text starts at the blank that follows the digits, and readText trims that
    // blank away.
    readText(line, digits.end, entry);  // no separator: the text follows the digits
}

void readMonthly(QStringView line, DateLine& entry, int rawYear)
{
    const QChar weekChar = charAt(line, FieldColumn);
    entry.week = isAsciiDigit(weekChar) ? digitValue(weekChar) : -1;

    // Old form "%4 Text": every month, on the weekday of the line's own date.
    if (isAsciiDigit(weekChar) && charAt(line, FieldColumn + 1) == u' ') {
        entry.interval = 1;
        entry.weekdayOfDate = true;
        entry.weekday = weekdayOf(dayNumber(rawYear, entry.month, entry.day));
        entry.monthlyValid = true;
        readText(line, FieldColumn + 2, entry);
        return;
    }

    const char16_t letter = charAt(line, FieldColumn + 1).unicode();
    const QChar weekdayChar = charAt(line, FieldColumn + 2);
    const std::optional<Weekday> weekday =
        isAsciiDigit(weekdayChar) ? weekdayFromIsoNumber(digitValue(weekdayChar)) : std::nullopt;
    // Letters A to L give intervals of 1 to 12 months, so "%2C3" means week 2, every third month,
    // on ISO weekday 3. If the letter or the weekday is not valid, `monthlyValid` stays false, but
    // the text is still read.
    const bool letterValid = letter >= u'A' && letter <= u'L';
    if (letterValid && weekday) {
        entry.interval = letter - u'A' + 1;
        entry.weekday = *weekday;
        entry.monthlyValid = true;
    }
    readText(line, FieldColumn + 3, entry);
}

void readVariable(QStringView line, DateLine& entry)
{
    // `std::min` keeps the slice in range for a line that ends before column 11. For example,
    // "=Var3,1" gives the name "VAR3" and a show flag of 1. A missing or non-digit flag gives 0.
    const QStringView rest = line.sliced(std::min(FieldColumn, line.size()));
    const qsizetype comma = rest.indexOf(u',');
    entry.varName = upperKeepLength(comma < 0 ? rest : rest.first(comma));
    const QChar flag = comma < 0 ? QChar() : charAt(rest, comma + 1);
    entry.varShow = isAsciiDigit(flag) ? digitValue(flag) : 0;
}

std::optional<LineKind> kindOfMarker(QChar marker, bool hasYear)
{
    // The Period and Holiday markers, and any other character, which makes a yearly line, work
    // with or without a year. The five markers that set `yearOnly` drop a line that has no year.
    std::optional<LineKind> yearOnly;
    switch (marker.unicode()) {
        case u'$':
            return LineKind::Period;
        case u'#':
            return LineKind::Holiday;
        case u'!':
            yearOnly = LineKind::Once;
            break;
        case u'+':
        case u'-':
            yearOnly = LineKind::Project;
            break;
        case u'*':
            yearOnly = LineKind::Cycle;
            break;
        case u'%':
            yearOnly = LineKind::Monthly;
            break;
        case u'=':
            yearOnly = LineKind::Variable;
            break;
        default:
            return LineKind::Yearly;
    }
    if (!hasYear)
        return std::nullopt;  // these kinds need a full date
    return yearOnly;
}

void formatTwoDigits(QChar* out, int value)
{
    // `/ 10 % 10` keeps only the tens digit, so a value above 99 still writes two digits.
    out[0] = QChar(u'0' + value / 10 % 10);
    out[1] = QChar(u'0' + value % 10);
}

// "dd.mm.yyyy" with ASCII digits, whatever the locale.
QString shortNumericDate(DayNumber day)
{
    const YearMonthDay ymd = toYmd(day);
    QString text(10, u'.');
    QChar* out = text.data();
    formatTwoDigits(out, ymd.day);
    formatTwoDigits(out + 3, ymd.month);
    // A year outside 0 to 9999 is clamped, so the year always fits in four digits.
    const int year = std::clamp(ymd.year, 0, 9999);
    formatTwoDigits(out + 6, year / 100);
    formatTwoDigits(out + 8, year % 100);
    return text;
}

}  // namespace

std::optional<QString> useDirectivePath(QStringView line)
{
    static constexpr QLatin1StringView keyword("USE=");
    if (!startsWithKeyword(line, keyword))
        return std::nullopt;
    // The rest after the keyword is returned untrimmed, and it may be empty.
    return line.sliced(keyword.size()).toString();
}

TimeSuffix cutTimeSuffix(QStringView& line)
{
    constexpr QStringView marker = TimeSuffixMarker;
    // Every line is searched: looking for the first character alone is much quicker.
    qsizetype at = line.indexOf(marker.front());
    // A hit on the first character alone is checked against the whole marker. If it fails, the
    // search resumes one character further on.
    while (at >= 0 && !line.sliced(at).startsWith(marker))
        at = line.indexOf(marker.front(), at + 1);
    if (at < 0)
        return {};
    const std::optional<int> hours = timeField(line, at + marker.size());
    const std::optional<int> minutes = timeField(line, at + marker.size() + 3);
    // The line is cut at the marker even when the time does not parse. In that case the result is
    // 0:00 with its third field set.
    line.truncate(at);
    if (!hours || !minutes)
        return {0, 0, true};
    return {*hours, *minutes};
}

std::optional<LoadDirective> loadDirective(QStringView line)
{
    static constexpr QLatin1StringView keyword("LOAD=");
    if (!startsWithKeyword(line, keyword))
        return std::nullopt;
    // Only the whole rest is trimmed. For example, "load= daten/Messe.ini,Messe" gives the path
    // "daten/Messe.ini" and the label "Messe". Without a comma, the label is empty.
    const QStringView rest = trimBlanksAndControls(line.sliced(keyword.size()));
    const qsizetype comma = rest.indexOf(u',');
    if (comma < 0)
        return LoadDirective{rest.toString(), QString()};
    return LoadDirective{rest.first(comma).toString(), rest.sliced(comma + 1).toString()};
}

std::optional<WeekdayInMonth> DateLine::weekdayInMonth() const
{
    constexpr int FifthWhereThereIsOne = 6;
    if (week == FifthWhereThereIsOne)
        return weekday[5];
    return weekdayInMonthAt(week, weekday);
}

namespace {

struct DateBlock {
    int day = 0;
    int month = 0;
    int year = 0;  // as DateLine::year
};

std::optional<DateBlock> readDateBlock(QStringView line)
{
    if (line.size() <= SecondDotColumn)
        return std::nullopt;
    // The line needs at least six characters, with both dots in place, before the numbers are
    // read.
    if (line[FirstDotColumn] != u'.' || line[SecondDotColumn] != u'.')
        return std::nullopt;
    const std::optional<int> day = twoDigitNumber(line, DayColumn);
    const std::optional<int> month = twoDigitNumber(line, MonthColumn);
    if (!day || !month)
        return std::nullopt;
    return DateBlock{*day, *month, readYear(line)};
}

}  // namespace

bool isDateBlockMissingYearForKind(QStringView line)
{
    const std::optional<DateBlock> block = readDateBlock(line);
    // True only for a well-formed date block whose marker needs the year that the block lacks.
    return block && !kindOfMarker(charAt(line, MarkerColumn), block->year != 0);
}

std::optional<DateLine> parseDateLine(QStringView line)
{
    const std::optional<DateBlock> block = readDateBlock(line);
    if (!block)
        return std::nullopt;
    const std::optional<LineKind> kind = kindOfMarker(charAt(line, MarkerColumn), block->year != 0);
    if (!kind)
        return std::nullopt;

    DateLine entry;
    entry.kind = *kind;
    entry.day = block->day;
    entry.month = block->month;
    entry.year = block->year;
    const int year = block->year;
    switch (entry.kind) {
        case LineKind::Yearly:
            readText(line, MarkerColumn, entry);
            break;
        case LineKind::Once:
        case LineKind::Holiday:
            readText(line, FieldColumn, entry);
            break;
        case LineKind::Project:
            readProject(line, entry);
            break;
        case LineKind::Period:
            readPeriod(line, entry);
            break;
        case LineKind::Cycle:
            readCycle(line, entry);
            break;
        case LineKind::Monthly:
            // A year below zero is passed as 0 to the weekday calculation.
            readMonthly(line, entry, std::max(year, 0));
            break;
        case LineKind::Variable:
            readVariable(line, entry);
            break;
    }
    return entry;
}

void VariableTable::clear()
{
    variables_.clear();
    // Node 0 is the root and is always present. Each node's entry holds the index of the first
    // variable whose name ends there, or -1.
    firstVariableEndingAt_.assign(1, -1);
    children_.clear();
}

void VariableTable::append(TVariablenListe variable)
{
    const int index = int(variables_.size());
    // A name whose length is not VarLen never matches, nor does an empty one.
    if (!variable.VarName.isEmpty() && variable.VarLen == variable.VarName.size()) {
        int node = 0;
        for (const QChar c : std::as_const(variable.VarName)) {
            int child = childOf(node, c.unicode());
            if (child < 0) {
                child = int(firstVariableEndingAt_.size());
                firstVariableEndingAt_.push_back(-1);
                children_.insert(edgeKey(node, c.unicode()), child);
            }
            node = child;
        }
        // Only the first definition of a name claims its node, so a later duplicate never wins a
        // lookup.
        if (firstVariableEndingAt_[size_t(node)] < 0)
            firstVariableEndingAt_[size_t(node)] = index;
    }
    variables_.push_back(std::move(variable));
}

QStringList VariableTable::distinctNames() const
{
    QStringList names;
    QSet<QString> seen;
    for (const TVariablenListe& variable : variables_) {
        // Each name appears once, in the order of its first definition.
        if (!variable.VarName.isEmpty() && !seen.contains(variable.VarName)) {
            seen.insert(variable.VarName);
            names.append(variable.VarName);
        }
    }
    return names;
}

int VariableTable::childOf(int node, char16_t unit) const
{
    // An edge is looked up by its node and one UTF-16 unit packed into a single key; -1 means
    // there is no such edge.
    return children_.value(edgeKey(node, unit), -1);
}

const TVariablenListe* VariableTable::findPrefix(QStringView line) const
{
    // Of all names that the upper-cased line begins with, the one defined first.
    int first = -1;
    int node = 0;
    qsizetype i = 0;
    while (i < line.size()) {
        char16_t upper[2];
        // Each character is upper-cased before the walk, so a line matches the stored names in any
        // letter case. A pair walks two edges, one for each unit.
        const qsizetype n = upperAt(line, i, upper);
        for (qsizetype k = 0; k < n; ++k) {
            node = childOf(node, upper[k]);
            if (node < 0)
                return first < 0 ? nullptr : &variables_[size_t(first)];
            const int ending = firstVariableEndingAt_[size_t(node)];
            // For example, with "VAR1" defined at index 0 and "VAR" at index 1, the line "VAR12"
            // first keeps 1 at the node for "VAR", then 0 at "VAR1", and stops at "2", which
            // returns VAR1.
            if (ending >= 0 && (first < 0 || ending < first))
                first = ending;
        }
        i += n;
    }
    return first < 0 ? nullptr : &variables_[size_t(first)];
}

std::optional<QString> replaceVariableReference(QStringView line, const VariableTable& variables)
{
    const TVariablenListe* variable = variables.findPrefix(line);
    if (!variable)
        return std::nullopt;
    QString result = shortNumericDate(variable->VarDatum.day());
    // Everything after the name's VarLen units is kept. So "VAR0+3 Text", with VAR0 on 5 March
    // 2026, becomes "05.03.2026+3 Text", and with VarShow 1 it also gets " {VAR0}".
    result += line.sliced(variable->VarLen);
    if (variable->VarShow == 1) {
        result += QLatin1StringView(" {");
        result += variable->VarName;
        result += u'}';
    }
    return result;
}

QString upperKeepLength(QStringView text)
{
    // The uninitialized buffer is filled completely, because upperAt writes exactly as many units
    // as it consumes.
    QString result(text.size(), Qt::Uninitialized);
    QChar* out = result.data();
    qsizetype i = 0;
    while (i < text.size()) {
        char16_t upper[2];
        const qsizetype n = upperAt(text, i, upper);
        for (qsizetype k = 0; k < n; ++k)
            out[i + k] = QChar(upper[k]);
        i += n;
    }
    return result;
}

}  // namespace pindor
