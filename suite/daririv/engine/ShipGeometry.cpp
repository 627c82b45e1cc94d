/*
 * Prepares the outlines that represent the ship, its holds and their beams in a profile view and a
 * cross-section view. A full computation first derives the drawing range and the hull outline,
 * then cuts each hold's region out of that outline and shapes its beams. A computation for the
 * current hold alone reuses the range and outline kept in the view state, so a full one has to
 * come first. Results go into the pick shapes of each hold, one set per view. The lists of holds,
 * beams, nodes and plates count from 1, with element 0 unused.
 */
#include "ShipGeometry.h"

#include "FiBSD2000.h"
#include "TorPoly.h"
#include "ZqUtil32.h"

#include <algorithm>
#include <cmath>

namespace {

// The beam model a transverse beam names, none for a number outside the list.
const BeamModel* shipDrawBeamModel(const DaririvModel& model, const TransBeam& beam)
{
  // The test for numbers below 1 must come first: a negative number cast to size_t would become
  // huge.
  if (beam.Model < 1 || static_cast<std::size_t>(beam.Model) >= model.BeamModels.size())
    return nullptr;
  return &model.BeamModels[static_cast<std::size_t>(beam.Model)];
}

bool shipDrawNamesNode(const BeamModel& m, std::int16_t node)
{
  return node >= 1 && static_cast<std::size_t>(node) < m.Nodes.size();
}

bool shipDrawHasNodesAndPlates(const BeamModel& m)
{
  return m.Nodes.size() > 1 && m.Plates.size() > 1;
}

// A node reference counts when both its panel and its node number are set.
bool shipDrawNodeGiven(const NodeRef& ref)
{
  return ref.Ipan > 0 && ref.Inod > 0;
}

void shipDrawRectangle(PolyShape& shape, float x1, float y1, float x2, float y2)
{
  shape.Points.clear();
  poly::AddPoint(shape, x1, y1);
  poly::AddPoint(shape, x2, y1);
  poly::AddPoint(shape, x2, y2);
  poly::AddPoint(shape, x1, y2);
}

// The profile of a transverse beam at x, hanging from the height z of its
// start node: the beam model's plates across the ship's length axis,
// mirrored unless the model is not symmetric; a square for a model without
// nodes or plates.
PolyShape shipDrawProfileBeam(const DaririvModel& model, const DaririvHold& hold, const TransBeam& beam, float x)
{
  PolyShape shape;
  const BeamModel* m = shipDrawBeamModel(model, beam);
  if (!m)
    return shape;
  const float z = shipDrawNodeGiven(beam.StartNode) ? FIke2::GetNode(hold.Section, beam.StartNode).z : 0.0f;
  if (!shipDrawHasNodesAndPlates(*m)) {
    // The half-side is 16 × Shear, at most 2.5: a Shear of 0.05 gives 0.8, so a square of 1.6
    // hanging below z.
    const float s = std::min(32.0f * m->Shear / 2.0f, 2.5f);
    shipDrawRectangle(shape, x - s, z, x + s, z - 2.0f * s);
    return shape;
  }
  // The highest node is brought to the height z. With nodes from 0 to 1.2 and z = 10, the profile
  // reaches from 10 down to 8.8.
  float zt = -1e38f;
  for (std::size_t i = 1; i < m->Nodes.size(); ++i)
    zt = std::max(zt, m->Nodes[i].Z);
  auto add = [&](std::int16_t node, float side) {
    const BeamNode& n = m->Nodes[static_cast<std::size_t>(node)];
    poly::AddPoint(shape, x + side * n.Y, z + n.Z - zt);
  };
  // A plate naming a node the model does not have draws nothing.
  for (std::size_t p = 1; p < m->Plates.size(); ++p) {
    const BeamPlate& plate = m->Plates[p];
    if (!shipDrawNamesNode(*m, plate.Start) || !shipDrawNamesNode(*m, plate.End))
      continue;
    add(plate.Start, 1.0f);
    add(plate.End, 1.0f);
  }
  // The mirrored half is walked from the last plate to the first, with End before Start, so the
  // outline carries on from where the first half stopped instead of jumping back.
  if (m->NotSym == SuiteFalse)
    for (std::size_t p = m->Plates.size() - 1; p >= 1; --p) {
      const BeamPlate& plate = m->Plates[p];
      if (!shipDrawNamesNode(*m, plate.Start) || !shipDrawNamesNode(*m, plate.End))
        continue;
      add(plate.End, -1.0f);
      add(plate.Start, -1.0f);
    }
  return shape;
}

// The outline side (from point i to the next) on which the point lies, the
// last one found; -1 when none.
int shipDrawSideOf(const PolyShape& outline, const PolyShape::Point& p)
{
  // A point on a corner belongs to two sides, and the higher index wins. The modulo below makes
  // the last side run back to point 0.
  int side = -1;
  const std::size_t n = outline.Points.size();
  for (std::size_t i = 0; i < n; ++i) {
    const PolyShape::Point& a = outline.Points[i];
    const PolyShape::Point& b = outline.Points[(i + 1) % n];
    if (ZqUtil32::IsPointInSegment(a.x, a.y, b.x, b.y, p.x, p.y, 0.001f))
      side = static_cast<int>(i);
  }
  return side;
}

// The outline's points from the end of side `from` to the start of side
// `to`, going past the last point back to the first.
void shipDrawOutlinePointsBetween(PolyShape& region, const PolyShape& outline, int from, int to)
{
  const int n = static_cast<int>(outline.Points.size());
  // Equal sides have no outline corner between them, and a negative side means the point was not
  // found on the outline; either way the region gets a straight line.
  if (from < 0 || to < 0 || from == to)
    return;
  // With 9 points, going from side 7 to side 1 adds points 8, 0 and 1. The loop ends because `to`
  // is itself a valid point index.
  for (int i = (from + 1) % n;; i = (i + 1) % n) {
    region.Points.push_back(outline.Points[static_cast<std::size_t>(i)]);
    if (i == to)
      break;
  }
}

} // namespace

