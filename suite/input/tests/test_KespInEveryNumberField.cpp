// Every number field of the section input program, started as the shell
// starts it: the docked form of every kind of object and every dialog the
// forms and menus open, each box and grid column found by walking the
// widgets and typed the table of texts. Then the rules the engineer meets
// most: counts are whole, spacings, widths and spans above 0, distances
// never negative, and a free surface has a length and a breadth.

#include "CtrlPhg.h"
#include "FM_Node.h"
#include "FM_Panel.h"
#include "FM_ResKesp.h"
#include "FM_Stiff.h"
#include "FM_Strake.h"
#include "KespInMainTest.h"
#include "NumberFieldPages.h"
#include "ZqToolbar.h"

#include <QApplication>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>
#include <set>

namespace {
class EveryNumberField : public KespInMainTest
{
protected:
  // Every window on show.
  void walkShown()
  {
    for (QWidget* top : QApplication::topLevelWidgets())
      if (top->isVisible() && !qobject_cast<QDialog*>(top))
        myBoxesWalked += NumberFieldPages::Walk(*top, myBoxes, myOptions);
  }

  template <class Control> Control* shown(const char* name)
  {
    for (QWidget* top : QApplication::topLevelWidgets())
      for (Control* control : top->findChildren<Control*>(QString::fromLatin1(name)))
        if (control->isVisible() && control->isEnabled())
          return control;
    return nullptr;
  }

  QAction* action(const char* name)
  {
    for (QWidget* top : QApplication::topLevelWidgets())
      if (QAction* found = top->findChild<QAction*>(QString::fromLatin1(name)))
        return found;
    return nullptr;
  }

  int myBoxesWalked = 0;
  // The strake thickness is walked apart (below).
  NumberFieldWalk::Options myOptions{{}, {"Thickness"}};
};

// Enter in the strake thickness walks on to the next strake, so its walk
// enters each text by leaving the box: refused with its name and the
// strake's thickness kept, or taken as typed.
void walkLeaving(ZqInput& box, QWidget& elsewhere, const WinPrompts::ScriptedPrompts& prompts)
{
  const NumberRule rule = box.rule();
  const QString original = box.text();
  for (const std::string& text : NumberFieldWalk::Texts()) {
    SCOPED_TRACE(box.fieldName().toStdString() + " typed \"" + text + "\" and left");
    const double value = box.value();
    const QString shown = box.text();
    const std::size_t said = prompts.messages.size();
    QApplication::setActiveWindow(box.window());
    box.setFocus(Qt::MouseFocusReason);
    box.selectAll();
    QTest::keyClick(&box, Qt::Key_Delete);
    if (!text.empty())
      QTest::keyClicks(&box, QString::fromStdString(text));
    elsewhere.setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    if (prompts.messages.size() > said) {
      EXPECT_EQ(prompts.messages[said].text.rfind(box.fieldName().toStdString() + ": ", 0), 0u) << prompts.messages[said].text;
      EXPECT_EQ(box.value(), value);
      EXPECT_EQ(box.text(), shown);
      continue;
    }
    EXPECT_FALSE(NumberFieldWalk::NeverTaken(text, rule.single)) << "taken without a word";
    ASSERT_FALSE(text.empty());
    EXPECT_TRUE(NumberFieldWalk::SameAsStored(box.value(), *NumberFieldWalk::Number(QString::fromStdString(text)), rule.single)) << "taken as " << box.value();
  }
  box.setFocus(Qt::MouseFocusReason);
  box.selectAll();
  QTest::keyClicks(&box, original);
  elsewhere.setFocus(Qt::TabFocusReason);
}

// Types `text` into the box and leaves it by Tab.
bool refused(ZqInput& box, const std::string& text, const WinPrompts::ScriptedPrompts& prompts, std::string& warning)
{
  const std::size_t said = prompts.messages.size();
  NumberFieldWalk::TypeIntoBox(box, text);
  if (prompts.messages.size() == said)
    return false;
  warning = prompts.messages[said].text;
  return true;
}
} // namespace

