// The main window's save commands and the save question of Quit, and the
// calculation started from the objects toolbar.

#include "DaririvMainTest.h"
#include "DaririvProgram.h"
#include "FIke2.h"
#include "FM_Main.h"
#include "FM_Save.h"
#include "FM_SelSec.h"
#include "FM_Status.h"
#include "ScratchDir.h"
#include "TorRunHvr.h"
#include "ZqToolbar.h"

#include <QApplication>
#include <QCheckBox>
#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <cmath>
#include <functional>

using namespace Daririv;

namespace {
// Answers the save dialog with one of its buttons, keeping what it showed.
struct SaveAnswer
{
  explicit SaveAnswer(const char* pressed = "BT_Ok") : button(pressed) {}

  // Object name of the button to click. It has to name a button that the dialog really has,
  // because the lookup's result is used without a check.
  const char* button;
  bool noShown = false;
  bool resultsOffered = false;
  std::string label;
  int shown = 0;

  // Tests pass this object through std::ref. A plain copy kept by the hook would fill its own
  // fields, and the test would go on reading the zeros of the original.
  void operator()(QDialog& dialog)
  {
    auto* save = qobject_cast<FM_Save*>(&dialog);
    // A failed ASSERT leaves this function only, not the test. The dialog then goes unanswered and
    // shown does not grow, which the caller's count reveals.
    ASSERT_NE(save, nullptr) << dialog.objectName().toStdString();
    ++shown;
    // isHidden tells whether the button itself was hidden. isVisible would also be false for a
    // button offered in a dialog that is not on the screen.
    noShown = !save->BT_No->isHidden();
    resultsOffered = !save->OP_Result->isHidden();
    label = save->LB_Save->text().toStdString();
    // The click comes last because it answers the dialog; what the dialog showed has to be noted
    // before.
    save->findChild<QPushButton*>(QString::fromLatin1(button))->click();
  }
};

// Some results, as a run leaves them.
void giveResults(DaririvModel& model)
{
  model.HasResults = SuiteTrue;
  TorResults& r = model.TorResults;
  r = TorResults{};
  r.NX = 3;
  // The lists are filled from index 1, so NX = 3 goes with entries 1 to 3. The abscissae come out
  // as 80, 90 and 100.
  for (int k = 1; k <= 3; ++k) {
    r.Xout[static_cast<std::size_t>(k)] = 70.0f + 10.0f * static_cast<float>(k);
    // Each value is built from its own indices, so a mix-up of kind, abscissa or case between
    // writing and reading shows. Kind 2, abscissa 3, case 1 gives (200 + 30 + 1) / 4 = 57.75;
    // quarters of this size are exact in a float.
    for (int kind = 1; kind <= TorResults::Kinds; ++kind)
      for (int c = 1; c <= TorResults::Cases; ++c)
        r.Values[static_cast<std::size_t>(kind)][static_cast<std::size_t>(k)][static_cast<std::size_t>(c)] =
            static_cast<float>(kind * 100 + k * 10 + c) / 4.0f;
  }
  r.aXout[3] = 1;
}

// The calculation reads the bulb tables of the build's data folder, where
// the programs find them beside themselves.
struct BulbTablesOfTheBuild
{
  BulbTablesOfTheBuild() { FM_Main::BulbFolder() = std::string(VH_BULB_TABLE_DIR) + "/"; }
  // The folder is a setting shared by the whole process. Clearing it in the destructor also covers
  // a test that an ASSERT ends early; a folder set before this object was made is not put back.
  ~BulbTablesOfTheBuild() { FM_Main::BulbFolder().clear(); }
};

// The run dialog answered with "&Start".
void startTheRun(QDialog& dialog)
{
  auto* status = qobject_cast<FM_Status*>(&dialog);
  ASSERT_NE(status, nullptr) << dialog.objectName().toStdString();
  status->BT_YES->click();
}

// What the file keeps of a model.
void expectSameStoredModel(const DaririvModel& read, const DaririvModel& saved)
{
  EXPECT_EQ(read.Name, saved.Name);
  EXPECT_EQ(read.ID, saved.ID);
  // This is an ASSERT because the loop runs over the holds read and uses the same index on the
  // saved ones; with unequal sizes it could run past the end.
  ASSERT_EQ(read.Holds.size(), saved.Holds.size());
  for (std::size_t i = 1; i < read.Holds.size(); ++i) {
    EXPECT_EQ(read.Holds[i].SectionID, saved.Holds[i].SectionID) << i;
    // Lengths may differ by the few last bits that EXPECT_FLOAT_EQ allows, while names, numbers
    // and beam lists have to match exactly.
    EXPECT_FLOAT_EQ(read.Holds[i].Xst, saved.Holds[i].Xst) << i;
    EXPECT_FLOAT_EQ(read.Holds[i].Xend, saved.Holds[i].Xend) << i;
    EXPECT_EQ(read.Holds[i].TransBeams, saved.Holds[i].TransBeams) << i;
    EXPECT_EQ(read.Holds[i].LongBeams, saved.Holds[i].LongBeams) << i;
  }
  EXPECT_EQ(read.BeamModels, saved.BeamModels);
  EXPECT_EQ(read.CwIsUser, saved.CwIsUser);
  EXPECT_FLOAT_EQ(read.CwUser, saved.CwUser);
  EXPECT_FLOAT_EQ(read.CtnUser, saved.CtnUser);
}
} // namespace

