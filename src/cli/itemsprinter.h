#pragma once

#include "appointments/listenitem.h"

#include <QIODevice>
#include <vector>

namespace pindor {

// pindor-cli's `items`: one line per item in list order,
// YYYY-MM-DD<TAB>HH:MM<TAB>ID<TAB>0xMASK<TAB>IDat, the mark set as two upper-case hex digits,
// in UTF-8.
void printItems(const std::vector<TListenItem>& items, QIODevice& out);

}  // namespace pindor
