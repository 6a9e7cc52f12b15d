#pragma once

// A program folder of its own for a test, and the three front ends started on it as they start
// on the user's: pindor-cli's runCli, the reminder service's source and the window's document.

#include "appointments/evaluation.h"
#include "calendar/dates.h"
#include "cli/cliapp.h"
#include "cli/clioptions.h"
#include "messages/messages.h"
#include "support/files.h"
#include "support/manualclock.h"
#include "support/recordingprocesslauncher.h"
#include "window/appointmentdocument.h"

#include <gtest/gtest.h>
#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTextStream>
#include <map>
#include <memory>

// Lists of message ids read as text in a failure.
inline void PrintTo(const QStringList& list, std::ostream* out)
{
    *out << '{' << list.join(QStringLiteral(", ")).toStdString() << '}';
}

namespace pindor::testing_support {

// Files by their names in the folder; PDRStart.ini among them.
using FolderFiles = std::map<QString, QByteArray>;

class ProgramFolder {
  public:
    explicit ProgramFolder(const FolderFiles& files)
    {
        EXPECT_TRUE(dir_.isValid());
        for (const auto& [name, bytes] : files) {
            QDir(path()).mkpath(QFileInfo(name).path());
            writeAll(path() + name, bytes);
        }
    }
    // Ends in '/', as the front ends take it.
    QString path() const { return dir_.path() + u'/'; }

  private:
    QTemporaryDir dir_;
};

// What the start-up and the evaluations tell, in order: a message's id, "beep" for a warning beep.
class RecordedEffects : public EvaluationEffects {
  public:
    void statusText(const CatalogueMessage& message) override { events << message.id; }
    void message(const CatalogueMessage& message) override
    {
        events << message.id;
        texts << message.text;
    }
    void warningBeep() override { events << QStringLiteral("beep"); }

    QStringList events;
    QStringList texts;  // of the messages
};

struct CliOutcome {
    int exitCode = -1;
    QByteArray out;
    QString err;
    // The ids of the messages on stderr, in order.
    QStringList reported() const
    {
        QStringList ids;
        for (const QString& line : err.split(u'\n', Qt::SkipEmptyParts))
            ids << line.section(u':', 0, 0);
        return ids;
    }
};

// pindor-cli with `args` on the folder, in this process.
inline CliOutcome runCliOn(const QString& programDir, DayNumber today, QStringList args)
{
    args = QStringList{"--home", programDir} + args;
    const auto parsed = parseCliOptions(args);
    if (!std::holds_alternative<CliOptions>(parsed)) {
        ADD_FAILURE() << std::get<QString>(parsed).toStdString();
        return {};
    }
    const ManualClock clock(DateTime::fromDay(today, 9 * 60));
    CliOutcome outcome;
    QBuffer outBuffer(&outcome.out);
    outBuffer.open(QIODevice::WriteOnly);
    QTextStream out(&outBuffer);
    QTextStream err(&outcome.err);
    out.setEncoding(QStringConverter::Utf8);
    outcome.exitCode = runCli(std::get<CliOptions>(parsed), clock, out, err);
    out.flush();
    err.flush();
    return outcome;
}

// The window's document on the folder, with what it announces recorded; the settings are read.
struct DocumentOnFolder {
    DocumentOnFolder(const QString& programDir, DayNumber today)
        : clock(DateTime::fromDay(today, 9 * 60)),
          document(std::make_unique<AppointmentDocument>(clock, launcher, programDir))
    {
        QObject::connect(document.get(), &AppointmentDocument::message,
                         [this](const CatalogueMessage& m) {
                             events << m.id;
                             texts << m.text;
                         });
        QObject::connect(document.get(), &AppointmentDocument::warningBeep,
                         [this] { events << QStringLiteral("beep"); });
        document->loadSettings();
    }

    ManualClock clock;
    RecordingProcessLauncher launcher;
    std::unique_ptr<AppointmentDocument> document;
    QStringList events;
    QStringList texts;  // of the messages
};

}  // namespace pindor::testing_support
