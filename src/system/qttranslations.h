#pragma once

class QCoreApplication;

namespace pindor {

// Qt's own texts in German, whatever the system's language, since the program's whole interface
// is German: the file and colour dialogs, the buttons of message boxes, the context menus of text
// fields. They come from Qt's translations folder (on Debian the package qt6-translations-l10n).
// False, and the texts stay English, when no German translation is found there.
bool installGermanQtTranslations(QCoreApplication& application);

}  // namespace pindor
