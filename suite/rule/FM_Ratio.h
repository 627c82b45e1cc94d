#pragma once
// FM_Ratio: the docked window of the ratio view: the group of criteria and
// the criterion whose ratio colours the section, per strake or per
// elementary plate panel, with the colour legend.

#include <QWidget>

#include <array>
#include <string>

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

class FM_Ratio : public QWidget
{
  Q_OBJECT

public:
  explicit FM_Ratio(QWidget* parent = nullptr);
  ~FM_Ratio() override;

  // The criterion text of a group and option ("" for none); group 2 has
  // other criteria in a reassessment run.
  static std::string EasyRatioString(int group, int option, bool reassessment);
  // "Strake n" in the detailed view with a current strake, else "".
  void RefreshLBStrake();
  // The three mode flags of the program state from the controls.
  void AffectBools();

  // The handlers of the controls (also what a click on them runs).
  void groupChanged();
  void criterionChanged(int option);
  void viewChanged(int option);
  void stepStrake(int direction);

  QGroupBox* Frame3 = nullptr;
  QComboBox* CB_Ratio = nullptr;
  std::array<QRadioButton*, 8> OP_Ratio{};
  QGroupBox* PAN_Epp = nullptr;
  std::array<QRadioButton*, 2> OP_Epp{};
  std::array<QPushButton*, 2> BT_Strake{};
  QLabel* LB_Strake = nullptr;
  QWidget* PAN_Ratio = nullptr;
  std::array<QLabel*, 8> SH_Ratio{};
  std::array<QLabel*, 9> LB_Ratio{};
  // The neutral colour of a ratio not computed, and its words.
  QLabel* SH_NotComputed = nullptr;
  QLabel* LB_NotComputed = nullptr;

private:
  void buildControls();
  // The window's choices as the shared ratio colouring reads them.
  void writeChoice();
};
