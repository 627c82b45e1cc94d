#pragma once
// FM_Bh: the editor of the current bulkhead, shown while bulkheads are the
// current kind of object. It edits the bulkhead's name, type, material, the
// direction and side of its ordinary stiffeners, its two stools and whether
// the upper one is sloped; it appends a bulkhead and removes the current one.

#include "BhaEditorForm.h"

#include <array>

class BhaNumberEntry;
class QCheckBox;
class QComboBox;
class QLineEdit;
class ZqInput;

class FM_Bh : public BhaEditorForm
{
  Q_OBJECT

public:
  explicit FM_Bh(QWidget* parent = nullptr);

  // Shows the current bulkhead; without bulkheads the form is disabled and
  // empty.
  void RefreshControls() override;
  bool CanAdd() override { return true; }
  // True when the arrangement holds a bulkhead.
  bool CanRemove() override;
  bool CanInsert() override { return false; }
  // A new bulkhead at the end of the list, made current.
  void AddItem() override;
  // The current bulkhead removed once the user confirms.
  void RemoveItem() override;

  QLineEdit* FTX_Name = nullptr;
  QComboBox* CB_Type = nullptr;
  QComboBox* CB_Mat = nullptr;
  QComboBox* CB_HorVer = nullptr;
  QComboBox* CB_ForeAft = nullptr;
  // 0 the lower stool, 1 the upper one.
  std::array<QCheckBox*, 2> OP_Stool{};
  std::array<ZqInput*, 2> FTX_m{};
  QCheckBox* OP_UpStoolSloped = nullptr;

private:
  void RefreshStools();
  void GetControls();
  void GetStoolFlags();
  void SaveChanges(bool refreshDrawing, bool refreshAll);

  void listClicked(QComboBox* list);
  void nameEdited();
  void stoolClicked();
  void slopedClicked();
  // The stool handlers recompute and redraw without the whole refresh.
  void recomputeAndRedraw();

  std::array<BhaNumberEntry*, 2> myHeights{}; // owned by their boxes
  // The bulkhead whose name is being typed, its undo step taken (0: none):
  // a name typed is one undo step, however many keys it takes.
  int myNameUndoFor = 0;
};
