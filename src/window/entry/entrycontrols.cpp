/*
 * Builds the widgets of the new-entry tab and stores them in the EntryControls pointers. setUp
 * creates the tip label, then each create helper builds its group of controls and returns a
 * container that setUp stacks vertically; last it chains the tab order. Only one order matters
 * among the helpers: createFields calls createDateAndTimeFields before it lays NDate, NTime and
 * their labels into its grid. Each control goes through control(), which sets its object name,
 * accessible name and help topic. Labels are tied to their controls as buddies, so a & in a
 * caption moves the focus to that control.
 */
#include "window/entry/entrycontrols.h"

#include "appointments/entrykinds.h"
#include "calendar/dateformat.h"
#include "window/controls/readabletext.h"
#include "window/entry/tmaskedital.h"
#include "window/help/helpcontext.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace pindor {

namespace {

// Passed as the blank character to both masked fields, the date and the time.
constexpr QChar MaskBlank = u'_';

// Creates a named label; with a buddy, a & in the caption becomes the accelerator that gives that
// buddy the focus.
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
Control* control(Control* widget, const QString& name, const QString& accessibleName,
                 HelpTopic help)
{
    widget->setObjectName(name);
    widget->setAccessibleName(accessibleName);
    setHelpContext(widget, help);
    return widget;
}

// Fills a combo box from any range of string-like items, each converted through QStringView. It
// leaves the box with no item chosen (index -1), so pcNeuShow picks the first items on the first
// showing.
template <typename Items>
QComboBox* centredList(const Items& items)
{
    auto* list = new QComboBox;
    for (const auto& item : items)
        list->addItem(QStringView(item).toString());
    list->setCurrentIndex(-1);
    return list;
}

// Monday to Sunday, in the order of the file's weekday digits 1 to 7.
QStringList weekdayNames()
{
    QStringList names;
    for (int digit = 1; digit <= 7; ++digit)
        names.append(germanWeekdayName(*weekdayFromIsoNumber(digit)));
    return names;
}

// Wide enough for `chars` characters of the field's font and the frame around them.
void fitToCharacters(QLineEdit* field, int chars)
{
    // Measures chars + 2 zero digits and adds 8 pixels. For chars = 10 the width is the advance of
    // twelve zeros plus 8; the two extra digits and the 8 pixels leave room for the frame.
    const int text = field->fontMetrics().horizontalAdvance(QString(chars + 2, u'0'));
    field->setFixedWidth(text + 8);
}

}  // namespace

void EntryControls::setUp(QWidget* page)
{
    Tipp = label(QStringLiteral("Tipp"), QStringLiteral("Tipp"));
    Tipp->setWordWrap(true);
    // Named by the tip it shows (a screen reader hears it change), described by what it is.
    Tipp->setAccessibleDescription(QStringLiteral("Tipp"));
    // The tip is drawn in the palette's Highlight colour, made readable on the window background.
    keepTextReadable(Tipp, QPalette::Highlight);

    auto* layout = new QVBoxLayout(page);
    layout->addWidget(Tipp);
    layout->addWidget(createFields());
    layout->addWidget(createNextDatesLine());
    layout->addWidget(createAddRow());
    layout->addStretch(1);
    layout->addWidget(createFileButtons());

    // Chains the tab order in pairs, each widget followed by the next. tVariable is left out, so
    // only a click or its label's accelerator reaches it.
    QWidget* const tabOrder[] = {ComboArt, NDate,    EditOffset, NTime,   cNTWo, cNTTag,
                                 cNTMon,   EditText, BtnOK,      ctFiles, Laden, btNeueDatei};
    for (std::size_t i = 1; i < std::size(tabOrder); ++i)
        QWidget::setTabOrder(tabOrder[i - 1], tabOrder[i]);
}

