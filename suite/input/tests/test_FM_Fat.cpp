// The fatigue form: the common values of the selected stiffeners, the
// store of every box that is not blank, the connection type that gives and
// removes fatigue data, the picture chooser and the weld dialog (whose
// Cancel changes nothing), and the "/KVB" form with its watertight flag.
#include "CtrlPhg.h"
#include "CtrlStiff.h"
#include "FM_Fat.h"
#include "FM_HelpPicture.h"
#include "FM_Pic.h"
#include "FM_Weld.h"
#include "GrKesp_Geometry.h"
#include "MkespinFixture.h"
#include "ZqInput.h"
#include "ZqToolbar.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <memory>

using namespace KespInCore;

namespace {
// The small section with four stiffeners on panel 1: group 1 holds a bulb
// (1), a T bar (2) and a flat (3), group 2 a stiffener without scantling
// (4). Stiffeners 1 and 2 carry fatigue data (connection type 3, b 50 mm,
// Km 1); 3 and 4 carry none.
class FatigueTest : public KespInTest
{
protected:
  void SetUp() override
  {
    Kespin::State& s = Kespin::state();
    s.ObjectKind = Kespin::KindFatigue;
    s.Section = smallSection();
    // The section's own weld class and grind option, which the form shows for stiffeners whose
    // options are 0.
    s.Section.Main.OptFull = 5;
    s.Section.Main.OptGrind = 2;
    PanelRecord& bottom = s.Section.Panels[1];
    // The inner lists are the profile types of each group: three stiffeners in the first and one
    // of type 0, without scantling, in the second.
    for (const std::initializer_list<std::int32_t> types : {std::initializer_list<std::int32_t>{2, 4, 1}, {0}}) {
      StiffGroupRecord& group = SuiteList::append(bottom.Nstigr, bottom.Groups);
      group.Ipan = 1;
      group.Inod = 1;
      group.Start = types.size() == 3 ? 1.0f : 6.0f;
      group.Spac = 0.5f;
      group.Cot = 3;
      group.Side = 1;
      group.Flange = 1;
      for (const std::int32_t type : types) {
        // The references to the group and the stiffener are used only until the next append to
        // their list, which may move the elements.
        StiffenerRecord& stiffener = SuiteList::append(group.Nstiff, group.Stiffeners);
        stiffener.Scant = {type, 200.0f, 10.0f, 50.0f, 10.0f};
      }
    }
    bottom.CurGroup = 1;
    // Both stiffeners get a copy of the same record, so they agree in every value until a test
    // changes one of them.
    FatigueDataRecord data;
    data.b = 50.0f;
    data.CoTyp = 3;
    data.Km = 1.0f;
    // The deflection arrays are used from index 1 while the boxes count from 0, so this value
    // appears in FTX_FullLoad[0].
    data.DeflFL[1] = 2.5f;
    stiffener(1).Fatigue = data;
    stiffener(2).Fatigue = data;
    // The form is built after the mode and the section are set, then registered, and only then
    // filled by the empty selection below.
    form = std::make_unique<FM_Fat>();
    Kespin::windows().fatigue = form.get();
    select({});
  }

  // Takes the stiffener's number within the panel. RelStiff turns it into a group and a place in
  // that group, so number 4 becomes group 2, stiffener 1.
  static StiffenerRecord& stiffener(int number)
  {
    PanelRecord& panel = Kespin::state().Section.Panels[1];
    std::int16_t g = 0, n = 0;
    GrKesp::RelStiff(static_cast<std::int16_t>(number), panel, g, n);
    return panel.Groups[static_cast<std::size_t>(g)].Stiffeners[static_cast<std::size_t>(n)];
  }
  static SectionRecord& section() { return Kespin::state().Section; }
  // The stiffeners selected as the section view would select them, and
  // the form filled as the controller fills it.
  void select(std::initializer_list<int> numbers) const
  {
    // All four flags are cleared first, so a call replaces the earlier selection and does not add
    // to it.
    for (int n = 1; n <= 4; ++n)
      stiffener(n).Selected = SuiteFalse;
    for (const int n : numbers)
      stiffener(n).Selected = SuiteTrue;
    // The flags alone do not change the form; this recomputes the section and fills the form from
    // it.
    Mkespin::RecomputeAndRefresh();
  }
  // The user's typing: the box's text replaced, one key at a time, the
  // focus in the box (the keys of one value are one edit).
  void type(ZqInput& box, const QString& text) const
  {
    form->show();
    QApplication::setActiveWindow(form.get());
    box.setFocus();
    box.selectAll();
    QTest::keyClicks(&box, text);
    box.commit(); // the box left: the value is entered
  }
  // The user's click on the watertight box, which takes the focus.
  void clickWatertight() const
  {
    // click() does not move the focus as a real mouse click would, so that is done first.
    form->CK_Watertight->setFocus();
    form->CK_Watertight->click();
  }
  // The user's choice of a connection type in the combo box.
  void chooseType(int index) const
  {
    // Setting the index from code does not send activated(), which Qt keeps for the user's choice,
    // so the signal is sent by hand.
    form->CB_Type->setCurrentIndex(index);
    emit form->CB_Type->activated(index);
  }
  // Undo gives back exactly the section before the edit.
  static void expectUndoGivesBack(const SectionRecord& before)
  {
    // Fails here if the edit recorded no step. The equality afterwards also shows that the edit
    // took one step and not several.
    ASSERT_TRUE(Kespin::state().UndoAvailable);
    Mkespin::Undo();
    EXPECT_EQ(section(), before);
  }
  // The state of the five profile buttons in order. A selected bulb and T bar give pressed buttons
  // at positions 1 and 3.
  std::vector<bool> pressedTypes() const
  {
    std::vector<bool> pressed;
    for (int k = 0; k < 5; ++k)
      pressed.push_back(form->SS_type->BtnValue(k));
    return pressed;
  }

