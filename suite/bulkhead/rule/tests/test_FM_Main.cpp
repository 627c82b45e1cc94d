// The main window of the bulkhead calculation program: its menus and
// toolbars, their state from the arrangement and the run, the result
// windows they open, the checks, the bulkhead steps, zoom, print, the
// trace files, the preferences and the display options.

#include "BhaProgram.h"
#include "FM_BhaCBPanel.h"
#include "FM_Display.h"
#include "FM_Main.h"
#include "FM_SelSec.h"
#include "SeptruleMainTest.h"
#include "ZqToolbar.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <fstream>

using namespace Septrule;

namespace {
// Helpers over the toolbars and the example item. Both toolbar helpers go by button index, and
// SS_Objects has them in the order strakes, ordinary stiffeners, renewal, ratio.
class SeptruleMainWindow : public SeptruleMainTest
{
protected:
  // Opens the program on item 4. The start goes through the run dialog once, so the dialog counts
  // in the tests begin at one and not at zero.
  FM_Main& startOnExample() { return startOnItem(4); }
  // One flag per button in button order. A comparison with four flags therefore also holds the
  // number of buttons: a fifth button would fail it even if it were disabled.
  static std::vector<bool> enabledButtons(const ZqToolbar& bar)
  {
    std::vector<bool> enabled;
    for (int i = 0; i < bar.Btns(); ++i)
      enabled.push_back(bar.BtnEnabled(i));
    return enabled;
  }
  // Stops at the first pressed button and gives -1 when none is down. A second button pressed
  // further along the bar would not show in the result.
  static int pressedButton(const ZqToolbar& bar)
  {
    for (int i = 0; i < bar.Btns(); ++i)
      if (bar.BtnValue(i))
        return i;
    return -1;
  }
};
} // namespace

// Items are looked up by object name and compared by caption, so renaming an object fails here
// just as a changed text does. The other tests trigger commands by these same names.
TEST_F(SeptruleMainWindow, MenusAndToolbarsCarryTheirCaptions)
{
  FM_Main& window = startOnExample();
  // The ampersand is part of the text Qt returns and marks the access key. "St&rakes" in the
  // checks and "&Strakes" among the objects are thus different captions, and moving an access key
  // is a change this table notices.
  const std::pair<const char*, const char*> items[] = {
      {"ME_Load", "&Open..."},
      {"ME_Compute", "&Compute Bulkhead Arrangement"},
      {"ME_PrintData", "&Print Data..."},
      {"ME_Plot", "Print &Drawing..."},
      {"ME_Quit", "&Quit"},
      {"ME_Obj_0", "&Strakes"},
      {"ME_Obj_1", "&Ordinary Stiffeners"},
      {"ME_Ratio", "Ratio"},
      {"ME_Renewal", "&Renewal"},
      {"ME_CheckMatStrakes", "St&rakes"},
      {"ME_CheckMatStiffeners", "St&iffeners"},
      {"ME_CheckThick", "&Thickness"},
      {"ME_CheckSecond", "Stiffeners scantlin&g"},
      {"ME_Bracket", "Brack&et scantling"},
      {"BrackLen", "Bracket length"},
      {"ME_SpanRed", "Span reduc&tion"},
      {"ME_StiffConn", "Stiffeners connection"},
      {"ME_Zoom", "&Zoom"},
      {"ME_PreviousPanel", "&Previous bulkhead"},
      {"ME_NextPanel", "&Next bulkhead"},
      {"ME_FileEPP", "View File EPP"},
      {"ME_FileStiff", "View File Stiff"},
      {"ME_OptionPref", "&Preferences..."},
      {"ME_RefreshSection", "&Refresh drawing"},
      {"ME_About", "&About BHA..."},
  };
  for (const auto& [name, caption] : items) {
    // The search goes through all descendants and gives null when either the name or the type does
    // not match. The assertion has to come before the caption is read through the pointer.
    const QAction* action = window.findChild<QAction*>(QString::fromLatin1(name));
    ASSERT_NE(action, nullptr) << name;
    EXPECT_EQ(action->text().toStdString(), caption) << name;
  }
  // Menus carry a title where actions carry a text, hence a second table with its own lookup type.
  const std::pair<const char*, const char*> menus[] = {{"ME_File", "&File"},
                                                       {"ME_Bha", "&Bulkhead Arrangement"},
                                                       {"ME_Check", "&Check"},
                                                       {"ME_CheckMat", "&Materials"},
                                                       {"ME_OrdStiff", "&Ordinary Stiffeners"},
                                                       {"ME_Tools", "&Tools"},
                                                       {"ME_Option", "&Options"},
                                                       {"ME_Help", "&Help"}};
  for (const auto& [name, caption] : menus) {
    const QMenu* menu = window.findChild<QMenu*>(QString::fromLatin1(name));
    ASSERT_NE(menu, nullptr) << name;
    EXPECT_EQ(menu->title().toStdString(), caption) << name;
  }
  EXPECT_EQ(window.SS_Run->BtnToolTip(0), "Compute rule bulkhead arrangement");
  EXPECT_EQ(window.SS_Select->BtnCaption(0), "Zoom");
  EXPECT_EQ(window.SS_Select->BtnCaption(1), "No Zoom (1:1)");
  const char* tips[] = {"Strakes", "Ordinary stiffeners", "Renewal", "Ratio"};
  // The count is asserted before the loop reads four tool tips by index. The order of the tips is
  // the one the enabled flags follow in the tests below.
  ASSERT_EQ(window.SS_Objects->Btns(), 4);
  for (int i = 0; i < 4; ++i)
    EXPECT_EQ(window.SS_Objects->BtnToolTip(i).toStdString(), tips[i]) << i;
  for (const char* panel : {"PAN_State", "PAN_Object", "PAN_yz", "PAN_Help"})
    EXPECT_NE(window.findChild<QLabel*>(QString::fromLatin1(panel)), nullptr) << panel;
  EXPECT_NE(window.CB_Error, nullptr);
}

