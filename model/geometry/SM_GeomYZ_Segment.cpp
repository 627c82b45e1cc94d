/*
 * Keeps what line and arc segments have in common: two end pointers that may not be null, a cached
 * length, link tests and the side tests for clipping. Links rest on coincident ends, not on shared
 * pointers, so segments with separate points at the same place still count as linked. Length
 * itself comes from the derived class, which the snapping of fractions calls on.
 */
#include "SM_GeomYZ_Segment.h"

#include "SM.h"
#include "SM_GeomYZ_ArcSegment.h"
#include "SM_GeomYZ_LineSegment.h"
#include "TextException.h"

#include <cmath>

SM_GeomYZ_Segment::SM_GeomYZ_Segment(SM_GeomYZ_Point* p1, SM_GeomYZ_Point* p2) : myP1(p1), myP2(p2)
{
  __check_p(myP1);
  __check_p(myP2);
}

void SM_GeomYZ_Segment::__check_p(const SM_GeomYZ_Point* p)
{
  if (p == nullptr)
    throw TextException("Invalid Point in segment");
}

void SM_GeomYZ_Segment::setP1(SM_GeomYZ_Point* p)
{
  __check_p(p);
  myP1 = p;
  // A length cached for the old end would be wrong for the new one; zero makes it count as not
  // computed.
  myLength = 0.0;
}

void SM_GeomYZ_Segment::setP2(SM_GeomYZ_Point* p)
{
  __check_p(p);
  myP2 = p;
  myLength = 0.0;
}

bool SM_GeomYZ_Segment::isFwLinkedTo(const SM_GeomYZ_Segment& o) const
{
  // Either end of the other segment will do, so its direction doesn't matter.
  return myP2->isCoincident(*o.myP1) || myP2->isCoincident(*o.myP2);
}

bool SM_GeomYZ_Segment::isBwLinkedTo(const SM_GeomYZ_Segment& o) const
{
  return myP1->isCoincident(*o.myP1) || myP1->isCoincident(*o.myP2);
}

bool SM_GeomYZ_Segment::isLinkedTo(const SM_GeomYZ_Segment& o) const { return isFwLinkedTo(o) || isBwLinkedTo(o); }

SM_GeomYZ_Point* SM_GeomYZ_Segment::linkPointTo(const SM_GeomYZ_Segment& o) const
{
  // P1 is tried first, so it is returned when both ends touch the other segment.
  if (isBwLinkedTo(o))
    return myP1;
  if (isFwLinkedTo(o))
    return myP2;
  return nullptr;
}

// On equal coordinates each pair of these still returns two different ends: with equal Y, leftEnd
// is P2 and rightEnd is P1.
SM_GeomYZ_Point& SM_GeomYZ_Segment::leftEnd() const { return myP1->Y() < myP2->Y() ? *myP1 : *myP2; }
SM_GeomYZ_Point& SM_GeomYZ_Segment::rightEnd() const { return myP1->Y() < myP2->Y() ? *myP2 : *myP1; }
SM_GeomYZ_Point& SM_GeomYZ_Segment::highEnd() const { return myP1->Z() > myP2->Z() ? *myP1 : *myP2; }
SM_GeomYZ_Point& SM_GeomYZ_Segment::lowEnd() const { return myP1->Z() > myP2->Z() ? *myP2 : *myP1; }

bool SM_GeomYZ_Segment::snapped(double& s) const
{
  // Turns the distance tolerance into a fraction of the length. For a segment ten tolerances long
  // it is 0.1, so 1.05 becomes 1 and passes, while 1.2 stays and fails.
  const double tol = SM_GeomYZ::Confusion_Epsilon / length();
  if (std::fabs(s - 1.0) < tol)
    s = 1.0;
  if (std::fabs(s) < tol)
    s = 0.0;
  return s >= 0.0 && s <= 1.0;
}

// A point on the cut line is neither strictly kept nor strictly dropped, and an unknown type gives
// false in both tests.
bool SM_GeomYZ_Segment::isStrictlyKept(const SM_GeomYZ_Point& p, clipType type, double value)
{
  switch (type) {
  case aboveZ: return p.isStrictlyAbove(value);
  case belowZ: return p.isStrictlyBelow(value);
  case onLeftOfY: return p.isStrictlyOnLeftOf(value);
  case onRightOfY: return p.isStrictlyOnRightOf(value);
  }
  return false;
}

bool SM_GeomYZ_Segment::isStrictlyDropped(const SM_GeomYZ_Point& p, clipType type, double value)
{
  switch (type) {
  case aboveZ: return p.isStrictlyBelow(value);
  case belowZ: return p.isStrictlyAbove(value);
  case onLeftOfY: return p.isStrictlyOnRightOf(value);
  case onRightOfY: return p.isStrictlyOnLeftOf(value);
  }
  return false;
}

bool SM_GeomYZ_Segment::isAtOrKept(const SM_GeomYZ_Point& p, clipType type, double value)
{
  switch (type) {
  case aboveZ: return p.isAtOrAbove(value);
  case belowZ: return p.isAtOrBelow(value);
  case onLeftOfY: return p.isAtOrOnLeftOf(value);
  case onRightOfY: return p.isAtOrOnRightOf(value);
  }
  return false;
}

bool SM_GeomYZ_Segment::isAtCut(const SM_GeomYZ_Point& p, clipType type, double value)
{
  return (type == aboveZ || type == belowZ) ? p.isAtZ(value) : p.isAtY(value);
}

void SM_GeomYZ_Segment::destroyRegistered(SM_GeomYZ_Segment* segment)
{
  // The cast finds the concrete kind, and a null pointer matches neither branch, so nothing
  // happens.
  if (auto* line = dynamic_cast<SM_GeomYZ_LineSegment*>(segment))
    SM::destroyObj(line);
  else if (auto* arc = dynamic_cast<SM_GeomYZ_ArcSegment*>(segment))
    SM::destroyObj(arc);
}
