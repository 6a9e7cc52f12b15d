// pindor-cli-pdf: pindor-cli with the PDF painter, which pindor-cli becomes for `pdf`.
#include "climain.h"
#include "print/printdocument.h"
#include "system/programdir.h"

int main(int argc, char* argv[])
{
    // Only `pdf` makes the QGuiApplication its fonts need.
    pindor::GuiPdfRenderer pdf;
    // Installed, this program lies in libexec, apart from pindor-cli, whose folder decides the
    // program directory.
    const QString programs = pindor::programsFolder(pindor::executableFolder(),
                                                    QStringLiteral(PINDOR_BINDIR_FROM_LIBEXEC),
                                                    QStringLiteral("pindor-cli"));
    return pindor::cliMain(argc, argv, &pdf, programs);
}
