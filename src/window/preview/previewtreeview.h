#pragma once

#include "window/preview/previewitemdelegate.h"
#include "window/preview/previewtreemodel.h"

#include <QTreeView>

namespace pindor {

// The preview tree of the "Vorschau" tab (TreeErgebnis): one line per node of a PreviewTree,
// read-only, every line expanded, painted by its style bits. It shows a PreviewTreeModel, so a
// new tree changes the model instead of making every line's item again.
class PreviewTreeView : public QTreeView {
    Q_OBJECT

  public:
    static constexpr int StyleRole = PreviewTreeModel::StyleRole;
    static_assert(StyleRole == PreviewItemDelegate::StyleRole);
    static constexpr int Indentation = 19;

    explicit PreviewTreeView(QWidget* parent = nullptr);

    // Replaces every line by the nodes of `tree`, expands them all and selects the first node
    // (nothing when the tree is empty). A node whose parent index does not come before it
    // becomes a top-level line. `origins` (the evaluation's, or nullptr) give each entry's hint
    // the line it was written on; they must stay as they are until the next tree.
    void showTree(PreviewTree tree, const ItemOrigins* origins = nullptr);
    const PreviewTreeModel& lines() const { return model_; }

    // ColorOnce, ColorRepeat, ColorSession, ColorExternal, ColorFeasts, each 0x00BBGGRR.
    void setColors(quint32 once, quint32 repeat, quint32 session, quint32 external, quint32 feasts);
    const PreviewColors& colors() const { return colors_; }

    // The tree's font is the interface's at `pointSize` points, moved up by as much as the
    // desktop's font is larger than the design's 8 pt; a size below 1 is ignored.
    void setFontSize(int pointSize);

  protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

  private:
    void TreeErgebnisMouseMove();
    void applyFont();

    PreviewTreeModel model_;
    PreviewColors colors_;
    int fontSize_ = 0;
};

}  // namespace pindor
