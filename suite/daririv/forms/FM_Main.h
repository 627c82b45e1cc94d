#pragma once
// FM_Main: the main window of the torsion program. It keeps no model data of
// its own: it works on Daririv::program(). Its File menu opens, saves and
// quits (with the save question when the model or its results are not
// saved), the objects toolbar's button 0 runs the calculation, and its status
// strip holds the mouse position, the hint, the status text and the message
// list that the model's computation fills.

#include "DaririvState.h"
#include "NumText.h"

#include <QMainWindow>
#include <functional>
#include <string>

class QAction;
class QComboBox;
class QLabel;
class QMenu;
class ZqToolbar;

namespace Daririv {

class FM_Main : public QMainWindow
{
  Q_OBJECT

public:
  explicit FM_Main(QWidget* parent = nullptr);
  ~FM_Main() override;

  // The calculation the program runs on its model (set by the program's
  // main); without one the calculation dialog runs nothing.
  static std::function<bool(ProgramState&, NumUtil::WindowHandle)>& RunFunction();

  // The sections computed when they are not (the message list emptied
  // first), then the menus, toolbars and caption.
  void RefreshAll();
  void RefreshMenuToolBar();
  // The caption: the program's title, " - ", the model's name, and " *"
  // while there is a change to undo.
  void UpdateMainCaption();

  // Open: the save question, then a torsion model of the database chosen
  // and read.
  void ME_Load_Click();
  // Save: the save dialog without No; the model written as its item (a new
  // model as the item after the last, a number it keeps).
  void ME_Save_Click();
  void ME_Quit_Click();
  // The calculation dialog, modal; the program refreshed after it.
  void RunCalculation();

  // The save question on leaving or replacing the model: true when the
  // caller may go on (saved, not wanted or nothing to save), false when the
  // user cancelled or the save failed.
  bool QuerySave();

  // The window closes without ending the program (a test's clean-up).
  void setClosingForTest() { myClosingForTest = true; }

  QWidget* client = nullptr;

  QMenu* ME_File = nullptr;
  QAction* ME_Load = nullptr;
  QAction* ME_Save = nullptr;
  QAction* ME_Quit = nullptr;

  ZqToolbar* SS_Objects = nullptr; // 0 the calculation

  QLabel* PAN_yz = nullptr;
  QLabel* PAN_Object = nullptr;
  QLabel* PAN_Help = nullptr;
  QComboBox* CB_Error = nullptr;

protected:
  void closeEvent(QCloseEvent* event) override;

private:
  void buildMenus();
  void buildStatusLine();
  void showMainWindowLines();
  void SS_Objects_Click(int index);
  // The save dialog; false when cancelled. `item` is the number the model
  // will be saved under.
  bool AskSave(bool showNo, bool& withResults, QString& answer, int& item);
  // Writes the model as `item`; true when it was written.
  bool SaveModel(int item, bool withResults);

  bool myUpdating = false;
  bool myClosingForTest = false;
};

} // namespace Daririv
