#pragma once

#include <cstdint>

namespace pindor {

// The kinds of marks an occurrence carries; the order fixes the bit values.
enum TMarkType : std::uint8_t {
    mtNone,
    mtAlways,
    mtOnce,
    mtPublicHoliday,
    mtSession,
    mtRepeat,
    mtExternal,
};

// A set of TMarkType as a bit mask: bit n stands for ordinal n (mtOnce + mtExternal = 0x44).
class TMarkTypeSet {
  public:
    constexpr TMarkTypeSet() = default;
    constexpr TMarkTypeSet(TMarkType t) : bits_(bitOf(t)) {}
    static constexpr TMarkTypeSet fromBits(std::uint8_t bits)
    {
        TMarkTypeSet s;
        s.bits_ = bits & 0x7E;  // mtNone is never set
        return s;
    }

    constexpr bool contains(TMarkType t) const { return (bits_ & bitOf(t)) != 0; }
    constexpr bool isEmpty() const { return bits_ == 0; }
    constexpr std::uint8_t bits() const { return bits_; }

    constexpr TMarkTypeSet& operator|=(TMarkTypeSet other)
    {
        bits_ |= other.bits_;
        return *this;
    }
    friend constexpr TMarkTypeSet operator|(TMarkTypeSet a, TMarkTypeSet b) { return a |= b; }
    constexpr bool operator==(const TMarkTypeSet&) const = default;

  private:
    static constexpr std::uint8_t bitOf(TMarkType t)
    {
        return t == mtNone ? 0 : std::uint8_t(1u << unsigned(t));
    }
    std::uint8_t bits_ = 0;
};

constexpr TMarkTypeSet operator|(TMarkType a, TMarkType b)
{
    return TMarkTypeSet(a) | TMarkTypeSet(b);
}

}  // namespace pindor
