// The abscissa S along a panel: from a point, to a point, developed, and the
// searches built on it (cuts of pieces, offsets, direction, tangent).

#include "GrKesp_Geometry.h"
#include "GrKesp_GeometryInternal.h"
#include "ZqUtil32.h"

#include <cmath>

using namespace GrKesp::detail;

namespace {
// Converts between a point (y, z) on a panel and its abscissa s, and builds further searches on
// that pair. Nodes are numbered from 1, and node k holds the shape of the piece that ends at it,
// so a piece number is that of its end node and starts at 2. YZToS and SToYZ walk the nodes and
// sum lengths; the offset, direction and tangent searches call them. SToZRange and SToRealS make
// their own walks, the latter over the S values stored in the nodes. nodeOf adds no bounds check:
// callers keep k within 1 and nodeCount.
const NodeRecord& nodeOf(const PanelRecord& panel, int k)
{
  return panel.Nodes[static_cast<std::size_t>(k)];
}

// Each comparison counts as 0 or 1, so -0.3 gives 0 - 1 = -1. Zero is tested exactly, without a
// tolerance.
int signOf(float value)
{
  return (value > 0.0f) - (value < 0.0f);
}
} // namespace

// Adds up whole pieces until one holds the point, then adds just the part up to it. On entry
// *piece is a hint: with 4, a hit on piece 2 or 3 is passed over and its full length added, which
// picks the later pass where a panel meets the same point twice. A hint of 0 or 1 accepts the
// first hit. On success *piece is the end node of the piece found; when no piece holds the point,
// s and *piece become 0.
bool GrKesp::YZToS(const PanelRecord& panel, float y, float z, float& s, std::int16_t* piece, float tolerance)
{
  const int last = nodeCount(panel);
  if (last < 1)
    return false;
  std::int16_t localPiece = 0;
  // Bound to the caller's variable, so the hint is read from it during the walk and must not be
  // overwritten before the walk ends.
  std::int16_t& n = piece ? *piece : localPiece;
  s = 0.0f;
  const NodeRecord* previous = &nodeOf(panel, 1);
  bool held = false;
  int k = 2;
  for (; k <= last; ++k) {
    const NodeRecord& node = nodeOf(panel, k);
    const NodeShape& shape = node.Shape;
    const bool mayStop = n <= 1 || k >= n;
    // Cleared for each piece, so that a hit passed over because of the hint does not survive to
    // the test after the loop.
    held = false;
    switch (shape.Cur) {
    case NodeShape::Straight:
      held = ZqUtil32::IsPointInSegment(previous->y, previous->z, node.y, node.z, y, z, tolerance);
      s += (held && mayStop) ? ZqUtil32::Distance(previous->y, previous->z, y, z)
                             : ZqUtil32::Distance(previous->y, previous->z, node.y, node.z);
      previous = &node;
      break;
    case NodeShape::Arc:
    case NodeShape::TangentCircle: {
      held = ZqUtil32::IsPointInArc(shape.cY, shape.cZ, previous->y, previous->z, node.y, node.z, shape.R, y, z, tolerance);
      const float angle = ZqUtil32::AngleInCircle(shape.cY, shape.cZ, y, z);
      // The part runs from the start angle a1 to the angle of the point; the whole piece runs from
      // a1 to a2.
      s += (held && mayStop) ? ZqUtil32::ArcLength(shape.a1, angle, shape.R) : ZqUtil32::ArcLength(shape.a1, shape.a2, shape.R);
      previous = &node;
      break;
    }
    case NodeShape::Corrugation: {
      const CorrugationRecord* corrugation = corrugationOf(node);
      if (!corrugation)
        return false;
      // The end node is tested first, so a point there gets the straight distance between the
      // nodes without a search of the profile.
      if (ZqUtil32::IsSamePoint(y, z, node.y, node.z, tolerance)) {
        held = true;
        s += ZqUtil32::Distance(previous->y, previous->z, y, z);
      } else {
        // Limited by the stored points as well as by Ncorr, as segment j needs point j + 1; an
        // empty list gives -1 and no pass.
        const int segments = std::min<int>(corrugation->Ncorr, static_cast<int>(corrugation->Points.size()) - 1);
        for (int j = 0; j < segments && !held; ++j) {
          const CorrugationPoint& a = corrugation->Points[static_cast<std::size_t>(j)];
          const CorrugationPoint& b = corrugation->Points[static_cast<std::size_t>(j + 1)];
          held = ZqUtil32::IsPointInSegment(a.Y, a.Z, b.Y, b.Z, y, z, tolerance);
        }
        if (held && mayStop) {
          // Along a corrugation s is measured on the straight line between the two nodes, so the
          // point is first projected onto it. With nodes at (0, 0) and (10, 0), the profile point
          // (4, 1) has its foot at (4, 0) and adds 4, not the longer way along the folds.
          float la = 0, lb = 0, lc = 0, footY = 0, footZ = 0;
          ZqUtil32::GeneralLine(previous->y, previous->z, node.y, node.z, la, lb, lc);
          ZqUtil32::OrthoPoint(la, lb, lc, y, z, footY, footZ);
          s += ZqUtil32::Distance(previous->y, previous->z, footY, footZ);
        } else {
          s += ZqUtil32::Distance(previous->y, previous->z, node.y, node.z);
        }
      }
      previous = &node;
      break;
    }
    default:
      break; // no plating: the next piece starts from the last node passed
    }
    if (held && mayStop)
      break;
  }
  if (held) {
    // When the loop ends without a break, k is last + 1; the limit keeps the result a node number.
    n = static_cast<std::int16_t>(std::min(k, last));
    return true;
  }
  s = 0.0f;
  n = 0;
  return false;
}

