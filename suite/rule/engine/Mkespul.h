#pragma once
// The rule program's procedures over the run record that need no window.

#include "RuleRunRecord.h"

namespace KespRule::Mkespul {
// The torsion results of the output station nearest to abscissa x (the
// first on equal distances; the stations end at the first abscissa 0) into
// the check record's DaririvValues. False, nothing changed, when there is
// no such station.
bool SetDaririvResultsAt(const TorResults& results, GlobalResults& global, float x);
} // namespace KespRule::Mkespul
