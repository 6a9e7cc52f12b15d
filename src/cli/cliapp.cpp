/*
 * Runs one pindor-cli command. runCli resolves the program directory, reads the program profile
 * with the command-line options applied as overrides, builds a CliRun around today and the
 * selected date, and hands it to the command of the chosen format. CliEffects writes status texts
 * and messages alike to stderr.
 */
#include "cliapp.h"

#include "clicommands.h"

#include "messages/messages.h"
#include "profile/programprofile.h"
#include "settings/settings.h"
#include "system/clock.h"
#include "system/programdir.h"

#include <QDir>

namespace pindor {

namespace {

// Messages go to stderr, one line each, as "Identifier: text".
class CliEffects : public EvaluationEffects {
  public:
    explicit CliEffects(QTextStream& err) : err_(err) {}
    void statusText(const CatalogueMessage& message) override { report(message); }
    void message(const CatalogueMessage& message) override { report(message); }

  private:
    // Status texts and messages are reported the same way: identifier, colon, then the flattened
    // text.
    void report(const CatalogueMessage& message)
    {
        err_ << message.id << ": " << flattenMessage(message.text) << '\n';
    }

    QTextStream& err_;
};

// Only the options that were given replace settings; an empty --file leaves the main file as it
// is.
void applyOverrides(const CliOptions& options, Settings& settings)
{
    if (options.lookup)
        settings.Lookup = *options.lookup;
    // The preview length is clamped to MaxPreview, so a larger --preview gives MaxPreview.
    if (options.preview)
        settings.Preview = std::min(*options.preview, MaxPreview);
    if (options.feasts)
        settings.ShowFeasts = *options.feasts;
    if (options.feastsDe)
        settings.FeastsD = *options.feastsDe;
    if (options.feastsUs)
        settings.FeastsUS = *options.feastsUs;
    if (options.latitude)
        settings.Latitude = *options.latitude;
    if (options.longitude)
        settings.Longitude = *options.longitude;
    if (!options.file.isEmpty())
        settings.File = options.file;
}

}  // namespace

int runCli(const CliOptions& options, const Clock& clock, QTextStream& out, QTextStream& err,
           const CliSurroundings& surroundings)
{
    // --home may be relative; it is made absolute and given a trailing slash, like the default
    // directory.
    const QString programDir = options.home.isEmpty()
                                   ? defaultProgramDirectory()
                                   : withTrailingSlash(QDir(options.home).absolutePath());
    CliEffects effects(err);
    // The options override the settings before they are checked: --lat and --lon in range mend
    // coordinates out of range, --file a missing main file.
    const ProgramProfile profile =
        startProgramProfile(programDir, CliStartupReports, effects,
                            [&options](Settings& settings) { applyOverrides(options, settings); });
    // --today replaces the clock's day, and the selected date defaults to that day.
    const DayNumber today = options.today.value_or(clock.today());
    const CliRun run{.options = options,
                     .profile = profile,
                     .input = profile.evaluationInput(today, options.date.value_or(today)),
                     .clock = clock,
                     .effects = effects,
                     .out = out,
                     .err = err,
                     .surroundings = surroundings};
    // The command is found by its place in the table, which follows CliFormat.
    return cliCommand(options.format).run(run);
}

}  // namespace pindor
