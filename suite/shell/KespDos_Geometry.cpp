// The panels of an old database's section: nodes rebuilt from the numbered
// points (shared points, crossing copies, arcs and corrugations), then the
// strakes, stiffener groups and scantlings, each step ended by a failure of
// its own with a warning, the next step going on.

#include "DLL_GrKesp.h"
#include "FIke2.h"
#include "GrKesp_Geometry.h"
#include "KespDos_Internal.h"

#include <algorithm>
#include <exception>

namespace {
using namespace KespDos::Detail;
using ZqKesp32::KespRecordPoints;

// Coded values of the old database and of the section record.
std::int32_t positionKind(std::int16_t code)
{
  // A code outside 0 to 2 gives 0, which leaves the field to be set by the user; notCarried
  // reports it.
  switch (code) {
  case 0:
    return GrKesp::ByS;
  case 1:
    return GrKesp::ByY;
  case 2:
    return GrKesp::ByZ;
  default:
    return 0;
  }
}

std::int32_t scantlingType(std::int16_t code)
{
  // The two code lists are ordered differently, so the old code is an index and not a value: old 0
  // becomes 5, old 2 becomes 3 and old 3 becomes 2.
  static constexpr std::int32_t types[] = {5, 1, 3, 2, 4};
  return code >= 0 && code <= 4 ? types[code] : 0;
}

// Runs one step and turns its exception into a warning with the given text. What the step had
// built before it failed stays in the section, and the caller goes on with the next step.
template <class Step> void guarded(int text, Step step)
{
  try {
    step();
  } catch (const std::exception& failure) {
    DLL_GrKesp::ShowErrorRes(text, {failure.what()});
  }
}
} // namespace

// Finds the entry that describes the shape of node n: n itself, or the first later entry of the
// run with a kind above 10. The search is made only for a point of kind 1 whose own entry has
// shape 1 but no circle number. With entries 4 to 7, entry 4 of that sort and entry 6 of kind 12,
// the result is 6.
int KespDos::Detail::Converter::shapeEntry(int n, const Run& nodes, bool mark)
{
  const Geometry& g = myGeometry;
  const int point = item(g.PlNo, n);
  if (point < 1 || kindOf(point) != 1 || item(g.NodeKind, n) >= 11 || item(g.NodeShape, n) != 1)
    return n;
  // A node on an arc whose circle a later entry carries: that circle is an
  // arc through points, not a circle tangent to a point.
  for (int m = n + 1; m <= nodes.last(); ++m)
    if (item(g.NodeKind, m) > 10) {
      // Kind 11 is circle 1 at index 0, hence the 11. The new kind 2 makes setShape choose an arc,
      // both for this node and for the later entry when its turn comes.
      if (mark)
        myCircleKind.at(std::size_t(item(g.NodeKind, m) - 11)) = 2;
      return m;
    }
  return n;
}

// Gives kind 2 to a point that occurs on more than one panel, replacing the kind from the record.
// A point listed twice on the same panel keeps its kind: point 7 on panels 1 and 3 is shared,
// point 7 twice on panel 1 is not.
void KespDos::Detail::Converter::markSharedPoints()
{
  std::array<int, KespRecordPoints> firstPanel{};
  for (int p = 1; p <= myGeometry.PanelCount; ++p) {
    const Run nodes = runOf(myGeometry.PanelFirstNode, myGeometry.PanelNodeCount, p);
    for (int n = nodes.first; n <= nodes.last(); ++n) {
      const int point = item(myGeometry.PlNo, n);
      if (point < 1)
        continue;
      int& first = firstPanel.at(std::size_t(point - 1));
      if (first == 0)
        first = p;
      else if (first != p)
        kindOf(point) = 2;
    }
  }
}

// The steps build on each other: panelNodes records the group starts that stiffenerGroups reads,
// and scantlings fills stiffeners that stiffenerGroups has made. Compartment nodes wait until the
// nodes of all panels exist. The last step runs even when an earlier one failed.
void KespDos::Detail::Converter::geometry()
{
  guarded(2030, [this] {
    // Emptied first, so that no panel of the caller's section survives in the resized list.
    mySection.Panels.clear();
    SuiteList::resize(mySection.NPanels, mySection.Panels, myGeometry.PanelCount);
    for (int p = 1; p <= panelCount(); ++p)
      panelNodes(p);
    compartmentNodes();
  });
  guarded(2033, [this] { strakes(); });
  guarded(2031, [this] { stiffenerGroups(); });
  // Not passed to guarded, because this warning also names the panel at which the step stopped,
  // which myPanel still holds.
  try {
    scantlings();
  } catch (const std::exception& failure) {
    DLL_GrKesp::ShowErrorRes(2032, {myPanel, failure.what()});
  }
  guarded(2030, [this] { GrKesp::ComputeAbsNodes(mySection.Panels, mySection.NPanels); });
}

