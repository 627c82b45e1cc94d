#pragma once
// Everything the rule calculation finds for the whole transverse section:
// geometric properties gross and net, section moduli, ultimate strength,
// hull-girder loads and ship motions for strength and for fatigue checks.
// Registered; the section points to it without owning it.

#include "SM_Tech_HullGirderLoadsResults.h"
#include "SM_Tech_Object.h"
#include "SM_Tech_RunSteps.h"
#include "SM_Tech_SectionGeomResults.h"
#include "SM_Tech_SectionModuliResults.h"
#include "SM_Tech_SectionUltResults.h"
#include "SM_Tech_ShipMotionResults.h"

class SM_Tech_SectionResults : public SM_Tech_Object
{
public:
  static constexpr const char* ClassName = "SM_Tech_SectionResults";

  SM_Tech_SectionResults() = default;
  // Member by member: a copy has id 0 (and no sectorial coordinates);
  // assignment keeps the target's id (and its sectorial coordinates).
  SM_Tech_SectionResults(const SM_Tech_SectionResults&) = default;
  SM_Tech_SectionResults& operator=(const SM_Tech_SectionResults&) = default;
  ~SM_Tech_SectionResults() override;

  SM_Tech_SectionGeomResults myGeomGross;
  SM_Tech_SectionGeomResults myGeomNet;
  SM_Tech_SectionModuliResults myModuli;
  SM_Tech_SectionUltResults myUltimate;
  SM_Tech_HullGirderLoadsResults myHullGirderLoads;
  SM_Tech_ShipMotionResults myShipMotions_yield; // probability factor 1.0, for yielding checks
  SM_Tech_ShipMotionResults myShipMotions_fat;   // probability factor 0.5, for fatigue checks
  SM_Tech_RunSteps myRunSteps;                   // which of these figures the last run computed
};
