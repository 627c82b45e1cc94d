// Each calculation alone, and the complete run without the hull-girder
// loads, against the complete run on the example's section: every figure of
// every page the data viewer reaches and of every IACS line is the complete
// run's, or reads "not computed".
#include "DataViewerTest.h"
#include "PageFigures.h"

namespace {
using O = KVB_CalcOptions;
} // namespace

using PartialRunTable = DataViewerTest;

TEST_F(PartialRunTable, EveryFigureIsTheCompleteRunsOrNotComputed)
{
  load(1, true);
  // Of each kind of page the first three: reading every load-case page of
  // every object after every run would take minutes.
  const std::vector<std::string> pages = PageFigures::addresses(3);
  const std::map<std::string, PageFigures::Figures> complete = PageFigures::figures(pages);
  const struct
  {
    const char* run;
    KVB_CalcOptions options;
  } runs[] = {
      {"gross geometric properties", onlySteps({&O::mybCalcGeomPropGross})},
      {"hull-girder loads", onlySteps({&O::mybCalcHullGirderLoads})},
      {"gross modulus and inertia", onlySteps({&O::mybCalcGeomCheckGross})},
      {"gross tensile stress", onlySteps({&O::mybCalcYieldCheckGross})},
      {"gross shear stress", onlySteps({&O::mybCalcShearCheckGross})},
      {"net geometric properties", onlySteps({&O::mybCalcGeomPropNet})},
      {"rules modulus and inertia", onlySteps({&O::mybCalcGeomCheckNet})},
      {"rules tensile stress", onlySteps({&O::mybCalcYieldCheckNet})},
      {"rules shear stress", onlySteps({&O::mybCalcShearCheckNet})},
      {"ultimate strength", onlySteps({&O::mybCalcUltimateStrengthCheckNet})},
      {"net geometry and ultimate strength", onlySteps({&O::mybCalcGeomPropNet, &O::mybCalcUltimateStrengthCheckNet})},
      {"plating", onlySteps({&O::myb_CalcPlating})},
      {"longitudinals", onlySteps({&O::myb_CalcLongStiffeners})},
      {"longitudinals and fatigue", onlySteps({&O::myb_CalcLongStiffeners, &O::myb_CalcFatigue})},
      {"transverse stiffeners", onlySteps({&O::myb_CalcTransStiffeners})},
      {"minimum thickness", onlySteps({&O::myb_CalcMinThickness})},
      {"everything but the hull-girder loads", [] {
         KVB_CalcOptions options;
         options.mybCalcHullGirderLoads = false;
         return options;
       }()},
  };
  for (const auto& run : runs) {
    SCOPED_TRACE(run.run);
    runCalculation(ship, run.options);
    const std::vector<std::string> differing = PageFigures::unmarkedDifferences(complete, PageFigures::figures(pages));
    for (std::size_t k = 0; k < differing.size() && k < 12; ++k)
      ADD_FAILURE() << differing[k];
    EXPECT_EQ(differing.size(), 0u);
  }
}
