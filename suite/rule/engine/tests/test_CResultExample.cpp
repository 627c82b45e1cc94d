// The ultimate strength step on the example bulk carrier's section items:
// the whole step as a run makes it, against the rules application's
// ultimate moments, and what it hands to Ergon 2000.

#include "CGeoSection.h"
#include "CIniEPP.h"
#include "CIniKespResult.h"
#include "CResult.h"
#include "CRuleKernel.h"
#include "ErgonProcedure.h"
#include "ErgonTrace.h"
#include "CStrengthOnHull.h"
#include "FIBulbData.h"
#include "FIke2.h"
#include "FiBSD2000.h"
#include "KernelFixtures.h"
#include "MCompute.h"
#include "NetScantlings.h"
#include "TrapScope.h"

#include "AsyncExceptionEnabler.h"
#include "CManagerGlo.h"
#include "Filter_KE2.h"
#include "KVB_CalcOptions.h"
#include "KVB_RulesOverallManager.h"
#include "ML_Tracklog.h"
#include "SM.h"
#include "SM_Tech_Section.h"
#include "SM_Tech_SectionResults.h"
#include "SM_Tech_Ship.h"
#include "RunFixtures.h"
#include "ScratchDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace ult_example {
namespace {
// A section item of the example prepared as a run prepares it for the
// step: occurrences, result records, Epps and net scantlings, gross and
// net properties and the hull girder loads.
struct ExampleUltRun
{
  BsdRecord bsd = exampleBulkCarrier();
  SectionRecord section;
  BulbTable bulbs;
  KespRule::RuleRunResults run;
  Ergon2000::TY_UltResult result;
  Ergon2000::TY_UltOptions options; // the start-up defaults: standard control, fixed curvature ratio
  double seconds = 0.0;             // of the last step

  explicit ExampleUltRun(int item, bool withCompartments = true) : ExampleUltRun(std::string(VH_EXAMPLES_DIR) + "/bulk_carrier.ke2", item, withCompartments) {}

  // Item `item` of another database, with its own basic ship data; `edit`
  // changes the section as read (its zone materials, say).
  ExampleUltRun(const std::string& database, int item, bool withCompartments = true,
                const std::function<void(SectionRecord&)>& edit = {})
  {
    if (database != std::string(VH_EXAMPLES_DIR) + "/bulk_carrier.ke2")
      FiBSD2000::ReadBsdFromDatabase(database, bsd);
    bool quiet = true;
    FIke2::ReadSection(database, item, section, true, quiet);
    if (edit)
      edit(section);
    if (!withCompartments) {
      section.Compartments.resize(1);
      section.NComp = 0;
    }
    MCompute::ComputeSection(section, bsd);
    FIBulbData::LoadBulbData(bulbs, bsd, std::string(VH_BULB_TABLE_DIR) + "/");
    options.NetScantling = SuiteTrue;

    TrapScope traps;
    run.Occurrences = Occur::ComputeAllOccurrences(section);
    KespRule::CIniKespResult::IniKespResult(bsd, section, run);
    KespRule::CIniEPP::IniEpp(bsd, section, run, false);
    bool done = false;
    KespRule::CGeoSection::ComputeGeometricProperties(false, bsd, section, bulbs, run.Occurrences, {}, run.Global.GrossProperties,
                                                      run.Global.GrossProperties, done);
    EXPECT_TRUE(done);
    done = false;
    KespRule::CGeoSection::ComputeGeometricProperties(true, bsd, section, bulbs, run.Occurrences, KespRule::NetThicknessesOf(run.Net),
                                                      run.Global.GrossProperties, run.Global.NetProperties, done);
    EXPECT_TRUE(done);
    ::HullGirderResults& loads = run.Global.Loads;
    CRuleKernel::ComputeRuleParameters(bsd, loads.Rule);
    CRuleKernel::LoadPartialSafetyFactors(1, loads.Safety, "/nonexistent-ultimate-folder");
    CStrengthOnHull::ComputeHullGirderStrength(bsd, section, loads, OneBased<std::int16_t, 40>{});
  }

