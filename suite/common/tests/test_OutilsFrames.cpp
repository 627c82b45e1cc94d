// Frame positions along the ship from the basic ship data's frame table.

#include "BsdRecord.h"
#include "Outils.h"

#include <gtest/gtest.h>

namespace {
// Checks how the frame table of a BsdRecord becomes frame spacings and positions, and how the
// frame nearest to a position is found. oneGroup gives the tests a small valid table to alter:
// frames -5 to 100, 0.8 apart, with frame 0 at 2.0.
BsdRecord oneGroup()
{
  BsdRecord bsd;
  bsd.FirstFrame = -5;
  bsd.NbFrameGroups = 1;
  bsd.FrameGroupLast[1] = 100;
  bsd.FrameSpacing[1] = 0.8f;
  bsd.FrameX0 = 2.0f;
  return bsd;
}

TEST(OutilsFrames, PositionsRunBothWaysFromFrameZero)
{
  Outils::FrameArray spacings, positions;
  Outils::ComputeFramePositions(oneGroup(), spacings, positions);
  ASSERT_TRUE(positions.isDimensioned());
  EXPECT_EQ(positions.lower, -5);
  EXPECT_EQ(positions.upper(), 100);
  // A spacing is the gap between a frame and the one before it, so the first frame has none and
  // the array starts one later.
  EXPECT_EQ(spacings.lower, -4);
  EXPECT_EQ(spacings.upper(), 100);
  // 2.0 - 5 * 0.8 = -2.0, and at the other end 2.0 + 100 * 0.8 = 82.0.
  EXPECT_NEAR(positions(-5), -2.0f, 1e-5f);
  EXPECT_NEAR(positions(100), 82.0f, 1e-4f);
  EXPECT_EQ(positions(0), 2.0f);
}

TEST(OutilsFrames, EachGroupGivesItsFramesItsSpacing)
{
  BsdRecord bsd = oneGroup();
  bsd.FirstFrame = 0;
  bsd.NbFrameGroups = 3;
  bsd.FrameGroupLast = {0, 10, 20, 25};
  bsd.FrameSpacing = {0, 0.7f, 0.8f, 0.6f};
  bsd.FrameX0 = -1.0f;
  Outils::FrameArray spacings, positions;
  Outils::ComputeFramePositions(bsd, spacings, positions);
  // Frame 10 is the last of its group and still has that group's spacing; 11 is the first with the
  // next.
  EXPECT_EQ(spacings(10), 0.7f);
  EXPECT_EQ(spacings(11), 0.8f);
  EXPECT_EQ(spacings(21), 0.6f);
  EXPECT_NEAR(positions(25), -1.0f + 10 * 0.7f + 10 * 0.8f + 5 * 0.6f, 1e-4f);
  float distance = 0.0f;
  // Frame 10 stands at -1.0 + 10 * 0.7 = 6.0 and frame 11 at 6.8, so 6.3 is nearer to 10.
  EXPECT_EQ(Outils::FindNearestFrame(6.3f, bsd, distance), 10);
  EXPECT_NEAR(distance, 0.3f, 1e-5f);
}

TEST(OutilsFrames, NearestFrameTakesTheFirstOfEquals)
{
  Outils::FrameArray positions;
  positions.lower = -1;
  positions.values = {0.0f, 1.0f, 2.0f};
  float distance = -1.0f;
  // 0.5 lies halfway between frames -1 and 0; the lower one is kept.
  EXPECT_EQ(Outils::FindNearestValue(0.5f, positions, distance), -1);
  EXPECT_EQ(distance, 0.5f);
  EXPECT_EQ(Outils::FindNearestValue(7.0f, positions, distance), 1);
  EXPECT_EQ(distance, 5.0f);
}

TEST(OutilsFrames, NoTableNoFrames)
{
  BsdRecord bsd;
  Outils::FrameArray spacings, positions;
  Outils::ComputeFramePositions(bsd, spacings, positions);
  EXPECT_FALSE(spacings.isDimensioned());
  EXPECT_FALSE(positions.isDimensioned());
  float distance = 9.0f;
  EXPECT_EQ(Outils::FindNearestValue(3.0f, positions, distance), 0);
  EXPECT_EQ(distance, 9.0f) << "left as it was";
  bsd = oneGroup();
  // Positions are counted from frame 0, so a table that starts after it yields none.
  bsd.FirstFrame = 3; // no frame 0
  Outils::ComputeFramePositions(bsd, spacings, positions);
  EXPECT_FALSE(positions.isDimensioned());
}
} // namespace
