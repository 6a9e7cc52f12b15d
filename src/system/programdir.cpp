#include "programdir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace pindor {

namespace {

// Where the installed sample lies, relative to the installed executables; set by the build from
// the install directories.
#ifndef PINDOR_DATA_FROM_BIN
#define PINDOR_DATA_FROM_BIN "../share/pindor"
#endif

const QString SampleName = QStringLiteral("Pindor.ini");

QString installedSampleBeside(const QString& executableDir)
{
    const QString sample = QDir::cleanPath(
        executableDir + u'/' + QStringLiteral(PINDOR_DATA_FROM_BIN) + u'/' + SampleName);
    return QFileInfo(sample).isFile() ? sample : QString();
}

// XDG_DATA_HOME when it is an absolute path (the base directory rules ignore a relative one),
// else ~/.local/share.
QString dataHome(const ProgramDirectoryInputs& inputs)
{
    if (QDir::isAbsolutePath(inputs.xdgDataHome))
        return inputs.xdgDataHome;
    return inputs.homeDir + QStringLiteral("/.local/share");
}

QString absoluteDirectory(const QString& dir)
{
    return withTrailingSlash(QDir::cleanPath(QDir(dir).absolutePath()));
}

}  // namespace

QString withTrailingSlash(const QString& dir)
{
    if (dir.endsWith(u'/'))
        return dir;
    return dir + u'/';
}

ProgramDirectory resolveProgramDirectory(const ProgramDirectoryInputs& inputs)
{
    if (!inputs.pindorHome.isEmpty())
        return {absoluteDirectory(inputs.pindorHome), {}};
    const QString sample = installedSampleBeside(inputs.executableDir);
    if (!sample.isEmpty())
        return {absoluteDirectory(dataHome(inputs) + QStringLiteral("/pindor")), sample};
    return {absoluteDirectory(inputs.executableDir), {}};
}

ProgramDirectory programDirectory()
{
    return programDirectory(executableFolder());
}

ProgramDirectory programDirectory(const QString& executableDir)
{
    return resolveProgramDirectory({qEnvironmentVariable("PINDOR_HOME"), executableDir,
                                    qEnvironmentVariable("XDG_DATA_HOME"), QDir::homePath()});
}

QString executableFolder()
{
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
}

QString programsFolder(const QString& ownFolder, const QString& towardPrograms,
                       const QString& sibling)
{
    if (QFileInfo::exists(ownFolder + u'/' + sibling))
        return ownFolder;
    return QDir::cleanPath(ownFolder + u'/' + towardPrograms);
}

QString defaultProgramDirectory()
{
    return programDirectory().path;
}

bool prepareProgramDirectory(const ProgramDirectory& dir)
{
    if (dir.installedSample.isEmpty() || QFileInfo::exists(dir.path))
        return true;
    if (!QDir().mkpath(dir.path))
        return false;
    const QString copy = dir.path + SampleName;
    // The installed file is read-only for the user; the copy is the user's own to edit.
    if (QFile::copy(dir.installedSample, copy))
        QFile::setPermissions(copy, QFile::permissions(copy) | QFileDevice::WriteOwner);
    return true;
}

}  // namespace pindor
