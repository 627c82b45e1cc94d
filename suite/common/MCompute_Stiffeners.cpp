// Stiffeners placed group by group along their panel (foot, web and flange
// line), the checks of the groups, and the editing of the group list.

#include "DLL_GrKesp.h"
#include "GrKesp_Geometry.h"
#include "MCompute.h"
#include "MHyperShared.h"
#include "Outils.h"
#include "ZqUtil32.h"

#include <cmath>
#include <exception>

namespace {
using MCompute::usable;

// Gives -1, 0 or 1; zero has no sign and yields 0.
float signOf(float value)
{
  return static_cast<float>((value > 0.0f) - (value < 0.0f));
}

struct Point
{
  float y = 0.0f, z = 0.0f;
};

// What stops the placing of a group: its remaining stiffeners get placeholder
// positions with this status.
struct GroupStopped
{
  // Written as CalcErr to the stiffener that failed and to all those after it in the group.
  std::int32_t status;
};

// The piece that holds a placed stiffener: its end points and the node that
// describes it.
struct HoldingPiece
{
  Point p1, p2;
  // Points into the panel's own node list, so it holds only as long as that list is not resized.
  const NodeRecord* node = nullptr;
};

// n is the number of the node ending the piece and must be at least 2, since node n - 1 is read as
// its start. On a corrugated piece the end points are narrowed to the fold that holds (y, z),
// while the node stays the same.
HoldingPiece holdingPiece(const PanelRecord& panel, int n, float y, float z, std::int16_t absNo, std::int16_t g, std::int16_t i,
                          float tolerance)
{
  const int last = usable(panel.Nnode, panel.Nodes);
  auto pieceEnding = [&](int k) {
    const NodeRecord& a = panel.Nodes[std::size_t(k - 1)];
    const NodeRecord& b = panel.Nodes[std::size_t(k)];
    return HoldingPiece{{a.y, a.z}, {b.y, b.z}, &b};
  };
  HoldingPiece piece = pieceEnding(n);
  // On a node ending a piece of no length, the next piece gives the direction.
  if (ZqUtil32::IsSamePoint(piece.p1.y, piece.p1.z, piece.p2.y, piece.p2.z, tolerance) && n < last)
    piece = pieceEnding(n + 1);
  // If the piece still has no length there is no direction for the web, and the normal would be
  // divided by zero, so the group stops here.
  if (ZqUtil32::IsSamePoint(piece.p1.y, piece.p1.z, piece.p2.y, piece.p2.z, tolerance)) {
    MHyperShared::TraceMessage(1058, {"", int(absNo), int(g), int(i)});
    throw GroupStopped{MCompute::NotPlaced};
  }
  // The web must stand on the fold under the stiffener, not on the straight line between the two
  // nodes.
  if (piece.node->Shape.Cur == NodeShape::Corrugation) {
    const CorrugationRecord* corrugation = piece.node->Shape.Corr ? &*piece.node->Shape.Corr : nullptr;
    // Each segment reads points j and j + 1, so the count is held to one less than the number of
    // points: Ncorr 8 with 7 points gives 6. Without corrugation data it is 0, and the error below
    // follows.
    const int segments = corrugation ? std::min<int>(corrugation->Ncorr, static_cast<int>(corrugation->Points.size()) - 1) : 0;
    for (int j = 0; j < segments; ++j) {
      const CorrugationPoint& a = corrugation->Points[std::size_t(j)];
      const CorrugationPoint& b = corrugation->Points[std::size_t(j + 1)];
      if (ZqUtil32::IsPointInSegment(a.Y, a.Z, b.Y, b.Z, y, z, tolerance)) {
        piece.p1 = {a.Y, a.Z};
        piece.p2 = {b.Y, b.Z};
        return piece;
      }
    }
    DLL_GrKesp::ShowErrorRes(1000, {int(absNo), int(i)});
    throw GroupStopped{MCompute::PanelEnded};
  }
  return piece;
}

// Web height and flange breadth in metres; u stands in for a missing height.
void webAndFlange(const ScantlingRecord& scant, float unit, std::int16_t i, std::int16_t absNo, float& h, float& f)
{
  switch (scant.Type) {
  case 3:
    // For this type the flange thickness is taken off the height: hweb 300 and tflan 15 give
    // 0.285.
    h = (scant.hweb - scant.tflan) * 0.001f;
    break;
  case 0:
    MHyperShared::TraceMessage(1087, {int(i), int(absNo)});
    h = unit;
    break;
  case 5:
    h = unit;
    break;
  default:
    h = scant.hweb * 0.001f;
  }
  // Catches zero and negative heights as well. The height is a divisor when the flange is placed,
  // so it must not stay at zero.
  if (h < 0.001f)
    h = unit;
  // Types 2 and 5 do not read hflan: their breadth is a quarter of the height, so 0.2 gives 0.05.
  // For the others, hflan 100 gives 0.1.
  f = (scant.Type == 2 || scant.Type == 5) ? h / 4.0f : scant.hflan * 0.001f;
}

// Steps from the start point along the panel to the foot, then builds the web and the flange line
// on it. A GroupStopped thrown on the way ends the whole group. web comes in holding the previous
// stiffener's vector and goes out with this one's.
void placeStiffener(MCompute::PanelList& panels, std::int16_t i, std::int16_t g, std::int16_t k, StiffGroupRecord& group, float unit,
                    float tolerance, Point& web)
{
  PanelRecord& panel = panels[std::size_t(i)];
  StiffenerRecord& st = group.Stiffeners[std::size_t(k)];
  MCompute::ItemPoint start;
  // For the first stiffener this may also fill in the group's starting node, which is stored in
  // the panel's group list.
  MCompute::GetItemStartPoint(panels, i, g, k, start, tolerance);
  // The first stiffener is offset from the group's start by Start, the later ones from their
  // predecessor by Spac.
  const float distance = k == 1 ? group.Start : group.Spac;
  st.CalcErr = MCompute::Placed;
  st.AbsNo = GrKesp::AbsStiff(panel, g, k);

  std::int16_t n = 0;
  float s = 0.0f, y = 0.0f, z = 0.0f;
  const bool found = GrKesp::ComputePointFromYZ(panel, start.y, start.z, distance, group.Cot, s, y, z, &n, tolerance);
  // A piece number beyond the last node means that the step ran off the end of the panel.
  if (n > panel.Nnode) {
    MHyperShared::TraceMessage(1040, {int(i)});
    throw GroupStopped{MCompute::PanelEnded};
  }
  // holdingPiece reads node n - 1, so a piece number below 2 cannot be used even when a point was
  // found.
  if (!found || n < 2) {
    MHyperShared::TraceMessage(1059, {int(st.AbsNo), int(i)});
    throw GroupStopped{MCompute::PanelEnded};
  }
  // Stiffeners must advance along the panel; a foot that falls before its start point stops the
  // group.
  if (s < start.S) {
    MHyperShared::TraceMessage(1060, {int(st.AbsNo), int(i)});
    throw GroupStopped{MCompute::NotPlaced};
  }
  const HoldingPiece piece = holdingPiece(panel, n, y, z, st.AbsNo, g, i, tolerance);

  float h = 0.0f, f = 0.0f;
  webAndFlange(st.Scant, unit, i, st.AbsNo, h, f);
  StiffenerCalc& c = st.Calc;
  c.Y = y;
  c.Z = z;
  c.S = s;

  // The web: normal to the plating on the stiffener's side, or parallel to
  // an axis; where no direction can be told the previous one is kept.
  const float sigma = group.Side == 1 ? 1.0f : -1.0f;
  const NodeShape& shape = piece.node->Shape;
  switch (group.Dir) {
  case 0:
    if (shape.Cur == NodeShape::Straight || shape.Cur == NodeShape::Corrugation) {
      const float length = ZqUtil32::Distance(piece.p1.y, piece.p1.z, piece.p2.y, piece.p2.z);
      // The direction of the piece is turned a quarter turn and scaled to length h. A piece from
      // (0, 0) to (4, 0) with h 0.3 on side 1 gives a web of (0, 0.3).
      web = {(piece.p1.z - piece.p2.z) * sigma * h / length, (piece.p2.y - piece.p1.y) * sigma * h / length};
    } else if ((shape.Cur == NodeShape::Arc || shape.Cur == NodeShape::TangentCircle) && shape.R != 0.0f) {
      // On a circle the normal is the radius: for side 1 and a positive R the web points to the
      // centre. With centre (0, 0), R 2, foot (2, 0) and h 0.2 it is (-0.2, 0). A zero radius
      // skips this and keeps the previous web.
      web = {(y - shape.cY) * -sigma * h / shape.R, (z - shape.cZ) * -sigma * h / shape.R};
    }
    break;
  case 1:
    // The web lies along y, with the sign the true normal would have: on a piece rising in z, side
    // 1 gives (-h, 0).
    web = {-signOf(piece.p2.z - piece.p1.z) * h * sigma, 0.0f};
    break;
  case 2:
    // The web lies along z, again on the normal's side: on a piece running towards greater y, side
    // 1 gives (0, h).
    web = {0.0f, signOf(piece.p2.y - piece.p1.y) * h * sigma};
    break;
  default:
    break;
  }
  c.YTop = y + web.y;
  c.ZTop = z + web.z;

  const float dY = web.y, dZ = web.z;
  switch (st.Scant.Type) {
  case 1:
    break; // a flat bar has no flange
  case 4: {
    // The web vector turned a quarter turn has length h, so this ratio leaves half the breadth on
    // each side: with h 0.4 and f 0.1 it is 0.125, which gives an offset of 0.05.
    const float half = f / h / 2.0f; // centred on the web
    c.YFl[1] = c.YTop - dZ * half;
    c.ZFl[1] = c.ZTop + dY * half;
    c.YFl[2] = c.YTop + dZ * half;
    c.ZFl[2] = c.ZTop - dY * half;
    break;
  }
  case 2:
  case 3:
  case 5: {
    // The web vector already contains sigma, so multiplying by it again cancels it: the flange
    // points the same way along the panel on either side of the plating, and only group.Flange
    // reverses it. With web (0, 0.3), side 1, Flange 1 and f 0.1, the flange ends 0.1 further
    // along y.
    const float side = -sigma * static_cast<float>(group.Flange) * f / h;
    c.YFl[1] = c.YTop - dZ * side;
    c.ZFl[1] = c.ZTop + dY * side;
    if (st.Scant.Type == 2) { // the bulb at three quarters of the web
      c.YFl[2] = y + dY - dY / 4.0f;
      c.ZFl[2] = z + dZ - dZ / 4.0f;
    } else {
      // A flange on one side has a single free end, so both points are the same.
      c.YFl[2] = c.YFl[1];
      c.ZFl[2] = c.ZFl[1];
    }
    break;
  }
  default:
    // Other types get a short mark on the opposite side of the plating from the web, a third of
    // its height long: 0.1 for a web of 0.3.
    c.YFl[1] = c.YFl[2] = y - dY / 3.0f;
    c.ZFl[1] = c.ZFl[2] = z - dZ / 3.0f;
  }

  // Types outside 3 to 5 carry no flange dimensions of their own, so values left from an earlier
  // type are cleared. The bulb loses nothing by it, as its breadth is derived from the height.
  if (st.Scant.Type < 3 || st.Scant.Type > 5) {
    st.Scant.hflan = 0.0f;
    st.Scant.tflan = 0.0f;
  } else if (st.Scant.Type == 5) {
    // Type 5 gets this status without a message. Its positions above are filled in all the same.
    st.CalcErr = MCompute::FlangeMissing;
  } else if (Outils::IsZero(st.Scant.hflan) || Outils::IsZero(st.Scant.tflan)) {
    st.CalcErr = MCompute::FlangeMissing;
    MHyperShared::TraceMessage(1084, {int(i), int(st.AbsNo)});
  }
  MCompute::EraseIfEmpty(st);
}
} // namespace

