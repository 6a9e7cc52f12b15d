// The tab "Neuer Termin" on its own, on a document over a program folder, without the main
// window: the add from the typed fields with what it writes and reports, the click that follows
// a refused date, the next dates while typing, and the two file buttons.
#include "calendar/dates.h"
#include "messages/messages.h"
#include "support/files.h"
#include "support/manualclock.h"
#include "support/qtapplicationenvironment.h"
#include "support/recordingeffects.h"
#include "support/recordingprocesslauncher.h"
#include "support/typing.h"
#include "window/appointmentdocument.h"
#include "window/entry/entrypage.h"
#include "window/entry/tmaskedital.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

using namespace pindor;
using testing_support::readAll;
using testing_support::typeKeys;
using testing_support::writeAll;

namespace {

using SoundEvents = std::vector<std::string>;

const QByteArray MainBefore = "LOAD=Firma.ini\r\n10.05.2012! Heute im Plan\r\n";
const QByteArray FirmaBefore = "01.06.2012! Betriebsausflug\r\n";

class EntryPageTest : public testing::Test {
  protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        programDir = dir.path() + '/';
        clock.set(DateTime::fromDay(dayNumber(2012, 5, 10), 12 * 60));
        // Two files, so that the target list is offered.
        writeAll(mainFile(), MainBefore);
        writeAll(programDir + "Firma.ini", FirmaBefore);
        writeAll(programDir + "PDRStart.ini", "[Start]\r\nShowFeasts=0\r\n");
    }

    void TearDown() override
    {
        page.reset();
        document.reset();
    }

    // The page as the window shows it: the lists evaluated, the tab shown and active. What the
    // page reports is recorded in `reported`, in order.
    void open()
    {
        page.reset();
        document = std::make_unique<AppointmentDocument>(clock, launcher, programDir);
        page = std::make_unique<EntryPage>(*document, clock, sounds, messages);
        QObject::connect(document.get(), &AppointmentDocument::listsChanged, page.get(),
                         &EntryPage::showNextDates);
        record();
        document->loadSettings();
        document->activate();
        page->show();
        page->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(page.get()));
        page->pcNeuShow();
        sounds.events.clear();
        reported.clear();
    }

    void record()
    {
        EntryPage* p = page.get();
        QObject::connect(p, &EntryPage::addStarted, [this] { reported << "addStarted"; });
        QObject::connect(p, &EntryPage::lineAppended, [this] { reported << "lineAppended"; });
        QObject::connect(p, &EntryPage::addFinished, [this](bool attempted) {
            reported << QStringLiteral("addFinished %1").arg(attempted);
        });
        QObject::connect(p, &EntryPage::statusText,
                         [this](const QString& text) { reported << "status " + text; });
        QObject::connect(p, &EntryPage::loadFileRequested,
                         [this] { reported << "loadFileRequested"; });
        QObject::connect(p, &EntryPage::newFileRequested,
                         [this] { reported << "newFileRequested"; });
    }

    template <typename T>
    T* child(const char* name)
    {
        T* widget = page->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    TMaskEditAL* date() { return child<TMaskEditAL>("NDate"); }
    TMaskEditAL* time() { return child<TMaskEditAL>("NTime"); }
    QLineEdit* text() { return child<QLineEdit>("EditText"); }
    QComboBox* targets() { return child<QComboBox>("ctFiles"); }
    QString hint() { return child<QLabel>("LBHint")->text(); }
    QString nextDates() { return child<QLabel>("lbNextDates")->text(); }
    QString mainFile() const { return programDir + "Pindor.ini"; }

    // Chooses the kind with the arrow keys.
    void chooseKind(int kind)
    {
        auto* kinds = child<QComboBox>("ComboArt");
        kinds->setFocus();
        QTest::keyClick(kinds, Qt::Key_Home);
        for (int i = 0; i < kind; ++i)
            QTest::keyClick(kinds, Qt::Key_Down);
        ASSERT_EQ(kinds->currentIndex(), kind);
    }

    // Clicks into a field, selects what it holds and types over it.
    static void typeOver(QLineEdit* field, const QString& keys)
    {
        QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(4, field->height() / 2));
        ASSERT_TRUE(field->hasFocus()) << field->objectName().toStdString();
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        if (!keys.isEmpty() || !field->text().isEmpty())
            QTest::keyClick(field, Qt::Key_Delete);
        field->setCursorPosition(0);
        typeKeys(field, keys);
    }

    void clickOk()
    {
        auto* ok = child<QPushButton>("BtnOK");
        QTest::mouseClick(ok, Qt::LeftButton, {}, ok->rect().center());
    }

    long count(const char* sound) const
    {
        return std::count(sounds.events.begin(), sounds.events.end(), sound);
    }

    QTemporaryDir dir;
    QString programDir;  // with trailing '/'
    ManualClock clock;
    RecordingSounds sounds;
    RecordingMessageBoxes messages;
    RecordingProcessLauncher launcher;
    std::unique_ptr<AppointmentDocument> document;
    std::unique_ptr<EntryPage> page;
    QStringList reported;
};

