#include "ResultsShared.h"

#include "SM_Tech.h"
#include "SM_Tech_LoadResults_P.h"
#include "SM_Tech_Scantling.h"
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

double ratio_w_Net_Local_yield(double w_R, double w_A)
{
  return ratio(w_R, w_A, "w_A_Net_Local_yield found == 0 in ratio_w_Net_Local_yield");
}

double ratio_A_Sh_Net_Local_yield(double A_R, double A_A)
{
  return ratio(A_R, A_A, "A_Sh_A_Net_Local_yield found == 0 in ratio_A_Sh_Net_Local_yield");
}

double ratio_t_Net_min(double t_R, const SM_Tech_Scantling& s, double t_C, bool round)
{
  const double t_web = SM_Tech_Scantling::scantling_Net_Local(s, t_C, 0.0).tWeb();
  return ratio(requirement(t_R, round), t_web, "myt_web_A_Net found == 0 in ratio_t_Net_min");
}
} // namespace ResultsShared
