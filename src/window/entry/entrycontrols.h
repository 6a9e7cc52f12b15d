#pragma once

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace pindor {

class TMaskEditAL;

// The controls of the tab "Neuer Termin", in tab order, with their labels.
struct EntryControls {
    QLabel* Tipp = nullptr;
    QLabel* Label4 = nullptr;  // "&Terminart"
    QComboBox* ComboArt = nullptr;
    QLabel* lbVariable = nullptr;
    QComboBox* tVariable = nullptr;
    QLabel* lbNDate = nullptr;
    TMaskEditAL* NDate = nullptr;
    QLabel* LabelOffset = nullptr;
    QLineEdit* EditOffset = nullptr;
    QLabel* Label5 = nullptr;  // "&Uhrzeit (opt)"
    TMaskEditAL* NTime = nullptr;
    QWidget* pNTMonat = nullptr;
    QComboBox* cNTWo = nullptr;
    QComboBox* cNTTag = nullptr;
    QComboBox* cNTMon = nullptr;
    QLabel* Label3 = nullptr;  // "Text"
    QLineEdit* EditText = nullptr;
    QLabel* lbNextDates = nullptr;  // the next dates of the line being composed
    QPushButton* BtnOK = nullptr;
    QLabel* LBHint = nullptr;
    QLabel* lbFiles = nullptr;
    QComboBox* ctFiles = nullptr;
    QPushButton* Laden = nullptr;
    QPushButton* btNeueDatei = nullptr;

    // Creates the controls and lays them out on `page`, with their names, help contexts and tab
    // order.
    void setUp(QWidget* page);

  private:
    QWidget* createFields();
    QLabel* createNextDatesLine();
    void createDateAndTimeFields();
    QWidget* createMonthlyPanel();
    QWidget* createAddRow();
    QWidget* createFileButtons();
};

}  // namespace pindor