// Groups are placed in ascending order because a group without a starting node begins at the last
// stiffener of the group before it. The checks come last, as they compare the abscissas of all the
// groups.
void MCompute::ComputePanelStiffeners(SectionRecord& section, std::int16_t i, float unit, float tolerance)
{
  if (i < 1 || i >= static_cast<int>(section.Panels.size()))
    return;
  PanelRecord& panel = section.Panels[std::size_t(i)];
  for (int g = 1; g <= usable(panel.Nstigr, panel.Groups); ++g)
    ComputeStiffGroup(i, static_cast<std::int16_t>(g), section.Panels, panel.Groups[std::size_t(g)], unit, tolerance);
  CheckStiffGroups(i, section.Panels, tolerance);
}

void MCompute::ComputeStiffGroup(std::int16_t i, std::int16_t g, PanelList& panels, StiffGroupRecord& group, float unit, float tolerance)
{
  const int count = usable(group.Nstiff, group.Stiffeners);
  if (count == 0) {
    // An empty group is only reported; the groups after it are still placed.
    MHyperShared::TraceMessage(1079, {int(i), int(g)});
    return;
  }
  Point web; // kept from one stiffener to the next
  for (int k = 1; k <= count; ++k) {
    try {
      placeStiffener(panels, i, g, static_cast<std::int16_t>(k), group, unit, tolerance, web);
    } catch (const GroupStopped& stop) {
      // Stiffener k itself is among those given placeholders, and the group ends here because each
      // later stiffener would start from one that has no true place.
      PlaceRemainingStiffeners(group, static_cast<std::int16_t>(k), stop.status);
      return;
    } catch (const std::exception& failure) {
      MHyperShared::TraceMessage(1041, {std::string(failure.what()), int(i), int(g)});
      // Any other failure marks this stiffener alone. The loop goes on, and the next one starts
      // from whatever position this one holds.
      group.Stiffeners[std::size_t(k)].CalcErr = NotPlaced;
    }
  }
}

