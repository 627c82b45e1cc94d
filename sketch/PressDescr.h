#pragma once
// Which pressure the pressure view draws: the compartment, loading condition,
// load case and kind of pressure, the arrow scale, and whether the pressure
// of the compartment on the other side is subtracted. The defaults lie one
// step beyond the valid values: the default description is the null one.
// The sketch only copies and compares descriptions; the application reads
// them.

#include "SM_Tech.h"

class SM_Tech_Compartment;

class PressDescr
{
public:
  PressDescr() = default;
  PressDescr(SM_Tech_Compartment* compartment, SM_Tech::extLoadingCond_e loadingCond, SM_Tech::extLoadCase_e loadCase,
             SM_Tech::pressureType_e pressureType, double arrowScale, bool net)
      : compartment(compartment), loadingCond(loadingCond), loadCase(loadCase), pressureType(pressureType), arrowScale(arrowScale), net(net)
  {
  }

  // Every field equal, the arrow scale exactly.
  bool operator==(const PressDescr& other) const;
  bool operator!=(const PressDescr& other) const { return !(*this == other); }
  bool isNull() const { return *this == PressDescr(); }
  virtual int rtti() const { return 1015; }

  SM_Tech_Compartment* compartment = nullptr; // not owned
  SM_Tech::extLoadingCond_e loadingCond = SM_Tech::lco_None;
  SM_Tech::extLoadCase_e loadCase = SM_Tech::lca_None;
  SM_Tech::pressureType_e pressureType = SM_Tech::PressureType_None;
  double arrowScale = 1.0;
  bool net = false;
};
