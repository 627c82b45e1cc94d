#include "TWS_NodeProperties.h"

#include "TWS_AreaFactor.h"
#include "TWS_Node.h"
#include "TWS_Section.h"
#include "TWS_Stress.h"
#include "TextException.h"

using namespace KVB_Rules;

TWS_NodeProperties::TWS_NodeProperties(SM_Tech_LongStiffener* stiffener, double A, double J_y, double J_z, double J_yz, SM_GeomYZ_Point CG,
                                       std::list<SM_GeomYZ_Point> farPoints, double E, double e_b, double e_s)
    : myStiffener(stiffener), myA(A), myJ_y(J_y), myJ_z(J_z), myJ_yz(J_yz), myCG(CG), myFarPoints(std::move(farPoints)), myE(E), myE_b(e_b),
      myE_s(e_s)
{
}

double TWS_NodeProperties::_Get_Ext_Prop_Changed(double value, areaType type, double E_max) const
{
  return value * TWS_AreaFactor::factor(type, myE, myE_b, myE_s, E_max, "Invalid Area Type in TWS_NodeProperties::Get_Ext_Prop_Changed",
                                        "E_max <= 0. in TWS_NodeProperties::Get_Ext_Prop_Changed");
}

double TWS_NodeProperties::Get_Area(areaType type, double E_max) const
{
  return _Get_Ext_Prop_Changed(myA, type, E_max);
}
double TWS_NodeProperties::Get_J_y(areaType type, double E_max) const
{
  return _Get_Ext_Prop_Changed(myJ_y, type, E_max);
}
double TWS_NodeProperties::Get_J_z(areaType type, double E_max) const
{
  return _Get_Ext_Prop_Changed(myJ_z, type, E_max);
}
double TWS_NodeProperties::Get_J_yz(areaType type, double E_max) const
{
  return _Get_Ext_Prop_Changed(myJ_yz, type, E_max);
}

double TWS_NodeProperties::relExtreme(extremeType e, bool byY, const char* invalidText) const
{
  if (e != Extreme_Min && e != Extreme_Max)
    throw TextException(invalidText);
  bool found = false;
  double best = 0.0;
  for (const SM_GeomYZ_Point& p : myFarPoints) {
    const double v = byY ? p.Y() : p.Z();
    if (!found || (e == Extreme_Min ? v < best : v > best)) {
      best = v;
      found = true;
    }
  }
  return best;
}

double TWS_NodeProperties::Get_y_rel_extreme(extremeType e) const
{
  return relExtreme(e, true, "Invalid type of extreme in TWS_NodeProperties::Get_y_rel_extreme");
}

double TWS_NodeProperties::Get_z_rel_extreme(extremeType e) const
{
  return relExtreme(e, false, "Invalid type of extreme in TWS_NodeProperties::Get_z_rel_extreme");
}

namespace {
TWS_Section& sectionOf(const TWS_Node& node)
{
  if (node.Get_TWS_Section_Ptr() == nullptr)
    throw TextException("Section pointer not initialized in TWS_Node");
  return *node.Get_TWS_Section_Ptr();
}
} // namespace

TWS_Stress::PointBending TWS_NodeProperties::Get_Bending_HG(const TWS_Node& node, bool principal) const
{
  TWS_Section& section = sectionOf(node);
  if (section.Get_Corrosion_Type() != Section_Net)
    throw TextException("The function TWS_Node::Get_Sigma_Bend_HG has been called with a section that is not Net");
  return TWS_Stress::PointBending(section, node.GetPointRef() + myCG, principal, TWS_Stress::modulusFactor(myE, myE_b));
}

double TWS_NodeProperties::Get_Sigma_Bend_HG(const TWS_Node& node, double a1, double a2, double a3, double a4, double a5, double a6,
                                             double a7, bool principal) const
{
  const TWS_Stress::PointBending at = Get_Bending_HG(node, principal);
  const auto [M_v, M_h] = TWS_Stress::moments(a1, a2, a3, a4, a5, a6, a7);
  return at(M_v, M_h);
}

double TWS_NodeProperties::Get_Sigma_Yielding_Check(const TWS_Node& node, double M1, double M2, bool principal) const
{
  TWS_Section& section = sectionOf(node);
  const double P1 = TWS_Stress::yieldingMoment(section, M1, M2, principal);
  // The smallest modulus over the far points: the most stressed fibre.
  double Z = 0.0;
  for (const SM_GeomYZ_Point& far : myFarPoints) {
    const SM_GeomYZ_Point p = node.GetPointRef() + far;
    const double Zp = section.Get_Z_A(p.Y(), p.Z(), principal);
    if (Z == 0.0 || Zp < Z)
      Z = Zp;
  }
  if (Z <= 0.0)
    throw TextException("Z_A found <= 0. in function TWS_Node::Get_Sigma_Yielding_Check");
  return P1 / Z * TWS_Stress::modulusFactor(myE, myE_b) / 1000.0;
}
