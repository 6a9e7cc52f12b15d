#pragma once

#include "print/pdffile.h"
#include "print/printjob.h"

#include <QByteArray>
#include <QPageLayout>

class QPagedPaintDevice;

namespace pindor {

// A4 with margins of 10 mm: landscape for months, portrait for the list.
QPageLayout printPageLayout(PrintKind kind);

// Paints every page of the job onto a printer or a PDF writer, which keeps its paper size and
// takes the job's orientation and margins. False when the device cannot be painted on.
bool paintJob(QPagedPaintDevice& device, const PrintJob& job);

// The job as a PDF document, made in memory.
QByteArray pdfDocument(const PrintJob& job);

// The PDF renderer of the command-line tool: makes the QGuiApplication that fonts need (on the
// offscreen platform, so that no display is asked for) when there is none yet.
class GuiPdfRenderer : public PdfRenderer {
  public:
    ~GuiPdfRenderer() override;
    QByteArray pdf(const PrintJob& job) override;

  private:
    struct Application;
    Application* application_ = nullptr;
};

}  // namespace pindor
