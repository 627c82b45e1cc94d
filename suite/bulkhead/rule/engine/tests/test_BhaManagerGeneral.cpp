// The calculation manager: the order of its steps, the safety factor kind
// of the ship, the result commands a run enables, the bulkheads it works on,
// and whole runs on a small arrangement and on the example's.

#include "BhaManagerGeneral.h"
#include "BhaResultSummary.h"
#include "FIke2.h"
#include "FiBSD2000.h"
#include "KernelFixtures.h"
#include "MHyperShared.h"
#include "SeptruleHost.h"
#include "SeptruleRunner.h"
#include "SuiteProgram.h"
#include "WinPrompts.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

using namespace Septrule;

namespace {
// Tests CManagerGeneral from its small decisions up to whole calculations. The builders here make
// a ship, an arrangement and run options; ManagerTest::compute passes them to the manager and
// keeps the status texts and messages, while RecordingHost notes what the manager asks of the
// program. Later tests go through SeptruleRunner instead, on the example database or on copies of
// it changed for the test. Host, program state, main window and bulb folder are global, so the
// fixture sets them before a test and puts them back afterwards. Record lists count from 1, with
// slot 0 unused.
NodeRecord bhNode(float y, float z, std::int32_t curve = NodeShape::Straight)
{
  NodeRecord n;
  n.y = y;
  n.z = z;
  n.Shape.Cur = curve;
  return n;
}

// The small bulkhead every whole run is judged by: 0.8 m by 6 m from z 20,
// a horizontal primary member at z 23, a flat bar 150 x 12 at y 0.4 with
// both ends fixed, one band with a 12 mm strake, the default compartments.
BulkheadRecord smallBulkhead(const std::string& name = "BH 1")
{
  BulkheadRecord b;
  b.Name = name;
  // HV 1 makes the stiffeners vertical, so their Pos is a y; with HV 0 they are horizontal and Pos
  // is a z. The primary member below has its own HV.
  b.HV = 1;
  b.Side = 0; // the stiffeners in the fore compartment (side 1)
  // The outline is closed by repeating its first corner as the last node, and the starting node
  // carries the FirstNode mark.
  b.Outline = {NodeRecord{}, bhNode(0, 20, NodeShape::FirstNode), bhNode(0.8f, 20), bhNode(0.8f, 26), bhNode(0, 26), bhNode(0, 20)};
  PrimaryMemberRecord member;
  member.Pos = 23.0f;
  member.HV = 0;
  b.Members = {PrimaryMemberRecord{}, member};
  SecondaryStiffRecord s;
  s.Pos = 0.4f;
  s.Material = 1;
  s.Scant = {1, 150.0f, 12.0f, 0.0f, 0.0f};
  s.Brackets[1].Fixed = SuiteTrue;
  s.Brackets[2].Fixed = SuiteTrue;
  b.Stiffeners = {SecondaryStiffRecord{}, s};
  BhaStrakeRecord strake;
  // y is where the strake ends, just as z is the top of its band; the start comes from the strake
  // or band before it. One strake to 0.8 in one band to 26 therefore covers the whole outline.
  strake.y = 0.8f;
  strake.Th = 12.0f;
  strake.Material = 1;
  StrakeBandRecord band;
  band.z = 26.0f;
  band.Strakes = {BhaStrakeRecord{}, strake};
  b.Bands = {StrakeBandRecord{}, band};
  return b;
}

BhaRecord arrangement(int bulkheads)
{
  BhaRecord bha;
  bha.Name = "Small";
  bha.X = 100.0f;
  // With a count of 0 only the unused slot 0 remains, which is the valid form of an empty
  // arrangement.
  bha.Bulkheads.assign(1, BulkheadRecord{});
  for (int b = 1; b <= bulkheads; ++b)
    bha.Bulkheads.push_back(smallBulkhead("BH " + std::to_string(b)));
  return bha;
}

// The example bulk carrier with mild steel (k 1) as its first material.
BsdRecord mildSteelShip()
{
  BsdRecord bsd = exampleBulkCarrier();
  bsd.MatProps[1][1] = 235.0f;
  return bsd;
}

BhaRunOptions options(int bulkheads, bool plate, bool stiffeners, bool renewal = false)
{
  BhaRunOptions run;
  run.Compute[1] = plate;
  run.Compute[2] = stiffeners;
  run.Compute[3] = renewal;
  // One flag per bulkhead plus slot 0, so bulkhead numbers index the list directly. Slot 0 is
  // cleared because no bulkhead stands behind it.
  run.Chosen.assign(static_cast<std::size_t>(bulkheads + 1), true);
  run.Chosen[0] = false;
  return run;
}

// What the manager asks of the program, in order.
class RecordingHost : public SeptruleHost
{
public:
  void EnableResults(const BhaRunOptions& run) override
  {
    calls.push_back("EnableResults");
    // A copy is kept, so a test can compare the options as they were at the time of the call.
    enabled = run;
  }
  void RefreshAll() override { calls.push_back("RefreshAll"); }

