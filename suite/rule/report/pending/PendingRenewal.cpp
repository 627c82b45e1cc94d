// Placeholder until the chapter is written: prints nothing.
#include "ReportChapters.h"

namespace PrintRenewal {
void PrintStrakes(PrintTarget&, PrintSettings&, const SectionRecord&, const KespRule::RuleRunResults&, const ReportPanelChoice&) {}
void PrintLongitudinals(PrintTarget&, PrintSettings&, const SectionRecord&, const KespRule::RuleRunResults&, const ReportPanelChoice&) {}
void PrintTransverses(PrintTarget&, PrintSettings&, const SectionRecord&, const KespRule::RuleRunResults&) {}
} // namespace PrintRenewal
