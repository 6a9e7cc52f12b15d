#pragma once

class QPrinter;

namespace pindor {

// Which pages the print dialog was asked for.
enum class PrintedPages { Month, List, Months };

struct PrintOptions {
    PrintedPages pages = PrintedPages::Month;
    int months = 1;  // with PrintedPages::Months: from the shown month on, one page each
};

// The modal print dialog; the real one is Qt's (the desktop's printers through CUPS, "Als PDF
// drucken"), tests answer it themselves. True when the user prints: `printer` is then set up as
// chosen and `options` holds the pages.
class PrintDialogs {
  public:
    virtual ~PrintDialogs() = default;
    virtual bool choosePrint(QPrinter& printer, PrintOptions& options) = 0;
};

}  // namespace pindor
