#pragma once
// FM_Node: the docked node form of the section input program. It shows the
// current node of the current panel (filled by CtrlPhg::RefreshNodeForm)
// and writes the user's edits back into it, each as one undo step.

#include <QWidget>
#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class ZqInput;
class ZqToolbar;

class FM_Node : public QWidget
{
  Q_OBJECT

public:
  explicit FM_Node(QWidget* parent = nullptr);

  // The form filled from the current node.
  void FillControls();
  // The form's values written into the current node (one undo step), the
  // section recomputed and the form filled again.
  void GetControls();

  // Boxes of FTX_m: Y, Z, tangent Y, tangent Z, radius.
  enum Box { BoxY = 0, BoxZ = 1, BoxYTan = 2, BoxZTan = 3, BoxR = 4 };
  // Tools of SS_Curve and SS_Inter.
  enum CurveTool { ToolLine = 0, ToolTangentArc = 1, ToolArc = 2, ToolCorrugated = 3 };
  enum InterTool { ToolYEntered = 0, ToolZEntered = 1, ToolNode = 2 };

  QLabel* LB_Node = nullptr;
  std::array<QPushButton*, 2> BT_Inode{}; // previous, next node
  QLabel* LB_FirstNode = nullptr;
  QLabel* LB_Plate = nullptr;
  std::array<ZqInput*, 5> FTX_m{};
  QLabel* LB_yTan = nullptr;
  QLabel* LB_zTan = nullptr;
  QLabel* LB_R = nullptr;
  ZqToolbar* SS_Curve = nullptr;
  QComboBox* CB_PosCode = nullptr;
  QCheckBox* OP_Knuckle = nullptr;
  ZqToolbar* SS_Inter = nullptr;
  QLabel* LB_Inter = nullptr;
  QWidget* PIC_Inter = nullptr; // the panel and plate of an intersection on a plate
  QComboBox* CB_Ipanel = nullptr;
  QComboBox* CB_Inode = nullptr;
  QWidget* PIC_With = nullptr; // the node taken over
  ZqInput* FTX_inode = nullptr;
  QPushButton* BT_Corr = nullptr;
  QPushButton* BT_RoundWizard = nullptr;
  QPushButton* BT_Tools = nullptr;

private:
  void nodeStep(int index);
  void boxEnter();
  void positionCodeClicked(int index);
  void knuckleClicked();
  void curveClicked(int tool);
  void interClicked(int tool);
  void panelClicked(int index);
  void plateClicked(int index);
};
