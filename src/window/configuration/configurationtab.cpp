/*
 * Builds the configuration tab from the settings table: a tool box of seven panels, each a form
 * whose rows are made from SettingRow descriptions, plus a save button and a side area that
 * receives system controls later. Every control is stored under its key, so fill and setField
 * write a SettingsForm's texts into the controls and form and field read them back as texts,
 * turning inverted check boxes around, shifting choices by choiceOffset and passing colours as
 * numbers. User changes leave through checkBoxClicked and fileButtonClicked; filling the tab
 * blocks the check boxes' signals so it is not taken for a user's change.
 */
#include "window/configuration/configurationtab.h"

#include "system/effects.h"
#include "window/configuration/colourpicker.h"
#include "window/configuration/settingfield.h"
#include "window/help/helpcontext.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QToolBox>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <vector>

namespace pindor {

using enum SettingKey;

// One page of the tool box: its header title, its help topic (which also numbers the page's object
// name) and the keys of its rows in display order.
struct ConfigurationTab::Panel {
    QString title;
    HelpTopic helpContext = HelpTopic::Configuration;
    std::vector<SettingKey> keys;
};

namespace {

// Zero-based index into the constructor's panel list: 4 opens the fifth entry.
constexpr int OpenPanelAtStart = 4;  // "Termine"
// Used as 3 × the font's line spacing for each panel's scroll area, e.g. 3 × 16 px = 48 px.
constexpr int MinimumPanelLines = 3;

QString captionOf(const SettingRow& row)
{
    return row.caption.toString();
}

QString accessibleNameOf(const SettingRow& row)
{
    const QString name = fieldName(row);
    // A colour button says what it is: "Feiertage" is also the name of a panel.
    return row.control == ControlKind::Colour ? name + QStringLiteral(", Farbe") : name;
}

bool isCheck(const SettingRow& row)
{
    return row.control == ControlKind::Check || row.control == ControlKind::InvertedCheck;
}

bool isNumberField(const SettingRow& row)
{
    return row.control == ControlKind::Number || row.control == ControlKind::Decimal;
}

// The field with its hint below it, which shows while the field holds no value of its key.
QWidget* withHint(SettingField* field)
{
    auto* box = new QWidget;
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(field);
    layout->addWidget(field->hint());
    return box;
}

QWidget* choiceField(const SettingRow& row)
{
    auto* combo = new QComboBox;
    if (row.choices)
        combo->addItems(row.choices());
    return combo;
}

QString comboText(const SettingRow& row, const QComboBox* combo)
{
    // Nothing chosen counts as the default entry.
    if (combo->currentIndex() < 0)
        return fieldText(row, Settings{});
    // The stored number is the combo position plus the row's offset: position 2 with choiceOffset
    // 1 gives "3".
    return QString::number(combo->currentIndex() + row.choiceOffset);
}

}  // namespace

ConfigurationTab::ConfigurationTab(Sounds& sounds, QWidget* parent)
    : QWidget(parent), sounds_(sounds)
{
    setObjectName(QStringLiteral("pcKonfiguration"));
    setHelpContext(this, HelpTopic::Configuration);

    panels_ = new QToolBox;
    panels_->setObjectName(QStringLiteral("kfPanels"));
    const Panel panels[] = {
        {QStringLiteral("Vorschauliste"),
         HelpTopic::PreviewSettings,
         {Preview, Fontsize, Resettime, Lookup}},
        {QStringLiteral("Sonne und Mond"),
         HelpTopic::SunSettings,
         {Longitude, Latitude, StartMonth, StartDay, EndMonth, EndDay, Offset}},
        {QStringLiteral("Farben"),
         HelpTopic::Colours,
         {ColorOnce, ColorRepeat, ColorSession, ColorExternal, ColorFeasts}},
        {QStringLiteral("Programm-Fenster"),
         HelpTopic::WindowSettings,
         {WW, WH, WL, WT, Winsize, Fullscreen, NoClose, ConfigHidden}},
        {QStringLiteral("Termine"),
         HelpTopic::AppointmentSettings,
         {NewDefault, OnlyOne, File, AllowEdit, IcsActive, IcsFile, IcsFolderActive, IcsFolder,
          IcsAlarms}},
        {QStringLiteral("Feiertage"), HelpTopic::HolidaySettings, {ShowFeasts, FeastsD, FeastsUS}},
        {QStringLiteral("Erinnerungen"),
         HelpTopic::ReminderSettings,
         {ReminderActive, ReminderLead, ReminderAllDayHour, ReminderBirthdayDays, ReminderHolidays,
          ReminderTray}},
    };
    for (const Panel& panel : panels)
        panels_->addItem(createPanel(panel), panel.title);
    // Set before currentChanged is connected, so neither the pages being added nor this choice
    // reaches openPanelChanged.
    panels_->setCurrentIndex(OpenPanelAtStart);
    // Must follow the addItem calls: the headers and scroll areas it adjusts are created by them.
    makePanelHeadersReachable();
    connect(panels_, &QToolBox::currentChanged, this, &ConfigurationTab::openPanelChanged);

    auto* save = new QPushButton(QStringLiteral("Konfiguration speichern"));
    save->setObjectName(QStringLiteral("kfSichern"));
    save->setAccessibleName(save->text());
    setHelpContext(save, HelpTopic::SaveSettings);
    connect(save, &QPushButton::clicked, this, &ConfigurationTab::kfSichernClicked);

    auto* column = new QVBoxLayout;
    column->addWidget(panels_, 1);
    column->addWidget(save);

    auto* layout = new QHBoxLayout(this);
    // Stretch 2 to 1: the panels and save button take two thirds of the width, the system area one
    // third.
    layout->addLayout(column, 2);
    layout->addWidget(createSystemArea(), 1);
}

QWidget* ConfigurationTab::createPanel(const Panel& panel)
{
    auto* page = new QWidget;
    // E.g. "kfPanel" followed by the number of the panel's help topic.
    page->setObjectName(QStringLiteral("kfPanel%1").arg(int(panel.helpContext)));
    setHelpContext(page, panel.helpContext);
    auto* layout = new QFormLayout(page);
    layout->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    // A long caption puts its field on the next line rather than out of the panel's sight.
    layout->setRowWrapPolicy(QFormLayout::WrapLongRows);
    for (const SettingKey key : panel.keys)
        addRow(layout, key);
    // Only the colours panel starts with ColorOnce, so it alone gets the button that resets every
    // colour field to its default; every panel listed in the constructor has keys for front() to
    // read.
    if (panel.keys.front() == ColorOnce) {
        auto* standard = new QPushButton(QStringLiteral("Standards einstellen"));
        standard->setObjectName(QStringLiteral("kfStFarben"));
        standard->setAccessibleName(standard->text());
        connect(standard, &QPushButton::clicked, this, &ConfigurationTab::kfStFarbenClick);
        layout->addRow(standard);
    }
    return page;
}

void ConfigurationTab::addRow(QFormLayout* layout, SettingKey key)
{
    const SettingRow& row = settingRow(key);
    QWidget* control = createControl(row);
    // A check box carries its caption as its own text, so it spans the whole row without a label.
    if (isCheck(row)) {
        layout->addRow(control);
        return;
    }
    QWidget* field = control;
    // Text rows get a "..." chooser beside the edit; number rows get their hint below; other
    // controls stand alone.
    if (row.control == ControlKind::Text)
        field = createFileField(row, control);
    else if (isNumberField(row))
        field = withHint(static_cast<SettingField*>(control));
    // A control without a caption belongs to the row above it (the Sunday of a month). Its
    // empty label still names it for assistive technology, which names a list by its label.
    auto* label = new QLabel(captionOf(row));
    // The buddy is the control itself, not the box or row around it, so focus from the label
    // reaches the editable widget.
    label->setBuddy(control);
    if (row.caption.isEmpty())
        label->setAccessibleName(accessibleNameOf(row));
    layout->addRow(label, field);
}

QWidget* ConfigurationTab::createControl(const SettingRow& row)
{
    QWidget* control = nullptr;
    switch (row.control) {
        case ControlKind::Number:
        case ControlKind::Decimal: {
            // Number and decimal fields are SettingFields; an entry they refuse sounds a beep
            // through sounds_.
            auto* field = new SettingField(row);
            connect(field, &SettingField::refused, this, [this] { sounds_.beep(); });
            control = field;
            break;
        }
        case ControlKind::Text:
            control = new QLineEdit;
            break;
        case ControlKind::Check:
        case ControlKind::InvertedCheck: {
            auto* box = new QCheckBox(captionOf(row));
            const SettingKey key = row.key;
            // Whatever changes the box (a click, the keyboard, a screen reader's toggle action)
            // is the user's change; the program's filling of the tab is not reported.
            connect(box, &QCheckBox::toggled, this,
                    [this, key](bool checked) { emit checkBoxClicked(key, checked); });
            control = box;
            break;
        }
        case ControlKind::Choice: {
            auto* combo = choiceField(row);
            // A choice by the user, not the filling of the tab, re-applies the entry form.
            if (row.key == NewDefault)
                connect(static_cast<QComboBox*>(combo), &QComboBox::activated, this,
                        &ConfigurationTab::kfDTypeChanged);
            control = combo;
            break;
        }
        case ControlKind::Colour:
            control = new ColourPicker(captionOf(row));
            break;
    }
    control->setObjectName(QString::fromLatin1(row.controlName));
    control->setAccessibleName(accessibleNameOf(row));
    // Stored at the key's numeric index, one slot per key, which field, setField and
    // copyEmptyChoices reach through control(key).
    controls_[std::size_t(row.key)] = control;
    return control;
}

QWidget* ConfigurationTab::createFileField(const SettingRow& row, QWidget* edit)
{
    auto* choose = new QToolButton;
    choose->setObjectName(QString::fromLatin1(row.controlName) + QStringLiteral("Button"));
    choose->setText(QStringLiteral("..."));
    // The button shows only "...", so the caption plus " auswählen" serves both as tooltip and as
    // accessible name.
    choose->setToolTip(captionOf(row).trimmed() + QStringLiteral(" ausw\u00e4hlen"));
    choose->setAccessibleName(choose->toolTip());
    choose->setFocusPolicy(Qt::StrongFocus);
    connect(choose, &QToolButton::clicked, this,
            [this, key = row.key] { emit fileButtonClicked(key); });

    auto* field = new QWidget;
    auto* layout = new QHBoxLayout(field);
    layout->setContentsMargins(0, 0, 0, 0);
    // Stretch 1 gives the edit all spare width; the chooser keeps its own size.
    layout->addWidget(edit, 1);
    layout->addWidget(choose);
    return field;
}

QWidget* ConfigurationTab::createSystemArea()
{
    // The autostart and launcher controls are put here by their own widget.
    systemArea_ = new QWidget;
    systemArea_->setObjectName(QStringLiteral("kfSystem"));
    auto* layout = new QVBoxLayout(systemArea_);
    layout->setContentsMargins(0, 0, 0, 0);
    return systemArea_;
}

void ConfigurationTab::addSystemControls(QWidget* controls)
{
    systemArea_->layout()->addWidget(controls);
}

void ConfigurationTab::makePanelHeadersReachable()
{
    // The panels' headers take no focus of their own; with it, Tab reaches every panel and
    // Space opens it.
    const auto headers = panels_->findChildren<QAbstractButton*>(
        QStringLiteral("qt_toolbox_toolboxbutton"), Qt::FindDirectChildrenOnly);
    for (QAbstractButton* header : headers) {
        header->setFocusPolicy(Qt::StrongFocus);
        header->setAccessibleName(header->text());
    }
    // The scroll area around each panel would be a stop of its own, with nothing to say: the
    // panel's fields scroll into view as Tab reaches them.
    // On a low screen the open panel shrinks to a few lines and scrolls, so that every header
    // and the save button stay in reach.
    for (QScrollArea* area : panels_->findChildren<QScrollArea*>(Qt::FindDirectChildrenOnly)) {
        area->setFocusPolicy(Qt::NoFocus);
        area->setMinimumHeight(MinimumPanelLines * area->fontMetrics().lineSpacing());
    }
}

// How many pixels the open panel's preferred height exceeds its visible viewport, e.g. sizeHint
// 300 against a 200 px viewport gives 100; 0 when it fits or when the panel does not sit in a
// scroll area.
int ConfigurationTab::openPanelHeightMissing() const
{
    // The tool box shows each panel in a scroll area of its own: panel, viewport, area.
    QWidget* panel = panels_->currentWidget();
    QWidget* viewport = panel ? panel->parentWidget() : nullptr;
    const auto* area =
        qobject_cast<const QScrollArea*>(viewport ? viewport->parentWidget() : nullptr);
    if (!area)
        return 0;
    return std::max(0, panel->sizeHint().height() - area->viewport()->height());
}

void ConfigurationTab::fill(const SettingsForm& form)
{
    for (const SettingRow& row : settingsTable()) {
        // These two controls are left as they are by a fill, though form still reads them back.
        if (row.key == ConfigHidden || row.key == OnlyOne)
            continue;
        setField(row.key, form[row.key]);
    }
}

SettingsForm ConfigurationTab::form() const
{
    SettingsForm form;
    // Reads every row of the table, including those that fill skips.
    for (const SettingRow& row : settingsTable())
        form[row.key] = field(row.key);
    return form;
}

QString ConfigurationTab::field(SettingKey key) const
{
    const SettingRow& row = settingRow(key);
    QWidget* control = this->control(key);
    switch (row.control) {
        case ControlKind::Number:
        case ControlKind::Decimal:
        case ControlKind::Text:
            return static_cast<const QLineEdit*>(control)->text();
        case ControlKind::Check:
        case ControlKind::InvertedCheck: {
            // A Check row gives "1" when ticked; an InvertedCheck row gives "0" when ticked and
            // "1" when clear.
            const bool set = static_cast<const QCheckBox*>(control)->isChecked() ==
                             (row.control == ControlKind::Check);
            return set ? QStringLiteral("1") : QStringLiteral("0");
        }
        case ControlKind::Choice:
            return comboText(row, static_cast<const QComboBox*>(control));
        case ControlKind::Colour:
            return QString::number(static_cast<const ColourPicker*>(control)->colour());
    }
    return {};
}

void ConfigurationTab::setField(SettingKey key, const QString& text)
{
    const SettingRow& row = settingRow(key);
    QWidget* control = this->control(key);
    switch (row.control) {
        case ControlKind::Number:
        case ControlKind::Decimal:
            static_cast<SettingField*>(control)->setFieldText(text);
            break;
        case ControlKind::Text:
            static_cast<QLineEdit*>(control)->setText(text);
            break;
        case ControlKind::Check:
        case ControlKind::InvertedCheck: {
            // Without the blocker, setChecked would emit toggled and so checkBoxClicked, as if the
            // user had clicked.
            const QSignalBlocker fillingOnly(control);
            static_cast<QCheckBox*>(control)->setChecked((text == u"1") ==
                                                         (row.control == ControlKind::Check));
            break;
        }
        case ControlKind::Choice: {
            auto* combo = static_cast<QComboBox*>(control);
            // E.g. "3" with choiceOffset 1 selects position 2; text that does not parse reads as
            // 0, and a position outside the list clears the selection with -1, which comboText
            // later reads as the default.
            const int position = text.trimmed().toInt() - row.choiceOffset;
            combo->setCurrentIndex(position >= 0 && position < combo->count() ? position : -1);
            break;
        }
        case ControlKind::Colour:
            // Text that does not parse gives colour 0.
            static_cast<ColourPicker*>(control)->setColour(text.trimmed().toUInt());
            break;
    }
}

// Fills each combo whose row names a source with that source's entries, but only while it is still
// empty, so calling again adds no duplicates.
void ConfigurationTab::copyEmptyChoices()
{
    for (const SettingRow& row : settingsTable()) {
        if (!row.choicesCopiedFrom)
            continue;
        auto* combo = static_cast<QComboBox*>(control(row.key));
        const auto* source = static_cast<const QComboBox*>(control(*row.choicesCopiedFrom));
        if (combo->count() > 0)
            continue;
        for (int i = 0; i < source->count(); ++i)
            combo->addItem(source->itemText(i));
    }
}

void ConfigurationTab::kfStFarbenClick()
{
    // A default-constructed Settings supplies each colour row's default text through fieldText;
    // the fields change, the stored settings wait for a save.
    const Settings defaults;
    for (const SettingRow& row : settingsTable()) {
        if (row.control == ControlKind::Colour)
            setField(row.key, fieldText(row, defaults));
    }
}

}  // namespace pindor
