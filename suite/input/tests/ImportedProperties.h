#pragma once
// The gross properties of a saved item as the rules application imports and
// computes them: what a user of both programs would see.

#include "ImportedSection.h"
#include "KVB_GrossHullGirderManager.h"
#include "SM_Tech_SectionResults.h"
#include "SM_Tech_Strake.h"
#include "SM_Tech_StrakeResults.h"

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
  ImportedSection imported(database, n);
  GrossProperties found;
  SM_Tech_Section* section = imported.section();
  if (section == nullptr)
    return found;
  section->setResults(SM::createObj(SM_Tech_SectionResults()));
  for (SM_Tech_Panel* panel : section->getPanelList())
    for (SM_Tech_Strake* strake : panel->getStrakeList())
      strake->setResults(SM::createObj(SM_Tech_StrakeResults()));
  {
    TrapScope traps;
    KVB_GrossHullGirderManager(&imported.ship().getBSD(), section).Calc_GeomProp();
  }
  found.area = section->results()->myGeomGross.myArea;
  found.neutralAxis = section->results()->myGeomGross.myCG.Z();
  return found;
}
} // namespace
