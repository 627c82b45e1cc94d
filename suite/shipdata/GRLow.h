#pragma once
// The load-curve plots of the printed results, drawn straight on the print
// target: the still-water and vertical wave bending moments, the wave shear
// forces and the horizontal wave bending moment along the ship, each in a
// frame with its value scale, length and frame scales and legend. The plots
// work in a user scale of their own (the ship from 0 at the aft end to 1 at
// the fore end, loads in thousands of kN.m or hundreds of kN) and leave the
// target's print position, font and pen as they found them. They only read
// the curves.

#include "BsdRecord.h"
#include "HullGirderCurves.h"
#include "PrintTarget.h"

#include <cstdint>
#include <vector>

namespace GRLow {

// Where a plot goes on the target, cm: its upper left corner, the length of
// the frame and its height.
struct PlotArea
{
  double left = 0.0;
  double top = 0.0;
  double extent = 0.0;
  double height = 0.0;
};

void DrawBendingMoments(PrintTarget& target, const HullGirderCurves& curves, const BsdRecord& bsd, const PlotArea& area,
                        std::int16_t swbmChoice);
void DrawWaveShearForces(PrintTarget& target, const HullGirderCurves& curves, const BsdRecord& bsd, const PlotArea& area);
void DrawHorizontalMoments(PrintTarget& target, const HullGirderCurves& curves, const BsdRecord& bsd, const PlotArea& area);

// One tick of the value scale: its value in plot units and whether it is
// labelled (the label is |value| x factor).
struct Tick
{
  double value = 0.0;
  bool labelled = false;
};
// The ticks from 0 to direction x range, every half decade of range / 5.
std::vector<Tick> ValueScaleTicks(double range, int direction);

} // namespace GRLow
