#pragma once

#include <QString>
#include <QStringList>

namespace pindor {

// What a desktop entry (a launcher or an autostart entry) of the program says.
struct DesktopEntry {
    QString executable;  // absolute path of the program
    QStringList arguments;
    QString workingDirectory;  // empty: none
    QString icon;              // a file path or an icon name; empty: none
};

// One argument of an Exec key: quoted when it holds a blank or another reserved character, with
// '"', '`', '$' and '\' escaped inside the quotes; '%' is doubled, since it starts a field code.
QString quoteExecArgument(const QString& argument);

// A value of type string: backslash, line breaks and tabs escaped, a leading blank as "\s".
QString escapeStringValue(const QString& value);

// The text of the entry's file: a valid desktop entry of type Application.
QByteArray desktopEntryText(const DesktopEntry& entry);

// Writes the entry's file at once or not at all; `executable` gives it the execute bits that
// desktops ask of launchers. False when the file cannot be written.
bool writeDesktopEntry(const QString& path, const DesktopEntry& entry, bool executable);

}  // namespace pindor
