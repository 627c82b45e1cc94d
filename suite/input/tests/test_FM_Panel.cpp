// The panel form: the user's edits go into the current panel, the name into
// the panel chooser at once, Enter moves on, and the tools button opens the
// panel menu.
#include "CtrlPhgFixture.h"
#include "TypedText.h"
#include "ZqInput.h"

#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>

namespace {
class PanelForm : public CtrlPhgTest
{
protected:
  void SetUp() override
  {
    CtrlPhgTest::SetUp();
    addPanels(2);
    section().CurPanel = 1;
    Mcontrols::SyncPanelCombo();
    chooseKind(Kespin::KindPanels);
  }
  FM_Panel& form() const { return *Kespin::windows().panel; }
  static void type(QLineEdit& box, const QString& text)
  {
    box.selectAll();
    QTest::keyClicks(&box, text);
    // The box left: the value or the name is entered.
    if (auto* number = qobject_cast<ZqInput*>(&box))
      number->commit();
    else if (auto* name = qobject_cast<TypedText*>(&box))
      name->commit();
  }
};
} // namespace

TEST_F(PanelForm, TypedValuesGoIntoTheCurrentPanel)
{
  ASSERT_FALSE(Kespin::state().SectionModified);
  type(*form().FTX_Panel[FM_Panel::Bending], "85");
  const PanelRecord& panel = section().Panels[1];
  EXPECT_EQ(panel.Bending, 85.0f);
  // Each value entered is one undo step holding the section as it was
  // before it.
  EXPECT_TRUE(Kespin::state().SectionModified);
  EXPECT_EQ(Kespin::state().UndoText, "panel data change");
  EXPECT_EQ(main->ME_EditUndo->text(), "&Undo panel data change");
  EXPECT_EQ(Kespin::state().UndoSection.Panels[1].Bending, 10.0f) << "the panel before the value, not the \"8\" typed first";
  type(*form().FTX_Panel[FM_Panel::Spacing], "2.4");
  EXPECT_EQ(panel.SpanS, 2.4f);
  EXPECT_EQ(Kespin::state().UndoSection.Panels[1].Bending, 85.0f);
  EXPECT_EQ(Kespin::state().UndoSection.Panels[1].SpanS, 1.0f) << "the panel before the value, not the \"2.\" typed first";
  // The bending efficiency box takes only a value within 0 to 100.
  type(*form().FTX_Panel[FM_Panel::Bending], "150");
  EXPECT_EQ(panel.Bending, 85.0f);
  // The span L box is disabled after filling; its change still writes SpanL.
  form().FTX_Panel[FM_Panel::SpanL]->setText("4.5");
  form().panelChanged(FM_Panel::SpanL);
  EXPECT_EQ(panel.SpanL, 4.5f);
  form().panelChanged(3);
  EXPECT_EQ(section().Panels[2].SpanL, 4.0f);
  // The other panel is untouched; values set by code write nothing.
  form().FTX_Panel[FM_Panel::Spacing]->setValue(9.0);
  EXPECT_EQ(panel.SpanS, 2.4f);
  EXPECT_EQ(section().Panels[2].Bending, 20.0f);
}

TEST_F(PanelForm, TypedNameRenamesThePanelAndItsChooserEntryWhenEntered)
{
  QComboBox& chooser = *Kespin::windows().panelChooser->CB_Panel;
  const QString before = chooser.itemText(0);
  const std::string old = section().Panels[1].Name;
  form().FTX_PanelName->selectAll();
  QTest::keyClicks(form().FTX_PanelName, "Inner bottom");
  EXPECT_EQ(section().Panels[1].Name, old) << "a key is no edit";
  EXPECT_FALSE(Kespin::state().UndoAvailable);
  form().FTX_PanelName->commit();
  EXPECT_EQ(section().Panels[1].Name, "Inner bottom");
  EXPECT_EQ(Kespin::state().UndoText, "panel data change");
  EXPECT_EQ(Kespin::state().UndoSection.Panels[1].Name, old) << "one undo step holds the whole name before";
  EXPECT_NE(chooser.itemText(0), before);
  EXPECT_TRUE(chooser.itemText(0).endsWith("Inner bottom"));
  EXPECT_EQ(chooser.currentIndex(), 0);
  EXPECT_EQ(chooser.itemText(1), "2 - Panel 2");
  // Only while panels are edited.
  Kespin::state().ObjectKind = Kespin::KindNodes;
  type(*form().FTX_PanelName, "Bottom");
  EXPECT_EQ(section().Panels[1].Name, "Inner bottom");
}

TEST_F(PanelForm, EnterMovesTheFocusToTheNextBox)
{
  main->show();
  form().show();
  QApplication::setActiveWindow(main);
  ZqInput& bending = *form().FTX_Panel[FM_Panel::Bending];
  bending.setFocus();
  ASSERT_TRUE(bending.hasFocus());
  QTest::keyClick(&bending, Qt::Key_Return);
  EXPECT_TRUE(form().FTX_Panel[FM_Panel::Spacing]->hasFocus());
  // The span L box is disabled: the focus passes it by.
  QTest::keyClick(form().FTX_Panel[FM_Panel::Spacing], Qt::Key_Return);
  EXPECT_TRUE(form().BT_Choose->hasFocus());
  form().FTX_PanelName->setFocus();
  QTest::keyClick(form().FTX_PanelName, Qt::Key_Return);
  EXPECT_TRUE(bending.hasFocus());
}

TEST_F(PanelForm, ToolsButtonPopsUpThePanelMenu)
{
  FM_Menu menus;
  auto* tools = new QMenu(&menus);
  tools->setObjectName("ME_Panel");
  tools->addAction("Duplicate");
  Kespin::windows().menu = &menus;
  main->show();
  QTest::mouseClick(form().BT_Choose, Qt::LeftButton);
  EXPECT_TRUE(tools->isVisible());
  tools->hide();
  // Without the menu form the button does nothing.
  Kespin::windows().menu = nullptr;
  QTest::mouseClick(form().BT_Choose, Qt::LeftButton);
  EXPECT_FALSE(tools->isVisible());
}
