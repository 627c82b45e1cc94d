// Bulkhead outlines (nodes and pieces as on a section panel), their cuts
// with a level, stools, and the ends of primary members and stiffeners.
//
// The outline is a list whose element 0 is unused, like every list of the
// records: its nodes are 1 .. upper bound.

#include "GrKesp_Geometry.h"
#include "GrKesp_GeometryInternal.h"
#include "ZqUtil32.h"

namespace {
// The outline seen as a panel, so that the panel functions measure and cut
// it; a corrugated piece counts as a straight one on a bulkhead.
PanelRecord outlinePanel(const BulkheadRecord& bulkhead)
{
  // Nodes is a copy, so turning corrugations into straight pieces here leaves the bulkhead's own
  // outline and shapes untouched.
  PanelRecord panel;
  panel.Nodes = bulkhead.Outline;
  panel.Nnode = static_cast<std::int16_t>(ZqUtil32::ZqUBound(bulkhead.Outline));
  for (NodeRecord& node : panel.Nodes)
    if (node.Shape.Cur == NodeShape::Corrugation)
      node.Shape.Cur = NodeShape::Straight;
  return panel;
}
} // namespace

bool GrKesp::ComputeBHeadGeometry(BulkheadRecord& bulkhead)
{
  std::vector<NodeRecord>& outline = bulkhead.Outline;
  if (outline.empty())
    return false;
  const int last = static_cast<int>(outline.size()) - 1;
  // The unused element 0 is numbered too. The order must be ascending, because each S is built on
  // the S of the node before.
  for (int i = 0; i <= last; ++i) {
    NodeRecord& node = outline[static_cast<std::size_t>(i)];
    node.Absn = static_cast<std::int16_t>(i);
    if (i <= 1) {
      node.S = 0.0f;
      continue;
    }
    const NodeRecord& previous = outline[static_cast<std::size_t>(i - 1)];
    // computeRoundPiece writes node i's S itself and, for a tangent circle, also moves nodes i-1
    // and i to the tangent points. The next piece is therefore measured from the moved node.
    if (node.Shape.Cur == NodeShape::Arc || node.Shape.Cur == NodeShape::TangentCircle) {
      if (!detail::computeRoundPiece(outline, i, last))
        node.Err = 2;
    } else {
      node.S = previous.S + ZqUtil32::Distance(previous.y, previous.z, node.y, node.z);
    }
  }
  return true;
}

std::int32_t GrKesp::FindBheadCut(const BulkheadRecord& bulkhead, float level, std::int32_t kind, OneBased<float, 2>& cuts)
{
  if (bulkhead.Outline.empty())
    return 0;
  constexpr float tolerance = 0.001f;
  float smallest = 1e10f, largest = -1e10f;
  std::int32_t count = 0;
  const int last = static_cast<int>(bulkhead.Outline.size()) - 1;
  // The closing piece from the last node back to node 1 is not in the list, so its cut on the
  // centre line (y = 0) is looked for separately. For a closed outline (0,0), (10,0), (10,5),
  // (0,5) and Z = 2, it gives 0 and the piece at y = 10 gives the other cut: count 2, cuts 0 and
  // 10.
  if (kind == ByZ && bulkhead.ClosedOnCL != SuiteFalse && last >= 1) {
    const NodeRecord& first = bulkhead.Outline[1];
    const NodeRecord& end = bulkhead.Outline[static_cast<std::size_t>(last)];
    if (ZqUtil32::InSegment(first.y, first.z, end.y, end.z, 0.0f, level, tolerance)) {
      count = 1;
      smallest = 0.0f;
    }
  }
  const PanelRecord panel = outlinePanel(bulkhead);
  // PanelInterpole takes the node that starts a piece, so the loop ends one short of the last
  // node.
  for (int i = 1; i < last; ++i) {
    // Both coordinates start at the level: the kind decides which one is read, and the other is
    // overwritten with the cut.
    float y = level, z = level;
    if (!PanelInterpole(panel, static_cast<std::int16_t>(i), kind, y, z, tolerance))
      continue;
    ++count;
    const float cut = kind == ByY ? z : y;
    if (cut > largest)
      largest = cut;
    if (cut < smallest)
      smallest = cut;
  }
  // When nothing was cut these are still the starting values 1e10 and -1e10, so the count must be
  // tested before the cuts are used. An empty outline returns earlier and leaves them unwritten.
  cuts[1] = smallest;
  cuts[2] = largest;
  return count;
}

bool GrKesp::ComputeBHeadStoolPosition(BulkheadRecord& bulkhead)
{
  bool placed = true;
  if (bulkhead.Outline.empty())
    return placed;
  // A stool needs two cuts, one for each end of its level. The cut fields are written even when
  // the result is false, and a stool that is off is not examined.
  if (bulkhead.Stool1On != SuiteFalse && FindBheadCut(bulkhead, bulkhead.Stool1Z, ByZ, bulkhead.Stool1Cut) <= 1)
    placed = false;
  if (bulkhead.Stool2On != SuiteFalse && FindBheadCut(bulkhead, bulkhead.Stool2Z, ByZ, bulkhead.Stool2Cut) <= 1)
    placed = false;
  return placed;
}

bool GrKesp::YZToSBhead(const BulkheadRecord& bulkhead, float y, float z, float& s, std::int16_t* piece, float tolerance)
{
  return YZToS(outlinePanel(bulkhead), y, z, s, piece, tolerance);
}

namespace {
// Points (ends[a], pos) and (ends[b], pos), swapped for a vertical member.
void memberEnds(float pos, const std::vector<float>& ends, int a, int b, bool vertical, float& y1, float& z1, float& y2, float& z2)
{
  const int size = static_cast<int>(ends.size());
  // A bad index leaves the four outputs as they were, so the caller must give them values
  // beforehand.
  if (a < 0 || b < 0 || a >= size || b >= size)
    return;
  const float e1 = ends[static_cast<std::size_t>(a)], e2 = ends[static_cast<std::size_t>(b)];
  if (vertical) {
    y1 = pos, z1 = e1, y2 = pos, z2 = e2;
  } else {
    y1 = e1, z1 = pos, y2 = e2, z2 = pos;
  }
}
} // namespace

void GrKesp::PrimarySegment(const PrimaryMemberRecord& member, float& y1, float& z1, float& y2, float& z2)
{
  if (member.Ends.size() < 2)
    return;
  memberEnds(member.Pos, member.Ends, 1, static_cast<int>(member.Ends.size()) - 1, member.HV == 1, y1, z1, y2, z2);
}

void GrKesp::SecondarySegment(const SecondaryStiffRecord& stiffener, std::int32_t orientation, float& y1, float& z1, float& y2, float& z2,
                              std::int16_t j)
{
  if (stiffener.Ends.size() < 2)
    return;
  const int last = static_cast<int>(stiffener.Ends.size()) - 1;
  // With extremities 0, 4, 9 in elements 1 to 3, j = 0 gives 0 to 9 and j = 2 gives 4 to 9. For j
  // = 3 or a negative j the outputs stay unchanged.
  if (j == 0)
    memberEnds(stiffener.Pos, stiffener.Ends, 1, last, orientation == 1, y1, z1, y2, z2);
  else if (j >= 1)
    memberEnds(stiffener.Pos, stiffener.Ends, j, j + 1, orientation == 1, y1, z1, y2, z2);
}
