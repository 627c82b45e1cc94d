#pragma once
// Vertical and horizontal hull-girder loads at the section's longitudinal
// position: rule wave moments and shear forces, preliminary rule still-water
// moments, the design moments the strength checks use, and the moments per
// loading condition for fatigue. Everything goes into the section results.

#include "KVB_Manager.h"

class KVB_HullGirderLoadsManager : public KVB_Manager
{
public:
  KVB_HullGirderLoadsManager(SM_BSD* bsd, SM_Tech_Section* section, const KVB_RuleInputs* runInputs = nullptr);
  ~KVB_HullGirderLoadsManager() override = default;

  // Values stored before a failed check stay.
  void Calc_HullGirderLoads() const;

private:
  const double& L = inputs().L;     // rule length, m
  const double& C_B = inputs().C_B; // block coefficient
  const double& x = inputs().x;     // longitudinal position of the section, m
  const double& B = inputs().B;     // moulded breadth at the section, m
};
