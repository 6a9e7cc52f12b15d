#include "programdir.h"

#include <QCoreApplication>
#include <QDir>

namespace pindor {

QString withTrailingSlash(const QString& dir)
{
    if (dir.endsWith(u'/')) return dir;
    return dir + u'/';
}

QString defaultProgramDirectory()
{
    const QString home = qEnvironmentVariable("PINDOR_HOME");
    if (!home.isEmpty()) return withTrailingSlash(QDir(home).absolutePath());
    return withTrailingSlash(QCoreApplication::applicationDirPath());
}

}  // namespace pindor
