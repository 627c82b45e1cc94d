#pragma once
// FM_Renewal: the renewal thicknesses of a gross run, or the reassessment
// of a gauged section (actual values against the values after renewal), of
// the current strake, longitudinal or transverse stiffener of the current
// panel.

#include <QWidget>

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTabWidget;
struct BsdRecord;
struct PartRenewal;
struct ScantlingRecord;
struct SectionRecord;
struct StrakeRecord;
namespace KespRule {
struct RuleRunResults;
struct StiffResult;
struct StrakeResult;
struct TransResult;
struct PanelResultSet;
} // namespace KespRule

class FM_Renewal : public QWidget
{
  Q_OBJECT

public:
  explicit FM_Renewal(QWidget* parent = nullptr);
  ~FM_Renewal() override;

  // The window laid out for the view kind (32 strakes, 33 longitudinal, 34
  // transverse stiffeners; the kind is reconciled with the view chosen in
  // the window), then filled.
  void RefreshForm(std::int32_t& kind);
  // The current element of the current panel shown for the current kind.
  void RefreshControls();

  // The handlers of the controls (what a click on them runs).
  void NextClicked();
  void PreviousClicked();
  void NextSpanClicked();
  void PreviousSpanClicked();
  void StressChanged();
  void ViewChosen(int i);

  // The run options the window copied (the design shear force and the
  // torsion results taken into account).
  bool ShearOn() const { return myShearOn; }
  bool TorqueOn() const { return myTorqueOn; }

  // The controls, by the names and indexes the tests find them with; an
  // index the window does not use stays null.
  std::array<QRadioButton*, 3> OP_StrakeStiff{};
  QGroupBox* PAN_Thick = nullptr;
  std::array<QLabel*, 4> LB_Title{};
  std::array<QLabel*, 7> LB_Thick{};
  std::array<QLabel*, 8> TXT_Thick{};
  QComboBox* CB_Stress = nullptr;
  QGroupBox* PAN_ThickDet = nullptr;
  std::array<QLabel*, 3> LB_ThickDetTitle{};
  std::array<QLabel*, 4> LB_ThickDet{};
  std::array<QLabel*, 12> TXT_ThickDet{};
  QTabWidget* TAB_Det = nullptr;
  std::array<QLabel*, 6> TXT_Yield{};
  std::array<QLabel*, 12> LB_Yield{};
  std::array<QLabel*, 8> TXT_Mod{};
  std::array<QLabel*, 10> LB_Mod{};
  std::array<QLabel*, 3> LB_Data{};
  std::array<QLabel*, 12> TXT_Data{};
  std::array<QLabel*, 2> TXT_Web{};
  std::array<QLabel*, 2> TXT_Flange{};
  std::array<QLabel*, 19> LB_Gen{};
  QPushButton* BT_Previous = nullptr;
  QPushButton* BT_PrevSpan = nullptr;
  QLabel* TX_Strake = nullptr;
  QPushButton* BT_NextSpan = nullptr;
  QPushButton* BT_Next = nullptr;

private:
  void buildControls();
  void buildTabs();
  // Pixels of a length of the design layout in twips.
  int px(int twips) const;
  // The options of the last run, read when the window is made and again at
  // its first refresh after another run.
  void readRunOptions();
  void followRuns();
  void layOut(bool strake, bool transverse, bool gross);

  void FillStressList(bool isStrake);
  void SetTabs(bool isStrake, bool isGrossRun);
  void ClearValues();

  void ShowStrake(const BsdRecord& bsd, const SectionRecord& section, const KespRule::RuleRunResults& run, const KespRule::StrakeResult& result,
                  const StrakeRecord& strake, int panel, int strakeIndex);
  void ColourStrake(const KespRule::StrakeResult& result);
  void ShowLongitudinal(const KespRule::RuleRunResults& run, const SectionRecord& section, const BsdRecord& bsd, int resultIndex, int panel,
                        int group, int stiffener);
  void ShowTransverse(const KespRule::RuleRunResults& run, const SectionRecord& section, const BsdRecord& bsd, int t, int panel);
  void ColourLongitudinal(const KespRule::StiffResult& result);
  void ColourTransverse(const KespRule::TransResult& result);
  // Every value in the window-text colour.
  void ClearMarks();
  void ShowWebAndFlangeRenewal(const PartRenewal& web, const PartRenewal& flange, const ScantlingRecord& line, bool corroded,
                               const std::string& cause);
  // The group and stiffener of the panel's current longitudinal result
  // (group 0 and the corrugation stiffener's number for a corrugation).
  void GetStiffenerIndexes(KespRule::RuleRunResults& run, int panel, int& group, int& stiffener);
  void ShowStiffenerData(bool flag);
  void SetPressureLabels(const std::string& label);

  // Element i of a list whose element 0 is unused, null outside it.
  template <class List> static auto Item(List& list, int i) -> decltype(&list[0])
  {
    return i >= 1 && static_cast<std::size_t>(i) < list.size() ? &list[static_cast<std::size_t>(i)] : nullptr;
  }
  // A load case as the windows name it: its origin without trailing
  // blanks, a blank, the load case's name, a blank.
  static QString CaseText(const std::string& label, int kind, int variant);
  // Which stress CB_Stress shows.
  int stressIndex() const;

  bool myShearOn = false;
  bool myTorqueOn = false;
  std::uint32_t myRunsRead = 0;
  std::int32_t myRunKind = 0;
};
