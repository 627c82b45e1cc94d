#pragma once
// One span of a continuous beam, support to support, in N and mm: a flexible
// part of length l between two rigid end zones r1 and r2, its bending and
// shear stiffness, and per load case (0..11), loading condition (0..3) and
// pressure condition (0 Intact, 1 Flooding, 2 UniformC) its load, the end
// movements that the support rotations give its flexible part, and the
// extreme moment and shear found on that part. x runs from the start support
// (0 <= x <= L); the flexible part lies from r1 to r1 + l. Moments are
// positive when they stretch the side the load acts on.

#include "CB_Load.h"
#include "SM_Tech.h"

#include <array>
#include <ostream>
#include <vector>

class CB_Beam;

class CB_Span
{
public:
  using Lca = SM_Tech::extLoadCase_e;
  using Lco = SM_Tech::extLoadingCond_e;
  using Cond = SM_Tech::pressureCond_e;

  // End movements of the flexible part: displacement and rotation at its
  // start (delta0, delta1) and at its end (delta2, delta3).
  struct CB_Delta
  {
    double delta0 = 0.0;
    double delta1 = 0.0;
    double delta2 = 0.0;
    double delta3 = 0.0;
  };

  // J in mm4, E in N/mm2, A_s in mm2, L, r1, r2 in mm; beam is the owner
  // whose coefficients the required values use (not owned).
  CB_Span(const CB_Beam* beam, double J, double E, double A_s, double L, double r1, double r2);
  CB_Span(const CB_Span&) = default;
  CB_Span& operator=(const CB_Span&) = default;
  virtual ~CB_Span() = default;

  double get_J() const { return J; }
  double get_E() const { return E; }
  double get_A_s() const { return A_s; }
  double get_L() const { return L; }
  double get_r1() const { return r1; }
  double get_r2() const { return r2; }
  double get_l() const { return l; }

  CB_DistributedLoad& CBDistributedLoad_Intact_vect(Lca lca, Lco lco) { return myLoads[SM_Tech::Intact][SM_Tech::slot(lca, lco)]; }
  CB_DistributedLoad& CBDistributedLoad_Flooding_vect(Lca lca, Lco lco) { return myLoads[SM_Tech::Flooding][SM_Tech::slot(lca, lco)]; }
  CB_DistributedLoad& CBDistributedLoad_UniformC_vect(Lca lca, Lco lco) { return myLoads[SM_Tech::UniformC][SM_Tech::slot(lca, lco)]; }
  CB_Delta& CBDelta_Intact_vect(Lca lca, Lco lco) { return myDeltas[SM_Tech::Intact][SM_Tech::slot(lca, lco)]; }
  CB_Delta& CBDelta_Flooding_vect(Lca lca, Lco lco) { return myDeltas[SM_Tech::Flooding][SM_Tech::slot(lca, lco)]; }
  CB_Delta& CBDelta_UniformC_vect(Lca lca, Lco lco) { return myDeltas[SM_Tech::UniformC][SM_Tech::slot(lca, lco)]; }
  double& M_max_Intact_vect(Lca lca, Lco lco) { return myM_max[SM_Tech::Intact][SM_Tech::slot(lca, lco)]; }
  double& M_max_Flooding_vect(Lca lca, Lco lco) { return myM_max[SM_Tech::Flooding][SM_Tech::slot(lca, lco)]; }
  double& M_max_UniformC_vect(Lca lca, Lco lco) { return myM_max[SM_Tech::UniformC][SM_Tech::slot(lca, lco)]; }
  double& T_max_Intact_vect(Lca lca, Lco lco) { return myT_max[SM_Tech::Intact][SM_Tech::slot(lca, lco)]; }
  double& T_max_Flooding_vect(Lca lca, Lco lco) { return myT_max[SM_Tech::Flooding][SM_Tech::slot(lca, lco)]; }
  double& T_max_UniformC_vect(Lca lca, Lco lco) { return myT_max[SM_Tech::UniformC][SM_Tech::slot(lca, lco)]; }

  // The element of the pressure condition; any other condition throws
  // "Alarm: Undefined Pressure condition.".
  CB_DistributedLoad& CBDistributedLoad_vect(Lca lca, Lco lco, Cond cond);
  const CB_DistributedLoad& CBDistributedLoad_vect(Lca lca, Lco lco, Cond cond) const;
  CB_Delta& CBDelta_vect(Lca lca, Lco lco, Cond cond);
  const CB_Delta& CBDelta_vect(Lca lca, Lco lco, Cond cond) const;
  double& M_max_vect(Lca lca, Lco lco, Cond cond);
  double M_max_vect(Lca lca, Lco lco, Cond cond) const;
  double& T_max_vect(Lca lca, Lco lco, Cond cond);
  double T_max_vect(Lca lca, Lco lco, Cond cond) const;

  // Required net section modulus (mm3) and shear area (mm2) from the extreme
  // moment and shear, with the owner's yield stress and coefficients.
  double w_R_Net_vect(Lca lca, Lco lco, Cond cond) const;
  double A_Sh_R_Net_vect(Lca lca, Lco lco, Cond cond) const;

  // Fill the extreme moment and shear of the case from the load and the end
  // movements already stored.
  void Calc_M_max(Lca lca, Lco lco, Cond cond);
  void Calc_T_max(Lca lca, Lco lco, Cond cond);

  // Moment of the span with both supports clamped, at x = 0 and x = L.
  double M_0_clamp(Lca lca, Lco lco, Cond cond) const;
  double M_L_clamp(Lca lca, Lco lco, Cond cond) const;

  // Total moment and shear at x: the clamped span plus the support rotations.
  double M_at(double x, Lca lca, Lco lco, Cond cond) const;
  double T_at(double x, Lca lca, Lco lco, Cond cond) const;

  friend class CB_Beam;

private:
  static int checkedCond(Cond cond);
  const CB_Beam& beam() const;

  double M_clamp(double x, Lca lca, Lco lco, Cond cond) const;
  double T_clamp(double x, Lca lca, Lco lco, Cond cond) const;
  double M_int(double x, Lca lca, Lco lco, Cond cond) const;
  double T_int(Lca lca, Lco lco, Cond cond) const;

  double J;
  double E;
  double A_s;
  double L;
  double r1;
  double r2;
  double l;

  template <class T> using PerCond = std::array<std::vector<T>, 3>;
  PerCond<CB_DistributedLoad> myLoads;
  PerCond<CB_Delta> myDeltas;
  PerCond<double> myM_max;
  PerCond<double> myT_max;

  const CB_Beam* myBeam;
};

// A line end, "M_max = " and the Flooding moment of load case 1, loading
// condition 1, a line end, "T_max = " and its shear, a line end.
std::ostream& operator<<(std::ostream& out, const CB_Span& span);