using DaririvMainWindow = DaririvMainTest;

TEST_F(DaririvMainWindow, SaveWritesTheModelThatReadsBackTheSame)
{
  // Item 3 of the example database holds the torsion model, so the label, the number of items and
  // the item read back below all refer to it.
  FM_Main& window = startOnItem(3);
  ProgramState& state = program();
  state.Model.Name = "Holds No.4 and No.5, checked";
  state.Model.Holds[1].Xend += 1.0f;
  state.Model.CwUser = 0.8f;
  // The model was edited directly, without going through the recording of changes, so the marks of
  // unsaved work are set by hand. Save has to clear all three of them.
  state.UndoText = "Hold";
  state.Modified = true;
  giveResults(state.Model);
  state.ResultsUnsaved = true;
  SaveAnswer answer;
  myAnswerModal = std::ref(answer);

  window.ME_Save->trigger();
  EXPECT_EQ(answer.shown, 1);
  EXPECT_FALSE(answer.noShown) << "the plain save has no No";
  EXPECT_TRUE(answer.resultsOffered);
  EXPECT_EQ(answer.label, "Save 'Holds No.4 and No.5, checked' in 'bulk_carrier.ke2' at ID = 3");
  EXPECT_TRUE(state.UndoText.empty());
  EXPECT_FALSE(state.Modified);
  EXPECT_FALSE(state.ResultsUnsaved);
  // The database starts with four items. A save that appended the model instead of replacing item
  // 3 would make this 5.
  EXPECT_EQ(FIke2::CountItems(database().string()), 4) << "written in place";

  DaririvModel read;
  ASSERT_EQ(FIke2::ReadDaririv(database().string(), 3, read), 0.0f);
  expectSameStoredModel(read, state.Model);
  TorResults results;
  ASSERT_TRUE(FIke2::LoadTorResults(database().string(), 3, results));
  EXPECT_EQ(results, state.Model.TorResults);
  EXPECT_EQ(window.windowTitle().toStdString(), "VANDREL HULL Daririv - Holds No.4 and No.5, checked - Vandrel Trader");
}

