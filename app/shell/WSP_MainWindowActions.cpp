// The main window's table of menu actions: every group and entry with its
// parent, texts, accelerator, tips, settings and slot, and the menus made of
// them. The window is built from this table; nothing else creates entries
// (except the compartment-boundaries entries, made for the loaded section).
#include "WSP_ActionGroup.h"
#include "WSP_Images.h"
#include "WSP_MainWindowBase.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <iterator>
#include <sstream>

// Joins one key and one value with the separator &eq;, so that the key status and the value on
// give status&eq;on, the text startToggleAction() sends. Neither part is escaped here, so a value
// that may itself hold the separator has to be escaped by the caller.
std::string toNestedQueryArg(const char* key, const char* value)
{
  std::ostringstream item;
  // A null key or value counts as no text, because streaming a null char pointer is undefined
  // behaviour. The separator is written in either case.
  item << (key != nullptr ? key : "") << "&eq;" << (value != nullptr ? value : "");
  return item.str();
}

std::string toNestedQueryArg(const char* key, const std::string& value)
{
  // The value passes through c_str(), so whatever follows an embedded null character is dropped.
  return toNestedQueryArg(key, value.c_str());
}

namespace {
// Bits that a row combines in its settings: Toggle | Disabled | Hidden is 1 + 4 + 8 = 13, and
// Group | Submenu is 64 + 32 = 96. The enum is unscoped with unsigned beneath it, so a combination
// goes into the settings field without a cast. A new setting needs a bit of its own.
enum Setting : unsigned {
  // Makes the action checkable but does not choose its signal: m_acWndToolbar is a toggle that
  // reports Triggered, while m_acWndMessage is one that reports Toggled.
  Toggle = 1u << 0,
  On = 1u << 1,
  Disabled = 1u << 2,
  Hidden = 1u << 3,
  // Read for group rows alone. Without it a group is exclusive, so that checking one entry
  // unchecks another; m_agView and m_agWindows carry it because their toggles are independent of
  // each other.
  NotExclusive = 1u << 4,
  Submenu = 1u << 5, // a drop-down group placed in a menu
  // Makes the row a group instead of an action. Toggle, Hidden, the icon and the slots of such a
  // row have no effect, since createActions() goes on to the next row before it reads them and
  // connectActions() skips groups.
  Group = 1u << 6,
};
enum class Icon { None, Open, Save, Print, New, Cut, Copy, Paste };
// Tells which QAction signal starts the slot. Triggered follows a user's choice or a trigger()
// call, but not setChecked(); Toggled follows each change of the check mark, including one made by
// code. Moving a row from one to the other therefore changes what the setChecked() calls in init()
// set off.
enum class Signal { None, Triggered, Toggled };

// Gives the name under which createActions() asks WSP_Images for the picture, or null when the
// entry has none. The switch has no default branch, so that a compiler can warn about an
// enumerator that was left out.
const char* iconName(Icon icon)
{
  switch (icon) {
  case Icon::Open:
    return "open";
  case Icon::Save:
    return "save";
  case Icon::Print:
    return "print";
  case Icon::New:
    return "new";
  case Icon::Cut:
    return "cut";
  case Icon::Copy:
    return "copy";
  case Icon::Paste:
    return "paste";
  case Icon::None:
    break;
  }
  return nullptr;
}
} // namespace

// One line of the table, holding just plain pointers and values. The texts are kept untranslated,
// and languageChange() passes them through tr() each time it runs.
struct WSP_MainWindowBase::ActionRow
{
  using Slot = void (WSP_MainWindowBase::*)();
  using BoolSlot = void (WSP_MainWindowBase::*)(bool);
  // Serves as the key in myActions and, for an action, as its object name. It must be unique in
  // the table, since a second row with the same name would replace the first in the map.
  const char* name;
  // Names a group row that stands earlier in the table.
  const char* parent; // null: the window
  unsigned settings;
  const char* text;
  const char* accel;
  const char* toolTip;
  const char* statusTip; // null: the tool tip
  Icon icon;
  // With None, connectActions() leaves the entry unconnected.
  Signal signal;
  // Must not be null in a Triggered row, where it is connected unchecked. A Toggled row uses it
  // when boolSlot is null, as m_acWndMessage does.
  Slot slot;
  // Preferred in a Toggled row, and receives the new check state; a Triggered row does not look at
  // it.
  BoolSlot boolSlot;
};