  std::vector<std::string> calls;
  BhaRunOptions enabled;
};

// Gives each test a fresh program state and a recording host. The host is a member of the fixture
// while the program holds only its address, so TearDown has to withdraw it before the fixture is
// destroyed.
class ManagerTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    SuiteProgram::state() = {};
    SuiteProgram::state().Title = "Septrule";
    MHyperShared::ResetMainWindow();
    SetHost(&host);
    // The folder is handed over with its closing slash, as in the runner tests below.
    CManagerGeneral::SetBulbFolder(VH_BULB_TABLE_DIR "/");
  }
  void TearDown() override
  {
    SetHost(nullptr);
    CManagerGeneral::SetBulbFolder("");
    MHyperShared::ResetMainWindow();
    SuiteProgram::state() = {};
  }

  // Runs the manager and keeps the status texts it showed.
  void compute(BsdRecord& bsd, BhaRecord& bha, BhaResults& results)
  {
    MessageRecorder recorder;
    // The observer appends to statuses, which is not cleared between calls, whereas messages is
    // replaced after each run. A test that calls compute twice sees the status texts of both runs.
    recorder.setStatusObserver([this](const std::string& status) { statuses.push_back(status); });
    // The as-built reference is copied first because the manager receives the arrangement by a
    // changeable reference. The reference thus equals the arrangement as it was handed in.
    const BhaRecord asBuilt = bha;
    CManagerGeneral::Compute(bsd, bha, results, asBuilt);
    messages = recorder.messages();
  }

  // The texts appear in this order (other status texts may come between).
  bool inOrder(const std::vector<std::string>& texts) const
  {
    auto at = statuses.begin();
    for (const std::string& text : texts) {
      at = std::find(at, statuses.end(), text);
      if (at == statuses.end())
        return false;
      // Stepping past the match means that a text listed twice needs two entries, and that a
      // closing empty text has to come after the step named before it.
      ++at;
    }
    return true;
  }
  bool shown(const std::string& text) const { return std::find(statuses.begin(), statuses.end(), text) != statuses.end(); }

  RecordingHost host;
  WinPrompts::ScriptedPrompts boxes;
  std::vector<std::string> statuses;
  std::vector<std::string> messages;
};
} // namespace

TEST(CManagerGeneral, PsfKindOfTheRuleLength)
{
  struct Case
  {
    float length;
    bool military;
    std::int32_t kind;
  };
  // The limit is 90 m, or 65 m in military mode, and the limit itself belongs to kind 1: 90 gives
  // 1 and 89.99 gives 2, while 65 gives 1 only in military mode.
  const Case cases[] = {{90.0f, false, 1}, {89.99f, false, 2}, {217.0f, false, 1}, {65.0f, false, 2},
                        {65.0f, true, 1},  {64.99f, true, 2},  {90.0f, true, 1},   {0.0f, false, 2}};
  for (const Case& c : cases) {
    BsdRecord bsd;
    bsd.Sd[1] = c.length;
    EXPECT_EQ(CManagerGeneral::PsfKindOf(bsd, c.military), c.kind) << "L " << c.length << (c.military ? " /mil" : "");
  }
}

TEST(CManagerGeneral, ResultCommandsOfTheRunOptions)
{
  using States = CManagerGeneral::ResultCommandStates;
  struct Case
  {
    bool plate, stiffeners, renewal;
    std::int32_t mode;
    States states;
  };
  // The states are listed as strakes, stiffeners, renewal, ratio and the command to press. Strakes
  // go before stiffeners when both were computed, and -1 means that no command is pressed, as for
  // a run with renewal alone.
  const Case cases[] = {
      // Stiffeners only: their window opens; strakes and renewal stay off.
      {false, true, false, 1, {false, true, false, true, 1}},
      {true, true, true, 1, {true, true, true, true, 0}},
      // A reassessment never enables the renewal command itself.
      {true, true, true, 2, {true, true, false, true, 0}},
      {true, true, true, 3, {true, true, false, true, 0}},
      {true, false, false, 1, {true, false, false, true, 0}},
      {false, false, true, 1, {false, false, true, true, -1}},
      // Nothing computed: nothing enabled, nothing pressed, ratio left alone.
      {false, false, false, 1, {false, false, false, false, -1}},
  };
  for (const Case& c : cases) {
    BhaRunOptions run = options(1, c.plate, c.stiffeners, c.renewal);
    run.CalcMode = c.mode;
    EXPECT_EQ(CManagerGeneral::ResultCommands(run), c.states)
        << "plate " << c.plate << " stiffeners " << c.stiffeners << " renewal " << c.renewal << " mode " << c.mode;
  }
  // options() sets only the first three entries, so the fifth is set by hand to show that the
  // ratio looks at the whole list.
  BhaRunOptions unused = options(1, false, false);
  unused.Compute[5] = true;
  EXPECT_TRUE(CManagerGeneral::ResultCommands(unused).Ratio) << "any of the five options enables the ratio";
}

