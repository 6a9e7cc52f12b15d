#pragma once

#include <QString>

namespace pindor {

// The program's directory, with a trailing '/': the settings file, the default appointment file
// and the base of relative paths. PINDOR_HOME names another directory (tests, read-only installs);
// otherwise it is the directory of the running executable.
QString defaultProgramDirectory();

// The same directory before the application object exists (the once-per-day gate runs first):
// PINDOR_HOME, else the directory of the running executable found through /proc/self/exe.
QString programDirectoryBeforeApplication();

// `dir` with exactly one trailing '/'.
QString withTrailingSlash(const QString& dir);

}  // namespace pindor
