#pragma once

#include <QString>
#include <functional>
#include <optional>

namespace pindor {

// Opens files in the desktop's default application for their type and tells when the process it
// started has ended. The real one asks the desktop (GIO); tests record the requests.
class ProcessLauncher {
  public:
    using EndedHandler = std::function<void(qint64 pid)>;

    virtual ~ProcessLauncher() = default;

    // The program the desktop opens `file` with (its full path when it is found on the search
    // path); empty when the desktop names none.
    virtual QString defaultApplicationFor(const QString& file) = 0;

    // Starts the desktop's default application for `file` with `workingDirectory` as its current
    // directory; the file is handed over as an argument of its own, never through a shell.
    // Returns the process id, 0 when the application was started in a way that leaves no process
    // of ours to watch, nothing when it could not be started. `ended` is called on the GUI thread
    // with the process id once that process has ended.
    virtual std::optional<qint64> openWithDefaultApplication(const QString& file,
                                                             const QString& workingDirectory,
                                                             EndedHandler ended) = 0;
};

}  // namespace pindor