TEST_F(ManagerTest, EnableResultsHandsTheRunToTheHost)
{
  BhaRunOptions run = options(2, false, true);
  // A value unlike the default shows that the whole record reaches the host, not only the compute
  // flags.
  run.LoadCase = 3;
  CManagerGeneral::EnableResults(run);
  ASSERT_EQ(host.calls, std::vector<std::string>{"EnableResults"});
  EXPECT_EQ(host.enabled, run);
}

namespace {
// The objects toolbar of a main window (0 strakes, 1 ordinary stiffeners,
// 2 renewal, 3 ratio) as a program sets it from a run's options.
class ToolbarHost : public SeptruleHost
{
public:
  void EnableResults(const BhaRunOptions& run) override
  {
    const CManagerGeneral::ResultCommandStates states = CManagerGeneral::ResultCommands(run);
    enabled[0] = states.Strakes;
    enabled[1] = states.Stiffeners;
    enabled[2] = states.Renewal;
    // The first three commands follow each run, but the ratio is only ever switched on here and
    // the pressed button changes only for a value of 0 or more. Plain assignment would lose what
    // the last run left.
    if (states.Ratio)
      enabled[3] = true;
    if (states.Pressed >= 0)
      pressed = states.Pressed;
  }

  std::array<bool, 4> enabled{};
  int pressed = -1;
};
} // namespace

TEST_F(ManagerTest, ResultCommandsOfSuccessiveRuns)
{
  ToolbarHost toolbar;
  SetHost(&toolbar);
  struct Step
  {
    bool plate, stiffeners, renewal;
    std::int32_t mode;
    std::array<bool, 4> enabled;
    int pressed;
  };
  // The steps build on one another because the toolbar keeps its state. The third computes
  // nothing, so the ratio and the pressed strakes command are still those of the second step; the
  // fourth is a reassessment and takes renewal away again.
  const Step steps[] = {
      {false, true, false, 1, {false, true, false, true}, 1},
      {true, true, true, 1, {true, true, true, true}, 0},
      // Nothing computed: the ratio command stays as the last run left it.
      {false, false, false, 1, {false, false, false, true}, 0},
      {true, true, true, 2, {true, true, false, true}, 0},
  };
  for (const Step& step : steps) {
    BhaRunOptions run = options(1, step.plate, step.stiffeners, step.renewal);
    run.CalcMode = step.mode;
    CManagerGeneral::EnableResults(run);
    EXPECT_EQ(toolbar.enabled, step.enabled) << step.plate << step.stiffeners << step.renewal << " mode " << step.mode;
    EXPECT_EQ(toolbar.pressed, step.pressed);
  }
}

TEST_F(ManagerTest, GeometryMessagesDoNotStopTheRun)
{
  BsdRecord bsd = mildSteelShip();
  BhaRecord bha = arrangement(1);
  PrimaryMemberRecord outside;
  // The plating ends at z 26, so this member lies wholly outside it and must be reported.
  outside.Pos = 30.0f; // above the plating
  bha.Bulkheads[1].Members.push_back(outside);
  BhaResults results;
  results.Run = options(1, true, true);
  compute(bsd, bha, results);
  EXPECT_FALSE(messages.empty()) << "the geometry says what it found";
  ASSERT_GE(results.Bulkheads.size(), 2u);
  ASSERT_GE(results.Bulkheads[1].Strakes.size(), 2u);
  // Done is set by the strake criteria, so it proves that the run went beyond the geometry step
  // that gave the message.
  EXPECT_TRUE(results.Bulkheads[1].Strakes[1].Done) << ::testing::PrintToString(messages);
  EXPECT_TRUE(inOrder({"Compute all bulkhead cells...", "Strakes scantling...", "Ordinary stiffeners scantling...", ""}));
}

TEST_F(ManagerTest, StepsRunInOrderAndEndWithTheResultCommands)
{
  BsdRecord bsd = mildSteelShip();
  BhaRecord bha = arrangement(1);
  BhaResults results;
  results.Run = options(1, true, true, true);
  compute(bsd, bha, results);
  // The order carries the data: the cells come first, the accelerations follow the ship motions,
  // and the two scantling steps come after both.
  EXPECT_TRUE(inOrder({"Compute all bulkhead cells...", "CShipMotion...", "Compartment acceleration...", "Strakes scantling...",
                       "Ordinary stiffeners scantling...", ""}))
      << ::testing::PrintToString(statuses);
  EXPECT_EQ(statuses.back(), "") << "the status line is cleared at the end";
  // The host must be called exactly once for each, with the result commands set before the
  // refresh.
  EXPECT_EQ(host.calls, (std::vector<std::string>{"EnableResults", "RefreshAll"}));
  EXPECT_EQ(host.enabled, results.Run);
  EXPECT_EQ(results.Run.PsfKind, 1) << "L 217";
  EXPECT_GT(results.RuleParams.C, 0.0f);
  ASSERT_EQ(results.Bulkheads.size(), 2u);
  EXPECT_EQ(results.Bulkheads[1].CompAccel.size(), 3u) << "both compartments (1 fore, 2 aft)";
}

