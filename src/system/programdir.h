#pragma once

#include <QString>

namespace pindor {

// The program's directory, with a trailing '/': the settings file, the default appointment file
// and the base of relative paths. PINDOR_HOME names another directory (tests, read-only installs);
// otherwise it is the directory of the running executable.
QString defaultProgramDirectory();

// `dir` with exactly one trailing '/'.
QString withTrailingSlash(const QString& dir);

}  // namespace pindor