// One state lives for the whole program, created at the first call; the overload without a state
// argument works on it.
ShipDraw::ShipViewState& ShipDraw::viewState()
{
  static ShipViewState state;
  return state;
}

void ShipDraw::ComputeShipGeometry(DaririvModel& model, const BsdRecord& bsd, bool currentOnly)
{
  ComputeShipGeometry(model, bsd, currentOnly, viewState());
}

void ShipDraw::ComputeShipGeometry(DaririvModel& model, const BsdRecord& bsd, bool currentOnly, ShipViewState& state)
{
  Outils::MouseWait();
  // Set before the early return below, so the change is signalled even when the data are
  // incomplete and only the old outline and frames have been cleared.
  state.ShipGeometryChanged = true;
  if (!currentOnly) {
    state.HullOutline = PolyShape{};
    state.FrameX = Outils::FrameArray{};
    state.FrameTable = Outils::FrameArray{};
    if (!FiBSD2000::IsBsdComplete(bsd)) {
      Outils::MouseDefault();
      return;
    }
    Outils::ComputeFramePositions(bsd, state.FrameTable, state.FrameX);
    const float L = bsd.Sd[1];
    // The range leaves at least L/40 beyond each end. For L = 200 and a first frame at -3, xmin is
    // -5 and xmax at least 205; a first frame at -8 gives -8 and at least 208.
    if (state.FrameX.isDimensioned()) {
      state.xmin = std::min(state.FrameX(state.FrameX.lower), -L / 40.0f);
      state.xmax = std::max(state.FrameX(state.FrameX.upper()), L - state.xmin);
    } else {
      state.xmin = -L / 40.0f;
      state.xmax = L - state.xmin;
    }
    GetViewRange(bsd, ProfileView, state.lower, state.upper);
    BuildShipOutline(state.HullOutline, ProfileView, L, state.lower, state.upper, state.xmin, state.xmax);
  }
  // The profile shapes are clipped to the hull outline, so they have to come after it is built.
  ComputeHoldShapes(model, ProfileView, state, currentOnly);
  ComputeHoldShapes(model, SectionView, state, currentOnly);
  Outils::MouseDefault();
}

