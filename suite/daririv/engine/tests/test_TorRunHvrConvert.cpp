// The torsion model of the example database (holds on items 2 and 1) as the
// input of the global analysis, what refuses a run, and the run itself.

#include "DaririvRunner.h"
#include "FIke2.h"
#include "Hvr32Global.h"
#include "MCompute.h"
#include "MHyperShared.h"
#include "ScratchDir.h"
#include "TorRunHvr.h"
#include "WinPrompts.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <gtest/gtest.h>
#include <sstream>

namespace {
// Checks the path from a loaded hold model to stored torsion results: conversion to the beam
// model, refusal of unusable models, the analysis itself and the command-line driver around it.
// The tests share one const state read from the example database, so a test that spoils or runs a
// model works on its own copy. Conversion tests go through torRunConvert, the later ones through
// RunRefusal, RunDaririv or the driver's Execute. Model arrays such as Holds, Panels and LongBeams
// count from 1 and leave entry 0 aside, whereas the converted beam and its sections are stored
// from 0.
const std::string TorRunExampleDatabase = VH_EXAMPLES_DIR "/bulk_carrier.ke2";
const std::string TorRunBulbFolder = VH_BULB_TABLE_DIR "/";

// Item 3 of the example with its holds' sections read, loaded once.
const Daririv::ProgramState& torRunExampleState()
{
  // A function-local static is initialised on the first call, so the database is read once for all
  // tests. The lambda returns a value, which rules out ASSERT_TRUE here: a failed load is reported
  // but the state is still handed out, and the tests that follow fail on it too.
  static const Daririv::ProgramState state = [] {
    Daririv::ProgramState s;
    std::string error;
    EXPECT_TRUE(DaririvRunner::LoadModel(TorRunExampleDatabase, 3, s, error)) << error;
    return s;
  }();
  return state;
}

// What one conversion gives. The numbers in beam.HoldSection count from 1, so section number n is
// sections[n - 1]. The fault text is what the tests print when ok is false.
struct TorRunConverted
{
  Hvr32::TY_BeamModel beam;
  std::vector<Hvr32::TY_ThinWallSection> sections;
  Hvr32::HvrGlobalInput input;
  std::string fault;
  bool ok = false;
};

// Takes the ship record by value, so that nothing done to it here reaches the shared state.
// Young's modulus and the bulb table are set up before ConvertModel, which receives both.
TorRunConverted torRunConvert(const DaririvModel& model, BsdRecord bsd)
{
  TorRunConverted c;
  CRuleKernel::SetYoungModulus(bsd);
  BulbTable bulbs;
  FIBulbData::LoadBulbData(bulbs, bsd, TorRunBulbFolder);
  c.ok = TorRunHvr::ConvertModel(model, c.beam, c.sections, c.input, bulbs, bsd, c.fault);
  return c;
}

// Looks at 8 kinds of result at 50 stations for 3 load cases, all counted from 1; index 0 of each
// dimension is left out. One NaN or infinity is enough to fail.
bool torRunAllFinite(const TorResults& r)
{
  for (std::size_t kind = 1; kind <= 8; ++kind)
    for (std::size_t k = 1; k <= 50; ++k)
      for (std::size_t c = 1; c <= 3; ++c)
        if (!std::isfinite(r.Values[kind][k][c]))
          return false;
  return true;
}

// Message boxes answered at once, the message list emptied.
class TorRunTest : public ::testing::Test
{
protected:
  void SetUp() override { MHyperShared::ResetMainWindow(); }
  // Being a member, it is constructed before SetUp runs and lives until the test is over.
  WinPrompts::ConsolePrompts prompts{"test: "};
};
} // namespace