  std::unique_ptr<FM_Fat> form;
};

// The same under "/KVB", whose form is built with 21 connection types.
class FatigueKvbTest : public FatigueTest
{
protected:
  void SetUp() override
  {
    // Must come before the base setup, which builds the form: the mode decides the length of the
    // type list and which controls are shown.
    Kespin::state().KvbMode = true;
    FatigueTest::SetUp();
  }
};
} // namespace

TEST_F(FatigueTest, BuiltWithThirteenTypesAndTheDimensionSketch)
{
  EXPECT_EQ(form->LI_Stiff->selectionMode(), QAbstractItemView::MultiSelection);
  EXPECT_EQ(form->LI_Stiff->font().family(), QFontDatabase::systemFont(QFontDatabase::FixedFont).family());
  // "no fatigue" takes index 0, so an index in the list is also the connection type it stands for.
  ASSERT_EQ(form->CB_Type->count(), 14);
  EXPECT_EQ(form->CB_Type->itemText(0), "no fatigue");
  EXPECT_EQ(form->CB_Type->itemText(13), "13");
  ASSERT_TRUE(form->Picture1->hasPicture());
  EXPECT_EQ(form->Picture1->picture(), (FM_Pic::Picture{FM_Pic::Set::Pic_b, 0}));
  ASSERT_EQ(form->TB_Fatigue->count(), 3);
  EXPECT_EQ(form->TB_Fatigue->tabText(2), "Weld configuration");
  for (int t = 0; t < 3; ++t)
    EXPECT_TRUE(form->TB_Fatigue->isTabEnabled(t)) << t;
  // The form is not on screen here, so visibility is asked relative to it; isVisible() would be
  // false for every control.
  EXPECT_FALSE(form->CK_Watertight->isVisibleTo(form.get()));
  EXPECT_FALSE(form->FTX_Fat[FM_Fat::BoxXf]->isVisibleTo(form.get()));
  EXPECT_TRUE(form->FTX_Fat[FM_Fat::BoxKm]->isVisibleTo(form.get()));
  EXPECT_EQ(form->LI_Stiff->count(), 4);
  // Looked up by object name, which also checks that the arrays number their controls with the
  // suffixes used here.
  for (const char* name : {"FTX_Fat_0", "FTX_FullLoad_a", "FTX_Ballast_d", "LB_Weld_4", "BT_Choose", "BT_Weld", "BT_FullLoad_Details",
                           "BT_Ballast_Details", "SS_type", "LB_Xf_3"})
    EXPECT_NE(form->findChild<QWidget*>(name), nullptr) << name;
}

TEST_F(FatigueTest, TheFatigueKindShowsThisForm)
{
  form->hide();
  CtrlPhg::ShowObjectForm(Kespin::KindFatigue, true);
  EXPECT_FALSE(form->isHidden());
  // Filled by the controller: the panel's stiffeners listed.
  section().Panels[1].Groups[2].Stiffeners[1].Selected = SuiteTrue;
  // The flag was set directly in the record, so the list can show the selection only if the
  // controller reads it from there.
  CtrlPhg::RefreshObjectForm();
  EXPECT_EQ(form->LI_Stiff->count(), 4);
  EXPECT_TRUE(form->LI_Stiff->item(3)->isSelected());
  // The line begins with the group and the number within the panel: the stiffener is the first of
  // group 2 but the fourth of the panel.
  EXPECT_EQ(form->LI_Stiff->item(3)->text().left(5), " 2  4");
}

