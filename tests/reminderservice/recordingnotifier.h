#pragma once

#include "reminderservice/notifier.h"

#include <vector>

namespace pindor {

// Keeps every notification it is asked to show; actions are played back by the test.
class RecordingNotifier : public Notifier {
  public:
    void show(const Notification& notification) override { shown.push_back(notification); }
    std::vector<Notification> shown;
};

}  // namespace pindor
