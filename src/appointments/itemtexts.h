#pragma once

#include "listenitem.h"

#include <QStringView>
#include <cstddef>
#include <initializer_list>
#include <memory>
#include <span>
#include <vector>

namespace pindor {

// The texts of one evaluation's result items, end to end in blocks that never move, so that an
// item holds a view of its text instead of an allocation of its own. Clearing keeps the blocks:
// a repeated evaluation asks the system for no memory for its texts, and freeing the texts of
// the last one costs nothing.
class ItemTexts {
  public:
    ItemTexts() = default;
    // Items point into the blocks: a copy would leave them pointing into the original.
    ItemTexts(const ItemTexts&) = delete;
    ItemTexts& operator=(const ItemTexts&) = delete;
    ItemTexts(ItemTexts&&) noexcept = default;
    ItemTexts& operator=(ItemTexts&&) noexcept = default;

    // The parts end to end, valid until clear() or the end of this object.
    QStringView add(std::span<const QStringView> parts);
    QStringView add(std::initializer_list<QStringView> parts)
    {
        return add(std::span(parts.begin(), parts.size()));
    }
    QStringView add(QStringView text) { return add({text}); }
    // Forgets every text; views handed out before no longer hold theirs.
    void clear();

  private:
    struct Block {
        std::unique_ptr<char16_t[]> units;
        std::size_t size = 0;
    };
    // Room for `n` more units, in the block being filled or the next one that has it.
    char16_t* take(std::size_t n);

    std::vector<Block> blocks_;
    std::size_t current_ = 0;  // the block being filled
    std::size_t used_ = 0;     // units taken from it
};

// Where new items go: the list, and the texts its items point into.
struct ItemSink {
    std::vector<TListenItem>& items;
    ItemTexts& texts;
};

}  // namespace pindor
