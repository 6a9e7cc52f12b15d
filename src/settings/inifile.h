#pragma once

#include "text/filelock.h"
#include "text/textcodec.h"

#include <QByteArray>
#include <QString>
#include <QStringView>
#include <optional>
#include <vector>

namespace pindor {

// A small INI store for PDRStart.ini. Section and key names compare case-insensitively. Every
// line that is not changed (comments, blank lines, unknown sections and keys, even lines that
// are no INI syntax at all) is written back byte for byte, in the encoding and with the line
// end it had; a new line gets the file's line end (CR LF when the file used it, else LF).
//
// The file is decoded and written back by decodeText()/encodeFile(), so a file brought over from
// Windows (Windows-1252 or UTF-16) reads correctly and keeps its own encoding and byte-order
// mark. A value that Windows-1252 cannot hold turns the whole file into UTF-8 rather than mixing
// the two.
class IniFile {
  public:
    // A settings file holds a few dozen lines; anything larger than this is not read (and so
    // never replaced).
    static constexpr qint64 MaxSettingsFileBytes = 1024 * 1024;

    enum class LoadResult {
        Loaded,
        Missing,     // no file: an empty store, which save() creates
        Unreadable,  // exists but cannot be read, is no regular file or is larger than
                     // MaxSettingsFileBytes: an empty store that must not replace it
    };

    // Reads `path`; the store stays bound to it for save().
    LoadResult load(const QString& path);
    // Parses the bytes of a file (tests, and load()).
    void setContent(const QByteArray& bytes);
    // The bytes save() would write.
    QByteArray content() const;

    // The value of the first `key` in a section named `section`, with blanks around it (and one
    // pair of enclosing double quotes) removed; empty when the key is absent.
    std::optional<QString> value(QStringView section, QStringView key) const;

    // Replaces the first such key, written as `key` spells it, and drops later duplicates, so
    // the next read sees this value. A new key goes after the last key of the section's first
    // block, a new section at the end of the file. Returns whether anything changed.
    bool setValue(QStringView section, QStringView key, const QString& value);
    // Removes every such key. Returns whether anything changed.
    bool remove(QStringView section, QStringView key);

    // Replaces the file in one step (see replaceFile), so it is never left half-written or
    // empty. False when it cannot be written, or when it would grow beyond MaxSettingsFileBytes
    // (and so could not be read again); the file is then unchanged.
    bool save(QString* error = nullptr) const;
    // `error`, when given, says why a save failed (in German, with the system's words).
    bool saveAs(const QString& path, QString* error = nullptr) const;

  private:
    struct Line {
        QString text;
        QString ending;  // "\r\n", "\n", "\r", or empty for a last line without one
    };

    // The lines holding `key` in sections named `section`, in file order.
    std::vector<qsizetype> keyLines(QStringView section, QStringView key) const;
    // Where a new key of `section` goes; empty when the file has no such section.
    std::optional<qsizetype> insertionPoint(QStringView section) const;
    void insertLine(qsizetype index, const QString& text);
    QString newLineEnding() const;

    QString path_;
    std::vector<Line> lines_;
    TextFormat format_;
};

// Why a settings file that exists was not read: no regular file, too large or unreadable.
QString unreadableSettingsReason();

// Opens the INI file at `path`, lets `edit(IniFile&) -> bool changed` change it and saves it
// when anything changed, all under the file's lock (see FileLock), so that no other Pindor
// process writes the file between the read and the write. False when the file exists but
// cannot be read, or when a change cannot be written (the lock included); the file is then left
// exactly as it was, and `failure`, when given, says why in German. Nothing to change is no
// failure.
template <typename Edit>
bool editIniFile(const QString& path, Edit&& edit, QString* failure = nullptr)
{
    const FileLock lock(path);
    IniFile ini;
    if (ini.load(path) == IniFile::LoadResult::Unreadable) {
        if (failure)
            *failure = unreadableSettingsReason();
        return false;
    }
    if (!edit(ini))
        return true;
    if (!lock.isLocked()) {
        if (failure)
            *failure = lock.failure();
        return false;
    }
    return ini.save(failure);
}

}  // namespace pindor
