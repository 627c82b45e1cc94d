#include "FO_f_p.h"

double FO_f_p::operator()() const
{
  if (myStrength == 1)
    return 1.0;
  if (myStrength == 0)
    return 0.5;
  return 0.0;
}
