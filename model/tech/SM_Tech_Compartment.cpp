#include "SM_Tech_Compartment.h"

#include "SM_GeomYZ.h"
#include "SM_GeomYZ_LineSegment.h"
#include "SM_GeomYZ_Polygon.h"
#include "SM_Registry.h"
#include "SM_TechUtil.h"
#include "SM_Tech_Epp.h"
#include "SM_Tech_Node.h"
#include "SM_Tech_Panel.h"
#include "SM_Tech_Section.h"
#include "SM_Tech_SeaAndAirComp.h"
#include "SM_Tech_Wall.h"
#include "SM_Query.h"
#include "TextException.h"

#include <algorithm>
#include <cmath>

SM_DEFINE_TECH_KIND(SM_Tech_Compartment, Compartment)

namespace
{
SM_GeomYZ_LineSegment* newLineSegment(const SM_GeomYZ_Point& a, const SM_GeomYZ_Point& b)
{
  return SM::createObj(SM_GeomYZ_LineSegment(SM::createObj(SM_GeomYZ_Point(a)), SM::createObj(SM_GeomYZ_Point(b))));
}

// Direction of the line from p to q, in [0, 2 Pi).
double direction(const SM_GeomYZ_Point& p, const SM_GeomYZ_Point& q)
{
  SM_GeomYZ_Point from(p);
  SM_GeomYZ_Point to(q);
  double a = SM_GeomYZ_LineSegment(&from, &to).angleYZ();
  if (a < 0.0)
    a += 2.0 * SM_GeomYZ::Pi;
  return a;
}

// Counter-clockwise angle, seen from p, from the direction towards a to the
// direction towards b.
double sweep(const SM_GeomYZ_Point& p, const SM_GeomYZ_Point& a, const SM_GeomYZ_Point& b)
{
  const double toA = direction(p, a);
  const double toB = direction(p, b);
  return toA < toB ? toB - toA : toB - toA + 2.0 * SM_GeomYZ::Pi;
}
enum class EppSides { None, One, Both };

// Which sides of the plate panel the compartment lies on; with one side, the
// probe point inside it.
EppSides probeEppSides(SM_Tech_Compartment& compartment, const SM_Tech_Epp* epp, SM_GeomYZ_Point& inside)
{
  const SM_GeomYZ_Point& a = epp->tie1().point();
  const SM_GeomYZ_Point& b = epp->tie2().point();
  const SM_GeomYZ_Point middle = epp->midPoint();
  // Probe a millimetre across the plate panel, on both sides of its middle.
  const bool steep = std::fabs(a.Z() - b.Z()) >= std::fabs(a.Y() - b.Y());
  const SM_GeomYZ_Point d = steep ? SM_GeomYZ_Point(SM_GeomYZ::mm_Epsilon, 0.0) : SM_GeomYZ_Point(0.0, SM_GeomYZ::mm_Epsilon);
  const SM_GeomYZ_Point p1 = middle - d;
  const SM_GeomYZ_Point p2 = middle + d;
  const bool in1 = compartment.containsStrictly(p1);
  const bool in2 = compartment.containsStrictly(p2);
  if (in1 && in2)
    return EppSides::Both;
  if (!in1 && !in2)
    return EppSides::None;
  inside = in1 ? p1 : p2;
  return EppSides::One;
}
} // namespace

bool SM_Tech_Compartment::isValid() const
{
  if (Id() == 0 || SM::SectionSet().empty())
    return false;
  SM_Tech_Section* section = *SM::SectionSet().begin();
  const std::vector<SM_Tech_Compartment*>& list = section->getCompartmentList();
  if (std::find(list.begin(), list.end(), this) != list.end())
    return true;
  return section->seaAndAirComp() == this;
}

void SM_Tech_Compartment::addNode(SM_Tech_Node* node)
{
  if (node)
    myNodes.push_back(node);
}

SM_Tech_Node* SM_Tech_Compartment::firstNodeOfList() const
{
  if (myNodes.empty())
    throw TextException("Empty node list found in SM_Tech_Compartment::firstNodeOfList");
  return myNodes.front();
}

SM_Tech_Node* SM_Tech_Compartment::lastNodeOfList() const
{
  if (myNodes.empty())
    throw TextException("Empty node list found in SM_Tech_Compartment::lastNodeOfList");
  return myNodes.back();
}

bool SM_Tech_Compartment::hasClosedNodeList() const
{
  return firstNodeOfList()->tie().point().isCoincident(lastNodeOfList()->tie().point());
}