  void compute()
  {
    TrapScope traps; // as the program computes: an unguarded division fails
    const auto start = std::chrono::steady_clock::now();
    KespRule::CResult::ComputeUltimateStrength(section, bsd, run, bulbs, result, options);
    seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }

  // The elements as the step builds them, on lists of their own.
  KespRule::CResult::UltSectionModel model()
  {
    KespRule::RuleRunResults local;
    local.Occurrences = run.Occurrences;
    KespRule::CIniKespResult::IniKespResult(bsd, section, local);
    KespRule::CIniEPP::IniEpp(bsd, section, local, true);
    const KespRule::NetThicknesses net = KespRule::NetThicknessesOf(run.Net);
    KespRule::CResult::UltSectionModel m;
    KespRule::CResult::BuildElements({section, run.Occurrences, local.PanelResults, net, bulbs, options.NetScantling != 0}, m);
    return m;
  }
};

using UltExample = KernelTest;
} // namespace

// The rules application's figures (docs/reference-results.md) describe the
// same section with elements and corrosion additions of their own: near,
// not equal.
TEST_F(UltExample, MidshipSectionStandsNearTheRulesApplicationsUltimateMoments)
{
  ExampleUltRun item(1);
  item.compute();
  const Ergon2000::TY_UltResult& r = item.result;
  std::printf("item 1, net scantlings: ultimate hogging %.0f, sagging %.0f kN.m (rules application 6765784, -5364356), %.1f ms\n",
              r.HogMaximum, -r.SagMaximum, 1000.0 * item.seconds);
  EXPECT_TRUE(item.run.Options.UltimateStrengthDone);
  EXPECT_EQ(r.status_yield_moment_evaluation, 1);
  EXPECT_EQ(r.status_hogging_after_ultimate_bending_moment, 1);
  EXPECT_EQ(r.status_sagging_after_ultimate_bending_moment, 1);
  EXPECT_NEAR(r.HogMaximum, 6765783.98, 0.15 * 6765783.98);
  EXPECT_NEAR(r.SagMaximum, 5364355.52, 0.15 * 5364355.52); // a magnitude
}

// The plate and stiffener elements, mirrored where Ergon mirrors them, hold
// the section's whole area: no plate lost, none counted twice.
TEST_F(UltExample, ElementsHoldTheWholeSectionsArea)
{
  for (int item : {1, 2}) {
    ExampleUltRun run(item);
    for (bool net : {false, true}) {
      run.options.NetScantling = net ? SuiteTrue : SuiteFalse;
      const KespRule::CResult::UltSectionModel m = run.model();
      double area = 0.0;
      int whole = 0;
      for (std::size_t k = 1; k < m.Plates.size(); ++k) {
        area += m.Plates[k].Area * (m.Plates[k].Boundary == 0 ? 2.0 : 1.0);
        whole += m.Plates[k].Boundary == 1;
      }
      // Item 1 is described whole. Item 2 is the starboard half: Ergon
      // mirrors its plates, the keel plate's too (the centre girder meets
      // it on the centre line), all but the centre girder's.
      EXPECT_EQ(m.HalfSection, item == 2);
      EXPECT_EQ(whole, item == 1 ? m.PlateCount : 1) << "item " << item;
      for (std::size_t s = 1; s < m.Stiffeners.size(); ++s)
        area += m.Stiffeners[s].Area * (m.Stiffeners[s].Mirrored == 0 ? 2.0 : 1.0);
      const KespRule::HullGirderResults& p = net ? run.run.Global.NetProperties : run.run.Global.GrossProperties;
      std::printf("item %d, %s: elements %.5f m2, section %.5f m2\n", item, net ? "net" : "gross", area, p.GrossArea);
      EXPECT_NEAR(area, p.GrossArea, 0.002 * p.GrossArea) << "item " << item << (net ? " net" : " gross");
    }
  }
}

