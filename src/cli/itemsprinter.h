#pragma once

#include "appointments/itemorigins.h"
#include "appointments/listenitem.h"

#include <QIODevice>
#include <vector>

namespace pindor {

// pindor-cli's `items`: one line per item in list order,
// YYYY-MM-DD<TAB>HH:MM<TAB>ID<TAB>0xMASK<TAB>IDat, the mark set as two upper-case hex digits,
// in UTF-8. With `origins`, each line ends in <TAB>file:line where the item comes from a line of a
// file, and in a bare <TAB> for the built-in holidays and clock changes.
void printItems(const std::vector<TListenItem>& items, QIODevice& out,
                const ItemOrigins* origins = nullptr);

}  // namespace pindor
