#pragma once
// Strict ordering of points by one coordinate towards an extreme, ties broken
// by the other coordinate towards a second extreme: with byY true, primary
// Extreme_Max and secondary Extreme_Min, the rightmost points come first and,
// among them, the lowest.

#include "KVB_Rules.h"
#include "SM_GeomYZ_Point.h"

class __PointSorterByExtreme
{
public:
  __PointSorterByExtreme(bool byY, KVB_Rules::extremeType primary, KVB_Rules::extremeType secondary)
      : myByY(byY), myPrimary(primary), mySecondary(secondary)
  {
  }

  // Throws "Invalid Extreme type in __PointSorterByExtreme" when an extreme
  // type that the comparison needs is neither 0 nor 1.
  bool operator()(const SM_GeomYZ_Point& a, const SM_GeomYZ_Point& b) const;

private:
  bool myByY;
  KVB_Rules::extremeType myPrimary;
  KVB_Rules::extremeType mySecondary;
};
