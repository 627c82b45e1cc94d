#pragma once
// FM_MainData: the modal dialog "Main Section Data" of the current section:
// identification, location and dimensions, the materials of the three
// zones, the still-water and wave bending moments and shear forces, the
// fatigue still-water moments, the weld configuration, the ship state, the
// hold data and the damaged-condition moments.
//
// The dialog edits a working copy of the section; Ok writes its main data
// back as one undo step, Cancel and the close box discard it.

#include "SectionRecord.h"

#include <QDialog>
#include <QWidget>
#include <array>
#include <cstdint>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class ZqInput;

class FM_MainData : public QDialog
{
  Q_OBJECT

public:
  // Loads the dialog on the program's current section.
  explicit FM_MainData(QWidget* parent = nullptr);

  // The tabs, in their order on `TAB_Prop`.
  enum Tab { TabMain, TabStrength, TabFatigue, TabState, TabHold, TabDamaged };

  // The working copy into the controls (the busy flag held meanwhile).
  void ShowMainData();
  // The controls into the working copy.
  void ReadMainData();
  // The moments and shear forces of the Strength and Damaged tabs, for the
  // row of the navigation or dredging block shown.
  void ShowMoments();
  void ReadMoments();
  // The fatigue still-water moments (editable only under "/KVB").
  void ShowFatigueMoments();
  void ReadFatigueMoments();
  // The largest Z (m), from 0, of the nodes that end a segment of position
  // code `code`, or that start a panel whose second node has that code.
  static double HighestNodeOfCode(const SectionRecord& section, std::int32_t code);

  // The values being edited; the section is untouched until Ok.
  const SectionRecord& workingCopy() const { return myWork; }
  // 1 navigation, 2 dredging: the still-water block shown.
  int navDredRow() const { return NavDredRow; }

  QTabWidget* TAB_Prop = nullptr;
  QLineEdit* FTX_Ident = nullptr;
  // 0 location, 1 breadth, 2 depth moulded, 3 depth at top of continuous
  // member, 4 and 5 extension heights, 6 hogging, 7 sagging, 8 minimum
  // hogging, 9 and 10 wave hogging and sagging, 11 toe angle of T and
  // cruciform joints, 15 toe angle of butt joints; 12 to 14 unused.
  std::array<ZqInput*, 16> FTX_m{};
  std::array<QComboBox*, 3> CB_Mat{};
  std::array<QLabel*, 3> LB_Zone{};
  QLabel* LB_Sym = nullptr;
  QComboBox* CB_Sym = nullptr;
  QPushButton* Command1 = nullptr; // "&Default (BSD)"

  std::array<QRadioButton*, 2> OP_NavDred{};
  QCheckBox* OP_UseCalcMoments = nullptr;
  QLabel* LB_Behavior = nullptr;
  QLabel* LB_MinHogging = nullptr;
  QGroupBox* PAN_Wave = nullptr;
  QCheckBox* OP_UseCalcWaveMoments = nullptr;
  std::array<QLabel*, 2> LB_Shear{};
  QComboBox* CB_Sign = nullptr;
  ZqInput* FTX_Shear = nullptr;

  QPushButton* BT_Weld = nullptr;
  std::array<QLabel*, 5> LB_Weld{}; // 1 joint type, 2 stress direction, 3 penetration, 4 grind
  ZqInput* FTX_Lambda = nullptr;
  QGroupBox* FRM_Swbm = nullptr;
  QCheckBox* FAT_Swbm_UseRule = nullptr;
  std::array<QLabel*, 4> LB_FatRow{};
  std::array<ZqInput*, 4> FAT_Swbm_Val{};
  std::array<QRadioButton*, 8> FAT_Swbm_Opt{}; // 2k "Hog", 2k + 1 "Sag" of row k

  QComboBox* CB_State = nullptr;
  ZqInput* TX_State = nullptr;
  QLabel* LB_Solandix = nullptr;

  std::array<ZqInput*, 3> FTX_Hold{}; // stool volume, hopper breadth, hopper height
  std::array<ZqInput*, 3> FTX_Data{}; // ship speed, significant wave height, air draught
  QPushButton* BT_compute = nullptr;

  ZqInput* DAM_m_H = nullptr;
  ZqInput* DAM_m_S = nullptr;
  QComboBox* DAM_Sign = nullptr;
  ZqInput* DAM_Shear = nullptr;
  QLabel* LB_DAM_Behavior = nullptr;

  QPushButton* BT_Ok = nullptr;
  QPushButton* BT_Cancel = nullptr;

public slots:
  void defaultFromBsd();
  void chooseWeld();
  void compute();
  void okClicked();

protected:
  void showEvent(QShowEvent* event) override;

private:
  // What each number box takes.
  void declareRules();
  QWidget* buildMainTab();
  QWidget* buildStrengthTab();
  QWidget* buildFatigueTab();
  QWidget* buildStateTab();
  QWidget* buildHoldTab();
  QWidget* buildDamagedTab();
  void showWeld();
  void flagClicked(QCheckBox* box);
  void navDredChosen(int index);
  // A name the database cannot hold is refused with a message, the focus on
  // the identification box.
  bool nameRefused();

  SectionRecord myWork;
  int NavDredRow = 1;
  std::array<QWidget*, 4> myMomentRows{}; // hogging, sagging: label and unit
  std::array<QButtonGroup*, 4> myFatKinds{};
};

// The hold geometry the hold data describe: the hopper's breadth and its
// height above the base line, drawn at any size.
class HoldPicture : public QWidget
{
  Q_OBJECT

public:
  explicit HoldPicture(QWidget* parent = nullptr);
  QSize sizeHint() const override;

protected:
  void paintEvent(QPaintEvent* event) override;
};