void SM_Tech_Compartment::checkConcatenation() { segmentList(); }

SM_Tech_CompartmentResults* SM_Tech_Compartment::findResults(std::string* why) const
{
  return myResults ? myResults : SM_Query::noAnswer(why, "No results found in SM_Tech_Compartment::results");
}

SM_Tech_CompartmentResults* SM_Tech_Compartment::results() const
{
  std::string why;
  return SM_Query::orThrow(findResults(&why), why);
}

bool SM_Tech_Compartment::containsLiquid() const { return myLoadType == 1 || myLoadType == 2 || myLoadType == 3; }
bool SM_Tech_Compartment::containsBulk() const { return myLoadType == 4 || myLoadType == 5; }
bool SM_Tech_Compartment::containsBallast() const { return myLoadType == 1 || myLoadType == 5; }

const SM_Tech_Compartment::SegmentList& SM_Tech_Compartment::segmentList()
{
  if (!myBoundary.empty())
    return myBoundary;
  SM_Tech_Section& section = SM_TechUtil::currentSection("SM_Tech_Compartment::segmentList");
  for (std::size_t k = 0; k + 1 < myNodes.size(); ++k) {
    SM_Tech_Node* na = myNodes[k];
    SM_Tech_Node* nb = myNodes[k + 1];
    const SM_GeomYZ_Point a = na->tie().point();
    const SM_GeomYZ_Point b = nb->tie().point();
    // A node repeated in the list (as the mirror of a half compartment leaves
    // it on the centre line) bounds nothing: no zero-length wall for it.
    if (na == nb || a.isCoincident(b))
      continue;

    // The shortest run along one panel, the first panel winning ties.
    double bestLength = 0.0;
    SegmentList bestChain;
    for (SM_Tech_Panel* panel : section.getPanelList()) {
      if (!panel->containsNode(na) || !panel->containsNode(nb))
        continue;
      SegmentList chain;
      panel->segmentsBetween(a, b, chain, nullptr);
      double length = 0.0;
      for (SM_GeomYZ_Segment* segment : chain)
        length += segment->length();
      if (bestLength == 0.0 || length < bestLength) {
        bestLength = length;
        bestChain = std::move(chain);
      }
    }
    // A ghost wall closing the same gap for another compartment.
    if (section.hasGhostPanel()) {
      for (SM_Tech_Wall* wall : section.ghostPanel()->getWallList()) {
        SM_GeomYZ_Segment* segment = wall->segment();
        if (!segment->contains(a) || !segment->contains(b))
          continue;
        const double d = a.distance(b);
        if (bestLength == 0.0 || d < bestLength) {
          bestLength = d;
          const bool sameEnds = (segment->P1().isCoincident(a) && segment->P2().isCoincident(b)) ||
                                (segment->P1().isCoincident(b) && segment->P2().isCoincident(a));
          bestChain = SegmentList{sameEnds ? segment : newLineSegment(a, b)};
        }
      }
    }
    if (bestLength == 0.0) {
      // Nothing connects the two nodes: close the gap with a ghost wall.
      SM_GeomYZ_LineSegment* segment = newLineSegment(a, b);
      myBoundary.push_back(segment);
      SM_Tech_Wall* ghost = SM::createObj(SM_Tech_Wall(na, nb, SM_Tech::pos_Undefined, segment));
      section.ghostPanel()->addWall(ghost);
    } else
      myBoundary.splice(myBoundary.end(), bestChain);
  }
  if (myBoundary.empty())
    throw TextException("An empty segment list has been found in SM_Tech_Compartment::segmentList");
  try {
    SM_GeomYZ_Polygon::sort(myBoundary, myNodes.front()->tie().point());
  } catch (const TextException&) {
    throw TextException("The boundary of compartment " + myName + " is unrecoverably wrong (open or not a polygon)");
  }
  return myBoundary;
}

bool SM_Tech_Compartment::containsOnBoundary(const SM_GeomYZ_Point& point)
{
  segmentList();
  return SM_GeomYZ_Polygon(myBoundary).containsOnBoundary(point);
}

bool SM_Tech_Compartment::containsStrictly(const SM_GeomYZ_Point& point)
{
  segmentList();
  return SM_GeomYZ_Polygon(myBoundary).containsStrictly(point);
}

