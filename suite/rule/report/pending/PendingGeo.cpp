// Placeholder until the chapter is written: prints nothing.
#include "ReportChapters.h"

namespace PrintGeoResult {
void PrintCrossSection(PrintTarget&, PrintSettings&, bool, const SectionRecord&, const BsdRecord&, const KespRule::RuleRunResults&) {}
} // namespace PrintGeoResult
