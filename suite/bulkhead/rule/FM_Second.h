#pragma once
// FM_Second: the rule scantlings of one span of the selected ordinary
// stiffener of the current bulkhead: gross and net section modulus, net
// shear area, the governing loads with their pressures, the span's spacing,
// length and material.

#include "BhaEditorForm.h"

#include <array>

class QLabel;
class QPushButton;
class QTabWidget;
struct BhaStiffenerResult;

namespace Septrule {

class FM_Second : public BhaEditorForm
{
  Q_OBJECT

public:
  explicit FM_Second(QWidget* parent = nullptr);
  ~FM_Second() override;

  // The selected stiffener (the first when none is) and its current span
  // shown, the span buttons set.
  void RefreshControls() override;

  // What a click on the step buttons runs.
  void BT_Next_Click();
  void BT_Previous_Click();
  void BT_NextSpan_Click();
  void BT_PrevSpan_Click();

  QPushButton* BT_Previous = nullptr;
  QPushButton* BT_Next = nullptr;
  QPushButton* BT_PrevSpan = nullptr;
  QPushButton* BT_NextSpan = nullptr;
  QLabel* TX_Second = nullptr;
  std::array<QLabel*, 15> TXT_Gen{};
  std::array<QLabel*, 7> TXT_Mod{};
  std::array<QLabel*, 7> TXT_Shear{};
  std::array<QLabel*, 2> TXT_Data{};
  QTabWidget* TabLoads = nullptr;

private:
  void buildControls();
  // The results of span CurSpan of the stiffener result.
  void ShowSpanResults(const BhaStiffenerResult& r, int bulkhead);
  void ClearResults();
};

} // namespace Septrule