// The fully plastic moment of the elements handed to Ergon (kN.m): every
// element at its yield stress, the axis where the forces above and below
// balance; mirrored elements counted twice, as in the area above.
double plasticMoment(const KespRule::CResult::UltSectionModel& m, const BsdRecord& bsd)
{
  struct Piece
  {
    double z, force; // m, N
  };
  std::vector<Piece> pieces;
  const auto yield = [&](int material) { return double(bsd.MatProps[static_cast<std::size_t>(material)][1]); };
  for (std::size_t k = 1; k < m.Plates.size(); ++k) {
    const KespRule::CResult::UltPlateElement& p = m.Plates[k];
    const double w = p.Boundary == 0 ? 2.0 : 1.0;
    pieces.push_back({0.5 * (double(p.Start[1]) + p.End[1]), w * p.Area * 1e6 * yield(p.Material)});
  }
  for (std::size_t s = 1; s < m.Stiffeners.size(); ++s) {
    const KespRule::CResult::UltStiffenerElement& e = m.Stiffeners[s];
    const double w = e.Mirrored == 0 ? 2.0 : 1.0;
    pieces.push_back({e.CentroidZ / 1000.0, w * e.Area * 1e6 * yield(e.Material)});
  }
  std::sort(pieces.begin(), pieces.end(), [](const Piece& a, const Piece& b) { return a.z < b.z; });
  double total = 0.0;
  for (const Piece& p : pieces)
    total += p.force;
  // The plastic axis: half the force below it.
  double below = 0.0, axis = pieces.front().z;
  for (const Piece& p : pieces) {
    if (below + p.force >= total / 2.0) {
      axis = p.z;
      break;
    }
    below += p.force;
  }
  double moment = 0.0;
  for (const Piece& p : pieces)
    moment += p.force * std::fabs(p.z - axis);
  return moment / 1000.0;
}

// An ultimate moment is bounded by the plastic moment of the same
// scantlings: gross beside gross, net beside net. (The gross run's moment
// seemed above "the" plastic moment only because that one was the net
// section's.) The plastic moments stand near the hand calculator's
// (docs/reference/hull_girder_by_hand.py), which lays the section out on
// its own.
TEST_F(UltExample, UltimateMomentsStayBelowThePlasticMomentOfTheSameScantlings)
{
  struct Case
  {
    int item;
    bool net;
    double byHand; // kN.m
  };
  const Case cases[] = {{1, false, 8254754.0}, {1, true, 7377908.0}, {2, false, 8204405.0}, {2, true, 7333354.0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "item " << c.item << (c.net ? " net" : " gross"));
    ExampleUltRun run(c.item);
    run.options.NetScantling = c.net ? SuiteTrue : SuiteFalse;
    const double mp = plasticMoment(run.model(), run.bsd);
    run.compute();
    const Ergon2000::TY_UltResult& r = run.result;
    std::printf("item %d %s: plastic moment %.0f (by hand %.0f), ultimate hogging %.0f, sagging %.0f kN.m\n", c.item,
                c.net ? "net" : "gross", mp, c.byHand, r.HogMaximum, -r.SagMaximum);
    EXPECT_NEAR(mp, c.byHand, 0.02 * c.byHand);
    ASSERT_EQ(r.status_hogging_after_ultimate_bending_moment, 1);
    ASSERT_EQ(r.status_sagging_after_ultimate_bending_moment, 1);
    EXPECT_LT(r.HogMaximum, mp);
    EXPECT_LT(std::fabs(r.SagMaximum), mp);
  }
}

