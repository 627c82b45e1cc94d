#pragma once
// Dynamic pressures of a section: the wave pressure of the sea on the hull,
// the pressure of ballast, liquid and dry bulk cargo moved by the ship's
// accelerations, and the pressure of flooding water, on both sides of every
// plate panel (per strake), longitudinal stiffener and transverse span
// (per calculation point), for every load case and loading condition. The
// static pressures must be stored before: each record's side names the
// compartment this step computes for.

#include "KVB_Manager.h"
#include "SM_Tech.h"

#include <vector>

class FO_p_BW;
class FO_p_CW_FullHold;
class FO_p_CW_PartialHold;
class FO_p_WF;
class SM_GeomYZ_Point;
class SM_Tech_Compartment;
class SM_Tech_Epp;
class SM_Tech_LongStiffener;
class SM_Tech_Strake;
class SM_Tech_TransvSpan;

class KVB_DynamicPressuresManager : public KVB_Manager
{
public:
  // Rows: loading conditions; columns: load cases.
  using PressureMatrix = std::vector<std::vector<double>>;

  // Writes the bulk holds' filling and breadths into their result records.
  // Built on its own it refuses a negative draught of the ship data.
  KVB_DynamicPressuresManager(SM_BSD* bsd, SM_Tech_Section* section, const KVB_RuleInputs* runInputs = nullptr);
  ~KVB_DynamicPressuresManager() override = default;

  void Calc_Dynamic_Pressures_Left_Right();

  // The rule inputs this manager reads.
  const double& L = inputs().L;
  const double& T_S = inputs().T_S;
  const double& T_HB = inputs().T_B_HB;
  const double& T_NB = inputs().T_B_NB;
  const double& C_B = inputs().C_B;
  const double& B = inputs().B;
  const double& x = inputs().x;
  const KVB_RuleInputs::PerLoadingCond& T_LC = inputs().T_LC; // draught per loading condition
  const double& deckHighestZ = inputs().deckHighestZ;
  const double& D_F = inputs().D_F;

protected:
  void _Calc_DynamicPressure_yielding_LCO_X_LCA_Left_Right(SM_Tech_Epp* epp, SM_Tech_Strake* strake);
  void _Calc_DynamicPressure_yielding_LCO_X_LCA_Left_Right(SM_Tech_LongStiffener* stiffener);
  void _Calc_DynamicPressure_yielding_LCO_X_LCA_Left_Right(SM_Tech_TransvSpan* span);
  void _Calc_DynamicPressure_fatigue_LCO_X_LCA_Left_Right(SM_Tech_LongStiffener* stiffener);
  void _Calc_DynamicPressure_LCO_X_LCA_Left_Right(SM_Tech_LongStiffener* stiffener, SM_Tech::analysisType_e analysis);
  void _Calc_DynamicPressure_LCO_X_LCA_One_Compartment(SM_Tech_Epp* epp, SM_Tech_Strake* strake,
                                                       SM_Tech_LongStiffener* stiffener, SM_Tech_TransvSpan* span,
                                                       SM_Tech_Compartment* compartment, bool left,
                                                       SM_Tech::analysisType_e analysis);
  void _Reset_DynamicPressure_LCO_X_LCA_One_Compartment(SM_Tech_Epp* epp, SM_Tech_Strake* strake,
                                                        SM_Tech_LongStiffener* stiffener, SM_Tech_TransvSpan* span,
                                                        bool left, SM_Tech::analysisType_e analysis);
  // Both matrices for one point facing the compartment; alpha is the wall
  // angle of a bulk hold (radians), -Inf for other compartments.
  void _Calc_DynamicPressure_LCO_X_LCA(SM_Tech_Compartment* compartment, double alpha, const SM_GeomYZ_Point& point,
                                       PressureMatrix& intact, PressureMatrix& flooding,
                                       SM_Tech::analysisType_e analysis);

  // The internal pressure of one case: intact or flooding.
  double _DynamicPressure_Switch_On_Compartments(SM_Tech_Compartment* compartment, SM_Tech::extLoadingCond_e lco,
                                                 SM_Tech::extLoadCase_e lca, bool flooding,
                                                 SM_Tech::analysisType_e analysis, const FO_p_BW& p_BW,
                                                 const FO_p_CW_FullHold& p_CW_Full,
                                                 const FO_p_CW_PartialHold& p_CW_Partial, const FO_p_WF& p_WF) const;
  // Intact pressure of the compartment's contents.
  double _DynamicPressure_Switch_On_Compartments(SM_Tech_Compartment* compartment, SM_Tech::extLoadingCond_e lco,
                                                 SM_Tech::extLoadCase_e lca, SM_Tech::analysisType_e analysis,
                                                 const FO_p_BW& p_BW,
                                                 const FO_p_CW_FullHold& p_CW_Full,
                                                 const FO_p_CW_PartialHold& p_CW_Partial) const;
  // Flooding pressure.
  double _DynamicPressure_Switch_On_Compartments(SM_Tech_Compartment* compartment, SM_Tech::extLoadingCond_e lco,
                                                 SM_Tech::extLoadCase_e lca, const FO_p_WF& p_WF) const;

  // Dry cargo, homogeneous (alternate false) or alternate loading.
  double _Calc_Partial_Or_Full_Hold_Dynamic_Pressure(SM_Tech_Compartment* compartment, bool alternate,
                                                     SM_Tech::extLoadCase_e lca, double d, double y_G, double a_X,
                                                     double a_Y, double a_Z, const FO_p_CW_FullHold& p_CW_Full,
                                                     const FO_p_CW_PartialHold& p_CW_Partial) const;
  void _Init_Comp_Calc_Parameters();

  void _StoreResults(SM_Tech_Epp* epp, SM_Tech_Strake* strake, SM_Tech_Compartment* compartment, bool left,
                     const PressureMatrix& intact, const PressureMatrix& flooding) const;
  void _StoreResults(SM_Tech_LongStiffener* stiffener, SM_Tech_Compartment* compartment, bool left,
                     SM_Tech::analysisType_e analysis, const PressureMatrix& intact,
                     const PressureMatrix& flooding) const;
  void _StoreResults(SM_Tech_TransvSpan* span, SM_Tech_Compartment* compartment, bool left, SM_Tech::calcPoint_e code,
                     const PressureMatrix& intact, const PressureMatrix& flooding) const;

  // Fatigue: the pressure at the waterline of each loading condition, at the
  // stiffener's y, from the compartment on one side.
  void _Calc_And_Store_Dynamic_P_W_WL_LCO_X_LCA(SM_Tech_LongStiffener* stiffener, SM_Tech_Compartment* compartment,
                                                bool left);

private:
  // Breadth of the sea-and-air compartment at the waterline of the loading
  // condition; B, with a warning the first time, where it has none.
  double _B_i(SM_Tech_Compartment* seaAndAir, SM_Tech::extLoadingCond_e lco);
  // The liquid pressure of the load-type table for a compartment holding
  // liquid (load types 0 to 3), and for the ballast of a bulk-and-ballast hold.
  double _LiquidPressure(SM_Tech_Compartment* compartment, SM_Tech::extLoadingCond_e lco, SM_Tech::extLoadCase_e lca,
                         SM_Tech::analysisType_e analysis, const FO_p_BW& p_BW) const;

  bool myWarnBreadth = true;
};
