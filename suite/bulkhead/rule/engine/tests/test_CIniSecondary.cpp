// Gross to net: the corrosion additions of plate panels and stiffener spans,
// the strakes' net thicknesses, the spans of the ordinary stiffeners with
// their lengths, load breadths and governing strakes, and the stiffeners of
// corrugated bulkheads.

#include "BhaFixtures.h"
#include "CCells.h"
#include "CEpp.h"
#include "CIniSecondary.h"
#include "MHyperShared.h"
#include "WinPrompts.h"

#include <cmath>
#include <gtest/gtest.h>

// The tests share their compilation with their neighbours: a namespace of
// their own keeps these using-directives here.
namespace CIniSecondaryTests {

using namespace BhaFixtures;
using namespace Septrule;

namespace {
// Fills in just what the corrosion table is tested on: the destination code and, in VcoG[9], the
// height of the compartment's top.
CompartmentRecord compartment(std::int32_t destination, float top)
{
  CompartmentRecord c;
  c.MainDest = destination;
  c.VcoG[9] = top;
  return c;
}

// Cells, EPPs and strake net thicknesses, as the run does them first.
BhaResults prepare(BhaRecord& bha, const BsdRecord& bsd)
{
  // The order matters: the panels are picked from the cells, and the net thicknesses need the
  // corrosion of each panel. The net thickness is written into the arrangement itself, which is
  // why bha is not const.
  BhaResults results;
  CCells::ComputeAllCells(bha, results);
  CEpp::ComputeAllEpp(bha, results);
  CIniSecondary::ComputeStrakeNetThickness(bha, results, bsd);
  return results;
}

// Runs the stiffener step on top of the prepared results, since load breadths come from the cells
// and governing strakes from the bands. The caller's bha is changed: strakes get their net
// thickness, and a corrugated bulkhead gets a new stiffener list.
BhaResults stiffenersOf(BhaRecord& bha, const BsdRecord& bsd = shipData())
{
  BhaResults results = prepare(bha, bsd);
  CIniSecondary::ComputeStiffenerScantlings(bsd, bha, results);
  return results;
}

// Fixture for the tests that run whole steps and may write to the main window or ask for a message
// box.
class CIniSecondaryTest : public ::testing::Test
{
protected:
  // Status and messages belong to a main window shared by all tests. Without the reset, a count of
  // messages would include those of the test before.
  void SetUp() override { MHyperShared::ResetMainWindow(); }
  const std::vector<std::string>& messages() const { return MHyperShared::mainWindow().Messages; }

