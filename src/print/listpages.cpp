/*
 * Turns the preview tree into a printed list and cuts that list into pages. buildListDocument runs
 * buildPreview once and copies each node's text, depth and style bits in the tree's pre-order, so
 * each day line comes before its time and entry lines. paginateList walks those lines once and
 * remembers the last day line it saw, so that a page opening mid-day can repeat it.
 */
#include "print/listpages.h"

#include "print/monthpage.h"

#include <algorithm>

namespace pindor {

QString continuedText(const QString& dayLine)
{
    return dayLine + QStringLiteral(" (Fortsetzung)");
}

ListDocument buildListDocument(const std::vector<TListenItem>& resultList,
                               const PreviewInput& input)
{
    const PreviewTree tree = buildPreview(resultList, input);
    ListDocument list;
    list.title = tree.CapCurrDate;
    list.status = tree.status;
    list.footer = printedOnText(input.today);
    list.lines.reserve(tree.nodes.size());
    for (const PreviewNode& node : tree.nodes)
        list.lines.push_back(ListLine{node.text, node.depth, node.style});
    return list;
}

std::vector<ListPage> paginateList(const ListDocument& list, int linesPerPage)
{
    // Below two lines a page could not hold a day line together with one line of its day, so the
    // break rule below could never be met.
    linesPerPage = std::max(linesPerPage, 2);
    // Starts with one page so that back() is valid from the start; an empty list returns this
    // single empty page.
    std::vector<ListPage> pages(1);
    const ListLine* dayLine = nullptr;
    const auto& lines = list.lines;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const ListLine& line = lines[i];
        const bool opensDay = line.depth == 0;
        // A day line at the end of the list, or one followed by another day line, needs no
        // companion line.
        const bool dayFollows = i + 1 < lines.size() && lines[i + 1].depth > 0;
        const int room = linesPerPage - int(pages.back().lines.size());
        // A day line with lines after it needs room for one of them on its page.
        if (room == 0 || (opensDay && dayFollows && room == 1)) {
            pages.emplace_back();
            // Example with 3 lines per page and lines D e1 e2 e3: page 1 holds D e1 e2, and page 2
            // holds D (Fortsetzung) then e3. The repeated line uses one of the new page's slots.
            if (!opensDay && dayLine) {
                ListLine repeated = *dayLine;
                repeated.text = continuedText(dayLine->text);
                repeated.continued = true;
                pages.back().lines.push_back(std::move(repeated));
            }
        }
        // This is set after the break check, so a day line that opens a new page is not repeated
        // in front of itself.
        if (opensDay)
            dayLine = &line;
        pages.back().lines.push_back(line);
    }
    return pages;
}

}  // namespace pindor