// A node at the point wins over the piece that holds it: a point on node 2 gives 2, and one
// between nodes 2 and 3 gives 3, the end of the piece.
bool GrKesp::YZtoNode(const PanelRecord& panel, float y, float z, std::int16_t& node, float tolerance)
{
  const int last = nodeCount(panel);
  for (int k = 1; k <= last; ++k) {
    const NodeRecord& candidate = nodeOf(panel, k);
    if (ZqUtil32::IsSamePoint(candidate.y, candidate.z, y, z, tolerance)) {
      node = static_cast<std::int16_t>(k);
      return true;
    }
  }
  // Clears the hint, so that YZToS accepts the first piece that holds the point.
  node = 0;
  float s = 0.0f;
  return YZToS(panel, y, z, s, &node, tolerance);
}

// Finds the first piece whose end reaches s, then works back from that end by length - s. An
// abscissa beyond the panel by more than the tolerance returns false with y, z and *piece at 0. A
// negative s stops at the first piece; if that is straight from y = 0 to y = 4, s = -1 gives y = 4
// - 4 * 5 / 4 = -1, on the line extended backwards.
bool GrKesp::SToYZ(const PanelRecord& panel, float s, float& y, float& z, std::int16_t* piece, float tolerance)
{
  const int last = nodeCount(panel);
  if (last < 1)
    return false;
  y = z = 0.0f;
  float length = 0.0f, startOfPiece = 0.0f;
  const NodeRecord* previous = &nodeOf(panel, 1);
  const NodeRecord* before = previous; // the start of the last piece
  int k = 2;
  bool reached = false;
  for (; k <= last; ++k) {
    const NodeRecord& node = nodeOf(panel, k);
    startOfPiece = length;
    // Saved because previous may move on to the end node below, while the interpolation still
    // needs the start of the piece.
    before = previous;
    bool counts = false;
    length += pieceLength(*previous, node, counts);
    if (counts)
      previous = &node;
    // With the end of a piece at 10 and a tolerance of 0.01, s = 10.005 still belongs to it and
    // does not pass to the next.
    if (length - s >= -tolerance) {
      reached = true;
      break;
    }
  }
  if (piece)
    *piece = 0;
  if (!reached)
    return false;
  const NodeRecord& node = nodeOf(panel, k);
  const NodeShape& shape = node.Shape;
  switch (shape.Cur) {
  case NodeShape::Straight: {
    const float d = ZqUtil32::Distance(before->y, before->z, node.y, node.z);
    if (d > tolerance) {
      y = node.y - (node.y - before->y) * (length - s) / d;
      z = node.z - (node.z - before->z) * (length - s) / d;
    } else {
      y = node.y;
      z = node.z;
    }
    break;
  }
  case NodeShape::Arc:
  case NodeShape::TangentCircle: {
    // The sign of R gives the sense in which the angle turns along the piece; the distance from
    // the centre uses its absolute value.
    const float theta = shape.a2 - (length - s) / shape.R;
    y = shape.cY + std::fabs(shape.R) * std::cos(theta);
    z = shape.cZ + std::fabs(shape.R) * std::sin(theta);
    break;
  }
  case NodeShape::Corrugation: {
    const CorrugationRecord* corrugation = corrugationOf(node);
    if (!corrugation)
      return false;
    // The S of the corrugation points counts from the start of the piece, not from the start of
    // the panel.
    const float local = s - startOfPiece;
    const int segments = std::min<int>(corrugation->Ncorr, static_cast<int>(corrugation->Points.size()) - 1);
    int j = 0;
    while (j < segments && !(corrugation->Points[static_cast<std::size_t>(j)].S <= local &&
                             local <= corrugation->Points[static_cast<std::size_t>(j + 1)].S))
      ++j;
    if (j >= segments)
      return false;
    const CorrugationPoint& a = corrugation->Points[static_cast<std::size_t>(j)];
    const CorrugationPoint& b = corrugation->Points[static_cast<std::size_t>(j + 1)];
    if (b.S - a.S > tolerance) {
      const float t = (local - a.S) / (b.S - a.S);
      y = a.Y + t * (b.Y - a.Y);
      z = a.Z + t * (b.Z - a.Z);
    } else {
      y = b.Y;
      z = b.Z;
    }
    break;
  }
  default:
    break; // no plating: the point is not written
  }
  if (piece)
    *piece = static_cast<std::int16_t>(k);
  return true;
}

