/*
 * Paints a print job onto any paged device and builds PDFs in memory. paintJob takes the job
 * kind's orientation and margins from printPageLayout and opens a painter; paintPages then scales
 * the painter to points and draws each month or list page, starting a new page between them.
 * pdfDocument runs paintJob on a QPdfWriter that writes into a byte buffer. When no
 * QGuiApplication exists yet, GuiPdfRenderer first starts one, on the offscreen platform unless a
 * platform is already set.
 */
#include "print/printdocument.h"

#include "print/pagepainter.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>
#include <memory>

namespace pindor {

namespace {

constexpr double MarginMm = 10;

// Points from the top-left corner of the printable area, whatever the device's resolution.
QRectF pageInPoints(QPainter& painter, const QPagedPaintDevice& device)
{
    const QRectF points = device.pageLayout().paintRect(QPageLayout::Point);
    // Example: on a 1200 dpi device the factor is 1200 / 72, about 16.7, so one point drawn covers
    // that many device pixels and the page functions can work in points alone.
    painter.scale(device.width() / points.width(), device.height() / points.height());
    return QRectF(0, 0, points.width(), points.height());
}

void paintPages(QPainter& painter, QPagedPaintDevice& device, const PrintJob& job)
{
    const QRectF page = pageInPoints(painter, device);
    if (job.kind == PrintKind::Month) {
        for (std::size_t i = 0; i < job.months.size(); ++i) {
            // newPage is called only between pages, so the document has no empty page at its start
            // or end.
            if (i > 0)
                device.newPage();
            paintMonthPage(painter, page, job.months[i], job.colors);
        }
        return;
    }
    // The list is paginated here because the number of lines per page depends on this device's
    // page rectangle.
    const std::vector<ListPage> pages = paginateList(job.list, listLinesPerPage(page));
    for (std::size_t i = 0; i < pages.size(); ++i) {
        if (i > 0)
            device.newPage();
        paintListPage(painter, page, job.list, pages[i], int(i) + 1, int(pages.size()), job.colors);
    }
}

}  // namespace

QPageLayout printPageLayout(PrintKind kind)
{
    return QPageLayout(QPageSize(QPageSize::A4),
                       kind == PrintKind::Month ? QPageLayout::Landscape : QPageLayout::Portrait,
                       QMarginsF(MarginMm, MarginMm, MarginMm, MarginMm), QPageLayout::Millimeter);
}

bool paintJob(QPagedPaintDevice& device, const PrintJob& job)
{
    const QPageLayout wanted = printPageLayout(job.kind);
    // Only the orientation and the margins are set on the device here; its page size is left as
    // the device has it.
    device.setPageOrientation(wanted.orientation());
    device.setPageMargins(wanted.margins(), wanted.units());
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    paintPages(painter, device, job);
    // False when the painter cannot begin on the device; otherwise the result of ending the
    // painter.
    return painter.end();
}

QByteArray pdfDocument(const PrintJob& job)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        // The writer lives only inside this block, so it is destroyed before the buffer is closed
        // and the bytes are returned.
        QPdfWriter writer(&buffer);
        writer.setTitle(job.title);
        writer.setCreator(QStringLiteral("Pindor"));
        writer.setPageLayout(printPageLayout(job.kind));
        paintJob(writer, job);
    }
    buffer.close();
    return bytes;
}

// argc and argv are kept beside the application because QGuiApplication refers to them for its
// whole life; name holds the program name with its terminating zero.
struct GuiPdfRenderer::Application {
    int argc = 1;
    char name[11] = "pindor-cli";
    char* argv[2] = {name, nullptr};
    std::unique_ptr<QGuiApplication> app;
};

GuiPdfRenderer::~GuiPdfRenderer()
{
    delete application_;
}

QByteArray GuiPdfRenderer::pdf(const PrintJob& job)
{
    // Qt's notes while the platform and the fonts start ("XDG_RUNTIME_DIR not set" under cron)
    // are no messages of ours.
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    // An application is created only when none exists; later calls reuse whichever QGuiApplication
    // is running.
    if (!QGuiApplication::instance()) {
        // A PDF needs fonts, not a display: a stale DISPLAY or none at all must not matter.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        application_ = new Application;
        application_->app =
            std::make_unique<QGuiApplication>(application_->argc, application_->argv);
    }
    QByteArray pdf = pdfDocument(job);
    // The earlier handler comes back only after the PDF is built, so Qt's notes stay silent while
    // the document is drawn.
    qInstallMessageHandler(previous);
    return pdf;
}

}  // namespace pindor
