// The strake form: its list and values, the edits it writes back, the walk
// through the strakes, and the welding joint placed on a node.
#include "CtrlPhg.h"
#include "FM_Strake.h"
#include "FiBSD2000.h"
#include "KespInState.h"
#include "MCompute.h"
#include "MHyperShared.h"
#include "NodesFixture.h"
#include "OffscreenApplication.h"
#include "TheMain.h"
#include "WinPrompts.h"
#include "ZqInput.h"
#include "ZqToolbar.h"

#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {
using NodesFixture::node;

// Cot says how Wid is measured: 1 in Y, 2 in Z, 4 along the curve. Fields not set here keep their
// defaults.
StrakeRecord slopeStrake(std::int32_t cot, float width, float thickness)
{
  StrakeRecord s;
  s.Cot = cot;
  s.Wid = width;
  s.Th = thickness;
  return s;
}

// Panel 1 rises from (0, 0) to (12, 4) through (6, 2); panel 2 runs back
// the other way. Panel 1 has three strakes: 3 m in Y, 0.5 m in Z, then the
// rest along the curve; panel 2 two strakes placed in Y.
SectionRecord slopedPanels()
{
  SectionRecord s;
  // Emptying the list first makes the first append land at index 1, where the cursors expect it.
  // Count and list go through SuiteList together so that they stay in step.
  SuiteList::resize(s.NPanels, s.Panels, 0);
  SuiteList::append(s.NPanels, s.Panels) =
      NodesFixture::panel("Slope", {node(0, 0, NodeShape::FirstNode), node(6, 2), node(12, 4)});
  SuiteList::append(s.NPanels, s.Panels) =
      NodesFixture::panel("Back", {node(12, 4, NodeShape::FirstNode), node(6, 2), node(0, 0)});
  // The reference is taken after both panels are appended, because an append may move the
  // elements.
  PanelRecord& slope = s.Panels[1];
  SuiteList::append(slope.NStrake, slope.Strakes) = slopeStrake(1, 3.0f, 12.0f);
  SuiteList::append(slope.NStrake, slope.Strakes) = slopeStrake(2, 0.5f, 12.5f);
  // The width 0 is not used as a length: the last strake runs to the end of the panel.
  SuiteList::append(slope.NStrake, slope.Strakes) = slopeStrake(4, 0.0f, 14.0f);
  PanelRecord& back = s.Panels[2];
  SuiteList::append(back.NStrake, back.Strakes) = slopeStrake(1, 2.0f, 10.0f);
  SuiteList::append(back.NStrake, back.Strakes) = slopeStrake(1, 0.0f, 10.0f);
  s.CurPanel = 1;
  slope.CurStrake = 1;
  back.CurStrake = 1;
  // This comes last, as it derives the strake ends from what was set above. On panel 1 they are
  // (3, 1), then (4.5, 1.5), as 0.5 in Z is 1.5 in Y on this slope, and (12, 4).
  MCompute::ComputeSectionGeometry(s);
  return s;
}

// The section is set up but the form is not filled, so a test that needs its values calls
// RefreshStrakeForm itself. The globals are reset before and after, as they outlive the fixture.
class StrakeForm : public ::testing::Test
{
protected:
  void SetUp() override
  {
    ensureApplication();
    Kespin::resetForTest();
    MHyperShared::ResetMainWindow();
    TheMain::Wire();
    form = std::make_unique<FM_Strake>();
    Kespin::windows().strake = form.get();
    Kespin::State& state = Kespin::state();
    state.ObjectKind = Kespin::KindStrakes;
    state.Section = slopedPanels();
    state.Bsd.SdN[9] = 2;
    // Two materials are entered, so the material combo has three entries, the default included.
    state.Bsd.MaterialIndexes[1] = 1.0f;
    state.Bsd.MaterialIndexes[2] = 2.0f;
    state.Bsd.MatProps[1][1] = 235.0f;
    state.Bsd.MatProps[2][1] = 315.0f;
    // Reset once more after the section is built, because tests below expect exactly one entry in
    // Messages.
    MHyperShared::ResetMainWindow();
  }
  void TearDown() override
  {
    TheMain::End();
    Kespin::resetForTest();
    MHyperShared::ResetMainWindow();
  }
  static SectionRecord& section() { return Kespin::state().Section; }
  static PanelRecord& panel() { return section().Panels[std::size_t(section().CurPanel)]; }
  // Found anew through both cursors on each call, so it follows the current strake. CurStrake must
  // not be 0 here.
  static StrakeRecord& current() { return panel().Strakes[std::size_t(panel().CurStrake)]; }
  void type(ZqInput& box, const QString& text)
  {
    form->show();
    QApplication::setActiveWindow(form.get());
    box.setFocus();
    box.selectAll();
    QTest::keyClicks(&box, text);
    box.commit(); // the box left: the value is entered
  }

