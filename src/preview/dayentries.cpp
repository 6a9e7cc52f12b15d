#include "preview/dayentries.h"

#include "preview/previewmodel.h"

#include <algorithm>

namespace pindor {

QStringList dayEntryTexts(const AppointmentLists& lists, DayNumber day)
{
    const auto& items = lists.ResultList;
    const auto first = std::lower_bound(
        items.begin(), items.end(), DateTime::fromDay(day),
        [](const TListenItem& item, const DateTime& start) { return item.Datum < start; });
    QStringList texts;
    for (auto it = first; it != items.end() && it->Datum.day() == day; ++it) {
        // Built-in holidays are padded with blanks for the tree's day line.
        const QString text = it->IDat.trimmed();
        texts << (it->Datum.hasTime() ? timeLineText(it->Datum, text) : text);
    }
    return texts;
}

}  // namespace pindor
