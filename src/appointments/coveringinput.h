#pragma once

#include "evaluation.h"

namespace pindor {

// `base` (files, settings, today) evaluated around `first`, with a Lookup just wide enough that
// the window reaches the end of `last` and the year range takes in its year (at most
// `mostLookup`): the evaluation whose lists hold every item of those days.
EvaluationInput evaluationCovering(EvaluationInput base, DayNumber first, DayNumber last,
                                   int mostLookup);

}  // namespace pindor
