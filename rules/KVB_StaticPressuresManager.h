#pragma once
// Static pressures of a section: on both sides of every plate panel (per
// strake), longitudinal stiffener and transverse span (per calculation
// point), for every loading condition, the intact pressure of the
// compartment's contents or of the sea and the flooding pressure. The same
// value stands for all load cases of a loading condition. Each side also
// names its compartment as the pressure's principal source, which the later
// pressure steps rely on. The constructor writes the compartments' surface
// levels and the bulk holds' filling and breadths.

#include "KVB_Manager.h"

class FO_p_BS;
class FO_p_CS_FullHold;
class FO_p_CS_PartialHold;
class FO_p_SF;
class SM_GeomYZ_Point;
class SM_Tech_Compartment;
class SM_Tech_Epp;
class SM_Tech_LongStiffener;
class SM_Tech_Strake;
class SM_Tech_TransvSpan;

class KVB_StaticPressuresManager : public KVB_Manager
{
public:
  // Built on its own it checks the draughts of the ship data: a negative one
  // is refused, a zero one warned of.
  KVB_StaticPressuresManager(SM_BSD* bsd, SM_Tech_Section* section, const KVB_RuleInputs* runInputs = nullptr);
  ~KVB_StaticPressuresManager() override = default;

  void Calc_Static_Pressures_Left_Right();

  // The rule inputs this manager reads.
  const double& L = inputs().L;
  const double& T_S = inputs().T_S;
  const double& T_HB = inputs().T_B_HB;
  const double& T_NB = inputs().T_B_NB;
  const double& B = inputs().B;
  const KVB_RuleInputs::PerLoadingCond& draughts = inputs().T_LC; // per loading condition
  const double& zDeck = inputs().deckHighestZ;
  const double& D_F = inputs().D_F;

protected:
  void _Init_Comp_Calc_Parameters();

  void _Calc_StaticPressure_yielding_LCO_X_LCA_Left_Right(SM_Tech_Epp* epp, SM_Tech_Strake* strake);
  void _Calc_StaticPressure_yielding_LCO_X_LCA_Left_Right(SM_Tech_LongStiffener* stiffener);
  void _Calc_StaticPressure_yielding_LCO_X_LCA_Left_Right(SM_Tech_TransvSpan* span);
  void _Calc_StaticPressure_yielding_LCO_X_LCA_One_Compartment(SM_Tech_Epp* epp, SM_Tech_Strake* strake, SM_Tech_LongStiffener* stiffener,
                                                               SM_Tech_TransvSpan* span, SM_Tech_Compartment* compartment, bool isLeft);
  void _Reset_StaticPressure_yielding_LCO_X_LCA_One_Compartment(SM_Tech_Epp* epp, SM_Tech_Strake* strake, SM_Tech_LongStiffener* stiffener,
                                                                SM_Tech_TransvSpan* span, bool isLeft);
  // Intact and flooding pressure per loading condition at the point; alpha
  // is the wall angle of a bulk hold (radians), unused for others.
  void _Calc_StaticPressure_yielding_LCO_X_LCA(SM_Tech_Compartment* compartment, double alpha, const SM_GeomYZ_Point& point,
                                               double intact[4], double flooding[4]) const;

  double _StaticPressure_Switch_On_Compartments(SM_Tech_Compartment* compartment, int lco, bool flooding, const FO_p_BS& p_BS,
                                                const FO_p_CS_FullHold& p_CS_Full, const FO_p_CS_PartialHold& p_CS_Partial,
                                                const FO_p_SF& p_SF) const;
  // Intact pressure of the compartment's contents.
  double _StaticPressure_Switch_On_Compartments(SM_Tech_Compartment* compartment, int lco, const FO_p_BS& p_BS,
                                                const FO_p_CS_FullHold& p_CS_Full, const FO_p_CS_PartialHold& p_CS_Partial) const;
  // Flooding pressure.
  double _StaticPressure_Switch_On_Compartments(SM_Tech_Compartment* compartment, int lco, const FO_p_SF& p_SF) const;

  double _Calc_Partial_Or_Full_Hold_Static_Pressure(SM_Tech_Compartment* compartment, double M, double rho_C, double psi,
                                                    double percentFilled, const FO_p_CS_PartialHold& partialFormula,
                                                    const FO_p_CS_FullHold& fullFormula) const;

  void _StoreResults(SM_Tech_Epp* epp, SM_Tech_Strake* strake, SM_Tech_Compartment* compartment, bool isLeft, const double intact[4],
                     const double flooding[4]) const;
  void _StoreResults(SM_Tech_LongStiffener* stiffener, SM_Tech_Compartment* compartment, bool isLeft, const double intact[4],
                     const double flooding[4]) const;
  void _StoreResults(SM_Tech_TransvSpan* span, int k, SM_Tech_Compartment* compartment, bool isLeft, const double intact[4],
                     const double flooding[4]) const;

  // The intact static pressures of a longitudinal into its fatigue record,
  // none on a side facing an empty double side.
  void _Calc_StaticPressure_fatigue_LCO_X_LCA_Left_Right(SM_Tech_LongStiffener* stiffener);
};
