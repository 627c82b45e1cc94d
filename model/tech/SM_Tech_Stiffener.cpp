#include "SM_Tech_Stiffener.h"

#include "SM_GeomYZ.h"
#include "TextException.h"

#include <algorithm>
#include <cmath>

SM_Tech_Material* SM_Tech_Stiffener::material() const
{
  if (!myMaterial)
    throw TextException("Invalid material in stiffener");
  return myMaterial;
}

void SM_Tech_Stiffener::setMaterial(SM_Tech_Material* m)
{
  myMaterial = m;
  if (!m)
    throw TextException("Invalid material in stiffener");
}

double SM_Tech_Stiffener::modulusGenericCorrected(double w, double theta)
{
  // Taken once from the model's own value of pi, so that every correction
  // uses the same bounds.
  static const double sin75 = std::sin(75.0 * SM_GeomYZ::Pi / 180.0);
  static const double sin50 = std::sin(50.0 * SM_GeomYZ::Pi / 180.0);
  const double s = std::fabs(std::sin(theta));
  if (s > sin75)
    return w;
  return w * std::max(s, sin50);
}
