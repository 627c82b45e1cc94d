#pragma once
// The gross properties of a saved item as the rules application imports and
// computes them: what a user of both programs would see.

#include "AsyncExceptionEnabler.h"
#include "Filter_KE2.h"
#include "KVB_GrossHullGirderManager.h"
#include "ML_Tracklog.h"
#include "SM.h"
#include "SM_Tech_Panel.h"
#include "SM_Tech_Section.h"
#include "SM_Tech_SectionResults.h"
#include "SM_Tech_Ship.h"
#include "SM_Tech_Strake.h"
#include "SM_Tech_StrakeResults.h"
#include "TrapScope.h"

#include <string>

namespace {
struct GrossProperties
{
  double area = 0.0;
  double neutralAxis = 0.0;
};

// Item n of the database as the rules application imports it.
inline GrossProperties importedProperties(const std::string& database, int n)
{
  SM::clean();
  ML_Tracklog::ReleaseInstance();
  SM_Tech_Ship ship;
  {
    AsyncExceptionEnabler traps;
    Filter_KE2(database, &ship).Load(n);
  }
  GrossProperties found;
  if (SM::SectionSet().size() != 1u)
    return found;
  SM_Tech_Section* section = *SM::SectionSet().begin();
  section->setResults(SM::createObj(SM_Tech_SectionResults()));
  for (SM_Tech_Panel* panel : section->getPanelList())
    for (SM_Tech_Strake* strake : panel->getStrakeList())
      strake->setResults(SM::createObj(SM_Tech_StrakeResults()));
  {
    TrapScope traps;
    KVB_GrossHullGirderManager(&ship.getBSD(), section).Calc_GeomProp();
  }
  found.area = section->results()->myGeomGross.myArea;
  found.neutralAxis = section->results()->myGeomGross.myCG.Z();
  SM::clean();
  ML_Tracklog::ReleaseInstance();
  return found;
}
} // namespace