namespace {
// Height along the corrugation of a piece at the local abscissa `local`,
// as SToYZ finds it; false off the profile.
bool corrugationHeight(const CorrugationRecord& corrugation, double local, double& z)
{
  const int segments = std::min<int>(corrugation.Ncorr, static_cast<int>(corrugation.Points.size()) - 1);
  for (int j = 0; j < segments; ++j) {
    const CorrugationPoint& a = corrugation.Points[static_cast<std::size_t>(j)];
    const CorrugationPoint& b = corrugation.Points[static_cast<std::size_t>(j + 1)];
    if (!(a.S <= local && local <= b.S))
      continue;
    // With S from 2 to 6 and z from 10 to 14, a local abscissa of 3 gives 10 + 1 / 4 * 4 = 11. Two
    // points at the same S take the second height and avoid a division by zero.
    z = b.S - a.S > 0.0f ? a.Z + (local - a.S) / (b.S - a.S) * (b.Z - a.Z) : b.Z;
    return true;
  }
  return false;
}
} // namespace

// Splits the stretch between the abscissae, given in either order, into its parts on the separate
// pieces and collects the heights that can be extreme on each. When nothing is collected, as for a
// stretch wholly past the end, it returns false and leaves zmin and zmax as they were.
bool GrKesp::SToZRange(const PanelRecord& panel, float s1, float s2, float& zmin, float& zmax)
{
  const int last = nodeCount(panel);
  if (last < 2)
    return false;
  const double from = std::min(s1, s2), to = std::max(s1, s2);
  // Starts with the bounds crossed, so that low <= high at the end tells that a height was taken.
  double low = 1e300, high = -1e300;
  const auto take = [&](double z) {
    low = std::min(low, z);
    high = std::max(high, z);
  };
  double length = 0.0;
  const NodeRecord* previous = &nodeOf(panel, 1);
  for (int k = 2; k <= last; ++k) {
    const NodeRecord& node = nodeOf(panel, k);
    const NodeRecord& before = *previous;
    bool counts = false;
    const double start = length;
    length += pieceLength(before, node, counts);
    if (!counts)
      continue;
    previous = &node;
    const double end = length;
    // Both comparisons are strict, so a piece that just touches the stretch still counts and s1 =
    // s2 gives the height of one point.
    if (end < from)
      continue;
    if (start > to)
      break;
    // The part of the piece between the two abscissae.
    const double lo = std::max(start, from), hi = std::min(end, to);
    const NodeShape& shape = node.Shape;
    switch (shape.Cur) {
    case NodeShape::Straight: {
      const double d = end - start;
      // Height is linear here, so the two ends are enough. A piece from s = 0 to 10 rising from z
      // = 0 to 5, asked from 4 on, gives 5 - 5 * 6 / 10 = 2 and 5.
      for (const double s : {lo, hi})
        take(d > 0.0 ? node.z - (double(node.z) - before.z) * (end - s) / d : double(node.z));
      break;
    }
    case NodeShape::Arc:
    case NodeShape::TangentCircle: {
      // R is a divisor below; this break leaves the switch, so the piece adds no height and the
      // walk goes on.
      if (shape.R == 0.0f)
        break;
      const double r = std::fabs(double(shape.R));
      const double t1 = shape.a2 - (end - lo) / shape.R, t2 = shape.a2 - (end - hi) / shape.R;
      take(shape.cZ + r * std::sin(t1));
      take(shape.cZ + r * std::sin(t2));
      // The top (angle pi/2 + 2m pi) and bottom (-pi/2 + 2m pi) of the circle
      // where the part of the arc passes them.
      const double a = std::min(t1, t2), b = std::max(t1, t2);
      constexpr double pi = 3.14159265358979323846;
      if (b - a >= 2.0 * pi) {
        take(shape.cZ + r);
        take(shape.cZ - r);
        break;
      }
      for (const double extreme : {0.5 * pi, -0.5 * pi}) {
        // The whole turns that bring the extreme to its first angle at or after a. From a = 3 to b
        // = 5 the bottom comes at -1.57 + 6.28 = 4.71 and is taken, while the top comes at 7.85
        // and is not.
        const double turns = std::ceil((a - extreme) / (2.0 * pi));
        if (extreme + turns * 2.0 * pi <= b)
          take(shape.cZ + r * std::sin(extreme));
      }
      break;
    }
    case NodeShape::Corrugation: {
      const CorrugationRecord* corrugation = corrugationOf(node);
      if (!corrugation)
        break;
      double z = 0.0;
      for (const double s : {lo, hi})
        if (corrugationHeight(*corrugation, s - start, z))
          take(z);
      const int points = std::min<int>(corrugation->Ncorr, static_cast<int>(corrugation->Points.size()) - 1);
      // The profile is straight between its points, so inside the stretch the extremes can lie at
      // these points alone; the two ends were taken above.
      for (int j = 0; j <= points; ++j) {
        const CorrugationPoint& point = corrugation->Points[static_cast<std::size_t>(j)];
        if (point.S > lo - start && point.S < hi - start)
          take(point.Z);
      }
      break;
    }
    default:
      break;
    }
  }
  if (!(low <= high))
    return false;
  zmin = static_cast<float>(low);
  zmax = static_cast<float>(high);
  return true;
}

