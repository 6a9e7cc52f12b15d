/*
 * Builds the panel of autostart and launcher controls: a scope box for the current user, the
 * autostart button with its once-a-day box, the reminder-service box, a group of link places and
 * the change button. Each click reads the boxes at that moment and hands them, with the setup's
 * program and the XdgPlaces built from its environment, to a system function. That function's
 * message id goes to showResult. Only the reminder box mirrors what is on disk. It is read again
 * whenever the scope box toggles and after each write, with its signals blocked so that this
 * reading never writes.
 */
#include "window/configuration/programlinkspanel.h"

#include "messages/messages.h"
#include "system/autostart.h"
#include "system/effects.h"
#include "window/help/helpcontext.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <utility>

namespace pindor {

namespace {

// Caption, hint and accessible name in one go; the accessible name is the caption.
template <typename Control>
Control* control(Control* widget, const char* name, const QString& hint)
{
    widget->setObjectName(QString::fromLatin1(name));
    widget->setToolTip(hint);
    // A caption that marks its shortcut key with '&' is read without it, so "&Autostart" would be
    // announced as "Autostart".
    widget->setAccessibleName(widget->text().remove(u'&'));
    widget->setAccessibleDescription(hint);
    setHelpContext(widget, HelpTopic::ProgramLinks);
    return widget;
}

}  // namespace

ProgramLinksPanel::ProgramLinksPanel(MessageBoxes& messages, ProgramLinkSetup setup,
                                     QWidget* parent)
    : QWidget(parent), messages_(messages), setup_(std::move(setup))
{
    setObjectName(QStringLiteral("ProgramLinksPanel"));
    setHelpContext(this, HelpTopic::ProgramLinks);

    auto* heading = new QLabel(QStringLiteral("Programm-Verkn\u00fcpfungen"));
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);

    kfAutoUser = control(new QCheckBox(QStringLiteral("nur aktueller Benutzer")), "kfAutoUser",
                         QStringLiteral("\u00c4nderung gilt nur f\u00fcr den aktuellen Anwender"));
    // The scope starts at the current user, so the first reading of the reminder entry below looks
    // at that user's autostart entry.
    kfAutoUser->setChecked(true);
    // Linux has no Windows to start with: the hint names what the entry really does.
    kfAutoEntry = control(new QPushButton(QStringLiteral("Autostart")), "kfAutoEntry",
                          QStringLiteral("Das Programm startet mit der Anmeldung am Desktop"));
    kfAutoOnce = control(new QCheckBox(QStringLiteral("nur einmal pro Tag")), "kfAutoOnce",
                         QStringLiteral("Pro Tag nur einmal den Autostart auswerten"));
    kfAutoReminders =
        control(new QCheckBox(QStringLiteral("Erinnerungsdienst bei der Anmeldung starten")),
                "kfAutoReminders",
                QStringLiteral("Der Erinnerungsdienst meldet f\u00e4llige Termine als "
                               "Desktop-Benachrichtigung, auch wenn Pindor geschlossen ist"));
    kfStart = control(new QPushButton(QStringLiteral("\u00c4ndern")), "kfStart",
                      QStringLiteral("Verkn\u00fcpfung \u00e4ndern (eintragen oder l\u00f6schen)"));
    connect(kfAutoEntry, &QPushButton::clicked, this, &ProgramLinksPanel::kfAutoEntryClick);
    connect(kfStart, &QPushButton::clicked, this, &ProgramLinksPanel::kfStartClick);
    // Whatever ticks the box (a click, the keyboard, a screen reader's toggle action) writes or
    // removes the entry; the program's own showing of the entry does not.
    connect(kfAutoReminders, &QCheckBox::toggled, this, &ProgramLinksPanel::kfAutoRemindersClick);
    // A different scope means a different autostart folder, so the reminder box is read again;
    // toggled fires only on a real change.
    connect(kfAutoUser, &QCheckBox::toggled, this, &ProgramLinksPanel::showReminderServiceEntry);
    // This must come after kfAutoReminders and kfAutoUser exist, because it dereferences both.
    showReminderServiceEntry();

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addWidget(kfAutoUser);
    auto* autostartRow = new QHBoxLayout;
    autostartRow->addWidget(kfAutoEntry);
    autostartRow->addWidget(kfAutoOnce, 1);
    layout->addLayout(autostartRow);
    layout->addWidget(kfAutoReminders);
    layout->addWidget(createLinkPlaces());
    layout->addWidget(kfStart, 0, Qt::AlignLeft);
    layout->addStretch(1);
}

