#pragma once
// A marked point bound to an object path: a small circle, hit within the
// square around it. A result colour fills it; its outline stays black.

#include "SkObj_Item.h"

class SkObj_Marker : public SkObj_Item
{
public:
  // Complete after construction.
  SkObj_Marker(QGraphicsScene* canvas, const std::string& path, double y, double z);

  int rtti() const override { return 1016; }
  void updatePoints() override;
  // The base rule with black and width 1, then the colour (when given) as a
  // solid fill.
  void changeColorsAndThick(const QColor* colour, int thickness, bool mark) override;

protected:
  void drawShape(QPainter& painter) override;

private:
  double myY, myZ; // m
};
