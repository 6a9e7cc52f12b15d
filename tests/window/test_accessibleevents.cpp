// What a screen reader is told while the window changes: every control whose accessible name or
// description changes raises the matching event, so that the reader can say the new text (a new
// date's captions and sun and moon, a refusal in the form, the tip of another kind, the next
// dates while typing).
#include "calendar/markcalendar.h"
#include "support/calendarcells.h"
#include "support/casenames.h"
#include "support/windowfixture.h"

#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#include <QAccessible>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <cctype>
#include <functional>
#include <vector>

using namespace pindor;
using testing_support::WindowFixture;
using testing_support::writeAll;

namespace {

struct RecordedEvent {
    QAccessible::Event type;
    QObject* object;
};

std::vector<RecordedEvent> recorded;

void recordEvent(QAccessibleEvent* event)
{
    recorded.push_back({event->type(), event->object()});
}

// Qt hands accessibility events to the update handler only while a bridge listens; the offscreen
// platform has none, so the test switches the platform's accessibility on as a bridge would.
class RecordedAccessibilityEvents {
  public:
    RecordedAccessibilityEvents()
        : previous_(QAccessible::installUpdateHandler(recordEvent)),
          platform_(QGuiApplicationPrivate::platformIntegration()->accessibility())
    {
        recorded.clear();
        if (platform_)
            platform_->setActive(true);
    }
    ~RecordedAccessibilityEvents()
    {
        if (platform_)
            platform_->setActive(false);
        QAccessible::installUpdateHandler(previous_);
        recorded.clear();
    }
    RecordedAccessibilityEvents(const RecordedAccessibilityEvents&) = delete;
    RecordedAccessibilityEvents& operator=(const RecordedAccessibilityEvents&) = delete;

    bool listening() const { return QAccessible::isActive(); }

  private:
    QAccessible::UpdateHandler previous_;
    QPlatformAccessibility* platform_;
};

bool eventRaised(QAccessible::Event type, const QObject* object)
{
    return std::any_of(recorded.begin(), recorded.end(), [&](const RecordedEvent& event) {
        return event.type == type && event.object == object;
    });
}

// A new name is announced as such, or as a new value where the name is the value (a list's
// name on Linux is its chosen item).
bool nameChangeAnnounced(QAccessibleInterface* accessible, const QObject* object)
{
    return eventRaised(QAccessible::NameChanged, object) ||
           (accessible->text(QAccessible::Name) == accessible->text(QAccessible::Value) &&
            eventRaised(QAccessible::ValueChanged, object));
}

// What a reader has of a control: its name and its description.
struct Reading {
    QPointer<QWidget> control;
    QString name;
    QString description;
};

std::vector<Reading> readAll(QWidget* window)
{
    std::vector<Reading> readings;
    QList<QWidget*> controls = window->findChildren<QWidget*>();
    controls.prepend(window);
    for (QWidget* control : controls) {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
        if (!accessible)
            continue;
        readings.push_back({control, accessible->text(QAccessible::Name),
                            accessible->text(QAccessible::Description)});
    }
    return readings;
}

class AccessibleEventsTest;

struct Change {
    const char* what;
    std::function<void(AccessibleEventsTest&)> prepare;  // before the recording starts
    std::function<void(AccessibleEventsTest&)> change;
    std::vector<const char*> changedControls;  // at least these change their name or description
    std::function<void(AccessibleEventsTest&)> afterwards = {};  // what else must hold then
};

class AccessibleEventsTest : public WindowFixture, public testing::WithParamInterface<Change> {
  public:
    using WindowFixture::child;
    using WindowFixture::clickTab;
    using WindowFixture::leave;
    using WindowFixture::typeInto;

