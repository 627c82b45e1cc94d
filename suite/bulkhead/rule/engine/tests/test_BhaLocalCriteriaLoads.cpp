// The loads of an element: which loads, in which order, with which pressures
// and requirements; how they are appended to the element and described in
// the bulkhead's list.

#include "BhaLocalCriteria.h"
#include "CRuleKernel.h"
#include "CRuleShared.h"
#include "MHyperShared.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace Septrule;

namespace {

// Pressures that tell where they came from: the static pressure is 10 x side
// + source (1 liquid, 2 bulk, 3 flooding, 4 sloshing, 5 impact) and the
// dynamic pressure i is 100 x side + i, so a load shows which block and which
// index it took.
PressureBlock loadsBlock(int side, int source, const char* name)
{
  PressureBlock b;
  b.Ps = static_cast<float>(10 * side + source);
  for (int i = 1; i <= 8; ++i)
    b.Pw[static_cast<std::size_t>(i)] = static_cast<float>(100 * side + i);
  b.Origin = name;
  b.Origin += ' ';
  b.Origin += std::to_string(side);
  return b;
}

// The blocks the tank routine fills, by the switches and the side's cargo.
CLocalCriteria::PressureSource loadsSource(const ElementData& element)
{
  CLocalCriteria::PressureSource source;
  source.Tank = [element](bool liquid, bool bulk, bool flooding, int side, LoadPoint& point) {
    const int cargo = element.SideCargo[static_cast<std::size_t>(side)];
    int m = 0;
    point.Blocks = PressureBlocks{};
    if (liquid && (cargo == 1 || cargo == 2 || cargo == 3 || cargo == 5))
      point.Blocks[static_cast<std::size_t>(++m)] = loadsBlock(side, 1, "LIQ");
    if (bulk && (cargo == 3 || cargo == 4 || cargo == 5))
      point.Blocks[static_cast<std::size_t>(++m)] = loadsBlock(side, 2, "BULK");
    if (flooding)
      point.Blocks[static_cast<std::size_t>(++m)] = loadsBlock(side, 3, "FLOOD");
    return m;
  };
  source.Sloshing = [](int side, LoadPoint& point) {
    point.Blocks = PressureBlocks{};
    point.Blocks[1] = loadsBlock(side, 4, "Slosh");
    point.Blocks[2] = loadsBlock(side, 5, "Impact");
    return 2;
  };
  return source;
}

PartialSafetyFactors loadsFactors()
{
  PartialSafetyFactors psf;
  CRuleKernel::LoadPartialSafetyFactors(1, psf, "/nonexistent-folder-of-psf");
  return psf;
}

struct LoadsCase
{
  BhaResults Results;
  BhaRecord Bha;
  BsdRecord Bsd;
  ElementData Element;
  LoadPoints Points;
  TY_TransverseBeam Beam;
  BhaStrakeResult Strake;
  BhaStiffenerResult Stiffener;

  // An EPP 0.4 x 3 of mild steel between compartments of the given cargo.
  LoadsCase(int cargo1, int cargo2)
  {
    Results.Bulkheads.resize(2);
    Results.Psf = loadsFactors();
    Bha.Bulkheads.resize(2);
    Bha.Bulkheads[1].Name = "BH A";
    Bsd.Sd[1] = 150.0f;
    Element.Kind = KindPlatePanel;
    Element.Position = -5;
    Element.SideCargo = {0, static_cast<std::int16_t>(cargo1), static_cast<std::int16_t>(cargo2)};
    Element.SideCond = {0, 1, 1};
    Element.S = 0.4f;
    Element.L = 3.0f;
    Element.Ry = 235.0f;
    Points.resize(2);
    Strake.NbEpp = 1;
    Strake.Epp.resize(2);
  }