TEST_F(FatigueTest, NoSelectionBlanksAndDisablesEverything)
{
  for (ZqInput* box : form->FTX_Fat) {
    EXPECT_TRUE(box->text().isEmpty());
    EXPECT_FALSE(box->isEnabled());
  }
  for (ZqInput* box : form->FTX_FullLoad) {
    EXPECT_TRUE(box->text().isEmpty());
    // The deflection boxes are made read-only, whereas the boxes in FTX_Fat are disabled.
    EXPECT_TRUE(box->isReadOnly());
  }
  // An empty selection shows the same entry as stiffeners without data; only the disabled list
  // tells them apart.
  EXPECT_EQ(form->CB_Type->currentIndex(), 0) << "no fatigue";
  EXPECT_FALSE(form->CB_Type->isEnabled());
  for (const QPushButton* button : {form->BT_Choose, form->BT_Weld, form->BT_FullLoad_Details, form->BT_Ballast_Details})
    EXPECT_FALSE(button->isEnabled()) << button->objectName().toStdString();
  for (int i = 1; i <= 4; ++i)
    EXPECT_TRUE(form->LB_Weld[static_cast<std::size_t>(i)]->text().isEmpty()) << i;
  EXPECT_TRUE(form->LB_Weld[0]->isHidden());
  EXPECT_EQ(pressedTypes(), std::vector<bool>(5, false));
  EXPECT_FALSE(Kespin::filling());
}

TEST_F(FatigueTest, ShowsWhatTheSelectedStiffenersShare)
{
  // Stiffeners 1 and 2 hold equal records, so every box has a common value to show.
  select({1, 2});
  EXPECT_EQ(form->FTX_Fat[FM_Fat::BoxB]->text(), "50.000");
  EXPECT_EQ(form->FTX_Fat[FM_Fat::BoxKm]->text(), "1");
  EXPECT_EQ(form->CB_Type->currentIndex(), 3);
  EXPECT_TRUE(form->CB_Type->isEnabled());
  EXPECT_EQ(form->FTX_FullLoad[0]->text(), "2.5");
  EXPECT_EQ(form->FTX_Ballast[0]->text(), "0");
  EXPECT_FALSE(form->FTX_FullLoad[0]->isReadOnly());
  EXPECT_TRUE(form->BT_Weld->isEnabled());
  // Weld class and grind option 0: the section's (5, other cases) shown.
  EXPECT_EQ(form->weldClass(), 0);
  EXPECT_EQ(form->LB_Weld[1]->text(), "T joints");
  EXPECT_EQ(form->LB_Weld[2]->text(), "Stresses parallel to weld axis");
  EXPECT_EQ(form->LB_Weld[3]->text(), "fillet weld and partial penetration");
  EXPECT_EQ(form->LB_Weld[4]->text(), "Other cases (no grind welds)");
  // The "Default" mark tells that the class comes from the section and not from the stiffeners
  // themselves.
  EXPECT_FALSE(form->LB_Weld[0]->isHidden());
  EXPECT_EQ(form->LB_Weld[0]->text(), "Default");
  // A bulb and a T bar.
  EXPECT_EQ(pressedTypes(), (std::vector<bool>{false, true, false, true, false}));

  // Cruciform joints have no stress direction.
  for (const int weldClass : {8, 9}) {
    // The stiffeners now have a class of their own, so the section's no longer applies and the
    // "Default" mark must go.
    stiffener(1).Fatigue->OptFull = stiffener(2).Fatigue->OptFull = weldClass;
    select({1, 2});
    EXPECT_EQ(form->LB_Weld[1]->text(), "Cruciform joints");
    EXPECT_TRUE(form->LB_Weld[2]->text().isEmpty()) << weldClass;
    EXPECT_TRUE(form->LB_Weld[0]->isHidden());
  }
}

