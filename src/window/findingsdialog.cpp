#include "window/findingsdialog.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace pindor {

namespace {

enum Column { FileColumn, LineColumn, ReasonColumn, TextColumn };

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
    list_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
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
        row->setToolTip(ReasonColumn, QString(findingCodeName(finding.code)));
        row->setText(TextColumn, finding.line);
        rows.append(row);
    }
    list_->addTopLevelItems(rows);
    if (!rows.isEmpty())
        list_->setCurrentItem(rows.first());
    edit_->setEnabled(!rows.isEmpty());
}

void FindingsDialog::editSelectedFile()
{
    const QTreeWidgetItem* row = list_->currentItem();
    if (!row)
        return;
    emit fileToEdit(row->text(FileColumn));
    accept();
}

}  // namespace pindor
