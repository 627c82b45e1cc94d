#include "FO_C.h"

#include "FO_Common.h"

FO_C::FO_C(double L) : myL(L)
{
  require(!(L <= 0.0), "L is found <= 0.0 in C calculation");
}

double FO_C::operator()() const
{
  if (myL < 300.0)
    return 10.75 - std::pow((300.0 - myL) / 100.0, 1.5);
  if (myL < 350.0)
    return 10.75;
  return 10.75 - std::pow((myL - 350.0) / 150.0, 1.5);
}
