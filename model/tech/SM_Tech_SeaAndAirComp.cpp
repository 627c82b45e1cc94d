/*
 * Treats everything outside the outer contour of the current section as one unbounded compartment.
 * The contour is found on demand: dangling nodes are set aside, a node visible from a far point is
 * chosen, and a recursive walk keeps to the right at each branch until it returns to its start.
 * The nodes of that walk are stored and the base class supplies the segments. The containment and
 * side queries request the segments first, so they trigger the search themselves. While there is
 * no contour, the whole plane belongs to the compartment and nothing lies on its boundary.
 */
#include "SM_Tech_SeaAndAirComp.h"

#include "SM_GeomYZ.h"
#include "SM_GeomYZ_ArcSegment.h"
#include "SM_GeomYZ_LineSegment.h"
#include "SM_GeomYZ_Polygon.h"
#include "SM_TechUtil.h"
#include "SM_Tech_Node.h"
#include "SM_Tech_Panel.h"
#include "SM_Tech_Section.h"
#include "SM_Tech_Wall.h"
#include "TextException.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

namespace
{
// A point far outside any hull, seen from which the outer contour is found.
const SM_GeomYZ_Point farPoint(-1000.0, -1000.0);

// Whether a wall's segment hides the node at p from the probe: it crosses the
// probe anywhere but at p itself.
bool crosses(const SM_GeomYZ_Segment* segment, const SM_GeomYZ_LineSegment& probe, const SM_GeomYZ_Point& p)
{
  // Walls that end at the node always meet the probe there, so a meeting at p itself must not
  // count as hiding it.
  if (auto* line = dynamic_cast<const SM_GeomYZ_LineSegment*>(segment))
    return line->intersects(probe) && !line->intersection(probe).isCoincident(p);
  if (auto* arc = dynamic_cast<const SM_GeomYZ_ArcSegment*>(segment)) {
    int count = 0;
    if (!arc->intersects(probe, count))
      return false;
    // Of two meeting points at most one can be p, so the other hides the node.
    if (count >= 2)
      return true;
    return count == 1 && !arc->intersection(probe, count).first.isCoincident(p);
  }
  return false;
}

// Direction of the line from p to q, in [0, 2 Pi).
double headingFromTo(const SM_GeomYZ_Point& p, const SM_GeomYZ_Point& q)
{
  // The segment is given pointers to non-const points, so it gets local copies that outlive the
  // call.
  SM_GeomYZ_Point from(p);
  SM_GeomYZ_Point to(q);
  return SM_GeomYZ_LineSegment(&from, &to).angleAtS(1.0);
}

// The branches at the current node in the order the walk tries them: seen in
// the direction of travel, the sharpest turn to the right first, then the
// others turning to the left. A branch straight back comes first.
std::vector<SM_Tech_Node*> branchOrder(const std::set<SM_Tech_Node*>& branches, const SM_GeomYZ_Point& from,
                                       const SM_GeomYZ_Point& current)
{
  const double twoPi = 2.0 * SM_GeomYZ::Pi;
  const double back = headingFromTo(from, current);
  std::vector<std::pair<double, SM_Tech_Node*>> keyed;
  for (SM_Tech_Node* branch : branches) {
    // Angle of the branch measured from the way back. Travelling at heading 0, a right turn (3 Pi
    // / 2) gives Pi / 2 after wrapping, straight on gives Pi and a left turn 3 Pi / 2, so
    // ascending order runs from right to left.
    double d = headingFromTo(current, branch->tie().point()) + SM_GeomYZ::Pi - back;
    while (d < 0.0)
      d += twoPi;
    while (d >= twoPi)
      d -= twoPi;
    // Rounding can put a branch straight back just above 0 or just below 2 Pi. Both get the same
    // key, otherwise it could be sorted last.
    if (d < SM_GeomYZ::Confusion_Epsilon || twoPi - d < SM_GeomYZ::Confusion_Epsilon)
      d = -1.0;
    keyed.emplace_back(d, branch);
  }
  std::stable_sort(keyed.begin(), keyed.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
  std::vector<SM_Tech_Node*> ordered;
  for (const auto& k : keyed)
    ordered.push_back(k.second);
  return ordered;
}
} // namespace

// The nodes come only from the contour walk, which fills the list directly, so adding one from
// outside is refused.
void SM_Tech_SeaAndAirComp::addNode(SM_Tech_Node*) { throw TextException("Invalid node added to SM_Tech_SeaAndAirComp"); }

const SM_Tech_Compartment::SegmentList& SM_Tech_SeaAndAirComp::segmentList()
{
  if (!myBoundary.empty())
    return myBoundary;
  SM_Tech_Section& section = SM_TechUtil::currentSection("SM_Tech_SeaAndAirComp::segmentList");
  // An empty boundary is not remembered as a result: the next call looks again and finds the
  // contour once compartments exist.
  if (section.getCompartmentList().empty())
    return myBoundary;
  std::set<SM_Tech_Node*> deadEnds;
  __findDeadEnds(deadEnds);
  SM_Tech_Node* start = __findBoundaryNode(deadEnds);
  // The start opens the path and is appended again on closing, so a triangle is stored as A, B, C,
  // A.
  std::list<SM_Tech_Node*> path{start};
  std::set<SM_Tech_Node*> visited;
  const bool closed = __findExternClosedPath(start, nullptr, visited, path);
  myNodes.insert(myNodes.end(), path.begin(), path.end());
  if (!closed)
    throw TextException("Inconsistent boundary of Sea and Air compartment found in SM_Tech_SeaAndAirComp::segmentList");
  // The base class works on the stored nodes, so they must be in place before this call.
  return SM_Tech_Compartment::segmentList();
}

bool SM_Tech_SeaAndAirComp::containsOnBoundary(const SM_GeomYZ_Point& point)
{
  if (segmentList().empty())
    return false;
  return SM_Tech_Compartment::containsOnBoundary(point);
}

bool SM_Tech_SeaAndAirComp::containsStrictly(const SM_GeomYZ_Point& point)
{
  if (segmentList().empty())
    return true;
  // Outside the hull's outer contour, or on it.
  SM_GeomYZ_Polygon hull(myBoundary);
  return hull.containsOnBoundary(point) || !hull.containsStrictly(point);
}

bool SM_Tech_SeaAndAirComp::isOnLeftOfEpp(const SM_Tech_Epp* epp)
{
  // Without a contour both side queries answer true for the same epp, and the base class is not
  // consulted.
  return segmentList().empty() || SM_Tech_Compartment::isOnLeftOfEpp(epp);
}

bool SM_Tech_SeaAndAirComp::isOnRightOfEpp(const SM_Tech_Epp* epp)
{
  return segmentList().empty() || SM_Tech_Compartment::isOnRightOfEpp(epp);
}

double SM_Tech_SeaAndAirComp::getArea() { return SM_GeomYZ::Inf; }

SM_GeomYZ_Point SM_Tech_SeaAndAirComp::getCentroid()
{
  throw TextException("Cannot compute centroid for SM_Tech_SeaAndAirComp");
}

SM_GeomYZ_Point SM_Tech_SeaAndAirComp::getHighestPoint(double)
{
  throw TextException("Cannot compute highest point for SM_Tech_SeaAndAirComp");
}

// Marks the nodes of open tails by peeling them from the free end. In a tail A-B-C joined to a
// loop at C, A has one connection and is marked, then B because its neighbour A is; C has three
// connections and stops the peeling. If everything was marked the set is emptied, otherwise the
// search for a start would have no candidate left.
void SM_Tech_SeaAndAirComp::__findDeadEnds(std::set<SM_Tech_Node*>& deadEnds)
{
  SM_Tech_Section& section = SM_TechUtil::currentSection("SM_Tech_SeaAndAirComp::__findDeadEnds");
  const std::vector<SM_Tech_Node*>& nodes = section.nodeList();
  // The connections do not change during the search: found once per node.
  std::map<SM_Tech_Node*, std::vector<SM_Tech_Node*>> connections;
  for (SM_Tech_Node* node : nodes) {
    const std::set<SM_Tech_Node*>& connected = node->connectedNodesSet(true);
    connections[node].assign(connected.begin(), connected.end());
  }
  // A node may be listed before the neighbour that makes it dangling, so passes repeat until one
  // adds nothing. Marks are never withdrawn during the passes, which guarantees an end.
  for (bool added = true; added;) {
    added = false;
    for (SM_Tech_Node* node : nodes) {
      if (deadEnds.count(node))
        continue;
      const std::vector<SM_Tech_Node*>& connected = connections[node];
      const bool dangling = connected.size() == 1 ||
                            (connected.size() == 2 && (deadEnds.count(connected[0]) || deadEnds.count(connected[1])));
      if (dangling) {
        deadEnds.insert(node);
        added = true;
      }
    }
  }
  // A structure without any closed part has no dead ends to speak of.
  if (deadEnds.size() == nodes.size())
    deadEnds.clear();
}

// A node is on the outside when no wall crosses the straight line from it to the far point. This
// is sufficient but not necessary: a contour node behind another part of the hull fails, which is
// harmless because one visible node is enough to start.
bool SM_Tech_SeaAndAirComp::__isBoundaryNode(SM_Tech_Node* node)
{
  SM_Tech_Section& section = SM_TechUtil::currentSection("SM_Tech_SeaAndAirComp::__isBoundaryNode");
  SM_GeomYZ_Point p = node->tie().point();
  SM_GeomYZ_Point far = farPoint;
  const SM_GeomYZ_LineSegment probe(&p, &far);
  for (SM_Tech_Panel* panel : section.getPanelList())
    for (SM_Tech_Wall* wall : panel->getWallList())
      if (crosses(wall->segment(), probe, p))
        return false;
  // Walls of the ghost panel hide a node just as the others do.
  if (section.hasGhostPanel())
    for (SM_Tech_Wall* wall : section.ghostPanel()->getWallList())
      if (crosses(wall->segment(), probe, p))
        return false;
  return true;
}

// Returns the first suitable wall end in panel order. Dead ends are skipped because a walk started
// on a tail could not come back to it; that lookup also comes before the visibility test, which
// scans all walls.
SM_Tech_Node* SM_Tech_SeaAndAirComp::__findBoundaryNode(const std::set<SM_Tech_Node*>& deadEnds)
{
  SM_Tech_Section& section = SM_TechUtil::currentSection("SM_Tech_SeaAndAirComp::__findBoundaryNode");
  for (SM_Tech_Panel* panel : section.getPanelList())
    for (SM_Tech_Wall* wall : panel->getWallList()) {
      SM_Tech_Node* n1 = wall->n1();
      SM_Tech_Node* n2 = wall->n2();
      if (!deadEnds.count(n1) && __isBoundaryNode(n1))
        return n1;
      if (!deadEnds.count(n2) && __isBoundaryNode(n2))
        return n2;
    }
  throw TextException("Cannot find a node on boundary of Sea and Air compartment in SM_Tech_SeaAndAirComp::__findBoundaryNode");
}

bool SM_Tech_SeaAndAirComp::__findExternClosedPath(SM_Tech_Node* current, SM_Tech_Node* previous,
                                                   std::set<SM_Tech_Node*>& visited, std::list<SM_Tech_Node*>& path)
{
  // The mark stays when the walk backs out of a node, so each node is entered at most once and the
  // recursion ends. Its depth can reach the number of nodes.
  visited.insert(current);
  // The first step is taken as if arriving from the far point, so the rightmost branch follows the
  // outside of the hull.
  const SM_GeomYZ_Point from = previous ? previous->tie().point() : farPoint;
  const std::vector<SM_Tech_Node*> branches =
      branchOrder(current->connectedNodesSet(true), from, current->tie().point());
  for (SM_Tech_Node* branch : branches) {
    // The way back is sorted first, so without this skip the second node would return to the start
    // at once and close a false loop.
    if (branch == previous)
      continue;
    // Must come before the visited test, since the start is already marked and would be passed
    // over.
    if (branch == path.front()) {
      path.push_back(branch);
      return true;
    }
    if (visited.count(branch))
      continue;
    path.push_back(branch);
    if (__findExternClosedPath(branch, current, visited, path))
      return true;
    // The branch led nowhere, so it is taken off and the next one to the left is tried; the path
    // then holds only nodes of the current attempt.
    path.pop_back();
  }
  return false;
}
