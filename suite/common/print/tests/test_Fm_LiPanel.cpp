// The print selection dialog as the section rule program loads it: the
// panels of a small section all selected, "Normal Results" chosen, select
// none and all, and the choice OK records.

#include "Fm_LiPanel.h"
#include "OffscreenApplication.h"
#include "SectionRecord.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {
// Loads a hand-made section of three panels into the print selection dialog, works its buttons and
// reads the choice back. The panels count from 1, so the vector has four elements and element 0
// stays unused, while the list rows count from 0: row 2 shows panel 3. The choice is read in two
// parts after the dialog closes, the tag for how it ended and GetPanelsAndDetail for the panels
// and the type of results. Section and torsion loading share the list but treat the third type
// differently.
SectionRecord liPanelThreePanelSection()
{
  SectionRecord section;
  section.NPanels = 3;
  section.Panels.resize(4);
  section.Panels[1].Name = "Bottom";
  section.Panels[2].Name = "Side shell";
  section.Panels[3].Name = "Main deck";
  return section;
}

std::vector<int> liPanelSelectedRows(const QListWidget& list)
{
  // Walks the rows in order, so the result is ascending whatever order they were selected in.
  std::vector<int> rows;
  for (int row = 0; row < list.count(); ++row)
    if (list.item(row)->isSelected())
      rows.push_back(row);
  return rows;
}

TEST(PrintSelectionDialog, OpensWithEveryPanelAndNormalResults)
{
  ensureApplication();
  Fm_LiPanel dialog;
  dialog.LoadSectionPanels(liPanelThreePanelSection());
  EXPECT_EQ(dialog.LBOptionStrSti->text(), "Selection of Panels and Type of Results");
  ASSERT_EQ(dialog.LI_Panel->count(), 3);
  EXPECT_EQ(dialog.LI_Panel->item(0)->text(), "1 - Bottom");
  EXPECT_EQ(dialog.LI_Panel->item(2)->text(), "3 - Main deck");
  EXPECT_EQ(liPanelSelectedRows(*dialog.LI_Panel), (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(dialog.OP_Detail[0]->text(), "Summary Results");
  EXPECT_EQ(dialog.OP_Detail[1]->text(), "Normal Results");
  EXPECT_EQ(dialog.OP_Detail[2]->text(), "Detailled Results");
  EXPECT_TRUE(dialog.OP_Detail[1]->isChecked());
  EXPECT_TRUE(dialog.LI_Panel->isEnabled());
  // The tag starts as "Cancel", so only OK can turn it into a choice.
  EXPECT_EQ(dialog.tag(), "Cancel");
}

TEST(PrintSelectionDialog, SelectButtonsAndOkRecordTheChoice)
{
  ensureApplication();
  Fm_LiPanel dialog;
  dialog.LoadSectionPanels(liPanelThreePanelSection());
  dialog.show();
  dialog.BT_Select[1]->click();
  EXPECT_TRUE(liPanelSelectedRows(*dialog.LI_Panel).empty());
  dialog.BT_Select[0]->click();
  EXPECT_EQ(liPanelSelectedRows(*dialog.LI_Panel).size(), 3u);

  // Row 1 is panel 2, so the recorded panels are 1 and 3.
  dialog.LI_Panel->item(1)->setSelected(false);
  dialog.OP_Detail[2]->click();
  // After section loading the third type leaves the list usable, unlike after torsion loading.
  EXPECT_TRUE(dialog.LI_Panel->isEnabled());
  dialog.BT_OK->click();
  EXPECT_EQ(dialog.tag(), "Ok");
  EXPECT_FALSE(dialog.isVisible());
  std::vector<int> panels;
  // -1 is none of the types, so the check shows that the call wrote the value.
  int detail = -1;
  dialog.GetPanelsAndDetail(panels, detail);
  EXPECT_EQ(panels, (std::vector<int>{1, 3}));
  EXPECT_EQ(detail, Fm_LiPanel::Detailed);
}

TEST(PrintSelectionDialog, CancelKeepsNoChoice)
{
  ensureApplication();
  Fm_LiPanel dialog;
  dialog.LoadSectionPanels(liPanelThreePanelSection());
  dialog.show();
  dialog.BT_Cancel->click();
  EXPECT_EQ(dialog.tag(), "Cancel");
  EXPECT_FALSE(dialog.isVisible());
  // The 7 is a leftover that the call has to clear, not append to.
  std::vector<int> panels{7};
  int detail = -1;
  dialog.GetPanelsAndDetail(panels, detail);
  EXPECT_TRUE(panels.empty());
  EXPECT_EQ(detail, Fm_LiPanel::Normal);
}
} // namespace

// The torsion program's loading: its caption, every panel by its trimmed
// name, the second type; the third type disables the list.
TEST(PrintSelectionDialog, TorsionLoadingTakesEveryPanelOnTheThirdType)
{
  ensureApplication();
  Fm_LiPanel dialog;
  SectionRecord section = liPanelThreePanelSection();
  // Padded on both sides, to show that the list entry is trimmed at either end.
  section.Panels[2].Name = "  Side shell   ";
  dialog.LoadTorsionPanels(section);
  EXPECT_EQ(dialog.windowTitle(), "Local Scantling");
  EXPECT_EQ(dialog.LBOptionStrSti->text(), "Selection of Panels and Type of Results");
  ASSERT_EQ(dialog.LI_Panel->count(), 3);
  EXPECT_EQ(dialog.LI_Panel->item(1)->text(), "2 - Side shell");
  EXPECT_EQ(liPanelSelectedRows(*dialog.LI_Panel), (std::vector<int>{0, 1, 2}));
  EXPECT_TRUE(dialog.OP_Detail[Fm_LiPanel::Normal]->isChecked());
  EXPECT_TRUE(dialog.LI_Panel->isEnabled());

  dialog.OP_Detail[Fm_LiPanel::Detailed]->click();
  EXPECT_FALSE(dialog.LI_Panel->isEnabled());
  // Going back to another type enables the list again, and this is the type that OK records.
  dialog.OP_Detail[Fm_LiPanel::Summary]->click();
  EXPECT_TRUE(dialog.LI_Panel->isEnabled());

  // The handlers are called directly here. Button 1 clears the selection, then row 2 is selected,
  // so panel 3 alone is recorded.
  dialog.BT_Select_Click(1);
  dialog.LI_Panel->item(2)->setSelected(true);
  dialog.BT_OK_Click();
  std::vector<int> panels;
  int detail = -1;
  dialog.GetPanelsAndDetail(panels, detail);
  EXPECT_EQ(dialog.tag(), "Ok");
  EXPECT_EQ(panels, std::vector<int>{3});
  EXPECT_EQ(detail, Fm_LiPanel::Summary);
  // An override cursor belongs to the whole application and would last into later tests. With none
  // set, the call does nothing.
  QApplication::restoreOverrideCursor();
}
