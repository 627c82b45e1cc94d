#include "FO_Buckling_Strength.h"

#include "FO_Common.h"

FO_Buckling_Strength::FO_Buckling_Strength(double E, double R_eH, double S, double spac, double span)
  : myE(E), myR_eH(R_eH), myS(S), myB(spac), myA(span)
{
  require(!(E <= 0.0), "E    is found <= 0.0 in FO_Buckling_Strength");
  require(!(R_eH <= 0.0), "R_eH is found <= 0.0 in FO_Buckling_Strength");
  require(!(S <= 0.0), "S    is found <= 0.0 in FO_Buckling_Strength");
  require(!(spac < 0.0), "spac is found <  0.0 in FO_Buckling_Strength");
  require(!(span < 0.0), "span is found <  0.0 in FO_Buckling_Strength");
  require(!(span < spac), "span is found < spac in FO_Buckling_Strength");
}

double FO_Buckling_Strength::alpha() const
{
  return myB == 0.0 ? 0.0 : myA / myB;
}

double FO_Buckling_Strength::slenderness(double K, double t) const
{
  // A panel without width has no plate slenderness; the division by b would
  // trap.
  if (myB == 0.0)
    return 0.0;
  const double tb = t / myB;
  const double denominator = K * 0.9 * myE * tb * tb;
  return denominator > 0.0 ? std::sqrt(myR_eH / denominator) : 0.0;
}
