#pragma once
// FM_Beam: the modal editor of one transverse beam model of the torsion
// model: the girder's cross-section as nodes joined by plates, whether it is
// symmetric about y = 0, and its three constants (inertia, shear area,
// torsion constant), typed or computed from the nodes and plates by Hvr32
// ("&Auto"). The window edits a working copy; "&Ok" writes it into the
// model as one undo step.
//
// Numbers are taken when they have been entered: a cell or a box whose text
// is not wholly a number (or is negative where that means nothing) is
// refused there and shows the stored value again; nothing is stored as 0
// for want of a number.

#include "DaririvRecord.h"
#include "Hvr32Records.h"

#include <QDialog>
#include <array>
#include <cstdint>
#include <string>

class PictureBoxControl;
class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QTableWidget;
class QTableWidgetItem;
class ZqInput;
class ZqToolbar;

namespace Draw {
struct PictureBox;
}

namespace Daririv {

class FM_Beam : public QDialog
{
  Q_OBJECT

public:
  explicit FM_Beam(QWidget* parent = nullptr);
  ~FM_Beam() override;

  // Shows beam model `beam` (from 1) of the program's model: a working copy
  // of it, nothing changed yet, the current node and plate 1.
  void setIBeam(int beam);
  int iBeam() const { return myBeam; }
  // The working copy differs from the model (" *" in the caption).
  bool Changed() const { return myChanged; }
  void setChanged(bool changed);

  // The editor of model `beam`, shown modally through the program.
  static void Edit(int beam, QWidget* parent);

  const BeamModel& workingCopy() const { return myCopy; }
  // The current node and plate (from 1; 0 selects none).
  int currentNode() const { return myCurrent[0]; }
  int currentPlate() const { return myCurrent[1]; }

  // What makes a beam model unfit for its constants to be computed: the
  // first failure as the warning names it, empty when there is none.
  static std::string ValidateBeam(const BeamModel& model);
  // Takes node `node` (from 1) out: plate ends on it become 0 (no node),
  // plate ends on a later node follow it down by one.
  static void RemoveNode(BeamModel& model, int node);
  // The section Hvr32 computes the constants of: every node and every
  // plate as they stand, the whole section unless the model is symmetric.
  static Hvr32::TY_ThinWallSection SectionOf(const BeamModel& model);
  // Draws the model on the picture, y to the right and z upward, the
  // current node and plate (from 1) highlighted; a plate that names no node
  // is left out. Nothing but the cleared picture for a model without nodes.
  static void DrawBeam(Draw::PictureBox& picture, const BeamModel& model, int currentNode, int currentPlate);

  // "&Ok": the working copy into the model (one undo step "Beam model
  // changes" when it changed), and the window closed.
  void BT_OK_Click();
  // "&Cancel": after "Cancel changes ?" when something changed; No keeps
  // the window open.
  void BT_Cancel_Click();
  // "&Auto": the three constants computed from the nodes and plates, when
  // the model is fit for it (else a warning); when Hvr32 fails, its message
  // is shown and the constants stay as they were.
  void BT_Auto_Click();
  // Toolbar `grid` (0 nodes, 1 plates), tool 0 "Add", 1 "Delete".
  void SS_AddDel_ToolClick(int grid, int tool);

  PictureBoxControl* PIC_Beam = nullptr;
  QGroupBox* FR_Data = nullptr; // "Beam data"
  // 0 inertia (m⁴), 1 shear area (m²), 2 torsion constant (m⁴).
  std::array<ZqInput*, 3> FTX_m{};
  std::array<QLabel*, 3> LB_Unit{};
  QPushButton* BT_Auto = nullptr;
  QCheckBox* OP_Sym = nullptr;
  // 0 nodes ("X (m)", "Z (m)", "Area (m²)"), 1 plates ("Start node", "End
  // node", "Thickness (mm)").
  std::array<QTableWidget*, 2> SS_Beam{};
  std::array<ZqToolbar*, 2> SS_AddDel{};
  QLabel* LB_XY = nullptr;
  QPushButton* BT_OK = nullptr;
  QPushButton* BT_Cancel = nullptr;

public slots:
  // Escape and the close box go through "&Cancel".
  void reject() override;

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;

private:
  void updateCaption();
  void showConstants();
  void fillGrids();
  void redraw();
  void constantEntered(int index);
  // Enters the constants still being typed; false when one was refused.
  bool finishEntries();
  void cellChanged(QTableWidgetItem* item);
  void cellEntered(int grid, int row, int previousRow);
  void OP_Sym_Click();
  // The working copy's value of a cell, as the cell shows it.
  QString cellText(int grid, int row, int column) const;

  BeamModel myCopy;
  int myBeam = 0;
  bool myChanged = false;
  std::array<int, 2> myCurrent{1, 1};
  bool myFilling = false;
  bool myCentred = false;
};

} // namespace Daririv
