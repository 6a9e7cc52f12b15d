#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace pindor {

// The text that "--version" or "--help" on the program's command line asks for (the first of
// them that is given); nothing for every other command line, which starts the program.
std::optional<QString> programInfo(const QStringList& parameters);

}  // namespace pindor
