#pragma once

// A print dialog that answers by itself instead of asking anybody: it records that it was
// asked, and when told to print it sends the pages into a PDF file in place of a printer.

#include "system/printdialogs.h"

#include <QPrinter>
#include <optional>

namespace pindor {

class RecordingPrintDialogs : public PrintDialogs {
  public:
    // The next answer: print these pages into `pdfFile`. Without one, the dialog is cancelled.
    void answer(const PrintOptions& options, const QString& pdfFile)
    {
        next = Answer{options, pdfFile};
    }

    bool choosePrint(QPrinter& printer, PrintOptions& options) override
    {
        ++asked;
        pageSizeAsked = printer.pageLayout().pageSize().id();
        if (!next)
            return false;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(next->pdfFile);
        options = next->options;
        next.reset();
        return true;
    }

    struct Answer {
        PrintOptions options;
        QString pdfFile;
    };
    std::optional<Answer> next;
    int asked = 0;
    QPageSize::PageSizeId pageSizeAsked = QPageSize::Custom;
};

}  // namespace pindor
