#include "publishedindex.h"

#include "text/regularfile.h"

#include <QDir>
#include <algorithm>
#include <map>
#include <optional>

namespace pindor {

namespace {

const QByteArray Header = "pindor-published 1\n";
// An index holds a line of about 100 bytes for each of at most some ten thousand events.
constexpr qint64 MostIndexBytes = 64 * 1024 * 1024;

// One line: size, modified, changed, inode, device, hash, name; fields parted by blanks, the name
// last (a UID's file name holds no line break).
std::optional<std::pair<QString, FileStamp>> parseLine(QByteArrayView line, quint64& hash)
{
    QByteArrayView fields[6];
    qsizetype start = 0;
    for (QByteArrayView& field : fields) {
        const qsizetype end = line.indexOf(' ', start);
        if (end < 0)
            return std::nullopt;
        field = line.sliced(start, end - start);
        start = end + 1;
    }
    const QByteArrayView name = line.sliced(start);
    bool ok[6] = {};
    const FileStamp stamp{true,
                          fields[0].toLongLong(&ok[0]),
                          fields[1].toLongLong(&ok[1]),
                          fields[2].toLongLong(&ok[2]),
                          fields[3].toULongLong(&ok[3], 16),
                          fields[4].toULongLong(&ok[4], 16)};
    hash = fields[5].toULongLong(&ok[5], 16);
    if (name.isEmpty() || !std::all_of(std::begin(ok), std::end(ok), [](bool b) { return b; }))
        return std::nullopt;
    return std::pair{QString::fromUtf8(name), stamp};
}

}  // namespace

const QString PublishedIndex::FileName = QStringLiteral(".pindor-published");

PublishedIndex PublishedIndex::readFrom(const QString& folder)
{
    PublishedIndex index;
    const std::optional<QByteArray> bytes =
        readRegularFile(QDir(folder).filePath(FileName), MostIndexBytes);
    if (!bytes || !bytes->startsWith(Header))
        return index;
    const QByteArrayView text(*bytes);
    for (qsizetype start = Header.size(); start < text.size();) {
        qsizetype end = text.indexOf('\n', start);
        if (end < 0)
            break;  // a last line without its end was cut off
        quint64 hash = 0;
        if (const auto entry = parseLine(text.sliced(start, end - start), hash))
            index.entries_.insert(entry->first, {entry->second, hash});
        start = end + 1;
    }
    return index;
}

bool PublishedIndex::vouchesFor(const QString& name, const FileStamp& stamp, quint64 hash) const
{
    const auto entry = entries_.constFind(name);
    return stamp.known && entry != entries_.cend() && entry->stamp == stamp && entry->hash == hash;
}

void PublishedIndex::note(const QString& name, const FileStamp& stamp, quint64 hash)
{
    if (stamp.known)
        entries_.insert(name, {stamp, hash});
    else
        entries_.remove(name);
}

QByteArray PublishedIndex::text() const
{
    // In the order of the names, so that the same files give the same index.
    std::map<QString, const Entry*> sorted;
    for (auto it = entries_.cbegin(); it != entries_.cend(); ++it)
        sorted.emplace(it.key(), &it.value());
    QByteArray text = Header;
    text.reserve(Header.size() + qsizetype(sorted.size()) * 120);
    for (const auto& [name, entry] : sorted) {
        const FileStamp& s = entry->stamp;
        text += QByteArray::number(s.size) + ' ' + QByteArray::number(s.modifiedNs) + ' ' +
                QByteArray::number(s.changedNs) + ' ' + QByteArray::number(s.inode, 16) + ' ' +
                QByteArray::number(s.device, 16) + ' ' + QByteArray::number(entry->hash, 16) + ' ' +
                name.toUtf8() + '\n';
    }
    return text;
}

}  // namespace pindor
