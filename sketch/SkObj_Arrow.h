#pragma once
// An arrow of a given model length at an anchor point: the axes of a view,
// and (SkObj_PressArrow) one pressure value at a point of the plating. Its
// head and shaft keep their pixel proportions at every zoom.

#include "PressDescr.h"
#include "SkObj_Item.h"

class SkObj_Arrow : public SkObj_Item
{
public:
  // angle in degrees; 0 points down the screen, positive turns
  // counter-clockwise. A negative length draws the arrow of its absolute
  // length turned by 180 degrees; a zero length throws the QString
  // "Unexpected length for an arrow!". With fromAnchor non-zero the tail is
  // on the anchor, otherwise the tip.
  SkObj_Arrow(QGraphicsScene* canvas, const std::string& path, int fromAnchor, double y, double z, double length, double angle);

  int rtti() const override { return 1003; }
  void updatePoints() override;

  int fromAnchor() const { return myFromAnchor; }
  double length() const { return myLength; }
  double angle() const { return myAngle; }

protected:
  // The length drawn, in metres.
  virtual double drawnLength() const { return myLength; }
  // The shaft and the two barbs from the tip, with the item's pens (light
  // gray and no brush when disabled).
  void drawShape(QPainter& painter) override;

private:
  int myFromAnchor;
  double myY, myZ; // m
  double myLength; // m, never negative
  double myAngle;  // degrees
};

class SkObj_PressArrow : public SkObj_Arrow
{
public:
  SkObj_PressArrow(QGraphicsScene* canvas, const std::string& path, int fromAnchor, double y, double z, double length, double angle,
                   PressDescr description)
      : SkObj_Arrow(canvas, path, fromAnchor, y, z, length, angle), myDescription(description)
  {
  }

  const PressDescr& description() const { return myDescription; }

  // The factor on the arrow's length when it is drawn (1 at first); the
  // shape follows it at the next updatePoints.
  void setScaleFactor(double factor) { myScaleFactor = factor; }
  double scaleFactor() const { return myScaleFactor; }
  double drawnLength() const override { return length() * myScaleFactor; }

private:
  PressDescr myDescription;
  double myScaleFactor = 1.0;
};
