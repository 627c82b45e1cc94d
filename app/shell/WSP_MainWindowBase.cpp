/*
 * Builds the main window and turns its menu, toolbar and key events into actions. A menu slot does
 * not do the work itself as a rule: it sends an action with the path of the chosen entry to
 * ActMan_Manager, and the window listens to that manager's signal. Methods that take an
 * ActMan_Action are the other half, carrying out what an action asks for, such as showing a dock
 * window or loading a project. Project work is handed to myProject. The check marks of the menu
 * entries are the shared state from which the visibility of the dock windows and toolbars is set.
 */
#include "WSP_MainWindowBase.h"

#include "Graph_UltimateStrength.h"

#include "ActMan_Manager.h"
#include "ActMan_Uri.h"
#include "GuiTextException.h"
#include "ML_Tracklog.h"
#include "SM.h"
#include "SelMan_Manager.h"
#include "TabSys_Container.h"
#include "WSP_ActionGroup.h"
#include "WSP_CalculationController.h"
#include "WSP_FormsWindow.h"
#include "WSP_Images.h"
#include "WSP_MessageWindow.h"
#include "WSP_Modal.h"
#include "WSP_Program.h"
#include "WSP_ProjectLifeCycle.h"
#include "WSP_SaveFileChoice.h"
#include "WSP_Toolbar.h"
#include "TextException.h"
#include "WinPrompts.h"
#include "__mlException.h"
#include "dlgAbout.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMenu>
#include <QRegularExpression>
#include <QStatusBar>
#include <QToolBar>
#include <optional>

// The order of the steps matters: actions, menus, cached pointers, texts, connections, and then
// init(). The project and calculation helpers receive a reference to a window that is still being
// built, so their constructors cannot count on its widgets.
WSP_MainWindowBase::WSP_MainWindowBase(QWidget* parent, const char* name, Qt::WindowFlags flags)
    : QMainWindow(parent, flags), myProject(std::make_unique<WSP_ProjectLifeCycle>(*this)),
      myCalculation(std::make_unique<WSP_CalculationController>(*this))
{
  // The first call creates the status bar, to which init() adds its labels.
  statusBar();
  setObjectName(name != nullptr ? name : "WSP_MainWindowBase");
  QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
  policy.setHeightForWidth(sizePolicy().hasHeightForWidth());
  setSizePolicy(policy);
  setMinimumSize(21, 225);
  setWindowIcon(QIcon(WSP_Images::pixmap("window_icon", QSize(20, 22))));

  createActions();
  createMenus();
  // These pointers spare the later code a lookup by name. action() answers null for an unknown
  // name, so a misspelling here goes unnoticed until the pointer is used.
  m_acFileClose = action("m_acFileClose");
  m_acFileExit = action("m_acFileExit");
  m_acFileNew = action("m_acFileNew");
  m_acFileOpen = action("m_acFileOpen");
  m_acFileSave = action("m_acFileSave");
  m_acFileSaveAs = action("m_acFileSaveAs");
  m_acFilePrint = action("m_acFilePrint");
  m_acFileExportFEMAP = action("m_acFileExportFEMAP");
  m_acFileExportExcel = action("m_acFileExportExcel");
  m_acFileOpenScript = action("m_acFileOpenScript");
  m_acFileRecordScript = action("m_acFileRecordScript");
  m_acEditSelectAll = action("m_acEditSelectAll");
  m_acEditCopy = action("m_acEditCopy");
  m_acWndMessage = action("m_acWndMessage");
  m_acWndToolbar = action("m_acWndToolbar");
  m_acWndForms = action("m_acWndForms");
  m_acViewHalfModel = action("m_acViewHalfModel");
  m_acViewValuesInTips = action("m_acViewValuesInTips");
  m_acUltStrengthGraph = action("m_acUltStrengthGraph");
  // group() does the same for the group rows; looking up a group with action() would give null.
  m_agEdit = group("m_agEdit");
  m_dagCheck = group("m_dagCheck");
  m_dagResults = group("m_dagResults");
  m_dagCompartmBoundaries = group("m_dagCompartmBoundaries");

  // Comes before the resize, because the texts have an influence on the minimum size hint.
  languageChange();
  resize(QSize(600, 504).expandedTo(minimumSizeHint()));
  // Comes before init(), so the check marks set there already reach the slots of Toggled entries.
  connectActions();
  init();
}

