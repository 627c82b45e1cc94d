// The panels the local chapters print: the flags of the panel selection,
// or every panel with elements when the detailed level left it empty.

#include "PanelSelection.h"
#include "SectionRecord.h"

#include <gtest/gtest.h>

namespace {

// Panels: 1 strakes only, 2 stiffeners only (two groups, the first empty),
// 3 neither, 4 both.
SectionRecord selectionSection()
{
  SectionRecord s;
  s.NPanels = 4;
  s.Panels.resize(5);
  for (std::size_t p : {1u, 4u}) {
    s.Panels[p].NStrake = 1;
    s.Panels[p].Strakes.resize(2);
  }
  for (std::size_t p : {2u, 4u}) {
    PanelRecord& panel = s.Panels[p];
    panel.Nstigr = 2;
    panel.Groups.resize(3);
    panel.Groups[2].Nstiff = 3;
    panel.Groups[2].Stiffeners.resize(4);
  }
  return s;
}

std::vector<std::int16_t> selectionFlags(std::initializer_list<int> panels, std::size_t size = 5)
{
  std::vector<std::int16_t> f(size, 0);
  for (int p : panels)
    f[static_cast<std::size_t>(p)] = -1; // any non-zero flag
  return f;
}

TEST(PanelSelection, HasSelectedPanelLooksFromTheStartPanelOn)
{
  const SectionRecord s = selectionSection();
  struct Case
  {
    std::vector<std::int16_t> selection;
    bool stiffeners;
    int start;
    bool expected;
  };
  const Case cases[] = {
      {{}, false, 1, false},                  // not dimensioned
      {selectionFlags({}), false, 1, false},  // nothing flagged
      {selectionFlags({1}), false, 1, true},  // strakes
      {selectionFlags({1}), true, 1, false},  // no stiffeners there
      {selectionFlags({2}), true, 1, true},   // stiffeners of the second group
      {selectionFlags({2}), false, 1, false}, // no strakes there
      {selectionFlags({3}), false, 1, false}, // neither
      {selectionFlags({3}), true, 1, false},
      {selectionFlags({1, 4}), false, 2, true},  // panel 4 follows panel 1
      {selectionFlags({1, 4}), false, 5, false}, // past the last flag
      {selectionFlags({1}), false, 2, false},
      {selectionFlags({4}, 3), false, 1, false}, // a selection shorter than the section
      {selectionFlags({2, 4}), true, 3, true},
      {selectionFlags({1, 2}), false, 0, true}, // a start before 1 starts at 1
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    EXPECT_EQ(PrintManagerResult::HasSelectedPanel(s, c.selection, c.stiffeners, c.start), c.expected) << "case " << i;
  }
  // A flag for a panel the section does not have counts for nothing.
  EXPECT_FALSE(PrintManagerResult::HasSelectedPanel(s, selectionFlags({7}, 9)));
}

TEST(PanelSelection, DetailedLevelWithoutFlagsStandsForEveryPanelWithElements)
{
  const SectionRecord s = selectionSection();
  ReportPanelChoice detailed;
  detailed.DetailLevel = 3;
  EXPECT_TRUE(PrintManagerResult::PrintsEveryPanel(detailed));
  detailed.Selection = selectionFlags({}); // erased to zeros: the same
  EXPECT_TRUE(PrintManagerResult::PrintsEveryPanel(detailed));
  for (int p = 1; p <= 4; ++p) {
    EXPECT_EQ(PrintManagerResult::PanelIsPrinted(detailed, s, p, false), p == 1 || p == 4) << p;
    EXPECT_EQ(PrintManagerResult::PanelIsPrinted(detailed, s, p, true), p == 2 || p == 4) << p;
  }
  EXPECT_TRUE(PrintManagerResult::HasSelectedPanel(detailed, s, false, 2)); // panel 4
  EXPECT_TRUE(PrintManagerResult::HasSelectedPanel(detailed, s, true, 3));
  EXPECT_FALSE(PrintManagerResult::HasSelectedPanel(detailed, s, false, 5));
  EXPECT_EQ(PrintManagerResult::LastChosenPanel(detailed, s), 4);
  // The plain selection form keeps its own answer: nothing is flagged.
  EXPECT_FALSE(PrintManagerResult::HasSelectedPanel(s, detailed.Selection));
}

TEST(PanelSelection, FlagsGovernAtEveryOtherLevel)
{
  const SectionRecord s = selectionSection();
  ReportPanelChoice normal;
  normal.DetailLevel = 2;
  EXPECT_FALSE(PrintManagerResult::PrintsEveryPanel(normal));
  EXPECT_EQ(PrintManagerResult::LastChosenPanel(normal, s), 0);
  for (int p = 1; p <= 4; ++p)
    EXPECT_FALSE(PrintManagerResult::PanelIsPrinted(normal, s, p, false)) << p;

  // A flagged panel is printed even without elements (its title alone).
  ReportPanelChoice chosen;
  chosen.DetailLevel = 3;
  chosen.Selection = selectionFlags({3, 4});
  EXPECT_FALSE(PrintManagerResult::PrintsEveryPanel(chosen));
  EXPECT_FALSE(PrintManagerResult::PanelIsPrinted(chosen, s, 1, false));
  EXPECT_TRUE(PrintManagerResult::PanelIsPrinted(chosen, s, 3, false));
  EXPECT_TRUE(PrintManagerResult::PanelIsPrinted(chosen, s, 4, true));
  EXPECT_FALSE(PrintManagerResult::HasSelectedPanel(chosen, s, false, 5));
  EXPECT_TRUE(PrintManagerResult::HasSelectedPanel(chosen, s, false, 3));
  EXPECT_EQ(PrintManagerResult::LastChosenPanel(chosen, s), 4);
}

} // namespace
