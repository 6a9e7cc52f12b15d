#include "nextdates.h"

#include "calendar/dateformat.h"
#include "calendar/dates.h"
#include "entryfields.h"
#include "evaluation.h"
#include "linereader.h"
#include "occurrences.h"

#include <QStringList>
#include <algorithm>
#include <optional>

namespace pindor {

namespace {

// The days searched first; each further search looks four times as far, so a yearly line is
// found in a few steps and a daily one in the first.
constexpr std::int64_t FirstSpan = 64;
constexpr int SpanGrowth = 4;
// No search keeps more items than this: a long period far ahead would otherwise give millions.
constexpr std::size_t ItemCeiling = 1024;

// The window of the days `first` to `last`: every occurrence on them is made, none elsewhere.
EvaluationWindow windowOf(DayNumber first, DayNumber last)
{
    EvaluationWindow window;
    window.start = DateTime::fromDay(first);
    window.end = DateTime::fromDay(last, int(DateTime::MinutesPerDay - 1));
    // A yearly period that began last year may still run.
    window.firstYear = std::max(MinYear, toYmd(first).year - 1);
    window.lastYear = toYmd(last).year;
    window.reachFirst = first;
    window.reachLast = last;
    window.keepFirst = first;
    window.keepLast = last;
    return window;
}

// The line's dates on the days `first` to `last`, ascending and each once; `full` is set when
// the ceiling cut them short (then earlier ones may be missing).
std::vector<DateTime> datesIn(const LineReading& read, DayNumber first, DayNumber last,
                              std::size_t ceiling, bool& full)
{
    const EvaluationWindow window = windowOf(first, last);
    OccurrenceContext context;
    context.window = &window;
    context.entryNumber = 1;
    context.time = read.time;
    context.maxItems = ceiling;
    context.full = &full;
    std::vector<TListenItem> items;
    ItemTexts texts;
    VariableTable noVariables;
    appendOccurrences(*read.dateLine, context, {items, texts}, noVariables);

    std::vector<DateTime> dates;
    dates.reserve(items.size());
    for (const TListenItem& item : items)
        dates.push_back(item.Datum);
    std::sort(dates.begin(), dates.end());
    dates.erase(std::unique(dates.begin(), dates.end()), dates.end());
    return dates;
}

// The first `count` dates from `today` on: the span searched grows until it holds them or
// reaches the year 9999. A span that reaches the ceiling may lack an earlier date, so it is
// narrowed: to the day of the `count`-th date it holds where that is shorter (the first dates lie
// no later), else halfway towards the longest span known to hold fewer.
std::vector<DateTime> firstDatesFrom(const LineReading& read, DayNumber today, std::size_t count)
{
    const std::int64_t longest = std::int64_t(MaxDay) - today + 1;
    std::int64_t fewer = 0;               // the longest span known to hold fewer than `count` dates
    std::optional<std::int64_t> tooMany;  // the shortest span known to reach the ceiling
    std::int64_t span = std::min(FirstSpan, longest);
    for (;;) {
        bool full = false;
        std::vector<DateTime> dates =
            datesIn(read, today, DayNumber(today + span - 1), ItemCeiling, full);
        const bool settled = full ? span - fewer <= 1 : dates.size() >= count || span == longest;
        if (settled) {
            dates.resize(std::min(dates.size(), count));
            return dates;
        }
        if (!full) {
            fewer = span;
            span = tooMany ? fewer + std::max<std::int64_t>(1, (*tooMany - fewer) / 2)
                           : std::min(span * SpanGrowth, longest);
            continue;
        }
        tooMany = span;
        const std::int64_t toCountth =
            dates.size() >= count ? dates[count - 1].day() - std::int64_t(today) + 1 : span;
        span = toCountth < span ? toCountth : fewer + std::max<std::int64_t>(1, (span - fewer) / 2);
    }
}

// A date or time field with some positions filled and some empty.
bool halfFilled(QStringView field, QStringView empty)
{
    return field != empty && field.contains(u' ');
}

bool hasDateBefore(const LineReading& read, DayNumber today)
{
    if (today <= MinDay)
        return false;
    bool full = false;
    return !datesIn(read, MinDay, today - 1, 1, full).empty();
}

}  // namespace

NextDates nextDates(QStringView line, const VariableTable& variables, DayNumber today, int count)
{
    // A line typed on the form switches no main file.
    const LineReading read = readAppointmentLine(line, variables, UseDirective::Ignore);
    switch (read.kind()) {
        case LineReading::Kind::Comment:
        case LineReading::Kind::Load:
            return {};
        case LineReading::Kind::Variable:
            return {NextDates::Outcome::Variable, {}};
        case LineReading::Kind::Dated:
            break;
    }
    if (count <= 0 || !isInSupportedRange(today))
        return {};
    std::vector<DateTime> dates = firstDatesFrom(read, today, std::size_t(count));
    if (!dates.empty())
        return {NextDates::Outcome::Dates, std::move(dates)};
    if (hasDateBefore(read, today))
        return {NextDates::Outcome::Past, {}};
    return {};
}

QString nextDatesText(const NextDates& next)
{
    switch (next.outcome) {
        case NextDates::Outcome::Dates: {
            QStringList dates;
            for (const DateTime date : next.dates)
                dates.append(formatDateTime(QStringLiteral("ddd dd/mm/yyyy"), date));
            return QStringLiteral("N\u00e4chste Termine: ") + dates.join(QStringLiteral(", "));
        }
        case NextDates::Outcome::Past:
            return QStringLiteral("Dieser Termin liegt in der Vergangenheit");
        case NextDates::Outcome::None:
            return QStringLiteral("ergibt keinen Termin");
        case NextDates::Outcome::Variable:
            break;
    }
    return {};
}

QString nextDatesOfForm(const EntryForm& form, const VariableTable& variables, DayNumber today,
                        int count)
{
    if ((form.dateVisible && halfFilled(form.date, EmptyDateField)) ||
        halfFilled(form.time, EmptyTimeField))
        return {};
    const EntryOutcome outcome = composeEntryLine(form, today);
    if (outcome.refused())
        return {};
    return nextDatesText(nextDates(outcome.line, variables, today, count));
}

}  // namespace pindor
