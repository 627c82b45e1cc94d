#pragma once
// FM_Prerun: the run dialog "Compute section": the rule edition, the
// calculations and their options, and for a survey section the
// reassessment option and its as-built reference. Compute runs the rule
// engine on the section.
//
// The dialog reads its opening choices from the program state when it is
// made and writes the run options back when Compute is clicked. Its check
// boxes act on a change of value only, whether a user or the code makes
// it, so that the rules that tie them together cascade.

#include <QDialog>
#include <array>
#include <vector>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTabWidget;
class ZqInput;
struct SectionRecord;
namespace KespRule {
struct RuleRunResults;
}

class FM_Prerun : public QDialog
{
  Q_OBJECT

public:
  explicit FM_Prerun(QWidget* parent = nullptr);
  ~FM_Prerun() override;

  // The numbers (from 1, in panel order) of the panels with fewer than two
  // nodes; true when there is any.
  static bool FindSingleNodePanels(const SectionRecord& section, std::vector<int>& panels);
  // Without compartments, the calculations that need net thicknesses
  // (run flags 4 to 8) cannot run: the chosen ones are cleared and their
  // codes returned in order. True when anything was dropped.
  static bool DropNetScantlingSteps(const SectionRecord& section, KespRule::RuleRunResults& run, std::vector<int>& codes);

  // Plating or transverse stiffeners chosen.
  bool IsLocalCriteriaChecked() const;
  void RefreshUltimateOptions();
  // The compute panel, or the reassessment panel (survey sections only).
  void ShowComputePanel(bool show);

  void BT_Compute_Click();
  void BT_OK_Click();
  void BT_Cancel_Click();
  void BT_CancelReassess_Click();

  bool corrodedMode() const { return myCorrodedMode; }
  bool longShip() const { return myLongShip; }

  QLabel* LB_RuleEdition;
  std::array<QLabel*, 2> LB_Corroded;
  QGroupBox* Pan_Reassess;
  std::array<QRadioButton*, 2> OP_Reassess;
  QLabel* Label1;
  QComboBox* CB_Reassess;
  QPushButton* BT_OK;
  QPushButton* BT_CancelReassess;
  QGroupBox* Pan_Compute;
  QCheckBox* OP_Geopro;
  QGroupBox* Frame1;
  std::array<QCheckBox*, 3> OP_HGS;
  QGroupBox* Frame4;
  std::array<QCheckBox*, 3> OP_HS;
  QGroupBox* Frame5;
  std::array<QCheckBox*, 2> OP_Misc;
  QTabWidget* TAB_Options;
  QLabel* LB_Options;
  // 0 the torsion models, 1 the load cases, 2 the ultimate solution, 3 the
  // ultimate moment kind.
  std::array<QComboBox*, 4> CB_Options;
  // 0 design shear force, 1 torque moment, 2 ultimate rule calculation,
  // 3 gross scantling calculation, 4 "Vodu class".
  std::array<QCheckBox*, 5> OP_Options;
  std::array<QRadioButton*, 2> OP_MVWave;
  ZqInput* FTX_Options;
  std::array<QLabel*, 3> LB_Ultimate; // "Solution", "Moment", "Ratio"
  QPushButton* BT_Compute;
  QPushButton* BT_Cancel;

public slots:
  // Escape: the cancel button of the panel shown.
  void reject() override;

private:
  void buildControls();
  void load();
  void onGeopro(bool v);
  void onHgs(int i, bool v);
  void onHs(int i, bool v);
  void onMisc(int i, bool v);
  void onOptions(int i, bool v);
  void readOptions();
  bool checkOptions();
  void dropNetScantlingSteps();
  void run();
  void unload(int result);

  bool myCorrodedMode = false;
  bool myLongShip = false;
};
