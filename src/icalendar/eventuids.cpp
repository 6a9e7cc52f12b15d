#include "eventuids.h"

#include "calendar/dates.h"
#include "icalwriter.h"

#include <QCryptographicHash>

namespace pindor {

namespace {

// 80 bits of SHA-1: the same on every machine and in every version, and no two sources of one
// user's files meet by chance.
constexpr qsizetype DigestBytes = 10;
constexpr qsizetype DayDigits = 8;
const QByteArray Domain = "@pindor";

QByteArray digestOf(const QString& source)
{
    return QCryptographicHash::hash(source.toUtf8(), QCryptographicHash::Sha1)
        .left(DigestBytes)
        .toHex();
}

QString kindName(OriginKind kind)
{
    switch (kind) {
        case OriginKind::Line:
            return QStringLiteral("line");
        case OriginKind::Holiday:
            return QStringLiteral("holiday");
        case OriginKind::ClockChange:
            return QStringLiteral("clockchange");
        case OriginKind::Unknown:
            break;
    }
    return QStringLiteral("item");
}

// The day as yyyymmdd into `out`.
void writeDay(char* out, DayNumber day)
{
    const YearMonthDay ymd = toYmd(day);
    int value = ymd.year * 10000 + ymd.month * 100 + ymd.day;
    for (qsizetype i = DayDigits - 1; i >= 0; --i, value /= 10)
        out[i] = char('0' + value % 10);
}

QByteArray uidOf(const QByteArray& digest, DayNumber day, int repeat)
{
    QByteArray uid = digest + '-' + QByteArray(DayDigits, '0');
    writeDay(uid.data() + digest.size() + 1, day);
    // The digest holds no '-', so a numbered UID never equals another source's first one.
    if (repeat > 1)
        uid += '-' + QByteArray::number(repeat);
    return uid + Domain;
}

}  // namespace

EventUids::Source& EventUids::sourceWithDigest(const QString& key)
{
    const QByteArray digest = digestOf(key);
    Source& source = sources_[digest];
    source.digest = digest;
    return source;
}

EventUids::Source& EventUids::sourceOf(const TListenItem& item)
{
    const OriginKind kind = origins_.kindOf(item.Origin);
    if (kind == OriginKind::Line) {
        Source*& source = lines_[item.Origin];
        if (!source) {
            const ItemOrigin origin = origins_.at(item.Origin);
            source = &sourceWithDigest(kindName(kind) + u'\n' + origin.file + u'\n' +
                                       origin.line.toString());
        }
        return *source;
    }
    Source*& source = builtIns_[kindName(kind) + u'\n' + item.IDat];
    if (!source)
        source = &sourceWithDigest(kindName(kind) + u'\n' + item.IDat);
    return *source;
}

int EventUids::nextRepeat(Source& source, DayNumber day)
{
    if (source.day != day || source.timesThatDay == 0) {
        source.day = day;
        source.timesThatDay = 0;
    }
    return ++source.timesThatDay;
}

QByteArray EventUids::uidFor(const TListenItem& item)
{
    Source& source = sourceOf(item);
    const DayNumber day = item.Datum.day();
    return uidOf(source.digest, day, nextRepeat(source, day));
}

QByteArray EventUids::uidLineFor(const TListenItem& item)
{
    Source& source = sourceOf(item);
    const DayNumber day = item.Datum.day();
    const int repeat = nextRepeat(source, day);
    if (repeat > 1)
        return ical::uidLine(uidOf(source.digest, day, repeat));
    // Digits need no escaping and the line is far too short to be folded, so libical writes the
    // same line for every day but for the day's digits.
    if (source.line.isEmpty()) {
        const QByteArray dayless = source.digest + '-' + QByteArray(DayDigits, '0') + Domain;
        source.line = ical::uidLine(dayless);
        source.dayAt = source.line.indexOf(dayless) + source.digest.size() + 1;
    }
    QByteArray line = source.line;
    writeDay(line.data() + source.dayAt, day);
    return line;
}

}  // namespace pindor
