#pragma once
// FM_Strake: the local rule results of the plating: the current strake of
// the current panel, or one elementary plate panel of it, against the rule
// (thicknesses, hull girder stress, buckling), with the governing load case.
//
// The window computes nothing: every value is a field of the run's strake
// and plate panel results or of the section. It reads the run's options when
// it is made and again at its first refresh after a later run.

#include <QWidget>

#include <array>
#include <cstdint>
#include <string>

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTabWidget;
struct BsdRecord;
struct SectionRecord;

namespace KespRule {
struct EppRecord;
struct LoadCaseResult;
struct StrakeResult;
} // namespace KespRule

class FM_Strake : public QWidget
{
  Q_OBJECT

public:
  explicit FM_Strake(QWidget* parent = nullptr);
  ~FM_Strake() override;

  // The current strake or plate panel of the current panel shown.
  void RefreshStrake();

  // The handlers of the controls (also what a click on them runs); each
  // does nothing while the program is busy.
  void stressChosen();
  void viewChosen(int index);
  void nextClicked();
  void previousClicked();

  // The controls, named as the window's design names them.
  std::array<QRadioButton*, 2> OP_StrakeEpp{};
  std::array<QLabel*, 10> LB_Gen{};
  std::array<QLabel*, 18> TXT_Gen{};
  QGroupBox* Frame1 = nullptr; // "Net"
  QGroupBox* Frame2 = nullptr; // "Gross"
  QComboBox* CB_Stress = nullptr;
  QLabel* LB_Stress = nullptr;
  QTabWidget* TAB_Strake = nullptr;
  std::array<QLabel*, 14> LB_Yield{};
  std::array<QLabel*, 8> TXT_Yield{};
  std::array<QLabel*, 2> TXT_Data{};
  QPushButton* BT_Previous = nullptr;
  QLabel* TX_Strake = nullptr;
  QPushButton* BT_Next = nullptr;

private:
  void buildControls();
  // The option switches of the last run and the controls they enable.
  void LoadRunOptions();
  void ShowStrakeData(const SectionRecord& section, const BsdRecord& bsd);
  void ShowStrakeResults(const KespRule::StrakeResult& result);
  void ShowEppResults(const KespRule::StrakeResult& strake, const KespRule::EppRecord& epp);
  void ColourStrakeValues(const KespRule::StrakeResult& result);
  void ColourEppValues(const KespRule::EppRecord& epp);
  void SetPressureLabels(const std::string& origin);
  // The governing load case's origin, name, stresses and pressures.
  void showLoadCase(const KespRule::LoadCaseResult& loadCase);
  // The mark of the first plate panel whose compressive stress of its
  // governing kind equals `stress`; 0 when none does.
  static int FindEppOfBucklingStress(const KespRule::StrakeResult& result, float stress);
  // Every value cell emptied and back in the window-text colour.
  void clearValues();
  bool eppView() const;
  // The stress list and its cells, shown in the strake view only.
  void showStressRow(bool shown);

  // The run's options as read (`LoadRunOptions`).
  bool ShearOn = false;
  bool TorqueOn = false;
  bool PlatingOn = false;
  bool LongShip = false;
  // The local criteria's shear flow was computed: without it the shear
  // stress of the buckling check is not known.
  bool ShearFlowOn = false;
  bool BucklingOn = false;
  bool YieldingOn = false;
  // Why the run has no hull girder stresses (empty when it has): the hull
  // girder criteria and the thickness for the loads are then not computed.
  QString NoStress;
  // The count of runs done when the options were read.
  std::uint32_t myRunsRead = 0;
};
