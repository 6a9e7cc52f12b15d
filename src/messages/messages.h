#pragma once

#include "system/effects.h"

#include <QString>
#include <QStringList>
#include <QStringView>

namespace pindor {

// The message catalogue: every text the program shows by identifier, stored with the two
// characters backslash-n where a line break belongs and with %s placeholders.
// Empty for an unknown identifier.
QString messageText(QStringView id);
// The icon a message is shown with (Error when unknown).
MessageKind messageKind(QStringView id);

// Turns every backslash-n of `text` into a line feed followed by a carriage return, then fills
// the %s placeholders with `args` in order. A backslash-n inside an argument stays as it is.
QString RCFiller(const QString& text, const QStringList& args = {});

// RCFiller(messageText(id), args).
QString loadMessage(QStringView id, const QStringList& args = {});

// A message as one line (a log line, stderr): line breaks become blanks.
QString flattenMessage(const QString& text);

// One message of the catalogue as it is shown: in a box, in the status bar or on stderr.
struct CatalogueMessage {
    QString id;
    MessageKind kind = MessageKind::Error;
    QString text;  // filled in by RCFiller
};
// The message `id` with the kind the catalogue gives it and its text filled with `args`.
CatalogueMessage catalogueMessage(QStringView id, const QStringList& args = {});
// Shows the message in a box of its kind.
void showMessage(MessageBoxes& boxes, QStringView id, const QStringList& args = {});

}  // namespace pindor