  WinPrompts::ScriptedPrompts prompts;
  std::unique_ptr<FM_Strake> form;
};

TEST_F(StrakeForm, DisabledUntilFilled)
{
  // SetUp only builds the form, so this is its state before any filling.
  EXPECT_FALSE(form->LI_Strake->isEnabled());
  EXPECT_FALSE(form->FTX_m[FM_Strake::BoxThickness]->isEnabled());
  EXPECT_EQ(form->BT_Choose->text(), "T&ools...");
  EXPECT_EQ(form->SS_Cotation->Btns(), 3);
  // A fixed-pitch font is needed for the padded entries to line up in columns.
  EXPECT_EQ(form->LI_Strake->font().family(), "Courier New");
}

TEST_F(StrakeForm, ListEntries)
{
  struct Case
  {
    std::int16_t number;
    float thickness;
    const char* entry;
  };
  // The number is padded to three characters, then comes " - ", then the thickness with at least
  // one decimal, padded to five. A longer number or thickness is not cut: 1000 pushes the rest to
  // the right and 12.125 takes six characters.
  const Case cases[] = {
      {7, 12.5f, "7   - 12.5 "},
      {7, 12.125f, "7   - 12.125"},
      {1000, 10.0f, "1000 - 10.0 "},
      {12, 8.0f, "12  - 8.0  "},
  };
  for (const Case& c : cases) {
    panel().Strakes[1].AbsNo = c.number;
    panel().Strakes[1].Th = c.thickness;
    CtrlPhg::RefreshStrakeForm();
    EXPECT_EQ(form->LI_Strake->item(0)->text().toStdString(), c.entry);
  }
}

TEST_F(StrakeForm, FillingShowsTheCurrentStrake)
{
  panel().CurStrake = 2;
  panel().Strakes[2].HLoc = 0.25f;
  panel().Strakes[2].HBr = 0.1f;
  CtrlPhg::RefreshStrakeForm();
  EXPECT_EQ(form->LI_Strake->count(), 3);
  // Rows count from 0 and strakes from 1, so strake 2 is row 1.
  EXPECT_EQ(form->LI_Strake->currentRow(), 1);
  EXPECT_EQ(form->FTX_m[FM_Strake::BoxWidth]->text(), "0.500");
  EXPECT_EQ(form->FTX_m[FM_Strake::BoxThickness]->text(), "12.500");
  EXPECT_EQ(form->FTX_m[FM_Strake::BoxHoleLocation]->text(), "0.250");
  EXPECT_EQ(form->FTX_m[FM_Strake::BoxHoleBreadth]->text(), "0.100");
  EXPECT_TRUE(form->SS_Cotation->BtnValue(FM_Strake::ZOffset));
  EXPECT_FALSE(form->SS_Cotation->BtnValue(FM_Strake::YOffset));
  EXPECT_TRUE(form->FTX_m[FM_Strake::BoxWidth]->isEnabled());
  EXPECT_TRUE(form->BT_Choose->isEnabled());
  // The default material first, then those of the basic ship data.
  ASSERT_EQ(form->CB_Mat->count(), 3);
  EXPECT_TRUE(form->CB_Mat->itemText(0).startsWith("(def : "));
  EXPECT_EQ(form->CB_Mat->currentIndex(), 0);
  EXPECT_FALSE(Kespin::filling());

  // The last strake's width follows from the panel's end.
  panel().CurStrake = 3;
  // The tests pass false where the numbers and thicknesses in the list are as before and only the
  // values beside it have to follow.
  CtrlPhg::RefreshStrakeForm(false);
  EXPECT_TRUE(form->SS_Cotation->BtnValue(FM_Strake::AlongCurve));
  EXPECT_FALSE(form->SS_Cotation->BtnValue(FM_Strake::ZOffset));
  // The width and the tools are locked because the end of the panel settles this width. The
  // thickness stays open.
  EXPECT_FALSE(form->FTX_m[FM_Strake::BoxWidth]->isEnabled());
  EXPECT_FALSE(form->BT_Choose->isEnabled());
  EXPECT_TRUE(form->FTX_m[FM_Strake::BoxThickness]->isEnabled());
}