    // Saturday, 12 December 2026, with the sun and moon panel shown.
    void SetUp() override
    {
        WindowFixture::SetUp();
        clock.set(DateTime::fromDay(dayNumber(2026, 12, 12), 12 * 60));
        writeAll(programDir + "Pindor.ini", "24.12.2026! Heiligabend\r\n");
        writeSettings("[Sun]\r\nLongitude=8,68\r\nLatitude=50,11\r\n");
        open();
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    void click(QWidget* widget, QPoint at = {})
    {
        QTest::mouseClick(widget, Qt::LeftButton, {}, at.isNull() ? widget->rect().center() : at);
    }

    void clickDay(int day)
    {
        auto* calendar = child<TMarkCalendar>("Calendar1");
        click(calendar, testing_support::cellOfDay(*calendar, day).center());
    }

    void openEntryTab() { clickTab(QStringLiteral("Neuer Termin")); }

    // The main file gets `content` and is read again, as "Liste aktualisieren" in the tree's
    // pop-up menu does.
    void rewriteAndReread(const QByteArray& content)
    {
        writeAll(programDir + "Pindor.ini", content);
        for (QAction* action : child<QMenu>("Popup")->actions()) {
            if (action->text().remove(u'&') == QStringLiteral("Liste aktualisieren"))
                return action->trigger();
        }
        ADD_FAILURE() << "no \"Liste aktualisieren\"";
    }

    // Replaces the text of a field of the configuration, as the user types.
    void retype(const char* field, const char* keys)
    {
        auto* edit = child<QLineEdit>(field);
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(edit, keys);
    }

    // A kind of entry chosen with the keyboard.
    void chooseKind(int index)
    {
        auto* kinds = child<QComboBox>("ComboArt");
        kinds->setFocus();
        while (kinds->currentIndex() < index)
            QTest::keyClick(kinds, Qt::Key_Down);
    }

    // A one-time entry on the tab "Neuer Termin", with its date and its text.
    void fillOneTimeEntry()
    {
        openEntryTab();
        chooseKind(1);
        typeInto(child<QLineEdit>("NDate"), "24122026");
        typeInto(child<QLineEdit>("EditText"), "Bescherung");
    }

    // 25:00, which the time field refuses when it is left.
    void enterImpossibleTime()
    {
        typeInto(child<QLineEdit>("NTime"), "2500");
        leave(child<QWidget>("NTime"));
    }
};

const std::vector<Change> changes = {
    {"another day of the month clicked",
     [](AccessibleEventsTest&) {},
     [](AccessibleEventsTest& t) { t.clickDay(28); },
     {"CapCurrDate", "LSunRise", "LSunDawn", "IMoon", "TagDesJahres", "RestTageJahr"}},
    {"the next month",
     [](AccessibleEventsTest&) {},
     [](AccessibleEventsTest& t) { t.click(t.child<QPushButton>("BVor")); },
     {"CapCurrDate", "Jahr", "LSunRise", "LSunDawn", "IMoon", "TagDesJahres", "RestTageJahr"}},
    {"another kind of entry shows its tip",
     [](AccessibleEventsTest& t) {
         t.openEntryTab();
         t.chooseKind(0);
     },
     [](AccessibleEventsTest& t) { t.chooseKind(5); },
     {"Tipp"}},
    {"a time of day that is none is refused",
     [](AccessibleEventsTest& t) { t.fillOneTimeEntry(); },
     [](AccessibleEventsTest& t) { t.enterImpossibleTime(); },
     {"LBHint", "NTime"}},
    {"the refusal goes when the time is mended",
     [](AccessibleEventsTest& t) {
         t.fillOneTimeEntry();
         t.enterImpossibleTime();
     },
     [](AccessibleEventsTest& t) {
         auto* time = t.child<QLineEdit>("NTime");
         time->selectAll();
         QTest::keyClicks(time, "2300");
     },
     {"LBHint", "NTime"}},
    {"an add without a text is refused",
     [](AccessibleEventsTest& t) {
         t.fillOneTimeEntry();
         t.child<QLineEdit>("EditText")->clear();
     },
     [](AccessibleEventsTest& t) { t.click(t.child<QPushButton>("BtnOK")); },
     {"LBHint"}},
    {"the next dates while typing",
     [](AccessibleEventsTest& t) {
         t.openEntryTab();
         t.chooseKind(0);
         t.typeInto(t.child<QLineEdit>("NDate"), "2412xxxx");
     },
     [](AccessibleEventsTest& t) { t.typeInto(t.child<QLineEdit>("EditText"), "Heiligabend"); },
     {"lbNextDates"}},
    {"a re-read finds a line not understood",
     [](AccessibleEventsTest&) {},
     [](AccessibleEventsTest& t) {
         t.rewriteAndReread("24.12.2026! Heiligabend\r\n31.02.2026! Zahnarzt\r\n");
     },
     {"SBarFindings"}},
    {"a look-ahead out of range on the configuration tab",
     [](AccessibleEventsTest& t) { t.clickTab(QStringLiteral("Konfiguration")); },
     [](AccessibleEventsTest& t) {
         t.retype("kfLookup", "1");
         t.leave(t.child<QWidget>("kfLookup"));
     },
     {"kfLookup"}},
    {"another look-ahead saved",
     [](AccessibleEventsTest& t) { t.clickTab(QStringLiteral("Konfiguration")); },
     [](AccessibleEventsTest& t) {
         t.retype("kfLookup", "12");
         t.click(t.child<QPushButton>("kfSichern"));
     },
     {"MonatTrackBar"},
     [](AccessibleEventsTest& t) {
         // The name follows the hint, not only the description.
         EXPECT_EQ(QAccessible::queryAccessibleInterface(t.child<QWidget>("MonatTrackBar"))
                       ->text(QAccessible::Name),
                   "Anzeigebereich ± 12");
     }},
};

TEST_P(AccessibleEventsTest, EveryChangedTextIsAnnounced)
{
    const Change& c = GetParam();
    c.prepare(*this);
    QApplication::processEvents();
    RecordedAccessibilityEvents events;
    ASSERT_TRUE(events.listening());
    const std::vector<Reading> before = readAll(window.get());

    c.change(*this);
    QApplication::processEvents();

    QStringList changed;
    for (const Reading& old : before) {
        if (!old.control)
            continue;
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(old.control);
        const QString name = old.control->objectName();
        if (accessible->text(QAccessible::Name) != old.name) {
            changed << name;
            EXPECT_TRUE(nameChangeAnnounced(accessible, old.control))
                << name.toStdString() << ": the name \"" << old.name.toStdString() << "\" became \""
                << accessible->text(QAccessible::Name).toStdString() << "\" without a word";
        }
        if (accessible->text(QAccessible::Description) != old.description) {
            changed << name;
            EXPECT_TRUE(eventRaised(QAccessible::DescriptionChanged, old.control))
                << name.toStdString() << ": the description \"" << old.description.toStdString()
                << "\" became \"" << accessible->text(QAccessible::Description).toStdString()
                << "\" without a word";
        }
    }
    for (const char* control : c.changedControls)
        EXPECT_TRUE(changed.contains(QLatin1String(control))) << control << " did not change";
    if (c.afterwards)
        c.afterwards(*this);
}

void PrintTo(const Change& change, std::ostream* out)
{
    *out << change.what;
}

INSTANTIATE_TEST_SUITE_P(Changes, AccessibleEventsTest, testing::ValuesIn(changes),
                         testing_support::caseNameOfWhat<Change>);

}  // namespace
