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
    // What a desktop shows of it (its list of programs started at login, for one).
    QString name = QStringLiteral("Pindor");
    QString comment = QStringLiteral("Termine, Jahrestage und Feiertage im Blick");
};

// Whether the entry can be written so that it starts what it names, under every desktop and
// launcher (GLib's included): none of its values holds a control character or a name that was
// no valid UTF-8 (U+FFFD standing for a file that is not there), and a program path with '%'
// (started through env) holds no '='.
bool canBeWrittenFaithfully(const DesktopEntry& entry);

// One argument of an Exec key: quoted when it holds a blank or another reserved character, with
// '"', '`', '$' and '\' escaped inside the quotes; '%' is doubled, since it starts a field code.
QString quoteExecArgument(const QString& argument);

// A value of type string: backslash, line breaks and tabs escaped, a leading blank as "\s".
QString escapeStringValue(const QString& value);

// The text of the entry's file: a valid desktop entry of type Application. Its Exec line starts
// a program with '%' in its path through env, since GLib would not find the program otherwise.
QByteArray desktopEntryText(const DesktopEntry& entry);

// Writes the entry's file at once or not at all (see replaceFile); `executable` gives it the
// execute bits that desktops ask of launchers. False when the entry cannot be written
// faithfully (see canBeWrittenFaithfully) or the file cannot be written.
bool writeDesktopEntry(const QString& path, const DesktopEntry& entry, bool executable);

}  // namespace pindor
