// The controls of the tab "Neuer Termin" and their layout.
#include "appointments/entrykinds.h"
#include "calendar/dateformat.h"
#include "calendar/markcalendar.h"
#include "helpcontext.h"
#include "tmaskedital.h"
#include "ttermine.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace pindor {

namespace {

// Help contexts of the tab's controls.
constexpr int HelpComboArt = 2010;
constexpr int HelpVariable = 2020;
constexpr int HelpDate = 2030;
constexpr int HelpOffset = 2040;
constexpr int HelpTime = 2050;
constexpr int HelpWeek = 2060;
constexpr int HelpWeekday = 2070;
constexpr int HelpInterval = 2080;
constexpr int HelpText = 2090;
constexpr int HelpOk = 2100;
constexpr int HelpFiles = 2110;
// The two file buttons take contexts apart from the 2010–2110 steps of ten used by the entry
// fields.
constexpr int HelpLaden = 2900;
constexpr int HelpNeueDatei = 2910;

// Passed with each mask to TMaskEditAL below, so the date and the time field share one blank
// character.
constexpr QChar MaskBlank = u'_';

// Creates a named label; with a buddy, a '&' mnemonic in the caption moves keyboard focus to that
// control, while captions without '&' such as "Datum" get no shortcut.
QLabel* label(const QString& name, const QString& caption, QWidget* buddy = nullptr)
{
    auto* label = new QLabel(caption);
    label->setObjectName(name);
    if (buddy)
        label->setBuddy(buddy);
    return label;
}

// Names the control for assistive technology and gives it its help context.
template <typename Control>
Control* control(Control* widget, const QString& name, const QString& accessibleName, int help)
{
    widget->setObjectName(name);
    widget->setAccessibleName(accessibleName);
    setHelpContext(widget, help);
    return widget;
}

// Accepts any range whose elements convert to QStringView, such as the MonthlyWeeks and
// MonthlyIntervals tables or a QStringList, and fills the box in that order.
template <typename Items>
QComboBox* centredList(const Items& items)
{
    auto* list = new QComboBox;
    for (const auto& item : items)
        list->addItem(QStringView(item).toString());
    // Index -1 leaves the box empty until a value is picked or set.
    list->setCurrentIndex(-1);
    return list;
}

// Monday to Sunday, in the order of the file's weekday digits 1 to 7.
QStringList weekdayNames()
{
    QStringList names;
    // The result is dereferenced without a check, which relies on every digit from 1 to 7 being
    // accepted.
    for (int digit = 1; digit <= 7; ++digit)
        names.append(germanWeekdayName(*weekdayFromIsoNumber(digit)));
    return names;
}

// Wide enough for `chars` characters of the field's font and the frame around them.
void fitToCharacters(QLineEdit* field, int chars)
{
    // Two characters are added before measuring, so the 10-character date field is measured as
    // twelve '0' glyphs and then gets 8 more pixels; the fixed width keeps the field from growing
    // or shrinking with the layout.
    const int text = field->fontMetrics().horizontalAdvance(QString(chars + 2, u'0'));
    field->setFixedWidth(text + 8);
}

}  // namespace

// Stacks the tip, the field grid, the add row and the file buttons; the stretch before the file
// buttons pushes them to the bottom of the tab.
QWidget* TTermine::createEntryPage()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("pcNeu"));

    entry_.Tipp = label(QStringLiteral("Tipp"), QStringLiteral("Tipp"));
    entry_.Tipp->setWordWrap(true);
    entry_.Tipp->setAccessibleName(QStringLiteral("Tipp"));
    // The tip text takes the palette's highlight colour so it stands apart from the ordinary
    // captions.
    QPalette tipColours = entry_.Tipp->palette();
    tipColours.setColor(QPalette::WindowText, tipColours.color(QPalette::Highlight));
    entry_.Tipp->setPalette(tipColours);

    auto* layout = new QVBoxLayout(page);
    layout->addWidget(entry_.Tipp);
    layout->addWidget(createEntryFields());
    layout->addWidget(createAddRow());
    layout->addStretch(1);
    layout->addWidget(createFileButtons());

    // Chains Tab focus pairwise through the list, so its 12 controls need 11 setTabOrder calls;
    // tVariable and the labels stay out of the chain, and the monthly lists are skipped by Tab
    // while their panel is hidden.
    QWidget* const tabOrder[] = {entry_.ComboArt, entry_.NDate,    entry_.EditOffset,
                                 entry_.NTime,    entry_.cNTWo,    entry_.cNTTag,
                                 entry_.cNTMon,   entry_.EditText, entry_.BtnOK,
                                 entry_.ctFiles,  entry_.Laden,    entry_.btNeueDatei};
    for (std::size_t i = 1; i < std::size(tabOrder); ++i)
        QWidget::setTabOrder(tabOrder[i - 1], tabOrder[i]);
    // Runs only after every helper above has filled entry_, so all controls it connects exist.
    connectEntryControls();
    return page;
}