TEST_F(TorRunTest, TheExampleModelBecomesTheBeamModel)
{
  const Daririv::ProgramState& state = torRunExampleState();
  const TorRunConverted c = torRunConvert(state.Model, state.Bsd);
  ASSERT_TRUE(c.ok) << c.fault;
  EXPECT_EQ(c.beam.NHolds, 2);
  EXPECT_EQ(c.beam.NSect, 2);
  EXPECT_EQ(c.beam.HoldSection, (std::vector<std::int16_t>{1, 2}));
  // Two holds need three stations, the shared limit counted once. Both holds are 27.72 m long:
  // 66.92 + 27.72 = 94.64, and 94.64 + 27.72 = 122.36.
  ASSERT_EQ(c.beam.Stations.size(), 3u);
  EXPECT_NEAR(c.beam.Stations[0], 66.92f, 1e-4f);
  EXPECT_NEAR(c.beam.Stations[1], 94.64f, 1e-4f);
  EXPECT_NEAR(c.beam.Stations[2], 122.36f, 1e-4f);
  // The aft end is held in all seven components and the fore end in the seventh alone. This is
  // what makes the hull a cantilever, on which the comparison with the rule curves in the run test
  // rests.
  EXPECT_EQ(c.beam.AftCodes, (std::array<std::int16_t, 7>{1, 1, 1, 1, 1, 1, 1}));
  EXPECT_EQ(c.beam.ForeCodes, (std::array<std::int16_t, 7>{0, 0, 0, 0, 0, 0, 1}));
  // Item 2 is a half section, item 1 a whole one.
  EXPECT_EQ(c.sections[0].FullSection, 0);
  EXPECT_EQ(c.sections[1].FullSection, 1);
  EXPECT_EQ(c.beam.Holds[0].Reserved1, (std::array<std::int16_t, 2>{2, 1}));
  EXPECT_EQ(c.beam.Holds[1].Reserved1, (std::array<std::int16_t, 2>{1, 1}));

  // Hold No.4: one elongation node, taken for both corners, at the hatch
  // corner (7.73, 20.0).
  const Hvr32::TY_BeamHold& h1 = c.beam.Holds[0];
  // Node numbers count from 1 and 0 means no point. The assertion has to come before the lookup
  // below, since 0 - 1 cast to size_t would index far outside the nodes.
  ASSERT_GT(h1.DiagNode1, 0);
  EXPECT_EQ(h1.DiagNode2, h1.DiagNode1);
  const auto& corner = c.sections[0].Nodes[static_cast<std::size_t>(h1.DiagNode1 - 1)];
  EXPECT_NEAR(corner.Y, 7.73f, 1e-3f);
  EXPECT_NEAR(corner.Z, 20.0f, 1e-3f);
  // Hold No.5: the two hatch corners, on either side.
  const Hvr32::TY_BeamHold& h2 = c.beam.Holds[1];
  ASSERT_GT(h2.DiagNode1, 0);
  ASSERT_GT(h2.DiagNode2, 0);
  EXPECT_NE(h2.DiagNode1, h2.DiagNode2);
  // In a whole section the two corners mirror each other about the centreline, so their Y values
  // differ in sign alone.
  EXPECT_NEAR(c.sections[1].Nodes[static_cast<std::size_t>(h2.DiagNode1 - 1)].Y,
              -c.sections[1].Nodes[static_cast<std::size_t>(h2.DiagNode2 - 1)].Y, 1e-3f);

  // Girders: the coamings and the beams with their models.
  EXPECT_EQ(h1.NLong, 1);
  EXPECT_EQ(h2.NLong, 2);
  EXPECT_NEAR(h1.LongGirders[0].Z, 21.6f, 1e-4f);
  EXPECT_NEAR(h1.LongGirders[0].Area, 0.032f, 1e-6f);
  // The model keeps the efficiency in percent, the beam model as a fraction: 80 would become 0.8.
  // LongBeams[1] of the model is LongGirders[0] of the beam.
  EXPECT_FLOAT_EQ(h1.LongGirders[0].Efficiency, state.Model.Holds[1].LongBeams[1].Eff / 100.0f);
  EXPECT_EQ(h1.NTrans, 1);
  EXPECT_EQ(h2.NTrans, 3);
  // PropsIndex counts from 1 into GirderProps, so 2 here means GirderProps[1], the last of the two
  // entries.
  EXPECT_EQ(h1.TransGirders[0].PropsIndex, 2);
  EXPECT_EQ(h2.TransGirders[0].PropsIndex, 1);
  for (const auto* hold : {&h1, &h2})
    for (std::size_t k = 0; k < static_cast<std::size_t>(hold->NTrans); ++k) {
      // A transverse girder needs a section point at both ends; 0 would mean that its node was not
      // found in the converted section.
      EXPECT_GT(hold->TransGirders[k].Node1, 0) << k;
      EXPECT_GT(hold->TransGirders[k].Node2, 0) << k;
      EXPECT_FLOAT_EQ(hold->TransGirders[k].Coefficient, 0.7f);
    }
  ASSERT_EQ(c.beam.GirderProps.size(), 2u);
  EXPECT_NEAR(c.beam.GirderProps[0].Inertia, 0.0214f, 1e-6f);
  EXPECT_NEAR(c.beam.GirderProps[0].ShearArea, 0.0362f, 1e-6f);
  EXPECT_NEAR(c.beam.GirderProps[0].TorsionConstant, 0.0437f, 1e-6f);

  // The stations and the loads.
  EXPECT_EQ(c.input.NOut, 50);
  // The first station lies 1 % of the hold's length inside its aft end: 0.01 · 27.72 = 0.2772 m.
  EXPECT_NEAR(c.input.XOut[0], 66.92f + 0.2772f, 1e-3f);
  EXPECT_EQ(c.beam.NSegment, 50);
  EXPECT_EQ(c.beam.NLoadCase, 3);
  // The analysis's own input check has the last word: an empty text means that it finds no fault
  // in the converted model.
  EXPECT_EQ(Hvr32::globalInputFault(c.beam, c.sections, c.input), "");
}

