#pragma once

#include "messages/messages.h"

#include <QByteArray>
#include <QString>
#include <optional>

namespace pindor {

// Draws a job's pages into a PDF held in memory; the QtGui library implements it, so that the
// core decides what is printed without drawing it.
struct PrintJob;
class PdfRenderer {
  public:
    virtual ~PdfRenderer() = default;
    virtual QByteArray pdf(const PrintJob& job) = 0;
};

// Replaces the file at `path` with the PDF in one step. ErrPdfFile with the file and the
// system's reason when it cannot be written; the old file, or its absence, then stays as it was.
std::optional<CatalogueMessage> writePdfFile(const QString& path, const QByteArray& pdf);

}  // namespace pindor
