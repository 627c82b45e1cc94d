/*
 * Checks how a result value becomes a label or a colour, the class counted from a ratio serving as
 * index into the view's legend.
 */
#include "ResultClasses.h"

#include <gtest/gtest.h>

using GrKesp::Drawing::RatioClass;
using GrKesp::Drawing::RatioClassColour;
using GrKesp::Drawing::StiffenerValueText;

TEST(StiffenerValueText, RoundsHalfUpAndWritesValuesAboveFortyAsFortyPlus)
{
  // Rounding precedes the cap: 40.4 rounds to 40 and stays plain, 40.6 rounds to 41 and reads 40+.
  const std::pair<float, const char*> cases[] = {{40.4f, "40"}, {41.0f, "40+"}, {40.6f, "40+"}, {39.5f, "40"},
                                                 {0.49f, "0"},  {12.5f, "13"},  {-0.4f, "0"}};
  for (const auto& [value, text] : cases)
    EXPECT_EQ(StiffenerValueText(value), text) << value;
}

TEST(RatioClass, CountsTheThresholdsExceededStrictly)
{
  // A value equal to a threshold stays in the lower class: 1.0 gives 6, 1.0001 gives 7.
  const std::pair<float, int> cases[] = {{-0.1f, -1}, {0.0f, 0}, {0.5f, 0}, {0.51f, 1}, {0.85f, 2},
                                         {0.975f, 5}, {1.0f, 6}, {1.0001f, 7}, {3.0f, 7}};
  for (const auto& [value, band] : cases)
    EXPECT_EQ(RatioClass(value), band) << value;
}

TEST(RatioClass, ColoursComeFromTheLegendAndColourZeroBelowZero)
{
  ViewOptions view;
  view.Colors.Color = {0x111111, 0x222222};
  for (std::uint32_t i = 0; i < 8; ++i)
    view.Legend.push_back({0xA00000u + i, "band"});
  EXPECT_EQ(RatioClassColour(view, 1.0f), 0xA00006u);
  EXPECT_EQ(RatioClassColour(view, 1.0001f), 0xA00007u);
  EXPECT_EQ(RatioClassColour(view, -0.1f), 0x111111u);
  // Only indexes 0 to 2 remain, so class 7 has no entry and yields 0.
  view.Legend.resize(3);
  EXPECT_EQ(RatioClassColour(view, 2.0f), 0u);
}
