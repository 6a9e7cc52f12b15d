#pragma once

// One line of an appointment file read in the order its parts are recognised: main-file switch,
// time suffix, variable reference, include, date line. The evaluation and the next dates the
// new-appointment form shows both read lines here, so a line typed on the form gives the dates
// the evaluation gives it once it is written.

#include "appointmentline.h"

#include <QString>
#include <QStringView>
#include <optional>

namespace pindor {

// What a line beginning with "USE=" gives besides naming a new main file.
enum class UseDirective {
    // The evaluation: the caller switches to the named file, and where no switch happens (the
    // file is missing or unreadable) the rest of the line after "USE=" counts as a line of its
    // own, so "USE=24.12.2026! Feier" gives 24.12.2026 when there is no such file.
    Follow,
    // The next dates: the form switches no file, so a "USE=" line gives no date whatever
    // follows it; the rest is not read.
    Ignore,
};

// What one line is. Views into the line read: it must outlive the reading.
struct LineReading {
    enum class Kind {
        Comment,   // gives nothing: no include, no date line (or a "USE=" line left unread)
        Load,      // "LOAD=": `load`
        Variable,  // a variable definition: `dateLine`, of LineKind::Variable
        Dated,     // a date line of any other kind: `dateLine`, at `time`
    };

    // Set for every line beginning with "USE=": the path, as written.
    std::optional<QString> usePath;
    // The time suffix cut off the entry (00:00 when there was none).
    TimeSuffix time;
    std::optional<LoadDirective> load;
    std::optional<DateLine> dateLine;

    Kind kind() const;
    // The entry as it was read: after "USE=" and the time suffix, with a leading variable
    // replaced by its date. What tells why a comment looks like an entry.
    QStringView entry() const { return withDate_ ? QStringView(*withDate_) : entry_; }

  private:
    friend LineReading readAppointmentLine(QStringView line, const VariableTable& variables,
                                           UseDirective use);
    QStringView entry_;
    std::optional<QString> withDate_;  // only when a variable was replaced
};

// Reads `line` with the variables defined before it. Allocates only where the line needs text of
// its own (a directive's path, a replaced variable, a date line's text): the evaluation reads
// every line of every file here.
LineReading readAppointmentLine(QStringView line, const VariableTable& variables, UseDirective use);

}  // namespace pindor
