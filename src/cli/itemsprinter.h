#pragma once

#include "appointments/listenitem.h"

#include <QTextStream>
#include <vector>

namespace pindor {

// pindor-cli's `items`: one line per item in list order,
// YYYY-MM-DD<TAB>HH:MM<TAB>ID<TAB>0xMASK<TAB>IDat, the mark set as two upper-case hex digits.
void printItems(const std::vector<TListenItem>& items, QTextStream& out);

}  // namespace pindor