void ShipDraw::GetViewRange(const BsdRecord& bsd, int view, float& lower, float& upper)
{
  lower = 0.0f;
  upper = view == ProfileView ? bsd.Sd[5] : 0.0f;
}

void ShipDraw::BuildShipOutline(PolyShape& outline, int view, float L, float lower, float upper, float xmin, float xmax)
{
  outline.Points.clear();
  if (view != ProfileView)
    return;
  // The intermediate heights are fractions of H counted from 0, which fits because GetViewRange
  // gives 0 as the lower limit.
  const float H = upper - lower;
  // For L = 200, xmin = -5 and xmax = 205, a is about 4.17 and f is 1.25. The bottom then starts
  // at 8.33, and the fore end steps back through 203.75 and 202.5 to 201.25. The side from the
  // last point to the first closes the bottom.
  const float a = std::fabs(xmin / 1.2f);
  const float f = std::fabs(xmax - L) / 4.0f;
  poly::AddPoint(outline, 2.0f * a, lower);
  poly::AddPoint(outline, a, H / 2.0f);
  poly::AddPoint(outline, xmin, 3.0f * H / 5.0f);
  poly::AddPoint(outline, xmin, upper);
  poly::AddPoint(outline, xmax, upper);
  poly::AddPoint(outline, xmax - f, 0.8f * H);
  poly::AddPoint(outline, xmax - 2.0f * f, 0.1f * H);
  poly::AddPoint(outline, xmax - 3.0f * f, lower);
  poly::AddPoint(outline, L, lower);
}

void ShipDraw::ComputeHoldShapes(DaririvModel& model, int view, const ShipViewState& state, bool currentOnly)
{
  // The size is cast to int before subtracting, so an empty list gives -1 and the loop does not
  // run.
  const int holds = static_cast<int>(model.Holds.size()) - 1;
  for (int h = 1; h <= holds; ++h) {
    // The loop variable jumps straight to the current hold, and the break at the end keeps it from
    // going on to the next ones.
    if (currentOnly && model.CurrentHold >= 1 && model.CurrentHold <= holds)
      h = model.CurrentHold;
    if (view == SectionView) {
      ComputeSectionViewShapes(model, h);
    } else {
      DaririvHold& hold = model.Holds[static_cast<std::size_t>(h)];
      HoldPickShapes& shapes = hold.PickShapes[static_cast<std::size_t>(view)];
      // The region is clipped to the drawing range on copies of the hold's
      // limits: the hold itself keeps its own.
      const float xst = std::max(hold.Xst, state.xmin), xend = std::min(hold.Xend, state.xmax);
      if (hold.Xend - hold.Xst < 0.001f)
        shapes.Region = PolyShape{};
      else
        ComputeHoldRegion(xst, xend, shapes.Region, state.HullOutline, state.lower, state.upper);
      // The sizes are unsigned, so subtracting 1 from an empty list would wrap round to a huge
      // count.
      const std::size_t transverse = hold.TransBeams.empty() ? 0 : hold.TransBeams.size() - 1;
      const std::size_t longitudinal = hold.LongBeams.empty() ? 0 : hold.LongBeams.size() - 1;
      shapes.Beams.clear();
      // Both kinds of beam share one list, transverse ones first: with 3 transverse beams,
      // longitudinal beam 2 is at 5. ComputeSectionViewShapes numbers them the same way, so an
      // index means the same beam in both views.
      if (transverse + longitudinal > 0)
        shapes.Beams.resize(transverse + longitudinal + 1);
      for (std::size_t b = 1; b <= transverse; ++b)
        shapes.Beams[b] = shipDrawProfileBeam(model, hold, hold.TransBeams[b], hold.Xend);
      for (std::size_t l = 1; l <= longitudinal; ++l) {
        const LongBeam& beam = hold.LongBeams[l];
        // A negative area counts as 0, since its square root would not be a number. An area of
        // 0.04 gives a depth of 0.8.
        const float d = 4.0f * std::sqrt(std::max(beam.Area, 0.0f));
        shipDrawRectangle(shapes.Beams[transverse + l], hold.Xst, beam.Z, hold.Xend, beam.Z - d);
      }
    }
    if (currentOnly)
      break;
  }
}

