// Node computation: intersection and copy nodes, arcs, tangent circles and
// corrugated profiles, abscissae, absolute numbers.

#include "DrawingRecords.h"
#include "GrKesp_Geometry.h"
#include "GrKesp_GeometryInternal.h"
#include "ZqUtil32.h"

#include <cmath>

using namespace GrKesp::detail;

namespace {
// The node (ipan, inod) when both exist.
NodeRecord* referencedNode(GrKesp::PanelList& panels, std::int16_t ipan, std::int16_t inod)
{
  // Index 0 is refused because it is the unused element. The pointer returned points into the
  // panel's own list and holds only until that list is resized.
  if (ipan < 1 || ipan >= static_cast<int>(panels.size()))
    return nullptr;
  PanelRecord& other = panels[static_cast<std::size_t>(ipan)];
  if (inod < 1 || inod > nodeCount(other))
    return nullptr;
  return &other.Nodes[static_cast<std::size_t>(inod)];
}

// Places an intersection node on panel Ipan (a cut of the line through the
// node with one of the pieces around piece Inod) or copies node (Ipan, Inod).
bool placeOnOtherPanel(NodeRecord& node, GrKesp::PanelList& panels, float tolerance)
{
  if (node.Inter == 3) {
    const NodeRecord* source = referencedNode(panels, node.Ipan, node.Inod);
    if (!source)
      return false; // a dangling copy keeps its own coordinates
    node.y = source->y;
    node.z = source->z;
    return true;
  }
  // Any other Inter value means the node stands on its own coordinates, which counts as success.
  if (node.Inter != 1 && node.Inter != 2)
    return true;
  if (node.Ipan < 1 || node.Ipan >= static_cast<int>(panels.size()))
    return false;
  const PanelRecord& other = panels[static_cast<std::size_t>(node.Ipan)];
  const int last = nodeCount(other);
  const int j = node.Inod;
  // A hit overwrites one coordinate of the node (z for Inter 1, y for Inter 2) and stores the
  // piece in Inod, so the next computation starts from the piece that was really cut. Here a piece
  // is named by its starting node, unlike the shapes, which belong to the end node.
  auto cutsAt = [&](int piece) {
    if (!GrKesp::PanelInterpole(other, static_cast<std::int16_t>(piece), node.Inter, node.y, node.z, tolerance))
      return false;
    node.Inod = static_cast<std::int16_t>(piece);
    return true;
  };
  // The stored piece is tried first, then the one after, then the one before. With Inod 4 the
  // order is 4, 5, 3, and a hit on 3 leaves Inod at 3.
  if (cutsAt(j))
    return true;
  if (j < last && cutsAt(j + 1))
    return true;
  return j - 1 > 0 && cutsAt(j - 1);
}

// Builds the corrugated profile of the piece from `start` to `node` (its
// points in the section plane, each with its abscissa along the chord).
bool buildCorrugation(const NodeRecord& start, NodeRecord& node, float minimum)
{
  if (!node.Shape.Corr || node.Shape.Corr->Points.empty())
    return false;
  CorrugationRecord& c = *node.Shape.Corr;
  // The count is made odd here and lowered again below when there is no initial flat, so computing
  // repeatedly is stable: 6 becomes 7 and then 6 each time.
  if (c.Ncorr % 2 == 0)
    ++c.Ncorr;
  if (static_cast<int>(c.Points.size()) < c.Ncorr)
    return false;
  const float d = ZqUtil32::Distance(start.y, start.z, node.y, node.z);
  // This also keeps a near-zero h1 out of the division below and a near-zero chord out of the
  // cosine and sine.
  if (d < minimum || std::fabs(c.h1) < minimum)
    return false;
  const float t = c.h0 * c.x2 / c.h1; // horizontal run of the partial first web
  const float pitch = 2.0f * (c.x2 + c.x1);
  // Drops two points at a time until the profile fits the chord, and the reduced count stays in
  // the record. With x0, x1 and x2 all 0.5 the pitch is 2; on a chord of 4, nine points need 4.5
  // and are cut to seven, which need 3.5.
  while ((c.Ncorr - 1) * pitch * 0.25f + c.x0 > d)
    c.Ncorr -= 2;
  if (c.Ncorr < 1)
    return false;
  if (!(c.x0 > 0.0f))
    --c.Ncorr; // no initial flat
  // Points 0 to n-1 are the profile and point n is the end node, hence the need for n + 1
  // elements.
  const int n = c.Ncorr;
  if (static_cast<int>(c.Points.size()) < n + 1)
    return false;

  // Local frame: u along the chord from the start, v to its left.
  std::vector<CorrugationPoint> local(static_cast<std::size_t>(n) + 1);
  // Y and Z hold u and v in this frame, and the third value is the abscissa along the chord.
  // Indices from n on are dropped, so short profiles simply stop early.
  auto set = [&](int index, float u, float v) {
    if (index >= 0 && index < n)
      local[static_cast<std::size_t>(index)] = {u, v, u};
  };
  auto shifted = [&](int from, float du, float dv) {
    const CorrugationPoint& p = local[static_cast<std::size_t>(from)];
    return CorrugationPoint{p.Y + du, p.Z + dv, p.Y + du};
  };
  // Point 0 is the start node at (0, 0). i is the last point lying on the chord before the first
  // web: 1 after an initial flat, otherwise 0.
  int i = 0;
  if (c.x0 > 0.0f) {
    i = 1;
    if (n > 1)
      set(1, c.x0, 0.0f);
  }
  auto follow = [&](int index, float du, float dv) {
    if (index < n) {
      const CorrugationPoint p = shifted(index - 1, du, dv);
      set(index, p.Y, p.Z);
    }
  };
  // The run t gives this web the same slope as a full one, since t / h0 = x2 / h1.
  follow(i + 1, t, c.h0);    // first web, partial height
  follow(i + 2, c.x1, 0.0f); // flange
  if (n > 5) {
    follow(i + 3, c.x2, -c.h1); // web down
    follow(i + 4, c.x1, 0.0f);  // flange
    // From here each point repeats the one four places earlier, moved on by a pitch. Point n-1 is
    // left out because it must return to the chord.
    for (int index = i + 5; index < n - 1; ++index) {
      const CorrugationPoint p = shifted(index - 4, pitch, 0.0f);
      set(index, p.Y, p.Z);
    }
  }
  if (n >= 4) {
    const int before = n - 2;
    // An odd before / 2 means the profile stands at height h0, so the way back to the chord is t.
    // An even one means it stands at h0 - h1, where the rest of a web, x2 - t, is left. For n = 7
    // with x0, x1 and x2 at 0.5, h0 = 0.1 and h1 = 0.2, t is 0.25, point 5 is at u = 2.25 and
    // height -0.1, and point 6 lands on the chord at 2.5.
    const float run = ((before / 2) % 2 == 1) ? t : c.x2 - t;
    set(n - 1, local[static_cast<std::size_t>(before)].Y + run, 0.0f);
  }

  // Turns the local frame onto the chord and moves it to the start node. The abscissa keeps the
  // unrotated u.
  const float cosine = (node.y - start.y) / d, sine = (node.z - start.z) / d;
  for (int k = 0; k < n; ++k) {
    const CorrugationPoint& p = local[static_cast<std::size_t>(k)];
    c.Points[static_cast<std::size_t>(k)] = {p.Y * cosine - p.Z * sine + start.y, p.Y * sine + p.Z * cosine + start.z, p.Y};
  }
  // The end point is taken from the node itself, so rounding in the rotation cannot leave a gap.
  c.Points[static_cast<std::size_t>(n)] = {node.y, node.z, d};
  return true;
}

// The shape of the piece ending at node k; false when it cannot be built.
bool computeShape(PanelRecord& panel, int k, float tolerance)
{
  NodeRecord& node = panel.Nodes[static_cast<std::size_t>(k)];
  const NodeRecord& previous = panel.Nodes[static_cast<std::size_t>(k - 1)];
  switch (node.Shape.Cur) {
  case NodeShape::Arc:
  case NodeShape::TangentCircle:
    return computeRoundPiece(panel.Nodes, k, nodeCount(panel));
  case NodeShape::Corrugation: {
    const bool built = buildCorrugation(previous, node, tolerance);
    // The abscissa follows the chord and is set even if the profile could not be built, so the
    // nodes after it still get a usable S.
    node.S = previous.S + ZqUtil32::Distance(previous.y, previous.z, node.y, node.z);
    return built;
  }
  default:
    node.S = previous.S + ZqUtil32::Distance(previous.y, previous.z, node.y, node.z);
    return true;
  }
}
} // namespace

