/*
 * Copies rectangles with a logged warning when one is reversed, and compares them within a
 * tolerance.
 */
#include "SK2D_ModelRect.h"

#include "SM_GeomYZ.h"
#include "__mlException.h"

#include <cmath>

namespace {
void warnIfReversed(const SK2D_ModelRect& r, const char* verb)
{
  // Each direction is tested on its own, so a rectangle reversed in both logs two warnings; equal
  // edges log none.
  if (r.x0 > r.x1)
    (ML::__mlException<ML::__mlWarning>() << "SK2D_ModelRect rectangle has been " << verb << " with x1 < x0").log();
  if (r.y0 > r.y1)
    (ML::__mlException<ML::__mlWarning>() << "SK2D_ModelRect rectangle has been " << verb << " with y1 < y0").log();
}
} // namespace

// The class declares no move operations, so moving a rectangle comes through here too.
SK2D_ModelRect::SK2D_ModelRect(const SK2D_ModelRect& other) : x0(other.x0), y0(other.y0), x1(other.x1), y1(other.y1)
{
  warnIfReversed(*this, "created");
}

SK2D_ModelRect& SK2D_ModelRect::operator=(const SK2D_ModelRect& other)
{
  x0 = other.x0;
  y0 = other.y0;
  x1 = other.x1;
  y1 = other.y1;
  warnIfReversed(*this, "set");
  return *this;
}

bool SK2D_ModelRect::operator==(const SK2D_ModelRect& other) const
{
  const double eps = SM_GeomYZ::Confusion_Epsilon;
  // The comparison is strict: a difference of exactly eps, or a NaN, makes the rectangles unequal.
  return std::fabs(x0 - other.x0) < eps && std::fabs(y0 - other.y0) < eps && std::fabs(x1 - other.x1) < eps &&
         std::fabs(y1 - other.y1) < eps;
}
