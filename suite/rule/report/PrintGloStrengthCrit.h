#pragma once
// The global strength chapter of the section rule program's result report
// (its entry PrintGlobalStrength is declared with the other chapters in
// ReportChapters.h): the hull girder loads at the section, then, on a page
// of their own, the rule section moduli, their check against the actual
// moduli and inertia, and the net (or corroded) moduli against the gross
// (or as-built) ones. It reads the run's results and changes nothing.

#include "ReportChapters.h"

#include <QString>

namespace PrintGloStrengthCrit {

// The note under the vertical bending moments when the rules did not use
// the block coefficient of the basic ship data (the given one lies below
// the rules' floor): it names the coefficient the run used. Empty when the
// two agree.
QString WaveMomentsNote(const BsdRecord& bsd, const KespRule::RuleRunResults& results);

} // namespace PrintGloStrengthCrit
