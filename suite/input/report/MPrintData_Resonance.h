#pragma once
// The risk-of-resonance chapter's pieces: the chapter on an evaluation made
// beforehand, the title line of a compartment and the heading block of its
// table of filling levels.

#include "CRuleKernel.h"
#include "report/MPrintData_Compartments.h"

#include <vector>

namespace MPrintData {
void PrintResonance(PrintTarget& target, ReportContext& context, const CRuleKernel::ResonanceEvaluation& evaluation,
                    StartHeight start = std::nullopt);
// "Compartment n° k" at the tab, underlined twice; the print position
// returns to the left margin of the line below the underline.
void PrintResonanceCompartmentTitle(PrintTarget& target, int compartment, int tab = 0);
void PrintResonanceLevelHeader(PrintTarget& target, const std::vector<int>& tabs, double width);
} // namespace MPrintData
