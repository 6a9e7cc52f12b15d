/*
 * Writes a rendered PDF through replaceFile and turns a failure into ErrPdfFile with the path in
 * native form and the reason replaceFile reports.
 */
#include "print/pdffile.h"

#include "text/filewrite.h"

#include <QDir>

namespace pindor {

std::optional<CatalogueMessage> writePdfFile(const QString& path, const QByteArray& pdf)
{
    QString error;
    if (replaceFile(path, pdf, error))
        return std::nullopt;
    return catalogueMessage(u"ErrPdfFile", {QDir::toNativeSeparators(path), error});
}

}  // namespace pindor
