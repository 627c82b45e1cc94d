#include "TWS_Node.h"

#include "SM_GeomYZ.h"
#include "TWS_AreaFactor.h"
#include "TWS_Principal.h"
#include "TextException.h"
#include "__PointSorterByExtreme.h"

#include <algorithm>
#include <vector>

using namespace KVB_Rules;

namespace {
constexpr double NotComputed = -SM_GeomYZ::Inf;
const char* const InvalidAreaType = "Invalid Area Type in TWS_NodeProperties::Get_Ext_Prop_Changed";

bool isExtreme(extremeType e)
{
  return e == Extreme_Min || e == Extreme_Max;
}
// True when value is a better extreme of kind e than best.
bool beats(double value, double best, extremeType e)
{
  return e == Extreme_Min ? value < best : value > best;
}
} // namespace

TWS_Node::TWS_Node() : TWS_Node(nullptr, -1, SM_GeomYZ_Point()) {}

TWS_Node::TWS_Node(TWS_Section* section, long ID, SM_GeomYZ_Point point)
    : mySection(section), myID(std::int32_t(ID)), myPoint(point), myZ_min(SM_GeomYZ::Inf), myZ_max(-SM_GeomYZ::Inf), myE_max(NotComputed)
{
  myArea.fill(NotComputed);
  myCG_rel.fill(SM_GeomYZ_Point(NotComputed, NotComputed));
  myJ_y.fill(NotComputed);
  myJ_z.fill(NotComputed);
  myJ_yz.fill(NotComputed);
}

double TWS_Node::Get_eta(double y_g, double z_g, double alpha) const
{
  return TWS_PrincipalPoint(myPoint, y_g, z_g, alpha).Y();
}

double TWS_Node::Get_csi(double y_g, double z_g, double alpha) const
{
  return TWS_PrincipalPoint(myPoint, y_g, z_g, alpha).Z();
}

// ---- Lumped stiffeners, cached per area type ----

double TWS_Node::cached(std::array<double, 9>& cache, areaType type, double E_max, double (TWS_Node::*compute)(areaType, double) const)
{
  double& value = cache[TWS_AreaFactor::slot(type, InvalidAreaType)];
  if (value == NotComputed)
    value = (this->*compute)(type, E_max);
  return value;
}

double TWS_Node::Get_E_max()
{
  if (myE_max == NotComputed)
    myE_max = _Get_E_max();
  return myE_max;
}

double TWS_Node::Get_Area(areaType type, double E_max)
{
  return cached(myArea, type, E_max, &TWS_Node::_Get_Area);
}

SM_GeomYZ_Point TWS_Node::Get_CG_Point_rel(areaType type, double E_max)
{
  SM_GeomYZ_Point& cached = myCG_rel[TWS_AreaFactor::slot(type, InvalidAreaType)];
  if (cached.Y() == NotComputed && cached.Z() == NotComputed)
    cached = _Get_CG_Point_rel(type, E_max);
  return cached;
}

SM_GeomYZ_Point TWS_Node::Get_CG_Point(areaType type, double E_max)
{
  return myPoint + Get_CG_Point_rel(type, E_max);
}

double TWS_Node::Get_J_y(areaType type, double E_max)
{
  return cached(myJ_y, type, E_max, &TWS_Node::_Get_J_y);
}

double TWS_Node::Get_J_z(areaType type, double E_max)
{
  return cached(myJ_z, type, E_max, &TWS_Node::_Get_J_z);
}

double TWS_Node::Get_J_yz(areaType type, double E_max)
{
  return cached(myJ_yz, type, E_max, &TWS_Node::_Get_J_yz);
}

double TWS_Node::Get_CG_eta(areaType type, double E_max, double y_g, double z_g, double alpha)
{
  return TWS_PrincipalPoint(Get_CG_Point(type, E_max), y_g, z_g, alpha).Y();
}

double TWS_Node::Get_CG_csi(areaType type, double E_max, double y_g, double z_g, double alpha)
{
  return TWS_PrincipalPoint(Get_CG_Point(type, E_max), y_g, z_g, alpha).Z();
}

double TWS_Node::Get_CG_eta_rel(areaType type, double E_max, double y_g, double z_g, double alpha)
{
  return Get_CG_eta(type, E_max, y_g, z_g, alpha) - Get_eta(y_g, z_g, alpha);
}

double TWS_Node::Get_CG_csi_rel(areaType type, double E_max, double y_g, double z_g, double alpha)
{
  return Get_CG_csi(type, E_max, y_g, z_g, alpha) - Get_csi(y_g, z_g, alpha);
}

double TWS_Node::_Get_E_max() const
{
  double E_max = 0.0;
  for (const TWS_NodeProperties& p : myProperties)
    E_max = std::max(E_max, p.Get_E_Area());
  return E_max;
}

double TWS_Node::_Get_Area(areaType type, double E_max) const
{
  TWS_AreaFactor::slot(type, InvalidAreaType);
  double A = 0.0;
  for (const TWS_NodeProperties& p : myProperties)
    A += p.Get_Area(type, E_max);
  return A;
}

