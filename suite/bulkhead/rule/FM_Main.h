#pragma once
// FM_Main: the main window of the bulkhead calculation program: its menus
// and four toolbars carry every command (open, run, the result windows, the
// checks, the bulkhead steps, zoom, print, the trace files), its client
// area holds the drawing, the bulkhead chooser and the window of the
// current object, and its status line the calculation's status, the
// coordinates, the hint and the message list.

#include <QMainWindow>
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class QAction;
class QComboBox;
class QLabel;
class QMenu;
class ZqToolbar;

namespace Septrule {

class FM_Main : public QMainWindow
{
  Q_OBJECT

public:
  explicit FM_Main(QWidget* parent = nullptr);
  ~FM_Main() override;

  // The state of the menus and toolbars from the arrangement, the basic
  // ship data and the current object kind; the result commands are the
  // run's (SeptruleControls).
  void RefreshMenuToolBar();
  // The run toolbar's click (the Compute menu: button 0): the run dialog,
  // modal. Nothing while the program is busy.
  void SS_Run_Click(int index);
  // Open: an arrangement of the database chosen and read; the results of
  // an earlier run no longer count.
  void ME_Load_Click();
  // The drawing at the left, the chooser and the object's window at the
  // right.
  void ArrangeWindows();
  // The window closes without ending the program (a test's clean-up).
  void setClosingForTest() { myClosingForTest = true; }

  // What starts the report viewer, detached: program and arguments; true
  // when it started. Tests put their own in its place.
  using ProgramStarter = std::function<bool(const std::string& program, const std::vector<std::string>& arguments)>;
  static ProgramStarter& viewerStarter();
  // The report viewer beside the program.
  static std::string viewerProgram();

  QWidget* client = nullptr;

  QMenu* ME_File = nullptr;
  QAction* ME_Load = nullptr;
  QAction* ME_Compute = nullptr;
  QAction* ME_PrintData = nullptr;
  QAction* ME_Plot = nullptr;
  QAction* ME_Quit = nullptr;
  QMenu* ME_Bha = nullptr;
  std::array<QAction*, 2> ME_Obj{};
  QAction* ME_Ratio = nullptr;
  QAction* ME_Renewal = nullptr;
  QMenu* ME_Check = nullptr;
  QMenu* ME_CheckMat = nullptr;
  QAction* ME_CheckMatStrakes = nullptr;
  QAction* ME_CheckMatStiffeners = nullptr;
  QAction* ME_CheckThick = nullptr;
  QMenu* ME_OrdStiff = nullptr;
  QAction* ME_CheckSecond = nullptr;
  QAction* ME_Bracket = nullptr;
  QAction* BrackLen = nullptr;
  QAction* ME_SpanRed = nullptr;
  QAction* ME_StiffConn = nullptr;
  QMenu* ME_Tools = nullptr;
  QAction* ME_Zoom = nullptr;
  QAction* ME_PreviousPanel = nullptr;
  QAction* ME_NextPanel = nullptr;
  QAction* ME_FileEPP = nullptr;
  QAction* ME_FileStiff = nullptr;
  QMenu* ME_Option = nullptr;
  QAction* ME_OptionPref = nullptr;
  QAction* ME_RefreshSection = nullptr;
  QMenu* ME_Help = nullptr;
  QAction* ME_About = nullptr;

  ZqToolbar* SS_File = nullptr;    // 0 print results, 1 end the program
  ZqToolbar* SS_Run = nullptr;     // 0 the run dialog
  ZqToolbar* SS_Select = nullptr;  // 0 Zoom (two-state), 1 No Zoom (1:1)
  ZqToolbar* SS_Objects = nullptr; // 0 strakes, 1 ordinary stiffeners, 2 renewal, 3 ratio

  QLabel* PAN_State = nullptr;
  QLabel* PAN_Object = nullptr;
  QLabel* PAN_yz = nullptr;
  QLabel* PAN_Help = nullptr;
  QComboBox* CB_Error = nullptr;

protected:
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

private:
  void buildMenus();
  void buildToolbars();
  void buildStatusLine();
  void showMainWindowLines();

  void SS_Objects_Click(int index);
  void SS_Select_Click(int index);
  void ME_Check_Click(std::int32_t kind, std::int32_t check);
  void ME_PreviousPanel_Click();
  void ME_NextPanel_Click();
  void ME_RefreshSection_Click();
  void ME_PrintData_Click();
  void ME_Plot_Click();
  void ME_FileView_Click(const char* fileName);
  void ME_OptionPref_Click();
  void ME_About_Click();
  void ME_Quit_Click();

  bool myClosingForTest = false;
};

} // namespace Septrule
