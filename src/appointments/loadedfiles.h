#pragma once

#include <QString>
#include <QStringList>
#include <set>

namespace pindor {

// LoadedFiles while a pass reads the files. Before each look-up the list is sorted without regard
// to letter case (equal names keep their order) and a new file is appended at its end, so the
// list ends sorted except for the file appended last. Only the files appended since the last
// look-up are sorted in, each in logarithmic time, which gives exactly that order.
class LoadedFileList {
  public:
    // Starts from `files` as they stand (not yet sorted).
    void reset(const QStringList& files);
    // Sorts the list, then looks `path` up without regard to letter case.
    bool contains(const QString& path);
    void append(const QString& path);
    // The list in its order: the sorted files, then those appended since the last look-up.
    QStringList list() const;

  private:
    struct Entry {
        QString path;
        qint64 order;  // position at the time it was sorted in; decides between equal names
    };
    struct Less {
        bool operator()(const Entry& a, const Entry& b) const;
    };
    void sort();

    std::set<Entry, Less> sorted_;
    QStringList unsorted_;
    qint64 nextOrder_ = 0;
};

}  // namespace pindor
