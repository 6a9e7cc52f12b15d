#include "eventuids.h"

#include "icalwriter.h"

namespace pindor {

namespace {

const QByteArray Domain = "@pindor";

}  // namespace

QByteArray EventUids::uidFor(const TListenItem& item)
{
    ItemSources::Source& source = sources_.sourceOf(item);
    const DayNumber day = item.Datum.day();
    return ItemSources::dayId(source.digest, day, ItemSources::countOnDay(source, day)) + Domain;
}

QByteArray EventUids::uidLineFor(const TListenItem& item)
{
    ItemSources::Source& source = sources_.sourceOf(item);
    const DayNumber day = item.Datum.day();
    const int count = ItemSources::countOnDay(source, day);
    if (count > 1)
        return ical::uidLine(ItemSources::dayId(source.digest, day, count) + Domain);
    // Digits need no escaping and the line is far too short to be folded, so libical writes the
    // same line for every day but for the day's digits.
    DaylessLine& dayless = lines_[&source];
    if (dayless.line.isEmpty()) {
        const QByteArray uid = ItemSources::dayId(source.digest, 0, 1) + Domain;
        dayless.line = ical::uidLine(uid);
        dayless.dayAt = dayless.line.indexOf(uid) + source.digest.size() + 1;
    }
    QByteArray line = dayless.line;
    ItemSources::writeDayDigits(line.data() + dayless.dayAt, day);
    return line;
}

QByteArray EventUids::uidOfLine(QByteArrayView line)
{
    // "UID:" and the UID: it needs no escaping and is too short to be folded.
    return line.sliced(line.indexOf(':') + 1).trimmed().toByteArray();
}

}  // namespace pindor
