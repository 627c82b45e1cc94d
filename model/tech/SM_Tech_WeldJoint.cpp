#include "SM_Tech_WeldJoint.h"

#include "SM_Registry.h"

#include <cmath>

SM_DEFINE_TECH_KIND(SM_Tech_WeldJoint, WeldJoint)

SM_Tech_WeldJoint::SM_Tech_WeldJoint(const SM_GeomYZ_Point& point) : myTie(const_cast<SM_GeomYZ_Point*>(&point)) {}

SM_Tech_WeldJoint* SM_Tech_WeldJoint::mirrorByY(double y) const
{
  if (std::fabs(myTie.point().Y() - y) < 0.0001)
    return const_cast<SM_Tech_WeldJoint*>(this);
  // Unlike nodes, an existing joint at the image is not looked for.
  const SM_GeomYZ_Point* point = SM::createObj(myTie.point().mirrorByY(y));
  return SM::createObj(SM_Tech_WeldJoint(*point));
}
