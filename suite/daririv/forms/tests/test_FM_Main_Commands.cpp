// The main window's commands that replace or keep the model (New, Open),
// the preferences, the refresh of the drawing and the debug view of a
// converted section.

#include "DaririvMainTest.h"
#include "FIke2.h"
#include "FM_Beam.h"
#include "FM_Pref.h"
#include "FM_SelSec.h"
#include "KespIni.h"
#include "TorControls.h"
#include "ZqInput.h"

#include <QAction>
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <fstream>

using namespace Daririv;

namespace {
void pressIn(QDialog& dialog, const char* button)
{
  auto* pressed = dialog.findChild<QPushButton*>(QString::fromLatin1(button));
  // When the button is missing, only this function returns. The dialog is left unanswered and the
  // test goes on with that failure noted.
  ASSERT_NE(pressed, nullptr) << dialog.objectName().toStdString() << " " << button;
  pressed->click();
}
} // namespace

using DaririvMainCommands = DaririvMainTest;

TEST_F(DaririvMainCommands, NewAsksTheSaveQuestionFirstAndLeavesNothingToUndo)
{
  FM_Main& window = startOnItem(3);
  ProgramState& state = program();
  // Marks a change named "Hold", the same text that UndoText must still carry after Cancel. The
  // name is altered afterwards, so the file and the model can be told apart.
  TorControls::RecordChange("Hold");
  state.Model.Name = "Changed";

  // Cancel: the changed model stays, with its undo.
  myAnswerModal = [](QDialog& dialog) { pressIn(dialog, "BT_Cancel"); };
  window.ME_New->trigger();
  EXPECT_EQ(myModals, std::vector<std::string>{"FM_Save"});
  EXPECT_EQ(state.Model.Name, "Changed");
  EXPECT_EQ(state.ItemNumber, 3);
  EXPECT_EQ(state.UndoText, "Hold");

  // No: a new model, nothing to undo, nothing unsaved.
  myAnswerModal = [](QDialog& dialog) { pressIn(dialog, "BT_No"); };
  window.ME_New->trigger();
  EXPECT_EQ(state.Model.Name, "New Model for torsion");
  EXPECT_EQ(state.ItemNumber, 0);
  EXPECT_TRUE(state.UndoText.empty());
  EXPECT_TRUE(state.UndoModel.Holds.empty()) << "the old model's copy is gone";
  EXPECT_FALSE(window.ME_EditUndo->isEnabled());
  EXPECT_FALSE(state.Modified);
  EXPECT_FALSE(window.windowTitle().endsWith(" *"));
  DaririvModel read;
  ASSERT_EQ(FIke2::ReadDaririv(database().string(), 3, read), 0.0f);
  EXPECT_NE(read.Name, "Changed") << "not saved";

  // An unchanged model is replaced without a question.
  myModals.clear();
  // The model made by No counts as unmodified, so a second New has nothing to ask about.
  window.ME_New->trigger();
  EXPECT_TRUE(myModals.empty());
}

TEST_F(DaririvMainCommands, OpenOfAnItemThatCannotBeReadKeepsTheModelAndItsNumber)
{
  FM_Main& window = startOnItem(3);
  ProgramState& state = program();
  const std::string name = state.Model.Name;
  const auto holds = state.Model.Holds.size();
  // The chooser lists the model; the file loses it before it is read.
  myAnswerModal = [this](QDialog& dialog) {
    // The cast to a reference throws if another dialog comes up, so the file is not cut at the
    // wrong moment.
    auto& chooser = dynamic_cast<FM_SelSec&>(dialog);
    ASSERT_EQ(chooser.LI_Sections->count(), 1);
    chooser.LI_Sections->setCurrentRow(0);
    std::ifstream in(database(), std::ios::binary);
    std::string kept, line;
    for (int i = 0; i < 743 && std::getline(in, line); ++i)
      kept += line + "\n";
    // The file is closed for reading before it is opened again and emptied for writing.
    in.close();
    std::ofstream(database(), std::ios::binary | std::ios::trunc) << kept;
    // Ok is pressed only once the file is cut, so the item was listed whole but is read from the
    // shortened file.
    pressIn(dialog, "BT_Ok");
  };
  window.ME_Load->trigger();
  ASSERT_FALSE(boxTexts().empty());
  // The file now ends inside the model's header: the model is cut, and the
  // refusal names its header's line.
  EXPECT_EQ(boxTexts().back(), "File \"" + database().string() +
                                   "\", line 741: item 3 is cut: the file ends after its header, and nothing of the item can be read");
  // A failed read must leave the old model complete: its name, its holds and its number, so that a
  // later save still goes to item 3.
  EXPECT_EQ(state.Model.Name, name);
  EXPECT_EQ(state.Model.Holds.size(), holds);
  EXPECT_EQ(state.ItemNumber, 3);
}

TEST_F(DaririvMainCommands, OpenReadsTheChosenModelWithNothingToUndo)
{
  // Item 0 starts a new model, so the number 3 and the two holds found later can only come from
  // Open.
  FM_Main& window = start(quoted(database()) + " 0");
  TorControls::RecordChange("Loads");
  myAnswerModal = [](QDialog& dialog) {
    // Two dialogs come up in turn, and this one answer serves both: No to the save question, then
    // the first row of the chooser.
    if (dialog.objectName() == "FM_Save") {
      pressIn(dialog, "BT_No");
      return;
    }
    auto& chooser = dynamic_cast<FM_SelSec&>(dialog);
    chooser.LI_Sections->setCurrentRow(0);
    pressIn(dialog, "BT_Ok");
  };
  window.ME_Load->trigger();
  EXPECT_EQ(myModals, (std::vector<std::string>{"FM_Save", "FM_SelSec"}));
  const ProgramState& state = program();
  EXPECT_EQ(state.ItemNumber, 3);
  EXPECT_EQ(SuiteList::upperBound(state.Model.Holds), 2);
  EXPECT_TRUE(state.UndoText.empty());
  EXPECT_FALSE(state.Modified);
  EXPECT_TRUE(state.SectionsComputed);
}

