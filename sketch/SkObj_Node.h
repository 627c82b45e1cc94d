#pragma once
// A model node: a small square, its size the same at every zoom.

#include "SkObj_Item.h"

class SkObj_Node : public SkObj_Item
{
public:
  // Complete after construction.
  SkObj_Node(QGraphicsScene* canvas, const std::string& path, double y, double z);

  int rtti() const override { return 1008; }
  void updatePoints() override;

protected:
  void drawShape(QPainter& painter) override;

private:
  double myY, myZ; // m
};