TEST_F(TorRunTest, HoldsOnOneSectionShareItsConversion)
{
  // Holds are matched by the database item of their section, wherever it
  // lies in the database; a section not from the database is its hold's own.
  struct Case
  {
    std::int16_t first, second, third;
    std::int16_t sections;
    std::vector<std::int16_t> holdSection;
  };
  // Sections are numbered in the order in which holds first use them. With 21, 40, 21 the first
  // hold makes section 1, the second makes section 2, and the third finds 21 again and takes 1.
  // Item 0 stands for a section not from the database, so three zeros give three sections although
  // the records are identical.
  const Case cases[] = {
      {1, 1, 1, 1, {1, 1, 1}},
      {21, 21, 21, 1, {1, 1, 1}},
      {21, 40, 21, 2, {1, 2, 1}},
      {0, 0, 0, 3, {1, 2, 3}},
  };
  for (const Case& e : cases) {
    DaririvModel model = torRunExampleState().Model;
    // All three holds get the same section record, so the item number is the one thing that can
    // tell their sections apart.
    model.Holds[1].Section = model.Holds[2].Section;
    model.Holds.push_back(model.Holds[2]);
    // The added hold starts where the one before it ends and has a positive length, which keeps
    // the x limits acceptable.
    model.Holds[3].Xst = model.Holds[2].Xend;
    model.Holds[3].Xend = model.Holds[3].Xst + 20.0f;
    model.Holds[1].SectionNo = e.first;
    model.Holds[2].SectionNo = e.second;
    model.Holds[3].SectionNo = e.third;
    const TorRunConverted c = torRunConvert(model, torRunExampleState().Bsd);
    ASSERT_TRUE(c.ok) << c.fault;
    EXPECT_EQ(c.beam.NSect, e.sections) << e.first << " " << e.second << " " << e.third;
    EXPECT_EQ(c.sections.size(), static_cast<std::size_t>(e.sections));
    EXPECT_EQ(c.beam.HoldSection, e.holdSection) << e.first << " " << e.second << " " << e.third;
  }
}

