#include "TWS_Link.h"

#include "TWS_AreaFactor.h"
#include "TWS_Principal.h"
#include "TWS_Section.h"
#include "TextException.h"

#include <cmath>

using namespace KVB_Rules;

TWS_Link::TWS_Link(TWS_Section* section, SM_Tech_Strake* strake, SM_Tech_Epp* epp, long N1_ID, long N2_ID)
    : myEpp(epp), myStrake(strake), mySection(section), myN1_ID(std::int32_t(N1_ID)), myN2_ID(std::int32_t(N2_ID))
{
}

void TWS_Link::Set_TWS_Section_Ptr(TWS_Section* section)
{
  mySection = section;
  myN1 = myN2 = nullptr;
}

TWS_Section& TWS_Link::section() const
{
  if (mySection == nullptr)
    throw TextException("Section pointer not initialized in TWS_Link");
  return *mySection;
}

void TWS_Link::Init()
{
  myN1 = section().Get_NodePtr(myN1_ID);
  myN2 = section().Get_NodePtr(myN2_ID);
}

TWS_Node* TWS_Link::Get_N1() const
{
  if (myN1 == nullptr)
    myN1 = section().Get_NodePtr(myN1_ID);
  return myN1;
}

TWS_Node* TWS_Link::Get_N2() const
{
  if (myN2 == nullptr)
    myN2 = section().Get_NodePtr(myN2_ID);
  return myN2;
}

// ---- Geometry ----

double TWS_Link::Get_sb() const
{
  return Get_N2()->GetPointRef().Y() - Get_N1()->GetPointRef().Y();
}
double TWS_Link::Get_sh() const
{
  return Get_N2()->GetPointRef().Z() - Get_N1()->GetPointRef().Z();
}
double TWS_Link::Get_L_sqr() const
{
  return Get_sb() * Get_sb() + Get_sh() * Get_sh();
}
double TWS_Link::Get_L() const
{
  return std::sqrt(Get_L_sqr());
}
double TWS_Link::Get_y_c() const
{
  return 0.5 * (Get_N1()->GetPointRef().Y() + Get_N2()->GetPointRef().Y());
}
double TWS_Link::Get_z_c() const
{
  return 0.5 * (Get_N1()->GetPointRef().Z() + Get_N2()->GetPointRef().Z());
}

double TWS_Link::Get_sb_eta(double y_g, double z_g, double alpha) const
{
  return Get_N2()->Get_eta(y_g, z_g, alpha) - Get_N1()->Get_eta(y_g, z_g, alpha);
}

double TWS_Link::Get_sh_csi(double y_g, double z_g, double alpha) const
{
  return Get_N2()->Get_csi(y_g, z_g, alpha) - Get_N1()->Get_csi(y_g, z_g, alpha);
}

double TWS_Link::Get_eta_c(double y_g, double z_g, double alpha) const
{
  return 0.5 * (Get_N1()->Get_eta(y_g, z_g, alpha) + Get_N2()->Get_eta(y_g, z_g, alpha));
}

double TWS_Link::Get_csi_c(double y_g, double z_g, double alpha) const
{
  return 0.5 * (Get_N1()->Get_csi(y_g, z_g, alpha) + Get_N2()->Get_csi(y_g, z_g, alpha));
}

SM_GeomYZ_Point TWS_Link::Get_Point_At(double s) const
{
  const SM_GeomYZ_Point& p1 = Get_N1()->GetPointRef();
  const SM_GeomYZ_Point& p2 = Get_N2()->GetPointRef();
  // A coordinate the two nodes share is kept exactly: interpolated, it could
  // round (upwards, in the application) beyond the section's outline, where
  // the moduli refuse the point.
  const auto along = [s](double a, double b) { return a == b ? a : a * (0.5 - s) + b * (0.5 + s); };
  return SM_GeomYZ_Point(along(p1.Y(), p2.Y()), along(p1.Z(), p2.Z()));
}

double TWS_Link::Get_tt(areaType type, double E_max) const
{
  if (E_max <= 0.0)
    throw TextException("E_max paramter found <= 0.0 in TWS_Link::Get_tt");
  return myT * TWS_AreaFactor::factor(type, myE, myE_b, myE_s, E_max, "Undefined Area type in TWS_Link::Get_tt",
                                      "E_max paramter found <= 0.0 in TWS_Link::Get_tt");
}

double TWS_Link::Get_Area(areaType type, double E_max) const
{
  return Get_tt(type, E_max) * Get_L();
}

double TWS_Link::S_Contained_At(const SM_GeomYZ_Point& point) const
{
  const SM_GeomYZ_Point& p1 = Get_N1()->GetPointRef();
  const SM_GeomYZ_Point& p2 = Get_N2()->GetPointRef();
  if (point.isCoincident(p1))
    return -0.5;
  if (point.isCoincident(p2))
    return 0.5;
  const SM_GeomYZ_Point d = point - p1;
  const double projection = d.Y() * Get_sb() + d.Z() * Get_sh();
  const double L2 = Get_L_sqr();
  const double d2 = d.Y() * d.Y() + d.Z() * d.Z();
  // A positive projection implies a link of positive length.
  if (projection > 0.0 && d2 <= L2)
    return std::sqrt(d2) / std::sqrt(L2) - 0.5;
  return -1.0;
}
