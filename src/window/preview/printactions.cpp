/*
 * Builds the preview tab's two actions and turns each trigger into pages. Printing runs the print
 * dialog first, while saving as PDF runs a file dialog. Both then go the same way: requestFor
 * makes a PrintRequest from the options and the shown date, jobFor builds a PrintJob from a
 * separate evaluation of the main file, and that job goes to the printer or into a PDF file. The
 * PDF path always passes default-constructed options, so the dialog's choices apply only to
 * printing.
 */
#include "window/preview/printactions.h"

#include "calendar/clock.h"
#include "calendar/dates.h"
#include "messages/messages.h"
#include "print/pdffile.h"
#include "print/printdocument.h"
#include "print/printjob.h"
#include "profile/evaluationsetup.h"
#include "system/effects.h"
#include "system/filedialogs.h"
#include "window/appointmentdocument.h"
#include "window/datenavigator.h"

#include <QAction>
#include <QDir>
#include <QPrinter>

namespace pindor {

PrintActions::PrintActions(const AppointmentDocument& document, const DateNavigator& shownDate,
                           const Clock& clock, PrintDialogs& printDialogs, FileDialogs& fileDialogs,
                           MessageBoxes& messages, QObject* parent)
    : QObject(parent),
      document_(document),
      shownDate_(shownDate),
      clock_(clock),
      printDialogs_(printDialogs),
      fileDialogs_(fileDialogs),
      messages_(messages)
{
    print_ = new QAction(QStringLiteral("Drucken\u2026"), this);
    print_->setObjectName(QStringLiteral("Drucken"));
    print_->setShortcut(QKeySequence::Print);
    // With this context Ctrl+P fires only while the focus is inside a widget the action is added
    // to, so the shortcut belongs to the tab that shows the action.
    print_->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(print_, &QAction::triggered, this, &PrintActions::printPages);
    pdf_ = new QAction(QStringLiteral("Als PDF speichern\u2026"), this);
    pdf_->setObjectName(QStringLiteral("AlsPdfSpeichern"));
    connect(pdf_, &QAction::triggered, this, &PrintActions::saveMonthAsPdf);
}

PrintRequest PrintActions::requestFor(const PrintOptions& options) const
{
    PrintRequest request;
    // Only the List choice prints a list; every other choice prints month pages, and only the
    // Months choice takes its month count from the options. For example, Months with 3 gives Month
    // and 3, and List gives List and 1.
    request.kind = options.pages == PrintedPages::List ? PrintKind::List : PrintKind::Month;
    request.date = shownDate_.date();
    request.months = options.pages == PrintedPages::Months ? options.months : 1;
    request.preview = document_.settings().Preview;
    request.today = clock_.today();
    return request;
}

// The pages from an evaluation of their own, which holds every printed day: the window's own
// reaches only Lookup months around the shown date. Its messages were the window's already.
PrintJob PrintActions::jobFor(const PrintRequest& request) const
{
    const Settings& settings = document_.settings();
    const EvaluationInput shown =
        evaluationInput(settings, document_.programDir(), clock_.today(), shownDate_.date());
    AppointmentLists lists;
    QString mainFile = document_.mainFile();
    EvaluationEffects quiet;
    evaluateMainFile(inputForPrint(shown, request), lists, mainFile, quiet);
    return buildPrintJob(lists.ResultList, request, printColors(settings));
}

void PrintActions::printPages()
{
    QPrinter printer(QPrinter::HighResolution);
    // The month layout is the starting point; the dialog may change it, and the job is painted on
    // whatever the printer holds afterwards.
    printer.setPageLayout(printPageLayout(PrintKind::Month));
    printer.setDocName(QStringLiteral("Pindor"));
    PrintOptions options;
    // Cancelling returns before any evaluation is run.
    if (!printDialogs_.choosePrint(printer, options))
        return;
    // The job is built after the dialog, so the pages, month count and layout chosen there all
    // count.
    const PrintJob job = jobFor(requestFor(options));
    printer.setDocName(job.title);
    paintJob(printer, job);
}

void PrintActions::saveMonthAsPdf()
{
    const YearMonthDay shown = toYmd(shownDate_.date());
    FileDialogOptions dialog;
    dialog.title = QStringLiteral("Monat als PDF speichern");
    dialog.nameFilters = {QStringLiteral("PDF-Dateien (*.pdf)")};
    dialog.defaultSuffix = QStringLiteral("pdf");
    dialog.directory = QDir::homePath();
    // The month is padded to two digits, so month 3 becomes 03 in the suggested name.
    dialog.fileName =
        QStringLiteral("Pindor-%1-%2.pdf").arg(shown.year).arg(shown.month, 2, 10, QChar(u'0'));
    dialog.confirmOverwrite = true;
    // An empty result means the dialog was cancelled, and nothing is written.
    const std::optional<QString> path = fileDialogs_.chooseNewFile(dialog);
    if (!path)
        return;
    const PrintJob job = jobFor(requestFor(PrintOptions{}));
    // A failure goes to a message box, and no status text follows.
    if (const auto failure = writePdfFile(*path, pdfDocument(job))) {
        messages_.show(failure->kind, failure->text);
        return;
    }
    // Native separators show the path the way the platform writes it, with backslashes on Windows.
    emit statusText(loadMessage(u"HXPdfExport", {QDir::toNativeSeparators(*path)}));
}

}  // namespace pindor
