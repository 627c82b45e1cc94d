#pragma once
// Combination of the pressures on the two sides of every plate panel (per
// strake), longitudinal stiffener and transverse span into the one pressure
// that governs its local checks, intact and flooded. A bulk cargo does not
// pull on its wall: a negative total on a bulk side is removed first. Spans
// get their loaded lengths and formal pressures before their envelope.

#include "KVB_Manager.h"

class SM_Tech_Epp;
class SM_Tech_LoadResults_P;
class SM_Tech_LongStiffener;
class SM_Tech_OneSidePressures;
class SM_Tech_Strake;
class SM_Tech_TransvSpan;

class KVB_PressuresCombinationManager : public KVB_Manager
{
public:
  KVB_PressuresCombinationManager(SM_BSD* bsd, SM_Tech_Section* section, const KVB_RuleInputs* runInputs = nullptr);
  ~KVB_PressuresCombinationManager() override = default;

  void Calc_Pressures_Left_Right_Envelope();
  // Compares the intact pressures of mirrored plate panels of a symmetric
  // section and logs each difference as an error; changes no result.
  void Check_Symmetry_of_Pressures();

  const double& L = inputs().L; // rule length, m

protected:
  void _Amend_Negative_Total_Pressures_yield_fat_LCO_X_LCA_Left_Right(SM_Tech_Epp* epp, SM_Tech_Strake* strake,
                                                                      SM_Tech_LongStiffener* stiffener, SM_Tech_TransvSpan* span, int k);
  void _Calc_Formal_Pressures_yielding_LCO_X_LCA_I_F_Left_Right(SM_Tech_TransvSpan* span) const;
  void _Calc_Pressures_yielding_LCO_X_LCA_Left_Right_Envelope(SM_Tech_Epp* epp, SM_Tech_Strake* strake, SM_Tech_LongStiffener* stiffener,
                                                              SM_Tech_TransvSpan* span) const;

  // The governing intact pressure: the sea alone on a wetted hull unless the
  // net pressure across it is larger, else the larger side.
  static void _Intact_Pressures_Envelope_Logic(bool seaLeft, bool seaRight, bool bulkLeft, bool bulkRight, bool sameCompartment,
                                               const SM_Tech_LoadResults_P& record, SM_Tech_OneSidePressures& result);
  // The governing flooded pressure: none on the hull, at least pMin inside.
  static void _Flooding_Pressures_Envelope_Logic(bool seaLeft, bool seaRight, bool sameCompartment, double pMin,
                                                 const SM_Tech_LoadResults_P& record, SM_Tech_OneSidePressures& result);
};
