#pragma once

#include <QByteArray>

namespace pindor::bench {

// A synthetic appointment file of `lines` lines that mixes every kind of line: yearly dates with
// and without year, one-off dates, holidays, project dates, periods, day cycles, monthly
// repetitions, variable definitions and references, time suffixes and comments.
// `ManyRepeats` turns the comments into short day cycles, for about eight items a line at
// Lookup 6 instead of two. The same arguments always give the same file.
enum class Mix { Everyday, ManyRepeats };
QByteArray generateAppointmentFile(int lines, unsigned seed = 1, Mix mix = Mix::Everyday);

}  // namespace pindor::bench
