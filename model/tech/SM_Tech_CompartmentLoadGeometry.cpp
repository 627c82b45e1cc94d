// The measures of a compartment's contents that the pressure and
// acceleration rules read: area, centroid, heights, breadth, bulk filling.

#include "SM_Tech_Compartment.h"

#include "SM_GeomYZ.h"
#include "SM_GeomYZ_Polygon.h"
#include "SM_GeomYZ_Segment.h"
#include "SM_TechUtil.h"
#include "SM_Tech_CompartmentResults.h"
#include "SM_Tech_Section.h"
#include "TextException.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace
{
constexpr double notComputed = -1e38;
constexpr double pi = std::numbers::pi;

// Area of the contour below the height z. Nothing lies below the bottom: a
// clip there would leave only the bottom line, which is no contour.
double areaBelow(SM_GeomYZ_Polygon& contour, double z, double bottom)
{
  if (SM_GeomYZ_Point(0.0, z).isAtOrBelow(bottom))
    return 0.0;
  return std::fabs(contour.areaBelowZ(z));
}
} // namespace

double SM_Tech_Compartment::getArea()
{
  if (myAreaCache >= 0.0)
    return myAreaCache;
  segmentList();
  myAreaCache = std::fabs(SM_GeomYZ_Polygon(myBoundary).area());
  return myAreaCache;
}

SM_GeomYZ_Point SM_Tech_Compartment::getCentroid()
{
  if (myCentroidCache.Y() != notComputed && myCentroidCache.Z() != notComputed)
    return myCentroidCache;
  segmentList();
  myCentroidCache = SM_GeomYZ_Polygon(myBoundary).centroid();
  return myCentroidCache;
}

SM_GeomYZ_Point SM_Tech_Compartment::getHighestPoint(double angle)
{
  const SM_GeomYZ_Point centroid = getCentroid();
  segmentList();
  return SM_GeomYZ_Polygon(myBoundary).pointAtZMax(-angle, centroid);
}

double SM_Tech_Compartment::zTopOnBL()
{
  double top = 0.0;
  for (SM_GeomYZ_Segment* segment : segmentList())
    top = std::max(top, segment->zMax());
  return top;
}

double SM_Tech_Compartment::zBottomOnBL()
{
  double bottom = SM_GeomYZ::Inf;
  for (SM_GeomYZ_Segment* segment : segmentList())
    bottom = std::min(bottom, segment->zMin());
  return bottom;
}

double SM_Tech_Compartment::zTopOnBLForCalculation() { return myUseCalcYZ ? zTopOnBL() : myZTopBL; }

double SM_Tech_Compartment::zBottomOnBLForCalculation() { return myUseCalcYZ ? zBottomOnBL() : myZBottomBL; }

SM_GeomYZ_Point SM_Tech_Compartment::GetCentroidForCalculation()
{
  return myUseCalcYZ ? getCentroid() : SM_GeomYZ_Point(myYg, myZg);
}

SM_GeomYZ_Point SM_Tech_Compartment::GetHighestPointForCalculation(SM_Tech::extLoadingCond_e lco,
                                                                   SM_Tech::extLoadCase_e lca,
                                                                   SM_Tech::analysisType_e analysis)
{
  static const char* invalidLoadCase = "Invalid Load Case Type in SM_Tech_Compartment::GetHighestPointForCalculation";
  if (myUseCalcHighestPoints) {
    SM_Tech_CompartmentResults* record = results();
    // The records hold load cases 0 to 11 and loading conditions 0 to 3 only.
    if (lca < 0 || lca >= SM_Tech::nbLoadCases)
      throw TextException(invalidLoadCase);
    if (lco < 0 || lco >= SM_Tech::nbLoadingConds)
      throw TextException("Invalid Loading Condition in SM_Tech_Compartment::GetHighestPointForCalculation");
    const SM_Tech_CompartmentAccelResults& accel = analysis == SM_Tech::Analysis_Fatigue
                                                       ? record->AccelResults_fat_vect(lca, lco)
                                                       : record->AccelResults_yield_vect(lca, lco);
    return SM_GeomYZ_Point(accel.y_B, accel.z_B);
  }
  switch (lca) {
  case SM_Tech::lca_H1:
  case SM_Tech::lca_H2:
  case SM_Tech::lca_F1:
  case SM_Tech::lca_F2:
    return SM_GeomYZ_Point(0.0, myZTopBL);
  case SM_Tech::lca_R1_PortWea:
  case SM_Tech::lca_R1_PortLee:
    return myHighestPntR1;
  case SM_Tech::lca_R2_PortWea:
  case SM_Tech::lca_R2_PortLee:
    return myHighestPntR2;
  case SM_Tech::lca_P1_PortWea:
  case SM_Tech::lca_P1_PortLee:
    return myHighestPntP1;
  case SM_Tech::lca_P2_PortWea:
  case SM_Tech::lca_P2_PortLee:
    return myHighestPntP2;
  default:
    throw TextException(invalidLoadCase);
  }
}

