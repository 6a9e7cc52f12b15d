#pragma once

// What Pindor knows of the files it published into a calendar folder: each file's stamp as it was
// when last written or found unchanged, with a hash of the event it held then. A file whose stamp
// is still the same holds that event, so an unchanged publish asks each file for its stamp instead
// of reading it. The index lies in the folder as a hidden file that is no calendar; sync tools
// and calendar readers pass over it. Without it, or when it is wrong, files are read as before.

#include "text/filestamp.h"

#include <QByteArray>
#include <QHash>
#include <QString>

namespace pindor {

class PublishedIndex {
  public:
    // The file's name in the folder.
    static const QString FileName;

    // The index of `folder`; empty when it has none that can be read.
    static PublishedIndex readFrom(const QString& folder);

    // Whether `name`, stamped `stamp` now, still holds the event hashed `hash`.
    bool vouchesFor(const QString& name, const FileStamp& stamp, quint64 hash) const;
    void note(const QString& name, const FileStamp& stamp, quint64 hash);

    bool isEmpty() const { return entries_.isEmpty(); }
    bool operator==(const PublishedIndex&) const = default;
    QByteArray text() const;

  private:
    struct Entry {
        FileStamp stamp;
        quint64 hash = 0;

        bool operator==(const Entry&) const = default;
    };
    QHash<QString, Entry> entries_;
};

}  // namespace pindor
