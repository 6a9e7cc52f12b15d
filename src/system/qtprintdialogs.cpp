/*
 * Runs Qt's print dialog with an extra tab, PrintPagesChoice, whose radio buttons and month count
 * start from the caller's PrintOptions. The tab lives inside the dialog, and choosePrint reads the
 * choice back from it after the dialog is accepted and before the dialog is destroyed. A cancelled
 * dialog leaves the caller's options as they were.
 */
#include "system/qtprintdialogs.h"

#include <QFormLayout>
#include <QPrintDialog>
#include <QPrinter>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>

namespace pindor {

namespace {

// The most months one job prints: ten years of pages.
constexpr int MostMonths = 120;

// The accessible name drops the '&' that marks the shortcut letter, so "Der &Monat" is read out as
// "Der Monat".
QRadioButton* choice(const QString& caption, const char* name, bool checked)
{
    auto* button = new QRadioButton(caption);
    button->setObjectName(QLatin1StringView(name));
    button->setAccessibleName(QString(caption).remove(u'&'));
    button->setChecked(checked);
    return button;
}

}  // namespace

PrintPagesChoice::PrintPagesChoice(const PrintOptions& options, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("PrintPages"));
    setWindowTitle(QStringLiteral("Seiten"));
    month_ = choice(QStringLiteral("Der &Monat (eine Seite, quer)"), "PrintMonth",
                    options.pages == PrintedPages::Month);
    list_ = choice(QStringLiteral("Die &Liste der Vorschau (hochkant)"), "PrintList",
                   options.pages == PrintedPages::List);
    months_ = choice(QStringLiteral("Meh&rere Monate ab dem gezeigten, je eine Seite:"),
                     "PrintMonths", options.pages == PrintedPages::Months);
    count_ = new QSpinBox;
    count_->setObjectName(QStringLiteral("PrintMonthCount"));
    count_->setAccessibleName(QStringLiteral("Anzahl der Monate"));
    count_->setRange(1, MostMonths);
    // A stored count of 0 or less starts the box at 1; QSpinBox keeps a count above MostMonths at
    // 120.
    count_->setValue(std::max(options.months, 1));
    count_->setSuffix(QStringLiteral(" Monate"));
    count_->setEnabled(months_->isChecked());
    connect(months_, &QRadioButton::toggled, count_, &QSpinBox::setEnabled);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(month_);
    layout->addWidget(list_);
    layout->addWidget(months_);
    layout->addWidget(count_);
    layout->addStretch(1);
}

// Only the months choice carries the spin box's count; with none of the buttons checked, the
// result is a single month.
PrintOptions PrintPagesChoice::options() const
{
    if (list_->isChecked())
        return {PrintedPages::List, 1};
    if (months_->isChecked())
        return {PrintedPages::Months, count_->value()};
    return {PrintedPages::Month, 1};
}

QtPrintDialogs::QtPrintDialogs(QWidget* parent) : parent_(parent) {}

bool QtPrintDialogs::choosePrint(QPrinter& printer, PrintOptions& options)
{
    QPrintDialog dialog(&printer, parent_.data());
    dialog.setWindowTitle(QStringLiteral("Drucken"));
    // The pages are chosen on the tab "Seiten", not as a range of paper pages.
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    // Created without a parent; the dialog takes it into its tabs and deletes it with itself, so
    // it is read only while the dialog is still alive.
    auto* pages = new PrintPagesChoice(options);
    dialog.setOptionTabs({pages});
    if (dialog.exec() != QDialog::Accepted)
        return false;
    options = pages->options();
    return true;
}

}  // namespace pindor
