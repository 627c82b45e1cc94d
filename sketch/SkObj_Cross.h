#pragma once
// A small plus sign at a pressure point whose pressure is zero.

#include "SkObj_Item.h"

class SkObj_Cross : public SkObj_Item
{
public:
  // Gets its outline at the first updatePoints.
  SkObj_Cross(QGraphicsScene* canvas, const std::string& path, double y, double z) : SkObj_Item(canvas, path), myY(y), myZ(z) {}

  int rtti() const override { return 1017; }
  void updatePoints() override;

protected:
  void drawShape(QPainter& painter) override;

private:
  double myY, myZ; // m
};
