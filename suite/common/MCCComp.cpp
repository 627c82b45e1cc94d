// The compartments of a section: their contours along the panels, the check
// that each is sound and closed, their centres and height ranges, and their
// highest points in given directions.

#include "MCCComp.h"

#include "DLL_GrKesp.h"
#include "GrKesp_Geometry.h"
#include "MCompute.h"
#include "MHyperShared.h"
#include "Outils.h"
#include "ZqUtil32.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {
// The boundary points in use: entries 1..n up to the first empty one.
int boundaryCount(const CompartmentRecord& compartment)
{
  int n = 0;
  for (std::size_t k = 1; k < compartment.Np.size(); ++k) {
    if (compartment.Np[k].Ipan == 0 || compartment.Np[k].Inod == 0)
      break;
    n = static_cast<int>(k);
  }
  return n;
}

MCCComp::Point pointOf(const SectionRecord& section, const NodeRef& ref)
{
  const NodeRecord node = FIke2::GetNode(section, ref);
  return {node.y, node.z, node.S};
}

NodeRef startOf(const CompartmentStretch& s) { return {s.Ipan1, s.Inod1}; }
NodeRef endOf(const CompartmentStretch& s) { return {s.Ipan2, s.Inod2}; }

// The stretches of a list up to its closing entry of zeros.
int stretchCount(const std::vector<CompartmentStretch>& segments)
{
  int n = 0;
  for (std::size_t k = 1; k < segments.size(); ++k) {
    if (segments[k].Ipan1 == 0 && segments[k].Inod1 == 0 && segments[k].Ipan == 0)
      break;
    n = static_cast<int>(k);
  }
  return n;
}

// A piece of a panel with plating, as its abscissa runs: from `start` to
// `end`, ending at node k. The pieces are measured as the abscissa of a point
// is, from the last node with plating before them; a piece without plating
// takes no length.
struct PanelPiece
{
  int k = 0;
  double start = 0.0, end = 0.0;
};

std::vector<PanelPiece> piecesOf(const PanelRecord& panel)
{
  std::vector<PanelPiece> pieces;
  const int last = MCompute::usable(panel.Nnode, panel.Nodes);
  if (last < 2)
    return pieces;
  const NodeRecord* previous = &panel.Nodes[1];
  double length = 0.0;
  for (int k = 2; k <= last; ++k) {
    const NodeRecord& node = panel.Nodes[std::size_t(k)];
    double piece = 0.0;
    switch (node.Shape.Cur) {
    case NodeShape::Straight:
    case NodeShape::Corrugation:
      piece = ZqUtil32::Distance(previous->y, previous->z, node.y, node.z);
      break;
    case NodeShape::Arc:
    case NodeShape::TangentCircle:
      piece = ZqUtil32::ArcLength(node.Shape.a1, node.Shape.a2, node.Shape.R);
      break;
    default:
      continue;
    }
    pieces.push_back({k, length, length + piece});
    length += piece;
    previous = &node;
  }
  return pieces;
}

bool isRound(const NodeShape& shape)
{
  return shape.Cur == NodeShape::Arc || shape.Cur == NodeShape::TangentCircle;
}

// The point of a round piece ending at abscissa `end` at abscissa s.
MCCComp::Point arcPoint(const NodeShape& shape, double end, double s)
{
  const double theta = double(shape.a2) - (end - s) / double(shape.R);
  const double r = std::fabs(double(shape.R));
  return {static_cast<float>(shape.cY + r * std::cos(theta)), static_cast<float>(shape.cZ + r * std::sin(theta)), static_cast<float>(s)};
}

// How far inside a stretch a panel's node or arc must lie to count: the
// noise of abscissae computed in single precision, not a program's drawing
// tolerance, so that every program follows the same outline.
constexpr double OutlineNoise = 1e-4;

int nodeTotal(const SectionRecord& section)
{
  int total = 0;
  for (std::size_t p = 1; p < section.Panels.size() && p <= std::size_t(std::max<int>(0, section.NPanels)); ++p)
    total += std::max(0, static_cast<int>(section.Panels[p].Nodes.size()) - 1);
  return total;
}
} // namespace

