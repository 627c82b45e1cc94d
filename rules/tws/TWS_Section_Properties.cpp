// Area, centroid, inertiae, principal axes and extremes of a thin-walled
// section, each computed once per area type and cached.

#include "SM_GeomYZ.h"
#include "TWS_AreaFactor.h"
#include "TWS_Principal.h"
#include "TWS_Section.h"
#include "TextException.h"

#include <algorithm>
#include <cmath>
#include <tuple>

using namespace KVB_Rules;

namespace {
// Below this fraction of the inertiae a product of inertia is round-off: the
// axes are taken as principal already. Relative, so that small sections are
// treated like large ones.
constexpr double ProductTolerance = 1e-9;
// Largest product of inertia, as a fraction of the inertiae, that principal
// axes may leave.
constexpr double PrincipalCheckTolerance = 1e-6;

// The plate's own inertia across its thickness, L t^3 a b / 12 with a, b the
// two direction cosines given as a L, b L; nothing for a link of no length.
double ownInertia(double L, double t, double aL, double bL)
{
  // The length is the divisor below, so a link of no length must leave here. For a link lying
  // along y, aL = bL = L and the result is the familiar L t^3 / 12; for one standing upright the y
  // extent is 0 and so is this term.
  if (L <= 0.0)
    return 0.0;
  return t * t * t * aL * bL / (12.0 * L);
}
} // namespace

// Turns an area type into an index of the per-type caches. Types 0 to 8 pass; others throw here,
// before a cache is read or written.
std::size_t TWS_Section::slot(areaType type)
{
  if (type < 0 || type > 8)
    throw TextException("Invalid area type in TWS_Section");
  return std::size_t(type);
}

// A cached value counts as computed when it is not 0; a pair when either of
// its members is not.
double TWS_Section::cached(Cache& cache, areaType type, double (TWS_Section::*compute)(areaType))
{
  // A reference into the cache, so the assignment below stores the result in place. If compute
  // throws, the slot stays 0 and the next call tries again.
  double& value = cache[slot(type)];
  // A quantity that is truly 0, such as the angle of a section already on its principal axes, is
  // worked out again on each call, with the same result.
  if (value == 0.0)
    value = (this->*compute)(type);
  return value;
}

std::pair<double, double> TWS_Section::cached(Cache& first, Cache& second, areaType type,
                                              std::pair<double, double> (TWS_Section::*compute)(areaType))
{
  const std::size_t i = slot(type);
  // Both members are filled together. A centroid of (0, 5) counts as computed because its second
  // member is not 0.
  if (first[i] == 0.0 && second[i] == 0.0)
    std::tie(first[i], second[i]) = (this->*compute)(type);
  return {first[i], second[i]};
}

double TWS_Section::Get_E_max()
{
  if (myE_max == 0.0)
    myE_max = _Get_E_max();
  return myE_max;
}

double TWS_Section::_Get_E_max()
{
  requireInitialised();
  // Starts at 0, so a section whose links and nodes hold no positive modulus yields 0, which
  // Get_E_max does not treat as cached.
  double E_max = 0.0;
  for (const TWS_Link& link : myLinks)
    E_max = std::max(E_max, link.myE);
  for (TWS_Node& node : myNodes)
    E_max = std::max(E_max, node.Get_E_max());
  return E_max;
}

double TWS_Section::Get_Area(areaType type)
{
  return cached(myArea, type, &TWS_Section::_Get_Area);
}

double TWS_Section::_Get_Area(areaType type)
{
  requireInitialised();
  const double E_max = Get_E_max();
  double A = 0.0;
  // Plating is summed from the links and lumped members from the nodes; leaving out either loop
  // would lose area. Both get the same E_max as reference.
  for (const TWS_Link& link : myLinks)
    A += link.Get_Area(type, E_max);
  for (TWS_Node& node : myNodes)
    A += node.Get_Area(type, E_max);
  return A;
}

std::pair<double, double> TWS_Section::Get_y_z_cg(areaType type)
{
  return cached(myY_g, myZ_g, type, &TWS_Section::_Get_y_z_cg);
}

