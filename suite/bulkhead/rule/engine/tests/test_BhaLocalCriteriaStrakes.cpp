// The strake criteria: the governing values of an EPP and of its strake, and
// the check of a whole bulkhead's plating on the run fixture.

#include "BhaLocalCriteria.h"
#include "CRuleKernel.h"
#include "CRuleShared.h"
#include "FiBhaResult.h"
#include "MHyperShared.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <unistd.h>

using namespace Septrule;

namespace {

// Checks the plating criteria at two levels. The early tests fill the EPPs of a strake by hand and
// call EppRequirements for an EPP, then StrakeRequirements, which reads what the first call
// stored, so that order matters. The later tests take a complete bulkhead from StrakesRun and go
// through ComputeAllStrakes or ComputeBulkheadStrakes, which write their results into the same
// BhaResults. Lists count from 1 with an unused slot 0, so a governing index of 0 means none.
// Trace folder, trace counters and main window are shared by the whole process, so the fixture
// resets them when it is built.
BhaEppResult strakesEpp(std::initializer_list<float> loads, float tMini)
{
  BhaEppResult epp;
  epp.TMini = tMini;
  epp.Loads.resize(1);
  for (float t : loads) {
    BhaEppLoad load;
    load.TReq = t;
    epp.Loads.push_back(load);
  }
  epp.NbLoads = static_cast<std::int16_t>(loads.size());
  return epp;
}

// The gross thickness is the net plus 1.5, the same addition the hand-built strakes carry as
// CorrMax, so record and strake agree.
BhaStrakeRecord strakesRecord(float net)
{
  BhaStrakeRecord r;
  r.Th = net + 1.5f;
  r.NetThickness = net;
  return r;
}

} // namespace

TEST(CLocalCriteriaStrakes, EppRoundsWithTheCorrosionAddition)
{
  struct Row
  {
    float tLoad, round;
  };
  // t + 1.5 to the nearest half, halves upwards, less 1.5; nothing for a
  // requirement below 0.001.
  for (const Row& row : {Row{7.3f, 7.5f}, Row{7.2f, 7.0f}, Row{7.25f, 7.5f}, Row{0.0f, 0.0f}, Row{0.0005f, 0.0f}}) {
    BhaStrakeResult strake;
    strake.CorrMax = 1.5f;
    // One value serves as both load and minimum, so a single row checks that both go through the
    // same rounding.
    strake.Epp = {BhaEppResult{}, strakesEpp({row.tLoad}, row.tLoad)};
    strake.NbEpp = 1;
    CLocalCriteria::EppRequirements(strake, 1, strakesRecord(10.0f));
    EXPECT_FLOAT_EQ(strake.Epp[1].TLoadRound, row.round) << row.tLoad;
    EXPECT_FLOAT_EQ(strake.Epp[1].TMiniRound, row.round) << row.tLoad;
  }
}

TEST(CLocalCriteriaStrakes, EppTakesItsGoverningLoad)
{
  BhaStrakeResult strake;
  strake.CorrMax = 1.5f;
  strake.Epp = {BhaEppResult{}, strakesEpp({6.0f, 7.3f, 7.3f, 2.0f}, 6.5f)};
  strake.NbEpp = 1;
  CLocalCriteria::EppRequirements(strake, 1, strakesRecord(10.0f));
  const BhaEppResult& e = strake.Epp[1];
  // Loads 2 and 3 both require 7.3. A later load takes over only when it is strictly larger, so
  // the index stays at 2.
  EXPECT_EQ(e.GovLoad, 2) << "the first of equal values";
  EXPECT_FLOAT_EQ(e.TLoad, 7.3f);
  EXPECT_FLOAT_EQ(e.TLoadRound, 7.5f);
  EXPECT_FLOAT_EQ(e.TLoadGross, 8.8f);
  // The ratio uses the rounded requirement over the net thickness, 7.5 / 10, not 7.3 / 10.
  EXPECT_FLOAT_EQ(e.TLoadRatio, 0.75f);
  EXPECT_FLOAT_EQ(e.TMiniRound, 6.5f);
  EXPECT_FLOAT_EQ(e.TMiniGross, 8.0f);
  EXPECT_FLOAT_EQ(e.TMiniRatio, 0.65f);
  // TReq is the larger of the unrounded load and minimum values, here 7.3 against 6.5.
  EXPECT_FLOAT_EQ(e.TReq, 7.3f);

  // Loads that require nothing: no governing load, the minimum governs.
  strake.Epp[1] = strakesEpp({0.0f, 0.0f}, 6.5f);
  // A stale index from an earlier calculation must be overwritten with 0, not left standing when
  // no load requires anything.
  strake.Epp[1].GovLoad = 9;
  CLocalCriteria::EppRequirements(strake, 1, strakesRecord(10.0f));
  EXPECT_EQ(strake.Epp[1].GovLoad, 0);
  EXPECT_FLOAT_EQ(strake.Epp[1].TLoad, 0.0f);
  EXPECT_FLOAT_EQ(strake.Epp[1].TLoadRound, 0.0f);
  EXPECT_FLOAT_EQ(strake.Epp[1].TReq, 6.5f);
}

