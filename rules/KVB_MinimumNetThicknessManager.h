#pragma once
// Rule minimum net thicknesses of one section: every plating element by the
// position code of its wall, every strake from its plate panels, and the web
// of every longitudinal and transverse stiffener from the attached plating.

#include "KVB_Manager.h"
#include "SM_Tech.h"

class SM_Tech_Epp;
class SM_Tech_Strake;
class SM_Tech_LongStiffener;
class SM_Tech_TransvStiffener;
class SM_Tech_Panel;

class KVB_MinimumNetThicknessManager : public KVB_Manager
{
public:
  // Left in a stiffener's web minimum when nothing can be computed for it.
  static constexpr double NotComputed = -1e38;
  // 10 degrees: a wall sloping more than this is neither horizontal nor vertical.
  static constexpr double SlopeAngle = 0.17453292519943295;

  // Built on its own it checks the draughts of the ship data: a negative one
  // is refused, a zero one warned of.
  KVB_MinimumNetThicknessManager(SM_BSD* bsd, SM_Tech_Section* section, const KVB_RuleInputs* runInputs = nullptr);
  ~KVB_MinimumNetThicknessManager() override = default;

  void Calc_MinThick();

  // Whether the transverse stiffeners' web minimum is computed: only when
  // the run checks them, so that a run without them is not refused for a
  // web it does not check.
  bool withTransverseStiffeners = true;

  // Gives every plate panel of the panel, for each of its strakes, the
  // largest rule(epp, strake, wall) over the walls on which the plate panel
  // and the strake share plating, or 0.0 where they share none: set(epp,
  // strake, value), in the panel's order of plate panels and their strakes.
  // A plate panel over two walls of one strake (keel plate and bottom, say)
  // must meet the stricter rule, and a wall that the strake or the plate
  // panel only touches at an end says nothing of its plating, whichever
  // order the walls come in.
  template <class Rule, class Set> static void forEachEppStrake(const SM_Tech_Panel* panel, Rule rule, Set set);
  // The plate panel of the strake with the largest value entry(results,
  // strake), the first of equal ones; value gets that largest value, from
  // 0.0, and the result is null when no panel gave more than 0.0.
  template <class Entry> static SM_Tech_Epp* governingEpp(const SM_Tech_Strake* strake, double& value, Entry entry);

protected:
  double _Calc_PlateMinThick(SM_Tech_Epp* epp, SM_Tech_Strake* strake, SM_Tech::positionCode_e code, bool sloping) const;
  void _Calc_MinThickForLongStiffener(SM_Tech_LongStiffener* stiffener) const;
  void _Calc_MinThickForTransvStiffener(SM_Tech_TransvStiffener* stiffener) const;

private:
  double sideShellMinimum(SM_Tech_Epp* epp, SM_Tech_Strake* strake, double tabled) const;
  double stiffenerFloor() const { return 3.0 + 0.015 * (L < 300.0 ? L : 300.0); }
  void governingSpans() const;

  // The rule inputs this manager reads.
  const double& x = inputs().x;
  const double& L = inputs().L;
  const double& T_S = inputs().T_S;
  const double& T_B_HB = inputs().T_B_HB;
  const double& T_B_NB = inputs().T_B_NB;
  const double& B = inputs().B;
};

#include "SM_Tech_Epp.h"
#include "SM_Tech_Panel.h"
#include "SM_Tech_Strake.h"

#include <algorithm>

template <class Rule, class Set> void KVB_MinimumNetThicknessManager::forEachEppStrake(const SM_Tech_Panel* panel, Rule rule, Set set)
{
  for (SM_Tech_Epp* epp : panel->getEppList())
    for (SM_Tech_Strake* strake : epp->strakeList()) {
      const auto& strakeWalls = strake->wallList();
      double largest = 0.0;
      for (SM_Tech_Wall* wall : epp->wallList())
        if (std::find(strakeWalls.begin(), strakeWalls.end(), wall) != strakeWalls.end() && sharesPlating(epp, strake, wall))
          largest = std::max(largest, rule(epp, strake, wall));
      set(epp, strake, largest);
    }
}

template <class Entry> SM_Tech_Epp* KVB_MinimumNetThicknessManager::governingEpp(const SM_Tech_Strake* strake, double& value, Entry entry)
{
  SM_Tech_Epp* governing = nullptr;
  value = 0.0;
  for (SM_Tech_Epp* epp : strake->eppList()) {
    const double t = entry(epp->results(), strake);
    if (t > value) {
      value = t;
      governing = epp;
    }
  }
  return governing;
}
