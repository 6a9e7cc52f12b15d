/*
 * Builds modal message boxes: createMessageBox sets up a box from a kind and a text, and
 * QtMessageBoxes::show runs it over the stored parent and destroys it once it is closed.
 */
#include "system/qtmessageboxes.h"

namespace pindor {

namespace {

QMessageBox::Icon iconOf(MessageKind kind)
{
    switch (kind) {
        case MessageKind::Error:
            return QMessageBox::Critical;
        case MessageKind::Warning:
            return QMessageBox::Warning;
        case MessageKind::Information:
            return QMessageBox::Information;
    }
    // Reached only for a value outside the three kinds, which then gets the error icon.
    return QMessageBox::Critical;
}

// Message texts break lines with a line feed followed by a carriage return; a label wants a
// single line feed per break.
QString plainLines(QString text)
{
    // The pair "\n\r" goes first: replacing lone carriage returns first would turn "a\n\rb" into
    // two breaks, "a\n\nb", instead of one.
    text.replace(QLatin1String("\n\r"), QLatin1String("\n"));
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

}  // namespace

std::unique_ptr<QMessageBox> createMessageBox(MessageKind kind, const QString& text,
                                              QWidget* parent)
{
    auto box = std::make_unique<QMessageBox>(parent);
    box->setWindowTitle(QStringLiteral("Pindor"));
    box->setIcon(iconOf(kind));
    box->setTextFormat(Qt::PlainText);
    box->setText(plainLines(text));
    box->setStandardButtons(QMessageBox::Ok);
    box->setDefaultButton(QMessageBox::Ok);
    return box;
}

QtMessageBoxes::QtMessageBoxes(QWidget* parent) : parent_(parent) {}

void QtMessageBoxes::show(MessageKind kind, const QString& text)
{
    // The guarded pointer yields null once the parent has been destroyed, so the box then opens
    // without a parent; the box is deleted when show returns.
    const auto box = createMessageBox(kind, text, parent_.data());
    box->exec();
}

}  // namespace pindor
