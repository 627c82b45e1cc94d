#pragma once
// A panel drawn along its walls, one piece per wall.

#include "SkObj_Polyline.h"

class SkObj_Panel : public SkObj_Polyline
{
public:
  // The ends are the panel's first and last node.
  using SkObj_Polyline::SkObj_Polyline;

  int rtti() const override { return 1006; }
  // One piece per wall of the panel the path names, in wall order; nothing
  // changes when the path names another kind of object. A null wall throws
  // the QString "Unexpected NULL wall during panel graphic presentation
  // building", keeping the pieces made so far.
  void updateBoundary() override;
};
