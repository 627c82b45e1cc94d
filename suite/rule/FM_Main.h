#pragma once
// FM_Main: the main window of the section rule program: its menus, the run,
// print, object and zoom toolbars, the status line with the message list,
// help text, current object and mouse coordinates. The section picture, the
// panel chooser and the result windows are its children.

#include "KespulGlobales.h"

#include <QMainWindow>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <string>

class QAction;
class QComboBox;
class QLabel;
class QMenu;
class ZqToolbar;

class FM_Main : public QMainWindow
{
  Q_OBJECT

public:
  explicit FM_Main(QWidget* parent = nullptr);
  ~FM_Main() override;

  // The result commands a run allows (applied after every run); nothing is
  // ever disabled again.
  void EnableResultMenus(const KespRule::ResultMenuStates& states);

  // The run command: the run dialog shown modally (the toolbar's click, the
  // menu, and the end of the start-up).
  void SS_Run_Click(const std::string& toolText, int index, std::int16_t value, bool pressed);
  // The print command: the print dialog with the report parts of the last
  // run, the panel choice for the local parts, the printer or the preview
  // (the print toolbar's buttons and the menu).
  void SS_Print_Click(const std::string& toolText, int index, std::int16_t value, bool pressed);
  void ME_Print_Click();
  // "Print Results" enabled when a printer is installed and `enable`; the
  // menu follows the button.
  void AblePrinter(bool enable = true);
  // The object toolbar's handler: the button's definition index (0 .. 9)
  // and its new state.
  void SS_Objects_Click(int definitionIndex, bool pressed);
  // The zoom toolbar's handler: 0 "Zoom", 1 "No Zoom (1:1)".
  void SS_Select_Click(int index, bool pressed);
  // A check or result view of a kind, when the section has panels.
  void ShowCheck(std::int32_t kind);
  // The panel chooser stepped by one entry, wrapping at either end.
  void StepPanel(int step);
  // The trace file of the last run in the text viewer.
  void ViewResultFile(const std::string& fileName);
  // The IACS table of the plating (false) or of the stiffeners (true).
  void CreateIacsFile(bool stiffeners);
  // The plate-panel (false) or occurrence (true) debugging file of a panel
  // asked for.
  void DebugPanelFile(bool occurrences);
  // Writes the section for MAESTRA (or the collapse program) to the file the
  // user names, then opens it in the viewer.
  void ExportPelk(bool collapse);
  void About();
  void DisplayAlways();
  void Preferences();
  void ExportDrawing();
  void PrintDrawing();
  // The hull girder ultimate strength's moment-curvature plot on a preview
  // page, open until the user leaves it.
  void PlotUltimateStrength();
  // The window closes without ending the program (a test's clean-up).
  void setClosingForTest() { myClosingForTest = true; }

  // The placed position (0 .. 7) of an object button by its definition
  // index, and back; -1 for the unplaced Buckling and Fatigue.
  static int PlacedPosition(int definitionIndex);
  static int DefinitionIndex(int placedPosition);

  // What starts the text viewer, detached: program and arguments; true
  // when it started. Tests replace it.
  using ProgramStarter = std::function<bool(const QString& program, const QStringList& arguments)>;
  static ProgramStarter& viewerStarter();
  // The text viewer beside the program.
  static QString viewerProgram();

  // Menus and their items.
  QMenu* ME_File = nullptr;
  QAction* ME_Compute = nullptr;
  QAction* ME_Print = nullptr;
  QAction* ME_Plot = nullptr;
  QAction* ME_Export = nullptr;
  QAction* ME_Quit = nullptr;
  QMenu* ME_View = nullptr;
  QAction* ME_Geo = nullptr;
  QAction* ME_Glo = nullptr;
  QAction* ME_StrStd = nullptr;
  QAction* ME_StiStd = nullptr;
  QAction* ME_Tscant = nullptr;
  QAction* ME_Shear = nullptr;
  QAction* ME_Ratio = nullptr;
  QAction* ME_Renewal = nullptr;
  QAction* ME_TraceHGUS = nullptr;
  QMenu* ME_Check = nullptr;
  QAction* ME_Materials = nullptr;
  QAction* ME_Bending = nullptr;
  QAction* ME_CheckSpan = nullptr;
  QAction* ME_CheckEffSpan = nullptr;
  QAction* ME_CheckThickness = nullptr;
  QAction* ME_CheckStiffScant = nullptr;
  QAction* ME_CheckBrackScant = nullptr;
  QAction* ME_CheckBrackLen = nullptr;
  QAction* ME_CheckStiffSpanRed = nullptr;
  QAction* ME_TypeConnection = nullptr;
  QAction* ME_CheckPosCode = nullptr;
  QAction* ME_CheckTrans = nullptr;
  QAction* ME_CheckTransSpac = nullptr;
  QAction* ME_StiffConn = nullptr;
  QMenu* ME_Tools = nullptr;
  QAction* ME_DisplayAlways = nullptr;
  QAction* ME_Pref = nullptr;
  QAction* ME_Zoom = nullptr;
  QAction* ME_RefreshSection = nullptr;
  QAction* ME_PreviousPanel = nullptr;
  QAction* ME_NextPanel = nullptr;
  QAction* ME_Copy = nullptr;
  QAction* ME_DebugOccur = nullptr;
  QAction* ME_FileEPP = nullptr;
  QAction* ME_FileStiff = nullptr;
  QAction* ME_UltStr = nullptr;
  QAction* ME_FileTrans = nullptr;
  QAction* ME_DebugEPP = nullptr;
  QAction* ME_PelkSep1 = nullptr;
  QAction* ME_PelkColl = nullptr;
  QAction* ME_PelkMae = nullptr;
  QAction* ME_PelkSep2 = nullptr;
  QMenu* ME_CreateFileIACS = nullptr;
  QAction* ME_CreateFileIACS_Plating = nullptr;
  QAction* ME_CreateFileIACS_Stiff = nullptr;
  QMenu* ME_Help = nullptr;
  QAction* ME_About = nullptr;

  // Toolbars.
  ZqToolbar* SS_Run = nullptr;     // 0 "Compute rule section"
  ZqToolbar* SS_Print = nullptr;   // 0 "Print Results", 1 "View Results"
  ZqToolbar* SS_Objects = nullptr; // placed positions 0 .. 7; Buckling and Fatigue hidden at 8, 9
  ZqToolbar* SS_Select = nullptr;  // 0 "Zoom" (two-state), 1 "No Zoom (1:1)"

  // The status line.
  QLabel* PAN_State = nullptr;    // status text of long work
  QComboBox* CB_Error = nullptr;  // the message list
  QLabel* PAN_Help = nullptr;     // help text
  QLabel* PAN_Object = nullptr;   // current object
  QLabel* PAN_yz = nullptr;       // mouse coordinates
  // The client area that holds the section picture and the child windows.
  QWidget* client = nullptr;

protected:
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

private:
  void buildMenus();
  void buildToolbars();
  void buildStatusLine();
  void load();
  void showMainWindowLines();

  bool myClosingForTest = false;
};