TEST(CLocalCriteriaStrakes, StrakeTakesTheLargestOfItsEpps)
{
  BhaStrakeResult strake;
  strake.CorrMax = 1.5f;
  // Load and minimum peak in different EPPs: 7.3 first appears in EPP 2, while the largest
  // minimum, 6.2, is in EPP 3. The strake therefore has to take each maximum separately and cannot
  // copy one governing EPP.
  strake.Epp = {BhaEppResult{}, strakesEpp({5.0f}, 6.0f), strakesEpp({7.3f}, 5.0f), strakesEpp({7.3f}, 6.2f)};
  strake.NbEpp = 3;
  const BhaStrakeRecord record = strakesRecord(10.0f);
  for (int e = 1; e <= 3; ++e)
    CLocalCriteria::EppRequirements(strake, e, record);
  CLocalCriteria::StrakeRequirements(strake, record);
  EXPECT_TRUE(strake.Done);
  // EPPs 2 and 3 tie at 7.3, and the first keeps the index.
  EXPECT_EQ(strake.GovEpp, 2);
  EXPECT_FLOAT_EQ(strake.TLoad, 7.3f);
  EXPECT_FLOAT_EQ(strake.TLoadGross, 8.8f);
  EXPECT_FLOAT_EQ(strake.TLoadRound, 7.5f);
  EXPECT_FLOAT_EQ(strake.TMini, 6.2f);
  EXPECT_FLOAT_EQ(strake.TMiniGross, 7.7f);
  // 6.2 + 1.5 = 7.7 rounds to 7.5, less 1.5 is 6.0, so a rounded value can be below the unrounded
  // one.
  EXPECT_FLOAT_EQ(strake.TMiniRound, 6.0f);
  EXPECT_FLOAT_EQ(strake.TReq, 7.3f);
  EXPECT_FLOAT_EQ(strake.TReqRatio, 0.73f) << "the unrounded requirement";
  EXPECT_FLOAT_EQ(strake.TLoadRatio, 0.75f);
  EXPECT_FLOAT_EQ(strake.TReqGross, 8.8f);
  // Unlike TLoadRound and TMiniRound, which are net, TReqRound is a gross thickness: 7.5 + 1.5 =
  // 9.0.
  EXPECT_FLOAT_EQ(strake.TReqRound, 9.0f) << "rounded net plus the addition";
}

TEST(CLocalCriteriaStrakes, StrakeWithoutNetThicknessOrRequirement)
{
  BhaStrakeResult strake;
  strake.CorrMax = 1.5f;
  strake.Epp = {BhaEppResult{}, strakesEpp({3.0f}, 2.0f)};
  strake.NbEpp = 1;
  // With no net thickness there is nothing to divide by, so the ratios take 1e38 as a marker for a
  // strake that cannot meet its requirement.
  CLocalCriteria::EppRequirements(strake, 1, strakesRecord(0.0f));
  CLocalCriteria::StrakeRequirements(strake, strakesRecord(0.0f));
  EXPECT_EQ(strake.Epp[1].TLoadRatio, 1e38f);
  EXPECT_EQ(strake.Epp[1].TMiniRatio, 1e38f);
  EXPECT_EQ(strake.TReqRatio, 1e38f);
  EXPECT_EQ(strake.TLoadRatio, 1e38f);
  EXPECT_EQ(strake.TMiniRatio, 1e38f);

  // Nothing required at all: no addition on a zero rounded requirement.
  BhaStrakeResult idle;
  idle.CorrMax = 1.5f;
  // An empty load list with a zero minimum still has NbEpp 1, so the strake is checked and ends as
  // Done, only without a governing EPP.
  idle.Epp = {BhaEppResult{}, strakesEpp({}, 0.0f)};
  idle.NbEpp = 1;
  CLocalCriteria::EppRequirements(idle, 1, strakesRecord(10.0f));
  CLocalCriteria::StrakeRequirements(idle, strakesRecord(10.0f));
  EXPECT_EQ(idle.GovEpp, 0);
  EXPECT_FLOAT_EQ(idle.TReqRound, 0.0f);
  // The gross value adds CorrMax to zero all the same, while the rounded one stays at 0.
  EXPECT_FLOAT_EQ(idle.TReqGross, 1.5f);
  EXPECT_TRUE(idle.Done);
}

