#pragma once
// A weld joint: a small filled triangle with its apex on the joint, turned
// by the joint's angle.

#include "SkObj_Item.h"

class SkObj_WeldJoint : public SkObj_Item
{
public:
  // angle in degrees, counter-clockwise.
  SkObj_WeldJoint(QGraphicsScene* canvas, const std::string& path, double y, double z, double angle)
      : SkObj_Item(canvas, path), myY(y), myZ(z), myAngle(angle)
  {
  }

  int rtti() const override { return 1009; }
  void updatePoints() override;

protected:
  void drawShape(QPainter& painter) override;

private:
  double myY, myZ; // m
  double myAngle;  // degrees
};
