#include "FO_GM.h"

#include "FO_Common.h"

FO_GM::FO_GM(double B) : myB(B)
{
  require(myB > 0.0, "B is found <= 0.0 in GM calculation");
}

double FO_GM::operator()(int lco, double given) const
{
  static constexpr double factor[] = {0.12, 0.12, 0.33, 0.25, 0.0};
  return FO_Common::givenOrDefault(myB, lco, given, factor, "Wrong loading condition in GM object");
}
