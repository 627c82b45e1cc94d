#pragma once
// FM_Renewal: the renewal values of the current strake, or of the current
// span of the selected ordinary stiffener, of the current bulkhead: after a
// normal calculation the renewal thicknesses next to the actual ones, after
// a reassessment the actual scantlings against the renewal values with the
// failed ones in red and the governing load.
//
// A display only: it writes nothing of the results but the stiffener's
// CurSpan, and of the arrangement only the navigation (selected stiffener,
// current bay, band and strake) and the object kind its buttons choose.

#include "BhaEditorForm.h"

#include <array>
#include <cstdint>

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace Septrule {

class FM_Renewal : public BhaEditorForm
{
  Q_OBJECT

public:
  // The pages of TAB_Det.
  enum Page { PageYielding = 0, PageModulus = 1, PageData = 2, PageThickDet = 3, PageReassessData = 4 };

  explicit FM_Renewal(QWidget* parent = nullptr);

  // The current object of the current kind shown.
  void RefreshControls() override;
  // The window laid out for the kind and the run's mode, then refreshed;
  // in a normal run the option buttons decide the kind.
  void RefreshForm(std::int32_t& kind);

  // The handlers of the controls (what a click on them runs); each does
  // nothing during a refresh.
  void OP_StrakeStiff_Click(int index);
  void BT_Next_Click();
  void BT_Previous_Click();
  void BT_NextSpan_Click();
  void BT_PrevSpan_Click();

  QLabel* TX_Strake = nullptr;
  std::array<QRadioButton*, 2> OP_StrakeStiff{}; // "Strake", "Stiffener"
  QPushButton* BT_Previous = nullptr;
  QPushButton* BT_Next = nullptr;
  QPushButton* BT_PrevSpan = nullptr;
  QPushButton* BT_NextSpan = nullptr;
  QGroupBox* PAN_Thick = nullptr;
  std::array<QLabel*, 4> LB_Title{};
  std::array<QLabel*, 5> LB_Thick{};
  std::array<QLabel*, 6> TXT_Thick{};
  QGroupBox* PAN_ThickDet = nullptr;
  std::array<QLabel*, 3> LB_ThickDetTitle{};
  std::array<QLabel*, 2> LB_ThickDet{};
  std::array<QLabel*, 6> TXT_ThickDet{};
  QTabWidget* TAB_Det = nullptr;
  std::array<QLabel*, 5> LB_Yield{};
  std::array<QLabel*, 4> TXT_Yield{};
  std::array<QLabel*, 7> LB_Mod{};
  std::array<QLabel*, 6> TXT_Mod{};
  std::array<QLabel*, 2> LB_Data{};
  std::array<QLabel*, 9> TXT_Data{};
  std::array<QLabel*, 2> TXT_Web{};
  std::array<QLabel*, 2> TXT_Flange{};
  std::array<QLabel*, 11> LB_Gen{};

private:
  void buildControls();
  void DisplayStrake(int b, int band, int strake);
  void DisplayStiffener(int b, int s);
  void MarkStrakeRatios(bool loadFails, bool miniFails);
  void MarkStiffenerRatios(bool modulusFails, bool webFails, bool flangeFails);
  void ClearFields();
  bool reassessment() const;

  // Set for the length of a refresh: the clicks it causes are not the
  // user's.
  bool myRefreshing = false;
};

} // namespace Septrule