bool GrKesp::detail::computeRoundPiece(std::vector<NodeRecord>& nodes, int k, int last)
{
  NodeRecord& node = nodes[static_cast<std::size_t>(k)];
  NodeRecord& previous = nodes[static_cast<std::size_t>(k - 1)];
  NodeShape& shape = node.Shape;
  bool built = false;
  if (shape.Cur == NodeShape::Arc) {
    built = ZqUtil32::ComputeArc(previous.y, previous.z, node.y, node.z, shape.R, shape.cY, shape.cZ, shape.a1, shape.a2);
  } else {
    // The lines into and out of the corner: the neighbouring nodes, or the
    // corner mirrored through the end node at either end of the list.
    float ya = 2.0f * previous.y - shape.yT, za = 2.0f * previous.z - shape.zT;
    // Node k-2 exists only from k = 3 on, as element 0 is unused. For k = 2 the mirrored point
    // stays: corner (5, 0) and node (3, 0) give (1, 0), on the same line into the corner.
    if (k > 2) {
      ya = nodes[static_cast<std::size_t>(k - 2)].y;
      za = nodes[static_cast<std::size_t>(k - 2)].z;
    }
    float yb = 2.0f * node.y - shape.yT, zb = 2.0f * node.z - shape.zT;
    if (k < last) {
      yb = nodes[static_cast<std::size_t>(k + 1)].y;
      zb = nodes[static_cast<std::size_t>(k + 1)].z;
    }
    float y1 = 0, z1 = 0, y2 = 0, z2 = 0;
    built = ZqUtil32::ComputeRound(ya, za, shape.yT, shape.zT, yb, zb, shape.R, shape.cY, shape.cZ, y1, z1, y2, z2, shape.a1, shape.a2);
    // The nodes move only when the circle was found. Node k-1 has already been computed by then,
    // which is one reason nodes must be taken in ascending order.
    if (built) {
      previous.y = y1;
      previous.z = z1;
      node.y = y2;
      node.z = z2;
    }
  }
  // The abscissa of node k-1 stays that of its point before it moved.
  node.S = previous.S + ZqUtil32::ArcLength(shape.a1, shape.a2, shape.R);
  // S has been written in either case, so the return value is what tells the caller that the curve
  // was not built.
  return built;
}

