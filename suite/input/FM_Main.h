#pragma once
// FM_Main: the main window of the section input program: its menus, the
// file, object, add/delete and selection toolbars, the status line with the
// message history, and the timer of the context hints. The section view
// and the docked forms are its children.

#include <QMainWindow>

#include <cstdint>
#include <string>

class QAction;
class QComboBox;
class QLabel;
class QMenu;
class QTimer;
class ZqToolbar;

class FM_Main : public QMainWindow
{
  Q_OBJECT

public:
  explicit FM_Main(QWidget* parent = nullptr);
  ~FM_Main() override;

  // The Save command.
  void ME_Save_Click();
  // A check view or object kind shown, when the section has panels.
  void SetObjectKind(std::int32_t kind);
  // The save-changes prompt; true when the caller must not go on.
  bool Check();
  // What the user is typing in a docked form (a name, a number) entered
  // before a command reads the section or changes the object the forms
  // show; false when a typed number was refused, and the command stops.
  bool EnterTyped();
  void FocusObjectsToolbar();
  // The object and add/delete commands for the section and kind shown
  // (the object-form controller), the commands of later work kept off.
  void RefreshCommands();
  // The window closes without the prompt and without ending the program.
  void setClosingForTest() { myClosingForTest = true; }

  // The commands, as the menus and toolbars run them.
  void NewSection();
  void OpenSection();
  void SaveAs();
  void Undo();
  void Quit();
  void CopyDrawing();
  void ExportDrawing();
  void PrintDrawing();
  void PrintResStrings();
  void Preferences();
  void MainData();
  void About();
  void ObjectButton(int index);
  void AddDelete(int index);
  void InsertObject();
  void StepPanel(int step);
  void RefreshSection();
  void SelectButton(int index, bool pressed);
  // One tick of the context hints.
  void ShowContextHint();

  // Menus and their items.
  QMenu* ME_File = nullptr;
  QAction* ME_New = nullptr;
  QAction* ME_Load = nullptr;
  QAction* ME_Save = nullptr;
  QAction* ME_SaveAs = nullptr;
  QAction* ME_ExportMetafile = nullptr;
  QAction* ME_Sep5 = nullptr;
  QAction* ME_FilePrintRES = nullptr;
  QAction* ME_PrintData = nullptr;
  QAction* ME_Plot = nullptr;
  QAction* ME_Quit = nullptr;
  QMenu* ME_Edit = nullptr;
  QAction* ME_EditUndo = nullptr;
  QAction* ME_EditCopy = nullptr;
  QMenu* ME_Section = nullptr;
  QAction* ME_MainData = nullptr;
  QAction* ME_Panels = nullptr;
  QAction* ME_Nodes = nullptr;
  QAction* ME_Strakes = nullptr;
  QAction* ME_Stiffeners = nullptr;
  QAction* ME_Trastiff = nullptr;
  QAction* ME_SpecialSpanZones = nullptr;
  QAction* ME_Compartments = nullptr;
  QAction* ME_DeckLoad = nullptr;
  QAction* ME_Fatigue = nullptr;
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
  QAction* ME_FileViewData = nullptr;
  QMenu* ME_Tools = nullptr;
  QAction* ME_Add = nullptr;
  QAction* ME_Delete = nullptr;
  QAction* ME_InsertObject = nullptr;
  QAction* ME_Zoom = nullptr;
  QAction* ME_PreviousPanel = nullptr;
  QAction* ME_NextPanel = nullptr;
  QMenu* ME_Option = nullptr;
  QAction* ME_OptionsColors = nullptr;
  QAction* ME_OptionPref = nullptr;
  QAction* ME_RefreshSection = nullptr;
  QMenu* ME_Help = nullptr;
  QAction* ME_About = nullptr;

  // Toolbars.
  ZqToolbar* SS_File = nullptr;    // 0 Save, 1 Print, 2 Exit
  ZqToolbar* SS_Objects = nullptr; // 0 panels ... 8 fatigue
  ZqToolbar* SS_AddDel = nullptr;  // 0 Add, 1 Delete
  ZqToolbar* SS_Select = nullptr;  // 0 Zoom (two-state), 1 No Zoom (1:1)

  // Status line.
  QWidget* PAN_State = nullptr;
  QLabel* PAN_Object = nullptr;
  QLabel* PAN_yz = nullptr;
  QLabel* PAN_Help = nullptr;
  QComboBox* CB_Error = nullptr;
  QTimer* TM_Kesp = nullptr;
  // The client area that holds the section view and the docked forms.
  QWidget* client = nullptr;

protected:
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool event(QEvent* event) override;

private:
  void buildMenus();
  void buildToolbars();
  void buildStatusLine();
  void showMainWindowLines();
  // Writes the section as item `item`; false when nothing was written.
  bool writeSection(int item);
  // The section just read or made: the view fitted, nothing to undo.
  void sectionReplaced();
  void addObject();
  void deleteObject();
  // The kind's name for the change texts.
  std::string kindName() const;

  std::int32_t mySavedPointerMode = 0;
  bool myClosingForTest = false;
};
