#pragma once
// A longitudinal stiffener with its attached plating. In tension it is
// elasto-plastic; in compression its stress is limited by the least
// compressive of three collapse modes: beam-column buckling (CR1), torsional
// buckling (CR2) and local buckling of the web (CR3 for flanged profiles, CR4
// for flat bars), each an elastic buckling stress corrected for plasticity,
// with effective breadths of plating and web.
//
// Units: mm, mm2, mm4 (inertiae), mm6 (sectorial moment), N/mm2.

#include "SM_Tech_Scantling.h"
#include "ULT_Element.h"

class ULT_LongStiffener : public ULT_Element
{
public:
  ULT_LongStiffener(SM_Tech_Scantling netProfile, double R_eH_s, double E_s, double Span, double z, double t_p, double b_p, double R_eH_p,
                    double E_p, SM_Tech_Object* object, double efficiency);

  double Calc_sigma_Critical(double epsilon) const override;

protected:
  double Calc_beta_E(double epsilon) const override;

public:
  ~ULT_LongStiffener() override;

protected:
  // Effective breadth of the attached plating.
  virtual double Calc_b_E(double epsilon) const;

public:
  // The setters change the stored value only.
  void Set_R_eH_s(double R_eH_s) { m_R_eH_s = R_eH_s; }
  void Set_E_s(double E_s) { m_E_s = E_s; }
  void Set_Span(double Span) { m_Span = Span; }
  void Set_Net_Scantling(const SM_Tech_Scantling& netProfile) { m_Net_Scantling = netProfile; }

  // Collapse stresses (negative in compression) at the relative strain.
  double Calc_sigma_CR1(double epsilon) const;
  double Calc_sigma_CR2(double epsilon) const;
  double Calc_sigma_Local_Web(double epsilon) const;
  // The least compressive of the three modes; only for epsilon < 0.
  double Calc_sigma_Crit_Buck(double epsilon) const;

protected:
  double Get_R_eH_s() const { return m_R_eH_s; }
  double Get_E_s() const { return m_E_s; }
  double Get_Span() const { return m_Span; }
  const SM_Tech_Scantling& Get_Net_Scantling() const { return m_Net_Scantling; }
  double Calc_Degree_Of_Fixation() const { return m_DegreeOfFixation; }

  // Effective breadths, plate collapse stress, effective area and inertia.
  double Calc_b_E1(double epsilon) const;
  double Calc_sigma_CP(double epsilon) const;
  double Calc_A_E(double epsilon) const;
  double Calc_I_E(double epsilon) const;

  // Web and flange dimensions, web slenderness and effective web height.
  double Get_h_w() const;
  double Get_b_f() const;
  double Get_t_w() const { return m_Net_Scantling.tWeb(); }
  double Get_t_f() const { return m_Net_Scantling.tFlange(); }
  double Calc_beta_w(double epsilon) const;
  double Calc_h_we(double epsilon) const;

  // Elastic buckling stresses: column, torsional, web of a flat bar.
  double Calc_sigma_E1(double epsilon) const;
  double Calc_sigma_E2() const;
  double Calc_sigma_E4() const;

  // Elastic stresses corrected for plasticity.
  double Calc_sigma_C1(double epsilon) const;
  double Calc_sigma_C2(double epsilon) const;
  double Calc_sigma_C4(double epsilon) const;

  // Web buckling of flanged profiles and of flat bars.
  double Calc_sigma_CR3(double epsilon) const;
  double Calc_sigma_CR4(double epsilon) const;

  double _Calc_Degree_Of_Fixation() const;

private:
  // The same steps with the slenderness of the plating at the strain
  // (Calc_beta_E) found before: the collapse modes at one strain share it,
  // and it is found once for all of them.
  double bE(double beta_E) const;
  double bE1(double beta_E) const;
  double sigmaCP(double beta_E) const;
  double A_E(double beta_E) const;
  double I_E(double beta_E) const;
  double sigmaE1(double beta_E) const;
  double sigmaC1(double epsilon, double beta_E) const;
  double sigmaCR1(double epsilon, double beta_E) const;
  double sigmaCR2(double epsilon, double beta_E) const;
  double sigmaCR3(double epsilon, double beta_E) const;
  double sigmaCR4(double epsilon, double beta_E) const;
  double sigmaLocalWeb(double epsilon, double beta_E) const;

protected:

  double m_DegreeOfFixation;
  SM_Tech_Scantling m_Net_Scantling;
  double m_R_eH_s;
  double m_E_s;
  double m_Span;
};
