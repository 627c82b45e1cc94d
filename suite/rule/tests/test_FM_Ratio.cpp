/*
 * Checks the ratio window against a hand-made program state: the texts of its criteria, which
 * options are offered for a run and a ship length, the criterion code a choice leads to, and the
 * walk through the strakes. The fixture fills the shared Kespul state, run() writes the options of
 * a finished run into it, and open() then builds the window that reads them. Clicks write the
 * choice back to the same state, where GetRatio::CriterionCode and the assertions pick it up. A
 * test that needs a run must therefore call run() before open().
 */
#include "FM_Ratio.h"
#include "GetRatio.h"
#include "KespulState.h"
#include "MHyperShared.h"
#include "Mkespul.h"
#include "OffscreenApplication.h"
#include "SuiteProgram.h"
#include "TheMain.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {
// A section of four panels holding 2, 0, 3 and 0 strakes, a ship of the
// given length and the run flags named (0-based, as the program numbers
// them); the window is made after the run so that it reads it.
class RatioWindowTest : public ::testing::Test
{
protected:
  RatioWindowTest()
  {
    // Qt needs its application object before the first widget is built, so this comes ahead of
    // everything else.
    ensureApplication();
    Kespul::resetForTest();
    Mkespul::ForgetResultForms();
    SuiteProgram::state() = {};
    MHyperShared::ResetMainWindow();
    TheMain::Wire();
    SectionRecord& section = Kespul::state().Section;
    section.NPanels = 4;
    // Panels count from 1: five entries hold four panels, and entry 0 is a filler, as is the
    // leading 0 of the strakes table.
    section.Panels.resize(5);
    const int strakes[] = {0, 2, 0, 3, 0};
    for (int p = 1; p <= 4; ++p)
      section.Panels[static_cast<std::size_t>(p)].NStrake = static_cast<std::int16_t>(strakes[p]);
    Kespul::state().Bsd.Sd[1] = 200.0f;
  }
  ~RatioWindowTest() override
  {
    // The window goes first, while the state it works on still stands; left to the member's own
    // destruction it would outlive this whole body.
    window.reset();
    TheMain::End();
    Kespul::resetForTest();
  }

  // Writes the options a run would leave; nothing is computed. Flags 0 to 9 land one place higher,
  // so run({4}) sets RunFlags[5], while 14 and 15 have options of their own. Flags are set and
  // never cleared here, so a second call adds to the first.
  void run(const std::vector<int>& flags, int kind = 1, float L = 200.0f)
  {
    KespRule::RunOptions& options = Kespul::state().Engine.Run.Options;
    options.RunKind = kind;
    for (int k : flags) {
      if (k <= 9)
        options.RunFlags[k + 1] = true;
      else if (k == 14)
        options.UseDesignShear = true;
      else if (k == 15)
        options.UseDaririvResults = true;
    }
    Kespul::state().Bsd.Sd[1] = L;
  }

  FM_Ratio& open()
  {
    window = std::make_unique<FM_Ratio>();
    return *window;
  }

  template <class W> W* find(const char* name) { return window->findChild<W*>(QString::fromLatin1(name)); }
  QRadioButton* option(int i) { return find<QRadioButton>(("OP_Ratio_" + std::to_string(i)).c_str()); }

  void chooseGroup(int position)
  {
    // Qt sends no change signal when the position is already current, as position 0 may be on a
    // new window. Calling groupChanged() directly makes the handler run in that case too.
    auto* list = find<QComboBox>("CB_Ratio");
    list->setCurrentIndex(position);
    window->groupChanged();
  }

  // "E" enabled, "d" shown but disabled, "-" hidden, for options 0..7.
  std::string states()
  {
    // isHidden() reads the option's own flag. isVisible() would be false for all of them, because
    // the tests never show the window itself. "EEddd---" thus means two options to choose, three
    // greyed and three absent.
    std::string s;
    for (int i = 0; i < 8; ++i)
      s += option(i)->isHidden() ? '-' : option(i)->isEnabled() ? 'E' : 'd';
    return s;
  }

  std::unique_ptr<FM_Ratio> window;
};