void MCCComp::ComputeCompartments(SectionRecord& section, bool expand)
{
  DLL_GrKesp::ShowStatusRes(615);
  for (std::size_t j = 1; j < section.Compartments.size() && j <= std::size_t(std::max<int>(0, section.NComp)); ++j) {
    CompartmentRecord& compartment = section.Compartments[j];
    BuildContour(section, compartment, compartment.Contour, expand);
    if (compartment.UseCalcYZ != SuiteFalse)
      ComputeCentroid(section, compartment, true);
    const int status = CheckCompartment(section, compartment);
    if (status == Wrong)
      MHyperShared::TraceMessage(1030, {int(j), compartment.Name, section.Main.Name});
    else if (status == NotClosed)
      MHyperShared::TraceMessage(1031, {int(j), compartment.Name, section.Main.Name});
  }
  MHyperShared::ShowStatusText("");
}

void MCCComp::BuildContour(const SectionRecord& section, CompartmentRecord& compartment, std::vector<CompartmentStretch>& segments, bool expand)
{
  const int n = boundaryCount(compartment);
  if (n < 2)
    return;
  segments.assign(1, CompartmentStretch{});
  // Each node found ends the stretch nearer to its far end, so a panel
  // holds at most as many stops as the section has nodes.
  const int mostStops = nodeTotal(section) + 1;
  for (int k = 1; k < n; ++k) {
    const NodeRef& from = compartment.Np[std::size_t(k)];
    const NodeRef& to = compartment.Np[std::size_t(k + 1)];
    const std::int16_t p = MCompute::CommonPanel(section, from, to, OutlineTolerance);
    if (p <= 0)
      continue;
    segments.push_back({from.Ipan, from.Inod, to.Ipan, to.Inod, p});
    if (!expand)
      continue;
    NodeRef next;
    for (int stops = 0; stops < mostStops && FindNextNodeOnPanel(section, p, startOf(segments.back()), to, next); ++stops) {
      if (!MCompute::RefDiffers(next, startOf(segments.back())))
        break;
      segments.back().Ipan2 = next.Ipan;
      segments.back().Inod2 = next.Inod;
      segments.push_back({next.Ipan, next.Inod, to.Ipan, to.Inod, p});
    }
  }
  const int count = static_cast<int>(segments.size()) - 1;
  if (count >= 1) {
    // The sign of the area tells the direction the contour runs; an open
    // contour is closed straight from its end back to its start.
    EdgeSums sums;
    for (int k = 1; k <= count; ++k)
      AccumulateEdge(pointOf(section, startOf(segments[std::size_t(k)])), pointOf(section, endOf(segments[std::size_t(k)])), sums);
    const NodeRef last = endOf(segments[std::size_t(count)]), first = startOf(segments[1]);
    if (MCompute::RefDiffers(last, first))
      AccumulateEdge(pointOf(section, last), pointOf(section, first), sums);
    compartment.VcoG[20] = sums.area > 0.0 ? 1.0f : -1.0f;
  }
  segments.push_back(CompartmentStretch{});
}

bool MCCComp::FindNextNodeOnPanel(const SectionRecord& section, std::int16_t panel, const NodeRef& from, const NodeRef& to, NodeRef& found)
{
  float sA = 0.0f, sB = 0.0f;
  if (!MCompute::NodeToS(section, from, panel, sA, OutlineTolerance) || !MCompute::NodeToS(section, to, panel, sB, OutlineTolerance))
    return false;
  const float tolerance = OutlineTolerance;
  float best = sB;
  bool any = false;
  for (std::size_t q = 1; q < section.Panels.size() && q <= std::size_t(std::max<int>(0, section.NPanels)); ++q) {
    const PanelRecord& own = section.Panels[q];
    for (std::size_t k = 1; k < own.Nodes.size() && k <= std::size_t(std::max<int>(0, own.Nnode)); ++k) {
      const NodeRef ref{static_cast<std::int16_t>(q), static_cast<std::int16_t>(k)};
      float s = 0.0f;
      if (!MCompute::NodeToS(section, ref, panel, s, OutlineTolerance))
        continue;
      // Strictly between the two ends: the interval narrowed at both ends.
      if (!Outils::IsInRange(s, sA, best, -2.0 * tolerance))
        continue;
      any = true;
      if (std::fabs(s - sA) > tolerance && std::fabs(s - best) > tolerance) {
        best = s;
        found = ref;
      }
    }
  }
  return any;
}

