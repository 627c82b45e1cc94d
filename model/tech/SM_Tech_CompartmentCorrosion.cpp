// One-side corrosion additions (mm) of the members facing a compartment, by
// what it holds and where the member lies; the sea-and-air versions too.

#include "SM_Tech_Compartment.h"

#include "SM_BSD.h"
#include "SM_GeomYZ.h"
#include "SM_GeomYZ_Line.h"
#include "SM_GeomYZ_Segment.h"
#include "SM_TechUtil.h"
#include "SM_Tech_Epp.h"
#include "SM_Tech_LongStiffener.h"
#include "SM_Tech_Material.h"
#include "SM_Tech_SeaAndAirComp.h"
#include "SM_Tech_Section.h"
#include "SM_Tech_Strake.h"
#include "SM_Tech_TransvStiffener.h"
#include "SM_Tech_Wall.h"
#include "TextException.h"

namespace
{
const char* const operation = "SM_Tech_Compartment::getCorrosionOneSide";
constexpr double slopeAngle = SM_GeomYZ::Pi / 18.0; // 10 degrees

// Only steel corrodes: true for steel, false for stainless steel and
// aluminium.
bool corrodes(const SM_Tech_Material* material)
{
  const int type = material ? material->myType : 0;
  if (type == 1)
    return true;
  if (type >= 2 && type <= 4)
    return false;
  throw TextException("Undefined material found in SM_Tech_Compartment::getCorrosionOneSide");
}

// BC-A or BC-B ships of 150 m and more.
bool isLargeShip(const SM_BSD& bsd)
{
  return (bsd.myAdditionalServiceFeature == 0 || bsd.myAdditionalServiceFeature == 1) && bsd.myL >= 150.0;
}


// The first wall of the list whose segment contains the point, or null.
SM_Tech_Wall* wallAt(const SM_GeomYZ_Point& point, const std::vector<SM_Tech_Wall*>& walls)
{
  for (SM_Tech_Wall* wall : walls)
    if (wall->segment()->contains(point))
      return wall;
  return nullptr;
}

// The ballast rule.
double ballastCorrosion(SM_Tech_Compartment& tank, const SM_GeomYZ_Point& point)
{
  SM_Tech_Section& section = SM_TechUtil::currentSection(operation);
  // The bottom of a tank in the lower half of the section, on or below the
  // inner bottom, is attacked less than the upper three metres of a tank.
  if (tank.zTopOnBL() < 0.5 * section.getProperties().myD_mould && section.isOnOrBelowInnerBottom(point))
    return 1.2;
  return tank.zTopOnBLForCalculation() - point.Z() <= 3.0 ? 1.7 : 1.2;
}

// The one-side addition (mm) of a steel member facing the compartment, by its
// main destination; a cargo tank and a dry bulk hold give what the member
// asks for.
template <class DryBulk>
double byContents(SM_Tech_Compartment& compartment, const SM_GeomYZ_Point& point, const SM_Tech_Material* material,
                  double cargoTank, DryBulk dryBulk)
{
  SM_TechUtil::currentSection(operation);
  if (!corrodes(material))
    return 0.0;
  switch (compartment.myMainDest) {
  case 1: // Ballast
    return ballastCorrosion(compartment, point);
  case 2: // Cargo Tank / Fuel Oil
    return cargoTank;
  case 3: // Cargo Tank of Gas Carrier
  case 7: // Unspecified Destination (other)
    return 0.7;
  case 4: // Dry Bulk
    return dryBulk();
  case 6: // Accomodation Space
    return 0.5;
  default:
    throw TextException("Unknown or undefined main destination in SM_Tech_Compartment::getCorrosionAddOneSide");
  }
}
} // namespace

double SM_Tech_Compartment::getCorrosionOneSide(const SM_GeomYZ_Point& point, const SM_Tech_TransvSpan* span, double,
                                                const SM_Tech_Material* material, const SM_BSD& bsd)
{
  return byContents(*this, point, material, 0.7, [&] { return __getCorrosionDryBulk(point, span->epp()->wallList(), bsd); });
}

double SM_Tech_Compartment::getCorrosionOneSide(const SM_GeomYZ_Point& point, const SM_Tech_LongStiffener*,
                                                const SM_Tech_Material* material, const SM_BSD& bsd)
{
  return byContents(*this, point, material, 0.7, [&] { return isLargeShip(bsd) ? 2.0 : 1.2; });
}

double SM_Tech_Compartment::getCorrosionOneSide(const SM_GeomYZ_Point& point, const SM_Tech_Strake* strake, double,
                                                const SM_Tech_Material* material, bool otherSideIsBallast,
                                                const SM_BSD& bsd)
{
  return byContents(*this, point, material, otherSideIsBallast ? 1.4 : 0.7,
                    [&] { return __getCorrosionDryBulk(point, strake->wallList(), bsd); });
}

