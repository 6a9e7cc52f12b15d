#pragma once

#include <QString>
#include <QUrl>

namespace pindor {

// Sounds the program makes; the real implementation plays them, tests record them.
class Sounds {
  public:
    virtual ~Sounds() = default;
    // The system's default sound (navigation at the end of its range).
    virtual void beep() = 0;
    // The system's warning sound (a missing file).
    virtual void warningBeep() = 0;
    // A sine tone.
    virtual void tone(int frequencyHz, int durationMs) = 0;
};

enum class MessageKind { Error, Warning, Information };

// Modal message boxes with one OK button.
class MessageBoxes {
  public:
    virtual ~MessageBoxes() = default;
    virtual void show(MessageKind kind, const QString& text) = 0;
};

// Hands a link (mailto:, http:) to the desktop's handler.
class UrlOpener {
  public:
    virtual ~UrlOpener() = default;
    virtual void openUrl(const QUrl& url) = 0;
};

}  // namespace pindor