int MCCComp::CheckCompartment(const SectionRecord& section, const CompartmentRecord& compartment)
{
  if (stretchCount(compartment.Contour) < 1)
    return Wrong;
  const int n = boundaryCount(compartment);
  for (int k = 1; k <= n; ++k) {
    const NodeRef& ref = compartment.Np[std::size_t(k)];
    if (ref.Ipan < 1 || ref.Ipan > section.NPanels || std::size_t(ref.Ipan) >= section.Panels.size())
      return Wrong;
    const PanelRecord& panel = section.Panels[std::size_t(ref.Ipan)];
    if (ref.Inod < 1 || ref.Inod > panel.Nnode || std::size_t(ref.Inod) >= panel.Nodes.size())
      return Wrong;
  }
  const NodeRef& first = compartment.Np[1];
  const NodeRef& last = compartment.Np[std::size_t(n)];
  if (!MCompute::RefDiffers(first, last))
    return Sound;
  const Point a = pointOf(section, first), b = pointOf(section, last);
  const float t = OutlineTolerance;
  switch (section.Main.SymFlag) {
  case 0: // half section: closed by the centre line
    return std::fabs(a.y) < t || std::fabs(b.y) < t ? Sound : NotClosed;
  case 1: // full section: closed by its mirror image
    return std::fabs(a.y + b.y) < t || std::fabs(a.z + b.z) < t ? Sound : NotClosed;
  default: // a thin-walled structure closes nothing
    return NotClosed;
  }
}

void MCCComp::ComputeCentroid(const SectionRecord& section, CompartmentRecord& compartment, bool write)
{
  if (boundaryCount(compartment) < 2)
    return;
  std::vector<CompartmentStretch> scratch;
  BuildContour(section, compartment, scratch, true);
  std::vector<Point> points(1);
  ArcSums arcs;
  for (int k = 1; k <= stretchCount(scratch); ++k) {
    const CompartmentStretch& stretch = scratch[std::size_t(k)];
    points.push_back(pointOf(section, startOf(stretch)));
    // A stretch follows its panel: through every knuckle of the panel it
    // passes, and along every arc, wherever the arc lies in it (the chord
    // alone cut the rounded corner of a hopper tank off its area and
    // centre).
    float sFrom = 0.0f, sTo = 0.0f;
    if (MCompute::NodeToS(section, startOf(stretch), stretch.Ipan, sFrom, OutlineTolerance) &&
        MCompute::NodeToS(section, endOf(stretch), stretch.Ipan, sTo, OutlineTolerance)) {
      AddPanelNodes(section, stretch.Ipan, sFrom, sTo, points);
      AddArcSegment(section, stretch.Ipan, sFrom, sTo, arcs);
    }
    points.push_back(pointOf(section, endOf(stretch)));
  }
  PolygonProperties(compartment, std::move(points), write, section.Main.SymFlag == 0, arcs);
}

void MCCComp::AddPanelNodes(const SectionRecord& section, std::int16_t p, float sFrom, float sTo, std::vector<Point>& points)
{
  const PanelRecord* panel = MCompute::FindPanel(section, p);
  if (panel == nullptr)
    return;
  const double lo = std::min(sFrom, sTo), hi = std::max(sFrom, sTo);
  std::vector<Point> inside;
  for (const PanelPiece& piece : piecesOf(*panel)) {
    if (piece.end > lo + OutlineNoise && piece.end < hi - OutlineNoise) {
      const NodeRecord& node = panel->Nodes[std::size_t(piece.k)];
      inside.push_back({node.y, node.z, static_cast<float>(piece.end)});
    }
  }
  if (sFrom > sTo)
    std::reverse(inside.begin(), inside.end());
  points.insert(points.end(), inside.begin(), inside.end());
}

