#pragma once

// pindor-cli as a whole process, as a user or a script starts it.

#include "appointmentgenerator.h"

#include <benchmark/benchmark.h>
#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

namespace pindor::bench {

// A program directory with the benchmarks' mixed appointment file of 10,000 lines as Pindor.ini.
struct MixedFile {
    QTemporaryDir dir;
    QString path = dir.filePath("Pindor.ini");
    MixedFile()
    {
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(generateAppointmentFile(10000));
    }
};

// Starts pindor-cli (beside the benchmark program) on the program directory `home` once per
// iteration and throws its output away; a run that does not end cleanly stops the benchmark.
inline void runCliEachIteration(benchmark::State& state, const QString& home,
                                const QStringList& arguments)
{
    const QString program = QCoreApplication::applicationDirPath() + "/pindor-cli";
    for (auto _ : state) {
        QProcess process;
        // The main file is looked for in the working directory first.
        process.setWorkingDirectory(home);
        process.setStandardOutputFile(QProcess::nullDevice());
        process.start(program, QStringList{"--home", home} + arguments);
        if (!process.waitForFinished(30000) || process.exitCode() != 0) {
            state.SkipWithError("pindor-cli did not end cleanly");
            break;
        }
    }
}

}  // namespace pindor::bench
