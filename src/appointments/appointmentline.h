#pragma once

// Reading one line of an appointment file. readAppointmentLine (linereader.h) takes these steps
// in the order of recognition: main-file switch, time suffix, variable reference, include, date
// line.

#include "calendar/weekday.h"
#include "listenitem.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <optional>
#include <vector>

namespace pindor {

enum class LineKind {
    Yearly,    // no marker: text from column 11
    Once,      // "!"
    Holiday,   // "#"
    Project,   // "+" or "-"
    Period,    // "$"
    Cycle,     // "*"
    Monthly,   // "%"
    Variable,  // "="
};

// A date line whose kind was selected (column 3 and 6 are ".", day and month are numbers, and
// the marker is allowed for a line with or without a year).
struct DateLine {
    LineKind kind = LineKind::Yearly;
    int day = 0;
    int month = 0;
    // 0: the line has no year ("xxxx", partly filled, or too short).
    // InvalidYear: four digits that are no real year ("0000"). Such a line still has a year, so
    // "!", "+" and the other kinds that need one are selected, but no occurrence exists: its base
    // date is never valid and a yearly entry must not count years from it.
    int year = 0;
    static constexpr int InvalidYear = -1;
    bool hasYear() const { return year != 0; }
    bool hasRealYear() const { return year >= 1; }

    // Project: the signed offset in days; hasOffset false when there were no digits.
    // Period: the signed duration; 0 (and hasOffset false) when missing.
    // Cycle: the cycle length; hasOffset false when there were no digits (the line yields nothing).
    // Longer digit runs are capped at MaxOffset days, far beyond the years 1 to 9999.
    long long offset = 0;
    bool hasOffset = false;
    static constexpr long long MaxOffset = 10'000'000;

    // Monthly: week w is the digit in column 12 (-1 when not a digit), interval 1..12 from the
    // letter A..L, the weekday from the digit 1 (Monday) .. 7 (Sunday). valid is false when the
    // letter or the weekday is out of range or column 14 is missing: the line then yields nothing.
    int week = -1;
    int interval = 0;
    Weekday weekday{};
    bool monthlyValid = false;
    // Old form "%4 Text": the weekday is the one of the line's own date, which must exist.
    bool weekdayOfDate = false;
    // The day of each month a monthly line falls on: week 1 to 4 the first to fourth weekday,
    // 5 the last, a hand-written 6 the fifth in the months that have one; empty for other weeks.
    std::optional<WeekdayInMonth> weekdayInMonth() const;

    // Variable definition: the name in capitals (not trimmed) and the display digit (0 if none).
    QString varName;
    int varShow = 0;

    // The entry's text: at most 255 characters from the text column, trimmed. A view into the
    // line read, which must outlive it.
    QStringView text;
    // More than blanks stood behind those 255 characters and are lost.
    bool textCut = false;
};

struct TimeSuffix {
    int hours = 0;
    int minutes = 0;
    // "&time=" was there, but hours or minutes were no number: the entry has 00:00.
    bool unread = false;
    // 24:00 and later, or minute 60 and more: the entry yields nothing.
    bool isTimeOfDay() const { return hours >= 0 && hours < 24 && minutes >= 0 && minutes < 60; }
};

// "USE=" in columns 1 to 4 (any letter case): the path, the rest of the line unchanged.
std::optional<QString> useDirectivePath(QStringView line);

// The keyword of a line's time of day: "&time=hh:mm".
inline constexpr QStringView TimeSuffixMarker = u"&time=";

// Finds the first "&time=", cuts the line there and returns hours and minutes
// (00:00 when absent or when either is not a number).
TimeSuffix cutTimeSuffix(QStringView& line);

// "LOAD=" in columns 1 to 5 (any letter case): path and label of the rest, trimmed.
struct LoadDirective {
    QString path;
    QString label;  // everything after the first ","; empty when there is none
};
std::optional<LoadDirective> loadDirective(QStringView line);

// Reads the date block, the marker and the kind's fields. Empty for a comment.
std::optional<DateLine> parseDateLine(QStringView line);
// A date block whose marker selects a kind that needs a year, without a year
// ("07.05.xxxx! Text"): parseDateLine takes it for a comment.
bool isDateBlockMissingYearForKind(QStringView line);

// The variables known so far, in order of definition, with a look-up that finds the first
// variable whose name is a prefix of a line (compared in capitals, character by character).
class VariableTable {
  public:
    void clear();
    void append(TVariablenListe variable);
    const std::vector<TVariablenListe>& list() const { return variables_; }
    // Every name once, in the order of its first definition (the one a line finds); empty names
    // are left out. REMINDER is defined again for every file read.
    QStringList distinctNames() const;
    // The first variable (in order of definition) whose VarName equals the line's first VarLen
    // characters in capitals; nullptr when none.
    const TVariablenListe* findPrefix(QStringView line) const;

  private:
    // The names form a tree of their characters, so a line is walked once, up to its longest
    // matching name, however many variables there are. Node 0 is the empty name.
    int childOf(int node, char16_t unit) const;
    static quint64 edgeKey(int node, char16_t unit) { return quint64(node) << 16 | unit; }

    std::vector<TVariablenListe> variables_;
    std::vector<int> firstVariableEndingAt_{-1};  // per node: index into variables_, or -1
    QHash<quint64, int> children_;                // edgeKey(node, unit) -> node
};

// The line with a leading variable name replaced by the variable's date ("dd.mm.yyyy") and, when
// VarShow is 1, " {NAME}" appended. Empty when no variable matches.
std::optional<QString> replaceVariableReference(QStringView line, const VariableTable& variables);

// Upper-cases character by character, so the text keeps its length ("ß" stays "ß").
QString upperKeepLength(QStringView text);

}  // namespace pindor
