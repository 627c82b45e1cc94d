#pragma once
// The selection flags of a section's stiffeners, as both section programs
// set them: the stiffeners of the current panel's current group marked, or
// one stiffener of that group, or one corrugation stiffener of the panel.
// A program's module Minul offers them under its own name.

#include "SectionRecord.h"

namespace Minul {
// Every stiffener of every group: selected exactly when its panel is the
// current panel and its group that panel's current group.
void MarkGroupStiffeners(SectionRecord& section);
// Stiffener n of the current panel's current group (corrugation false) or
// corrugation stiffener n of the current panel (corrugation true) selected,
// every other stiffener of the section not.
void SelectStiffener(SectionRecord& section, int n, bool corrugation);
} // namespace Minul