  void cargo()
  {
    CLocalCriteria::AddCargoLoadsFrom(loadsSource(Element), Results, 1, 1, Element, Points, Beam, Bsd, Bha, &Strake, &Stiffener);
  }
  void sloshing()
  {
    CLocalCriteria::AddSloshingLoadsFrom(loadsSource(Element), Results, 1, 1, Element, Points, Beam, Bsd, Bha, &Strake, &Stiffener);
  }
  const BhaEppResult& epp() const { return Strake.Epp[1]; }
  const std::vector<BhaLoadCase>& cases() const { return Results.Bulkheads[1].LoadCases; }
  std::string name(int i) const
  {
    return CRuleKernel::LoadCaseName(cases()[static_cast<std::size_t>(i)].Case, cases()[static_cast<std::size_t>(i)].Variant);
  }
};

} // namespace

TEST(CLocalCriteriaLoads, EppBetweenEmptyAndBallastTakesFloodingThenLiquidThenFlooding)
{
  LoadsCase t(0, 1);
  t.cargo();
  struct Expected
  {
    const char* label;
    const char* name;
    float ps, pw;
  };
  // Side 1 is not loaded but floods; side 2 holds ballast: its liquid block
  // under a2, b, c+, c-, d+, d- (dynamic pressures 2, 3, 5, 6, 7, 8), then its
  // flooding.
  const Expected expected[] = {{"FLOOD 1", "a", 13, 101}, {"FLOOD 1", "b", 13, 101}, {"LIQ 2", "a2", 21, 202}, {"LIQ 2", "b", 21, 203},
                               {"LIQ 2", "c+", 21, 205},  {"LIQ 2", "c-", 21, 206},  {"LIQ 2", "d+", 21, 207}, {"LIQ 2", "d-", 21, 208},
                               {"FLOOD 2", "a", 23, 201}, {"FLOOD 2", "b", 23, 201}};
  const int n = static_cast<int>(std::size(expected));
  ASSERT_EQ(t.epp().NbLoads, n);
  ASSERT_EQ(t.epp().Loads.size(), static_cast<std::size_t>(n + 1));
  ASSERT_EQ(t.cases().size(), static_cast<std::size_t>(n + 1));
  for (int i = 1; i <= n; ++i) {
    const Expected& e = expected[i - 1];
    EXPECT_EQ(t.cases()[static_cast<std::size_t>(i)].Label, e.label) << i;
    EXPECT_EQ(t.name(i), e.name) << i;
    EXPECT_FLOAT_EQ(t.epp().Loads[static_cast<std::size_t>(i)].Ps, e.ps) << i;
    EXPECT_FLOAT_EQ(t.epp().Loads[static_cast<std::size_t>(i)].Pw, e.pw) << i;
    EXPECT_GT(t.epp().Loads[static_cast<std::size_t>(i)].TReq, 0.0f) << i;
  }
  // The flooding loads take the flooding factors of the plating (group 2):
  // |1.0 x 13 + 1.2 x 101| with 1.02 x 1.05.
  EXPECT_NEAR(t.epp().Loads[1].TReq, 14.9 * 0.4 * std::sqrt(1.02 * 1.05 * (13 + 1.2 * 101) / 235.0), 1e-4);
  // The liquid ones the ordinary factors (group 1): 1.02 x 1.2.
  EXPECT_NEAR(t.epp().Loads[3].TReq, 14.9 * 0.4 * std::sqrt(1.02 * 1.2 * (21 + 1.2 * 202) / 235.0), 1e-4);
}

