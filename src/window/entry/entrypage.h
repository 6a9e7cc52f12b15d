#pragma once

#include "appointments/entryline.h"
#include "calendar/datetime.h"
#include "window/entry/entrycontrols.h"

#include <QStringList>
#include <QStringView>
#include <QWidget>

namespace pindor {

class AppointmentDocument;
class Clock;
class MessageBoxes;
class Sounds;

// The tab "Neuer Termin" (`pcNeu`): the kind with its layout, the variables and target files of
// the document's last evaluation, the date and time fields with their checks, and the add, which
// writes one line to the chosen file. The two file actions are reported to the window.
class EntryPage : public QWidget {
    Q_OBJECT

  public:
    EntryPage(const AppointmentDocument& document, const Clock& clock, Sounds& sounds,
              MessageBoxes& messages, QWidget* parent = nullptr);
    ~EntryPage() override;

    // The tab is shown: the preset kind, the target files and the variables of the lists.
    void pcNeuShow();
    // Applies the layout of the chosen kind.
    void ComboArtChange();
    // A new entry on `date`, with an empty text.
    void startNewEntry(DayNumber date);
    // Shows the next dates of the line the fields make, with the variables of the document's
    // lists: after every change of a field and of the lists.
    void showNextDates();

  signals:
    // An add begins; addFinished tells whether a line was attempted, and lineAppended comes
    // between them once the file was written or the write failed.
    void addStarted();
    void lineAppended();
    void addFinished(bool attempted);
    // "Andere Termindatei laden" and "Neue Termindatei anlegen".
    void loadFileRequested();
    void newFileRequested();
    // Status panel 0, repainted at once.
    void statusText(const QString& text);

  private:
    void connectControls();
    void tVariableChange();
    void FilesPrepare();
    void refillVariables();
    void NDateKeyPress(QChar& Key);
    void NTimeKeyPress(QChar& Key);
    // Exit checks; false when the value was refused and the focus given back to the field.
    bool NDateExit();
    bool NTimeExit();
    void BtnOKClick();
    // True when a line was composed and its write attempted.
    bool addEntry();
    // What the fields hold, as the add reads them.
    EntryForm formValues() const;
    void refuseEntry(QStringView id, QWidget* focus);
    // Shows the message `id` in LBHint (empty: clears it), remembering the control it is about.
    void showEntryHint(QStringView id, QWidget* about, const QStringList& args = {});
    // Whether the control the hint is about is still wrong.
    bool hintStillApplies() const;
    // Clears the hint once the control it is about has become valid.
    void recheckHint();
    int chosenKind() const;

    const AppointmentDocument& document_;
    const Clock& clock_;
    Sounds& sounds_;
    MessageBoxes& messages_;
    EntryControls entry_;
    // A click on BtnOK took the focus from a date or time field whose exit check refused: the
    // click must not reach the writer.
    bool exitRefusedForButton_ = false;
    // The control the hint in LBHint is about, and for ErrZeichen the character it names.
    QWidget* hintAbout_ = nullptr;
    QString hintCharacter_;
};

}  // namespace pindor
