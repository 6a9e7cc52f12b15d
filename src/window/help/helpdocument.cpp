/*
 * Text helpers for the help document: expanding its comment-style includes, naming the anchor of a
 * help context, matching anchor names loosely and telling external links apart. expandHelpIncludes
 * copies the text between matches unchanged and puts helpIncludeText's replacement where each
 * match was.
 */
#include "window/help/helpdocument.h"

#include <QRegularExpression>

namespace pindor {

QString helpIncludeText(QStringView command, int year)
{
    if (command == u"Last")
        return QStringLiteral("%1").arg(year, 4, 10, QLatin1Char('0'));
    return {};
}

QString expandHelpIncludes(const QString& html, int year)
{
    // The command is the word after "#"; whatever follows it up to the end of the comment is free.
    static const QRegularExpression include(QStringLiteral("<!--#(\\w*)(.*?)-->"),
                                            QRegularExpression::DotMatchesEverythingOption);
    QString result;
    qsizetype done = 0;
    for (auto it = include.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        // Copies the text between the previous include and this one; `done` marks where copying
        // resumes after the comment.
        result += QStringView(html).mid(done, match.capturedStart() - done);
        result += helpIncludeText(match.capturedView(1), year);
        done = match.capturedEnd();
    }
    result += QStringView(html).mid(done);
    return result;
}

QString helpAnchorName(int context)
{
    // A context of 1010 gives "H1010".
    return QStringLiteral("H%1").arg(context);
}

QString matchAnchor(const QStringList& anchors, QString wanted)
{
    if (wanted.startsWith(u'#'))
        wanted.remove(0, 1);
    for (const QString& anchor : anchors) {
        if (anchor.compare(wanted, Qt::CaseInsensitive) == 0)
            return anchor;
    }
    return {};
}

bool isExternalLink(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    return scheme == u"http" || scheme == u"https" || scheme == u"mailto";
}

}  // namespace pindor
