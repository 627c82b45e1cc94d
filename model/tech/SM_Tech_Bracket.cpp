#include "SM_Tech_Bracket.h"

double SM_Tech_Bracket::spanRedForD(double d) const
{
  const double h = myScantling.hWeb();
  if (h > 0.0)
    return myLength - d * myLength / (2.0 * h);
  return 0.0;
}
