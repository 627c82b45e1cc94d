#include "FO_R.h"

#include "FO_Common.h"

#include <algorithm>

FO_R::FO_R(double D, double T_LC, double z_G) : myD(D), myT_LC(T_LC), myz_G(z_G)
{
  require(myD > 0.0, "D is found <= 0.0 in R calculation");
  require(myT_LC >= 0.0, "T_LC is found < 0.0 in R calculation");
  require(myz_G >= 0.0, "z_G is found < 0.0 in R calculation");
}

double FO_R::operator()() const
{
  return std::min(myD / 4.0 + myT_LC / 2.0, myD / 2.0);
}
