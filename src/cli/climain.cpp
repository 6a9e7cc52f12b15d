#include "climain.h"

#include "allocator.h"
#include "cliapp.h"
#include "clioptions.h"
#include "pindorversion.h"
#include "system/clock.h"
#include "system/helperprogram.h"
#include "system/programdir.h"

#include <unistd.h>
#include <QStringList>
#include <QTextStream>
#include <csignal>

namespace pindor {

int cliMain(int argc, char* argv[], PdfRenderer* pdf, const QString& programsFolder)
{
    keepFreedMemoryForReuse();
    // A write beyond the file-size limit then fails like any other write: `ics` reports it and
    // keeps the old file, instead of being ended half-way by the signal.
    std::signal(SIGXFSZ, SIG_IGN);
    // No QCoreApplication: the tool has no event loop, and making one costs a millisecond of
    // every run.
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    QTextStream out(stdout);
    QTextStream err(stderr);
    out.setEncoding(QStringConverter::Utf8);
    err.setEncoding(QStringConverter::Utf8);

    const auto parsed = parseCliOptions(arguments);
    if (const auto* error = std::get_if<QString>(&parsed)) {
        err << "pindor-cli: " << *error << "; " << cliUsage() << '\n';
        return 2;
    }
    CliOptions options = std::get<CliOptions>(parsed);
    switch (options.request) {
        case CliRequest::Help:
            out << cliHelp();
            return 0;
        case CliRequest::Version:
            out << "pindor-cli " PINDOR_VERSION "\n";
            return 0;
        case CliRequest::Run:
            break;
    }
    if (options.format == CliFormat::Pdf && !pdf) {
        // The other commands go without QtGui and the font libraries it loads.
        out.flush();
        becomeHelperProgram(QStringLiteral("pindor-cli-pdf"), argv);
        err << "pindor-cli: cannot start pindor-cli-pdf, which writes the PDF\n";
        return 1;
    }
    if (options.home.isEmpty()) {
        const ProgramDirectory dir = programDirectory(programsFolder);
        // Right after installing, the tool shows what the window's first start would show.
        prepareProgramDirectory(dir);
        options.home = dir.path;
    }
    SystemClock clock;
    // Colour for a terminal that is not asked to go without (NO_COLOR).
    const bool colour = isatty(STDOUT_FILENO) && qEnvironmentVariableIsEmpty("NO_COLOR");
    return runCli(options, clock, out, err, CliSurroundings{pdf, colour});
}

}  // namespace pindor
