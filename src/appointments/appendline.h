#pragma once

// Appending one line to an existing appointment file, in the encoding the file already has.

#include <QByteArray>
#include <QString>

namespace pindor {

struct LineForFile {
    enum class Status {
        Ready,        // `bytes` holds the line and CR LF in the file's encoding
        Unencodable,  // `character` is the first one the file's encoding cannot hold
        Unreadable,   // the file could not be read to learn its encoding
    };
    Status status = Status::Unreadable;
    QByteArray bytes;
    QString character;
    QString encodingName;  // as a user knows it: "UTF-8", "Windows-1252", "UTF-16"
};

// The bytes that append `line` to the file at `path`: the file is read to learn its encoding
// (decodeText: UTF-16 by its mark, else UTF-8 when valid, else Windows-1252); the line end is
// CR LF. No line end is put in front, so a last line without one gets the new line joined onto
// it.
LineForFile encodeLineForFile(const QString& path, const QString& line);

// Writes `bytes` at the end of the file at `path`. Never creates the file. False when it does
// not exist or any step fails.
bool appendToExistingFile(const QString& path, const QByteArray& bytes);

}  // namespace pindor
