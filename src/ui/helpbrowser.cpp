#include "helpbrowser.h"

#include "helpdocument.h"

#include <QTextBlock>
#include <QTextDocument>

namespace pindor {

namespace {

// The document's name is a placeholder: every request is answered with the one document.
const QString DocumentName = QStringLiteral("nixda.html");

}  // namespace

HelpBrowser::HelpBrowser(QWidget* parent) : QTextBrowser(parent) {}

void HelpBrowser::loadDocument(const QString& html)
{
    document_ = html;
    setSource(QUrl(DocumentName), QTextDocument::HtmlResource);
    collectAnchors();
}

QVariant HelpBrowser::loadResource(int type, const QUrl& name)
{
    // HilfeHTMLStreamRequest: the document, whatever name the request carries.
    if (type == QTextDocument::HtmlResource)
        return document_;
    return QTextBrowser::loadResource(type, name);
}

void HelpBrowser::collectAnchors()
{
    anchors_.clear();
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it)
            anchors_ += it.fragment().charFormat().anchorNames();
    }
}

bool HelpBrowser::goToAnchor(const QString& name)
{
    const QString anchor = matchAnchor(anchors_, name);
    if (anchor.isEmpty())
        return false;
    QUrl target(DocumentName);
    target.setFragment(anchor);
    setSource(target, QTextDocument::HtmlResource);
    return true;
}

}  // namespace pindor