TEST_F(StrakeForm, NoCurrentStrakeMakesTheFirstCurrent)
{
  panel().CurStrake = 0;
  CtrlPhg::RefreshStrakeForm();
  // Here the refresh writes to the section: 0 means no current strake, and the form needs one to
  // show.
  EXPECT_EQ(panel().CurStrake, 1);
  EXPECT_EQ(form->LI_Strake->currentRow(), 0);
}

TEST_F(StrakeForm, APanelWithoutStrakesDisablesTheForm)
{
  // The form starts out disabled, so it is filled first; otherwise the check after the removal
  // would prove nothing.
  CtrlPhg::RefreshStrakeForm();
  ASSERT_TRUE(form->LI_Strake->isEnabled());
  // CurStrake still says 1 after this, so the refresh has to go by the count and not by the
  // cursor.
  SuiteList::resize(panel().NStrake, panel().Strakes, 0);
  CtrlPhg::RefreshStrakeForm();
  EXPECT_FALSE(form->LI_Strake->isEnabled());
  EXPECT_FALSE(form->CB_Mat->isEnabled());
  EXPECT_FALSE(Kespin::filling());
}

TEST_F(StrakeForm, NotFilledForAnotherKind)
{
  Kespin::state().ObjectKind = Kespin::KindNodes;
  CtrlPhg::RefreshStrakeForm();
  EXPECT_EQ(form->LI_Strake->count(), 0);
}

TEST_F(StrakeForm, AnUnknownMaterialIsShownAndToldNotChanged)
{
  panel().Strakes[1].Material = 5;
  panel().Strakes[1].AbsNo = 1;
  // A copy, not a reference, so the comparison below shows that the filling changed nothing in the
  // whole section.
  const SectionRecord before = section();
  CtrlPhg::RefreshStrakeForm();
  EXPECT_EQ(section(), before);
  // The combo gets an extra entry for the unknown number, so the odd value stays visible and is
  // not replaced by the default.
  EXPECT_EQ(form->CB_Mat->currentText(), "5 ?");
  ASSERT_EQ(MHyperShared::mainWindow().Messages.size(), 1u);
  EXPECT_EQ(MHyperShared::mainWindow().Messages[0], "Strake 1, panel Slope : material 5 is not in the basic ship data");

  // Another strake shows its own material; the odd entry goes.
  panel().CurStrake = 2;
  panel().Strakes[2].Material = 2;
  CtrlPhg::RefreshStrakeForm(false);
  // Three entries again: the extra one is gone. The row equals the material number, so material 2
  // is row 2.
  EXPECT_EQ(form->CB_Mat->count(), 3);
  EXPECT_EQ(form->CB_Mat->currentIndex(), 2);
}

TEST_F(StrakeForm, ChoosingAMaterial)
{
  CtrlPhg::RefreshStrakeForm();
  form->CB_Mat->setCurrentIndex(2);
  EXPECT_EQ(current().Material, 2);
  // Row 0 stores 0, which stands for the default and not for a material of its own.
  form->CB_Mat->setCurrentIndex(0);
  EXPECT_EQ(current().Material, 0);
}

TEST_F(StrakeForm, ClickingAStrakeMakesItCurrent)
{
  CtrlPhg::RefreshStrakeForm();
  const SectionRecord before = section();
  form->LI_Strake->setCurrentRow(2);
  EXPECT_EQ(panel().CurStrake, 3);
  EXPECT_FALSE(form->FTX_m[FM_Strake::BoxWidth]->isEnabled());
  EXPECT_EQ(form->FTX_m[FM_Strake::BoxThickness]->text(), "14.000");
  // Only the cursor moved.
  SectionRecord expected = before;
  expected.Panels[1].CurStrake = 3;
  EXPECT_EQ(section(), expected);
}