// Defined here, where the classes held by the unique pointers are complete, as deleting them
// requires.
WSP_MainWindowBase::~WSP_MainWindowBase() = default;

// Replaces the calculation controller and destroys the former one. A null argument is ignored, so
// that the window keeps the controller it has.
void WSP_MainWindowBase::setCalculation(std::unique_ptr<WSP_CalculationController> controller)
{
  if (controller != nullptr)
    myCalculation = std::move(controller);
}

QString WSP_MainWindowBase::plainCaption()
{
  // The two-argument form of arg() fills both places in one pass, so a percent sign in the name
  // cannot be taken for the second place.
  return QString("%1 v%2").arg(WSP_Program::ProductName, WSP_Program::Version);
}

// Answers null both for an unknown name and for the name of a group, so a caller that dereferences
// the result must know that the row is an action.
QAction* WSP_MainWindowBase::action(const QString& name) const
{
  const auto found = myActions.find(name.toStdString());
  return found == myActions.end() ? nullptr : qobject_cast<QAction*>(found->second);
}

WSP_ActionGroup* WSP_MainWindowBase::group(const QString& name) const
{
  const auto found = myActions.find(name.toStdString());
  return found == myActions.end() ? nullptr : qobject_cast<WSP_ActionGroup*>(found->second);
}

