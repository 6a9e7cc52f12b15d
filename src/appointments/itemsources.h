#pragma once

#include "itemorigins.h"
#include "listenitem.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <unordered_map>

namespace pindor {

// Names for what made the items of one evaluation that stay the same from one evaluation to the
// next: made from the file an item comes from and its line as written, never from the line's
// place in the file, so lines added above it change nothing. Built-in items take their kind and
// text instead of a file and a line.
class ItemSources {
  public:
    // Everything with the same digest: two lines written alike in one file are one source.
    struct Source {
        QByteArray digest;  // 20 hex digits
        DayNumber day = 0;  // the day of the item counted last, and how many the source had then
        int timesThatDay = 0;
    };

    explicit ItemSources(const ItemOrigins& origins) : origins_(origins) {}

    // The item's source; its place never moves while the table lives.
    Source& sourceOf(const TListenItem& item);

    // Counts an item of the source on `day`. Items are counted in the order of the result list:
    // the first of a source on a day is 1, a second one (a line written twice in a file) 2, ...
    static int countOnDay(Source& source, DayNumber day);

    // "<digest>-<yyyymmdd>", and "-<count>" behind it from the second item of a source that day.
    // The digest holds no '-', so a numbered id never equals another source's first one.
    static QByteArray dayId(const QByteArray& digest, DayNumber day, int count);
    static constexpr qsizetype DayDigits = 8;
    // The day as yyyymmdd into the DayDigits characters at `out`.
    static void writeDayDigits(char* out, DayNumber day);

  private:
    Source& sourceWithDigest(const QString& key);

    const ItemOrigins& origins_;
    std::unordered_map<QByteArray, Source> sources_;  // by digest; their places never move
    QHash<ItemOrigins::Index, Source*> lines_;
    QHash<QString, Source*> builtIns_;  // by kind and text
};

}  // namespace pindor