void ShipDraw::ComputeHoldRegion(float xst, float xend, PolyShape& region, const PolyShape& outline, float lower, float upper)
{
  PolyShape rectangle;
  // When either end misses the outline, all four heights are replaced by the full range, including
  // those of an end that was cut.
  if (!HoldLimitRectangle(outline, xst, xend, rectangle)) {
    rectangle.Points[0].y = upper;
    rectangle.Points[1].y = upper;
    rectangle.Points[2].y = lower;
    rectangle.Points[3].y = lower;
  }
  ClipRectangleToOutline(region, outline, rectangle);
  poly::ComputeCentroid(region);
}

bool ShipDraw::HoldLimitRectangle(const PolyShape& outline, float xst, float xend, PolyShape& rectangle)
{
  // The corners run aft top, fore top, fore bottom, aft bottom. ClipRectangleToOutline relies on
  // this order, which goes round in the same sense as the hull outline.
  rectangle.Points.assign(4, PolyShape::Point{});
  rectangle.Points[0].x = xst;
  rectangle.Points[1].x = xend;
  rectangle.Points[2].x = xend;
  rectangle.Points[3].x = xst;
  std::vector<float> aft, fore;
  const bool cutAft = poly::CutAtAbscissa(outline, xst, 1, aft);
  const bool cutFore = poly::CutAtAbscissa(outline, xend, 1, fore);
  if (cutAft) {
    // An abscissa can cut the outline more than twice; only the highest and lowest cuts are kept.
    rectangle.Points[0].y = *std::max_element(aft.begin(), aft.end());
    rectangle.Points[3].y = *std::min_element(aft.begin(), aft.end());
  }
  if (cutFore) {
    rectangle.Points[1].y = *std::max_element(fore.begin(), fore.end());
    rectangle.Points[2].y = *std::min_element(fore.begin(), fore.end());
  }
  return cutAft && cutFore;
}

void ShipDraw::ClipRectangleToOutline(PolyShape& region, const PolyShape& outline, const PolyShape& rectangle)
{
  if (poly::IsEmpty(outline) || rectangle.Points.size() < 4)
    return;
  int side[4];
  for (int c = 0; c < 4; ++c)
    side[c] = shipDrawSideOf(outline, rectangle.Points[static_cast<std::size_t>(c)]);
  region.Points.clear();
  region.Points.push_back(rectangle.Points[0]);
  // Outline corners between two rectangle corners are inserted so the region follows the hull.
  // With the outline for L = 200 above, a hold from 0 to 50 has its fore bottom on side 8 and its
  // aft bottom on side 1, so points 0 and 1 go between them. Its two top corners share side 3 and
  // add nothing.
  shipDrawOutlinePointsBetween(region, outline, side[0], side[1]);
  region.Points.push_back(rectangle.Points[1]);
  region.Points.push_back(rectangle.Points[2]);
  shipDrawOutlinePointsBetween(region, outline, side[2], side[3]);
  region.Points.push_back(rectangle.Points[3]);
}

