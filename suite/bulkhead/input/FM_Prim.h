#pragma once
// FM_Prim: the editor of the primary supporting members of the current
// bulkhead, one member at a time: its position and whether it runs
// horizontally or vertically. The members are kept sorted, vertical ones
// first, then horizontal ones, each group by increasing position.

#include "BhaEditorForm.h"
#include "BhaRecord.h"

#include <array>
#include <cstdint>
#include <vector>

class BhaNumberEntry;
class QComboBox;
class QLabel;
class QPushButton;
class ZqInput;

class FM_Prim : public BhaEditorForm
{
  Q_OBJECT

public:
  explicit FM_Prim(QWidget* parent = nullptr);

  // Shows the current member; without members the form is disabled and
  // empty.
  void RefreshControls() override;
  bool CanAdd() override { return true; }
  // True when the current bulkhead has a member.
  bool CanRemove() override;
  bool CanInsert() override { return false; }
  // A member after the current one (same orientation, 1 m further) or, when
  // none is current, a horizontal one at the bottom of the plating; the
  // list sorted, the new member current.
  void AddItem() override;
  // The current member removed once the user confirms.
  void RemoveItem() override;

  // Vertical members first, then horizontal ones, each group by increasing
  // position; two members of the same orientation and position are never
  // swapped with each other. The member that was `current` (1..n) stays current at its new place.
  static void SortMembers(std::vector<PrimaryMemberRecord>& members, std::int16_t& current);
  static void SwapMembers(PrimaryMemberRecord& a, PrimaryMemberRecord& b);

  QLabel* LB_Prim = nullptr;
  std::array<QPushButton*, 2> BT_Iprim{}; // previous, next member
  ZqInput* FTX_m = nullptr;
  QLabel* LB_yz = nullptr;
  QComboBox* CB_HorVer = nullptr;

private:
  void GetControls();
  void SaveChanges();
  void stepClicked(int index);

  BhaNumberEntry* myPosition = nullptr; // owned by its box
};