TEST_F(ManagerTest, ShortShipAndMilitaryModeChooseTheSafetyFactors)
{
  struct Case
  {
    float length;
    bool military;
    std::int32_t kind;
  };
  for (const Case& c : {Case{90.0f, false, 1}, Case{89.0f, false, 2}, Case{65.0f, true, 1}, Case{64.0f, true, 2}}) {
    SuiteProgram::state().MilitaryMode = c.military;
    BsdRecord bsd = mildSteelShip();
    bsd.Sd[1] = c.length;
    // No bulkhead is needed, because the kind depends on the ship's length and the mode alone.
    BhaRecord bha = arrangement(0);
    BhaResults results;
    results.Run = options(0, false, false);
    // The run starts with the opposite kind, 3 - 1 = 2 or 3 - 2 = 1, so the check passes only if
    // the manager sets the kind itself.
    results.Run.PsfKind = 3 - c.kind;
    compute(bsd, bha, results);
    EXPECT_EQ(results.Run.PsfKind, c.kind) << "L " << c.length;
  }
}

TEST_F(ManagerTest, AnEmptyArrangementRunsThrough)
{
  BsdRecord bsd = mildSteelShip();
  BhaRecord bha = arrangement(0);
  BhaResults results;
  results.Run = options(0, true, true, true);
  compute(bsd, bha, results);
  EXPECT_TRUE(inOrder({"Compute all bulkhead cells...", "CShipMotion...", "Compartment acceleration...", "Strakes scantling...",
                       "Ordinary stiffeners scantling...", ""}));
  // The list may be empty or hold just the unused slot 0; both mean that there is no bulkhead.
  EXPECT_LE(results.Bulkheads.size(), 1u) << "no bulkhead result";
  EXPECT_GT(results.Motions.Heave, 0.0f) << "the ship's motions are computed all the same";
  EXPECT_EQ(host.calls, (std::vector<std::string>{"EnableResults", "RefreshAll"}));
  EXPECT_TRUE(messages.empty()) << ::testing::PrintToString(messages);
}

TEST_F(ManagerTest, NothingToComputeStillBuildsTheModel)
{
  BsdRecord bsd = mildSteelShip();
  BhaRecord bha = arrangement(1);
  BhaResults results;
  results.Run = options(1, false, false);
  compute(bsd, bha, results);
  // Only the criteria depend on the compute flags. Cells, plate panels and accelerations are
  // prepared in any case, so the strake exists here but is not Done.
  EXPECT_FALSE(shown("Strakes scantling..."));
  EXPECT_FALSE(shown("Ordinary stiffeners scantling..."));
  ASSERT_EQ(results.Cells.size(), 2u);
  EXPECT_TRUE(results.Cells[1].hasCell(1, 1)) << "cells of every bulkhead";
  ASSERT_EQ(results.Bulkheads.size(), 2u);
  ASSERT_GE(results.Bulkheads[1].Strakes.size(), 2u) << "plate panels of every strake";
  EXPECT_FALSE(results.Bulkheads[1].Strakes[1].Done);
  EXPECT_EQ(results.Bulkheads[1].CompAccel.size(), 3u);
  // The default states stand for nothing enabled and nothing pressed, and the host receives
  // options that lead to just that.
  EXPECT_EQ(CManagerGeneral::ResultCommands(host.enabled), CManagerGeneral::ResultCommandStates{});
}

TEST_F(ManagerTest, OnlyTheChosenBulkheadsAreChecked)
{
  BsdRecord bsd = mildSteelShip();
  // The two bits run through the four selections: mask 0 chooses none, 1 the first bulkhead, 2 the
  // second and 3 both. Mask 2 is the telling one, as it shows that results are filed by bulkhead
  // number and not by order of calculation.
  for (int mask = 0; mask < 4; ++mask) {
    BhaRecord bha = arrangement(2);
    BhaResults results;
    results.Run = options(2, true, true);
    results.Run.Chosen[1] = (mask & 1) != 0;
    results.Run.Chosen[2] = (mask & 2) != 0;
    compute(bsd, bha, results);
    ASSERT_EQ(results.Cells.size(), 3u);
    ASSERT_EQ(results.Bulkheads.size(), 3u);
    for (int b = 1; b <= 2; ++b) {
      const BhaBulkheadResult& r = results.Bulkheads[static_cast<std::size_t>(b)];
      const bool chosen = results.Run.chosen(b);
      EXPECT_TRUE(results.Cells[static_cast<std::size_t>(b)].hasCell(1, 1)) << "mask " << mask << " bulkhead " << b;
      EXPECT_EQ(r.CompAccel.size(), 3u) << "accelerations of every bulkhead";
      ASSERT_GE(r.Strakes.size(), 2u);
      EXPECT_EQ(r.Strakes[1].Done, chosen) << "mask " << mask << " bulkhead " << b;
      // The stiffener result is judged by a required modulus above zero in its first span. The
      // sizes are tested first because a bulkhead that was not chosen may have no stiffener or
      // span entries to read.
      const bool stiffenerChecked = r.Stiffeners.size() > 1 && r.Stiffeners[1].Spans.size() > 1 && r.Stiffeners[1].Spans[1].WReq > 0.0f;
      EXPECT_EQ(stiffenerChecked, chosen) << "mask " << mask << " bulkhead " << b;
    }
  }
}

