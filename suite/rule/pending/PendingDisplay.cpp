// Placeholder definition of the drawing's result record until it is
// written; removed by the change that writes it.
#include "RuleDisplay.h"

void RuleDisplay::Fill(const KespRule::RuleRunResults&, const SectionRecord&, RuleRunResults& drawing, RatioResults& ratios)
{
  drawing = RuleRunResults{};
  ratios = RatioResults{};
}
