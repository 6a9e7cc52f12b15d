#pragma once

// Appending one line to an existing appointment file, in the encoding and with the line end the
// file already has.

#include <QByteArray>
#include <QString>

namespace pindor {

struct LineForFile {
    enum class Status {
        Ready,        // `bytes` holds the line and the file's line end in the file's encoding
        Unencodable,  // `character` is the first one the file's encoding cannot hold
        Unreadable,   // the file could not be read to learn its encoding
        OutOfStep,    // a UTF-16 file with an odd number of bytes: a line behind its half
                      // character would be read out of step
        TooLarge,     // with the line the file would be larger than the reader reads
                      // (MaxAppointmentFileBytes), and so could not be read at all any more
    };
    Status status = Status::Unreadable;
    QByteArray bytes;
    QString character;
    QString encodingName;  // as a user knows it: "UTF-8", "Windows-1252", "UTF-16"
};

// The bytes that append `line` to the file at `path`: the file is read to learn its encoding
// (decodeText: UTF-16 by its mark, else UTF-8 when valid, else Windows-1252) and its line end
// (that of its first line that has one; CR LF when it has none).
LineForFile encodeLineForFile(const QString& path, const QString& line);

// Writes `bytes` (as encodeLineForFile made them) at the end of the file at `path`, under the
// file's lock. When the file's last line has no line end, the file's line end is written
// first, so the new line never joins the last one. Never creates the file. False, with the file
// as it was, when it does not exist, cannot be locked, read or written, is out of step or would
// grow too large (see LineForFile); a write that fails half-way is cut back.
bool appendToExistingFile(const QString& path, const QByteArray& bytes);

}  // namespace pindor