TEST_F(UltExample, BilgePlatesGiveErgonTheirArcLimitsByIncreasingAbscissa)
{
  ExampleUltRun item(1);
  KespRule::CResult::UltSectionModel m = item.model();
  KespRule::CResult::ConvertUnits(m);
  const Ergon2000::TY_UltSection e = KespRule::CResult::ErgonSection(m);
  int curved = 0, port = 0;
  for (int k = 0; k < e.PlateCount; ++k) {
    const Ergon2000::TY_UltPlate& p = e.Plates[std::size_t(k)];
    if (!(p.Curved & 1))
      continue;
    ++curved;
    port += p.CentreY < 0.0f;
    // Both bilges are arcs for Ergon, the port one's radius being negative
    // in the section (its panel turns the other way).
    EXPECT_FLOAT_EQ(p.Radius, 2000.0f) << "plate " << k + 1;
    EXPECT_LT(p.LimitS1, p.LimitS2) << "plate " << k + 1;
    // The element overlaps the piece of the panel the arc belongs to.
    EXPECT_LT(p.LimitS1, p.S2) << "plate " << k + 1;
    EXPECT_GT(p.LimitS2, p.S1) << "plate " << k + 1;
  }
  EXPECT_GE(curved, 8); // two bilges, each with four longitudinals round the arc
  EXPECT_EQ(2 * port, curved);
}

TEST_F(UltExample, SecondCallBuildsTheSameElementsAndAnswer)
{
  ExampleUltRun item(1);
  item.compute();
  const Ergon2000::TY_UltResult first = item.result;
  const std::vector<KespRule::PanelNetScantlings> net = item.run.Net;
  const std::vector<KespRule::PanelResultSet> results = item.run.PanelResults;
  item.compute();
  EXPECT_EQ(item.result.HogMaximum, first.HogMaximum);
  EXPECT_EQ(item.result.SagMaximum, first.SagMaximum);
  EXPECT_EQ(item.result.HogMoment, first.HogMoment);
  // The run's own lists are left as they were.
  EXPECT_EQ(item.run.Net, net);
  EXPECT_EQ(item.run.PanelResults, results);
}

// A run that has not derived its net scantlings yet: the step derives them
// as the plate-panel step does, and comes to the same answer.
TEST_F(UltExample, StepDerivesTheNetScantlingsARunHasNotBuilt)
{
  ExampleUltRun item(1);
  item.compute();
  const Ergon2000::TY_UltResult withRun = item.result;
  item.run.Net.clear();
  item.compute();
  EXPECT_TRUE(item.run.Options.UltimateStrengthDone);
  EXPECT_EQ(item.result.HogMaximum, withRun.HogMaximum);
  EXPECT_EQ(item.result.SagMaximum, withRun.SagMaximum);
}

TEST_F(UltExample, NetScantlingsWithoutCompartmentsWarnAndComputeNothing)
{
  ExampleUltRun item(1, false);
  item.result.HogMaximum = 123.0f; // an earlier answer
  item.compute();
  ASSERT_EQ(myBoxes.messages.size(), 1u);
  EXPECT_EQ(myBoxes.messages[0].text, "Ultimate strength calculation need commpartment data to be launched");
  EXPECT_EQ(item.result.HogMaximum, 123.0f);
  EXPECT_FALSE(item.run.Options.UltimateStrengthDone);
}

TEST_F(UltExample, GrossScantlingsWithoutCompartmentsCompute)
{
  ExampleUltRun item(1, false);
  item.options.NetScantling = SuiteFalse;
  item.compute();
  EXPECT_TRUE(myBoxes.messages.empty());
  EXPECT_TRUE(item.run.Options.UltimateStrengthDone);
  // The gross section stands more than the net one.
  ExampleUltRun net(1);
  net.compute();
  std::printf("item 1, gross scantlings: ultimate hogging %.0f, sagging %.0f kN.m\n", item.result.HogMaximum, -item.result.SagMaximum);
  EXPECT_GT(item.result.HogMaximum, 1.02 * net.result.HogMaximum);
  EXPECT_GT(item.result.SagMaximum, 1.02 * net.result.SagMaximum);
}
} // namespace ult_example

