#pragma once

#include <QString>
#include <QTest>
#include <QWidget>

namespace pindor::testing_support {

// Types each character as a key; QTest's key table knows ASCII only.
inline void typeKeys(QWidget* field, const QString& keys)
{
    for (QChar c : keys) {
        if (c.unicode() < 128)
            QTest::keyClick(field, char(c.unicode()));
        else
            QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(c), {});
    }
}

}  // namespace pindor::testing_support
