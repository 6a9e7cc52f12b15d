#pragma once

#include <QStyle>
#include <QUrl>
#include <QWidget>
#include <utility>
#include <vector>

class QCheckBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QSlider;
class QToolButton;

namespace pindor {

class Clock;
class HelpBrowser;
class Sounds;
class UrlOpener;

// The "Hilfe" tab (`pcHilfe`): the help document with an incremental search, its link history,
// a contents button and a font-size slider.
class HelpPage : public QWidget {
    Q_OBJECT

  public:
    HelpPage(const Clock& clock, Sounds& sounds, UrlOpener& urls, QWidget* parent = nullptr);

    // Loads the document on the first showing only: later showings keep position and history.
    void pcHilfeShow();
    // Gives the viewer the focus and scrolls it to the anchor of the help context.
    void showHelpContext(int context);

    void HilfeHTMLHotSpotTargetClick(const QUrl& url);
    void HilfeHTMLHistoryChange();
    void HilfeSuchTextChange();
    void hlpBackClick();
    void BitBtn1Click();
    void btInhaltClick();
    void hfonttrackChange(int position);

    // The viewer's base font size; the slider adds -5 to +5 points.
    static constexpr int BaseFontSize = 10;

  signals:
    // A help request with a fixed number (the contents button asks for 1).
    void helpRequested(int context);

  protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QWidget* createSearchRow();
    QToolButton* pictureButton(const char* name, QStyle::StandardPixmap icon, const QString& hint);
    // The style decodes every size of a standard icon at once, so the buttons get theirs when
    // the page is first shown: most starts never show it.
    void setPendingIcons();
    bool HilfeSuchTextKeyPress(QKeyEvent* event);
    bool HilfeHTMLKeyDown(QKeyEvent* event);
    // Searches for the box's text; `next` looks past the current hit instead of keeping it.
    void search(bool next);
    void showSearchFailed(bool failed);
    // Where the next search by typing starts: the top, or the end when searching upwards.
    void restartSearch();

    const Clock& clock_;
    Sounds& sounds_;
    UrlOpener& urls_;
    bool searchFailed_ = false;

    QLabel* lbh1 = nullptr;
    QLineEdit* HilfeSuchText = nullptr;
    QCheckBox* HilfeSchreibAchtung = nullptr;
    QCheckBox* Hilfesuchehoch = nullptr;
    QToolButton* hlpback = nullptr;
    QToolButton* hlpNext = nullptr;
    QToolButton* btInhalt = nullptr;
    std::vector<std::pair<QToolButton*, QStyle::StandardPixmap>> pendingIcons_;
    QSlider* hfonttrack = nullptr;
    HelpBrowser* HilfeHTML = nullptr;
};

}  // namespace pindor
