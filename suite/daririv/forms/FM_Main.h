#pragma once
// FM_Main: the main window of the torsion program. It keeps no model data of
// its own: it works on Daririv::program(). Its client area holds the ship
// drawing along the top, the section drawing below it, the hold selector in
// the top right corner and the window of the current object kind under it;
// its menus and four toolbars carry the program's commands, and its status
// strip holds the mouse position, the hint, the status text and the message
// list that the model's computation fills.

#include "DaririvState.h"
#include "NumText.h"

#include <QMainWindow>
#include <array>
#include <functional>
#include <string>

class QAction;
class QComboBox;
class QLabel;
class QMenu;
class ZqToolbar;

namespace Daririv {

class FM_CBPanel;
class TorObjectWindow;

class FM_Main : public QMainWindow
{
  Q_OBJECT

public:
  explicit FM_Main(QWidget* parent = nullptr);
  ~FM_Main() override;

  // The folder of the bulb tables the calculation reads, ending with "/";
  // empty: the data folder beside the program.
  static std::string& BulbFolder();

  // The ship drawing and the section drawing, hosted in the client area in
  // place of the empty frames that stand there until they are given.
  void SetDrawingWindows(QWidget* draw, QWidget* graph);
  QWidget* DrawWindow() const { return myDraw; }
  QWidget* GraphWindow() const { return myGraph; }
  // Called when the ship is drawn anew, after the drawing windows are asked
  // to repaint.
  std::function<void()> OnRedrawShip;
  // Shows beam model `n` in the beam model editor, modally (the debug
  // command's last step); nothing is shown without it.
  std::function<void(int beamModel)> EditBeamModel;

  // TorControls::RefreshAll.
  void RefreshAll();
  // The enabling, texts and pressed states of the menus and toolbars.
  void RefreshMenuToolBar();
  // The result toolbar and menu entries: enabled while the model has results.
  void RefreshResultToolBar();
  // "Undo " and the label of the change Undo takes back; disabled when none.
  void RefreshUndoMenu();
  void UpdateMainCaption();
  // The drawing windows repainted.
  void RedrawShipPictures();
  // Lays out the status strip and the child windows to the frame's size.
  void ArrangeWindows();
  // Puts an object window in the client area, against its right side under
  // the hold selector, hiding the object window shown before; true when the
  // window was already shown there.
  bool PlaceObjectWindow(TorObjectWindow& window);

  // A click on the ship profile: hold `hold` current, the object kind
  // (1 hold, 2 transverse beam, 3 longitudinal beam) chosen as its toolbar
  // button would, and object `item` of the hold selected in its window.
  void SelectObject(int kind, int hold, int item);

  // The commands.
  void ME_New_Click();
  // Open: the save question, then a torsion model of the database chosen
  // and read; an item that cannot be read keeps the model and its number.
  void ME_Load_Click();
  // Save: the save dialog without No; the model written as its item (a new
  // model as the item after the last, a number it keeps).
  void ME_Save_Click();
  void ME_PrintData_Click();
  void ME_Plot_Click();
  void ME_Quit_Click();
  void ME_EditUndo_Click();
  void ME_Obj_Click(int index);
  void ME_PreviousPanel_Click();
  void ME_NextPanel_Click();
  void ME_OptionPref_Click();
  void ME_RefreshSection_Click();
  void ME_DebugSect_Click();
  void ME_3D_Click();
  void ME_About_Click();
  // Add (0) or delete (1) an object of the current kind: the undo copy
  // under "Add " or "Delete " and the kind's name, the object window's
  // AddItem or RemoveItem, the refresh.
  void SS_AddDel_Click(int index);
  // The calculation dialog, modal; the program refreshed after it.
  void RunCalculation();

  // The save question on leaving or replacing the model: true when the
  // caller may go on (saved, not wanted or nothing to save), false when the
  // user cancelled or the save failed.
  bool QuerySave();
  // Enters every number box and grid cell still being typed in, in the main
  // window and the object windows; false after a refusal, which stops the
  // command that reads them (save, print, calculation, closing).
  bool EnterTyped();

  // The window closes without ending the program (a test's clean-up).
  void setClosingForTest() { myClosingForTest = true; }

  QWidget* client = nullptr;
  FM_CBPanel* CBPanel = nullptr;

  QMenu* ME_File = nullptr;
  QAction* ME_New = nullptr;
  QAction* ME_Load = nullptr;
  QAction* ME_Save = nullptr;
  QAction* ME_PrintData = nullptr;
  QAction* ME_Plot = nullptr;
  QAction* ME_Quit = nullptr;
  QMenu* ME_Edit = nullptr;
  QAction* ME_EditUndo = nullptr;
  QAction* ME_EditCopy = nullptr;
  QMenu* ME_Daririv = nullptr;
  std::array<QAction*, 7> ME_Obj{}; // 4 is a separator
  QMenu* ME_Check = nullptr;
  QAction* ME_3D = nullptr;
  QMenu* ME_Tools = nullptr;
  QAction* ME_Add = nullptr;
  QAction* ME_Delete = nullptr;
  QAction* ME_Zoom = nullptr;
  QAction* ME_PreviousPanel = nullptr;
  QAction* ME_NextPanel = nullptr;
  QMenu* ME_Option = nullptr;
  QAction* ME_OptionPref = nullptr;
  QAction* ME_RefreshSection = nullptr;
  QAction* ME_DebugSect = nullptr;
  QMenu* ME_Help = nullptr;
  QAction* ME_About = nullptr;

  ZqToolbar* SS_File = nullptr;    // 0 save, 1 print data, 2 exit
  ZqToolbar* SS_Objects = nullptr; // 0 the calculation, 1 to 4 the kinds
  ZqToolbar* SS_AddDel = nullptr;  // 0 add, 1 delete
  ZqToolbar* SS_Result = nullptr;  // 0 results, 1 stresses

  QWidget* PAN_State = nullptr;
  QLabel* PAN_yz = nullptr;
  QLabel* PAN_Object = nullptr;
  QLabel* PAN_Help = nullptr;
  QComboBox* CB_Error = nullptr;

protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void buildMenus();
  void buildToolbars();
  void buildStatusLine();
  void showMainWindowLines();
  void SS_File_Click(int index);
  void SS_Objects_Click(int index);
  void SS_Result_Click(int index);
  void stepHold(int step);
  // The save dialog; false when cancelled. `item` is the number the model
  // will be saved under.
  bool AskSave(bool showNo, bool& withResults, QString& answer, int& item);
  // Writes the model as `item`; true when it was written.
  bool SaveModel(int item, bool withResults);
  // Nothing to undo and nothing unsaved: the model is the one in the file.
  void markSaved();

  QWidget* myDraw = nullptr;
  QWidget* myGraph = nullptr;
  bool myClosingForTest = false;
};

} // namespace Daririv
