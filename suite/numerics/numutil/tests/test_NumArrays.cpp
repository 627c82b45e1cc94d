/*
 * Checks the fills, swaps, copies and block moves on small arrays with known contents. The fill
 * tests keep marker values after the filled part, so a write past the requested count shows up.
 * The move tests run one table of cases through both the int and the float form, then check that
 * the two-dimensional forms treat each column separately.
 */
#include "NumArrays.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace NumUtil;

TEST(NumArraysFill, SwapsFillsAndCopies)
{
  int a = 1, b = 2;
  SWAPI(a, b);
  EXPECT_EQ(a, 2);
  EXPECT_EQ(b, 1);
  float x = 1.5f, y = -2.0f;
  SWAPR(x, y);
  EXPECT_EQ(x, -2.0f);
  EXPECT_EQ(y, 1.5f);

  std::vector<int> ints(5, 9);
  MATI1(ints.data(), 3, 4);
  EXPECT_EQ(ints, (std::vector<int>{4, 4, 4, 9, 9}));
  std::vector<float> reals(4, 9.0f);
  MATR1(reals.data(), 2, 0.5f);
  EXPECT_EQ(reals, (std::vector<float>{0.5f, 0.5f, 9.0f, 9.0f}));
  bool flags[3] = {false, false, false};
  MATL1(flags, 2, true);
  EXPECT_TRUE(flags[0] && flags[1]);
  EXPECT_FALSE(flags[2]);

  // One element more than 2 * 3, so the trailing 9 guards the end of the fill.
  std::vector<int> matrix(7, 9);
  MATI2(matrix.data(), 2, 3, -1);
  EXPECT_EQ(matrix, (std::vector<int>{-1, -1, -1, -1, -1, -1, 9}));
  std::vector<float> cube(13, 9.0f);
  MATR3(cube.data(), 2, 3, 2, 0.0f);
  // 2 * 3 * 2 = 12 elements are zeroed; the thirteenth is checked on its own.
  EXPECT_EQ(std::count(cube.begin(), cube.end(), 0.0f), 12);
  EXPECT_EQ(cube[12], 9.0f);
  std::vector<float> plane(5, 9.0f);
  MATR2(plane.data(), 2, 2, 1.0f);
  EXPECT_EQ(plane, (std::vector<float>{1, 1, 1, 1, 9}));

  std::vector<float> target(4, 0.0f);
  // Uses what MATR1 left in reals: two halves and a 9. The fourth target element must stay 0.
  COPR1(reals.data(), target.data(), 3);
  EXPECT_EQ(target, (std::vector<float>{0.5f, 0.5f, 9.0f, 0.0f}));
}

TEST(NumArraysFill, TextElementsCutOrPadded)
{
  std::string texts(12, '?'); // three texts of four characters, then room
  std::string ab = "AB";
  // With n = 2 only eight characters are written, so the last four keep their '?'.
  MATS1(texts.data(), 4, 2, {ab.data(), ab.size()});
  EXPECT_EQ(texts, "AB  AB  ????");
  std::string longer = "ABCDEF";
  // Six characters are cut to four in each element, and the blanks of the first call are
  // overwritten.
  MATS1(texts.data(), 4, 3, {longer.data(), longer.size()});
  EXPECT_EQ(texts, "ABCDABCDABCD");
}

TEST(NumArraysMove, BlocksMovedAndLeftPlacesCleared)
{
  struct Case
  {
    int from, count, to;
    std::vector<int> result;
  };
  // 1..8 in an array of 8; the block moved, the places it left set to 0.
  for (const Case& c : std::vector<Case>{
         {2, 3, 4, {1, 0, 0, 2, 3, 4, 7, 8}},  // overlapping, to the end
         {4, 3, 2, {1, 4, 5, 6, 0, 0, 7, 8}},  // overlapping, to the start
         {1, 2, 6, {0, 0, 3, 4, 5, 1, 2, 8}},  // apart
         {3, 9, 6, {1, 2, 0, 0, 0, 3, 4, 5}},  // cut at the end of the array
         {7, 5, 2, {1, 7, 8, 4, 5, 6, 0, 0}},  // the block itself cut
         {3, 2, 3, {1, 2, 3, 4, 5, 6, 7, 8}},  // to = from
         {0, 2, 3, {1, 2, 3, 4, 5, 6, 7, 8}},  // from outside
         {2, 2, 9, {1, 2, 3, 4, 5, 6, 7, 8}},  // to outside
         {2, 0, 5, {1, 2, 3, 4, 5, 6, 7, 8}}}) // nothing to move
  {
    // Rebuilt for every case, since the move changes the array in place.
    std::vector<int> ints{1, 2, 3, 4, 5, 6, 7, 8};
    MOVI1(ints.data(), 8, c.from, c.count, c.to);
    EXPECT_EQ(ints, c.result) << c.from << ' ' << c.count << ' ' << c.to;

    std::vector<float> reals(ints.size());
    for (int i = 0; i < 8; ++i)
      reals[static_cast<std::size_t>(i)] = static_cast<float>(i + 1);
    MOVR1(reals.data(), 8, c.from, c.count, c.to);
    // The expected ints convert exactly to float, so the same table serves both forms.
    EXPECT_EQ(reals, std::vector<float>(c.result.begin(), c.result.end()));
  }
}

TEST(NumArraysMove, EveryColumnOnItsFirstIndex)
{
  // array(4, 2), stored column by column.
  std::vector<int> ints{1, 2, 3, 4, 11, 12, 13, 14};
  // Places 1..2 go to 2..3 within each column, so 1 2 3 4 becomes 0 1 2 4 and nothing crosses into
  // the next column.
  MOVI2(ints.data(), 4, 2, 1, 2, 2);
  EXPECT_EQ(ints, (std::vector<int>{0, 1, 2, 4, 0, 11, 12, 14}));

  std::vector<float> reals{1, 2, 3, 4, 11, 12, 13, 14};
  MOVR2(reals.data(), 4, 2, 3, 2, 1);
  EXPECT_EQ(reals, (std::vector<float>{3, 4, 0, 0, 13, 14, 0, 0}));
  // Position 5 exists among the eight stored elements, but the limit is the first index's 4, so
  // nothing moves.
  MOVR2(reals.data(), 4, 2, 5, 1, 1); // from outside the first index
  EXPECT_EQ(reals, (std::vector<float>{3, 4, 0, 0, 13, 14, 0, 0}));
}