// Creates the docks, toolbars, tab container and status labels. Each widget is made before its
// entry is checked, so that whatever the check mark sets off finds the widget in place.
void WSP_MainWindowBase::init()
{
  WSP_Images::setPageImage("Zuvizevu", WSP_Images::image("logo"));

  myToolbar = new WSP_Toolbar(this);
  addToolBar(Qt::LeftToolBarArea, myToolbar);
  // This entry is connected to triggered, which setChecked() does not emit, so no action starts
  // here.
  m_acWndToolbar->setChecked(true);

  myFormsWindow = new WSP_FormsWindow(this);
  addDockWidget(Qt::RightDockWidgetArea, myFormsWindow);
  // This entry is connected to toggled, so checking it runs WndForms() and starts an action with
  // the status on. The message entry below behaves in the same way.
  m_acWndForms->setChecked(true);

  myTabContainer = new TabSys_Container(this);
  setCentralWidget(myTabContainer);

  myMessageWindow = new WSP_MessageWindow(this);
  addDockWidget(Qt::BottomDockWidgetArea, myMessageWindow);
  m_acWndMessage->setChecked(true);

  auto* actionLabel = new QLabel(WSP_Program::ProductName, this);
  actionLabel->setObjectName("actionStatusLabel");
  // Keeps the label from shrinking below the width of its first text.
  actionLabel->setMinimumSize(actionLabel->sizeHint());
  // The stretch of 1 gives this label the spare width; the sketch label, with 0, keeps to its own
  // size.
  statusBar()->addWidget(actionLabel, 1);
  // The program state keeps a plain pointer to the label, while the window owns it.
  WSP_Program::state().actionStatusLabel = actionLabel;

  auto* sketchLabel = new QLabel("- - - - - - - - - - -", this);
  sketchLabel->setObjectName("sketchStatusLabel");
  sketchLabel->setMinimumSize(sketchLabel->sizeHint());
  statusBar()->addWidget(sketchLabel, 0);
  WSP_Program::state().sketchStatusLabel = sketchLabel;

  // The entry is unchecked already, so toggled is not emitted and no action starts.
  m_acViewHalfModel->setChecked(false);
  mySelectionCursor = WSP_Images::selectionCursor();

  myNavToolbar = new QToolBar(this);
  // UpdateWndToolbar() finds the toolbar by this name.
  myNavToolbar->setObjectName("navctrl_toolbar");
  myNavToolbar->setWindowTitle(tr("Navigation Toolbar"));
  addToolBar(Qt::LeftToolBarArea, myNavToolbar);
  struct NavEntry
  {
    const char* text;
    const char* name;
    QKeySequence accel;
    const char* icon;
    QSize size;
    void (WSP_MainWindowBase::*slot)();
  };
  // The names share the beginning navctrl_tools, by which EnableNavCtrlButtons() finds them as a
  // set, and UpdateNavCtrlButtons() uses the full names. A change of name has to be made in those
  // places as well.
  const NavEntry entries[] = {
      {"Back", "navctrl_tools_Back", QKeySequence(int(Qt::ALT) | Qt::Key_B), "nav_back", QSize(17, 18), &WSP_MainWindowBase::NavigationBack},
      {"Forward", "navctrl_tools_Forward", QKeySequence(int(Qt::ALT) | Qt::Key_F), "nav_forward", QSize(17, 19),
       &WSP_MainWindowBase::NavigationFwd},
      {"Home", "navctrl_tools_Home", QKeySequence(int(Qt::ALT) | Qt::Key_H), "nav_home", QSize(16, 16), &WSP_MainWindowBase::NavigationHome},
      {"Previous Item", "navctrl_tools_PrevItem", QKeySequence(int(Qt::CTRL) | Qt::Key_Left), "nav_prev", QSize(17, 18),
       &WSP_MainWindowBase::NavigationPrev},
      {"Next Item", "navctrl_tools_NextItem", QKeySequence(int(Qt::CTRL) | Qt::Key_Right), "nav_next", QSize(17, 19),
       &WSP_MainWindowBase::NavigationNext},
  };
  for (const NavEntry& entry : entries) {
    // The window is the parent, so findChildren() on the window reaches these actions although
    // they are not in myActions.
    auto* navAction = new QAction(QIcon(WSP_Images::pixmap(entry.icon, entry.size)), tr(entry.text), this);
    navAction->setShortcut(entry.accel);
    navAction->setObjectName(entry.name);
    navAction->setCheckable(false);
    connect(navAction, &QAction::triggered, this, entry.slot);
    myNavToolbar->addAction(navAction);
  }

  connect(ActMan_Manager::self(), &ActMan_Manager::actionSignalled, this, &WSP_MainWindowBase::onActionSignalled);
  // The buttons stay disabled until UpdateNavCtrlButtons() looks at the selection history.
  EnableNavCtrlButtons(false);

  // The table creates the edit group disabled. It is enabled here, and Copy is then switched off
  // on its own.
  m_agEdit->setGroupEnabled(true);
  m_acEditCopy->setEnabled(false);

  // action() is dereferenced without a check, so each name has to be an action row of the table.
  for (const char* name :
       {"m_acFileNew", "m_acFileExportFEMAP", "m_acFileExportExcel", "m_acViewValuesInTips", "m_acNextView", "m_acFileOpenScript",
        "m_acFileRecordScript", "m_acFilePrintPreview", "m_acEditClearSelection", "m_acEditCopy", "m_acEditDelete"})
    action(name)->setVisible(false);
  m_dagCompartmBoundaries->setGroupVisible(false);
}

void WSP_MainWindowBase::destroy() {}

WSP_MessageWindow* WSP_MainWindowBase::getMessageWindow()
{
  return myMessageWindow;
}
TabSys_Container* WSP_MainWindowBase::getTabContainer()
{
  return myTabContainer;
}
WSP_FormsWindow* WSP_MainWindowBase::getFormsWindow()
{
  return myFormsWindow;
}
WSP_Toolbar* WSP_MainWindowBase::getToolbar()
{
  return myToolbar;
}

// --- Menu commands as actions ------------------------------------------------------

void WSP_MainWindowBase::startMenuAction(const std::string& query)
{
  // sender() is set while a slot runs in answer to a signal, so calling a menu slot directly from
  // code does nothing. The sender's path goes into the action, which is how entries that share a
  // slot stay distinguishable.
  const QObject* source = sender();
  if (source == nullptr)
    return;
  ActMan_Manager::self()->actionStart(
      ActMan_Action(ActMan_Uri::scheme_ui, *this, ActMan_Uri::toPath(*source), query, "", ActMan_Action::Statement));
}

void WSP_MainWindowBase::startToggleAction(bool on)
{
  if (sender() == nullptr)
    return;
  // Unchecking a toggle sends status&eq;off. The call stays within the slot, so sender() is still
  // the menu entry there.
  startMenuAction(toNestedQueryArg("status", on ? "on" : "off"));
}

