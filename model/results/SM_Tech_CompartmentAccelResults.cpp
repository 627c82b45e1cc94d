#include "SM_Tech_CompartmentAccelResults.h"

#include "SM_GeomYZ.h"
#include "SM_Tech.h"

#include <cmath>

double SM_Tech_CompartmentAccelResults::global_vertical_accel(double theta) const
{
  return a_z - SM_Tech::my_g * std::cos(SM_GeomYZ::Pi * theta / 180.0);
}

double SM_Tech_CompartmentAccelResults::global_accelAngleTransv(double theta) const
{
  return std::atan2(global_vertical_accel(theta), -a_y);
}