// The buttons and the menu items are separate objects with their own enabled state, so both are
// checked; the buttons alone would not show a menu command left open without results.
TEST_F(SeptruleMainWindow, BeforeARunNoResultCommandIsEnabled)
{
  FM_Main& window = startOnExample();
  EXPECT_EQ(enabledButtons(*window.SS_Objects), std::vector<bool>(4, false));
  for (QAction* item : {window.ME_Obj[0], window.ME_Obj[1], window.ME_Ratio, window.ME_Renewal})
    EXPECT_FALSE(item->isEnabled()) << item->objectName().toStdString();
  EXPECT_EQ(shownForm(), "FM_Display") << "no object: the display options";
}

TEST_F(SeptruleMainWindow, IncompleteShipDataDisablesTheObjectsAndZoom)
{
  FM_Main& window = startOnExample();
  // The state before the change is checked first, so that the disabled state further down can be
  // put down to the zeroed value. The toolbar as a whole is enabled here although its four buttons
  // are not.
  EXPECT_TRUE(window.SS_Objects->isEnabled());
  EXPECT_TRUE(window.ME_Zoom->isEnabled());
  EXPECT_TRUE(window.ME_Bha->menuAction()->isEnabled());
  // A zero in this one field is enough to make the ship data incomplete. It is written straight
  // into the program state, so the test has to ask for the refresh itself on the next line.
  BhaProgram::state().Bsd.Sd[9] = 0.0f;
  window.RefreshMenuToolBar();
  EXPECT_FALSE(window.SS_Objects->isEnabled());
  EXPECT_FALSE(window.ME_Zoom->isEnabled());
  EXPECT_FALSE(window.ME_Bha->menuAction()->isEnabled());
}

