#pragma once

// Sounds, message boxes and links that only remember what they were asked to do, so a test can
// check them without hearing, closing or opening anything.

#include "system/effects.h"

#include <QString>
#include <QUrl>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace pindor {

// Every sound as one event: "beep", "warningBeep", "tone 440 50".
class RecordingSounds : public Sounds {
  public:
    void beep() override { events.push_back("beep"); }
    void warningBeep() override { events.push_back("warningBeep"); }
    void tone(int frequencyHz, int durationMs) override
    {
        events.push_back("tone " + std::to_string(frequencyHz) + " " + std::to_string(durationMs));
    }

    std::vector<std::string> events;
};

struct ShownMessage {
    MessageKind kind = MessageKind::Error;
    QString text;

    friend bool operator==(const ShownMessage&, const ShownMessage&) = default;
};

// Every box that would have been shown, in order; shows nothing. `whileOpen`, when set, runs
// where a real box would wait for the user: what happens before the box is closed.
class RecordingMessageBoxes : public MessageBoxes {
  public:
    void show(MessageKind kind, const QString& text) override
    {
        shown.push_back({kind, text});
        if (whileOpen)
            whileOpen();
    }

    std::vector<ShownMessage> shown;
    std::function<void()> whileOpen;
};

// Every link that would have been opened, in order.
class RecordingUrls : public UrlOpener {
  public:
    void openUrl(const QUrl& url) override { opened.push_back(url); }

    std::vector<QUrl> opened;
};

inline std::ostream& operator<<(std::ostream& out, MessageKind kind)
{
    switch (kind) {
        case MessageKind::Error:
            return out << "Error";
        case MessageKind::Warning:
            return out << "Warning";
        case MessageKind::Information:
            return out << "Information";
    }
    return out << "MessageKind(" << int(kind) << ")";
}

inline std::ostream& operator<<(std::ostream& out, const ShownMessage& message)
{
    return out << message.kind << ": \"" << message.text.toStdString() << '"';
}

}  // namespace pindor
