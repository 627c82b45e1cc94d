#pragma once
// FM_Corr: the editor of the corrugation data of the current bulkhead, shown
// in place of the ordinary stiffener editor while the bulkhead is
// corrugated: the position of the first corrugation, the spacing, the
// flange width, the depth and whether the corrugations are fixed at their
// upper and lower ends. A bulkhead has exactly one set of corrugation data,
// so the form adds, inserts and removes nothing.

#include "BhaEditorForm.h"

#include <array>

class BhaNumberEntry;
class QCheckBox;
class QLabel;
class ZqInput;

class FM_Corr : public BhaEditorForm
{
  Q_OBJECT

public:
  explicit FM_Corr(QWidget* parent = nullptr);

  // Shows the corrugation data of the current bulkhead; without bulkheads
  // the form is disabled and empty.
  void RefreshControls() override;
  bool CanAdd() override { return false; }
  bool CanRemove() override { return false; }
  bool CanInsert() override { return false; }

  // 0 start, 1 spacing (S1), 2 flange width (a), 3 depth (d), in m.
  std::array<ZqInput*, 4> FTX_m{};
  // 0 fixed upper support, 1 fixed lower support.
  std::array<QCheckBox*, 2> OP_Support{};
  QLabel* Image1 = nullptr;

private:
  void GetControls();
  void SaveChanges();

  std::array<BhaNumberEntry*, 4> myEntries{}; // owned by their boxes
  // What the refresh wrote into each box: a box still showing it keeps the
  // stored value whole instead of its rounded text.
  std::array<QString, 4> myShown;
};
