#pragma once

#include <QColor>
#include <QStyledItemDelegate>

namespace pindor {

// The colours of the preview lines, from the settings.
struct PreviewColors {
    QColor once;
    QColor repeat;
    QColor session;
    QColor external;
    QColor feasts;
};

// Paints a preview line by its style bits (NodeStyle, kept under StyleRole): bold for nsBold;
// over what the style painted, the external or holiday background, the text colour of the
// kind and italics for a holiday from another file.
class PreviewItemDelegate : public QStyledItemDelegate {
    Q_OBJECT

  public:
    // The data role that holds a line's style bits.
    static constexpr int StyleRole = Qt::UserRole + 1;

    // `colors` is read at each paint and must outlive the delegate.
    explicit PreviewItemDelegate(const PreviewColors* colors, QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

  protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

  private:
    void TreeErgebnisAdvancedCustomDrawItem(QPainter* painter, const QStyleOptionViewItem& option,
                                            int style) const;

    const PreviewColors* colors_;
};

}  // namespace pindor