// ---- the add ------------------------------------------------------------------------------

enum class Submit { ClickOk, ReturnInText };

struct AddCase {
    const char* name;
    int kind;
    const char* dateKeys;
    const char* timeKeys;  // empty: the time field is not touched
    const char* textKeys;
    const char* target;  // typed into the target list; empty: the main file as offered
    Submit submit;
    const char* line;   // the line the target gains; empty: nothing is written anywhere
    const char* hint;   // the page's hint afterwards
    const char* box;    // the message box shown; empty: none
    const char* sound;  // the one sound; empty: none
};

class EntryPageAddTest : public EntryPageTest, public testing::WithParamInterface<AddCase> {};

// The fields are filled in the order of the form, each left with Tab, and the add is asked for.
// An attempted add writes one line to the target alone and reports start, status, the write and
// the end in that order; a refused add writes nowhere and reports only start and end.
TEST_P(EntryPageAddTest, WritesTheComposedLineToTheTargetOrRefuses)
{
    const AddCase& c = GetParam();
    open();
    ASSERT_TRUE(targets()->isVisible());
    ASSERT_EQ(targets()->currentText(), "Pindor.ini");

    chooseKind(c.kind);
    typeOver(date(), c.dateKeys);
    QTest::keyClick(date(), Qt::Key_Tab);
    ASSERT_EQ(hint(), "") << "the date is accepted";
    if (*c.timeKeys) {
        typeOver(time(), c.timeKeys);
        QTest::keyClick(time(), Qt::Key_Tab);
    }
    if (*c.target)
        typeOver(targets()->lineEdit(), c.target);
    typeOver(text(), QString::fromUtf8(c.textKeys));
    if (c.submit == Submit::ClickOk)
        clickOk();
    else
        QTest::keyClick(text(), Qt::Key_Return);

    const bool written = *c.line != 0;
    const QString target = *c.target ? QString(c.target) : QStringLiteral("Pindor.ini");
    const QByteArray appended = written ? QByteArray(c.line) + "\r\n" : QByteArray();
    EXPECT_EQ(readAll(mainFile()), MainBefore + (target == "Pindor.ini" ? appended : ""));
    EXPECT_EQ(readAll(programDir + "Firma.ini"),
              FirmaBefore + (target == "Firma.ini" ? appended : ""));
    EXPECT_TRUE(target == "Pindor.ini" || target == "Firma.ini" ||
                !QFile::exists(programDir + target))
        << "a missing target is never created";

    const QStringList expected =
        written ? QStringList{"addStarted", "status " + loadMessage(u"EdTermin"), "lineAppended",
                              "addFinished 1"}
                : QStringList{"addStarted", "addFinished 0"};
    EXPECT_EQ(reported, expected);
    EXPECT_EQ(hint(), QString::fromUtf8(c.hint));
    std::vector<ShownMessage> boxes;
    if (*c.box)
        boxes.push_back({MessageKind::Error, QString::fromUtf8(c.box)});
    EXPECT_EQ(messages.shown, boxes);
    EXPECT_EQ(sounds.events, *c.sound ? SoundEvents{c.sound} : SoundEvents{});
}

INSTANTIATE_TEST_SUITE_P(
    Fields, EntryPageAddTest,
    testing::Values(AddCase{"OneOffByClick", 1, "12052012", "", "Zahnarzt", "", Submit::ClickOk,
                            "12.05.2012! Zahnarzt", "", "", ""},
                    AddCase{"YearlyWithTimeByReturn", 0, "2412xxxx", "1800", "Bescherung", "",
                            Submit::ReturnInText, "24.12.XXXX Bescherung&time=18:00", "", "", ""},
                    AddCase{"TextTrimmed", 1, "12052012", "", "  Bericht ", "", Submit::ClickOk,
                            "12.05.2012! Bericht", "", "", ""},
                    AddCase{"IntoTheOtherFile", 1, "15052012", "", "Messe", "Firma.ini",
                            Submit::ClickOk, "15.05.2012! Messe", "", "", ""},
                    AddCase{"BlankText", 1, "12052012", "", "   ", "", Submit::ClickOk, "",
                            "Gültiger Meldungstext erforderlich!", "", "warningBeep"},
                    AddCase{"MissingTarget", 1, "12052012", "", "Text", "Fehlt.ini",
                            Submit::ReturnInText, "", "", "Die Termindatei wurde nicht gefunden!",
                            "warningBeep"}),
    [](const testing::TestParamInfo<AddCase>& info) { return std::string(info.param.name); });

