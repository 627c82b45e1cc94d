// Special spans and deck loads: construction order, copies and mirroring.

#include "SM_Tech_DeckLoad.h"
#include "SM_Tech_SpanOverride.h"

#include <gtest/gtest.h>

namespace
{
const auto bulkLoad = static_cast<SM_Tech::deckLoadType_e>(3);

TEST(SM_Tech_SpecialSpan, StoresRangeFirstAndSpanLast)
{
  const SM_Tech_SpecialSpan forward(2.0, 5.0, 1.2);
  EXPECT_EQ(forward.myStart, 2.0);
  EXPECT_EQ(forward.myEnd, 5.0);
  EXPECT_EQ(forward.mySpan, 1.2);
  // The ends may come in either order; they are kept as given.
  const SM_Tech_SpecialSpan backward(5.0, 2.0, 1.2);
  EXPECT_EQ(backward.myStart, 5.0);
  EXPECT_EQ(backward.myEnd, 2.0);
  EXPECT_EQ(backward.mySpan, 1.2);
}

TEST(SM_Tech_SpecialSpan, CopiesAndAssignmentCarryAllThreeValues)
{
  const SM_Tech_SpecialSpan source(1.5, 4.5, 0.8);
  const SM_Tech_SpecialSpan copy(source);
  SM_Tech_SpecialSpan assigned(0.0, 0.0, 0.0);
  assigned = source;
  for (const SM_Tech_SpecialSpan* s : std::initializer_list<const SM_Tech_SpecialSpan*>{&copy, &assigned}) {
    EXPECT_EQ(s->myStart, 1.5);
    EXPECT_EQ(s->myEnd, 4.5);
    EXPECT_EQ(s->mySpan, 0.8);
  }
}

TEST(SM_Tech_SpecialSpan, MirroringKeepsTheAbscissasWhateverTheAxis)
{
  const SM_Tech_SpecialSpan source(2.0, 5.0, 1.2);
  for (double y : {0.0, -7.5, 12.25}) {
    const SM_Tech_SpecialSpan mirrored = source.mirrorByY(y);
    EXPECT_EQ(mirrored.myStart, 2.0) << y;
    EXPECT_EQ(mirrored.myEnd, 5.0) << y;
    EXPECT_EQ(mirrored.mySpan, 1.2) << y;
  }
}

TEST(SM_Tech_DeckLoad, StoresTheFourValuesWithIdZero)
{
  const SM_Tech_DeckLoad load(3.0, 9.5, bulkLoad, 25.5);
  EXPECT_EQ(load.myStart, 3.0);
  EXPECT_EQ(load.myEnd, 9.5);
  EXPECT_EQ(load.myLoadType, bulkLoad);
  EXPECT_EQ(load.myCargoLoad, 25.5);
  EXPECT_EQ(load.Id(), 0u);
  EXPECT_FALSE(load.isValid());
}

TEST(SM_Tech_DeckLoad, CopyHasIdZeroAndAssignmentKeepsTheTargetsId)
{
  SM_Tech_DeckLoad source(3.0, 9.5, bulkLoad, 25.5);
  source.setId(7);

  const SM_Tech_DeckLoad copy(source);
  EXPECT_EQ(copy.Id(), 0u);
  EXPECT_EQ(copy.myStart, 3.0);
  EXPECT_EQ(copy.myEnd, 9.5);
  EXPECT_EQ(copy.myLoadType, bulkLoad);
  EXPECT_EQ(copy.myCargoLoad, 25.5);

  SM_Tech_DeckLoad target(0.0, 1.0, static_cast<SM_Tech::deckLoadType_e>(0), 0.0);
  target.setId(4);
  target = source;
  EXPECT_EQ(target.Id(), 4u);
  EXPECT_EQ(target.myStart, 3.0);
  EXPECT_EQ(target.myEnd, 9.5);
  EXPECT_EQ(target.myLoadType, bulkLoad);
  EXPECT_EQ(target.myCargoLoad, 25.5);

  target = target;
  EXPECT_EQ(target.Id(), 4u);
  EXPECT_EQ(target.myCargoLoad, 25.5);
}

TEST(SM_Tech_DeckLoad, MirroringKeepsRangeTypeAndLoadWhateverTheAxis)
{
  SM_Tech_DeckLoad source(9.5, 3.0, bulkLoad, 12.0);
  source.setId(2);
  for (double y : {0.0, 4.0, -11.0}) {
    const SM_Tech_DeckLoad mirrored = source.mirrorByY(y);
    EXPECT_EQ(mirrored.Id(), 0u) << y;
    EXPECT_EQ(mirrored.myStart, 9.5) << y;
    EXPECT_EQ(mirrored.myEnd, 3.0) << y;
    EXPECT_EQ(mirrored.myLoadType, bulkLoad) << y;
    EXPECT_EQ(mirrored.myCargoLoad, 12.0) << y;
  }
}
} // namespace
