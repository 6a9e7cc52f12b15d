#pragma once

#include "calendar/datetime.h"

#include <cstdint>
#include <optional>

namespace pindor {

// The location and the summer-time rule, filled from the [Sun] section of the settings.
struct TSunrise {
    double Laengengrad = 0;  // longitude in degrees, east positive
    double Breitengrad = 0;  // latitude in degrees, north positive
    std::uint16_t Startmonat = 3;
    std::uint16_t Starttag = 5;  // 1..4 the first to fourth Sunday, 5 the last
    std::uint16_t Endemonat = 10;
    std::uint16_t Endetag = 5;
    std::uint16_t Offset = 1;  // whole hours; 0 switches summer time off
};

// The Starttag-th Sunday of Startmonat (the fourth when the month has no fifth); empty when the
// month or the Sunday number is out of range (only a hand-edited settings file gives that).
std::optional<DayNumber> summerTimeStart(int year, const TSunrise& rule);
// The Endetag-th Sunday of Endemonat, likewise.
std::optional<DayNumber> summerTimeEnd(int year, const TSunrise& rule);

}  // namespace pindor