// A click on the button takes the focus from a date the field's check refuses: the field has
// the focus back with its hint, and the click reaches no add at all. Once the date is right, the
// next click adds.
TEST_F(EntryPageTest, ClickAfterARefusedDateAddsNothingUntilTheDateIsRight)
{
    open();
    chooseKind(1);
    typeOver(text(), "Termin");
    typeOver(date(), "31022012");
    clickOk();
    EXPECT_EQ(hint(), "Gültiges Datum erforderlich!");
    EXPECT_TRUE(date()->hasFocus());
    EXPECT_EQ(sounds.events, SoundEvents{"beep"});
    EXPECT_EQ(reported, QStringList{});
    EXPECT_EQ(readAll(mainFile()), MainBefore);

    typeOver(date(), "28022012");
    EXPECT_EQ(hint(), "") << "the hint goes once the date is right";
    clickOk();
    EXPECT_EQ(readAll(mainFile()), MainBefore + "28.02.2012! Termin\r\n");
    EXPECT_EQ(reported.last(), "addFinished 1");
}

// ---- the next dates while typing ----------------------------------------------------------

// The line the fields make shows its next five dates as soon as it is complete, counted from
// today (Saturday, 12 December 2026); a line the fields do not make yet shows nothing.
TEST_F(EntryPageTest, NextDatesFollowTheTypedLine)
{
    const struct {
        const char* name;
        int kind;
        const char* textKeys;
        const char* dateKeys;  // the field not left, unless for the time
        const char* timeKeys;  // typed last, the field not left
        const char* shown;
    } cases[] = {
        {"Yearly", 0, "H", "2412xxxx", "",
         "Nächste Termine: Do 24.12.2026, Fr 24.12.2027, So 24.12.2028, Mo 24.12.2029, "
         "Di 24.12.2030"},
        {"YearlyWithTime", 0, "H", "2412xxxx", "1800",
         "Nächste Termine: Do 24.12.2026, Fr 24.12.2027, So 24.12.2028, Mo 24.12.2029, "
         "Di 24.12.2030"},
        {"NoText", 0, "", "2412xxxx", "", ""},
        {"HalfTypedDate", 0, "H", "2412", "", ""},
        {"HalfTypedTime", 0, "H", "2412xxxx", "18", ""},
        {"EveryWeekFromThursday", 5, "Sport", "10122026", "",
         "Nächste Termine: Do 17.12.2026, Do 24.12.2026, Do 31.12.2026, Do 07.01.2027, "
         "Do 14.01.2027"},
        {"OneOffInThePast", 1, "H", "16032012", "", "Dieser Termin liegt in der Vergangenheit"},
        {"OneOffWithoutYear", 1, "H", "2412xxxx", "", ""},
        {"NoCalendarDate", 1, "H", "31022027", "", ""},
    };
    clock.set(DateTime::fromDay(dayNumber(2026, 12, 12), 12 * 60));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        open();
        chooseKind(c.kind);
        typeOver(text(), c.textKeys);
        typeOver(date(), c.dateKeys);
        if (*c.timeKeys)
            typeOver(time(), c.timeKeys);
        EXPECT_EQ(nextDates(), QString::fromUtf8(c.shown));
        EXPECT_EQ(reported, QStringList{}) << "typing adds nothing";
    }
}

// A line on a variable counts from the variable's date in the document's latest lists.
TEST_F(EntryPageTest, NextDatesOfAVariableFollowTheDocumentsLists)
{
    clock.set(DateTime::fromDay(dayNumber(2026, 12, 12), 12 * 60));
    writeAll(mainFile(), "28.03.2027=Ostern\r\n");
    open();
    chooseKind(3);
    auto* variables = child<QComboBox>("tVariable");
    variables->setFocus();
    const int ostern = variables->findText("OSTERN");
    ASSERT_GT(ostern, 0);
    QTest::keyClick(variables, Qt::Key_Home);
    for (int i = 0; i < ostern; ++i)
        QTest::keyClick(variables, Qt::Key_Down);
    EXPECT_FALSE(date()->isVisible()) << "the variable stands in place of the date";
    typeOver(child<QLineEdit>("EditOffset"), "+1");
    typeOver(text(), "Ostermontag");
    EXPECT_EQ(nextDates(), "Nächste Termine: Mo 29.03.2027");

    writeAll(mainFile(), "16.04.2028=Ostern\r\n");
    document->reload();
    EXPECT_EQ(nextDates(), "Nächste Termine: Mo 17.04.2028");
}

// ---- the file buttons ---------------------------------------------------------------------

// The page only reports the two file actions; it asks for no file and writes nothing itself.
TEST_F(EntryPageTest, FileButtonsReportTheirAction)
{
    const struct {
        const char* button;
        const char* reported;
    } cases[] = {{"Laden", "loadFileRequested"}, {"btNeueDatei", "newFileRequested"}};
    open();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        reported.clear();
        auto* button = child<QPushButton>(c.button);
        QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
        EXPECT_EQ(reported, QStringList{c.reported});
    }
    EXPECT_EQ(readAll(mainFile()), MainBefore);
    EXPECT_TRUE(messages.shown.empty());
}

}  // namespace
