#pragma once

#include "calendar/datetime.h"
#include "calendar/marktype.h"

#include <QString>
#include <QStringView>
#include <cstdint>
#include <span>
#include <type_traits>
#include <vector>

namespace pindor {

// The bits of TListenItem::Origin: it fills the bytes after the marks.
inline constexpr int OriginBits = 24;

// One occurrence in the result list. It owns nothing: its text is a view into the ItemTexts of
// the lists it belongs to (or a built-in text), so items are copied and freed as plain bytes.
struct TListenItem {
    DateTime Datum;  // day and time; a minute of the day of 0 means "no time of day"
    // Label prefix, the entry's text, the kind's suffix; valid until the lists are cleared.
    QStringView IDat;
    std::int32_t ID = 0;  // entry number within its file, from 1; 0 for built-in entries
    TMarkTypeSet MType;
    // Where it comes from: an index into the evaluation's ItemOrigins.
    std::uint32_t Origin : OriginBits = 0;
};

// Sorting moves every item; an item of 48 bytes makes the evaluation a tenth slower.
static_assert(sizeof(TListenItem) <= 32, "a result item must stay compact");
static_assert(std::is_trivially_copyable_v<TListenItem>, "a result item must own nothing");

// Holidays first, then periods; entries from labelled files last. From 0 to 7.
inline int sortRank(TMarkTypeSet t)
{
    return (t.contains(mtPublicHoliday) ? 0 : 4) + (t.contains(mtSession) ? 0 : 2) +
           (t.contains(mtExternal) ? 1 : 0);
}

// Sort order of the result list: date and time, then holidays, then periods, then entries not
// from labelled files, then entry number. Negative when a comes first, 0 when equal.
// Inline: the sort of a long list spends most of its time here.
inline int compareListenItems(const TListenItem& a, const TListenItem& b)
{
    if (a.Datum != b.Datum)
        return a.Datum < b.Datum ? -1 : 1;
    if (const int c = sortRank(a.MType) - sortRank(b.MType))
        return c;
    if (a.ID != b.ID)
        return a.ID < b.ID ? -1 : 1;
    return 0;
}
inline bool listenItemLess(const TListenItem& a, const TListenItem& b)
{
    return compareListenItems(a, b) < 0;
}

// Sorts by compareListenItems; equal items keep their order. Sorts small keys and then gathers
// the items in their order, which is much faster on long lists than merging the items themselves.
void sortListenItems(std::vector<TListenItem>& items);

// The items from `first` to `last`, both included, of a list sorted by date and time, as every
// evaluation leaves its result list; found by halving, not by walking the list. Empty when `last`
// lies before `first`.
std::span<const TListenItem> itemsBetween(const std::vector<TListenItem>& items, DateTime first,
                                          DateTime last);
// The items of the days `first` to `last`, both included, at any time of day.
std::span<const TListenItem> itemsOfDays(const std::vector<TListenItem>& items, DayNumber first,
                                         DayNumber last);

// One date variable.
struct TVariablenListe {
    QString VarName;    // in capitals
    DateTime VarDatum;  // with the time of a time suffix on its definition line
    std::int32_t VarLen = 0;
    std::int32_t VarShow = 0;  // 1: references show " {NAME}" behind their text
};

}  // namespace pindor