TEST_F(FatigueTest, AStiffenerWithoutDataTakesPartWithZeros)
{
  // Stiffener 3 has no record and counts as type 0 and Km 0, which disagrees with the 3 and 1 of
  // stiffener 1.
  select({1, 3});
  EXPECT_TRUE(form->FTX_Fat[FM_Fat::BoxKm]->text().isEmpty()) << "1 against 0";
  EXPECT_EQ(form->CB_Type->currentIndex(), -1) << "3 against 0";
  // Blank but enabled: one selected stiffener has data, so a typed value has somewhere to go.
  EXPECT_TRUE(form->FTX_Fat[FM_Fat::BoxKm]->isEnabled());
  // Only stiffeners without data: "no fatigue", the inputs disabled.
  select({3, 4});
  EXPECT_EQ(form->CB_Type->currentIndex(), 0);
  // The type list has to stay usable here, as choosing a type is what gives these stiffeners their
  // data.
  EXPECT_TRUE(form->CB_Type->isEnabled());
  EXPECT_FALSE(form->FTX_Fat[FM_Fat::BoxB]->isEnabled());
  EXPECT_FALSE(form->BT_Choose->isEnabled());
  // A stiffener without scantling presses no profile button.
  EXPECT_EQ(pressedTypes(), std::vector<bool>(5, false));
}

TEST_F(FatigueTest, ValuesWithinTheToleranceAreShownAsOne)
{
  struct Case
  {
    float second;
    const char* shown;
  };
  // Against the 1.0 of stiffener 1, a difference of 0.0005 either way still counts as equal, while
  // 0.002 leaves the box blank.
  for (const Case c : {Case{1.0005f, "1"}, Case{1.002f, ""}, Case{0.9995f, "1"}}) {
    SCOPED_TRACE(c.second);
    stiffener(2).Fatigue->Km = c.second;
    select({1, 2});
    EXPECT_EQ(form->FTX_Fat[FM_Fat::BoxKm]->text(), c.shown);
  }
}

TEST_F(FatigueTest, TypingStoresEveryBoxThatIsNotBlank)
{
  // Km and b now differ between the two stiffeners, so both boxes start blank. Only b is typed,
  // which leaves Km as the blank box that must not be stored.
  stiffener(2).Fatigue->Km = 1.002f;
  stiffener(2).Fatigue->b = 60.0f;
  select({1, 2, 3});
  const SectionRecord before = section();
  type(*form->FTX_Fat[FM_Fat::BoxB], "75");
  EXPECT_FLOAT_EQ(stiffener(1).Fatigue->b, 75.0f);
  EXPECT_FLOAT_EQ(stiffener(2).Fatigue->b, 75.0f);
  // The blank Km box leaves each its own.
  EXPECT_FLOAT_EQ(stiffener(1).Fatigue->Km, 1.0f);
  EXPECT_FLOAT_EQ(stiffener(2).Fatigue->Km, 1.002f);
  EXPECT_FALSE(stiffener(3).Fatigue.has_value()) << "typed values reach only stiffeners with data";
  EXPECT_FALSE(stiffener(4).Fatigue.has_value());
  EXPECT_EQ(form->FTX_Fat[FM_Fat::BoxB]->text(), "75") << "the typed text stays while typing";
  // Enter moves on to the next box and writes nothing more.
  const SectionRecord typed = section();
  // Return after the value is already entered must only move the focus, so the section is compared
  // with the copy taken after typing.
  QTest::keyClick(form->FTX_Fat[FM_Fat::BoxB], Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), form->FTX_Fat[FM_Fat::BoxKm]);
  EXPECT_EQ(section(), typed);
  EXPECT_EQ(Kespin::state().UndoText, "stiff fatigue change");
  // The two keys of "75" must have made one step; with a step for each key, this single undo would
  // not reach the section before the edit.
  expectUndoGivesBack(before);
}

TEST_F(FatigueTest, DeflectionsTakeAnyValueAndKmStaysWithinItsBound)
{
  select({1});
  // Box 3 belongs to element 4 of the record, because the array is used from index 1. Negative
  // deflections are accepted.
  type(*form->FTX_Ballast[3], "-4.5");
  EXPECT_FLOAT_EQ(stiffener(1).Fatigue->DeflBa[4], -4.5f);
  type(*form->FTX_FullLoad[1], "0");
  EXPECT_FLOAT_EQ(stiffener(1).Fatigue->DeflFL[2], 0.0f);
  // Km has a lower bound of 0.001 and the deflections have none, so the same "0" that was stored
  // above must not get into this field.
  type(*form->FTX_Fat[FM_Fat::BoxKm], "0");
  EXPECT_GE(stiffener(1).Fatigue->Km, 0.001f) << "Km below 0.001 is not taken";
  type(*form->FTX_Fat[FM_Fat::BoxKm], "1.25");
  EXPECT_FLOAT_EQ(stiffener(1).Fatigue->Km, 1.25f);
  EXPECT_FLOAT_EQ(stiffener(2).Fatigue->Km, 1.0f) << "not selected";
}

