// Dynamic arrays of the utility library: bounds, dimensioning, inserting and
// removing elements, on the suite's lists whose element 0 is unused.

#include "ZqUtil32.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <vector>

namespace {
using namespace ZqUtil32;
using Row = std::vector<float>;
using Matrix = std::vector<Row>;

// The column bound follows the longest row and not the first one: rows of 2, 2 and 6 elements give
// 5. That is what lets a matrix leave its unused row 0 empty and still report its columns.
TEST(ZqArrays, TwoDimensionalBounds)
{
  struct Case
  {
    const char* what;
    Matrix array;
    int rows, columns;
  };
  const Case cases[] = {
      {"not dimensioned", {}, 0, 0},
      {"one row of one element", {Row{1}}, 0, 0},
      {"three rows of four", Matrix(3, Row(4)), 2, 3},
      // Rows 1 to 2 of columns 1 to 3, the unused row 0 left empty.
      {"row 0 unused and empty", {Row{}, Row(4), Row(4)}, 2, 3},
      {"rows of no elements", Matrix(5), 4, 0},
      {"a longer row further down", {Row(2), Row(2), Row(6)}, 2, 5},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ZqUBoundMat(c.array, 1), c.rows) << c.what;
    EXPECT_EQ(ZqUBoundMat(c.array, 2), c.columns) << c.what;
    EXPECT_EQ(ZqUBoundMat(c.array, 1), ZqUBound(c.array)) << c.what << ": dimension 1 is the plain upper bound";
    // Numbers other than 1 and 2 name no dimension of a matrix and are expected to give 0, not an
    // error.
    for (const int other : {0, 3, -1})
      EXPECT_EQ(ZqUBoundMat(c.array, other), 0) << c.what << ", dimension " << other;
  }
}

// An array without elements and one holding just element 0 both have the upper bound 0, so the
// bound alone can't tell them apart; IsDimArray and NotDim can.
TEST(ZqArrays, DimensionedAndNot)
{
  struct Case
  {
    const char* what;
    std::vector<int> array;
    bool dimensioned;
    int upper;
  };
  const Case cases[] = {
      {"never dimensioned", {}, false, 0},
      {"only the unused element 0", {0}, true, 0},
      {"items 1 to 3", {0, 10, 20, 30}, true, 3},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsDimArray(c.array), c.dimensioned) << c.what;
    EXPECT_EQ(NotDim(c.array), !c.dimensioned) << c.what;
    EXPECT_EQ(ZqUBound(c.array), c.upper) << c.what;
  }
  // clear() leaves the vector's capacity as it was, so the answer has to depend on the number of
  // elements and not on the memory held.
  std::vector<int> erased{0, 1, 2};
  erased.clear();
  EXPECT_TRUE(NotDim(erased)) << "an erased array";
}

