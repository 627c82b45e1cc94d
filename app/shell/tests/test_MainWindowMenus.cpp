/*
 * Holds the main window's menus to fixed tables: the texts and order of the visible entries, their
 * object names, tips and shortcuts, and the URI recorded when an entry is triggered. The tests
 * find entries by object name and read the action history, which most of them clear first, so that
 * it holds just what the test itself set off. One test reads it uncleared, since it is about what
 * start-up recorded.
 */
#include "ActMan_Uri.h"
#include "ShellTest.h"
#include "WSP_ActionGroup.h"
#include "WSP_MessageWindow.h"
#include "__mlException.h"

#include <QDialog>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

namespace {
// The visible entries of a menu, separators as "|", submenus by title.
std::vector<std::string> visibleEntries(const QMenu* menu)
{
  // Hidden entries and hidden separators are left out, so an entry missing from the expected list
  // may still exist in the menu. Texts keep their "&" mnemonics.
  std::vector<std::string> entries;
  for (const QAction* entry : menu->actions()) {
    if (!entry->isVisible())
      continue;
    entries.push_back(entry->isSeparator() ? "|" : entry->text().toStdString());
  }
  return entries;
}

QMenu* menuBarMenu(QMainWindow* window, int index)
{
  // The index counts the titles of the bar from 0, "&File", to 4, "&Help"; at() needs it within
  // that range.
  return window->menuBar()->actions().at(index)->menu();
}

// Every entry of the menus: object name, and the slot-started URI it records.
const char* const commandEntries[] = {
    "m_acFileClose",
    "m_acFileSave",
    "m_acFilePrint",
    "m_acReportGeneration",
    "m_acFileExportExcel",
    "m_acEditSelectAll",
    "m_acThickness",
    "m_acPositionCodes",
    "m_acLongStiffenerScantl",
    "m_acBracketScantl",
    "m_acBracketLength",
    "m_acFatDetailType",
    "m_acBendEfficiency",
    "m_acMaterial",
    "m_acSpan",
    "m_acReducedSpan",
    "m_acTransvStiffenerScantl",
    "m_acTransvBracketLength",
    "m_acTransvBracketScantl",
    "m_acSigmaRatio",
    "m_acTauRatio",
    "m_acWorstRatio",
    "m_acYield",
    "m_acMinThick",
    "m_acBuckNormalStress",
    "m_acBuckShearStress",
    "m_acBuckCombStress",
    "m_acStrakeRatioEnvelope",
    "m_acYieldModulus",
    "m_acYieldShearStress",
    "m_acMinWebThick",
    "m_acBuckBend",
    "m_acLongStiffRatioEnvelope",
    "m_acBuckTors",
    "m_acFatigue",
    "m_acCorrosionThickCheck",
    "m_acTransvMinWebThick",
    "m_acTransvYieldModulus",
    "m_acTransvYieldShearStress",
    "m_acTransvBuckBend",
    "m_acTransvStiffRatioEnvelope",
    "m_acOmega",
    "m_acUltZones",
    "m_acUltLongStiffGraphs",
    "m_acUltStrengthGraph",
    "m_acNextView",
};
// These record their new state as well, so they are kept apart from the command entries, whose URI
// must end with the object name.
const char* const toggleEntries[] = {"m_acWndToolbar", "m_acWndMessage", "m_acWndForms", "m_acViewHalfModel", "m_acViewValuesInTips"};
// Entries that act in their slot, or do nothing, and start no action.
const char* const quietEntries[] = {"m_acHelpAbout",  "m_acToolsTestData",  "m_acEditCut",         "m_acEditPaste",
                                    "m_acFileSaveAs", "m_acFileOpenScript", "m_acFileRecordScript"};
// These are only looked up by name; no test here triggers them.
const char* const unconnectedEntries[] = {"m_acFilePrintPreview",   "m_acFilePageSetup", "m_acEditUndo",  "m_acEditRedo",
                                          "m_acEditClearSelection", "m_acEditInsert",    "m_acEditDelete"};
} // namespace

class MainWindowMenus : public ShellTest
{
};

TEST_F(MainWindowMenus, FileMenuShowsOnlyItsVisibleEntries)
{
  // The whole list is compared, so an extra, missing or moved entry fails, and so does a doubled
  // separator.
  EXPECT_EQ(visibleEntries(menuBarMenu(window, 0)),
            (std::vector<std::string>{"&Open Ship Project...", "&Close Ship Project", "|", "Save HTML &As...", "Generate &Report", "|",
                                      "&Print", "|", "E&xit"}));
}

