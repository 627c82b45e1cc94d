/*
 * Drives the dialog that chooses and launches a section's calculations, with its widgets set and
 * clicked by code instead of a user. Each test first loads a section into the one global program
 * state and then builds the dialog, because the dialog takes its survey mode, ship length and
 * lists from there. The results are read back from the widgets, from the recorded message boxes,
 * and from the run options and results in the global state. Because that state outlives a test,
 * the fixture resets it before and after each one and works on a scratch copy of the example
 * database.
 */
#include "FIke2.h"
#include "FM_Prerun.h"
#include "FiBSD2000.h"
#include "KespulState.h"
#include "MCCComp.h"
#include "MCompute.h"
#include "MHyperShared.h"
#include "OffscreenApplication.h"
#include "ScratchDir.h"
#include "TheMain.h"
#include "WinPrompts.h"
#include "ZqInput.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <QScreen>
#include <gtest/gtest.h>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {
// Reads in binary mode so that the "\r\n" line ends arrive unchanged: makeItemTwoSurvey searches
// for them, and the database comparison after a run is byte for byte. A file that cannot be opened
// gives an empty string, not an error.
std::string prerunFileBytes(const std::filesystem::path& path)
{
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The program's state after its start on a copy of the example database,
// with section `item` loaded as the program loads it; boxes scripted.
class PrerunDialogTest : public ::testing::Test
{
protected:
  // The application must exist before any widget is built. The global state is reset before the
  // program is wired, so that nothing an earlier test set is carried over.
  void SetUp() override
  {
    ensureApplication();
    // Without an overwrite option copy_file throws when the target exists, so each test needs a
    // scratch folder that does not hold the database yet.
    std::filesystem::copy_file(std::string(VH_EXAMPLES_DIR) + "/bulk_carrier.ke2", database());
    Kespul::resetForTest();
    // An empty function in place of the modal loop: a dialog shown through this service returns at
    // once instead of waiting for a user.
    Kespul::services().ShowModal = [](QDialog&) {};
    MHyperShared::ResetMainWindow();
    TheMain::Wire();
    prompts = std::make_unique<WinPrompts::ScriptedPrompts>();
  }
  // The reverse of SetUp. The scripted prompts outlive TheMain::End, so that a box raised while
  // the program ends still finds them.
  void TearDown() override
  {
    TheMain::End();
    prompts.reset();
    MHyperShared::ResetMainWindow();
    Kespul::resetForTest();
  }

  std::filesystem::path database() const { return scratch / "bulk_carrier.ke2"; }

  // With state 0 the section keeps the state type of the database; another value replaces it in
  // memory after the geometry is computed, and the file is not changed. So load(1, 3) gives item 1
  // as a survey section, while the same item read again from the file is still as built.
  void load(int item, int state = 0)
  {
    Kespul::State& s = Kespul::state();
    KespRule::InitialiseGlobales(s.Engine, false, false);
    s.Engine.TempFolder = scratch.path().string() + "/";
    s.Engine.DataFolder = std::string(VH_BULB_TABLE_DIR) + "/";
    s.DatabasePath = database().string();
    // ComputeSection takes s.Bsd as an input, so this must be read before the section is computed.
    FiBSD2000::ReadBsdFromDatabase(s.DatabasePath, s.Bsd);
    bool quiet = true;
    FIke2::ReadSection(s.DatabasePath, item, s.Section, true, quiet);
    MCompute::ComputeSection(s.Section, s.Bsd);
    MCCComp::ComputeCompartments(s.Section, true);
    if (state != 0)
      s.Section.Main.StateType = state;
    // Boxes raised by the loading are dropped, so that a test can count those of the dialog alone.
    // A test that loads again in a loop loses the messages of the round before.
    prompts->messages.clear();
  }

  std::vector<std::string> messageTexts() const
  {
    std::vector<std::string> texts;
    for (const WinPrompts::Message& m : prompts->messages)
      texts.push_back(m.text);
    return texts;
  }

  // Selects the section of that item number in the reference list.
  static void chooseReference(FM_Prerun& dialog, int item)
  {
    // The rows carry the item number as data, so the choice does not depend on their order.
    // findData gives -1 for an item not in the list; the assertion then leaves this helper, but
    // the calling test goes on.
    const int row = dialog.CB_Reassess->findData(item);
    ASSERT_GE(row, 0) << "item " << item;
    dialog.CB_Reassess->setCurrentIndex(row);
  }

  // The database with section item 2 made a survey section.
  void makeItemTwoSurvey() const
  {
    // The section's name is found first and the state record is searched from there, because the
    // same bytes may occur earlier for another section. The new record is as long as the old one,
    // so nothing behind it in the file shifts. Call this before load, which reads the file.
    std::string text = prerunFileBytes(database());
    const std::size_t name = text.find("Frame 129, hold No.5");
    ASSERT_NE(name, std::string::npos);
    const std::string state = "\r\n 1 \t 1 \r\n";
    const std::size_t at = text.find(state, name);
    ASSERT_NE(at, std::string::npos);
    text.replace(at, state.size(), "\r\n 3 \t 1 \r\n");
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // anything reads it.
    std::ofstream(database(), std::ios::binary | std::ios::trunc) << text;
  }

  ScratchDir scratch;
  std::unique_ptr<WinPrompts::ScriptedPrompts> prompts;
};

TEST_F(PrerunDialogTest, OpensWithTheStartUpChoicesOnTheComputePanel)
{
  load(1);
  FM_Prerun dialog;
  EXPECT_EQ(dialog.windowTitle(), "Compute section");
  EXPECT_FALSE(dialog.corrodedMode());
  EXPECT_TRUE(dialog.longShip());
  // The dialog is not shown here, so isVisible would be false for every child. isVisibleTo tells
  // whether the panel would appear if the dialog were shown.
  EXPECT_FALSE(dialog.Pan_Reassess->isVisibleTo(&dialog));
  EXPECT_TRUE(dialog.Pan_Compute->isVisibleTo(&dialog));
  // isHidden looks at the box itself, so the answer does not depend on which options tab is in
  // front.
  EXPECT_TRUE(dialog.OP_Options[4]->isHidden());
  EXPECT_FALSE(dialog.OP_Options[3]->isHidden());
  EXPECT_EQ(dialog.LB_RuleEdition->text(), "Pelk Rules 2001");
  // The as-built label highlighted: title-bar colours.
  EXPECT_NE(dialog.LB_Corroded[0]->palette().color(QPalette::Window), dialog.LB_Corroded[1]->palette().color(QPalette::Window));
  EXPECT_TRUE(dialog.BT_Compute->isDefault());
  // The form is as high as the compute panel and its labels.
  EXPECT_GE(dialog.height(), dialog.Pan_Compute->sizeHint().height());
  EXPECT_LT(dialog.height(), dialog.Pan_Compute->sizeHint().height() + 120);

  EXPECT_TRUE(dialog.OP_Geopro->isChecked());
  EXPECT_TRUE(dialog.OP_HGS[0]->isChecked());
  EXPECT_TRUE(dialog.OP_HGS[1]->isChecked());
  EXPECT_FALSE(dialog.OP_HGS[2]->isChecked());
  EXPECT_TRUE(dialog.OP_HS[0]->isChecked());
  EXPECT_TRUE(dialog.OP_HS[1]->isChecked()); // always offered
  EXPECT_FALSE(dialog.OP_HS[2]->isChecked());
  EXPECT_EQ(dialog.CB_Options[1]->currentText(), "All cases");
  EXPECT_EQ(dialog.CB_Options[2]->currentText(), "Standard control");
  EXPECT_EQ(dialog.CB_Options[3]->currentText(), "Fixed horizontal/vertical curvatures ratio");
  // Ultimate strength not chosen: its options wait.
  EXPECT_FALSE(dialog.OP_Options[2]->isEnabled());
  EXPECT_FALSE(dialog.CB_Options[2]->isEnabled());
  // A torsion model in the database: the torque option offered, the
  // model list waiting for it.
  EXPECT_TRUE(dialog.OP_Options[1]->isEnabled());
  EXPECT_FALSE(dialog.CB_Options[0]->isEnabled());
  // The list carries the model's number as data, not its row. It is this 3 that a run with the
  // torque option stores as DaririvModel.
  EXPECT_EQ(dialog.CB_Options[0]->currentData().toInt(), 3);
  EXPECT_EQ(dialog.TAB_Options->currentIndex(), 0);
}

TEST_F(PrerunDialogTest, CheckBoxesCascade)
{
  load(1);
  FM_Prerun dialog;
  dialog.OP_HGS[2]->setChecked(true);
  dialog.OP_HS[2]->setChecked(true);
  dialog.OP_Misc[0]->setChecked(true);

  // Clearing the hull girder loads clears what builds on them.
  dialog.OP_HGS[0]->setChecked(false);
  EXPECT_FALSE(dialog.OP_HGS[1]->isChecked());
  EXPECT_FALSE(dialog.OP_HGS[2]->isChecked());
  EXPECT_FALSE(dialog.OP_HS[0]->isChecked());
  EXPECT_FALSE(dialog.OP_HS[2]->isChecked());
  EXPECT_FALSE(dialog.OP_Misc[0]->isChecked()); // through the plating
  // This box can stand checked while the loads are cleared. It brings the loads back when it
  // changes from clear to checked, not by merely being checked.
  EXPECT_TRUE(dialog.OP_HS[1]->isChecked());
  EXPECT_TRUE(dialog.OP_Geopro->isChecked());
  EXPECT_FALSE(dialog.OP_Options[1]->isEnabled());
  EXPECT_FALSE(dialog.CB_Options[0]->isEnabled());

  // Transverse stiffeners checked again re-check the loads and, through
  // them, the geometric properties.
  dialog.OP_Geopro->setChecked(false);
  EXPECT_FALSE(dialog.OP_Geopro->isChecked());
  // The box is still checked here, so it is cleared first: setChecked(true) on a checked box is no
  // change, sends no toggled signal and would start no cascade.
  dialog.OP_HS[1]->setChecked(false);
  EXPECT_FALSE(dialog.OP_HGS[0]->isChecked());
  dialog.OP_HS[1]->setChecked(true);
  EXPECT_TRUE(dialog.OP_HGS[0]->isChecked());
  EXPECT_TRUE(dialog.OP_Geopro->isChecked());
  EXPECT_TRUE(dialog.OP_Options[1]->isEnabled());

  // Clearing the geometric properties clears the loads; their cascade
  // keeps the transverse stiffeners checked.
  dialog.OP_Geopro->setChecked(false);
  EXPECT_FALSE(dialog.OP_HGS[0]->isChecked());
  EXPECT_TRUE(dialog.OP_HS[1]->isChecked());

  // Replacement thickness needs the plating.
  dialog.OP_Misc[0]->setChecked(true);
  // These three were clear before, so the one check has passed in turn through the plating, the
  // loads and the geometric properties.
  EXPECT_TRUE(dialog.OP_HS[0]->isChecked());
  EXPECT_TRUE(dialog.OP_HGS[0]->isChecked());
  EXPECT_TRUE(dialog.OP_Geopro->isChecked());

  // The load cases follow the local criteria.
  dialog.OP_HS[0]->setChecked(false);
  // The list is disabled once both boxes are clear; checking one of them is enough to enable it
  // again.
  dialog.OP_HS[1]->setChecked(false);
  EXPECT_FALSE(dialog.CB_Options[1]->isEnabled());
  dialog.OP_HS[1]->setChecked(true);
  EXPECT_TRUE(dialog.CB_Options[1]->isEnabled());
}

TEST_F(PrerunDialogTest, DesignShearOptionOnlyForALongShipWithYieldingOrLocalCriteria)
{
  load(1);
  {
    // This dialog ends with the block. The ship length is changed after it, and a second dialog is
    // built to take up the new value.
    FM_Prerun dialog;
    ASSERT_TRUE(dialog.longShip());
    // The start-up chose the design shear force; the dialog offers it unchecked.
    EXPECT_FALSE(dialog.OP_Options[0]->isChecked());
    EXPECT_TRUE(dialog.OP_Options[0]->isEnabled());
    dialog.OP_HS[0]->setChecked(false);
    dialog.OP_HS[1]->setChecked(false);
    EXPECT_TRUE(dialog.OP_Options[0]->isEnabled()); // yielding still checked
    // Now yielding, plating and transverse stiffeners are all clear, which disables the option;
    // yielding alone is enough to bring it back.
    dialog.OP_HGS[1]->setChecked(false);
    EXPECT_FALSE(dialog.OP_Options[0]->isEnabled());
    dialog.OP_HGS[1]->setChecked(true);
    EXPECT_TRUE(dialog.OP_Options[0]->isEnabled());
  }
  Kespul::state().Bsd.Sd[1] = 60.0f; // below the long-ship length
  FM_Prerun dialog;
  ASSERT_FALSE(dialog.longShip());
  EXPECT_FALSE(dialog.OP_Options[0]->isEnabled());
  for (QCheckBox* box : {dialog.OP_HGS[1], dialog.OP_HS[0], dialog.OP_HS[1]}) {
    // Clearing and checking makes two real changes, so the handler of each box runs with the box
    // checked. For a short ship none of them may enable the option.
    box->setChecked(false);
    box->setChecked(true);
    EXPECT_FALSE(dialog.OP_Options[0]->isEnabled()) << box->objectName().toStdString();
  }
  // Checked but disabled does not count.
  dialog.OP_Options[0]->setChecked(true);
  dialog.OP_HS[0]->setChecked(false); // no run wanted: only the options are read
  prompts->answers.clear();
  dialog.BT_Compute->setEnabled(true);
  Kespul::state().Section.NPanels = 0; // stop before any run
  dialog.BT_Compute_Click();
  EXPECT_FALSE(Kespul::state().Engine.Run.Options.UseDesignShear);
}

TEST_F(PrerunDialogTest, RuleCalculationFixesTheUltimateOptions)
{
  load(1);
  FM_Prerun dialog;
  dialog.OP_HGS[2]->setChecked(true);
  EXPECT_TRUE(dialog.OP_Options[2]->isEnabled());
  EXPECT_TRUE(dialog.CB_Options[2]->isEnabled());
  // The options are given values of their own first. Otherwise the checks below could not tell a
  // reset from defaults that were left alone.
  dialog.CB_Options[2]->setCurrentIndex(3);
  dialog.CB_Options[3]->setCurrentIndex(0);
  dialog.FTX_Options->setValue(1.5);
  dialog.OP_Options[3]->setChecked(true);

  dialog.OP_Options[2]->setChecked(true);
  EXPECT_EQ(dialog.CB_Options[2]->currentText(), "Standard control");
  EXPECT_EQ(dialog.CB_Options[3]->currentText(), "Fixed horizontal/vertical curvatures ratio");
  EXPECT_DOUBLE_EQ(dialog.FTX_Options->value(), 0.0);
  EXPECT_FALSE(dialog.OP_Options[3]->isChecked());
  for (QWidget* w : {static_cast<QWidget*>(dialog.CB_Options[2]), static_cast<QWidget*>(dialog.CB_Options[3]),
                     static_cast<QWidget*>(dialog.FTX_Options), static_cast<QWidget*>(dialog.OP_Options[3])})
    EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();

  // Two conditions free these options: the ultimate strength check is chosen and its rule
  // calculation is not. Clearing the first also disables the box of the second.
  dialog.OP_Options[2]->setChecked(false);
  EXPECT_TRUE(dialog.CB_Options[2]->isEnabled());
  dialog.OP_HGS[2]->setChecked(false);
  EXPECT_FALSE(dialog.CB_Options[2]->isEnabled());
  EXPECT_FALSE(dialog.OP_Options[2]->isEnabled());
}

TEST_F(PrerunDialogTest, DesignShearAndTorsionChecksBothWarnAndKeepTheDialog)
{
  load(1);
  Kespul::State& s = Kespul::state();
  // A value of 0 counts as not entered, and this is what the shear warning reports.
  s.Section.Main.ShearStrength[1] = 0.0f;
  {
    FM_Prerun dialog;
    dialog.OP_Options[0]->setChecked(true);
    // The handler is called directly, as click() does nothing on a disabled button.
    dialog.BT_Compute_Click();
    EXPECT_EQ(messageTexts(), std::vector<std::string>{"You have to enter a value of design still water shear force in the main section data"});
    EXPECT_FALSE(s.Engine.Run.Options.GrossGeometryDone);
    // A QDialog starts with result 0, which is also QDialog::Rejected, so this says that the
    // dialog was not accepted.
    EXPECT_EQ(dialog.result(), 0);
  }
  // The torsion model of the example has results: a list without a
  // selection asks for model 0, which the reader cannot find.
  prompts->messages.clear();
  FM_Prerun dialog;
  dialog.OP_Options[0]->setChecked(true);
  dialog.OP_Options[1]->setChecked(true);
  // Row -1 has no data, and an empty QVariant reads as the integer 0; this is how model 0 comes to
  // be asked for.
  dialog.CB_Options[0]->setCurrentIndex(-1);
  dialog.BT_Compute_Click();
  const std::vector<std::string> texts = messageTexts();
  // The shear warning comes first, then the reader's message and the dialog's own on torsion.
  // Three boxes show that a failed shear check does not keep the torsion check from running.
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_EQ(texts[0], "You have to enter a value of design still water shear force in the main section data");
  EXPECT_NE(texts[1].find("Can not find Daririv 0"), std::string::npos) << texts[1];
  EXPECT_EQ(texts[2], "The model for torsion you selected doesn't have any result saved");
  EXPECT_EQ(s.Engine.Run.Options.DaririvModel, 0);
  EXPECT_FALSE(s.Engine.Run.Options.GrossGeometryDone);
}

TEST_F(PrerunDialogTest, SingleNodePanelsAreListedAndNothingRuns)
{
  load(1);
  Kespul::State& s = Kespul::state();
  // Guards the index 7 used below. Panels count from 1, so the index is also the number shown to
  // the user.
  ASSERT_GE(s.Section.NPanels, 7);
  for (int p : {2, 5, 7})
    s.Section.Panels[static_cast<std::size_t>(p)].Nnode = 1;
  std::vector<int> panels;
  // Returns whether any such panel exists and fills the list with the numbers in rising order. One
  // node in panels 2, 5 and 7 gives true and {2, 5, 7}, which the box shows as "2, 5, 7".
  EXPECT_TRUE(FM_Prerun::FindSingleNodePanels(s.Section, panels));
  EXPECT_EQ(panels, (std::vector<int>{2, 5, 7}));

  FM_Prerun dialog;
  dialog.BT_Compute_Click();
  ASSERT_EQ(prompts->messages.size(), 1u);
  const std::string& text = prompts->messages[0].text;
  EXPECT_NE(text.find("To launch calculation you have first to modify following data:"), std::string::npos) << text;
  const std::string tail = "Panel having only one node: 2, 5, 7";
  ASSERT_GE(text.size(), tail.size());
  // The end of the text is compared, not just searched for, so a separator left after the last
  // panel number would fail.
  EXPECT_EQ(text.substr(text.size() - tail.size()), tail);
  EXPECT_FALSE(s.Engine.Run.Options.GrossGeometryDone);
  EXPECT_EQ(dialog.result(), 0);
}

TEST_F(PrerunDialogTest, SectionWithoutPanelsIsNotRun)
{
  load(99); // beyond the database's items: an empty section
  Kespul::State& s = Kespul::state();
  ASSERT_EQ(s.Section.NPanels, 0);
  FM_Prerun dialog;
  // Cleared after the dialog is built, so that the one message counted below is the click's.
  prompts->messages.clear();
  dialog.BT_Compute_Click();
  ASSERT_EQ(prompts->messages.size(), 1u);
  EXPECT_NE(prompts->messages[0].text.find("nothing to compute"), std::string::npos);
  EXPECT_FALSE(s.Engine.Run.Options.GrossGeometryDone);
  std::vector<int> panels;
  EXPECT_FALSE(FM_Prerun::FindSingleNodePanels(s.Section, panels));
}

TEST_F(PrerunDialogTest, NetScantlingStepsDroppedWithoutCompartments)
{
  struct Case
  {
    const char* what;
    std::vector<int> chosen;
    int compartments;
    std::vector<int> dropped;
  };
  // Flags 4 to 8 stand for steps that need net thicknesses, and so compartments; 1 to 3 and 9 do
  // not. Without compartments {1, 2, 4, 5, 7} loses 4, 5 and 7 and keeps 1 and 2; with three
  // compartments 4, 5 and 7 all stay.
  const Case cases[] = {
    {"no compartments", {1, 2, 4, 5, 7}, 0, {4, 5, 7}},
    {"all net steps", {4, 5, 6, 7, 8, 9}, 0, {4, 5, 6, 7, 8}},
    {"compartments defined", {4, 5, 7}, 3, {}},
    {"no net step chosen", {1, 2, 3, 9}, 0, {}},
  };
  for (const Case& c : cases) {
    SectionRecord section;
    section.NComp = static_cast<std::int16_t>(c.compartments);
    KespRule::RuleRunResults run;
    for (int k : c.chosen)
      run.Options.RunFlags[static_cast<std::size_t>(k)] = true;
    // A copy, since the call changes the flags in run itself.
    const auto before = run.Options.RunFlags;
    std::vector<int> codes;
    EXPECT_EQ(FM_Prerun::DropNetScantlingSteps(section, run, codes), !c.dropped.empty()) << c.what;
    EXPECT_EQ(codes, c.dropped) << c.what;
    // Each flag must equal its old value unless it was reported as dropped. This also catches a
    // flag that was set, or cleared without being reported.
    for (int k = 1; k <= 10; ++k) {
      const bool wasDropped = std::find(c.dropped.begin(), c.dropped.end(), k) != c.dropped.end();
      EXPECT_EQ(run.Options.RunFlags[static_cast<std::size_t>(k)], before[static_cast<std::size_t>(k)] && !wasDropped) << c.what << " flag " << k;
    }
  }
}

TEST_F(PrerunDialogTest, DroppedStepsMessageFollowsTheGrossScantlingChoice)
{
  // The box shows each "²" as a line break.
  const std::string head = "As compartments have not been defined, net thicknesses cannot be evaluated.\r \rThe following calculations will not be performed:\r";
  struct Case
  {
    bool gross;
    std::string text;
    bool ultimateKept;
  };
  // With gross scantling the ultimate strength check needs no net thickness, so flag 4 stays and
  // flag 7 alone is dropped. Without it both go, and the box names both in flag order.
  const Case cases[] = {
    {true, head + "\r- Structural details (fatigue)", true},
    {false, head + "\r- Ultimate strength check\r- Structural details (fatigue)", false},
  };
  for (const Case& c : cases) {
    // Loaded anew for each case, because the click below runs the engine and leaves its options
    // and results in the global state.
    load(1);
    Kespul::State& s = Kespul::state();
    s.Section.NComp = 0;
    FM_Prerun dialog;
    // The other local criteria and yielding are cleared, so that the box has just the ultimate
    // strength check and the structural details to name.
    dialog.OP_HS[0]->setChecked(false);
    dialog.OP_HS[1]->setChecked(false);
    dialog.OP_HGS[1]->setChecked(false);
    dialog.OP_HGS[2]->setChecked(true);
    dialog.OP_HS[2]->setChecked(true);
    dialog.OP_Options[3]->setChecked(c.gross);
    dialog.BT_Compute_Click();
    ASSERT_FALSE(prompts->messages.empty());
    EXPECT_EQ(prompts->messages[0].text, c.text) << "gross " << c.gross;
    const KespRule::RunOptions& options = s.Engine.Run.Options;
    EXPECT_EQ(options.RunFlags[4], c.ultimateKept);
    EXPECT_FALSE(options.RunFlags[7]);
    EXPECT_EQ(options.UltimateStrengthDone, c.ultimateKept) << "gross " << c.gross;
    EXPECT_TRUE(options.HullGirderDone);
    // Dropping steps is a warning, not a refusal: what is left is run and the dialog is accepted.
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
  }
}

TEST_F(PrerunDialogTest, ComputeRunsTheEngineAndLeavesTheDatabaseAlone)
{
  load(1);
  const std::string before = prerunFileBytes(database());
  Kespul::State& s = Kespul::state();
  const std::string sectionName = s.Section.Main.Name;
  FM_Prerun dialog;
  // Plating only, with what it needs: geometric properties and loads.
  dialog.OP_HGS[1]->setChecked(false);
  dialog.OP_HS[1]->setChecked(false);
  ASSERT_TRUE(dialog.OP_HS[0]->isChecked());
  dialog.BT_Compute_Click();

  const KespRule::RunOptions& options = s.Engine.Run.Options;
  // Flag 1 is the geometric properties, 2 the hull girder loads and 5 the plating. The other six
  // must be off, so a box cleared above may not come back through a cascade.
  for (int k = 1; k <= 9; ++k)
    EXPECT_EQ(options.RunFlags[static_cast<std::size_t>(k)], k == 1 || k == 2 || k == 5) << "flag " << k;
  EXPECT_EQ(options.RunKind, 1);
  EXPECT_FALSE(options.FullReassessment);
  EXPECT_TRUE(options.GrossGeometryDone);
  EXPECT_TRUE(options.HullGirderDone);
  EXPECT_TRUE(options.EppDone);
  EXPECT_FALSE(options.UltimateStrengthDone);
  EXPECT_EQ(s.Engine.UltOptions.Solution, 2);
  EXPECT_EQ(s.Engine.UltOptions.MomentOption, 5);
  // The section is the program's again, the engine's empty.
  EXPECT_EQ(s.Section.Main.Name, sectionName);
  EXPECT_TRUE(s.Engine.Section.Panels.empty());
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(prerunFileBytes(database()), before);
}

// A survey section is handled in two steps. BT_OK disables the reassessment panel and shows the
// compute panel; BT_Cancel goes back one step; BT_CancelReassess closes the dialog.
TEST_F(PrerunDialogTest, SurveySectionOpensOnTheReassessmentPanel)
{
  load(1, 3);
  FM_Prerun dialog;
  ASSERT_TRUE(dialog.corrodedMode());
  EXPECT_TRUE(dialog.Pan_Reassess->isVisibleTo(&dialog));
  EXPECT_TRUE(dialog.Pan_Reassess->isEnabled());
  EXPECT_FALSE(dialog.Pan_Compute->isVisibleTo(&dialog));
  EXPECT_TRUE(dialog.BT_OK->isDefault());
  EXPECT_FALSE(dialog.OP_HS[2]->isEnabled());
  EXPECT_FALSE(dialog.OP_Misc[0]->isEnabled());
  EXPECT_EQ(dialog.OP_Misc[1]->text(), "&Shear (measured scantling)");
  EXPECT_FALSE(dialog.OP_Options[4]->isHidden());
  EXPECT_TRUE(dialog.OP_Options[3]->isHidden());
  // No reference is preselected although the list is filled, so a full reassessment needs a
  // deliberate choice.
  EXPECT_EQ(dialog.CB_Reassess->currentIndex(), -1);
  EXPECT_GE(dialog.CB_Reassess->findData(2), 0);

  // The partial calculation needs no reference: nothing is read.
  dialog.OP_Reassess[1]->setChecked(true);
  dialog.BT_OK->click();
  EXPECT_TRUE(prompts->messages.empty());
  EXPECT_TRUE(dialog.Pan_Compute->isVisibleTo(&dialog));
  EXPECT_FALSE(dialog.Pan_Reassess->isEnabled());
  EXPECT_TRUE(dialog.BT_Compute->isDefault());
  EXPECT_EQ(Kespul::state().Engine.Reference.NPanels, 0);

  // Cancel goes back to the reassessment panel; its own cancel closes.
  dialog.BT_Cancel->click();
  EXPECT_EQ(dialog.result(), 0);
  dialog.BT_CancelReassess->click();
  EXPECT_EQ(dialog.result(), QDialog::Rejected);
}

TEST_F(PrerunDialogTest, TheDialogGrownByTheComputePanelStaysOnTheScreen)
{
  load(1, 3);
  FM_Prerun dialog;
  // Shown for real, unlike in the other tests, because the frame and the position on the screen
  // are what is measured.
  dialog.show();
  const QRect screen = dialog.screen()->availableGeometry();
  // Placed where the reassessment panel alone fits, the grown dialog's
  // buttons would not.
  dialog.move(screen.right() - dialog.width(), screen.bottom() - dialog.frameGeometry().height());
  dialog.OP_Reassess[1]->setChecked(true);
  dialog.BT_OK->click();
  ASSERT_TRUE(dialog.Pan_Compute->isVisibleTo(&dialog));
  // Centred again at its new size; along a side where it is larger than
  // the screen (the test screen is small) its upper left corner stays on
  // the screen, so that its title bar can be reached.
  const QRect frame = dialog.frameGeometry();
  // Width and height are judged separately, so the dialog may be centred one way and held at the
  // edge the other. A frame 700 high centred on a screen 600 high would start 50 above it; its top
  // is put at the screen's top instead. The tolerance of 2 pixels takes up rounding.
  if (frame.width() <= screen.width())
    EXPECT_NEAR(frame.center().x(), screen.center().x(), 2);
  else
    EXPECT_EQ(frame.left(), screen.left());
  if (frame.height() <= screen.height())
    EXPECT_NEAR(frame.center().y(), screen.center().y(), 2);
  else
    EXPECT_EQ(frame.top(), screen.top());
}

TEST_F(PrerunDialogTest, CancelOfTheComputePanelGoesBackToTheReassessment)
{
  load(1, 3);
  FM_Prerun dialog;
  dialog.OP_Reassess[1]->setChecked(true);
  dialog.BT_OK->click();
  dialog.BT_Cancel->click();
  EXPECT_FALSE(dialog.Pan_Compute->isVisibleTo(&dialog));
  // Enabled again, so that another kind of reassessment or another reference can be chosen.
  EXPECT_TRUE(dialog.Pan_Reassess->isEnabled());
  EXPECT_EQ(dialog.result(), 0);
  dialog.BT_CancelReassess->click();
  EXPECT_EQ(dialog.result(), QDialog::Rejected);
}

TEST_F(PrerunDialogTest, FullReassessmentNeedsAMatchingAsBuiltReference)
{
  makeItemTwoSurvey();
  struct Case
  {
    const char* what;
    int item; // 0: none chosen
    bool surveyDatabase;
    std::string message; // the start of the warning; empty: none
    bool proceeds;
  };
  // The order counts: the last case copies the original database over the one with the survey
  // section, and nothing makes item 2 a survey again. A new case that needs the survey database
  // must stand before it.
  const Case cases[] = {
    {"nothing chosen", 0, true, "You must choose an as built section for full calculation", false},
    {"a survey section", 2, true, "You must choose an as built section for full calculation", false},
    {"the as-built section itself", 1, true, "", true},
    {"another as-built section", 2, false, "Differences between ", false},
  };
  for (const Case& c : cases) {
    if (!c.surveyDatabase)
      std::filesystem::copy_file(std::string(VH_EXAMPLES_DIR) + "/bulk_carrier.ke2", database(), std::filesystem::copy_options::overwrite_existing);
    load(1, 3);
    FM_Prerun dialog;
    if (c.item != 0)
      chooseReference(dialog, c.item);
    dialog.BT_OK->click();
    if (c.message.empty()) {
      EXPECT_TRUE(prompts->messages.empty()) << c.what << ": " << messageTexts().front();
    } else {
      ASSERT_EQ(prompts->messages.size(), 1u) << c.what;
      // Just the start is compared, as the rest of the differences message depends on the two
      // sections.
      EXPECT_EQ(prompts->messages[0].text.substr(0, c.message.size()), c.message) << c.what;
    }
    EXPECT_EQ(dialog.Pan_Compute->isVisibleTo(&dialog), c.proceeds) << c.what;
    EXPECT_EQ(dialog.Pan_Reassess->isEnabled(), !c.proceeds) << c.what;
    // The reference is kept only when it can serve.
    EXPECT_EQ(Kespul::state().Engine.Reference.NPanels != 0, c.proceeds) << c.what;
    if (c.proceeds) {
      EXPECT_EQ(Kespul::state().Engine.Reference.NPanels, Kespul::state().Section.NPanels);
      // The section in use was made a survey in memory, but the reference is read from the file,
      // where item 1 is still as built.
      EXPECT_EQ(Kespul::state().Engine.Reference.Main.StateType, 1);
    }
    // Emptied by hand, so that the next case's check of the reference sees its own result and not
    // this one.
    Kespul::state().Engine.Reference = SectionRecord{};
  }
}

TEST_F(PrerunDialogTest, SurveyComputeChoosesTheCorrodedRunKind)
{
  load(1, 3);
  FM_Prerun dialog;
  // OP_Reassess[1] is left alone, so this is a full reassessment and BT_OK would refuse to go on
  // without a reference.
  chooseReference(dialog, 1);
  dialog.OP_Options[4]->setChecked(true); // "Vodu class"
  dialog.BT_OK->click();
  ASSERT_TRUE(dialog.Pan_Compute->isVisibleTo(&dialog));
  dialog.OP_HGS[1]->setChecked(false);
  dialog.OP_HS[1]->setChecked(false);
  dialog.BT_Compute->click();
  const KespRule::RunOptions& options = Kespul::state().Engine.Run.Options;
  // An as-built run has kind 1; here the survey mode and the box checked above lead to kind 3.
  EXPECT_EQ(options.RunKind, 3);
  EXPECT_TRUE(options.FullReassessment);
  EXPECT_TRUE(options.HullGirderDone);
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST_F(PrerunDialogTest, TorqueStressWithASavedTorsionModelRuns)
{
  load(1);
  FM_Prerun dialog;
  dialog.OP_HS[0]->setChecked(false);
  dialog.OP_HS[1]->setChecked(false);
  dialog.OP_Options[1]->setChecked(true);
  EXPECT_TRUE(dialog.CB_Options[0]->isEnabled());
  dialog.BT_Compute_Click();
  const KespRule::RunOptions& options = Kespul::state().Engine.Run.Options;
  EXPECT_TRUE(options.UseDaririvResults);
  EXPECT_EQ(options.DaririvModel, 3);
  // Other boxes are allowed; what must not appear is a complaint about the torsion model, as the
  // selected one has saved results.
  for (const std::string& text : messageTexts())
    EXPECT_EQ(text.find("torsion"), std::string::npos) << text;
  EXPECT_TRUE(options.HullGirderDone);
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST_F(PrerunDialogTest, CancelClosesANonSurveyDialogWithoutRunning)
{
  load(1);
  FM_Prerun dialog;
  dialog.BT_Cancel->click();
  EXPECT_EQ(dialog.result(), QDialog::Rejected);
  EXPECT_FALSE(Kespul::state().Engine.Run.Options.GrossGeometryDone);
}
} // namespace

// The shear stresses are the shear flow under the hull girder's shear
// forces: "Shear (gross scantling)" chosen alone brings the hull girder
// loads (and the geometric properties) with it, so that the run shows
// stresses, not the 0 of forces never computed; clearing the loads clears
// it.
TEST_F(PrerunDialogTest, ShearAloneBringsTheHullGirderLoads)
{
  load(1);
  FM_Prerun dialog;
  dialog.OP_Geopro->setChecked(false);
  // Cleared after the geometric properties, not before: clearing those clears the loads, and this
  // in turn checks the transverse stiffeners.
  for (QCheckBox* box : {dialog.OP_HS[0], dialog.OP_HS[1], dialog.OP_HS[2], dialog.OP_Misc[0], dialog.OP_Misc[1]})
    box->setChecked(false);
  // The starting point of the test: were the loads still checked, the next step would prove
  // nothing.
  ASSERT_FALSE(dialog.OP_HGS[0]->isChecked());
  dialog.OP_Misc[1]->setChecked(true);
  EXPECT_TRUE(dialog.OP_HGS[0]->isChecked());
  EXPECT_TRUE(dialog.OP_Geopro->isChecked());
  dialog.OP_HGS[0]->setChecked(false);
  EXPECT_FALSE(dialog.OP_Misc[1]->isChecked());

  dialog.OP_HS[1]->setChecked(false); // which clearing the loads checks
  dialog.OP_Misc[1]->setChecked(true);
  dialog.BT_Compute_Click();
  const KespRule::RunOptions& options = Kespul::state().Engine.Run.Options;
  // Flag 9 is the shear step; 1 and 2 came with it through the cascade, and no other step may run.
  for (int k = 1; k <= 9; ++k)
    EXPECT_EQ(options.RunFlags[static_cast<std::size_t>(k)], k == 1 || k == 2 || k == 9) << "flag " << k;
  EXPECT_TRUE(options.GrossShearDone);
  EXPECT_TRUE(options.HullGirderLoadsDone);
  const HullGirderResults& loads = Kespul::state().Engine.Run.Global.Loads;
  EXPECT_NE(loads.WaveShearSection[1], 0.0f) << "the shear forces the stresses rest on";
}
