// Stresses and forces of a link, from the properties and the shear
// potentials of its section.

#include "TWS_AreaFactor.h"
#include "TWS_Link.h"
#include "TWS_Principal.h"
#include "TWS_Section.h"
#include "TWS_Stress.h"
#include "TextException.h"

#include <algorithm>
#include <cmath>
#include <tuple>

using namespace KVB_Rules;

namespace {
void checkPosition(double s, const char* text)
{
  if (s < -0.5 || s > 0.5)
    throw TextException(text);
}
} // namespace

// ---- Yielding check ----

double TWS_Link::_Get_Sigma_Yielding_Check_At(double s, double M1, double M2, bool principal) const
{
  TWS_Section& sec = section();
  checkPosition(s, "s parameter out of bounds in TWS_Link::_Get_Sigma_Yielding_Check_At(s)");
  if (myT * TWS_Stress::modulusFactor(myE, myE_b) <= 0.0)
    return 0.0;
  const double P1 = TWS_Stress::yieldingMoment(sec, M1, M2, principal);
  const SM_GeomYZ_Point p = Get_Point_At(s);
  const double Z = sec.Get_Z_A(p.Y(), p.Z(), principal);
  if (Z <= 0.0)
    throw TextException("Z_A found <= 0. in function TWS_Link::_Get_Sigma_Yielding_Check_At");
  return P1 / Z * TWS_Stress::modulusFactor(myE, myE_b);
}

double TWS_Link::Get_Sigma_Yielding_Check_At_N1(double M1, double M2, bool principal) const
{
  return _Get_Sigma_Yielding_Check_At(-0.5, M1, M2, principal) / 1000.0;
}

double TWS_Link::Get_Sigma_Yielding_Check_At_Mid(double M1, double M2, bool principal) const
{
  return _Get_Sigma_Yielding_Check_At(0.0, M1, M2, principal) / 1000.0;
}

double TWS_Link::Get_Sigma_Yielding_Check_At_N2(double M1, double M2, bool principal) const
{
  return _Get_Sigma_Yielding_Check_At(0.5, M1, M2, principal) / 1000.0;
}

double TWS_Link::Get_Sigma_Yielding_Check_Max(double M1, double M2, bool principal) const
{
  // The checks compare magnitudes: a compressive -80 is worse than -50.
  const double s1 = Get_Sigma_Yielding_Check_At_N1(M1, M2, principal);
  const double s2 = Get_Sigma_Yielding_Check_At_N2(M1, M2, principal);
  return std::fabs(s2) > std::fabs(s1) ? s2 : s1;
}

// ---- Hull-girder bending ----

TWS_Stress::PointBending TWS_Link::Get_Bending_HG_At(double s, bool principal) const
{
  TWS_Section& sec = section();
  if (sec.Get_Corrosion_Type() != Section_Net)
    throw TextException("The function TWS_Link::_Get_Sigma_Bend_HG_At has been called with a section that is not Net");
  checkPosition(s, "s parameter out of bounds in TWS_Link::_Get_Sigma_Bend_HG_At(s)");
  const double f = TWS_Stress::modulusFactor(myE, myE_b);
  if (myT * f <= 0.0)
    return {};
  return TWS_Stress::PointBending(sec, Get_Point_At(s), principal, f);
}

double TWS_Link::_Get_Sigma_Bend_HG_At(double s, double M_v, double M_h, bool principal) const
{
  const TWS_Stress::PointBending at = Get_Bending_HG_At(s, principal);
  return at.carries() ? at.unfactored(M_v, M_h) * TWS_Stress::modulusFactor(myE, myE_b) : 0.0;
}

double TWS_Link::Get_Sigma_Bend_HG_At(double s, double a1, double a2, double a3, double a4, double a5, double a6, double a7,
                                      bool principal) const
{
  if (section().Get_Corrosion_Type() != Section_Net)
    throw TextException("The function TWS_Link::Get_Sigma_Bend_HG_At has been called with a section that is not net");
  const auto [M_v, M_h] = TWS_Stress::moments(a1, a2, a3, a4, a5, a6, a7);
  return Get_Bending_HG_At(s, principal)(M_v, M_h);
}

double TWS_Link::Get_Sigma_Bend_HG_At_N1(double a1, double a2, double a3, double a4, double a5, double a6, double a7, bool principal) const
{
  return Get_Sigma_Bend_HG_At(-0.5, a1, a2, a3, a4, a5, a6, a7, principal);
}

double TWS_Link::Get_Sigma_Bend_HG_At_Mid(double a1, double a2, double a3, double a4, double a5, double a6, double a7, bool principal) const
{
  return Get_Sigma_Bend_HG_At(0.0, a1, a2, a3, a4, a5, a6, a7, principal);
}

double TWS_Link::Get_Sigma_Bend_HG_At_N2(double a1, double a2, double a3, double a4, double a5, double a6, double a7, bool principal) const
{
  return Get_Sigma_Bend_HG_At(0.5, a1, a2, a3, a4, a5, a6, a7, principal);
}

// ---- Shear ----

double TWS_Link::_derivatives_of_interpolants(double s, double phi1, double phi2, double c1, double c2) const
{
  const double L = Get_L();
  if (L <= 0.0)
    return 0.0;
  return (phi2 - phi1) / L - L * s * ((0.5 + s / 3.0) * c2 + (0.5 - s / 3.0) * c1) + (1.0 - 4.0 * s * s) * (L / 24.0) * (c2 - c1);
}