// Finds the point from which the distance to stiffener k is measured. A stiffener after the first
// starts from its predecessor, the first one from the group's node, and without a node from the
// end of the previous group.
void MCompute::GetItemStartPoint(PanelList& panels, std::int16_t i, std::int16_t g, std::int16_t k, ItemPoint& point, float tolerance)
{
  PanelRecord& panel = panels[std::size_t(i)];
  if (g < 1 || g >= static_cast<int>(panel.Groups.size())) {
    point = {};
    return;
  }
  StiffGroupRecord& group = panel.Groups[std::size_t(g)];
  // The first group has no group before it to continue from, so it is given node 1 of its own
  // panel. This is written to the group and stays there.
  if (g <= 1 && group.Inod == 0) {
    group.Ipan = i;
    group.Inod = 1;
  }
  if (k > 1) {
    const StiffenerCalc& c = group.Stiffeners[std::size_t(k - 1)].Calc;
    point = {c.Y, c.Z, c.S};
    return;
  }
  if (group.Inod != 0) {
    // The point stays at the origin when the reference matches no panel or node.
    point = {};
    if (group.Ipan >= 1 && group.Ipan < static_cast<int>(panels.size())) {
      const PanelRecord& other = panels[std::size_t(group.Ipan)];
      if (group.Inod <= usable(other.Nnode, other.Nodes)) {
        const NodeRecord& node = other.Nodes[std::size_t(group.Inod)];
        point.y = node.y;
        point.z = node.z;
      }
    }
    std::int16_t piece = 0;
    // Only y and z come from the node. The abscissa has to be measured on the panel that carries
    // the group, since the node may lie on another.
    GrKesp::YZToS(panel, point.y, point.z, point.S, &piece, tolerance);
    return;
  }
  const StiffGroupRecord& previous = panel.Groups[std::size_t(g - 1)];
  // A previous group with an empty list gives a zeroed point.
  const StiffenerCalc& c = previous.Stiffeners.empty() ? StiffenerCalc{}
                                                       : previous.Stiffeners[std::size_t(usable(previous.Nstiff, previous.Stiffeners))].Calc;
  point = {c.Y, c.Z, c.S};
}