TEST_F(FatigueTest, AConnectionTypeGivesDataToStiffenersWithoutThem)
{
  select({1, 2, 3});
  const SectionRecord before = section();
  // Stiffeners 1 and 2 hold the same data, so this one copy serves to check both of them.
  const FatigueDataRecord first = *stiffener(1).Fatigue;
  chooseType(5);
  // A newly given record holds the defaults, except for Km 1 and the chosen type.
  FatigueDataRecord expected;
  expected.Km = 1.0f;
  expected.CoTyp = 5;
  ASSERT_TRUE(stiffener(3).Fatigue.has_value());
  EXPECT_EQ(*stiffener(3).Fatigue, expected);
  // A record that already exists changes its type only; its b, Km and deflections stay.
  FatigueDataRecord kept = first;
  kept.CoTyp = 5;
  EXPECT_EQ(*stiffener(1).Fatigue, kept);
  EXPECT_EQ(*stiffener(2).Fatigue, kept);
  EXPECT_FALSE(stiffener(4).Fatigue.has_value());
  EXPECT_EQ(form->CB_Type->currentIndex(), 5);
  EXPECT_TRUE(form->FTX_Fat[FM_Fat::BoxB]->isEnabled());
  expectUndoGivesBack(before);
}

TEST_F(FatigueTest, NoFatigueRemovesTheDataOfEverySelectedStiffener)
{
  select({1, 2});
  const SectionRecord before = section();
  chooseType(0);
  EXPECT_FALSE(stiffener(1).Fatigue.has_value());
  EXPECT_FALSE(stiffener(2).Fatigue.has_value());
  EXPECT_FALSE(form->FTX_Fat[FM_Fat::BoxB]->isEnabled());
  // Stiffeners 3 and 4 never had data, so the whole section is left without any.
  EXPECT_EQ(FIke2::CountFatigueStiffeners(section()), 0);
  expectUndoGivesBack(before);
}

TEST_F(FatigueTest, ClickingTheListSelectsTheStiffeners)
{
  select({1});
  // List rows count from 0, so row 2 is stiffener 3. Selecting it in the list must set the flag in
  // the record.
  form->LI_Stiff->item(2)->setSelected(true);
  EXPECT_NE(stiffener(3).Selected, 0);
  // The fields are filled again at once: type 3 against none is a mixed choice.
  EXPECT_EQ(form->CB_Type->currentIndex(), -1);
  form->LI_Stiff->item(0)->setSelected(false);
  EXPECT_EQ(stiffener(1).Selected, 0);
  EXPECT_EQ(form->CB_Type->currentIndex(), 0);
  // While the list is refilled (hidden), its changes are not the user's.
  form->LI_Stiff->hide();
  // The hidden state of the list marks a refill, so this change must not reach the stiffener's
  // flag.
  form->LI_Stiff->item(1)->setSelected(true);
  EXPECT_EQ(stiffener(2).Selected, 0);
  EXPECT_FALSE(Kespin::state().UndoAvailable) << "choosing stiffeners is no edit";
}

TEST_F(FatigueTest, WithoutACurrentPanelNothingChanges)
{
  select({1, 2});
  section().CurPanel = 0;
  // Taken after the panel is cleared, so the comparison below covers only what the three actions
  // do.
  const SectionRecord before = section();
  // The form still shows the two stiffeners and its controls are enabled, so each handler has to
  // check for the missing panel itself.
  chooseType(7);
  type(*form->FTX_Fat[FM_Fat::BoxB], "12");
  QTest::mouseClick(form->BT_Weld, Qt::LeftButton);
  EXPECT_EQ(section(), before);
  EXPECT_FALSE(Kespin::state().UndoAvailable);
}

