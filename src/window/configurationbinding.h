#pragma once

#include "settings/settingstable.h"

#include <QObject>

class QPoint;
class QSize;

namespace pindor {

class AppointmentDocument;
class ConfigurationTab;
class FileActions;
class MessageBoxes;

// The configuration tab bound to the document: it is filled from the stored settings, saved into
// them, its holiday boxes take effect at the next evaluation and its file buttons choose through
// the file actions.
class ConfigurationBinding : public QObject {
    Q_OBJECT

  public:
    // All must outlive the binding.
    ConfigurationBinding(ConfigurationTab& tab, AppointmentDocument& document, FileActions& files,
                         MessageBoxes& messages, QObject* parent = nullptr);

    // The program links of the system area, with this program's path and icon.
    void placeProgramLinks();
    // The tab is opened: it shows the settings as stored, the look-ahead as running.
    void fill();
    // The window's size without the frame and the frame's place, as the closing mode stores them.
    void showWindowGeometry(const QSize& size, const QPoint& place);

  private:
    void applyBox(SettingKey key, bool checked);

    ConfigurationTab& tab_;
    AppointmentDocument& document_;
    MessageBoxes& messages_;
};

}  // namespace pindor
