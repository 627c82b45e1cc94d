/*
 * Builds a normal line and, when it goes, destroys those of its two end points that are still
 * registered and are not, by address, one of the three points noted at construction.
 */
#include "SkObj_ScratchNormal.h"

#include "SM.h"
#include "TextException.h"

SkObj_ScratchNormal::SkObj_ScratchNormal(const SM_GeomYZ_Line& line, const SM_GeomYZ_Point& through)
    : myLine(line.normalBy(through)), myKept{&through, line.p1(), line.p2()}
{
}

SkObj_ScratchNormal::~SkObj_ScratchNormal()
{
  const SM_GeomYZ_Point* made[] = {myLine.p1(), myLine.p2()};
  for (const SM_GeomYZ_Point* p : made) {
    if (p == myKept[0] || p == myKept[1] || p == myKept[2])
      continue;
    auto* point = const_cast<SM_GeomYZ_Point*>(p);
    if (SM::PointSet().count(point))
      SM::destroyObj(point);
  }
}

SM_GeomYZ_Point SkObj_ScratchNormal::farEnd(const SM_GeomYZ_Point& at, const char* failure) const
{
  // P1 is tested first, so P2 is returned when both ends lie on `at`.
  if (myLine.P1().isCoincident(at))
    return myLine.P2();
  if (myLine.P2().isCoincident(at))
    return myLine.P1();
  throw TextException(failure);
}