TEST_F(ManagerTest, TheNextRunKeepsNoBulkheadOfTheLast)
{
  BsdRecord bsd = mildSteelShip();
  BhaRecord three = arrangement(3);
  BhaResults results;
  results.Run = options(3, true, true);
  compute(bsd, three, results);
  BhaRecord one = arrangement(1);
  // The results object is reused on purpose, with new options for one bulkhead. Its lists must
  // shrink from four entries to two, or results of bulkheads 2 and 3 would outlive their
  // arrangement.
  results.Run = options(1, true, true);
  compute(bsd, one, results);
  EXPECT_EQ(results.Cells.size(), 2u);
  EXPECT_EQ(results.Bulkheads.size(), 2u);
}

TEST_F(ManagerTest, IncompleteShipDataStopTheRunWithAMessage)
{
  BsdRecord bsd = mildSteelShip();
  // One missing value is enough: the motions cannot be computed, and the criteria that need them
  // are skipped as a whole.
  bsd.Sd[9] = 0.0f; // no block coefficient
  BhaRecord bha = arrangement(1);
  BhaResults results;
  results.Run = options(1, true, true);
  compute(bsd, bha, results);
  ASSERT_EQ(messages.size(), 1u) << ::testing::PrintToString(messages);
  EXPECT_NE(messages[0].find("basic ship data are incomplete"), std::string::npos);
  EXPECT_FALSE(shown("Strakes scantling...")) << "no criteria on a ship without motions";
  // The geometry was built before the ship data were found incomplete, so the strakes are there,
  // only unchecked.
  ASSERT_EQ(results.Bulkheads.size(), 2u);
  ASSERT_GE(results.Bulkheads[1].Strakes.size(), 2u);
  EXPECT_FALSE(results.Bulkheads[1].Strakes[1].Done);
  EXPECT_EQ(statuses.back(), "");
  EXPECT_EQ(host.calls, (std::vector<std::string>{"EnableResults", "RefreshAll"})) << "the program is given back its commands";
}

// The whole run on the small bulkhead: every load floods at the rule's
// minimum pressure.
TEST_F(ManagerTest, TheSmallBulkheadEndToEnd)
{
  BsdRecord bsd = mildSteelShip();
  BhaRecord bha = arrangement(1);
  BhaResults results;
  results.Run = options(1, true, true);
  compute(bsd, bha, results);
  EXPECT_TRUE(messages.empty()) << ::testing::PrintToString(messages);
  const BhaBulkheadResult& r = results.Bulkheads.at(1);
  ASSERT_EQ(r.Strakes.size(), 2u);
  const BhaStrakeResult& strake = r.Strakes[1];
  EXPECT_TRUE(strake.Done);
  // The corrosion addition comes out of the run itself here; the builder sets no such value.
  EXPECT_NEAR(strake.CorrMax, 2.0f, 1e-4f);
  ASSERT_GE(strake.Epp.size(), 2u);
  for (std::size_t e = 1; e < strake.Epp.size(); ++e) {
    EXPECT_NEAR(strake.Epp[e].TLoad, 1.831f, 0.002f) << "EPP " << e;
    // 1.831 + 2.0 = 3.831 goes to 4.0, less 2.0 leaves 2.0, the same figures as in the strake
    // criteria tests.
    EXPECT_NEAR(strake.Epp[e].TLoadRound, 2.0f, 1e-4f) << "EPP " << e;
    ASSERT_GE(strake.Epp[e].Loads.size(), 2u);
    for (std::size_t l = 1; l < strake.Epp[e].Loads.size(); ++l) {
      EXPECT_NEAR(strake.Epp[e].Loads[l].Ps, 9.4176f, 0.001f) << "EPP " << e << " load " << l;
      EXPECT_NEAR(strake.Epp[e].Loads[l].Pw, 9.4176f, 0.001f) << "EPP " << e << " load " << l;
    }
  }
  ASSERT_EQ(r.Stiffeners.size(), 2u);
  const BhaStiffenerResult& stiffener = r.Stiffeners[1];
  EXPECT_EQ(stiffener.NotCalc, 0);
  // The member at z 23 cuts the stiffener into 20 to 23 and 23 to 26; with slot 0 that makes three
  // entries.
  ASSERT_EQ(stiffener.Spans.size(), 3u) << "two spans of 3 m";
  for (std::size_t k = 1; k <= 2; ++k) {
    EXPECT_NEAR(stiffener.Spans[k].Span, 3.0f, 1e-4f);
    EXPECT_NEAR(stiffener.Spans[k].WReq, 28.21f, 0.02f) << "span " << k;
  }
}

namespace {
std::filesystem::path exampleDatabase()
{
  return std::filesystem::path(VH_EXAMPLES_DIR) / "bulk_carrier.ke2";
}
} // namespace

