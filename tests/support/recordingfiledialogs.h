#pragma once

// File dialogs that answer from a list instead of asking anybody, and remember how they were
// asked.

#include "system/filedialogs.h"

#include <deque>
#include <vector>

namespace pindor {

class RecordingFileDialogs : public FileDialogs {
  public:
    enum class Kind { ChooseFile, ChooseNewFile, ChooseFolder };
    struct Request {
        Kind kind;
        FileDialogOptions options;
    };

    // The next answer: a full path, or nothing for "cancelled". Without one, a dialog is
    // cancelled.
    void answer(std::optional<QString> path) { answers.push_back(std::move(path)); }

    std::optional<QString> chooseFile(const FileDialogOptions& options) override
    {
        return record(Kind::ChooseFile, options);
    }
    std::optional<QString> chooseNewFile(const FileDialogOptions& options) override
    {
        return record(Kind::ChooseNewFile, options);
    }
    std::optional<QString> chooseFolder(const FileDialogOptions& options) override
    {
        return record(Kind::ChooseFolder, options);
    }

    std::deque<std::optional<QString>> answers;
    std::vector<Request> requests;

  private:
    std::optional<QString> record(Kind kind, const FileDialogOptions& options)
    {
        requests.push_back({kind, options});
        if (answers.empty())
            return std::nullopt;
        std::optional<QString> next = std::move(answers.front());
        answers.pop_front();
        return next;
    }
};

}  // namespace pindor