void ShipDraw::ComputeSectionViewShapes(DaririvModel& model, int h)
{
  DaririvHold& hold = model.Holds[static_cast<std::size_t>(h)];
  HoldPickShapes& shapes = hold.PickShapes[SectionView];
  float s = hold.Section.Main.SdX[3] / 100.0f;
  if (Outils::IsZero(s))
    s = 0.3f;
  const NodeRef* elongation[] = {&hold.ElongNode1, &hold.ElongNode2};
  for (int k = 1; k <= 2; ++k) {
    PolyShape& marker = shapes.HatchNodes[static_cast<std::size_t>(k)];
    // Emptied before the node is tested, so an elongation node that is no longer set leaves no old
    // marker.
    marker = PolyShape{};
    const NodeRef& ref = *elongation[k - 1];
    if (!shipDrawNodeGiven(ref))
      continue;
    const NodeRecord node = FIke2::GetNode(hold.Section, ref);
    poly::AddPoint(marker, node.y - s, node.z - s);
    poly::AddPoint(marker, node.y - s, node.z + s);
    poly::AddPoint(marker, node.y + s, node.z + s);
    poly::AddPoint(marker, node.y + s, node.z - s);
  }
  const std::size_t transverse = hold.TransBeams.empty() ? 0 : hold.TransBeams.size() - 1;
  const std::size_t longitudinal = hold.LongBeams.empty() ? 0 : hold.LongBeams.size() - 1;
  shapes.Beams.clear();
  if (transverse + longitudinal == 0)
    return;
  shapes.Beams.resize(transverse + longitudinal + 1);
  // A beam end without a node takes the previous beam's end.
  float y1 = 0.0f, z1 = 0.0f, y2 = 0.0f, z2 = 0.0f;
  for (std::size_t b = 1; b <= transverse; ++b) {
    const TransBeam& beam = hold.TransBeams[b];
    const BeamModel* m = shipDrawBeamModel(model, beam);
    // Without a beam model both heights stay 0 and the shape collapses to a line between the two
    // beam ends.
    float zmin = 0.0f, zmax = 0.0f;
    if (m && m->Nodes.size() > 1) {
      zmin = 1e38f;
      zmax = -1e38f;
      for (std::size_t i = 1; i < m->Nodes.size(); ++i) {
        zmin = std::min(zmin, m->Nodes[i].Z);
        zmax = std::max(zmax, m->Nodes[i].Z);
      }
    } else if (m) {
      // A Shear of 0.05 gives a height of 1.6; 0.1 would give 3.2 and is held at 2.5.
      zmax = std::min(32.0f * m->Shear, 2.5f);
    }
    if (shipDrawNodeGiven(beam.StartNode)) {
      const NodeRecord node = FIke2::GetNode(hold.Section, beam.StartNode);
      y1 = node.y;
      z1 = node.z;
    }
    // The end node is read only when SymFlag is 1. Otherwise the beam runs level from its start
    // node to y = 0.
    if (hold.Section.Main.SymFlag == 1) {
      if (shipDrawNodeGiven(beam.EndNode)) {
        const NodeRecord node = FIke2::GetNode(hold.Section, beam.EndNode);
        y2 = node.y;
        z2 = node.z;
      }
    } else {
      y2 = 0.0f;
      z2 = z1;
    }
    const float d = zmax - zmin;
    PolyShape& shape = shapes.Beams[b];
    // The nodes give the top edge and the depth d is taken downwards at each end, so a beam with
    // ends at different heights becomes a slanted band.
    poly::AddPoint(shape, y2, z2 - d);
    poly::AddPoint(shape, y1, z1 - d);
    poly::AddPoint(shape, y1, z1);
    poly::AddPoint(shape, y2, z2);
  }
  for (std::size_t l = 1; l <= longitudinal; ++l) {
    const LongBeam& beam = hold.LongBeams[l];
    // Here r is half the side: an area of 0.04 gives r = 0.2, a square of 0.4 centred on the
    // beam's Y and hanging from its Z.
    const float r = std::sqrt(std::max(beam.Area, 0.0f));
    shipDrawRectangle(shapes.Beams[transverse + l], beam.Y - r, beam.Z, beam.Y + r, beam.Z - 2.0f * r);
  }
}
