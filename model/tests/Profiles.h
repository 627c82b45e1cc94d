#pragma once
// Gross profiles of each type, dimensions in mm, for the tests of records
// that derive net profiles.

#include "SM_Tech_Scantling.h"

inline SM_Tech_Scantling flatBar(double hw, double tw)
{
  return SM_Tech_Scantling(false, SM_Tech::scant_Flat, SM_Tech::bulb_None, hw, tw, 0, 0);
}
inline SM_Tech_Scantling angleBar(double hw, double tw, double bf, double tf)
{
  return SM_Tech_Scantling(false, SM_Tech::scant_Angle, SM_Tech::bulb_None, hw, tw, bf, tf);
}
inline SM_Tech_Scantling tBar(double hw, double tw, double bf, double tf)
{
  return SM_Tech_Scantling(false, SM_Tech::scant_T, SM_Tech::bulb_None, hw, tw, bf, tf);
}
