#pragma once

#include "appointmentline.h"
#include "astro/sunrise.h"
#include "calendar/dates.h"
#include "holidays.h"
#include "itemorigins.h"
#include "itemtexts.h"
#include "linefindings.h"
#include "listenitem.h"
#include "loadedfiles.h"
#include "messages/messages.h"
#include "system/effects.h"

#include <QSet>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace pindor {

struct LineReading;
struct OccurrenceContext;

// The program-wide lists one evaluation fills.
struct AppointmentLists {
    std::vector<TListenItem> ResultList;  // sorted after each evaluation
    ItemTexts Texts;                      // the texts ResultList's items point into
    VariableTable VariableList;           // in order of definition
    QStringList LoadedFiles;              // paths relative to the program's directory
    ItemOrigins Origins;                  // the file line or built-in kind of each item
    // Lines read as comments or left without a date although they look like entries, in file
    // order; only when the evaluation was asked to collect them.
    std::vector<LineFinding> Findings;
};

// Frees every item, text, variable and origin and keeps the lists' buffers for the next evaluation
// (LoadedFiles is reset by the callers).
void ClearLists(AppointmentLists& lists);

// What an evaluation works from.
struct EvaluationInput {
    DayNumber selectedDate = 0;  // the calendar's date
    int lookup = 6;              // months on each side (the track bar's maximum)
    DayNumber today = 0;
    HolidayFlags holidays;
    std::optional<TSunrise> sunrise;  // summer-time entries only when present
    QString programDir;               // with trailing '/'
    // More occurrences than this are left out, with the message ErrZuviele.
    std::size_t maxItems = 10'000'000;
    // Fill AppointmentLists::Findings; the result lists stay the same either way.
    bool collectFindings = false;
};

// What an evaluation causes outside itself: the window implements it, the command-line tool
// and the tests record it. Every function has a do-nothing default.
class EvaluationEffects {
  public:
    virtual ~EvaluationEffects() = default;
    virtual void statusText(const CatalogueMessage& message) {}
    // A modal message box.
    virtual void message(const CatalogueMessage& message) {}
    virtual void warningBeep() {}
    // "USE=" made another file the main file.
    virtual void mainFileSwitched(const QString& fileName) {}
    virtual void delMarks() {}
    virtual void setMark(int day, int month, int year, TMarkTypeSet types) {}
    // The marks are complete; the calendar takes the colours and repaints.
    virtual void marksDone() {}
};

// One month of the evaluation window: 30.4375 days.
inline constexpr std::int64_t MinutesPerLookupMonth = 43830;

// The window in exact minutes and the year range of one evaluation.
struct EvaluationWindow {
    DateTime start;
    DateTime end;
    int firstYear = 0;  // the year range, limited to the years 1 to 9999
    int lastYear = -1;
    // The days the views can reach after this evaluation: navigation moves up to the window's
    // width away, and the tree looks up to a year further.
    DayNumber reachFirst = 0;
    DayNumber reachLast = -1;
    // The days whose occurrences are kept: every day, until the result list reaches its ceiling
    // and the window narrows.
    DayNumber keepFirst = MinDay;
    DayNumber keepLast = MaxDay;
};
EvaluationWindow evaluationWindow(DayNumber selectedDate, int lookup);

// Whether an appointment file exists at `path`: a directory is none (anything else is, and is
// then refused by the reader when it is no regular file).
bool appointmentFileExists(const QString& path);
// Path handling of "LOAD=" and "USE=": the path as written (absolute or relative to the current
// directory), else the program's directory put in front of it. Empty when neither exists.
std::optional<QString> resolveAppointmentPath(const QString& path, const QString& programDir);
// The main file named by the setting File: as written, else in the program's directory; that
// path stays the main file even when no file is there.
struct MainFile {
    QString path;
    bool exists = false;
};
MainFile resolveMainFile(const QString& file, const QString& programDir);
// The calendar a "LOAD=" line names: a folder, or a file whose name ends in ".ics", as written or
// in the program's directory. Empty when there is none (an appointment file, or nothing).
std::optional<QString> resolveCalendarPath(const QString& path, const QString& programDir);

