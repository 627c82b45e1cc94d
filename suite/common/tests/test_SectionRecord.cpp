// The section record's own procedures, and the numbers of a data line as the
// readers take them.

#include "DatabaseError.h"
#include "SmallSection.h"
#include "TextDbReader.h"
#include "TextDbValues.h"

#include <gtest/gtest.h>

// Exercises the section record's clearing, node look-up, counts and list growth, then the parsing
// of single words and whole data lines. The record tests start from smallSection() and expect its
// known contents. Lists are numbered from 1 with a spare element 0, so a count of n goes with a
// vector of n + 1 elements.
TEST(SectionRecord, EmptyingKeepsTheMainDataAndTheDrawingExtent)
{
  SectionRecord s = smallSection();
  s.DrawWidth = 40.0f;
  s.DrawHeight = 25.0f;
  s.Tolerance = 0.5f;
  const SectionMainData main = s.Main;
  FIke2::ClearSection(s);
  EXPECT_EQ(s.Main, main);
  EXPECT_EQ(s.DrawWidth, 40.0f);
  EXPECT_EQ(s.DrawHeight, 25.0f);
  // Unlike the drawing extent, the tolerance is not kept: 0.5 goes back to 0.001.
  EXPECT_EQ(s.Tolerance, 0.001f);
  EXPECT_EQ(s.NPanels, 0);
  EXPECT_EQ(s.CurPanel, 0);
  EXPECT_EQ(s.NComp, 0);
  EXPECT_EQ(SuiteList::upperBound(s.Panels), 0);
  EXPECT_EQ(SuiteList::upperBound(s.Compartments), 0);
}

TEST(SectionRecord, ANodeOutsideTheListsIsAZeroedNode)
{
  const SectionRecord s = smallSection();
  EXPECT_EQ(FIke2::GetNode(s, {1, 2}).y, 5.46f);
  EXPECT_EQ(FIke2::GetNode(s, {2, 2}).z, 20.0f);
  // Covers index 0, negative and too large numbers, for the panel and for the node; each must give
  // a default record rather than read outside a list.
  for (const NodeRef ref : {NodeRef{0, 0}, NodeRef{1, 0}, NodeRef{1, 5}, NodeRef{3, 1}, NodeRef{-1, 1}})
    EXPECT_EQ(FIke2::GetNode(s, ref), NodeRecord()) << ref.Ipan << ", " << ref.Inod;
}

TEST(SectionRecord, CountsOverAllPanelsDecideTheOptionalBlocks)
{
  const SectionRecord s = smallSection();
  EXPECT_EQ(FIke2::CountStiffeners(s), 5);
  EXPECT_EQ(FIke2::CountTransStiffenings(s), 1);
  EXPECT_EQ(FIke2::CountSpecialSpans(s), 1);
  EXPECT_EQ(FIke2::CountDeckLoads(s), 1);
  EXPECT_EQ(FIke2::CountFatigueStiffeners(s), 2);
  const SectionRecord none;
  EXPECT_EQ(FIke2::CountStiffeners(none), 0);
  EXPECT_EQ(FIke2::CountFatigueStiffeners(none), 0);
}

TEST(SectionRecord, ListsGrowAndShrinkWithTheirCounts)
{
  std::int16_t count = 0;
  std::vector<StrakeRecord> strakes;
  // The returned reference is used at once, since the next append may move the vector's elements.
  SuiteList::append(count, strakes).Wid = 2.0f;
  SuiteList::append(count, strakes).Wid = 3.0f;
  EXPECT_EQ(count, 2);
  EXPECT_EQ(strakes.size(), 3u);
  EXPECT_EQ(strakes[2].Wid, 3.0f);
  SuiteList::resize(count, strakes, 1);
  EXPECT_EQ(count, SuiteList::upperBound(strakes));
  EXPECT_EQ(strakes[1].Wid, 2.0f);
}

TEST(TextDbValues, NumbersOfTheFilesForms)
{
  const struct
  {
    const char* word;
    double value;
  } numbers[] = {{"5", 5.0},      {"-1", -1.0},       {".443", 0.443},  {"-.5", -0.5}, {"+3", 3.0},         {"2.", 2.0},
                 {"1E-05", 1e-5}, {"1.5E+07", 1.5e7}, {"2D+02", 200.0}, {"0.0", 0.0},  {"12000.0", 12000.0}};
  for (const auto& n : numbers) {
    // No row expects -99, so a parse that reports success without storing a value fails.
    double value = -99.0;
    EXPECT_TRUE(TextDbValues::parseNumber(n.word, value)) << n.word;
    EXPECT_EQ(value, n.value) << n.word;
  }
  // The whole word must be a plain decimal number: strtod would take the 12 of 12abc, and also
  // accept nan, inf and 0x10.
  for (const char* word : {"12abc", "1,5", "nan", "inf", "1.#INF", "0x10", "&H10", ".", "-", "1E", "E5", "1E+", "--1", "*"}) {
    double value = 0.0;
    EXPECT_FALSE(TextDbValues::parseNumber(word, value)) << word;
  }
}

TEST(TextDbValues, ValuesOfALineRoundHalfToEven)
{
  TextDbReader reader;
  // Blanks and tabs in any mix separate the values, which are numbered from 1.
  const TextDbValues v(reader, " 2.5 \t 3.5 \t-2.5\t 70000 \t 1E39 \t 0 ");
  EXPECT_EQ(v.count(), 6);
  EXPECT_EQ(v.integer(1), 2);
  EXPECT_EQ(v.integer(2), 4);
  EXPECT_EQ(v.integer(3), -2);
  EXPECT_EQ(v.longInteger(4), 70000);
  // 70000 is too large for 16 bits, and 1E39 is beyond a float's largest value of about 3.4E38;
  // both throw instead of wrapping or becoming infinite.
  EXPECT_THROW(v.integer(4), DatabaseError);
  EXPECT_THROW(v.single(5), DatabaseError);
  // Any nonzero value counts as true and is returned as -1, here from 2.5.
  EXPECT_EQ(v.flag(1), -1);
  EXPECT_EQ(v.flag(6), 0);
  EXPECT_EQ(v.value(7), 0.0) << "values the line does not hold are 0";
}