namespace ult_example {
namespace {
// The rules application's ultimate moments of an item (kN.m, sagging
// negative): imported and calculated as it does, on the net section.
std::pair<double, double> rulesApplicationUltimate(const std::string& database, std::uint32_t item)
{
  SM::clean();
  ML_Tracklog::ReleaseInstance();
  std::pair<double, double> moments{0.0, 0.0};
  {
    SM_Tech_Ship ship;
    {
      AsyncExceptionEnabler traps;
      Filter_KE2(database, &ship).Load(item);
    }
    // The hull girder steps alone: the local checks need what an old
    // database does not carry (the side frames' material).
    KVB_CalcOptions options;
    for (bool* local : {&options.myb_CalcPlating, &options.myb_CalcLongStiffeners, &options.myb_CalcTransStiffeners, &options.myb_CalcFatigue,
                        &options.myb_CalcMinThickness, &options.mybCalcGeomCheckGross, &options.mybCalcYieldCheckGross,
                        &options.mybCalcShearCheckGross, &options.mybCalcGeomCheckNet, &options.mybCalcYieldCheckNet, &options.mybCalcShearCheckNet})
      *local = false;
    {
      TrapScope traps;
      KVB_RulesOverallManager(options, &ship, 0).Start_Calc();
    }
    const SM_Tech_SectionUltResults& u = ship.getSectionList().front()->results()->myUltimate;
    moments = {u.myM_UH, u.myM_US};
  }
  SM::clean();
  ML_Tracklog::ReleaseInstance();
  return moments;
}
} // namespace

// Sections on which the hogging run once lost its equilibrium past the
// peak: both moments are found, below the fully plastic moment of the same
// elements, and within 15 % of the rules application's for the same item
// (the two element models differ by 5 to 14 % where both were found).
TEST_F(UltExample, OrdinarySectionsFindBothMomentsNearTheRulesApplications)
{
  ScratchDir folder;
  const std::string zoneless = exampleWithoutZoneHeights(folder.path());
  const std::string converted = std::string(VH_RULE_TEST_DATA_DIR) + "/old_example_converted.ke2";
  // The rules application stops on the converted items in its own
  // ultimate strength step ("Alarm: tensile stress in Calc_sigma_CR5"):
  // they are held against their plastic moment alone.
  const struct
  {
    const char* name;
    std::string database;
    int item;
    bool rulesApplication;
  } sections[] = {{"the example without zone heights", zoneless, 1, true},
                  {"the old example converted, item 1", converted, 1, false},
                  {"the old example converted, item 2", converted, 2, false},
                  {"a Handysize bulk carrier typed from nothing", std::string(VH_RULE_TEST_DATA_DIR) + "/handysize_bulk_carrier.ke2", 1, true}};
  for (const auto& c : sections) {
    SCOPED_TRACE(c.name);
    ExampleUltRun run(c.database, c.item);
    const double mp = plasticMoment(run.model(), run.bsd);
    run.compute();
    const Ergon2000::TY_UltResult& r = run.result;
    ASSERT_EQ(r.HogLastStep, 100);
    ASSERT_EQ(r.SagLastStep, 100);
    EXPECT_EQ(r.status_hogging_after_ultimate_bending_moment, 1);
    EXPECT_EQ(r.status_sagging_after_ultimate_bending_moment, 1);
    KespRule::CManagerGlo::UltimateStrengthCheck(r, run.run.Global, run.section, run.options);
    const KespRule::HullGirderCheck& check = run.run.Global.Check;
    EXPECT_TRUE(check.UltFound[1]);
    EXPECT_TRUE(check.UltFound[2]);
    EXPECT_EQ(check.UltCause[1], "");
    EXPECT_EQ(check.UltCause[2], "");
    EXPECT_LT(r.HogMaximum, mp);
    EXPECT_LT(r.SagMaximum, mp);
    std::printf("%s: plastic %.0f, ultimate hogging %.0f, sagging %.0f kN.m\n", c.name, mp, r.HogMaximum, r.SagMaximum);
    if (!c.rulesApplication)
      continue;
    const auto [hog, sag] = rulesApplicationUltimate(c.database, std::uint32_t(c.item));
    std::printf("  rules application: hogging %.0f, sagging %.0f kN.m\n", hog, -sag);
    EXPECT_NEAR(r.HogMaximum, hog, 0.15 * hog);
    EXPECT_NEAR(r.SagMaximum, -sag, 0.15 * -sag);
  }
}
} // namespace ult_example

