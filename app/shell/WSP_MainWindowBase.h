#pragma once
// The main window of the rules application: the menus and their actions, the
// main and navigation toolbars, the summary dock on the right, the tab area
// in the middle, the message dock at the bottom and the status bar.
//
// The window is a thin table of actions (WSP_MainWindowActions.cpp). A menu
// entry does no work in its slot: the slot starts a "ui:" action on the
// action bus, addressed ui://WSP_MainWindow/QAction/<entry>, so that the
// history and recorded scripts hold every command. The window, the toolbar
// and the tabs receive every action the bus signals and decode those they
// know (WSP_MainWindowDecoding.cpp), each through menuEntry, the one
// decoding of an action into the entry it names; the project commands go to the project
// life cycle (WSP_ProjectLifeCycle). docs/kvb-rules.md describes the whole.
//
// User-interface thread only.
#include <QCursor>
#include <QMainWindow>
#include <QMap>
#include <QStringList>
#include <map>
#include <memory>
#include <optional>
#include <string>

class ActMan_Action;
class QAction;
class QLabel;
class QMenu;
class QMenuBar;
class QToolBar;
class TabSys_Container;
class WSP_ActionGroup;
class WSP_CalculationController;
class WSP_FormsWindow;
class WSP_MessageWindow;
class WSP_ProjectLifeCycle;
class WSP_Toolbar;

using _WSP_UINT = quint32;

// The query item "<key>&eq;<value>" that travels alone or inside another
// query ("status&eq;on").
std::string toNestedQueryArg(const char* key, const char* value);
std::string toNestedQueryArg(const char* key, const std::string& value);

