#include "desktopentry.h"

#include "text/filewrite.h"

#include <QFileInfo>
#include <algorithm>

namespace pindor {

namespace {

// Characters that make an Exec argument need quotes.
bool isReserved(QChar c)
{
    static const QString reserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
    return reserved.contains(c);
}

// Characters escaped with a backslash inside a quoted Exec argument.
bool needsEscapeInQuotes(QChar c)
{
    return c == u'"' || c == u'`' || c == u'$' || c == u'\\';
}

// GLib takes the program of an Exec line as it stands, "%%" included, and refuses an entry
// whose program it cannot find; the field code is only undone in the arguments. A program with
// '%' in its path is therefore started through env, which gets it as an argument.
bool startsThroughEnv(const DesktopEntry& entry)
{
    return entry.executable.contains(u'%');
}

QString execLine(const DesktopEntry& entry)
{
    QStringList parts;
    if (startsThroughEnv(entry))
        parts << QStringLiteral("env");
    parts << quoteExecArgument(entry.executable);
    for (const QString& argument : entry.arguments)
        parts << quoteExecArgument(argument);
    return parts.join(u' ');
}

bool isControlCharacter(QChar c)
{
    return c.category() == QChar::Other_Control;
}

// A path whose name was no valid UTF-8 reaches the program with U+FFFD in place of the bytes it
// could not decode; written into the entry, it names a file that is not there.
bool namesAFileThatIsThere(const QString& path)
{
    return !path.contains(QChar::ReplacementCharacter) || QFileInfo::exists(path);
}

bool isFaithful(const QString& value)
{
    return std::none_of(value.cbegin(), value.cend(), isControlCharacter) &&
           namesAFileThatIsThere(value);
}

}  // namespace

QString quoteExecArgument(const QString& argument)
{
    QString doubledPercent = argument;
    doubledPercent.replace(u'%', QStringLiteral("%%"));
    if (!doubledPercent.isEmpty() &&
        !std::any_of(doubledPercent.cbegin(), doubledPercent.cend(), isReserved))
        return doubledPercent;
    QString quoted = QStringLiteral("\"");
    for (const QChar c : doubledPercent) {
        if (needsEscapeInQuotes(c))
            quoted += u'\\';
        quoted += c;
    }
    return quoted + u'"';
}

bool canBeWrittenFaithfully(const DesktopEntry& entry)
{
    // env would read a program path with '=' as a variable to set.
    if (startsThroughEnv(entry) && entry.executable.contains(u'='))
        return false;
    const QStringList values =
        QStringList{entry.executable, entry.workingDirectory, entry.icon} + entry.arguments;
    return std::all_of(values.cbegin(), values.cend(),
                       [](const QString& value) { return isFaithful(value); });
}

QString escapeStringValue(const QString& value)
{
    QString escaped;
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value[i];
        if (c == u'\\')
            escaped += QStringLiteral("\\\\");
        else if (c == u'\n')
            escaped += QStringLiteral("\\n");
        else if (c == u'\r')
            escaped += QStringLiteral("\\r");
        else if (c == u'\t')
            escaped += QStringLiteral("\\t");
        else if (c == u' ' && i == 0)
            escaped += QStringLiteral("\\s");
        else
            escaped += c;
    }
    return escaped;
}

QByteArray desktopEntryText(const DesktopEntry& entry)
{
    QStringList lines{
        QStringLiteral("[Desktop Entry]"),
        QStringLiteral("Type=Application"),
        QStringLiteral("Version=1.0"),
        QStringLiteral("Name=") + escapeStringValue(entry.name),
        QStringLiteral("GenericName=Terminerinnerung"),
        QStringLiteral("Comment=") + escapeStringValue(entry.comment),
        // The quoting rule is applied first, then the escapes of a string value.
        QStringLiteral("Exec=") + escapeStringValue(execLine(entry)),
    };
    if (!entry.workingDirectory.isEmpty())
        lines << QStringLiteral("Path=") + escapeStringValue(entry.workingDirectory);
    if (!entry.icon.isEmpty())
        lines << QStringLiteral("Icon=") + escapeStringValue(entry.icon);
    lines << QStringLiteral("Terminal=false") << QStringLiteral("Categories=Office;Calendar;");
    return (lines.join(u'\n') + u'\n').toUtf8();
}

bool writeDesktopEntry(const QString& path, const DesktopEntry& entry, bool executable)
{
    if (!canBeWrittenFaithfully(entry))
        return false;
    const QFileDevice::Permissions launcher =
        executable ? QFileDevice::ExeOwner | QFileDevice::ExeGroup | QFileDevice::ExeOther
                   : QFileDevice::Permissions{};
    return replaceFile(path, desktopEntryText(entry), launcher);
}

}  // namespace pindor
