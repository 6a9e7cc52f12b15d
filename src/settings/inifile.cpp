/*
 * Edits an INI file line by line, so every line left untouched keeps its text, line ending and
 * encoding. load and setContent split the decoded text into lines with their endings. value,
 * setValue and remove find keys by section, comparing names without regard to case. content joins
 * the lines back and encodes them in the kept format, and save or saveAs replaces the file on
 * disk. Keys before the first section header belong to no section.
 */
#include "inifile.h"

#include "text/filewrite.h"
#include "text/lines.h"
#include "text/regularfile.h"

#include <QFile>

namespace pindor {

namespace {

// A header is a trimmed line starting with '['. Text after the first ']' is ignored, so
// "[Reminders] ; note" names Reminders, and a '[' with no ']' is no header.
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

// Comments, headers, lines without '=' and lines with an empty key are not key lines. The value is
// everything after the first '=', so "a=b=c" gives key a and value b=c.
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

// One pair of surrounding double quotes is stripped: "x" in quotes gives x, while a lone quote
// stays as it is.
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
    // The content is cleared first, so a missing or unreadable file leaves an empty file whose
    // save writes to path.
    setContent({});
    if (!QFile::exists(path))
        return LoadResult::Missing;
    // readRegularFile is given the size limit, and a file it rejects counts as Unreadable.
    const std::optional<QByteArray> bytes = readRegularFile(path, MaxSettingsFileBytes);
    if (!bytes)
        return LoadResult::Unreadable;
    setContent(*bytes);
    return LoadResult::Loaded;
}

void IniFile::setContent(const QByteArray& bytes)
{
    lines_.clear();
    const DecodedText decoded = decodeText(bytes);
    format_ = decoded.format;
    forEachLineWithEnding(decoded.text, [this](QStringView line, QStringView ending) {
        // Each line keeps its own ending, and a last line without one keeps an empty ending.
        // content then joins them back to the decoded text.
        lines_.push_back({line.toString(), ending.toString()});
    });
}

QByteArray IniFile::content() const
{
    QString text;
    for (const Line& line : lines_)
        text += line.text + line.ending;
    return encodeFile(text, format_);
}

std::vector<qsizetype> IniFile::keyLines(QStringView section, QStringView key) const
{
    std::vector<qsizetype> found;
    bool inSection = false;
    // A key is searched for only between its section's header and the next header. A section that
    // appears twice is searched in both blocks.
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

// The point lies just after the last key line of the section's first block, not after trailing
// comments or blanks. With [A] at 0, x=1 at 1, a blank at 2 and [B] at 3, the point is 2. The
// result is nullopt when the section is absent.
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
    // With duplicate keys, the first one counts.
    return unquoted(keyValue(lines_[found.front()].text)->value);
}

bool IniFile::setValue(QStringView section, QStringView key, const QString& value)
{
    const QString text = key.toString() + u'=' + value;
    // The format is chosen with the new text in view, before any line changes.
    format_ = formatHolding(format_, text);

    const std::vector<qsizetype> found = keyLines(section, key);
    if (found.empty()) {
        // A missing key goes after the section's last key, or with a new header at the end of the
        // file when the section is absent. Adding a key always counts as a change.
        if (const auto point = insertionPoint(section)) {
            insertLine(*point, text);
        } else {
            insertLine(qsizetype(lines_.size()), u'[' + section.toString() + u']');
            insertLine(qsizetype(lines_.size()), text);
        }
        return true;
    }

    bool changed = false;
    // Duplicates after the first are erased from the back, so the earlier indices stay valid. The
    // first line is then rewritten; when it is unchanged and there were no duplicates, the result
    // is false.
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
    // Erasing from the back keeps the lower indices valid. The result tells whether any line was
    // removed.
    for (auto it = found.rbegin(); it != found.rend(); ++it)
        lines_.erase(lines_.begin() + *it);
    return !found.empty();
}

void IniFile::insertLine(qsizetype index, const QString& text)
{
    const QString ending = newLineEnding();
    // A last line without an ending gets one; otherwise the inserted line would join it when
    // saved.
    if (index > 0 && lines_[index - 1].ending.isEmpty())
        lines_[index - 1].ending = ending;
    lines_.insert(lines_.begin() + index, Line{text, ending});
}

QString IniFile::newLineEnding() const
{
    // A single CRLF anywhere makes new lines CRLF; otherwise they end in LF.
    for (const Line& line : lines_) {
        if (line.ending == u"\r\n")
            return QStringLiteral("\r\n");
    }
    return QStringLiteral("\n");
}

bool IniFile::save(QString* error) const
{
    return saveAs(path_, error);
}

bool IniFile::saveAs(const QString& path, QString* error) const
{
    // A file the reader would refuse could never be read, nor replaced, again.
    const QByteArray bytes = content();
    // The limit is checked on the encoded bytes, the same limit that load applies.
    if (bytes.size() > MaxSettingsFileBytes) {
        if (error)
            *error = QStringLiteral("Die Datei würde größer als %1 MB.")
                         .arg(MaxSettingsFileBytes / (1024 * 1024));
        return false;
    }
    QString systemError;
    if (replaceFile(path, bytes, systemError))
        return true;
    if (error)
        *error = QStringLiteral("Die Datei kann nicht geschrieben werden: %1").arg(systemError);
    return false;
}

QString unreadableSettingsReason()
{
    return QStringLiteral(
               "Die Datei kann nicht gelesen werden: sie ist keine gewöhnliche Datei, "
               "größer als %1 MB oder nicht lesbar.")
        .arg(IniFile::MaxSettingsFileBytes / (1024 * 1024));
}

}  // namespace pindor