TEST_F(DaririvMainWindow, ResultsLeftOutOrCancelledAreNotWritten)
{
  FM_Main& window = startOnItem(3);
  giveResults(program().Model);
  // The whole file is kept for the comparison, so a cancelled save that touched another item would
  // show as well.
  const std::string before = ScratchDir::read(database());

  SaveAnswer cancel("BT_Cancel");
  myAnswerModal = std::ref(cancel);
  window.ME_Save->trigger();
  EXPECT_EQ(ScratchDir::read(database()), before);

  // Results unchecked: the item is written without its results block.
  myAnswerModal = [](QDialog& dialog) {
    auto* save = qobject_cast<FM_Save*>(&dialog);
    save->OP_Result->setChecked(false);
    save->BT_Ok->click();
  };
  window.ME_Save->trigger();
  // The model in memory still has its results. Only the unchecked option keeps them out of the
  // file.
  EXPECT_FALSE(FIke2::HasTorResults(database().string(), 3));
}

TEST_F(DaririvMainWindow, ANewModelIsSavedAfterTheLastItemAndKeepsItsNumber)
{
  FM_Main& window = startOnItem(0);
  // Number 0 marks a model that has no place in the database yet. With four items present, the
  // first save has to append it as item 5.
  ASSERT_EQ(program().ItemNumber, 0);
  SaveAnswer answer;
  myAnswerModal = std::ref(answer);
  window.ME_Save->trigger();
  EXPECT_EQ(answer.label, "Save 'New Model for torsion' in 'bulk_carrier.ke2' at ID = 5");
  EXPECT_FALSE(answer.resultsOffered) << "a model without results";
  EXPECT_EQ(program().ItemNumber, 5);
  EXPECT_EQ(FIke2::CountItems(database().string()), 5);

  program().Model.Name = "Renamed";
  // The first save gave the model its number 5, so this one replaces that item. If the number were
  // lost, a sixth item would appear.
  window.ME_Save->trigger();
  EXPECT_EQ(FIke2::CountItems(database().string()), 5) << "saved again as item 5";
  DaririvModel read;
  ASSERT_EQ(FIke2::ReadDaririv(database().string(), 5, read), 0.0f);
  EXPECT_EQ(read.Name, "Renamed");
  EXPECT_EQ(read.ID, program().Model.ID);
}

TEST_F(DaririvMainWindow, ACancelledSaveOfANewModelKeepsItNew)
{
  FM_Main& window = startOnItem(0);
  SaveAnswer cancel("BT_Cancel");
  myAnswerModal = std::ref(cancel);
  window.ME_Save->trigger();
  EXPECT_EQ(cancel.label, "Save 'New Model for torsion' in 'bulk_carrier.ke2' at ID = 5");
  // The label's "ID = 5" is only the place proposed. Cancel must not hand it to the model, or the
  // next save would take item 5 for an existing one.
  EXPECT_EQ(program().ItemNumber, 0);
  EXPECT_EQ(FIke2::CountItems(database().string()), 4);
}

TEST_F(DaririvMainWindow, QuitAsksOnlyWhenSomethingIsUnsaved)
{
  struct Case
  {
    const char* what;
    std::string undo;
    bool resultsUnsaved;
    const char* button; // nullptr: no question expected
    bool ends, written;
  };
  const Case cases[] = {
      {"nothing to save", "", false, nullptr, true, false},
      {"a change, cancelled", "Hold", false, "BT_Cancel", false, false},
      {"a change, not saved", "Hold", false, "BT_No", true, false},
      {"results, not saved", "", true, "BT_No", true, false},
      {"results, saved", "", true, "BT_Ok", true, true},
  };
  for (const Case& c : cases) {
    // A case that quits ends the program, so every case starts afresh and reads a database that
    // the case before has not changed.
    restart();
    FM_Main& window = startOnItem(3);
    program().UndoText = c.undo;
    // Only the cases with an undo text count as a changed model. The two cases about results leave
    // this false, so the question there can come from ResultsUnsaved alone.
    program().Modified = !c.undo.empty();
    program().ResultsUnsaved = c.resultsUnsaved;
    // The name is changed in every case without being recorded, so it does not raise the question
    // by itself: the first case quits without one. It serves as the trace by which the file shows
    // whether the model was written.
    program().Model.Name = "Changed";
    // Where no question is expected, one that came up all the same would be cancelled. It would
    // then show twice, as shown = 1 and as a program still running.
    SaveAnswer answer(c.button ? c.button : "BT_Cancel");
    myAnswerModal = std::ref(answer);

    window.ME_Quit->trigger();
    EXPECT_EQ(answer.shown, c.button ? 1 : 0) << c.what;
    if (c.button) {
      EXPECT_TRUE(answer.noShown) << c.what << ": leaving the model may say No";
    }
    EXPECT_EQ(ended(), c.ends) << c.what;
    EXPECT_EQ(window.isVisible(), !c.ends) << c.what;
    DaririvModel read;
    ASSERT_EQ(FIke2::ReadDaririv(database().string(), 3, read), 0.0f);
    // In "results, saved" only the results were marked unsaved, yet the new name has to be in the
    // file: saving writes the model together with them.
    EXPECT_EQ(read.Name == "Changed", c.written) << c.what;
  }
}

