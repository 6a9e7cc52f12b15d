/*
 * Picks the line ending for text added to an appointment file, and reads such a file, capped at
 * MaxAppointmentFileBytes, into decoded text.
 */
#include "textfile.h"

#include "text/regularfile.h"

namespace pindor {

QString appointmentLineEnd(QStringView text)
{
    const QStringView ending = firstLineEnding(text);
    return ending.isEmpty() ? QStringLiteral("\r\n") : ending.toString();
}

std::optional<DecodedText> readTextFile(const QString& path)
{
    const std::optional<QByteArray> bytes = readRegularFile(path, MaxAppointmentFileBytes);
    if (!bytes)
        return std::nullopt;
    return decodeText(*bytes);
}

}  // namespace pindor