TEST_F(ManagerTest, TheExampleArrangementEndToEnd)
{
  SeptruleRunner::Arguments arguments;
  std::string error;
  // The arguments are those of the command line: the database, then the number of the item, here
  // 4.
  ASSERT_TRUE(SeptruleRunner::Parse({exampleDatabase().string(), "4"}, arguments, error)) << error;
  const std::filesystem::path trace = std::filesystem::temp_directory_path() / "septrule-manager-test";
  std::filesystem::create_directories(trace);
  arguments.TraceFolder = trace.string();
  arguments.BulbFolder = VH_BULB_TABLE_DIR "/";
  // The runner works without a program window, so the recording host is taken away first.
  SetHost(nullptr);
  SeptruleRunner::Run run;
  // The exit code is 0 for a finished run without messages, 2 for a finished run with messages and
  // 1 for a refusal, as the tests below show.
  EXPECT_EQ(SeptruleRunner::Execute(arguments, run, error), 0) << error << ::testing::PrintToString(run.Messages);
  ASSERT_GE(run.Results.Bulkheads.size(), 2u);
  for (std::size_t b = 1; b < run.Results.Bulkheads.size(); ++b)
    for (std::size_t s = 1; s < run.Results.Bulkheads[b].Strakes.size(); ++s)
      EXPECT_TRUE(run.Results.Bulkheads[b].Strakes[s].Done) << "bulkhead " << b << " strake " << s;
  // The text after the check is evaluated only when the check fails, and then the list has a first
  // entry to read.
  EXPECT_TRUE(boxes.messages.empty()) << "no warning (the bulb table is found): " << boxes.messages.front().text;
  std::filesystem::remove_all(trace);
}

namespace {
// The example database with a survey copy of its arrangement as item 5;
// `moved`: a node of its fourth bulkhead half a metre higher than built.
std::filesystem::path surveyDatabase(const std::filesystem::path& folder, bool moved = false)
{
  // Binary reading with getline cuts at \n and leaves the \r on each line, which is why the
  // comparisons below end in \r.
  std::ifstream in(exampleDatabase(), std::ios::binary);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);)
    lines.push_back(line);
  std::size_t start = 0;
  // The number of an item stands on the line before its BHA mark, and the item begins two lines
  // before that number. With BHA at line i the copy starts at i - 3, so the number is copy[2];
  // starting the loop at 3 keeps this index from going negative.
  for (std::size_t i = 3; i < lines.size(); ++i)
    if (lines[i] == "BHA\r" && lines[i - 1] == " 4 \r")
      start = i - 3;
  // The copy runs to the end of the file, so it relies on item 4 being the last item of the
  // example.
  std::vector<std::string> copy(lines.begin() + static_cast<std::ptrdiff_t>(start), lines.end());
  copy[2] = " 5 \r";
  for (std::size_t i = 4; i < copy.size(); ++i)
    if (copy[i] == " 1 \t 1 \r") {
      // The first number of this line is the state type: 1 is as built, 3 makes the copy a survey.
      // The line after it gets a value of its own, so the copy does not share it with item 4. Only
      // the first such line is changed, as later ones may be ordinary data.
      copy[i] = " 3 \t 1 \r";
      copy[i + 1] = "{7FEA7189-0303-505B-ECF0-CC58C24A2A48}\r";
      break;
    }
  // The line is recognised by its leading fields, and the four characters after the first two
  // fields, 18.0, become 18.5. The new text has the same length, so the rest of the line stays in
  // place.
  if (moved)
    for (std::string& line : copy)
      if (line.rfind(" 4 \t16.13\t18.0\t 2 ", 0) == 0)
        line.replace(std::string(" 4 \t16.13\t").size(), 4, "18.5");
  std::filesystem::create_directories(folder);
  const std::filesystem::path path = folder / "survey.ke2";
  std::ofstream out(path, std::ios::binary);
  // The original lines go out first, so item 4 is still there to serve as the as-built reference
  // of item 5. Adding \n to the kept \r restores the line ends.
  for (const std::string& line : lines)
    out << line << "\n";
  for (const std::string& line : copy)
    out << line << "\n";
  return path;
}

int execute(const std::vector<std::string>& args, SeptruleRunner::Run& run, std::string& error)
{
  SeptruleRunner::Arguments arguments;
  // Arguments that cannot be parsed give -1, which is none of the runner's own exit codes, so an
  // expected 1 proves that the refusal came from Execute.
  if (!SeptruleRunner::Parse(args, arguments, error))
    return -1;
  arguments.BulbFolder = VH_BULB_TABLE_DIR "/";
  return SeptruleRunner::Execute(arguments, run, error);
}
} // namespace

