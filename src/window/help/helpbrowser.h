#pragma once

#include <QHash>
#include <QStringList>
#include <QTextBrowser>

namespace pindor {

// The viewer of the help document (`HilfeHTML`). Every document it asks for, whatever its name,
// is the one help document it was given; anchors are looked up without regard to case. Tab and
// Shift+Tab leave it like any other control; its links are reached with Ctrl+Tab and
// Ctrl+Shift+Tab or with the arrow keys right and left, and Return follows the link reached.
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

    // The target of the link the keyboard has reached; empty when none is.
    QString linkAtCursor() const;

  protected:
    QVariant loadResource(int type, const QUrl& name) override;
    bool event(QEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void collectAnchors();
    // Moves the keyboard to the next or previous link; false when there is none that way.
    bool reachLink(bool next);

    QString document_;
    QStringList anchors_;
    QHash<QString, int> anchorPositions_;
};

}  // namespace pindor
