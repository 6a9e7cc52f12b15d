#include "listenitem.h"

namespace pindor {

namespace {

// Negative when only a has the mark, positive when only b has it.
int markFirst(const TListenItem& a, const TListenItem& b, TMarkType mark)
{
    return int(b.MType.contains(mark)) - int(a.MType.contains(mark));
}

}  // namespace

int compareListenItems(const TListenItem& a, const TListenItem& b)
{
    if (a.Datum != b.Datum)
        return a.Datum < b.Datum ? -1 : 1;
    if (const int c = markFirst(a, b, mtPublicHoliday))
        return c;
    if (const int c = markFirst(a, b, mtSession))
        return c;
    if (const int c = -markFirst(a, b, mtExternal))
        return c;
    if (a.ID != b.ID)
        return a.ID < b.ID ? -1 : 1;
    return 0;
}

}  // namespace pindor
