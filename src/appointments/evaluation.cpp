/*
 * Reads the main appointment file, and every file or calendar it loads, into the program-wide
 * lists and marks the calendar. evaluateMainFile resets the lists and runs an Evaluation.
 * evaluateFile reads one file, and evaluateText carries on through each main file a USE= line
 * switches to. Each line passes through evaluateLine and evaluateEntry, where LOAD= recurses into
 * evaluateFile or the calendar import and a date line appends its occurrences. The pass shares the
 * window, lookup, main-file set, loaded-file list and the left-out and full flags; only the
 * top-level call adds summer time and holidays, sorts and sets the marks.
 */
#include "evaluation.h"

#include "calendar/dates.h"
#include "calendarimport/calendarsource.h"
#include "calendaritems.h"
#include "linereader.h"
#include "messages/messages.h"
#include "occurrences.h"
#include "textfile.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

namespace pindor {

namespace {

// Every file read through evaluateFile defines this variable anew, set to the input's today.
const QString ReminderName = QStringLiteral("REMINDER");

// An empty label or "." gives no prefix; the label Work gives "[Work] ".
QString labelPrefix(const QString& label)
{
    if (label.isEmpty() || label == u".")
        return {};
    return u'[' + label + QStringLiteral("] ");
}

}  // namespace

void ClearLists(AppointmentLists& lists)
{
    // The buffers stay: the next evaluation fills them again without asking the system for
    // memory, which costs more than the evaluation itself when it has to be faulted in.
    lists.ResultList.clear();
    lists.Texts.clear();
    lists.VariableList.clear();
    lists.Origins.clear();
    lists.Findings.clear();
}

EvaluationWindow evaluationWindow(DayNumber selectedDate, int lookup)
{
    EvaluationWindow window;
    const DateTime day = DateTime::fromDay(selectedDate);
    window.start = day.addMinutes(-std::int64_t(lookup) * MinutesPerLookupMonth);
    window.end = day.addMinutes(std::int64_t(lookup) * MinutesPerLookupMonth);
    // Lookup div 12 whole years to each side of the selected year, and at least every year the
    // window touches: in late December a short window reaches into January.
    const int selectedYear = toYmd(selectedDate).year;
    // With lookup 6, each side spans 6 × 43830 = 262980 minutes, about 182.6 days, and wholeYears
    // is 0. From late December the end lands in the next June, so the year range covers both
    // years. With lookup 24, wholeYears is 2 and the range spans at least five years. The days are
    // clamped first because the window may pass the calendar's first or last day.
    const int wholeYears = lookup / 12;
    const int windowFirstYear = toYmd(std::clamp(window.start.day(), MinDay, MaxDay)).year;
    const int windowLastYear = toYmd(std::clamp(window.end.day(), MinDay, MaxDay)).year;
    window.firstYear = std::max(MinYear, std::min(selectedYear - wholeYears, windowFirstYear));
    window.lastYear = std::min(MaxYear, std::max(selectedYear + wholeYears, windowLastYear));
    // The reach adds one more window width on each side plus the tree's 366 days, clamped the same
    // way.
    const std::int64_t width = std::int64_t(lookup) * MinutesPerLookupMonth;
    const std::int64_t treeDays = 366;
    window.reachFirst =
        DayNumber(std::max<std::int64_t>(MinDay, window.start.addMinutes(-width).day() - treeDays));
    window.reachLast =
        DayNumber(std::min<std::int64_t>(MaxDay, window.end.addMinutes(width).day() + treeDays));
    return window;
}

bool appointmentFileExists(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() && !info.isDir();
}

std::optional<QString> resolveAppointmentPath(const QString& path, const QString& programDir)
{
    // An empty path is not tried as written. In the program's directory it names the directory
    // itself, which counts as no file, so the result is empty.
    if (!path.isEmpty() && appointmentFileExists(path))
        return path;
    const QString inProgramDir = programDir + path;
    if (appointmentFileExists(inProgramDir))
        return inProgramDir;
    return std::nullopt;
}

std::optional<QString> resolveCalendarPath(const QString& path, const QString& programDir)
{
    if (path.isEmpty())
        return std::nullopt;
    // The name test uses the path as written, whose ending is the same in both candidates; a
    // folder is taken whatever its name.
    for (const QString& candidate : {path, programDir + path}) {
        const QFileInfo info(candidate);
        if (info.isDir() || (isCalendarFileName(path) && info.exists()))
            return candidate;
    }
    return std::nullopt;
}

MainFile resolveMainFile(const QString& file, const QString& programDir)
{
    if (const auto found = resolveAppointmentPath(file, programDir))
        return {*found, true};
    // A missing file still yields a path in the program's directory, marked as not existing.
    return {programDir + file, false};
}

QString relativeToProgramDir(const QString& path, const QString& programDir)
{
    // The path is made absolute first, so one relative to the current directory is related
    // correctly.
    return QDir(programDir).relativeFilePath(QFileInfo(path).absoluteFilePath());
}

// lookup_ starts at the input's lookup, and only narrowWindow lowers it.
Evaluation::Evaluation(const EvaluationInput& input, AppointmentLists& lists, QString& terminFile,
                       EvaluationEffects& effects)
    : input_(input),
      lists_(lists),
      terminFile_(terminFile),
      effects_(effects),
      window_(evaluationWindow(input.selectedDate, input.lookup)),
      lookup_(input.lookup)
{}

void Evaluation::Evaluate(const QString& fileName, const QString& label, bool topLevel)
{
    evaluateFile(fileName, relativeToProgramDir(fileName, input_.programDir), label, topLevel);
}

bool Evaluation::evaluateFile(const QString& fileName, const QString& relativePath,
                              const QString& label, bool topLevel)
{
    // Only the top level resets the per-pass state; a loaded file shares it with the file that
    // loads it. loadedFiles_ starts from LoadedFiles, which evaluateMainFile sets to the main
    // file, so a LOAD of the main file is skipped.
    if (topLevel) {
        effects_.delMarks();
        mainFilesOfPass_ = {QFileInfo(fileName).absoluteFilePath()};
        leftOut_ = false;
        full_ = false;
        loadedFiles_.reset(lists_.LoadedFiles);
    }
    // This is added before the existence check, so even a missing file leaves its REMINDER entry.
    lists_.VariableList.append(
        TVariablenListe{ReminderName, DateTime::fromDay(input_.today), 8, 0});

    if (!appointmentFileExists(fileName)) {
        effects_.statusText(catalogueMessage(u"NichtGefunden", {fileName}));
        effects_.marksDone();
        effects_.warningBeep();
        return false;
    }
    std::optional<QString> text = readFile(fileName);
    // Summer-time items go in before any file's items and holidays after them. On a shared day,
    // the stable sort at the end keeps them ahead of and behind equal file items.
    if (topLevel)
        addSummerTime();
    if (text)
        evaluateText({relativePath, std::move(*text)}, label);
    if (topLevel) {
        // This is copied back before the holidays are added. After a switch of main file, the list
        // starts from the new file.
        lists_.LoadedFiles = loadedFiles_.list();
        addHolidays();
        sortAndMark();
        if (leftOut_)
            effects_.message(catalogueMessage(u"ErrZuviele", {QString::number(input_.maxItems)}));
        // Loaded files record their findings in the middle of the loader's, so they are put into
        // file order here.
        sortInFileOrder(lists_.Findings);
    }
    return text.has_value();
}

std::optional<QString> Evaluation::readFile(const QString& path)
{
    auto content = readTextFile(path);
    if (!content) {
        const QString shown = QDir::toNativeSeparators(path);
        effects_.message(catalogueMessage(u"ErrRFile", {shown}));
        return std::nullopt;
    }
    return std::move(content->text);
}

void Evaluation::evaluateText(FileText file, const QString& label)
{
    // The entry counter, the label and its prefix go on unchanged into a new main file.
    OccurrenceContext context;
    context.window = &window_;
    context.prefix = labelPrefix(label);
    context.external = !label.isEmpty();
    context.entryNumber = 1;
    context.maxItems = input_.maxItems;

    // current lives for the whole round because the context points into its path and text while
    // its lines are read.
    std::optional<FileText> mainFile = std::move(file);
    while (mainFile) {
        const FileText current = std::move(*mainFile);
        mainFile = evaluateLines(current, context);
    }
}

std::optional<Evaluation::FileText> Evaluation::evaluateLines(const FileText& file,
                                                              OccurrenceContext& context)
{
    context.relativePath = &file.relativePath;
    context.fileText = &file.text;
    context.lineNumber = 0;
    LineCursor lines(file.text);
    while (const auto line = lines.next()) {
        // Line numbers count from 1 and start again with each file.
        ++context.lineNumber;
        LineStep step = evaluateLine(line->text, context);
        switch (step.kind) {
            case LineStep::Next:
                break;
            case LineStep::Restart:
                // The rest of this file is not read; evaluateText goes on with the new main file.
                return std::move(step.mainFile);
            case LineStep::Stop:
                return std::nullopt;
        }
    }
    return std::nullopt;
}

Evaluation::LineStep Evaluation::evaluateLine(QStringView line, OccurrenceContext& context)
{
    context.lineAsWritten = line;
    const LineReading reading =
        readAppointmentLine(line, lists_.VariableList, UseDirective::Follow);
    // A USE= that fails or is refused leaves the line to be read as an entry; a successful switch
    // ends this file.
    if (reading.usePath) {
        const LineStep step = switchMainFile(*reading.usePath, context);
        if (step.kind != LineStep::Next)
            return step;
    }
    context.time = reading.time;
    return evaluateEntry(reading, context);
}

Evaluation::LineStep Evaluation::evaluateEntry(const LineReading& reading,
                                               OccurrenceContext& context)
{
    if (reading.load) {
        includeFile(*reading.load, context);
        return nextUnlessEnded();
    }
    if (reading.dateLine) {
        if (input_.collectFindings) {
            for (const FindingCode code :
                 dateLineFindings(reading.entry(), *reading.dateLine, context.time))
                addFinding(code, context);
        }
        // The origin is recorded before the occurrences are made, so they refer to this line. Only
        // date lines advance the entry counter.
        context.origin = lists_.Origins.addLine(*context.relativePath, *context.fileText,
                                                context.lineNumber, context.lineAsWritten);
        appendWithinCeiling(*reading.dateLine, context);
        ++context.entryNumber;
    } else if (input_.collectFindings) {
        if (const auto code = commentLineFinding(reading.entry()))
            addFinding(*code, context);
    }
    return nextUnlessEnded();
}

void Evaluation::addFinding(FindingCode code, const OccurrenceContext& context)
{
    // evaluateEntry checks the flag itself, but switchMainFile, includeFile and includeCalendar
    // call here unguarded.
    if (!input_.collectFindings)
        return;
    lists_.Findings.push_back(
        {*context.relativePath, context.lineNumber, code, context.lineAsWritten.toString()});
}

void Evaluation::appendWithinCeiling(const DateLine& line, OccurrenceContext& context)
{
    // With lookup 48, a ceiling hit narrows to 24 and then 12 months. Each time, the line's
    // partial items are dropped, earlier items outside the new keep range are erased, and the same
    // line runs again. At lookup 12 or less, such as the default 6, there is no narrowing and the
    // list stays as cut.
    for (;;) {
        const std::size_t before = lists_.ResultList.size();
        bool ceilingReached = false;
        context.full = &ceilingReached;
        appendOccurrences(line, context, {lists_.ResultList, lists_.Texts}, lists_.VariableList);
        if (!ceilingReached)
            return;
        leftOut_ = true;
        if (!narrowWindow()) {
            full_ = true;  // even a year on each side holds too much: the rest is cut
            return;
        }
        // Dropping this line's items first leaves erase_if only the earlier lines' items to thin.
        lists_.ResultList.resize(before);
        const EvaluationWindow& window = window_;
        std::erase_if(lists_.ResultList, [&window](const TListenItem& item) {
            return item.Datum.day() < window.keepFirst || item.Datum.day() > window.keepLast;
        });
    }
}

bool Evaluation::narrowWindow()
{
    // 60 months become 30, and 20 become 12 rather than 10. evaluationWindow leaves the keep range
    // at all days, so it is set here. Later lines and calendars then keep only the narrowed
    // window, and the holidays use its narrower year range.
    constexpr int SmallestLookup = 12;
    if (lookup_ <= SmallestLookup)
        return false;
    lookup_ = std::max(SmallestLookup, lookup_ / 2);
    window_ = evaluationWindow(input_.selectedDate, lookup_);
    window_.keepFirst = std::max(MinDay, window_.start.day());
    window_.keepLast = std::min(MaxDay, window_.end.day());
    return true;
}

// A full list takes no more lines.
Evaluation::LineStep Evaluation::nextUnlessEnded() const
{
    return {full_ ? LineStep::Stop : LineStep::Next, {}};
}

Evaluation::LineStep Evaluation::switchMainFile(const QString& path,
                                                const OccurrenceContext& context)
{
    const auto resolved = resolveAppointmentPath(path, input_.programDir);
    if (!resolved) {
        effects_.message(
            catalogueMessage(u"ErrPFile", {QStringLiteral("USE=") + input_.programDir + path}));
        addFinding(FindingCode::FileMissing, context);
        return {LineStep::Next, {}};
    }
    // Paths are compared in absolute form. The first main file is in the set from the start of the
    // pass, so a USE= back to it is refused too.
    const QString absolute = QFileInfo(*resolved).absoluteFilePath();
    if (mainFilesOfPass_.contains(absolute)) {
        // Switching back to a file this pass already used as its main file would never end: the
        // line is read on as if the file were missing, and what was read stays.
        addFinding(FindingCode::UseAgain, context);
        return {LineStep::Next, {}};
    }
    // The path is inserted before reading, so a later USE= line in the same pass does not try an
    // unreadable file again.
    mainFilesOfPass_.insert(absolute);
    std::optional<QString> text = readFile(*resolved);
    if (!text) {
        addFinding(FindingCode::FileUnreadable, context);
        return {LineStep::Next, {}};
    }

    // A successful switch throws away everything in the lists so far. LoadedFiles starts over with
    // the new file alone.
    terminFile_ = *resolved;
    effects_.mainFileSwitched(QFileInfo(*resolved).fileName());
    const QString relative = relativeToProgramDir(*resolved, input_.programDir);
    loadedFiles_.reset({relative});
    ClearLists(lists_);
    effects_.delMarks();
    return {LineStep::Restart, {relative, std::move(*text)}};
}

void Evaluation::includeFile(const LoadDirective& load, const OccurrenceContext& context)
{
    // A folder or a file ending in .ics goes to the calendar import; anything else is looked for
    // as an appointment file.
    if (const auto calendar = resolveCalendarPath(load.path, input_.programDir)) {
        includeCalendar(*calendar, load.label, context);
        return;
    }
    const auto resolved = resolveAppointmentPath(load.path, input_.programDir);
    if (!resolved) {
        effects_.message(catalogueMessage(
            u"ErrPFile", {QStringLiteral("LOAD=") + input_.programDir + load.path}));
        addFinding(FindingCode::FileMissing, context);
        return;
    }
    const QString relative = relativeToProgramDir(*resolved, input_.programDir);
    // A file already loaded in this pass, the main file included, is skipped without a message;
    // this also ends a file loading itself.
    if (loadedFiles_.contains(relative))
        return;
    if (loadDepth_ == MaxLoadDepth) {
        // Each loaded file is read inside the one that loads it; a chain without end would
        // overflow the stack.
        effects_.message(catalogueMessage(
            u"ErrTiefe", {QDir::toNativeSeparators(*resolved), QString::number(MaxLoadDepth)}));
        addFinding(FindingCode::LoadTooDeep, context);
        return;
    }
    // The path is appended before reading, so a file that loads its loader further down is skipped
    // rather than read in a loop.
    loadedFiles_.append(relative);
    ++loadDepth_;
    // With topLevel false, the loaded file gets its own context, with entry numbers from 1 and the
    // label of its LOAD line.
    if (!evaluateFile(*resolved, relative, load.label, false))
        addFinding(FindingCode::FileUnreadable, context);
    --loadDepth_;
}

void Evaluation::includeCalendar(const QString& path, const QString& label,
                                 const OccurrenceContext& context)
{
    const QString relative = relativeToProgramDir(path, input_.programDir);
    if (loadedFiles_.contains(relative))
        return;
    loadedFiles_.append(relative);
    CalendarReadOptions options;
    // Only days inside both the window and the keep range are read, so a narrowed window limits
    // calendars too.
    options.days = {std::max(window_.start.day(), window_.keepFirst),
                    std::min(window_.end.day(), window_.keepLast)};
    const CalendarReading reading = readCalendars(path, options);
    QStringList refused = reading.unreadableFiles;
    if (reading.folderRefused)
        refused.append(path);
    // Each refused file gets its own message, while the line gets one finding for all of them.
    for (const QString& file : refused)
        effects_.message(catalogueMessage(u"ErrRFile", {QDir::toNativeSeparators(file)}));
    if (!refused.isEmpty())
        addFinding(FindingCode::FileUnreadable, context);
    // A calendar at the ceiling does not narrow the window; the rest of it is left out and
    // reported at the end.
    if (!appendCalendarItems(reading, {labelPrefix(label), !label.isEmpty()}, input_.programDir,
                             input_.maxItems, {lists_.ResultList, lists_.Texts}, lists_.Origins))
        leftOut_ = true;
    if (input_.collectFindings)
        appendCalendarFindings(reading, input_.programDir, lists_.Findings);
}

void Evaluation::addSummerTime()
{
    // Without sunrise data, or with an offset of 0, no summer-time items are added.
    if (!input_.sunrise || input_.sunrise->Offset == 0)
        return;
    // The two texts are stored once and shared by every year's items.
    const QStringView startText = lists_.Texts.add(loadMessage(u"Sommeranfang"));
    const QStringView endText = lists_.Texts.add(loadMessage(u"Sommerende"));
    // summerTimeStart and summerTimeEnd may give no day for a year; that item is then not added.
    for (int y = window_.firstYear; y <= window_.lastYear; ++y) {
        if (const auto start = summerTimeStart(y, *input_.sunrise))
            lists_.ResultList.push_back(
                {DateTime::fromDay(*start), startText, 0, mtOnce, ItemOrigins::ClockChange});
        if (const auto end = summerTimeEnd(y, *input_.sunrise))
            lists_.ResultList.push_back(
                {DateTime::fromDay(*end), endText, 0, mtOnce, ItemOrigins::ClockChange});
    }
}

void Evaluation::addHolidays()
{
    if (!input_.holidays.ShowFeasts)
        return;
    for (int y = window_.firstYear; y <= window_.lastYear; ++y)
        AddFeasts(y, input_.holidays, lists_.ResultList);
}

void Evaluation::sortAndMark()
{
    std::vector<TListenItem>& items = lists_.ResultList;
    // Equal items keep the order in which they were made.
    sortListenItems(items);
    // In list order most items share the day of the one before.
    DayNumber day = 0;
    YearMonthDay ymd = toYmd(day);
    for (const TListenItem& item : items) {
        if (item.Datum.day() != day) {
            day = item.Datum.day();
            ymd = toYmd(day);
        }
        effects_.setMark(ymd.day, ymd.month, ymd.year, item.MType);
    }
    effects_.marksDone();
}

void evaluateMainFile(const EvaluationInput& input, AppointmentLists& lists, QString& terminFile,
                      EvaluationEffects& effects)
{
    // LoadedFiles is set before ClearLists, which leaves it alone, so the pass starts with the
    // main file already counted as loaded.
    lists.LoadedFiles = {relativeToProgramDir(terminFile, input.programDir)};
    ClearLists(lists);
    Evaluation evaluation(input, lists, terminFile, effects);
    evaluation.Evaluate(terminFile, QString(), true);
}

}  // namespace pindor
