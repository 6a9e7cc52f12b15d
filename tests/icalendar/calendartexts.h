#pragma once

// Reading what the export wrote, and program directories of appointment files to export from.

#include "appointments/evaluation.h"
#include "calendar/dates.h"
#include "icalendar/calendarexport.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <vector>

namespace pindor::testing_support {

// When the calendars of the tests were made: the export takes the moment from its caller's
// clock.
inline const QDateTime MadeAt(QDate(2026, 12, 1), QTime(8, 30), Qt::UTC);

// The content lines of a calendar: folded lines joined again (a line that starts with a blank
// continues the one before), CR LF taken off.
inline QStringList unfoldedLines(const QByteArray& text)
{
    QByteArray unfolded = text;
    unfolded.replace("\r\n ", "");
    QStringList lines = QString::fromUtf8(unfolded).split(QStringLiteral("\r\n"));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// The property lines of each VEVENT, in order.
inline std::vector<QStringList> eventsOf(const QByteArray& text)
{
    std::vector<QStringList> events;
    bool inEvent = false;
    for (const QString& line : unfoldedLines(text)) {
        if (line == u"BEGIN:VEVENT") {
            events.emplace_back();
            inEvent = true;
        } else if (line == u"END:VEVENT") {
            inEvent = false;
        } else if (inEvent) {
            events.back().append(line);
        }
    }
    return events;
}

// The lines of an event but its UID and DTSTAMP.
inline QStringList withoutIdentity(QStringList lines)
{
    lines.removeIf([](const QString& line) {
        return line.startsWith(u"UID:") || line.startsWith(u"DTSTAMP:");
    });
    return lines;
}

// A program directory of its own whose files are evaluated as an export of a span does it.
class ExportFiles {
  public:
    ExportFiles()
    {
        EXPECT_TRUE(dir_.isValid());
        input.today = dayNumber(2026, 12, 1);
        input.selectedDate = input.today;
        input.holidays.ShowFeasts = false;
        input.programDir = dir_.path() + '/';
    }

    void write(const QString& name, const QByteArray& content)
    {
        QFile file(dir_.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    AppointmentLists evaluate(ExportSpan span)
    {
        AppointmentLists lists;
        QString terminFile = dir_.filePath(QStringLiteral("Pindor.ini"));
        EvaluationEffects ignored;
        evaluateMainFile(exportEvaluationInput(input, span), lists, terminFile, ignored);
        return lists;
    }

    QByteArray exported(ExportSpan span,
                        const CalendarOptions& options = {false, MadeAt, {}, std::nullopt})
    {
        return calendarText(evaluate(span), span, options);
    }

    EvaluationInput input;

  private:
    QTemporaryDir dir_;
};

}  // namespace pindor::testing_support
