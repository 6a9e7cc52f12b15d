// pindor-cli: the appointment evaluation without a window, for terminals, scripts and tests.
#include "cliapp.h"
#include "clioptions.h"
#include "system/clock.h"

#include <QCoreApplication>
#include <QTextStream>
#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    out.setEncoding(QStringConverter::Utf8);
    err.setEncoding(QStringConverter::Utf8);

    const auto parsed = pindor::parseCliOptions(app.arguments().mid(1));
    if (const auto* error = std::get_if<QString>(&parsed)) {
        err << "pindor-cli: " << *error << "; " << pindor::cliUsage() << '\n';
        return 2;
    }
    pindor::SystemClock clock;
    return pindor::runCli(std::get<pindor::CliOptions>(parsed), clock, out, err);
}
