#pragma once
// The ship in profile: the hull outline over the ship's length, the frame
// numbers and a metre scale, the perpendiculars, every hold as a filled
// region with its name, the holds' beams as small shapes and markers at the
// holds' sections. What is highlighted follows the object kind being
// edited and the selection of the object windows; with the stresses shown a
// result curve and the stress calculation's positions lie over the ship.
// The shapes are those of ComputeShipGeometry.

#include "BsdRecord.h"
#include "DaririvRecord.h"
#include "DrawingRecords.h"
#include "PictureBox.h"
#include "ShipGeometry.h"

#include <string>

namespace TorCourbe {
class Canvas;
}

namespace ShipDraw {

// What the drawing reads of the program and of its windows.
struct ShipDrawOptions
{
  int CurrentKind = 0;        // 0 model, 1 hold, 2 transverse beam, 3 longitudinal beam, 4 loads, 5 results, 6 stresses
  int SelectedTransBeam = -1; // list position from 0 in the transverse beam window, -1 none
  int SelectedLongBeam = 0;   // from 1 in the longitudinal beam window, below 1 none
  int StressCase = 0;         // list positions from 0 of the stress window's case and curve
  int StressCurve = 0;
  float StressX = 0.0f;              // the abscissa of the stress calculation
  float StressSectionX = 0.0f;       // the abscissa of the section chosen there
  std::string StressSectionID;       // and its ID
  float FontSize = 8.0f;             // points
  const ViewOptions* View = nullptr; // the display colour table (entry 17, the selected beam)
};

// The font size of the ship pictures: 8 points when the main window is as
// wide as the screen.
float ShipFontSize(int mainWindowWidth, int screenWidth);

// Scales of the profile picture (x from one margin left of 0, heights
// upward, the base line a quarter of max(B, D) above the lower edge, equal
// units both ways) and of the plan picture (same width, centre line in the
// middle, heights downward). Nothing when the basic ship data are
// incomplete.
void SetShipScales(const BsdRecord& bsd, Draw::PictureBox& profile, Draw::PictureBox& plan, const ShipViewState& state = viewState());

// Rescales when the geometry was computed, then draws the profile.
void DrawShip(DaririvModel& model, const BsdRecord& bsd, Draw::PictureBox& profile, Draw::PictureBox& plan, const ShipDrawOptions& options,
              const ShipViewState& state = viewState());

// One view (1 the profile). In kinds 0, 4, 5 and 6 no hold is current: the
// model's CurrentHold becomes 0.
void DrawShipView(DaririvModel& model, const BsdRecord& bsd, Draw::PictureBox& picture, int view, const ShipDrawOptions& options,
                  const ShipViewState& state = viewState());

// Frame numbers and lines (not in kind 6), the metre scale, the
// perpendiculars and "APP", "FPP"; `lower` becomes the height the two hang from.
void DrawFrameScale(TorCourbe::Canvas& canvas, const BsdRecord& bsd, float& lower, float upper, int kind,
                    const ShipViewState& state = viewState());

// Hold regions (the current one on top), beams, hold names.
void DrawHoldsAndBeams(TorCourbe::Canvas& canvas, DaririvModel& model, int view, const ShipDrawOptions& options);

void DrawSectionMarker(TorCourbe::Canvas& canvas, float x, float lower, float upper, bool labelled);
void DrawSectionTriangle(TorCourbe::Canvas& canvas, float x);

// The step of the labels of a count (frames, metres): the next multiple of
// 10 above count / 10 rounded (20 gives 30, 25 gives 30).
int LabelStep(float count);

} // namespace ShipDraw
