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
  // The setters change the stored value only (the degree of fixation, the
  // area and the yield stress stay those found at construction); the terms
  // found from a span or a profile are found again.
  void Set_R_eH_s(double R_eH_s) { m_R_eH_s = R_eH_s; }
  void Set_E_s(double E_s) { m_E_s = E_s; }
  void Set_Span(double Span)
  {
    m_Span = Span;
    m_TermsCurrent = false;
  }
  void Set_Net_Scantling(const SM_Tech_Scantling& netProfile)
  {
    m_Net_Scantling = netProfile;
    m_TermsCurrent = false;
  }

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
  // What the collapse modes need of the element alone, whatever the strain:
  // the profile's properties, products and ratios of the scantlings, and the
  // elastic buckling stresses that do not involve the strain. Found on the
  // first compressive evaluation (in the rounding of the run), and again
  // after a setter of the span or the profile, or when the plating's breadth
  // or thickness (set through the base class) is no longer that of the
  // terms. Each is computed by the same expression, in the same order, as
  // the formula that uses it, so that it is the same number; a term whose
  // formula would fail or divide by zero is left unset, and the formula is
  // then run where it stands and fails there as before.
  struct Terms
  {
    // The plating the terms were found for, and its own terms.
    double b_p = 0.0;
    double t_p = 0.0;
    double A_p = 0.0;          // b_p t_p
    double slenderPlate = 0.0; // b_p / t_p (plated only)
    double pi2E = 0.0;         // pi^2 E
    // The web and flange from the profile's dimensions.
    double h_w = 0.0;        // web height, unchecked
    double slenderWeb = 0.0; // h_w / t_w (when both are positive)
    double A_f = 0.0;        // b_f t_f
    double webFull = 0.0;    // b_p t_p + h_w t_w + b_f t_f
    // The profile's properties, set only when the profile could give every
    // one of them; otherwise they are asked of it at each use.
    bool profileMeasured = false;
    double A_s = 0.0; // area
    double z_s = 0.0; // centre of gravity above the heel
    double J_s = 0.0; // own inertia
    bool flanged = false;
    // The inertia with the whole plating (I_E while beta_E <= 1), when
    // profile and plate are not both without area.
    bool haveI_full = false;
    double I_full = 0.0;
    // The torsional buckling stress, when the polar inertia and the span
    // are positive; the flat bar's web buckling stress, when the web has a
    // height.
    bool haveSigmaE2 = false;
    double sigmaE2 = 0.0;
    bool haveSigmaE4 = false;
    double sigmaE4 = 0.0;
  };
  // The private steps are inline in the source: the compiler sees through
  // them and keeps the collapse modes at a strain in one function.
  const Terms& terms() const;
  void findTerms() const;

  // The element at one strain: its terms, the slenderness of the plating
  // and the share of the plating that stays effective, found once for all
  // the collapse modes at that strain. The share is unset (and not asked
  // for) when the slenderness is negative.
  struct Strained
  {
    const Terms& k;
    double epsilon;
    double beta_E;
    double share;
  };
  Strained at(double epsilon) const;

  double profileArea(const Terms& k) const;
  bool flangedProfile(const Terms& k) const;
  double betaE(const Terms& k, double epsilon) const;
  double betaW(const Terms& k, double epsilon) const;
  double hWe(const Terms& k, double epsilon) const;
  double sigmaE2(const Terms& k) const;
  double sigmaE4(const Terms& k) const;
  double sigmaC2(const Terms& k, double epsilon) const;
  double sigmaC4(const Terms& k, double epsilon) const;
  double bE(const Strained& s) const;
  double bE1(const Strained& s) const;
  double sigmaCP(const Strained& s) const;
  double A_E(const Strained& s) const;
  double I_E(const Strained& s) const;
  double sigmaE1(const Strained& s) const;
  double sigmaC1(const Strained& s) const;
  double sigmaCR1(const Strained& s) const;
  double sigmaCR2(const Strained& s) const;
  double sigmaCR3(const Strained& s) const;
  double sigmaCR4(const Strained& s) const;
  double sigmaLocalWeb(const Strained& s) const;
  double sigmaCritBuck(const Strained& s) const;

  mutable Terms m_Terms;
  mutable bool m_TermsCurrent = false;

protected:

  double m_DegreeOfFixation;
  SM_Tech_Scantling m_Net_Scantling;
  double m_R_eH_s;
  double m_E_s;
  double m_Span;
};
