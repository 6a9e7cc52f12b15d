#include "linefindings.h"

#include "calendar/dates.h"
#include "linechars.h"
#include "occurrences.h"

#include <QHash>
#include <algorithm>

namespace pindor {

namespace {

struct CodeText {
    FindingCode code;
    const char* name;
    const char* reason;  // UTF-8
};

const CodeText CodeTexts[] = {
    {FindingCode::DateForm, "date-form", "Beginnt wie ein Datum, passt aber zu keiner Zeilenart"},
    {FindingCode::YearMissing, "year-missing", "Diese Zeilenart braucht ein Datum mit Jahr"},
    {FindingCode::NoSuchDate, "no-such-date", "Dieses Datum gibt es nicht"},
    {FindingCode::KindFields, "kind-fields",
     "Die Angaben hinter dem Kennzeichen ergeben keinen Termin"},
    {FindingCode::NoSuchTime, "no-such-time", "Diese Uhrzeit gibt es nicht"},
    {FindingCode::TimeUnread, "time-unread",
     "Die Uhrzeit hinter &time= ist nicht lesbar (hh:mm), der Termin gilt für 00:00"},
    {FindingCode::UnknownVariable, "unknown-variable",
     "Eine Variable dieses Namens ist hier noch nicht angelegt"},
    {FindingCode::NearDirective, "near-directive", "Fast LOAD= oder USE=, aber nicht ganz"},
    {FindingCode::TextCut, "text-cut", "Der Text ist länger als 255 Zeichen, der Rest fehlt"},
    {FindingCode::FileMissing, "file-missing", "Die Datei gibt es nicht"},
    {FindingCode::FileUnreadable, "file-unreadable", "Die Datei kann nicht gelesen werden"},
    {FindingCode::LoadTooDeep, "load-too-deep",
     "Zu viele Dateien laden einander, diese wird nicht gelesen"},
    {FindingCode::UseAgain, "use-again",
     "Zu dieser Datei wurde schon gewechselt, USE= wird übergangen"},
    {FindingCode::CharBeforeDate, "char-before-date",
     "Vor dem Datum steht ein Zeichen zu viel, die Zeile gilt nicht als Termin"},
    {FindingCode::TabBeforeDate, "tab-before-date",
     "Vor dem Datum steht ein Tabulator, die Zeile gilt nicht als Termin"},
    {FindingCode::BlankBeforeMarker, "blank-before-marker",
     "Hinweis: Leerzeichen vor dem Kennzeichen, die Zeile gilt als jährlicher Termin"},
    {FindingCode::TimeLetterCase, "time-letter-case",
     "&time= ist klein zu schreiben, so bleibt die Uhrzeit Teil des Textes"},
    {FindingCode::DateOutOfRange, "date-out-of-range",
     "Der Abstand führt aus den Jahren 1 bis 9999 hinaus, der Termin entfällt"},
    {FindingCode::CalendarUnreadable, "calendar-unreadable",
     "Diese Datei enthält keinen lesbaren Kalender"},
    {FindingCode::EventNoStart, "event-no-start",
     "Dieser Termin hat keinen Beginn (DTSTART) und fehlt"},
    {FindingCode::UnknownZone, "unknown-zone",
     "Diese Zeitzone ist unbekannt, die Zeit gilt als Ortszeit"},
    {FindingCode::InvalidUtf8, "invalid-utf8",
     "Diese Zeile ist kein gültiges UTF-8, falsche Zeichen sind ersetzt"},
};

const CodeText& codeText(FindingCode code)
{
    return *std::find_if(std::begin(CodeTexts), std::end(CodeTexts),
                         [code](const CodeText& entry) { return entry.code == code; });
}

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}

// A variable without a name is still stored, but no line can refer to it.
bool fieldsAreComplete(const DateLine& line)
{
    if (line.kind == LineKind::Variable)
        return !line.varName.isEmpty();
    return fieldsGiveADate(line);
}

// Lines users write as comments.
bool isWrittenAsComment(QStringView line)
{
    return line.startsWith(u';') || line.startsWith(u"//");
}

// A project date whose offset leads before 1 January 1 or after 31 December 9999.
bool offsetLeavesTheYears(const DateLine& line)
{
    if (line.kind != LineKind::Project)
        return false;
    const std::optional<DayNumber> base = baseDate(line);
    if (!base)
        return false;
    const long long day = *base + line.offset;
    return day < MinDay || day > MaxDay;
}

// "&time=" written in other letter case ("&Time=09:30"): the evaluation keeps it as text.
bool hasTimeMarkerInOtherCase(QStringView entry)
{
    // Most lines hold no "&" at all: that is looked for first.
    return entry.contains(u'&') && entry.contains(TimeSuffixMarker, Qt::CaseInsensitive);
}

// A yearly entry whose text begins with another kind's marker and what that kind takes, after a
// blank in column 11: "17.12.2026 ! Text" was meant as "17.12.2026! Text".
bool hasBlankBeforeMarker(QStringView entry, const DateLine& line)
{
    constexpr qsizetype MarkerColumn = 10;
    if (line.kind != LineKind::Yearly || charAt(entry, MarkerColumn) != u' ' ||
        !QStringView(u"!#+-$*%=").contains(charAt(entry, MarkerColumn + 1)))
        return false;
    QString meant = entry.first(MarkerColumn).toString();
    meant += entry.sliced(MarkerColumn + 1);
    const std::optional<DateLine> other = parseDateLine(meant);
    if (!other || other->kind == LineKind::Yearly)
        return false;
    const bool offsetMissing = other->kind == LineKind::Project && !other->hasOffset;
    return !offsetMissing && dateExists(*other) && fieldsAreComplete(*other);
}

// Blanks and tabs, or one other character, before a line that would be a date line.
std::optional<FindingCode> somethingBeforeDate(QStringView line)
{
    qsizetype start = 0;
    bool tab = false;
    while (start < line.size() && isBlank(line[start])) {
        tab = tab || line[start] == u'\t';
        ++start;
    }
    if (start == 0)
        start = 1;
    if (start >= line.size() || !parseDateLine(line.sliced(start)))
        return std::nullopt;
    return tab ? FindingCode::TabBeforeDate : FindingCode::CharBeforeDate;
}

bool beginsLikeADate(QStringView line)
{
    return isAsciiDigit(charAt(line, 0)) ||
           (charAt(line, 0) == u' ' && isAsciiDigit(charAt(line, 1)));
}

// Letters swapped, one added, one left out or one changed: "LAOD", "LOD", "LOADD", "USW".
bool withinOneEdit(QStringView word, QLatin1StringView keyword)
{
    const qsizetype n = word.size();
    const qsizetype m = keyword.size();
    if (std::abs(n - m) > 1)
        return false;
    // Optimal string alignment distance: small words, a small table.
    std::vector<int> d(std::size_t((n + 1) * (m + 1)));
    auto at = [&](qsizetype i, qsizetype j) -> int& { return d[std::size_t(i * (m + 1) + j)]; };
    for (qsizetype i = 0; i <= n; ++i)
        at(i, 0) = int(i);
    for (qsizetype j = 0; j <= m; ++j)
        at(0, j) = int(j);
    for (qsizetype i = 1; i <= n; ++i) {
        for (qsizetype j = 1; j <= m; ++j) {
            const int cost = word[i - 1] == QLatin1Char(keyword[j - 1]) ? 0 : 1;
            at(i, j) = std::min({at(i - 1, j) + 1, at(i, j - 1) + 1, at(i - 1, j - 1) + cost});
            if (i > 1 && j > 1 && word[i - 1] == QLatin1Char(keyword[j - 2]) &&
                word[i - 2] == QLatin1Char(keyword[j - 1]))
                at(i, j) = std::min(at(i, j), at(i - 2, j - 2) + 1);
        }
    }
    return at(n, m) <= 1;
}

// A keyword in any letter case, perhaps indented or with a blank before "=", or ":" for "=".
bool isNearDirective(QStringView line)
{
    qsizetype i = 0;
    while (isBlank(charAt(line, i)))
        ++i;
    const qsizetype wordStart = i;
    while (i < line.size() && line[i].unicode() < 0x80 && line[i].isLetter())
        ++i;
    const qsizetype wordLength = i - wordStart;
    while (isBlank(charAt(line, i)))
        ++i;
    const QChar separator = charAt(line, i);
    // Most comment lines end here, before a word is copied.
    constexpr qsizetype ShortestWord = 2;  // "US" for "USE"
    constexpr qsizetype LongestWord = 5;   // "LOADD" for "LOAD"
    if ((separator != u'=' && separator != u':') || wordLength < ShortestWord ||
        wordLength > LongestWord)
        return false;
    const QString word = line.sliced(wordStart, wordLength).toString().toUpper();
    return withinOneEdit(word, QLatin1StringView("LOAD")) ||
           withinOneEdit(word, QLatin1StringView("USE"));
}

// A word directly followed by a kind marker and what that marker takes: "Ostrn+1 Ostermontag",
// "Messe! Aufbau". Text such as "Kaffee-Pause" or "Preis=5" is no reference.
bool looksLikeVariableReference(QStringView line)
{
    if (!charAt(line, 0).isLetter())
        return false;
    qsizetype i = 1;
    while (i < line.size() && line[i].isLetterOrNumber())
        ++i;
    constexpr qsizetype ShortestName = 2;
    if (i < ShortestName)
        return false;
    const QChar marker = charAt(line, i);
    const QChar next = charAt(line, i + 1);
    switch (marker.unicode()) {
        case u'!':
        case u'#':
            return true;
        case u'+':
        case u'-':
        case u'*':
        case u'%':
            return isAsciiDigit(next);
        case u'$':
            return isAsciiDigit(next) || next == u'+' || next == u'-';
        default:
            return false;
    }
}

}  // namespace

