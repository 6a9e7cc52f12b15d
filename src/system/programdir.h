#pragma once

#include <QString>

namespace pindor {

// What decides the program directory; the environment's values are empty when not set.
struct ProgramDirectoryInputs {
    QString pindorHome;     // PINDOR_HOME
    QString executableDir;  // the directory of the running executable
    QString xdgDataHome;    // XDG_DATA_HOME
    QString homeDir;        // the user's home directory
};

// The program's directory, with a trailing '/': the settings file, the default appointment file
// and the base of relative paths.
struct ProgramDirectory {
    QString path;
    // For an installed program: the installed sample file, copied into a new per-user directory.
    QString installedSample;
};

// PINDOR_HOME wins. An installed program (the sample file in <prefix>/share/pindor/ beside its
// <prefix>/bin) keeps its files per user in $XDG_DATA_HOME/pindor (default
// ~/.local/share/pindor). Anywhere else (a build tree, a portable folder) the executable's
// directory is the program directory.
ProgramDirectory resolveProgramDirectory(const ProgramDirectoryInputs& inputs);

// The program directory of this process, from the environment and /proc/self/exe; usable before
// the application object exists (the once-per-day gate runs first).
ProgramDirectory programDirectory();

// The program directory of this process as if its executable lay in `executableDir`: for a
// program installed apart from the others, which belongs to their folder.
ProgramDirectory programDirectory(const QString& executableDir);

// The folder of the running executable (/proc/self/exe), without a trailing '/'.
QString executableFolder();

// The folder of the programs for a program installed apart from them (in libexec): its own
// folder where `sibling` lies beside it (a build tree, a portable folder), else the folder
// `towardPrograms` (relative) leads to from there, where the installation put the programs.
QString programsFolder(const QString& ownFolder, const QString& towardPrograms,
                       const QString& sibling);

// programDirectory().path.
QString defaultProgramDirectory();

// Creates a missing per-user directory of an installed program with a copy of the sample file.
// An existing directory is left as it is, so a user's file is never overwritten and a file the
// user removed does not come back. False when the directory could not be made.
bool prepareProgramDirectory(const ProgramDirectory& dir);

// `dir` with exactly one trailing '/'.
QString withTrailingSlash(const QString& dir);

}  // namespace pindor