TEST_F(TorRunTest, NodesFindTheirPointInTheConvertedSection)
{
  const Daririv::ProgramState& state = torRunExampleState();
  const TorRunConverted c = torRunConvert(state.Model, state.Bsd);
  ASSERT_TRUE(c.ok);
  const SectionRecord& section = state.Model.Holds[2].Section; // item 1
  const Hvr32::TY_ThinWallSection& record = c.sections[1];
  const NodeRecord& hatch = section.Panels[4].Nodes[2];
  // The reference {4, 2} is panel 4, node 2. The result is a node number counted from 1 in the
  // converted section, found by position, or 0 when no point lies there.
  const std::int16_t k = TorRunHvr::NodeToSectionPoint(section, {4, 2}, record);
  ASSERT_GT(k, 0);
  EXPECT_NEAR(record.Nodes[static_cast<std::size_t>(k - 1)].Y, hatch.y, 1e-3f);
  struct Case
  {
    NodeRef node;
    bool found;
  };
  // A zero panel, a zero node and numbers past the end of either array must all give 0 rather than
  // read outside the section.
  const Case cases[] = {{{0, 0}, false}, {{4, 0}, false}, {{0, 2}, false}, {{99, 1}, false}, {{4, 99}, false}, {{4, 2}, true}};
  for (const Case& e : cases)
    EXPECT_EQ(TorRunHvr::NodeToSectionPoint(section, e.node, record) > 0, e.found) << e.node.Ipan << "," << e.node.Inod;
  // Within 0.001 m it is the same point, beyond it none.
  SectionRecord moved = section;
  // Just the copy moves while the converted record stays put. The shifts add up: 0.0008 m is still
  // within the tolerance, and 0.0008 + 0.01 = 0.0108 m is beyond it.
  moved.Panels[4].Nodes[2].y += 0.0008f;
  EXPECT_EQ(TorRunHvr::NodeToSectionPoint(moved, {4, 2}, record), k);
  moved.Panels[4].Nodes[2].y += 0.01f;
  EXPECT_EQ(TorRunHvr::NodeToSectionPoint(moved, {4, 2}, record), 0);
}

