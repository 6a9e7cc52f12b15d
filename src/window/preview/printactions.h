#pragma once

#include "system/printdialogs.h"

#include <QObject>

class QAction;
class QPrinter;
class QWidget;

namespace pindor {

class AppointmentDocument;
class Clock;
class DateNavigator;
class FileDialogs;
class MessageBoxes;
struct PrintJob;
struct PrintRequest;

// "Drucken…" (Ctrl+P) and "Als PDF speichern…" of the tab "Vorschau": the month shown, the list
// of the preview or several months, drawn by the one painter that `pindor-cli pdf` uses too.
// The tab only puts the two actions where the user finds them.
class PrintActions : public QObject {
    Q_OBJECT

  public:
    // All must outlive the actions.
    PrintActions(const AppointmentDocument& document, const DateNavigator& shownDate,
                 const Clock& clock, PrintDialogs& printDialogs, FileDialogs& fileDialogs,
                 MessageBoxes& messages, QObject* parent = nullptr);

    QAction* printAction() const { return print_; }
    QAction* pdfAction() const { return pdf_; }

    // The print dialog, then the pages on the printer it was set up for.
    void printPages();
    // The month shown, into a PDF file chosen in the file dialog.
    void saveMonthAsPdf();

  signals:
    // "PDF-Datei geschrieben: …".
    void statusText(const QString& text);

  private:
    PrintRequest requestFor(const PrintOptions& options) const;
    PrintJob jobFor(const PrintRequest& request) const;

    const AppointmentDocument& document_;
    const DateNavigator& shownDate_;
    const Clock& clock_;
    PrintDialogs& printDialogs_;
    FileDialogs& fileDialogs_;
    MessageBoxes& messages_;
    QAction* print_ = nullptr;
    QAction* pdf_ = nullptr;
};

}  // namespace pindor
