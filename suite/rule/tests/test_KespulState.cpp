/*
 * Checks how run flags are read by position, how a run scope hands the section to the engine and
 * back, and which texts belong to a shear result code. The scope test works on the program's
 * shared state and resets it first.
 */
#include "KespulHost.h"
#include "KespulState.h"

#include <gtest/gtest.h>

namespace {
TEST(KespulState, RunFlagPositionsReadTheEngineRecord)
{
  // A position reads the array one element further on. Positions 14, 28 and 35 are true through
  // the three named switches, and -1 reads false.
  KespRule::RunOptions options;
  options.RunFlags[1] = true; // geometric properties: position 0
  options.RunFlags[5] = true; // plating and longitudinals: position 4
  options.UseDesignShear = true;
  options.NetGeometryDone = true;
  options.UltimateStrengthDone = true;
  struct Case
  {
    int position;
    bool expected;
  };
  for (const Case& c : {Case{0, true}, Case{1, false}, Case{4, true}, Case{9, false}, Case{14, true}, Case{15, false},
                        Case{27, false}, Case{28, true}, Case{34, false}, Case{35, true}, Case{10, false}, Case{-1, false}})
    EXPECT_EQ(Kespul::runFlag(options, c.position), c.expected) << "position " << c.position;
}

TEST(KespulState, RunScopeLendsTheSectionAndGivesItBack)
{
  Kespul::resetForTest();
  Kespul::State& s = Kespul::state();
  s.Section.Main.Name = "Midship";
  s.Bsd.Sd[1] = 180.0f;
  s.DatabasePath = "/tmp/ship.ke2";
  try {
    Kespul::RunScope scope(s);
    EXPECT_EQ(s.Engine.Section.Main.Name, "Midship");
    EXPECT_FLOAT_EQ(s.Engine.Bsd.Sd[1], 180.0f);
    EXPECT_EQ(s.Engine.DatabasePath, "/tmp/ship.ke2");
    EXPECT_TRUE(s.Section.Main.Name.empty());
    // Leaves the scope by an exception: its destructor must still give the section back and leave
    // the engine's copy empty.
    throw std::runtime_error("a failed step");
  } catch (const std::runtime_error&) {
  }
  EXPECT_EQ(s.Section.Main.Name, "Midship");
  EXPECT_FLOAT_EQ(s.Bsd.Sd[1], 180.0f);
  EXPECT_TRUE(s.Engine.Section.Main.Name.empty());
}

TEST(KespulState, ShearTextsByResultCode)
{
  EXPECT_EQ(Kespul::InducedString(0), "Vertical shear force");
  EXPECT_EQ(Kespul::InducedString(6), "Horizontal shear force");
  EXPECT_EQ(Kespul::DisplayLabel(9), "Warping stress");
  EXPECT_EQ(Kespul::ValueLabel(4), "10 000 kN.m\u00b2");
  EXPECT_EQ(Kespul::ValueLabel(7), "10 000 kN.m");
  // Codes outside the list, 10 and -1, give an empty text.
  EXPECT_EQ(Kespul::InducedString(10), "");
  EXPECT_EQ(Kespul::DisplayLabel(-1), "");
}
} // namespace