TEST_F(SeptruleMainWindow, AfterARunTheResultCommandsFollowItsOptions)
{
  FM_Main& window = startOnExample();
  // Has to be in place before the first ME_Load of the loop, which opens the arrangement chooser.
  // Taking row 0 and OK completes the load; a dialog of another type is left unanswered.
  myAnswerModal = [](QDialog& dialog) {
    if (auto* chooser = dynamic_cast<FM_SelSec*>(&dialog)) {
      chooser->LI_Sections->setCurrentRow(0);
      chooser->BT_Ok->click();
    }
  };
  // The first four members go to the run in that order; the last three are what must follow. The
  // enabled flags are in button order: strakes, stiffeners, renewal, ratio.
  struct Case
  {
    bool plate, stiffeners, renewal;
    std::int32_t calcMode;
    std::vector<bool> enabled;
    int pressed;
    std::string shown;
  };
  // The pressed button is the first enabled one: with stiffeners alone the flags are {false, true,
  // false, true}, so button 1 is down and FM_Second shows. With plating computed button 0 is
  // enabled and comes first. The ratio is enabled in each case.
  const Case cases[] = {
      {false, true, false, 1, {false, true, false, true}, 1, "FM_Second"},
      {true, true, true, 1, {true, true, true, true}, 0, "FM_Strake"},
      // A reassessment: no renewal button, the strake button opens the
      // renewal window.
      {true, false, true, 2, {true, false, false, true}, 0, "FM_Renewal"},
  };
  for (const Case& c : cases) {
    // Each case from a program without results.
    trigger(window, "ME_Load");
    run(c.plate, c.stiffeners, c.renewal, c.calcMode);
    EXPECT_EQ(enabledButtons(*window.SS_Objects), c.enabled) << c.shown;
    // The menu items have to agree with the buttons one by one. Index 2 is the renewal and index 3
    // the ratio, although the two are named members and not part of ME_Obj.
    EXPECT_EQ(window.ME_Obj[0]->isEnabled(), c.enabled[0]);
    EXPECT_EQ(window.ME_Obj[1]->isEnabled(), c.enabled[1]);
    EXPECT_EQ(window.ME_Renewal->isEnabled(), c.enabled[2]);
    EXPECT_EQ(window.ME_Ratio->isEnabled(), c.enabled[3]);
    EXPECT_EQ(pressedButton(*window.SS_Objects), c.pressed) << c.shown;
    EXPECT_EQ(shownForm(), c.shown);
    EXPECT_TRUE(program().ResultsValid);
  }
  // The menus press the buttons, whose click opens the window: in the
  // reassessment the stiffener menu stays disabled, the ratio opens.
  trigger(window, "ME_Ratio");
  // Kind, window and button are checked together because one menu command has to move all three.
  // The ratio is kind 8 and button 3.
  EXPECT_EQ(BhaProgram::currentKind(), 8);
  EXPECT_EQ(shownForm(), "FM_Ratio");
  EXPECT_EQ(pressedButton(*window.SS_Objects), 3);
  EXPECT_EQ(windowsMade("FM_Ratio"), 1);
  // The reassessment of the last case is still loaded, so the strake command leads to kind 6 with
  // detail 7 and the renewal window instead of FM_Strake.
  trigger(window, "ME_Obj_0");
  EXPECT_EQ(BhaProgram::currentKind(), 6);
  EXPECT_EQ(BhaProgram::currentDetail(), 7);
  EXPECT_EQ(shownForm(), "FM_Renewal");
  // This window has been shown twice by now, after the run of the last case and again after the
  // ratio.
  EXPECT_EQ(windowsMade("FM_Renewal"), 1) << "made once, kept";
}

// Leaves the object by releasing its button and enters another through the menu. A full run is
// needed first, so that both objects have enabled commands.
TEST_F(SeptruleMainWindow, ReleasingTheButtonShowsTheDisplayOptions)
{
  FM_Main& window = startOnExample();
  run(true, true);
  ASSERT_EQ(shownForm(), "FM_Strake");
  // Setting the value is enough, without a click: the current kind drops to 0 and the window
  // follows.
  window.SS_Objects->setBtnValue(0, false);
  EXPECT_EQ(BhaProgram::currentKind(), 0);
  EXPECT_EQ(shownForm(), "FM_Display");
  trigger(window, "ME_Obj_1");
  EXPECT_EQ(BhaProgram::currentKind(), 4);
  EXPECT_EQ(BhaProgram::currentDetail(), 3);
  EXPECT_EQ(shownForm(), "FM_Second");
  EXPECT_EQ(pressedButton(*window.SS_Objects), 1);
  EXPECT_FALSE(window.SS_Objects->BtnValue(0)) << "one button at a time";
}

