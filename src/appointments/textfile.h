#pragma once

#include "text/lines.h"
#include "text/textcodec.h"

#include <QString>
#include <optional>

namespace pindor {

// The largest appointment file that is read: far above any file written by hand, and small enough
// that reading it never takes the machine's memory.
inline constexpr qint64 MaxAppointmentFileBytes = 64 * 1024 * 1024;

// The line end a line added to `text` takes: the one the file already uses (that of its first
// line that has one), CR LF for an empty file or one without any.
QString appointmentLineEnd(QStringView text);

// Reads and decodes a whole appointment file (see decodeText); empty when it is no regular file,
// is larger than MaxAppointmentFileBytes, or cannot be opened or read.
std::optional<DecodedText> readTextFile(const QString& path);

}  // namespace pindor