// Returns the first row and writes the number of rows to count. The array is static, so the
// pointer stays valid, and the creating, connecting and translating passes run over the same rows
// in the same order.
const WSP_MainWindowBase::ActionRow* WSP_MainWindowBase::actionTable(std::size_t& count)
{
  using W = WSP_MainWindowBase;
  constexpr Signal T = Signal::Triggered;
  constexpr Signal G = Signal::Toggled;
  constexpr Signal N = Signal::None;
  // A group has to stand above the rows that name it as parent, because createActions() makes one
  // pass from top to bottom. For example, m_acSigmaRatio needs m_dagHullGirderStrength, which
  // needs m_dagResults, which needs m_agView. The position of a row does not decide its place on
  // screen: an entry shows up in a menu once createMenus() lists its name.
  static const ActionRow rows[] = {
      {"m_agFile", nullptr, Group, "&File", "", "", nullptr, Icon::None, N, nullptr, nullptr},
      {"m_acFileClose", "m_agFile", 0, "&Close Ship Project", "Ctrl+F4", "Close current tool", nullptr, Icon::None, T, &W::FileClose,
       nullptr},
      {"m_acFileExit", "m_agFile", 0, "E&xit", "Alt+F4", "Exit the application", nullptr, Icon::None, T, &W::FileExit, nullptr},
      {"m_acFileOpen", "m_agFile", 0, "&Open Ship Project...", "Ctrl+O", "Open a new ship project", nullptr, Icon::Open, T, &W::FileOpen,
       nullptr},
      {"m_acFileSave", "m_agFile", Toggle | Disabled | Hidden, "&Save Ship Project", "Ctrl+S", "Save ship project", nullptr, Icon::Save, T,
       &W::FileSave, nullptr},
      {"m_acFileSaveAs", "m_agFile", 0, "Save HTML &As...", "", "Save current content of Data Viewer with a new name", nullptr, Icon::None,
       T, &W::FileSaveHtmlAs, nullptr},
      {"m_acFilePrint", "m_agFile", Toggle, "&Print", "Ctrl+P", "Print report", nullptr, Icon::Print, T, &W::FilePrint, nullptr},
      {"m_acFilePrintPreview", "m_agFile", Toggle | Disabled, "Print Pre&view", "", "", nullptr, Icon::None, N, nullptr, nullptr},
      {"m_acFilePageSetup", "m_agFile", Toggle | Disabled, "Page Set&up...", "", "Page Set&up...", nullptr, Icon::None, N, nullptr,
       nullptr},
      {"m_acFileNew", "m_agFile", 0, "&New Ship Project", "Ctrl+N", "Create a new Ship Project", nullptr, Icon::New, T, &W::FileNew,
       nullptr},
      {"m_acReportGeneration", "m_agFile", 0, "Generate &Report", "Ctrl+R", "Generate Report", nullptr, Icon::None, T,
       &W::ReportSelectionActivated, nullptr},
      {"m_acFileExportFEMAP", "m_agFile", 0, "&Export to FEMAP", "", "Extrude current section and export FEM model to FEMAP", nullptr,
       Icon::None, T, &W::FileExportFEMAP, nullptr},
      {"m_acFileRecordScript", "m_agFile", 0, "Record actions for script", "", "&Start/Stop recording actions for scripting", nullptr,
       Icon::None, T, &W::FileRecordScript, nullptr},
      {"m_acFileOpenScript", "m_agFile", 0, "Exec&ute Script File...", "", "&Loads and executes actions from script file", nullptr,
       Icon::None, T, &W::FileOpenScript, nullptr},
      {"m_acFileExportExcel", "m_agFile", 0, "Export to MS Excel", "", "Export data to Microsoft Excel", nullptr, Icon::None, T,
       &W::FileExportExcel, nullptr},
      {"m_agWindows", nullptr, Group | NotExclusive, "ActionGroup", "", "", nullptr, Icon::None, N, nullptr, nullptr},
      {"m_acWndToolbar", "m_agWindows", Toggle, "&Toolbars", "Ctrl+Alt+T", "Show/Hide Toolbars", nullptr, Icon::None, T, &W::WndToolbar,
       nullptr},
      {"m_acWndMessage", "m_agWindows", Toggle, "&Message Viewer", "Ctrl+Alt+M", "Show/Hide Message Viewer", nullptr, Icon::None, G,
       &W::WndMessage, nullptr},
      {"m_acWndForms", "m_agWindows", Toggle, "&Summary Frame", "Ctrl+Alt+R", "Show/Hide Summary Frame", nullptr, Icon::None, G, nullptr,
       &W::WndForms},
      {"m_agHelp", nullptr, Group, "ActionGroup", "", "", nullptr, Icon::None, N, nullptr, nullptr},
      {"m_acHelpAbout", "m_agHelp", 0, "About this application...", "", "Show application information", nullptr, Icon::None, T,
       &W::HelpAbout, nullptr},
      {"m_agEdit", nullptr, Group | Disabled, "&Edit", "", "", nullptr, Icon::None, N, nullptr, nullptr},
      {"m_acEditUndo", "m_agEdit", 0, "&Undo", "", "Undo last action", nullptr, Icon::None, N, nullptr, nullptr},
      {"m_acEditRedo", "m_agEdit", 0, "&Redo", "", "Redo last action", nullptr, Icon::None, N, nullptr, nullptr},
      {"m_acEditCut", "m_agEdit", Hidden, "&Cut", "Ctrl+X", "", nullptr, Icon::Cut, T, &W::EditCut, nullptr},
      {"m_acEditCopy", "m_agEdit", 0, "C&opy", "Ctrl+C", "", nullptr, Icon::Copy, T, &W::EditCopy, nullptr},
      {"m_acEditPaste", "m_agEdit", Hidden, "&Paste", "Ctrl+V", "", nullptr, Icon::Paste, T, &W::EditPaste, nullptr},
      {"m_acEditSelectAll", "m_agEdit", 0, "Select &All", "Ctrl+A", "", nullptr, Icon::None, T, &W::selectAllActivated, nullptr},
      {"m_acEditClearSelection", "m_agEdit", Disabled, "&Clear selection", "", "", nullptr, Icon::None, N, nullptr, nullptr},
      {"m_acEditInsert", "m_agEdit", Hidden, "Insert", "Ctrl+Alt+I", "Insert", "Insert", Icon::None, N, nullptr, nullptr},
      {"m_acEditDelete", "m_agEdit", Disabled, "&Delete", "Shift+Del", "Delete object", nullptr, Icon::None, N, nullptr, nullptr},
      {"m_agTools", nullptr, Group, "&Tools", "", "", nullptr, Icon::None, N, nullptr, nullptr},
      {"m_acToolsTestData", "m_agTools", 0, "Create Test Data", "", "Create the Test Data", nullptr, Icon::None, T, &W::ToolsBuildTestData,
       nullptr},
      {"m_agView", nullptr, Group | NotExclusive, "ActionGroup", "", "", nullptr, Icon::None, N, nullptr, nullptr},
      {"m_acViewHalfModel", "m_agView", Toggle, "View &Half Section", "Ctrl+Alt+H", "Show Half/Full Section", nullptr, Icon::None, G,
       nullptr, &W::ViewHalfSection},
      {"m_dagCheck", "m_agView", Group | Submenu, "Check", "", "Check View", nullptr, Icon::None, N, nullptr, nullptr},
      {"m_acThickness", "m_dagCheck", 0, "Thickness", "", "Thickness Check View", nullptr, Icon::None, T, &W::ViewThickness, nullptr},
      {"m_acPositionCodes", "m_dagCheck", 0, "Position Codes", "", "Position Codes Check View", nullptr, Icon::None, T,
       &W::ViewPositionCodes, nullptr},
      {"m_dagLongStiffeners", "m_dagCheck", Group | Submenu, "Longitudinal Stiffeners", "", "Longitudinal Stiffeners Check View", nullptr,
       Icon::None, N, nullptr, nullptr},
      {"m_acLongStiffenerScantl", "m_dagLongStiffeners", 0, "Stiffener Scantling", "", "Stiffener Scantling Check View", nullptr,
       Icon::None, T, &W::ViewLongStiffScantl, nullptr},
      {"m_acBracketScantl", "m_dagLongStiffeners", 0, "Bracket Scantling", "", "Bracket Scantling Check View", nullptr, Icon::None, T,
       &W::ViewBracketScantl, nullptr},
      {"m_acBracketLength", "m_dagLongStiffeners", 0, "Bracket Length", "", "Bracket Length Check View", nullptr, Icon::None, T,
       &W::ViewBracketLen, nullptr},
      {"m_acFatDetailType", "m_dagLongStiffeners", 0, "Fatigue Detail Type", "", "Fatigue Detail Type Check View", nullptr, Icon::None, T,
       &W::ViewFatDetailType, nullptr},
      {"m_acBendEfficiency", "m_dagCheck", 0, "Bending Efficiency", "", "Bending Efficiency Check View", nullptr, Icon::None, T,
       &W::ViewBendEfficiency, nullptr},
      {"m_dagCompartmBoundaries", "m_dagCheck", Group | Submenu, "Compartment Boundaries", "", "Compartment Boundaries Check View", nullptr,
       Icon::None, N, nullptr, nullptr},
      {"m_acMaterial", "m_dagCheck", 0, "Material", "", "Material Check View", nullptr, Icon::None, T, &W::ViewMaterial, nullptr},
      {"m_acSpan", "m_dagCheck", 0, "Span", "", "Span Check View", nullptr, Icon::None, T, &W::ViewSpan, nullptr},
      {"m_acReducedSpan", "m_dagCheck", 0, "Reduced Span", "", "Reduced Span Check View", nullptr, Icon::None, T, &W::ViewReducedSpan,
       nullptr},
      {"m_dagTransvStiffener", "m_dagCheck", Group | Submenu, "Transverse Stiffener", "", "Transverse Stiffener Check View", nullptr,
       Icon::None, N, nullptr, nullptr},
      {"m_acTransvStiffenerScantl", "m_dagTransvStiffener", 0, "Stiffener Scantling", "", "Stiffener Scantling Check View", nullptr,
       Icon::None, T, &W::ViewTransvStiffChecks, nullptr},
      {"m_acTransvBracketLength", "m_dagTransvStiffener", 0, "Bracket Length", "", "Bracket Length Check View", nullptr, Icon::None, T,
       &W::ViewTransvStiffChecks, nullptr},
      {"m_acTransvBracketScantl", "m_dagTransvStiffener", 0, "Bracket Scantling", "", "Bracket Scantling  Check View",
       "Bracket Scantling Check View", Icon::None, T, &W::ViewTransvStiffChecks, nullptr},
      {"m_dagResults", "m_agView", Group | Submenu, "Results", "", "Result View", nullptr, Icon::None, N, nullptr, nullptr},
      {"m_dagHullGirderStrength", "m_dagResults", Group | Submenu, "Hull Girder Strength", "", "Hull Girder Strength Ratio View", nullptr,
       Icon::None, N, nullptr, nullptr},
      {"m_acSigmaRatio", "m_dagHullGirderStrength", 0, "Sigma ratio", "", "Sigma Ratio View", nullptr, Icon::None, T,
       &W::ViewHGStrengthSigmaRatio, nullptr},
      {"m_acTauRatio", "m_dagHullGirderStrength", 0, "Tau ratio", "", "Tau Ratio View", nullptr, Icon::None, T, &W::ViewHGStrengthTauRatio,
       nullptr},
      {"m_acWorstRatio", "m_dagHullGirderStrength", 0, "Worst case", "", "Worst Case Ratio View", nullptr, Icon::None, T,
       &W::ViewHGStrengthWorstRatio, nullptr},
      {"m_dagStrakeRatios", "m_dagResults", Group | Submenu, "Strake Ratios", "", "Strake Result View", nullptr, Icon::None, N, nullptr,
       nullptr},
      {"m_acYield", "m_dagStrakeRatios", 0, "Yielding", "", "Yielding Result View", nullptr, Icon::None, T, &W::ViewStrakeRatio, nullptr},
      {"m_acMinThick", "m_dagStrakeRatios", 0, "Min. Thickness", "", "Min. Thickness Result View", nullptr, Icon::None, T,
       &W::ViewStrakeRatio, nullptr},
      {"m_acBuckNormalStress", "m_dagStrakeRatios", 0, "Buckling - Normal Stress", "", "Buckling - Normal Stress Result View", nullptr,
       Icon::None, T, &W::ViewStrakeRatio, nullptr},
      {"m_acBuckShearStress", "m_dagStrakeRatios", 0, "Buckling - Shear Stress", "", "Buckling - Shear Stress Result View", nullptr,
       Icon::None, T, &W::ViewStrakeRatio, nullptr},
      {"m_acBuckCombStress", "m_dagStrakeRatios", 0, "Buckling - Combined Stress", "", "Combined Stress Result View", nullptr, Icon::None,
       T, &W::ViewStrakeRatio, nullptr},
      {"m_acStrakeRatioEnvelope", "m_dagStrakeRatios", 0, "Envelope", "", "Envelope Result View", nullptr, Icon::None, T,
       &W::ViewStrakeRatio, nullptr},
      {"m_dagLongStiffRatios", "m_dagResults", Group | Submenu, "Longitudinal Stiffener Result View", "",
       "Longitudinal Stiffener Result View", nullptr, Icon::None, N, nullptr, nullptr},
      {"m_acYieldModulus", "m_dagLongStiffRatios", 0, "Yielding - Modulus", "", "Yielding - Modulus Result View", nullptr, Icon::None, T,
       &W::ViewLongStiffRatio, nullptr},
      {"m_acYieldShearStress", "m_dagLongStiffRatios", 0, "Yielding - Shear Area", "", "Yielding - Shear Area Result View", nullptr,
       Icon::None, T, &W::ViewLongStiffRatio, nullptr},
      {"m_acMinWebThick", "m_dagLongStiffRatios", 0, "Min. Web Thickness", "", "Min. Web Thickness Result View", nullptr, Icon::None, T,
       &W::ViewLongStiffRatio, nullptr},
      {"m_acBuckBend", "m_dagLongStiffRatios", 0, "Buckling - Lateral Failure", "", "Buckling - Lateral Failure", nullptr, Icon::None, T,
       &W::ViewLongStiffRatio, nullptr},
      {"m_acLongStiffRatioEnvelope", "m_dagLongStiffRatios", 0, "Envelope", "", "Envelope Result View", nullptr, Icon::None, T,
       &W::ViewLongStiffRatio, nullptr},
      {"m_acBuckTors", "m_dagLongStiffRatios", 0, "Buckling - Torsional Failure", "", "Buckling - Torsional Failure", nullptr, Icon::None,
       T, &W::ViewLongStiffRatio, nullptr},
      {"m_acFatigue", "m_dagLongStiffRatios", 0, "Fatigue", "", "Fatigue Result View", nullptr, Icon::None, T, &W::ViewLongStiffFatigue,
       nullptr},
      {"m_acCorrosionThickCheck", "m_dagResults", 0, "Corrosion Thickness Check ", "", "Corrosion Thickness Check  View", nullptr,
       Icon::None, T, &W::ViewCorrosionThick, nullptr},
      {"m_dagTransvStiffRatios", "m_dagResults", Group | Submenu, "Transverse Stiffener Result View", "",
       "Transverse Stiffener Result View", nullptr, Icon::None, N, nullptr, nullptr},
      {"m_acTransvMinWebThick", "m_dagTransvStiffRatios", 0, "Min. Web Thickness", "", "", nullptr, Icon::None, T, &W::ViewTransvStiffRatio,
       nullptr},
      {"m_acTransvYieldModulus", "m_dagTransvStiffRatios", 0, "Yielding - Modulus", "", "", nullptr, Icon::None, T,
       &W::ViewTransvStiffRatio, nullptr},
      {"m_acTransvYieldShearStress", "m_dagTransvStiffRatios", 0, "Yielding - Shear Area", "", "", nullptr, Icon::None, T,
       &W::ViewTransvStiffRatio, nullptr},
      {"m_acTransvBuckBend", "m_dagTransvStiffRatios", 0, "Buckling - Lateral Failure", "", "", nullptr, Icon::None, T,
       &W::ViewTransvStiffRatio, nullptr},
      {"m_acTransvStiffRatioEnvelope", "m_dagTransvStiffRatios", 0, "Envelope", "", "Transverse Envelope Result View", nullptr, Icon::None,
       T, &W::ViewTransvStiffRatio, nullptr},
      {"m_acOmega", "m_dagResults", 0, "Omega N", "", "View Omega N", nullptr, Icon::None, T, &W::ViewOmega, nullptr},
      {"m_dagUltimateStrength", "m_dagResults", Group | Submenu, "Ultimate Strength", "", "Results for Ultimate Strength Check", nullptr,
       Icon::None, N, nullptr, nullptr},
      {"m_acUltZones", "m_dagUltimateStrength", 0, "Section subdivision", "", "View subdivision of section in zones", nullptr, Icon::None,
       T, &W::ViewUltSectionSubdivision, nullptr},
      {"m_acUltLongStiffGraphs", "m_dagUltimateStrength", 0, "Long. Stiffener Sigma", "", "", nullptr, Icon::None, T,
       &W::ViewLongStiffUltStrength, nullptr},
      {"m_acUltStrengthGraph", "m_dagUltimateStrength", 0, "Section Ultimate Strength", "", "View Graph of Ultimate Strength Analysis",
       nullptr, Icon::None, T, &W::ViewUltimateStrength, nullptr},
      {"m_acViewValuesInTips", "m_agView", Toggle, "View &Values in Tooltips", "Ctrl+Alt+V",
       "Enable/Disable selection of values to be shown in object tips", nullptr, Icon::None, G, nullptr, &W::ViewValuesInTips},
      {"m_acNextView", "m_agView", 0, "Next View", "Ctrl+Shift+V", "Show Next Section View", nullptr, Icon::None, T,
       &W::ShowNextSectionView, nullptr},
  };
  // Taken from the array itself, so that adding or removing a row needs no change here.
  count = std::size(rows);
  return rows;
}

