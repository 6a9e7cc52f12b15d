// write-appointment-file LINES PATH: writes the synthetic appointment file of LINES mixed lines
// (the benchmarks' file) to PATH.
#include "appointmentgenerator.h"

#include <QFile>
#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[])
{
    const int lines = argc == 3 ? std::atoi(argv[1]) : 0;
    if (lines <= 0) {
        std::fputs("usage: write-appointment-file LINES PATH\n", stderr);
        return 2;
    }
    QFile file(QString::fromLocal8Bit(argv[2]));
    const QByteArray content = pindor::bench::generateAppointmentFile(lines);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size() ||
        !file.flush()) {
        std::fprintf(stderr, "write-appointment-file: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