namespace {

// The run fixture's plating: one bulkhead from 20 to 26, 0.8 wide, cut by the
// stiffener at 0.4 and the member at 23 into four cells 0.4 x 3; one band to
// 26 with strake 1 of 12 mm (net 10, CorrMax 2), mild steel, between two
// empty ballast compartments of a ship of L 120 that floods to 20.
struct StrakesRun
{
  BhaRecord Bha;
  BhaResults Results;
  BsdRecord Bsd;
  std::string Folder;

  StrakesRun()
  {
    Bsd.Sd[1] = 120.0f;
    Bsd.Sd[2] = 32.0f;
    Bsd.Sd[3] = 20.0f;
    Bsd.Sd[4] = 20.0f;
    Bsd.SdN[9] = 1;
    Bsd.MaterialIndexes[1] = 1.0f;
    Bsd.MatProps[1][1] = 235.0f;
    Bha.Bulkheads.resize(2);
    BulkheadRecord& b = Bha.Bulkheads[1];
    b.Name = "BH 1";
    b.Box = {0.0f, 0.0f, 20.0f, 20.0f, 0.8f, 26.0f};
    b.ZHigh = 26.0f;
    for (int j = 1; j <= 2; ++j)
      b.Compartments[static_cast<std::size_t>(j)].MainDest = 1;
    b.Bands.resize(2);
    b.Bands[1].z = 26.0f;
    b.Bands[1].Strakes.resize(2);
    BhaStrakeRecord& s = b.Bands[1].Strakes[1];
    s.y = 0.8f;
    s.Th = 12.0f;
    s.NetThickness = 10.0f;
    s.Material = 1;
    s.Number = 1;

    // Slot 0 is unused; Chosen[1] selects the one bulkhead.
    Results.Run.Chosen = {false, true};
    Results.Run.Compute[1] = true;
    // The folder does not exist, so no factor file on the machine can alter the expected numbers.
    CRuleKernel::LoadPartialSafetyFactors(1, Results.Psf, "/nonexistent-folder-of-psf");
    Results.Cells.resize(2);
    BhaCellGrid& grid = Results.Cells[1];
    grid.LevelsY = {0.0f, 0.4f, 0.8f};
    grid.LevelsZ = {20.0f, 23.0f, 26.0f};
    grid.dimensionCells();
    for (int i = 1; i <= 2; ++i)
      for (int j = 1; j <= 2; ++j) {
        BhaCell& c = grid.cell(i, j);
        c.Exists = true;
        // The reference point is the lower corner of the cell: cell (2, 2) starts at y 0.4 and z
        // 23.
        c.RefY = 0.4f * static_cast<float>(i - 1);
        c.RefZ = 20.0f + 3.0f * static_cast<float>(j - 1);
        c.Breadth = 0.4f;
        c.Height = 3.0f;
      }
    Results.Bulkheads.resize(2);
    // One entry for each of the two compartments after slot 0, left at their default values
    // because this fixture does not run the ship motions.
    Results.Bulkheads[1].CompAccel.resize(3);
    BhaStrakeResult strake;
    strake.Band = 1;
    strake.StrakeNo = 1;
    strake.CorrMax = 2.0f;
    strake.NbEpp = 4;
    strake.Epp.resize(5);
    int e = 0;
    // The outer loop runs over the height, so EPPs 1 and 2 are the lower cells and 3 and 4 the
    // upper ones. The load point tests compare EPPs by this numbering.
    for (int j = 1; j <= 2; ++j)
      for (int i = 1; i <= 2; ++i) {
        ++e;
        strake.Epp[static_cast<std::size_t>(e)].CellY = static_cast<std::int16_t>(i);
        strake.Epp[static_cast<std::size_t>(e)].CellZ = static_cast<std::int16_t>(j);
      }
    Results.Bulkheads[1].Strakes = {BhaStrakeResult{}, strake};

    // The process id keeps test programs running side by side out of each other's traces. Two
    // fixtures in one process do share the folder, and building the second removes what the first
    // has written.
    Folder = std::filesystem::temp_directory_path() / ("strakes-" + std::to_string(::getpid()));
    std::filesystem::remove_all(Folder);
    FiBhaResult::SetTraceFolder(Folder);
    FiBhaResult::ResetTraceCounters();
    MHyperShared::ResetMainWindow();
  }
  ~StrakesRun()
  {
    std::filesystem::remove_all(Folder);
    FiBhaResult::SetTraceFolder("");
    FiBhaResult::ResetTraceCounters();
  }

