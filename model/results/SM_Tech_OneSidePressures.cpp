#include "SM_Tech_OneSidePressures.h"

#include <cmath>

bool SM_Tech_OneSidePressures::operator==(const SM_Tech_OneSidePressures& other) const
{
  constexpr double tolerance = 1e-8;
  return std::fabs(myPs - other.myPs) < tolerance && std::fabs(myPw - other.myPw) < tolerance;
}
