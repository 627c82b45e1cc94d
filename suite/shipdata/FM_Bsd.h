#pragma once
// The main window of the basic ship data program: the record on eight pages
// (identification, notations and main data, moments and draughts, bow
// flare, materials, frames, hopper wells, calculation and print), its
// editing handlers, saving, printing and closing. Every control is a child
// named after its control name, arrays as NAME_index.

#include <QWidget>
#include <array>
#include <string>

struct BsdRecord;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTableWidget;
class QLineEdit;
class ZqInput;
class ZqToolbar;
class YarbZonePicture;
class YarbBowFlareSketch;

class FM_Bsd : public QWidget
{
  Q_OBJECT

public:
  explicit FM_Bsd(QWidget* parent = nullptr);
  ~FM_Bsd() override;

  // Saves the record to its file. With checkComplete an incomplete record
  // is first questioned; true when the file was written.
  bool SaveData(bool checkComplete);
  // Writes the record by the extension of the path (a database's block or
  // a standalone file); false when the file was refused (read-only).
  static bool SaveRecordToFile(const std::string& path, BsdRecord& record);
  void FillServiceList();
  void AddServiceItem(int code);
  void ShowFrameGroup(int k);
  void RemoveMaterial(int m);
  void PlaceZoneIcon(int zone, int row);
  int FindMaterialRow(double yTwips) const;
  // Reads the calculation choices, the window into the record and
  // computes; false when the completeness question was cancelled.
  bool GetOptionsAndCompute();
  // Enters every number box and grid cell still being typed in, then checks
  // what the boxes say together (a hold region's fore end after its aft
  // end); false, after a warning, when a command reading the window must
  // stop.
  bool EnterTyped();

  // The commands of the buttons and toolbar.
  void ToolClicked(int tool);
  void ViewResults();
  void PrintResults();
  void PrintData();
  void ShowAbout();

  // Handlers a test drives as the user does.
  void ConditionChosen(int index);
  void MaterialCellChanged(int column, int row); // 1-based, as the sheet
  void ZoneDropped(int zone, double yTwips);
  void ValidFrameGroup();
  void DeleteFrameGroup();

  // ---- Controls ----
  QTabWidget* TAB_Bsd = nullptr;
  std::array<QLineEdit*, 4> TX_Name{};
  QLineEdit* TX_SecNum = nullptr;
  std::array<ZqInput*, 2> FTX_Misc{};
  QComboBox* CMD_Bulb = nullptr;
  QComboBox* CMD_Serv = nullptr;
  QComboBox* CMD_Navi = nullptr;
  QComboBox* CMD_Oper = nullptr;
  QComboBox* CMD_Asf = nullptr;
  QComboBox* CMD_Mat = nullptr;
  QComboBox* CMD_Behavior = nullptr;
  QCheckBox* OP_Cargo = nullptr;
  ZqInput* FTX_Grab = nullptr;
  QLabel* LAB_Asf = nullptr;
  QLabel* Lab_Grab = nullptr;
  QLabel* Lab_GrabUnit = nullptr;
  std::array<ZqInput*, 6> FTX_Main{};
  std::array<QLabel*, 10> LAB_Main{};
  std::array<ZqInput*, 3> FTX_Depth{};
  std::array<ZqInput*, 2> FTX_Loc{};
  std::array<QRadioButton*, 4> OP_Condition{};
  QLabel* LAB_Not2 = nullptr; // the dredging condition's label
  std::array<ZqInput*, 5> FTX_m{};
  QCheckBox* OP_Vertical = nullptr;
  QGroupBox* PAN_SWBM = nullptr;
  QGroupBox* PAN_Ship = nullptr;
  QGroupBox* PAN_VWBM = nullptr;
  QGroupBox* PAN_Draft = nullptr;
  std::array<ZqInput*, 4> FTX_Draft{};
  std::array<QLabel*, 8> LAB_Draft{};
  std::array<ZqInput*, 4> FTX_BowFlare{};
  YarbBowFlareSketch* Picture1 = nullptr;
  QTableWidget* SPR_Mat = nullptr;
  YarbZonePicture* PIC_Zone = nullptr;
  std::array<ZqInput*, 2> FTX_Frame{};
  QListWidget* LI_Frame = nullptr;
  std::array<ZqInput*, 3> FTX_FramDef{};
  QPushButton* BT_Valid = nullptr;
  QPushButton* BT_Delete = nullptr;
  std::array<QGroupBox*, 2> PAN_Well{};
  std::array<ZqInput*, 2> FTX_Well{};
  std::array<QLabel*, 5> LAB_Well{};
  std::array<QComboBox*, 2> CMD_SWell{};
  std::array<ZqInput*, 8> FTX_SWell{};
  std::array<QLabel*, 6> LAB_SWell{};
  std::array<QCheckBox*, 5> CHK_Base{};
  std::array<QCheckBox*, 3> CHK_SWBM{};
  ZqInput* FTX_Modu = nullptr;
  std::array<QPushButton*, 2> BT_Point{};
  QLabel* LB_RuleEdition = nullptr;
  QPushButton* BT_Compute = nullptr;
  QPushButton* BT_PrintRes = nullptr;
  QPushButton* BT_Print = nullptr;
  QPushButton* BT_About = nullptr;
  ZqToolbar* SSToolbar1 = nullptr;

  // The tabs by their index of the design (hidden tabs keep theirs).
  enum Tab { General, Notations, Moments, BowFlare, Materials, Frames, HopperWells, CalculationPrint };

protected:
  void closeEvent(QCloseEvent* event) override;

private:
  void build();
  void load();
  void connectHandlers();
  void serviceChosen();
  void bulkNotationChosen();
  void behaviourChosen();
  void verticalToggled();
  void baseOptionClicked();
  void swbmOptionClicked();
  void frameEdited(int index);
  void firstFrameTyped();
  // The ship name (1) or the section number (5) typed.
  void nameChanged(int field, const QLineEdit& entry);
  // Type t chosen on material row r (1-based).
  void materialTypeChosen(int row);
  void moveMaterialRow(int from, int to);
  void dropZonesAgain();
  bool queryUnload();

  std::array<QLabel*, 2> myMilitaryUnits{}; // beside Bmax and Vcruise
};