void KespDos::Detail::Converter::panelNodes(int p)
{
  const Geometry& g = myGeometry;
  PanelRecord& target = panel(p);
  target.Bending = item(g.PanelBending, p);
  target.SpanS = item(g.PanelSpanS, p);
  target.SpanL = item(g.PanelSpanL, p);
  target.Name = oemText(item(g.PanelName, p));
  const Run nodes = runOf(g.PanelFirstNode, g.PanelNodeCount, p);
  // Counts the nodes made, not the entries read: if the second of three entries is dropped, the
  // third becomes node 2.
  std::int16_t k = 0;
  for (int n = nodes.first; n <= nodes.last(); ++n) {
    const int point = item(g.PlNo, n);
    if (point < 1)
      continue; // an entry without a point makes no node
    const int entry = shapeEntry(n, nodes, true);
    // This reference steers the treatment of the point and changes as its occurrences are met.
    // Kind 0 drops the point. Kinds 2 and 3 become 10 when the occurrence is dropped, or 20 once
    // setIntersection has handled the node made for it. Later occurrences then refer back to the
    // panel stored in defining.
    std::int16_t& kind = kindOf(point);
    NodeRef& defining = myPointNode.at(std::size_t(point - 1));
    const int nodeKind = item(g.NodeKind, n);
    bool dropped = false;
    if (kind == 0) {
      dropped = true;
      removeFromCompartments(point);
    } else if (kind == 2 || kind == 3) {
      // A crossing copy, or the repeated end of an arc, is no node of its
      // own: the point is made where it lies on this panel.
      dropped = (kind == 2 && nodeKind <= 10 && item(g.NodeShape, n) == 1) || nodeKind == 1 || nodeKind == 2;
      defining.Ipan = static_cast<std::int16_t>(p);
      if (dropped)
        kind = 10;
      // For a dropped copy this is the node before it, so the point lies between nodes k and k +
      // 1; otherwise it is the node about to be made. With three nodes so far, that is 3 or 4.
      defining.Inod = static_cast<std::int16_t>(dropped ? k : k + 1);
    }
    if (dropped)
      continue;
    ++k;
    NodeRecord& node = SuiteList::append(target.Nnode, target.Nodes);
    // Tested before setIntersection, which turns 2 or 3 into 20; afterwards the defining node
    // would be passed over as well. Later occurrences of a point of kind 20 leave the group start
    // at the defining node.
    if (kind != 20)
      for (int group = 1; group <= ZqKesp32::KespRecordNodes; ++group)
        if (item(g.GroupNode, group) == point)
          myGroupStart[std::size_t(group - 1)] = {static_cast<std::int16_t>(p), k};
    setIntersection(node, point, n, nodes);
    setShape(node, entry);
    for (std::size_t slot = 0; slot < mySlots.size(); ++slot)
      for (std::size_t c = 0; c < mySlots[slot].size(); ++c)
        if (mySlots[slot][c] == point) {
          // Stored negated so that a later point with the same number does not match: once point
          // 12 has become node 3, the slot holds -3 and point 3 passes it by. The first node made
          // for a point therefore keeps the slot.
          mySlots[slot][c] = -k;
          mySlotPanel[slot][c] = p;
        }
    node.y = pointY(point);
    node.z = pointZ(point);
    node.PCod = item(g.NodePCod, n);
    node.Knuc = item(g.NodeKnuckle, n) != 0 ? SuiteTrue : SuiteFalse;
  }
  target.Nnode = k;
}

// Closes the gap a dropped point leaves in a contour, keeping the order of the rest and filling
// the end with zeros: 4, 9, 7, 0 without 9 becomes 4, 7, 0, 0. The panel numbers move along with
// their slots. Since kept does not run ahead of slot, no unread slot is overwritten.
void KespDos::Detail::Converter::removeFromCompartments(int point)
{
  for (std::size_t c = 0; c < ZqKesp32::KespRecordCompartments; ++c) {
    std::size_t kept = 0;
    for (std::size_t slot = 0; slot < mySlots.size(); ++slot)
      if (mySlots[slot][c] != point) {
        mySlotPanel[kept][c] = mySlotPanel[slot][c];
        mySlots[kept++][c] = mySlots[slot][c];
      }
    for (; kept < mySlots.size(); ++kept) {
      mySlots[kept][c] = 0;
      mySlotPanel[kept][c] = 0;
    }
  }
}

