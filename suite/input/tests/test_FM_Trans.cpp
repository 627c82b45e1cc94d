// The transverse stiffening form: the current stiffening of the current
// panel into its controls, the three scantling lines and what each offers,
// the type buttons, the soft-toe question, limits typed as node or
// stiffener numbers (a refused one writes nothing), the navigation, and one
// undo step per edit.
#include "CtrlPhg.h"
#include "CtrlPhgFixture.h"
#include "FM_Trans.h"
#include "MkespinFixture.h"
#include "ZqInput.h"
#include "ZqToolbar.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <functional>
#include <memory>

using namespace KespInCore;

namespace {
// The small section with panel 1's stiffeners numbered 1 and 2 (group 1,
// at 2 and 6 m along the panel) and 3 (group 2, at 7 m), two materials,
// and two transverse stiffenings on panel 1, the first current: from node
// 1 to stiffener 2, angle stiffener with a flat bracket at its start and a
// T bar bracket at its end; and from node 2 to node 3 on the right side,
// a stored type 5, no material and a soft toe.
class TransForm : public KespInTest
{
protected:
  // The order of the setup counts. The form already exists as a member when this body runs, the
  // section is filled next, and the form is put in Kespin::windows() just before the refresh,
  // which takes no argument. Tests therefore start with the boxes showing stiffening 1.
  TransForm()
  {
    Kespin::State& state = Kespin::state();
    state.ObjectKind = Kespin::KindTransverse;
    state.Bsd.SdN[9] = 2;
    state.Bsd.MaterialIndexes[1] = 1.0f;
    state.Bsd.MaterialIndexes[2] = 2.0f;
    // Two materials are set up so that the material list gets two entries. A stored Mater of 2
    // then belongs to list entry 1, because records count from 1 and the list from 0.
    state.Bsd.MatProps[1][1] = 235.0f;
    state.Bsd.MatProps[2][1] = 315.0f;
    state.Section = smallSection();
    PanelRecord& bottom = section().Panels[1];
    // Stiffeners are numbered through the groups of a panel, while a record holds group and index.
    // With two stiffeners in group 1 and one in group 2, the typed number 3 becomes group 2, index
    // 1. The positions are written straight into Calc.S.
    for (const std::initializer_list<float> positions : {std::initializer_list<float>{2.0f, 6.0f}, {7.0f}}) {
      StiffGroupRecord& group = SuiteList::append(bottom.Nstigr, bottom.Groups);
      for (const float s : positions)
        SuiteList::append(group.Nstiff, group.Stiffeners).Calc.S = s;
    }
    TransStiffRecord& first = SuiteList::append(bottom.NTrans, bottom.Trans);
    // A limit is either a panel and node pair or a group and stiffener pair, and the unused pair
    // stays 0. Here the start uses Ipan1 and Inod1 and the end uses Igrp2 and Istf2, which gives
    // the tests one limit of each sort.
    first.Ipan1 = 1;
    first.Inod1 = 1;
    first.Igrp2 = 1;
    first.Istf2 = 2;
    first.Spac = 0.8f;
    first.Side = 1;
    first.Mater = 2;
    // Index 1 is the stiffener itself, 2 the bracket at the start and 3 the bracket at the end.
    // BrackLen uses the same indexes, so its entries 2 and 3 belong to Scant[2] and Scant[3].
    first.Scant[1] = {3, 200.0f, 10.0f, 80.0f, 12.0f};
    first.Scant[2] = {1, 150.0f, 9.0f, 0.0f, 0.0f};
    first.Scant[3] = {4, 160.0f, 8.0f, 60.0f, 9.0f};
    first.BrackLen[2] = 0.4f;
    first.BrackLen[3] = 0.5f;
    TransStiffRecord& second = SuiteList::append(bottom.NTrans, bottom.Trans);
    second.Ipan1 = 1;
    second.Inod1 = 2;
    second.Ipan2 = 1;
    second.Inod2 = 3;
    second.Spac = 0.7f;
    second.Side = 2;
    // Type 5 has no button of its own. Scant[2] and Scant[3] are left unset, so this stiffening
    // counts as having no brackets although it has a soft toe.
    second.Scant[1] = {5, 100.0f, 6.0f, 30.0f, 4.0f};
    second.TypeConn = 1;
    bottom.CurTrans = 1;
    Kespin::windows().trans = form.get();
    CtrlPhg::RefreshTransverseForm();
  }

  static SectionRecord& section() { return Kespin::state().Section; }
  static PanelRecord& panel() { return section().Panels[1]; }
  // The record is looked up again at each call, so it follows CurTrans after a step or an undo. It
  // means something just while CurTrans is 1 or more.
  static TransStiffRecord& current() { return panel().Trans[static_cast<std::size_t>(panel().CurTrans)]; }
  static bool modified() { return Kespin::state().SectionModified; }

