#pragma once

#include "appointments/evaluation.h"
#include "print/listpages.h"
#include "print/monthpage.h"

#include <cstdint>
#include <vector>

namespace pindor {

struct Settings;

// What is printed: month pages (A4 landscape, one month each) or the preview as a list (A4
// portrait).
enum class PrintKind { Month, List };

// The most months one job prints: ten years of pages.
inline constexpr int MaxPrintedMonths = 120;

struct PrintRequest {
    PrintKind kind = PrintKind::Month;
    DayNumber date = 0;  // the selected date: its month first, or the list's first day
    int months = 1;      // month pages from the month of `date` on, 1..MaxPrintedMonths
    int preview = 30;    // the list's days
    DayNumber today = 0;
};

// The mark colours of the settings (0x00BBGGRR), drawn beside the entries where they fit.
struct PrintColors {
    std::uint32_t once = 0;
    std::uint32_t repeat = 0;
    std::uint32_t session = 0;
    std::uint32_t external = 0;
    std::uint32_t feasts = 0;
};
PrintColors printColors(const Settings& settings);

// Everything a painter needs to draw the pages of one request.
struct PrintJob {
    PrintKind kind = PrintKind::Month;
    QString title;                  // the document's title: "Pindor – Dezember 2026"
    std::vector<MonthPage> months;  // with PrintKind::Month
    ListDocument list;              // with PrintKind::List
    PrintColors colors;
};

// The first and the last day a request prints, both included.
struct PrintedSpan {
    DayNumber first = 0;
    DayNumber last = 0;
};
PrintedSpan printedSpan(const PrintRequest& request);

// `base` as it is when its evaluation holds every printed day; else an evaluation around the
// first printed day wide enough for all of them.
EvaluationInput inputForPrint(const EvaluationInput& base, const PrintRequest& request);

// The pages of a request from a result list sorted as every evaluation leaves it.
PrintJob buildPrintJob(const std::vector<TListenItem>& resultList, const PrintRequest& request,
                       const PrintColors& colors);

}  // namespace pindor