TEST(RatioCriterionText, TableOfGroupsAndOptions)
{
  struct Case { int group, option; bool reassessment; const char* text; };
  // Group 2 has two sets of texts: a reassessment replaces the gross ones and ends after option 3,
  // so option 4 turns from "Ultimate strength" into an empty text. A group or option outside the
  // table, such as group 5, option 8 or option -1, also gives an empty text.
  const Case cases[] = {
      {0, 0, false, "All"}, {0, 3, false, "Sigma (Torque)"}, {0, 4, false, "Tau (Torque)"}, {0, 5, false, ""},
      {1, 1, false, "Thickness Load"}, {1, 4, false, "Buckling - Shear stress"}, {1, 5, false, ""},
      {2, 1, false, "Net modulus"}, {2, 4, false, "Ultimate strength"}, {2, 7, false, "Fatigue Life"},
      {2, 1, true, "Modulus"}, {2, 2, true, "Web thickness"}, {2, 3, true, "Flange thickness"}, {2, 4, true, ""},
      {3, 2, false, "Net shear area"}, {3, 3, false, "Thickness Mini"}, {3, 4, false, ""},
      {4, 0, false, "Corrosion addition"}, {4, 1, false, ""}, {5, 0, false, ""}, {1, 8, false, ""}, {1, -1, false, ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FM_Ratio::EasyRatioString(c.group, c.option, c.reassessment), c.text) << c.group << "/" << c.option;
}

TEST_F(RatioWindowTest, ControlsAndLegend)
{
  FM_Ratio& w = open();
  EXPECT_EQ(w.windowTitle(), "Ratio");
  auto* list = find<QComboBox>("CB_Ratio");
  ASSERT_EQ(list->count(), 4);
  EXPECT_EQ(list->itemText(3), "Local strength - Transv. stiff.");
  EXPECT_EQ(list->itemData(2).toInt(), 2);
  EXPECT_EQ(find<QGroupBox>("PAN_Epp")->title(), "View");
  EXPECT_TRUE(find<QRadioButton>("OP_Epp_0")->isChecked());
  EXPECT_EQ(find<QRadioButton>("OP_Epp_1")->toolTip(), "Elementary Plate Panel");
  EXPECT_EQ(find<QPushButton>("BT_Strake_0")->text(), "<");
  EXPECT_EQ(find<QPushButton>("BT_Strake_1")->text(), ">");
  EXPECT_EQ(find<QLabel>("LB_Ratio_0")->text(), "0");
  EXPECT_EQ(find<QLabel>("LB_Ratio_7")->text(), "1");
  EXPECT_EQ(find<QLabel>("LB_Ratio_8")->text(), QString::fromUtf8("\xE2\x88\x9E"));
  EXPECT_TRUE(find<QLabel>("SH_Ratio_7")->styleSheet().contains("#cc3333"));
  EXPECT_TRUE(find<QLabel>("SH_Ratio_0")->styleSheet().contains("#0000ff"));
  // A ratio on a bound stays in the band below it.
  EXPECT_EQ(GetRatio::Band(1.0f), 6);
  EXPECT_EQ(GetRatio::Band(1.0001f), 7);
}

TEST_F(RatioWindowTest, EnablingByRunAndLength)
{
  struct Case { const char* what; std::vector<int> flags; int kind; float L; int position; const char* states; };
  // The lengths sit on both sides of a limit. For strakes, options 3 and 4 are greyed at 64 and
  // offered at 65. For stiffeners option 3 is already offered at 149, but option 4 waits for 150.
  // Options 6 and 7 of the stiffeners follow flag 6 alone, as the "fatigue only" case shows.
  const Case cases[] = {
      {"no run, hull girder", {}, 1, 200, 0, "ddddd---"},
      {"no run, strakes", {}, 1, 200, 1, "ddddd---"},
      {"no run, stiffeners", {}, 1, 200, 2, "dddddddd"},
      {"no run, transverse", {}, 1, 200, 3, "dddd----"},
      {"yielding only", {2}, 1, 200, 0, "EEddd---"},
      {"yielding, shear", {2, 14}, 1, 200, 0, "EEEdd---"},
      {"yielding, torsion", {2, 15}, 1, 200, 0, "EEdEE---"},
      {"strakes, L 64", {4}, 1, 64, 1, "EEEdd---"},
      {"strakes, L 65", {4}, 1, 65, 1, "EEEEE---"},
      {"stiffeners, L 64", {4}, 1, 64, 2, "EEEddEdd"},
      {"stiffeners, L 149", {4}, 1, 149, 2, "EEEEdEdd"},
      {"stiffeners, L 150", {4}, 1, 150, 2, "EEEEEEdd"},
      {"fatigue only", {6}, 1, 200, 2, "ddddddEE"},
      {"reassessment", {4}, 2, 200, 2, "EEEE----"},
      {"reassessment, fatigue only", {6}, 3, 200, 2, "Eddd----"},
      {"transverse", {5}, 1, 200, 3, "EEEE----"},
  };
  for (const Case& c : cases) {
    // run() does not clear flags, so without this the options of the earlier cases would still
    // count in the later ones.
    Kespul::state().Engine.Run.Options = {};
    run(c.flags, c.kind, c.L);
    open();
    chooseGroup(c.position);
    EXPECT_EQ(states(), c.states) << c.what;
    if (c.kind > 1 && c.position == 2) {
      EXPECT_EQ(option(3)->text(), "Flange thickness") << c.what;
    }
  }
}

TEST_F(RatioWindowTest, TextsShownBeforeAnyRun)
{
  open();
  chooseGroup(2);
  EXPECT_EQ(option(4)->text(), "Ultimate strength");
  EXPECT_FALSE(option(4)->isHidden());
  EXPECT_FALSE(option(4)->isEnabled());
}

TEST_F(RatioWindowTest, ModeFlagsAndCriterionCode)
{
  run({2, 4, 5, 6});
  open();
  Kespul::State& s = Kespul::state();
  RatioView view;
  // The code is the group times 100 plus the option, with 1000 added for the detailed view: group
  // 1, option 3 gives 103, then 1103 once the detailed view is chosen.
  EXPECT_EQ(GetRatio::CriterionCode(s.RatioChoice, view), 0);

  chooseGroup(1);
  option(3)->click();
  EXPECT_FALSE(find<QGroupBox>("PAN_Epp")->isHidden());
  EXPECT_EQ(GetRatio::CriterionCode(s.RatioChoice, view), 103);
  find<QRadioButton>("OP_Epp_1")->click();
  EXPECT_TRUE(s.Ratio.Detailed);
  EXPECT_TRUE(find<QPushButton>("BT_Strake_1")->isEnabled());
  EXPECT_EQ(GetRatio::CriterionCode(s.RatioChoice, view), 1103);
  // Detailed with no panel current makes panel 1 current.
  EXPECT_EQ(s.Section.CurPanel, 1);

  // "All" hides the view frame: no detailed code, whatever was chosen.
  option(0)->click();
  EXPECT_TRUE(find<QGroupBox>("PAN_Epp")->isHidden());
  EXPECT_EQ(GetRatio::CriterionCode(s.RatioChoice, view), 100);

  chooseGroup(2);
  option(7)->click();
  EXPECT_TRUE(s.RatioFatigueLifeMode);
  EXPECT_FALSE(s.RatioTransverseMode);
  EXPECT_EQ(GetRatio::CriterionCode(s.RatioChoice, view), 207);
  EXPECT_EQ(s.RatioChoice.FamilyText, "Local strength - Stiffeners");

  // Panel 3 is made current by hand so that the 0 expected below can come from the change of group
  // alone.
  s.Section.CurPanel = 3;
  chooseGroup(3);
  EXPECT_TRUE(s.RatioTransverseMode);
  EXPECT_FALSE(s.RatioFatigueLifeMode);
  EXPECT_FALSE(s.Ratio.Detailed) << "no detailed view of transverse stiffeners";
  EXPECT_EQ(s.Section.CurPanel, 0);
  EXPECT_EQ(GetRatio::CriterionCode(s.RatioChoice, view), 300);
}

TEST_F(RatioWindowTest, TheDetailedViewAndTheTransverseGroupDrawWhatTheyColour)
{
  run({2, 4, 5, 6});
  Kespul::setViewKind(Kespul::KindRatio);
  open();
  Kespul::State& s = Kespul::state();
  chooseGroup(1);
  option(1)->click();
  EXPECT_EQ(s.View.ShowStrakeResults, SuiteFalse) << "standard view: whole strakes";
  find<QRadioButton>("OP_Epp_1")->click();
  EXPECT_EQ(s.View.ShowStrakeResults, SuiteTrue) << "the current strake's plate panels drawn";
  EXPECT_EQ(s.View.ShowTransverseResults, SuiteFalse);
  chooseGroup(3);
  EXPECT_EQ(s.View.ShowStrakeResults, SuiteFalse);
  EXPECT_EQ(s.View.ShowTransverseResults, SuiteTrue) << "the spans the transverse criteria colour";
  EXPECT_EQ(s.View.Transverse, SuiteTrue);
}

TEST_F(RatioWindowTest, FirstCriterionDisabledGivesNoColour)
{
  open();
  chooseGroup(1);
  RatioView view;
  // Without a run, option 0 of the group is disabled. The code is then -1 and not 100, which would
  // stand for a valid "All".
  EXPECT_EQ(GetRatio::CriterionCode(Kespul::state().RatioChoice, view), -1);
}

TEST_F(RatioWindowTest, StrakeSteppingWrapsAndSkipsPanelsWithoutStrakes)
{
  run({4});
  open();
  chooseGroup(1);
  option(1)->click();
  find<QRadioButton>("OP_Epp_1")->click();
  SectionRecord& section = Kespul::state().Section;
  auto* next = find<QPushButton>("BT_Strake_1");
  auto* previous = find<QPushButton>("BT_Strake_0");
  auto* label = find<QLabel>("LB_Strake");
  // Gives the position as panel.strake. The section is captured by reference, so a call after a
  // click sees the new position.
  const auto at = [&section] {
    return std::to_string(section.CurPanel) + "." + std::to_string(section.Panels[static_cast<std::size_t>(section.CurPanel)].CurStrake);
  };

  // The position is written straight into the section record, which is where the buttons read it
  // and leave the next one.
  section.CurPanel = 1;
  section.Panels[1].CurStrake = 1;
  next->click();
  EXPECT_EQ(at(), "1.2");
  EXPECT_EQ(label->text(), "Strake 2");
  next->click();
  EXPECT_EQ(at(), "3.1") << "panel 2 has no strake";
  // The label numbers the strakes through the whole section: the first of panel 3 comes after the
  // two of panel 1 and none of panel 2, hence 3, and the third is 5.
  EXPECT_EQ(label->text(), "Strake 3");
  section.Panels[3].CurStrake = 3;
  next->click();
  EXPECT_EQ(at(), "1.1") << "last strake of the last panel with strakes wraps";
  previous->click();
  EXPECT_EQ(at(), "3.3") << "strake 1 of panel 1 wraps to the last strake";
  EXPECT_EQ(label->text(), "Strake 5");
  previous->click();
  EXPECT_EQ(at(), "3.2");
  section.Panels[3].CurStrake = 1;
  previous->click();
  EXPECT_EQ(at(), "1.2");

  // Back to the standard view: no strake named.
  find<QRadioButton>("OP_Epp_0")->click();
  EXPECT_EQ(label->text(), "");
  EXPECT_FALSE(next->isEnabled());
}

TEST_F(RatioWindowTest, ToLastPanelStrakeOfLastPanel)
{
  // A last panel with strakes: Next on its last strake goes to panel 1.
  SectionRecord& section = Kespul::state().Section;
  // With a strake in panel 4 the last panel is no longer skipped, so the wrap happens at the very
  // end of the list in both directions.
  section.Panels[4].NStrake = 1;
  run({4});
  open();
  section.CurPanel = 4;
  section.Panels[4].CurStrake = 1;
  // The argument matches the suffix of the buttons: 1 steps forward, 0 back. The step works
  // without the detailed view having been chosen.
  window->stepStrake(1);
  EXPECT_EQ(section.CurPanel, 1);
  EXPECT_EQ(section.Panels[1].CurStrake, 1);
  window->stepStrake(0);
  EXPECT_EQ(section.CurPanel, 4);
  EXPECT_EQ(section.Panels[4].CurStrake, 1);
}

TEST_F(RatioWindowTest, NothingWhileBusy)
{
  run({4});
  open();
  // Both the signal of the list and the direct call meet the busy flag. Had either been handled,
  // group 3 would have set RatioTransverseMode.
  Kespul::setBusy(true);
  find<QComboBox>("CB_Ratio")->setCurrentIndex(3);
  window->groupChanged();
  Kespul::setBusy(false);
  EXPECT_FALSE(Kespul::state().RatioTransverseMode);
}
} // namespace
