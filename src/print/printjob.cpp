/*
 * Turns a print request into a PrintJob. printedSpan() gives the days a request covers.
 * inputForPrint() widens the caller's evaluation only when its window misses some of those days.
 * buildPrintJob() turns a result list into month pages or the list document, then titles the job
 * from them.
 */
#include "print/printjob.h"

#include "appointments/coveringinput.h"
#include "calendar/dates.h"
#include "settings/settings.h"

#include <algorithm>

namespace pindor {

namespace {

// The end of the window is exclusive, so the start of the day after the last printed day must not
// lie past it. For a December span, window.end must reach midnight of 1 January. Both years must
// also lie inside the window's year range.
bool evaluationHolds(const EvaluationInput& input, const PrintedSpan& span)
{
    const EvaluationWindow window = evaluationWindow(input.selectedDate, input.lookup);
    return window.start <= DateTime::fromDay(span.first) &&
           DateTime::fromDay(span.last + 1) <= window.end &&
           window.firstYear <= toYmd(span.first).year && toYmd(span.last).year <= window.lastYear;
}

// front() needs at least one page; buildPrintJob() clamps the month count to 1 or more, so Month
// jobs always have one. Three pages titled A, B, C give "Pindor – A bis C".
QString jobTitle(const PrintRequest& request, const PrintJob& job)
{
    QString title = QStringLiteral("Pindor \u2013 ");
    if (request.kind == PrintKind::List)
        return title + QStringLiteral("Terminliste");
    title += job.months.front().title;
    if (job.months.size() > 1)
        title += QStringLiteral(" bis ") + job.months.back().title;
    return title;
}

}  // namespace

PrintColors printColors(const Settings& settings)
{
    return {settings.ColorOnce, settings.ColorRepeat, settings.ColorSession, settings.ColorExternal,
            settings.ColorFeasts};
}

// A negative preview counts as 0, so the list's span is just the selected day. For months, a date
// in November with months = 3 spans 1 November to 31 January.
PrintedSpan printedSpan(const PrintRequest& request)
{
    if (request.kind == PrintKind::List)
        return {request.date, request.date + std::max(request.preview, 0)};
    const YearMonth first = yearMonthOf(request.date);
    const int months = std::clamp(request.months, 1, MaxPrintedMonths);
    return {firstDayOf(first), lastDayOf(addMonths(first, months - 1))};
}

EvaluationInput inputForPrint(const EvaluationInput& base, const PrintRequest& request)
{
    const PrintedSpan span = printedSpan(request);
    // The base evaluation is reused unchanged whenever it already covers the span; only otherwise
    // is a wider evaluation made.
    if (evaluationHolds(base, span))
        return base;
    return evaluationCovering(base, span.first, span.last, MaxLookup);
}

PrintJob buildPrintJob(const std::vector<TListenItem>& resultList, const PrintRequest& request,
                       const PrintColors& colors)
{
    PrintJob job;
    job.kind = request.kind;
    job.colors = colors;
    if (request.kind == PrintKind::List) {
        job.list = buildListDocument(resultList,
                                     PreviewInput{request.date, request.today, request.preview});
    } else {
        YearMonth month = yearMonthOf(request.date);
        // This is the same clamp as in printedSpan(), so the pages never reach past the days that
        // inputForPrint() made the evaluation cover.
        const int months = std::clamp(request.months, 1, MaxPrintedMonths);
        for (int i = 0; i < months; ++i, month = addMonths(month, 1))
            job.months.push_back(buildMonthPage(resultList, month, request.today));
    }
    // The title is set after the pages because a Month title is read from the first and last page.
    job.title = jobTitle(request, job);
    return job;
}

}  // namespace pindor