float GrKesp::detail::pieceLength(const NodeRecord& previous, const NodeRecord& node, bool& counts)
{
  counts = true;
  switch (node.Shape.Cur) {
  case NodeShape::Straight:
  case NodeShape::Corrugation:
    return ZqUtil32::Distance(previous.y, previous.z, node.y, node.z);
  case NodeShape::Arc:
  case NodeShape::TangentCircle:
    // Relies on the angles stored by computeRoundPiece, so the node must have been computed first.
    return ZqUtil32::ArcLength(node.Shape.a1, node.Shape.a2, node.Shape.R);
  default:
    // Lets the caller tell a piece without plating length from a piece whose length happens to be
    // zero.
    counts = false;
    return 0.0f;
  }
}

void GrKesp::SizeCorrugationPoints(CorrugationRecord& corrugation, bool keepPoints)
{
  // A count of 6 gives 11 points, 0 to 10. buildCorrugation may raise the count to 7 and then
  // needs 8 of them.
  const std::size_t count = corrugation.Ncorr > 0 ? static_cast<std::size_t>(corrugation.Ncorr) : 0u;
  if (keepPoints)
    corrugation.Points.resize(count + 5);
  else
    corrugation.Points.assign(count + 5, CorrugationPoint());
}

void GrKesp::ComputeNode(PanelRecord& panel, std::int16_t /*panelNumber*/, PanelList& panels, std::int16_t k, float tolerance)
{
  const int last = nodeCount(panel);
  if (k < 1 || k > last)
    return;
  auto nodeAt = [&](int index) -> NodeRecord& { return panel.Nodes[static_cast<std::size_t>(index)]; };
  // The ends of a tangent circle are never intersection nodes.
  if (k < last && nodeAt(k + 1).Shape.Cur == NodeShape::TangentCircle)
    nodeAt(k + 1).Inter = 0;
  // With Inter at 0 the placement below does nothing, and the position is left to
  // computeRoundPiece.
  if (nodeAt(k).Shape.Cur == NodeShape::TangentCircle)
    nodeAt(k).Inter = 0;

  NodeRecord& node = nodeAt(k);
  // A copy also takes over the knuckle flag of its source, not just the coordinates.
  if (node.Inter == 3 && node.Ipan > 0 && node.Inod > 0)
    if (const NodeRecord* source = referencedNode(panels, node.Ipan, node.Inod))
      node.Knuc = source->Knuc;
  // The code is rebuilt on each call: 1 when the node could not be placed on the other panel, 2
  // when its piece could not be built. The second replaces the first.
  node.Err = 0;
  if (node.Ipan > 0 && !placeOnOtherPanel(node, panels, tolerance))
    node.Err = 1;
  // The first node ends no piece, so its shape is forced and the chain of abscissae starts from 0
  // here.
  if (k <= 1) {
    node.Shape.Cur = NodeShape::FirstNode;
    node.S = 0.0f;
    return;
  }
  // Must follow the placement, since the piece is measured to the node's final coordinates and
  // from the S of node k-1.
  if (!computeShape(panel, k, tolerance))
    nodeAt(k).Err = 2;
}

