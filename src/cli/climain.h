#pragma once

#include <QString>

namespace pindor {

class PdfRenderer;

// What both programs of the command line do with their arguments: pindor-cli without a PDF
// painter (`pdf` makes it pindor-cli-pdf, which links the painter's QtGui), pindor-cli-pdf with
// one. `programsFolder` is where pindor-cli lies: it decides the program directory.
int cliMain(int argc, char* argv[], PdfRenderer* pdf, const QString& programsFolder);

}  // namespace pindor