TEST_F(StrakeForm, TypedValuesGoIntoTheStrakeAndItsEndIsComputed)
{
  CtrlPhg::RefreshStrakeForm();
  type(*form->FTX_m[FM_Strake::BoxWidth], "4.5");
  EXPECT_FLOAT_EQ(current().Wid, 4.5f);
  // The panel rises 4 over 12, a third, so 4.5 in Y ends at Z 1.5.
  EXPECT_NEAR(current().Yend, 4.5f, 1e-4);
  EXPECT_NEAR(current().Zend, 1.5f, 1e-4);
  type(*form->FTX_m[FM_Strake::BoxThickness], "13");
  EXPECT_FLOAT_EQ(current().Th, 13.0f);
  // The text is left as typed, not turned into "13.000", while the list entry is written anew.
  EXPECT_EQ(form->FTX_m[FM_Strake::BoxThickness]->text(), "13");
  // The first six characters are the padded number and " - "; what follows is the thickness.
  EXPECT_EQ(form->LI_Strake->item(0)->text().mid(6).toStdString(), "13.0 ");
}

TEST_F(StrakeForm, EnterInTheThicknessWalksThroughTheStrakes)
{
  CtrlPhg::RefreshStrakeForm();
  form->show();
  QApplication::setActiveWindow(form.get());
  ZqInput& thickness = *form->FTX_m[FM_Strake::BoxThickness];
  thickness.setFocus();
  // Starting from strake 1, the walk goes to 2 and 3 and then wraps to 1.
  const int expected[] = {2, 3, 1};
  for (int next : expected) {
    QTest::keyClick(&thickness, Qt::Key_Return);
    EXPECT_EQ(panel().CurStrake, next);
    EXPECT_EQ(form->LI_Strake->currentRow(), next - 1);
    // The focus stays in the box, so thicknesses can be entered one after the other for the whole
    // panel.
    EXPECT_TRUE(thickness.hasFocus());
  }
  // Enter elsewhere moves the focus on and leaves the strake.
  ZqInput& location = *form->FTX_m[FM_Strake::BoxHoleLocation];
  location.setFocus();
  QTest::keyClick(&location, Qt::Key_Return);
  EXPECT_EQ(panel().CurStrake, 1);
  EXPECT_FALSE(location.hasFocus());
}

TEST_F(StrakeForm, NextStrakeWraps)
{
  panel().CurStrake = 2;
  // Called directly and without a filling before it: the step goes by CurStrake, from 2 to 3 and
  // then back to 1.
  form->NextStrake();
  EXPECT_EQ(panel().CurStrake, 3);
  form->NextStrake();
  EXPECT_EQ(panel().CurStrake, 1);
}

TEST_F(StrakeForm, PlacingButtons)
{
  CtrlPhg::RefreshStrakeForm();
  form->SS_Cotation->setBtnValue(FM_Strake::ZOffset, true);
  EXPECT_EQ(current().Cot, 2);
  EXPECT_FALSE(form->SS_Cotation->BtnValue(FM_Strake::YOffset)); // one pressed at a time
  form->SS_Cotation->setBtnValue(FM_Strake::AlongCurve, true);
  // The buttons store the codes 1, 2 and 4, not their positions in the toolbar.
  EXPECT_EQ(current().Cot, 4);
  // A click that leaves its button released changes nothing.
  form->SS_Cotation->setBtnValue(FM_Strake::AlongCurve, false);
  EXPECT_EQ(current().Cot, 4);
  // The last strake shows its stored width.
  panel().CurStrake = 3;
  panel().Strakes[3].Wid = 2.75f;
  CtrlPhg::RefreshStrakeForm(false);
  form->SS_Cotation->setBtnValue(FM_Strake::YOffset, true);
  EXPECT_EQ(current().Cot, 1);
  EXPECT_EQ(form->FTX_m[FM_Strake::BoxWidth]->text(), "2.750");
}