TEST_F(SeptruleMainWindow, OpenDropsTheResultsOfTheFormerArrangement)
{
  FM_Main& window = startOnExample();
  run(true, true);
  ASSERT_FALSE(program().Results.Bulkheads.empty());
  ASSERT_EQ(shownForm(), "FM_Strake");
  // A mark set by hand after the run. If the load put the run options back to their start values,
  // the 2 would be lost and the check below would show it.
  program().Results.Run.LoadCase = 2;
  // Stricter than the answer in the test above: a dialog that is not the chooser fails the test
  // instead of being passed over.
  myAnswerModal = [](QDialog& dialog) {
    auto* chooser = dynamic_cast<FM_SelSec*>(&dialog);
    ASSERT_NE(chooser, nullptr);
    chooser->LI_Sections->setCurrentRow(0);
    chooser->BT_Ok->click();
  };
  trigger(window, "ME_Load");
  const ProgramState& p = program();
  EXPECT_FALSE(p.ResultsValid);
  EXPECT_TRUE(p.Results.Bulkheads.empty());
  EXPECT_TRUE(p.Results.Cells.empty());
  EXPECT_EQ(p.Results.Run.LoadCase, 2) << "the run options stay";
  // Both flags were set by the run with plating and stiffeners. They are options and not results,
  // so they outlive the emptied bulkheads and cells.
  EXPECT_TRUE(p.Results.Run.Compute[1] && p.Results.Run.Compute[2]);
  EXPECT_EQ(enabledButtons(*window.SS_Objects), std::vector<bool>(4, false));
  // A button left down would keep the former object selected although its results are gone.
  EXPECT_EQ(pressedButton(*window.SS_Objects), -1);
  for (QAction* item : {window.ME_Obj[0], window.ME_Obj[1], window.ME_Ratio, window.ME_Renewal})
    EXPECT_FALSE(item->isEnabled()) << item->objectName().toStdString();
  EXPECT_EQ(shownForm(), "FM_Display") << "no result window on another arrangement";

  // A cancelled chooser changes nothing.
  run(true, false);
  // The load above has emptied the results, which is why the arrangement is run again first:
  // without results the checks below could not tell a cancelled chooser from a completed one.
  myAnswerModal = [](QDialog& dialog) { static_cast<FM_SelSec&>(dialog).BT_Cancel->click(); };
  trigger(window, "ME_Load");
  EXPECT_TRUE(program().ResultsValid);
  EXPECT_FALSE(program().Results.Bulkheads.empty());
  EXPECT_TRUE(window.SS_Objects->BtnEnabled(0));
}

// No run comes first, so the checks have to open without results. They share one window, and the
// kind with the detail tells it what to show.
TEST_F(SeptruleMainWindow, ChecksMenuShowsEachCheck)
{
  FM_Main& window = startOnExample();
  // Neither number is enough alone. Detail 5 means materials for both objects, and kind 10 or 11
  // tells strakes from stiffeners: {10, 5} is the strake materials, {11, 5} the stiffener
  // materials.
  const std::tuple<const char*, std::int32_t, std::int32_t> checks[] = {
      {"ME_CheckMatStrakes", 10, 5}, {"ME_CheckMatStiffeners", 11, 5},
      {"ME_CheckThick", 10, 6},      {"ME_CheckSecond", 11, 0},
      {"ME_SpanRed", 11, 8},         {"ME_Bracket", 11, 9},
      {"BrackLen", 11, 10},          {"ME_StiffConn", 11, 11},
  };
  for (const auto& [name, kind, check] : checks) {
    trigger(window, name);
    EXPECT_EQ(BhaProgram::currentKind(), kind) << name;
    EXPECT_EQ(BhaProgram::currentDetail(), check) << name;
    EXPECT_EQ(shownForm(), "FM_MatForm") << name;
  }
}

