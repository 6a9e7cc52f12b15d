#pragma once

#include "filestamp.h"

#include <QByteArray>
#include <QString>
#include <optional>

namespace pindor {

// The whole content of a regular file of at most `maxBytes` bytes; empty when the path names
// anything else (a directory, a FIFO, a device), when the file is larger, or when it cannot be
// read. Nothing but a regular file is ever read, and the file is opened without blocking, so a
// FIFO or a device put where a file is expected neither hangs the program nor fills its memory.
// `stamp`, where given, gets the stamp of what was opened (unknown when nothing was).
std::optional<QByteArray> readRegularFile(const QString& path, qint64 maxBytes,
                                          FileStamp* stamp = nullptr);

// Why no file may be written in place of what is at `path`: a device, a FIFO, a folder or a link
// to one of them is never replaced. Empty for a regular file, a link to one, or nothing at all.
std::optional<QString> refusedAsTarget(const QString& path);

}  // namespace pindor