TEST_F(FatigueTest, DetailsChoosesTheTypeOnItsPictureAsOneStep)
{
  // One stiffener with data and one without, so the choice has to change a record and create
  // another in the same step.
  select({2, 3});
  const SectionRecord before = section();
  std::int16_t offered = -1;
  Kespin::services().ShowModal = [&](QDialog& dialog) {
    auto& chooser = dynamic_cast<FM_HelpPicture&>(dialog);
    offered = chooser.PCurPic();
    EXPECT_EQ(chooser.helpType(), FM_HelpPicture::ConnectionTypes);
    EXPECT_FALSE(chooser.isWatertight());
    // Two pictures forward from type 3 give type 5.
    chooser.browse(1);
    chooser.browse(1);
    QTest::mouseClick(chooser.BT_Ok, Qt::LeftButton);
  };
  QTest::mouseClick(form->BT_Choose, Qt::LeftButton);
  EXPECT_EQ(offered, 3) << "the first selected stiffener's type";
  EXPECT_EQ(stiffener(2).Fatigue->CoTyp, 5);
  ASSERT_TRUE(stiffener(3).Fatigue.has_value());
  EXPECT_EQ(stiffener(3).Fatigue->CoTyp, 5);
  EXPECT_FLOAT_EQ(stiffener(3).Fatigue->Km, 1.0f);
  EXPECT_EQ(form->CB_Type->currentIndex(), 5);
  expectUndoGivesBack(before);

  // Cancel chooses nothing.
  select({2, 3});
  Kespin::services().ShowModal = [](QDialog& dialog) {
    auto& chooser = dynamic_cast<FM_HelpPicture&>(dialog);
    // The picture is changed before Cancel, so there is a different choice to throw away.
    chooser.browse(1);
    QTest::mouseClick(chooser.BT_cancel, Qt::LeftButton);
  };
  const SectionRecord kept = section();
  // Cleared by hand, so that a raised flag below can come only from the cancelled dialog.
  Kespin::state().UndoAvailable = false;
  QTest::mouseClick(form->BT_Choose, Qt::LeftButton);
  EXPECT_EQ(section(), kept);
  EXPECT_FALSE(Kespin::state().UndoAvailable);
}

TEST_F(FatigueTest, ATypeBeyondTheListIsShownAsNoneAndKept)
{
  // A type of the 21 series, without "/KVB".
  stiffener(1).Fatigue->CoTyp = 17;
  select({1});
  // The list ends at 13, so type 17 has no entry and nothing is selected.
  EXPECT_EQ(form->CB_Type->currentIndex(), -1);
  // Typing stores the other controls too, and a list without a selection must not overwrite the
  // type with its own index.
  type(*form->FTX_Fat[FM_Fat::BoxB], "30");
  EXPECT_EQ(stiffener(1).Fatigue->CoTyp, 17);
  EXPECT_FLOAT_EQ(stiffener(1).Fatigue->b, 30.0f);
  // Its picture offered and taken back unchanged writes nothing.
  Kespin::services().ShowModal = [](QDialog& dialog) { QTest::mouseClick(dynamic_cast<FM_HelpPicture&>(dialog).BT_Ok, Qt::LeftButton); };
  const SectionRecord before = section();
  QTest::mouseClick(form->BT_Choose, Qt::LeftButton);
  EXPECT_EQ(section().Panels[1].Groups[1].Stiffeners[1].Fatigue->CoTyp, 17);
  EXPECT_EQ(section(), before);
}

TEST_F(FatigueTest, TheWeldDialogsOkStoresItsChoiceInEverySelectedStiffener)
{
  // Stiffener 1 keeps class 0 and stiffener 2 gets class 2, so there is no common class to show.
  stiffener(2).Fatigue->OptFull = 2;
  select({1, 2});
  EXPECT_TRUE(form->LB_Weld[1]->text().isEmpty()) << "the classes differ";
  // NoValue marks a mixed class and must stay distinct from 0, which means that the section's
  // class applies.
  EXPECT_EQ(form->weldClass(), FM_Weld::NoValue);
  EXPECT_TRUE(form->LB_Weld[0]->isHidden());
  const SectionRecord before = section();
  int defaultClass = -1;
  Kespin::services().ShowModal = [&](QDialog& dialog) {
    auto& weld = dynamic_cast<FM_Weld&>(dialog);
    weld.show();
    // Button 5 is the section's own class. It must not be offered as chosen here, since Ok would
    // then store it in both stiffeners.
    defaultClass = weld.OP_Weld[5]->isChecked() ? 5 : 0;
    QTest::mouseClick(weld.OP_Grind[0], Qt::LeftButton);
    QTest::mouseClick(weld.BT_OK, Qt::LeftButton);
  };
  QTest::mouseClick(form->BT_Weld, Qt::LeftButton);
  EXPECT_EQ(defaultClass, 0) << "a mixed selection sets no class";
  // The class left unchosen keeps each stiffener's own.
  EXPECT_EQ(stiffener(1).Fatigue->OptFull, 0);
  EXPECT_EQ(stiffener(2).Fatigue->OptFull, 2);
  // The first grind button is stored as 1, because 0 in the record means that the section's option
  // applies.
  EXPECT_EQ(stiffener(1).Fatigue->OptGrind, 1);
  EXPECT_EQ(stiffener(2).Fatigue->OptGrind, 1);
  EXPECT_EQ(form->LB_Weld[4]->text(), "Grind welds");
  expectUndoGivesBack(before);

  // A class chosen reaches both.
  select({1, 2});
  Kespin::services().ShowModal = [](QDialog& dialog) {
    auto& weld = dynamic_cast<FM_Weld&>(dialog);
    weld.show();
    QTest::mouseClick(weld.OP_Weld[4], Qt::LeftButton);
    QTest::mouseClick(weld.BT_OK, Qt::LeftButton);
  };
  QTest::mouseClick(form->BT_Weld, Qt::LeftButton);
  // The class button's index is stored unchanged, so button 4 gives class 4 in both records.
  EXPECT_EQ(stiffener(1).Fatigue->OptFull, 4);
  EXPECT_EQ(stiffener(2).Fatigue->OptFull, 4);
  EXPECT_EQ(form->LB_Weld[3]->text(), "partial penetration");
}

