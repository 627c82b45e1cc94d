#pragma once
// The hull girder computation of the basic ship data program: from the
// basic ship data alone, the rule parameters, the ship motions, the rule
// section moduli at deck and bottom, the accelerations at the gravity
// centres and the load distributions along the ship.

#include "BsdRecord.h"
#include "BsdRuleResults.h"
#include "CalcPoint.h"
#include "HullGirderCurves.h"

#include <array>
#include <cstdint>
#include <vector>

namespace CManagerGeneral {

// Where the still-water moments of the distributions come from.
enum SwbmChoice : std::int16_t {
  BuildersProposal = 1, // the user's moments times the distribution factor
  RuleStandard = 2,     // the design still-water moments of the rules
  ProposalModulus = 3,  // loads as with RuleStandard
};

// Options: 0 rule coefficients, 1 ship motions, 2 rule moduli, 3 resultant
// accelerations, 4 rule strength distributions. The rule parameters are
// always computed; they store Sd(27) and Sd(24) into bsd. Parts not asked
// for keep what an earlier computation left.
void ComputeHullGirder(BsdRecord& bsd, BsdRuleResults& results, std::int16_t swbmOption, const std::array<bool, 5>& options,
                       HullGirderCurves& curves);
void ComputeRuleModuli(const BsdRecord& bsd, BsdRuleResults& results);
void ComputeLoadDistributions(const BsdRecord& bsd, const BsdRuleResults& results, std::int16_t swbmOption, HullGirderCurves& curves);
void ComputeCurveValues(const BsdRecord& bsd, const BsdRuleResults& results, std::int16_t swbmOption, HullGirderCurves& curves);
// The selected frames inside the frame table, then the X locations that
// differ from every earlier one by 0.001 m or more, sorted by X; 1-based.
void BuildCalculationPoints(const BsdRecord& bsd, std::vector<CalcPoint>& points);
// Ascending X (1-based array), by exchanges of whole points; two points of
// equal X are never exchanged with each other.
void SortPoints(std::vector<CalcPoint>& points);

} // namespace CManagerGeneral
