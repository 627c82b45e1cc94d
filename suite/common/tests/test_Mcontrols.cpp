/*
 * Checks how Mcontrols::ComposeViewOptions fills a ViewOptions record in place from the user's
 * switches, an object kind and a grid spacing in metres. The tests start from screen(), which
 * supplies the scale for the grid step, and read the switches back as -1 for on and 0 for off.
 * Some compose the same record more than once, because what a call keeps from the record's earlier
 * state is part of what they check.
 */
#include "Mcontrols.h"

#include <gtest/gtest.h>

namespace {
ViewOptions screen()
{
  ViewOptions v;
  v.Sizes.UnitsPerMetre = 200;
  return v;
}
} // namespace

TEST(ComposeViewOptions, TheGridStepIsTheSpacingInLogicalUnits)
{
  ViewOptions v = screen();
  Mcontrols::ComposeViewOptions(v, {}, 0, 0.5f);
  EXPECT_EQ(v.GridStep, 100);
  // The record still holds the step 100 (0.5 × 200) here, so this shows that a spacing of 0 resets
  // it.
  Mcontrols::ComposeViewOptions(v, {}, 0, 0.0f);
  EXPECT_EQ(v.GridStep, 0);
  v.Sizes.UnitsPerMetre = 8;
  Mcontrols::ComposeViewOptions(v, {}, 0, 0.3125f); // 2.5 units: a half goes to the even
  EXPECT_EQ(v.GridStep, 2);
}

TEST(ComposeViewOptions, EachKindAddsWhatItAlwaysShowsToTheUsersSwitches)
{
  struct Case
  {
    int kind;
    std::int16_t ViewOptions::*field;
    bool on;
  };
  const Case cases[] = {
      {1, &ViewOptions::PanelDirection, true}, {2, &ViewOptions::PanelDirection, false}, {2, &ViewOptions::NodeNumbers, true},
      {1, &ViewOptions::NodeNumbers, false},   {3, &ViewOptions::Thickness, true},       {3, &ViewOptions::PanelOutlines, false},
      {0, &ViewOptions::PanelOutlines, true},  {0, &ViewOptions::Stiffeners, true},      {0, &ViewOptions::StiffNumbers, false},
      {16, &ViewOptions::StiffNumbers, false}, {16, &ViewOptions::ShowNeutralAxis, true}, {4, &ViewOptions::StiffNumbers, true},
      {27, &ViewOptions::Stiffeners, true},    {29, &ViewOptions::SpecialSpans, true},   {36, &ViewOptions::Transverse, true},
      {11, &ViewOptions::DeckLoads, true},     {7, &ViewOptions::Extensions, true},      {26, &ViewOptions::ShowShearFlow, true},
      {21, &ViewOptions::WorkZones1, true},    {25, &ViewOptions::WorkZones2, true},     {20, &ViewOptions::WorkZones3, true},
  };
  for (const Case& c : cases) {
    // A fresh record for each row keeps the switches of one kind from showing up in the next.
    ViewOptions v = screen();
    Mcontrols::ComposeViewOptions(v, {}, c.kind, 0.0f);
    EXPECT_EQ(v.*c.field, c.on ? -1 : 0) << "kind " << c.kind;
  }
  ViewOptions v = screen();
  ViewSwitches user;
  user.Axis = user.Compartments = -1;
  Mcontrols::ComposeViewOptions(v, user, 2, 0.0f);
  EXPECT_EQ(v.Axis, -1);
  EXPECT_EQ(v.Compartments, -1);
}

TEST(ComposeViewOptions, CheckRatioKeepsTheResultSwitchesItHadAndOtherKindsClearThem)
{
  ViewOptions v = screen();
  v.ShowStrakeResults = -1;
  v.ShowTransverseResults = -1;
  v.StiffenerLabels = -1;
  Mcontrols::ComposeViewOptions(v, {}, 22, 0.0f);
  EXPECT_EQ(v.ShowStrakeResults, -1);
  EXPECT_EQ(v.ShowTransverseResults, -1);
  EXPECT_EQ(v.Transverse, -1);
  EXPECT_EQ(v.ShowSpecialStiffeners, -1);
  // The same record is composed again on purpose: its result switches are still -1, so reading 0
  // afterwards proves that kind 3 cleared them.
  Mcontrols::ComposeViewOptions(v, {}, 3, 0.0f);
  EXPECT_EQ(v.ShowStrakeResults, 0);
  EXPECT_EQ(v.ShowTransverseResults, 0);
  EXPECT_EQ(v.StiffenerLabels, -1); // left as it was
}