void MCCComp::AddArcSegment(const SectionRecord& section, std::int16_t p, float sFrom, float sTo, ArcSums& sums)
{
  const PanelRecord* panel = MCompute::FindPanel(section, p);
  if (panel == nullptr)
    return;
  const double lo = std::min(sFrom, sTo), hi = std::max(sFrom, sTo);
  for (const PanelPiece& piece : piecesOf(*panel)) {
    const NodeShape& shape = panel->Nodes[std::size_t(piece.k)].Shape;
    if (!isRound(shape))
      continue;
    // The part of the arc inside the stretch, walked the contour's way.
    const double from = std::max(lo, piece.start), to = std::min(hi, piece.end);
    if (!(to - from > OutlineNoise))
      continue;
    const double r = std::fabs(double(shape.R));
    const double theta = (to - from) / r; // the angle the part spans
    if (!(r > 0.0) || theta < 1e-6 || theta >= 2.0 * std::numbers::pi)
      continue;
    const bool forward = sFrom <= sTo;
    const Point a = arcPoint(shape, piece.end, forward ? from : to);
    const Point b = arcPoint(shape, piece.end, forward ? to : from);
    const Point m = arcPoint(shape, piece.end, 0.5 * (from + to));
    // The side of the chord the arc bulges to: on the right of the contour's
    // way from a to b it adds to the figure, on the left it takes away.
    const auto side = [&](const Point& q) {
      return Cross2D({q.y - a.y, q.z - a.z, 0.0f}, {b.y - a.y, b.z - a.z, 0.0f});
    };
    const double bulge = side(m);
    if (bulge == 0.0)
      continue;
    const double sign = bulge > 0.0 ? 1.0 : -1.0;
    // The circular segment: its area and the distance of its centroid from
    // the centre, along the radius through the arc's middle.
    const double area = 0.5 * r * r * (theta - std::sin(theta));
    const double half = std::sin(0.5 * theta);
    const double distance = 4.0 * r * half * half * half / (3.0 * (theta - std::sin(theta)));
    const double ry = double(m.y) - shape.cY, rz = double(m.z) - shape.cZ;
    const double length = std::hypot(ry, rz);
    if (!(length > 0.0))
      continue;
    const double gy = shape.cY + distance * ry / length, gz = shape.cZ + distance * rz / length;
    sums.area += 2.0 * sign * area;
    sums.momentY += 2.0 * sign * area * gy;
    sums.momentZ += 2.0 * sign * area * gz;
    // The heights the arc reaches: its ends, and the top or the bottom of
    // its circle where the arc passes there (on the chord's side of its
    // middle).
    sums.zMin = std::min({sums.zMin, a.z, b.z});
    sums.zMax = std::max({sums.zMax, a.z, b.z});
    const Point top{shape.cY, static_cast<float>(shape.cZ + r), 0.0f}, bottom{shape.cY, static_cast<float>(shape.cZ - r), 0.0f};
    if (side(top) * bulge > 0.0)
      sums.zMax = std::max(sums.zMax, top.z);
    if (side(bottom) * bulge > 0.0)
      sums.zMin = std::min(sums.zMin, bottom.z);
  }
}

void MCCComp::PolygonProperties(CompartmentRecord& compartment, std::vector<Point> points, bool write, bool halfSection, const ArcSums& arcs)
{
  if (points.size() < 2)
    return;
  const Point first = points[1], last = points.back();
  const bool closed = ZqUtil32::IsSamePoint(first.y, first.z, last.y, last.z, OutlineTolerance);
  // Only a half section is closed by the centre line, its other half being
  // the mirror image; a full section draws both sides, so a contour that
  // merely touches the centre line is closed straight like any other.
  const bool onCentreLine = halfSection && (std::fabs(last.y) < OutlineTolerance || std::fabs(first.y) < OutlineTolerance);
  if (!closed && onCentreLine) {
    // Closed along the centre line: edges there add no area and no moment.
    if (first.y == 0.0f)
      points.push_back({0.0f, last.z, 0.0f});
    if (points.back().y == 0.0f)
      points.insert(points.begin() + 1, Point{0.0f, first.z, 0.0f});
  } else if (!closed) {
    points.push_back(first);
  }
  // Every edge of the polygon as it now stands, the closing one included.
  EdgeSums sums;
  sums.min = sums.max = points[1];
  for (std::size_t i = 1; i + 1 < points.size(); ++i)
    AccumulateEdge(points[i], points[i + 1], sums);
  sums.area += arcs.area;
  sums.momentY += arcs.momentY;
  sums.momentZ += arcs.momentZ;
  sums.min.z = std::min(sums.min.z, arcs.zMin);
  sums.max.z = std::max(sums.max.z, arcs.zMax);
  if (!closed && onCentreLine)
    sums.momentY = 0.0; // the compartment straddles the centre line
  if (!write)
    return;
  if (std::fabs(sums.area) >= 0.001) {
    compartment.VcoG[6] = static_cast<float>(sums.momentY / sums.area);
    compartment.VcoG[7] = static_cast<float>(sums.momentZ / sums.area);
  }
  compartment.VcoG[8] = sums.min.z;
  compartment.VcoG[9] = sums.max.z;
}

