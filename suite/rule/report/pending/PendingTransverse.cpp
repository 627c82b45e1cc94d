// Placeholder until the chapter is written: prints nothing.
#include "ReportChapters.h"

namespace PrintTransverse {
void PrintAsBuilt(PrintTarget&, PrintSettings&, const SectionRecord&, const BsdRecord&, const KespRule::RuleRunResults&) {}
void PrintCorroded(PrintTarget&, PrintSettings&, const SectionRecord&, const BsdRecord&, const KespRule::RuleRunResults&,
                   const std::vector<int>&)
{
}
} // namespace PrintTransverse
