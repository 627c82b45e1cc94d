#pragma once
// A straight plate element of a thin-walled section, from node N1 to node N2,
// along the mid-line of the plating. Its thickness (m; 0 across a strake
// hole), modulus (N/mm2) and efficiencies (fractions) are set by the builder.
//
// A position s in [-0.5, 0.5] designates the point N1 (0.5 - s) + N2 (0.5 + s):
// -0.5 is N1, 0 the midpoint, 0.5 N2. Stresses are returned in N/mm2 from
// moments in kN m and forces in kN.

#include "KVB_Rules.h"
#include "SM_GeomYZ_Point.h"
#include "TWS_Stress.h"

#include <cstdint>

class SM_Tech_Epp;
class SM_Tech_Strake;
class TWS_Node;
class TWS_Section;

class TWS_Link
{
public:
  TWS_Link(TWS_Section* section, SM_Tech_Strake* strake, SM_Tech_Epp* epp, long N1_ID, long N2_ID);
  TWS_Link(const TWS_Link&) = default;
  TWS_Link& operator=(const TWS_Link&) = default;
  virtual ~TWS_Link() = default;

  void SetPtrEpp(SM_Tech_Epp* epp) { myEpp = epp; }
  void SetPtrStrake(SM_Tech_Strake* strake) { myStrake = strake; }
  SM_Tech_Epp* PtrEpp() const { return myEpp; }
  SM_Tech_Strake* PtrStrake() const { return myStrake; }

  TWS_Section* Get_TWS_Section_Ptr() const { return mySection; }
  // Binds the link to a section and forgets the nodes it had looked up.
  void Set_TWS_Section_Ptr(TWS_Section* section);
  std::int32_t& Get_N1_IDRef() { return myN1_ID; }
  std::int32_t& Get_N2_IDRef() { return myN2_ID; }
  std::int32_t Get_N1_ID() const { return myN1_ID; }
  std::int32_t Get_N2_ID() const { return myN2_ID; }

  // Looks both nodes up in the section and keeps them.
  void Init();
  // Keeps the two nodes the section found for the link's IDs.
  void Bind(TWS_Node* n1, TWS_Node* n2)
  {
    myN1 = n1;
    myN2 = n2;
  }
  TWS_Node* Get_N1() const;
  TWS_Node* Get_N2() const;

  // ---- Geometry ----
  double Get_L() const;
  double Get_L_sqr() const;
  double Get_sb() const; // y2 - y1
  double Get_sh() const; // z2 - z1
  double Get_y_c() const;
  double Get_z_c() const;
  double Get_sb_eta(double y_g, double z_g, double alpha) const;
  double Get_sh_csi(double y_g, double z_g, double alpha) const;
  double Get_eta_c(double y_g, double z_g, double alpha) const;
  double Get_csi_c(double y_g, double z_g, double alpha) const;
  // The point at position s.
  SM_GeomYZ_Point Get_Point_At(double s) const;

  // Thickness times the factor of the area type, and that times the length.
  double Get_tt(KVB_Rules::areaType type, double E_max) const;
  double Get_Area(KVB_Rules::areaType type, double E_max) const;

  // Position of a point on the link (by its distance from N1), or -1.
  double S_Contained_At(const SM_GeomYZ_Point& point) const;

  // ---- Stresses ----
  double Get_Sigma_Yielding_Check_At_N1(double M1, double M2, bool principal) const;
  double Get_Sigma_Yielding_Check_At_Mid(double M1, double M2, bool principal) const;
  double Get_Sigma_Yielding_Check_At_N2(double M1, double M2, bool principal) const;
  // The end value of the larger magnitude, signed (N1 on a tie).
  double Get_Sigma_Yielding_Check_Max(double M1, double M2, bool principal) const;

