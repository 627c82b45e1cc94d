#pragma once
// One water line: a horizontal line at the draught from a start to an end
// breadth, with the usual triangle standing on it at two thirds of its
// length. Drawn in its own colour whatever its state.

#include "SkObj_Item.h"

class SkObj_WaterLine : public SkObj_Item
{
public:
  // Throws ML::__mlException<ML::__mlError> "Invalid waterline parameters
  // during view building" when end lies before start. Complete after
  // construction.
  SkObj_WaterLine(QGraphicsScene* canvas, const std::string& path, double draught, double start, double end, const QColor& colour);

  int rtti() const override { return 1018; }
  void updatePoints() override;

protected:
  void drawShape(QPainter& painter) override;

private:
  double myDraught, myStart, myEnd; // m
  QColor myColour;
};
