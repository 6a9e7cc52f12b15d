#pragma once

// What widget tests read off the main window: the tree's lines, the status line, the file
// entries of the tree's pop-up menu.

#include "system/effects.h"

#include <QLabel>
#include <QMenu>
#include <QTreeView>
#include <QWidget>
#include <functional>

namespace pindor::testing_support {

// Links go nowhere.
class IgnoredUrls : public UrlOpener {
  public:
    void openUrl(const QUrl&) override {}
};

// Every line of the preview tree, in order from the top.
inline QStringList treeTexts(const QWidget* window)
{
    QStringList texts;
    const QAbstractItemModel& lines = *window->findChild<QTreeView*>("TreeErgebnis")->model();
    std::function<void(const QModelIndex&)> add = [&](const QModelIndex& parent) {
        for (int row = 0; row < lines.rowCount(parent); ++row) {
            const QModelIndex line = lines.index(row, 0, parent);
            texts << line.data().toString();
            add(line);
        }
    };
    add(QModelIndex());
    return texts;
}

inline QString statusText(const QWidget* window)
{
    return window->findChild<QLabel*>("SBarPanel0")->text();
}

// The file entries of the tree's pop-up menu, after its heading "Datei bearbeiten:".
inline QList<QAction*> fileEntries(const QWidget* window)
{
    const QList<QAction*> actions = window->findChild<QMenu*>("Popup")->actions();
    const QAction* heading = window->findChild<QAction*>("Dateibearbeiten1");
    return actions.mid(actions.indexOf(heading) + 1);
}

// Clicks the file entry of `file`; false when there is none.
inline bool clickFileEntry(const QWidget* window, const QString& file)
{
    for (QAction* entry : fileEntries(window)) {
        if (entry->data().toString() == file) {
            entry->trigger();
            return true;
        }
    }
    return false;
}

}  // namespace pindor::testing_support
