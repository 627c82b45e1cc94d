#pragma once
// Mcontrols: what a section program's view commands set in its screen
// drawing options for the kind of object it is editing or showing.

#include "DrawingRecords.h"

#include <cstdint>

// The drawing switches the user chose in the view dialog, -1 true and 0
// false, in the order of the first fields of ViewOptions.
struct ViewSwitches
{
  std::int16_t Axis = 0, PanelDirection = 0, PanelNumbers = 0, Nodes = 0, NodeNumbers = 0, Stiffeners = 0, StiffNumbers = 0;
  std::int16_t Welding = 0, Strakes = 0, Thickness = 0, PanelOutlines = 0, Compartments = 0, Transverse = 0, SpecialSpans = 0;
  std::int16_t DeckLoads = 0, WorkZones1 = 0, WorkZones2 = 0, WorkZones3 = 0, Extensions = 0, ShowNeutralAxis = 0, ShowShearFlow = 0;
};

namespace Mcontrols {
// Sets the switches and the grid step of `view` for drawing objects of
// `kind`: the user's switches, with what that kind always shows added; the
// grid step is `gridSpacing` metres in logical units. Sizes, colours and
// the other fields stay.
void ComposeViewOptions(ViewOptions& view, const ViewSwitches& user, int kind, float gridSpacing);
} // namespace Mcontrols
