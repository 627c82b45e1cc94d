// The result windows' steps through strakes, plate panels, stiffeners and
// spans, on a small arrangement: one bulkhead of two bands (strakes
// numbered 1, 2 in the lower band and 3 in the upper one) and three
// stiffeners, with results for both.

#include "BhaMethod.h"

#include <gtest/gtest.h>

using namespace BhaMethod;

namespace {
struct Navigation : ::testing::Test
{
  BhaRecord bha;
  BhaResults results;

  void SetUp() override
  {
    bha = {};
    results = {};
    bha.Bulkheads.resize(2);
    bha.CurBulkhead = 1;
    BulkheadRecord& b = bha.Bulkheads[1];
    b.Bands.resize(3);
    b.Bands[1].Strakes.resize(3);
    b.Bands[1].Strakes[1].Number = 1;
    b.Bands[1].Strakes[2].Number = 2;
    b.Bands[2].Strakes.resize(2);
    b.Bands[2].Strakes[1].Number = 3;
    b.Stiffeners.resize(4);
    // Stiffener 2 has three spans in bays 1, 2 and 4.
    b.Stiffeners[2].Spans.resize(4);
    b.Stiffeners[2].Spans[1].Level = 1;
    b.Stiffeners[2].Spans[2].Level = 2;
    b.Stiffeners[2].Spans[3].Level = 4;

    results.Bulkheads.resize(2);
    auto& strakes = results.Bulkheads[1].Strakes;
    strakes.resize(4);
    const int epps[] = {0, 2, 3, 4};
    for (int n = 1; n <= 3; ++n) {
      strakes[n].NbEpp = static_cast<std::int16_t>(epps[n]);
      strakes[n].Epp.resize(static_cast<std::size_t>(epps[n] + 1));
    }
    results.Bulkheads[1].Stiffeners.resize(4);
    results.Bulkheads[1].Stiffeners[2].NbSpan = 3;
  }

  void at(int band, int strake, int epp)
  {
    BulkheadRecord& b = bha.Bulkheads[1];
    b.CurBand = band;
    b.Bands[band].CurStrake = static_cast<std::int16_t>(strake);
    results.Bulkheads[1].Strakes[b.Bands[band].Strakes[strake].Number].CurEpp = static_cast<std::int16_t>(epp);
  }

