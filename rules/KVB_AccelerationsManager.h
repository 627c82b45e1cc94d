#pragma once
// Ship motions of a section (roll and pitch per loading condition, the
// acceleration parameter a_0) for strength and for fatigue, and from them
// the accelerations at any point for every load case and loading condition,
// the accelerations of every compartment's contents and the highest point of
// each compartment's contents under them.

#include "KVB_Manager.h"
#include "SM_Tech.h"

#include <array>
#include <vector>

class FO_f_p;
class SM_GeomYZ_Point;
class SM_Tech_Compartment;
class SM_Tech_ShipMotionResults;

class KVB_AccelerationsManager : public KVB_Manager
{
public:
  // One value per loading condition (rows) and load case (columns).
  using Table = std::array<std::array<double, SM_Tech::nbLoadCases>, SM_Tech::nbLoadingConds>;

  KVB_AccelerationsManager(SM_BSD* bsd, SM_Tech_Section* section);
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

  double L = 0.0;
  double T = 0.0;
  double T_HB = 0.0;
  double T_NB = 0.0;
  double C_B = 0.0;
  double B = 0.0;
  double D = 0.0;
  std::vector<double> T_LC;    // draught per loading condition
  std::vector<double> GM_given; // given metacentric height per loading condition
  std::vector<double> k_r_given; // given roll radius of gyration per loading condition

private:
  void _Init();
};