SM_GeomYZ_Point TWS_Node::_Get_CG_Point_rel(areaType type, double E_max) const
{
  TWS_AreaFactor::slot(type, InvalidAreaType);
  double A = 0.0, Ay = 0.0, Az = 0.0;
  for (const TWS_NodeProperties& p : myProperties) {
    const double Ai = p.Get_Area(type, E_max);
    A += Ai;
    Ay += Ai * p.Get_CG_Point_rel_Area().Y();
    Az += Ai * p.Get_CG_Point_rel_Area().Z();
  }
  // Without a positive area there is nothing to divide by: the weighted sum
  // itself stands (the node's own point when every area is 0).
  if (A <= 0.0)
    return SM_GeomYZ_Point(Ay, Az);
  return SM_GeomYZ_Point(Ay / A, Az / A);
}

double TWS_Node::inertia(Inertia which, areaType type, double E_max) const
{
  const SM_GeomYZ_Point c = _Get_CG_Point_rel(type, E_max);
  double J = 0.0;
  for (const TWS_NodeProperties& p : myProperties) {
    const double A = p.Get_Area(type, E_max);
    const double dy = p.Get_CG_Point_rel_Area().Y() - c.Y();
    const double dz = p.Get_CG_Point_rel_Area().Z() - c.Z();
    switch (which) {
    case Inertia::y:
      J += p.Get_J_y(type, E_max) + A * dz * dz;
      break;
    case Inertia::z:
      J += p.Get_J_z(type, E_max) + A * dy * dy;
      break;
    case Inertia::yz:
      J += p.Get_J_yz(type, E_max) + A * dy * dz;
      break;
    }
  }
  return J;
}

double TWS_Node::_Get_J_y(areaType type, double E_max) const
{
  return inertia(Inertia::y, type, E_max);
}
double TWS_Node::_Get_J_z(areaType type, double E_max) const
{
  return inertia(Inertia::z, type, E_max);
}
double TWS_Node::_Get_J_yz(areaType type, double E_max) const
{
  return inertia(Inertia::yz, type, E_max);
}

// ---- Extremes ----

double TWS_Node::relExtreme(extremeType e, bool byY, const char* invalidText) const
{
  if (!isExtreme(e))
    throw TextException(invalidText);
  bool found = false;
  double best = 0.0;
  for (const TWS_NodeProperties& p : myProperties) {
    const double v = byY ? p.Get_y_rel_extreme(e) : p.Get_z_rel_extreme(e);
    if (!found || beats(v, best, e)) {
      best = v;
      found = true;
    }
  }
  return best;
}

double TWS_Node::Get_y_extreme(extremeType e) const
{
  return myPoint.Y() + relExtreme(e, true, "Invalid type of extreme in TWS_Node::Get_y_extreme");
}

double TWS_Node::Get_z_extreme(extremeType e)
{
  const double rel = relExtreme(e, false, "Invalid type of extreme in TWS_Node::Get_z_extreme");
  double& cached = e == Extreme_Min ? myZ_min : myZ_max;
  if (cached == (e == Extreme_Min ? SM_GeomYZ::Inf : -SM_GeomYZ::Inf))
    cached = myPoint.Z() + rel;
  return cached;
}

double TWS_Node::principalExtreme(double y_g, double z_g, double alpha, extremeType e, bool eta, const char* invalidText) const
{
  if (!isExtreme(e))
    throw TextException(invalidText);
  bool found = false;
  double best = 0.0;
  for (const TWS_NodeProperties& p : myProperties)
    for (const SM_GeomYZ_Point& far : p.Get_FarRelPointList()) {
      const SM_GeomYZ_Point q = TWS_PrincipalPoint(myPoint + far, y_g, z_g, alpha);
      const double v = eta ? q.Y() : q.Z();
      if (!found || beats(v, best, e)) {
        best = v;
        found = true;
      }
    }
  if (found)
    return best;
  return eta ? Get_eta(y_g, z_g, alpha) : Get_csi(y_g, z_g, alpha);
}

double TWS_Node::Get_eta_extreme(double y_g, double z_g, double alpha, extremeType e) const
{
  return principalExtreme(y_g, z_g, alpha, e, true, "Invalid type of extreme in TWS_Node::Get_eta_extreme");
}

double TWS_Node::Get_csi_extreme(double y_g, double z_g, double alpha, extremeType e) const
{
  return principalExtreme(y_g, z_g, alpha, e, false, "Invalid type of extreme in TWS_Node::Get_csi_extreme");
}

SM_GeomYZ_Point TWS_Node::extremePoint(bool byY, extremeType primary, extremeType secondary) const
{
  std::vector<SM_GeomYZ_Point> far;
  for (const TWS_NodeProperties& p : myProperties)
    far.insert(far.end(), p.Get_FarRelPointList().begin(), p.Get_FarRelPointList().end());
  if (far.empty())
    return myPoint;
  std::stable_sort(far.begin(), far.end(), __PointSorterByExtreme(byY, primary, secondary));
  return far.front() + myPoint;
}

SM_GeomYZ_Point TWS_Node::Get_extreme_by_y(extremeType primary, extremeType secondary) const
{
  return extremePoint(true, primary, secondary);
}

SM_GeomYZ_Point TWS_Node::Get_extreme_by_z(extremeType primary, extremeType secondary) const
{
  return extremePoint(false, primary, secondary);
}