TEST_F(FatigueTest, TheWeldDialogsCancelChangesNothing)
{
  select({1, 2});
  const SectionRecord before = section();
  Kespin::services().ShowModal = [](QDialog& dialog) {
    auto& weld = dynamic_cast<FM_Weld&>(dialog);
    weld.show();
    // Both a class and a grind option are clicked before Cancel, so there are two choices that
    // must not be stored.
    QTest::mouseClick(weld.OP_Weld[9], Qt::LeftButton);
    QTest::mouseClick(weld.OP_Grind[0], Qt::LeftButton);
    QTest::mouseClick(weld.BT_Cancel, Qt::LeftButton);
  };
  QTest::mouseClick(form->BT_Weld, Qt::LeftButton);
  EXPECT_EQ(section(), before);
  EXPECT_FALSE(Kespin::state().UndoAvailable);
  EXPECT_FALSE(Kespin::state().SectionModified);
  EXPECT_EQ(form->weldClass(), 0) << "the form still shows the stiffeners' class";
}

TEST_F(FatigueTest, TheDeflectionDetailsShowTheirExplanation)
{
  select({1});
  QString shown;
  // The title is enough to tell which window was opened; the dialog itself is not shown.
  Kespin::services().ShowModal = [&](QDialog& dialog) { shown = dialog.windowTitle(); };
  QTest::mouseClick(form->BT_FullLoad_Details, Qt::LeftButton);
  EXPECT_EQ(shown, "Bending stresses from relative deflections");
  EXPECT_FALSE(Kespin::state().UndoAvailable);
}

TEST_F(FatigueKvbTest, BuiltWithTwentyOneTypesAndWithoutTheTabs)
{
  ASSERT_EQ(form->CB_Type->count(), 22);
  EXPECT_EQ(form->CB_Type->itemText(21), "21");
  // All three tabs are disabled in this mode, and their contents with them, as the deflection box
  // below shows.
  for (int t = 0; t < 3; ++t)
    EXPECT_FALSE(form->TB_Fatigue->isTabEnabled(t)) << t;
  EXPECT_FALSE(form->FTX_Fat[FM_Fat::BoxKm]->isVisibleTo(form.get()));
  EXPECT_FALSE(form->LB_Km->isVisibleTo(form.get()));
  EXPECT_FALSE(form->FTX_FullLoad[0]->isEnabled());
  EXPECT_TRUE(form->BT_Weld->isHidden());
  EXPECT_TRUE(form->BT_Ballast_Details->isHidden());
  // The watertight box and the Xf field, both absent from the normal form, appear here instead.
  EXPECT_TRUE(form->CK_Watertight->isVisibleTo(form.get()));
  EXPECT_TRUE(form->FTX_Fat[FM_Fat::BoxXf]->isVisibleTo(form.get()));
  EXPECT_TRUE(form->LB_Xf[1]->isVisibleTo(form.get()));
}