void WSP_MainWindowBase::FileClose()
{
  startMenuAction();
}
void WSP_MainWindowBase::FileExit()
{
  startMenuAction();
}
void WSP_MainWindowBase::FileNew()
{
  startMenuAction();
}
void WSP_MainWindowBase::FileOpen()
{
  // The open pages and forms may refuse first, so the user is not asked for a file that could not
  // be loaded.
  if (sender() == nullptr || !canClose())
    return;
  const std::string query = myProject->askLoadQuery();
  // An empty query means that there is nothing to load, and no action starts.
  if (!query.empty())
    startMenuAction(query);
}
void WSP_MainWindowBase::FileSave()
{
  startMenuAction();
}
namespace {
// Describes the save dialog once, for the menu command and for a replayed action.
WSP_SaveFileChoice::Request htmlSaveRequest()
{
  WSP_SaveFileChoice::Request request;
  request.prompt.title = "Export HTML File";
  request.prompt.filter = "HTML files|*.htm";
  // Beside the database, named after it.
  request.prompt.proposedPath = WinPrompts::fileBeside(WSP_Program::state().projectFile, "htm");
  request.prompt.flags = WinPrompts::PromptToSave;
  request.extension = ".htm";
  request.abortWarning = "Export to HTML aborted";
  return request;
}
} // namespace

