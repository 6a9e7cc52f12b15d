/*
 * Runs the new-entry tab. connectControls wires the fields to the kind layout, to the exit checks
 * of the masked date and time fields, to the hint and to the next-dates preview. The hint in
 * LBHint is tied to one control through hintAbout_, and recheckHint clears it once that control is
 * valid again. An add starts in BtnOKClick, which first runs the exit check of a focused date or
 * time field. It then goes to addEntry, which composes the line from formValues, checks the target
 * file and the line's encoding, and appends the bytes. A refusal shows a hint or a message box and
 * returns false.
 */
#include "window/entry/entrypage.h"

#include "appointments/appendline.h"
#include "appointments/entryfields.h"
#include "appointments/entrykinds.h"
#include "appointments/entryline.h"
#include "appointments/nextdates.h"
#include "appointments/textfile.h"
#include "calendar/clock.h"
#include "calendar/dateformat.h"
#include "messages/messages.h"
#include "system/effects.h"
#include "window/appointmentdocument.h"
#include "window/entry/tmaskedital.h"

#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <utility>

namespace pindor {

EntryPage::EntryPage(const AppointmentDocument& document, const Clock& clock, Sounds& sounds,
                     MessageBoxes& messages, QWidget* parent)
    : QWidget(parent), document_(document), clock_(clock), sounds_(sounds), messages_(messages)
{
    setObjectName(QStringLiteral("pcNeu"));
    entry_.setUp(this);
    connectControls();
}

EntryPage::~EntryPage()
{
    // Children are destroyed after this object's members: a field losing the focus then must
    // not reach the page.
    disconnect(entry_.NDate, nullptr, this, nullptr);
    disconnect(entry_.NTime, nullptr, this, nullptr);
}

void EntryPage::connectControls()
{
    connect(entry_.ComboArt, &QComboBox::currentIndexChanged, this, &EntryPage::ComboArtChange);
    connect(entry_.tVariable, &QComboBox::currentIndexChanged, this, &EntryPage::tVariableChange);

    // The key filters may replace the typed character in place, through the reference.
    entry_.NDate->setKeyPress([this](QChar& key) { NDateKeyPress(key); });
    entry_.NTime->setKeyPress([this](QChar& key) { NTimeKeyPress(key); });
    for (TMaskEditAL* field : {entry_.NDate, entry_.NTime}) {
        const bool isDate = field == entry_.NDate;
        // If a field loses the focus to BtnOK through a mouse click and its check refuses, the
        // flag makes the clicked signal that follows do nothing. Any edit of the field clears the
        // flag.
        connect(field, &TMaskEditAL::exited, this, [this, isDate](Qt::FocusReason reason) {
            const bool towardsOk =
                reason == Qt::MouseFocusReason && QApplication::focusWidget() == entry_.BtnOK;
            const bool passed = isDate ? NDateExit() : NTimeExit();
            exitRefusedForButton_ = towardsOk && !passed;
        });
        connect(field, &TMaskEditAL::keyRefused, this, [this] { sounds_.beep(); });
        connect(field, &QLineEdit::textEdited, this, [this] { exitRefusedForButton_ = false; });
    }

    // A hint goes away when the control it is about becomes valid, and the next dates follow
    // the form. Connected after the handlers above, so that the date field's visibility is up
    // to date.
    const auto formChanged = [this] {
        recheckHint();
        showNextDates();
    };
    for (QLineEdit* field :
         {static_cast<QLineEdit*>(entry_.NDate), static_cast<QLineEdit*>(entry_.NTime),
          entry_.EditText, entry_.EditOffset})
        connect(field, &QLineEdit::textChanged, this, formChanged);
    for (QComboBox* list : {entry_.ComboArt, entry_.tVariable})
        connect(list, &QComboBox::currentIndexChanged, this, formChanged);
    // The monthly lists only change the preview, since no hint is ever about them.
    for (QComboBox* list : {entry_.cNTWo, entry_.cNTTag, entry_.cNTMon})
        connect(list, &QComboBox::currentIndexChanged, this, &EntryPage::showNextDates);

    connect(entry_.BtnOK, &QPushButton::clicked, this, &EntryPage::BtnOKClick);
    connect(entry_.Laden, &QPushButton::clicked, this, &EntryPage::loadFileRequested);
    connect(entry_.btNeueDatei, &QPushButton::clicked, this, &EntryPage::newFileRequested);
    for (QLineEdit* field : {entry_.EditText, entry_.EditOffset, entry_.ctFiles->lineEdit()})
        connect(field, &QLineEdit::returnPressed, this, &EntryPage::BtnOKClick);
}

int EntryPage::chosenKind() const
{
    return entry_.ComboArt->currentIndex();
}

// ---- kind layout, showing the tab, variables and targets ----------------------------------

void EntryPage::ComboArtChange()
{
    // First resets to the layout for no kind: the plain date caption, the offset and monthly panel
    // hidden, the variable list shown. With index -1 the method returns here and the layout stays
    // like this.
    entry_.lbNDate->setText(loadMessage(u"Datum"));
    entry_.EditOffset->hide();
    entry_.LabelOffset->hide();
    entry_.pNTMonat->hide();
    entry_.lbVariable->show();
    entry_.tVariable->show();

    const EntryKindInfo* kind = entryKindInfo(chosenKind());
    if (!kind)
        return;
    // A new variable needs a date of its own: the field must be there to take it.
    if (!kind->variableList)
        entry_.tVariable->setCurrentIndex(0);
    entry_.lbNDate->setText(loadMessage(kind->dateLabel));
    // Only kinds with an offset label show the offset field. Its accessible name is the caption
    // without colons, and every change of kind resets its text to the kind's default.
    if (!kind->offsetLabel.isEmpty()) {
        const QString caption = loadMessage(kind->offsetLabel);
        entry_.LabelOffset->setText(caption);
        entry_.EditOffset->setAccessibleName(QString(caption).remove(u':'));
        entry_.EditOffset->setText(kind->offsetDefault.toString());
        entry_.LabelOffset->show();
        entry_.EditOffset->show();
    }
    entry_.pNTMonat->setVisible(kind->monthlyPanel);
    entry_.lbVariable->setVisible(kind->variableList);
    entry_.tVariable->setVisible(kind->variableList);
    entry_.Tipp->setText(loadMessage(kind->tip));
}

void EntryPage::pcNeuShow()
{
    // Only while no kind is chosen does the NewDefault setting pick one. A value outside
    // 0..EntryKindCount-1, such as -1, falls back to kind 0.
    if (chosenKind() < 0) {
        const int preset = document_.settings().NewDefault;
        entry_.ComboArt->setCurrentIndex(preset >= 0 && preset < EntryKindCount ? preset : 0);
    }
    FilesPrepare();
    refillVariables();
    // cNTMon at -1 means the monthly lists were never set, so all three start at their first item
    // together.
    if (entry_.cNTMon->currentIndex() < 0) {
        entry_.cNTMon->setCurrentIndex(0);
        entry_.cNTWo->setCurrentIndex(0);
        entry_.cNTTag->setCurrentIndex(0);
    }
    showNextDates();
}

void EntryPage::FilesPrepare()
{
    QComboBox* files = entry_.ctFiles;
    // Rebuilt from the document's loaded files. The main file, matched exactly and
    // case-sensitively, is preselected. When it is not among them the edit text is emptied, so it
    // does not keep showing another file.
    files->clear();
    files->addItems(document_.lists().LoadedFiles);
    const QString mainFile = document_.mainFileRelative();
    const int index = files->findText(mainFile, Qt::MatchFixedString | Qt::MatchCaseSensitive);
    files->setCurrentIndex(index);
    if (index < 0)
        files->clearEditText();
    // Hidden when there are fewer than two files; addEntry still reads whatever text the hidden
    // list holds.
    const bool several = files->count() >= 2;
    entry_.lbFiles->setVisible(several);
    files->setVisible(several);
}

void EntryPage::refillVariables()
{
    QComboBox* variables = entry_.tVariable;
    // A variable that the new evaluation still defines stays chosen: the date field stays
    // hidden only while a variable stands in its place.
    const QString chosen = variables->currentIndex() > 0 ? variables->currentText() : QString();
    {
        // Signals are blocked while the list is rebuilt, so clear() and the refill do not run the
        // form handlers for each passing index; tVariableChange then runs once by hand.
        const QSignalBlocker quiet(variables);
        variables->clear();
        variables->addItem(QString());
        variables->addItems(document_.lists().VariableList.distinctNames());
        // A name that is no longer defined gives -1 from findText, and max turns that into index
        // 0, the empty item, so the date field shows again.
        const int index =
            chosen.isEmpty()
                ? 0
                : variables->findText(chosen, Qt::MatchFixedString | Qt::MatchCaseSensitive);
        variables->setCurrentIndex(std::max(index, 0));
    }
    tVariableChange();
    // Only ever shows the list; ComboArtChange hides it for kinds without a variable list.
    if (variables->count() > 1) {
        entry_.lbVariable->show();
        variables->show();
    }
}

void EntryPage::tVariableChange()
{
    const bool variableChosen = entry_.tVariable->currentIndex() > 0;
    entry_.lbNDate->setVisible(!variableChosen);
    entry_.NDate->setVisible(!variableChosen);
}

void EntryPage::startNewEntry(DayNumber date)
{
    // A kind is chosen before the preset is applied. With an invalid preset and no kind yet, the
    // form still gets kind 0, while a valid preset replaces whatever kind was chosen.
    entry_.NDate->setFieldText(shortDate(date));
    entry_.EditText->clear();
    entry_.EditOffset->setText(QStringLiteral("+0"));
    if (chosenKind() < 0)
        entry_.ComboArt->setCurrentIndex(0);
    const int preset = document_.settings().NewDefault;
    if (preset >= 0 && preset < EntryKindCount)
        entry_.ComboArt->setCurrentIndex(preset);
}

// ---- the date and time fields -------------------------------------------------------------

void EntryPage::NDateKeyPress(QChar& Key)
{
    Key = filterDateKey(Key);
}

void EntryPage::NTimeKeyPress(QChar& Key)
{
    Key = filterTimeKey(Key);
}

bool EntryPage::NDateExit()
{
    const EntryKindInfo* kind = entryKindInfo(chosenKind());
    // completeDate returns the completed text and a refusal id. It needs a year only when the
    // kind's form needs one, and the text is written back whether or not it was refused.
    const FieldCompletion done =
        completeDate(entry_.NDate->fieldText(), kind && kind->formNeedsYear, clock_.today());
    entry_.NDate->setFieldText(done.text);
    if (done.refusal.isEmpty()) {
        recheckHint();
        return true;
    }
    // On a refusal the hint is tied to NDate and the focus is taken back, so the field cannot be
    // left holding a refused value.
    sounds_.beep();
    showEntryHint(done.refusal, entry_.NDate);
    entry_.NDate->setFocus();
    return false;
}

bool EntryPage::NTimeExit()
{
    const FieldCompletion done = completeTime(entry_.NTime->fieldText());
    entry_.NTime->setFieldText(done.text);
    if (done.refusal.isEmpty()) {
        recheckHint();
        return true;
    }
    sounds_.beep();
    entry_.NTime->setFocus();
    showEntryHint(done.refusal, entry_.NTime);
    return false;
}

void EntryPage::showEntryHint(QStringView id, QWidget* about, const QStringList& args)
{
    // A label breaks its lines at the line feed alone.
    const QString text = id.isEmpty() ? QString() : loadMessage(id, args).remove(u'\r');
    // The control the hint is about describes itself with it, so that a screen reader reads
    // the refusal with the control the focus goes back to.
    if (hintAbout_)
        hintAbout_->setAccessibleDescription(QString());
    hintAbout_ = id.isEmpty() ? nullptr : about;
    if (hintAbout_)
        hintAbout_->setAccessibleDescription(text);
    // Only the ErrZeichen hint keeps the character it names, so hintStillApplies can keep the hint
    // while that character stays in the text.
    hintCharacter_ = id == u"ErrZeichen" && !args.isEmpty() ? args.front() : QString();
    entry_.LBHint->setText(text);
}

bool EntryPage::hintStillApplies() const
{
    const EntryKindInfo* kind = entryKindInfo(chosenKind());
    // A date or time field with empty positions left is not finished yet: it is judged once it is
    // full, or when it is left.
    if (hintAbout_ == entry_.NDate) {
        const QString date = entry_.NDate->fieldText();
        return date.contains(u' ') ||
               !completeDate(date, kind && kind->formNeedsYear, clock_.today()).refusal.isEmpty();
    }
    if (hintAbout_ == entry_.NTime) {
        const QString time = entry_.NTime->fieldText();
        return time.contains(u' ') || !completeTime(time).refusal.isEmpty();
    }
    if (hintAbout_ == entry_.EditText) {
        const QString text = entry_.EditText->text();
        // The ErrZeichen hint holds while the named character remains, even when textRefusal
        // itself finds nothing wrong.
        return (!hintCharacter_.isEmpty() && text.contains(hintCharacter_)) ||
               !textRefusal(text).isEmpty();
    }
    if (hintAbout_ == entry_.EditOffset)
        return !offsetRefusal(chosenKind(), entry_.EditOffset->text()).isEmpty();
    // The variable hint holds while a variable is chosen for a kind that has no variable list.
    if (hintAbout_ == entry_.tVariable)
        return entry_.tVariable->currentIndex() > 0 && kind && !kind->variableList;
    return false;
}

void EntryPage::recheckHint()
{
    // Runs on every form change and clears the hint only once its control has become valid.
    if (hintAbout_ && !hintStillApplies())
        showEntryHint({}, nullptr);
}

// ---- the add ------------------------------------------------------------------------------

void EntryPage::BtnOKClick()
{
    // The click took the focus from a field whose check refused; the field has it back.
    if (std::exchange(exitRefusedForButton_, false))
        return;
    // The accelerator leaves the focus in the field: it is left for the add, so its check runs.
    QWidget* focus = QApplication::focusWidget();
    // A false exit check has already shown its hint and given the focus back to the field, so the
    // add stops here.
    if (focus == entry_.NDate && !NDateExit())
        return;
    if (focus == entry_.NTime && !NTimeExit())
        return;
    // The idle reset must not return the view to today while the add runs.
    emit addStarted();
    // addFinished follows addEntry's return and is false for a refusal that came before any write
    // was tried.
    emit addFinished(addEntry());
}

EntryForm EntryPage::formValues() const
{
    EntryForm form;
    form.kind = chosenKind();
    // Uses isHidden rather than isVisible, so the date counts as present even while the page
    // itself is not shown; tVariableChange hides it only while a variable is chosen.
    form.dateVisible = !entry_.NDate->isHidden();
    form.date = entry_.NDate->fieldText();
    form.variable = entry_.tVariable->currentText();
    form.offset = entry_.EditOffset->text();
    form.week = entry_.cNTWo->currentIndex();
    form.interval = entry_.cNTMon->currentIndex();
    form.weekday = entry_.cNTTag->currentIndex();
    form.text = entry_.EditText->text();
    form.time = entry_.NTime->fieldText();
    return form;
}

void EntryPage::showNextDates()
{
    // The preview lists at most five dates, counted from today with the document's variables.
    constexpr int DatesShown = 5;
    entry_.lbNextDates->setText(
        nextDatesOfForm(formValues(), document_.lists().VariableList, clock_.today(), DatesShown));
}

bool EntryPage::addEntry()
{
    // The old hint is cleared first. The fields then take back the text and offset as
    // composeEntryLine returned them, even when the line is refused.
    showEntryHint({}, nullptr);
    const EntryOutcome outcome = composeEntryLine(formValues(), clock_.today());
    entry_.EditText->setText(outcome.form.text);
    entry_.EditOffset->setText(outcome.form.offset);
    if (outcome.refused()) {
        // Maps the refusal's focus to a widget. A focus that is not in the table leaves the
        // pointer null, and refuseEntry then moves no focus.
        const std::pair<EntryFocus, QWidget*> focusOf[] = {
            {EntryFocus::Text, entry_.EditText},
            {EntryFocus::Date, entry_.NDate},
            {EntryFocus::Offset, entry_.EditOffset},
            {EntryFocus::Time, entry_.NTime},
        };
        QWidget* focus = nullptr;
        for (const auto& [which, widget] : focusOf) {
            if (which == outcome.focus)
                focus = widget;
        }
        refuseEntry(outcome.refusal, focus);
        return false;
    }

    // The target is joined to the program's folder as typed; a file is never created.
    const QString target = document_.programDir() + entry_.ctFiles->currentText();
    // A missing target, or one that is not a regular file, ends the add with a message box before
    // any encoding is done.
    if (!QFileInfo(target).isFile()) {
        sounds_.warningBeep();
        showMessage(messages_, u"ErrFile");
        return false;
    }
    const LineForFile encoded = encodeLineForFile(target, outcome.line);
    if (encoded.status == LineForFile::Status::Unencodable) {
        sounds_.warningBeep();
        showEntryHint(u"ErrZeichen", entry_.EditText, {encoded.character, encoded.encodingName});
        entry_.EditText->setFocus();
        return false;
    }
    if (encoded.status == LineForFile::Status::TooLarge) {
        sounds_.warningBeep();
        // The limit is shown in whole MiB: MaxAppointmentFileBytes divided by 1048576, with the
        // remainder dropped.
        showMessage(messages_, u"ErrGroesse",
                    {target, QString::number(MaxAppointmentFileBytes / (1024 * 1024))});
        return false;
    }

    // From here on the add counts as attempted. A status other than Ready, or a failed append,
    // shows ErrAEdit, yet lineAppended is still emitted and true returned.
    emit statusText(loadMessage(u"EdTermin"));
    if (encoded.status != LineForFile::Status::Ready ||
        !appendToExistingFile(target, encoded.bytes)) {
        sounds_.warningBeep();
        showMessage(messages_, u"ErrAEdit");
    }
    emit lineAppended();
    return true;
}

void EntryPage::refuseEntry(QStringView id, QWidget* focus)
{
    // What each refusal is about, where the focus stays where it was.
    const std::pair<QStringView, QWidget*> aboutOf[] = {
        {u"ErrMText", entry_.EditText},    {u"ErrDText", entry_.NDate},
        {u"ErrFDatum", entry_.NDate},      {u"ErrVar", entry_.tVariable},
        {u"ErrOffset", entry_.EditOffset}, {u"ErrNoZero", entry_.EditOffset},
        {u"ErrZeitangabe", entry_.NTime},
    };
    QWidget* about = focus;
    for (const auto& [refusal, control] : aboutOf) {
        if (refusal == id)
            about = control;
    }
    sounds_.warningBeep();
    showEntryHint(id, about);
    if (focus)
        focus->setFocus();
}

}  // namespace pindor