// Index 0 counts as inside although the lists leave that element unused. In an empty array even 0
// is outside, so a check against ZqUBound alone, which is 0 there, would not do.
TEST(ZqArrays, IndexesWithinTheBounds)
{
  const std::vector<int> none, items{0, 10, 20, 30};
  struct Case
  {
    std::int32_t index;
    bool inItems;
  };
  const Case cases[] = {
      {0, true},
      {1, true},
      {3, true},
      {4, false},
      {-1, false},
      {65536, false}, // would wrap to 0 in 16 bits
      {65539, false}, // would wrap to 3
      {std::numeric_limits<std::int32_t>::max(), false},
      {std::numeric_limits<std::int32_t>::min(), false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(InBounds(items, c.index), c.inItems) << c.index;
    EXPECT_FALSE(InBounds(none, c.index)) << c.index << " in an array that is not dimensioned";
  }
  EXPECT_TRUE(InBounds(items, static_cast<std::int16_t>(2))) << "a 16-bit index as the forms pass it";
}

// An element with two fields: the name shows where an element went, the length whether its data
// went along. The default 0 is what a newly inserted element is expected to hold.
struct Beam
{
  std::string name;
  float length = 0.0f;
};

// Element 0 is included, so one comparison covers the order and the size of the list.
std::vector<std::string> names(const std::vector<Beam>& beams)
{
  std::vector<std::string> result;
  for (const Beam& beam : beams)
    result.push_back(beam.name);
  return result;
}

// An index past the end makes the list grow until the index exists: four elements and index 6 give
// seven, the added ones empty. A negative index changes nothing.
TEST(ZqArrays, InsertsAnEmptyElementAndMovesTheRestUp)
{
  using Names = std::vector<std::string>;
  struct Case
  {
    const char* what;
    std::vector<Beam> before;
    std::int32_t index;
    Names after;
  };
  const std::vector<Beam> list{{"", 0}, {"B1", 1}, {"B2", 2}, {"B3", 3}};
  const Case cases[] = {
      {"in the middle", list, 2, {"", "B1", "", "B2", "B3"}},       {"before the first item", list, 1, {"", "", "B1", "B2", "B3"}},
      {"after the last item", list, 4, {"", "B1", "B2", "B3", ""}}, {"beyond the end", list, 6, {"", "B1", "B2", "B3", "", "", ""}},
      {"item 1 of a list not dimensioned", {}, 1, {"", ""}},        {"a negative index", list, -1, {"", "B1", "B2", "B3"}},
  };
  for (const Case& c : cases) {
    // The cases share one list, so each works on a copy.
    std::vector<Beam> beams = c.before;
    InsertElement(beams, c.index);
    EXPECT_EQ(names(beams), c.after) << c.what;
  }
  std::vector<Beam> beams = list;
  InsertElement(beams, 2);
  EXPECT_FLOAT_EQ(beams[2].length, 0.0f) << "the new element is empty";
  EXPECT_FLOAT_EQ(beams[3].length, 2.0f) << "B2 keeps its data one place up";
}

// An index outside the array gives false and leaves the elements alone. 65538 would wrap to 2 in
// 16 bits and take out B2, which the expected names would show.
TEST(ZqArrays, RemovesAnElementAndMovesTheRestDown)
{
  using Names = std::vector<std::string>;
  struct Case
  {
    const char* what;
    std::vector<Beam> before;
    std::int32_t index;
    bool removed;
    Names after;
  };
  const std::vector<Beam> list{{"", 0}, {"B1", 1}, {"B2", 2}, {"B3", 3}};
  const Case cases[] = {
      {"in the middle", list, 2, true, {"", "B1", "B3"}},
      {"the last item", list, 3, true, {"", "B1", "B2"}},
      {"the only item of a list", {{"", 0}, {"B1", 1}}, 1, true, {""}},
      {"an array of one element", {{"B1", 1}}, 0, true, {}},
      {"beyond the end", list, 4, false, {"", "B1", "B2", "B3"}},
      {"a negative index", list, -1, false, {"", "B1", "B2", "B3"}},
      {"an index that wraps in 16 bits", list, 65538, false, {"", "B1", "B2", "B3"}},
      {"an array not dimensioned", {}, 1, false, {}},
  };
  for (const Case& c : cases) {
    std::vector<Beam> beams = c.before;
    EXPECT_EQ(RemoveElement(beams, c.index), c.removed) << c.what;
    EXPECT_EQ(names(beams), c.after) << c.what;
  }
  std::vector<Beam> single{{"B1", 1}};
  ASSERT_TRUE(RemoveElement(single, 0));
  EXPECT_TRUE(NotDim(single)) << "an array of one element becomes empty";
  // With B1 gone from place 1, B2 and its length 2 have to stand there.
  std::vector<Beam> beams = list;
  ASSERT_TRUE(RemoveElement(beams, 1));
  EXPECT_FLOAT_EQ(beams[1].length, 2.0f) << "B2 keeps its data one place down";
}

// The first pass starts from an empty array: the upper bound is 0, so the item goes to place 1 and
// the array gets two elements, with element 0 left unused. After three passes there are four
// elements and the upper bound is 3.
TEST(ZqArrays, AppendingGrowsToTheUpperBoundPlusOne)
{
  // The callers' way of adding an item: redimension to 1 .. upper bound + 1.
  std::vector<int> items;
  for (int value : {7, 8, 9}) {
    const int next = ZqUBound(items) + 1;
    items.resize(static_cast<std::size_t>(next) + 1);
    items[static_cast<std::size_t>(next)] = value;
  }
  ASSERT_EQ(ZqUBound(items), 3);
  EXPECT_EQ(items[1], 7);
  EXPECT_EQ(items[3], 9);
}
} // namespace
