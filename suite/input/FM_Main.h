#pragma once
// FM_Main: the main window of the section input program: its menus, the
// file, object, add/delete and selection toolbars, the status line with the
// message history, and the timer of the context hints. The section view
// and the docked forms are its children.

#include <QMainWindow>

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

  // Menus and their items.
  QMenu* ME_File = nullptr;
  QAction* ME_New = nullptr;
  QAction* ME_Load = nullptr;
  QAction* ME_Save = nullptr;
  QAction* ME_SaveAs = nullptr;
  QAction* ME_ExportMetafile = nullptr;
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
};
