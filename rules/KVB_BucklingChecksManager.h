#pragma once
// Buckling checks of one section: every elementary plate panel (flat or
// curved), every longitudinal stiffener (lateral buckling with its attached
// plate and torsional buckling) and every single-span transverse stiffener,
// for each load case and loading condition the options select; then the
// governing results of plate panels, strakes and stiffeners.
//
// Every member's buckling records are cleared before its check and every
// governing result before the governing passes, so that nothing of an earlier
// run survives in a slot this run does not compute.

#include "KVB_CalcOptions.h"
#include "KVB_Manager.h"

class SM_Tech_Epp;
class SM_Tech_LongStiffener;
class SM_Tech_TransvStiffener;

class KVB_BucklingChecksManager : public KVB_Manager
{
public:
  KVB_BucklingChecksManager(SM_BSD* bsd, SM_Tech_Section* section, const KVB_CalcOptions& options,
                            const KVB_RuleInputs* runInputs = nullptr);
  ~KVB_BucklingChecksManager() override = default;

  // The whole run; a member that cannot be checked is reported as a warning.
  void CalcBucklingChecks() const;

protected:
  void _Calc_Epp_buckling_LCO_X_LCA(SM_Tech_Epp* epp) const;
  void _Calc_LongStiffener_buckling_LCO_X_LCA(SM_Tech_LongStiffener* stiffener) const;
  void _Calc_TransvStiffener_buckling_LCO_X_LCA(SM_Tech_TransvStiffener* stiffener) const;

private:
  bool selected(int lca, int lco) const;
  void _Calc_Governing() const;

  // [loading condition][load case] of the intact checks.
  KVB_CalcOptions::Selection myb_Use_LCA_LCO_I_vct_vct;
};
