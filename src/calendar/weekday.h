#pragma once

// Weekdays as values. Inside the program a weekday is a std::chrono::weekday and "the third
// Monday" or "the last Sunday" of a month a WeekdayInMonth; numbers appear only where a file, a
// setting or a control fixes a numbering, and each such edge has a named conversion here.

#include "calendar/dates.h"

#include <chrono>
#include <optional>
#include <variant>

namespace pindor {

using Weekday = std::chrono::weekday;

Weekday weekdayOf(DayNumber day);

// Appointment files count 1 = Monday ... 7 = Sunday; empty for other numbers.
std::optional<Weekday> weekdayFromIsoNumber(int number);

// The n-th (1 to 5) or the last given weekday of a month.
using WeekdayInMonth = std::variant<std::chrono::weekday_indexed, std::chrono::weekday_last>;

// Positions as the week digit of a monthly line and the summer-time settings count them:
// 1 to 4 the first to fourth, 5 the last; empty for other positions.
std::optional<WeekdayInMonth> weekdayInMonthAt(int position, Weekday weekday);

// The day it falls on in `month`; empty when the month has none (a fifth Monday in a month
// with four).
std::optional<DayNumber> dayIn(YearMonth month, const WeekdayInMonth& weekday);

}  // namespace pindor