void WSP_MainWindowBase::FileSaveHtmlAs()
{
  if (sender() == nullptr)
    return;
  const std::optional<std::string> name = WSP_SaveFileChoice::choose(htmlSaveRequest());
  if (!name)
    return;
  // The file name is chosen before the action starts and travels in it escaped, so that characters
  // with a meaning in an action address survive.
  ActMan_Manager::self()->actionStart(ActMan_Action(ActMan_Uri::scheme_ui, *this, ActMan_Uri::toPath(*m_acFileSaveAs),
                                                    ActMan_Uri::escapeArg(*name), "", ActMan_Action::Statement));
}
std::optional<std::string> WSP_MainWindowBase::htmlFileToWrite(const std::string& name)
{
  // The menu command asked before it started the action; a replayed action
  // meets the question here, with the name it was recorded with.
  if (!myScriptReplaying)
    return name;
  // The result can be empty when no file is chosen, so the caller has to test it.
  return WSP_SaveFileChoice::choose(htmlSaveRequest(), name);
}
void WSP_MainWindowBase::FilePrint()
{
  startMenuAction();
}
void WSP_MainWindowBase::FileExportFEMAP()
{
  // Checked before the prompt, so the user is not asked for a computer when there is nothing to
  // export.
  if (SM::SectionSet().empty())
    throw ML::__mlException<ML::__mlError>() << "Cannot export to FEMAP: there is no model";
  WinPrompts::TextPrompt prompt;
  prompt.title = "FEMAP Server Location";
  prompt.label = "Name of computer where FEMAP will be run (empty for local machine):";
  prompt.note = tr("Only the local machine can be reached from this computer.").toStdString();
  const std::optional<std::string> computer = WinPrompts::text(prompt);
  // A cancelled prompt is an error, whereas an empty answer is valid and stands for the local
  // machine.
  if (!computer)
    throw ML::__mlException<ML::__mlError>() << "Export to FEMAP cancelled by user";
  // Escaped as file names are, so that a name holding a separator still
  // reads back whole; a plain name stays as typed.
  startMenuAction(ActMan_Uri::escapeArg(QString::fromStdString(*computer).toLatin1().toStdString()));
}
void WSP_MainWindowBase::FileExportExcel()
{
  startMenuAction();
}
void WSP_MainWindowBase::EditCut() {}
void WSP_MainWindowBase::EditCopy() {}
void WSP_MainWindowBase::EditPaste() {}
void WSP_MainWindowBase::WndMessage()
{
  // By the time toggled arrives, isChecked() already gives the new state.
  startToggleAction(m_acWndMessage->isChecked());
}
void WSP_MainWindowBase::WndToolbar()
{
  // Qt flips the check mark before it emits triggered, so this too is the new state.
  startToggleAction(m_acWndToolbar->isChecked());
}
void WSP_MainWindowBase::WndForms(bool)
{
  startToggleAction(m_acWndForms->isChecked());
}
void WSP_MainWindowBase::ViewHalfSection(bool on)
{
  startToggleAction(on);
}
void WSP_MainWindowBase::ViewValuesInTips(bool on)
{
  startToggleAction(on);
}
void WSP_MainWindowBase::ViewPositionCodes()
{
  startMenuAction();
}
void WSP_MainWindowBase::ViewThickness()
{
  startMenuAction();
}
void WSP_MainWindowBase::ViewLongStiffScantl()
{
  startMenuAction();
}
void WSP_MainWindowBase::ViewTransvStiffChecks()
{
  // Three entries of the transverse stiffener menu lead here, and the path of the sender tells
  // them apart.
  startMenuAction();
}
void WSP_MainWindowBase::ViewBendEfficiency()
{
  startMenuAction();
}
void WSP_MainWindowBase::ViewBracketScantl()
{
  startMenuAction();
}
void WSP_MainWindowBase::ViewBracketLen()
{
  startMenuAction();
}
void WSP_MainWindowBase::ViewMaterial()
{
  startMenuAction();
}
void WSP_MainWindowBase::ViewSpan()
{
  startMenuAction();
}
void WSP_MainWindowBase::ViewReducedSpan()
{
  startMenuAction();
}
void WSP_MainWindowBase::ViewHGStrengthSigmaRatio()
{
  startMenuAction();
}
void WSP_MainWindowBase::ViewCorrosionThick()
{
  startMenuAction();
}
void WSP_MainWindowBase::ViewHGStrengthTauRatio()
{
  startMenuAction();
}
void WSP_MainWindowBase::ViewHGStrengthWorstRatio()
{
  startMenuAction();
}
void WSP_MainWindowBase::ViewStrakeRatio()
{
  // Shared by the six strake ratio entries, from yielding to the envelope, each of which sends its
  // own path.
  startMenuAction();
}
void WSP_MainWindowBase::ViewLongStiffRatio()
{
  startMenuAction();
}
void WSP_MainWindowBase::ViewLongStiffFatigue()
{
  startMenuAction();
}
void WSP_MainWindowBase::ViewTransvStiffRatio()
{
  startMenuAction();
}
void WSP_MainWindowBase::ViewFatDetailType()
{
  startMenuAction();
}
void WSP_MainWindowBase::ViewOmega()
{
  startMenuAction();
}
void WSP_MainWindowBase::ViewUltimateStrength()
{
  startMenuAction();
}
void WSP_MainWindowBase::HelpAbout()
{
  // The dialog opens directly, without an action passing through the manager.
  dlgAbout about(this, nullptr, true);
  WSP_Modal::exec(about);
}
void WSP_MainWindowBase::ToolsBuildTestData() {}
void WSP_MainWindowBase::WSP_MainWindowBase_dockWindowPositionChanged(QDockWidget*) {}
void WSP_MainWindowBase::ReportSelectionActivated()
{
  startMenuAction();
}
void WSP_MainWindowBase::selectAllActivated()
{
  startMenuAction();
}
void WSP_MainWindowBase::ShowNextSectionView()
{
  startMenuAction();
}
void WSP_MainWindowBase::ViewLongStiffUltStrength()
{
  startMenuAction();
}
void WSP_MainWindowBase::ViewUltSectionSubdivision()
{
  startMenuAction();
}

// --- Compartment-boundaries entries -------------------------------------------------

