// The stiffener list service: the column layout of a list line in its three
// modes, the list filled and selected from the stiffeners, and stiffener
// groups added and deleted on the current panel.
#include "FM_Fat.h"
#include "StiffFormFixture.h"

#include <QListWidget>

using namespace KespInCore;

namespace {
using StiffList = StiffFormTest;

// The braces follow the field order of ScantlingRecord: type, web height, web thickness, then two
// more sizes left at zero. Type 1 is listed as "F" with the first two sizes only; a type 4 profile
// prints all four.
ScantlingRecord flatBar(float h, float t)
{
  return {1, h, t, 0.0f, 0.0f};
}
} // namespace

TEST_F(StiffList, LineColumnsHoldGroupNumberAndText)
{
  struct Case
  {
    const char* what;
    ScantlingRecord profile;
    int group, index, number, bracket;
    std::string line;
  };
  // The group number takes two columns and appears only on the first stiffener of a group; later
  // ones leave it blank. After a space comes the stiffener number, right-aligned in two columns:
  // 10 still fits, while 123 widens the line by one. A bracket value of 0 overrides the profile,
  // so the 150×10 bar is not printed.
  const Case cases[] = {
      {"first of group 1", flatBar(200, 10), 1, 1, 1, 1, " 1  1 F 200×10"},
      {"second of group 1", flatBar(200, 10), 1, 2, 2, 1, "    2 F 200×10"},
      {"stiffener 10, not first of group 3", flatBar(200, 10), 3, 4, 10, 1, "   10 F 200×10"},
      {"stiffener 123, first of group 12", flatBar(200, 10), 12, 1, 123, 1, "12 123 F 200×10"},
      {"no scantling", {}, 1, 1, 1, 1, " 1  1  no scantling"},
      {"a T bar", {4, 300, 12, 100, 15}, 2, 1, 4, 1, " 2  4 T 300×12 100×15"},
      {"no bracket, whatever the profile", flatBar(150, 10), 2, 1, 4, 0, " 2  4 no bracket"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(CtrlStiff::StiffListText(c.profile, c.group, c.index, c.number, c.bracket), c.line);
  }
}

// Material and efficiency travel in a ScantlingRecord marked by type 100, so a line can be built
// from them as from a real profile: Mater 2 goes into hweb and Beff 95 into tweb. Mater 0 reads
// "(def)" and Beff -1 reads "(pan)".
TEST_F(StiffList, MaterialAndEfficiencyLine)
{
  StiffenerRecord stiffener;
  stiffener.Mater = 0;
  stiffener.Beff = -1;
  const ScantlingRecord pseudo = CtrlStiff::MaterialEfficiencyProfile(stiffener);
  EXPECT_EQ(pseudo.Type, 100);
  EXPECT_EQ(CtrlStiff::StiffLineText(stiffener, 1, 1, 1, CtrlStiff::ListSpecial), " 1  1 (def) (pan)");
  stiffener.Mater = 2;
  stiffener.Beff = 95;
  const ScantlingRecord own = CtrlStiff::MaterialEfficiencyProfile(stiffener);
  EXPECT_EQ(own.hweb, 2.0f);
  EXPECT_EQ(own.tweb, 95.0f);
  const std::string text = CtrlStiff::StiffLineText(stiffener, 1, 2, 2, CtrlStiff::ListSpecial);
  // rfind with position 0 can only match at the start, so this tests the prefix: blank group
  // columns, as index 2 is not the first of its group.
  EXPECT_EQ(text.rfind("    2 ", 0), 0u) << text;
  EXPECT_NE(text.find("355"), std::string::npos) << text;
  // The blank is part of the comparison, so a longer number that merely ends in 95 would not pass.
  EXPECT_EQ(text.substr(text.size() - 3), " 95") << text;
}

TEST_F(StiffList, FillsEveryStiffenerOfThePanelInEachMode)
{
  // Three stiffeners of group 1 and two of group 2. The count is asserted because the lines read
  // below must exist.
  ASSERT_EQ(form->LI_Stiff->count(), 5);
  EXPECT_EQ(line(1), " 1  1 F 200×10");
  EXPECT_EQ(line(3), "    3 B 220×11");
  EXPECT_EQ(line(4), " 2  4 T 300×12 100×15");
  CtrlStiff::FillStiffList(*form->LI_Stiff, CtrlStiff::ListSpecial);
  EXPECT_EQ(line(1), " 1  1 (def) (pan)");
  EXPECT_TRUE(line(5).endsWith(" 95")) << line(5).toStdString();
  CtrlStiff::FillStiffList(*form->LI_Stiff, CtrlStiff::ListBrackets);
  EXPECT_EQ(line(1), " 1  1 no bracket");
  EXPECT_EQ(line(4), " 2  4 F 150×10");
  // A bracket profile without bracket kind still reads "no bracket".
  stiffener(2, 2).BrScant = flatBar(120, 8);
  CtrlStiff::FillStiffList(*form->LI_Stiff, CtrlStiff::ListBrackets);
  EXPECT_EQ(line(5), "    5 no bracket");
  // Filling raises a busy flag; left set, it would keep later list events from being handled.
  EXPECT_FALSE(Kespin::filling());

  // A panel without groups lists nothing.
  section().CurPanel = 2;
  CtrlStiff::FillStiffList(*form->LI_Stiff, CtrlStiff::ListScantling);
  EXPECT_EQ(form->LI_Stiff->count(), 0);
}

TEST_F(StiffList, SelectionFollowsTheStiffenersFlags)
{
  // Lines are numbered from 1 here and in line(), while Qt items start at 0, hence k - 1.
  auto selectedLines = [&] {
    std::vector<int> lines;
    for (int k = 1; k <= form->LI_Stiff->count(); ++k)
      if (form->LI_Stiff->item(k - 1)->isSelected())
        lines.push_back(k);
    return lines;
  };
  EXPECT_EQ(selectedLines(), (std::vector<int>{1, 2, 3}));
  stiffener(1, 2).Selected = SuiteFalse;
  stiffener(2, 2).Selected = SuiteTrue;
  CtrlStiff::SyncStiffListSelection(*form->LI_Stiff);
  EXPECT_EQ(selectedLines(), (std::vector<int>{1, 3, 5}));
  EXPECT_FALSE(Kespin::filling());
  // The list's own events found the busy flag set: nothing was read back.
  EXPECT_EQ(panel().CurGroup, 1);

  // Without a current panel the list is left as it is.
  section().CurPanel = 0;
  stiffener(1, 1).Selected = SuiteFalse;
  CtrlStiff::SyncStiffListSelection(*form->LI_Stiff);
  EXPECT_EQ(selectedLines(), (std::vector<int>{1, 3, 5}));
}

TEST_F(StiffList, AddedGroupsStartFromNodeOneThenContinue)
{
  section().CurPanel = 2;
  section().DrawWidth = 20.0f;
  // This reference stays valid because only groups are added below, never panels. References into
  // side.Groups do not: adding a group may move them, so group 1 is indexed afresh after the
  // second add.
  PanelRecord& side = section().Panels[2];
  CtrlStiff::AddStiffGroup();
  ASSERT_EQ(side.Nstigr, 1);
  EXPECT_EQ(side.CurGroup, 1);
  const StiffGroupRecord& first = side.Groups[1];
  EXPECT_EQ(first.Ipan, 2);
  EXPECT_EQ(first.Inod, 1);
  // 0.8 is 4 % of the DrawWidth of 20 set above.
  EXPECT_FLOAT_EQ(first.Start, 0.8f);
  EXPECT_FLOAT_EQ(first.Spac, 0.8f);
  EXPECT_EQ(first.Nstiff, 1);
  EXPECT_EQ(first.Stiffeners[1].Beff, -1);
  EXPECT_EQ(first.Stiffeners[1].Scant.Type, 0);
  EXPECT_EQ(first.Stiffeners[1].Selected, SuiteTrue);
  // The stiffeners of panel 1 are no longer selected.
  EXPECT_EQ(stiffener(1, 1).Selected, SuiteFalse);
  CtrlStiff::ShowStiffForm(true);
  ASSERT_EQ(form->LI_Stiff->count(), 1);
  EXPECT_EQ(line(1), " 1  1  no scantling");
  CtrlStiff::FillStiffList(*form->LI_Stiff, CtrlStiff::ListSpecial);
  EXPECT_EQ(line(1), " 1  1 (def) (pan)");

  // Values unlike those of a new group, such as Start 0.5 instead of 0.8, show that the next group
  // copies its predecessor.
  side.Groups[1].Cot = 2;
  side.Groups[1].Dir = 1;
  side.Groups[1].Side = 2;
  side.Groups[1].Flange = -1;
  side.Groups[1].Start = 0.5f;
  side.Groups[1].Spac = 0.25f;
  side.Groups[1].Nstiff = 1;
  CtrlStiff::AddStiffGroup();
  ASSERT_EQ(side.Nstigr, 2);
  EXPECT_EQ(side.CurGroup, 2);
  const StiffGroupRecord& next = side.Groups[2];
  EXPECT_EQ(next.Ipan, 2);
  EXPECT_EQ(next.Inod, 0) << "continues from the previous group";
  EXPECT_EQ(next.Cot, 2);
  EXPECT_EQ(next.Dir, 1);
  EXPECT_EQ(next.Side, 2);
  EXPECT_EQ(next.Flange, -1);
  EXPECT_FLOAT_EQ(next.Start, 0.5f);
  EXPECT_FLOAT_EQ(next.Spac, 0.25f);
  EXPECT_EQ(next.Nstiff, 1);
  EXPECT_EQ(side.Groups[1].Stiffeners[1].Selected, SuiteFalse);
  EXPECT_EQ(next.Stiffeners[1].Selected, SuiteTrue);
}

TEST_F(StiffList, DeletingGroupsKeepsACurrentIndex)
{
  // Group 2 of 3 current: the former group 3 becomes current as group 2.
  group(2).Nstiff = 2;
  // A copy of group 1, marked by Start 7.0 so that it can be recognised after it moves down to
  // slot 2.
  StiffGroupRecord third = group(1);
  third.Start = 7.0f;
  panel().Groups.push_back(third);
  // push_back does not touch the count, so Nstigr has to be raised by hand to match the vector.
  panel().Nstigr = 3;
  panel().CurGroup = 2;
  CtrlStiff::DeleteStiffGroup();
  EXPECT_EQ(panel().Nstigr, 2);
  EXPECT_EQ(panel().CurGroup, 2);
  EXPECT_FLOAT_EQ(group(2).Start, 7.0f);
  EXPECT_EQ(stiffener(2, 1).Selected, SuiteTrue);
  EXPECT_EQ(stiffener(1, 1).Selected, SuiteFalse);

  // The last group deleted: the current index falls back to the count.
  CtrlStiff::DeleteStiffGroup();
  EXPECT_EQ(panel().Nstigr, 1);
  EXPECT_EQ(panel().CurGroup, 1);
  CtrlStiff::DeleteStiffGroup();
  EXPECT_EQ(panel().Nstigr, 0);
  // With no groups left the index stays at 1 rather than 0, so a nonzero CurGroup does not prove
  // that a group exists; Nstigr must be checked too.
  EXPECT_EQ(panel().CurGroup, 1);
  // Nothing left to delete.
  const SectionRecord before = section();
  CtrlStiff::DeleteStiffGroup();
  EXPECT_EQ(section(), before);
}

TEST_F(StiffList, NoCurrentGroupDeletesNothing)
{
  // A selection over both groups leaves the panel without current group.
  select({3, 4});
  // The precondition of the test: with a current group, the delete below would rightly change the
  // section.
  ASSERT_EQ(panel().CurGroup, 0);
  const SectionRecord before = section();
  CtrlStiff::DeleteStiffGroup();
  EXPECT_EQ(section(), before);
}

TEST_F(StiffList, RecomputePlacesTheStiffenersOfTheCurrentPanel)
{
  group(1).Start = 2.0f;
  MHyperShared::TraceMessage("stale");
  CtrlStiff::RecomputeStiffeners();
  // Three stiffeners one spacing apart: the first sits at Start, 2.0, and the third two spacings
  // further, at 4.0, so the spacing is 1.0.
  EXPECT_FLOAT_EQ(stiffener(1, 1).Calc.S, 2.0f);
  EXPECT_FLOAT_EQ(stiffener(1, 3).Calc.S, 4.0f);
  EXPECT_TRUE(messages().empty() || messages().front() != "stale");
  EXPECT_FALSE(Kespin::filling());
}

TEST_F(StiffList, FatigueFormListsTheScantlingsWithTheSelection)
{
  FM_Fat fatigue;
  Kespin::windows().fatigue = &fatigue;
  stiffener(1, 3).Selected = SuiteFalse;
  stiffener(2, 2).Selected = SuiteTrue;
  CtrlStiff::ShowFatigueForm();
  // The shared pointer refers to a local form, so it is cleared before the first ASSERT, which
  // could leave the test early and destroy the form while still registered.
  Kespin::windows().fatigue = nullptr;
  ASSERT_EQ(fatigue.LI_Stiff->count(), 5);
  EXPECT_EQ(fatigue.LI_Stiff->item(0)->text(), " 1  1 F 200×10");
  EXPECT_EQ(fatigue.LI_Stiff->item(4)->text(), "    5 T 300×12 100×15");
  std::vector<bool> selected;
  for (int k = 0; k < 5; ++k)
    selected.push_back(fatigue.LI_Stiff->item(k)->isSelected());
  EXPECT_EQ(selected, (std::vector<bool>{true, true, false, false, true}));
}
