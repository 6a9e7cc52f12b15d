#include "listenitem.h"

#include <algorithm>
#include <array>
#include <bit>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <utility>

namespace pindor {

namespace {

// An item's place in the order: its moment, then rank and entry number; with its position
// before sorting, to find the item again.
constexpr int PositionBits = 29;
constexpr std::size_t MostKeyedItems = std::size_t(1) << PositionBits;
constexpr std::uint64_t PositionMask = MostKeyedItems - 1;
constexpr int RankBits = 3;

struct SortKey {
    std::uint64_t moment;
    std::uint64_t rest;  // rank (3 bits), entry number (32 bits), position (29 bits)
};

// Flips the sign bit, so that unsigned order is the order of the signed values.
std::uint64_t orderPreserving(std::int64_t value)
{
    return std::uint64_t(value) ^ (std::uint64_t(1) << 63);
}
std::uint32_t orderPreserving(std::int32_t value)
{
    return std::uint32_t(value) ^ (std::uint32_t(1) << 31);
}

SortKey sortKey(const TListenItem& item, std::uint32_t position)
{
    const std::uint64_t rank = std::uint64_t(sortRank(item.MType));
    const std::uint64_t entry = orderPreserving(item.ID);
    return {orderPreserving(item.Datum.minutes),
            (rank << (32 + PositionBits)) | (entry << PositionBits) | position};
}

// The radix sort takes this many bits in one pass.
constexpr int DigitBits = 11;
constexpr std::uint64_t DigitMask = (std::uint64_t(1) << DigitBits) - 1;

// A stable counting sort of `from` into `to` by one digit of the word that `wordOf` gives.
template <typename Element, typename Word>
void sortByDigit(std::span<const Element> from, Element* to, Word wordOf, int shift)
{
    std::array<std::uint32_t, DigitMask + 1> next{};
    for (const Element& element : from)
        ++next[(wordOf(element) >> shift) & DigitMask];
    std::uint32_t placed = 0;
    for (std::uint32_t& slot : next)
        placed += std::exchange(slot, placed);
    for (const Element& element : from)
        to[next[(wordOf(element) >> shift) & DigitMask]++] = element;
}

// Sorts stably by the bits of the word outside `ignored`, least significant digit first, with
// a pass only for the digits in which some words differ. The elements move between `elements`
// and `spare`; the span that holds them in the end is returned.
template <typename Element, typename Word>
std::span<Element> sortByWord(std::span<Element> elements, std::span<Element> spare, Word wordOf,
                              std::uint64_t ignored)
{
    std::uint64_t all = ~std::uint64_t(0), any = 0;
    for (const Element& element : elements) {
        all &= wordOf(element);
        any |= wordOf(element);
    }
    const std::uint64_t differing = (all ^ any) & ~ignored;
    for (int shift = 0; shift < 64; shift += DigitBits) {
        if (((differing >> shift) & DigitMask) == 0)
            continue;
        sortByDigit<Element>(elements, spare.data(), wordOf, shift);
        std::swap(elements, spare);
    }
    return elements;
}

// Where an item's fields lie in a key of one word, each less its smallest value in the list:
// moment, rank, entry number and position from the top down. Nothing when they need more than
// 64 bits.
struct PackedLayout {
    std::int64_t firstMinute = 0;
    std::int32_t firstEntry = 0;
    int entryShift = 0, rankShift = 0, momentShift = 0;
};

int bitsFor(std::uint64_t range)
{
    return int(std::bit_width(range));
}

std::optional<PackedLayout> packedLayout(const std::vector<TListenItem>& items)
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
    PackedLayout layout{firstMinute, firstEntry};
    layout.entryShift = std::max(1, bitsFor(items.size() - 1));
    layout.rankShift =
        layout.entryShift + bitsFor(std::uint64_t(std::int64_t(lastEntry) - firstEntry));
    layout.momentShift = layout.rankShift + RankBits;
    const int momentBits = bitsFor(orderPreserving(lastMinute) - orderPreserving(firstMinute));
    if (layout.momentShift + momentBits > 64)
        return std::nullopt;
    return layout;
}

// The positions of the items in list order, from keys of one word.
std::vector<std::uint32_t> sortedPositions(const std::vector<TListenItem>& items,
                                           const PackedLayout& layout)
{
    const std::size_t n = items.size();
    const auto store = std::make_unique_for_overwrite<std::uint64_t[]>(2 * n);
    const std::span<std::uint64_t> keys(store.get(), n), spare(store.get() + n, n);
    for (std::size_t i = 0; i < n; ++i) {
        const TListenItem& item = items[i];
        const std::uint64_t minute =
            orderPreserving(item.Datum.minutes) - orderPreserving(layout.firstMinute);
        keys[i] = (minute << layout.momentShift) |
                  (std::uint64_t(sortRank(item.MType)) << layout.rankShift) |
                  (std::uint64_t(std::int64_t(item.ID) - layout.firstEntry) << layout.entryShift) |
                  i;
    }
    const std::uint64_t positionMask = (std::uint64_t(1) << layout.entryShift) - 1;
    const auto sorted = sortByWord(keys, spare, std::identity(), positionMask);
    std::vector<std::uint32_t> positions;
    positions.reserve(n);
    for (const std::uint64_t key : sorted)
        positions.push_back(std::uint32_t(key & positionMask));
    return positions;
}

// The positions of the items in list order, from keys of two words, where one is too small.
std::vector<std::uint32_t> sortedPositions(const std::vector<TListenItem>& items)
{
    const std::size_t n = items.size();
    const auto store = std::make_unique_for_overwrite<SortKey[]>(2 * n);
    std::span<SortKey> keys(store.get(), n), spare(store.get() + n, n);
    for (std::size_t i = 0; i < n; ++i)
        keys[i] = sortKey(items[i], std::uint32_t(i));
    // The less significant word first; the positions come in order and every pass keeps it.
    keys = sortByWord(
        keys, spare, [](const SortKey& key) { return key.rest; }, PositionMask);
    spare = std::span(keys.data() == store.get() ? store.get() + n : store.get(), n);
    keys = sortByWord(
        keys, spare, [](const SortKey& key) { return key.moment; }, 0);
    std::vector<std::uint32_t> positions;
    positions.reserve(n);
    for (const SortKey& key : keys)
        positions.push_back(std::uint32_t(key.rest & PositionMask));
    return positions;
}

// Puts items[order[k]] at place k for every k, moving each item once along the cycles of
// the permutation.
void applyOrder(std::vector<TListenItem>& items, std::vector<std::uint32_t>& order)
{
    for (std::uint32_t start = 0; start < order.size(); ++start) {
        if (order[start] == start)
            continue;
        TListenItem held = std::move(items[start]);
        std::uint32_t to = start;
        for (std::uint32_t from = order[to]; from != start; from = order[to]) {
            // The item after next lies anywhere in the list; ask for it early.
            __builtin_prefetch(&items[order[order[from]]]);
            items[to] = std::move(items[from]);
            order[to] = to;
            to = from;
        }
        items[to] = std::move(held);
        order[to] = to;
    }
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
    // Equal items keep their order: the keys are made in order of position, and every pass of
    // the radix sort is stable.
    const std::optional<PackedLayout> layout = packedLayout(items);
    std::vector<std::uint32_t> order =
        layout ? sortedPositions(items, *layout) : sortedPositions(items);
    applyOrder(items, order);
}

}  // namespace pindor
