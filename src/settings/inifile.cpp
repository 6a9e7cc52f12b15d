#include "inifile.h"

#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>
#include <array>

namespace pindor {

namespace {

const QByteArray Utf8Bom("\xEF\xBB\xBF");

// Windows-1252 at 0x80..0x9F. The five unassigned bytes map to the control characters of the
// same value, as Windows itself does, so every byte survives a round trip.
constexpr std::array<char16_t, 32> Cp1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

QString decodeWindows1252(const QByteArray& bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        text[i] = (b >= 0x80 && b < 0xA0) ? QChar(Cp1252High[b - 0x80]) : QChar(b);
    }
    return text;
}

std::optional<char> encodeWindows1252(char16_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return char(c);
    for (std::size_t i = 0; i < Cp1252High.size(); ++i) {
        if (Cp1252High[i] == c)
            return char(0x80 + i);
    }
    return std::nullopt;
}

bool fitsWindows1252(QStringView text)
{
    for (QChar c : text) {
        if (!encodeWindows1252(c.unicode()))
            return false;
    }
    return true;
}

QByteArray encodeWindows1252(QStringView text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    for (QChar c : text)
        bytes.append(encodeWindows1252(c.unicode()).value_or('?'));
    return bytes;
}

std::optional<QString> decodeUtf8(const QByteArray& bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringConverter::Flag::ConvertInitialBom);
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

std::optional<QStringView> sectionHeaderName(QStringView line)
{
    const QStringView t = line.trimmed();
    if (!t.startsWith(u'['))
        return std::nullopt;
    const qsizetype close = t.indexOf(u']');
    if (close < 0)
        return std::nullopt;
    return t.sliced(1, close - 1).trimmed();
}

struct KeyValue {
    QStringView key;
    QStringView value;
};

std::optional<KeyValue> keyValue(QStringView line)
{
    const QStringView t = line.trimmed();
    if (t.startsWith(u';') || t.startsWith(u'#') || t.startsWith(u'['))
        return std::nullopt;
    const qsizetype eq = t.indexOf(u'=');
    if (eq < 0)
        return std::nullopt;
    const QStringView key = t.first(eq).trimmed();
    if (key.isEmpty())
        return std::nullopt;
    return KeyValue{key, t.sliced(eq + 1).trimmed()};
}

bool sameName(QStringView a, QStringView b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

QString unquoted(QStringView value)
{
    if (value.size() >= 2 && value.startsWith(u'"') && value.endsWith(u'"')) {
        return value.sliced(1, value.size() - 2).toString();
    }
    return value.toString();
}

}  // namespace

IniFile::LoadResult IniFile::load(const QString& path)
{
    path_ = path;
    setContent({});
    QFile file(path);
    if (!file.exists())
        return LoadResult::Missing;
    if (!file.open(QIODevice::ReadOnly))
        return LoadResult::Unreadable;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return LoadResult::Unreadable;
    setContent(bytes);
    return LoadResult::Loaded;
}

void IniFile::setContent(const QByteArray& bytes)
{
    lines_.clear();
    hasBom_ = bytes.startsWith(Utf8Bom);
    const QByteArray body = hasBom_ ? bytes.sliced(Utf8Bom.size()) : bytes;
    QString text;
    if (const auto utf8 = decodeUtf8(body)) {
        text = *utf8;
        encoding_ = Encoding::Utf8;
    } else {
        text = decodeWindows1252(body);
        encoding_ = Encoding::Windows1252;
    }

    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c != u'\n' && c != u'\r')
            continue;
        const qsizetype endingLength =
            (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ? 2 : 1;
        lines_.push_back({text.sliced(start, i - start), text.sliced(i, endingLength)});
        i += endingLength - 1;
        start = i + 1;
    }
    if (start < text.size())
        lines_.push_back({text.sliced(start), QString()});
}

QByteArray IniFile::content() const
{
    QString text;
    for (const Line& line : lines_)
        text += line.text + line.ending;
    QByteArray bytes = hasBom_ ? Utf8Bom : QByteArray();
    bytes += encoding_ == Encoding::Utf8 ? text.toUtf8() : encodeWindows1252(text);
    return bytes;
}

std::vector<qsizetype> IniFile::keyLines(QStringView section, QStringView key) const
{
    std::vector<qsizetype> found;
    bool inSection = false;
    for (qsizetype i = 0; i < qsizetype(lines_.size()); ++i) {
        if (const auto name = sectionHeaderName(lines_[i].text)) {
            inSection = sameName(*name, section);
        } else if (inSection) {
            const auto kv = keyValue(lines_[i].text);
            if (kv && sameName(kv->key, key))
                found.push_back(i);
        }
    }
    return found;
}

std::optional<qsizetype> IniFile::insertionPoint(QStringView section) const
{
    std::optional<qsizetype> point;
    for (qsizetype i = 0; i < qsizetype(lines_.size()); ++i) {
        if (const auto name = sectionHeaderName(lines_[i].text)) {
            if (point)
                break;  // the end of the section's first block
            if (sameName(*name, section))
                point = i + 1;
        } else if (point && keyValue(lines_[i].text)) {
            point = i + 1;
        }
    }
    return point;
}

std::optional<QString> IniFile::value(QStringView section, QStringView key) const
{
    const std::vector<qsizetype> found = keyLines(section, key);
    if (found.empty())
        return std::nullopt;
    return unquoted(keyValue(lines_[found.front()].text)->value);
}

bool IniFile::setValue(QStringView section, QStringView key, const QString& value)
{
    const QString text = key.toString() + u'=' + value;
    if (encoding_ == Encoding::Windows1252 && !fitsWindows1252(text)) {
        encoding_ = Encoding::Utf8;
    }

    const std::vector<qsizetype> found = keyLines(section, key);
    if (found.empty()) {
        if (const auto point = insertionPoint(section)) {
            insertLine(*point, text);
        } else {
            insertLine(qsizetype(lines_.size()), u'[' + section.toString() + u']');
            insertLine(qsizetype(lines_.size()), text);
        }
        return true;
    }

    bool changed = false;
    for (auto it = found.rbegin(); it + 1 != found.rend(); ++it) {
        lines_.erase(lines_.begin() + *it);
        changed = true;
    }
    Line& line = lines_[found.front()];
    if (line.text != text) {
        line.text = text;
        changed = true;
    }
    return changed;
}

bool IniFile::remove(QStringView section, QStringView key)
{
    const std::vector<qsizetype> found = keyLines(section, key);
    for (auto it = found.rbegin(); it != found.rend(); ++it)
        lines_.erase(lines_.begin() + *it);
    return !found.empty();
}

void IniFile::insertLine(qsizetype index, const QString& text)
{
    const QString ending = newLineEnding();
    if (index > 0 && lines_[index - 1].ending.isEmpty())
        lines_[index - 1].ending = ending;
    lines_.insert(lines_.begin() + index, Line{text, ending});
}

QString IniFile::newLineEnding() const
{
    for (const Line& line : lines_) {
        if (line.ending == u"\r\n")
            return QStringLiteral("\r\n");
    }
    return QStringLiteral("\n");
}

bool IniFile::save() const
{
    return saveAs(path_);
}

bool IniFile::saveAs(const QString& path) const
{
    if (path.isEmpty())
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QByteArray bytes = content();
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

}  // namespace pindor
