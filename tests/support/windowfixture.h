#pragma once

// The main window on a program directory of its own, with a manual clock and sounds, message
// boxes, links, file dialogs and a launcher that only record. A test writes the files it needs
// into programDir and opens the window.

#include "calendar/dates.h"
#include "support/files.h"
#include "support/manualclock.h"
#include "support/qtapplicationenvironment.h"
#include "support/recordingeffects.h"
#include "support/recordingfiledialogs.h"
#include "support/recordingprintdialogs.h"
#include "support/recordingprocesslauncher.h"
#include "support/typing.h"
#include "support/windowprobes.h"
#include "window/ttermine.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

namespace pindor::testing_support {

class WindowFixture : public testing::Test {
  protected:
    // Thursday, 10 May 2012, noon, unless a test sets the clock otherwise.
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        programDir = dir.path() + '/';
        clock.set(DateTime::fromDay(dayNumber(2012, 5, 10), 12 * 60));
    }

    void TearDown() override { window.reset(); }

    // What the window is built with; a fixture that needs a real seam returns it here.
    virtual WindowServices services()
    {
        return {clock,       ticks,        sounds,   messages,  urls,
                fileDialogs, printDialogs, launcher, programDir};
    }

    // The window, built and not yet shown; it replaces any window built before.
    TTermine& create()
    {
        window = std::make_unique<TTermine>(services());
        return *window;
    }

    // The window, built and shown, with the events of showing handled.
    TTermine& open()
    {
        create().show();
        QApplication::processEvents();
        return *window;
    }

    // PDRStart.ini with `more` lines; holidays are off, as they would lengthen every tree.
    void writeSettings(const QByteArray& more = {})
    {
        writeAll(programDir + "PDRStart.ini", "[Start]\r\nShowFeasts=0\r\n" + more);
    }

    template <typename T>
    T* child(const char* name)
    {
        T* widget = window->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }

    // Clicks the caption of the window's tab, as the user does.
    void clickTab(const QString& caption)
    {
        QTabBar* bar = child<QTabWidget>("PC")->tabBar();
        for (int i = 0; i < bar->count(); ++i) {
            if (bar->tabText(i).remove(u'&') == caption) {
                QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(i).center());
                return;
            }
        }
        ADD_FAILURE() << "no tab " << caption.toStdString();
    }

    // Clicks into a field and types; a mask places what its key filter lets through.
    static void typeInto(QWidget* field, const QString& keys)
    {
        QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(4, field->height() / 2));
        if (auto* edit = qobject_cast<QLineEdit*>(field))
            edit->setCursorPosition(0);
        typeKeys(field, keys);
    }

    // Leaves a field with the Tab key, which checks what it holds.
    static void leave(QWidget* field) { QTest::keyClick(field, Qt::Key_Tab); }

    QStringList treeTexts() { return testing_support::treeTexts(window.get()); }
    QString status() { return statusText(window.get()); }
    void clickFileEntry(const QString& file)
    {
        EXPECT_TRUE(testing_support::clickFileEntry(window.get(), file)) << file.toStdString();
    }

    QTemporaryDir dir;
    QString programDir;  // with trailing '/'
    ManualClock clock;
    ManualTicks ticks;
    RecordingSounds sounds;
    RecordingMessageBoxes messages;
    RecordingUrls urls;
    RecordingFileDialogs fileDialogs;
    RecordingPrintDialogs printDialogs;
    RecordingProcessLauncher launcher;
    std::unique_ptr<TTermine> window;
};

}  // namespace pindor::testing_support
