#pragma once
// The contour node editor: the nodes of the current bulkhead's outline, one
// at a time, with the position of the node and the curve that leads to it
// from the previous node (line, arc through a radius, tangent arc). It
// appends a node on a free spot of the drawing, inserts one halfway along
// the segment before the current node, and removes the current node after
// a question.

#include "BhaEditorForm.h"
#include "BhaRecord.h"

#include <array>
#include <functional>

class QGroupBox;
class QLabel;
class QPushButton;
class ZqInput;
class ZqToolbar;

class FM_Node : public BhaEditorForm
{
  Q_OBJECT

public:
  // The boxes: y, z of the node, y, z of the tangent point, radius.
  enum Box { BoxY = 0, BoxZ, BoxYTan, BoxZTan, BoxRadius, Boxes };
  // The curve buttons; "Corrugated" stands for no curve type of its own.
  enum CurveButton { ButtonLine = 0, ButtonTangentArc, ButtonArc, ButtonCorrugated };

  explicit FM_Node(QWidget* parent = nullptr);

  void RefreshControls() override;
  bool CanAdd() override { return true; }
  bool CanRemove() override;
  bool CanInsert() override;
  void AddItem() override;
  void RemoveItem() override;
  void InsertItem() override;

  // Whether something of the arrangement lies within `tolerance` of (y, z).
  using HitProbe = std::function<bool(const BhaRecord& bha, float y, float z, float tolerance)>;
  // Moves `node` to a spot of the drawing near node `after` of the current
  // bulkhead where the probe finds nothing, trying random steps away from
  // the first guess; after 100 failed moves the last point tried is kept.
  // `after` below 1 leaves the node where it is. Without a probe the
  // arrangement's own hit test is used, with the drawing's selection.
  static void FindNewNodePlace(const BhaRecord& bha, NodeRecord& node, int after, const HitProbe& probe = {});

  QLabel* LB_Plate = nullptr;
  std::array<QPushButton*, 2> BT_Inode{};
  std::array<ZqInput*, Boxes> FTX_m{};
  ZqToolbar* SS_Curve = nullptr;
  QLabel* LB_FirstNode = nullptr;
  QGroupBox* PAN_Circle = nullptr;

private:
  void RefreshCirclePanel();
  void GetControls();
  void SaveChanges();

  void curveClicked(int index);
  void nodeButtonClicked(int index);
};
