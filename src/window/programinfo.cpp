/*
 * Answers --version and --help with fixed texts, so the caller can print one and end without
 * starting the window. The version text pastes PINDOR_VERSION into the literal at compile time.
 */
#include "window/programinfo.h"

#include "pindorversion.h"

namespace pindor {

namespace {

QString helpText()
{
    return QStringLiteral(
        "Usage: pindor [/once]\n"
        "\n"
        "Pindor, a desktop appointment reminder.\n"
        "\n"
        "  /once      start only the first time of the day (for the autostart entry)\n"
        "  --day YYYY-MM-DD  show that day (a reminder's \"Anzeigen\")\n"
        "  --help     show this text\n"
        "  --version  show the version\n"
        "\n"
        "Settings (PDRStart.ini) and appointments (Pindor.ini) live in the program directory:\n"
        "PINDOR_HOME when it is set, else ~/.local/share/pindor for an installed program, else\n"
        "the directory of the executable.\n"
        "\n"
        "Environment:\n"
        "  PINDOR_HOME   the program directory\n"
        "  PINDOR_TODAY  YYYY-MM-DD: today's date instead of the system's\n");
}

}  // namespace

std::optional<QString> programInfo(const QStringList& parameters)
{
    // Parameters are matched exactly and in the order given, so "--help --version" yields the help
    // text. Every other parameter, such as /once, is passed over.
    for (const QString& parameter : parameters) {
        if (parameter == u"--version")
            return QStringLiteral("Pindor " PINDOR_VERSION "\n");
        if (parameter == u"--help")
            return helpText();
    }
    return std::nullopt;
}

}  // namespace pindor
