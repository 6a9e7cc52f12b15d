#pragma once

#include "settings/settingstable.h"
#include "system/filedialogs.h"

#include <QObject>

namespace pindor {

class AppointmentDocument;

// The window's file actions: another main file and a new file linked into it (entry tab), the
// appointments written as an iCalendar file (the tree's menu), and the files chosen for the
// configuration's file fields. Each asks through the file dialogs, has the document do the work
// and announces what the window then shows.
class FileActions : public QObject {
    Q_OBJECT

  public:
    // `document` and `dialogs` must outlive the actions.
    FileActions(AppointmentDocument& document, FileDialogs& dialogs, QObject* parent = nullptr);

    // "Datei laden": a chosen appointment file becomes the main file; a chosen calendar (.ics) is
    // linked into the main file by a "LOAD=" line at its top.
    void LadenClick();
    // "Neue Datei": a new file, linked into the main file; the dialog opens at the main file.
    void btNeueDateiClick();
    // "Als iCalendar-Datei exportieren…".
    void exportCalendar();
    // The "..." of the configuration's field `key` (the main file, the calendar file or the
    // calendar folder). The
    // choice takes effect only when the configuration is saved.
    void chooseSettingFile(SettingKey key);

  signals:
    // Another main file, or a file linked into it: the files the entry tab offers changed.
    void filesChanged();
    // Status panel 0, repainted at once.
    void statusText(const QString& text);
    // A file for the configuration's field `key`, relative to the program's directory.
    void settingFileChosen(SettingKey key, const QString& relativeFile);

  private:
    static FileDialogOptions appointmentFileDialog(const QString& programDir);
    static FileDialogOptions calendarFileDialog();

    AppointmentDocument& document_;
    FileDialogs& dialogs_;
    // The dialog of both appointment file actions and of the main file setting: it keeps the
    // folder the user went to.
    FileDialogOptions FOpen;
};

}  // namespace pindor