TEST_F(MainWindowMenus, EditViewWindowAndHelpMenus)
{
  EXPECT_EQ(visibleEntries(menuBarMenu(window, 1)), (std::vector<std::string>{"Select &All"}));
  EXPECT_EQ(visibleEntries(menuBarMenu(window, 2)), (std::vector<std::string>{"View &Half Section", "|", "Check", "Results"}));
  EXPECT_EQ(visibleEntries(menuBarMenu(window, 3)), (std::vector<std::string>{"&Toolbars", "&Message Viewer", "&Summary Frame"}));
  for (const char* name : {"m_acWndToolbar", "m_acWndMessage", "m_acWndForms"})
    EXPECT_TRUE(action(name)->isChecked()) << name;
  EXPECT_EQ(visibleEntries(menuBarMenu(window, 4)), (std::vector<std::string>{"About this application..."}));
  std::vector<std::string> titles;
  for (const QAction* item : window->menuBar()->actions())
    titles.push_back(item->text().toStdString());
  EXPECT_EQ(titles, (std::vector<std::string>{"&File", "&Edit", "&View", "&Window", "&Help"}));
}

// The compartment submenu is covered by its absence: the lists are compared in full, and it would
// show up there if it were visible.
TEST_F(MainWindowMenus, CheckAndResultsSubmenusInTheirOrderTheCompartmentSubmenuHidden)
{
  EXPECT_EQ(visibleEntries(window->checkMenu()),
            (std::vector<std::string>{"Bending Efficiency", "Longitudinal Stiffeners", "Transverse Stiffener", "Position Codes",
                                      "Thickness", "Material", "Span", "Reduced Span"}));
  // The blank after "Corrosion Thickness Check " belongs to the entry's text, and trimming it
  // would fail the comparison.
  EXPECT_EQ(visibleEntries(window->resultsMenu()),
            (std::vector<std::string>{"Hull Girder Strength", "Strake Ratios", "Longitudinal Stiffener Result View",
                                      "Transverse Stiffener Result View", "Corrosion Thickness Check ", "Omega N", "Ultimate Strength"}));
  EXPECT_EQ(visibleEntries(window->group("m_dagStrakeRatios")->menu()),
            (std::vector<std::string>{"Yielding", "Min. Thickness", "Buckling - Normal Stress", "Buckling - Shear Stress",
                                      "Buckling - Combined Stress", "Envelope"}));
}

TEST_F(MainWindowMenus, TipsAndAcceleratorsAsTheTableGivesThem)
{
  // The tool tip has two blanks before "Check" and the status tip one; the two are separate texts
  // and are compared exactly.
  EXPECT_EQ(action("m_acTransvBracketScantl")->toolTip(), "Bracket Scantling  Check View");
  EXPECT_EQ(action("m_acTransvBracketScantl")->statusTip(), "Bracket Scantling Check View");
  EXPECT_EQ(action("m_acCorrosionThickCheck")->text(), "Corrosion Thickness Check ");
  EXPECT_EQ(action("m_acCorrosionThickCheck")->toolTip(), "Corrosion Thickness Check  View");
  EXPECT_EQ(action("m_acFileClose")->shortcut(), QKeySequence("Ctrl+F4"));
  EXPECT_EQ(action("m_acReportGeneration")->shortcut(), QKeySequence("Ctrl+R"));
  // The modifier is cast to int because it and the key are different enum types; combined they
  // make the single shortcut Alt+B.
  EXPECT_EQ(window->findChild<QAction*>("navctrl_tools_Back")->shortcut(), QKeySequence(int(Qt::ALT) | Qt::Key_B));
  EXPECT_EQ(window->minimumSize(), QSize(21, 225));
}

TEST_F(MainWindowMenus, EveryEntryOfTheTableExistsOnceByItsObjectName)
{
  // findChildren() searches the whole tree below the window, so a second action of the same name
  // anywhere fails here. The other tests rely on names being unique, as a lookup by name would
  // otherwise be ambiguous.
  auto expectOne = [this](const char* name) {
    const QList<QAction*> found = window->findChildren<QAction*>(name);
    EXPECT_EQ(found.size(), 1) << name;
  };
  for (const char* name : commandEntries)
    expectOne(name);
  for (const char* name : toggleEntries)
    expectOne(name);
  for (const char* name : quietEntries)
    expectOne(name);
  for (const char* name : unconnectedEntries)
    expectOne(name);
  for (const char* name : {"m_acFileNew", "m_acFileOpen", "m_acFileExit", "m_acFileExportFEMAP"})
    expectOne(name);
  std::size_t groups = window->findChildren<WSP_ActionGroup*>().size();
  EXPECT_EQ(groups, 16u);
}

TEST_F(MainWindowMenus, EveryCommandEntryStartsItsRecordedAction)
{
  // QAction::trigger() does nothing on a disabled entry, so the views are enabled first and each
  // entry once more in the loop.
  window->enableAllCheckViews();
  window->enableAllResultViews();
  for (const char* name : commandEntries) {
    // Cleared for each entry, so the list compared below holds this entry's action alone.
    ActMan_Manager::self()->clearHistory();
    QAction* entry = action(name);
    entry->setEnabled(true);
    // trigger() is called straight from the test, not through event delivery, so an exception from
    // a slot arrives here. Only the spreadsheet export may throw; the loop then still checks its
    // recorded URI.
    try {
      entry->trigger();
    } catch (const ML::__mlException<ML::__mlError>& error) {
      // The spreadsheet export needs a section; its action is recorded all the same.
      EXPECT_EQ(std::string(name), "m_acFileExportExcel") << error.text();
    }
    EXPECT_EQ(recordedUris(), std::vector<std::string>{std::string("ui://WSP_MainWindow/QAction/") + name}) << name;
  }
}

