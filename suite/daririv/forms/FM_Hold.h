#pragma once
// FM_Hold: the object window of holds. It edits the model's name and, for
// the current hold, the database section that stands for it and its aft and
// fore limits. The main window's Add and Delete append a hold and remove the
// current one; a model holds at most 19 holds, the most the global analysis
// takes (it reads 20 stations, the ends of the holds).

#include "TorObjectWindow.h"

#include <QString>
#include <array>

class QComboBox;
class QLabel;
class QLineEdit;
class ZqInput;

namespace Daririv {

class FM_Hold : public TorObjectWindow
{
  Q_OBJECT

public:
  static constexpr int MaxHolds = 19;

  explicit FM_Hold(QWidget* parent = nullptr);

  // The name, the section list, the current hold's section and limits; with
  // no hold only the name can be edited.
  void RefreshControls() override;
  // Fewer than 19 holds.
  bool CanAdd() const override;
  // At least one hold.
  bool CanRemove() const override;
  // A hold after the last, made current: it takes the section of the hold
  // before it and starts where that one ends.
  void AddItem() override;
  // The current hold removed once the user confirms.
  void RemoveItem() override;
  bool PerHold() const override { return true; }

  QLabel* LB_Title = nullptr;
  QLineEdit* FTX_Name = nullptr;
  QComboBox* CB_Section = nullptr;
  std::array<ZqInput*, 2> FTX_m{}; // 0 X start, 1 X end

private:
  // The section list rebuilt when the model's list of database sections
  // differs from what it shows.
  void FillSectionList();
  // The controls into the current hold and the model.
  void StoreHold();
  // The change recorded, the controls stored, the program refreshed.
  void ApplyHoldChanges();

  void sectionChosen();
  void limitEntered(int k);
  void nameEntered();

  // What the refresh wrote into each limit box: a box still showing it keeps
  // the stored value whole instead of its rounded text.
  std::array<QString, 2> myShownLimit;
  bool myNameEdited = false;
  QString mySectionListKey;
};

} // namespace Daririv
