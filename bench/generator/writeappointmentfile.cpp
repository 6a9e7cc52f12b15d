// write-appointment-file LINES PATH [repeats]: writes the synthetic appointment file of LINES mixed
// lines (the benchmarks' file) to PATH; `repeats` writes the mix with many short day cycles.
#include "appointmentgenerator.h"

#include <QFile>
#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char* argv[])
{
    const bool repeats = argc == 4 && std::strcmp(argv[3], "repeats") == 0;
    const int lines = argc == 3 || repeats ? std::atoi(argv[1]) : 0;
    if (lines <= 0) {
        std::fputs("usage: write-appointment-file LINES PATH [repeats]\n", stderr);
        return 2;
    }
    QFile file(QString::fromLocal8Bit(argv[2]));
    const auto mix = repeats ? pindor::bench::Mix::ManyRepeats : pindor::bench::Mix::Everyday;
    const QByteArray content = pindor::bench::generateAppointmentFile(lines, 1, mix);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size() ||
        !file.flush()) {
        std::fprintf(stderr, "write-appointment-file: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