TEST_F(SeptruleMainWindow, NextAndPreviousGoRoundTheBulkheads)
{
  FM_Main& window = startOnExample();
  BhaForms::FM_CBPanel* chooser = BhaProgramControls::windows().chooser;
  ASSERT_NE(chooser, nullptr);
  // No object: no stepping.
  EXPECT_FALSE(window.ME_NextPanel->isEnabled());
  EXPECT_FALSE(window.ME_PreviousPanel->isEnabled());
  // The strake results, under the chooser.
  run(true, false);
  const int count = chooser->CB_Panel->count();
  // With a single bulkhead both commands would be disabled and going round could not be seen.
  ASSERT_GE(count, 2) << "the example has several bulkheads";
  EXPECT_TRUE(window.ME_NextPanel->isEnabled());
  EXPECT_TRUE(window.ME_PreviousPanel->isEnabled());
  ASSERT_EQ(chooser->CB_Panel->currentIndex(), 0);
  trigger(window, "ME_PreviousPanel");
  EXPECT_EQ(chooser->CB_Panel->currentIndex(), count - 1) << "before the first: the last";
  EXPECT_EQ(BhaProgram::state().Bha.CurBulkhead, count);
  trigger(window, "ME_NextPanel");
  EXPECT_EQ(chooser->CB_Panel->currentIndex(), 0) << "after the last: the first";
  EXPECT_EQ(BhaProgram::state().Bha.CurBulkhead, 1);

  // One bulkhead: nothing to step to.
  BhaRecord& bha = BhaProgram::state().Bha;
  // Element 0 is not a bulkhead, so a size of 2 leaves exactly one.
  bha.Bulkheads.resize(2);
  // Zero means no current bulkhead. The refresh does more than set the commands: it also moves
  // this to 1 when the arrangement has a bulkhead.
  bha.CurBulkhead = 0;
  window.RefreshMenuToolBar();
  EXPECT_FALSE(window.ME_NextPanel->isEnabled());
  EXPECT_FALSE(window.ME_PreviousPanel->isEnabled());
  EXPECT_EQ(bha.CurBulkhead, 1) << "a current bulkhead when there is one";
}

// The run comes first so that there is an object window to return to. Without an object the
// display options would show both before and after the zoom, and the way back would prove nothing.
TEST_F(SeptruleMainWindow, ZoomTwiceComesBack)
{
  FM_Main& window = startOnExample();
  run(true, true);
  // One command both enters and leaves the zoom, so its caption has to change with the state. The
  // mouse mode goes to 12 and returns to 5.
  trigger(window, "ME_Zoom");
  EXPECT_TRUE(window.SS_Select->BtnValue(0));
  EXPECT_EQ(window.ME_Zoom->text(), "E&xit zoom");
  EXPECT_EQ(BhaProgram::mouseMode(), 12);
  EXPECT_EQ(shownForm(), "FM_Display");
  trigger(window, "ME_Zoom");
  EXPECT_EQ(window.ME_Zoom->text(), "&Zoom");
  EXPECT_EQ(BhaProgram::mouseMode(), 5);
  EXPECT_EQ(shownForm(), "FM_Strake") << "back to the window of the object";
  // "No Zoom (1:1)" releases the zoom.
  window.SS_Select->setBtnValue(0, true);
  // The signal is sent by hand in place of a click on button 1. Its handler has to release button
  // 0 and put the menu caption back as well.
  emit window.SS_Select->buttonClicked(1);
  EXPECT_FALSE(window.SS_Select->BtnValue(0));
  EXPECT_EQ(window.ME_Zoom->text(), "&Zoom");
}

TEST_F(SeptruleMainWindow, RunAndPrintGoToTheirDialogs)
{
  FM_Main& window = startOnExample();
  ASSERT_EQ(runDialogs(), 1) << "at start";
  trigger(window, "ME_Compute");
  EXPECT_EQ(runDialogs(), 2);
  // The busy flag belongs to the whole program. It is cleared again right after the check, before
  // the print commands are tried.
  BhaProgram::setBusy(true);
  window.SS_Run_Click(0);
  EXPECT_EQ(runDialogs(), 2) << "nothing while busy";
  BhaProgram::setBusy(false);
  trigger(window, "ME_PrintData");
  EXPECT_EQ(printDialogs(), 1);
  // Button 0 of the file bar and the menu item lead to the same dialog, so the count goes from one
  // to two.
  emit window.SS_File->buttonClicked(0);
  EXPECT_EQ(printDialogs(), 2);
  // The drawing's print dialog, with the menu's caption as its title.
  QString plotTitle;
  // The title is taken while the dialog is open, since the test has no hold on it once the command
  // has returned. The caption "Print &Drawing..." loses its access key and its dots and becomes
  // "Print Drawing".
  myAnswerModal = [&plotTitle](QDialog& dialog) {
    plotTitle = dialog.windowTitle();
    if (auto* cancel = dialog.findChild<QPushButton*>(QStringLiteral("BT_Cancel")))
      cancel->click();
  };
  trigger(window, "ME_Plot");
  EXPECT_EQ(myModals.back(), "FM_Cartouche");
  EXPECT_EQ(plotTitle, "Print Drawing");
  // Without the dialogs (a program built without them) nothing happens.
  forms().RunDialog = nullptr;
  forms().PrintResults = nullptr;
  trigger(window, "ME_Compute");
  trigger(window, "ME_PrintData");
  EXPECT_TRUE(myBoxes.messages.empty());
}