double SM_Tech_Compartment::airPipeHeightOnBL(double z)
{
  if (myLoadType == 0 && isDoubleSide())
    return z + 0.76;
  return myAirPipeHeight;
}

double SM_Tech_Compartment::getBreadthAtZ(double z)
{
  const auto cached = myBreadthCache.find(z);
  if (cached != myBreadthCache.end())
    return cached->second;
  segmentList();
  const double breadth = SM_GeomYZ_Polygon(myBoundary).widthAtZ(z);
  myBreadthCache[z] = breadth;
  return breadth;
}

double SM_Tech_Compartment::getFullCargoHeight(double z)
{
  if (!containsBulk())
    throw TextException("Cannot compute full-cargo height (h_C) in SM_Tech_Compartment::getFullCargoHeight (Bulk or Bulk "
                        "And Ballast required)");
  const auto cached = myCargoHeightCache.find(z);
  if (cached != myCargoHeightCache.end())
    return cached->second;
  segmentList();
  SM_GeomYZ_Polygon contour(myBoundary);
  // Above the narrowing of the hold the cargo spreads over the breadth there.
  const double zNarrowing = contour.zNarrowing(z);
  const double breadth = contour.widthAtZ(zNarrowing);
  if (breadth <= 0.0)
    throw TextException("Cannot compute full-cargo height (h_C) in SM_Tech_Compartment::getFullCargoHeight (computed "
                        "breadth is 0)");
  const double bottom = zBottomOnBL();
  const double areaToZ = zTopOnBL() <= z ? getArea() : areaBelow(contour, z, bottom);
  const double areaToNarrowing = areaBelow(contour, zNarrowing, bottom);
  const double height = zNarrowing + (areaToZ - areaToNarrowing) / breadth - bottom;
  myCargoHeightCache[z] = height;
  return height;
}

double SM_Tech_Compartment::getPercentFilledBy(double mass, double density, double z)
{
  if (!containsBulk())
    throw TextException("Cannot compute filling in SM_Tech_Compartment::getPercentFilledBy (Bulk or Bulk And Ballast "
                        "required)");
  if (density <= 0.0)
    throw TextException("Cannot compute filling in SM_Tech_Compartment::getPercentFilledBy (invalid density)");
  SM_Tech_Section& section = SM_TechUtil::currentSection("SM_Tech_Compartment::getPercentFilledBy");
  double area = 0.0;
  if (zTopOnBL() <= z)
    area = getArea();
  else {
    SM_GeomYZ_Polygon contour(myBoundary);
    area = areaBelow(contour, z, zBottomOnBL());
  }
  const double volume = area * myLength - section.getProperties().myStoolVolume;
  if (volume <= 0.0)
    return SM_GeomYZ::Inf;
  return 100.0 * (mass / density) / volume;
}

double SM_Tech_Compartment::GetAngleForCalculationOfBulkHold(bool side, double a) const
{
  if (!containsBulk())
    return a;
  if (std::fabs(a - pi) < SM_GeomYZ::Confusion_Epsilon)
    a = pi;
  if (std::fabs(a - 2.0 * pi) < SM_GeomYZ::Confusion_Epsilon)
    a = 2.0 * pi;
  const double b = side ? a + pi / 2.0 : a - pi / 2.0;
  double c = b;
  if (b > 2.0 * pi)
    c = b - 2.0 * pi;
  else if (b < 0.0)
    c = b + 2.0 * pi;
  // The unsigned angle between the direction c and the upward vertical.
  if (c >= 0.0 && c <= pi / 2.0)
    return pi / 2.0 - c;
  if (c > pi / 2.0 && c <= 3.0 * pi / 2.0)
    return c - pi / 2.0;
  if (c > 3.0 * pi / 2.0 && c <= 2.0 * pi)
    return 5.0 * pi / 2.0 - c;
  throw TextException("Invalid internal normal angle found in GetAngleForCalculationOfBulkHold");
}
