// The frame-spacing table: positions, compression, ranges, deletion, the
// list and the refusals that leave the record as it was.

#include "TextException.h"
#include "TrapScope.h"
#include "Yarb_Frames.h"

#include "OffscreenApplication.h"

#include <QListWidget>

#include <gtest/gtest.h>

namespace {
// Builds small frame tables, applies one table operation to each and compares the groups that
// remain. table() writes each pair of last frame and spacing into slots 1 onward and leaves slot 0
// unused; groupsOf() reads slots 1 to NbFrameGroups back, so a whole table compares as one vector.
// A group holds no start frame: it begins where the previous group ends, or at FirstFrame. The
// edits change the record in place, so the refusal tests check that the groups or their count
// stayed as they were.
BsdRecord table(int first, float x0, std::vector<std::pair<int, float>> groups)
{
  BsdRecord bsd;
  bsd.FirstFrame = static_cast<std::int16_t>(first);
  bsd.FrameX0 = x0;
  for (std::size_t g = 0; g < groups.size(); ++g) {
    bsd.FrameGroupLast[g + 1] = static_cast<std::int16_t>(groups[g].first);
    bsd.FrameSpacing[g + 1] = groups[g].second;
  }
  bsd.NbFrameGroups = static_cast<std::int16_t>(groups.size());
  return bsd;
}

std::vector<std::pair<int, float>> groupsOf(const BsdRecord& bsd)
{
  std::vector<std::pair<int, float>> groups;
  for (int g = 1; g <= bsd.NbFrameGroups; ++g)
    groups.emplace_back(bsd.FrameGroupLast[static_cast<std::size_t>(g)], bsd.FrameSpacing[static_cast<std::size_t>(g)]);
  return groups;
}
using Groups = std::vector<std::pair<int, float>>;
} // namespace

TEST(FrameTable, PositionsRunBothWaysFromFrameZero)
{
  TrapScope traps;
  // Frame 0 lies at FrameX0 and the spacing is counted off on both sides: 2.5 - 5 x 0.7 = -1.0 and
  // 2.5 + 10 x 0.7 = 9.5.
  const BsdRecord bsd = table(-5, 2.5f, {{10, 0.7f}});
  Outils::FrameArray spacings, x;
  Outils::ComputeFramePositions(bsd, spacings, x);
  EXPECT_NEAR(x(-5), -1.0f, 1e-5);
  EXPECT_NEAR(x(0), 2.5f, 1e-6);
  EXPECT_NEAR(x(10), 9.5f, 1e-5);
}

TEST(FrameTable, RebuildMergesNeighboursOfEqualSpacing)
{
  BsdRecord bsd = table(0, 0.0f, {{20, 0.8f}, {40, 0.8f}, {50, 0.7f}});
  Yarb::RebuildFrameTable(bsd);
  EXPECT_EQ(groupsOf(bsd), (Groups{{40, 0.8f}, {50, 0.7f}}));
  // groupsOf() stops at the new count of 2, so the slot freed by the merge is read directly: the
  // old 50 must not stay behind.
  EXPECT_EQ(bsd.FrameGroupLast[3], 0);
}

TEST(FrameTable, SetRangeSplitsAndExtends)
{
  struct Case
  {
    int a, b;
    float s;
    Groups expected;
  };
  // Each case starts from one group, 0 to 40 at 0.7. A range inside it splits it in three; one
  // past the end leaves a gap group, 40 to 50, with spacing 0; one over the whole table replaces
  // it; an overlap of equal spacing merges into a longer group.
  const Case cases[] = {
    {10, 20, 0.6f, {{10, 0.7f}, {20, 0.6f}, {40, 0.7f}}},
    {50, 60, 0.9f, {{40, 0.7f}, {50, 0.0f}, {60, 0.9f}}},
    {0, 40, 0.8f, {{40, 0.8f}}},
    {30, 45, 0.7f, {{45, 0.7f}}},
  };
  for (const Case& c : cases) {
    BsdRecord bsd = table(0, 0.0f, {{40, 0.7f}});
    Yarb::SetFrameSpacingRange(bsd, c.a, c.b, c.s);
    EXPECT_EQ(groupsOf(bsd), c.expected) << c.a << " to " << c.b;
  }
}

