#include "FO_k_r.h"

#include "FO_Common.h"

FO_k_r::FO_k_r(double B) : myB(B)
{
  require(myB > 0.0, "B is found <= 0.0 in k_r calculation");
}

double FO_k_r::operator()(int lco, double given) const
{
  static constexpr double factor[] = {0.35, 0.35, 0.45, 0.40, 0.0};
  return FO_Common::givenOrDefault(myB, lco, given, factor, "Wrong loading condition in k_r object");
}
