#pragma once
// FM_Main: the main window of the bulkhead arrangement input program: its
// menus and four toolbars carry every command, its client area holds the
// drawing, the bulkhead chooser and the editor of the current kind, and its
// status line the coordinates, the hint and the message list.

#include <QMainWindow>
#include <array>
#include <cstdint>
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

  // Save: a new arrangement is appended; the ".bak" copy when asked. False
  // when nothing was saved (the failure shown).
  bool ME_Save_Click();
  // The enabled state and texts of menus and toolbars from the state.
  void RefreshMenuToolBar();
  void RefreshUndoMenu();
  // The drawing at the left, the chooser and the editor at the right.
  void ArrangeWindows();
  // Unsaved changes: Yes saves (a failed save cancels), No forgets them,
  // Cancel keeps everything. True when the caller must not go on.
  bool ConfirmSaveChanges();
  // The window closes without the question (a test's clean-up).
  void setClosingForTest() { myClosingForTest = true; }

  // The commands, as the menus and toolbars run them.
  void NewArrangement();
  void Open();
  void SaveAs();
  void PrintData();
  void Plot();
  void ExportDrawing();
  void Quit();
  void Undo();
  void MainData();
  void ObjectButton(int index);
  void AddDelete(int index);
  void Insert();
  void Check(std::int32_t kind, std::int32_t detail);
  void SelectButton(int index);
  void StepBulkhead(int step);
  void RefreshSection();
  void Preferences();
  void About();

  QWidget* client = nullptr;

  QMenu* ME_File = nullptr;
  QAction* ME_New = nullptr;
  QAction* ME_Load = nullptr;
  QAction* ME_Save = nullptr;
  QAction* ME_SaveAs = nullptr;
  QAction* ME_ExportDrawing = nullptr;
  QAction* ME_PrintData = nullptr;
  QAction* ME_Plot = nullptr;
  QAction* ME_Quit = nullptr;
  QMenu* ME_Edit = nullptr;
  QAction* ME_EditUndo = nullptr;
  QMenu* ME_Bha = nullptr;
  QAction* ME_MainData = nullptr;
  std::array<QAction*, 7> ME_Obj{};
  QMenu* ME_Check = nullptr;
  QAction* ME_CheckMatStrakes = nullptr;
  QAction* ME_CheckMatStiffeners = nullptr;
  QAction* ME_CheckThick = nullptr;
  QAction* ME_CheckSecond = nullptr;
  QAction* ME_CheckBracket = nullptr;
  QAction* ME_BracketLength = nullptr;
  QAction* ME_SpanRed = nullptr;
  QAction* ME_stiffconn = nullptr;
  QMenu* ME_Tools = nullptr;
  QAction* ME_Add = nullptr;
  QAction* ME_Delete = nullptr;
  QAction* ME_Insert = nullptr;
  QAction* ME_Zoom = nullptr;
  QAction* ME_PreviousPanel = nullptr;
  QAction* ME_NextPanel = nullptr;
  QMenu* ME_Option = nullptr;
  QAction* ME_OptionPref = nullptr;
  QAction* ME_RefreshSection = nullptr;
  QMenu* ME_Help = nullptr;
  QAction* ME_About = nullptr;

  ZqToolbar* SS_File = nullptr;    // 0 Save, 1 Print, 2 Exit
  ZqToolbar* SS_Objects = nullptr; // button i: object kind i + 1
  ZqToolbar* SS_AddDel = nullptr;  // 0 Add, 1 Delete
  ZqToolbar* SS_Select = nullptr;  // 0 Zoom (two-state), 1 No Zoom (1:1)

  QLabel* PAN_Object = nullptr;
  QLabel* PAN_yz = nullptr;
  QLabel* PAN_Help = nullptr;
  QComboBox* CB_Error = nullptr;

protected:
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

private:
  // Enters what was typed in the editors' boxes: a command that reads or
  // changes what they show runs only once it is taken (false: a text was
  // refused, with its warning, and the command stops).
  bool EnterTyped();
  void buildMenus();
  void buildToolbars();
  void buildStatusLine();
  void showMainWindowLines();
  void objectsClicked(int index);
  bool save(std::int16_t item);

  bool myClosingForTest = false;
};
