#pragma once
// The section input program's colouring of a panel and its objects on the
// section view: current object of the current panel, other object, object
// in error. The shared colouring (Maffect::AffectColors) calls it for every
// panel in place of its own default.

#include "DrawingRecords.h"
#include "SectionRecord.h"

#include <cstdint>
#include <string>

struct BsdRecord;

namespace KespInColours {
// The entries of the drawing options' colour table (0 to 27).
inline constexpr int ColourCount = 28;

// Colours panel p (1-based) for the object kind; `isCurrent`: p is the
// section's current panel. Outside the stiffener, fatigue and special
// stiffener views the stiffener selection is dropped.
void SetPanelColors(SectionRecord& section, int p, bool isCurrent, std::int32_t kind, const ViewOptions& options);
// The whole section coloured for the kind by the shared colouring, with
// this program's colours of the panels.
void Colour(SectionRecord& section, ViewOptions& options, std::int32_t kind, const BsdRecord& bsd);
// The name the colour dialog shows for an entry ("Current Nodes"), "Unknown"
// outside the table.
std::string ColourName(int entry);
} // namespace KespInColours