void WSP_MainWindowBase::fillCompartmBoundariesActionGrp(const QMap<_WSP_UINT, QString>& compartments)
{
  // The map runs in ascending order of its keys; key 3 with the value Tank becomes "3-Tank". The
  // texts are appended to those already there, so clearCompartmBoundariesActionGrp() has to run
  // before a second fill.
  for (auto entry = compartments.cbegin(); entry != compartments.cend(); ++entry)
    myCompartmCheckTexts << QString("%1-%2").arg(entry.key()).arg(entry.value());
  // Without compartments the menu stays empty, and the NULL entry is left out too.
  if (myCompartmCheckTexts.isEmpty())
    return;
  // Each entry bears a name of its own, so that it can be found; the action
  // it starts names the group and the compartment id.
  auto addEntry = [this](const QString& text, const QString& name, const QKeySequence& accel) {
    auto* entry = new QAction(text, m_dagCompartmBoundaries);
    entry->setObjectName(name);
    entry->setCheckable(true);
    entry->setShortcut(accel);
    if (!connect(entry, &QAction::triggered, this, &WSP_MainWindowBase::getToggledCompartmCheck))
      throw GuiTextException("Cannot connect compartment-check menu items to relevant slot!");
    m_dagCompartmBoundaries->menu()->addAction(entry);
  };
  // The shortcut follows the position in the list and not the compartment id: the first entry gets
  // Ctrl+0 even if its id is 3.
  for (int i = 0; i < myCompartmCheckTexts.size(); ++i)
    addEntry(myCompartmCheckTexts[i], QString("m_acCompartmBoundaries_%1").arg(i), QKeySequence(QString("CTRL+%1").arg(i)));
  // Its text starts with a word instead of a number, on which getToggledCompartmCheck() relies.
  addEntry("NULL-Compartment", "m_acCompartmBoundaries_NULL", QKeySequence());
}

void WSP_MainWindowBase::clearCompartmBoundariesActionGrp()
{
  myCompartmCheckTexts.clear();
  // A list of its own, so removing entries from the group does not disturb the loop.
  const QList<QAction*> entries = m_dagCompartmBoundaries->actions();
  for (QAction* entry : entries) {
    m_dagCompartmBoundaries->removeAction(entry);
    delete entry;
  }
}

void WSP_MainWindowBase::getToggledCompartmCheck()
{
  // Does not ask which entry was clicked but looks for the one that is checked. The group is
  // exclusive by its table row, so the first one found is the one wanted.
  const QList<QAction*> entries = m_dagCompartmBoundaries->actions();
  if (entries.isEmpty())
    return;
  QAction* on = nullptr;
  for (QAction* entry : entries)
    if (entry->isChecked()) {
      on = entry;
      break;
    }
  // No entry is checked, so there is no compartment to show.
  if (on == nullptr)
    return;
  // The id is the part before the first hyphen, so "3-Tank-P" still yields 3 when the compartment
  // name has hyphens of its own.
  const QStringList parts = on->text().split('-', Qt::SkipEmptyParts);
  if (parts.isEmpty())
    throw GuiTextException("Compartment check menu item text bad format");
  bool ok = false;
  const unsigned id = parts.front().toUInt(&ok);
  // "NULL-Compartment" yields NULL, which is not a number, so the id sent is 4294967295. A text
  // with a readable number sends that number.
  const std::string idText = std::to_string(ok ? id : 4294967295u);
  if (sender() == nullptr)
    return;
  ActMan_Action check(ActMan_Uri::scheme_ui, *this, "", "", "", ActMan_Action::Statement);
  // The path is that of the group's menu action, the same for each compartment, and the id follows
  // as an argument.
  check << ActMan_Uri::toPath(*m_dagCompartmBoundaries->menuAction()) << idText;
  ActMan_Manager::self()->actionStart(check);
}

// --- Check and Results menus ----------------------------------------------------------

void WSP_MainWindowBase::disableAllCheckViews()
{
  m_dagCheck->setGroupEnabled(false);
}
void WSP_MainWindowBase::enableAllCheckViews()
{
  m_dagCheck->setGroupEnabled(true);
}
void WSP_MainWindowBase::disableAllResultViews()
{
  m_dagResults->setGroupEnabled(false);
}
void WSP_MainWindowBase::enableAllResultViews()
{
  m_dagResults->setGroupEnabled(true);
}

QMenu* WSP_MainWindowBase::checkMenu() const
{
  return m_dagCheck->menu();
}
QMenu* WSP_MainWindowBase::resultsMenu() const
{
  return m_dagResults->menu();
}

void WSP_MainWindowBase::popupCheckMenu(const QPoint& globalPosition)
{
  if (QMenu* menu = checkMenu())
    WSP_Modal::popup(*menu, globalPosition);
}

void WSP_MainWindowBase::popupResultsMenu(const QPoint& globalPosition)
{
  if (QMenu* menu = resultsMenu())
    WSP_Modal::popup(*menu, globalPosition);
}

