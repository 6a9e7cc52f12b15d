#pragma once

#include <cstdint>

namespace pindor {

// The colours of the marks until the settings give others, as 0x00BBGGRR (red in the low byte).
constexpr std::uint32_t DefaultColorOnce = 255;          // pure red
constexpr std::uint32_t DefaultColorRepeat = 10027059;   // red 0x33, blue 0x99
constexpr std::uint32_t DefaultColorSession = 39219;     // red 0x33, green 0x99
constexpr std::uint32_t DefaultColorExternal = 6750207;  // light yellow
constexpr std::uint32_t DefaultColorFeasts = 13421772;   // grey 0xCC

}  // namespace pindor
