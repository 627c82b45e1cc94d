// The occurrence lists of the panels: what is collected along a panel, the
// order given to points that coincide, the values every occurrence carries
// about the stretch of plating ending at it, and the links between
// coincident occurrences.

#include "Occur.h"

#include "FIke2.h"
#include "GrKesp_Geometry.h"
#include "MCCComp.h"
#include "MCompute.h"
#include "MHyperShared.h"
#include "Outils.h"
#include "SuiteProgram.h"
#include "ZqUtil32.h"

#include <cmath>
#include <string>
#include <utility>

namespace {
using MCompute::usable;

// A point found along the panel before the occurrences are filled in.
// I1, I2, I3 by kind: node (its panel, its index, 0); strake junction and
// opening end (this panel, the strake, 0 start or 1 end); stiffener (this
// panel, its group, its index); knuckle and mid-point (this panel, the
// corrugated node, the knuckle). A node also carries the compartments of
// the plating from it to the next node.
struct OccurCandidate
{
  std::int32_t Type = 0;
  std::int16_t I1 = 0, I2 = 0, I3 = 0;
  float S = 0.0f;
  std::int16_t LeftComp = 0, RightComp = 0;
};
using OccurCandidates = std::vector<OccurCandidate>; // 0 unused, 1..n

// Points closer than this along the panel count as one place when sorted.
constexpr float OccurSortTolerance = 0.001f;
// Links: an end node or a strake junction looks this far for a point it
// stands for; an inner point looks back this far for one it coincides with.
constexpr double OccurEndLinkTolerance = 0.005;
constexpr double OccurInnerLinkTolerance = 0.0004;

int candidateCount(const OccurCandidates& items)
{
  return static_cast<int>(items.size()) - 1;
}

void appendCandidate(OccurCandidates& items, std::int32_t type, int i1, int i2, int i3, float s)
{
  items.push_back({type, static_cast<std::int16_t>(i1), static_cast<std::int16_t>(i2), static_cast<std::int16_t>(i3), s});
}

// The exchange sort from `first` on. Points within the tolerance of one
// another are exchanged whenever the loops meet them, so the order of
// coincident points follows from the order of collection and these exact
// loops: of two coincident points with nothing between them, the one
// collected later ends up first.
void sortCandidates(OccurCandidates& items, int first)
{
  const int count = candidateCount(items);
  for (int i = first; i <= count - 1; ++i)
    for (int j = i + 1; j <= count; ++j)
      if (items[std::size_t(j)].S - items[std::size_t(i)].S <= OccurSortTolerance)
        std::swap(items[std::size_t(i)], items[std::size_t(j)]);
}

// The nodes of the compartment's circuit, up to the entry that ends it.
int circuitEntries(const CompartmentRecord& compartment)
{
  int n = 0;
  while (n + 1 < static_cast<int>(compartment.Np.size()) && compartment.Np[std::size_t(n + 1)].Inod != 0)
    ++n;
  return n;
}

// The two end points of each boundary line of the compartment.
struct BoundaryLine
{
  float y1 = 0.0f, z1 = 0.0f, y2 = 0.0f, z2 = 0.0f;
};

using BoundaryLines = std::vector<BoundaryLine>;

// The boundary lines of the compartment: its contour with a stop at every
// node lying on it, so that the plating between two neighbouring nodes is
// one line of it however the contour was stored. None when the
// compartment has no contour or fewer than two boundary points.
BoundaryLines boundaryLines(const SectionRecord& section, const CompartmentRecord& compartment)
{
  BoundaryLines lines;
  if (circuitEntries(compartment) <= 1 || compartment.Contour.empty())
    return lines;
  CompartmentRecord scratch = compartment;
  std::vector<CompartmentStretch> stretches;
  MCCComp::BuildContour(section, scratch, stretches, true);
  for (const CompartmentStretch& stretch : stretches) {
    if (stretch.Inod1 == 0 || stretch.Inod2 == 0)
      continue; // the unused first entry and the one that ends the contour
    const NodeRecord a = FIke2::GetNode(section, {stretch.Ipan1, stretch.Inod1});
    const NodeRecord b = FIke2::GetNode(section, {stretch.Ipan2, stretch.Inod2});
    lines.push_back({a.y, a.z, b.y, b.z});
  }
  return lines;
}

// The lines of every compartment of the section, element c for
// compartment c.
std::vector<BoundaryLines> allBoundaryLines(const SectionRecord& section)
{
  std::vector<BoundaryLines> all(1);
  for (int c = 1; c <= usable(section.NComp, section.Compartments); ++c)
    all.push_back(boundaryLines(section, section.Compartments[std::size_t(c)]));
  return all;
}

// A ray going off at a slant that no line of a section is likely to share
// counts the lines it crosses: an odd count is a point inside.
bool isInsideLines(const BoundaryLines& lines, float y, float z)
{
  const float yFar = y + 1.259f, zFar = -9999.0f;
  int crossings = 0;
  for (const BoundaryLine& line : lines)
    if (ZqUtil32::SegmentIntersection(y, z, yFar, zFar, line.y1, line.z1, line.y2, line.z2, 0.0f))
      ++crossings;
  return crossings % 2 == 1;
}

// The compartments on the left and the right of the plating from node item
// a to node item b, stored in a. A boundary line running the same way as the
// plating puts a compartment whose contour turns positively (area value 0 or
// more) on the left, one running the other way puts a positive one on the
// right; a compartment whose contour holds both points, though not as one
// line, takes whichever sides are still free. Failing all of that, the
// first compartment that holds the middle of the plating is on both sides.
void setPlatingCompartments(const SectionRecord& section, const std::vector<BoundaryLines>& compartmentLines, OccurCandidate& a,
                             const OccurCandidate& b)
{
  const NodeRecord na = FIke2::GetNode(section, {a.I1, a.I2});
  const NodeRecord nb = FIke2::GetNode(section, {b.I1, b.I2});
  const float tol = section.Tolerance;
  auto same = [tol](float y1, float z1, float y2, float z2) { return ZqUtil32::IsSamePoint(y1, z1, y2, z2, tol); };
  std::int16_t left = 0, right = 0;
  const int compartments = usable(section.NComp, section.Compartments);
  for (int c = 1; c <= compartments && (left == 0 || right == 0); ++c) {
    const float area = section.Compartments[std::size_t(c)].VcoG[20];
    const auto number = static_cast<std::int16_t>(c);
    bool matched = false, aOnContour = false, bOnContour = false;
    for (const BoundaryLine& line : compartmentLines[std::size_t(c)]) {
      if (same(na.y, na.z, line.y1, line.z1) && same(nb.y, nb.z, line.y2, line.z2)) {
        matched = true;
        std::int16_t& side = area >= 0.0f ? left : right;
        if (side == 0)
          side = number;
      } else if (same(na.y, na.z, line.y2, line.z2) && same(nb.y, nb.z, line.y1, line.z1)) {
        matched = true;
        std::int16_t& side = area > 0.0f ? right : left;
        if (side == 0)
          side = number;
      } else {
        aOnContour = aOnContour || same(na.y, na.z, line.y1, line.z1) || same(na.y, na.z, line.y2, line.z2);
        bOnContour = bOnContour || same(nb.y, nb.z, line.y1, line.z1) || same(nb.y, nb.z, line.y2, line.z2);
      }
    }
    if (!matched && aOnContour && bOnContour) {
      if (right == 0)
        right = number;
      if (left == 0)
        left = number;
    }
  }
  if (left == 0 && right == 0) {
    const float ym = (na.y + nb.y) / 2.0f, zm = (na.z + nb.z) / 2.0f;
    for (int c = 1; c <= compartments; ++c)
      if (isInsideLines(compartmentLines[std::size_t(c)], ym, zm)) {
        left = right = static_cast<std::int16_t>(c);
        break;
      }
  }
  a.LeftComp = left;
  a.RightComp = right;
}

// Where strake k of the panel starts: the end of the strake before it, or
// the panel's first node.
void strakeStart(const PanelRecord& panel, int k, float& y, float& z, float& s)
{
  if (k > 1) {
    const StrakeRecord& before = panel.Strakes[std::size_t(k - 1)];
    y = before.Yend;
    z = before.Zend;
    s = before.Send;
  } else if (usable(panel.Nnode, panel.Nodes) >= 1) {
    const NodeRecord& first = panel.Nodes[1];
    y = first.y;
    z = first.z;
    s = first.S;
  } else {
    y = z = s = 0.0f;
  }
}

// One point at the start (end 0), or at the end (end 1), of every opening:
// a strake without plating (thickness 0), or the hole of a strake.
void appendOpenings(const SectionRecord& section, const PanelRecord& panel, int p, int end, Occur::Openings openings, OccurCandidates& items)
{
  for (int k = 1; k <= usable(panel.NStrake, panel.Strakes); ++k) {
    const StrakeRecord& strake = panel.Strakes[std::size_t(k)];
    float y = 0.0f, z = 0.0f, s = 0.0f;
    if (openings == Occur::Openings::StrakeHoles) {
      if (Outils::IsZero(strake.HBr))
        continue;
      // The strake's own end abscissa stands where the hole's point is not
      // found on the panel.
      s = strake.Send;
      if (end == 0) {
        float ys = 0.0f, zs = 0.0f;
        strakeStart(panel, k, ys, zs, s);
      }
      y = end == 0 ? strake.YHole1 : strake.YHole2;
      z = end == 0 ? strake.ZHole1 : strake.ZHole2;
    } else {
      if (!Outils::IsZero(strake.Th))
        continue;
      y = strake.Yend;
      z = strake.Zend;
      s = strake.Send;
      if (end == 0)
        strakeStart(panel, k, y, z, s);
    }
    std::int16_t piece = 0;
    GrKesp::YZToS(panel, y, z, s, &piece, section.Tolerance); // s stays the strake's own where the point is not found
    appendCandidate(items, OccurOpeningEnd, p, k, end, s);
  }
}

const CorrugationRecord* corrugationOf(const PanelRecord& panel, int n)
{
  const NodeRecord& node = panel.Nodes[std::size_t(n)];
  if (node.Shape.Cur != NodeShape::Corrugation || !node.Shape.Corr)
    return nullptr;
  return &*node.Shape.Corr;
}

// The knuckles of every corrugated piece lying on the panel, and the
// mid-points of every other segment between them: those of the odd
// segments when the corrugation starts with a flat, else the even ones.
void appendCorrugations(const SectionRecord& section, const PanelRecord& panel, int p, OccurCandidates& items)
{
  for (int n = 2; n <= usable(panel.Nnode, panel.Nodes); ++n) {
    const CorrugationRecord* corrugation = corrugationOf(panel, n);
    float s = 0.0f;
    if (!corrugation || !MCompute::NodeToS(section, {static_cast<std::int16_t>(p), static_cast<std::int16_t>(n)}, static_cast<std::int16_t>(p), s))
      continue;
    const int parity = corrugation->x0 > 0.0f ? 1 : 0;
    const float start = panel.Nodes[std::size_t(n - 1)].S;
    const int points = static_cast<int>(corrugation->Points.size());
    for (int j = 0; j < corrugation->Ncorr && j < points; ++j) {
      const float knuckle = start + corrugation->Points[std::size_t(j)].S;
      appendCandidate(items, OccurKnuckle, p, n, j, knuckle);
      if (j % 2 == parity && j + 1 < points)
        appendCandidate(items, OccurMidPoint, p, n, j,
                        knuckle + (corrugation->Points[std::size_t(j + 1)].S - corrugation->Points[std::size_t(j)].S) / 2.0f);
    }
  }
}

// Every point of panel p in the order of collection, the node items sorted
// first and given the compartments beside the plating between them.
OccurCandidates collectCandidates(const SectionRecord& section, const PanelRecord& panel, int p, Occur::Openings openings)
{
  OccurCandidates items(1);
  for (int q = 1; q <= usable(section.NPanels, section.Panels); ++q) {
    const PanelRecord& own = section.Panels[std::size_t(q)];
    for (int n = 1; n <= usable(own.Nnode, own.Nodes); ++n) {
      const NodeRecord& node = own.Nodes[std::size_t(n)];
      float s = 0.0f;
      if (node.Inter == 3 || !MCompute::NodeToS(section, {static_cast<std::int16_t>(q), static_cast<std::int16_t>(n)}, static_cast<std::int16_t>(p), s))
        continue;
      appendCandidate(items, OccurNode, q, n, 0, q == p ? node.S : s);
    }
  }
  if (candidateCount(items) > 0) {
    sortCandidates(items, 1);
    const std::vector<BoundaryLines> compartmentLines = allBoundaryLines(section);
    // Nodes at one place (a node of this panel and one of another panel
    // lying on it) have no plating between them, and the second sort may
    // still exchange them: each takes the compartments of the plating that
    // follows the last of them.
    for (int i = candidateCount(items) - 1; i >= 1; --i) {
      OccurCandidate& item = items[std::size_t(i)];
      const OccurCandidate& next = items[std::size_t(i + 1)];
      if (std::fabs(next.S - item.S) <= OccurSortTolerance) {
        item.LeftComp = next.LeftComp;
        item.RightComp = next.RightComp;
      } else {
        setPlatingCompartments(section, compartmentLines, item, next);
      }
    }
  }
  appendOpenings(section, panel, p, 0, openings, items);
  for (int k = 1; k <= usable(panel.NStrake, panel.Strakes) - 1; ++k)
    appendCandidate(items, OccurStrakeJunction, p, k, 0, panel.Strakes[std::size_t(k)].Send);
  for (int g = 1; g <= usable(panel.Nstigr, panel.Groups); ++g) {
    const StiffGroupRecord& group = panel.Groups[std::size_t(g)];
    for (int k = 1; k <= usable(group.Nstiff, group.Stiffeners); ++k)
      appendCandidate(items, OccurStiffener, p, g, k, group.Stiffeners[std::size_t(k)].Calc.S);
  }
  appendCorrugations(section, panel, p, items);
  appendOpenings(section, panel, p, 1, openings, items);
  return items;
}

// The kind's own fields of occurrence `record` from its candidate.
void fillKindFields(const SectionRecord& section, const PanelRecord& panel, int p, const OccurCandidate& item, Occur::Openings openings,
                    OccurrenceRecord& record, int& midPoints)
{
  record.I1 = item.I1;
  record.I2 = item.I2;
  switch (item.Type) {
  case OccurNode: {
    const NodeRecord& node = section.Panels[std::size_t(item.I1)].Nodes[std::size_t(item.I2)];
    record.AbsNu = node.Absn;
    record.Y = node.y;
    record.Z = node.z;
    // A junction of the thin-walled section: the node is another panel's,
    // or another panel runs through it (whether or not it holds a copy).
    record.Inter = item.I1 != p || MCompute::HasConnectedPanel(section, {item.I1, item.I2}, false) != 0;
    record.NodeFlag = node.Knuc;
    break;
  }
  case OccurStrakeJunction: {
    const StrakeRecord& strake = panel.Strakes[std::size_t(item.I2)];
    record.AbsNu = strake.AbsNo;
    record.Y = strake.Yend;
    record.Z = strake.Zend;
    break;
  }
  case OccurStiffener: {
    const StiffenerRecord& stiffener = panel.Groups[std::size_t(item.I2)].Stiffeners[std::size_t(item.I3)];
    record.I1 = item.I2;
    record.I2 = item.I3;
    record.AbsNu = stiffener.AbsNo;
    record.Y = stiffener.Calc.Y;
    record.Z = stiffener.Calc.Z;
    record.StiffSpan = MHyperShared::GetSpanOffsetAt(section, static_cast<std::int16_t>(p), item.S, stiffener.SpanR);
    break;
  }
  case OccurOpeningEnd: {
    record.AbsNu = item.I3;
    const StrakeRecord& strake = panel.Strakes[std::size_t(item.I2)];
    // The point is where the opening is: the hole's own end points, which
    // lie inside the strake, or the ends of a strake without plating.
    if (openings == Occur::Openings::StrakeHoles) {
      record.Y = item.I3 == 0 ? strake.YHole1 : strake.YHole2;
      record.Z = item.I3 == 0 ? strake.ZHole1 : strake.ZHole2;
      break;
    }
    float s = 0.0f;
    record.Y = strake.Yend;
    record.Z = strake.Zend;
    if (item.I3 == 0)
      strakeStart(panel, item.I2, record.Y, record.Z, s);
    break;
  }
  case OccurKnuckle: {
    const CorrugationPoint& point = corrugationOf(panel, item.I2)->Points[std::size_t(item.I3)];
    record.AbsNu = item.I3;
    record.Y = point.Y;
    record.Z = point.Z;
    break;
  }
  case OccurMidPoint: {
    const CorrugationRecord& corrugation = *corrugationOf(panel, item.I2);
    const CorrugationPoint& a = corrugation.Points[std::size_t(item.I3)];
    const CorrugationPoint& b = corrugation.Points[std::size_t(item.I3 + 1)];
    record.AbsNu = static_cast<std::int16_t>(++midPoints);
    record.Y = (a.Y + b.Y) / 2.0f;
    record.Z = (a.Z + b.Z) / 2.0f;
    record.StiffSpan = MHyperShared::GetSpanOffsetAt(section, static_cast<std::int16_t>(p), item.S, 0.0f);
    break;
  }
  default:
    break;
  }
}

// The values of the stretch of plating that ends at occurrence i, taken at
// its middle m.
void fillStretchFields(const SectionRecord& section, const PanelRecord& panel, int p, int i, float m, OccurrenceRecord& record)
{
  const auto panelNumber = static_cast<std::int16_t>(p);
  record.Position = MCompute::GetNodeValueAt(section, panelNumber, m);
  record.Span = MHyperShared::GetSpanAt(section, panelNumber, m);
  // A panel without strakes has no plating to describe: strake, material
  // and thickness stay 0.
  if (usable(panel.NStrake, panel.Strakes) >= 1) {
    record.Strake = Occur::FindStrakeAt(section, p, m);
    record.Mat = MCompute::GetStrakeMaterial(section, panelNumber, record.Strake);
    record.Thick = panel.Strakes[std::size_t(record.Strake)].Th;
  }
  if (i == 1) {
    record.HdlNd = 1;
    return;
  }
  std::int16_t index = 0;
  record.Trans = MCompute::FindTransverseAtAbscissa(section, panelNumber, m, record.TransType, record.TransSpacing, index, section.Tolerance);
  record.DeckLoad = Occur::FindDeckLoadAt(section, p, m);
  record.HdlNd = Occur::FindNodeInterval(section, p, m);
}

bool isEndNode(const OccurrenceList& list, int k)
{
  return list[std::size_t(k)].Type == OccurNode && (k == 1 || k == static_cast<int>(list.size()) - 1);
}

// An end node or a strake junction stands for the nearest stiffener within
// the end tolerance, else for the nearest node or knuckle there.
void linkEndPoint(OccurrenceList& list, int i)
{
  const int count = static_cast<int>(list.size()) - 1;
  const float s = list[std::size_t(i)].S;
  int best = i;
  float bestS = 1e38f;
  for (int k = 1; k <= count; ++k) {
    if (k == i)
      continue;
    const OccurrenceRecord& other = list[std::size_t(k)];
    if (!Outils::IsZero(s - other.S, OccurEndLinkTolerance)) {
      if (s < other.S)
        break;
      continue;
    }
    const bool closer = std::fabs(s - other.S) < std::fabs(s - bestS);
    const bool pointOfPanel = other.Type == OccurNode || other.Type == OccurKnuckle;
    if ((other.Type == OccurStiffener && closer) || (pointOfPanel && closer && list[std::size_t(best)].Type != OccurStiffener)) {
      best = k;
      bestS = other.S;
    }
  }
  if (best != i)
    list[std::size_t(i)].HdlOcc = static_cast<std::int16_t>(best);
}

// An inner node, a stiffener or a knuckle stands for the nearest one before
// it at the same place: a stiffener, a knuckle or an inner node.
void linkInnerPoint(OccurrenceList& list, int i)
{
  const float s = list[std::size_t(i)].S;
  for (int k = i - 1; k >= 1; --k) {
    const OccurrenceRecord& other = list[std::size_t(k)];
    if (!Outils::IsZero(s - other.S, OccurInnerLinkTolerance))
      return;
    if (other.Type == OccurStiffener || other.Type == OccurKnuckle || (other.Type == OccurNode && !isEndNode(list, k))) {
      list[std::size_t(i)].HdlOcc = static_cast<std::int16_t>(k);
      return;
    }
  }
}
} // namespace

