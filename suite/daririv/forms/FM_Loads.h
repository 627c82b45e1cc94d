#pragma once
// FM_Loads: the object window of the torsion loads. The wave parameter, the
// waterplane coefficient and the still-water torque of the containers, each
// by rule or as the user's value; the rule torque and horizontal shear force
// extremes of the wave case shown; and which load case the drawing window
// draws as curves while the loads are the object shown.
//
// A number is taken when it has been entered (Enter, or the focus leaving
// the box after an edit): what is not wholly a number, or lies outside the
// box's bounds, is refused there and the stored value shown again. Every
// change is one undo step "Load changes" and makes the results stale; a
// change of the case shown is none.

#include "DaririvRecord.h"
#include "TorObjectWindow.h"

#include <QString>
#include <array>
#include <map>
#include <cstdint>
#include <optional>

class QButtonGroup;
class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTabWidget;
class ZqInput;

namespace Daririv {

class FM_Loads : public TorObjectWindow
{
  Q_OBJECT

public:
  explicit FM_Loads(QWidget* parent = nullptr);

  // The load case the drawing window shows as curves: 1 wave 60 deg., 2 wave
  // 120 deg. (the first tab's choice), 3 containers (the second tab); 1 when
  // the window is made.
  int ViewCase() const { return myViewCase; }

  // Fills every control from the model; with holds, the rule curves are
  // computed first (on stations of their own: the results keep theirs).
  void RefreshControls() override;

  QLabel* LB_Title = nullptr;
  QTabWidget* TAB_Loads = nullptr; // 0 "Wave 60° / 120°", 1 "Containers"

  std::array<QRadioButton*, 2> OP_View{};     // "Case 60°", "Case 120°"
  std::array<QRadioButton*, 2> OP_RuleWave{}; // rule, user wave parameter
  std::array<ZqInput*, 2> FTX_RuleWave{};     // HRule (shown), HUser
  QCheckBox* OP_Rule = nullptr;               // the rule waterplane coefficient
  std::array<ZqInput*, 2> FTX_Coef{};         // CwUser, CwRule (shown)
  std::array<QRadioButton*, 2> OP_RuleTorque{}; // rule, user container torque
  std::array<ZqInput*, 2> FTX_Slot{};           // stacks, tiers
  // The rule abscissa and peak torque (shown), the user's abscissa and
  // peak torque.
  std::array<ZqInput*, 4> FTX_Torque{};
  // Torque maximum and minimum, horizontal shear force maximum and minimum
  // of the wave case shown.
  std::array<QLabel*, 4> LB_View{};
  // Enabled for a model with holds; they carry no command.
  std::array<QPushButton*, 3> BT_View{};

private:
  // The load data the window edits.
  struct LoadData
  {
    std::int16_t HIsUser = SuiteFalse;
    float HUser = 0.0f;
    std::int16_t CwIsUser = SuiteFalse;
    float CwUser = 0.0f;
    std::int16_t CtnIsUser = SuiteFalse;
    std::int16_t CtnNRow = 0, CtnNTier = 0;
    float XUser = 0.0f, CtnUser = 0.0f;

    bool operator==(const LoadData&) const = default;
  };
  static LoadData loadDataOf(const DaririvModel& model);
  static void storeLoadData(const LoadData& data, DaririvModel& model);

  ZqInput* makeBox(QWidget* parent, const char* name, int index, const char* format);
  void makeUserEntry(ZqInput* box, double minimum, double maximum, bool whole);
  void showValue(ZqInput* box, double value);

  void EnableLoadControls();
  // The load data as the controls give them: a user box is read only while
  // it is enabled and shows other than what the refresh wrote into it.
  LoadData GetLoadControls() const;
  // The case shown as the first tab's options give it.
  void takeViewChoice();
  // An edit: one undo step when the load data differ, then the refresh.
  void LoadChanged();
  // A number entered in a box of the user's values (the box refuses one
  // that is not a number within its bounds).
  void entryFinished();
  void optionClicked();
  void OP_View_Click();
  void TAB_Loads_Click(int tab);
  // The number the box holds, nothing when it holds none.
  std::optional<double> readEntry(const ZqInput* box) const;

  // What the last refresh wrote into each box, so that a box the user did
  // not touch keeps the stored value whole.
  std::map<const ZqInput*, QString> myShown;

  int myViewCase = 1;
  bool myFilling = false;
};

} // namespace Daririv
