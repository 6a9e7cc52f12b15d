/*
 * Keeps the list of loaded files sorted only when a look-up needs it: appended paths wait in
 * unsorted_ until the next contains sorts them in, each tagged with a rising order that decides
 * between names equal but for letter case.
 */
#include "loadedfiles.h"

#include <limits>

namespace pindor {

bool LoadedFileList::Less::operator()(const Entry& a, const Entry& b) const
{
    const int byName = a.path.compare(b.path, Qt::CaseInsensitive);
    return byName != 0 ? byName < 0 : a.order < b.order;
}

void LoadedFileList::reset(const QStringList& files)
{
    sorted_.clear();
    unsorted_ = files;
    nextOrder_ = 0;
}

void LoadedFileList::sort()
{
    for (const QString& path : std::as_const(unsorted_))
        sorted_.insert(Entry{path, nextOrder_++});
    unsorted_.clear();
}

bool LoadedFileList::contains(const QString& path)
{
    sort();
    // The smallest possible order puts lower_bound on the first entry whose name matches path in
    // any case, if there is one.
    const auto it = sorted_.lower_bound(Entry{path, std::numeric_limits<qint64>::min()});
    return it != sorted_.end() && it->path.compare(path, Qt::CaseInsensitive) == 0;
}

void LoadedFileList::append(const QString& path)
{
    unsorted_.append(path);
}

QStringList LoadedFileList::list() const
{
    QStringList files;
    files.reserve(qsizetype(sorted_.size()) + unsorted_.size());
    for (const Entry& entry : sorted_)
        files.append(entry.path);
    files += unsorted_;
    return files;
}

}  // namespace pindor
