// Printing from the tab "Vorschau": Ctrl+P reaches the print dialog, the pop-up menu offers
// "Drucken…" and "Als PDF speichern…", the page painted for the printer is the PDF's page, and a
// PDF that cannot be written is said in a box and leaves no file.
#include "support/windowfixture.h"

#include <QImage>
#include <QMenu>
#include <QProcess>

using namespace pindor;
using namespace pindor::testing_support;

namespace {

class PrintActionsTest : public WindowFixture {
  protected:
    // Activation is awaited because Qt matches shortcuts such as Ctrl+P only for the active
    // window. The assertion ends the test early if activation never comes.
    void SetUp() override
    {
        WindowFixture::SetUp();
        writeSettings();
        // The main file holds two entries of May 2012 with CR LF line ends, so the printed page
        // has something to draw.
        writeAll(programDir + "Pindor.ini",
                 "14.05.2012! Zahnarzt&time=09:30\r\n20.05.2012! Sommerfest\r\n");
        open();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    // The first page at 60 dpi, as pdftoppm draws it.
    static QImage pageImage(const QString& pdf)
    {
        // Passing -singlefile makes pdftoppm write stem + ".png" without a page number suffix,
        // which is the name read back below.
        const QString stem = pdf + "-bild";
        QProcess::execute("pdftoppm",
                          {"-png", "-r", "60", "-f", "1", "-l", "1", "-singlefile", pdf, stem});
        // If pdftoppm is missing or fails, the PNG does not exist and the image is null; callers
        // must check isNull before comparing.
        return QImage(stem + ".png");
    }
};

}  // namespace

TEST_F(PrintActionsTest, CtrlPOnThePreviewReachesThePrintDialog)
{
    QWidget* tree = child<QWidget>("TreeErgebnis");
    tree->setFocus();
    // The focus sits in the result tree, so the shortcut is tested from the preview and not from
    // another tab.
    QTest::keyClick(tree, Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(printDialogs.asked, 1);
    // Nothing in this test chooses a page size, so the dialog is asked with A4.
    EXPECT_EQ(printDialogs.pageSizeAsked, QPageSize::A4) << "A4 unless the user picks another";
}

TEST_F(PrintActionsTest, ThePopUpMenuOffersPrintingBeforeTheFileEntries)
{
    QStringList captions;
    for (QAction* action : child<QMenu>("Popup")->actions())
        captions << action->text();
    // indexOf gives -1 when the caption is missing. The ASSERT below then stops the test before
    // the indexing at print + 1 and print + 2, and prints every caption found.
    const qsizetype print = captions.indexOf(QStringLiteral("Drucken\u2026"));
    ASSERT_GE(print, 0) << captions.join(" | ").toStdString();
    EXPECT_EQ(captions[print + 1], QStringLiteral("Als PDF speichern\u2026"));
    EXPECT_EQ(captions[print + 2], QStringLiteral("Datei bearbeiten:"));
    EXPECT_EQ(captions.last(), QStringLiteral("Pindor.ini")) << "the file entries stay last";
}

TEST_F(PrintActionsTest, ThePagePrintedIsThePageOfThePdf)
{
    // The printer's answer is given before Ctrl+P asks for it. Month and the PDF path stand for
    // what the user would pick in the dialog.
    printDialogs.answer(PrintOptions{PrintedPages::Month, 1}, programDir + "Gedruckt.pdf");
    child<QWidget>("TreeErgebnis")->setFocus();
    QTest::keyClick(child<QWidget>("TreeErgebnis"), Qt::Key_P, Qt::ControlModifier);
    // The save dialog's answer is likewise queued before the action that opens it.
    fileDialogs.answer(programDir + "Mai.pdf");
    window->findChild<QAction*>("AlsPdfSpeichern")->trigger();

    ASSERT_EQ(fileDialogs.requests.size(), 1u);
    // The suggested name carries year and month, 2012-05 here, and the dialog is told to confirm
    // before overwriting.
    EXPECT_EQ(fileDialogs.requests[0].options.fileName, "Pindor-2012-05.pdf");
    EXPECT_TRUE(fileDialogs.requests[0].options.confirmOverwrite);
    // The status line names the written file.
    EXPECT_EQ(status(), loadMessage(u"HXPdfExport", {programDir + "Mai.pdf"}));
    const QImage printed = pageImage(programDir + "Gedruckt.pdf");
    const QImage saved = pageImage(programDir + "Mai.pdf");
    ASSERT_FALSE(printed.isNull());
    // Sizes are compared on their own first, so that a different page size is told apart from
    // different pixels.
    EXPECT_EQ(printed.size(), saved.size());
    EXPECT_TRUE(printed == saved) << "the printer got another drawing than the PDF";
    // A successful print and save show no message box.
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(PrintActionsTest, AListOrSeveralMonthsGoToThePrinterAsChosen)
{
    // Each Drucken run is answered with its own options and its own output file. The two PDFs are
    // then told apart by page count and page size.
    printDialogs.answer(PrintOptions{PrintedPages::Months, 3}, programDir + "Monate.pdf");
    window->findChild<QAction*>("Drucken")->trigger();
    printDialogs.answer(PrintOptions{PrintedPages::List, 1}, programDir + "Liste.pdf");
    window->findChild<QAction*>("Drucken")->trigger();
    // pdfinfo prints fields such as "Pages:" and "Page size:"; the lambda returns its standard
    // output as text.
    const auto info = [](const QString& pdf) {
        QProcess tool;
        tool.start("pdfinfo", {pdf});
        tool.waitForFinished();
        return QString::fromUtf8(tool.readAllStandardOutput());
    };
    const QString months = info(programDir + "Monate.pdf");
    EXPECT_TRUE(months.contains(QRegularExpression("Pages:\\s+3\\n"))) << months.toStdString();
    // 842 x 595 points is A4 lying on its side; 595 x 842 below is A4 upright.
    EXPECT_TRUE(months.contains("842 x 595 pts")) << "landscape";
    EXPECT_TRUE(info(programDir + "Liste.pdf").contains("595 x 842 pts")) << "portrait";
}

TEST_F(PrintActionsTest, APdfThatCannotBeWrittenIsSaidAndLeavesNoFile)
{
    // The folder "fehlt" does not exist under the program directory, so the PDF cannot be created
    // there.
    fileDialogs.answer(programDir + "fehlt/Mai.pdf");
    window->findChild<QAction*>("AlsPdfSpeichern")->trigger();
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_TRUE(messages.shown[0].text.startsWith(u"Die PDF-Datei"));
    // A failed write must not leave a partial file behind.
    EXPECT_FALSE(QFile::exists(programDir + "fehlt/Mai.pdf"));
}