QWidget* EntryControls::createFields()
{
    ComboArt = control(new QComboBox, QStringLiteral("ComboArt"), QStringLiteral("Terminart"),
                       HelpTopic::EntryKind);
    for (const EntryKindInfo& kind : EntryKinds)
        ComboArt->addItem(kind.name.toString());
    // No kind is chosen at first; pcNeuShow picks the preset later, and ComboArtChange runs on
    // that index change.
    ComboArt->setCurrentIndex(-1);
    Label4 = label(QStringLiteral("Label4"), QStringLiteral("&Terminart"), ComboArt);

    // Reached by its label's accelerator only, not by Tab.
    tVariable = control(new QComboBox, QStringLiteral("tVariable"), QStringLiteral("Variable"),
                        HelpTopic::Variable);
    tVariable->setFocusPolicy(Qt::ClickFocus);
    lbVariable = label(QStringLiteral("lbVariable"), QStringLiteral("&Variable"), tVariable);

    createDateAndTimeFields();

    // The +999 text stands in the field only until ComboArtChange writes the kind's default. The
    // width is fitted to eight characters. The field and its label start hidden and appear only
    // for kinds that have an offset label.
    EditOffset = control(new QLineEdit(QStringLiteral("+999")), QStringLiteral("EditOffset"),
                         QStringLiteral("Offset"), HelpTopic::Offset);
    fitToCharacters(EditOffset, 8);
    EditOffset->hide();
    LabelOffset = label(QStringLiteral("LabelOffset"), QStringLiteral("Offset"), EditOffset);
    LabelOffset->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    LabelOffset->hide();

    EditText =
        control(new QLineEdit, QStringLiteral("EditText"), QStringLiteral("Text"), HelpTopic::Text);
    Label3 = label(QStringLiteral("Label3"), QStringLiteral("Text"), EditText);

    // Five rows: kind, variable, date with offset, time with the monthly panel, and text. Column 3
    // takes the spare width, so the text field spanning columns 1 to 3 grows with the page while
    // the left-aligned controls keep their size.
    auto* fields = new QWidget;
    auto* grid = new QGridLayout(fields);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(Label4, 0, 0);
    grid->addWidget(ComboArt, 0, 1, 1, 3, Qt::AlignLeft);
    grid->addWidget(lbVariable, 1, 0);
    grid->addWidget(tVariable, 1, 1, 1, 3, Qt::AlignLeft);
    grid->addWidget(lbNDate, 2, 0);
    grid->addWidget(NDate, 2, 1);
    grid->addWidget(LabelOffset, 2, 2);
    grid->addWidget(EditOffset, 2, 3, Qt::AlignLeft);
    grid->addWidget(Label5, 3, 0);
    grid->addWidget(NTime, 3, 1, Qt::AlignLeft);
    grid->addWidget(createMonthlyPanel(), 3, 2, 1, 2, Qt::AlignLeft);
    grid->addWidget(Label3, 4, 0);
    grid->addWidget(EditText, 4, 1, 1, 3);
    grid->setColumnStretch(3, 1);
    return fields;
}

QLabel* EntryControls::createNextDatesLine()
{
    lbNextDates = label(QStringLiteral("lbNextDates"), QString());
    lbNextDates->setWordWrap(true);
    // Read by what it says, as it changes with every key; described by what it is.
    lbNextDates->setAccessibleDescription(QStringLiteral("N\u00e4chste Termine"));
    return lbNextDates;
}

void EntryControls::createDateAndTimeFields()
{
    // The width fits the ten characters of this mask; the time field below is fitted to the five
    // of its own.
    NDate = control(new TMaskEditAL(QStringLiteral("99.99.NNNN"), MaskBlank),
                    QStringLiteral("NDate"), QStringLiteral("Datum"), HelpTopic::Date);
    NDate->setAlign(Qt::AlignCenter);
    fitToCharacters(NDate, 10);
    lbNDate = label(QStringLiteral("lbNDate"), QStringLiteral("Datum"), NDate);

    NTime = control(new TMaskEditAL(QStringLiteral("99:99"), MaskBlank), QStringLiteral("NTime"),
                    QStringLiteral("Uhrzeit (opt)"), HelpTopic::Time);
    NTime->setAlign(Qt::AlignCenter);
    fitToCharacters(NTime, 5);
    Label5 = label(QStringLiteral("Label5"), QStringLiteral("&Uhrzeit (opt)"), NTime);
}