void GrKesp::QuickCompute(SectionRecord& section, const ViewOptions& view)
{
  ComputeAbsNodes(section.Panels, section.NPanels);
  // A colour table that is too short gives colour 0 instead of a read past its end.
  auto colour = [&](std::size_t index) -> std::int32_t {
    return index < view.Colors.Color.size() ? static_cast<std::int32_t>(view.Colors.Color[index]) : 0;
  };
  const int panels = panelCount(section.Panels, section.NPanels);
  // A single pass in panel order: a node that refers to a later panel is placed on that panel's
  // geometry as it stood before this pass.
  for (int i = 1; i <= panels; ++i) {
    PanelRecord& panel = section.Panels[static_cast<std::size_t>(i)];
    for (int j = 1; j <= nodeCount(panel); ++j) {
      ComputeNode(panel, static_cast<std::int16_t>(i), section.Panels, static_cast<std::int16_t>(j), section.Tolerance);
      NodeRecord& node = panel.Nodes[static_cast<std::size_t>(j)];
      node.Colour = colour(3); // current nodes
      switch (node.PCod) {
      case -4:
        node.CodeColour = colour(0); // axis
        break;
      case -3:
        node.CodeColour = colour(13); // current stiffeners
        break;
      case -2:
        node.CodeColour = colour(11); // current strakes
        break;
      default:
        node.CodeColour = colour(6); // current panels
      }
      node.Mark = 0.0f;
    }
  }
}