TEST_F(EveryNumberField, EveryBoxAndColumnTakesATextAsTypedOrRefusesIt)
{
  FM_Main& window = startOnItem(1);
  window.show();
  QApplication::processEvents();
  std::set<std::string> dialogs;
  myAnswerModal = NumberFieldPages::WalkEveryDialog(myBoxes, dialogs, myBoxesWalked);
  // The forms of every kind of object, and the dialogs they open.
  const char* const openers[] = {"BT_Lem", "BT_lcm", "BT_R", "BT_Wheel", "BT_Weld", "BT_Corr", "BT_RoundWizard"};
  for (int kind = 0; kind <= 8; ++kind) {
    SCOPED_TRACE("object kind button " + std::to_string(kind));
    window.ObjectButton(kind);
    QApplication::processEvents();
    walkShown();
    for (const char* opener : openers)
      if (QPushButton* button = shown<QPushButton>(opener))
        button->click();
  }
  // The strake thickness, left rather than entered by Enter.
  window.ObjectButton(2);
  walkLeaving(*Kespin::windows().strake->FTX_m[FM_Strake::BoxThickness], *Kespin::windows().strake->FTX_m[FM_Strake::BoxWidth], myBoxes);
  // The node form's dialogs: the round wizard from the last node, the
  // corrugation of a corrugated node.
  window.ObjectButton(1);
  PanelRecord& panel = *Kespin::currentPanel();
  panel.CurNode = panel.Nnode;
  CtrlPhg::RefreshObjectForm();
  if (QPushButton* wizard = shown<QPushButton>("BT_RoundWizard"))
    wizard->click();
  // The last node made corrugated through its curve type, as the engineer
  // makes it.
  Kespin::windows().node->SS_Curve->setBtnValue(FM_Node::ToolCorrugated, true);
  CtrlPhg::RefreshObjectForm();
  if (QPushButton* corrugation = shown<QPushButton>("BT_Corr"))
    corrugation->click();
  // The dialogs of the menus.
  for (const char* command : {"ME_MainData", "ME_OptionPref", "ME_OptionsColors", "ME_StrakeAbsolute", "ME_PanelDuplicate_1"}) {
    SCOPED_TRACE(command);
    window.ObjectButton(command == std::string("ME_StrakeAbsolute") ? 2 : 0);
    QAction* item = action(command);
    ASSERT_NE(item, nullptr);
    item->setEnabled(true);
    item->trigger();
    QApplication::processEvents();
  }
  for (const char* dialog : {"FM_MainData", "FM_Pref", "FM_LemKesp", "FM_LcmKesp", "FM_ResKesp", "FM_Corr", "FM_Wizard", "FM_StrakeMove",
                             "FM_PanelTransform"})
    EXPECT_TRUE(dialogs.count(dialog)) << dialog << " was not opened";
  EXPECT_GT(myBoxesWalked, 40);
}

