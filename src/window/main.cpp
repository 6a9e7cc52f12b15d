// The entry point: --version and --help, the once-per-day gate, then the main window.
#include "pindorversion.h"
#include "settings/settings.h"
#include "system/clock.h"
#include "system/desktopurlopener.h"
#include "system/gioprocesslauncher.h"
#include "system/programdir.h"
#include "system/qtfiledialogs.h"
#include "system/qtmessageboxes.h"
#include "system/qtprintdialogs.h"
#include "system/qtsounds.h"
#include "system/qttranslations.h"
#include "system/ticks.h"
#include "window/checkonce.h"
#include "window/hintdelaystyle.h"
#include "window/programinfo.h"
#include "window/screenshot.h"
#include "window/ttermine.h"
#include "window/windowbus.h"

#include <QApplication>
#include <QDBusConnection>
#include <cstdio>

namespace {

// The command line without the program's own path, as the system passed it.
QStringList commandLineParameters(int argc, char* argv[])
{
    QStringList parameters;
    for (int i = 1; i < argc; ++i)
        parameters << QString::fromLocal8Bit(argv[i]);
    return parameters;
}

}  // namespace

int main(int argc, char* argv[])
{
    using namespace pindor;

    // Before the application object exists: these answers need no display, and a held-back
    // start shows nothing.
    const QStringList parameters = commandLineParameters(argc, argv);
    if (const auto info = programInfo(parameters)) {
        std::fputs(info->toLocal8Bit().constData(), stdout);
        return 0;
    }
    const ProgramDirectory programDir = programDirectory();
    prepareProgramDirectory(programDir);
    if (CheckOnce(parameters, settingsPath(programDir.path), SystemClock().today()))
        return 0;

    QApplication app(argc, argv);
    // Only the application name: a display name would be appended to every window title.
    QApplication::setApplicationName(QStringLiteral("Pindor"));
    QApplication::setDesktopFileName(QStringLiteral(PINDOR_APP_ID));
    QApplication::setStyle(new HintDelayStyle);
    applyScreenshotDesktop();
    // Without the translations the standard dialogs stay English; the program runs all the same.
    installGermanQtTranslations(app);

    SystemClock clock;
    SystemTicks ticks;
    QtSounds sounds;
    QtMessageBoxes messages;
    DesktopUrlOpener urls;
    QtFileDialogs fileDialogs;
    QtPrintDialogs printDialogs;
    GioProcessLauncher launcher;
    TTermine window({clock, ticks, sounds, messages, urls, fileDialogs, printDialogs, launcher,
                     programDir.path});
    QObject::connect(
        &window, &TTermine::firstEvaluationShown, &window,
        [&window] { scheduleScreenshotIfRequested(&window); }, Qt::SingleShotConnection);
    // The reminder service's "Anzeigen": on a day named at the start, and on the ones a running
    // window is asked for.
    WindowBus bus;
    bus.registerOn(QDBusConnection::sessionBus());
    QObject::connect(&bus, &WindowBus::dayRequested, &window, &TTermine::showDay);
    if (const auto day = dayParameter(parameters)) {
        QObject::connect(
            &window, &TTermine::firstEvaluationShown, &window,
            [&window, day] { window.showDay(*day); }, Qt::SingleShotConnection);
    }
    window.show();
    app.exec();
    return 0;
}
