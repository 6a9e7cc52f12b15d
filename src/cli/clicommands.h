#pragma once

#include "clioptions.h"

#include "appointments/evaluation.h"

#include <QTextStream>
#include <span>

namespace pindor {

class Clock;
class PdfRenderer;
struct ProgramProfile;

// What the executable gives a run besides the options: the PDF painter (a QtGui library, which
// the core does not link) and whether the output is a terminal that shows colour.
struct CliSurroundings {
    PdfRenderer* pdf = nullptr;
    bool colour = false;
};

// What a command of pindor-cli works with once the settings are read.
struct CliRun {
    const CliOptions& options;
    const ProgramProfile& profile;  // the settings with the options' overrides
    EvaluationInput input;          // the settings' evaluation around the selected date
    const Clock& clock;
    EvaluationEffects& effects;  // messages, one line each on stderr
    QTextStream& out;
    QTextStream& err;
    const CliSurroundings& surroundings;
};

// One command of pindor-cli (the format of what it prints): its name on the command line, what
// --help says of it and what runs it, returning the exit status.
struct CliCommand {
    const char* name;
    CliFormat format;
    const char* description;
    int (*run)(const CliRun& run);
};

// Every command, in the order of CliFormat, which is the order --help lists them in.
std::span<const CliCommand> cliCommands();
const CliCommand& cliCommand(CliFormat format);

}  // namespace pindor
