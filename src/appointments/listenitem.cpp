#include "listenitem.h"

#include <algorithm>
#include <array>
#include <bit>
#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <utility>

namespace pindor {

namespace {

// Flips the sign bit, so that unsigned order is the order of the signed values.
std::uint64_t orderPreserving(std::int64_t value)
{
    return std::uint64_t(value) ^ (std::uint64_t(1) << 63);
}
std::uint32_t orderPreserving(std::int32_t value)
{
    return std::uint32_t(value) ^ (std::uint32_t(1) << 31);
}

// An item's place in the order is its moment, then rank and entry number. Its key also holds its
// position before sorting, to find the item again and to keep equal items in their order.

// Keys of two words, for any list: moment; rank (3 bits), entry number (32 bits), position
// (29 bits).
constexpr int PositionBits = 29;
constexpr std::size_t MostKeyedItems = std::size_t(1) << PositionBits;
constexpr std::uint64_t PositionMask = MostKeyedItems - 1;

struct WideKey {
    std::uint64_t moment;
    std::uint64_t rest;
    friend bool operator<(const WideKey& a, const WideKey& b)
    {
        return a.moment != b.moment ? a.moment < b.moment : a.rest < b.rest;
    }
};

std::vector<std::uint32_t> positionsByWideKeys(const std::vector<TListenItem>& items)
{
    std::vector<WideKey> keys;
    keys.reserve(items.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        const TListenItem& item = items[i];
        const std::uint64_t rank = std::uint64_t(sortRank(item.MType));
        const std::uint64_t entry = orderPreserving(item.ID);
        keys.push_back({orderPreserving(item.Datum.minutes),
                        (rank << (32 + PositionBits)) | (entry << PositionBits) | i});
    }
    std::sort(keys.begin(), keys.end());
    std::vector<std::uint32_t> positions;
    positions.reserve(keys.size());
    for (const WideKey& key : keys)
        positions.push_back(std::uint32_t(key.rest & PositionMask));
    return positions;
}

// Keys of one word, where the fields fit: each field less its smallest value in the list,
// moment, rank, entry number and position from the top down.
constexpr int RankBits = 3;

struct NarrowLayout {
    std::int64_t firstMinute = 0;
    std::int32_t firstEntry = 0;
    int entryShift = 0, rankShift = 0, momentShift = 0;