TEST_F(DaririvMainCommands, PreferencesPreviewRedrawsTheShipThenRestoresAndOkWritesWithoutRedrawing)
{
  FM_Main& window = startOnItem(3);
  int redraws = 0;
  std::int16_t sizeAtRedraw = 0;
  // The hook holds references to redraws and sizeAtRedraw, which live in this test only. It has to
  // be removed before they go out of scope.
  TorControls::SetRefreshHook([&] {
    ++redraws;
    sizeAtRedraw = screenView().Sizes.Node_FontSize;
  });
  const std::int16_t before = screenView().Sizes.Node_FontSize;
  // The typed size differs from the former one by 7, so a size left by the preview cannot pass for
  // the restored one.
  const std::int16_t typed = static_cast<std::int16_t>(before + 7);

  myAnswerModal = [typed](QDialog& dialog) {
    dialog.findChild<ZqInput*>("TX_Node")->setValue(typed);
    pressIn(dialog, "BT_Preview");
    // The object name here has a small c, unlike BT_Cancel in other dialogs, and findChild tells
    // the two apart.
    pressIn(dialog, "BT_cancel");
  };
  window.ME_OptionPref->trigger();
  EXPECT_EQ(myModals, std::vector<std::string>{"FM_Pref"});
  EXPECT_EQ(redraws, 1) << "Preview redraws the ship once";
  EXPECT_EQ(sizeAtRedraw, typed) << "with the sizes typed";
  EXPECT_EQ(screenView().Sizes.Node_FontSize, before) << "then puts the former ones back";

  redraws = 0;
  myAnswerModal = [typed](QDialog& dialog) {
    dialog.findChild<ZqInput*>("TX_Node")->setValue(typed);
    pressIn(dialog, "BT_Ok");
  };
  window.ME_OptionPref->trigger();
  TorControls::SetRefreshHook({});
  EXPECT_EQ(redraws, 0) << "OK redraws nothing";
  EXPECT_EQ(screenView().Sizes.Node_FontSize, typed);
  DisplaySizes written;
  // The sizes are read from the settings file into a fresh record, so this checks what was written
  // and not what is in memory.
  KespIni::ReadSizes(TheMain::SettingsFile, "Screen Sizes", written);
  EXPECT_EQ(written.Node_FontSize, typed);
}

TEST_F(DaririvMainCommands, RefreshDrawingComputesTheSectionsAgain)
{
  FM_Main& window = startOnItem(3);
  ProgramState& state = program();
  state.Model.Holds[2].Xend = state.Model.Holds[2].Xst;
  window.ME_RefreshSection->trigger();
  EXPECT_TRUE(state.SectionsComputed);
  // SectionsComputed may have been true from the start. The message about the hold spoilt above is
  // what proves that the sections were computed again.
  ASSERT_EQ(window.CB_Error->count(), 1);
  EXPECT_EQ(window.CB_Error->itemText(0), "Bad x limit for Hold 2");
}

TEST_F(DaririvMainCommands, DebugSectionShowsTheConvertedSectionAsBeamModelOneThenPutsItBack)
{
  FM_Main& window = startOnItem(3);
  ProgramState& state = program();
  const std::vector<BeamModel> models = state.Model.BeamModels;
  state.Model.CurrentHold = 2;
  BeamModel shown;
  int calls = 0;
  // The beam model editor, opened by the command, closed unchanged.
  myAnswerModal = [&](QDialog& dialog) {
    auto* editor = qobject_cast<FM_Beam*>(&dialog);
    ASSERT_NE(editor, nullptr) << dialog.objectName().toStdString();
    ++calls;
    EXPECT_EQ(editor->iBeam(), 1);
    // The copy is taken while the editor is open, because the command puts the model's own beam
    // models back before it returns.
    shown = state.Model.BeamModels[1];
    editor->BT_Cancel->click();
  };
  window.ME_DebugSect->trigger();
  ASSERT_EQ(calls, 1) << boxTexts().size();
  EXPECT_EQ(myModals, std::vector<std::string>{"FM_Beam"});
  EXPECT_EQ(shown.Inr, 0.0f);
  EXPECT_EQ(shown.Tors, 0.0f);
  // An empty list of plates would let the loop below pass without checking anything.
  ASSERT_GT(SuiteList::upperBound(shown.Plates), 3);
  ASSERT_GT(SuiteList::upperBound(shown.Nodes), 3);
  // Thicknesses in millimetres, as the beam model editor shows them.
  for (std::size_t i = 1; i < shown.Plates.size(); ++i) {
    // The bounds tell the units apart: a 12 mm plate left in metres would read 0.012 and fail the
    // lower one.
    EXPECT_GT(shown.Plates[i].Th, 1.0f) << i;
    EXPECT_LT(shown.Plates[i].Th, 100.0f) << i;
  }
  EXPECT_EQ(state.Model.BeamModels, models) << "the model's beam models as they were";
}