struct TWS_Link::ShearState
{
  double I1, I2;       // principal inertiae of type 7
  double cosine, sine; // the turn onto the principal axes (TWS_PrincipalTurn)
  double eta1, csi1, eta2, csi2;
  double phiEta1, phiEta2, phiCsi1, phiCsi2;
};

TWS_Link::ShearState TWS_Link::shearState(const char* missingText) const
{
  TWS_Section& sec = section();
  const VecMat::Vector<double>& phiEta = sec.Get_Phi_eta();
  const VecMat::Vector<double>& phiCsi = sec.Get_Phi_csi();
  if (phiEta.size() == 0 || phiCsi.size() == 0)
    throw TextException(missingText);
  // Nodes added after the solution have no potential.
  const auto n = std::min(phiEta.size(), phiCsi.size());
  if (myN1_ID < 0 || myN2_ID < 0 || std::uint32_t(myN1_ID) >= n || std::uint32_t(myN2_ID) >= n)
    throw TextException("Node ID out of the shear potentials in TWS_Link");
  ShearState st;
  const auto [y_g, z_g] = sec.Get_y_z_cg(Area_E_Ref_Shear);
  const double alpha = sec.Get_Principal_Angle(Area_E_Ref_Shear);
  std::tie(st.I1, st.I2) = sec.Get_Principal_Inertiae(Area_E_Ref_Shear);
  if (st.I1 <= 0.0 || st.I2 <= 0.0)
    throw TextException("A Moment of inertia is found <= 0. in the shear stress of TWS_Link");
  const TWS_PrincipalTurn turn(alpha);
  st.cosine = turn.c;
  st.sine = turn.s;
  st.eta1 = Get_N1()->Get_eta(y_g, z_g, alpha);
  st.csi1 = Get_N1()->Get_csi(y_g, z_g, alpha);
  st.eta2 = Get_N2()->Get_eta(y_g, z_g, alpha);
  st.csi2 = Get_N2()->Get_csi(y_g, z_g, alpha);
  st.phiEta1 = phiEta[std::uint32_t(myN1_ID)];
  st.phiEta2 = phiEta[std::uint32_t(myN2_ID)];
  st.phiCsi1 = phiCsi[std::uint32_t(myN1_ID)];
  st.phiCsi2 = phiCsi[std::uint32_t(myN2_ID)];
  return st;
}

TWS_Link::PointShear TWS_Link::Get_Shear_At(double s) const
{
  section();
  checkPosition(s, "s parameter out of bounds in Get_Tau_Shear_Tot_At(s)");
  PointShear at;
  if (myT == 0.0)
    return at;
  const ShearState st = shearState("Shear Potentials not present in Tau for Shear calculation");
  at.myCarries = true;
  at.myCos = st.cosine;
  at.mySin = st.sine;
  at.myDEta = _derivatives_of_interpolants(s, st.phiEta1, st.phiEta2, st.eta1, st.eta2);
  at.myDCsi = _derivatives_of_interpolants(s, st.phiCsi1, st.phiCsi2, st.csi1, st.csi2);
  at.myI1 = st.I1;
  at.myI2 = st.I2;
  at.myFactor = TWS_Stress::modulusFactor(myE, myE_s);
  return at;
}

double TWS_Link::PointShear::kNPerM2(double V_y, double V_z) const
{
  if (!myCarries)
    return 0.0;
  const auto [V_eta, V_csi] = TWS_PrincipalTurn{myCos, mySin}(V_y, V_z);
  return (myDCsi * V_csi / myI1 + myDEta * V_eta / myI2) * myFactor;
}

double TWS_Link::_Get_Tau_Shear_Tot_At(double s, double V_y, double V_z) const { return Get_Shear_At(s).kNPerM2(V_y, V_z); }

double TWS_Link::Get_Tau_Shear_Tot_At(double s, double V_y, double V_z) const { return Get_Shear_At(s)(V_y, V_z); }

double TWS_Link::Get_Tau_Shear_Tot_At_N1(double V_y, double V_z) const
{
  return Get_Tau_Shear_Tot_At(-0.5, V_y, V_z);
}
double TWS_Link::Get_Tau_Shear_Tot_At_Mid(double V_y, double V_z) const
{
  return Get_Tau_Shear_Tot_At(0.0, V_y, V_z);
}
double TWS_Link::Get_Tau_Shear_Tot_At_N2(double V_y, double V_z) const
{
  return Get_Tau_Shear_Tot_At(0.5, V_y, V_z);
}

double TWS_Link::Get_Tau_Shear_Tot_MaxAbs(double V_y, double V_z) const
{
  return std::max({std::fabs(Get_Tau_Shear_Tot_At_N1(V_y, V_z)), std::fabs(Get_Tau_Shear_Tot_At_Mid(V_y, V_z)),
                   std::fabs(Get_Tau_Shear_Tot_At_N2(V_y, V_z))});
}

double TWS_Link::Get_Shear_Force_Amplitude(double V_y, double V_z) const
{
  TWS_Section& sec = section();
  if (myT == 0.0)
    return 0.0;
  const ShearState st = shearState("Shear Potentials not present in Shear Force Amplitude calculation");
  const auto [V_eta, V_csi] = TWS_PrincipalTurn(st.cosine, st.sine)(V_y, V_z);
  // The flow t7 phi' V / I integrates along the link to t7 (phi2 - phi1) V / I:
  // the stress of the plate times its real thickness, so that the forces of
  // all links balance the applied ones whatever the efficiencies.
  const double t7 = Get_tt(Area_E_Ref_Shear, sec.Get_E_max());
  return t7 * ((st.phiCsi2 - st.phiCsi1) * V_csi / st.I1 + (st.phiEta2 - st.phiEta1) * V_eta / st.I2);
}
