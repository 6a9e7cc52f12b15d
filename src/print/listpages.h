#pragma once

#include "preview/previewmodel.h"

#include <QString>
#include <cstdint>
#include <vector>

namespace pindor {

// One printed line of the list: a day, time or entry line of the preview tree.
struct ListLine {
    QString text;
    int depth = 0;           // 0 day line, 1 and 2 the lines below it
    std::uint8_t style = 0;  // NodeStyle bits
    bool continued = false;  // the day line repeated at the top of a page that starts mid-day
};

// The preview of the chosen days as a printed list, before it is cut into pages.
struct ListDocument {
    QString title;   // "Start: Montag, 14. Dezember 2026:"
    QString status;  // "12 Termine vom 14.12.2026 bis 13.01.2027 ( 30 Tage)"
    QString footer;  // "Gedruckt am 13.12.2026"
    std::vector<ListLine> lines;
};

struct ListPage {
    std::vector<ListLine> lines;
};

ListDocument buildListDocument(const std::vector<TListenItem>& resultList,
                               const PreviewInput& input);

// The lines cut into pages of `linesPerPage` (at least 2). A page that starts inside a day
// begins with that day's line again, marked as continued; a day line is never the last line of
// a page when lines of its day follow. An empty list is one empty page.
std::vector<ListPage> paginateList(const ListDocument& list, int linesPerPage);

// " (Fortsetzung)" behind a repeated day line.
QString continuedText(const QString& dayLine);

}  // namespace pindor
