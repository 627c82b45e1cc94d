#pragma once
// FM_Stiff: the local rule results of the current longitudinal stiffener
// of the current panel: modulus, web and flange against the rule, hull
// girder stress, buckling, ultimate strength and fatigue.

#include "RuleRunRecord.h"
#include "SectionRecord.h"

#include <QWidget>

#include <array>
#include <cstdint>
#include <string>

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QTabWidget;

class FM_Stiff : public QWidget
{
  Q_OBJECT

public:
  explicit FM_Stiff(QWidget* parent = nullptr);
  ~FM_Stiff() override;

  // The current stiffener result of the current panel shown.
  void RefreshStiff();

  // Whether a stiffener result lies before (after) result s of the panel,
  // in this panel or in another one; the panel is not changed.
  static bool HasPreviousStiffener(const KespRule::RuleRunResults& results, std::int16_t panel, int s);
  static bool HasNextStiffener(const KespRule::RuleRunResults& results, std::int16_t panel, int s);

  // The tabs of TAB_Stiff.
  enum Tab { TabModulus = 0, TabShear = 1, TabUltimate = 2, TabData = 3 };

  // Controls, named and indexed as their object names ("TXT_Gen_13");
  // an index the window has no control for holds null.
  std::array<QLabel*, 19> LB_Gen{};
  std::array<QLabel*, 18> TXT_Gen{};
  QGroupBox* Frame1 = nullptr; // "Net"
  QGroupBox* Frame2 = nullptr; // "Gross"
  QComboBox* CB_Stress = nullptr;
  QLabel* LB_Stress = nullptr;
  QComboBox* CB_ModShear = nullptr;
  QComboBox* CB_Fat = nullptr;
  QTabWidget* TAB_Stiff = nullptr;
  std::array<QLabel*, 13> LB_Mod{};
  std::array<QLabel*, 8> TXT_Mod{};
  std::array<QLabel*, 13> LB_Shear{};
  std::array<QLabel*, 8> TXT_Shear{};
  std::array<QLabel*, 9> LB_Ult{};
  std::array<QLabel*, 7> TXT_Ult{};
  std::array<QLabel*, 8> TXT_Data{};
  QPushButton* BT_Previous = nullptr;
  QLabel* TX_Stiff = nullptr;
  QPushButton* BT_Next = nullptr;

private:
  // What the refresh found for the stiffener shown: its panel, result,
  // occurrence and (group) stiffener record, each null when missing.
  struct Current
  {
    std::int16_t panel = 0;
    std::int16_t group = 0;
    std::int16_t n = 0;
    bool corrugation = false;
    const KespRule::StiffResult* result = nullptr;
    const OccurrenceRecord* occurrence = nullptr;
    const StiffenerRecord* record = nullptr; // the group stiffener or the corrugation stiffener
    float netWeb = 0.0f, netFlange = 0.0f;
    bool netKnown = false;
  };

  // Why each local result of a stiffener was not computed (empty: it was).
  struct Causes
  {
    std::string modulus, shearArea, minimumWeb, buckling, ultimate, fatigue, fatigueLife;
  };
  Causes causesOf(const KespRule::StiffResult& S) const;

  void buildControls();
  void buildGrid();
  void buildTabs();
  void LoadRunOptions();
  void ShowStiffenerResults(const Current& shown);
  void ShowTabValues(const Current& shown);
  void ShowDataTab(const Current& shown);
  void ColourValues(const KespRule::StiffResult& S);
  void SetPressureLabels(const std::string& text);
  void ClearValues();
  // The user's choice of a list or of a tab.
  void listChosen();
  void tabChosen();

  // Run options, read when the window is made and again after a run.
  bool BucklingOn = false;
  bool UltimateOn = false;
  bool LongShip = false;
  bool TorqueOn = false;
  bool PlatingOn = false;
  bool YieldingOn = false;
  bool FatigueOn = false;
  // Why the run has no hull girder stresses (empty when it has): the hull
  // girder criteria and the ultimate strength are then not computed.
  QString NoStress;
  std::uint32_t myRunsRead = 0;
};
