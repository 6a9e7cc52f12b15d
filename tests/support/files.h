#pragma once

// Whole-file reads and writes for tests that set up program directories and settings files.

#include <gtest/gtest.h>
#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace pindor::testing_support {

// The file's bytes; empty when it cannot be read.
inline QByteArray readAll(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// Replaces the file's content (the test fails when it cannot be written).
inline void writeAll(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// Replaces the file as many editors save it: the bytes go to a new file beside it, which is then
// renamed over the old one, so the file keeps its name on a new inode.
inline void replaceByRename(const QString& path, const QByteArray& bytes)
{
    const QFileInfo target(path);
    const QString written = target.path() + "/." + target.fileName() + ".neu";
    QFile file(written);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << written.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size()) << written.toStdString();
    ASSERT_TRUE(file.flush()) << written.toStdString();
    file.close();
    ASSERT_EQ(
        std::rename(QFile::encodeName(written).constData(), QFile::encodeName(path).constData()), 0)
        << path.toStdString() << ": " << std::strerror(errno);
}

}  // namespace pindor::testing_support