  // The user's typing: the box's text replaced, one key at a time.
  static void type(ZqInput& box, const QString& text)
  {
    // With the old text selected, the first key typed replaces it. An empty text sends no keys at
    // all, so Backspace has to remove the selection instead.
    box.selectAll();
    if (text.isEmpty())
      QTest::keyClick(&box, Qt::Key_Backspace);
    else
      QTest::keyClicks(&box, text);
    box.commit(); // the box left: the value is entered
  }
  // The user's click on a toolbar button.
  static void press(ZqToolbar& bar, int button)
  {
    // The button is found by its object name and clicked for real, so the test goes through the
    // toolbar's own signal and not straight to the form's handler.
    bar.findChild<QToolButton*>(QString("Btn_%1").arg(button))->click();
  }
  // Gives the index of the pressed button, or -1 when none is down. A second pressed button fails
  // the test, which checks at each use that the buttons exclude each other.
  static int pressed(const ZqToolbar& bar)
  {
    int found = -1;
    for (int b = 0; b < bar.Btns(); ++b)
      if (bar.BtnValue(b)) {
        EXPECT_EQ(found, -1) << "two buttons pressed";
        found = b;
      }
    return found;
  }
  // The user's choice of an item of a list.
  static void choose(QComboBox& list, int item) { list.setCurrentIndex(item); }
  std::vector<QString> scantTexts() const
  {
    std::vector<QString> all;
    for (ZqInput* box : form->FTX_Scant)
      all.push_back(box->text());
    return all;
  }
  std::vector<bool> scantEnabled() const
  {
    std::vector<bool> all;
    for (ZqInput* box : form->FTX_Scant)
      all.push_back(box->isEnabled());
    return all;
  }

  // The initializer runs after the KespInTest base is built and before the body of the TransForm
  // constructor, which needs the finished form to register and fill it.
  std::unique_ptr<FM_Trans> form = std::make_unique<FM_Trans>();
};
} // namespace

TEST_F(TransForm, ShowsTheCurrentStiffening)
{
  EXPECT_EQ(form->LB_Nb->text(), "1");
  // Each limit fills one box of its pair and leaves the other empty: the start is node 1, so its
  // stiffener box is blank, and the end is stiffener 2, so its node box is blank.
  EXPECT_EQ(form->FTX_inode[0]->text(), "1");
  EXPECT_EQ(form->FTX_istiff[0]->text(), "");
  EXPECT_EQ(form->FTX_inode[1]->text(), "");
  EXPECT_EQ(form->FTX_istiff[1]->text(), "2");
  EXPECT_EQ(form->FTX_Spacing->text(), "0.800");
  // Side is stored from 1 and the buttons count from 0, so side 1 presses button 0 and side 2
  // presses button 1.
  EXPECT_EQ(pressed(*form->SS_Side), 0);
  ASSERT_EQ(form->CB_Mat->count(), 2);
  EXPECT_EQ(form->CB_Mat->itemText(1).toStdString(), FiBSD2000::GetMaterialName(2, Kespin::state().Bsd));
  EXPECT_EQ(form->CB_Mat->currentIndex(), 1);
  EXPECT_EQ(form->CB_typeConn->currentText(), "No Soft Toe");
  EXPECT_EQ(form->CB_Scant->currentText(), "Scantling");
  EXPECT_EQ(pressed(*form->SS_type), FM_Trans::Angle);
  EXPECT_EQ(scantTexts(), (std::vector<QString>{"200.0", "10.0", "80.0", "12.0"}));
  EXPECT_TRUE(form->FTX_Length->isHidden());
  EXPECT_FALSE(form->CB_Mat->isHidden());
  EXPECT_FALSE(form->fraC->isHidden());
  // Stiffening 1 of 2 is current, so the button back is off and the button forward is on. After
  // the step to 2 the two are reversed.
  EXPECT_FALSE(form->BT_Trans[0]->isEnabled());
  EXPECT_TRUE(form->BT_Trans[1]->isEnabled());
  EXPECT_FALSE(Kespin::filling());

  QTest::mouseClick(form->BT_Trans[1], Qt::LeftButton);
  EXPECT_EQ(panel().CurTrans, 2);
  EXPECT_EQ(form->LB_Nb->text(), "2");
  EXPECT_EQ(form->FTX_inode[0]->text(), "2");
  EXPECT_EQ(form->FTX_inode[1]->text(), "3");
  EXPECT_EQ(form->FTX_istiff[1]->text(), "");
  EXPECT_EQ(pressed(*form->SS_Side), 1);
  EXPECT_EQ(form->CB_Mat->currentIndex(), -1) << "material 0 chooses nothing";
  EXPECT_EQ(form->CB_typeConn->currentText(), "Soft Toe");
  EXPECT_TRUE(form->BT_Trans[0]->isEnabled());
  EXPECT_FALSE(form->BT_Trans[1]->isEnabled());
  EXPECT_FALSE(modified()) << "showing writes nothing";
  EXPECT_FALSE(Kespin::filling());

  // Past the ends nothing moves.
  form->stepClicked(1);
  // The forward button is disabled here and a mouse click would do nothing, so the handler was
  // called directly. It has to keep CurTrans within 1 to NTrans without the button's help.
  EXPECT_EQ(panel().CurTrans, 2);
  QTest::mouseClick(form->BT_Trans[0], Qt::LeftButton);
  form->stepClicked(0);
  EXPECT_EQ(panel().CurTrans, 1);
}

