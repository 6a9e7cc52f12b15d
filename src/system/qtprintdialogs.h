#pragma once

#include "system/printdialogs.h"

#include <QPointer>
#include <QWidget>

class QRadioButton;
class QSpinBox;

namespace pindor {

// Qt's print dialog, modal over `parent`, with a tab "Seiten" for the choice of the month, the
// list or a number of months.
class QtPrintDialogs : public PrintDialogs {
  public:
    explicit QtPrintDialogs(QWidget* parent = nullptr);
    bool choosePrint(QPrinter& printer, PrintOptions& options) override;

  private:
    QPointer<QWidget> parent_;
};

// The choice of pages, as the dialog shows it on its own tab.
class PrintPagesChoice : public QWidget {
    Q_OBJECT

  public:
    explicit PrintPagesChoice(const PrintOptions& options, QWidget* parent = nullptr);
    PrintOptions options() const;

  private:
    QRadioButton* month_ = nullptr;
    QRadioButton* list_ = nullptr;
    QRadioButton* months_ = nullptr;
    QSpinBox* count_ = nullptr;
};

}  // namespace pindor