TEST_F(DaririvMainWindow, AFailedSaveOnQuitKeepsTheProgramRunning)
{
  FM_Main& window = startOnItem(3);
  program().UndoText = "Hold";
  program().Modified = true;
  // A read-only database whose "Save DB as..." is cancelled: nothing saved.
  std::filesystem::permissions(database(), std::filesystem::perms::owner_read | std::filesystem::perms::group_read |
                                               std::filesystem::perms::others_read);
  // The one file prompt expected is answered with no file, as if cancelled. Ok in the save dialog
  // thus still ends without anything written.
  myBoxes.files = {std::nullopt};
  SaveAnswer answer("BT_Ok");
  myAnswerModal = std::ref(answer);
  window.ME_Quit->trigger();
  EXPECT_EQ(answer.shown, 1);
  EXPECT_EQ(myBoxes.prompts.size(), 1u) << "Save DB as...";
  EXPECT_FALSE(ended()) << "the unsaved model is not dropped";
  EXPECT_TRUE(window.isVisible());
  EXPECT_EQ(program().UndoText, "Hold");
  EXPECT_TRUE(program().Modified);
  // The write permission is given back for whatever uses or removes the file next. The checks
  // above are EXPECTs, which carry on after a failure, so this line is still reached.
  std::filesystem::permissions(database(), std::filesystem::perms::owner_write, std::filesystem::perm_options::add);
}

TEST_F(DaririvMainWindow, RunCalculationRunsTheProgramsCalculationAndAsksToSaveItsResults)
{
  FM_Main& window = startOnItem(3);
  const BulbTablesOfTheBuild bulbs;
  // Both marks are cleared first, so finding them true afterwards can only be the work of the run.
  program().RunOutputValid = false;
  program().ResultsUnsaved = false;
  myAnswerModal = [](QDialog& dialog) {
    auto* status = qobject_cast<FM_Status*>(&dialog);
    ASSERT_NE(status, nullptr);
    status->BT_YES->click();
  };
  QToolButton* run = nullptr;
  // The button is found by its text. Should the text change, run stays null and the ASSERT stops
  // the test before the click.
  for (QToolButton* button : window.SS_Objects->findChildren<QToolButton*>())
    if (button->text() == QLatin1String("Run calculation"))
      run = button;
  ASSERT_NE(run, nullptr);
  run->click();
  EXPECT_TRUE(program().RunOutputValid) << "the calculation ran";
  EXPECT_EQ(myModals, std::vector<std::string>{"FM_Status"});
  EXPECT_TRUE(program().ResultsUnsaved);
  // The results are shown at once, their button pressed.
  EXPECT_EQ(program().CurrentKind, TorControls::KindResults);
  EXPECT_TRUE(window.SS_Result->BtnValue(0));
  TorObjectWindow* results = TorControls::GetObjectForm(TorControls::KindResults);
  ASSERT_NE(results, nullptr);
  // isVisibleTo asks whether the results window would be seen with the main window on the screen,
  // so the answer does not depend on the main window itself being shown.
  EXPECT_TRUE(results->isVisibleTo(&window));

  // The results unsaved, Quit asks even though the model did not change.
  SaveAnswer answer("BT_Cancel");
  myAnswerModal = std::ref(answer);
  window.ME_Quit->trigger();
  EXPECT_EQ(answer.shown, 1);
  EXPECT_TRUE(answer.resultsOffered);
  EXPECT_FALSE(ended());
}