TEST_F(TorRunTest, RefusalsNameTheHoldAndTheBeam)
{
  // Each case damages a fresh copy of the good model in one way. The spoilers capture nothing,
  // which lets the lambdas convert to plain function pointers. The expected text is searched for
  // within the refusal, so other faults may stand beside it.
  struct Case
  {
    const char* expected;
    void (*spoil)(DaririvModel&);
  };
  const Case cases[] = {
      {"The model has no hold", [](DaririvModel& m) { m.Holds.clear(); }},
      {"Section No.5 midship not found !",
       [](DaririvModel& m) {
         // The message quotes the section's name, so the test sets a known one along with the
         // cleared flag.
         m.Holds[2].SectionLoaded = SuiteFalse;
         m.Holds[2].SectionName = "No.5 midship";
       }},
      {"No section data for Hold 2", [](DaririvModel& m) { m.Holds[2].Section = SectionRecord{}; }},
      {"Bad x limit for Hold 1", [](DaririvModel& m) { m.Holds[1].Xend = m.Holds[1].Xst + 0.0005f; }},
      {"No start node for Beam 2 in Hold 2",
       [](DaririvModel& m) {
         m.Holds[2].TransBeams[2].StartNode = {0, 0};
       }},
      {"No beam model 3 for Beam 1 in Hold 1", [](DaririvModel& m) { m.Holds[1].TransBeams[1].Model = 3; }},
      {"No point for the elongation of the hatchway diagonal in Hold 2: choose it in the Transverse beam window, under \"Point to "
       "calculate the elongation of the hatchway diagonal\"",
       [](DaririvModel& m) { m.Holds[2].ElongNode1 = NodeRef{}; }},
      {"Hold 2 has 4 transverse beams, at most 3", [](DaririvModel& m) { m.Holds[2].TransBeams.push_back(m.Holds[2].TransBeams[1]); }},
      {"Hold 1 has 4 longitudinal beams, at most 3", [](DaririvModel& m) { m.Holds[1].LongBeams.resize(5, m.Holds[1].LongBeams[1]); }},
      {"The model has 20 holds, at most 19 can be calculated",
       [](DaririvModel& m) {
         // A size of 21 is entry 0 plus 20 holds, one over the limit. The copies keep the first
         // hold's section number, so the number of different sections stays within its own limit.
         while (m.Holds.size() < 21) {
           DaririvHold next = m.Holds[1];
           // Chaining each copy to the end of the last hold keeps every x limit valid, so the
           // count is what gets refused.
           next.Xst = m.Holds.back().Xend;
           next.Xend = next.Xst + 5.0f;
           m.Holds.push_back(next);
         }
       }},
      {"The holds have 20 different sections, at most 19 can be calculated",
       [](DaririvModel& m) {
         while (m.Holds.size() < 21) {
           DaririvHold next = m.Holds[1];
           // The size runs from 3 to 20 as holds are added, giving the numbers 23 to 40. These 18
           // and the example's own items 2 and 1 make 20 different sections.
           next.SectionNo = static_cast<std::int16_t>(20 + m.Holds.size());
           next.Xst = m.Holds.back().Xend;
           next.Xend = next.Xst + 5.0f;
           m.Holds.push_back(next);
         }
       }},
      {"The abscissa 250 m of the container torque is outside 0 to",
       [](DaririvModel& m) {
         m.CtnIsUser = SuiteTrue;
         m.XUser = 250.0f;
       }},
      {"The abscissa -1 m of the container torque is outside 0 to",
       [](DaririvModel& m) {
         m.CtnIsUser = SuiteTrue;
         m.XUser = -1.0f;
       }},
  };
  const Daririv::ProgramState& state = torRunExampleState();
  // The undamaged model is accepted, so a refusal below comes from what the case changed.
  EXPECT_EQ(TorRunHvr::RunRefusal(state), "");
  for (const Case& c : cases) {
    DaririvModel model = state.Model;
    c.spoil(model);
    const std::string why = TorRunHvr::RunRefusal(model, state.Bsd);
    EXPECT_NE(why.find(c.expected), std::string::npos) << c.expected << "\n got: " << why;
  }
  // Every fault is said, one a line.
  DaririvModel both = state.Model;
  both.Holds[1].Xend = both.Holds[1].Xst;
  both.Holds[2].TransBeams[1].StartNode = {0, 0};
  // Faults come in hold order, parted by a newline with none after the last.
  EXPECT_EQ(TorRunHvr::RunRefusal(both, state.Bsd), "Bad x limit for Hold 1\nNo start node for Beam 1 in Hold 2");
}

