#pragma once

#include "settings/settingstable.h"
#include "settings/settingswriter.h"

#include <QWidget>
#include <array>

class QFormLayout;
class QPushButton;
class QToolBox;

namespace pindor {

class Sounds;

// The "Konfiguration" tab: a column of collapsible panels whose controls follow the settings
// table, the button that saves them, and on the right the place of the system controls
// ("kfSystem"). It only shows values and reports clicks; the window decides what they do.
class ConfigurationTab : public QWidget {
    Q_OBJECT

  public:
    // `sounds` (the default beep for a field that holds no value) must outlive the tab.
    explicit ConfigurationTab(Sounds& sounds, QWidget* parent = nullptr);

    // Fills the fields; the boxes of ConfigHidden and OnlyOne keep what they show.
    void fill(const SettingsForm& form);
    // What the fields hold now: a number field's text as typed, everything else as its key would
    // be written.
    SettingsForm form() const;
    QString field(SettingKey key) const;
    void setField(SettingKey key, const QString& text);
    QWidget* control(SettingKey key) const { return controls_[std::size_t(key)]; }

    // The summer-time end lists take copies of the start lists while they are empty.
    void copyEmptyChoices();
    // Puts the autostart and launcher controls in the place the tab keeps for them.
    void addSystemControls(QWidget* controls);
    // The colour pickers show the default colours; nothing is saved.
    void kfStFarbenClick();
    // How many pixels the open panel lacks to show all of its controls without scrolling.
    int openPanelHeightMissing() const;

  signals:
    void kfSichernClicked();
    // The user clicked a check box (not a change by the program).
    void checkBoxClicked(SettingKey key, bool checked);
    void kfDTypeChanged();
    // The "..." of the file field `key` (kfDFile: the main file; the calendar file).
    void fileButtonClicked(SettingKey key);
    // Another panel was opened.
    void openPanelChanged();

  private:
    struct Panel;
    QWidget* createPanel(const Panel& panel);
    void addRow(QFormLayout* layout, SettingKey key);
    QWidget* createControl(const SettingRow& row);
    QWidget* createFileField(const SettingRow& row, QWidget* edit);
    QWidget* createSystemArea();
    void makePanelHeadersReachable();

    Sounds& sounds_;
    QToolBox* panels_ = nullptr;
    QWidget* systemArea_ = nullptr;
    std::array<QWidget*, SettingKeyCount> controls_{};
};

}  // namespace pindor