TEST_F(EveryNumberField, CountsAreWholeAndLengthsAboveZero)
{
  FM_Main& window = startOnItem(1);
  window.show();
  struct Case
  {
    int kind;                             // the object kind button
    std::function<ZqInput*()> box;        // the box, on its form
    std::string typed;
    std::string said; // what the warning says, after the field's name; empty: taken
  };
  const Kespin::Windows& forms = Kespin::windows();
  const auto stiff = [&forms](int box) { return [&forms, box] { return forms.stiff->FTX_Stiff[static_cast<std::size_t>(box)]; }; };
  const auto panel = [&forms](int box) { return [&forms, box] { return forms.panel->FTX_Panel[static_cast<std::size_t>(box)]; }; };
  const auto strake = [&forms](int box) { return [&forms, box] { return forms.strake->FTX_m[static_cast<std::size_t>(box)]; }; };
  const std::vector<Case> cases = {
      {3, stiff(FM_Stiff::BoxNumber), "2.5", "Number: \"2.5\" is not a whole number."},
      {3, stiff(FM_Stiff::BoxSpacing), "0", "Spacing: \"0\" is out of bounds: the value must be greater than 0"},
      {3, stiff(FM_Stiff::BoxSpacing), "-0.84", "Spacing: \"-0.84\" is out of bounds: the value must be greater than 0"},
      {3, stiff(FM_Stiff::BoxStart), "-1", "Start: \"-1\" is out of bounds: the value must be at least 0"},
      {3, stiff(FM_Stiff::BoxStart), "0", ""},
      {3, stiff(FM_Stiff::BoxNumber), "3", ""},
      {0, panel(FM_Panel::Spacing), "-3", "Spacing of primary transverse structure: \"-3\" is out of bounds: the value must be greater than 0"},
      {0, panel(FM_Panel::Spacing), "0", "Spacing of primary transverse structure: \"0\" is out of bounds: the value must be greater than 0"},
      {0, panel(FM_Panel::Spacing), "2.52", ""},
      {2, strake(FM_Strake::BoxWidth), "-1", "Width: \"-1\" is out of bounds: the value must be greater than 0"},
      {2, strake(FM_Strake::BoxWidth), "0", "Width: \"0\" is out of bounds: the value must be greater than 0"},
      {2, strake(FM_Strake::BoxHoleLocation), "-1", "Hole location: \"-1\" is out of bounds: the value must be at least 0"},
      {2, strake(FM_Strake::BoxHoleBreadth), "-1", "Hole Breadth: \"-1\" is out of bounds: the value must be at least 0"},
  };
  for (const Case& c : cases) {
    window.ObjectButton(c.kind);
    QApplication::processEvents();
    ZqInput* box = c.box();
    ASSERT_NE(box, nullptr);
    SCOPED_TRACE(box->fieldName().toStdString() + " typed \"" + c.typed + "\"");
    ASSERT_TRUE(box->isVisible() && box->isEnabled());
    const QString shown = box->text();
    const SectionRecord before = Kespin::state().Section;
    std::string warning;
    const bool wasRefused = refused(*box, c.typed, myBoxes, warning);
    EXPECT_EQ(wasRefused, !c.said.empty()) << warning;
    if (!c.said.empty()) {
      EXPECT_EQ(warning.rfind(c.said, 0), 0u) << warning;
      EXPECT_EQ(box->text(), shown);
      EXPECT_EQ(Kespin::state().Section, before);
    }
  }
}

TEST_F(EveryNumberField, AFreeSurfaceWithoutLengthOrBreadthIsNotStored)
{
  FM_Main& window = startOnItem(1);
  window.show();
  window.ObjectButton(6);
  QApplication::processEvents();
  auto* resonance = [] {
    for (QWidget* top : QApplication::topLevelWidgets())
      if (auto* button = top->findChild<QPushButton*>("BT_R"); button && button->isVisible())
        return button;
    return static_cast<QPushButton*>(nullptr);
  }();
  ASSERT_NE(resonance, nullptr);
  const SectionRecord before = Kespin::state().Section;
  std::vector<std::string> said;
  bool accepted = true;
  myAnswerModal = [&](QDialog& shown) {
    auto& dialog = static_cast<FM_ResKesp&>(shown);
    dialog.show();
    for (QToolButton* button : dialog.SS_AddDel->findChildren<QToolButton*>())
      if (button->text() == "Add")
        button->click();
    const int row = dialog.SS_Res->rowCount() - 1;
    ASSERT_GE(row, 0);
    // A level typed, the length and the breadth left at 0; then 0 typed
    // into the length, which the cell refuses.
    NumberFieldWalk::TypeIntoCell(*dialog.SS_Res, dialog.SS_Res->model()->index(row, 0), "5");
    const std::size_t before0 = myBoxes.messages.size();
    NumberFieldWalk::TypeIntoCell(*dialog.SS_Res, dialog.SS_Res->model()->index(row, 1), "0");
    ASSERT_EQ(myBoxes.messages.size(), before0 + 1);
    EXPECT_EQ(myBoxes.messages.back().text.rfind("Length, row " + std::to_string(row + 1) + ": \"0\" is out of bounds", 0), 0u)
        << myBoxes.messages.back().text;
    const std::size_t before1 = myBoxes.messages.size();
    dialog.BT_ok->click();
    ASSERT_EQ(myBoxes.messages.size(), before1 + 1);
    said.push_back(myBoxes.messages.back().text);
    accepted = dialog.result() == QDialog::Accepted;
    dialog.hide();
  };
  resonance->click();
  ASSERT_EQ(said.size(), 1u);
  EXPECT_EQ(said[0].rfind("Length, row ", 0), 0u) << said[0];
  EXPECT_FALSE(accepted);
  EXPECT_EQ(Kespin::state().Section, before);
}
