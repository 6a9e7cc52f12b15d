#include "itemtexts.h"

#include <algorithm>

namespace pindor {

namespace {

// 64 KiB: large enough that a block holds a thousand texts, small enough that an evaluation of
// a few lines keeps little.
constexpr std::size_t BlockUnits = 32 * 1024;

}  // namespace

QStringView ItemTexts::add(std::span<const QStringView> parts)
{
    std::size_t n = 0;
    for (const QStringView part : parts)
        n += std::size_t(part.size());
    if (n == 0)
        return {};
    char16_t* const start = take(n);
    char16_t* end = start;
    for (const QStringView part : parts)
        end = std::copy(part.utf16(), part.utf16() + part.size(), end);
    return QStringView(start, qsizetype(n));
}

void ItemTexts::clear()
{
    current_ = 0;
    used_ = 0;
}

char16_t* ItemTexts::take(std::size_t n)
{
    for (; current_ < blocks_.size(); ++current_, used_ = 0) {
        Block& block = blocks_[current_];
        if (block.size - used_ >= n) {
            char16_t* const room = block.units.get() + used_;
            used_ += n;
            return room;
        }
    }
    // A text longer than a block gets a block of its own size.
    const std::size_t size = std::max(n, BlockUnits);
    blocks_.push_back({std::make_unique_for_overwrite<char16_t[]>(size), size});
    current_ = blocks_.size() - 1;
    used_ = n;
    return blocks_.back().units.get();
}

}  // namespace pindor
