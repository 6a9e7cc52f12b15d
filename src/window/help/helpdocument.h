#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>
#include <QUrl>

namespace pindor {

// The replacement of an include "<!--#Command ...-->" of the help document: the year in four
// digits for "Last", nothing for any other command.
QString helpIncludeText(QStringView command, int year);

// The document with every include replaced by its text.
QString expandHelpIncludes(const QString& html, int year);

// The anchor a help context leads to: "H" followed by the number.
QString helpAnchorName(int context);

// The anchor of `anchors` that `wanted` names, compared without regard to case and to a leading
// '#'; empty when there is none.
QString matchAnchor(const QStringList& anchors, QString wanted);

// Links that leave the document for the desktop's browser or mail program.
bool isExternalLink(const QUrl& url);

}  // namespace pindor
