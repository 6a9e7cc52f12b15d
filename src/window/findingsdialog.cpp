/*
 * Shows one row per line finding in a four-column tree and lets the user open the file of a row.
 * The reason column keeps a fixed width of about 28 average characters and wraps; the other
 * columns size to their contents. showFindings fills the rows, gives each row the height its
 * wrapped reason needs, then widenToTheLines grows the dialog to fit the columns. Activating a row
 * or pressing the edit button emits fileToEdit with that row's file and closes the dialog.
 */
#include "window/findingsdialog.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace pindor {

namespace {

// Column indices in the order of the header labels, used for every row's text and for the section
// sizes.
enum Column { FileColumn, LineColumn, ReasonColumn, TextColumn };

// The reason wraps at about this many characters, so the line as written gets the room.
constexpr int ReasonWidthInCharacters = 28;

}  // namespace

FindingsDialog::FindingsDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FindingsDialog"));
    setWindowTitle(QStringLiteral("Zeilen nicht verstanden"));
    list_ = new QTreeWidget;
    list_->setObjectName(QStringLiteral("FindingsList"));
    list_->setAccessibleName(QStringLiteral("Zeilen nicht verstanden"));
    list_->setRootIsDecorated(false);
    list_->setHeaderLabels({QStringLiteral("Datei"), QStringLiteral("Zeile"),
                            QStringLiteral("Grund"), QStringLiteral("Inhalt der Zeile")});
    // The line is shown whole; the reason wraps in a column of its own width.
    list_->setWordWrap(true);
    list_->setTextElideMode(Qt::ElideNone);
    list_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // The reason column alone is not sized to its contents, so the width set below holds and its
    // text wraps instead of widening it.
    list_->header()->setSectionResizeMode(ReasonColumn, QHeaderView::Interactive);
    list_->header()->resizeSection(
        ReasonColumn, ReasonWidthInCharacters * list_->fontMetrics().averageCharWidth());
    // Without stretching, the line text keeps its content width, and a long line makes the list
    // scroll sideways instead of being cut.
    list_->header()->setStretchLastSection(false);
    connect(list_, &QTreeWidget::itemActivated, this, &FindingsDialog::editSelectedFile);

    auto* buttons = new QDialogButtonBox;
    edit_ = buttons->addButton(QStringLiteral("Datei &bearbeiten"), QDialogButtonBox::ActionRole);
    edit_->setObjectName(QStringLiteral("FindingsEdit"));
    edit_->setToolTip(QStringLiteral("Die Datei der gew\u00e4hlten Zeile im Editor \u00f6ffnen"));
    connect(edit_, &QPushButton::clicked, this, &FindingsDialog::editSelectedFile);
    QPushButton* close =
        buttons->addButton(QStringLiteral("&Schlie\u00dfen"), QDialogButtonBox::RejectRole);
    close->setObjectName(QStringLiteral("FindingsClose"));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(list_, 1);
    layout->addWidget(buttons);
    resize(720, 320);
}

void FindingsDialog::showFindings(const std::vector<LineFinding>& findings)
{
    list_->clear();
    QList<QTreeWidgetItem*> rows;
    for (const LineFinding& finding : findings) {
        auto* row = new QTreeWidgetItem;
        row->setText(FileColumn, finding.file);
        row->setText(LineColumn, QString::number(finding.lineNumber));
        row->setTextAlignment(LineColumn, Qt::AlignRight | Qt::AlignVCenter);
        row->setText(ReasonColumn, findingReason(finding.code));
        // The height is computed from the reason column's width at this moment; the hint stays as
        // set until the next showFindings.
        row->setSizeHint(ReasonColumn, wrappedSize(findingReason(finding.code)));
        row->setToolTip(ReasonColumn, QString(findingCodeName(finding.code)));
        row->setText(TextColumn, finding.line);
        rows.append(row);
    }
    list_->addTopLevelItems(rows);
    // With no findings nothing is selected and the edit button is disabled, so there is no row to
    // open.
    if (!rows.isEmpty())
        list_->setCurrentItem(rows.first());
    edit_->setEnabled(!rows.isEmpty());
    widenToTheLines();
}

// The size the reason takes wrapped in its column: the list asks the row for it.
QSize FindingsDialog::wrappedSize(const QString& reason) const
{
    // Example: a column 224 pixels wide wraps the reason within 216 pixels; three lines of 15
    // pixels give a 45-pixel box and a hint of 224 by 49.
    const int width = list_->header()->sectionSize(ReasonColumn);
    const QRect wrapped =
        list_->fontMetrics().boundingRect(QRect(0, 0, width - 8, 0), Qt::TextWordWrap, reason);
    return {width, wrapped.height() + 4};
}

void FindingsDialog::widenToTheLines()
{
    // The columns as wide as their rows, and the dialog as wide as the columns where the screen
    // has the room; beyond that the list scrolls sideways.
    list_->doItemsLayout();
    int columns = 0;
    for (int column = 0; column < list_->columnCount(); ++column)
        columns += list_->header()->sectionSize(column);
    const QMargins margins = layout()->contentsMargins();
    const int frame = margins.left() + margins.right() + 2 * list_->frameWidth();
    // The vertical scroll bar's width is included, so a bar that appears does not cover the last
    // column.
    const int wanted = columns + frame + list_->verticalScrollBar()->sizeHint().width();
    const QScreen* screen = this->screen();
    // Without a screen, the room equals the wanted width, so nothing caps it.
    const int room = screen ? screen->availableGeometry().width() : wanted;
    // Never narrower than now, and at most the wider of the current width and the screen. At a
    // width of 720 with columns needing 1100: on a 1920 screen 1100, on a 1000 screen 1000, and a
    // need of 600 keeps 720.
    resize(std::clamp(wanted, width(), std::max(width(), room)), height());
}

void FindingsDialog::editSelectedFile()
{
    const QTreeWidgetItem* row = list_->currentItem();
    // An empty list has no current row; the dialog then stays open.
    if (!row)
        return;
    emit fileToEdit(row->text(FileColumn));
    accept();
}

}  // namespace pindor
