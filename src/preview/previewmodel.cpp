#include "preview/previewmodel.h"

#include "calendar/dateformat.h"
#include "calendar/dates.h"
#include "messages/messages.h"

#include <optional>

namespace pindor {

namespace {

QString dayLineText(DayNumber day, DayNumber today)
{
    if (day == today)
        return loadMessage(u"THeute");
    if (day == today + 1)
        return loadMessage(u"TMorgen");
    if (day == today + 2)
        return loadMessage(u"TUMorgen");
    return formatDateTime(QStringLiteral("dd.mm."), DateTime::fromDay(day));
}

std::uint8_t styleOf(const TListenItem& item, DayNumber today)
{
    std::uint8_t style = 0;
    if (item.Datum.day() == today)
        style |= nsBold;
    if (item.MType.contains(mtSession))
        style |= nsSession;
    if (item.MType.contains(mtPublicHoliday))
        style |= nsHoliday;
    if (item.MType.contains(mtRepeat))
        style |= nsRepeat;
    if (item.MType.contains(mtOnce))
        style |= nsOnce;
    if (item.MType.contains(mtExternal))
        style |= nsExternal;
    return style;
}

QString statusText(int count, const PreviewInput& input)
{
    if (input.preview <= 1) {
        if (count == 0)
            return loadMessage(u"TermineMorgen");
        if (count == 1)
            return loadMessage(u"TermineEinzel");
        return loadMessage(u"TermineTag", {QString::number(count)});
    }
    const QStringList range = {shortDate(input.selectedDate),
                               shortDate(input.selectedDate + input.preview),
                               QString::number(input.preview)};
    if (count == 0)
        return loadMessage(u"TermineKeine", range);
    if (count == 1)
        return loadMessage(u"TermineEiner", range);
    return loadMessage(u"TermineMehr", QStringList{QString::number(count)} + range);
}

// Grows the tree item by item, in list order. An item at the moment of the one before goes
// under the same line; an item at a new moment opens a day line on a new day and a time line
// when it has a time; a holiday on a new moment joins its day or time line instead of getting an
// entry line of its own.
class TreeBuilder {
  public:
    TreeBuilder(PreviewTree& tree, DayNumber today) : tree_(tree), today_(today) {}

    void add(const TListenItem& item)
    {
        if (lastDate_ && item.Datum == *lastDate_) {
            addEntryLine(item);
            return;
        }
        if (!lastDate_ || item.Datum.day() != lastDate_->day())
            addDayLine(item.Datum.day());
        if (tree_.firstNode < 0)
            tree_.firstNode = currentNode_;
        lastDate_ = item.Datum;
        if (item.Datum.hasTime())
            addTimeLine(item);
        else if (isHoliday(item))
            mergeHoliday(currentNode_, item);
        else
            addEntryLine(item);
    }

  private:
    static bool isHoliday(const TListenItem& item) { return item.MType.contains(mtPublicHoliday); }

    void addDayLine(DayNumber day)
    {
        currentNode_ = dayNode_ = newNode(dayLineText(day, today_), -1);
        tree_.nodes[dayNode_].style |= nsBold;
    }

    // The time line carries the text of the first item at its time.
    void addTimeLine(const TListenItem& item)
    {
        currentNode_ = newNode(timeLineText(item.Datum, item.IDat), dayNode_);
        if (isHoliday(item))
            markHoliday(currentNode_, item);
        else
            countEntry(currentNode_, item);
    }

    void addEntryLine(const TListenItem& item)
    {
        countEntry(newNode(item.IDat.toString(), currentNode_), item);
    }

    // A holiday's text joins the day line.
    void mergeHoliday(int node, const TListenItem& item)
    {
        tree_.nodes[node].text += u' ' + item.IDat.toString();
        markHoliday(node, item);
    }

    void markHoliday(int node, const TListenItem& item)
    {
        tree_.nodes[node].style |= nsHoliday;
        if (item.MType.contains(mtExternal))
            tree_.nodes[node].style |= nsExternal;
    }

    // Periods (session marks) are shown but not counted.
    void countEntry(int node, const TListenItem& item)
    {
        tree_.nodes[node].origin = item.Origin;
        tree_.nodes[node].style |= styleOf(item, today_);
        if (!item.MType.contains(mtSession))
            ++tree_.shownCount;
    }

    int newNode(const QString& text, int parent)
    {
        const int depth = parent < 0 ? 0 : tree_.nodes[parent].depth + 1;
        tree_.nodes.push_back(PreviewNode{text, 0, parent, depth});
        return int(tree_.nodes.size()) - 1;
    }

    PreviewTree& tree_;
    DayNumber today_;
    std::optional<DateTime> lastDate_;
    int currentNode_ = -1;  // the line new entry lines go under: a day or a time line
    int dayNode_ = -1;
};

}  // namespace

QString timeLineText(const DateTime& at, QStringView text)
{
    return formatDateTime(QStringLiteral("hh/nn"), at) + QStringLiteral(" Uhr: ") + text.toString();
}

QStringList widestStatusTexts()
{
    const PreviewInput longest{dayNumber(2088, 8, 28), 0, 365};
    const PreviewInput oneDay{dayNumber(2088, 8, 28), 0, 1};
    return {statusText(88888, longest), statusText(1, longest), statusText(0, longest),
            statusText(88888, oneDay),  statusText(1, oneDay),  statusText(0, oneDay)};
}

QString statusDateText(DayNumber date)
{
    // The panel keeps a little room behind the date.
    constexpr int Padding = 15;
    return formatDateTime(messageText(u"HXDateFormat"), DateTime::fromDay(date)) +
           QString(Padding, u' ');
}

QStringList statusDateTexts()
{
    QStringList texts;
    for (int month = 1; month <= 12; ++month) {
        // Seven days in a row: every weekday, with two-digit days.
        for (int day = 22; day <= 28; ++day)
            texts << statusDateText(dayNumber(2088, month, day));
    }
    return texts;
}

QString currentDateCaption(DayNumber selectedDate, DayNumber today)
{
    const QString longDate =
        formatDateTime(messageText(u"HXDateFormat"), DateTime::fromDay(selectedDate));
    return loadMessage(selectedDate == today ? u"HXHeute" : u"HXStart", {longDate});
}

QString monthCaption(DayNumber selectedDate)
{
    return formatDateTime(QStringLiteral("mmmm yyyy"), DateTime::fromDay(selectedDate));
}

QString originText(const ItemOrigin& origin)
{
    if (origin.kind == OriginKind::Event)
        return QStringLiteral("%1, Termin %2").arg(origin.file, origin.line);
    if (origin.kind != OriginKind::Line)
        return {};
    return QStringLiteral("%1, Zeile %2: %3")
        .arg(origin.file)
        .arg(origin.lineNumber)
        .arg(origin.line);
}

PreviewTree buildPreview(const std::vector<TListenItem>& resultList, const PreviewInput& input)
{
    PreviewTree tree;
    tree.CapCurrDate = currentDateCaption(input.selectedDate, input.today);
    tree.Jahr = monthCaption(input.selectedDate);

    const DateTime windowStart = DateTime::fromDay(input.selectedDate);
    // Up to midnight of the last day: that day's entries without a time of day are in the
    // window, its timed ones are not.
    const DateTime windowEnd = DateTime::fromDay(input.selectedDate + input.preview);
    TreeBuilder builder(tree, input.today);
    for (const TListenItem& item : itemsBetween(resultList, windowStart, windowEnd))
        builder.add(item);

    tree.status = statusText(tree.shownCount, input);
    return tree;
}

}  // namespace pindor