TEST_F(FatigueKvbTest, AGreyedWatertightBoxLeavesEachStiffenersFlag)
{
  // The two flags differ and the Xf values agree, so the tick is greyed while the Xf box shows a
  // value.
  stiffener(1).Fatigue->Watertight = SuiteTrue;
  stiffener(1).Fatigue->FatExtra = 0.4f;
  stiffener(2).Fatigue->FatExtra = 0.4f;
  // Within the tolerance, so the two Km values count as common. If the hidden Km box were stored
  // with the others, stiffener 2 would lose its 1.0005.
  stiffener(2).Fatigue->Km = 1.0005f;
  select({1, 2});
  EXPECT_EQ(form->CK_Watertight->checkState(), Qt::PartiallyChecked);
  EXPECT_EQ(form->FTX_Fat[FM_Fat::BoxXf]->text(), "0.4");
  // Typing Xf stores the form while the tick is still greyed, which must leave both flags as they
  // were.
  type(*form->FTX_Fat[FM_Fat::BoxXf], "0.6");
  EXPECT_EQ(stiffener(1).Fatigue->Watertight, SuiteTrue);
  EXPECT_EQ(stiffener(2).Fatigue->Watertight, SuiteFalse);
  EXPECT_FLOAT_EQ(stiffener(1).Fatigue->FatExtra, 0.6f);
  EXPECT_FLOAT_EQ(stiffener(2).Fatigue->FatExtra, 0.6f);
  // Km is not edited here: each record keeps its own.
  EXPECT_FLOAT_EQ(stiffener(1).Fatigue->Km, 1.0f);
  EXPECT_FLOAT_EQ(stiffener(2).Fatigue->Km, 1.0005f);

  // A click on the greyed box ticks it for all of them.
  clickWatertight();
  EXPECT_EQ(stiffener(1).Fatigue->Watertight, SuiteTrue);
  EXPECT_EQ(stiffener(2).Fatigue->Watertight, SuiteTrue);
  EXPECT_EQ(form->CK_Watertight->checkState(), Qt::Checked);
  const SectionRecord before = section();
  // From the common ticked state one click goes straight to unticked, which clears both flags in a
  // step of its own.
  clickWatertight();
  EXPECT_EQ(stiffener(1).Fatigue->Watertight, SuiteFalse);
  EXPECT_EQ(form->CK_Watertight->checkState(), Qt::Unchecked) << "a common value is never greyed by a click";
  expectUndoGivesBack(before);
}

TEST_F(FatigueKvbTest, AValueBelowTheBoundIsShownBlankAndKept)
{
  // Xf 0 (a record given by the connection type) cannot stand in its box.
  stiffener(1).Fatigue->FatExtra = 0.0f;
  stiffener(1).Fatigue->Km = 0.0f;
  select({1});
  EXPECT_TRUE(form->FTX_Fat[FM_Fat::BoxXf]->text().isEmpty());
  // Entering b stores the boxes that are not blank, so the zeros in Xf and Km must survive.
  type(*form->FTX_Fat[FM_Fat::BoxB], "40");
  EXPECT_FLOAT_EQ(stiffener(1).Fatigue->b, 40.0f);
  EXPECT_FLOAT_EQ(stiffener(1).Fatigue->FatExtra, 0.0f);
  EXPECT_FLOAT_EQ(stiffener(1).Fatigue->Km, 0.0f);
}

TEST_F(FatigueKvbTest, TheWatertightBoxGivesDataOrRemovesThem)
{
  select({3});
  ASSERT_EQ(form->CB_Type->currentIndex(), 0);
  // The click does store the form, but the list stands at "no fatigue", and that outweighs the
  // tick.
  clickWatertight();
  EXPECT_FALSE(stiffener(3).Fatigue.has_value()) << "with \"no fatigue\" chosen the data go";

  select({1, 3});
  ASSERT_EQ(form->CB_Type->currentIndex(), -1);
  // The list now has no selection, which is not the same as "no fatigue", so the tick creates a
  // record for stiffener 3.
  clickWatertight();
  ASSERT_TRUE(stiffener(3).Fatigue.has_value());
  EXPECT_EQ(stiffener(3).Fatigue->Watertight, SuiteTrue);
  // A record created by the tick starts with Km 1, as one created by a connection type does.
  EXPECT_FLOAT_EQ(stiffener(3).Fatigue->Km, 1.0f);
  EXPECT_EQ(stiffener(1).Fatigue->Watertight, SuiteTrue);
}

TEST_F(FatigueKvbTest, TheChooserGetsTheWatertightFlagAndTheLongSeries)
{
  stiffener(1).Fatigue->CoTyp = 15;
  stiffener(1).Fatigue->Watertight = SuiteTrue;
  select({1});
  EXPECT_EQ(form->CB_Type->currentIndex(), 15);
  bool watertight = false;
  Kespin::services().ShowModal = [&](QDialog& dialog) {
    auto& chooser = dynamic_cast<FM_HelpPicture&>(dialog);
    watertight = chooser.isWatertight();
    // Six steps from type 15 reach 21, the last of the long series and well beyond the 13 of the
    // normal form.
    for (int k = 0; k < 6; ++k)
      chooser.browse(1);
    QTest::mouseClick(chooser.BT_Ok, Qt::LeftButton);
  };
  QTest::mouseClick(form->BT_Choose, Qt::LeftButton);
  EXPECT_TRUE(watertight);
  EXPECT_EQ(stiffener(1).Fatigue->CoTyp, 21);
}