// The path relative to the program's directory.
QString relativeToProgramDir(const QString& path, const QString& programDir);

// How many files deep "LOAD=" lines may load each other (the main file is depth 0); a deeper
// file is not read and reported with ErrTiefe.
inline constexpr int MaxLoadDepth = 100;

// Reads appointment files into the lists.
class Evaluation {
  public:
    // `terminFile` is the main file; "USE=" changes it.
    Evaluation(const EvaluationInput& input, AppointmentLists& lists, QString& terminFile,
               EvaluationEffects& effects);

    // Callers reset LoadedFiles and call ClearLists first; the top-level call is
    // Evaluate(terminFile, {}, true). Only the top level adds summer time and holidays, sorts
    // the list and sets the calendar marks.
    void Evaluate(const QString& fileName, const QString& label, bool topLevel);

  private:
    // A file's text and its path relative to the program's directory.
    struct FileText {
        QString relativePath;
        QString text;
    };
    // What one line tells the pass to do next.
    struct LineStep {
        enum Kind { Next, Restart, Stop };
        Kind kind = Next;
        FileText mainFile;  // with Restart: the new main file, read from its first line
    };

    // `relativePath` is the path relative to the program's directory, as LoadedFiles holds it.
    // False when the file could not be read.
    bool evaluateFile(const QString& path, const QString& relativePath, const QString& label,
                      bool topLevel);
    // The text, or empty when the file cannot be read (reported).
    std::optional<QString> readFile(const QString& path);
    // Reads the file's text and, after each "USE=" that switches, the new main file's text.
    void evaluateText(FileText file, const QString& label);
    // The lines of one file; the new main file when a line switched to one.
    std::optional<FileText> evaluateLines(const FileText& file, OccurrenceContext& context);
    LineStep evaluateLine(QStringView line, OccurrenceContext& context);
    // A line after its "USE=" and time suffix are taken off and its variable is filled in.
    LineStep evaluateEntry(const LineReading& reading, OccurrenceContext& context);
    // Appends the line's occurrences. At the ceiling the window narrows, what it no longer
    // covers is dropped and the line is read again, so what is left out lies farthest away.
    void appendWithinCeiling(const DateLine& line, OccurrenceContext& context);
    // Halves the window, down to a year on each side; false when it is that small already.
    bool narrowWindow();
    // Restart with the new file; Next when the rest of the line is read on (the file is missing,
    // unreadable, or was a main file of this pass already).
    LineStep switchMainFile(const QString& path, const OccurrenceContext& context);
    void includeFile(const LoadDirective& load, const OccurrenceContext& context);
    // Reads a calendar file or folder in, with the label of its "LOAD=" line.
    void includeCalendar(const QString& path, const QString& label,
                         const OccurrenceContext& context);
    // Records a finding on the line being read, when findings are collected.
    void addFinding(FindingCode code, const OccurrenceContext& context);
    LineStep nextUnlessEnded() const;
    void addSummerTime();
    void addHolidays();
    void sortAndMark();

    const EvaluationInput& input_;
    AppointmentLists& lists_;
    QString& terminFile_;
    EvaluationEffects& effects_;
    EvaluationWindow window_;
    QSet<QString> mainFilesOfPass_;  // "USE=" never returns to one of these
    bool leftOut_ = false;           // occurrences were left out
    bool full_ = false;           // the ceiling was reached in the smallest window: no more lines
    int lookup_ = 0;              // months on each side of the window, narrowed at the ceiling
    int loadDepth_ = 0;           // of the file being read
    LoadedFileList loadedFiles_;  // written to LoadedFiles when the pass ends
};

// Resets LoadedFiles to the main file, clears the lists and evaluates the main file: the core of
// every re-read of the files.
void evaluateMainFile(const EvaluationInput& input, AppointmentLists& lists, QString& terminFile,
                      EvaluationEffects& effects);

}  // namespace pindor
