#pragma once

#include "evaluation.h"

namespace pindor {

// `base` (files, settings, today) evaluated around `first`, with a Lookup just wide enough that
// the window reaches the end of `last` (at most `mostLookup`); the year range takes in every
// year the window touches: the evaluation whose lists hold every item of those days.
EvaluationInput evaluationCovering(EvaluationInput base, DayNumber first, DayNumber last,
                                   int mostLookup);

}  // namespace pindor