// Decides whether the node stands by its own coordinates or refers to the defining one, according
// to the kind panelNodes left. It also moves a first occurrence on to kind 20, so it has to be
// called once for each node made.
void KespDos::Detail::Converter::setIntersection(NodeRecord& node, int point, int n, const Run& nodes)
{
  std::int16_t& kind = kindOf(point);
  const NodeRef defining = myPointNode.at(std::size_t(point - 1));
  switch (kind) {
  case 2:
  case 3:
    node.Inter = 0;
    kind = 20;
    return;
  case 20:
    node.Inter = 3;
    break;
  case 10: {
    // The copy lay on the defining panel: the node is cut from it along the
    // direction in which the two panels are told apart.
    const float tolerance = mySection.Tolerance;
    auto same = [tolerance](float a, float b) { return std::abs(a - b) <= tolerance; };
    node.Inter = 1;
    // The neighbour is the previous entry, or the next one for the first entry. A run of one entry
    // has none, and an entry without a point does not count as one.
    const int neighbour = n == nodes.first ? n + 1 : n - 1;
    const int other = nodes.holds(neighbour) ? item(myGeometry.PlNo, neighbour) : 0;
    const bool hasOther = other >= 1;
    if (hasOther && same(pointY(point), pointY(other)))
      node.Inter = 1;
    // Equal z with the neighbour settles the matter as 2. Otherwise the stretch of the defining
    // panel decides: equal y at its two ends gives 2, equal z gives 1, and z is tested last so it
    // wins when both are equal. If neither holds, 1 remains.
    if (hasOther && same(pointZ(point), pointZ(other))) {
      node.Inter = 2;
    } else {
      // These are the nodes on either side of the dropped copy, since panelNodes stored the number
      // of the node before it.
      const NodeRecord a = FIke2::GetNode(mySection, defining);
      const NodeRecord b = FIke2::GetNode(mySection, {defining.Ipan, static_cast<std::int16_t>(defining.Inod + 1)});
      if (same(a.y, b.y))
        node.Inter = 2;
      if (same(a.z, b.z))
        node.Inter = 1;
    }
    break;
  }
  default:
    node.Inter = 0;
    return;
  }
  // Reached for kinds 10 and 20 alone; the other cases return without a reference.
  node.Ipan = defining.Ipan;
  node.Inod = defining.Inod;
}

// The entry is the one shapeEntry chose, which can be a later one than the node's own. A shape
// whose number is missing, such as shape 1 with kind 10 or less, leaves the new node's shape as it
// was created.
void KespDos::Detail::Converter::setShape(NodeRecord& node, int entry)
{
  const Geometry& g = myGeometry;
  const int nodeKind = item(g.NodeKind, entry);
  NodeShape& shape = node.Shape;
  switch (item(g.NodeShape, entry)) {
  case 0:
    shape.Cur = NodeShape::Straight;
    break;
  case 1:
    if (const int j = nodeKind - 10; j > 0) {
      if (myCircleKind.at(std::size_t(j - 1)) == 1) {
        shape.Cur = NodeShape::TangentCircle;
        shape.yT = item(g.CircleYT, j);
        shape.zT = item(g.CircleZT, j);
      } else {
        shape.Cur = NodeShape::Arc;
      }
      shape.R = item(g.CircleR, j);
    }
    break;
  case 2:
    if (const int j = nodeKind - 20; j > 0) {
      shape.Cur = NodeShape::Corrugation;
      CorrugationRecord& corrugation = shape.Corr.emplace();
      corrugation.x0 = item(g.CorrX0, j);
      corrugation.h0 = item(g.CorrH0, j);
      corrugation.x1 = item(g.CorrX1, j);
      corrugation.x2 = item(g.CorrX2, j);
      corrugation.h1 = item(g.CorrH1, j);
      corrugation.Ncorr = item(g.CorrN, j);
      // Holds elements 0 to Ncorr: 4 segments give 5 points, and 0 segments still give one.
      corrugation.Points.assign(std::size_t(std::max<int>(corrugation.Ncorr, 0)) + 1, CorrugationPoint());
    }
    break;
  default:
    break;
  }
}

void KespDos::Detail::Converter::compartmentNodes()
{
  for (std::size_t slot = 0; slot < mySlots.size(); ++slot)
    for (std::size_t c = 0; c < mySlots[slot].size(); ++c) {
      int& value = mySlots[slot][c];
      value = std::abs(value);
      const int q = mySlotPanel[slot][c];
      if (value == 0 || q == 0)
        continue;
      // The stored number is relative to its panel, so the panel is needed to find the
      // section-wide one. Slots without a panel were skipped above.
      std::int16_t number = GrKesp::Absnode(mySection.Panels, mySection.NPanels, std::int16_t(q), std::int16_t(value));
      if (number == 0) {
        // A node that is another node: the number of the node it refers to.
        const NodeRecord copy = FIke2::GetNode(mySection, {std::int16_t(q), std::int16_t(value)});
        number = GrKesp::Absnode(mySection.Panels, mySection.NPanels, copy.Ipan, copy.Inod);
      }
      value = number;
    }
}