void MCCComp::AccumulateEdge(const Point& a, const Point& b, EdgeSums& sums)
{
  sums.min.y = std::min(sums.min.y, b.y);
  sums.min.z = std::min(sums.min.z, b.z);
  sums.max.y = std::max(sums.max.y, b.y);
  sums.max.z = std::max(sums.max.z, b.z);
  const double c = Cross2D(a, b);
  sums.area += c;
  sums.momentY += (double(a.y) + double(b.y)) * c / 3.0;
  sums.momentZ += (double(a.z) + double(b.z)) * c / 3.0;
}

double MCCComp::Cross2D(const Point& a, const Point& b)
{
  return double(a.y) * double(b.z) - double(a.z) * double(b.y);
}

MCCComp::Point MCCComp::AddPoints(const Point& a, const Point& b)
{
  return {a.y + b.y, a.z + b.z, a.s + b.s};
}

void MCCComp::ComputeHighestPoints(const SectionRecord& section, CompartmentRecord& compartment, const std::array<float, 4>& angles)
{
  std::vector<NodeRef> nodes;
  ContourNodeList(section, compartment, nodes);
  for (int i = 1; i <= 4; ++i) {
    NodeRef highest, lowest;
    if (ExtremePointsInDirection(section, nodes, angles[std::size_t(i - 1)], highest, lowest)) {
      const Point p = pointOf(section, highest);
      compartment.VcoG[std::size_t(9 + 2 * i)] = p.y;
      compartment.VcoG[std::size_t(10 + 2 * i)] = p.z;
    }
    // A compartment centred on the centre line of a half section is its own
    // mirror image: its (+) point is the mirror of its (-) point.
    if ((i == 2 || i == 4) && IsCentred(compartment, section.Main.SymFlag)) {
      compartment.VcoG[std::size_t(7 + 2 * i)] = -compartment.VcoG[std::size_t(9 + 2 * i)];
      compartment.VcoG[std::size_t(8 + 2 * i)] = compartment.VcoG[std::size_t(10 + 2 * i)];
    }
  }
}

void MCCComp::ContourNodeList(const SectionRecord& section, CompartmentRecord& compartment, std::vector<NodeRef>& nodes)
{
  nodes.clear();
  BuildContour(section, compartment, compartment.Contour, true);
  const int count = stretchCount(compartment.Contour);
  if (count < 1)
    return;
  nodes.push_back(startOf(compartment.Contour[1]));
  for (int k = 1; k <= count; ++k)
    for (const NodeRef& ref : {startOf(compartment.Contour[std::size_t(k)]), endOf(compartment.Contour[std::size_t(k)])})
      if (MCompute::RefDiffers(ref, nodes.back()))
        nodes.push_back(ref);
}

bool MCCComp::ExtremePointsInDirection(const SectionRecord& section, const std::vector<NodeRef>& nodes, float angle, NodeRef& highest, NodeRef& lowest)
{
  double most = -1e38, least = 1e38;
  const double c = std::cos(double(angle)), s = std::sin(double(angle));
  for (const NodeRef& ref : nodes) {
    const Point p = pointOf(section, ref);
    const double d = double(p.z) * c + double(p.y) * s;
    if (d > most) {
      most = d;
      highest = ref;
    }
    if (d < least) {
      least = d;
      lowest = ref;
    }
  }
  return !nodes.empty();
}

bool MCCComp::IsCentred(const CompartmentRecord& compartment, std::int32_t symmetry)
{
  return symmetry == 0 && std::fabs(compartment.VcoG[6]) < 0.001f;
}

std::string MCCComp::CargoTypeName(std::int32_t code)
{
  return DLL_GrKesp::GetResString(code >= 0 && code <= 6 ? 250 + code : 125);
}
