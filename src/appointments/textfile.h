#pragma once

#include "text/lines.h"
#include "text/textcodec.h"

#include <QString>
#include <optional>

namespace pindor {

// Reads and decodes a whole appointment file (see decodeText); empty when it cannot be opened or
// read.
std::optional<DecodedText> readTextFile(const QString& path);

}  // namespace pindor