// Turns an abscissa into the length along the folded plate. Pieces without corrugation add the
// difference of the stored node S, which must therefore be filled in beforehand; a corrugation
// adds the true lengths of its segments. An s past the end gives the full developed length.
float GrKesp::SToRealS(const PanelRecord& panel, float s)
{
  const int last = nodeCount(panel);
  float total = 0.0f;
  for (int k = 2; k <= last; ++k) {
    const NodeRecord& previous = nodeOf(panel, k - 1);
    const NodeRecord& node = nodeOf(panel, k);
    if (node.Shape.Cur != NodeShape::Corrugation) {
      if (s <= node.S)
        return total + (s - previous.S);
      total += node.S - previous.S;
      continue;
    }
    const CorrugationRecord* corrugation = corrugationOf(node);
    if (!corrugation)
      return 0.0f;
    const int segments = std::min<int>(corrugation->Ncorr, static_cast<int>(corrugation->Points.size()) - 1);
    for (int j = 0; j < segments; ++j) {
      const CorrugationPoint& a = corrugation->Points[static_cast<std::size_t>(j)];
      const CorrugationPoint& b = corrugation->Points[static_cast<std::size_t>(j + 1)];
      const float d = ZqUtil32::Distance(a.Y, a.Z, b.Y, b.Z);
      const float sa = previous.S + a.S, sb = previous.S + b.S;
      // A segment 4 long in S that rises by 3 has d = 5, so 2 along it adds 5 * 2 / 4 = 2.5. A
      // segment with no extent in S adds nothing when s stops at it, and its whole length when s
      // goes on.
      if (s <= sb)
        return sb > sa ? total + d * (s - sa) / (sb - sa) : total;
      total += d;
    }
  }
  return total;
}

