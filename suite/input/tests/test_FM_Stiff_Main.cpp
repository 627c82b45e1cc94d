// The stiffener form in the running program on the example: the stiffener
// kind shows it filled, and the main window's Add and Delete work on the
// current panel's stiffener groups; what is typed is saved for the rules
// application.
#include "KespInMainTest.h"

#include "FM_Stiff.h"
#include "ImportedProperties.h"
#include "Mkespin.h"
#include "ZqInput.h"

#include <QListWidget>

namespace {
using StiffMain = KespInMainTest;

int stiffGroupCount()
{
  return Kespin::currentPanel()->Nstigr;
}
} // namespace

TEST_F(StiffMain, TheStiffenerKindShowsTheFormFilled)
{
  FM_Main& window = startOnItem(1);
  Kespin::State& s = Kespin::state();
  s.Section.CurPanel = 1;
  window.ObjectButton(3);
  ASSERT_EQ(s.ObjectKind, Kespin::KindStiffeners);
  FM_Stiff& form = *Kespin::windows().stiff;
  EXPECT_FALSE(form.isHidden());
  int stiffeners = 0;
  const PanelRecord& panel = *Kespin::currentPanel();
  for (int g = 1; g <= panel.Nstigr; ++g)
    stiffeners += panel.Groups[static_cast<std::size_t>(g)].Nstiff;
  ASSERT_GT(stiffeners, 0);
  EXPECT_EQ(form.LI_Stiff->count(), stiffeners);
  EXPECT_FALSE(Kespin::filling());
}

TEST_F(StiffMain, AddAndDeleteStiffenerGroups)
{
  FM_Main& window = startOnItem(1);
  Kespin::State& s = Kespin::state();
  s.Section.CurPanel = 1;
  window.ObjectButton(3);
  const int groups = stiffGroupCount();
  const SectionRecord before = s.Section;
  const int lines = Kespin::windows().stiff->LI_Stiff->count();

  window.AddDelete(0);
  ASSERT_EQ(stiffGroupCount(), groups + 1);
  EXPECT_EQ(Kespin::currentPanel()->CurGroup, groups + 1);
  EXPECT_EQ(s.UndoText.rfind("add", 0), 0u) << s.UndoText;
  EXPECT_EQ(Kespin::windows().stiff->LI_Stiff->count(), lines + 1) << "the new group's one stiffener listed";
  Mkespin::Undo();
  EXPECT_EQ(s.Section, before);

  // Delete asks; No changes nothing.
  PanelRecord& panel = *Kespin::currentPanel();
  panel.CurGroup = 1;
  s.SectionModified = false;
  myBoxes.answers = {WinPrompts::Answer::No};
  window.AddDelete(1);
  ASSERT_EQ(myBoxes.messages.size(), 1u);
  EXPECT_EQ(myBoxes.messages[0].text, "Delete stiffener group n°1 ?");
  EXPECT_EQ(myBoxes.messages[0].buttons, WinPrompts::Buttons::YesNo);
  EXPECT_EQ(myBoxes.messages[0].icon, WinPrompts::Icon::Question);
  EXPECT_EQ(stiffGroupCount(), groups);
  EXPECT_FALSE(s.SectionModified);

  myBoxes.answers = {WinPrompts::Answer::Yes};
  window.AddDelete(1);
  EXPECT_EQ(stiffGroupCount(), groups - 1);
  EXPECT_EQ(s.UndoText.rfind("delete", 0), 0u) << s.UndoText;

  // Without a current group (a selection over several groups) Delete asks
  // nothing and deletes nothing.
  Kespin::currentPanel()->CurGroup = 0;
  window.AddDelete(1);
  EXPECT_EQ(stiffGroupCount(), groups - 1);
  EXPECT_EQ(myBoxes.messages.size(), 2u);
}

// A web height typed in the form for the selected stiffeners is saved and
// is what the rules application computes with: group 2 of the bottom holds
// sixteen T bars 350×12 100×17; 50 mm more web adds 16 × 0.050 × 0.012 m².
TEST_F(StiffMain, AWebHeightTypedForAGroupReachesTheRulesApplication)
{
  FM_Main& window = startOnItem(1);
  const GrossProperties before = importedProperties(database().string(), 1);
  ASSERT_GT(before.area, 0.0);
  Kespin::State& s = Kespin::state();
  s.Section.CurPanel = 1;
  window.ObjectButton(3);
  FM_Stiff& form = *Kespin::windows().stiff;
  ASSERT_EQ(Kespin::currentPanel()->CurGroup, 1);
  form.BT_Group_Click(1); // the next group, its stiffeners selected
  const StiffGroupRecord& group = Kespin::currentPanel()->Groups[2];
  ASSERT_EQ(group.Nstiff, 16);
  ASSERT_EQ(form.LI_Stiff->selectedItems().size(), 16);
  ASSERT_EQ(form.FTX_Stiff[FM_Stiff::BoxWebHeight]->text().toStdString(), "350");
  form.FTX_Stiff[FM_Stiff::BoxWebHeight]->setText("400");
  form.FTX_Stiff_Change(FM_Stiff::BoxWebHeight);
  for (int k = 1; k <= group.Nstiff; ++k) {
    EXPECT_EQ(group.Stiffeners[static_cast<std::size_t>(k)].Scant.hweb, 400.0f) << k;
    EXPECT_EQ(group.Stiffeners[static_cast<std::size_t>(k)].Scant.tweb, 12.0f) << "the shown thickness written back alike";
  }
  EXPECT_EQ(Kespin::currentPanel()->Groups[1].Stiffeners[1].Scant.hweb, 350.0f) << "group 1 was not selected";
  window.ME_Save_Click();
  ASSERT_FALSE(s.SectionModified);
  const GrossProperties after = importedProperties(database().string(), 1);
  EXPECT_NEAR(after.area, before.area + 16 * 0.050 * 0.012, 1e-6);
  EXPECT_LT(after.neutralAxis, before.neutralAxis);
}
