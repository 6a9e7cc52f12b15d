#include "preview/dayentries.h"

#include "preview/previewmodel.h"

namespace pindor {

QStringList dayEntryTexts(const AppointmentLists& lists, DayNumber day)
{
    QStringList texts;
    for (const TListenItem& item : itemsOfDays(lists.ResultList, day, day)) {
        // Built-in holidays are padded with blanks for the tree's day line.
        const QString text = item.IDat.trimmed().toString();
        texts << (item.Datum.hasTime() ? timeLineText(item.Datum, text) : text);
    }
    return texts;
}

}  // namespace pindor
