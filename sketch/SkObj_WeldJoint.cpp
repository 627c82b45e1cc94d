#include "SkObj_WeldJoint.h"

#include "SK2D_Sketch.h"
#include "SkObj_PointOutlines.h"

void SkObj_WeldJoint::updatePoints()
{
  // The triangle depends on the angle alone; the item's position carries it to the joint, unlike
  // shapes whose polygons hold canvas coordinates.
  setPoints(SkObj_PointOutlines::weldJointTriangle(myAngle));
  setPos(SK2D_Sketch::GeomToPresX(myY), SK2D_Sketch::GeomToPresY(myZ));
}

void SkObj_WeldJoint::drawShape(QPainter& painter)
{
  const KeptPens kept(painter);
  selectConventionalPens(painter);
  drawFilledPolygon(painter);
}
