// Placeholder until the chapter is written: prints nothing.
#include "ReportChapters.h"

namespace PrintMotionAccell {
void PrintMotions(PrintTarget&, PrintSettings&, const SectionRecord&, const BsdRecord&, const KespRule::RuleRunResults&) {}
} // namespace PrintMotionAccell
