#pragma once

#include <QLockFile>
#include <QString>
#include <memory>

namespace pindor {

// One service per user session: a lock in $XDG_RUNTIME_DIR (else in the temporary folder, named
// for the user). A lock left by a process that has ended is taken over.
class InstanceLock {
  public:
    // Tries to take the lock; `holder` is the process id of the service that has it.
    bool tryLock(qint64* holder);
    QString path() const;

  private:
    std::unique_ptr<QLockFile> lock_;
};

}  // namespace pindor
