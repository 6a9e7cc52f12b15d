#pragma once

#include "appointments/itemorigins.h"
#include "appointments/itemsources.h"
#include "appointments/listenitem.h"

#include <QByteArray>
#include <QHash>

namespace pindor {

// The UIDs of exported items, the same from one export to the next: made from the file an item
// comes from, its line as written and its date (ItemSources).
class EventUids {
  public:
    explicit EventUids(const ItemOrigins& origins) : sources_(origins) {}

    // "<20 hex digits>-<yyyymmdd>@pindor". Items are asked for in the order of the result list;
    // items of the same source and day (a line written twice in a file, say) get "-2", "-3", ...
    // before the "@" in that order.
    QByteArray uidFor(const TListenItem& item);
    // The UID property line of the item (the next UID, as uidFor).
    QByteArray uidLineFor(const TListenItem& item);
    // The UID a line of uidLineFor() holds.
    static QByteArray uidOfLine(QByteArrayView line);

  private:
    // A source's UID line for the day 00000000, made once; `dayAt` is where its digits are. The
    // items' lines differ only in those digits.
    struct DaylessLine {
        QByteArray line;
        qsizetype dayAt = 0;
    };

    ItemSources sources_;
    QHash<const ItemSources::Source*, DaylessLine> lines_;
};

}  // namespace pindor
