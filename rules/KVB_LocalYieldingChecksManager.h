#pragma once
// Net scantlings that local yielding requires under the lateral pressures of
// every selected load case and loading condition, for the intact, flooded and
// uniform-cargo pressures: the thickness of each strake of each plate panel,
// the section modulus and shear area of each longitudinal stiffener and of
// each span of each transverse stiffener (frames over several spans solved as
// continuous beams), then the governing value of each element over every case
// and condition. The pressure steps must have run, and the hull-girder
// stresses for local checks be stored. Everything goes into the result
// records of the section model.

#include "KVB_CalcOptions.h"
#include "KVB_Manager.h"
#include "SM_Tech.h"

#include <cstdint>
#include <set>

class SM_Tech_Epp;
class SM_Tech_LongStiffener;
class SM_Tech_Material;
class SM_Tech_Strake;
class SM_Tech_TransvStiffener;

class KVB_LocalYieldingChecksManager : public KVB_Manager
{
public:
  using Selection = KVB_CalcOptions::Selection;

  // Left in the slot of a case whose permissible stress factor comes out not
  // above 0: the hull-girder stress alone exhausts the element, and no
  // requirement is computed for it.
  static constexpr double NotComputed = -1e38;

  KVB_LocalYieldingChecksManager(SM_BSD* bsd, SM_Tech_Section* section, const KVB_RuleInputs* runInputs = nullptr);
  ~KVB_LocalYieldingChecksManager() override = default;

  void CalcYieldingChecks(const KVB_CalcOptions& options) const;

  const double& D = inputs().D;                                 // moulded depth of the section, m
  const std::int32_t& serviceFeature = inputs().serviceFeature; // 0 BC-A, 1 BC-B, 2 BC-C

protected:
  // One element for one pressure condition, over the cases the selection
  // marks ([loading condition][load case]).
  void _Calc_t_yielding(SM_Tech_Epp* epp, SM_Tech_Strake* strake, SM_Tech::pressureCond_e cond, const Selection& selection) const;
  void _Calc_W_yielding(SM_Tech_LongStiffener* stiffener, SM_Tech::pressureCond_e cond, const Selection& selection) const;
  void _Calc_A_Sh_yielding(SM_Tech_LongStiffener* stiffener, SM_Tech::pressureCond_e cond, const Selection& selection) const;
  // Transverse stiffeners of one span.
  void _Calc_W_yielding(SM_Tech_TransvStiffener* stiffener, SM_Tech::pressureCond_e cond, const Selection& selection) const;
  void _Calc_A_Sh_yielding(SM_Tech_TransvStiffener* stiffener, SM_Tech::pressureCond_e cond, const Selection& selection) const;
  // Transverse stiffeners of several spans, as one continuous beam.
  void _Calc_MultiSpan_Transv(SM_Tech_TransvStiffener* stiffener, const Selection& intact, const Selection& flooding) const;

private:
  // Calls f(lca, lco) for every case the selection marks, load case by load
  // case and loading condition within it.
  template <class F> static void forEachSelected(const Selection& selection, F f)
  {
    for (int k = 0; k < SM_Tech::nbLoadCases; ++k)
      for (int c = 0; c < SM_Tech::nbLoadingConds; ++c)
        if (selection.at(c).at(k))
          f(SM_Tech::extLoadCase_e(k), SM_Tech::extLoadingCond_e(c));
  }

  void governingEpps() const;
  void governingStrakes() const;
  void governingLongitudinals() const;
  void governingSpans() const;
  // The span of each frame with the largest ratio; a frame named as one
  // that cannot be solved (`unsolved`) has none: its spans are not ranked,
  // so its cause is not reported again as the ranking's own.
  void worstSpans(const std::set<const SM_Tech_TransvStiffener*>& unsolved) const;

  // Yield stress 235 / k of the material, 0 when k is not above 0 so that
  // the callers' checks refuse it.
  static double yieldStress(SM_Tech_Material* material);
  // Throws text unless cond is Intact, Flooding or UniformC.
  static void checkCondition(SM_Tech::pressureCond_e cond, const char* text);
  // Profile types 1 to 4 have a check of their own.
  static bool isChecked(const SM_Tech_TransvStiffener* stiffener);
};
