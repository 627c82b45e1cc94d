#pragma once
// FM_Ratio: the window of the ratio views. The user chooses what is
// assessed (strakes or ordinary stiffeners), which ratio, and whether whole
// strakes or single elementary plate panels are coloured; the window works
// out one ratio per strake, plate panel or stiffener span from the results,
// writes it into the ratio fields the drawing reads and shows the colour
// scale.

#include "BhaEditorForm.h"

#include <array>
#include <string>

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
struct BhaResults;
struct RatioWindow;

namespace Septrule {

class FM_Ratio : public BhaEditorForm
{
  Q_OBJECT

public:
  explicit FM_Ratio(QWidget* parent = nullptr);
  ~FM_Ratio() override;

  // Works out and stores every ratio of the chosen bulkheads.
  void RefreshControls() override;
  // The object kind (8 strakes, 9 stiffeners) and EppMode from the
  // controls, the navigation fields made valid for the detailed view.
  void AffectBools();
  // "Strake " and the current strake's number in the detailed view.
  void RefreshLBStrake();
  // The caption of ratio kind `index` of list entry `kind` ("" for none).
  static std::string EasyRatioString(int kind, int index);

  // The colour scale as the legend of the drawing options reads it.
  RatioWindow Legend() const;

  // What a click on the controls runs.
  void CB_Ratio_Click();
  void OP_Ratio_Click(int index);
  void OP_Epp_Click(int index);
  void BT_Strake_Click(int index);

  QComboBox* CB_Ratio = nullptr;
  std::array<QRadioButton*, 5> OP_Ratio{};
  std::array<QRadioButton*, 2> OP_Epp{};
  std::array<QPushButton*, 2> BT_Strake{};
  QLabel* LB_Strake = nullptr;
  std::array<QLabel*, 8> SH_Ratio{};
  std::array<QLabel*, 9> LB_Ratio{};
  // The neutral colour of a ratio not computed, and its words.
  QLabel* SH_NotComputed = nullptr;
  QLabel* LB_NotComputed = nullptr;

private:
  void buildControls();
  // The ratio of one element (element kind 3 strake, 14 plate panel of a
  // strake, 5 span of a stiffener), -1 when it has none.
  float ElementRatio(const BhaResults& results, int elementKind, bool byEpp, int bulkhead, int element, int subElement) const;

  QGroupBox* FR_Ratio = nullptr;
  QGroupBox* FR_View = nullptr;
};

} // namespace Septrule