// The toolbar's run is the torsion analysis itself: the example model's
// results come out, and Save writes the block the section rule program reads.
TEST_F(DaririvMainWindow, TheRunCalculatesTheModelAndSaveKeepsItsResultsForTheRuleProgram)
{
  FM_Main& window = startOnItem(3);
  const BulbTablesOfTheBuild bulbs;
  // Results that came with the stored item are wiped, so the 50 abscissae and the torque below can
  // only come from this run.
  program().Model.TorResults = TorResults{};
  program().Model.HasResults = SuiteFalse;
  myAnswerModal = startTheRun;
  window.RunCalculation();
  const ProgramState& state = program();
  ASSERT_TRUE(state.RunOutputValid);
  EXPECT_TRUE(state.ResultsUnsaved);
  EXPECT_EQ(state.Model.TorResults.NX, 50);
  float largestTorque = 0.0f;
  // Kinds 4 and 5 are added before the absolute value is taken, so parts of opposite sign offset
  // each other: 3e5 and -1e5 count as 2e5.
  for (std::size_t k = 1; k <= 50; ++k)
    largestTorque = std::max(largestTorque, std::fabs(state.Model.TorResults.Values[4][k][1] + state.Model.TorResults.Values[5][k][1]));
  EXPECT_GT(largestTorque, 1.0e5f) << "a Panamax hull under the wave torque";

  // A copy is taken because state refers to the live program; the file is compared with what the
  // run gave, whatever Save does to the model.
  const TorResults computed = state.Model.TorResults;
  SaveAnswer answer("BT_Ok");
  myAnswerModal = std::ref(answer);
  window.ME_Save->trigger();
  EXPECT_TRUE(answer.resultsOffered);
  EXPECT_FALSE(program().ResultsUnsaved);
  EXPECT_TRUE(program().RunOutputValid) << "saving keeps the run's output valid";
  TorResults read;
  ASSERT_TRUE(FIke2::LoadTorResults(database(), 3, read));
  EXPECT_EQ(read.NX, computed.NX);
  // The tolerance is measured on the largest torque, about 1 for a torque of 1e5. Places where the
  // torque is near zero are then not held to an impossibly small difference.
  for (std::size_t k = 1; k <= 50; ++k)
    EXPECT_NEAR(read.Values[4][k][1], computed.Values[4][k][1], 1e-5f * largestTorque) << k;
}

