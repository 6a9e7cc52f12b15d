#pragma once

#include <QStringList>
#include <QTextBrowser>

namespace pindor {

// The viewer of the help document (`HilfeHTML`). Every document it asks for, whatever its name,
// is the one help document it was given; anchors are looked up without regard to case.
class HelpBrowser : public QTextBrowser {
    Q_OBJECT

  public:
    explicit HelpBrowser(QWidget* parent = nullptr);

    // Loads `html` (the document itself, not a name) and starts the history with it.
    void loadDocument(const QString& html);
    bool isLoaded() const { return !document_.isEmpty(); }

    // Scrolls to the anchor and records the jump in the history; false, and the view stays where
    // it is, when the document has no such anchor.
    bool goToAnchor(const QString& name);

    const QStringList& anchors() const { return anchors_; }

  protected:
    QVariant loadResource(int type, const QUrl& name) override;

  private:
    void collectAnchors();

    QString document_;
    QStringList anchors_;
};

}  // namespace pindor