TEST(CLocalCriteriaLoads, ChosenLoadCaseKeepsItsLoads)
{
  struct Row
  {
    int loadCase;
    std::vector<std::string> names; // cargo then sloshing loads of a ballast tank with a risk of resonance on side 1
  };
  const Row rows[] = {
      {0, {"a2", "b", "c+", "c-", "d+", "d-", "a", "b", "a", "b", "a1", "a1"}},
      {1, {"a2", "a", "a"}},
      {2, {"b", "b", "b"}},
      {3, {"c+", "c-"}},
      {4, {"d+", "d-"}},
      {5, {"a1", "a1"}},
  };
  for (const Row& row : rows) {
    LoadsCase t(1, 0);
    t.Bha.Bulkheads[1].Compartments[1].LoadFlag[1] = SuiteTrue;
    t.Results.Run.LoadCase = static_cast<std::int16_t>(row.loadCase);
    t.cargo();
    t.sloshing();
    ASSERT_EQ(t.epp().NbLoads, static_cast<int>(row.names.size())) << row.loadCase;
    for (std::size_t i = 1; i <= row.names.size(); ++i)
      EXPECT_EQ(t.name(static_cast<int>(i)), row.names[i - 1]) << row.loadCase << " load " << i;
  }
}

TEST(CLocalCriteriaLoads, SloshingNeedsATankWithRiskAndALongShip)
{
  struct Row
  {
    int cargo1, cargo2;
    bool risk1, risk2;
    int psfKind;
    std::vector<std::string> labels;
  };
  const Row rows[] = {
      {2, 1, true, true, 1, {"Slosh 1", "Impact 1", "Slosh 2", "Impact 2"}},
      {2, 1, false, true, 1, {"Slosh 2", "Impact 2"}},
      {3, 4, true, true, 1, {"Slosh 1", "Impact 1"}}, // bulk is no tank
      {2, 1, false, false, 1, {}},
      {0, 1, true, false, 1, {}}, // the risky side holds nothing
      {2, 1, true, true, 2, {}},  // a short ship has none
  };
  for (const Row& row : rows) {
    LoadsCase t(row.cargo1, row.cargo2);
    t.Bha.Bulkheads[1].Compartments[1].LoadFlag[1] = row.risk1 ? SuiteTrue : SuiteFalse;
    t.Bha.Bulkheads[1].Compartments[2].LoadFlag[1] = row.risk2 ? SuiteTrue : SuiteFalse;
    t.Results.Run.PsfKind = row.psfKind;
    t.sloshing();
    ASSERT_EQ(t.epp().NbLoads, static_cast<int>(row.labels.size())) << row.cargo1 << row.cargo2 << row.risk1 << row.risk2;
    for (std::size_t i = 1; i <= row.labels.size(); ++i) {
      EXPECT_EQ(t.cases()[i].Label, row.labels[i - 1]);
      EXPECT_EQ(t.name(static_cast<int>(i)), "a1");
      EXPECT_FLOAT_EQ(t.epp().Loads[i].Pw, t.epp().Loads[i].Ps < 20 ? 101.0f : 201.0f) << "dynamic pressure 1";
    }
  }
}

TEST(CLocalCriteriaLoads, ShortShipAndDoubleBlocks)
{
  // A short ship keeps case b alone, with its flooding b.
  LoadsCase shortShip(1, 0);
  shortShip.Results.Run.PsfKind = 2;
  shortShip.cargo();
  ASSERT_EQ(shortShip.epp().NbLoads, 5);
  const char* shortNames[] = {"b", "a", "b", "a", "b"};
  for (int i = 1; i <= 5; ++i)
    EXPECT_EQ(shortShip.name(i), shortNames[i - 1]);

  // Liquid gas (3) and bulk with ballast (5) give a liquid and a bulk block:
  // twice the six cargo loads of the side.
  for (int cargo : {3, 5}) {
    LoadsCase t(cargo, 0);
    t.cargo();
    ASSERT_EQ(t.epp().NbLoads, 12 + 2 + 2) << cargo;
    EXPECT_EQ(t.cases()[1].Label, "LIQ 1");
    EXPECT_EQ(t.cases()[7].Label, "BULK 1");
    EXPECT_FLOAT_EQ(t.epp().Loads[7].Ps, 12.0f);
  }
}