// Each placeholder is shifted by 0.5 in y and z from the one before: if stiffener 3 stands at Y
// 2.0 and placing stops at 4, then 4 gets 2.5 and 5 gets 3.0. The abscissa S is copied without a
// shift, so all of them share that of the last one placed. For k = 1 the unused slot 0 is the
// base.
void MCompute::PlaceRemainingStiffeners(StiffGroupRecord& group, std::int16_t k, std::int32_t status)
{
  for (int m = std::max<int>(k, 1); m <= usable(group.Nstiff, group.Stiffeners); ++m) {
    StiffenerCalc c = group.Stiffeners[std::size_t(m - 1)].Calc;
    for (float* value : {&c.Y, &c.Z, &c.YTop, &c.ZTop, &c.YFl[1], &c.YFl[2], &c.ZFl[1], &c.ZFl[2]})
      *value += 0.5f;
    group.Stiffeners[std::size_t(m)].Calc = c;
    group.Stiffeners[std::size_t(m)].CalcErr = status;
  }
}

// Drops the fatigue data, not the stiffener: a record whose CoTyp is 0 is removed so that it reads
// as absent.
void MCompute::EraseIfEmpty(StiffenerRecord& stiffener)
{
  if (stiffener.Fatigue && stiffener.Fatigue->CoTyp == 0)
    stiffener.Fatigue.reset();
}