void KespDos::Detail::Converter::strakes()
{
  const Geometry& g = myGeometry;
  for (myPanel = 1; myPanel <= panelCount(); ++myPanel) {
    PanelRecord& target = panel(myPanel);
    const Run run = runOf(g.PanelFirstStrake, g.PanelStrakeCount, myPanel);
    SuiteList::resize(target.NStrake, target.Strakes, std::int16_t(run.count));
    target.CurStrake = 1;
    for (int i = 1; i <= run.count; ++i) {
      // Maps the panel's own numbering to the shared list: for a run starting at 12, strake 1 is
      // element 12 and strake 3 is element 14.
      const int e = run.first + i - 1;
      StrakeRecord& strake = target.Strakes[std::size_t(i)];
      strake.Wid = item(g.StrakeWid, e);
      strake.Th = item(g.StrakeTh, e);
      strake.HLoc = item(g.StrakeHLoc, e);
      strake.HBr = item(g.StrakeHBr, e);
      strake.Cot = positionKind(item(g.StrakeCot, e));
    }
  }
}

void KespDos::Detail::Converter::stiffenerGroups()
{
  const Geometry& g = myGeometry;
  for (myPanel = 1; myPanel <= panelCount(); ++myPanel) {
    PanelRecord& target = panel(myPanel);
    const Run run = runOf(g.PanelFirstGroup, g.PanelGroupCount, myPanel);
    SuiteList::resize(target.Nstigr, target.Groups, std::int16_t(run.count));
    for (int i = 1; i <= run.count; ++i) {
      const int e = run.first + i - 1;
      StiffGroupRecord& group = target.Groups[std::size_t(i)];
      // Indexed by the group's number in the shared list, not on the panel, as panelNodes filled
      // it. A group whose start point made no node gets its own panel and node 0.
      const NodeRef start = myGroupStart.at(std::size_t(e - 1));
      group.Ipan = start.Ipan != 0 ? start.Ipan : std::int16_t(myPanel);
      group.Inod = start.Ipan != 0 ? start.Inod : std::int16_t(0);
      SuiteList::resize(group.Nstiff, group.Stiffeners, item(g.GroupNStiff, e));
      for (std::size_t s = 1; s < group.Stiffeners.size(); ++s)
        group.Stiffeners[s].Beff = -1;
      group.Cot = positionKind(item(g.GroupCot, e));
      static constexpr std::int32_t directions[] = {0, 2, 1};
      const std::int16_t dir = item(g.GroupDir, e);
      // Old 1 and 2 change places. An unknown code gives 0, the same as old code 0, so the field
      // alone does not show the difference.
      group.Dir = dir >= 0 && dir <= 2 ? directions[dir] : 0;
      const std::int16_t side = item(g.GroupSide, e);
      group.Side = side == 0 ? 1 : side == 1 ? 2 : 0;
      const std::int16_t flange = item(g.GroupFlange, e);
      // Here, as for the side, 0 results from an unknown code alone.
      group.Flange = flange == 0 ? -1 : flange == 1 ? 1 : 0;
      group.Start = item(g.GroupStart, e);
      group.Spac = item(g.GroupSpac, e);
    }
  }
}

// Spreads each scantling group over its stiffeners, which the old records number across the panel;
// RelStiff finds the group and the place within it. Where ranges overlap, the later one overwrites
// the earlier.
void KespDos::Detail::Converter::scantlings()
{
  const Geometry& g = myGeometry;
  for (myPanel = 1; myPanel <= panelCount(); ++myPanel) {
    PanelRecord& target = panel(myPanel);
    const Run run = runOf(g.PanelFirstScant, g.PanelScantCount, myPanel);
    for (int e = run.first; e <= run.last(); ++e) {
      const int to = item(g.ScantTo, e);
      // A range whose end lies before its start does nothing. The counter is an int, so it can
      // pass an end of 32767 and stop.
      for (int s = item(g.ScantFrom, e); s <= to; ++s) {
        std::int16_t group = 0, place = 0;
        GrKesp::RelStiff(std::int16_t(s), target, group, place);
        // No group holds this number: the warning names it and the rest of the range is given up,
        // while the next scantling group is still read.
        if (group == 0) {
          DLL_GrKesp::ShowErrorRes(2001, {myPanel, s, to});
          break;
        }
        ScantlingRecord& scantling = target.Groups[std::size_t(group)].Stiffeners[std::size_t(place)].Scant;
        scantling.Type = scantlingType(item(g.ScantType, e));
        scantling.hweb = item(g.ScantHweb, e);
        scantling.tweb = item(g.ScantTweb, e);
        scantling.hflan = item(g.ScantHflan, e);
        scantling.tflan = item(g.ScantTflan, e);
      }
    }
  }
}
