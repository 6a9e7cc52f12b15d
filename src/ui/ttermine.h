#pragma once

#include "appointments/evaluation.h"
#include "astro/sunrise.h"
#include "entrycontrols.h"
#include "settings/settings.h"
#include "settings/settingstable.h"
#include "system/filedialogs.h"

#include <QMainWindow>
#include <QPointer>

class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QSlider;
class QTabWidget;
class QTimer;

namespace pindor {

class Clock;
class ConfigurationTab;
class DayOfYearPanel;
class FileDialogs;
class HelpPage;
class HelpRequests;
class MessageBoxes;
class PreviewTreeView;
class ProcessLauncher;
class ProgramLogo;
class Sounds;
class StatusPanel;
class SunPanel;
class TMarkCalendar;
class Ticks;
class UrlOpener;
struct SunTimesResult;

// What the window needs from the platform; the program passes the real ones, tests recording
// ones. All must outlive the window.
struct TTermineServices {
    const Clock& clock;
    const Ticks& ticks;
    Sounds& sounds;
    MessageBoxes& messages;
    UrlOpener& urls;
    FileDialogs& fileDialogs;
    ProcessLauncher& launcher;
    QString programDir;  // with trailing '/'
};

// The main window: the whole user interface of the program.
class TTermine : public QMainWindow, private EvaluationEffects {
    Q_OBJECT

  public:
    explicit TTermine(const TTermineServices& services, QWidget* parent = nullptr);
    ~TTermine() override;

    // The window never gets smaller than this.
    static constexpr int MinimumWidth = 540;
    static constexpr int MinimumHeight = 500;

    // Lifecycle.
    void FormActivate();
    void Reload();
    void SchliessenClick();
    void ResetIdleOnTimer();
    void Listeaktualisieren1Click();
    void lbCopyrightClick();

    // Appointment files: load another main file, create a new one linked into the main file.
    void LadenClick();
    void btNeueDateiClick();
    // A file entry of the tree's pop-up menu: open that file in the desktop's editor.
    void PopupActionClick(QAction* item);
    // The process id of the editor being watched; 0 when none is.
    qint64 editorProcess() const { return EditorProcess; }

    // Settings: mode 0 loads and applies everything, mode 1 writes the window geometry.
    void LoadSettings(int mode);
    void loadAndApplySettings();
    // The closing mode: the geometry goes to the file when Winsize is on.
    void saveWindowGeometry();

    // The configuration tab.
    void pcKonfigurationShow();
    void pcKonfigurationHide();
    void kfSichernClick();
    void SaveSettings();
    void kfFeiertageClick(bool checked);
    void kfFeierDClick(bool checked);
    void kfFeierUSClick(bool checked);
    void kfHideConfigClick(bool checked);
    void kfDTypeChange();
    void kfDFileButtonClick();
    void FormResize();
    // "In der Termineingabe bleiben" as the box shows it now, saved or not.
    bool stayInEntryForm() const;

    // Views.
    void BuildTree();
    void Calendar1Change();
    void SunTimes(DateTime derTag);

    // Month navigation.
    void MonatTrackBarChange(int position);
    void BZurueckClick();
    void BVorClick();
    void pmMonatePopup();
    void pmMonateWahl(int month);
    void pmJahrPopup();
    void pmJahrWahl(int yearOffset);
    void SBarDblClick();

    // Context help: shows the help tab at the anchor of help context `data`, or ErrNoHelp when
    // `data` is below 1. No other help system is called; always handled.
    bool FormHelp(quint16 command, qint32 data, bool& callHelp);
    void ProgLogoClick();

    // The new-appointment form and its writer.
    void pcNeuShow();
    void ComboArtChange();
    void tVariableChange();
    void Calendar1DblClick();
    void NDateKeyPress(QChar& Key);
    void NTimeKeyPress(QChar& Key);
    // Exit checks; false when the value was refused and the focus given back to the field.
    bool NDateExit();
    bool NTimeExit();
    void BtnOKClick();

    const AppointmentLists& lists() const { return lists_; }
    const QString& terminFile() const { return TerminFile; }
    // How many evaluations of the main file ran (activations, reloads).
    int evaluationCount() const { return evaluationCount_; }

  protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

  private:
    // Construction.
    void createPages();
    void createConfigurationPage();
    QWidget* createPreviewPage();
    QWidget* createCalendarColumn();
    QWidget* createNavigationRow();
    QWidget* createLogoBlock();
    void createStatusBar();
    void createMenus();
    void createHelp();
    void placeProgramLinks();
    void setPreviewHelpContexts();
    QWidget* createFooter();
    QWidget* createEntryPage();
    QWidget* createEntryFields();
    QWidget* createMonthlyPanel();
    QWidget* createAddRow();
    QWidget* createFileButtons();
    void createDateAndTimeFields();
    void connectEntryControls();
    void disconnectEntryFields();