QLatin1StringView findingCodeName(FindingCode code)
{
    return QLatin1StringView(codeText(code).name);
}

QString findingReason(FindingCode code)
{
    return QString::fromUtf8(codeText(code).reason);
}

QString findingsCountText(std::size_t count)
{
    if (count == 1)
        return QStringLiteral("1 Zeile nicht verstanden");
    return QStringLiteral("%1 Zeilen nicht verstanden").arg(count);
}

std::vector<FindingCode> dateLineFindings(QStringView entry, const DateLine& line,
                                          const TimeSuffix& time)
{
    std::vector<FindingCode> codes;
    if (!dateExists(line))
        codes.push_back(FindingCode::NoSuchDate);
    if (!fieldsAreComplete(line))
        codes.push_back(FindingCode::KindFields);
    if (offsetLeavesTheYears(line))
        codes.push_back(FindingCode::DateOutOfRange);
    if (hasBlankBeforeMarker(entry, line))
        codes.push_back(FindingCode::BlankBeforeMarker);
    if (!time.isTimeOfDay())
        codes.push_back(FindingCode::NoSuchTime);
    if (time.unread)
        codes.push_back(FindingCode::TimeUnread);
    if (hasTimeMarkerInOtherCase(entry))
        codes.push_back(FindingCode::TimeLetterCase);
    if (line.textCut)
        codes.push_back(FindingCode::TextCut);
    return codes;
}

std::optional<FindingCode> commentLineFinding(QStringView line)
{
    if (isWrittenAsComment(line))
        return std::nullopt;
    if (beginsLikeADate(line)) {
        if (isDateBlockMissingYearForKind(line))
            return FindingCode::YearMissing;
        return FindingCode::DateForm;
    }
    if (const auto before = somethingBeforeDate(line))
        return before;
    if (isNearDirective(line))
        return FindingCode::NearDirective;
    if (looksLikeVariableReference(line))
        return FindingCode::UnknownVariable;
    return std::nullopt;
}

void sortInFileOrder(std::vector<LineFinding>& findings)
{
    QHash<QString, int> fileOrder;
    for (const LineFinding& finding : findings)
        fileOrder.insert(finding.file, fileOrder.value(finding.file, int(fileOrder.size())));
    std::stable_sort(findings.begin(), findings.end(),
                     [&fileOrder](const LineFinding& a, const LineFinding& b) {
                         const int fileA = fileOrder.value(a.file);
                         const int fileB = fileOrder.value(b.file);
                         if (fileA != fileB)
                             return fileA < fileB;
                         return a.lineNumber < b.lineNumber;
                     });
}

}  // namespace pindor
