#include "__PointSorterByExtreme.h"

#include "TextException.h"

namespace {
// True when a comes before b towards extreme e; false on equal values.
bool precedes(double a, double b, KVB_Rules::extremeType e)
{
  switch (e) {
  case KVB_Rules::Extreme_Min:
    return a < b;
  case KVB_Rules::Extreme_Max:
    return a > b;
  }
  throw TextException("Invalid Extreme type in __PointSorterByExtreme");
}
} // namespace

bool __PointSorterByExtreme::operator()(const SM_GeomYZ_Point& a, const SM_GeomYZ_Point& b) const
{
  const double a1 = myByY ? a.Y() : a.Z(), b1 = myByY ? b.Y() : b.Z();
  const double a2 = myByY ? a.Z() : a.Y(), b2 = myByY ? b.Z() : b.Y();
  if (a1 != b1)
    return precedes(a1, b1, myPrimary);
  return precedes(a2, b2, mySecondary);
}