TEST_F(TorRunTest, TheExampleRunsAndItsHullIsACantilever)
{
  Daririv::ProgramState state = torRunExampleState();
  // The rule's container torque is proportional to rows times tiers, here 9 · 4 = 36, so load case
  // 3 has something to carry.
  state.Model.CtnNRow = 9;
  state.Model.CtnNTier = 4;
  ASSERT_TRUE(TorRunHvr::RunDaririv(state, 0, TorRunBulbFolder)) << MHyperShared::mainWindow().Messages.size();
  EXPECT_TRUE(state.Model.HasResults);
  EXPECT_TRUE(state.ResultsUnsaved);
  EXPECT_TRUE(state.RunOutputValid);
  EXPECT_EQ(state.BeamModel.NHolds, 2);
  const TorResults& r = state.Model.TorResults;
  ASSERT_EQ(r.NX, 50);
  // With 25 stations in each of the two equal holds, station 25 is the last of the first hold. It
  // must be the one station marked; the count starts at entry 1.
  EXPECT_EQ(r.aXout[25], 1);
  EXPECT_EQ(std::count(r.aXout.begin() + 1, r.aXout.end(), 1), 1);
  EXPECT_TRUE(torRunAllFinite(r));

  // The rule curves are computed on a copy, leaving the model that holds the run's results as it
  // was.
  DaririvModel rule = state.Model;
  TorRunHvr::ComputeRuleLoads(state.Bsd, rule);
  for (std::size_t c = 1; c <= 2; ++c) {
    // The extremes are the largest and the smallest value, so the peak is the greater of their
    // sizes. The tolerance is 1 % of that peak and not of the local value, which would leave no
    // room where the curve crosses zero.
    const float peak = std::max(std::fabs(rule.RuleShearExtremes[c][1]), std::fabs(rule.RuleShearExtremes[c][2]));
    for (std::size_t k = 1; k <= 50; ++k)
      EXPECT_NEAR(r.Values[2][k][c], rule.RuleShearForce[k][c], 0.01f * peak) << "case " << c << " station " << k;
  }
  // The hatch openings leave the holds' sections open, their torque mostly
  // warping torque: the total torque is still the one applied beyond each
  // station, as in closed tubes (see the physics tests).
  const float peak = rule.RuleTorqueExtremes[3][1];
  // Without a real peak, two curves of zeros would pass the comparison below. That comparison adds
  // kinds 4 and 5 to get the total torque, which the analysis gives with the opposite sign to the
  // rule's.
  ASSERT_GT(peak, 1000.0f);
  for (std::size_t k = 1; k <= 50; ++k)
    EXPECT_NEAR(r.Values[4][k][3] + r.Values[5][k][3], -rule.RuleTorque[k][3], 0.01f * peak) << k;

  // The twist grows from the clamped aft end; the section constants are a
  // Panamax bulk carrier's.
  const ::HvrGlobalOutput& g = state.Model.HvrGlobalOutput;
  // Component 3 of a station is the twist. Its size is compared, since the sign follows the
  // direction of the torque.
  EXPECT_LT(std::fabs(g.Stations[1][3]), std::fabs(g.Stations[50][3]));
  EXPECT_GT(std::fabs(g.Stations[50][3]), 1e-5f);
  EXPECT_LT(std::fabs(g.Stations[50][3]), 0.01f);
  for (std::size_t s = 1; s <= 2; ++s) {
    EXPECT_GT(g.Area[s], 2.0f) << s;
    EXPECT_LT(g.Area[s], 5.0f) << s;
    EXPECT_GT(g.NeutralAxis[s], 5.0f) << s;
    EXPECT_LT(g.NeutralAxis[s], 12.0f) << s;
    EXPECT_GT(g.SaintVenant[s], 0.0f) << s;
    EXPECT_GT(g.InertiaGz[s], g.InertiaGy[s]) << s;
  }
  EXPECT_GT(g.HatchLength[1], 0.0f);
}