QWidget* TTermine::createEntryFields()
{
    // Items are added in the order of EntryKinds, so an index of this box is a position in that
    // table.
    entry_.ComboArt = control(new QComboBox, QStringLiteral("ComboArt"),
                              QStringLiteral("Terminart"), HelpComboArt);
    for (const EntryKindInfo& kind : EntryKinds)
        entry_.ComboArt->addItem(kind.name.toString());
    entry_.ComboArt->setCurrentIndex(-1);
    entry_.Label4 = label(QStringLiteral("Label4"), QStringLiteral("&Terminart"), entry_.ComboArt);

    // Reached by its label's accelerator only, not by Tab.
    entry_.tVariable = control(new QComboBox, QStringLiteral("tVariable"),
                               QStringLiteral("Variable"), HelpVariable);
    entry_.tVariable->setFocusPolicy(Qt::ClickFocus);
    entry_.lbVariable =
        label(QStringLiteral("lbVariable"), QStringLiteral("&Variable"), entry_.tVariable);

    // NDate, NTime and their labels must exist before the grid below places them.
    createDateAndTimeFields();

    // Starts with the text "+999" and is sized for 8 characters, i.e. ten '0' glyphs plus 8
    // pixels; it and its caption start hidden.
    entry_.EditOffset = control(new QLineEdit(QStringLiteral("+999")), QStringLiteral("EditOffset"),
                                QStringLiteral("Offset"), HelpOffset);
    fitToCharacters(entry_.EditOffset, 8);
    entry_.EditOffset->hide();
    entry_.LabelOffset =
        label(QStringLiteral("LabelOffset"), QStringLiteral("Offset"), entry_.EditOffset);
    entry_.LabelOffset->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    entry_.LabelOffset->hide();

    entry_.EditText =
        control(new QLineEdit, QStringLiteral("EditText"), QStringLiteral("Text"), HelpText);
    entry_.Label3 = label(QStringLiteral("Label3"), QStringLiteral("Text"), entry_.EditText);

    // Column 0 holds the captions; ComboArt, tVariable and EditText span columns 1 to 3, the date
    // row splits into date, offset caption and offset, and the time row puts the monthly panel
    // over columns 2 and 3.
    auto* fields = new QWidget;
    auto* grid = new QGridLayout(fields);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(entry_.Label4, 0, 0);
    grid->addWidget(entry_.ComboArt, 0, 1, 1, 3, Qt::AlignLeft);
    grid->addWidget(entry_.lbVariable, 1, 0);
    grid->addWidget(entry_.tVariable, 1, 1, 1, 3, Qt::AlignLeft);
    grid->addWidget(entry_.lbNDate, 2, 0);
    grid->addWidget(entry_.NDate, 2, 1);
    grid->addWidget(entry_.LabelOffset, 2, 2);
    grid->addWidget(entry_.EditOffset, 2, 3, Qt::AlignLeft);
    grid->addWidget(entry_.Label5, 3, 0);
    grid->addWidget(entry_.NTime, 3, 1, Qt::AlignLeft);
    grid->addWidget(createMonthlyPanel(), 3, 2, 1, 2, Qt::AlignLeft);
    grid->addWidget(entry_.Label3, 4, 0);
    grid->addWidget(entry_.EditText, 4, 1, 1, 3);
    // Extra width goes to column 3; the left-aligned controls keep their size, so only EditText,
    // added without alignment, widens with the window.
    grid->setColumnStretch(3, 1);
    return fields;
}

void TTermine::createDateAndTimeFields()
{
    // The field is fixed to 10 characters, the length of its mask string, as the time field below
    // is fixed to 5 for its mask.
    entry_.NDate = control(new TMaskEditAL(QStringLiteral("99.99.NNNN"), MaskBlank),
                           QStringLiteral("NDate"), QStringLiteral("Datum"), HelpDate);
    entry_.NDate->setAlign(Qt::AlignCenter);
    fitToCharacters(entry_.NDate, 10);
    entry_.lbNDate = label(QStringLiteral("lbNDate"), QStringLiteral("Datum"), entry_.NDate);

    entry_.NTime = control(new TMaskEditAL(QStringLiteral("99:99"), MaskBlank),
                           QStringLiteral("NTime"), QStringLiteral("Uhrzeit (opt)"), HelpTime);
    entry_.NTime->setAlign(Qt::AlignCenter);
    fitToCharacters(entry_.NTime, 5);
    entry_.Label5 = label(QStringLiteral("Label5"), QStringLiteral("&Uhrzeit (opt)"), entry_.NTime);
}

