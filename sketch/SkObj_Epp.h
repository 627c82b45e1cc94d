#pragma once
// An elementary plate panel drawn along its panel from its first tie point
// to its second.

#include "SkObj_Polyline.h"

class SkObj_Epp : public SkObj_Polyline
{
public:
  // The ends are the plate panel's two tie points.
  using SkObj_Polyline::SkObj_Polyline;

  int rtti() const override { return 1011; }
  // One piece per segment of the panel between the two tie points; the
  // segments the panel cut for it are not kept in the model.
  void updateBoundary() override;
};