// Makes one object for each row and records it under its name in myActions, on which
// createMenus(), connectActions() and languageChange() depend. The objects have no texts,
// shortcuts or connections yet when this returns.
void WSP_MainWindowBase::createActions()
{
  std::size_t count = 0;
  const ActionRow* rows = actionTable(count);
  for (std::size_t i = 0; i < count; ++i) {
    const ActionRow& row = rows[i];
    // at() throws std::out_of_range when the parent has not been made yet, which is how a row in
    // the wrong order or a misspelt parent shows itself. The cast gives both branches the type
    // QObject*.
    QObject* parent = row.parent != nullptr ? myActions.at(row.parent) : static_cast<QObject*>(this);
    if (row.settings & Group) {
      auto* group = new WSP_ActionGroup(parent, row.name, (row.settings & Submenu) != 0, this);
      // Exclusive is the default for a group, and the table has to opt out of it.
      group->setExclusive((row.settings & NotExclusive) == 0);
      // At this point the group has no entries yet, since the rows that name it as parent come
      // later. m_agEdit starts out this way, and init() enables it again.
      if (row.settings & Disabled)
        group->setGroupEnabled(false);
      myActions[row.name] = group;
      continue;
    }
    // The parent owns the action through the Qt object tree, and the map merely refers to it.
    auto* action = new QAction(parent);
    action->setObjectName(row.name);
    // This has to come before setChecked(), because Qt ignores a check mark on an action that is
    // not checkable.
    action->setCheckable((row.settings & Toggle) != 0);
    action->setChecked((row.settings & On) != 0);
    if (row.settings & Disabled)
      action->setEnabled(false);
    // Entries without a picture get no icon at all, instead of an empty one.
    if (const char* icon = iconName(row.icon))
      action->setIcon(QIcon(WSP_Images::pixmap(icon, QSize(22, 22))));
    if (row.settings & Hidden)
      action->setVisible(false);
    myActions[row.name] = action;
  }
}