class WSP_MainWindowBase : public QMainWindow
{
  Q_OBJECT
public:
  explicit WSP_MainWindowBase(QWidget* parent = nullptr, const char* name = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
  ~WSP_MainWindowBase() override;

  // The windows around the tab area; null when init stopped before making it.
  virtual WSP_MessageWindow* getMessageWindow();
  virtual TabSys_Container* getTabContainer();
  virtual WSP_FormsWindow* getFormsWindow();
  virtual WSP_Toolbar* getToolbar();
  // Empties the compartment-boundaries entries and their texts.
  virtual void clearCompartmBoundariesActionGrp();

  // A menu action or group of the window by its object name (m_acFileOpen,
  // m_dagCheck); null for another name.
  QAction* action(const QString& name) const;
  WSP_ActionGroup* group(const QString& name) const;
  // The menu entry or group a "ui:" action of this window names, for every
  // listener of the window's actions; null for an action of another sender.
  // A path that names an object of the window that is no QAction throws the
  // fatal "Unable to decode action from WSP_Toolbar: <path>"; one that names
  // no object, the error of ActMan_Uri::qObject.
  QAction* menuEntry(const ActMan_Action& action) const;

  // The Check and Results submenus.
  QMenu* checkMenu() const;
  QMenu* resultsMenu() const;
  void popupCheckMenu(const QPoint& globalPosition);
  void popupResultsMenu(const QPoint& globalPosition);
  // Whether the object is an entry or group of the Check or Results menus.
  bool isCheckOrResultAction(const QObject* action) const;

  // The Ctrl key held in the window: while set, the selection cursor shows and
  // a link chosen in the data pages adds to the selection. Setting the state
  // it already has changes nothing, so the cursor stack stays balanced
  // whatever the keyboard repeats.
  void setCtrlKeyDown(bool down);
  bool isCtrlKeyDown() const { return myCtrlKeyDown; }

  // Operations of the decoded commands.
  void UpdateWndMessage(const ActMan_Action& action);
  void UpdateWndToolbar(const ActMan_Action& action);
  void UpdateWndForms(const ActMan_Action& action);
  void closeWindow(const ActMan_Action& action);
  void showUltStrengthGraph(const ActMan_Action& action);
  void decodeViewHalfModel(const ActMan_Action& action);
  void decodeViewValuesInTips(const ActMan_Action& action);
  void selectAll(const ActMan_Action& action);
  // The project commands (WSP_ProjectLifeCycle).
  void closeShipProject(const ActMan_Action& action);
  void newShipProject(const ActMan_Action& action);
  void loadData(const ActMan_Action& action);
  // The exports (WSP_Exports.cpp).
  void exportToFEMAP(const ActMan_Action& action);
  void exportToExcel(const ActMan_Action& action);

  // Script recording and replay (WSP_Scripts.cpp). While a script replays,
  // a replayed Save HTML As asks before replacing a file, as the menu does.
  bool isRecordingScript() const { return myScriptRecording; }
  bool isReplayingScript() const { return myScriptReplaying; }
  // The file a Save HTML As action writes: the name it carries, or, while a
  // script replays and the file exists, the answer to the override question
  // (No asks for another name); nothing when the user gives up.
  std::optional<std::string> htmlFileToWrite(const std::string& name);

  WSP_ProjectLifeCycle& project() { return *myProject; }
  // The rule calculation, whichever command starts it.
  WSP_CalculationController& calculation() { return *myCalculation; }
  // Puts another controller in its place (a test watching the runs).
  void setCalculation(std::unique_ptr<WSP_CalculationController> controller);
  const QStringList& compartmentCheckTexts() const { return myCompartmCheckTexts; }

  // The plain caption "Pelk KVB v1.8.0".
  static QString plainCaption();

public slots:
  virtual void init();
  virtual void destroy();
  virtual void FileClose();
  virtual void FileExit();
  virtual void FileNew();
  virtual void FileOpen();
  virtual void FileSave();
  virtual void FileSaveHtmlAs();
  virtual void FilePrint();
  virtual void FileExportFEMAP();
  virtual void FileExportExcel();
  virtual void FileOpenScript();
  virtual void FileRecordScript();
  virtual void EditCut();
  virtual void EditCopy();
  virtual void EditPaste();
  virtual void WndMessage();
  virtual void WndToolbar();
  virtual void WndForms(bool);
  virtual void ViewHalfSection(bool on);
  virtual void ViewValuesInTips(bool on);
  virtual void ViewPositionCodes();
  virtual void ViewThickness();
  virtual void ViewLongStiffScantl();
  virtual void ViewTransvStiffChecks();
  virtual void ViewBendEfficiency();
  virtual void ViewBracketScantl();
  virtual void ViewBracketLen();
  virtual void ViewMaterial();
  virtual void ViewSpan();
  virtual void ViewReducedSpan();
  virtual void ViewHGStrengthSigmaRatio();
  virtual void ViewCorrosionThick();
  virtual void ViewHGStrengthTauRatio();
  virtual void ViewHGStrengthWorstRatio();
  virtual void ViewStrakeRatio();
  virtual void ViewLongStiffRatio();
  virtual void ViewLongStiffFatigue();
  virtual void ViewTransvStiffRatio();
  virtual void ViewFatDetailType();
  virtual void ViewOmega();
  virtual void ViewUltimateStrength();
  virtual void HelpAbout();
  virtual void ToolsBuildTestData();
  virtual void WSP_MainWindowBase_dockWindowPositionChanged(QDockWidget*);
  virtual void fillCompartmBoundariesActionGrp(const QMap<_WSP_UINT, QString>& compartments);
  virtual void getToggledCompartmCheck();
  virtual void disableAllCheckViews();
  virtual void enableAllCheckViews();
  virtual void disableAllResultViews();
  virtual void enableAllResultViews();
  virtual void EnableNavCtrlButtons(bool enabled);
  virtual void EnableNavCtrlBtn(const char* name, bool enabled);
  virtual void UpdateNavCtrlButtons();
  virtual void ReportSelectionActivated();
  virtual void selectAllActivated();
  virtual void ShowNextSectionView();
  void onActionSignalled(const ActMan_Action& action);
  virtual void ViewLongStiffUltStrength();
  virtual void ViewUltSectionSubdivision();

protected slots:
  virtual void languageChange();
  bool canClose();

public:
  // The close query of the tabs and the summary dock.
  bool canCloseProject() { return canClose(); }

protected:
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void changeEvent(QEvent* event) override;

private slots:
  void NavigationHome();
  void NavigationBack();
  void NavigationFwd();
  void NavigationPrev();
  void NavigationNext();

private:
  // One row of the action table (WSP_MainWindowActions.cpp).
  struct ActionRow;
  static const ActionRow* actionTable(std::size_t& count);
  // Construction from the action table.
  void createActions();
  void createMenus();
  void connectActions();
  // Starts the menu action of the entry that sent the signal, with a query.
  void startMenuAction(const std::string& query = std::string());
  void startToggleAction(bool on);
  void startHistoryAction(ActMan_Action (*factory)(const QObject&));

  std::map<std::string, QObject*> myActions; // actions and groups by object name
  QMenuBar* myMenuBar = nullptr;
  QMenu* myFileMenu = nullptr;
  QMenu* myEditMenu = nullptr;
  QMenu* myViewMenu = nullptr;
  QMenu* myWindowMenu = nullptr;
  QMenu* myHelpMenu = nullptr;
  QToolBar* myNavToolbar = nullptr;

  TabSys_Container* myTabContainer = nullptr;
  WSP_MessageWindow* myMessageWindow = nullptr;
  WSP_FormsWindow* myFormsWindow = nullptr;
  WSP_Toolbar* myToolbar = nullptr;
  std::unique_ptr<WSP_ProjectLifeCycle> myProject;
  std::unique_ptr<WSP_CalculationController> myCalculation;
  QCursor mySelectionCursor;
  bool myCtrlKeyDown = false;
  QStringList myCompartmCheckTexts;
  bool myScriptRecording = false;
  bool myScriptReplaying = false;
  std::string myScriptReplayDir; // the last script replayed
  std::string myScriptSaveDir;   // the last script saved

protected:
  // The entries the window's own code names.
  QAction* m_acFileClose = nullptr;
  QAction* m_acFileExit = nullptr;
  QAction* m_acFileNew = nullptr;
  QAction* m_acFileOpen = nullptr;
  QAction* m_acFileSave = nullptr;
  QAction* m_acFileSaveAs = nullptr;
  QAction* m_acFilePrint = nullptr;
  QAction* m_acFileExportFEMAP = nullptr;
  QAction* m_acFileExportExcel = nullptr;
  QAction* m_acFileOpenScript = nullptr;
  QAction* m_acFileRecordScript = nullptr;
  QAction* m_acEditSelectAll = nullptr;
  QAction* m_acEditCopy = nullptr;
  QAction* m_acWndMessage = nullptr;
  QAction* m_acWndToolbar = nullptr;
  QAction* m_acWndForms = nullptr;
  QAction* m_acViewHalfModel = nullptr;
  QAction* m_acViewValuesInTips = nullptr;
  QAction* m_acUltStrengthGraph = nullptr;
  WSP_ActionGroup* m_agEdit = nullptr;
  WSP_ActionGroup* m_dagCheck = nullptr;
  WSP_ActionGroup* m_dagResults = nullptr;
  WSP_ActionGroup* m_dagCompartmBoundaries = nullptr;
};
