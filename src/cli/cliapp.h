#pragma once

#include "clicommands.h"
#include "clioptions.h"

#include <QTextStream>

namespace pindor {

class Clock;

// Runs pindor-cli: reads the settings, evaluates the main file and prints the chosen view.
// Returns the process exit code.
int runCli(const CliOptions& options, const Clock& clock, QTextStream& out, QTextStream& err,
           const CliSurroundings& surroundings = {});

}  // namespace pindor