void GrKesp::ComputeAbsNodes(PanelList& panels, std::int16_t nPanels)
{
  std::int16_t count = 0;
  const int n = panelCount(panels, nPanels);
  for (int i = 1; i <= n; ++i) {
    PanelRecord& panel = panels[static_cast<std::size_t>(i)];
    for (int j = 1; j <= nodeCount(panel); ++j) {
      NodeRecord& node = panel.Nodes[static_cast<std::size_t>(j)];
      // Copies take 0 and do not advance the count, so a shared point is numbered once. A panel of
      // three own nodes followed by one with a copy and two own nodes gives 1, 2, 3 and 0, 4, 5.
      node.Absn = node.Inter == 3 ? 0 : ++count;
    }
  }
}

std::int16_t GrKesp::Absnode(const PanelList& panels, std::int16_t nPanels, std::int16_t i, std::int16_t j)
{
  // Counts afresh from Inter instead of reading Absn, so it does not depend on ComputeAbsNodes
  // having run.
  std::int16_t count = 0;
  const int n = panelCount(panels, nPanels);
  for (int p = 1; p <= n; ++p) {
    const PanelRecord& panel = panels[static_cast<std::size_t>(p)];
    for (int k = 1; k <= nodeCount(panel); ++k) {
      const NodeRecord& node = panel.Nodes[static_cast<std::size_t>(k)];
      if (node.Inter != 3)
        ++count;
      if (p == i && k == j)
        return node.Inter == 3 ? 0 : count;
    }
  }
  return 0;
}

bool GrKesp::RelNode(const PanelList& panels, std::int16_t nPanels, std::int16_t number, std::int16_t& panel, std::int16_t& node)
{
  // Searches the stored Absn, so ComputeAbsNodes must have run since the nodes last changed.
  // Number 0 would match the first copy, and when nothing matches the outputs are left unchanged.
  const int n = panelCount(panels, nPanels);
  for (int p = 1; p <= n; ++p) {
    const PanelRecord& candidate = panels[static_cast<std::size_t>(p)];
    for (int k = 1; k <= nodeCount(candidate); ++k)
      if (candidate.Nodes[static_cast<std::size_t>(k)].Absn == number) {
        panel = static_cast<std::int16_t>(p);
        node = static_cast<std::int16_t>(k);
        return true;
      }
  }
  return false;
}

bool GrKesp::RelNodeExt(const PanelList& panels, std::int16_t nPanels, std::int16_t number, std::int16_t p, std::int16_t& node)
{
  node = 0;
  if (p < 1 || p > panelCount(panels, nPanels))
    return false;
  std::int16_t ipan = 0, inod = 0;
  // The number leads to the original node, and the copy is then recognised by its reference to
  // that panel and node. A copy made from another copy does not match, nor does the original when
  // it lies on panel p itself.
  if (!RelNode(panels, nPanels, number, ipan, inod))
    return false;
  const PanelRecord& panel = panels[static_cast<std::size_t>(p)];
  for (int k = 1; k <= nodeCount(panel); ++k) {
    const NodeRecord& candidate = panel.Nodes[static_cast<std::size_t>(k)];
    if (candidate.Inter == 3 && candidate.Ipan == ipan && candidate.Inod == inod) {
      node = static_cast<std::int16_t>(k);
      return true;
    }
  }
  return false;
}

void GrKesp::ComputeSNodes(PanelList& panels, std::int16_t nPanels, float tolerance)
{
  const int n = panelCount(panels, nPanels);
  for (int i = 1; i <= n; ++i) {
    PanelRecord& panel = panels[static_cast<std::size_t>(i)];
    for (int k = 1; k <= nodeCount(panel); ++k) {
      NodeRecord& node = panel.Nodes[static_cast<std::size_t>(k)];
      // Starting at the node's own piece matters when a panel passes the same point twice: on a
      // closed panel whose node 5 lies on node 1, the search for node 5 must give the full length,
      // not 0.
      std::int16_t piece = static_cast<std::int16_t>(k);
      float s = 0.0f;
      YZToS(panel, node.y, node.z, s, &piece, tolerance);
      node.S = s;
    }
  }
}