// The run dialog says what Start will compute; a run refused for a hold
// without its hatch-diagonal point names the hold and where the point is
// chosen.
TEST_F(DaririvMainWindow, TheRunDialogSaysWhatItRunsAndARefusalWhereTheMissingPointIsChosen)
{
  FM_Main& window = startOnItem(3);
  const BulbTablesOfTheBuild bulbs;
  // An empty node reference takes away the point of hold 2 only. Hold 1 keeps its own, so the
  // message has to name the right hold.
  program().Model.Holds[2].ElongNode1 = NodeRef{};
  QString described;
  myAnswerModal = [&described](QDialog& dialog) {
    auto* status = qobject_cast<FM_Status*>(&dialog);
    ASSERT_NE(status, nullptr);
    // The text is read before Start is clicked, as the click ends the dialog. It describes the run
    // even though that run is then refused.
    described = status->LB_Run->text();
    status->BT_YES->click();
  };
  window.RunCalculation();
  EXPECT_EQ(described.toStdString(),
            "Global torsion analysis of the model \"Torsion model, holds No.4 and No.5\": 2 holds from 66.920 m to 122.360 m on 2 "
            "sections, under the load cases Wave 60 deg., Wave 120 deg. and Non uniform distribution of cargo (containers).");
  EXPECT_FALSE(program().RunOutputValid);
  // The refusal also brings the model's window forward, since the missing point is chosen from
  // there.
  EXPECT_EQ(program().CurrentKind, TorControls::KindModel);
  QStringList lines;
  for (int i = 0; i < window.CB_Error->count(); ++i)
    lines << window.CB_Error->itemText(i);
  const std::string refusal = "No point for the elongation of the hatchway diagonal in Hold 2: choose it in the Transverse beam window, "
                              "under \"Point to calculate the elongation of the hatchway diagonal\"";
  EXPECT_EQ(lines, QStringList{QString::fromStdString(refusal)});
  // Said in a box too, in full; the list narrower than the text shows it
  // whole in its tool tip and its open list.
  EXPECT_EQ(boxTexts(), std::vector<std::string>{refusal});
  EXPECT_EQ(window.CB_Error->toolTip().toStdString(), refusal);
  EXPECT_EQ(window.CB_Error->itemData(0, Qt::ToolTipRole).toString().toStdString(), refusal);
  EXPECT_GE(window.CB_Error->view()->minimumWidth(), window.CB_Error->fontMetrics().horizontalAdvance(QString::fromStdString(refusal)));
}

TEST_F(DaririvMainWindow, TheModelsMessagesFillTheMessageList)
{
  FM_Main& window = startOnItem(3);
  program().Model.Holds[2].Xend = program().Model.Holds[2].Xst;
  // This marks the sections as out of date, so that RefreshAll computes them and collects their
  // messages. A change made directly in the model does not do so here.
  program().SectionsComputed = false;
  window.RefreshAll();
  ASSERT_EQ(window.CB_Error->count(), 1);
  EXPECT_EQ(window.CB_Error->itemText(0).toStdString(), "Bad x limit for Hold 2");

  // Computed again, the list shows the new computation's messages only.
  program().Model.Holds[2].Xend = program().Model.Holds[2].Xst + 20.0f;
  program().SectionsComputed = false;
  window.RefreshAll();
  EXPECT_EQ(window.CB_Error->count(), 0);
}

TEST_F(DaririvMainWindow, TheCalculationNeedsCompleteShipDataAndAHold)
{
  FM_Main& window = startOnItem(3);
  // The ship and the model are kept as read, and each case starts from these copies. Otherwise the
  // zero length of one case would spoil the next.
  const BsdRecord ship = program().Bsd;
  const DaririvModel model = program().Model;
  const struct
  {
    const char* what;
    bool complete, holds;
    std::int16_t currentHold;
  } cases[] = {
      {"as read", true, true, 1},
      {"no current hold yet", true, true, 0},
      {"no length", false, true, 1},
      {"no holds", true, false, 0},
  };
  for (const auto& c : cases) {
    program().Bsd = ship;
    if (!c.complete)
      program().Bsd.Sd[1] = 0.0f;
    program().Model = model;
    if (!c.holds)
      program().Model.Holds.clear();
    program().Model.CurrentHold = c.currentHold;
    window.RefreshMenuToolBar();
    EXPECT_EQ(window.SS_Objects->isEnabled(), c.complete) << c.what;
    // Button 0 needs a hold as well as complete ship data. With "no holds" the toolbar stays
    // enabled and only this button is off; with "no length" both are off.
    EXPECT_EQ(window.SS_Objects->BtnEnabled(0), c.complete && c.holds) << c.what;
    // A current hold of 0 becomes 1 as soon as there is a hold, and stays 0 when the list is
    // empty.
    EXPECT_EQ(program().Model.CurrentHold, c.holds ? 1 : 0) << c.what << ": the first hold current";
  }
}

