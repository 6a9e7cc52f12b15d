// The entry point: the once-per-day gate first, then the main window.
#include "app/checkonce.h"
#include "settings/settings.h"
#include "system/clock.h"
#include "system/desktopurlopener.h"
#include "system/gioprocesslauncher.h"
#include "system/programdir.h"
#include "system/qtfiledialogs.h"
#include "system/qtmessageboxes.h"
#include "system/qtsounds.h"
#include "system/ticks.h"
#include "ui/hintdelaystyle.h"
#include "ui/ttermine.h"

#include <QApplication>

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

    // Before the application object exists: a held-back start shows nothing and touches nothing.
    const QString iniPath = settingsPath(programDirectoryBeforeApplication());
    if (CheckOnce(commandLineParameters(argc, argv), iniPath, SystemClock().today()))
        return 0;

    QApplication app(argc, argv);
    // Only the application name: a display name would be appended to every window title.
    QApplication::setApplicationName(QStringLiteral("Pindor"));
    QApplication::setDesktopFileName(QStringLiteral("Pindor"));
    QApplication::setStyle(new HintDelayStyle);

    SystemClock clock;
    SystemTicks ticks;
    QtSounds sounds;
    QtMessageBoxes messages;
    DesktopUrlOpener urls;
    QtFileDialogs fileDialogs;
    GioProcessLauncher launcher;
    TTermine window(
        {clock, ticks, sounds, messages, urls, fileDialogs, launcher, defaultProgramDirectory()});
    window.show();
    app.exec();
    return 0;
}
