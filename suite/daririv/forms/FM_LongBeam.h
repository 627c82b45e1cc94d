#pragma once
// FM_LongBeam: the object window of longitudinal beams, the girders of the
// current hold that add to the hull beam (at most three per hold): its list
// shows each beam's area, its boxes the selected beam's position, area and
// bending efficiency. The main window's Add and Delete append a beam and
// remove the selected one.

#include "TorObjectWindow.h"

#include <QString>
#include <array>

class QLabel;
class QListWidget;
class ZqInput;

namespace Daririv {

class FM_LongBeam : public TorObjectWindow
{
  Q_OBJECT

public:
  static constexpr int MaxBeams = 3;

  explicit FM_LongBeam(QWidget* parent = nullptr);

  // The current hold's beams listed, the current one shown in the boxes;
  // without a current hold the boxes are disabled and empty.
  void RefreshControls() override;
  // A current hold with fewer than three beams.
  bool CanAdd() const override;
  // A current hold with a beam selected in the list.
  bool CanRemove() const override;
  // A beam after the last, made current: efficiency 100 %, at the depth of
  // the top of the continuous members, on the centre line with no area;
  // after another beam 1 m further out than it, with its area.
  void AddItem() override;
  // The current beam removed once the user confirms.
  void RemoveItem() override;
  bool PerHold() const override { return true; }

  // The beam selected in the list (from 1); 0 when none is.
  int SelectedBeam() const;
  // Beam `item` (from 1) of the current hold selected, as a pick on a
  // drawing asks.
  void SelectItem(int item) override;

  QLabel* LB_Title = nullptr;
  QListWidget* LI_Beam = nullptr;
  std::array<ZqInput*, 4> FTX_m{}; // 0 y, 1 z, 2 area, 3 bending efficiency

private:
  void FillList();
  void ShowBeam();
  void EnableBoxes();
  void StoreBeam();
  void valueEntered(int k);
  void beamClicked(int row);

  int myCurrent = 0; // the current beam, from 1; 0 when none
  std::array<QString, 4> myShown;
};

} // namespace Daririv