  // Band, strake and the CurEpp of the strake now current.
  std::tuple<int, int, int> where() const
  {
    const BulkheadRecord& b = bha.Bulkheads[1];
    const int strake = b.Bands[b.CurBand].CurStrake;
    const int number = b.Bands[b.CurBand].Strakes[strake].Number;
    return {b.CurBand, strake, results.Bulkheads[1].Strakes[number].CurEpp};
  }
};

using Place = std::tuple<int, int, int>;

TEST_F(Navigation, StepsThroughEppsStrakesAndBandsInARing)
{
  struct Case
  {
    Place from;
    bool forward, byEpp;
    Place to;
  } cases[] = {
      {{1, 1, 1}, true, true, {1, 1, 2}},   // next EPP in the strake
      {{1, 1, 2}, true, true, {1, 2, 1}},   // after its last EPP the next strake
      {{1, 2, 3}, true, true, {2, 1, 1}},   // after the band's last strake the next band
      {{2, 1, 4}, true, true, {1, 1, 1}},   // after the last band the first again
      {{1, 1, 1}, true, false, {1, 2, 1}},  // strake mode skips the EPPs
      {{1, 2, 2}, false, true, {1, 2, 1}},  // previous EPP
      {{1, 2, 1}, false, true, {1, 1, 2}},  // the previous strake at its last EPP
      {{1, 2, 3}, false, false, {1, 1, 2}}, // strake mode: also its last EPP
      {{1, 1, 1}, false, true, {2, 1, 4}},  // before the first band the last
      {{2, 1, 3}, false, false, {1, 2, 3}}, // back into the previous band
  };
  for (const Case& c : cases) {
    SetUp();
    at(std::get<0>(c.from), std::get<1>(c.from), std::get<2>(c.from));
    if (c.forward)
      NextEpp(bha, results, c.byEpp);
    else
      PreviousEpp(bha, results, c.byEpp);
    EXPECT_EQ(where(), c.to) << std::get<0>(c.from) << "/" << std::get<1>(c.from) << "/" << std::get<2>(c.from)
                             << (c.forward ? " next" : " previous") << (c.byEpp ? " by EPP" : " by strake");
  }
}

TEST_F(Navigation, UnsetNavigationStartsFromTheFirstStrake)
{
  NextEpp(bha, results, true);
  EXPECT_EQ(where(), Place(1, 1, 1)); // CurEpp 0 counted as before the first
  bha.Bulkheads[1].CurBand = 0;
  bha.Bulkheads[1].Bands[1].CurStrake = 0;
  NextEpp(bha, results, false);
  EXPECT_EQ(where(), Place(1, 2, 1));
}

TEST_F(Navigation, EmptyBandsAreSkipped)
{
  BulkheadRecord& b = bha.Bulkheads[1];
  b.Bands.insert(b.Bands.begin() + 2, StrakeBandRecord{}); // band 2 has no strakes, band 3 strake 3
  at(1, 2, 3);
  NextEpp(bha, results, false);
  EXPECT_EQ(where(), Place(3, 1, 1));
  PreviousEpp(bha, results, false);
  EXPECT_EQ(where(), Place(1, 2, 3));
}

TEST_F(Navigation, WithoutResultsOnlyTheArrangementMoves)
{
  at(1, 1, 0);
  results = {};
  NextEpp(bha, results, true);
  EXPECT_EQ(bha.Bulkheads[1].CurBand, 1);
  EXPECT_EQ(bha.Bulkheads[1].Bands[1].CurStrake, 2);
  bha.CurBulkhead = 0;
  NextEpp(bha, results, true); // no current bulkhead: nothing to step
  EXPECT_EQ(bha.Bulkheads[1].Bands[1].CurStrake, 2);
}

TEST_F(Navigation, StiffenerSelectionWrapsAndStartsAtAnEnd)
{
  auto& stiffeners = bha.Bulkheads[1].Stiffeners;
  EXPECT_EQ(FindSelectedStiffener(bha.Bulkheads[1]), 0);
  NextStiffener(bha);
  EXPECT_EQ(FindSelectedStiffener(bha.Bulkheads[1]), 1);
  PreviousStiffener(bha);
  EXPECT_EQ(FindSelectedStiffener(bha.Bulkheads[1]), 3);
  EXPECT_EQ(stiffeners[1].ResultSwitch, SuiteFalse);
  NextStiffener(bha);
  EXPECT_EQ(FindSelectedStiffener(bha.Bulkheads[1]), 1);
  EXPECT_EQ(stiffeners[3].ResultSwitch, SuiteFalse);

  for (auto& s : stiffeners)
    s.ResultSwitch = SuiteFalse;
  PreviousStiffener(bha);
  EXPECT_EQ(FindSelectedStiffener(bha.Bulkheads[1]), 3);

  bha.Bulkheads[1].Stiffeners.resize(1); // none left
  NextStiffener(bha);
  EXPECT_EQ(FindSelectedStiffener(bha.Bulkheads[1]), 0);
}

TEST_F(Navigation, SpansStepWithoutWrappingAndSetTheBay)
{
  BhaStiffenerResult& r = results.Bulkheads[1].Stiffeners[2];
  NextSpan(bha, results); // nothing selected
  EXPECT_EQ(r.CurSpan, 0);
  bha.Bulkheads[1].Stiffeners[2].ResultSwitch = SuiteTrue;
  PreviousSpan(bha, results); // no span shown yet
  EXPECT_EQ(r.CurSpan, 0);
  EXPECT_EQ(bha.Bulkheads[1].CurLevel, 0);
  NextSpan(bha, results);
  EXPECT_EQ(r.CurSpan, 1);
  EXPECT_EQ(bha.Bulkheads[1].CurLevel, 1);
  NextSpan(bha, results);
  NextSpan(bha, results);
  EXPECT_EQ(r.CurSpan, 3);
  EXPECT_EQ(bha.Bulkheads[1].CurLevel, 4);
  NextSpan(bha, results); // the last span stays
  EXPECT_EQ(r.CurSpan, 3);
  EXPECT_EQ(bha.Bulkheads[1].CurLevel, 4);
  PreviousSpan(bha, results);
  PreviousSpan(bha, results);
  PreviousSpan(bha, results); // the first span stays
  EXPECT_EQ(r.CurSpan, 1);
  EXPECT_EQ(bha.Bulkheads[1].CurLevel, 1);
}

TEST(NavigationEppAtPoint, FindsTheFirstPanelHoldingThePoint)
{
  BhaCellGrid grid;
  grid.LevelsY = {0.0f, 1.0f, 2.0f};
  grid.LevelsZ = {0.0f, 1.0f};
  grid.dimensionCells();
  const auto square = [](float y0) {
    std::vector<CorrugationPoint> contour(5);
    const float ys[] = {y0, y0 + 1, y0 + 1, y0};
    const float zs[] = {0, 0, 1, 1};
    for (int i = 0; i < 4; ++i) {
      contour[i + 1].Y = ys[i];
      contour[i + 1].Z = zs[i];
    }
    return contour;
  };
  grid.cell(1, 1).Contour = square(0.0f);
  grid.cell(2, 1).Contour = square(1.0f);
  BhaStrakeResult strake;
  strake.Epp.resize(3);
  strake.Epp[1].CellY = 2; // the panels in the other order than the cells
  strake.Epp[1].CellZ = 1;
  strake.Epp[2].CellY = 1;
  strake.Epp[2].CellZ = 1;
  EXPECT_EQ(EppAtPoint(grid, 1.5f, 0.5f, strake), 1);
  EXPECT_EQ(EppAtPoint(grid, 0.5f, 0.5f, strake), 2);
  EXPECT_EQ(EppAtPoint(grid, 5.0f, 0.5f, strake), 1); // none: the first
  strake.Epp[2].CellY = 9;                            // a panel outside the grid is passed over
  EXPECT_EQ(EppAtPoint(grid, 0.5f, 0.5f, strake), 1);
}
} // namespace
