/*
 * Turns one parsed date line into list items, or into a variable entry. appendOccurrences rejects
 * times that are no time of day and sends variable lines to appendVariable. Every other kind goes
 * through one LineOutput, which the kind's appender, or the Once case directly, feeds. LineOutput
 * holds the line's shared text, mark types and minute of day. It drops items outside the window's
 * days to keep or beyond the item limit, and sets the context's full flag when the limit is hit.
 * The appenders bound their loops by the window's years or moments, so long runs and short cycles
 * cost only the days near the window.
 */
#include "occurrences.h"

#include "calendar/dates.h"
#include "calendar/weekday.h"
#include "evaluation.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <iterator>
#include <span>

namespace pindor {

namespace {

constexpr std::int64_t MinutesPerDay = DateTime::MinutesPerDay;
// FirstMoment and LastMoment are the first and last minute of the supported days. appendCycle and
// appendMonthly clamp the window to them.
const DateTime FirstMoment = DateTime::fromDay(MinDay);
const DateTime LastMoment = DateTime::fromDay(MaxDay, int(MinutesPerDay - 1));

// Variable lines get an empty set. They never reach LineOutput, because appendOccurrences handles
// them before building one.
TMarkTypeSet markOf(LineKind kind)
{
    switch (kind) {
        case LineKind::Yearly:
            return mtAlways;
        case LineKind::Once:
        case LineKind::Project:
            return mtOnce;
        case LineKind::Holiday:
            return mtPublicHoliday;
        case LineKind::Period:
            return mtSession;
        case LineKind::Cycle:
        case LineKind::Monthly:
            return mtRepeat;
        case LineKind::Variable:
            break;
    }
    return {};
}

// A number's decimal digits, made without an allocation: a yearly entry's age is written for
// each of its items.
class DecimalText {
  public:
    explicit DecimalText(long long value)
    {
        // 24 chars hold any long long, sign included, so to_chars always has room; ptr marks the
        // end of the digits, and no terminator is written.
        const char* const end = std::to_chars(std::begin(ascii_), std::end(ascii_), value).ptr;
        size_ = qsizetype(end - ascii_);
        // Widening each ASCII digit to char16_t gives the UTF-16 text view() returns. The view
        // points into this object, so a temporary DecimalText lasts only to the end of its full
        // expression.
        std::copy(std::cbegin(ascii_), end, units_);
    }
    QStringView view() const { return {units_, size_}; }

  private:
    char ascii_[24];
    char16_t units_[24];
    qsizetype size_ = 0;
};

// Appends items of one line; they all share the line's text unless a suffix differs.
class LineOutput {
  public:
    // The line's text, with the context prefix, is added to the sink once, here, before any item
    // exists. The minute of day comes from the time suffix: 14:30 gives 870.
    LineOutput(const DateLine& line, const OccurrenceContext& context, ItemSink sink)
        : context_(context),
          sink_(sink),
          text_(sink.texts.add({context.prefix, line.text})),
          types_(markOf(line.kind) |
                 (context.external ? TMarkTypeSet(mtExternal) : TMarkTypeSet())),
          minuteOfDay_(context.time.hours * 60 + context.time.minutes)
    {}

    // The line's text with what follows it, kept with the items' texts.
    QStringView textWith(std::initializer_list<QStringView> suffix)
    {
        // parts[0] is the line's own text, and up to seven suffix parts follow it. A yearly age
        // uses four parts: text, " (", "44", ")".
        std::array<QStringView, 8> parts{text_};
        Q_ASSERT(suffix.size() < parts.size());
        std::copy(suffix.begin(), suffix.end(), parts.begin() + 1);
        return sink_.texts.add(std::span(parts.data(), suffix.size() + 1));
    }
    int minuteOfDay() const { return minuteOfDay_; }
    DateTime at(DayNumber day) const { return DateTime::fromDay(day, minuteOfDay_); }