std::pair<double, double> TWS_Section::_Get_y_z_cg(areaType type)
{
  requireInitialised();
  const double E_max = Get_E_max();
  // Area and first moments are gathered in one pass, then divided: areas 2 at z = 0 and 1 at z = 3
  // give Az = 3, A = 3 and z_g = 1.
  double A = 0.0, Ay = 0.0, Az = 0.0;
  for (const TWS_Link& link : myLinks) {
    const double Ak = link.Get_Area(type, E_max);
    A += Ak;
    Ay += Ak * link.Get_y_c();
    Az += Ak * link.Get_z_c();
  }
  for (TWS_Node& node : myNodes) {
    const double Ak = node.Get_Area(type, E_max);
    const SM_GeomYZ_Point c = node.Get_CG_Point(type, E_max);
    A += Ak;
    Ay += Ak * c.Y();
    Az += Ak * c.Z();
  }
  // Guards the division below. The inertiae, the product of inertia and the principal angle all
  // ask for the centroid, so a section without area fails here for them too.
  if (A <= 0.0)
    throw TextException("Section Area Found <= 0.0 in Calc_y_z_cg.");
  return {Ay / A, Az / A};
}

std::pair<double, double> TWS_Section::Get_y_z_Inertiae(areaType type)
{
  return cached(myI_y, myI_z, type, &TWS_Section::_Get_y_z_Inertiae);
}

std::pair<double, double> TWS_Section::_Get_y_z_Inertiae(areaType type)
{
  requireInitialised();
  const double E_max = Get_E_max();
  const auto [y_g, z_g] = Get_y_z_cg(type);
  double I_y = 0.0, I_z = 0.0;
  for (const TWS_Link& link : myLinks) {
    const double A = link.Get_Area(type, E_max), L = link.Get_L(), t = link.Get_tt(type, E_max);
    const double sb = link.Get_sb(), sh = link.Get_sh();
    const double dy = link.Get_y_c() - y_g, dz = link.Get_z_c() - z_g;
    // Three parts: the transfer term to the section's centroid, the link's inertia along its own
    // line, and that across its thickness. An upright link of area 2 and height 6 adds 2 * 36 / 12
    // = 6 for the second part. I_y takes the z distances, I_z the y distances.
    I_y += A * (dz * dz + sh * sh / 12.0) + ownInertia(L, t, sb, sb);
    I_z += A * (dy * dy + sb * sb / 12.0) + ownInertia(L, t, sh, sh);
  }
  for (TWS_Node& node : myNodes) {
    const double A = node.Get_Area(type, E_max);
    const SM_GeomYZ_Point c = node.Get_CG_Point(type, E_max);
    // The node's own inertia J is about its own centroid, so the transfer term must be added to
    // it.
    I_y += node.Get_J_y(type, E_max) + A * (c.Z() - z_g) * (c.Z() - z_g);
    I_z += node.Get_J_z(type, E_max) + A * (c.Y() - y_g) * (c.Y() - y_g);
  }
  return {I_y, I_z};
}

double TWS_Section::Get_yz_Product_Inertia(areaType type)
{
  return cached(myI_yz, type, &TWS_Section::_Get_yz_Product_Inertia);
}

double TWS_Section::_Get_yz_Product_Inertia(areaType type)
{
  requireInitialised();
  const double E_max = Get_E_max();
  const auto [y_g, z_g] = Get_y_z_cg(type);
  double I_yz = 0.0;
  for (const TWS_Link& link : myLinks) {
    const double A = link.Get_Area(type, E_max), L = link.Get_L(), t = link.Get_tt(type, E_max);
    const double sb = link.Get_sb(), sh = link.Get_sh();
    // The signs of sh and sb count here, so links sloping opposite ways offset each other. The
    // thickness runs at right angles to the link, which reverses the sign of its product and makes
    // the last term a subtraction. With A = 12, sh = 4 and sb = 3 the link's own line adds 12 * 12
    // / 12 = 12.
    I_yz += A * ((link.Get_z_c() - z_g) * (link.Get_y_c() - y_g) + sh * sb / 12.0) - ownInertia(L, t, sh, sb);
  }
  for (TWS_Node& node : myNodes) {
    const double A = node.Get_Area(type, E_max);
    const SM_GeomYZ_Point c = node.Get_CG_Point(type, E_max);
    I_yz += node.Get_J_yz(type, E_max) + A * (c.Y() - y_g) * (c.Z() - z_g);
  }
  return I_yz;
}

double TWS_Section::Get_Principal_Angle(areaType type)
{
  return cached(myAlpha, type, &TWS_Section::_Get_Principal_Angle);
}