TEST_F(TransForm, StoredTypesShowTheirButtonAndBoxes)
{
  struct Case
  {
    std::int32_t type;
    int button;
    std::vector<bool> boxes;
    bool lineAndMaterial;
  };
  // Types 0, 5 and 9 have no button and show as Flat with the two web boxes. Type 6 is the primary
  // member, which has no scantlings here, so its four boxes, the line list and the material are
  // all off.
  const Case cases[] = {
      {0, FM_Trans::Flat, {true, true, false, false}, true},
      {1, FM_Trans::Flat, {true, true, false, false}, true},
      {2, FM_Trans::Bulb, {true, true, false, false}, true},
      {3, FM_Trans::Angle, {true, true, true, true}, true},
      {4, FM_Trans::TBar, {true, true, true, true}, true},
      {5, FM_Trans::Flat, {true, true, false, false}, true},
      {6, FM_Trans::PrimaryMember, {false, false, false, false}, false},
      {9, FM_Trans::Flat, {true, true, false, false}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    // The type goes into the record directly and not through a button, so the modified flag
    // checked at the end can be raised just by the refresh itself.
    current().Scant[1].Type = c.type;
    CtrlPhg::RefreshTransverseForm();
    EXPECT_EQ(pressed(*form->SS_type), c.button);
    EXPECT_EQ(scantEnabled(), c.boxes);
    // The stored numbers stay in the record when a box is off. For type 1 the flange values 80 and
    // 12 are still there, but boxes 2 and 3 must be blank so that they do not look valid.
    for (std::size_t i = 0; i < 4; ++i)
      EXPECT_EQ(form->FTX_Scant[i]->text().isEmpty(), !c.boxes[i]) << "a disabled box is empty: " << i;
    EXPECT_EQ(form->CB_Scant->isEnabled(), c.lineAndMaterial);
    EXPECT_EQ(form->CB_Mat->isEnabled(), c.lineAndMaterial);
  }
  // The last case left 9 in the record. Showing it as Flat must not turn it into 1, or merely
  // looking at a section would change it.
  EXPECT_EQ(current().Scant[1].Type, 9) << "showing leaves the stored type";
  EXPECT_FALSE(modified());
}

TEST_F(TransForm, APanelWithoutStiffeningsDisablesEverythingAndEditsNothing)
{
  // The count and the current index must be cleared together; otherwise CurTrans would still point
  // at a stiffening that has been removed.
  SuiteList::resize(panel().NTrans, panel().Trans, 0);
  panel().CurTrans = 0;
  CtrlPhg::RefreshTransverseForm();
  // Searching for the boxes by type covers every ZqInput of the form, including one added later,
  // without a list to keep up here.
  for (ZqInput* box : form->findChildren<ZqInput*>()) {
    EXPECT_FALSE(box->isEnabled()) << box->objectName().toStdString();
    EXPECT_TRUE(box->text().isEmpty()) << box->objectName().toStdString();
  }
  for (QWidget* control : std::initializer_list<QWidget*>{form->SS_Side, form->SS_type, form->CB_Scant, form->CB_Mat, form->CB_typeConn,
                                                          form->BT_Trans[0], form->BT_Trans[1]})
    EXPECT_FALSE(control->isEnabled()) << control->objectName().toStdString();
  EXPECT_EQ(form->CB_Mat->currentIndex(), -1);
  EXPECT_EQ(form->CB_typeConn->currentIndex(), -1);
  EXPECT_TRUE(form->LB_Nb->text().isEmpty());

  // Edits reaching the form without a current stiffening write nothing and
  // take no undo step.
  const SectionRecord before = section();
  // The controls are disabled, so the handlers are called directly. Each must find out for itself
  // that CurTrans is 0 before it touches the record.
  form->nodeChanged(0);
  form->stiffenerChanged(1);
  form->spacingChanged();
  form->sideClicked(1);
  form->scantChanged(0);
  form->lengthChanged();
  form->typeClicked(FM_Trans::Flat);
  // setCurrentIndex also works on a disabled list, so these two choices can reach the form where a
  // user's click could not.
  choose(*form->CB_Mat, 0);
  choose(*form->CB_typeConn, 1);
  form->stepClicked(1);
  EXPECT_EQ(section(), before);
  EXPECT_FALSE(modified());
  EXPECT_TRUE(messages().empty());
}

TEST_F(TransForm, TypeButtonsStoreTheTypeAndOfferItsBoxes)
{
  struct Case
  {
    int button;
    std::int32_t stored;
    std::vector<bool> boxes;
  };
  // The order matters: the form starts on Angle, each case picks a button other than the one
  // pressed, and the last brings Angle back. The check after the loop can then expect the four
  // original values of the web line.
  const Case cases[] = {
      {FM_Trans::PrimaryMember, 6, {false, false, false, false}},
      {FM_Trans::Flat, 1, {true, true, false, false}},
      {FM_Trans::TBar, 4, {true, true, true, true}},
      {FM_Trans::Bulb, 2, {true, true, false, false}},
      {FM_Trans::Angle, 3, {true, true, true, true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    // This is a copy and not a reference, because the press changes the record and the old web
    // height is needed for the comparison.
    const ScantlingRecord kept = current().Scant[1];
    press(*form->SS_type, c.button);
    EXPECT_EQ(current().Scant[1].Type, c.stored);
    EXPECT_EQ(current().Scant[1].hweb, kept.hweb) << "the scantlings stay";
    EXPECT_EQ(pressed(*form->SS_type), c.button);
    EXPECT_EQ(scantEnabled(), c.boxes);
    const bool member = c.button == FM_Trans::PrimaryMember;
    EXPECT_EQ(form->CB_Scant->isEnabled(), !member);
    EXPECT_EQ(form->CB_Mat->isEnabled(), !member);
    EXPECT_EQ(Kespin::state().UndoText, "transvers stiff. changes");
  }
  // The web shows again with its stored values after the member.
  EXPECT_EQ(scantTexts(), (std::vector<QString>{"200.0", "10.0", "80.0", "12.0"}));
  EXPECT_EQ(form->CB_Mat->currentIndex(), 1);

  // A click on the pressed button writes nothing.
  Kespin::state().SectionModified = false;
  // The cases above left Angle pressed and the modified flag set, so the flag is cleared first.
  // Pressing the same button again must not count as an edit.
  press(*form->SS_type, FM_Trans::Angle);
  EXPECT_FALSE(modified());
}

TEST_F(TransForm, BracketLinesOfferTheLengthButNoMaterialOrConnection)
{
  // The chosen line decides which record entries the boxes show and write: the start bracket uses
  // Scant[2] and BrackLen[2], the end bracket Scant[3] and BrackLen[3].
  choose(*form->CB_Scant, FM_Trans::StartBracket);
  EXPECT_FALSE(form->FTX_Length->isHidden());
  EXPECT_FALSE(form->LB_Length->isHidden());
  EXPECT_TRUE(form->CB_Mat->isHidden());
  EXPECT_TRUE(form->LB_Mat->isHidden());
  EXPECT_TRUE(form->fraC->isHidden());
  EXPECT_FALSE(form->SS_type->BtnEnabled(FM_Trans::Bulb));
  EXPECT_FALSE(form->SS_type->BtnEnabled(FM_Trans::PrimaryMember));
  EXPECT_TRUE(form->SS_type->BtnEnabled(FM_Trans::TBar));
  EXPECT_EQ(pressed(*form->SS_type), FM_Trans::Flat);
  EXPECT_EQ(scantTexts(), (std::vector<QString>{"150.0", "9.0", "", ""}));
  EXPECT_EQ(form->FTX_Length->text(), "0.400");
  EXPECT_FALSE(modified()) << "choosing a line writes nothing";

  // The edits go to the bracket shown.
  type(*form->FTX_Length, "0.45");
  type(*form->FTX_Scant[0], "155");
  // Angle has to be chosen before the last box is typed in, since a flat bracket has its flange
  // boxes disabled. The record goes from {1, 150, 9, 0, 0} to {3, 155, 9, 0, 7.5}.
  press(*form->SS_type, FM_Trans::Angle);
  type(*form->FTX_Scant[3], "7.5");
  EXPECT_FLOAT_EQ(current().BrackLen[2], 0.45f);
  EXPECT_EQ(current().Scant[2], (ScantlingRecord{3, 155.0f, 9.0f, 0.0f, 7.5f}));
  // The end bracket's length and the stiffener's web are read to show that edits on the start
  // bracket line did not spill into the neighbouring entries.
  EXPECT_FLOAT_EQ(current().BrackLen[3], 0.5f);
  EXPECT_EQ(current().Scant[1].hweb, 200.0f);

  choose(*form->CB_Scant, FM_Trans::EndBracket);
  EXPECT_EQ(pressed(*form->SS_type), FM_Trans::TBar);
  EXPECT_EQ(scantTexts(), (std::vector<QString>{"160.0", "8.0", "60.0", "9.0"}));
  EXPECT_EQ(form->FTX_Length->text(), "0.500");

  // The chosen line stays while moving between stiffenings.
  QTest::mouseClick(form->BT_Trans[1], Qt::LeftButton);
  EXPECT_EQ(form->CB_Scant->currentIndex(), FM_Trans::EndBracket);
  // Stiffening 2 has no bracket length stored, so the end bracket line shows 0.000 and not the
  // 0.500 of the stiffening left behind.
  EXPECT_EQ(form->FTX_Length->text(), "0.000");

  choose(*form->CB_Scant, FM_Trans::StiffenerLine);
  EXPECT_TRUE(form->FTX_Length->isHidden());
  EXPECT_FALSE(form->CB_Mat->isHidden());
  EXPECT_FALSE(form->fraC->isHidden());
  EXPECT_TRUE(form->SS_type->BtnEnabled(FM_Trans::Bulb));
  EXPECT_TRUE(form->SS_type->BtnEnabled(FM_Trans::PrimaryMember));
}

TEST_F(TransForm, TheLengthBoxOnTheStiffenerLineWritesNothing)
{
  Kespin::state().DebugMode = true;
  const SectionRecord before = section();
  // The length box is hidden on the stiffener line, so the handler is called directly. That line
  // has no bracket length to write, and the call must leave the record alone.
  form->lengthChanged();
  EXPECT_EQ(section(), before);
  EXPECT_FALSE(modified());
  ASSERT_EQ(prompts.messages.size(), 1u);
  EXPECT_EQ(prompts.messages[0].text, "How can this happen?");
  Kespin::state().DebugMode = false;
  form->lengthChanged();
  EXPECT_EQ(prompts.messages.size(), 1u) << "said only under /d";
}

TEST_F(TransForm, ASoftToeWithBracketsIsAskedFor)
{
  const std::string question = "Warning: connection type SOFT TOE With brackets is not permetted.Do you want continue ?";
  // Stiffening 1 has brackets: choosing the soft toe asks; No keeps the
  // stored connection and takes no undo step.
  prompts.answers = {WinPrompts::Answer::No};
  choose(*form->CB_typeConn, 1);
  ASSERT_EQ(prompts.messages.size(), 1u);
  EXPECT_EQ(prompts.messages[0].text, question);
  EXPECT_EQ(prompts.messages[0].buttons, WinPrompts::Buttons::YesNo);
  EXPECT_EQ(prompts.messages[0].icon, WinPrompts::Icon::Critical);
  // After No, the record and the list must agree again: the stored connection was not written, and
  // the list, which already showed the soft toe, is put back to entry 0.
  EXPECT_EQ(current().TypeConn, 0);
  EXPECT_EQ(form->CB_typeConn->currentIndex(), 0);
  EXPECT_FALSE(modified());
  prompts.answers = {WinPrompts::Answer::Yes};
  choose(*form->CB_typeConn, 1);
  EXPECT_EQ(current().TypeConn, 1);
  EXPECT_TRUE(modified());
  choose(*form->CB_typeConn, 0);
  EXPECT_EQ(current().TypeConn, 0);
  EXPECT_EQ(prompts.messages.size(), 2u) << "giving the soft toe up asks nothing";

  // Stiffening 2 has a soft toe and no brackets: choosing a bracket line
  // asks; No shows the stiffener line again.
  QTest::mouseClick(form->BT_Trans[1], Qt::LeftButton);
  // CurTrans is part of the section, so the copy is taken after the step to stiffening 2. Taken
  // earlier, it would differ by that step alone.
  const SectionRecord before = section();
  Kespin::state().SectionModified = false;
  prompts.answers = {WinPrompts::Answer::No};
  choose(*form->CB_Scant, FM_Trans::StartBracket);
  // Two questions came from stiffening 1, so the third message is the one for the bracket line.
  ASSERT_EQ(prompts.messages.size(), 3u);
  EXPECT_EQ(prompts.messages[2].text, question);
  EXPECT_EQ(form->CB_Scant->currentIndex(), FM_Trans::StiffenerLine);
  EXPECT_TRUE(form->FTX_Length->isHidden());
  EXPECT_FALSE(form->CB_Mat->isHidden());
  EXPECT_TRUE(form->SS_type->BtnEnabled(FM_Trans::Bulb));
  EXPECT_EQ(section(), before);
  EXPECT_FALSE(modified());
  prompts.answers = {WinPrompts::Answer::Yes};
  choose(*form->CB_Scant, FM_Trans::EndBracket);
  EXPECT_EQ(form->CB_Scant->currentIndex(), FM_Trans::EndBracket);
  EXPECT_FALSE(form->FTX_Length->isHidden());

  // Without brackets the soft toe is taken without a question.
  choose(*form->CB_Scant, FM_Trans::StiffenerLine);
  // The list must show entry 0 before the soft toe is chosen, because setCurrentIndex to the entry
  // already shown sends no signal. Hence the stored value is reset and the form refreshed.
  current().TypeConn = 0;
  CtrlPhg::RefreshTransverseForm();
  const std::size_t asked = prompts.messages.size();
  choose(*form->CB_typeConn, 1);
  EXPECT_EQ(current().TypeConn, 1);
  EXPECT_EQ(prompts.messages.size(), asked);
}

TEST_F(TransForm, ALimitIsANodeOrAStiffenerNeverBoth)
{
  struct Case
  {
    const char* what;
    bool node;
    int limit;
    const char* typed;
    // The order is start panel and node, end panel and node, start and end group, then start and
    // end stiffener. {1, 1, 0, 0, 0, 2, 0, 1} thus runs from node 1 of panel 1 to group 2,
    // stiffener 1, which is number 3 on the panel.
    ZoneLimits limits;
  };
  // Stiffening 1 runs from node 1 to stiffener 2 (group 1, index 2).
  const Case cases[] = {
      {"stiffener 1 starts", false, 0, "1", {0, 0, 0, 0, 1, 1, 1, 2}},
      {"node 3 ends", true, 1, "3", {1, 1, 1, 3, 0, 0, 0, 0}},
      {"stiffener 3 ends", false, 1, "3", {1, 1, 0, 0, 0, 2, 0, 1}},
      {"node 2 starts", true, 0, "2", {1, 2, 0, 0, 0, 1, 0, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The cast assigns just the limits part of the record, so each case starts from node 1 to
    // stiffener 2 while the scantlings and the rest stay. The refresh then makes the boxes agree.
    static_cast<ZoneLimits&>(current()) = ZoneLimits{1, 1, 0, 0, 0, 1, 0, 2};
    CtrlPhg::RefreshTransverseForm();
    const auto k = static_cast<std::size_t>(c.limit);
    ZqInput& typedBox = c.node ? *form->FTX_inode[k] : *form->FTX_istiff[k];
    ZqInput& other = c.node ? *form->FTX_istiff[k] : *form->FTX_inode[k];
    other.setValue(9); // a stale number as a user would see it
    type(typedBox, c.typed);
    EXPECT_TRUE(other.text().isEmpty());
    EXPECT_EQ(static_cast<const ZoneLimits&>(current()), c.limits);
    EXPECT_TRUE(messages().empty());
    EXPECT_EQ(Kespin::state().UndoText, "transvers stiff. changes");
  }
}

TEST_F(TransForm, RefusedLimitsWriteNothing)
{
  struct Case
  {
    const char* what;
    int panel;
    bool node;
    int limit;
    const char* typed;
    const char* message; // "" when accepted
    const char* shown;   // the box after the edit
  };
  // Panel 2 "Side" starts on a copy of node 3 of panel 1 and ends at node 4.
  const Case cases[] = {
      // A refused node leaves the box showing the stored limit: the end is
      // stiffener 2 (no node), the start node 1.
      {"a node of another panel", 1, true, 1, "4", "The node 4 is not in panel 1 - Bottom", ""},
      {"node 0", 1, true, 0, "0", "The node 0 is not in panel 1 - Bottom", "1"},
      {"a node beyond the section", 1, true, 1, "77", "The node 77 is not in panel 1 - Bottom", ""},
      {"a stiffener beyond the panel's", 1, false, 1, "4", "Bad stiffener !", "2"},
      {"stiffener 0 where none was", 1, false, 0, "0", "Bad stiffener !", ""},
      {"a stiffener on a panel without any", 2, false, 0, "1", "Bad stiffener !", ""},
      {"an intersection node lying on the panel", 2, true, 0, "3", "", "3"},
      {"a node of the panel itself", 2, true, 1, "4", "", "4"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // An entry is put in the message list beforehand. A check for exactly one message, or none,
    // then also shows that the edit cleared the list before adding its own.
    MHyperShared::TraceMessage(99);
    section().CurPanel = static_cast<std::int16_t>(c.panel);
    PanelRecord& onPanel = section().Panels[static_cast<std::size_t>(c.panel)];
    // Panel 2 has no stiffening at first, so its first case gives it one with empty limits. Later
    // cases keep it, and the accepted start and end add up in the record that is read after the
    // loop.
    if (onPanel.NTrans == 0) {
      SuiteList::resize(onPanel.NTrans, onPanel.Trans, 1);
      onPanel.CurTrans = 1;
    }
    CtrlPhg::RefreshTransverseForm();
    Kespin::state().SectionModified = false;
    const SectionRecord before = section();
    const auto k = static_cast<std::size_t>(c.limit);
    ZqInput& box = c.node ? *form->FTX_inode[k] : *form->FTX_istiff[k];
    type(box, c.typed);
    ASSERT_EQ(messages().size(), *c.message ? 1u : 0u) << "the list is cleared first";
    EXPECT_EQ(box.text(), c.shown);
    // A refused end node on panel 1 leaves the node box blank, since the stored end is stiffener
    // 2. That number must still stand in the other box, so a refusal may not clear the pair.
    if (*c.message && c.node && c.limit == 1) {
      EXPECT_EQ(form->FTX_istiff[k]->text(), "2") << "the stored stiffener limit still shows";
    }
    if (*c.message) {
      EXPECT_EQ(messages()[0], c.message);
      EXPECT_EQ(section(), before);
      EXPECT_FALSE(modified()) << "a refused limit takes no undo step";
    } else {
      EXPECT_TRUE(modified());
    }
  }
  EXPECT_EQ(section().Panels[2].Trans[1].Ipan1, 1) << "the intersection node is named by its own panel";
  EXPECT_EQ(section().Panels[2].Trans[1].Inod1, 3);
  // Inod counts along the named panel and is not the node's number in the section. Panel 2 begins
  // with the copy of node 3, so node 4 is its second node and 2 is stored.
  EXPECT_EQ(section().Panels[2].Trans[1].Inod2, 2);
  // A node number beyond 16 bits is the box's to refuse: a warning, nothing
  // stored, no undo step.
  WinPrompts::ScriptedPrompts prompts;
  // The cases ended on panel 2. Panel 1 is made current again, and the flag is cleared and the
  // section copied after that, so that just the refused typing is measured.
  section().CurPanel = 1;
  CtrlPhg::RefreshTransverseForm();
  Kespin::state().SectionModified = false;
  const SectionRecord before = section();
  type(*form->FTX_inode[0], "99999");
  EXPECT_EQ(section(), before);
  EXPECT_FALSE(modified());
  ASSERT_EQ(prompts.messages.size(), 1u);
  EXPECT_EQ(prompts.messages[0].text.rfind("from Node: \"99999\" is out of bounds", 0), 0u) << prompts.messages[0].text;
}

TEST_F(TransForm, AStiffeningEndingBeforeItsStartIsStoredAndReported)
{
  // From node 1 (0 m) to stiffener 2 (6 m); a start at node 3 (8 m) is
  // after the end.
  type(*form->FTX_inode[0], "3");
  // Unlike an unknown node, a wrong direction is not refused: the start at 8 m is stored although
  // the end lies at 6 m, and a message tells the user. The limits can so be changed one after the
  // other.
  EXPECT_EQ(current().Inod1, 3);
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_EQ(messages()[0], "Panel 1, Transverse stiffening n°1 : bad direction");
  type(*form->FTX_istiff[1], "3");
  // The end has moved to stiffener 3 at 7 m, still before the start at 8 m. The message is given
  // again, and the count of one shows that the earlier one was cleared.
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_EQ(current().Igrp2, 2);
  type(*form->FTX_inode[0], "2");
  EXPECT_TRUE(messages().empty());
}

TEST_F(TransForm, ValueEditsWriteTheirField)
{
  type(*form->FTX_Spacing, "0.65");
  EXPECT_FLOAT_EQ(current().Spac, 0.65f);
  press(*form->SS_Side, 1);
  EXPECT_EQ(current().Side, 2);
  press(*form->SS_Side, 0);
  EXPECT_EQ(current().Side, 1);
  MHyperShared::TraceMessage(99);
  choose(*form->CB_Mat, 0);
  EXPECT_EQ(current().Mater, 1);
  EXPECT_TRUE(messages().empty()) << "a material choice clears the message list";
  // The current type is Angle, so all four boxes accept typing. Different values from 300 to 303
  // would show up two boxes writing to the same field.
  for (int i = 0; i < 4; ++i)
    type(*form->FTX_Scant[static_cast<std::size_t>(i)], QString::number(300 + i));
  EXPECT_EQ(current().Scant[1], (ScantlingRecord{3, 300.0f, 301.0f, 302.0f, 303.0f}));
  // An emptied box is refused: the thickness stays.
  WinPrompts::ScriptedPrompts prompts;
  type(*form->FTX_Scant[1], "");
  EXPECT_EQ(current().Scant[1].tweb, 301.0f);
  EXPECT_EQ(prompts.messages.size(), 1u);
}

TEST_F(TransForm, EveryEditIsOneUndoStep)
{
  // Undo recomputes the section: start from a computed one.
  Mkespin::RecomputeAndRefresh();
  // The two bracket edits come last because they leave the list on a bracket line, where the
  // material and connection are hidden and the type and scantling boxes write to the bracket and
  // not to the stiffener.
  const std::pair<const char*, std::function<void()>> edits[] = {
      {"start node", [&] { type(*form->FTX_inode[0], "2"); }},
      {"end stiffener", [&] { type(*form->FTX_istiff[1], "3"); }},
      {"start stiffener", [&] { type(*form->FTX_istiff[0], "1"); }},
      {"end node", [&] { type(*form->FTX_inode[1], "3"); }},
      {"spacing", [&] { type(*form->FTX_Spacing, "1.5"); }},
      {"side", [&] { press(*form->SS_Side, 1); }},
      {"material", [&] { choose(*form->CB_Mat, 0); }},
      {"type", [&] { press(*form->SS_type, FM_Trans::TBar); }},
      {"flange", [&] { type(*form->FTX_Scant[2], "90"); }},
      {"connection", [&] {
         // Stiffening 1 has brackets, so choosing the soft toe asks first. Without a Yes ready the
         // edit would not be stored.
         prompts.answers = {WinPrompts::Answer::Yes};
         choose(*form->CB_typeConn, 1);
       }},
      {"bracket type", [&] {
         choose(*form->CB_Scant, FM_Trans::EndBracket);
         press(*form->SS_type, FM_Trans::Flat);
       }},
      {"bracket length", [&] {
         choose(*form->CB_Scant, FM_Trans::StartBracket);
         type(*form->FTX_Length, "0.3");
       }},
  };
  for (const auto& [what, edit] : edits) {
    SCOPED_TRACE(what);
    CtrlPhg::RefreshTransverseForm();
    const SectionRecord before = section();
    edit();
    // The section must really have changed, or the comparison after the undo would hold even if
    // nothing had been edited or undone.
    EXPECT_NE(section(), before);
    EXPECT_EQ(Kespin::state().UndoText, "transvers stiff. changes");
    Mkespin::Undo();
    EXPECT_EQ(section(), before);
  }
}

TEST_F(TransForm, EnterMovesOnAndWritesNothing)
{
  // A hidden form does not take the keyboard focus, so it is shown before the spacing box is given
  // the focus that Enter should pass on.
  form->show();
  form->FTX_Spacing->setFocus();
  QTest::keyClick(form->FTX_Spacing, Qt::Key_Return);
  EXPECT_FALSE(form->FTX_Spacing->hasFocus());
  EXPECT_FALSE(modified());
}

TEST_F(TransForm, ClicksWhileTheFormIsFilledAreIgnored)
{
  const SectionRecord before = section();
  // While this flag is set, the controls still change on screen but their handlers must ignore it.
  // It is shared state, so it is lowered again before the checks. The copied section includes
  // CurTrans, which covers the step as well.
  Kespin::setFilling(true);
  press(*form->SS_Side, 1);
  press(*form->SS_type, FM_Trans::Flat);
  choose(*form->CB_Mat, 0);
  choose(*form->CB_typeConn, 1);
  form->stepClicked(1);
  Kespin::setFilling(false);
  EXPECT_EQ(section(), before);
  EXPECT_FALSE(modified());
}

namespace {
using TransverseKind = CtrlPhgTest;
} // namespace

TEST_F(TransverseKind, ShowsTheFormUnderTheChooserAndAddsStiffenings)
{
  addPanels(1);
  Kespin::Windows& w = Kespin::windows();
  // The form gets the client area as its parent if there is one and the main window otherwise, and
  // Qt deletes it with that parent. It is hidden at once so that its showing later comes from the
  // choice of kind.
  w.trans = new FM_Trans(main->client ? main->client : main);
  w.trans->hide();
  // Panels is chosen first so that the next line is a real change of kind, which has to hide the
  // panel form as well as show this one.
  chooseKind(Kespin::KindPanels);
  chooseKind(Kespin::KindTransverse);
  EXPECT_FALSE(w.trans->isHidden());
  EXPECT_FALSE(w.panelChooser->isHidden());
  EXPECT_TRUE(w.view->isHidden());
  EXPECT_TRUE(w.panel->isHidden());
  EXPECT_EQ(addDelete().BtnCaption(0), "New trans. stiff.");
  EXPECT_TRUE(addDelete().BtnEnabled(0));
  // The panel has no transverse stiffening yet, so there is nothing to delete and the second
  // button is off. It comes on once one has been added.
  EXPECT_FALSE(addDelete().BtnEnabled(1));
  EXPECT_FALSE(w.trans->FTX_Spacing->isEnabled());

  // The new stiffening is current and shown: the panel's span as spacing.
  main->AddDelete(0);
  ASSERT_EQ(section().Panels[1].NTrans, 1);
  EXPECT_EQ(w.trans->LB_Nb->text(), "1");
  EXPECT_TRUE(w.trans->FTX_Spacing->isEnabled());
  EXPECT_EQ(w.trans->FTX_Spacing->text(), "2.000");
  EXPECT_EQ(w.trans->SS_type->BtnValue(FM_Trans::Flat), true);
  EXPECT_TRUE(addDelete().BtnEnabled(1));
  EXPECT_FALSE(Kespin::filling());
}
