#pragma once
// A strake drawn as the pieces of its panel's walls that it covers: solid
// where there is plate, gray and dotted along its lightening hole. Pieces are
// keyed by their mid abscissa along the panel and carry the strake's id.

#include "SkObj_Polyline.h"

class SkObj_Strake : public SkObj_Polyline
{
public:
  // The ends are the points of the strake's two weld joints.
  using SkObj_Polyline::SkObj_Polyline;

  int rtti() const override { return 1010; }
  // Rebuilds the pieces from the strake the path names; nothing changes when
  // the path names another kind of object.
  void updateBoundary() override;
};
