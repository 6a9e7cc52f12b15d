#pragma once

#include "appointments/itemorigins.h"
#include "appointments/listenitem.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <unordered_map>

namespace pindor {

// The UIDs of exported items, the same from one export to the next: made from the file an item
// comes from, its line as written and its date, never from the line's place in the file, so
// lines added above it change nothing. Built-in items take their kind and text instead of a file
// and a line.
class EventUids {
  public:
    explicit EventUids(const ItemOrigins& origins) : origins_(origins) {}

    // "<20 hex digits>-<yyyymmdd>@pindor". Items are asked for in the order of the result list;
    // items of the same source and day (a line written twice in a file, say) get "-2", "-3", ...
    // before the "@" in that order.
    QByteArray uidFor(const TListenItem& item);
    // The UID property line of the item (the next UID, as uidFor).
    QByteArray uidLineFor(const TListenItem& item);

  private:
    // Everything with the same digest: two lines written alike in one file are one source.
    struct Source {
        QByteArray digest;
        DayNumber day = 0;  // the day of the UID given last, and how many it got
        int timesThatDay = 0;
        // The source's UID line for the day 00000000, made once; `dayAt` is where its digits
        // are. The items' lines differ only in those digits.
        QByteArray line;
        qsizetype dayAt = 0;
    };
    Source& sourceOf(const TListenItem& item);
    Source& sourceWithDigest(const QString& key);
    // Counts the item's UID on its day; the number of UIDs its source got that day.
    int nextRepeat(Source& source, DayNumber day);

    const ItemOrigins& origins_;
    std::unordered_map<QByteArray, Source> sources_;  // by digest; their places never move
    QHash<ItemOrigins::Index, Source*> lines_;
    QHash<QString, Source*> builtIns_;  // by kind and text
};

}  // namespace pindor
