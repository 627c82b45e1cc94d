#pragma once
// The example's midship section (item 1 of the example database) as the
// hull girder steps find it: the section computed, the bulb table, the
// occurrence lists, the gross properties and the rule kernel's hull girder
// loads with the rule parameters and safety factors they were made with.

#include "CGeoSection.h"
#include "CRuleKernel.h"
#include "CStrengthOnHull.h"
#include "FIBulbData.h"
#include "FIke2.h"
#include "MCompute.h"
#include "RuleRunRecord.h"
#include "TrapScope.h"

#include <string>
#include <vector>

struct ExampleMidship
{
  SectionRecord section;
  BulbTable bulbs;
  std::vector<OccurrenceList> lists;
  KespRule::GlobalResults global;
  bool done = false; // the gross properties were computed

  // `bsd` is completed by the rule parameters, as a run does.
  explicit ExampleMidship(BsdRecord& bsd)
  {
    bool quiet = true;
    FIke2::ReadSection(std::string(VH_EXAMPLES_DIR) + "/bulk_carrier.ke2", 1, section, true, quiet);
    MCompute::ComputeSection(section, bsd);
    FIBulbData::LoadBulbData(bulbs, bsd, std::string(VH_BULB_TABLE_DIR) + "/");
    lists = Occur::ComputeAllOccurrences(section);
    TrapScope traps;
    KespRule::CGeoSection::ComputeGeometricProperties(false, bsd, section, bulbs, lists, {}, global.GrossProperties, global.GrossProperties,
                                                      done);
    ::HullGirderResults& loads = global.Loads;
    CRuleKernel::ComputeRuleParameters(bsd, loads.Rule);
    CRuleKernel::LoadPartialSafetyFactors(1, loads.Safety, "/nonexistent-example-midship-folder");
    CStrengthOnHull::ComputeHullGirderStrength(bsd, section, loads, {});
    global.RulePar = loads.Rule;
    global.Psf = loads.Safety;
  }
};