TEST(CLocalCriteriaLoads, PlateThicknessForLoad)
{
  const PartialSafetyFactors psf = loadsFactors();
  ElementData e;
  e.S = 0.4f;
  e.L = 3.0f;
  e.Ry = 235.0f;
  // The run's flooding at pmin: 14.9 x 0.4 x sqrt(1.02 x 1.05 x 2.2 x 9.4176 / 235).
  BhaEppLoad flood;
  flood.Ps = flood.Pw = 9.4176f;
  CLocalCriteria::PlateThicknessForLoad(flood, e, psf, true);
  EXPECT_NEAR(flood.TReq, 1.831f, 5e-4);
  // A dynamic pressure pulling harder than the static one pushes still
  // requires plating: |10 - 1.2 x 30|.
  BhaEppLoad suction;
  suction.Ps = 10.0f;
  suction.Pw = -30.0f;
  CLocalCriteria::PlateThicknessForLoad(suction, e, psf, false);
  EXPECT_NEAR(suction.TReq, 14.9 * 0.4 * std::sqrt(1.02 * 1.2 * 26.0 / 235.0), 1e-4);
  // A square panel: ca 0.7.
  e.L = 0.4f;
  CLocalCriteria::PlateThicknessForLoad(flood, e, psf, true);
  EXPECT_NEAR(flood.TReq, 0.7 * 1.831, 5e-4);
}

TEST(CLocalCriteriaLoads, AppendKeepsEarlierLoadsAndTheFirstDescription)
{
  ElementData epp;
  epp.Kind = KindPlatePanel;
  BhaEppResult result;
  std::vector<BhaLoadCase> cases;
  const auto call = [&](int count, std::int16_t caseNo, const char* label) {
    std::vector<BhaEppLoad> loads(static_cast<std::size_t>(count) + 1);
    std::vector<BhaLoadCase> descriptions(static_cast<std::size_t>(count) + 1);
    for (int i = 1; i <= count; ++i) {
      loads[static_cast<std::size_t>(i)].TReq = static_cast<float>(result.NbLoads + i);
      descriptions[static_cast<std::size_t>(i)] = {caseNo, 0, label};
    }
    CLocalCriteria::AppendLoads(epp, &result, nullptr, cases, loads, {}, descriptions, count);
  };
  call(3, 1, "first");
  call(2, 2, "second");
  ASSERT_EQ(result.NbLoads, 5);
  for (int i = 1; i <= 5; ++i)
    EXPECT_FLOAT_EQ(result.Loads[static_cast<std::size_t>(i)].TReq, static_cast<float>(i));
  EXPECT_EQ(cases.size(), 6u);
  EXPECT_EQ(cases[3].Label, "first");
  EXPECT_EQ(cases[4].Label, "second");

  // Another element of the bulkhead reaching further writes only the new
  // entries.
  BhaEppResult other;
  std::vector<BhaEppLoad> loads(8);
  std::vector<BhaLoadCase> descriptions(8, BhaLoadCase{4, 1, "other"});
  CLocalCriteria::AppendLoads(epp, &other, nullptr, cases, loads, {}, descriptions, 7);
  ASSERT_EQ(cases.size(), 8u);
  EXPECT_EQ(cases[5].Label, "second");
  EXPECT_EQ(cases[6].Label, "other");
  EXPECT_EQ(cases[7].Label, "other");
  // One with fewer loads leaves the list as it is.
  BhaEppResult short1;
  CLocalCriteria::AppendLoads(epp, &short1, nullptr, cases, loads, {}, descriptions, 2);
  EXPECT_EQ(short1.NbLoads, 2);
  ASSERT_EQ(cases.size(), 8u);
  EXPECT_EQ(cases[1].Label, "first");
  EXPECT_EQ(cases[7].Label, "other");

  // No fixed limit: a list past 32 loads goes on.
  for (int k = 0; k < 10; ++k)
    call(4, 3, "more");
  EXPECT_EQ(result.NbLoads, 45);
  EXPECT_FLOAT_EQ(result.Loads[45].TReq, 45.0f);
  EXPECT_EQ(cases.size(), 46u);
}