  double Get_Sigma_Bend_HG_At(double s, double a1, double a2, double a3, double a4, double a5, double a6, double a7, bool principal) const;
  // The bending stress at s for any moments (M_v, M_h), N/mm2, the same as
  // Get_Sigma_Bend_HG_At gives, the point's moduli found once (net sections).
  TWS_Stress::PointBending Get_Bending_HG_At(double s, bool principal) const;
  double Get_Sigma_Bend_HG_At_N1(double a1, double a2, double a3, double a4, double a5, double a6, double a7, bool principal) const;
  double Get_Sigma_Bend_HG_At_Mid(double a1, double a2, double a3, double a4, double a5, double a6, double a7, bool principal) const;
  double Get_Sigma_Bend_HG_At_N2(double a1, double a2, double a3, double a4, double a5, double a6, double a7, bool principal) const;

  // The shear stress at one position for any forces. The checks read the
  // same position for every load case and loading condition; the slopes of
  // the shear potentials there and the turn of the principal axes depend on
  // none of them and are found once.
  class PointShear
  {
  public:
    // A position that carries no shear (a link of no thickness): every
    // stress is 0.
    PointShear() = default;
    // The stress, kN/m2 (_Get_Tau_Shear_Tot_At).
    double kNPerM2(double V_y, double V_z) const;
    // The stress, N/mm2 (Get_Tau_Shear_Tot_At).
    double operator()(double V_y, double V_z) const { return kNPerM2(V_y, V_z) / 1000.0; }

  private:
    friend class TWS_Link;
    bool myCarries = false;
    double myCos = 1.0, mySin = 0.0;      // turn of the principal axes
    double myDEta = 0.0, myDCsi = 0.0;    // slopes of the potentials
    double myI1 = 1.0, myI2 = 1.0;        // principal inertiae of type 7
    double myFactor = 0.0;                // the link's modulus factor
  };
  // The shear stress at position s for any forces: the same stresses as
  // Get_Tau_Shear_Tot_At(s, V_y, V_z), and the same failures, found once.
  PointShear Get_Shear_At(double s) const;
  double Get_Tau_Shear_Tot_At(double s, double V_y, double V_z) const;
  double Get_Tau_Shear_Tot_At_N1(double V_y, double V_z) const;
  double Get_Tau_Shear_Tot_At_Mid(double V_y, double V_z) const;
  double Get_Tau_Shear_Tot_At_N2(double V_y, double V_z) const;
  double Get_Tau_Shear_Tot_MaxAbs(double V_y, double V_z) const;
  // Shear force carried by the link along its direction, kN.
  double Get_Shear_Force_Amplitude(double V_y, double V_z) const;

protected:
  // Internal forms, position s in [-0.5, 0.5], results in kN/m2.
  double _Get_Sigma_Yielding_Check_At(double s, double M1, double M2, bool principal) const;
  double _Get_Sigma_Bend_HG_At(double s, double M_v, double M_h, bool principal) const;
  double _Get_Tau_Shear_Tot_At(double s, double V_y, double V_z) const;
  // Derivative along the link, at s, of a potential with nodal values
  // phi1, phi2 whose load coordinate has nodal values c1, c2.
  double _derivatives_of_interpolants(double s, double phi1, double phi2, double c1, double c2) const;

private:
  TWS_Section& section() const;
  // The quantities shared by the shear stress and force of the link.
  struct ShearState;
  ShearState shearState(const char* missingText) const;

  SM_Tech_Epp* myEpp = nullptr;       // not owned
  SM_Tech_Strake* myStrake = nullptr; // not owned
  TWS_Section* mySection = nullptr;   // owner, not owned
  std::int32_t myN1_ID;
  std::int32_t myN2_ID;

public:
  // Set by the builder after construction.
  double myE = 0.0;   // Young's modulus, N/mm2
  double myT = 0.0;   // thickness, m
  double myE_b = 1.0; // bending efficiency
  double myE_s = 1.0; // shear efficiency

private:
  mutable TWS_Node* myN1 = nullptr;
  mutable TWS_Node* myN2 = nullptr;
};
