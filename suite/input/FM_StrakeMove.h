#pragma once
// FM_StrakeMove: the modal dialog that places the welding joint of the
// current strake at a point of the current panel, given by a node and a
// signed distance from it along Y, along Z or along the curve. Ok is one
// undo step; Cancel, and every point the panel does not have, change
// nothing. Both end with a redraw that removes the marking of the nodes.

#include <QDialog>

struct PanelRecord;
class QComboBox;
class QPushButton;
class ZqInput;

class FM_StrakeMove : public QDialog
{
  Q_OBJECT

public:
  explicit FM_StrakeMove(QWidget* parent = nullptr);

  // The point of the panel on the line Y = y (axis 1, z found) or Z = z
  // (axis 2, y found), on the first piece the line cuts, and its abscissa s;
  // false when no piece is cut or the point is not on the panel.
  static bool FindPanelCut(const PanelRecord& panel, int axis, float& y, float& z, float& s, float tolerance);

  QComboBox* CB_Cot = nullptr;
  ZqInput* FTX_inode = nullptr; // absolute node number, 1 to 999
  ZqInput* FTX_m = nullptr;     // signed distance, m
  QPushButton* BT_Ok = nullptr;
  QPushButton* BT_Cancel = nullptr;

public slots:
  void okClicked();
  void cancelClicked();
  void reject() override;

private:
  // The point the boxes give: its Y, Z and abscissa on the current panel.
  bool target(float& y, float& z, float& s) const;
};

// The dialog shown modally with that caption, the nodes already marked for
// the pick by the caller.
void ShowStrakeMove(const QString& caption);
