#pragma once

#include "appointments/itemorigins.h"
#include "appointments/listenitem.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

namespace pindor {

// Style bits of a preview line.
enum NodeStyle : std::uint8_t {
    nsBold = 1,
    nsHoliday = 2,
    nsSession = 4,
    nsRepeat = 8,
    nsOnce = 16,
    nsExternal = 32,
};

// One line of the preview tree. Nodes are kept in pre-order: a node's children follow it.
struct PreviewNode {
    QString text;
    std::uint8_t style = 0;
    int parent = -1;  // index of the parent node; -1 for a day line
    int depth = 0;    // 0 day line, 1 time or entry line, 2 entry line under a time line
    // Where the line's entry was written: the item's index into the evaluation's origins
    // (originText makes the hint "Pindor.ini, Zeile 12: 26.05.1920%5K3 $5" of it when it is
    // shown); Unknown for day lines.
    ItemOrigins::Index origin = ItemOrigins::Unknown;
};

struct PreviewInput {
    DayNumber selectedDate = 0;
    DayNumber today = 0;
    int preview = 30;  // days after the selected date
};

// The preview of the days from the selected date: day lines, time lines, entry lines, the two
// captions and the status text.
struct PreviewTree {
    std::vector<PreviewNode> nodes;
    int firstNode = -1;  // the node selected first; -1 when the tree is empty
    int shownCount = 0;  // entries shown, periods not counted
    QString CapCurrDate;
    QString Jahr;
    QString status;
};

// Builds the preview from the sorted result list. Finds the first item of its range by binary
// search, so the cost follows the items shown, not the length of the list.
PreviewTree buildPreview(const std::vector<TListenItem>& resultList, const PreviewInput& input);

// "Pindor.ini, Zeile 12: 26.05.1920%5K3 $5": the file as the evaluation names it, the line
// number and the line as written; "Ferien.ics, Termin 42@schule" for an event of a calendar read
// in; empty for the built-in holidays and clock changes.
QString originText(const ItemOrigin& origin);

// "10.00 Uhr: Post abholen": an entry with a time of day as its time line shows it.
QString timeLineText(const DateTime& at, QStringView text);

// The status texts at their widest (a five-digit count, two-digit days and months, 365 days),
// so that a panel can be made wide enough for every count and range.
QStringList widestStatusTexts();

// Status panel 1: the date in the long format (HXDateFormat) and a little room behind it.
QString statusDateText(DayNumber date);
// That text for every weekday in every month, so that the panel can be made wide enough for
// each of them in the font it is shown in.
QStringList statusDateTexts();

// The captions on their own (the window writes them before an evaluation, too).
QString currentDateCaption(DayNumber selectedDate, DayNumber today);
QString monthCaption(DayNumber selectedDate);

}  // namespace pindor