namespace {
// The program's dialogs shown for real, each answered from inside its own
// loop as a person would: the run started, a chooser cancelled, a save
// question answered Ok. A dialog closed leaves no window active unless the
// program hands the keys back.
struct RealDialogs
{
  int saveAsked = 0;
  void operator()(QDialog& dialog)
  {
    // The timer is queued before exec and fires once the dialog's own loop runs. With the dialog
    // as its context, it is dropped if the dialog goes first.
    QTimer::singleShot(0, &dialog, [this, &dialog] {
      if (auto* status = qobject_cast<FM_Status*>(&dialog)) {
        status->BT_YES->click();
      } else if (auto* chooser = qobject_cast<FM_SelSec*>(&dialog)) {
        chooser->BT_Cancel->click();
      } else if (auto* save = qobject_cast<FM_Save*>(&dialog)) {
        ++saveAsked;
        save->BT_Ok->click();
      } else {
        // A dialog not foreseen here is rejected, as exec would otherwise never return and the
        // test would hang.
        dialog.reject();
      }
    });
    dialog.exec();
  }
};

// A shortcut typed as the engineer types it: into the window that has the
// keys, which must be the main window.
void typeShortcut(FM_Main& window, Qt::Key key)
{
  // Pending activation and focus events are delivered first, so that the check sees where the keys
  // went after the last dialog closed.
  QApplication::processEvents();
  ASSERT_EQ(QApplication::activeWindow(), &window) << "the main window does not have the keys";
  QWidget* focus = QApplication::focusWidget();
  // The key goes to the widget with the focus if it belongs to the main window, otherwise to the
  // window itself.
  QTest::keyClick(focus && focus->window() == &window ? focus : &window, key, Qt::ControlModifier);
}
} // namespace

// Run calculation from the toolbar, then Ctrl+S: the results are saved.
TEST_F(DaririvMainWindow, AfterARunCtrlSSaves)
{
  FM_Main& window = startOnItem(3);
  window.show();
  // typeShortcut insists on the main window being active, so it is made so once at the start.
  // After the dialog it has to become active without the test's help.
  QApplication::setActiveWindow(&window);
  const BulbTablesOfTheBuild bulbs;
  RealDialogs dialogs;
  myAnswerModal = std::ref(dialogs);
  QToolButton* run = nullptr;
  for (QToolButton* button : window.SS_Objects->findChildren<QToolButton*>())
    if (button->text() == QLatin1String("Run calculation"))
      run = button;
  ASSERT_NE(run, nullptr);
  QTest::mouseClick(run, Qt::LeftButton);
  ASSERT_TRUE(program().RunOutputValid) << "the calculation ran";
  ASSERT_TRUE(program().ResultsUnsaved);
  typeShortcut(window, Qt::Key_S);
  EXPECT_EQ(dialogs.saveAsked, 1);
  EXPECT_FALSE(program().ResultsUnsaved) << "Ctrl+S did not save";
  TorResults read;
  EXPECT_TRUE(FIke2::LoadTorResults(database(), 3, read));
}

// Open cancelled at the model chooser, then Ctrl+Q: the program ends.
TEST_F(DaririvMainWindow, AfterACancelledOpenCtrlQQuits)
{
  FM_Main& window = startOnItem(3);
  window.show();
  QApplication::setActiveWindow(&window);
  RealDialogs dialogs;
  myAnswerModal = std::ref(dialogs);
  typeShortcut(window, Qt::Key_O);
  // The chooser is the only dialog, since an unchanged model brings no save question before it.
  EXPECT_EQ(myModals, std::vector<std::string>{"FM_SelSec"});
  EXPECT_EQ(program().ItemNumber, 3) << "the model stays";
  typeShortcut(window, Qt::Key_Q);
  EXPECT_TRUE(ended()) << "Ctrl+Q did not quit";
  EXPECT_FALSE(window.isVisible());
}
