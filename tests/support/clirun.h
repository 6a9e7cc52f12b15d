#pragma once

// pindor-cli run as a user runs it, for the tests of its commands that write files.

#include <sys/resource.h>
#include <QProcess>
#include <QStringList>
#include <csignal>
#include <vector>

namespace pindor::testing_support {

struct CliRun {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// pindor-cli (PINDOR_CLI) with `args`; `limitFileSize` lets no file grow beyond 64 bytes, which
// stands for a full disk.
inline CliRun runPindorCli(const QStringList& args, bool limitFileSize = false)
{
    QProcess cli;
    if (limitFileSize) {
        cli.setChildProcessModifier([] {
            const rlimit limit{64, RLIM_INFINITY};
            ::setrlimit(RLIMIT_FSIZE, &limit);
            // The tool must not die from the signal a write beyond the limit raises.
            std::signal(SIGXFSZ, SIG_DFL);
        });
    }
    cli.start(QStringLiteral(PINDOR_CLI), args);
    cli.waitForFinished(60000);
    return {cli.exitCode(), cli.readAllStandardOutput(), cli.readAllStandardError()};
}

// Outputs that cannot be written: a missing folder, a folder, and the existing file `old` under
// the file-size limit.
struct UnwritableOutput {
    const char* why;
    QString path;
    bool limitFileSize;
};
inline std::vector<UnwritableOutput> unwritableOutputs(const QString& missingFolderFile,
                                                       const QString& folder, const QString& old)
{
    return {{"no such folder", missingFolderFile, false},
            {"a folder", folder, false},
            {"the file size limit", old, true}};
}

}  // namespace pindor::testing_support