    // The evaluation's effects on the window.
    void statusText(const CatalogueMessage& message) override;
    void message(const CatalogueMessage& message) override;
    void warningBeep() override;
    void mainFileSwitched(const QString& fileName) override;
    void delMarks() override;
    void setMark(int day, int month, int year, TMarkTypeSet types) override;
    void marksDone() override;

    // The common re-read of the files: evaluate, then the file menu and the tree.
    void evaluateAndShow();
    EvaluationInput evaluationInput() const;
    void setStatus(const QString& text);   // status panel 0, repainted at once
    void showStatus(const QString& text);  // status panel 0, drawn with the window
    void setStatusDate(const QString& text);
    void showMessage(QStringView id, const QStringList& args = {});
    void PopupPrepare();
    static FileDialogOptions appointmentFileDialog(const QString& programDir);
    void editorEnded(qint64 pid);
    void stopWatchingEditor();
    void applyWindowGeometry();
    QRect availableArea(const QPoint& place) const;
    void keepOnScreen();
    void applyColours();
    void PCChange(int index);
    void configCheckBoxClick(SettingKey key, bool checked);
    void applyLookup(int lookup);
    void applyCoordinates(bool outOfRange);
    void applyMainFile(const MainFile& mainFile);
    void recordInput();

    // The new-appointment form.
    void FilesPrepare();
    void refillVariables();
    void BtnOKActivated();
    bool addEntry();
    void refuseEntry(QStringView id, QWidget* focus);
    void showEntryHint(QStringView id, const QStringList& args = {});
    int chosenKind() const;

    const TTermineServices services_;
    Settings settings_;
    AppointmentLists lists_;
    QString TerminFile;
    qint64 EditorProcess = 0;
    // The dialog of both file actions and the "..." of the configuration; it keeps its folder.
    FileDialogOptions FOpen;
    TSunrise Sunrise;
    int Preview = 30;
    int ResetInterval = 0;
    int LastTrackPos = 0;
    // Set while the track bar writes the date it then moves to day 1: the views of that passing
    // date would be replaced before they are ever drawn.
    bool passingDate_ = false;
    std::uint32_t LastInput = 0;
    bool MaximizePending = false;
    int evaluationCount_ = 0;
    // Set by a save and by the holiday boxes; leaving the configuration tab then evaluates.
    bool ConfigChanged = false;
    bool configShown_ = false;

    // Activation is not re-entered while a sequence runs, nor by the activation that closing the
    // sequence's own message box causes.
    bool sequenceRunning_ = false;
    bool ignoreNextActivation_ = false;
    bool firstShowSeen_ = false;
    bool firstActivationSeen_ = false;
    bool active_ = false;

    QTabWidget* PC = nullptr;
    QWidget* pcTermine = nullptr;
    QWidget* pcNeu = nullptr;
    ConfigurationTab* pcKonfiguration = nullptr;
    QWidget* pcHilfe = nullptr;
    HelpPage* helpPage_ = nullptr;
    HelpRequests* helpRequests_ = nullptr;
    PreviewTreeView* TreeErgebnis = nullptr;
    TMarkCalendar* Calendar1 = nullptr;
    QSlider* MonatTrackBar = nullptr;
    QPushButton* BZurueck = nullptr;
    QPushButton* BVor = nullptr;
    QLabel* Jahr = nullptr;
    QLabel* CapCurrDate = nullptr;
    SunPanel* PSun = nullptr;
    DayOfYearPanel* dayOfYear_ = nullptr;
    StatusPanel* statusPanel0_ = nullptr;
    QLabel* statusPanel1_ = nullptr;
    QPushButton* Schliessen = nullptr;
    ProgramLogo* ProgLogo = nullptr;
    QLabel* lbCopyright = nullptr;
    QWidget* footer_ = nullptr;
    QMenu* Popup = nullptr;
    QMenu* pmMonate = nullptr;
    QMenu* pmJahr = nullptr;
    QTimer* ResetIdle = nullptr;
    QTimer* ownBoxClosed_ = nullptr;

    EntryControls entry_;
    // A click on BtnOK took the focus from a date or time field whose exit check refused: the
    // click must not reach the writer.
    bool exitRefusedForButton_ = false;
};

}  // namespace pindor
