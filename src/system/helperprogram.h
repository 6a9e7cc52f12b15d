#pragma once

#include <QString>

namespace pindor {

// Replaces this process by the helper program `name` with the same arguments, so that the
// program itself need not load the libraries only the helper uses. The helper lies beside this
// program in the build tree and, installed, in the program folder of libexec. Returns only when
// it cannot be started.
void becomeHelperProgram(const QString& name, char** argv);

}  // namespace pindor
