#pragma once
// The shell's main window: the current database, the list of its items
// (sections, bulkhead arrangements, torsion models), a preview of the
// selected section with its abscissa and frame, the rule option, and the
// buttons and menus that start the suite programs or act on the database.
// The window shows the shell's state (KespShell::state()); its commands
// change that state and refresh it.

#include "ShellLaunch.h"

#include <QMainWindow>
#include <array>
#include <cstdint>
#include <string>

class PictureBoxControl;
class QAbstractButton;
class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QTreeWidget;
class QTreeWidgetItem;

class FM_Main : public QMainWindow
{
  Q_OBJECT

public:
  explicit FM_Main(QWidget* parent = nullptr);
  ~FM_Main() override;

  // Brings the whole window up to date with the shell's state.
  void RefreshMainWindow();
  // The selected list item becomes the current item, with its details; with
  // no item selected there is no current item, and the commands that act on
  // one are off.
  void ShowCurrentItem();
  // Text 1012 "Not implemented".
  void NotImp();

  // --- Starting the suite programs ---
  std::string BsdProgramPath() const;
  std::string EditProgramPath() const;
  std::string RuleProgramPath() const;
  // 0 section, 1 bulkhead arrangement, 2 torsion model.
  std::int16_t CurrentItemKind() const;
  // "Section", "Bulkhead" or "Daririv".
  std::string ItemKindName() const;
  // Runs the command line with every control and menu off and the window
  // minimised; returns when the program has ended, everything back on.
  void LockShell(const std::string& commandLine);

  // --- Commands (menus and buttons) ---
  void ME_FileBSD_Click();
  void ME_SectionInput_Click();
  void ME_SectionKespRule_Click();
  void ME_SectionNew_Click();
  void ME_NewBulkhead_Click();
  void ME_NewDaririv_Click();
  void ME_FileNew_Click();
  void ME_FileOpen_Click();
  void ME_FileSaveAs_Click();
  void ME_FileQuit_Click();
  void ME_FileImportBSD_Click();
  void ME_SectionCopy_Click();
  void ME_SectionRemove_Click();
  void ME_HelpAbout_Click();

  // The selected rule option (0 "Pelk", 1 "CSR for BC", 2 "Pelk MIL").
  int RuleOption() const;
  // Turns option i on and applies it: switches, title, refresh.
  void SelectRuleOption(int i);

protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void buildControls();
  void buildMenus();
  void connectControls();
  void applyRuleOption(int i, bool refresh = true);
  void clearPreview();
  void noteCurrentItem();
  void repaintPreview();
  void showStatusLine();
  void takeIcon(QAbstractButton& button, const std::string& programPath);
  QTreeWidgetItem* selectedItem() const;
  bool hasItems() const;
  // The current item is an item of the database (1 or more) and it is the
  // one selected in the list, whose kind the program is chosen by.
  bool currentItemSelected() const;
  // No item selected: no current item, no preview, no item details, and
  // the commands that act on an item are off.
  void forgetCurrentItem();
  // The edit, rule, copy and delete commands on while an item is selected.
  void enableItemCommands();
  // The edit command once the item is settled: the selected item, or a new
  // one of the kind the "Create" command set.
  void startEditor();
  // What the edit and rule commands share: a program is started only on
  // the item selected (text 1071 otherwise) or on a new item; the program
  // file checked (false, text 1020, when missing), the status text, the
  // locked run with the item.
  bool launch(const std::string& programPath);
  void openDatabase(const std::string& path);
  void sortByColumn(int column);

  QLineEdit* TX_DataBase;
  QPushButton* Command1;
  QTreeWidget* LI_Sections;
  QCheckBox* OP_Preview;
  PictureBoxControl* PIC_Section;
  QLabel* LB_X;
  QLabel* LB_Frame;
  // Why the selected item's preview could not be read; hidden otherwise.
  QLabel* LB_Preview;
  std::array<QRadioButton*, 3> OP_Rule;
  QPushButton* BT_Open;
  QPushButton* BT_Rule;
  QPushButton* BT_Bsd;
  QLabel* PIC_Temp;
  QLabel* PAN_Help;

  QMenu* ME_File;
  QAction* ME_FileNew;
  QAction* ME_FileOpen;
  QAction* ME_FileSaveAs;
  QAction* ME_FileQuit;
  QMenu* ME_Bsd;
  QAction* ME_FileBSD;
  QAction* ME_FileImportBSD;
  QMenu* ME_New;
  QAction* ME_SectionNew;
  QAction* ME_NewBulkhead;
  QAction* ME_NewDaririv;
  QMenu* ME_Section;
  QAction* ME_SectionInput;
  QAction* ME_SectionKespRule;
  QAction* ME_SectionCopy;
  QAction* ME_SectionRemove;
  QMenu* ME_Help;
  QAction* ME_HelpAbout;

  // Where "&Edit" and "&Rule" stand, and the point halfway between them
  // ("&Edit" alone, for a torsion model).
  int myEditLeft = 0;
  int myRuleLeft = 0;
  int myMiddleLeft = 0;
  int mySortColumn = 0;
  bool mySortDescending = true;
  bool myClosing = false;
  // The list is being filled by the window itself: the selection it drops
  // on the way is no choice of the user's.
  bool myFillingList = false;
};