// Tells whether the object belongs to the Check or Results menu at whatever depth, be it an entry,
// a group or the menu action that opens a submenu.
bool WSP_MainWindowBase::isCheckOrResultAction(const QObject* candidate) const
{
  if (candidate == nullptr)
    return false;
  for (WSP_ActionGroup* root : {m_dagResults, m_dagCheck}) {
    QList<WSP_ActionGroup*> groups = root->findChildren<WSP_ActionGroup*>();
    // findChildren() searches below the root and does not return the root itself.
    groups.prepend(root);
    for (WSP_ActionGroup* group : groups)
      if (candidate == group || candidate == group->menuAction())
        return true;
    for (QAction* entry : root->findChildren<QAction*>())
      if (candidate == entry)
        return true;
  }
  return false;
}

// --- Navigation ------------------------------------------------------------------------

void WSP_MainWindowBase::startHistoryAction(ActMan_Action (*factory)(const QObject&))
{
  // As with the menu slots, a direct call from code has no sender and starts nothing.
  if (sender() == nullptr)
    return;
  ActMan_Manager::self()->actionStart(factory(*this));
}

void WSP_MainWindowBase::NavigationHome()
{
  startHistoryAction(&ActMan_History::action_home);
}
void WSP_MainWindowBase::NavigationBack()
{
  startHistoryAction(&ActMan_History::action_back);
}
void WSP_MainWindowBase::NavigationFwd()
{
  startHistoryAction(&ActMan_History::action_fwd);
}
void WSP_MainWindowBase::NavigationPrev()
{
  startHistoryAction(&ActMan_History::action_prev);
}
void WSP_MainWindowBase::NavigationNext()
{
  startHistoryAction(&ActMan_History::action_next);
}

void WSP_MainWindowBase::EnableNavCtrlButtons(bool enabled)
{
  // The expression matches a part of the object name, so it takes in each navigation action at
  // once.
  for (QAction* navAction : findChildren<QAction*>(QRegularExpression("navctrl_tools")))
    navAction->setEnabled(enabled);
}

void WSP_MainWindowBase::EnableNavCtrlBtn(const char* name, bool enabled)
{
  // A null name would become a null QString, which findChildren() takes as no filter, so the call
  // would switch each action below the window.
  if (name == nullptr)
    return;
  for (QAction* navAction : findChildren<QAction*>(QString(name)))
    navAction->setEnabled(enabled);
}

void WSP_MainWindowBase::UpdateNavCtrlButtons()
{
  // Held by reference, so the buttons reflect the history as it is at this moment. Call this again
  // after the history has changed.
  const ActMan_History& selected = SelMan_Manager::self()->history;
  EnableNavCtrlBtn("navctrl_tools_Back", selected.canGoBack());
  EnableNavCtrlBtn("navctrl_tools_Forward", selected.canGoFwd());
  EnableNavCtrlBtn("navctrl_tools_NextItem", selected.canGoNext(1));
  EnableNavCtrlBtn("navctrl_tools_PrevItem", selected.canGoPrev());
  // Home empties the selection history: it can act while the history holds
  // anything.
  EnableNavCtrlBtn("navctrl_tools_Home", !selected.backStack().empty() || !selected.fwdStack().empty());
}

// --- Window menu, graph, close check -----------------------------------------------

void WSP_MainWindowBase::UpdateWndMessage(const ActMan_Action&)
{
  // The check mark decides and the action's own arguments are not read, so the mark has to be
  // right before this is called. The same holds for the toolbar and the summary frame.
  if (myMessageWindow != nullptr)
    myMessageWindow->setVisible(m_acWndMessage->isChecked());
}

void WSP_MainWindowBase::UpdateWndToolbar(const ActMan_Action&)
{
  if (myToolbar == nullptr)
    return;
  myToolbar->setVisible(m_acWndToolbar->isChecked());
  // The navigation toolbar has no menu entry of its own and follows the mark of the main toolbar.
  if (auto* navigation = findChild<QToolBar*>("navctrl_toolbar"))
    navigation->setVisible(m_acWndToolbar->isChecked());
}

