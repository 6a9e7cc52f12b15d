#include "desktopentry.h"

#include <QFile>
#include <QSaveFile>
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

QString execLine(const DesktopEntry& entry)
{
    QStringList parts{quoteExecArgument(entry.executable)};
    for (const QString& argument : entry.arguments)
        parts << quoteExecArgument(argument);
    return parts.join(u' ');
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
        QStringLiteral("Name=Pindor"),
        QStringLiteral("GenericName=Terminerinnerung"),
        QStringLiteral("Comment=Termine, Jahrestage und Feiertage im Blick"),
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
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(desktopEntryText(entry));
    if (!file.commit())
        return false;
    if (executable) {
        QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::ExeOwner |
                                        QFileDevice::ExeGroup | QFileDevice::ExeOther);
    }
    return true;
}

}  // namespace pindor