// Finds the span of abscissas each group covers, then reports groups on the same side that overlap
// and groups numbered against their order along the panel. Nothing is changed.
void MCompute::CheckStiffGroups(std::int16_t i, const PanelList& panels, float tolerance)
{
  if (i < 1 || i >= static_cast<int>(panels.size()))
    return;
  const PanelRecord& panel = panels[std::size_t(i)];
  const int groups = usable(panel.Nstigr, panel.Groups);
  if (groups == 0)
    return;
  // The starting bounds are chosen so that the first abscissa replaces both. Slot 0 is unused, as
  // in the lists themselves.
  std::vector<float> smin(std::size_t(groups) + 1, 9999.0f), smax(std::size_t(groups) + 1, -1.0f);
  std::vector<bool> tested(std::size_t(groups) + 1, false);
  for (int g = 1; g <= groups; ++g) {
    const StiffGroupRecord& group = panel.Groups[std::size_t(g)];
    const int count = usable(group.Nstiff, group.Stiffeners);
    for (int k = 1; k <= count; ++k) {
      const StiffenerRecord& st = group.Stiffeners[std::size_t(k)];
      // Only this status rules a group out. Stiffeners marked NotPlaced still count, with the
      // abscissa they hold.
      if (st.CalcErr == PanelEnded) {
        smin[std::size_t(g)] = smax[std::size_t(g)] = -1.0f;
        break;
      }
      // Both bounds are tested: a group of one stiffener spans its abscissa.
      smin[std::size_t(g)] = std::min(smin[std::size_t(g)], st.Calc.S);
      smax[std::size_t(g)] = std::max(smax[std::size_t(g)], st.Calc.S);
    }
    // A group not placed to its end, or without stiffeners, is left out.
    tested[std::size_t(g)] = count > 0 && smin[std::size_t(g)] != -1.0f;
  }
  for (int g1 = 1; g1 <= groups; ++g1)
    for (int g2 = g1 + 1; g2 <= groups; ++g2) {
      if (!tested[std::size_t(g1)] || !tested[std::size_t(g2)])
        continue;
      // Spans that merely touch count as overlapping: 1.0 to 3.0 and 3.0 to 5.0 are reported.
      // Groups on opposite sides of the plating may share a span.
      if (smax[std::size_t(g1)] - smin[std::size_t(g2)] >= -tolerance && smin[std::size_t(g1)] - smax[std::size_t(g2)] <= tolerance &&
          panel.Groups[std::size_t(g1)].Side == panel.Groups[std::size_t(g2)].Side)
        MHyperShared::TraceMessage(1078, {int(i), g1, g2});
    }
  for (int g = 2; g <= groups; ++g)
    if (tested[std::size_t(g)] && tested[std::size_t(g - 1)] && smax[std::size_t(g)] < smin[std::size_t(g - 1)])
      MHyperShared::TraceMessage(1080, {int(i), g});
}

