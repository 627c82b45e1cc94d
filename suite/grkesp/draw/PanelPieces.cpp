/*
 * Relates positions to the pieces of a panel, in both directions: from a point to a node number,
 * and from an abscissa to a point with its unit direction. A piece runs from node k - 1 to node k
 * and takes its shape from node k, so searches over pieces start at node 2. Node abscissas and
 * corrugation profiles must be computed beforehand.
 */
#include "PanelPieces.h"

#include "ZqUtil32.h"

#include <cmath>

namespace GrKesp::Drawing {
namespace {
bool pieceHolds(const NodeRecord& from, const NodeRecord& to, float y, float z, float tol)
{
  switch (to.Shape.Cur) {
  case NodeShape::Straight:
    return ZqUtil32::IsPointInSegment(from.y, from.z, to.y, to.z, y, z, tol);
  case NodeShape::Arc:
  case NodeShape::TangentCircle:
    return ZqUtil32::IsPointInArc(to.Shape.cY, to.Shape.cZ, from.y, from.z, to.y, to.z, to.Shape.R, y, z, tol);
  case NodeShape::Corrugation:
    // Without a usable profile the piece is tested as its straight chord.
    if (!to.Shape.Corr || to.Err != 0)
      return ZqUtil32::IsPointInSegment(from.y, from.z, to.y, to.z, y, z, tol);
    {
      const auto& points = to.Shape.Corr->Points;
      for (std::size_t j = 1; j < points.size(); ++j)
        if (ZqUtil32::IsPointInSegment(points[j - 1].Y, points[j - 1].Z, points[j].Y, points[j].Z, y, z, tol))
          return true;
    }
    return false;
  default:
    return false;
  }
}

bool unit(double dy, double dz, PointOnPanel& at)
{
  const double length = std::hypot(dy, dz);
  // A zero length has no direction: uy and uz stay unchanged and nothing is divided by zero.
  if (length <= 0.0)
    return false;
  at.uy = static_cast<float>(dy / length);
  at.uz = static_cast<float>(dz / length);
  return true;
}

bool onSegment(float y1, float z1, float s1, float y2, float z2, float s2, float s, PointOnPanel& at)
{
  // Interpolates by abscissa, not by length: s = 3 between 2 and 6 gives t = 0.25. Equal abscissas
  // give the first point, and t is not clamped, so an s outside the range extends the line.
  const double t = s2 > s1 ? (double(s) - s1) / (double(s2) - s1) : 0.0;
  at.y = static_cast<float>(y1 + t * (double(y2) - y1));
  at.z = static_cast<float>(z1 + t * (double(z2) - z1));
  return unit(double(y2) - y1, double(z2) - z1, at);
}
} // namespace

int NodeOfPoint(const PanelRecord& panel, float y, float z, float tol)
{
  // Nodes are tried before pieces; otherwise a point on node 1 would be found on the first piece
  // and reported as 2.
  const int count = SuiteList::upperBound(panel.Nodes);
  for (int k = 1; k <= count; ++k)
    if (ZqUtil32::IsSamePoint(panel.Nodes[k].y, panel.Nodes[k].z, y, z, tol))
      return k;
  for (int k = 2; k <= count; ++k)
    if (pieceHolds(panel.Nodes[k - 1], panel.Nodes[k], y, z, tol))
      return k;
  return 0;
}

bool PointAtS(const PanelRecord& panel, float s, PointOnPanel& at)
{
  const int count = SuiteList::upperBound(panel.Nodes);
  for (int k = 2; k <= count; ++k) {
    const NodeRecord& from = panel.Nodes[k - 1];
    const NodeRecord& to = panel.Nodes[k];
    // The last piece also takes an s beyond its end, while an s before the first node finds no
    // piece.
    if (s < from.S - 1e-6f || (s > to.S + 1e-6f && k < count))
      continue;
    switch (to.Shape.Cur) {
    case NodeShape::Arc:
    case NodeShape::TangentCircle: {
      const double radius = std::fabs(double(to.Shape.R));
      if (radius <= 0.0)
        return onSegment(from.y, from.z, from.S, to.y, to.z, to.S, s, at);
      // The sign of R sets the turning sense. With centre (0, 0), R = 2 and a start at (2, 0), an
      // arc length of pi turns the angle by pi / 2, giving point (0, 2) and direction (-1, 0).
      const double direction = to.Shape.R > 0 ? 1.0 : -1.0;
      const double a = std::atan2(double(from.z) - to.Shape.cZ, double(from.y) - to.Shape.cY) + direction * (double(s) - from.S) / radius;
      at.y = static_cast<float>(to.Shape.cY + radius * std::cos(a));
      at.z = static_cast<float>(to.Shape.cZ + radius * std::sin(a));
      return unit(-direction * std::sin(a), direction * std::cos(a), at);
    }
    case NodeShape::Corrugation:
      if (to.Shape.Corr && to.Err == 0 && to.Shape.Corr->Points.size() >= 2) {
        const auto& points = to.Shape.Corr->Points;
        for (std::size_t j = 1; j < points.size(); ++j)
          if (s <= points[j].S + 1e-6f || j + 1 == points.size())
            return onSegment(points[j - 1].Y, points[j - 1].Z, points[j - 1].S, points[j].Y, points[j].Z, points[j].S, s, at);
      }
      return onSegment(from.y, from.z, from.S, to.y, to.z, to.S, s, at);
    default:
      return onSegment(from.y, from.z, from.S, to.y, to.z, to.S, s, at);
    }
  }
  return false;
}

} // namespace GrKesp::Drawing