void WSP_MainWindowBase::UpdateWndForms(const ActMan_Action&)
{
  if (myFormsWindow != nullptr)
    myFormsWindow->setVisible(m_acWndForms->isChecked());
}

void WSP_MainWindowBase::closeWindow(const ActMan_Action&)
{
  // Leads to closeEvent(), where the pages and forms can still refuse.
  close();
}

void WSP_MainWindowBase::showUltStrengthGraph(const ActMan_Action&)
{
  // A new window at each use; the main window owns it.
  try {
    auto* graph = new Graph_UltimateStrength(this, "Graph_UltimateStrength");
    graph->resize(540, 400);
    graph->show();
  } catch (const TextException& error) {
    // The failure goes to the track log and the program carries on. Other kinds of exception pass
    // through to the caller.
    const std::string text = "The ultimate strength graph cannot be shown: " + error.text();
    ML_Tracklog::GetInstance()->AppendError(text.c_str(), false);
  }
}

bool WSP_MainWindowBase::canClose()
{
  // The pages are asked first, and the first refusal ends the check, so the forms are not asked
  // then. A part that does not exist yet has no objection.
  if (myTabContainer != nullptr && !myTabContainer->canClose())
    return false;
  if (myFormsWindow != nullptr && !myFormsWindow->canClose())
    return false;
  return true;
}

// --- Ctrl key and close --------------------------------------------------------------------

void WSP_MainWindowBase::setCtrlKeyDown(bool down)
{
  // Qt keeps override cursors on a stack, so each one set must be restored exactly once. Leaving
  // when nothing changes keeps the two calls paired.
  if (down == myCtrlKeyDown)
    return;
  myCtrlKeyDown = down;
  if (down)
    QApplication::setOverrideCursor(mySelectionCursor);
  else
    QApplication::restoreOverrideCursor();
}

void WSP_MainWindowBase::keyPressEvent(QKeyEvent* event)
{
  if (event == nullptr)
    return;
  // Pressing another key while Ctrl is held ends the state, so after Ctrl+A a click counts as one
  // without Ctrl until the key is pressed anew. Auto-repeat is skipped, since it reports no new
  // key.
  if (!event->isAutoRepeat())
    setCtrlKeyDown(event->key() == Qt::Key_Control);
  // Ignoring the event lets Qt pass it on as unhandled.
  event->ignore();
}

void WSP_MainWindowBase::keyReleaseEvent(QKeyEvent* event)
{
  if (event == nullptr)
    return;
  // The release of whichever key ends the state, not just that of Ctrl.
  if (!event->isAutoRepeat())
    setCtrlKeyDown(false);
  event->ignore();
}

void WSP_MainWindowBase::focusOutEvent(QFocusEvent*)
{
  // After the focus has gone the release of Ctrl may arrive elsewhere, and the selection cursor
  // would stay on.
  setCtrlKeyDown(false);
}

void WSP_MainWindowBase::changeEvent(QEvent* event)
{
  QMainWindow::changeEvent(event);
  // Covers switching to another window while a child widget has the focus, when focusOutEvent() of
  // this window is not called.
  if (event != nullptr && event->type() == QEvent::ActivationChange)
    setCtrlKeyDown(false);
}

void WSP_MainWindowBase::closeEvent(QCloseEvent* event)
{
  // Ignoring the event keeps the window open with its project untouched.
  if (!canClose()) {
    event->ignore();
    return;
  }
  // The project is closed under the path of the exit entry even when the user closes the window by
  // its frame, and before the event is accepted.
  const ActMan_Action exitAction(ActMan_Uri::scheme_ui, *this, ActMan_Uri::toPath(*m_acFileExit), "", "", ActMan_Action::Statement);
  closeShipProject(exitAction);
  event->accept();
}

void WSP_MainWindowBase::closeShipProject(const ActMan_Action& action)
{
  // Like the two methods below, this passes the action on to the project object made in the
  // constructor.
  myProject->closeShipProject(action);
}

void WSP_MainWindowBase::newShipProject(const ActMan_Action& action)
{
  myProject->newShipProject(action);
}

void WSP_MainWindowBase::loadData(const ActMan_Action& action)
{
  myProject->loadData(action);
}