double SM_Tech_Compartment::__getCorrosionDryBulk(const SM_GeomYZ_Point& point, const std::vector<SM_Tech_Wall*>& walls,
                                                  const SM_BSD& bsd)
{
  enum Level { Upper, Other, Lower };
  const SM_Tech_Section& section = SM_TechUtil::currentSection(operation);
  const double hopperTop = section.getProperties().myHopper_h_BL;
  if (hopperTop < 0.0)
    throw TextException("Invalid height of hopper tank found in SM_Tech_Compartment::getCorrosionOneSide");

  Level level = Other;
  if (hopperTop != 0.0) {
    if (point.isAtOrAbove(hopperTop))
      level = isInUpperPart(point, walls) ? Upper : Other;
    else
      level = Lower;
  } else {
    // Without a hopper the wall under the point tells the part of the hold.
    SM_Tech_Wall* wall = wallAt(point, walls);
    if (wall == nullptr)
      throw TextException("Invalid point found during corrosion");
    switch (wall->getPositionCode()) {
    case SM_Tech::pos_Bilge:
    case SM_Tech::pos_SideShell:
      level = Other;
      break;
    case SM_Tech::pos_InnerBottom:
      level = Lower;
      break;
    case SM_Tech::pos_InnerSide:
      if (wall->isSlopingMoreThan(slopeAngle))
        level = isInUpperPart(point, walls) ? Upper : Lower;
      else
        level = Other;
      break;
    case SM_Tech::pos_WTBulkhead:
      if (isInUpperPart(point, walls))
        level = Upper;
      else
        level = wall->isSlopingMoreThan(slopeAngle) ? Lower : Other;
      break;
    default:
      throw TextException(SM_TechUtil::formatText(
          "Invalid position code (wall %lu, code %lu) found in compartment %lu in SM_Tech_Compartment::getCorrosionOneSide",
          static_cast<unsigned long>(wall->Id()), static_cast<unsigned long>(wall->getPositionCode()),
          static_cast<unsigned long>(Id())));
    }
  }
  static constexpr double ordinary[] = {1.0, 1.2, 2.4};
  static constexpr double large[] = {1.8, 2.0, 3.7};
  return isLargeShip(bsd) ? large[level] : ordinary[level];
}

bool SM_Tech_Compartment::isInUpperPart(const SM_GeomYZ_Point& point, const std::vector<SM_Tech_Wall*>& walls) const
{
  if (myMainDest != 4)
    throw TextException("Invalid main destionation found in SM_Tech_Compartment::isInUpperPart");
  // The centroid is computed on first use and cached.
  if (point.isAtOrBelow(const_cast<SM_Tech_Compartment*>(this)->getCentroid().Z()))
    return false;
  SM_Tech_Wall* wall = wallAt(point, walls);
  if (wall == nullptr)
    throw TextException("Invalid point found in SM_Tech_Compartment::isInUpperPart (not contained in any wall)");
  switch (wall->getPositionCode()) {
  case SM_Tech::pos_SideShell:
    return false;
  case SM_Tech::pos_InnerSide:
    // The sloping plating of the topside tank.
    return wall->isSlopingMoreThan(slopeAngle);
  default:
    return true;
  }
}

double SM_Tech_SeaAndAirComp::getCorrosionOneSide(const SM_GeomYZ_Point& point, const SM_Tech_TransvSpan*, double angle,
                                                  const SM_Tech_Material* material, const SM_BSD& bsd)
{
  if (!corrodes(material))
    return 0.0;
  return point.Z() > bsd.myT_S && SM_GeomYZ_Line::isHorizontalBy20deg(angle) ? 1.7 : 1.0;
}

double SM_Tech_SeaAndAirComp::getCorrosionOneSide(const SM_GeomYZ_Point& point, const SM_Tech_LongStiffener* stiffener,
                                                  const SM_Tech_Material*, const SM_BSD& bsd)
{
  if (!corrodes(stiffener->material()))
    return 0.0;
  return point.Z() > bsd.myT_S ? 1.7 : 1.0;
}

double SM_Tech_SeaAndAirComp::getCorrosionOneSide(const SM_GeomYZ_Point& point, const SM_Tech_Strake*, double angle,
                                                  const SM_Tech_Material* material, bool, const SM_BSD& bsd)
{
  if (!corrodes(material))
    return 0.0;
  if (point.Z() > bsd.myT_S)
    return SM_GeomYZ_Line::isHorizontalBy20deg(angle) ? 1.7 : 1.0;
  // Between the ballast and the full-load waterlines.
  return point.isAtOrAbove(bsd.myT_B_NB) && point.isAtOrBelow(bsd.myT_S) ? 1.5 : 1.0;
}
