#pragma once
// FM_Strake: the plating requirements of the current strake of the current
// bulkhead, for the whole strake or for one of its elementary plate panels
// (EPPs): its actual thicknesses against the rule values the strake check
// stored, the governing load case with its pressures, and its material.
//
// The window computes nothing: it reads the arrangement's navigation
// fields and the run's strake results, and writes only the navigation
// (current band, strake and CurEpp) and the program's EppMode.

#include "BhaEditorForm.h"

#include <array>

class QLabel;
class QPushButton;
class QRadioButton;
class QTabWidget;
struct BhaBulkheadResult;
struct BhaCellGrid;
struct BhaEppResult;
struct BhaStrakeResult;
struct BhaStrakeRecord;
struct BsdRecord;

namespace Septrule {

class FM_Strake : public BhaEditorForm
{
  Q_OBJECT

public:
  explicit FM_Strake(QWidget* parent = nullptr);

  // The current strake (or its current EPP in EPP mode) shown.
  void RefreshControls() override;

  // The handlers of the controls (what a click on them runs).
  void OP_StrakeEpp_Click(int index);
  void BT_Next_Click();
  void BT_Previous_Click();

  std::array<QRadioButton*, 2> OP_StrakeEpp{}; // "Strake", "E.P.P."
  QPushButton* BT_Previous = nullptr;
  QPushButton* BT_Next = nullptr;
  QLabel* TX_Strake = nullptr;
  std::array<QLabel*, 15> TXT_Gen{};
  QTabWidget* TAB_Strake = nullptr;
  std::array<QLabel*, 8> TXT_Yield{};
  std::array<QLabel*, 13> LB_Yield{};
  std::array<QLabel*, 2> TXT_Data{};

private:
  void buildControls();
  void ShowStrakeResults(const BhaStrakeResult& r, const BhaBulkheadResult& bulkhead);
  void ShowEppResults(const BhaEppResult& e, const BhaBulkheadResult& bulkhead, const BhaCellGrid* cells, int direction);
  void ShowStrakeData(const BhaStrakeRecord& strake, const BsdRecord& bsd);
  void ColourStrakeRatios(const BhaStrakeResult& r);
  void ColourEppRatios(const BhaEppResult& e);
  void ClearResults();
  // The governing load k of the loads given: its case name in the "Case"
  // cell and its description and pressures in the Yielding tab; all empty
  // without one.
  void ShowGoverningLoad(const BhaBulkheadResult& bulkhead, int k, const BhaEppResult* epp, float tLoad);
  void showSpacingRows(bool shown);
};

} // namespace Septrule
