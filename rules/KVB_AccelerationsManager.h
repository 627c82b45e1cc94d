#pragma once
// Ship motions of a section (roll and pitch per loading condition, the
// acceleration parameter a_0) for strength and for fatigue, and from them
// the accelerations at any point for every load case and loading condition,
// the accelerations of every compartment's contents and the highest point of
// each compartment's contents under them.

#include "KVB_Manager.h"
#include "SM_Tech.h"

#include <array>

class FO_f_p;
class SM_GeomYZ_Point;
class SM_Tech_Compartment;
class SM_Tech_ShipMotionResults;

class KVB_AccelerationsManager : public KVB_Manager
{
public:
  // One value per loading condition (rows) and load case (columns).
  using Table = std::array<std::array<double, SM_Tech::nbLoadCases>, SM_Tech::nbLoadingConds>;

  // Built on its own it checks the draughts of the ship data: a negative one
  // is refused, a zero one warned of. Throws for a section without depth.
  KVB_AccelerationsManager(SM_BSD* bsd, SM_Tech_Section* section, const KVB_RuleInputs* runInputs = nullptr);
  ~KVB_AccelerationsManager() override = default;

  // The strength record of the section's results (f_p 1), then the fatigue one.
  void Calc_Ship_Motions_Accelerations() const;
  void Calc_Ship_Motions_Accelerations(const FO_f_p& f_p, SM_Tech_ShipMotionResults& record) const;

  Table Calc_a_pitch_x_At(const SM_GeomYZ_Point& point, const SM_Tech_ShipMotionResults& motions) const;
  Table Calc_a_pitch_z_At(const SM_GeomYZ_Point& point, double x, const SM_Tech_ShipMotionResults& motions) const;
  Table Calc_a_roll_y_At(const SM_GeomYZ_Point& point, const SM_Tech_ShipMotionResults& motions) const;
  Table Calc_a_roll_z_At(const SM_GeomYZ_Point& point, const SM_Tech_ShipMotionResults& motions) const;
  Table Calc_a_x_At(const SM_GeomYZ_Point& point, const SM_Tech_ShipMotionResults& motions) const;
  Table Calc_a_y_At(const SM_GeomYZ_Point& point, const SM_Tech_ShipMotionResults& motions) const;
  Table Calc_a_z_At(const SM_GeomYZ_Point& point, double x, const SM_Tech_ShipMotionResults& motions) const;

  // The seven tables at the compartment's centre of gravity.
  void Calc_Compartment_Accelerations(SM_Tech_Compartment* compartment, const SM_Tech_ShipMotionResults& motions,
                                      Table& a_pitch_x, Table& a_pitch_z, Table& a_roll_y, Table& a_roll_z,
                                      Table& a_x, Table& a_y, Table& a_z) const;
  // Every compartment's yielding and fatigue acceleration records.
  void Calc_Compartments_Accelerations() const;
  // After the accelerations: the highest point of every compartment's
  // contents for every record.
  void Calc_Compartments_Highest_Points() const;

  static double _calc_a_x(double C_XG, double phi, double C_XS, double a_surge, double C_XP, double a_pitch_x);
  static double _calc_a_y(double C_YG, double theta, double C_YS, double a_sway, double C_YR, double a_roll_y);
  static double _calc_a_z(double C_ZH, double a_heave, double C_ZR, double a_roll_z, double C_ZP, double a_pitch_z);

  // The rule inputs this manager reads (scantling draught T).
  const double& L = inputs().L;
  const double& T = inputs().T_S;
  const double& T_HB = inputs().T_B_HB;
  const double& T_NB = inputs().T_B_NB;
  const double& C_B = inputs().C_B;
  const double& B = inputs().B;
  const double& D = inputs().D;
  const KVB_RuleInputs::PerLoadingCond& T_LC = inputs().T_LC;           // draught per loading condition
  const KVB_RuleInputs::PerLoadingCond& GM_given = inputs().GM_given;   // given metacentric height per loading condition
  const KVB_RuleInputs::PerLoadingCond& k_r_given = inputs().k_r_given; // given roll radius of gyration per loading condition

private:
  void _Init();
};
