#pragma once

// The one way Pindor writes the user's files: every byte is checked to have reached the disk
// before a file counts as written, and a failure leaves the file as it was.

#include <QByteArray>
#include <QByteArrayView>
#include <QFileDevice>
#include <QString>
#include <span>

namespace pindor {

// Replaces the file at `path` with `bytes` in one step: they go to a temporary file beside it,
// which is synced, and only once all of them are on the disk is it renamed over the old file.
// They are written without a buffer, which would hide a full disk until the rename. An existing
// file keeps its permissions (and gets `addedPermissions` on top); a link stays a link and its
// target is replaced. False when anything fails, with `error` saying why (the system's words where
// it gave any): the old file, or its absence, stays exactly as it was and no temporary file is
// left.
bool replaceFile(const QString& path, QByteArrayView bytes, QString& error,
                 QFileDevice::Permissions addedPermissions = {});
// The same, for a caller that has no one to tell why.
bool replaceFile(const QString& path, QByteArrayView bytes,
                 QFileDevice::Permissions addedPermissions = {});

// One file of replaceFiles(): its path and its new content.
struct FileReplacement {
    QString path;
    QByteArray bytes;
};

// Replaces every file of `files` as replaceFile() does, each in one step, but with one sync of the
// disk for all of them instead of one a file (a calendar folder of thousands of events would
// otherwise take minutes). Every file first goes to a temporary file beside it; once all of them
// are on the disk they are renamed over the old files. When a file cannot be written, none is
// replaced, no temporary file is left and `error` says why. Only a rename that fails half-way
// (which needs the folder to change under it) leaves some files replaced and the rest as they
// were, each of them complete.
bool replaceFiles(std::span<const FileReplacement> files, QString& error);

// Creates `path`, which must not exist yet (not even as a dangling link), with `bytes`, flushed
// and synced. On failure `error` says why (the system's words) and no file is left behind.
bool createNewFile(const QString& path, QByteArrayView bytes, QString& error);

// Writes `bytes` at the end of the existing file at `path`, flushed and synced. On failure the
// file is cut back to the length it had, so no piece of the bytes stays. Never creates the file.
bool appendToFile(const QString& path, QByteArrayView bytes);

}  // namespace pindor
