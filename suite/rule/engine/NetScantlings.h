#pragma once
// The net scantlings of a run as the steps that take a section or a
// thickness lookup want them.

#include "CGeoSection.h"
#include "RuleRunRecord.h"
#include "SectionRecord.h"

#include <vector>

namespace KespRule {
// The net thickness of every strake and the net web and flange of every
// stiffener (both scantling lines), as held in `net`.
NetThicknesses NetThicknessesOf(const std::vector<PanelNetScantlings>& net);
// A copy of the section in its net scantlings.
SectionRecord NetSection(const SectionRecord& section, const std::vector<PanelNetScantlings>& net);
} // namespace KespRule
