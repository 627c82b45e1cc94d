/*
 * Checks where a span's limit lies and which profile and material hold for it, on a stiffener
 * built afresh in each test. The direction argument decides which coordinate takes the limit and
 * which the stiffener's position. Profile and material go together: both come from the span when
 * its own-scantling flag is set, otherwise both from the stiffener.
 */
#include "CGeoStiffSpans.h"

#include <gtest/gtest.h>

namespace {
// A stiffener at 0.4 with limits 20, 23, 26 whose second span has its own
// scantling and material.
SecondaryStiffRecord twoSpanStiffener()
{
  SecondaryStiffRecord s;
  s.Pos = 0.4f;
  // Slot 0 is a filler here and in Spans, so limit 2 is 23 and span 2 runs from 23 to 26.
  s.Ends = {0.0f, 20.0f, 23.0f, 26.0f};
  s.Material = 1;
  s.Scant = {1, 150.0f, 12.0f, 0.0f, 0.0f};
  s.Spans.resize(3);
  s.Spans[2].OwnScant = SuiteTrue;
  s.Spans[2].Material = 3;
  s.Spans[2].Scant = {3, 300.0f, 11.0f, 90.0f, 16.0f};
  return s;
}
} // namespace

TEST(CGeoStiffSpans, SpanLimitPointFollowsTheDirection)
{
  const SecondaryStiffRecord s = twoSpanStiffener();
  float y = -1.0f, z = -1.0f;
  CGeoStiff::SpanLimitPoint(2, s, y, z, 1);
  EXPECT_FLOAT_EQ(y, 0.4f) << "a vertical stiffener keeps its y";
  EXPECT_FLOAT_EQ(z, 23.0f) << "without an offset the point lies on the stored limit";
  CGeoStiff::SpanLimitPoint(2, s, y, z, 1, 1.5f);
  EXPECT_FLOAT_EQ(z, 24.5f);
  CGeoStiff::SpanLimitPoint(3, s, y, z, 0, -0.5f);
  EXPECT_FLOAT_EQ(y, 25.5f) << "a horizontal stiffener runs in y";
  EXPECT_FLOAT_EQ(z, 0.4f);
}

TEST(CGeoStiffSpans, ProfileAndMaterialComeFromOneRecord)
{
  SecondaryStiffRecord s = twoSpanStiffener();
  EXPECT_EQ(CGeoStiff::SpanProfile(1, s), s.Scant);
  EXPECT_EQ(CGeoStiff::SpanMaterial(1, s), 1);
  EXPECT_EQ(CGeoStiff::SpanProfile(2, s), s.Spans[2].Scant) << "own scantling: the span's profile";
  EXPECT_EQ(CGeoStiff::SpanMaterial(2, s), 3) << "and the span's material, never one from each";
  s.Spans[2].OwnScant = SuiteFalse;
  EXPECT_EQ(CGeoStiff::SpanProfile(2, s), s.Scant);
  EXPECT_EQ(CGeoStiff::SpanMaterial(2, s), 1);
  // Spans has three entries, so 7 must not be used as an index.
  EXPECT_EQ(CGeoStiff::SpanMaterial(7, s), 1) << "a span beyond the records takes the stiffener's";
}
