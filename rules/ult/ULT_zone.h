#pragma once
// One zone of a panel for the ultimate-strength model: a range of the panel's
// abscissa s (m, from its first node) that becomes one element, or that a
// neighbouring panel's stiffener claims.

#include "SM_GeomYZ_Point.h"

class SM_Tech_Object;

struct ULT_zone
{
  double s1 = 0.0; // start, m; normally s1 <= s2
  double s2 = 0.0; // end, m
  // The point that stands for the zone: the stiffener's foot for a stiffener
  // zone, the middle of the zone or a junction point for the others, the
  // default point for a zone claimed by a neighbouring panel's stiffener.
  SM_GeomYZ_Point point;
  // The longitudinal stiffener of stiffener and claimed zones; null for the
  // others. Not owned.
  SM_Tech_Object* object = nullptr;
};
