// The main window of the section rule program: its menus and toolbars as
// they stand at start, the commands a run enables, the result views, the
// checks, zoom and panel stepping, the viewers, IACS tables, debugging
// files and the plot dialog with its preview.

#include "SafeFile.h"
#include "KespRuleMainTest.h"

#include "CManagerGeneral.h"
#include "FM_Cartouche.h"
#include "FIke2_Extent.h"
#include "FM_View.h"
#include "KespulHost.h"
#include "Mkespul.h"
#include "Outils.h"
#include "PictureBoxControl.h"
#include "SectionWindows.h"
#include "ZqToolbar.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>

#include <optional>

namespace {
// Drives the rule program's main window through its own commands and compares what the user would
// see: menu and button states, the view kind, prompts, modal dialogs and written files. Nearly
// every test begins with startOnItem, which opens a section and gives back the window, then
// triggers an action or calls a click handler. The outcome is read from the shared Kespul::state()
// and from the fixture's records: myModals for dialogs, myBoxes for messages and prompts. Because
// that state is shared, tests set the fields they depend on first, and clear the records before
// counting.
class RuleMainWindow : public KespRuleMainTest
{
protected:
  // Builds the menu states of a run without running it: only the run flags are set, and
  // ResultMenus derives the states from them. Positions count from 0 while the flags sit one
  // higher, so {4} sets RunFlags[5] and {0} sets RunFlags[1].
  static KespRule::ResultMenuStates statesOf(std::initializer_list<int> positions)
  {
    KespRule::RunOptions options;
    for (int k : positions)
      options.RunFlags[static_cast<std::size_t>(k + 1)] = true;
    return KespRule::CManagerGeneral::ResultMenus(options);
  }
  // Fills only the button array; the other fields of the states keep their defaults. Tests that
  // also need particular menu fields set them by hand, as ALaterRunNeverDisables does.
  static void enableAll(FM_Main& window)
  {
    KespRule::ResultMenuStates all;
    all.Buttons.fill(true);
    window.EnableResultMenus(all);
  }
};

// Counts the points that differ from pure white, so it serves only pictures with a white
// background. An empty image gives 0.
int plotInkedPixels(const QImage& image)
{
  int count = 0;
  // Every second pixel in both directions is sampled, about a quarter of the image. A 400 by 300
  // picture gives at most 200 * 150 = 30000, so thresholds in the tests are in sampled points, not
  // in pixels.
  for (int y = 0; y < image.height(); y += 2)
    for (int x = 0; x < image.width(); x += 2)
      count += image.pixelColor(x, y) != QColor(Qt::white);
  return count;
}

TEST_F(RuleMainWindow, TheMenusAtStart)
{
  FM_Main& window = startOnItem(1);
  struct Row
  {
    const char* name;
    const char* caption;
    const char* shortcut;
    bool enabled;
  };
  // State before any run: the items that show or print results are off, while computing, the
  // checks, the viewers and panel stepping are on. Captions are compared with their ampersands, so
  // moving an access key breaks a row.
  const Row rows[] = {
      {"ME_Compute", "&Compute section", "", true},
      {"ME_Print", "&Print Results...", "Ctrl+P", false},
      {"ME_Plot", "Print &Drawing...", "", true},
      {"ME_Export", "&Export...", "", true},
      {"ME_Quit", "&Quit", "Ctrl+Q", true},
      {"ME_Geo", "&Geometric Properties", "", false},
      {"ME_Glo", "&Global strength criteria", "", false},
      {"ME_StrStd", "&Strakes", "", false},
      {"ME_StiStd", "Sti&ffeners", "", false},
      {"ME_Tscant", "&Transverse Stiffeners", "", false},
      {"ME_Shear", "&Stresses", "", false},
      {"ME_Ratio", "&Ratio", "", false},
      {"ME_Renewal", "Renewal", "", false},
      {"ME_TraceHGUS", "Plot hull girder ultimate strength", "", false},
      {"ME_Materials", "&Materials", "", true},
      {"ME_Bending", "&Bending Efficiencies", "", true},
      {"ME_CheckSpan", "&Spacing of primary transverse structures", "", true},
      {"ME_CheckEffSpan", "&Effective Span", "", true},
      {"ME_CheckThickness", "T&hickness", "", true},
      {"ME_CheckStiffScant", "&Stiffeners scantling", "", true},
      {"ME_CheckBrackScant", "&Brackets scantling", "", true},
      {"ME_CheckBrackLen", "Brackets &length", "", true},
      {"ME_CheckStiffSpanRed", "Span &reduction", "", true},
      {"ME_TypeConnection", "Stiffeners connection", "", true},
      {"ME_CheckPosCode", "&Position Codes", "", true},
      {"ME_CheckTrans", "&Stiffeners scantling", "", true},
      {"ME_CheckTransSpac", "S&tiffeners spacing", "", true},
      {"ME_StiffConn", "Stiffeners connection", "", true},
      {"ME_DisplayAlways", "&Display always...", "", true},
      {"ME_Pref", "Pre&ferences...", "", true},
      {"ME_Zoom", "&Zoom", "", true},
      {"ME_RefreshSection", "&Refresh section", "F9", true},
      {"ME_PreviousPanel", "&Previous panel", "F5", true},
      {"ME_NextPanel", "&Next panel", "F6", true},
      {"ME_Copy", "&Copy to clipboard", "Ctrl+C", true},
      {"ME_DebugOccur", "Debug Occurs on panel...", "", true},
      {"ME_FileEPP", "View File EPP", "", true},
      {"ME_FileStiff", "View File Stiff", "", true},
      {"ME_UltStr", "View Ultimate Strength", "", true},
      {"ME_FileTrans", "View File Trans", "", true},
      {"ME_DebugEPP", "Debug EPP on panel...", "", true},
      {"ME_PelkColl", "&Export for Pelk Coll...", "", true},
      {"ME_PelkMae", "Export for Pelk &Maestra", "", true},
      {"ME_CreateFileIACS_Plating", "Plating", "", false},
      {"ME_CreateFileIACS_Stiff", "Stiffeners", "", false},
      {"ME_About", "&About...", "", true},
  };
  for (const Row& row : rows) {
    QAction* item = action(window, row.name);
    EXPECT_EQ(item->text().toStdString(), row.caption) << row.name;
    // An action without a shortcut gives an empty string, which is why "" in a row means that none
    // is set. The default text form is the portable one, so "Ctrl+P" reads the same on each
    // platform.
    EXPECT_EQ(item->shortcut().toString().toStdString(), row.shortcut) << row.name;
    EXPECT_EQ(item->isEnabled(), row.enabled) << row.name;
    EXPECT_TRUE(item->isVisible()) << row.name << ": the exports are shown at load";
  }
  const std::pair<const char*, const char*> menus[] = {{"ME_File", "&File"},
                                                       {"ME_View", "&View"},
                                                       {"ME_Check", "&Check"},
                                                       {"ME_CheckSpanMenu", "&Span"},
                                                       {"ME_CheckStiffMenu", "&Longitudinal stiffeners"},
                                                       {"ME_CheckTransMenu", "&Transverse stiffeners "},
                                                       {"ME_Tools", "&Tools"},
                                                       {"ME_CreateFileIACS", "Create file IACS"},
                                                       {"ME_Help", "&Help"}};
  for (const auto& [name, caption] : menus) {
    const QMenu* menu = window.findChild<QMenu*>(QString::fromLatin1(name));
    // findChild gives null for an unknown name; the assertion ends the test before the title is
    // read through it.
    ASSERT_NE(menu, nullptr) << name;
    EXPECT_EQ(menu->title().toStdString(), caption);
  }
  // A submenu is greyed through the action that stands for it in its parent menu, so that action
  // is tested here besides the two items inside.
  EXPECT_FALSE(window.ME_CreateFileIACS->menuAction()->isEnabled());
  EXPECT_TRUE(window.ME_PelkSep1->isVisible());
  EXPECT_TRUE(window.ME_PelkSep2->isVisible());
  // Searching backwards from position 0 can only match at the start, so this tests the beginning
  // of the title and leaves the rest free.
  EXPECT_EQ(window.windowTitle().toStdString().rfind("VANDREL HULL Rule", 0), 0u);
}

TEST_F(RuleMainWindow, TheToolbarsAtStart)
{
  FM_Main& window = startOnItem(1);
  ASSERT_EQ(window.SS_Run->Btns(), 1);
  EXPECT_EQ(window.SS_Run->BtnCaption(0), "Compute rule section");
  EXPECT_EQ(window.SS_Print->BtnCaption(0), "Print Results");
  EXPECT_EQ(window.SS_Print->BtnCaption(1), "View Results");
  EXPECT_EQ(window.SS_Select->BtnCaption(0), "Zoom");
  EXPECT_EQ(window.SS_Select->BtnCaption(1), "No Zoom (1:1)");
  const char* placed[] = {"Geometry properties",   "Global strength criteria", "Strakes", "Longitudinal stiffeners",
                          "Transverse stiffeners", "Renewal",                  "Ratio",   "Stresses"};
  // The loop and the captions of buttons 8 and 9 below rely on this count, so a different one ends
  // the test here.
  ASSERT_EQ(window.SS_Objects->Btns(), 10) << "ten defined";
  for (int position = 0; position < window.SS_Objects->Btns(); ++position) {
    // Positions 0 to 7 are on view; the last two exist, keep their captions and are hidden. All
    // ten are disabled until a run enables them.
    const bool isPlaced = position < 8;
    EXPECT_EQ(window.SS_Objects->actions().at(position)->isVisible(), isPlaced) << position;
    if (isPlaced) {
      EXPECT_EQ(window.SS_Objects->BtnCaption(position).toStdString(), placed[position]);
    }
    EXPECT_FALSE(window.SS_Objects->BtnEnabled(position)) << "before any run, button " << position;
  }
  EXPECT_EQ(window.SS_Objects->BtnCaption(8), "Buckling");
  EXPECT_EQ(window.SS_Objects->BtnCaption(9), "Fatigue");
  EXPECT_FALSE(window.SS_Print->BtnEnabled(0));
  EXPECT_FALSE(window.SS_Print->BtnEnabled(1));
  for (const char* name : {"PAN_State", "CB_Error", "PAN_Help", "PAN_Object", "PAN_yz"})
    EXPECT_NE(window.findChild<QWidget*>(QString::fromLatin1(name)), nullptr) << name;
  // The definition index of each placed button, and back.
  const int definitions[] = {0, 1, 2, 3, 4, 9, 5, 8};
  for (int position = 0; position < 8; ++position) {
    // Position and definition index agree up to 4 and then part: position 5 is definition 9,
    // position 6 is 5 and position 7 is 8. Code that mixes the two numberings addresses the wrong
    // button.
    EXPECT_EQ(FM_Main::DefinitionIndex(position), definitions[position]);
    EXPECT_EQ(FM_Main::PlacedPosition(definitions[position]), position);
  }
  // Definitions 6 and 7 have no place on the toolbar, so the way back gives -1. A caller must test
  // for it before using the result as a button position.
  EXPECT_EQ(FM_Main::PlacedPosition(6), -1);
  EXPECT_EQ(FM_Main::PlacedPosition(7), -1);
}

TEST_F(RuleMainWindow, APlatingRunEnablesItsCommandsOnly)
{
  FM_Main& window = startOnItem(1);
  // Only RunFlags[5] is set. That single flag turns on buttons 2, 3 and 6, their menu items, both
  // IACS tables with their submenu, and printing; the rest must stay as at start.
  window.EnableResultMenus(statesOf({4}));
  const bool buttons[] = {false, false, true, true, false, false, true, false};
  for (int position = 0; position < 8; ++position)
    EXPECT_EQ(window.SS_Objects->BtnEnabled(position), buttons[position]) << "button " << position;
  for (const char* on : {"ME_StrStd", "ME_StiStd", "ME_Ratio", "ME_CreateFileIACS_Plating", "ME_CreateFileIACS_Stiff", "ME_Print"})
    EXPECT_TRUE(action(window, on)->isEnabled()) << on;
  EXPECT_TRUE(window.ME_CreateFileIACS->menuAction()->isEnabled());
  for (const char* off : {"ME_Geo", "ME_Glo", "ME_Tscant", "ME_Shear", "ME_Renewal", "ME_TraceHGUS"})
    EXPECT_FALSE(action(window, off)->isEnabled()) << off;
  EXPECT_TRUE(window.SS_Print->BtnEnabled(0));
  EXPECT_FALSE(window.SS_Print->BtnEnabled(1)) << "View Results stays off";
}

TEST_F(RuleMainWindow, ALaterRunNeverDisables)
{
  FM_Main& window = startOnItem(1);
  // Sets flags 1 to 9. The fields filled by hand on the next lines do not depend on which flags
  // ResultMenus looks at, so the test starts from everything enabled.
  KespRule::ResultMenuStates everything = statesOf({0, 1, 2, 3, 4, 5, 6, 7, 8});
  everything.Buttons.fill(true);
  everything.ME_Geo = everything.ME_Glo = everything.ME_Shear = everything.ME_TraceHGUS = true;
  window.EnableResultMenus(everything);
  // These states have nothing switched on. The window takes them as nothing to add, so results of
  // an earlier run stay within reach after a smaller one.
  window.EnableResultMenus(KespRule::ResultMenuStates{});
  for (int position = 0; position < 8; ++position)
    EXPECT_TRUE(window.SS_Objects->BtnEnabled(position)) << position;
  for (const char* on : {"ME_Geo", "ME_Glo", "ME_StrStd", "ME_StiStd", "ME_Tscant", "ME_Shear", "ME_Ratio", "ME_TraceHGUS", "ME_Print"})
    EXPECT_TRUE(action(window, on)->isEnabled()) << on;
  EXPECT_FALSE(window.ME_Renewal->isEnabled()) << "never enabled";
  // The test presses no button itself: the geometry button is down and its view current as a
  // result of the calls above. Enabling menus can therefore change the view too.
  EXPECT_TRUE(window.SS_Objects->BtnValue(0)) << "geometry shown after the run that stored it";
  EXPECT_EQ(Kespul::viewKind(), Kespul::KindGeometry);
}

TEST_F(RuleMainWindow, TheObjectButtonsShowTheirViews)
{
  FM_Main& window = startOnItem(1);
  enableAll(window);
  struct Case
  {
    int runKind;
    int position;
    std::int32_t kind;
  };
  // The kind depends on the run kind as well as the button: button 2 shows 18 after run kind 1 but
  // 32 after kinds 2 and 3, whereas button 0 gives 16 for both run kinds tried. Button 1 is left
  // out because it opens a dialog instead of a view.
  const Case cases[] = {{1, 0, 16}, {1, 2, 18}, {1, 3, 19}, {1, 4, 20}, {1, 5, 32}, {1, 6, 22}, {1, 7, 26},
                        {2, 2, 32}, {2, 3, 33}, {2, 4, 34}, {3, 2, 32}, {3, 3, 33}, {3, 4, 34}, {3, 0, 16}};
  for (const Case& c : cases) {
    // The handler reads the run kind at the moment of the click, so setting it here is enough and
    // no calculation is needed.
    Kespul::state().Engine.Run.Options.RunKind = c.runKind;
    for (int i = 0; i < window.SS_Objects->Btns(); ++i)
      if (window.SS_Objects->BtnValue(i)) {
        // Busy keeps the click handler out while the button of the previous case is let up, so
        // each case starts with no button down and the kind checked comes from the press alone.
        Kespul::setBusy(true);
        window.SS_Objects->setBtnValue(i, false);
        Kespul::setBusy(false);
      }
    window.SS_Objects->setBtnValue(c.position, true);
    EXPECT_EQ(Kespul::viewKind(), c.kind) << "run kind " << c.runKind << ", button " << c.position;
  }
}

TEST_F(RuleMainWindow, OtherViewsEraseTheRatioColoursAndTheFatigueLifeMode)
{
  FM_Main& window = startOnItem(1);
  enableAll(window);
  Kespul::State& s = Kespul::state();
  window.ME_Ratio->trigger();
  EXPECT_EQ(Kespul::viewKind(), Kespul::KindRatio) << "the menu addresses the placed Ratio, not Buckling";
  // Position 6 on the toolbar is the Ratio button, although its definition index is 5. Using the
  // definition index directly would press another button.
  EXPECT_TRUE(window.SS_Objects->BtnValue(6));
  // The ratio window sets the mode from its own choice when it opens;
  // "Fatigue Life" chosen there afterwards.
  s.RatioFatigueLifeMode = true;
  // Ratio bands left in the legend must not colour the next view.
  const LegendEntry band{0x0000FFu, "ratio band"};
  // Eight entries with the same text make a leftover easy to find: after the next view, no entry
  // in the legend may still carry it, however many entries that view makes.
  s.View.Legend.assign(8, band);
  window.ME_Shear->trigger();
  EXPECT_EQ(Kespul::viewKind(), Kespul::KindStresses);
  for (const LegendEntry& entry : s.View.Legend)
    EXPECT_NE(entry.Text, band.Text);
  EXPECT_FALSE(s.RatioFatigueLifeMode);
}

TEST_F(RuleMainWindow, UnplacedButtonsLeaveTheViewAndBusyStopsTheHandler)
{
  FM_Main& window = startOnItem(1);
  // Strakes is a view that none of the calls below would show, so a call that wrongly goes through
  // is seen in the view kind.
  Kespul::setViewKind(Kespul::KindStrakes);
  // The handler takes a definition index, not a position: 6 and 7 are the two without a place.
  // Read as positions they would be Ratio and Stresses, and the view would change.
  window.SS_Objects_Click(6, true);
  window.SS_Objects_Click(7, true);
  EXPECT_EQ(Kespul::viewKind(), Kespul::KindStrakes);
  // Index 0 would show the geometry if the handler ran. Busy must be taken off again before the
  // release is tried, or the last check would pass for the wrong reason.
  Kespul::setBusy(true);
  window.SS_Objects_Click(0, true);
  EXPECT_EQ(Kespul::viewKind(), Kespul::KindStrakes);
  Kespul::setBusy(false);
  window.SS_Objects_Click(0, false);
  EXPECT_EQ(Kespul::viewKind(), Kespul::KindStrakes) << "a release shows nothing";
}

TEST_F(RuleMainWindow, GlobalStrengthIsADialogThatOpensAgain)
{
  FM_Main& window = startOnItem(1);
  enableAll(window);
  Kespul::setViewKind(Kespul::KindGeometry);
  myModals.clear();
  window.ME_Glo->trigger();
  // A real click on the toolbar button, after the menu item. The dialog must open both times, so
  // the button cannot be left down: a second click on a pressed button would only release it.
  window.SS_Objects->findChild<QToolButton*>(QStringLiteral("Btn_1"))->click();
  EXPECT_EQ(myModals, (std::vector<std::string>{"FM_Glo", "FM_Glo"}));
  EXPECT_EQ(Kespul::viewKind(), Kespul::KindGeometry);
  EXPECT_FALSE(window.SS_Objects->BtnValue(1));
}

TEST_F(RuleMainWindow, TheRunCommandOpensTheRunDialog)
{
  FM_Main& window = startOnItem(1);
  myModals.clear();
  window.ME_Compute->trigger();
  EXPECT_EQ(myModals, std::vector<std::string>{"FM_Prerun"});
  // The run button stays down after the command, unlike the global strength button.
  EXPECT_TRUE(window.SS_Run->BtnValue(0));
  // A click that releases the button runs the command and presses it again.
  window.SS_Run->findChild<QToolButton*>(QStringLiteral("Btn_0"))->click();
  EXPECT_EQ(myModals.size(), 2u);
  EXPECT_TRUE(window.SS_Run->BtnValue(0));
  Kespul::setBusy(true);
  // The handler is called directly, with the same arguments as further below, so that only the
  // busy state can explain why no third dialog is recorded.
  window.SS_Run_Click("", 0, 0, true);
  EXPECT_EQ(myModals.size(), 2u) << "nothing while busy";
  Kespul::setBusy(false);
  // Stored geometry stays in view behind the dialog.
  window.SS_Objects->setBtnEnabled(0, true);
  // The two settings stand in for a finished run: the geometry button must be enabled and the
  // options must say that the geometry was done. The handler then presses the button and shows the
  // geometry view.
  Kespul::state().Engine.Run.Options.NetGeometryDone = true;
  window.SS_Run_Click("", 0, 0, true);
  EXPECT_TRUE(window.SS_Objects->BtnValue(0));
  EXPECT_EQ(Kespul::viewKind(), Kespul::KindGeometry);
}

TEST_F(RuleMainWindow, TheRunCommandClosesTheStrakeAndStiffenerWindows)
{
  FM_Main& window = startOnItem(1);
  // A QPointer turns null when its widget is destroyed, so the checks after the command tell a
  // destroyed window from a hidden one. A plain pointer would keep its old value.
  const QPointer<QWidget> strakes = Mkespul::GetResultForm(Kespul::KindStrakes);
  const QPointer<QWidget> stiffeners = Mkespul::GetResultForm(Kespul::KindStiffeners);
  const QPointer<QWidget> legend = Mkespul::GetResultForm(Kespul::KindCheckThickness);
  // All three must exist first; otherwise a window that was not made would pass as one that was
  // closed.
  ASSERT_TRUE(strakes && stiffeners && legend);
  window.SS_Run_Click("", 0, 0, true);
  EXPECT_TRUE(strakes.isNull());
  EXPECT_TRUE(stiffeners.isNull());
  EXPECT_FALSE(legend.isNull()) << "other windows stay";
  EXPECT_NE(Mkespul::GetResultForm(Kespul::KindStrakes), nullptr) << "made again when next asked for";
}

TEST_F(RuleMainWindow, ChecksShowTheirKindAndReleaseTheObjectButtons)
{
  FM_Main& window = startOnItem(1);
  enableAll(window);
  // A pressed button and a current panel other than 0 are set up so that the checks have something
  // to reset: a check shows the whole section and lets the object buttons up.
  window.SS_Objects->setBtnValue(2, true);
  Kespul::state().Section.CurPanel = 3;
  const std::pair<const char*, std::int32_t> checks[] = {
      {"ME_Materials", 7},        {"ME_Bending", 8},          {"ME_CheckSpan", 10},        {"ME_CheckEffSpan", 29},
      {"ME_CheckThickness", 12},  {"ME_CheckStiffScant", 14}, {"ME_CheckBrackScant", 27},  {"ME_CheckBrackLen", 28},
      {"ME_CheckStiffSpanRed", 31}, {"ME_TypeConnection", 35}, {"ME_CheckPosCode", 15},     {"ME_CheckTrans", 30},
      {"ME_CheckTransSpac", 23},  {"ME_StiffConn", 36}};
  for (const auto& [name, kind] : checks) {
    action(window, name)->trigger();
    EXPECT_EQ(Kespul::viewKind(), kind) << name;
    EXPECT_EQ(Kespul::state().Section.CurPanel, 0) << name;
  }
  for (int position = 0; position < 8; ++position)
    EXPECT_FALSE(window.SS_Objects->BtnValue(position)) << position;
}

TEST_F(RuleMainWindow, ChecksOnASectionWithoutPanelsDoNothing)
{
  FM_Main& window = startOnItem(9);
  window.ME_Materials->trigger();
  // With panels the same command gives kind 7. Here the kind stays at 0, so the command leaves
  // before it sets a view.
  EXPECT_EQ(Kespul::viewKind(), 0);
}

TEST_F(RuleMainWindow, ZoomKeepsAndRestoresTheMouseMode)
{
  FM_Main& window = startOnItem(1);
  Kespul::State& s = Kespul::state();
  // A view that picks with the mouse, shown again when the zoom ends.
  Kespul::setViewKind(Kespul::KindStrakes);
  s.MouseMode = Kespul::MousePick;
  window.ME_Zoom->trigger();
  EXPECT_TRUE(window.SS_Select->BtnValue(0));
  // The zoom takes over the mouse mode and has to remember the one it replaced, here picking. Both
  // ways of ending it below must give picking back.
  EXPECT_EQ(s.MouseMode, Kespul::MouseZoom);
  EXPECT_TRUE(Kespul::windows().view->isVisible());
  EXPECT_EQ(Kespul::windows().view->x(), Kespul::windows().panelChooser->x()) << "beside the picture, not over it";
  EXPECT_GE(Kespul::windows().view->y(), Kespul::windows().panelChooser->height()) << "under the panel chooser";
  // Letting the button up ends the zoom through the same handler that started it, without a
  // separate command.
  window.SS_Select->setBtnValue(0, false);
  EXPECT_EQ(s.MouseMode, Kespul::MousePick);
  window.ME_Zoom->trigger();
  // Button 1 is the 1:1 command. It has to release button 0 as well as restore the mouse mode, or
  // the toolbar would show a zoom that is over.
  window.SS_Select->findChild<QToolButton*>(QStringLiteral("Btn_1"))->click();
  EXPECT_FALSE(window.SS_Select->BtnValue(0)) << "1:1 releases the zoom";
  EXPECT_EQ(s.MouseMode, Kespul::MousePick);
}

TEST_F(RuleMainWindow, PanelSteppingWrapsAtBothEnds)
{
  FM_Main& window = startOnItem(1);
  QComboBox& list = *Kespul::windows().panelChooser->CB_Panel;
  // The cases start from index 2 and expect the last entry to differ from 1, so at least three
  // panels are needed.
  ASSERT_GT(list.count(), 2);
  std::vector<int> chosen;
  // Qt sends activated for a choice by the user, not for setCurrentIndex. The stepping commands
  // must send it themselves, or the list would move while the chosen panel stayed the same.
  QObject::connect(&list, QOverload<int>::of(&QComboBox::activated), [&chosen](int index) { chosen.push_back(index); });
  const int last = list.count() - 1;
  struct Case
  {
    int from;
    const char* command;
    int to;
  };
  // From the last entry the next one is 0, and from 0 the previous one is the last. Index -1 means
  // nothing chosen: next gives -1 + 1 = 0, and previous goes to the last entry rather than to -2.
  for (const Case& c : {Case{last, "ME_NextPanel", 0}, Case{0, "ME_NextPanel", 1}, Case{0, "ME_PreviousPanel", last},
                        Case{2, "ME_PreviousPanel", 1}, Case{-1, "ME_PreviousPanel", last}, Case{-1, "ME_NextPanel", 0}}) {
    list.setCurrentIndex(c.from);
    chosen.clear();
    // Stepping has to work even when the program is marked busy, and leaves it not busy
    // afterwards.
    Kespul::setBusy(true);
    action(window, c.command)->trigger();
    EXPECT_EQ(list.currentIndex(), c.to) << c.command << " from " << c.from;
    EXPECT_EQ(chosen, std::vector<int>{c.to}) << "the chooser's handler runs";
    EXPECT_FALSE(Kespul::busy());
  }
}

TEST_F(RuleMainWindow, TheViewersStartTheTextViewerOnTheWrittenFiles)
{
  FM_Main& window = startOnItem(1);
  std::vector<std::pair<QString, QStringList>> started;
  const FM_Main::ProgramStarter kept = FM_Main::viewerStarter();
  // viewerStarter gives a reference to the stored function, so assigning to it replaces the way
  // programs are started. The test records program and arguments and no process is launched.
  FM_Main::viewerStarter() = [&started](const QString& program, const QStringList& arguments) {
    started.emplace_back(program, arguments);
    return true;
  };
  const std::string folder = Kespul::state().Engine.TempFolder;
  const std::pair<const char*, const char*> viewers[] = {{"ME_FileEPP", "pressures.txt"},
                                                         {"ME_FileStiff", "Stiffeners.txt"},
                                                         {"ME_UltStr", "UltimateStrength.txt"},
                                                         {"ME_FileTrans", "Transverse.txt"}};
  for (const auto& [name, file] : viewers) {
    started.clear();
    action(window, name)->trigger();
    ASSERT_EQ(started.size(), 1u) << name;
    EXPECT_EQ(started[0].first, QString::fromStdString(SuiteProgram::ProgramFolder() + "/KVB-ReportViewer"));
    // The file name is joined straight to the folder, so the temporary folder must already end
    // with a separator. The path goes over as one argument, which keeps spaces in it harmless.
    EXPECT_EQ(started[0].second, QStringList{QString::fromStdString(folder + file)}) << name;
  }
  FM_Main::viewerStarter() = kept;
}

TEST_F(RuleMainWindow, TheViewersOpenTheFilesTheRunWrote)
{
  FM_Main& window = startOnItem(1);
  Kespul::State& s = Kespul::state();
  s.Engine.DataFolder = std::string(VH_BULB_TABLE_DIR) + "/";
  // Joining an empty name adds the trailing separator that the run needs, since it appends file
  // names directly to this string.
  s.Engine.TempFolder = (myScratch / "").string();
  {
    // The scope object covers the calculation only; the braces end it before the viewers are
    // triggered.
    Kespul::RunScope scope(s);
    KespRule::CManagerGeneral::Run(s.Engine);
  }
  QStringList opened;
  const FM_Main::ProgramStarter kept = FM_Main::viewerStarter();
  FM_Main::viewerStarter() = [&opened](const QString&, const QStringList& arguments) {
    opened += arguments;
    return true;
  };
  window.ME_FileEPP->trigger();
  window.ME_FileStiff->trigger();
  // Put back before the assertions, because a failing ASSERT leaves the test at once and the
  // replaced starter refers to a local list.
  FM_Main::viewerStarter() = kept;
  ASSERT_EQ(opened.size(), 2);
  for (const QString& file : opened)
    EXPECT_TRUE(std::filesystem::exists(file.toStdString())) << file.toStdString() << ": written by the plating run";
}

TEST_F(RuleMainWindow, IacsTablesReportTheirOutcome)
{
  FM_Main& window = startOnItem(1);
  const std::string work = Kespul::state().Config.WorkPath;
  const std::string plating = work + "FileIACSFormatStr.txt";
  const std::string stiffeners = work + "FileIACSFormatStiff.txt";
  Kespul::State& s = Kespul::state();
  // No local scantling calculation chosen: no results to write.
  s.Engine.Run.Options.RunFlags = {};
  window.ME_CreateFileIACS_Plating->trigger();
  window.ME_CreateFileIACS_Stiff->trigger();
  // Texts are compared whole, including the carriage return between the two parts. The stiffener
  // message also says that the last file is unchanged; the plating message does not.
  EXPECT_EQ(boxTexts(), (std::vector<std::string>{
                            "Error creating file: " + plating + " !\rNo local rule scantling computation!",
                            "Error creating file: " + stiffeners + " !\rNo local rule scantling computation! Your last file wasn't changed!"}));
  ASSERT_FALSE(myBoxes.messages.empty());
  EXPECT_EQ(myBoxes.messages[0].title, "VANDREL HULL Rule");
  EXPECT_EQ(myBoxes.messages[0].buttons, WinPrompts::Buttons::OK);
  EXPECT_FALSE(std::filesystem::exists(plating));

  // Brings back the flags cleared above; without a local scantling computation the run would leave
  // nothing to put in the tables.
  TheMain::SetDefaultRunOptions();
  s.Engine.DataFolder = std::string(VH_BULB_TABLE_DIR) + "/";
  s.Engine.TempFolder = (myScratch / "").string(); // the run's trace files
  {
    Kespul::RunScope scope(s);
    KespRule::CManagerGeneral::Run(s.Engine);
  }
  ASSERT_TRUE(window.ME_CreateFileIACS_Plating->isEnabled()) << "the run enabled the tables";
  myBoxes.messages.clear();
  window.ME_CreateFileIACS_Plating->trigger();
  window.ME_CreateFileIACS_Stiff->trigger();
  EXPECT_EQ(boxTexts(), (std::vector<std::string>{"File " + plating + " created!", "File " + stiffeners + " created!"}));
  EXPECT_GT(std::filesystem::file_size(plating), 100u);
  EXPECT_GT(std::filesystem::file_size(stiffeners), 100u);

  // A run that left no stiffener result on any panel.
  for (auto& panel : s.Engine.Run.PanelResults)
    panel.Stiffeners.clear();
  myBoxes.messages.clear();
  window.ME_CreateFileIACS_Stiff->trigger();
  EXPECT_EQ(boxTexts(), std::vector<std::string>{"Error creating file: " + stiffeners + " !\rNo stiffner results!"});
}

// A work folder that cannot take the table, and a table kept read-only:
// the program says so, naming the file, and goes on with its results.
TEST_F(RuleMainWindow, IacsTablesThatCannotBeWrittenAreSaidAndTheProgramGoesOn)
{
  FM_Main& window = startOnItem(1);
  Kespul::State& s = Kespul::state();
  // Set by hand in place of a run. With all flags clear the command would stop at the missing
  // computation, as in the test above, and not get as far as the file.
  for (int f : {1, 2, 5})
    s.Engine.Run.Options.RunFlags[static_cast<std::size_t>(f)] = true;
  // The folder "missing" is not created, so opening a file in it fails.
  s.Config.WorkPath = (myScratch / "missing" / "").string();
  window.ME_CreateFileIACS_Plating->trigger();
  window.ME_CreateFileIACS_Stiff->trigger();
  ASSERT_EQ(boxTexts().size(), 2u);
  // Only the beginning with the full path is compared; what follows the exclamation mark is left
  // open.
  EXPECT_EQ(boxTexts()[0].rfind("Error creating file: " + s.Config.WorkPath + "FileIACSFormatStr.txt !", 0), 0u) << boxTexts()[0];
  EXPECT_EQ(boxTexts()[1].rfind("Error creating file: " + s.Config.WorkPath + "FileIACSFormatStiff.txt !", 0), 0u) << boxTexts()[1];
  EXPECT_TRUE(window.isVisible());

  // Read-only, also for the superuser the tests may run as.
  s.Config.WorkPath = (myScratch / "").string();
  const std::filesystem::path table = myScratch / "FileIACSFormatStr.txt";
  // The temporary stream closes at the end of this statement, so the text is on disk before the
  // permissions are changed.
  std::ofstream(table, std::ios::binary) << "kept";
  // A superuser can write despite these bits, so an attempt to open the file would succeed there.
  // The command must look at the permissions itself for the message to come.
  std::filesystem::permissions(table, std::filesystem::perms::owner_read);
  myBoxes.messages.clear();
  window.ME_CreateFileIACS_Plating->trigger();
  ASSERT_EQ(boxTexts().size(), 1u);
  EXPECT_NE(boxTexts()[0].find(table.string()), std::string::npos) << boxTexts()[0];
  EXPECT_NE(boxTexts()[0].find("read-only"), std::string::npos) << boxTexts()[0];
  EXPECT_EQ(fileText(table), "kept");
  // Given back so that the file can be replaced or removed with the scratch folder.
  std::filesystem::permissions(table, std::filesystem::perms::owner_all);
}

TEST_F(RuleMainWindow, DebugPromptsAskForThePanel)
{
  FM_Main& window = startOnItem(1);
  Kespul::state().Section.CurPanel = 3;
  // Two empty answers, one for each prompt in turn, stand for Cancel. Only what the prompts offer
  // is of interest here.
  myBoxes.typed = {std::nullopt, std::nullopt};
  window.ME_DebugEPP->trigger();
  window.ME_DebugOccur->trigger();
  ASSERT_EQ(myBoxes.textPrompts.size(), 2u);
  EXPECT_EQ(myBoxes.textPrompts[0].title, "Debug EPP on panel");
  EXPECT_EQ(myBoxes.textPrompts[0].label, "On panel...");
  // The current panel is 3, yet this prompt offers 1; the second one follows the current panel.
  EXPECT_EQ(myBoxes.textPrompts[0].text, "1");
  EXPECT_EQ(myBoxes.textPrompts[1].title, "Debug Occurs on panel");
  EXPECT_EQ(myBoxes.textPrompts[1].text, "3") << "the current panel offered";
}

TEST_F(RuleMainWindow, TheEppDebugFileOfTheTypedPanel)
{
  FM_Main& window = startOnItem(1);
  const std::filesystem::path file = SafeFile::privateTempFolder() + "EPP.txt";
  // A file left by an earlier run would satisfy the existence check below. Removing a file that is
  // not there is no error.
  std::filesystem::remove(file);
  myBoxes.typed = {std::string("1")};
  Kespul::state().Engine.DataFolder = std::string(VH_BULB_TABLE_DIR) + "/";
  window.ME_DebugEPP->trigger();
  // The text after << is evaluated only when the check fails, that is when there is a message, so
  // front() is not called on an empty list.
  EXPECT_TRUE(myBoxes.messages.empty()) << boxTexts().front();
  ASSERT_TRUE(std::filesystem::exists(file));
  EXPECT_GT(std::filesystem::file_size(file), 100u);
}

TEST_F(RuleMainWindow, ADebugPanelOutsideTheSectionWritesNothing)
{
  FM_Main& window = startOnItem(1);
  Kespul::state().Engine.DataFolder = std::string(VH_BULB_TABLE_DIR) + "/";
  struct Case
  {
    QAction* command;
    const char* file;
  };
  for (const Case& c : {Case{window.ME_DebugEPP, "EPP.txt"}, Case{window.ME_DebugOccur, "occur.txt"}}) {
    const std::filesystem::path file = SafeFile::privateTempFolder() + c.file;
    std::filesystem::remove(file);
    myBoxes.messages.clear();
    // Only one answer is supplied. The prompt that follows the refusal finds none and counts as
    // cancelled.
    myBoxes.typed = {std::string("99")};
    c.command->trigger();
    // Refused as typed, naming the panels; then the cancelled prompt gives
    // panel 0, for which no file is written.
    ASSERT_GE(myBoxes.messages.size(), 1u) << c.file;
    // The upper bound depends on the section, so the comparison stops just before it.
    EXPECT_EQ(myBoxes.messages[0].text.rfind("Panel: \"99\" is out of bounds: the value must lie between 1 and ", 0), 0u)
        << myBoxes.messages[0].text;
    EXPECT_FALSE(std::filesystem::exists(file)) << c.file;
  }
}

TEST_F(RuleMainWindow, AboutAndPreferencesAreModal)
{
  FM_Main& window = startOnItem(1);
  myModals.clear();
  window.ME_About->trigger();
  window.ME_Pref->trigger();
  EXPECT_EQ(myModals, (std::vector<std::string>{"FM_About", "FM_Pref"}));
}

TEST_F(RuleMainWindow, DisplayAlwaysReleasesTheButtonsAndShowsTheOptions)
{
  FM_Main& window = startOnItem(1);
  enableAll(window);
  window.SS_Objects->setBtnValue(3, true);
  QWidget* client = Kespul::windows().panelChooser->parentWidget();
  // The docked column as the result window left it.
  QRect column;
  // Takes the rectangle around all visible windows from the panel chooser's left edge onwards.
  // Only direct children count, because the position of a nested widget is relative to its own
  // parent and would not fit the same rectangle.
  for (QWidget* docked : client->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
    if (docked->isVisible() && docked->x() >= Kespul::windows().panelChooser->x())
      column = column.united(docked->geometry());
  ASSERT_FALSE(column.isEmpty());
  window.ME_DisplayAlways->trigger();
  EXPECT_FALSE(window.SS_Objects->BtnValue(3));
  FM_View* view = Kespul::windows().view;
  EXPECT_TRUE(view->isVisible());
  EXPECT_EQ(view->x(), Kespul::windows().panelChooser->x());
  // Whatever stood in the column, the options are what is seen there.
  for (const QPoint at : {column.center(), QPoint(column.right() - 2, column.center().y()), QPoint(column.x() + 2, column.bottom() - 2)}) {
    // childAt gives the innermost widget at the point, often a control inside the options window.
    // Climbing its parents ends at the options window if that is on top, and at null if another
    // window is.
    const QWidget* seen = client->childAt(at);
    while (seen && seen != view)
      seen = seen->parentWidget();
    EXPECT_EQ(seen, view) << at.x() << "," << at.y();
  }
}

TEST_F(RuleMainWindow, ThePlotDialogPreviewsTheSectionWithItsBoxes)
{
  FM_Main& window = startOnItem(1);
  // Optional values tell a dialog that was not shown from a preview with no ink in it, which would
  // be a count of 0.
  std::optional<int> inked;
  std::optional<int> inkedWithoutStrakes;
  QString caption;
  int boxes = 0;
  // Called for a modal dialog while it is open. Other dialogs are passed over, and this one has to
  // be closed inside the function so that the command can return.
  myAnswerModal = [&](QDialog& shown) {
    auto* dialog = qobject_cast<FM_Cartouche*>(&shown);
    if (!dialog)
      return;
    caption = dialog->windowTitle();
    boxes = static_cast<int>(dialog->OP_View.size());
    dialog->resize(900, 700);
    dialog->RefreshPreview();
    inked = plotInkedPixels(dialog->PIC_Section->image());
    // A click toggles the box, so it is made only when the box is checked. The picture is read
    // straight afterwards without RefreshPreview, so the click itself must redraw it.
    if (dialog->OP_View[6]->isChecked())
      dialog->OP_View[6]->click();
    inkedWithoutStrakes = plotInkedPixels(dialog->PIC_Section->image());
    dialog->BT_Cancel->click();
  };
  window.ME_Plot->trigger();
  EXPECT_EQ(caption, "Print Drawing");
  EXPECT_GE(boxes, 14);
  ASSERT_TRUE(inked.has_value()) << "the plot dialog was shown";
  // The count is of sampled points, so 500 stands for roughly 2000 pixels of drawing.
  EXPECT_GT(*inked, 500) << "the section drawn in the preview";
  ASSERT_TRUE(inkedWithoutStrakes.has_value());
  EXPECT_GT(*inkedWithoutStrakes, 500) << "panel lines drawn instead of the strakes";
}

TEST_F(RuleMainWindow, PrintDrawingToAPdfFile)
{
  FM_Main& window = startOnItem(1);
  Kespul::State& s = Kespul::state();
  // The section's drawing extent, as the fitted section view leaves it.
  FIke2::ComputeSectionExtent(s.Bsd, s.Section);
  const std::filesystem::path pdf = myScratch / "drawing.pdf";
  // The answer to the file prompt, given in advance. It differs from the path the dialog proposes,
  // so the file found in the scratch folder shows that the answer was used.
  myBoxes.files = {pdf.string()};
  bool answered = false;
  myAnswerModal = [&answered](QDialog& shown) {
    if (auto* dialog = qobject_cast<FM_Cartouche*>(&shown)) {
      // findText gives -1 when the list has no such entry. That is kept in answered and reported
      // after the dialog has closed.
      const int pdfFile = dialog->CB_Printer->findText(QStringLiteral("PDF file"));
      dialog->CB_Printer->setCurrentIndex(pdfFile);
      dialog->OP_Preview->setChecked(false);
      answered = pdfFile >= 0;
      dialog->BT_Ok->click();
    }
  };
  window.ME_Plot->trigger();
  EXPECT_TRUE(answered);
  // The file prompt proposes the drawing beside the database, named after
  // it: not in the program's folder.
  ASSERT_EQ(myBoxes.prompts.size(), 1u);
  EXPECT_EQ(myBoxes.prompts[0].proposedPath, (work() / "bulk_carrier.pdf").string());
  ASSERT_TRUE(std::filesystem::exists(pdf));
  EXPECT_GT(std::filesystem::file_size(pdf), 1000u);
  // Each PDF file starts with this mark, so a file of another kind with the right name does not
  // pass.
  EXPECT_EQ(fileText(pdf).rfind("%PDF", 0), 0u);
}

TEST_F(RuleMainWindow, APreviewNeedsCompleteShipData)
{
  startOnItem(1);
  // An empty record replaces the ship data that startOnItem loaded, while the section itself
  // stays. Drawing must then stop before the first line.
  Kespul::state().Bsd = BsdRecord{};
  PictureBoxControl picture;
  picture.resize(400, 300);
  // Clearing first gives a blank picture, so any ink found afterwards comes from the preview. With
  // a picture 400 by 300 the count looks at 30000 points, and one that is not white fails the
  // test.
  picture.picture().Cls();
  Kespul::DrawPlotPreview(picture.picture(), ViewSwitches{}, Kespul::KindNone);
  EXPECT_EQ(plotInkedPixels(picture.image()), 0);
}
} // namespace