  BhaStrakeResult& strake() { return Results.Bulkheads[1].Strakes[1]; }
  // The file is read in binary so that its \r\n line ends survive for comparison. A missing file
  // gives an empty string, which is how a test sees that no block was written.
  std::string eppTrace() const
  {
    std::ifstream in(Folder + "/" + FiBhaResult::EppTraceName, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }
};

} // namespace

TEST(CLocalCriteriaStrakes, RunFixtureFloodsEveryEppAtTheMinimum)
{
  StrakesRun run;
  CLocalCriteria::ComputeAllStrakes(run.Bha, run.Results, run.Bsd);
  EXPECT_NE(MHyperShared::mainWindow().Status.find("Strake Local Criteria bulkhead 1"), std::string::npos)
      << MHyperShared::mainWindow().Status;
  const BhaStrakeResult& s = run.strake();
  ASSERT_TRUE(s.Done);
  for (int e = 1; e <= 4; ++e) {
    const BhaEppResult& epp = s.Epp[static_cast<std::size_t>(e)];
    ASSERT_EQ(epp.NbLoads, 4) << e; // flooding a and b of each side
    for (int k = 1; k <= 4; ++k)
      EXPECT_NEAR(epp.Loads[static_cast<std::size_t>(k)].TReq, 1.831f, 5e-4) << e << " " << k;
    EXPECT_EQ(epp.GovLoad, 1);
    EXPECT_NEAR(epp.TLoad, 1.831f, 5e-4);
    // 1.831 + 2.0 = 3.831 goes to 4.0, less 2.0 is 2.0; over the net 10 that makes the ratio of
    // 0.2 below.
    EXPECT_FLOAT_EQ(epp.TLoadRound, 2.0f);
    EXPECT_GT(epp.TMini, 0.0f);
  }
  EXPECT_EQ(s.GovEpp, 1);
  EXPECT_FLOAT_EQ(s.TLoadRound, 2.0f);
  EXPECT_FLOAT_EQ(s.TLoadRatio, 0.2f);
  // Four flooding cases and the unused slot 0.
  EXPECT_EQ(run.Results.Bulkheads[1].LoadCases.size(), 5u);
  EXPECT_TRUE(MHyperShared::mainWindow().Messages.empty());
  // One trace block per EPP.
  const std::string trace = run.eppTrace();
  EXPECT_EQ(trace.rfind("Date :", 0), 0u);
  // EPP 4 is the last one, so its heading shows that the trace was kept up to the end of the
  // strake.
  EXPECT_NE(trace.find("Bulkhead : 1 \tStrake : 1 \tE.P.P. : 4 \tSpac :0.400\tSpan : 3 \r\n"), std::string::npos) << trace;
  EXPECT_NE(trace.find("9.418      9.418       FLOOD 2     b           1.831\r\n"), std::string::npos) << trace;
}

TEST(CLocalCriteriaStrakes, LoadPointNeverBelowTheStrakesLowerLevel)
{
  // A ballast tank on side 1 whose pressure grows downwards: a cell whose
  // load point lies below the plating bottom is loaded at the bottom.
  StrakesRun run;
  CompartmentRecord& tank = run.Bha.Bulkheads[1].Compartments[1];
  tank.VloaT = 1;
  tank.VcoG[1] = 10.0f;
  tank.VcoG[2] = 10.0f;
  tank.VcoG[3] = 8.0f;
  tank.VcoG[8] = 20.0f;
  tank.VcoG[9] = 26.0f;
  tank.VcoG[10] = 6.0f;
  tank.Vload[3] = 1.025f;
  // EPP 1 now starts at 18, two metres below the plating bottom of 20, where EPP 2 starts.
  run.Results.Cells[1].cell(1, 1).RefZ = 18.0f;
  CLocalCriteria::ComputeBulkheadStrakes(1, run.Bsd, run.Bha, run.Results);
  const BhaStrakeResult& s = run.strake();
  ASSERT_EQ(s.Epp[1].NbLoads, s.Epp[2].NbLoads);
  // The filled tank must add cases to the four flooding ones. Those gave the same requirement at
  // every EPP of the fixture and could not show a difference in height.
  ASSERT_GT(s.Epp[1].NbLoads, 4);
  EXPECT_FLOAT_EQ(s.Epp[1].Loads[1].Ps, s.Epp[2].Loads[1].Ps) << "both at 20";
  EXPECT_GT(s.Epp[1].Loads[1].Ps, s.Epp[3].Loads[1].Ps) << "the panel at 23 carries less";

  // In a higher band the band beneath sets the lower level.
  StrakesRun upper;
  upper.Bha.Bulkheads[1].Compartments[1] = tank;
  BulkheadRecord& b = upper.Bha.Bulkheads[1];
  b.Bands.resize(3);
  // The copy is taken before band 1 is lowered to 23, so band 2 keeps its top at 26 and covers 23
  // to 26.
  b.Bands[2] = b.Bands[1];
  b.Bands[1].z = 23.0f;
  upper.strake().Band = 2;
  // EPP 3 is put at 22, under the edge between the bands, and must be loaded at 23 like EPP 4.
  upper.Results.Cells[1].cell(1, 2).RefZ = 22.0f;
  CLocalCriteria::ComputeBulkheadStrakes(1, upper.Bsd, upper.Bha, upper.Results);
  EXPECT_FLOAT_EQ(upper.strake().Epp[3].Loads[1].Ps, upper.strake().Epp[4].Loads[1].Ps) << "both at 23";
}

TEST(CLocalCriteriaStrakes, StrakeWithoutPlatingOrPanelsIsNotChecked)
{
  StrakesRun bare;
  bare.Bha.Bulkheads[1].Bands[1].Strakes[1].Th = 0.0f;
  // The assertions on this run come before the second fixture is built, since that one clears the
  // shared messages and the trace folder.
  CLocalCriteria::ComputeAllStrakes(bare.Bha, bare.Results, bare.Bsd);
  EXPECT_FALSE(bare.strake().Done);
  EXPECT_EQ(bare.strake().Epp[1].NbLoads, 0);
  EXPECT_FLOAT_EQ(bare.strake().Epp[1].TMini, 0.0f);
  EXPECT_TRUE(bare.eppTrace().empty()) << "no trace block";
  EXPECT_TRUE(MHyperShared::mainWindow().Messages.empty()) << "no plating is no fault";

  StrakesRun empty;
  empty.strake().NbEpp = 0;
  // Only the unused slot 0 is left, so list and count agree that there are no panels. Unlike a
  // strake without thickness, this is reported, with bulkhead and strake named.
  empty.strake().Epp.resize(1);
  CLocalCriteria::ComputeAllStrakes(empty.Bha, empty.Results, empty.Bsd);
  EXPECT_FALSE(empty.strake().Done);
  ASSERT_EQ(MHyperShared::mainWindow().Messages.size(), 1u);
  const std::string& message = MHyperShared::mainWindow().Messages[0];
  EXPECT_NE(message.find("Bulkhead 1 (BH 1), strake 1"), std::string::npos) << message;
}

TEST(CLocalCriteriaStrakes, OnlyChosenBulkheadsAreChecked)
{
  StrakesRun run;
  // The strake itself is complete, so only the selection can hold it back; the zero load count
  // shows that no EPP was even started.
  run.Results.Run.Chosen = {false, false};
  CLocalCriteria::ComputeAllStrakes(run.Bha, run.Results, run.Bsd);
  EXPECT_FALSE(run.strake().Done);
  EXPECT_EQ(run.strake().Epp[1].NbLoads, 0);
}