std::vector<OccurrenceList> Occur::ComputeAllOccurrences(const SectionRecord& section, Openings openings)
{
  const int panels = usable(section.NPanels, section.Panels);
  std::vector<OccurrenceList> lists(std::size_t(panels) + 1);
  for (int p = 1; p <= panels; ++p)
    lists[std::size_t(p)] = BuildPanelOccurrences(section, p, openings);
  LinkOccurrences(section, lists);
  return lists;
}

OccurrenceList Occur::BuildPanelOccurrences(const SectionRecord& section, int p, Openings openings)
{
  OccurrenceList list;
  const PanelRecord* found = MCompute::FindPanel(section, static_cast<std::int16_t>(p));
  if (!found)
    return list;
  const PanelRecord& panel = *found;
  OccurCandidates items = collectCandidates(section, panel, p, openings);
  const int count = candidateCount(items);
  if (count == 0)
    return list;
  // The panel's first node stays first.
  sortCandidates(items, 2);
  list.resize(std::size_t(count) + 1);
  // Each occurrence carries the compartments of the plating that ends at
  // it: those of the last node at a place before its own (the first node's
  // for the points at the panel's start). A node's compartments are taken
  // up only past its place, so that every point at one place, whatever
  // their order, carries the plating that arrives there.
  std::int16_t left = items[1].LeftComp, right = items[1].RightComp;
  const OccurCandidate* pending = nullptr;
  int midPoints = 0;
  for (int i = 1; i <= count; ++i) {
    const OccurCandidate& item = items[std::size_t(i)];
    OccurrenceRecord& record = list[std::size_t(i)];
    record.Type = item.Type;
    record.HdlOcc = 0;
    record.S = item.S;
    fillKindFields(section, panel, p, item, openings, record, midPoints);
    const bool before = GrKesp::UnitVector(panel, record.Y, record.Z, record.S, -1, record.TangentY[1], record.TangentZ[1], 0.0f);
    const bool after = GrKesp::UnitVector(panel, record.Y, record.Z, record.S, 1, record.TangentY[2], record.TangentZ[2], 0.0f);
    if ((!before || !after) && SuiteProgram::state().DebugMode) {
      std::string line = "UnitVector not found occur ";
      line += std::to_string(i);
      line += ", panel ";
      line += std::to_string(p);
      MHyperShared::AddMessageLine(line);
    }
    if (pending && item.S - pending->S > OccurSortTolerance) {
      left = pending->LeftComp;
      right = pending->RightComp;
      pending = nullptr;
    }
    record.LeftComp = left;
    record.RightComp = right;
    if (item.Type == OccurNode)
      pending = &item;
    const float m = i == 1 ? record.S : (list[std::size_t(i - 1)].S + record.S) / 2.0f;
    fillStretchFields(section, panel, p, i, m, record);
    record.RealS = GrKesp::SToRealS(panel, record.S);
  }
  return list;
}

