#pragma once

#include <QByteArray>

namespace pindor::bench {

// A synthetic appointment file of `lines` lines that mixes every kind of line: yearly dates with
// and without year, one-off dates, holidays, project dates, periods, day cycles, monthly
// repetitions, variable definitions and references, time suffixes and comments.
// The same arguments always give the same file.
QByteArray generateAppointmentFile(int lines, unsigned seed = 1);

}  // namespace pindor::bench
