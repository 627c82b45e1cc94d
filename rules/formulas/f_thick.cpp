#include "f_thick.h"

#include "FO_Common.h"

#include <cmath>

f_thick::f_thick(SM_Tech::scantlingType_e type, double t_f) : myType(type), myT_f(t_f)
{
  require(type == SM_Tech::scant_Flat || type == SM_Tech::scant_Bulb || type == SM_Tech::scant_Angle || type == SM_Tech::scant_T,
                   "Alarm: Wrong scantling type found in f_thick calculation");
}

double f_thick::operator()() const
{
  if (myType == SM_Tech::scant_Flat || myType == SM_Tech::scant_Bulb)
    return 1.0;
  return myT_f >= 22.0 ? std::pow(myT_f / 22.0, 0.25) : 1.0;
}
