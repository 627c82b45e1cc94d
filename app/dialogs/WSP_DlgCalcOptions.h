#pragma once
// The calculation options dialog ("KVB Calculation Options") that the run
// button opens before every rule calculation: which hull-girder steps run,
// gross and net; which loading conditions and load cases the local checks
// consider, intact and flooded; which elements the local checks cover. Every
// opening starts from the options last accepted with OK in this run of the
// program (at first: everything on but the net ultimate strength); Cancel
// leaves them untouched.
//
// The load tables show one loading condition per column and one load case
// per row; a roll or pitch row stands for both sides of its load case. A
// cell reads "Yes" (considered, a green tick) or "No" (a red cross); a click
// flips it; selecting a whole column or row sets all its cells, "Yes" the
// first time and alternately "No" and "Yes" when the same column (row) is
// selected again.
#include "KVB_CalcOptions.h"

#include <QDialog>
#include <QPixmap>
#include <vector>

class QCheckBox;
class QHBoxLayout;
class QPushButton;
class QSpacerItem;
class QTabWidget;
class QTableWidget;
class QGroupBox;

class WSP_DlgCalcOptions : public QDialog
{
  Q_OBJECT
public:
  WSP_DlgCalcOptions(QWidget* parent = nullptr, const char* name = nullptr, bool modal = false, Qt::WindowFlags flags = Qt::WindowFlags());
  ~WSP_DlgCalcOptions() override = default;

  // Reads the form into the options (which become the remembered ones) and
  // returns a copy. Call only after the dialog was accepted.
  virtual KVB_CalcOptions getCalcOptions();
  KVB_CalcOptions calcOptions() { return getCalcOptions(); }
  // The state of one cell: true exactly when it reads "Yes". A cell outside
  // the table throws the QString "Out of table bounds in Calc. Options
  // Dialog!".
  virtual bool isCellChecked(const QTableWidget* table, int row, int column) const;
  // Shows a selection matrix [loading condition][load case] in a table.
  virtual void updateTable(QTableWidget* table, const KVB_CalcOptions::Selection& matrix);

  // The options remembered for the next opening, program-wide.
  static KVB_CalcOptions& rememberedOptions();
  // Back to the options of program start and to fresh table trackers (tests).
  static void resetRemembered();
  // The table row of a load case.
  static int rowOfLoadCase(int loadCase);

public slots:
  virtual void init();
  virtual void retrieveValues();
  virtual void onCellContentsToggle(int row, int column);
  virtual void onTableSelectionChanged();
  virtual void onHullGirderSettingToggled(bool state);
  virtual void onGrossSelectAll();
  virtual void onGrossUnselectAll();
  virtual void onNetSelectAll();
  virtual void onNetUnselectAll();
  virtual void updateVec(const QTableWidget* table, KVB_CalcOptions::Selection& matrix);

protected slots:
  virtual void languageChange();

private:
  QTableWidget* makeTable(QWidget* parent, const char* name);
  void setCell(QTableWidget* table, int row, int column, bool yes);
  void setChecks(std::initializer_list<QCheckBox*> boxes, bool on);
  // The widget whose boxes show the options fields, except the two hull
  // girder loads boxes.
  struct Binding
  {
    QCheckBox* box;
    bool KVB_CalcOptions::*field;
  };
  std::vector<Binding> bindings() const;

  KVB_CalcOptions myOptions;
  QPixmap myTick;
  QPixmap myCross;

  QGroupBox* grp_GrossAndNet;
  QGroupBox* groupBox1;
  QCheckBox* ckb_GrossGeomProps;
  QCheckBox* ckb_GrossHullGirdLoads;
  QCheckBox* ckb_GrossModulusInertia;
  QCheckBox* ckb_GrossTensileStress;
  QCheckBox* ckb_GrossShearStress;
  QPushButton* btn_GrossSelectAll;
  QPushButton* btn_GrossUnselctAll;
  QGroupBox* grp_Net;
  QCheckBox* ckb_NetGeomProps;
  QCheckBox* ckb_NetHullGirdLoads;
  QCheckBox* ckb_NetModulusInertia;
  QCheckBox* ckb_NetTensileStress;
  QCheckBox* ckb_NetShearStress;
  QCheckBox* ckb_CalcUltStren;
  QPushButton* btn_NetSelectAll;
  QPushButton* btn_NetUnselectAll;
  QGroupBox* grp_Loads;
  QTabWidget* IntactFloodingTabWdg;
  QWidget* tab;
  QGroupBox* BtnGrp_Intact_Flood;
  QTableWidget* tbl_Loads_Intact;
  QWidget* tab_2;
  QGroupBox* BtnGrp_Intact_Flood_2;
  QTableWidget* tbl_Loads_Flooding;
  QCheckBox* ckb_Testing;
  QGroupBox* grp_HullScantlings;
  QCheckBox* ckb_Plating;
  QCheckBox* ckb_LongStiffeners;
  QCheckBox* ckb_FatigueStructDetails;
  QCheckBox* ckb_TransOrdStiffeners;
  QCheckBox* ckb_MinThickness;
  QWidget* Layout1;
  QHBoxLayout* myButtonLayout;
  QSpacerItem* mySpacer;
  QPushButton* buttonHelp;
  QPushButton* buttonOk;
  QPushButton* buttonCancel;
};
