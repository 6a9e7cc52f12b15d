#pragma once

// A launcher that starts nothing: it remembers what it was asked to open and lets the test end
// the pretended processes.

#include "system/processlauncher.h"

#include <map>
#include <vector>

namespace pindor {

class RecordingProcessLauncher : public ProcessLauncher {
  public:
    struct Opened {
        QString file;
        QString workingDirectory;
    };

    QString defaultApplicationFor(const QString& file) override
    {
        lookedUp.push_back(file);
        return application;
    }

    std::optional<qint64> openWithDefaultApplication(const QString& file,
                                                     const QString& workingDirectory,
                                                     EndedHandler ended) override
    {
        opened.push_back({file, workingDirectory});
        if (!startSucceeds)
            return std::nullopt;
        if (!givesProcess)
            return 0;
        const qint64 pid = nextPid++;
        running[pid] = std::move(ended);
        return pid;
    }

    // The pretended process ends; its handler runs as the real launcher's would.
    void end(qint64 pid)
    {
        const auto it = running.find(pid);
        if (it == running.end())
            return;
        EndedHandler ended = std::move(it->second);
        running.erase(it);
        if (ended)
            ended(pid);
    }

    QString application = QStringLiteral("/usr/bin/texteditor");
    bool startSucceeds = true;
    bool givesProcess = true;  // false: the application hands the file on and leaves no process
    qint64 nextPid = 4711;
    std::vector<QString> lookedUp;
    std::vector<Opened> opened;
    std::map<qint64, EndedHandler> running;
};

}  // namespace pindor