double TWS_Section::_Get_Principal_Angle(areaType type)
{
  requireInitialised();
  const auto [I_y, I_z] = Get_y_z_Inertiae(type);
  const double p = 2.0 * Get_yz_Product_Inertia(type);
  // Equal inertiae with a real product still have principal axes at 45
  // degrees; only a product that is round-off leaves the axes as they are.
  if (std::fabs(p) <= ProductTolerance * (std::fabs(I_y) + std::fabs(I_z)))
    return 0.0;
  // This angle makes the product of inertia vanish in the turned axes. atan2 copes with equal
  // inertiae, where a plain quotient would divide by 0: a positive p then gives half of pi/2, that
  // is 45 degrees.
  return 0.5 * std::atan2(p, I_z - I_y);
}

std::pair<double, double> TWS_Section::Get_Principal_Inertiae(areaType type)
{
  return cached(myI1, myI2, type, &TWS_Section::_Get_Principal_Inertiae);
}

std::pair<double, double> TWS_Section::_Get_Principal_Inertiae(areaType type)
{
  requireInitialised();
  const auto [I_y, I_z] = Get_y_z_Inertiae(type);
  const double I_yz = Get_yz_Product_Inertia(type);
  const double a = Get_Principal_Angle(type);
  const double c = std::cos(a), s = std::sin(a), s2 = std::sin(2.0 * a);
  // The turn keeps the sum I_y + I_z. With I_y = I_z = 5 and I_yz = 2 the angle is pi/4 and the
  // pair is 5 - 2 = 3 and 5 + 2 = 7.
  return {c * c * I_y + s * s * I_z - s2 * I_yz, c * c * I_z + s * s * I_y + s2 * I_yz};
}

// Works out the principal inertiae along a second road: it sums links and nodes directly in the
// turned axes instead of turning the finished totals, and checks that the product vanishes there.
// The result is not cached.
std::pair<double, double> TWS_Section::Get_Principal_Inertiae_Bis(areaType type)
{
  // Called only for its range check; the index is not used.
  slot(type);
  const double E_max = Get_E_max();
  const auto [y_g, z_g] = Get_y_z_cg(type);
  const double a = Get_Principal_Angle(type);
  const double c2 = std::cos(2.0 * a), s2 = std::sin(2.0 * a);
  double I1 = 0.0, I2 = 0.0, P = 0.0;
  for (const TWS_Link& link : myLinks) {
    const double A = link.Get_Area(type, E_max), L = link.Get_L(), t = link.Get_tt(type, E_max);
    const double dEta = link.Get_sb_eta(y_g, z_g, a), dCsi = link.Get_sh_csi(y_g, z_g, a);
    const double eta = link.Get_eta_c(y_g, z_g, a), csi = link.Get_csi_c(y_g, z_g, a);
    I1 += A * (csi * csi + dCsi * dCsi / 12.0) + ownInertia(L, t, dEta, dEta);
    I2 += A * (eta * eta + dEta * dEta / 12.0) + ownInertia(L, t, dCsi, dCsi);
    P += A * (eta * csi + dEta * dCsi / 12.0) - ownInertia(L, t, dCsi, dEta);
  }
  for (TWS_Node& node : myNodes) {
    const double A = node.Get_Area(type, E_max);
    // Such a node adds nothing to the three sums, its J terms included.
    if (A == 0.0)
      continue;
    const double eta = node.Get_CG_eta(type, E_max, y_g, z_g, a), csi = node.Get_CG_csi(type, E_max, y_g, z_g, a);
    const double J_y = node.Get_J_y(type, E_max), J_z = node.Get_J_z(type, E_max), J_yz = node.Get_J_yz(type, E_max);
    // Mean and half difference of the node's own inertiae, from which they are turned through the
    // double angle. At a = 0, J_y = 3 and J_z = 1 give m = 2 and h = 1, hence 3 and 1 again.
    const double m = 0.5 * (J_y + J_z), h = 0.5 * (J_y - J_z);
    I1 += A * csi * csi + m + h * c2 - J_yz * s2;
    I2 += A * eta * eta + m - h * c2 + J_yz * s2;
    P += A * eta * csi + J_yz * c2 + h * s2;
  }
  // The limit is wider than ProductTolerance, so a product that _Get_Principal_Angle dropped as
  // round-off still passes.
  if (std::fabs(P) > PrincipalCheckTolerance * (std::fabs(I1) + std::fabs(I2)))
    throw TextException("I_etacsi found > 0.0 Get_Principal_Inertiae_Bis");
  return {I1, I2};
}