QWidget* EntryControls::createMonthlyPanel()
{
    pNTMonat = new QWidget;
    pNTMonat->setObjectName(QStringLiteral("pNTMonat"));
    cNTWo = control(centredList(MonthlyWeeks), QStringLiteral("cNTWo"),
                    QStringLiteral("Woche des Monats"), HelpTopic::Week);
    cNTTag = control(centredList(weekdayNames()), QStringLiteral("cNTTag"),
                     QStringLiteral("Wochentag"), HelpTopic::Weekday);
    cNTMon = control(centredList(MonthlyIntervals), QStringLiteral("cNTMon"),
                     QStringLiteral("Monatsabstand"), HelpTopic::Interval);

    auto* row = new QHBoxLayout(pNTMonat);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(label(QStringLiteral("Label6"), QStringLiteral("jeden"), cNTWo));
    row->addWidget(cNTWo);
    // The row reads as a sentence without a word before the weekday; assistive technology,
    // which names a list by its label, gets one that is not shown.
    QLabel* weekdayLabel = label(QStringLiteral("LabelTag"), QString(), cNTTag);
    // Parented to the panel so it is deleted with it, but never added to the row, so it takes no
    // place in the layout.
    weekdayLabel->setParent(pNTMonat);
    weekdayLabel->setAccessibleName(cNTTag->accessibleName());
    weekdayLabel->hide();
    row->addWidget(cNTTag);
    row->addWidget(label(QStringLiteral("Label7"), QStringLiteral("im"), cNTMon));
    row->addWidget(cNTMon);
    // Stays hidden until ComboArtChange shows it for a kind with a monthly panel.
    pNTMonat->hide();
    return pNTMonat;
}

QWidget* EntryControls::createAddRow()
{
    BtnOK =
        control(new QPushButton(QStringLiteral("Termin &einf\u00fcgen")), QStringLiteral("BtnOK"),
                QStringLiteral("Termin einf\u00fcgen"), HelpTopic::AddButton);
    // The page also connects returnPressed of the text, offset and file fields to the add, so
    // Enter in them adds as well.
    BtnOK->setDefault(true);
    LBHint = label(QStringLiteral("LBHint"), QString());
    LBHint->setWordWrap(true);
    LBHint->setAccessibleDescription(QStringLiteral("Hinweis"));
    // The hint fills its own background, which keepTextReadable first sets to the Midlight colour.
    // The text takes the Link colour, made readable on that background, and the margin keeps it
    // off the filled edge.
    LBHint->setAutoFillBackground(true);
    LBHint->setMargin(2);
    keepTextReadable(LBHint, QPalette::Link, QPalette::WindowText, QPalette::Window,
                     QPalette::Midlight);

    ctFiles = control(new QComboBox, QStringLiteral("ctFiles"), QStringLiteral("speichern in"),
                      HelpTopic::TargetFile);
    // Editable, so a file name that is not in the list can be typed, while NoInsert keeps typed
    // names out of the list. The embedded line edit is named too, because it is the widget that
    // takes the focus.
    ctFiles->setEditable(true);
    ctFiles->setInsertPolicy(QComboBox::NoInsert);
    ctFiles->lineEdit()->setAccessibleName(ctFiles->accessibleName());
    ctFiles->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    lbFiles = label(QStringLiteral("lbFiles"), QStringLiteral("speichern in"), ctFiles);

    auto* row = new QWidget;
    auto* grid = new QGridLayout(row);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(BtnOK, 0, 0, Qt::AlignTop);
    grid->addWidget(LBHint, 0, 1, 1, 2);
    grid->addWidget(lbFiles, 1, 0);
    grid->addWidget(ctFiles, 1, 1, Qt::AlignLeft);
    grid->setColumnStretch(2, 1);
    // Keeps the first row at least 40 pixels high, so a short or empty hint does not shift the
    // rows below it as it changes.
    grid->setRowMinimumHeight(0, 40);
    return row;
}

QWidget* EntryControls::createFileButtons()
{
    // Both buttons only report their clicks; EntryPage passes them on as loadFileRequested and
    // newFileRequested.
    Laden = control(new QPushButton(QStringLiteral("Andere Termindatei laden")),
                    QStringLiteral("Laden"), QStringLiteral("Andere Termindatei laden"),
                    HelpTopic::LoadFile);
    btNeueDatei = control(new QPushButton(QStringLiteral("Neue Termindatei anlegen")),
                          QStringLiteral("btNeueDatei"), QStringLiteral("Neue Termindatei anlegen"),
                          HelpTopic::NewFile);
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Laden);
    layout->addWidget(btNeueDatei);
    layout->addStretch(1);
    return row;
}

}  // namespace pindor
