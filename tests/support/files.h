#pragma once

// Whole-file reads and writes for tests that set up program directories and settings files.

#include <gtest/gtest.h>
#include <QByteArray>
#include <QFile>
#include <QString>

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

}  // namespace pindor::testing_support
