// Placeholder until the chapter is written: prints nothing.
#include "ReportChapters.h"

namespace PrintLocalCriteria {
// The empty body leaves the target's position and the settings as they were, for kind 0 and 1
// alike, so the caller's next output starts at the same place.
void PrintAsBuilt(PrintTarget&, PrintSettings&, const SectionRecord&, const BsdRecord&, const KespRule::RuleRunResults&, int,
                  const std::vector<int>&, const ReportPanelChoice&)
{
}
void PrintStrakesCorroded(PrintTarget&, PrintSettings&, const SectionRecord&, const BsdRecord&, const KespRule::RuleRunResults&,
                          const std::vector<int>&, const ReportPanelChoice&)
{
}
// Reads neither the ids nor the panel choice, so empty lists do no harm.
void PrintLongitudinalsCorroded(PrintTarget&, PrintSettings&, const SectionRecord&, const BsdRecord&, const KespRule::RuleRunResults&,
                                const std::vector<int>&, const ReportPanelChoice&)
{
}
} // namespace PrintLocalCriteria
