#pragma once
// The plane shapes of the torsion model that the drawings along the ship
// and the section window draw and pick: the frame positions, the x range of
// the drawing and a stylised hull outline in profile, and for every hold its
// region in the profile (view 1) and the outlines of its beams, and in its
// own cross-section (view 3) its beams and elongation nodes. The hold shapes
// go into each hold's PickShapes; the rest is the drawing's own state,
// which lives as long as the program.
//
// Coordinates: x along the ship in metres from the aft perpendicular; in
// the profile the height above the base line, in the section view the
// (y, z) of the hold's section.

#include "BsdRecord.h"
#include "DaririvRecord.h"
#include "Outils.h"

namespace ShipDraw {

constexpr int ProfileView = 1;
constexpr int PlanView = 2;
constexpr int SectionView = 3;

struct ShipViewState
{
  float lower = 0.0f, upper = 0.0f; // vertical range of the profile
  float xmin = 0.0f, xmax = 0.0f;   // x range of the drawing
  Outils::FrameArray FrameTable;    // frame spacings by frame number
  Outils::FrameArray FrameX;        // frame abscissae by frame number, m
  PolyShape HullOutline;            // the hull in profile
  // Set by every computation and never cleared here: the drawing reads it.
  bool ShipGeometryChanged = false;
};

// The program's one drawing state.
ShipViewState& viewState();

// The frame tables, the drawing range and the hull outline (unless
// `currentOnly`), then the hold shapes of views 1 and 3: of every hold, or
// with `currentOnly` of the current hold alone (hold 1 when the current one
// is not a hold of the model). Incomplete basic ship data end a full
// computation after the outline and frame tables were emptied. The holds'
// own limits are never changed: a hold reaching outside the drawing range
// has its region clipped, not the hold.
void ComputeShipGeometry(DaririvModel& model, const BsdRecord& bsd, bool currentOnly);
void ComputeShipGeometry(DaririvModel& model, const BsdRecord& bsd, bool currentOnly, ShipViewState& state);

// The vertical range of a view: for the profile from the base line to the
// depth at the top of the continuous member; 0, 0 for the other views.
void GetViewRange(const BsdRecord& bsd, int view, float& lower, float& upper);

// The hull outline in profile, from the stern along the deck to the bow and
// back along the base line; emptied first.
void BuildShipOutline(PolyShape& outline, int view, float L, float lower, float upper, float xmin, float xmax);

// The hold shapes of one view (1 profile, 3 section) in each hold's PickShapes.
void ComputeHoldShapes(DaririvModel& model, int view, const ShipViewState& state, bool currentOnly);

// The region of the hold between xst and xend (already within the drawing
// range) under the outline: a rectangle within the straight part of the
// hull, the outline's vertices between its corners where it reaches the
// stern or the bow; with its label point.
void ComputeHoldRegion(float xst, float xend, PolyShape& region, const PolyShape& outline, float lower, float upper);

// The corners top aft, top fore, bottom fore, bottom aft of the hold's
// limits on the outline; false, the corners' heights left to the caller,
// when either limit line misses the outline.
bool HoldLimitRectangle(const PolyShape& outline, float xst, float xend, PolyShape& rectangle);

// The rectangle with the outline's vertices that lie between its corners on
// the deck and on the bottom; the region is left as it was when the outline
// or the rectangle is empty.
void ClipRectangleToOutline(PolyShape& region, const PolyShape& outline, const PolyShape& rectangle);

// The hold's view-3 shapes: elongation node markers, a band under each
// transverse beam, a square under each longitudinal beam.
void ComputeSectionViewShapes(DaririvModel& model, int hold);

} // namespace ShipDraw