// Fills a new group from the section's current panel and that panel's CurGroup, so the caller must
// set CurGroup first.
void MCompute::InitStiffGroup(StiffGroupRecord& group, const SectionRecord& section)
{
  // Start and spacing follow the size of the drawing: a width of 30 gives 1.2.
  const float spacing = Outils::RoundTo(section.DrawWidth / 25.0f, 1);
  const bool firstGroup = section.CurPanel >= 1 && section.CurPanel < static_cast<int>(section.Panels.size()) &&
                          section.Panels[std::size_t(section.CurPanel)].CurGroup == 1;
  // The first group is tied to node 1. Any other gets 0, which makes it continue from the last
  // stiffener of the group before.
  group.Inod = firstGroup ? 1 : 0;
  group.Cot = GrKesp::ByS;
  group.Dir = 0;
  group.Side = 1;
  group.Flange = 1;
  group.Start = spacing;
  group.Spac = spacing;
  group.Ipan = section.CurPanel;
  // The list must be sized before slot 1 is written below.
  SuiteList::resize(group.Nstiff, group.Stiffeners, 1);
  group.Stiffeners[1].Beff = -1;
  group.Stiffeners[1].Scant.Type = 0;
}

namespace {
// Applies change to both group limits of every zone. The limits are passed by reference, so change
// can rewrite them in place.
template <class Zone> void forEachGroupLimit(std::vector<Zone>& zones, std::int16_t count, auto&& change)
{
  for (int n = 1; n <= usable(count, zones); ++n) {
    change(zones[std::size_t(n)].Igrp1);
    change(zones[std::size_t(n)].Igrp2);
  }
}
} // namespace

// n may be one past the last group, which appends. Zone limits are renumbered so that they still
// name the same groups as before.
void MCompute::InsertStiffGroup(SectionRecord& section, std::int16_t i, std::int16_t n)
{
  if (i < 1 || i >= static_cast<int>(section.Panels.size()))
    return;
  PanelRecord& panel = section.Panels[std::size_t(i)];
  const int count = usable(panel.Nstigr, panel.Groups);
  if (n < 1 || n > count + 1)
    return;
  SuiteList::resize(panel.Nstigr, panel.Groups, static_cast<std::int16_t>(count + 1));
  // Moving from the top down keeps each group from being overwritten before it has been moved.
  for (int g = count + 1; g > n; --g)
    panel.Groups[std::size_t(g)] = std::move(panel.Groups[std::size_t(g - 1)]);
  // The slot still holds what the move left behind, so it is reset before the defaults are set.
  panel.Groups[std::size_t(n)] = StiffGroupRecord{};
  // Must precede InitStiffGroup and MarkGroupStiffeners, which both read CurGroup.
  panel.CurGroup = n;
  InitStiffGroup(panel.Groups[std::size_t(n)], section);
  auto shift = [n](std::int16_t& group) {
    // With n = 2, a limit on group 1 stays and one on group 2 becomes 3. A limit of 0 is below any
    // valid n and is not touched.
    if (group >= n)
      ++group;
  };
  MarkGroupStiffeners(section);
  forEachGroupLimit(panel.Trans, panel.NTrans, shift);
  forEachGroupLimit(panel.Spans, panel.NSpan, shift);
}

