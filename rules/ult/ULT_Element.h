#pragma once
// One longitudinally effective member of the hull section in the
// ultimate-strength model: its height, area, yield stress and Young's modulus,
// and the load-end-shortening curve that gives the stress it carries at a
// relative strain (strain over yield strain; tension positive).
//
// Units: mm, mm2, N/mm2, N; curvature chi in 1/mm. The per-curvature results
// are keyed by the curvature in 1/m, as the section model stores them.

#include "SM_Tech_UltResults.h"
#include "ULT_StepRuns.h"

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class SM_Tech_LongStiffener;
class SM_Tech_Object;
class ULT_StepLog;

class ULT_Element
{
public:
  using ResultMap = std::map<double, SM_Tech_UltResults::result_t>;

  // The object is the section model's object the element stands for (not
  // owned, may be null); the efficiency is the share of the area that takes
  // part in hull girder bending, in [0, 1].
  ULT_Element(double z, double t_p, double b_p, double R_eH_p, double E_p, SM_Tech_Object* object, double efficiency);

  // Stress (N/mm2, tension positive) at the relative strain epsilon.
  virtual double Calc_sigma_Critical(double epsilon) const = 0;

protected:
  // Plate slenderness at the relative strain epsilon.
  virtual double Calc_beta_E(double epsilon) const = 0;

public:
  virtual ~ULT_Element() = 0;

  ULT_Element(const ULT_Element&) = delete;
  ULT_Element& operator=(const ULT_Element&) = delete;

  // The setters change the stored input only: area, modulus and yield stress
  // stay those fixed at construction.
  void Set_z(double z) { m_z = z; }
  void Set_t_p(double t_p) { m_t_p = t_p; }
  void Set_b_p(double b_p) { m_b_p = b_p; }
  void Set_R_eH_p(double R_eH_p) { m_R_eH_p = R_eH_p; }
  void Set_E_p(double E_p) { m_E_p = E_p; }
  void Set_Efficiency(double efficiency) { m_Efficiency = efficiency; }

  double Get_z() const { return m_z; }
  SM_Tech_Object* Get_Object() const { return m_Object; }
  double Calc_Area_Total() const { return m_Area; }
  double Calc_E() const { return m_E; }
  double Calc_R_eH() const { return m_R_eH; }

  // Throws what stands in the way when the element's curve cannot be
  // evaluated over the strains of a run: its stress is asked at relative
  // strains from 1e-4 to 10 in compression and up to 3 in tension, which
  // every run passes through or near.
  virtual void Check_Curve() const;
  // The element computed with the curve that applies to it where its own
  // cannot be evaluated, and in `assumed` what that curve is, in words: by
  // default a hard corner of the same height, area, yield stress and
  // modulus, elastic-perfectly plastic.
  virtual std::unique_ptr<ULT_Element> Substitute(std::string& assumed) const;

  // Relative strain of an absolute strain: strain / (R_eH / E). Inline, as
  // the curvature loop asks it of every element at every trial axis.
  double Calc_epsilon(double strain) const
  {
    if (!(m_R_eH > 0.0 && m_E > 0.0))
      refuseStrainScale();
    return m_E * strain / m_R_eH;
  }
  // Elasto-plastic stress Phi(epsilon) * R_eH.
  double Calc_sigma_ElastoPlastic(double epsilon) const;
  // Stress (N/mm2, tension positive) with the neutral axis at z_NA (mm) and
  // the curvature chi (1/mm, positive in hogging).
  double Calc_Stress(double z_NA, double chi) const { return Calc_sigma_Critical(Calc_epsilon((m_z - z_NA) * chi)); }
  // Axial force (N, tension positive) in that state: the stress times the
  // area.
  double Calc_Axial_Force(double z_NA, double chi) const;
  // Records strain, relative strain and stress at this curvature; a
  // curvature already recorded is kept and the repetition logged as an error.
  void Store_Results(double z_NA, double chi);
  // The same with the stress of that state already found (Calc_Stress).
  void Store_Results(double z_NA, double chi, double sigma);
  // Makes room for that many more steps in each direction, so that
  // recording them moves nothing.
  void Reserve_Results(std::size_t steps);
  // Hands the recorded curve over to the results of the longitudinal
  // stiffener the element stands for: the first time it replaces what they
  // held, later steps are added to it. The element keeps no copy; its curve
  // is read from there on. Nothing for any other object or none.
  void Store_Results_In_Data_Model();

  // The curve of a section's run: the element follows the section's steps.
  // One that stands for a longitudinal still records its own curve, as its
  // longitudinal's results take it over; any other records nothing, and its
  // curve is found again from the steps when asked for, its stress at each
  // step's neutral axis and curvature under the rounding they were recorded
  // under.
  void Follow_Steps(const ULT_StepLog* steps);
  // Whether Store_Results is what records this element's curve.
  bool Keeps_Own_Curve() const { return m_Longitudinal != nullptr || m_Steps == nullptr; }
  // Logs the error of a curvature (key in 1/m) that is recorded already.
  static void Log_Repetition(double key);

  // The recorded curve, keyed by the curvature in 1/m.
  const ResultMap& Get_Results() const;

protected:
  double Get_t_p() const { return m_t_p; }
  double Get_b_p() const { return m_b_p; }
  double Get_R_eH_p() const { return m_R_eH_p; }
  double Get_E_p() const { return m_E_p; }
  double Get_Efficiency() const { return m_Efficiency; }

  // Elasto-plastic function: epsilon clamped to [-1, 1].
  static double Calc_phi(double epsilon)
  {
    if (epsilon <= -1.0)
      return -1.0;
    if (epsilon >= 1.0)
      return 1.0;
    return epsilon;
  }

  double m_z;
  double m_t_p;
  double m_b_p;
  double m_R_eH_p;
  double m_E_p;
  SM_Tech_Object* m_Object;
  double m_Efficiency;
  double m_Area;
  double m_E;
  double m_R_eH;

private:
  // Throws the failure of a yield stress or modulus that cannot scale a
  // strain.
  [[noreturn]] void refuseStrainScale() const;

  using Step = std::pair<double, SM_Tech_UltResults::result_t>;
  struct KeyOf
  {
    double operator()(const Step& step) const { return step.first; }
  };
  // The curve as the loop records it; the map form is made when asked for.
  ULT_StepRuns<Step, KeyOf> m_Runs;
  // The longitudinal the element stands for, if any, and whether its results
  // hold the curve recorded so far.
  SM_Tech_LongStiffener* m_Longitudinal = nullptr;
  bool m_HandedOver = false;
  const ULT_StepLog* m_Steps = nullptr;
  mutable ResultMap m_Map;
  mutable bool m_MapCurrent = true;
  // The number of the section's steps the map was found from.
  static constexpr std::size_t noSteps = ~std::size_t(0);
  mutable std::size_t m_MapOfSteps = noSteps;

  bool recordedAlready(double key) const;
  void buildMapFromSteps() const;
};
