#pragma once

// A desktop of its own for tests of the default application: temporary XDG data and
// configuration folders whose only application, the default for plain text, is a small shell
// script. It must exist before GIO reads the XDG folders for the first time in the test program.
//
// The script writes its working directory, its argument count and its arguments, one per line, to
// $PINDOR_EDITOR_LOG; appends $PINDOR_EDITOR_APPEND and CR LF to the file when that is set; then
// stays until $PINDOR_EDITOR_RELEASE exists, or, with PINDOR_EDITOR_MODE=fork, leaves a child of
// its own behind and ends at once (as editors do that hand the file to a running instance).

#include "support/files.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace pindor::testing_support {

class TestDesktop {
  public:
    // The one desktop of the test program.
    static TestDesktop& instance()
    {
        static TestDesktop desktop;
        return desktop;
    }

    // The script's path; it has a blank in it.
    QString editor() const { return editor_; }

  private:
    TestDesktop()
    {
        const QString root = dir_.path();
        QDir(root).mkpath("data/applications");
        QDir(root).mkpath("config");
        QDir(root).mkpath("system");
        // The system's MIME database without the system's applications.
        QFile::link("/usr/share/mime", root + "/system/mime");
        editor_ = root + "/Mein Editor.sh";
        writeAll(editor_, Script);
        QFile::setPermissions(editor_, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        writeAll(root + "/data/applications/pindor-test-editor.desktop",
                 "[Desktop Entry]\nType=Application\nName=Testeditor\nExec=\"" + editor_.toUtf8() +
                     "\" %f\nMimeType=text/plain;\n");
        writeAll(root + "/config/mimeapps.list",
                 "[Default Applications]\n"
                 "text/plain=pindor-test-editor.desktop\n"
                 "application/x-wine-extension-ini=pindor-test-editor.desktop\n");
        qputenv("XDG_DATA_HOME", QFile::encodeName(root + "/data"));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(root + "/config"));
        qputenv("XDG_DATA_DIRS", QFile::encodeName(root + "/system"));
        qputenv("XDG_CURRENT_DESKTOP", "");
    }

    static constexpr char Script[] = R"(#!/bin/sh
if [ -n "$PINDOR_EDITOR_LOG" ]; then
    { pwd; echo "$#"; for a in "$@"; do echo "$a"; done; } > "$PINDOR_EDITOR_LOG"
fi
if [ -n "$PINDOR_EDITOR_APPEND" ]; then
    printf '%s\r\n' "$PINDOR_EDITOR_APPEND" >> "$1"
fi
if [ "$PINDOR_EDITOR_MODE" = fork ]; then
    sleep 2 &
    exit 0
fi
while [ ! -e "$PINDOR_EDITOR_RELEASE" ]; do sleep 0.05; done
)";

    QTemporaryDir dir_;
    QString editor_;
};

}  // namespace pindor::testing_support