TEST_F(TorRunTest, AFailedOrRefusedRunKeepsNoResults)
{
  Daririv::ProgramState state = torRunExampleState();
  // A good run comes first, so that the failing runs below have flags to clear and earlier results
  // to leave alone.
  ASSERT_TRUE(TorRunHvr::RunDaririv(state, 0, TorRunBulbFolder));
  const TorResults before = state.Model.TorResults;

  // A section the conversion cannot take (a material the rule does not
  // know) stops the run rather than analysing what was left of it.
  Daririv::ProgramState bad = state;
  SectionRecord& section = bad.Model.Holds[2].Section;
  for (std::size_t p = 1; p < section.Panels.size(); ++p)
    for (std::size_t s = 1; s < section.Panels[p].Strakes.size(); ++s)
      section.Panels[p].Strakes[s].Material = 9;
  // Drops the messages of the good run, so that the first one read below belongs to the failing
  // run.
  MHyperShared::ResetMainWindow();
  EXPECT_FALSE(TorRunHvr::RunDaririv(bad, 0, TorRunBulbFolder));
  // The earlier numbers stay in TorResults, so this flag is what says that they no longer count as
  // results of the model.
  EXPECT_FALSE(bad.Model.HasResults);
  EXPECT_FALSE(bad.ResultsUnsaved);
  EXPECT_FALSE(bad.RunOutputValid);
  ASSERT_FALSE(MHyperShared::mainWindow().Messages.empty());
  EXPECT_NE(MHyperShared::mainWindow().Messages.front().find("Hold 2"), std::string::npos);
  EXPECT_EQ(bad.Model.TorResults, before); // nothing of the failed run

  Daririv::ProgramState refused = state;
  refused.Model.Holds[1].Xend = refused.Model.Holds[1].Xst;
  MHyperShared::ResetMainWindow();
  EXPECT_FALSE(TorRunHvr::RunDaririv(refused, 0, TorRunBulbFolder));
  EXPECT_FALSE(refused.Model.HasResults);
  EXPECT_FALSE(refused.RunOutputValid);
  // Comparing the whole list also shows that a refusal is said once, with no further message after
  // it.
  EXPECT_EQ(MHyperShared::mainWindow().Messages, std::vector<std::string>{"Bad x limit for Hold 1"});
}

TEST_F(TorRunTest, SavedResultsReadBackAsTheRunLeftThem)
{
  ScratchDir scratch;
  const std::string copy = (scratch / "torsion.ke2").string();
  // Saving writes into the database, so the run works on a copy and the example stays intact for
  // the other tests.
  std::filesystem::copy_file(TorRunExampleDatabase, copy);
  DaririvRunner::Arguments arguments;
  arguments.Database = copy;
  arguments.Item = 3;
  arguments.Save = true;
  arguments.BulbFolder = TorRunBulbFolder;
  Daririv::ProgramState state;
  std::ostringstream out;
  std::string error;
  ASSERT_EQ(DaririvRunner::Execute(arguments, state, out, error), 0) << error;
  EXPECT_FALSE(state.ResultsUnsaved);
  EXPECT_NE(out.str().find("Load case 3: Non uniform distribution of cargo (containers)"), std::string::npos);
  EXPECT_NE(out.str().find("section 2 (holds 2)"), std::string::npos);

  TorResults read;
  // Reads from the file into a fresh record, so the comparison is between what was stored and what
  // the run left in memory.
  ASSERT_TRUE(FIke2::LoadTorResults(copy, 3, read));
  const TorResults& r = state.Model.TorResults;
  ASSERT_EQ(read.NX, r.NX);
  for (std::size_t k = 1; k <= 50; ++k) {
    EXPECT_NEAR(read.Xout[k], r.Xout[k], 1e-4f) << k;
    EXPECT_EQ(read.aXout[k], r.aXout[k]) << k;
    // The tolerance has a part relative to the value and a fixed one: 20000 may be off by about
    // 0.2, while a value of 0 still gets 0.000001.
    for (std::size_t kind = 1; kind <= 8; ++kind)
      for (std::size_t c = 1; c <= 3; ++c)
        EXPECT_NEAR(read.Values[kind][k][c], r.Values[kind][k][c], 1e-5f * std::fabs(r.Values[kind][k][c]) + 1e-6f);
  }
  // The rest of the model is as it was.
  DaririvModel original, saved;
  // The example, which this test never writes to, is the reference for what saving results must
  // leave unchanged.
  FIke2::ReadDaririv(TorRunExampleDatabase, 3, original);
  FIke2::ReadDaririv(copy, 3, saved);
  EXPECT_EQ(saved.Holds.size(), original.Holds.size());
  EXPECT_EQ(saved.Name, original.Name);
  EXPECT_EQ(saved.BeamModels, original.BeamModels);
}

