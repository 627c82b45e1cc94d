#include "ResultsShared.h"

#include "SM_Tech.h"
#include "SM_Tech_LoadResults_P.h"
#include "TextException.h"

namespace ResultsShared {
double ratio(double value, double divisor, const char* failure)
{
  if (divisor == 0.0)
    throw TextException(failure);
  return value / divisor;
}

double requirement(double r, bool round)
{
  return round ? SM_Tech::roundnear05(r) : r;
}

double envelope(std::initializer_list<double> ratios)
{
  const double* it = ratios.begin();
  double largest = *it;
  for (++it; it != ratios.end(); ++it) {
    if (*it > largest)
      largest = *it;
  }
  return largest;
}

void resetSide(SM_Tech_LoadResults_P& pressures, bool left, bool isStatic)
{
  SM_Tech_OneSidePressures& side = left ? pressures.myLeft : pressures.myRight;
  (isStatic ? side.myPs : side.myPw) = 0.0;
  side.myOrigin.mypSrcPrinc = nullptr;
}
} // namespace ResultsShared
