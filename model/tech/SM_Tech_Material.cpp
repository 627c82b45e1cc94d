#include "SM_Tech_Material.h"

#include "SM_Registry.h"
#include "TextException.h"

SM_DEFINE_TECH_KIND(SM_Tech_Material, Material)

namespace
{
// Straight line through (x1, y1) and (x2, y2), evaluated at x.
double lineThrough(double x1, double y1, double x2, double y2, double x)
{
  if (x1 == x2)
    return (y1 + y2) / 2.0;
  return (y2 - y1) * (x - x1) / (x2 - x1) + y1;
}
} // namespace

double SM_Tech_Material::get_k()
{
  if (my_k != notComputed)
    return my_k;
  const double R = myR_eH;
  // The rule points (235, 1.0), (315, 0.78), (355, 0.72), (390, 0.68),
  // joined by straight lines and extended beyond both ends.
  if (!(R >= 0.0))
    throw TextException("Alarm: impossible to calculate k material coefficient.");
  double k;
  if (R <= 315.0)
    k = lineThrough(235.0, 1.0, 315.0, 0.78, R);
  else if (R <= 355.0)
    k = lineThrough(315.0, 0.78, 355.0, 0.72, R);
  else
    k = lineThrough(355.0, 0.72, 390.0, 0.68, R);
  my_k = k;
  return my_k;
}

double SM_Tech_Material::get_R_Y() { return 235.0 / get_k(); }