TEST_F(TorRunTest, TheDriverSaysWhatItCannotDo)
{
  struct Case
  {
    std::vector<std::string> args;
    bool parsed;
  };
  // Parsing needs a database and one item number from 1 up. A missing item, 0, trailing letters as
  // in 3x, an unknown option and a second number are each refused.
  const Case cases[] = {
      {{"db.ke2", "3"}, true},   {{"/mil", "db.ke2", "3", "--save"}, true}, {{"db.ke2"}, false},           {{"db.ke2", "0"}, false},
      {{"db.ke2", "3x"}, false}, {{"db.ke2", "3", "--print"}, false},       {{"db.ke2", "3", "4"}, false},
  };
  for (const Case& c : cases) {
    DaririvRunner::Arguments parsed;
    std::string error;
    EXPECT_EQ(DaririvRunner::Parse(c.args, parsed, error), c.parsed) << c.args.size();
  }
  DaririvRunner::Arguments military;
  std::string error;
  ASSERT_TRUE(DaririvRunner::Parse({"/mil", "db.ke2", "3", "--save"}, military, error));
  EXPECT_TRUE(military.Military);
  EXPECT_TRUE(military.Save);
  EXPECT_EQ(military.Item, 3);

  // Item 4 is a bulkhead arrangement: bad input, 1. A model the run refuses:
  // 2, with the reason.
  ScratchDir scratch;
  const std::string copy = (scratch / "refused.ke2").string();
  std::filesystem::copy_file(TorRunExampleDatabase, copy);
  DaririvRunner::Arguments arguments;
  arguments.Database = copy;
  arguments.Item = 4;
  arguments.BulbFolder = TorRunBulbFolder;
  Daririv::ProgramState state;
  std::ostringstream out;
  EXPECT_EQ(DaririvRunner::Execute(arguments, state, out, error), 1);
  DaririvModel model;
  FIke2::ReadDaririv(copy, 3, model);
  // A hold of zero length is written into the copy before the driver runs, because Execute loads
  // the model from the database itself.
  model.Holds[2].Xend = model.Holds[2].Xst;
  FIke2::SaveDaririv(copy, model, 3, false, false);
  arguments.Item = 3;
  // A fresh state keeps anything left by the failed load of item 4 out of this run.
  Daririv::ProgramState refused;
  EXPECT_EQ(DaririvRunner::Execute(arguments, refused, out, error), 2);
  EXPECT_EQ(error, "Bad x limit for Hold 2");
}

TEST_F(TorRunTest, ASectionTooBigToConvertStopsTheRun)
{
  // The first stiffener group of hold No.5's section crowded with 800
  // stiffeners 5 mm apart: more nodes than the analysis takes.
  Daririv::ProgramState state = torRunExampleState();
  SectionRecord& section = state.Model.Holds[2].Section;
  StiffGroupRecord* group = nullptr;
  // The loop ends at the first panel that has a group beyond entry 0. The pointer leads into the
  // state's own section, so the changes below reach the model that is run.
  for (std::size_t p = 1; p < section.Panels.size() && !group; ++p)
    if (section.Panels[p].Groups.size() > 1)
      group = &section.Panels[p].Groups[1];
  ASSERT_NE(group, nullptr);
  group->Spac = 0.005f;
  group->Nstiff = 800;
  // 801 entries are entry 0 plus 800 stiffeners, the added ones copies of the first, so that the
  // array agrees with Nstiff.
  group->Stiffeners.resize(801, group->Stiffeners[1]);
  // Has to follow the edits, so that the section is computed with the crowded group.
  MCompute::ComputeSection(section, state.Bsd);
  const TorResults before = state.Model.TorResults;
  EXPECT_FALSE(TorRunHvr::RunDaririv(state, 0, TorRunBulbFolder));
  EXPECT_FALSE(state.Model.HasResults);
  EXPECT_FALSE(state.RunOutputValid);
  EXPECT_EQ(state.Model.TorResults, before);
  // The message counts holds as the model does: hold No.5 of the ship is Hold 2 here.
  EXPECT_EQ(MHyperShared::mainWindow().Messages, std::vector<std::string>{"The section of Hold 2 cannot be converted"});
}
