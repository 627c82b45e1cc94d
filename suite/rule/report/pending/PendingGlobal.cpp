// Placeholder until the chapter is written: prints nothing.
#include "ReportChapters.h"

namespace PrintGloStrengthCrit {
void PrintGlobalStrength(PrintTarget&, PrintSettings&, const SectionRecord&, const BsdRecord&, const KespRule::RuleRunResults&) {}
} // namespace PrintGloStrengthCrit
