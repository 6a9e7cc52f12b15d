#include "listenitem.h"

#include <algorithm>

namespace pindor {

namespace {

// An item's place in the order: its moment, then rank, entry number and its position before
// sorting, so that no two keys are equal and equal items keep their order.
constexpr int PositionBits = 29;
constexpr std::size_t MostKeyedItems = std::size_t(1) << PositionBits;

struct SortKey {
    std::uint64_t moment;
    std::uint64_t rest;  // rank (3 bits), entry number (32 bits), position (29 bits)
    std::uint32_t position() const { return std::uint32_t(rest & (MostKeyedItems - 1)); }
    friend bool operator<(const SortKey& a, const SortKey& b)
    {
        return a.moment != b.moment ? a.moment < b.moment : a.rest < b.rest;
    }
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
    if (items.size() > MostKeyedItems) {
        std::stable_sort(items.begin(), items.end(), listenItemLess);
        return;
    }
    std::vector<SortKey> keys;
    keys.reserve(items.size());
    for (std::size_t i = 0; i < items.size(); ++i)
        keys.push_back(sortKey(items[i], std::uint32_t(i)));
    std::sort(keys.begin(), keys.end());

    std::vector<std::uint32_t> order;
    order.reserve(keys.size());
    for (const SortKey& key : keys)
        order.push_back(key.position());
    keys = {};
    applyOrder(items, order);
}

}  // namespace pindor
