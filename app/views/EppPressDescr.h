#pragma once
// The pressures of one plate panel as a compartment sees them: the value on
// the part of the panel that a strake carries, for one load case, loading
// condition and pressure type, and the direction in which the compartment
// presses. The pressure view's arrows and the control panel's table both
// read their numbers here. Built on the stack for one evaluation; owns
// nothing.

class SM_Tech_Compartment;
class SM_Tech_Epp;
class SM_Tech_EppResults;
class SM_Tech_Strake;

class EppPressDescr
{
public:
  static constexpr int LoadCases = 12;
  static constexpr int LoadingConds = 4;

  EppPressDescr(SM_Tech_Epp* epp, int loadCases, int loadingConds);

  // The pressure (kN/m2) on the strake's part of the panel as seen from the
  // compartment; 0 for a compartment on neither side. Pressure type 0
  // static, 1 wave, 2 their sum. With the differential flag, a ballast tank
  // bounded by the sea gets its own pressure minus the sea's. Throws a
  // TextException for a null compartment or strake, a pressure type other
  // than 0 to 2, or a load case or loading condition outside the records.
  double valueFor(const SM_Tech_Compartment* compartment, const SM_Tech_Strake* strake, int loadCase, int loadingCond, int pressureType,
                  bool differential) const;
  // The arrow's direction in degrees: the panel's angle at the strake's
  // calculation point, turned by 180 degrees for a compartment on its
  // right; 0 for a compartment on neither side.
  double angleFor(const SM_Tech_Compartment* compartment, const SM_Tech_Strake* strake, int loadCase, int loadingCond) const;

private:
  // Whether the compartment lies left of the panel (false: right); throws
  // as valueFor for a null compartment or strake.
  enum class Side { None, Left, Right };
  Side sideOf(const SM_Tech_Compartment* compartment, const SM_Tech_Strake* strake) const;

  SM_Tech_Epp* myEpp;
  SM_Tech_EppResults* myResults;
  int myLoadCases;
  int myLoadingConds;
};