QGroupBox* ProgramLinksPanel::createLinkPlaces()
{
    kfLinksto = new QGroupBox(QStringLiteral(" Verkn\u00fcpfung "));
    kfLinksto->setObjectName(QStringLiteral("kfLinksto"));
    kfLinksto->setToolTip(QStringLiteral("Ort der Verkn\u00fcpfung einstellen"));
    kfLinksto->setAccessibleName(QStringLiteral("Verkn\u00fcpfung"));
    setHelpContext(kfLinksto, HelpTopic::ProgramLinks);
    // The button ids are the LinkPlace values, so kfStartClick turns checkedId back into a place
    // with a plain cast.
    linkPlaces_ = new QButtonGroup(this);
    auto* layout = new QVBoxLayout(kfLinksto);
    const std::pair<LinkPlace, QString> places[] = {
        {LinkPlace::StartMenu, QStringLiteral("Startmen\u00fc")},
        {LinkPlace::Desktop, QStringLiteral("Desktop")},
        {LinkPlace::QuickLaunch, QStringLiteral("Schnellstart")},
    };
    for (const auto& [place, caption] : places) {
        auto* button = new QRadioButton(caption);
        button->setAccessibleName(caption);
        button->setToolTip(kfLinksto->toolTip());
        linkPlaces_->addButton(button, int(place));
        layout->addWidget(button);
    }
    // With one button checked from the start, the exclusive group always has a checked button, so
    // kfStartClick never casts -1.
    linkPlaces_->button(int(LinkPlace::StartMenu))->setChecked(true);
    return kfLinksto;
}

void ProgramLinksPanel::kfAutoEntryClick()
{
    // The returned id is shown whatever it says; the boxes' states are taken at the moment of the
    // click.
    showResult(toggleAutostart(kfAutoUser->isChecked(), kfAutoOnce->isChecked(), setup_.program,
                               XdgPlaces(setup_.environment)));
}

void ProgramLinksPanel::kfAutoRemindersClick(bool start)
{
    // An empty string means success, and then no message is shown.
    const QString failure = setReminderServiceAutostart(
        start, kfAutoUser->isChecked(), setup_.program, XdgPlaces(setup_.environment));
    // After a failure the box shows again what is on disk.
    showReminderServiceEntry();
    if (!failure.isEmpty())
        showResult(failure);
}

void ProgramLinksPanel::showReminderServiceEntry()
{
    // Blocks toggled while the box is set from disk, so setChecked does not call
    // kfAutoRemindersClick and write the entry again; the blocker lifts at return.
    const QSignalBlocker showingOnly(kfAutoReminders);
    kfAutoReminders->setChecked(
        reminderServiceAutostarts(kfAutoUser->isChecked(), XdgPlaces(setup_.environment)));
}

void ProgramLinksPanel::kfStartClick()
{
    // The id is the LinkPlace value given to the button in createLinkPlaces.
    const auto place = LinkPlace(linkPlaces_->checkedId());
    showResult(toggleProgramLink(place, kfAutoUser->isChecked(), setup_.program,
                                 XdgPlaces(setup_.environment)));
}

void ProgramLinksPanel::showResult(const QString& id)
{
    // The same id chooses both the kind of box and its text.
    messages_.show(messageKind(id), loadMessage(id));
}

}  // namespace pindor