bool SM_Tech_Compartment::isOnLeftOfEpp(const SM_Tech_Epp* epp)
{
  const SM_GeomYZ_Point a = epp->tie1().point();
  const SM_GeomYZ_Point b = epp->tie2().point();
  if (a.isCoincident(b))
    throw TextException(SM_TechUtil::formatText(
        "Invalid epp found in SM_Tech_Compartment::isOnLeftOfEpp (coincident points). Epp:%lu from (%lf ; %lf) to (%lf ; %lf)",
        static_cast<unsigned long>(epp->Id()), a.Y(), a.Z(), b.Y(), b.Z()));
  SM_GeomYZ_Point inside;
  const EppSides sides = probeEppSides(*this, epp, inside);
  if (sides != EppSides::One)
    return sides == EppSides::Both;
  // The compartment is on the left when the inner probe sees the plate panel
  // under a smaller counter-clockwise angle than the reference does.
  const double reference =
      a.distance_sqr(b) <= 0.25 * SM_GeomYZ::mm_Epsilon ? SM_GeomYZ::Pi : sweep(epp->midPoint(), a, b);
  return reference > sweep(inside, a, b);
}

bool SM_Tech_Compartment::isOnRightOfEpp(const SM_Tech_Epp* epp)
{
  SM_GeomYZ_Point inside;
  const EppSides sides = probeEppSides(*this, epp, inside);
  if (sides != EppSides::One)
    return sides == EppSides::Both;
  return !isOnLeftOfEpp(epp);
}

bool SM_Tech_Compartment::isDoubleSide()
{
  SM_Tech_Section& section = SM_TechUtil::currentSection("SM_Tech_Compartment::isDoubleSide");
  for (SM_GeomYZ_Segment* segment : segmentList())
    if (section.isInDoubleSide(segment->P1()) || section.isInDoubleSide(segment->P2()))
      return true;
  return false;
}

bool SM_Tech_Compartment::isOpenOnYMirror(double y) const
{
  if (myNodes.size() < 2)
    throw TextException("Invalid node list found in SM_Tech_Compartment::isOpenOnYMirror");
  if (hasClosedNodeList())
    return false;
  return std::fabs(myNodes.front()->tie().point().Y() - y) < 0.0001 ||
         std::fabs(myNodes.back()->tie().point().Y() - y) < 0.0001;
}

SM_Tech_Compartment* SM_Tech_Compartment::mirrorByY(double y)
{
  if (isOpenOnYMirror(y)) {
    // Completed in place: the list is made to end on the mirror line, then
    // runs back along the images of its nodes.
    if (std::fabs(myNodes.back()->tie().point().Y() - y) >= SM_GeomYZ::Confusion_Epsilon)
      std::reverse(myNodes.begin(), myNodes.end());
    std::vector<SM_Tech_Node*> images;
    for (auto it = myNodes.rbegin(); it != myNodes.rend(); ++it) {
      SM_Tech_Node* image = (*it)->findMirrorByY(y);
      if (image == nullptr)
        throw TextException("Invalid mirror node found in SM_Tech_Compartment::mirrorByY");
      images.push_back(image);
    }
    myNodes.insert(myNodes.end(), images.begin(), images.end());
    myBoundary.clear();
    return nullptr;
  }

  SM_Tech_Compartment* mirrored = SM::createObj(SM_Tech_Compartment());
  mirrored->myName = myName + " (Mirrored)";
  for (SM_Tech_Node* node : myNodes) {
    SM_Tech_Node* image = node->findMirrorByY(y);
    if (image == nullptr)
      throw TextException("Mirrored node not found in SM_Tech_Compartment::mirrorByY");
    mirrored->myNodes.push_back(image);
  }
  SM_Tech_Compartment copy(*this);
  copy.myName = mirrored->myName;
  copy.myNodes = mirrored->myNodes;
  copy.myBoundary.clear();
  copy.myAreaCache = -1.0;
  copy.myCentroidCache = SM_GeomYZ_Point(-1e38, -1e38);
  copy.myResults = nullptr;
  copy.myYg = 2.0 * y - myYg;
  copy.myHighestPntR1 = myHighestPntR1.mirrorByY(y);
  copy.myHighestPntR2 = myHighestPntR2.mirrorByY(y);
  copy.myHighestPntP1 = myHighestPntP1.mirrorByY(y);
  copy.myHighestPntP2 = myHighestPntP2.mirrorByY(y);
  *mirrored = copy;
  myBoundary.clear();
  return mirrored;
}