// Here k is the start node of the piece, one less than the piece number that YZToS returns, and
// the shape is read from node k + 1. The coordinate selected by kind goes in through y or z, and
// the cut comes back in both.
bool GrKesp::PanelInterpole(const PanelRecord& panel, std::int16_t k, std::int32_t kind, float& y, float& z, float tolerance)
{
  if (k < 1 || k + 1 > nodeCount(panel))
    return false;
  const NodeRecord& start = nodeOf(panel, k);
  const NodeRecord& end = nodeOf(panel, k + 1);
  const NodeShape& shape = end.Shape;
  switch (shape.Cur) {
  case NodeShape::Straight:
    return ZqUtil32::SegmentCut(start.y, start.z, end.y, end.z, kind, y, z, tolerance);
  case NodeShape::Arc:
  case NodeShape::TangentCircle:
    return ZqUtil32::ArcCut(shape.cY, shape.cZ, start.y, start.z, end.y, end.z, shape.R, kind, y, z, tolerance);
  case NodeShape::Corrugation: {
    const CorrugationRecord* corrugation = corrugationOf(end);
    if (!corrugation)
      return false;
    const int segments = std::min<int>(corrugation->Ncorr, static_cast<int>(corrugation->Points.size()) - 1);
    for (int j = 0; j < segments; ++j) {
      const CorrugationPoint& a = corrugation->Points[static_cast<std::size_t>(j)];
      const CorrugationPoint& b = corrugation->Points[static_cast<std::size_t>(j + 1)];
      if (ZqUtil32::SegmentCut(a.Y, a.Z, b.Y, b.Z, kind, y, z, tolerance))
        return true;
    }
    return false;
  }
  default:
    return false;
  }
}

namespace {
// Result of one search. With found false, the other fields may still hold what the search had
// reached.
struct FoundPoint
{
  bool found = false;
  float s = 0.0f, y = 0.0f, z = 0.0f;
  std::int16_t piece = 0;
};

// Moves by d from the given point, along the panel for ByS and in one coordinate for ByY and ByZ.
// The latter cut the pieces in order from the one that holds the point and take the first cut that
// does not lie before it.
FoundPoint pointAtOffset(const PanelRecord& panel, float y0, float z0, float d, std::int32_t kind, std::int16_t piece, float tolerance)
{
  FoundPoint result;
  result.piece = piece;
  float s0 = 0.0f;
  if (!GrKesp::YZToS(panel, y0, z0, s0, &result.piece, tolerance))
    return result;
  if (kind == 0 || kind == GrKesp::ByS) {
    result.s = s0 + d;
    result.found = GrKesp::SToYZ(panel, result.s, result.y, result.z, &result.piece, tolerance);
    return result;
  }
  if (kind != GrKesp::ByY && kind != GrKesp::ByZ)
    return result;
  const int last = nodeCount(panel);
  // Steps back from the end node of the piece to its start node, the number PanelInterpole
  // expects.
  for (int k = std::max(1, result.piece - 1); k <= last; ++k) {
    float y = kind == GrKesp::ByY ? y0 + d : y0;
    float z = kind == GrKesp::ByZ ? z0 + d : z0;
    if (!GrKesp::PanelInterpole(panel, static_cast<std::int16_t>(k), kind, y, z, tolerance))
      continue;
    std::int16_t n = 0;
    float s = 0.0f;
    GrKesp::YZToS(panel, y, z, s, &n, tolerance);
    // The first piece can also be cut before the starting point; such a cut is passed over and the
    // search goes on.
    if (s >= s0) {
      result = {true, s, y, z, n};
      return result;
    }
  }
  return result;
}
} // namespace