std::pair<double, double> TWS_Section::Get_Principal_Vectors(areaType type, double a, double b, bool rotate)
{
  requireInitialised();
  // Without rotation the components come back unchanged and the area type is not looked at.
  if (!rotate)
    return {a, b};
  return TWS_PrincipalTurn(Get_Principal_Angle(type))(a, b);
}

std::pair<double, double> TWS_Section::Get_Principal_Point(areaType type, double y, double z)
{
  requireInitialised();
  const auto [y_g, z_g] = Get_y_z_cg(type);
  const SM_GeomYZ_Point p = TWS_PrincipalPoint(y, z, y_g, z_g, Get_Principal_Angle(type));
  // The point type serves as a carrier here: Y holds eta and Z holds csi.
  return {p.Y(), p.Z()};
}

// ---- Extremes ----

double TWS_Section::_Get_Extreme(areaType type, whatcoordType coord, extremeType e)
{
  requireInitialised();
  if (e != Extreme_Min && e != Extreme_Max)
    throw TextException("Invalid extreme type in TWS_Section::_Get_Extreme");
  if (coord < Coord_y || coord > Coord_csi)
    throw TextException("Invalid coordinate type in TWS_Section::_Get_Extreme");
  const bool isMin = e == Extreme_Min;
  // The infinity on the far side of the wanted extreme has two uses: it marks an empty y or z
  // cache, and it starts the search below.
  const double notComputed = isMin ? SM_GeomYZ::Inf : -SM_GeomYZ::Inf;
  double* cached = nullptr;
  switch (coord) {
  case Coord_y:
    cached = isMin ? &myY_min : &myY_max;
    break;
  case Coord_z:
    cached = isMin ? &myZ_min : &myZ_max;
    break;
  case Coord_eta:
    // The y and z extremes are held once for all area types, but eta and csi depend on the
    // centroid and angle of the type, so they have one slot per type.
    cached = &(isMin ? myEta_min : myEta_max)[slot(type)];
    break;
  case Coord_csi:
    cached = &(isMin ? myCsi_min : myCsi_max)[slot(type)];
    break;
  }
  const bool principal = coord == Coord_eta || coord == Coord_csi;
  // The two kinds of cache have different empty marks: 0 for eta and csi, infinity for y and z.
  if (principal ? *cached != 0.0 : *cached != notComputed)
    return *cached;

  // Runs for y and z as well, so a first query of any extreme throws if the section has no area of
  // this type.
  const auto [y_g, z_g] = Get_y_z_cg(type);
  const double alpha = Get_Principal_Angle(type);
  // The running value starts beyond every node, so that the extreme is the
  // section's own wherever the section lies.
  double value = notComputed;
  for (TWS_Node& node : myNodes) {
    double v = 0.0;
    switch (coord) {
    case Coord_y:
      v = node.Get_y_extreme(e);
      break;
    case Coord_z:
      v = node.Get_z_extreme(e);
      break;
    case Coord_eta:
      v = node.Get_eta_extreme(y_g, z_g, alpha, e);
      break;
    case Coord_csi:
      v = node.Get_csi_extreme(y_g, z_g, alpha, e);
      break;
    }
    value = isMin ? std::min(value, v) : std::max(value, v);
  }
  *cached = value;
  return value;
}

std::list<std::pair<double, double>> TWS_Section::_Get_Extreme_at(areaType type, whatcoordType coord, extremeType e1, double value,
                                                                  extremeType e2)
{
  // Range check only; the points found do not depend on the area type.
  slot(type);
  if (coord == Coord_eta || coord == Coord_csi)
    throw TextException("Function _Get_Points_at not yet implemented for eta and csi coordinates");
  if (coord != Coord_y && coord != Coord_z)
    throw TextException("Invalid coordinate type in TWS_Section::_Get_Points_at");
  std::list<std::pair<double, double>> points;
  for (const TWS_Node& node : myNodes) {
    const SM_GeomYZ_Point p = coord == Coord_y ? node.Get_extreme_by_y(e1, e2) : node.Get_extreme_by_z(e1, e2);
    // The comparison is exact, so value must be the unrounded result of _Get_Extreme for the same
    // coordinate and e1, as in Get_Z_AD. Several nodes may match, each giving one point.
    if ((coord == Coord_y ? p.Y() : p.Z()) == value)
      points.emplace_back(p.Y(), p.Z());
  }
  // Empty when no node matches; the caller has to test for that before taking the front.
  return points;
}