// The list and its count are given apart from the section and are shortened first. The zone limits
// of panel i are then adjusted, provided that i is a valid panel.
void MCompute::RemoveStiffGroup(SectionRecord& section, std::int16_t i, std::vector<StiffGroupRecord>& groups, std::int16_t n,
                                std::int16_t& count)
{
  // The last test keeps the move below from reading past the end of the list, since it reaches
  // slot count.
  if (count == 0 || n < 1 || n > count || count >= static_cast<int>(groups.size()))
    return;
  for (int g = n; g < count; ++g)
    groups[std::size_t(g)] = std::move(groups[std::size_t(g + 1)]);
  SuiteList::resize(count, groups, static_cast<std::int16_t>(count - 1));
  if (i < 1 || i >= static_cast<int>(section.Panels.size()))
    return;
  PanelRecord& panel = section.Panels[std::size_t(i)];
  // Read after the resize, so this is the number of groups still there.
  const std::int16_t remaining = count;
  // References follow their group down; a reference to the first group,
  // when it goes, passes to the group that takes its place. A zone limited
  // by no group (0) stays so.
  auto follow = [n, remaining](std::int16_t& group) {
    if (group == 0)
      return;
    // With 3 groups and n = 1, a limit on group 3 becomes 2, and one on group 1 drops to 0 and is
    // put back to 1 below.
    if (group >= n)
      --group;
    if (group == 0)
      group = 1;
    // When the only group is removed, the limit that was put back to 1 exceeds the 0 groups left
    // and is cleared here.
    if (group > remaining)
      group = 0;
  };
  forEachGroupLimit(panel.Trans, panel.NTrans, follow);
  forEachGroupLimit(panel.Spans, panel.NSpan, follow);
}

// Flips stiffener n of the current group on the current panel. Its other stiffeners keep their
// state, so several can be selected one by one, while selections on all other panels are cleared.
void MCompute::ToggleStiffSelection(SectionRecord& section, std::int16_t n)
{
  const int panels = usable(section.NPanels, section.Panels);
  for (int p = 1; p <= panels; ++p) {
    PanelRecord& panel = section.Panels[std::size_t(p)];
    for (int g = 1; g <= usable(panel.Nstigr, panel.Groups); ++g) {
      StiffGroupRecord& group = panel.Groups[std::size_t(g)];
      for (int k = 1; k <= usable(group.Nstiff, group.Stiffeners); ++k) {
        StiffenerRecord& st = group.Stiffeners[std::size_t(k)];
        if (p != section.CurPanel)
          st.Selected = SuiteFalse;
        else if (g == panel.CurGroup && k == n)
          st.Selected = st.Selected != SuiteFalse ? SuiteFalse : SuiteTrue;
      }
    }
  }
}

// Selects the whole current group of the current panel and clears every other stiffener, so any
// selection made singly before is lost.
void MCompute::MarkGroupStiffeners(SectionRecord& section)
{
  const int panels = usable(section.NPanels, section.Panels);
  for (int p = 1; p <= panels; ++p) {
    PanelRecord& panel = section.Panels[std::size_t(p)];
    for (int g = 1; g <= usable(panel.Nstigr, panel.Groups); ++g) {
      StiffGroupRecord& group = panel.Groups[std::size_t(g)];
      const bool marked = p == section.CurPanel && g == panel.CurGroup;
      for (int k = 1; k <= usable(group.Nstiff, group.Stiffeners); ++k)
        group.Stiffeners[std::size_t(k)].Selected = marked ? SuiteTrue : SuiteFalse;
    }
  }
}