QWidget* TTermine::createMonthlyPanel()
{
    // The row reads as a phrase: "jeden", week, weekday, "im", interval; Label6 and Label7 are not
    // kept in entry_ and live only in this layout.
    entry_.pNTMonat = new QWidget;
    entry_.pNTMonat->setObjectName(QStringLiteral("pNTMonat"));
    entry_.cNTWo = control(centredList(MonthlyWeeks), QStringLiteral("cNTWo"),
                           QStringLiteral("Woche des Monats"), HelpWeek);
    entry_.cNTTag = control(centredList(weekdayNames()), QStringLiteral("cNTTag"),
                            QStringLiteral("Wochentag"), HelpWeekday);
    entry_.cNTMon = control(centredList(MonthlyIntervals), QStringLiteral("cNTMon"),
                            QStringLiteral("Monatsabstand"), HelpInterval);

    auto* row = new QHBoxLayout(entry_.pNTMonat);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(label(QStringLiteral("Label6"), QStringLiteral("jeden"), entry_.cNTWo));
    row->addWidget(entry_.cNTWo);
    row->addWidget(entry_.cNTTag);
    row->addWidget(label(QStringLiteral("Label7"), QStringLiteral("im"), entry_.cNTMon));
    row->addWidget(entry_.cNTMon);
    // Starts hidden; the grid cell over columns 2 and 3 of the time row is its place when shown.
    entry_.pNTMonat->hide();
    return entry_.pNTMonat;
}

QWidget* TTermine::createAddRow()
{
    entry_.BtnOK = control(new QPushButton(QStringLiteral("Termin &einf\u00fcgen")),
                           QStringLiteral("BtnOK"), QStringLiteral("Termin einf\u00fcgen"), HelpOk);
    entry_.BtnOK->setDefault(true);
    entry_.LBHint = label(QStringLiteral("LBHint"), QString());
    entry_.LBHint->setWordWrap(true);
    entry_.LBHint->setAccessibleName(QStringLiteral("Hinweis"));
    // Without autoFillBackground the Midlight window colour would not be painted behind the
    // link-coloured hint text.
    entry_.LBHint->setAutoFillBackground(true);
    entry_.LBHint->setMargin(2);
    QPalette hintColours = entry_.LBHint->palette();
    hintColours.setColor(QPalette::Window, hintColours.color(QPalette::Midlight));
    hintColours.setColor(QPalette::WindowText, hintColours.color(QPalette::Link));
    entry_.LBHint->setPalette(hintColours);

    entry_.ctFiles = control(new QComboBox, QStringLiteral("ctFiles"),
                             QStringLiteral("speichern in"), HelpFiles);
    // The user may type a file name, but NoInsert keeps typed text out of the list;
    // AdjustToContents sizes the box to its longest entry.
    entry_.ctFiles->setEditable(true);
    entry_.ctFiles->setInsertPolicy(QComboBox::NoInsert);
    entry_.ctFiles->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    entry_.lbFiles =
        label(QStringLiteral("lbFiles"), QStringLiteral("speichern in"), entry_.ctFiles);

    auto* row = new QWidget;
    auto* grid = new QGridLayout(row);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(entry_.BtnOK, 0, 0, Qt::AlignTop);
    grid->addWidget(entry_.LBHint, 0, 1, 1, 2);
    grid->addWidget(entry_.lbFiles, 1, 0);
    grid->addWidget(entry_.ctFiles, 1, 1, Qt::AlignLeft);
    grid->setColumnStretch(2, 1);
    // Row 0 keeps at least 40 pixels, so the hint can wrap beside the button without moving the
    // file row, even while the hint is empty.
    grid->setRowMinimumHeight(0, 40);
    return row;
}

QWidget* TTermine::createFileButtons()
{
    // These two buttons end the tab order; the stretch after them keeps both at the left edge.
    entry_.Laden =
        control(new QPushButton(QStringLiteral("Andere Termindatei laden")),
                QStringLiteral("Laden"), QStringLiteral("Andere Termindatei laden"), HelpLaden);
    entry_.btNeueDatei = control(new QPushButton(QStringLiteral("Neue Termindatei anlegen")),
                                 QStringLiteral("btNeueDatei"),
                                 QStringLiteral("Neue Termindatei anlegen"), HelpNeueDatei);
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(entry_.Laden);
    layout->addWidget(entry_.btNeueDatei);
    layout->addStretch(1);
    return row;
}

}  // namespace pindor