    void add(DateTime when, QStringView text)
    {
        const EvaluationWindow& window = *context_.window;
        // The days-to-keep check comes before full(), so occurrences outside the window never set
        // the full flag; they are left out silently.
        if (when.day() < window.keepFirst || when.day() > window.keepLast)
            return;
        if (full())
            return;
        sink_.items.push_back({when, text, context_.entryNumber, types_, context_.origin});
    }
    // A line that stops here leaves out the rest of its occurrences: that is reported.
    bool full() const
    {
        // Checking sets *context_.full as a side effect. The loops in appendPeriod and appendCycle
        // call it in their conditions, so stopping early there is reported too.
        const bool reached = sink_.items.size() >= context_.maxItems;
        if (reached)
            *context_.full = true;
        return reached;
    }
    void add(DayNumber day) { add(at(day), text_); }
    void addIfExists(std::int64_t day)
    {
        // The wide parameter lets an offset that lands outside MinDay..MaxDay be dropped before
        // the DayNumber conversion.
        if (day >= MinDay && day <= MaxDay)
            add(DayNumber(day));
    }

  private:
    const OccurrenceContext& context_;
    ItemSink sink_;
    QStringView text_;
    TMarkTypeSet types_;
    int minuteOfDay_;
};

void appendYearly(const DateLine& line, const EvaluationWindow& window, LineOutput& out)
{
    if (line.year < 0)
        return;  // a year field that is no real year
    for (int y = window.firstYear; y <= window.lastYear; ++y) {
        // A day that does not exist in year y, such as 29 February of a common year, skips only
        // that year.
        const auto day = validDayNumber(y, line.month, line.day);
        if (!day)
            continue;
        // A yearly line written with 1980 shows " (44)" on its item in 2024.
        if (line.hasYear())
            out.add(out.at(*day), out.textWith({u" (", DecimalText(y - line.year).view(), u")"}));
        else
            out.add(*day);
    }
}

void appendHoliday(const DateLine& line, const EvaluationWindow& window, LineOutput& out)
{
    // A holiday with a year happens once, on its full date. Without a year, it recurs on its day
    // and month in each year of the window.
    if (needsBaseDate(line)) {
        if (const auto day = baseDate(line))
            out.add(*day);
        return;
    }
    if (line.year < 0)
        return;
    for (int y = window.firstYear; y <= window.lastYear; ++y) {
        if (const auto day = validDayNumber(y, line.month, line.day))
            out.add(*day);
    }
}

void appendProject(const DateLine& line, LineOutput& out)
{
    const auto base = baseDate(line);
    if (!base)
        return;
    // The offset is added in 64 bits: base day N with offset -3 gives N-3, kept only while it is a
    // supported day.
    out.addIfExists(std::int64_t(*base) + (line.hasOffset ? line.offset : 0));
}

void appendPeriod(const DateLine& line, const EvaluationWindow& window, LineOutput& out)
{
    if (!fieldsGiveADate(line))
        return;
    // A positive length d covers the base day and the d-1 days after it; a negative one covers the
    // |d|-1 days before it and the base day. So d=3 gives offsets 0..2 and d=-3 gives -2..0.
    const long long d = line.offset;
    // Days the views can never reach are not made, so a hand-written run of millions of days
    // costs no more than the days around the window.
    const long long firstOffset = d > 0 ? 0 : d + 1;
    const long long lastOffset = d > 0 ? d - 1 : 0;
    if (needsBaseDate(line)) {
        const auto base = baseDate(line);
        if (!base)
            return;
        // The offsets are clamped to the days the window can reach. A base 10 days before
        // reachFirst with offsets 0..99 starts at k=10.
        const long long from = std::max<long long>(firstOffset, window.reachFirst - *base);
        const long long to = std::min<long long>(lastOffset, window.reachLast - *base);
        for (long long k = from; k <= to && !out.full(); ++k)
            out.add(DayNumber(*base + k));
        return;
    }
    if (line.year < 0)
        return;
    std::vector<DayNumber> starts;  // the run's first day in each year of the range
    for (int y = window.firstYear; y <= window.lastYear; ++y) {
        if (const auto day = validDayNumber(y, line.month, line.day))
            starts.push_back(*day);
    }
    if (starts.empty())
        return;
    // The latest start bounds the lowest useful offset and the earliest start the highest, so k
    // covers every start that can reach the window. The per-day test below then drops days outside
    // the reach for the other starts.
    const long long from = std::max<long long>(firstOffset, window.reachFirst - starts.back());
    const long long to = std::min<long long>(lastOffset, window.reachLast - starts.front());
    for (long long k = from; k <= to && !out.full(); ++k) {
        for (const DayNumber start : starts) {
            const long long day = start + k;
            if (day >= window.reachFirst && day <= window.reachLast)
                out.add(DayNumber(day));
        }
    }
}

void appendCycle(const DateLine& line, const EvaluationWindow& window, LineOutput& out)
{
    const auto base = baseDate(line);
    // A negative length gives no items; length 0 still gives the base item below.
    if (!base || !fieldsGiveADate(line) || line.offset < 0)
        return;
    const long long n = line.offset;
    const DecimalText length(n);
    // The base day carries " [a" n "]"; the repetitions after it carry their own text, made below.
    out.add(out.at(*base), out.textWith({u" [a", length.view(), u"]"}));
    if (n == 0)
        return;  // a cycle of length 0 would never move on

    // The step is counted in minutes, so the loop walks DateTime minutes directly at the line's
    // time of day.
    const std::int64_t step = n * MinutesPerDay;
    const DateTime windowStart = std::max(window.start, FirstMoment);
    const DateTime windowEnd = std::min(window.end, LastMoment);
    std::int64_t j = out.at(*base).minutes + step;
    if (j < windowStart.minutes) {
        // Jump over the repetitions before the window in one step.
        const std::int64_t missing = windowStart.minutes - j;
        // Ceiling division lands on the first repetition at or after windowStart. With a 7-day
        // step (10080 minutes) and 15000 minutes missing, j advances 2 steps (20160).
        j += (missing + step - 1) / step * step;
    }
    const QStringView repeatText = out.textWith({u" [\u00e1", length.view(), u"]"});
    for (; j <= windowEnd.minutes && !out.full(); j += step)
        out.add(DateTime{j}, repeatText);
}

// The first month of the line's rhythm that does not end before `windowStart`: months before the
// window are skipped in whole steps, keeping the distance from the base month.
YearMonth firstMonthToCheck(YearMonth base, int step, DateTime windowStart)
{
    // With base January 2020, step 3 and a window starting in May 2020, behind is 4, rounded up to
    // 6, giving July 2020. When the base lies in or after the window's month, it is the start.
    const int behind = monthsBetween(base, yearMonthOf(windowStart.day()));
    if (behind <= 0)
        return base;
    return addMonths(base, (behind + step - 1) / step * step);
}

void appendMonthly(const DateLine& line, const EvaluationWindow& window, LineOutput& out)
{
    // Both checks must pass; fieldsGiveADate guarantees the weekdayInMonth value dereferenced
    // next.
    if (!dateExists(line) || !fieldsGiveADate(line))
        return;
    const WeekdayInMonth weekday = *line.weekdayInMonth();
    const int step = line.interval;
    const DecimalText week(line.week);
    // Step 3 with week 2 gives " [3m2]"; a negative week leaves the week digit out.
    const QStringView text = out.textWith({u" [", DecimalText(step).view(), u"m",
                                           line.week >= 0 ? week.view() : QStringView(), u"]"});
    const DateTime windowStart = std::max(window.start, FirstMoment);
    const DateTime windowEnd = std::min(window.end, LastMoment);

    const YearMonth base = yearMonth(line.year, line.month);
    const YearMonth lastMonth{MaxYear, 12};
    for (YearMonth month = firstMonthToCheck(base, step, windowStart); month <= lastMonth;
         month = addMonths(month, step)) {
        // Months are in rising order, so once a month's first day at the line's time passes
        // windowEnd, no later month can qualify.
        if (out.at(firstDayOf(month)) > windowEnd)
            break;
        const auto day = dayIn(month, weekday);
        // The month may have no such weekday, for example no fifth occurrence; it is skipped, not
        // ended.
        if (!day)
            continue;
        const DateTime when = out.at(*day);
        // The first checked month can begin before the window, so its day may still lie before
        // windowStart.
        if (when < windowStart)
            continue;
        out.add(when, text);
    }
}

void appendVariable(const DateLine& line, const OccurrenceContext& context,
                    VariableTable& variables)
{
    const auto base = baseDate(line);
    if (!base)
        return;
    TVariablenListe variable;
    variable.VarName = line.varName;
    variable.VarLen = std::int32_t(line.varName.size());
    // The variable takes the base date at the line's time; it is not limited to the window.
    variable.VarDatum = DateTime::fromDay(*base, context.time.hours * 60 + context.time.minutes);
    variable.VarShow = line.varShow;
    variables.append(std::move(variable));
}

}  // namespace

bool needsBaseDate(const DateLine& line)
{
    switch (line.kind) {
        case LineKind::Yearly:
            return false;
        case LineKind::Holiday:
        case LineKind::Period:
            return line.hasYear();
        default:
            return true;
    }
}

std::optional<DayNumber> baseDate(const DateLine& line)
{
    if (!line.hasYear())
        return std::nullopt;
    return validDayNumber(line.year, line.month, line.day);
}

bool dateExists(const DateLine& line)
{
    if (line.kind == LineKind::Monthly) {
        const bool monthExists = line.hasRealYear() && line.month >= 1 && line.month <= 12;
        // When the weekday is the date's own, the full date must exist as well.
        return monthExists && (!line.weekdayOfDate || baseDate(line).has_value());
    }
    if (needsBaseDate(line))
        return baseDate(line).has_value();
    // Every year: 29 February is fine, it comes in leap years.
    constexpr int LeapYear = 2000;
    // A leap year stands in for "every year", so 29 February passes; 31 February still fails.
    return line.year >= 0 && validDayNumber(LeapYear, line.month, line.day).has_value();
}

bool fieldsGiveADate(const DateLine& line)
{
    switch (line.kind) {
        case LineKind::Cycle:
            return line.hasOffset;
        case LineKind::Monthly:
            // A week digit may name no day in any month.
            return line.monthlyValid && line.interval >= 1 && line.weekdayInMonth().has_value();
        case LineKind::Period:
            return line.offset != 0;
        default:
            return true;
    }
}

void appendOccurrences(const DateLine& line, const OccurrenceContext& context, ItemSink items,
                       VariableTable& variables)
{
    // A time that is no time of day, such as 24:00, gives the line no items and no variable.
    if (!context.time.isTimeOfDay())
        return;
    if (line.kind == LineKind::Variable) {
        appendVariable(line, context, variables);
        return;
    }
    const EvaluationWindow& window = *context.window;
    // Building the output registers the line's text in the sink even when no occurrence follows.
    LineOutput out(line, context, items);
    switch (line.kind) {
        case LineKind::Yearly:
            appendYearly(line, window, out);
            break;
        case LineKind::Once:
            if (const auto day = baseDate(line))
                out.add(*day);
            break;
        case LineKind::Holiday:
            appendHoliday(line, window, out);
            break;
        case LineKind::Project:
            appendProject(line, out);
            break;
        case LineKind::Period:
            appendPeriod(line, window, out);
            break;
        case LineKind::Cycle:
            appendCycle(line, window, out);
            break;
        case LineKind::Monthly:
            appendMonthly(line, window, out);
            break;
        case LineKind::Variable:
            break;
    }
}

}  // namespace pindor
