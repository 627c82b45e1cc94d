#pragma once
// Pressures of uniformly distributed cargo (deck loads) on the panels that
// carry them: on every plate panel (per strake), longitudinal stiffener and
// transverse span point of such a panel, the deck load as static part and
// the push of the transverse and vertical accelerations as wave part; then
// the spans' loaded lengths and formal pressures. The accelerations step
// must have run.

#include "KVB_AccelerationsManager.h"
#include "KVB_Manager.h"

class SM_Tech_Epp;
class SM_Tech_LongStiffener;
class SM_Tech_Panel;
class SM_Tech_Strake;
class SM_Tech_TransvSpan;

class KVB_UniformCargoPressuresManager : public KVB_Manager
{
public:
  // Its accelerations manager works on the same inputs; built on its own, on
  // its own inputs, with their checks.
  KVB_UniformCargoPressuresManager(SM_BSD* bsd, SM_Tech_Section* section, const KVB_RuleInputs* runInputs = nullptr);
  ~KVB_UniformCargoPressuresManager() override = default;

  void Calc_Uniform_Cargo_Pressures();

  // The surface angle folded into [0, pi] for the projection of the
  // accelerations; throws for an angle outside [0, 2 pi].
  static double _angle_for_uniform_cargo_pressures(double angle);

protected:
  // One element, or one calculation point k of a span.
  void _Calc_Uniform_Cargo_Pressures(SM_Tech_Panel* panel, SM_Tech_Epp* epp, SM_Tech_Strake* strake, SM_Tech_LongStiffener* stiffener,
                                     SM_Tech_TransvSpan* span, int k);
  void _Calc_and_Store_Formal_Pressures_yielding_LCO_X_LCA(SM_Tech_TransvSpan* span) const;

private:
  KVB_AccelerationsManager myAccelerations;
};
