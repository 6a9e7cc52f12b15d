#include "programdir.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <optional>

namespace pindor {

QString withTrailingSlash(const QString& dir)
{
    if (dir.endsWith(u'/'))
        return dir;
    return dir + u'/';
}

namespace {

std::optional<QString> programDirectoryFromEnvironment()
{
    const QString home = qEnvironmentVariable("PINDOR_HOME");
    if (home.isEmpty())
        return std::nullopt;
    return withTrailingSlash(QDir(home).absolutePath());
}

}  // namespace

QString defaultProgramDirectory()
{
    if (const auto home = programDirectoryFromEnvironment())
        return *home;
    if (!QCoreApplication::instance())
        return programDirectoryBeforeApplication();
    return withTrailingSlash(QCoreApplication::applicationDirPath());
}

QString programDirectoryBeforeApplication()
{
    if (const auto home = programDirectoryFromEnvironment())
        return *home;
    return withTrailingSlash(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath());
}

}  // namespace pindor