TEST_F(StrakeForm, WeldingJointOnANode)
{
  struct Case
  {
    const char* what;
    int panel, strake;
    std::int32_t cot;
    NodeRef node;
    float width;
  };
  // The target node is at (6, 2). Strake 1 starts at Y 0, so its width is 6. Strake 2 starts at
  // (3, 1): 1 in Z, or the root of 3² + 1², 3.162, along the curve. Panel 2 starts at Y 12 and
  // runs back to 6; the width is the distance 6, not -6.
  const Case cases[] = {
      {"strake 1 in Y from the panel's first node", 1, 1, 1, {1, 2}, 6.0f},
      {"in Z from the previous strake's end", 1, 2, 2, {1, 2}, 1.0f},
      {"along the curve", 1, 2, 4, {1, 2}, 3.1622777f},
      {"placing 3 keeps its width", 1, 2, 3, {1, 2}, 0.5f},
      {"a panel running towards smaller Y", 2, 1, 1, {2, 2}, 6.0f},
  };
  for (const Case& c : cases) {
    // Each case changes the widths, so the section is built anew for the next one.
    section() = slopedPanels();
    section().CurPanel = static_cast<std::int16_t>(c.panel);
    panel().CurStrake = static_cast<std::int16_t>(c.strake);
    current().Cot = c.cot;
    // The placing code was just changed, so the strake ends are computed again before the joint is
    // placed.
    MCompute::ComputeStrakes(section().Panels, section().CurPanel, section().Tolerance);
    CtrlPhg::StrakeOnNode(c.node);
    EXPECT_NEAR(current().Wid, c.width, 1e-4) << c.what;
  }
  // The recomputed end lies on the node.
  EXPECT_NEAR(current().Yend, 6.0f, 1e-4);
  EXPECT_NEAR(current().Zend, 2.0f, 1e-4);
}

TEST_F(StrakeForm, AWeldingJointOnANodeOffThePanelIsTold)
{
  SuiteList::append(section().NPanels, section().Panels) = NodesFixture::panel("Away", {node(0, 5, NodeShape::FirstNode)});
  const SectionRecord before = section();
  // The reference gives the panel first, then the node. This node at (0, 5) is not on the line of
  // panel 1, so no position along the curve exists and the width stays.
  CtrlPhg::StrakeOnNode({3, 1});
  EXPECT_EQ(section(), before);
  ASSERT_EQ(MHyperShared::mainWindow().Messages.size(), 1u);
  EXPECT_EQ(MHyperShared::mainWindow().Messages[0], "StrakeOnNode : Can not find s for node n°1 in panel n°3");
  // A reference to no node at all must leave the section as it is, too.
  CtrlPhg::StrakeOnNode({0, 0});
  EXPECT_EQ(section(), before);
}
} // namespace

// Another strake chosen in the list: the first entry of the material combo
// offers that strake's default, the material of its own zone, not the one
// of the strake shown before.
TEST_F(StrakeForm, ChoosingAStrakeInTheListOffersItsOwnDefaultMaterial)
{
  SectionMainData& main = section().Main;
  // Strakes 1 to 3 keep Material 0, so the form has to work out their default from the zones set
  // here. The deck zone starts at 4 - 1 = 3.
  main.Mat = {0, 1, 2, 1};
  main.SdX[1] = 4.0f;
  main.Mext = {0.0f, 1.0f, 0.5f}; // deck zone from 3 m, bottom zone up to 0.5 m
  // The geometry is computed again with the new zones before the form is filled.
  MCompute::ComputeSectionGeometry(section());
  CtrlPhg::RefreshStrakeForm();
  const std::string bottom = "(def : " + FiBSD2000::GetMaterialName(1, Kespin::state().Bsd) + ")";
  const std::string deck = "(def : " + FiBSD2000::GetMaterialName(2, Kespin::state().Bsd) + ")";
  // With equal names, the checks below could not tell one zone's default from the other's.
  ASSERT_NE(bottom, deck);
  EXPECT_EQ(form->CB_Mat->itemText(0).toStdString(), bottom) << "strake 1, from z 0 to 1";
  // The form has to be shown so that the list is laid out and visualItemRect gives a place to
  // click.
  form->show();
  QListWidgetItem* third = form->LI_Strake->item(2);
  ASSERT_NE(third, nullptr);
  // Item views take mouse events on their viewport, so the click goes there and not to the list
  // itself.
  QTest::mouseClick(form->LI_Strake->viewport(), Qt::LeftButton, Qt::NoModifier, form->LI_Strake->visualItemRect(third).center());
  ASSERT_EQ(panel().CurStrake, 3);
  // Strake 3 reaches up to Z 4, into the deck zone from 3, so its default differs from that of
  // strake 1. Row 0 stays selected; only its text changes.
  EXPECT_EQ(form->CB_Mat->itemText(0).toStdString(), deck) << "strake 3, from z 1.5 to 4";
  EXPECT_EQ(form->CB_Mat->currentIndex(), 0);
}