TEST(CLocalCriteriaLoads, StiffenerSpansEachReceiveTheirLoads)
{
  ElementData stiffener;
  stiffener.Kind = KindMultiSpan;
  BhaStiffenerResult result;
  result.NbSpan = 2;
  result.Spans.resize(3);
  std::vector<BhaLoadCase> cases;
  std::vector<std::vector<BhaSpanLoad>> spanLoads(3, std::vector<BhaSpanLoad>(3));
  spanLoads[1][2].WReq[1] = 12.0f;
  spanLoads[2][2].WReq[1] = 22.0f;
  std::vector<BhaLoadCase> descriptions(3, BhaLoadCase{1, 0, "FLOOD 1"});
  CLocalCriteria::AppendLoads(stiffener, nullptr, &result, cases, {}, spanLoads, descriptions, 2);
  CLocalCriteria::AppendLoads(stiffener, nullptr, &result, cases, {}, spanLoads, descriptions, 2);
  EXPECT_EQ(result.NbLoads, 4);
  ASSERT_EQ(result.Spans[1].Loads.size(), 5u);
  ASSERT_EQ(result.Spans[2].Loads.size(), 5u);
  EXPECT_FLOAT_EQ(result.Spans[1].Loads[4].WReq[1], 12.0f);
  EXPECT_FLOAT_EQ(result.Spans[2].Loads[2].WReq[1], 22.0f);
  EXPECT_FLOAT_EQ(result.Spans[2].Loads[3].WReq[1], 0.0f);
}

TEST(CLocalCriteriaLoads, SingleSpanTakesTheRuleFormulaAtItsMidpoint)
{
  LoadsCase t(1, 0);
  t.Element.Kind = KindSingleSpan;
  t.Element.Position = 0;
  t.Element.Mat = 1;
  t.Element.S = 0.8f;
  t.Element.L = 3.0f;
  t.Element.BracketW = 1.0f;
  t.Element.BracketA = 1.0f;
  t.Bsd.MatProps[1][1] = 235.0f;
  t.Stiffener.NbSpan = 1;
  t.Stiffener.Spans.resize(2);
  // A horizontal stiffener: its three points at one height.
  t.Points.assign(4, LoadPoint{});
  for (int p = 1; p <= 3; ++p)
    t.Points[static_cast<std::size_t>(p)] = LoadPoint{static_cast<float>(p), 21.0f, {}};
  t.Results.Run.LoadCase = 2;
  t.cargo();
  ASSERT_EQ(t.Stiffener.NbLoads, 3); // b of the liquid, flooding b of each side
  const BhaSpanLoad& load = t.Stiffener.Spans[1].Loads[1];
  EXPECT_FLOAT_EQ(load.Point[1].Ps, 11.0f);
  EXPECT_FLOAT_EQ(load.Point[1].Pw, 103.0f);
  // W = 1000 l V (1.0 Ps + 1.2 Pw) / (12 Ry) x 1.02 x 1.02, V = (1 - s / 2l) s l.
  const double V = (1.0 - 0.8 / 6.0) * 0.8 * 3.0;
  EXPECT_NEAR(load.WReq[1], 1000.0 * 3.0 * V * (11.0 + 1.2 * 103.0) / (12.0 * 235.0) * 1.02 * 1.02, 1e-2);
  EXPECT_NEAR(load.AReq[1], 10.0 * V * (11.0 + 1.2 * 103.0) / 235.0 * 1.02 * 1.02, 1e-3);
  // The flooding load takes m 18.56 and group 5 (1.0, 1.05, 1.02, 1.02).
  const BhaSpanLoad& flood = t.Stiffener.Spans[1].Loads[2];
  EXPECT_NEAR(flood.WReq[1], 1000.0 * 3.0 * V * (13.0 + 1.05 * 101.0) / (18.56 * 235.0) * 1.02 * 1.02, 1e-2);
}
