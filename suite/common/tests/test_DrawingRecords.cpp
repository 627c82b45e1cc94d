// The units every drawing shares: model points and lengths in logical units,
// and the character unit that sizes symbols and fonts.

#include "DrawingRecords.h"

#include <gtest/gtest.h>

// Pins down how metres become whole drawing units and how the character unit is sized, using
// static functions that get the scale as an argument, then checks the scale and colour table held
// in a view's options.
TEST(DrawingUnits, ModelPointsAreCutTowardZero)
{
  EXPECT_EQ(DrawingUnits::LogicalPoint(200, 1.2345f, -1.2345f), std::make_pair(246, -246));
  EXPECT_EQ(DrawingUnits::LogicalPoint(200, 16.125f, 20.0f), std::make_pair(3225, 4000));
  // In single precision 16.13 m is a little less than 16.13: cut, 3225.
  EXPECT_EQ(DrawingUnits::LogicalPoint(200, 16.13f, 0.0f).first, 3225);
  // Both products are 0.8 in size; rounding down instead of cutting would give -1 for the second.
  EXPECT_EQ(DrawingUnits::LogicalPoint(200, 0.004f, -0.004f), std::make_pair(0, 0));
}

TEST(DrawingUnits, AVisibleLengthGivesAPenOfOneUnitAtLeast)
{
  EXPECT_EQ(DrawingUnits::PenWidth(200, 0.0125f), 2);
  EXPECT_EQ(DrawingUnits::PenWidth(200, 0.002f), 1) << "0.4 units, raised to 1";
  // The sign of the length is ignored: -0.4 units also becomes 1.
  EXPECT_EQ(DrawingUnits::PenWidth(200, -0.002f), 1);
  EXPECT_EQ(DrawingUnits::PenWidth(200, 0.0005f), 0) << "below a millimetre nothing is raised";
  EXPECT_EQ(DrawingUnits::PenWidth(200, 0.0f), 0);
}

TEST(DrawingUnits, TheCharacterUnitFollowsTheHeightOfM)
{
  // 5.2 * 400 / 40 = 52; the height's sign drops out in the next case.
  EXPECT_EQ(DrawingUnits::CharacterUnit(400.0, 40), 52);
  EXPECT_EQ(DrawingUnits::CharacterUnit(-400.0, 40), 52);
  EXPECT_EQ(DrawingUnits::CharacterUnit(100.0, 60), 8) << "8.67 cut toward zero";
  // A zero height of M yields 0 instead of a division by zero.
  EXPECT_EQ(DrawingUnits::CharacterUnit(100.0, 0), 0);
  EXPECT_EQ(DrawingUnits::FontHeight(10, 8), -80);
}

TEST(DrawingUnits, NothingIsDrawnWithoutUnitsPerMetre)
{
  ViewOptions view;
  EXPECT_FALSE(DrawingUnits::CanDraw(view));
  view.Sizes.UnitsPerMetre = 200;
  EXPECT_TRUE(DrawingUnits::CanDraw(view));
  view.Colors.Color.assign(28, 0);
  // Read back through index 0 below, so AxisColor has to stay 0.
  view.Colors.Color[AxisColor] = 0x808080;
  EXPECT_EQ(view.Colors.Color[0], 0x808080u) << "the colour table is indexed by colour number";
}
