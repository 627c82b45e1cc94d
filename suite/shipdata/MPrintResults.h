#pragma once
// The printed results of the basic ship data: front page, rule
// coefficients, ship motions, rule moduli, resultant accelerations and the
// hull girder load distribution with its load-curve plots; and the labels
// both printouts and the plots take from the basic ship data texts.

#include "BsdRecord.h"
#include "BsdRuleResults.h"
#include "HullGirderCurves.h"
#include "MPrintData.h"
#include "PrintTarget.h"
#include "SettingsRecords.h"

#include <string>

namespace MPrintResults {

// Label n: text 2000 + n, or one joined from others (30 to 33, 67, 76, 80,
// 87, 88, 91).
std::string BsdLabel(int n);
// 0 "Front Page", 1 "Rule coefficients" ... 5 "Rule strength distributions";
// "Cancel" ends the list.
std::string ResultChapterTitle(int index);
// The subtitle of the load tables and the plot's legend for a SWBM choice.
std::string SwbmChoiceText(std::int16_t swbmChoice);

// The curves are read; a dredger's shear plot ends at the fore end without
// changing them.
void PrintResults(PrintTarget& target, MPrintData::ReportContext& context, const BsdRecord& bsd, std::int16_t swbmChoice,
                  const BsdRuleResults& results, const HullGirderCurves& curves);

void PrintRuleCoefficients(PrintTarget& target, PrintSettings& settings, const BsdRecord& bsd, const RuleParameters& rp);
void PrintShipMotions(PrintTarget& target, PrintSettings& settings, const BsdRecord& bsd, const ShipMotions& motions);
void PrintSectionModulus(PrintTarget& target, PrintSettings& settings, const BsdRecord& bsd, const BsdRuleResults& results);
void PrintAccelerations(PrintTarget& target, PrintSettings& settings, const BsdRecord& bsd,
                        const std::vector<CompartmentAccelerations>& accelerations);
void PrintLoadDistribution(PrintTarget& target, PrintSettings& settings, const BsdRecord& bsd, const HullGirderCurves& curves,
                           std::int16_t swbmChoice);

} // namespace MPrintResults
