#pragma once

#include "system/platformtraits.h"
#include "window/appointmentdocument.h"
#include "window/datenavigator.h"
#include "window/windowplacer.h"

#include <QGuiApplication>
#include <QMainWindow>

class QPushButton;
class QTabWidget;

namespace pindor {

class Clock;
class ConfigurationBinding;
class ConfigurationTab;
class EntryPage;
class FileActions;
class FileDialogs;
class FindingsList;
class HelpPage;
class HelpRequests;
class IdleReset;
class MessageBoxes;
class OwnBoxGuard;
class PreviewPage;
class PrintActions;
class PrintDialogs;
class ProcessLauncher;
class Sounds;
class Ticks;
class UrlOpener;
class WindowStatusBar;
struct CatalogueMessage;

// What the window needs from the platform; the program passes the real ones, tests recording
// ones. All must outlive the window.
struct WindowServices {
    const Clock& clock;
    const Ticks& ticks;
    Sounds& sounds;
    MessageBoxes& messages;
    UrlOpener& urls;
    FileDialogs& fileDialogs;
    PrintDialogs& printDialogs;
    ProcessLauncher& launcher;
    QString programDir;  // with trailing '/'
    // Whether the window can be placed and learns its place (not under Wayland).
    PlatformTraits platform = platformTraits(QGuiApplication::platformName());
};

// The main window: the tabs around one appointment document, the status bar and the closing
// button. The pages show and report; the window decides what their reports do to the document
// and when the document's files are evaluated (every activation).
class TTermine : public QMainWindow {
    Q_OBJECT

  public:
    explicit TTermine(const WindowServices& services, QWidget* parent = nullptr);
    ~TTermine() override;

    // The window never gets smaller than this, nor than its texts need in a larger font.
    static constexpr int MinimumWidth = 540;
    static constexpr int MinimumHeight = 500;

    AppointmentDocument& document() { return document_; }
    const AppointmentDocument& document() const { return document_; }
    // The date the window shows.
    DateNavigator& shownDate() { return shownDate_; }

    // Context help: shows the help tab at the anchor of help context `data`, or ErrNoHelp when
    // `data` is below 1. No other help system is called; always handled.
    bool FormHelp(quint16 command, qint32 data, bool& callHelp);
    // "In der Termineingabe bleiben" as the box shows it now, saved or not.
    bool stayInEntryForm() const;
    // The preview of `day`, raised to the front: a reminder's "Anzeigen".
    void showDay(DayNumber day);

  signals:
    // The first evaluation after the start is on the screen.
    void firstEvaluationShown();

  protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

  private:
    // Construction.
    void createPages();
    QWidget* createFooter();
    void createHelp();
    void connectDocument();
    void connectPages();

    // Lifecycle.
    void FormActivate();
    void SchliessenClick();
    void PCChange(int index);
    void followDesktopFont(QEvent* event);
    void followFileChangesWhileShown();
    void showEvaluation();

    // The settings that shape the window.
    void applySettings();

    // The window's size and place on the configuration tab.
    void FormResize();
    void growForOpenPanel();
    void addFinished(bool attempted);

    // Message boxes.
    void showDocumentMessage(const CatalogueMessage& message);
    void showMessage(QStringView id);

    const WindowServices services_;
    AppointmentDocument document_;
    WindowPlacer placer_;
    // The one holder of the shown date: the pages, the document and the idle return follow it.
    DateNavigator shownDate_;
    bool configShown_ = false;
    bool firstEvaluationShown_ = false;

    // Activation is not re-entered while a sequence runs, nor by the activation that closing the
    // sequence's own message box causes.
    OwnBoxGuard* ownBox_ = nullptr;
    bool firstShowSeen_ = false;
    bool firstActivationSeen_ = false;
    bool active_ = false;

    FileActions* fileActions_ = nullptr;
    FindingsList* findingsList_ = nullptr;
    IdleReset* idleReset_ = nullptr;
    QTabWidget* PC = nullptr;
    PreviewPage* pcTermine = nullptr;
    PrintActions* printActions_ = nullptr;
    EntryPage* pcNeu = nullptr;
    ConfigurationTab* pcKonfiguration = nullptr;
    ConfigurationBinding* configuration_ = nullptr;
    HelpPage* pcHilfe = nullptr;
    HelpRequests* helpRequests_ = nullptr;
    WindowStatusBar* statusBar_ = nullptr;
    QPushButton* Schliessen = nullptr;
    QWidget* footer_ = nullptr;
};

}  // namespace pindor
