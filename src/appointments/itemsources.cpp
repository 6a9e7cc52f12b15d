#include "itemsources.h"

#include "calendar/dates.h"

#include <QCryptographicHash>

namespace pindor {

namespace {

// 80 bits of SHA-1: the same on every machine and in every version, and no two sources of one
// user's files meet by chance.
constexpr qsizetype DigestBytes = 10;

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
        case OriginKind::Event:
            return QStringLiteral("event");
        case OriginKind::Unknown:
            break;
    }
    return QStringLiteral("item");
}

}  // namespace

ItemSources::Source& ItemSources::sourceWithDigest(const QString& key)
{
    const QByteArray digest = digestOf(key);
    Source& source = sources_[digest];
    source.digest = digest;
    return source;
}

ItemSources::Source& ItemSources::sourceOf(const TListenItem& item)
{
    const OriginKind kind = origins_.kindOf(item.Origin);
    // An event is named by its calendar file and its UID, as a line by its file and its text.
    if (kind == OriginKind::Line || kind == OriginKind::Event) {
        Source*& source = lines_[item.Origin];
        if (!source) {
            const ItemOrigin origin = origins_.at(item.Origin);
            source = &sourceWithDigest(kindName(kind) + u'\n' + origin.file + u'\n' +
                                       origin.line.toString());
        }
        return *source;
    }
    const QString key = kindName(kind) + u'\n' + item.IDat.toString();
    Source*& source = builtIns_[key];
    if (!source)
        source = &sourceWithDigest(key);
    return *source;
}

int ItemSources::countOnDay(Source& source, DayNumber day)
{
    if (source.day != day || source.timesThatDay == 0) {
        source.day = day;
        source.timesThatDay = 0;
    }
    return ++source.timesThatDay;
}

void ItemSources::writeDayDigits(char* out, DayNumber day)
{
    const YearMonthDay ymd = toYmd(day);
    int value = ymd.year * 10000 + ymd.month * 100 + ymd.day;
    for (qsizetype i = DayDigits - 1; i >= 0; --i, value /= 10)
        out[i] = char('0' + value % 10);
}

QByteArray ItemSources::dayId(const QByteArray& digest, DayNumber day, int count)
{
    QByteArray id = digest + '-' + QByteArray(DayDigits, '0');
    writeDayDigits(id.data() + digest.size() + 1, day);
    if (count > 1)
        id += '-' + QByteArray::number(count);
    return id;
}

}  // namespace pindor