namespace ult_example {
namespace {
using namespace Ergon2000;

// One run of Ergon's procedure walked step by step with its own trials, as
// the procedure walks it, for what the result record does not keep: each
// step's axial strain and whether it needed the bracketing.
struct WalkedStep
{
  double kappa = 0.0, eta = 0.0;
  double moment = 0.0; // kN.m, signed
  bool bracketed = false;
};

struct Walk
{
  TY_UltSection section;
  TY_UltOptions options;
  ElementTable elements;
  ErgonTrace trace;
  std::optional<CurveSet> curves;
  std::optional<UltProcedure> procedure;

  Walk(const TY_UltSection& s, const TY_UltOptions& o, const std::string& tracePath)
      : section(s), options(o), elements(buildElements(s, (o.NetScantling & 1) != 0)), trace(tracePath)
  {
    setElementProperties(elements, section.SectionValues);
    curves.emplace(elements);
    curves->chooseFailureModes(elements, trace);
    procedure.emplace(elements, *curves, section, options, trace);
  }

  // The hogging (+1) or sagging (-1) run up to `last`, from the starting
  // axis of step `step` (1/mm).
  std::vector<WalkedStep> run(int sign, double step, int last)
  {
    UltProcedure& p = *procedure;
    double eta = 0.0, direction = p.startingDirection(2);
    p.setTrial(step, direction, options.Solution, options.Ratio);
    EXPECT_TRUE(p.solveDirection(eta, direction)) << p.failure();
    direction = p.startingDirection(3);
    std::vector<WalkedStep> steps(1);
    for (int i = 1; i <= last; ++i) {
      WalkedStep w;
      w.kappa = sign * i * step;
      p.setTrial(w.kappa, direction, options.Solution, options.Ratio);
      if (!p.solveDirection(eta, direction))
        break;
      w.eta = eta;
      w.bracketed = p.bracketed();
      w.moment = sign * std::hypot(p.verticalMoment(), p.horizontalMoment()) / 1.0e6;
      steps.push_back(w);
    }
    return steps;
  }
};
} // namespace

// Where Newton loses the equilibrium after the peak and the bracketing
// finds it, the moment falls 4 to 8 % in one step. That is the section's
// behaviour, not a wrong root: at that curvature the force balance has no
// zero near the last step's axis any more (its compressed flange softens
// faster than the rest takes up the load, and the balance's minimum there
// stands above zero), so the axis moves to the one equilibrium there is.
// Every bracketed step of these sections is checked so: no sign change of
// the balance between the last step's axial strain and the one found, nor
// as far on the other side; and the curve runs on smoothly from the step
// found, without coming back.
TEST_F(UltExample, StepsFoundByBracketingAreTheSectionsOwnCollapse)
{
  const std::string handysize = std::string(VH_RULE_TEST_DATA_DIR) + "/handysize_bulk_carrier.ke2";
  const std::string converted = std::string(VH_RULE_TEST_DATA_DIR) + "/old_example_converted.ke2";
  const struct
  {
    const char* name;
    std::string database;
    int item;
    int bottomZoneMaterial; // 0: the section's own
    int solution;
    bool net;
  } cases[] = {{"the Handysize, its bottom zone in material 2", handysize, 1, 2, 2, true},
               {"the Handysize, gross, beam-column mode", handysize, 1, 0, 4, false},
               {"the Handysize, gross, flexural-torsional mode", handysize, 1, 0, 5, false},
               {"the old example converted, item 1", converted, 1, 0, 2, true},
               {"the old example converted, item 2, flexural-torsional mode", converted, 2, 0, 5, true}};
  ScratchDir folder;
  int bracketed = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ExampleUltRun run(c.database, c.item, true, [&](SectionRecord& s) {
      if (c.bottomZoneMaterial != 0)
        s.Main.Mat[3] = static_cast<std::int16_t>(c.bottomZoneMaterial);
    });
    run.options.Solution = c.solution;
    run.options.NetScantling = c.net ? SuiteTrue : SuiteFalse;
    run.compute();
    const TY_UltResult& r = run.result;
    ASSERT_EQ(r.HogLastStep, StepCount);
    KespRule::CResult::UltSectionModel model = run.model();
    KespRule::CResult::FillSectionValues(run.section, run.bsd, run.run, c.net, model.Values);
    KespRule::CResult::ConvertUnits(model);
    const TY_UltSection section = KespRule::CResult::ErgonSection(model);
    const double step = double(r.CurvatureMax) / StepCount;
    TrapScope traps;
    Walk walk(section, run.options, (folder.path() / "walk33").string());
    const std::vector<WalkedStep> steps = walk.run(+1, step, r.HogLastStep);
    ASSERT_EQ(int(steps.size()) - 1, r.HogLastStep);
    // A second procedure, so that looking at the balance leaves the walk's
    // trials as they were.
    Walk look(section, run.options, (folder.path() / "look33").string());
    int here = 0;
    for (int i = 1; i <= r.HogLastStep; ++i) {
      // The walk is the procedure's own, its curvature step taken from the
      // record's Single.
      EXPECT_NEAR(steps[std::size_t(i)].moment, r.HogMoment[std::size_t(i)], 1e-5 * r.HogMaximum) << i;
      if (!steps[std::size_t(i)].bracketed || i < 2)
        continue;
      ++here;
      SCOPED_TRACE(testing::Message() << "step " << i);
      const double from = steps[std::size_t(i - 1)].eta, to = steps[std::size_t(i)].eta;
      look.procedure->setTrial(steps[std::size_t(i)].kappa, look.procedure->startingDirection(3), c.solution, 0.0);
      const double atLast = look.procedure->forceBalance(from);
      EXPECT_GT(std::fabs(atLast), 100.0 * 1.0e-4) << "no equilibrium left at the last step's axis";
      for (int k = 1; k < 200; ++k) {
        const double towards = look.procedure->forceBalance(from + (to - from) * k / 200.0);
        const double away = look.procedure->forceBalance(from - (to - from) * k / 200.0);
        EXPECT_EQ(towards > 0.0, atLast > 0.0) << "an equilibrium nearer the last one, at " << k;
        EXPECT_EQ(away > 0.0, atLast > 0.0) << "an equilibrium as near on the other side, at " << k;
      }
      // The curve goes on from the step found: no step back up to where it
      // fell from, each following step within the fall of an ordinary one.
      for (int j = i + 1; j <= std::min(i + 4, r.HogLastStep); ++j) {
        EXPECT_LT(r.HogMoment[std::size_t(j)], r.HogMoment[std::size_t(i - 1)]) << j;
        EXPECT_LT(std::fabs(r.HogMoment[std::size_t(j)] - r.HogMoment[std::size_t(j - 1)]), 0.03 * r.HogMaximum) << j;
      }
      std::printf("%s, step %d found by bracketing: %.0f -> %.0f kN.m (%.1f %%), balance at the last axis %.3f N/mm2\n", c.name, i,
                  double(r.HogMoment[std::size_t(i - 1)]), double(r.HogMoment[std::size_t(i)]),
                  100.0 * (r.HogMoment[std::size_t(i)] / r.HogMoment[std::size_t(i - 1)] - 1.0), atLast);
    }
    EXPECT_GE(here, 1) << "the case brackets a step";
    bracketed += here;
    // The run's judgement: a collapse that the next steps follow down is a
    // maximum passed.
    EXPECT_EQ(r.status_hogging_before_ultimate_bending_moment, 1);
  }
  EXPECT_GE(bracketed, int(std::size(cases)));
}
} // namespace ult_example
