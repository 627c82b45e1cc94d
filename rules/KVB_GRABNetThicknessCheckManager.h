#pragma once
// Required net thickness for grab loading of the inner bottom and of the
// sloping plates that meet it, from the grab mass of the ship.

#include "KVB_Manager.h"
#include "SM_Tech.h"

class SM_Tech_Epp;
class SM_Tech_Strake;

class KVB_GRABNetThicknessCheckManager : public KVB_Manager
{
public:
  KVB_GRABNetThicknessCheckManager(SM_BSD* bsd, SM_Tech_Section* section, const KVB_RuleInputs* runInputs = nullptr);
  ~KVB_GRABNetThicknessCheckManager() override = default;

  void Calc_GRAB_Thickness();

protected:
  double _Calc_GRAB_Thickness(SM_Tech_Epp* epp, SM_Tech_Strake* strake, SM_Tech::positionCode_e code, bool sloping) const;

private:
  const double& M_H = inputs().M_H; // grab mass, t
};