TEST_F(SeptruleMainWindow, TraceFilesOpenInTheViewer)
{
  FM_Main& window = startOnExample();
  std::vector<std::pair<std::string, std::vector<std::string>>> started;
  // Replaces the function that starts the viewer, so the test records program and arguments and no
  // process is started. Returning true reports a successful start.
  FM_Main::viewerStarter() = [&started](const std::string& program, const std::vector<std::string>& arguments) {
    started.emplace_back(program, arguments);
    return true;
  };
  // Not written yet: said so, nothing started.
  trigger(window, "ME_FileEPP");
  EXPECT_TRUE(started.empty());
  ASSERT_EQ(myBoxes.messages.size(), 1u);
  // The message has to name the file that is missing, as the two trace files are opened by similar
  // commands.
  EXPECT_NE(myBoxes.messages[0].text.find(FiBhaResult::EppTraceName), std::string::npos) << myBoxes.messages[0].text;

  // The run writes both trace files, so from here on the same command finds its file.
  run(true, true);
  trigger(window, "ME_FileEPP");
  trigger(window, "ME_FileStiff");
  // The replacement refers to a local variable and has to be gone before that variable is. It is
  // taken out ahead of the next assertion, which leaves the test at once when it fails.
  FM_Main::viewerStarter() = nullptr;
  ASSERT_EQ(started.size(), 2u);
  EXPECT_EQ(std::filesystem::path(started[0].first).filename(), "KVB-ReportViewer");
  // One argument is expected, the full path in the trace folder, so the viewer does not depend on
  // the current folder.
  EXPECT_EQ(started[0].second, std::vector<std::string>{(trace() / FiBhaResult::EppTraceName).string()});
  EXPECT_EQ(started[1].second, std::vector<std::string>{(trace() / FiBhaResult::StiffenerTraceName).string()});
  EXPECT_EQ(myBoxes.messages.size(), 1u);
}

TEST_F(SeptruleMainWindow, DisplayOptionsAndPreferences)
{
  FM_Main& window = startOnExample();
  ASSERT_EQ(shownForm(), "FM_Display");
  auto* display = dynamic_cast<FM_Display*>(BhaProgramControls::DisplayForm());
  ASSERT_NE(display, nullptr);
  // At start: the axes and the stools only.
  for (int i = 0; i < FM_Display::Boxes; ++i)
    EXPECT_EQ(display->OP_View[static_cast<std::size_t>(i)]->isChecked(), i < 2) << i;
  // This click clears the axes, which leaves the stools and a flag value of 1. Ticking box 7 then
  // adds 256: 1 + 256 = 257.
  display->OP_View[0]->click();
  EXPECT_EQ(BhaProgram::state().View.BhaExtraFlags, 1);
  display->OP_View[7]->click();
  EXPECT_EQ(BhaProgram::state().View.BhaExtraFlags, 257);

  trigger(window, "ME_OptionPref");
  // Counted over all the dialogs opened so far, so a preferences window that opened twice would be
  // noticed. The last entry alone would not show that.
  EXPECT_EQ(std::count(myModals.begin(), myModals.end(), "FM_Pref"), 1);
  trigger(window, "ME_About");
  EXPECT_EQ(myModals.back(), "FM_About");
}

TEST_F(SeptruleMainWindow, StatusTextsShowInTheStatusLine)
{
  FM_Main& window = startOnExample();
  MHyperShared::SetStatusText("Compute all bulkhead cells");
  // The label is compared in full with the stored status, but with the given text only at its
  // beginning, which leaves room for more behind it.
  EXPECT_EQ(window.PAN_State->text().toStdString(), MHyperShared::mainWindow().Status);
  EXPECT_TRUE(window.PAN_State->text().startsWith("Compute all bulkhead cells"));
  MHyperShared::SetStatusText("");
  EXPECT_TRUE(window.PAN_State->text().isEmpty());
}

TEST_F(SeptruleMainWindow, QuitEndsTheProgram)
{
  FM_Main& window = startOnExample();
  // The command goes through the menu like a user's choice; the fixture's ended() then tells
  // whether the program was really asked to finish.
  trigger(window, "ME_Quit");
  EXPECT_TRUE(ended());
}