// For ByY and ByZ the offset is tried as +d and -d, since a panel may run either way in that
// coordinate, and the cut met first along the panel is kept; on equal s the +d one stays. ByS
// takes d with its sign, so a negative d moves back towards the start.
bool GrKesp::ComputePointFromYZ(const PanelRecord& panel, float y0, float z0, float d, std::int32_t kind, float& s, float& y, float& z,
                                std::int16_t* piece, float tolerance)
{
  // Read before the searches, so that both begin from the caller's hint and not from the result of
  // the first.
  const std::int16_t start = piece ? *piece : 0;
  FoundPoint kept = pointAtOffset(panel, y0, z0, d, kind, start, tolerance);
  if (kind != ByS) {
    const FoundPoint backwards = pointAtOffset(panel, y0, z0, -d, kind, start, tolerance);
    if (backwards.found && (!kept.found || backwards.s < kept.s))
      kept = backwards;
  }
  // A failed ByY or ByZ search leaves s, y and z alone. A ByS step past the end still returns s0 +
  // d in s, with y and z at 0.
  if (kept.found || kind == 0 || kind == ByS) {
    s = kept.s;
    y = kept.y;
    z = kept.z;
  }
  if (piece)
    *piece = kept.piece;
  return kept.found;
}

void GrKesp::ComputePanelDirection(const PanelRecord& panel, float s, float y0, float z0, std::int32_t kind, std::int16_t& direction,
                                   float tolerance)
{
  direction = 0;
  if (kind == ByS) {
    direction = 1;
    return;
  }
  if (kind != ByY && kind != ByZ)
    return;
  for (int step = 1;; ++step) {
    float y = 0.0f, z = 0.0f;
    if (!SToYZ(panel, s + 0.15f * static_cast<float>(step), y, z, nullptr, tolerance))
      return;
    direction = static_cast<std::int16_t>(kind == ByY ? signOf(y - y0) : signOf(z - z0));
    if (direction != 0)
      return;
  }
}

namespace {
// Takes the direction from the point (y, z) to a probe 0.01 further along on the chosen side. The
// coordinates and s must belong to the same point, as the difference between them is the result.
bool tangent(const PanelRecord& panel, float y, float z, float s, std::int32_t side, float& uY, float& uZ, float length, bool mayReverse)
{
  uY = uZ = 0.0f;
  float qy = 0.0f, qz = 0.0f;
  // The tolerance is half the step, so a probe 0.01 past the end of the panel fails and is not
  // accepted as the end itself.
  if (!GrKesp::SToYZ(panel, s + static_cast<float>(side) * 0.01f, qy, qz, nullptr, 0.005f)) {
    // At an end the opposite side is probed and its vector turned round; mayReverse is false in
    // that call, so the two sides cannot call each other without end.
    if (!mayReverse || !tangent(panel, y, z, s, -side, uY, uZ, length, false))
      return false;
    uY = -uY;
    uZ = -uZ;
    return true;
  }
  float d = ZqUtil32::Distance(qy, qz, y, z);
  // Dividing the distance by length scales the result: a probe 0.01 away with length 2 gives d =
  // 0.005 and a vector of length 0.01 / 0.005 = 2. A length near 0 is ignored and gives a unit
  // vector.
  if (std::fabs(length) > 1e-5f)
    d /= length;
  if (std::fabs(d) < 1e-5f)
    return false;
  uY = (qy - y) / d;
  uZ = (qz - z) / d;
  return true;
}
} // namespace

bool GrKesp::UnitVector(const PanelRecord& panel, float y, float z, float s, std::int32_t side, float& uY, float& uZ, float length)
{
  return tangent(panel, y, z, s, side, uY, uZ, length, true);
}

// Uses the S stored in the node, which must already match its y and z on this panel.
bool GrKesp::UnitVector(const PanelRecord& panel, const NodeRecord& point, std::int32_t side, float& uY, float& uZ, float length)
{
  return UnitVector(panel, point.y, point.z, point.S, side, uY, uZ, length);
}
