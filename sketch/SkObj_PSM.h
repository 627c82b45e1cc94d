#pragma once
// A primary supporting member: a span of a transverse stiffener drawn along
// the span's segments.

#include "SkObj_Polyline.h"

class SkObj_PSM : public SkObj_Polyline
{
public:
  // The ends are the span's two end points.
  using SkObj_Polyline::SkObj_Polyline;

  int rtti() const override { return 1014; }
  // One piece per segment of the span the path names, in order; a segment
  // neither straight nor an arc ends the outline there.
  void updateBoundary() override;
};