  // Collects message boxes apart from the main window's messages, so a test can show that a
  // problem was reported in the list without stopping the run.
  WinPrompts::ScriptedPrompts boxes;
};
} // namespace

TEST(CIniSecondary, SideCorrosionAdditionFollowsTheTable)
{
  // One row of the table. Kind 1 is plating and 2 a stiffener; material kind 1 is steel, and the
  // rows with another kind expect no addition at all.
  struct Case
  {
    int kind, materialKind;
    float z;
    std::int32_t destination;
    float top;
    float expected;
    const char* what;
  };
  // Mid-depth 10; near the top is z at or above top - 1.5.
  const Case cases[] = {
      {1, 1, 25.0f, 1, 26.0f, 1.25f, "ballast near a top above mid-depth"},
      {1, 1, 24.5f, 1, 26.0f, 1.25f, "ballast, exactly 1.5 below the top"},
      {1, 1, 24.4f, 1, 26.0f, 1.0f, "ballast lower down"},
      {2, 1, 7.5f, 1, 8.0f, 1.0f, "ballast near a top below mid-depth"},
      {1, 1, 25.0f, 2, 26.0f, 1.0f, "oil, plating near the top"},
      {1, 1, 20.0f, 2, 26.0f, 0.5f, "oil, plating lower down"},
      {2, 1, 25.0f, 2, 26.0f, 1.0f, "oil, stiffener near the top"},
      {2, 1, 20.0f, 2, 26.0f, 0.75f, "oil, stiffener lower down"},
      {1, 1, 20.0f, 4, 26.0f, 1.75f, "dry bulk, plating below the top zone"},
      {1, 1, 25.0f, 4, 26.0f, 1.0f, "dry bulk, plating in the top zone"},
      {2, 1, 20.0f, 4, 26.0f, 1.0f, "dry bulk, stiffener"},
      {1, 1, 20.0f, 3, 26.0f, 0.0f, "other liquid cargo"},
      {1, 1, 20.0f, 5, 26.0f, 2.0f, "spoil"},
      {1, 1, 20.0f, 6, 26.0f, 0.0f, "accommodation"},
      {1, 1, 20.0f, 7, 26.0f, 0.5f, "other destination"},
      {1, 1, 20.0f, 9, 26.0f, 0.0f, "unknown destination"},
      {1, 2, 25.0f, 1, 26.0f, 0.0f, "not steel"},
      {2, 0, 20.0f, 5, 26.0f, 0.0f, "no material"},
  };
  // The last argument is the mid-depth of 10. With a top at 26 the top zone starts at 24.5 and
  // includes it, so 24.5 gives 1.25 for ballast and 24.4 gives 1.0. With a top at 8, z 7.5 is
  // inside the zone but below mid-depth, and the addition stays at 1.0.
  for (const Case& c : cases)
    EXPECT_FLOAT_EQ(CIniSecondary::SideCorrosionAddition(c.kind, c.materialKind, c.z, compartment(c.destination, c.top), 10.0f), c.expected)
        << c.what;
}

TEST_F(CIniSecondaryTest, TheRunsStrakeLosesOneMillimetrePerSide)
{
  BhaRecord bha = oneBulkheadArrangement();
  const BhaResults results = prepare(bha, shipData());
  const BhaStrakeResult& strake = results.Bulkheads[1].Strakes[1];
  ASSERT_EQ(strake.NbEpp, 4);
  for (std::size_t e = 1; e <= 4; ++e) {
    EXPECT_FLOAT_EQ(strake.Epp[e].CorrFore, 1.0f);
    EXPECT_FLOAT_EQ(strake.Epp[e].CorrAft, 1.0f);
  }
  // The two sides are added for each panel, 1 + 1 = 2, and taken off the gross 12 to leave 10.
  EXPECT_FLOAT_EQ(strake.CorrMax, 2.0f);
  EXPECT_FLOAT_EQ(bha.Bulkheads[1].Bands[1].Strakes[1].NetThickness, 10.0f);
  EXPECT_EQ(MHyperShared::mainWindow().Status.rfind("Compute net scantling on bulkhead 1", 0), 0u);
}

TEST_F(CIniSecondaryTest, TheLargestSumOverThePanelsGoverns)
{
  BhaRecord bha = oneBulkheadArrangement();
  // The aft tank's top 1 m above the upper row's load point (z 23): that
  // row is near its top, the lower one is not.
  bha.Bulkheads[1].Compartments[2].VcoG[9] = 24.0f;
  BhaResults results = prepare(bha, shipData());
  const BhaStrakeResult& strake = results.Bulkheads[1].Strakes[1];
  EXPECT_FLOAT_EQ(strake.Epp[1].CorrAft, 1.0f);
  // Panels are listed bottom row first, so with two columns number 3 is the first of the upper
  // row. Its sum 1 + 1.25 = 2.25 is the largest and fixes the whole strake, giving 12 - 2.25 =
  // 9.75 although the lower panels lose less.
  EXPECT_FLOAT_EQ(strake.Epp[3].CorrAft, 1.25f);
  EXPECT_FLOAT_EQ(strake.CorrMax, 2.25f);
  EXPECT_FLOAT_EQ(bha.Bulkheads[1].Bands[1].Strakes[1].NetThickness, 9.75f);

  // A material that is not steel: net = gross, again and again.
  BsdRecord aluminium = shipData();
  // The material's kind is stored here as a float. The arrangement still holds the net 9.75 of the
  // run before; getting 12 back shows that each run starts from the gross thickness and not from
  // the last net value.
  aluminium.MaterialIndexes[1] = 2.0f;
  results = prepare(bha, aluminium);
  EXPECT_FLOAT_EQ(results.Bulkheads[1].Strakes[1].CorrMax, 0.0f);
  EXPECT_FLOAT_EQ(bha.Bulkheads[1].Bands[1].Strakes[1].NetThickness, 12.0f);

  // A corrosion addition above the gross thickness leaves nothing, never less.
  bha.Bulkheads[1].Bands[1].Strakes[1].Th = 2.0f;
  prepare(bha, shipData());
  EXPECT_FLOAT_EQ(bha.Bulkheads[1].Bands[1].Strakes[1].NetThickness, 0.0f);
}

TEST_F(CIniSecondaryTest, TheRunsStiffenerHasTwoSpansOfThreeMetres)
{
  BhaRecord bha = oneBulkheadArrangement();
  const BhaResults results = stiffenersOf(bha);
  const std::vector<BhaStiffenerResult>& stiffeners = results.Bulkheads[1].Stiffeners;
  ASSERT_EQ(stiffeners.size(), 2u);
  const BhaStiffenerResult& s = stiffeners[1];
  EXPECT_EQ(s.NotCalc, 0);
  // The member at z 23 divides the stiffener, which runs from z 20 to 26, into two spans.
  EXPECT_TRUE(s.MultiSpan);
  ASSERT_EQ(s.NbSpan, 2);
  ASSERT_EQ(s.Spans.size(), 3u);
  for (std::size_t j = 1; j <= 2; ++j) {
    const BhaSpanResult& span = s.Spans[j];
    EXPECT_NEAR(span.Span, 3.0f, 1e-5f);
    // Half of the 0.4 wide cell on each side gives 0.5 * (0.4 + 0.4) = 0.4.
    EXPECT_NEAR(span.Spacing, 0.4f, 1e-5f);
    // Abscissae count from the stiffener's lower end and not from the base line: z 20 is 0 and z
    // 23 is 3.
    EXPECT_NEAR(span.SStart, j == 1 ? 0.0f : 3.0f, 1e-5f);
    EXPECT_NEAR(span.SEnd, j == 1 ? 3.0f : 6.0f, 1e-5f);
    EXPECT_EQ(span.Band, 1);
    EXPECT_EQ(span.StrakeNo, 1);
    // The plating loses 2 here because both its faces are counted; the stiffener takes the
    // addition of the one compartment it stands in.
    EXPECT_FLOAT_EQ(span.Corr, 1.0f) << "the fore (stiffener side) ballast tank only";
  }
  EXPECT_EQ(MHyperShared::mainWindow().Status.rfind("Net Scantling", 0), 0u);
  EXPECT_TRUE(messages().empty());
}

TEST_F(CIniSecondaryTest, SpanReductionShortensTheSpanOrLeavesTheStiffenerOut)
{
  BulkheadRecord b = bulkhead({{0, 0}, {4, 0}, {4, 6}, {0, 6}, {0, 0}}, 1, "Aft BH");
  for (const float y : {1.0f, 2.0f, 3.0f})
    append(b.Stiffeners, stiffener(y));
  BhaRecord bha = arrangement({b});
  // The stiffeners are 6 long. A reduction of 1 leaves 5, one of 6 leaves exactly 0 and one of 7.5
  // would go negative. The last two cannot be calculated, so the limit itself already counts as an
  // error.
  bha.Bulkheads[1].Stiffeners[1].SpanRed = 1.0f;
  bha.Bulkheads[1].Stiffeners[2].SpanRed = 6.0f;
  bha.Bulkheads[1].Stiffeners[3].SpanRed = 7.5f;
  const BhaResults results = stiffenersOf(bha);
  const std::vector<BhaStiffenerResult>& stiffeners = results.Bulkheads[1].Stiffeners;
  EXPECT_EQ(stiffeners[1].NotCalc, 0);
  EXPECT_NEAR(stiffeners[1].Spans[1].Span, 5.0f, 1e-5f);
  EXPECT_NEAR(stiffeners[1].Spans[1].SEnd, 6.0f, 1e-5f) << "the abscissae stay unreduced";
  // A stiffener left out still has its span record, with the full length. Later code has to look
  // at NotCalc and cannot tell from the span.
  for (std::size_t s : {2u, 3u}) {
    EXPECT_EQ(stiffeners[s].NotCalc, 1) << s;
    EXPECT_NEAR(stiffeners[s].Spans[1].Span, 6.0f, 1e-5f) << "unreduced";
  }
  // One message for each stiffener left out and none for the shortened one, in the order of the
  // stiffeners.
  ASSERT_EQ(messages().size(), 2u);
  EXPECT_EQ(messages()[0], "Error in span reduction calculation: bulkhead 1 'Aft BH', ordinary stiffener 2 not calculated");
  EXPECT_EQ(messages()[1], "Error in span reduction calculation: bulkhead 1 'Aft BH', ordinary stiffener 3 not calculated");
  EXPECT_TRUE(boxes.messages.empty()) << "no box in the middle of the run";
}

TEST_F(CIniSecondaryTest, StiffenersWithoutProfileOrCuttingTheOutlineThriceAreNotCalculated)
{
  // A U: a horizontal line at z 3 crosses both legs, four cuts.
  BulkheadRecord b = bulkhead({{0, 0}, {4, 0}, {4, 4}, {3, 4}, {3, 2}, {1, 2}, {1, 4}, {0, 4}, {0, 0}}, 0);
  append(b.Stiffeners, stiffener(1.0f));
  append(b.Stiffeners, stiffener(3.0f));
  // Heights 1.5 and 0.5 lie below the notch and cut the outline just twice. The zero thickness and
  // the zero height are thus the sole grounds for leaving these two out.
  append(b.Stiffeners, stiffener(1.5f, 150.0f, 0.0f));
  append(b.Stiffeners, stiffener(0.5f, 0.0f, 12.0f));
  BhaRecord bha = arrangement({b});
  const BhaResults results = stiffenersOf(bha);
  const std::vector<BhaStiffenerResult>& stiffeners = results.Bulkheads[1].Stiffeners;
  ASSERT_EQ(stiffeners.size(), 5u);
  EXPECT_EQ(stiffeners[1].NotCalc, 0);
  EXPECT_EQ(stiffeners[2].NotCalc, 1) << "four cuts";
  EXPECT_EQ(stiffeners[3].NotCalc, 1) << "no web thickness";
  EXPECT_EQ(stiffeners[4].NotCalc, 1) << "no web height";
}

TEST_F(CIniSecondaryTest, LoadBreadthIsHalfTheCellsOnBothSides)
{
  {
    // A half outline 5 wide from the centre line: the stiffener on the
    // centre line takes the first cell on both sides.
    BulkheadRecord b = bulkhead({{0, 0}, {5, 0}, {5, 4}, {0, 4}});
    append(b.Stiffeners, stiffener(0.0f));
    append(b.Stiffeners, stiffener(2.0f));
    BhaRecord bha = arrangement({b}, 0);
    const BhaResults results = stiffenersOf(bha);
    // The stiffener on the centre line starts the first column there, so the cells are 2 and 3
    // wide. The first stiffener counts its one cell twice, 0.5 * (2 + 2) = 2; the second gets 0.5
    // * (2 + 3) = 2.5.
    EXPECT_NEAR(results.Bulkheads[1].Stiffeners[1].Spans[1].Spacing, 2.0f, 1e-5f);
    EXPECT_NEAR(results.Bulkheads[1].Stiffeners[2].Spans[1].Spacing, 2.5f, 1e-5f);
  }
  {
    // The same on a whole outline: nothing left of its edge.
    BulkheadRecord b = bulkhead({{0, 0}, {5, 0}, {5, 4}, {0, 4}, {0, 0}});
    append(b.Stiffeners, stiffener(0.0f));
    BhaRecord bha = arrangement({b});
    const BhaResults results = stiffenersOf(bha);
    // With a closed outline the missing side counts as 0 and nothing is mirrored: 0.5 * (0 + 5) =
    // 2.5.
    EXPECT_NEAR(results.Bulkheads[1].Stiffeners[1].Spans[1].Spacing, 2.5f, 1e-5f);
  }
  {
    // Horizontal stiffeners take the heights below and above.
    BulkheadRecord b = bulkhead({{0, 0}, {5, 0}, {5, 8}, {0, 8}, {0, 0}}, 0);
    append(b.Stiffeners, stiffener(2.0f));
    append(b.Stiffeners, stiffener(5.0f));
    BhaRecord bha = arrangement({b});
    const BhaResults results = stiffenersOf(bha);
    // The rows are 2, 3 and 3 high, which gives 0.5 * (2 + 3) = 2.5 and 0.5 * (3 + 3) = 3. The
    // span runs across the full breadth of 5.
    EXPECT_NEAR(results.Bulkheads[1].Stiffeners[1].Spans[1].Spacing, 2.5f, 1e-5f);
    EXPECT_NEAR(results.Bulkheads[1].Stiffeners[2].Spans[1].Spacing, 3.0f, 1e-5f);
    EXPECT_NEAR(results.Bulkheads[1].Stiffeners[2].Spans[1].Span, 5.0f, 1e-5f);
  }
}

TEST_F(CIniSecondaryTest, GoverningStrakeHoldsTheLongerPartOrIsTheThinner)
{
  // A vertical stiffener at y 1 in two spans (member at z 4) across bands.
  const auto vertical = [](float firstTop, float firstThickness, float secondThickness) {
    BulkheadRecord b = bulkhead({{0, 0}, {2, 0}, {2, 8}, {0, 8}, {0, 0}});
    append(b.Members, member(4.0f, 0));
    append(b.Stiffeners, stiffener(1.0f));
    append(b.Bands, band(firstTop, {{2.0f, firstThickness}}));
    append(b.Bands, band(8.0f, {{2.0f, secondThickness}}));
    BhaRecord bha = arrangement({b});
    return stiffenersOf(bha).Bulkheads[1].Stiffeners[1];
  };
  // Length comes first and thickness only settles a tie. A seam at 2 halves the lower span, and
  // then the thinner band governs; if the thicknesses are equal too, the band met first is kept.
  struct Case
  {
    float firstTop, firstThickness, secondThickness;
    int band;
    const char* what;
  };
  const Case cases[] = {
      {1.0f, 12.0f, 12.0f, 2, "1 m in band 1, 3 m in band 2"},
      {3.0f, 12.0f, 12.0f, 1, "3 m in band 1, 1 m in band 2"},
      {2.0f, 12.0f, 10.0f, 2, "equal parts: band 2 is thinner"},
      {2.0f, 10.0f, 12.0f, 1, "equal parts: band 1 is thinner"},
      {2.0f, 11.0f, 11.0f, 1, "equal parts and thicknesses: the first stays"},
  };
  for (const Case& c : cases) {
    const BhaStiffenerResult s = vertical(c.firstTop, c.firstThickness, c.secondThickness);
    // Asserted before the spans are indexed, as a missing member line would leave no second span
    // to read.
    ASSERT_EQ(s.NbSpan, 2) << c.what;
    EXPECT_EQ(s.Spans[1].Band, c.band) << c.what;
    EXPECT_EQ(s.Spans[1].StrakeNo, 1) << c.what;
    EXPECT_EQ(s.Spans[2].Band, 2) << c.what << ": the upper span lies in band 2";
  }

  // A horizontal stiffener at z 1 in two spans (member at y 4) across strakes.
  BulkheadRecord b = bulkhead({{0, 0}, {8, 0}, {8, 2}, {0, 2}, {0, 0}}, 0);
  append(b.Members, member(4.0f, 1));
  append(b.Stiffeners, stiffener(1.0f));
  // The strakes cover y 0 to 1, 1 to 6 and 6 to 8, while the spans are 0 to 4 and 4 to 8. Each
  // span therefore crosses a seam, and the second is halved by it.
  append(b.Bands, band(2.0f, {{1.0f, 12.0f}, {6.0f, 12.0f}, {8.0f, 12.0f}}));
  BhaRecord bha = arrangement({b});
  const BhaStiffenerResult s = stiffenersOf(bha).Bulkheads[1].Stiffeners[1];
  ASSERT_EQ(s.NbSpan, 2);
  EXPECT_EQ(s.Spans[1].StrakeNo, 2) << "1 m in strake 1, 3 m in strake 2";
  EXPECT_EQ(s.Spans[2].StrakeNo, 2) << "2 m in strake 2, 2 m in strake 3, same thickness";
  // A single span takes the strake at its middle.
  BulkheadRecord single = bulkhead({{0, 0}, {8, 0}, {8, 2}, {0, 2}, {0, 0}}, 0);
  append(single.Stiffeners, stiffener(1.0f));
  // The middle of the stiffener is y 4, which lies in the second strake, from 3 to 8.
  append(single.Bands, band(2.0f, {{3.0f, 12.0f}, {8.0f, 12.0f}}));
  BhaRecord bhaSingle = arrangement({single});
  const BhaStiffenerResult one = stiffenersOf(bhaSingle).Bulkheads[1].Stiffeners[1];
  EXPECT_FALSE(one.MultiSpan);
  EXPECT_EQ(one.Spans[1].StrakeNo, 2);
}

// Lines are taken two by two and the stiffener is set midway: 1 and 2 give 1.5, 3 and 5 give 4.
// The fifth line has no partner and is dropped. The stiffener at 9 disappears because the list is
// replaced, not extended.
TEST_F(CIniSecondaryTest, CorrugationsBecomeOneStiffenerPerPair)
{
  BulkheadRecord b;
  b.Corrugations = {BhaCorrugationRecord{}, {1.0f, {}}, {2.0f, {}}, {3.0f, {}}, {5.0f, {}}, {6.0f, {}}};
  append(b.Stiffeners, stiffener(9.0f));
  CIniSecondary::MakeCorrugationStiffeners(b);
  ASSERT_EQ(b.Stiffeners.size(), 3u) << "five lines, two stiffeners";
  EXPECT_FLOAT_EQ(b.Stiffeners[1].Pos, 1.5f);
  EXPECT_FLOAT_EQ(b.Stiffeners[2].Pos, 4.0f);
  EXPECT_EQ(b.Stiffeners[1].Scant.Type, 20);
  // The size includes the filler in slot 0, so 2 means one line and 1 means none. The stiffeners
  // of the call before must be gone in both cases.
  for (const std::size_t lines : {2u, 1u}) {
    b.Corrugations.resize(lines);
    CIniSecondary::MakeCorrugationStiffeners(b);
    EXPECT_TRUE(b.Stiffeners.empty()) << lines - 1 << " line(s): no stiffener";
  }
}

TEST_F(CIniSecondaryTest, CorrugatedBulkheadSpansTakeTheCorrugationProfile)
{
  BulkheadRecord b = bulkhead({{0, 0}, {10, 0}, {10, 6}, {0, 6}, {0, 0}});
  b.Type = Corrugated;
  b.CorrS1 = 2.0f;
  b.CorrA = 0.5f;
  b.CorrD = 0.4f;
  b.FixedLower = SuiteTrue;
  b.FixedUpper = SuiteFalse;
  append(b.Stiffeners, stiffener(3.0f)); // replaced by the corrugations
  append(b.Bands, band(6.0f, {{10.0f, 15.0f}}));
  BhaRecord bha = arrangement({b});
  // Spoil gives 2.0 aft and the ballast fore stays at 1.0. Different values are needed to see that
  // the two are averaged.
  bha.Bulkheads[1].Compartments[2].MainDest = 5; // spoil aft
  BhaResults results = prepare(bha, shipData());
  // Copied before the stiffener step. The load breadths need a grid on the new stiffeners, and the
  // comparison further down shows that this grid does not replace the stored one.
  const BhaCellGrid storedGrid = results.Cells[1];
  CIniSecondary::ComputeStiffenerScantlings(shipData(), bha, results);

  const BulkheadRecord& done = bha.Bulkheads[1];
  // Lines 0, 1.5, 2, 3.5 ... 9.5: stiffeners at 0.75, 2.75 ... 8.75.
  ASSERT_EQ(done.Stiffeners.size(), 6u);
  EXPECT_FLOAT_EQ(done.Stiffeners[1].Pos, 0.75f);
  EXPECT_FLOAT_EQ(done.Stiffeners[5].Pos, 8.75f);
  EXPECT_EQ(results.Cells[1], storedGrid) << "the stored grid keeps the corrugation lines";

  const std::vector<BhaStiffenerResult>& stiffeners = results.Bulkheads[1].Stiffeners;
  ASSERT_EQ(stiffeners.size(), 6u);
  EXPECT_EQ(stiffeners[1].NotCalc, 0) << "a corrugation needs no profile of its own";
  // The neighbouring cells are bounded by stiffeners and not by corrugation lines: 0.75 and 2 for
  // the first, 2 and 2 in the middle, 2 and 1.25 for the last, as the edge is at 10. Halved sums
  // give 1.375, 2 and 1.625.
  EXPECT_NEAR(stiffeners[1].Spans[1].Spacing, 0.5f * (0.75f + 2.0f), 1e-5f) << "plating to the edge, then to the next";
  EXPECT_NEAR(stiffeners[3].Spans[1].Spacing, 2.0f, 1e-5f);
  EXPECT_NEAR(stiffeners[5].Spans[1].Spacing, 0.5f * (2.0f + 1.25f), 1e-5f);
  // Unlike an ordinary stiffener, which takes the addition of one side, a corrugation has both
  // compartments against it: 0.5 * (2 + 1) = 1.5.
  EXPECT_FLOAT_EQ(stiffeners[1].Spans[1].Corr, 0.5f * (2.0f + 1.0f)) << "the mean of spoil and ballast";

  const SecondaryStiffRecord& first = done.Stiffeners[1];
  // The angle is about 75 degrees and its cosine about 0.258, so a plate of 15 gives a web
  // thickness of about 58.2.
  const float theta = std::atan(1.5f / 0.4f);
  ASSERT_EQ(first.Spans.size(), 2u);
  EXPECT_NE(first.Spans[1].OwnScant, SuiteFalse);
  EXPECT_EQ(first.Spans[1].Scant.Type, 20);
  // The bulkhead's dimensions are in metres and the profile's in millimetres: the depth 0.4
  // becomes 400, and 250 is half of the 0.5 in CorrA. The plate thickness is in millimetres
  // already and goes in unchanged, gross.
  EXPECT_NEAR(first.Spans[1].Scant.hweb, 400.0f, 1e-3f);
  EXPECT_NEAR(first.Spans[1].Scant.tweb, 15.0f / std::cos(theta), 1e-3f);
  EXPECT_NEAR(first.Spans[1].Scant.hflan, 250.0f, 1e-3f);
  EXPECT_FLOAT_EQ(first.Spans[1].Scant.tflan, 15.0f);
  EXPECT_EQ(first.Spans[1].Material, 1);
  // The stiffener carries the same profile and material as its span, so a reader that falls back
  // on the stiffener gets the same values.
  EXPECT_EQ(first.Scant, first.Spans[1].Scant);
  EXPECT_EQ(first.Material, 1);
  // Bracket 1 is the lower end and 2 the upper. The bulkhead's two flags differ on purpose, so
  // exchanged ends would show.
  EXPECT_EQ(first.Brackets[1].Fixed, SuiteTrue);
  EXPECT_EQ(first.Brackets[2].Fixed, SuiteFalse);

  // Run again: the same, never accumulated.
  const BhaRecord once = bha;
  BhaResults again = prepare(bha, shipData());
  CIniSecondary::ComputeStiffenerScantlings(shipData(), bha, again);
  EXPECT_EQ(bha, once);
}

TEST_F(CIniSecondaryTest, BrokenArrangementsRunThroughWithoutCrash)
{
  // Each of these bulkheads breaks a different thing: no outline, an open outline, a strake of no
  // width, and corrugations without dimensions. They share one arrangement, so a failure in one
  // must not keep the later ones from being worked out.
  BulkheadRecord none; // no nodes
  append(none.Stiffeners, stiffener(1.0f));
  append(none.Bands, band(5.0f, {{3.0f, 12.0f}}));
  BulkheadRecord open = bulkhead({{0, 0}, {4, 0}, {4, 3}}); // an open outline
  append(open.Stiffeners, stiffener(2.0f));
  BulkheadRecord narrow = bulkhead({{0, 0}, {4, 0}, {4, 3}, {0, 3}, {0, 0}}); // a zero-width strake
  append(narrow.Bands, band(3.0f, {{0.0f, 12.0f}, {4.0f, 12.0f}}));
  append(narrow.Stiffeners, stiffener(2.0f));
  BulkheadRecord corrugatedNone = bulkhead({{0, 0}, {4, 0}, {4, 3}, {0, 3}, {0, 0}});
  corrugatedNone.Type = Corrugated;
  append(corrugatedNone.Stiffeners, stiffener(2.0f));
  BhaRecord bha = arrangement({none, open, narrow, corrugatedNone});
  const BhaResults results = stiffenersOf(bha);
  ASSERT_EQ(results.Bulkheads.size(), 5u);
  EXPECT_EQ(results.Bulkheads[1].Stiffeners[1].NotCalc, 1) << "nothing to cut: a span of 0";
  // Removal comes first even when there are no corrugation lines: the stiffener given at y 2 is
  // taken out of the arrangement as well as the results.
  EXPECT_TRUE(results.Bulkheads[4].Stiffeners.empty()) << "a corrugated bulkhead without lines has no stiffeners";
  EXPECT_TRUE(bha.Bulkheads[4].Stiffeners.empty());
  // A strake of zero width takes no part of the stiffener, which is calculated as usual.
  EXPECT_EQ(results.Bulkheads[3].Stiffeners[1].NotCalc, 0);
}

} // namespace CIniSecondaryTests