    std::uint64_t positionMask() const { return (std::uint64_t(1) << entryShift) - 1; }
    std::uint64_t key(const TListenItem& item, std::size_t position) const
    {
        const std::uint64_t minute =
            orderPreserving(item.Datum.minutes) - orderPreserving(firstMinute);
        const std::uint64_t entry = std::uint64_t(std::int64_t(item.ID) - firstEntry);
        return (minute << momentShift) | (std::uint64_t(sortRank(item.MType)) << rankShift) |
               (entry << entryShift) | position;
    }
};

int bitsFor(std::uint64_t range)
{
    return int(std::bit_width(range));
}

std::optional<NarrowLayout> narrowLayout(const std::vector<TListenItem>& items)
{
    std::int64_t firstMinute = std::numeric_limits<std::int64_t>::max();
    std::int64_t lastMinute = std::numeric_limits<std::int64_t>::min();
    std::int32_t firstEntry = std::numeric_limits<std::int32_t>::max();
    std::int32_t lastEntry = std::numeric_limits<std::int32_t>::min();
    for (const TListenItem& item : items) {
        firstMinute = std::min(firstMinute, item.Datum.minutes);
        lastMinute = std::max(lastMinute, item.Datum.minutes);
        firstEntry = std::min(firstEntry, item.ID);
        lastEntry = std::max(lastEntry, item.ID);
    }
    NarrowLayout layout{firstMinute, firstEntry};
    layout.entryShift = std::max(1, bitsFor(items.size() - 1));
    layout.rankShift =
        layout.entryShift + bitsFor(std::uint64_t(std::int64_t(lastEntry) - firstEntry));
    layout.momentShift = layout.rankShift + RankBits;
    const int momentBits = bitsFor(orderPreserving(lastMinute) - orderPreserving(firstMinute));
    // A shift by the whole word is undefined, even for a moment that is always 0.
    if (layout.momentShift >= 64 || layout.momentShift + momentBits > 64)
        return std::nullopt;
    return layout;
}

// The radix sort takes this many bits in one pass.
constexpr int DigitBits = 11;
constexpr std::uint64_t DigitMask = (std::uint64_t(1) << DigitBits) - 1;

// A stable counting sort of `from` into `to` by the digit at `shift`.
void sortByDigit(std::span<const std::uint64_t> from, std::uint64_t* to, int shift)
{
    std::array<std::uint32_t, DigitMask + 1> next{};
    for (const std::uint64_t key : from)
        ++next[(key >> shift) & DigitMask];
    std::uint32_t placed = 0;
    for (std::uint32_t& slot : next)
        placed += std::exchange(slot, placed);
    for (const std::uint64_t key : from)
        to[next[(key >> shift) & DigitMask]++] = key;
}

// Sorts the keys by their bits above the position, least significant digit first, with a pass
// only for the digits in which some keys differ. Every pass is stable and the keys are made in
// order of position, so the position bits need no pass of their own.
std::vector<std::uint32_t> positionsByNarrowKeys(const std::vector<TListenItem>& items,
                                                 const NarrowLayout& layout)
{
    const std::size_t n = items.size();
    const auto store = std::make_unique_for_overwrite<std::uint64_t[]>(2 * n);
    std::span<std::uint64_t> keys(store.get(), n), spare(store.get() + n, n);
    std::uint64_t all = ~std::uint64_t(0), any = 0;
    for (std::size_t i = 0; i < n; ++i) {
        keys[i] = layout.key(items[i], i);
        all &= keys[i];
        any |= keys[i];
    }
    const std::uint64_t differing = all ^ any;
    for (int shift = layout.entryShift; shift < 64; shift += DigitBits) {
        if (((differing >> shift) & DigitMask) == 0)
            continue;
        sortByDigit(keys, spare.data(), shift);
        std::swap(keys, spare);
    }
    std::vector<std::uint32_t> positions;
    positions.reserve(n);
    for (const std::uint64_t key : keys)
        positions.push_back(std::uint32_t(key & layout.positionMask()));
    return positions;
}

// Puts items[order[k]] at place k for every k: the items are gathered in order into a second
// list, whose reads do not wait on each other, and copied back in one sweep.
void applyOrder(std::vector<TListenItem>& items, const std::vector<std::uint32_t>& order)
{
    constexpr std::size_t Ahead = 8;
    const auto sorted = std::make_unique_for_overwrite<TListenItem[]>(items.size());
    for (std::size_t k = 0; k < order.size(); ++k) {
        if (k + Ahead < order.size())
            __builtin_prefetch(&items[order[k + Ahead]]);
        sorted[k] = items[order[k]];
    }
    std::copy(sorted.get(), sorted.get() + items.size(), items.begin());
}

}  // namespace

void sortListenItems(std::vector<TListenItem>& items)
{
    if (items.size() < 2)
        return;
    if (items.size() > MostKeyedItems) {
        std::stable_sort(items.begin(), items.end(), listenItemLess);
        return;
    }
    // Lists of a few years fit keys of one word, which a radix sort orders in a few passes.
    // Wider lists, such as those at the item ceiling, are sorted in place and need no second
    // array of keys.
    const std::optional<NarrowLayout> layout = narrowLayout(items);
    std::vector<std::uint32_t> order =
        layout ? positionsByNarrowKeys(items, *layout) : positionsByWideKeys(items);
    applyOrder(items, order);
}

std::span<const TListenItem> itemsBetween(const std::vector<TListenItem>& items, DateTime first,
                                          DateTime last)
{
    const auto begin =
        std::partition_point(items.begin(), items.end(),
                             [first](const TListenItem& item) { return item.Datum < first; });
    const auto end = std::partition_point(
        begin, items.end(), [last](const TListenItem& item) { return item.Datum <= last; });
    return {begin, end};
}

std::span<const TListenItem> itemsOfDays(const std::vector<TListenItem>& items, DayNumber first,
                                         DayNumber last)
{
    return itemsBetween(items, DateTime::fromDay(first),
                        DateTime::fromDay(last, int(DateTime::MinutesPerDay - 1)));
}

}  // namespace pindor