// Lays out the menu bar by entry name, so it needs the map that createActions() fills. A name that
// is not in the table makes at() throw while the window is being built. Renaming a row therefore
// means renaming it here as well.
void WSP_MainWindowBase::createMenus()
{
  // Appends the named entries to the menu in the order given.
  auto add = [this](QMenu* menu, std::initializer_list<const char*> names) {
    for (const char* name : names) {
      // A null in the list stands for a separator line.
      if (name == nullptr) {
        menu->addSeparator();
        continue;
      }
      QObject* entry = myActions.at(name);
      // A group contributes its own menu, which then appears as a submenu. The other objects in
      // the map are actions, as createActions() stores just these two kinds, and this is why the
      // static_cast below holds.
      if (auto* group = qobject_cast<WSP_ActionGroup*>(entry))
        menu->addMenu(group->menu());
      else
        menu->addAction(static_cast<QAction*>(entry));
    }
  };
  // The cast is not checked at run time, so the name passed must belong to a group row; with the
  // name of an action the behaviour would be undefined.
  auto submenu = [this](const char* name) { return static_cast<WSP_ActionGroup*>(myActions.at(name))->menu(); };

  myMenuBar = new QMenuBar(this);
  myMenuBar->setObjectName("menubar");
  myMenuBar->setEnabled(true);
  myMenuBar->setGeometry(0, 0, 600, 29);
  setMenuBar(myMenuBar);

  // The menus of the bar are made without titles, and languageChange() supplies them. Their
  // pointers are kept for that purpose.
  myFileMenu = myMenuBar->addMenu(QString());
  add(myFileMenu, {"m_acFileNew", "m_acFileOpen", "m_acFileClose", nullptr, "m_acFileSave", "m_acFileSaveAs", "m_acReportGeneration",
                   "m_acFileExportExcel", "m_acFileExportFEMAP", nullptr, "m_acFilePrint", "m_acFilePrintPreview", "m_acFileOpenScript",
                   "m_acFileRecordScript", nullptr, "m_acFileExit"});
  myEditMenu = myMenuBar->addMenu(QString());
  // The order on screen is the order of this list, not that of the table: "Clear selection" comes
  // first here although its row stands near the end of the edit group.
  add(myEditMenu,
      {"m_acEditClearSelection", "m_acEditSelectAll", "m_acEditInsert", "m_acEditCut", "m_acEditCopy", "m_acEditPaste", "m_acEditDelete"});
  myViewMenu = myMenuBar->addMenu(QString());
  // The Check and Results submenus are hung into the View menu while they are still empty, and the
  // calls that follow fill them.
  add(myViewMenu, {"m_acViewHalfModel", "m_acViewValuesInTips", "m_acNextView", nullptr, "m_dagCheck", "m_dagResults"});
  // The compartment-boundaries submenu gets its place here but no entries;
  // fillCompartmBoundariesActionGrp() adds them.
  add(submenu("m_dagCheck"), {"m_acBendEfficiency", "m_dagLongStiffeners", "m_dagTransvStiffener", "m_acPositionCodes", "m_acThickness",
                              "m_acMaterial", "m_acSpan", "m_acReducedSpan", "m_dagCompartmBoundaries"});
  add(submenu("m_dagLongStiffeners"), {"m_acLongStiffenerScantl", "m_acBracketLength", "m_acBracketScantl", "m_acFatDetailType"});
  add(submenu("m_dagTransvStiffener"), {"m_acTransvStiffenerScantl", "m_acTransvBracketLength", "m_acTransvBracketScantl"});
  // Of these seven names, five are groups that open a further submenu, and m_acCorrosionThickCheck
  // and m_acOmega are direct entries.
  add(submenu("m_dagResults"), {"m_dagHullGirderStrength", "m_dagStrakeRatios", "m_dagLongStiffRatios", "m_dagTransvStiffRatios",
                                "m_acCorrosionThickCheck", "m_acOmega", "m_dagUltimateStrength"});
  add(submenu("m_dagHullGirderStrength"), {"m_acSigmaRatio", "m_acTauRatio", "m_acWorstRatio"});
  add(submenu("m_dagStrakeRatios"),
      {"m_acYield", "m_acMinThick", "m_acBuckNormalStress", "m_acBuckShearStress", "m_acBuckCombStress", "m_acStrakeRatioEnvelope"});
  add(submenu("m_dagLongStiffRatios"), {"m_acYieldModulus", "m_acYieldShearStress", "m_acMinWebThick", "m_acBuckBend", "m_acBuckTors",
                                        "m_acLongStiffRatioEnvelope", "m_acFatigue"});
  add(submenu("m_dagTransvStiffRatios"), {"m_acTransvYieldModulus", "m_acTransvYieldShearStress", "m_acTransvMinWebThick",
                                          "m_acTransvBuckBend", "m_acTransvStiffRatioEnvelope"});
  add(submenu("m_dagUltimateStrength"), {"m_acUltZones", "m_acUltLongStiffGraphs", "m_acUltStrengthGraph"});
  myWindowMenu = myMenuBar->addMenu(QString());
  add(myWindowMenu, {"m_acWndToolbar", "m_acWndMessage", "m_acWndForms"});
  myHelpMenu = myMenuBar->addMenu(QString());
  add(myHelpMenu, {"m_acHelpAbout"});
}

