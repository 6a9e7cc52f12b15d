#pragma once

#include "system/ulinkfile.h"

#include <QProcessEnvironment>
#include <QWidget>

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QPushButton;

namespace pindor {

class MessageBoxes;

// Where the panel's entries go and what they start: the program passes its own environment and
// executable, tests a temporary home.
struct ProgramLinkSetup {
    QProcessEnvironment environment;
    ProgramFiles program;
};

// The autostart and launcher controls of the configuration tab. Nothing of them is stored: every
// click looks at the files afresh, and every start shows the defaults.
class ProgramLinksPanel : public QWidget {
    Q_OBJECT

  public:
    ProgramLinksPanel(MessageBoxes& messages, ProgramLinkSetup setup, QWidget* parent = nullptr);

    void kfAutoEntryClick();
    void kfAutoRemindersClick(bool start);
    void kfStartClick();

  private:
    QGroupBox* createLinkPlaces();
    void showResult(const QString& id);
    // The reminder box shows whether the chosen autostart folder holds the service's entry.
    void showReminderServiceEntry();

    MessageBoxes& messages_;
    const ProgramLinkSetup setup_;
    QCheckBox* kfAutoUser = nullptr;
    QPushButton* kfAutoEntry = nullptr;
    QCheckBox* kfAutoOnce = nullptr;
    QCheckBox* kfAutoReminders = nullptr;
    QGroupBox* kfLinksto = nullptr;
    QButtonGroup* linkPlaces_ = nullptr;
    QPushButton* kfStart = nullptr;
};

}  // namespace pindor
