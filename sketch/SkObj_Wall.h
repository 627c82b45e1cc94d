#pragma once
// One wall of a panel: a single straight or arc piece.

#include "SkObj_Polyline.h"

class SkObj_Wall : public SkObj_Line
{
public:
  // The ends are those of the wall's segment.
  using SkObj_Line::SkObj_Line;

  int rtti() const override { return 1007; }
  // Replaces the piece with the wall's segment; keeps the previous piece
  // when the segment gives no band or is of another kind, and everything
  // when the path names another kind of object.
  void updateBoundary() override;
};