TEST_F(MainWindowMenus, ToggleEntriesSendTheirStateAsTheStatusQuery)
{
  ActMan_Manager::self()->clearHistory();
  // The window toggles start checked and the half-section view unchecked, so one trigger each
  // gives off, off and on.
  action("m_acWndMessage")->trigger();    // off
  action("m_acWndToolbar")->trigger();    // off, read after the toggle
  action("m_acViewHalfModel")->trigger(); // on
  EXPECT_EQ(recordedUris(), (std::vector<std::string>{"ui://WSP_MainWindow/QAction/m_acWndMessage?status&eq;off",
                                                      "ui://WSP_MainWindow/QAction/m_acWndToolbar?status&eq;off",
                                                      "ui://WSP_MainWindow/QAction/m_acViewHalfModel?status&eq;on"}));
  // Decoded: the docks and toolbars hide.
  EXPECT_FALSE(window->getMessageWindow()->isVisibleTo(window));
  // isVisibleTo() tells whether the widget would show if the window did. The window need not be
  // shown in this test, and isVisible() would then be false whatever the toggle did.
  EXPECT_FALSE(window->findChild<QToolBar*>("navctrl_toolbar")->isVisibleTo(window));
}

TEST_F(MainWindowMenus, WindowTogglesSwitchedOnWhileTheWindowIsBuiltCarryTheFormsClassAsAuthority)
{
  // The history of this start holds them, before the first action (File New,
  // a follow-up, not recorded).
  const std::vector<std::string> uris = recordedUris();
  // The order counts, forms before message viewer. The toolbar toggle, though checked as well,
  // must not have left an entry.
  EXPECT_EQ(uris, (std::vector<std::string>{"ui://WSP_MainWindowBase/QAction/m_acWndForms?status&eq;on",
                                            "ui://WSP_MainWindowBase/QAction/m_acWndMessage?status&eq;on"}));
}

TEST_F(MainWindowMenus, SlotsCalledDirectlyStartNothing)
{
  // Start-up has already recorded actions, so the history is emptied before the calls. They are
  // plain function calls with no menu entry triggered, and it is the trigger that leads to a
  // recorded action.
  ActMan_Manager::self()->clearHistory();
  window->FileClose();
  window->ViewStrakeRatio();
  window->ViewHalfSection(true);
  window->selectAllActivated();
  EXPECT_TRUE(recordedUris().empty());
}

TEST_F(MainWindowMenus, QuietEntriesStartNoAction)
{
  for (const char* name : quietEntries) {
    ActMan_Manager::self()->clearHistory();
    // The About box is modal, so its answer must be ready before the trigger, or the test would
    // wait in it.
    if (std::string(name) == "m_acHelpAbout")
      modal.answerDialog([](QDialog&) { return static_cast<int>(QDialog::Rejected); });
    action(name)->trigger();
    EXPECT_TRUE(recordedUris().empty()) << name;
  }
  // Counted over the whole loop, so none of the other quiet entries may open a dialog of this
  // kind.
  EXPECT_EQ(modal.dialogs().size(), 1u); // the About box
  // Save HTML As asks for its file; cancelled, it says so.
  EXPECT_TRUE(wasLogged("Export to HTML aborted"));
}

TEST_F(MainWindowMenus, PrintIsAToggleOfTheExclusiveFileGroupAndStaysChecked)
{
  ActMan_Manager::self()->clearHistory();
  action("m_acFilePrint")->trigger();
  // One trigger leaves the entry checked, yet its URI carries no status query, unlike those of the
  // toggle entries.
  EXPECT_TRUE(action("m_acFilePrint")->isChecked());
  EXPECT_EQ(recordedUris(), std::vector<std::string>{"ui://WSP_MainWindow/QAction/m_acFilePrint"});
}

TEST_F(MainWindowMenus, CheckOrResultEntriesAreTellApartFromTheOthers)
{
  // A group, the action that opens its submenu, and a single entry inside it must all be
  // recognised, since any of the three may be at hand.
  EXPECT_TRUE(window->isCheckOrResultAction(window->group("m_dagStrakeRatios")));
  EXPECT_TRUE(window->isCheckOrResultAction(window->group("m_dagStrakeRatios")->menuAction()));
  EXPECT_TRUE(window->isCheckOrResultAction(action("m_acYield")));
  EXPECT_TRUE(window->isCheckOrResultAction(action("m_acThickness")));
  EXPECT_FALSE(window->isCheckOrResultAction(action("m_acViewHalfModel")));
  // Null is a permitted argument and counts as neither check nor result.
  EXPECT_FALSE(window->isCheckOrResultAction(nullptr));
}