TEST_F(ManagerTest, TheDriverRefusesWhatTheDatabaseCannotGive)
{
  SetHost(nullptr);
  const std::string example = exampleDatabase().string();
  struct Case
  {
    std::vector<std::string> args;
    std::string reason;
  };
  // An arrangement whose first bulkhead line is no bulkhead.
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "septrule-damaged-test";
  std::filesystem::create_directories(folder);
  const std::string damaged = (folder / "damaged.ke2").string();
  {
    std::ifstream in(exampleDatabase(), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    std::string db = text.str();
    // The search for the name starts at the first BHA mark, since the same text could also stand
    // earlier in the file. If either is missing the result is npos, and the assertion stops the
    // test before anything is replaced.
    const std::size_t line = db.find("No.5 Cargo hold  ", db.find("\r\nBHA\r\n"));
    ASSERT_NE(line, std::string::npos);
    db.replace(line, db.find("\r\n", line) - line, "many");
    // The unnamed stream is closed at the end of the statement, so the damaged file is complete
    // before the cases read it.
    std::ofstream(damaged, std::ios::binary) << db;
  }
  // Item 4 is an as-built arrangement, so the last two cases ask for options that need a survey
  // state. The others name a file, an item or a bulkhead that is not there, or the damaged copy.
  const Case cases[] = {
      {{"/nowhere/none.ke2", "4"}, "cannot open"}, {{damaged, "4"}, "damaged.ke2"},
      {{example, "9"}, "no bulkhead arrangement"}, {{example, "4", "--bulkheads", "1,99"}, "no bulkhead 99"},
      {{example, "4", "--vodu"}, "survey state"},  {{example, "4", "--asbuilt", "4", "--full"}, "survey state"},
  };
  for (const Case& c : cases) {
    SeptruleRunner::Run run;
    std::string error;
    EXPECT_EQ(execute(c.args, run, error), 1) << ::testing::PrintToString(c.args);
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
  }
  std::filesystem::remove_all(folder);
}

TEST_F(ManagerTest, ASurveyArrangementRunsAsAReassessment)
{
  SetHost(nullptr);
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "septrule-survey-test";
  std::filesystem::create_directories(folder);
  const std::string survey = surveyDatabase(folder).string();
  {
    SeptruleRunner::Run run;
    std::string error;
    // Both 0 and 2 are accepted, since messages do not matter here; only a refusal would be wrong.
    EXPECT_NE(execute({survey, "5", "--no-stiff"}, run, error), 1) << error;
    EXPECT_EQ(run.Results.Run.CalcMode, 2);
    EXPECT_TRUE(run.Results.Run.Compute[3]) << "the replacement thicknesses of a survey";
    EXPECT_FALSE(run.Results.Run.FullReassess);
  }
  {
    SeptruleRunner::Run run;
    std::string error;
    EXPECT_NE(execute({survey, "5", "--asbuilt", "4", "--full", "--vodu"}, run, error), 1) << error;
    // The mode follows from the options: a survey alone runs as mode 2, and a full reassessment
    // against an as-built item as mode 3.
    EXPECT_EQ(run.Results.Run.CalcMode, 3);
    EXPECT_TRUE(run.Results.Run.FullReassess);
    EXPECT_EQ(run.AsBuilt.StateType, 1) << "the as-built item was read";
    EXPECT_EQ(run.AsBuilt.Bulkheads.size(), run.Bha.Bulkheads.size());
  }
  {
    // A reference of another geometry is told; the run goes on.
    const std::string moved = surveyDatabase(folder / "moved", true).string();
    SeptruleRunner::Run run;
    std::string error;
    // Code 2 is expected exactly: the difference in geometry must be told, yet the strakes are
    // still checked.
    EXPECT_EQ(execute({moved, "5", "--asbuilt", "4", "--full"}, run, error), 2) << error;
    ASSERT_FALSE(run.Messages.empty());
    EXPECT_TRUE(run.Results.Bulkheads.at(1).Strakes.at(1).Done) << ::testing::PrintToString(run.Messages);
  }
  {
    SeptruleRunner::Run run;
    std::string error;
    // Item 5 is itself a survey, so it cannot be its own as-built reference, and the run is
    // refused before it starts.
    EXPECT_EQ(execute({survey, "5", "--asbuilt", "5", "--full"}, run, error), 1);
    EXPECT_EQ(error, "You must choose an as built bulkhead arrangement for full calculation");
  }
  std::filesystem::remove_all(folder);
}

// The same bulkhead with free stiffener ends: the continuous beam carries
// qL2/8 at its middle support for the loads of the stiffened side, nothing
// for those of the other side.
TEST_F(ManagerTest, TheSmallBulkheadWithFreeEndsLoadsTheMiddleSupport)
{
  BsdRecord bsd = mildSteelShip();
  BhaRecord bha = arrangement(1);
  SecondaryStiffRecord& s = bha.Bulkheads[1].Stiffeners[1];
  s.Brackets[1].Fixed = SuiteFalse;
  s.Brackets[2].Fixed = SuiteFalse;
  BhaResults results;
  // Only the stiffeners are computed, as the plating has no part in the moments.
  results.Run = options(1, false, true);
  compute(bsd, bha, results);
  EXPECT_TRUE(messages.empty()) << ::testing::PrintToString(messages);
  const BhaBulkheadResult& r = results.Bulkheads.at(1);
  ASSERT_EQ(r.Stiffeners.size(), 2u);
  const BhaStiffenerResult& stiffener = r.Stiffeners[1];
  EXPECT_EQ(stiffener.NotCalc, 0);
  ASSERT_EQ(stiffener.Spans.size(), 3u);
  const std::vector<BhaSpanLoad>& loads = stiffener.Spans[1].Loads;
  ASSERT_GE(loads.size(), 2u);
  int sides[3] = {0, 0, 0};
  // Span loads and load cases share one numbering, so entry l of the span is read with the label
  // of case l.
  for (std::size_t l = 1; l < loads.size(); ++l) {
    const std::string& label = r.LoadCases.at(l).Label;
    // The last character of a label is the side, 1 or 2. An empty label gives 0 and fails the next
    // check, so that an unnamed case is not counted for a side.
    const int side = label.empty() ? 0 : label.back() - '0';
    ASSERT_TRUE(side == 1 || side == 2) << label;
    ++sides[side];
    // For a span of 3 m, 8.688 corresponds to a line load of about 7.72, since 7.72 x 9 / 8 is
    // 8.69.
    const float expected = side == 1 ? 8.688f : 0.0f;
    EXPECT_NEAR(std::fabs(loads[l].Point[2].Moment), expected, 0.002f) << "load " << l << " " << label;
  }
  // Both sides must occur, otherwise one of the two expected values would never have been
  // compared.
  EXPECT_GT(sides[1], 0);
  EXPECT_GT(sides[2], 0);
}

// Broken arrangements run through the whole calculation: each problem is a
// message, nothing throws, and the run still ends with its result commands.
TEST_F(ManagerTest, BrokenArrangementsGiveMessagesNotCrashes)
{
  // The nodes are taken by value because the unused slot 0 is put in front before they are moved
  // into the bulkhead. An empty list thus leaves slot 0 alone.
  const auto withOutline = [](std::vector<NodeRecord> nodes) {
    BulkheadRecord b = smallBulkhead();
    nodes.insert(nodes.begin(), NodeRecord{});
    b.Outline = std::move(nodes);
    return b;
  };
  std::vector<std::pair<std::string, BulkheadRecord>> cases;
  cases.emplace_back("no nodes", withOutline({}));
  cases.emplace_back("an open outline",
                     withOutline({bhNode(0, 20, NodeShape::FirstNode), bhNode(0.8f, 20), bhNode(0.8f, 26), bhNode(0.3f, 26)}));
  {
    BulkheadRecord b = smallBulkhead();
    BhaStrakeRecord narrow = b.Bands[1].Strakes[1];
    narrow.y = 0.4f;
    // The strakes end at 0.4, 0.4 and 0.8, so the second runs from 0.4 to 0.4. The new list is
    // complete before it is assigned, which allows the old strake to be read on the right-hand
    // side.
    b.Bands[1].Strakes = {BhaStrakeRecord{}, narrow, narrow, b.Bands[1].Strakes[1]}; // the second has no width
    cases.emplace_back("a strake of no width", b);
  }
  {
    // A notch in the top: the horizontal stiffener at z 24 crosses the
    // outline four times.
    BulkheadRecord b = withOutline({bhNode(0, 20, NodeShape::FirstNode), bhNode(2, 20), bhNode(2, 26), bhNode(1.5f, 26), bhNode(1.5f, 23),
                                    bhNode(0.5f, 23), bhNode(0.5f, 26), bhNode(0, 26), bhNode(0, 20)});
    // Horizontal stiffening puts the stiffener at z 24, inside the notch, where it meets the
    // outline at y 0, 0.5, 1.5 and 2.
    b.HV = 0;
    b.Members.resize(1);
    b.Stiffeners[1].Pos = 24.0f;
    // The strake is widened with the outline, so that the plating does not add a second problem to
    // the case.
    b.Bands[1].Strakes[1].y = 2.0f;
    cases.emplace_back("a stiffener cutting the outline more than twice", b);
  }
  {
    // A single span (a stiffener of several spans has no reduction).
    BulkheadRecord b = smallBulkhead();
    b.Members.resize(1);
    // Without the member the stiffener is one span from 20 to 26, and a reduction of 6 leaves 6 -
    // 6 = 0 of it.
    b.Stiffeners[1].SpanRed = 6.0f;
    cases.emplace_back("a span reduction as long as the span", b);
  }

  for (auto& [what, bulkhead] : cases) {
    SCOPED_TRACE(what);
    BsdRecord bsd = mildSteelShip();
    BhaRecord bha;
    bha.Name = "Broken";
    bha.X = 100.0f;
    bha.SymFlag = 1;
    bha.Bulkheads = {BulkheadRecord{}, bulkhead};
    BhaResults results;
    results.Run = options(1, true, true, true);
    // The host serves all the cases, so its calls are cleared to count those of this run only.
    host.calls.clear();
    messages.clear();
    ASSERT_NO_THROW(compute(bsd, bha, results));
    EXPECT_FALSE(messages.empty()) << "the problem is told";
    EXPECT_EQ(host.calls, (std::vector<std::string>{"EnableResults", "RefreshAll"})) << ::testing::PrintToString(messages);
  }
}
