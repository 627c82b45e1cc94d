// The node form's dialogs in the running program: the bilge wizard appends
// its rounded corner to the example's current panel and Undo takes it back;
// Cancel leaves the section and the Undo command as they were.
#include "CtrlPhg.h"
#include "FM_Node.h"
#include "FM_Wizard.h"
#include "KespInMainTest.h"

#include <QPushButton>

namespace {
class DialogsInTheProgram : public KespInMainTest
{
};
} // namespace

TEST_F(DialogsInTheProgram, TheBilgeWizardAppendsThreeNodesAndUndoTakesThemBack)
{
  FM_Main& window = startOnItem(1);
  window.ObjectButton(1);
  Kespin::State& s = Kespin::state();
  ASSERT_EQ(s.ObjectKind, Kespin::KindNodes);
  const int panel = s.Section.CurPanel;
  ASSERT_GE(panel, 1);
  const int nodes = s.Section.Panels[std::size_t(panel)].Nnode;
  // The wizard continues from the last node: it is offered there only.
  QPushButton* wizardButton = Kespin::windows().node->BT_RoundWizard;
  ASSERT_GT(nodes, 1);
  s.Section.Panels[std::size_t(panel)].CurNode = 1;
  CtrlPhg::RefreshObjectForm();
  EXPECT_FALSE(wizardButton->isEnabled());
  s.Section.Panels[std::size_t(panel)].CurNode = std::int16_t(nodes);
  CtrlPhg::RefreshObjectForm();
  ASSERT_TRUE(wizardButton->isEnabled());
  const SectionRecord before = s.Section;

  myAnswerModal = [](QDialog& dialog) { static_cast<FM_Wizard&>(dialog).BT_cancel->click(); };
  wizardButton->click();
  ASSERT_EQ(myModals, std::vector<std::string>{"FM_Wizard"});
  EXPECT_EQ(s.Section, before);
  EXPECT_FALSE(window.ME_EditUndo->isEnabled());

  myAnswerModal = [](QDialog& dialog) { static_cast<FM_Wizard&>(dialog).BT_Ok->click(); };
  wizardButton->click();
  const PanelRecord& changed = s.Section.Panels[std::size_t(panel)];
  ASSERT_EQ(changed.Nnode, nodes + 3);
  EXPECT_EQ(changed.CurNode, nodes + 3);
  EXPECT_EQ(changed.Nodes[std::size_t(nodes + 2)].Shape.Cur, NodeShape::TangentCircle);
  EXPECT_EQ(window.ME_EditUndo->text().toStdString(), "&Undo round shape creation");
  EXPECT_EQ(s.UndoSection, before);
  EXPECT_FALSE(Kespin::filling());

  trigger(window, "ME_EditUndo");
  EXPECT_EQ(s.Section.Panels[std::size_t(panel)].Nnode, nodes);
}
