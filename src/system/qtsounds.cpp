#include "system/qtsounds.h"

#include "system/programdir.h"

#include <QApplication>
#include <QDir>
#include <QLibrary>

namespace pindor {

namespace {

using PlayTone = bool (*)(int frequencyHz, int durationMs);

// The tone player, loaded with the first tone: beside the program in the build tree, in the
// program's library folder when installed. Null where it cannot be loaded.
PlayTone loadTonePlayer()
{
    const QString folder = executableFolder();
    const QString name = QStringLiteral(PINDOR_TONE_PLAYER);
    for (const QString& path :
         {folder + u'/' + name,
          QDir::cleanPath(folder + QStringLiteral("/" PINDOR_LIBDIR_FROM_BINDIR "/") + name)}) {
        QLibrary library(path);
        // Loaded for good: a tone may still be playing when the library would go.
        if (library.load())
            return reinterpret_cast<PlayTone>(library.resolve("pindorPlayTone"));
    }
    return nullptr;
}

PlayTone tonePlayer()
{
    static const PlayTone player = loadTonePlayer();
    return player;
}

}  // namespace

bool tonePlayerLoads()
{
    return tonePlayer() != nullptr;
}

QtSounds::QtSounds(const PlatformTraits& platform) : systemBeeps_(platform.beeps) {}

void QtSounds::beep()
{
    if (systemBeeps_)
        QApplication::beep();
    else
        tone(DefaultBeepHz, DefaultBeepMs);
}

void QtSounds::warningBeep()
{
    if (systemBeeps_)
        QApplication::beep();
    else
        tone(WarningBeepHz, WarningBeepMs);
}

void QtSounds::tone(int frequencyHz, int durationMs)
{
    const PlayTone play = tonePlayer();
    if (!play || !play(frequencyHz, durationMs))
        QApplication::beep();
}

}  // namespace pindor