// Connects the table's actions to their slots. It runs once, from the constructor; a second run
// would connect each slot twice, so that one click would start two actions.
void WSP_MainWindowBase::connectActions()
{
  std::size_t count = 0;
  const ActionRow* rows = actionTable(count);
  for (std::size_t i = 0; i < count; ++i) {
    const ActionRow& row = rows[i];
    // A group row gives null in this cast and is skipped, because its entries have rows and slots
    // of their own.
    auto* action = qobject_cast<QAction*>(myActions.at(row.name));
    if (action == nullptr || row.signal == Signal::None)
      continue;
    // Both signals carry the check state as a bool, which Qt drops when the slot takes no
    // argument. A slot of that kind has to ask the action for its state, as WndMessage() does with
    // isChecked().
    if (row.signal == Signal::Triggered)
      connect(action, &QAction::triggered, this, row.slot);
    else if (row.boolSlot != nullptr)
      connect(action, &QAction::toggled, this, row.boolSlot);
    else
      connect(action, &QAction::toggled, this, row.slot);
  }
}

// Sets the texts of the window, the table entries and the menus, and can run again when the
// language changes, since it replaces texts and creates nothing. It needs the menus to exist
// already. Compartment entries are not in the table and keep the text they were made with.
void WSP_MainWindowBase::languageChange()
{
  // The constructor of the derived window runs after this one and replaces the caption. A later
  // call of this method sets the caption here again.
  setWindowTitle(tr("WSP_"));
  std::size_t count = 0;
  const ActionRow* rows = actionTable(count);
  for (std::size_t i = 0; i < count; ++i) {
    const ActionRow& row = rows[i];
    QObject* entry = myActions.at(row.name);
    const QString toolTip = tr(row.toolTip);
    // Most rows leave the status tip null and show the tool tip in the status bar too;
    // m_acTransvBracketScantl is a row that brings its own text.
    const QString statusTip = row.statusTip != nullptr ? tr(row.statusTip) : toolTip;
    // A group takes a text and a tool tip but neither a shortcut nor a status tip, so those
    // columns are not used for it.
    if (auto* group = qobject_cast<WSP_ActionGroup*>(entry)) {
      group->setText(tr(row.text));
      group->setToolTip(toolTip);
      continue;
    }
    auto* action = static_cast<QAction*>(entry);
    action->setText(tr(row.text));
    // The shortcut goes through tr() like the visible texts, so a translation can assign another
    // key.
    action->setShortcut(QKeySequence(tr(row.accel)));
    // When an action has no tool tip, Qt shows its text in that place.
    action->setToolTip(toolTip.isEmpty() ? QString() : toolTip);
    action->setStatusTip(statusTip);
  }
  // The ampersand marks the letter that opens the menu from the keyboard, so a translation should
  // carry one too.
  myFileMenu->setTitle(tr("&File"));
  myEditMenu->setTitle(tr("&Edit"));
  myViewMenu->setTitle(tr("&View"));
  myWindowMenu->setTitle(tr("&Window"));
  myHelpMenu->setTitle(tr("&Help"));
}
