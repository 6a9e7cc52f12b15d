#pragma once

#include "reminders/notifier.h"

#include <functional>

namespace pindor {

// Reminders as messages of the tray icon, where no notification server runs. Where there is no
// tray to show them either, they go on to `fallback`.
class TrayNotifier : public Notifier {
    Q_OBJECT

  public:
    // Shows a message at the tray icon; false when there is no tray.
    using ShowMessage = std::function<bool(const QString& summary, const QString& body)>;

    TrayNotifier(ShowMessage showMessage, Notifier& fallback, QObject* parent = nullptr);
    void show(const Notification& notification) override;
    // A click on the message shown last: "Anzeigen" for it. A new message replaces the one
    // before, so the click can only mean the last.
    void messageClicked();

  private:
    ShowMessage showMessage_;
    Notifier& fallback_;
    QString lastKey_;
};

}  // namespace pindor