TEST(FrameTable, SetRangeOnEmptyTableStartsAtFirstFrame)
{
  BsdRecord bsd = table(-3, 1.0f, {});
  Yarb::SetFrameSpacingRange(bsd, -3, 12, 0.75f);
  EXPECT_EQ(groupsOf(bsd), (Groups{{12, 0.75f}}));
  EXPECT_EQ(bsd.FirstFrame, -3);
}

TEST(FrameTable, DeleteGivesFramesToTheNextGroupOrShortens)
{
  BsdRecord bsd = table(0, 0.0f, {{10, 0.7f}, {20, 0.6f}, {40, 0.7f}});
  Yarb::DeleteFrameGroup(bsd, 2);
  // The middle group's frames go to the last group, which then merges.
  EXPECT_EQ(groupsOf(bsd), (Groups{{40, 0.7f}}));

  // With no next group to take frames 10 to 20, the table itself ends earlier, at 10.
  BsdRecord last = table(0, 0.0f, {{10, 0.7f}, {20, 0.6f}});
  Yarb::DeleteFrameGroup(last, 2);
  EXPECT_EQ(groupsOf(last), (Groups{{10, 0.7f}}));

  BsdRecord only = table(0, 0.0f, {{10, 0.7f}});
  Yarb::DeleteFrameGroup(only, 1);
  EXPECT_EQ(only.NbFrameGroups, 0);
  EXPECT_TRUE(Yarb::FrameListLines(only).empty());
}

TEST(FrameTable, FortyFirstGroupIsRefusedAndNothingChanges)
{
  Groups forty;
  // Alternating spacings keep the neighbours from merging, so all forty groups stay, ending at 2,
  // 4 and so on to 80. The range 0 to 1 then cuts the first group in two, which would make 41.
  for (int g = 1; g <= 40; ++g)
    forty.emplace_back(2 * g, g % 2 ? 0.7f : 0.6f);
  BsdRecord bsd = table(0, 0.0f, forty);
  const BsdRecord before = bsd;
  EXPECT_THROW(Yarb::SetFrameSpacingRange(bsd, 0, 1, 0.5f), TextException);
  EXPECT_EQ(groupsOf(bsd), groupsOf(before));
  EXPECT_EQ(bsd.NbFrameGroups, 40);
  // A 41st group beyond the end as well.
  EXPECT_THROW(Yarb::SetFrameSpacingRange(bsd, 80, 90, 0.5f), TextException);
  EXPECT_EQ(groupsOf(bsd), groupsOf(before));
}

TEST(FrameTable, TableWithoutFrameZeroIsRefused)
{
  // Positions are counted from frame 0, so a table must hold it: -20 to -5 ends before it and 3 to
  // 10 starts after it.
  BsdRecord aft = table(-20, 0.0f, {});
  const BsdRecord before = aft;
  EXPECT_THROW(Yarb::SetFrameSpacingRange(aft, -20, -5, 0.7f), TextException);
  EXPECT_EQ(aft.NbFrameGroups, before.NbFrameGroups);

  BsdRecord forward = table(3, 0.0f, {});
  EXPECT_THROW(Yarb::SetFrameSpacingRange(forward, 3, 10, 0.7f), TextException);
  EXPECT_EQ(forward.NbFrameGroups, 0);
}

TEST(FrameTable, ListLinesShareEndAndStartFrames)
{
  const BsdRecord bsd = table(-2, 0.0f, {{20, 0.7f}, {40, 0.75f}});
  const std::vector<std::string> lines = Yarb::FrameListLines(bsd);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], "From frame n° -2 to frame n° 20 spacing 0.700 m");
  EXPECT_EQ(lines[1], "From frame n° 20 to frame n° 40 spacing 0.750 m");
}

TEST(FrameTable, FillFrameListSelectsTheLastLine)
{
  // Qt needs an application object before any widget is created.
  ensureOffscreenApplication();
  QListWidget list;
  // An entry from before the call, which must be gone when the two group lines are counted.
  list.addItem("old");
  Yarb::FillFrameList(list, table(0, 0.0f, {{20, 0.7f}, {40, 0.75f}}));
  ASSERT_EQ(list.count(), 2);
  EXPECT_EQ(list.currentRow(), 1);
  Yarb::FillFrameList(list, table(0, 0.0f, {}));
  EXPECT_EQ(list.count(), 0);
}
