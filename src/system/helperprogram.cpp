/*
 * Replaces the process with a helper, tried in the executable's folder first, then in libexec
 * relative to it.
 */
#include "system/helperprogram.h"

#include "system/programdir.h"

#include <unistd.h>
#include <QDir>
#include <QFile>

namespace pindor {

void becomeHelperProgram(const QString& name, char** argv)
{
    const QString folder = executableFolder();
    // execv returns only on failure, so the loop moves to the next path.
    for (const QString& program :
         {folder + u'/' + name,
          QDir::cleanPath(folder + QStringLiteral("/" PINDOR_LIBEXEC_FROM_BINDIR "/") + name)})
        ::execv(QFile::encodeName(program).constData(), argv);
}

}  // namespace pindor