void Occur::LinkOccurrences(const SectionRecord& section, std::vector<OccurrenceList>& lists)
{
  (void)section;
  for (OccurrenceList& list : lists) {
    const int count = static_cast<int>(list.size()) - 1;
    for (int i = 1; i <= count; ++i) {
      const std::int32_t type = list[std::size_t(i)].Type;
      if (isEndNode(list, i) || type == OccurStrakeJunction)
        linkEndPoint(list, i);
      else if (type == OccurNode || type == OccurStiffener || type == OccurKnuckle)
        linkInnerPoint(list, i);
    }
  }
}

int Occur::LastOfChain(const OccurrenceList& list, int start)
{
  const int count = static_cast<int>(list.size()) - 1;
  if (start < 1 || start > count)
    return 0;
  int current = start, steps = 0;
  while (list[std::size_t(current)].HdlOcc != 0) {
    current = list[std::size_t(current)].HdlOcc;
    if (current < 1 || current > count || ++steps > count)
      return 0;
  }
  return current;
}

int Occur::FindNodeInterval(const SectionRecord& section, int p, float s)
{
  const PanelRecord* panel = MCompute::FindPanel(section, static_cast<std::int16_t>(p));
  if (!panel) {
    Outils::MsgWarning("Bad panel number");
    return 0;
  }
  return MCompute::NodeIntervalAt(*panel, s, section.Tolerance);
}

int Occur::FindStrakeAt(const SectionRecord& section, int p, float s)
{
  if (const PanelRecord* panel = MCompute::FindPanel(section, static_cast<std::int16_t>(p)))
    for (int k = 1; k <= usable(panel->NStrake, panel->Strakes); ++k)
      if (!(panel->Strakes[std::size_t(k)].Send < s))
        return k;
  return 1;
}

int Occur::FindDeckLoadAt(const SectionRecord& section, int p, float s)
{
  if (const PanelRecord* panel = MCompute::FindPanel(section, static_cast<std::int16_t>(p)))
    for (int k = 1; k <= usable(panel->NDeckL, panel->DeckLoads); ++k)
      if (MCompute::IsInZone(section.Panels, static_cast<std::int16_t>(p), s, panel->DeckLoads[std::size_t(k)], section.Tolerance))
        return k;
  return 0;
}

bool Occur::IsPointInCompartment(const SectionRecord& section, std::int16_t c, float y, float z)
{
  if (c < 1 || c > usable(section.NComp, section.Compartments))
    return false;
  return isInsideLines(boundaryLines(section, section.Compartments[std::size_t(c)]), y, z);
}
