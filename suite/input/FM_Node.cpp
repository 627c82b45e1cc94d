/*
 * Builds the form that edits the current node of the current panel and carries its signals into
 * the node record. Value boxes, position code and knuckle are read back together through
 * CtrlPhg::GetNodeControls, while the curve, intersection and partner controls save an undo copy
 * and then write the node or start a mouse pick. Edits that alter the drawing are followed by a
 * refresh and a refilling of the form from the record. Because filling the controls can fire the
 * same signals as the user, the list, tool and knuckle handlers return while the filling flag is
 * set.
 */
#include "FM_Node.h"

#include "CtrlPhg.h"
#include "DLL_GrKesp.h"
#include "FM_Corr.h"
#include "FM_Wizard.h"
#include "GrKesp_Geometry.h"
#include "KespInMenus.h"
#include "KespInState.h"
#include "MCompute.h"
#include "MHyperSharedForms.h"
#include "Mcontrols.h"
#include "McontrolsForms.h"
#include "Minul.h"
#include "Mkespin.h"
#include "NodeStrakeSupport.h"
#include "OutilsForms.h"
#include "Tracing_KespIn.h"
#include "ZqInput.h"
#include "ZqToolbar.h"
#include "ZqUtil32.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <limits>

namespace {
using MCompute::usable;

// The current node of the current panel, or null.
NodeRecord* nodeFormCurrentNode()
{
  // Nodes count from 1, so a CurNode of 0 gives null, as does one beyond the usable count. The
  // pointer leads into the panel's own node list, so callers look it up again after steps that
  // might touch that list.
  PanelRecord* panel = Kespin::currentPanel();
  if (!panel || panel->CurNode < 1 || panel->CurNode > usable(panel->Nnode, panel->Nodes))
    return nullptr;
  return &panel->Nodes[std::size_t(panel->CurNode)];
}

// With a buddy, the letter after the ampersand becomes a shortcut to that widget: Alt+Y on the Y
// caption moves the focus to the Y box. The buddy must therefore exist before its caption is made.
QLabel* nodeFormCaption(const char* text, QWidget* parent, QWidget* buddy = nullptr)
{
  auto* label = new QLabel(QString::fromUtf8(text), parent);
  if (buddy)
    label->setBuddy(buddy);
  return label;
}
} // namespace

// Creates the controls from top to bottom and connects them. All have the form or one of its parts
// as parent, so Qt deletes them with it.
FM_Node::FM_Node(QWidget* parent) : QWidget(parent)
{
  setObjectName("FM_Node");
  setProperty("Tag", "-1");
  auto* layout = new QGridLayout(this);
  int row = 0;

  // The value boxes come first in the tab order: the form's first field is Y.
  for (std::size_t i = 0; i < FTX_m.size(); ++i) {
    FTX_m[i] = new ZqInput(this);
    FTX_m[i]->setObjectName(QString("FTX_m_%1").arg(i));
    FTX_m[i]->setFormat("0.000");
    // Coordinates, and a radius whose sign turns the arc: either sign.
    FTX_m[i]->setBounds(-std::numeric_limits<float>::max(), std::numeric_limits<float>::max());
    // A changed value goes straight to GetControls, which reads the whole form and not just this
    // box.
    connect(FTX_m[i], &ZqInput::changed, this, &FM_Node::GetControls);
    connect(FTX_m[i], &ZqInput::enterPressed, this, &FM_Node::boxEnter);
  }


  LB_Node = new QLabel(this);
  LB_Node->setObjectName("LB_Node");
  layout->addWidget(nodeFormCaption("Node :", this), row, 0);
  layout->addWidget(LB_Node, row, 1);
  // The ampersands make Alt+< and Alt+> step through the nodes.
  const char* stepTexts[2] = {"<&<", "&>>"};
  auto* steps = new QWidget(this);
  auto* stepLayout = new QHBoxLayout(steps);
  stepLayout->setContentsMargins(0, 0, 0, 0);
  for (int i = 0; i < 2; ++i) {
    BT_Inode[std::size_t(i)] = new QPushButton(QString::fromUtf8(stepTexts[i]), steps);
    BT_Inode[std::size_t(i)]->setObjectName(QString("BT_Inode_%1").arg(i));
    stepLayout->addWidget(BT_Inode[std::size_t(i)]);
    // The index is captured by value, so each button keeps its own: 0 steps back, 1 steps forward.
    connect(BT_Inode[std::size_t(i)], &QPushButton::clicked, this, [this, i] { nodeStep(i); });
  }
  // The row number moves on only with the last widget of a line, so the caption, the node label
  // and the buttons share one row. A widget added to a line must go before this increment.
  layout->addWidget(steps, row++, 2);

  LB_FirstNode = new QLabel("(first node)", this);
  LB_FirstNode->setObjectName("LB_FirstNode");
  LB_Plate = new QLabel(this);
  LB_Plate->setObjectName("LB_Plate");
  layout->addWidget(nodeFormCaption("Segment:", this), row, 0);
  layout->addWidget(LB_Plate, row, 1);
  layout->addWidget(LB_FirstNode, row++, 2);

  layout->addWidget(nodeFormCaption("&Y :", this, FTX_m[BoxY]), row, 0);
  layout->addWidget(FTX_m[BoxY], row++, 1, 1, 2);
  layout->addWidget(nodeFormCaption("&Z :", this, FTX_m[BoxZ]), row, 0);
  layout->addWidget(FTX_m[BoxZ], row++, 1, 1, 2);

  SS_Curve = new ZqToolbar(this);
  SS_Curve->setObjectName("SS_Curve");
  // The position in this list is the tool number passed to curveClicked, so the order must agree
  // with the Tool constants compared there.
  const char* curveTools[4] = {"Line", "Tan. arc", "Arc", "Corrugated"};
  const char* curveTips[4] = {"Line", "Tang. arc", "Arc", "Corrugated"};
  for (int i = 0; i < 4; ++i) {
    SS_Curve->addButton(QString::fromUtf8(curveTools[i]));
    NodeStrakeSupport::SetButtonTip(*SS_Curve, i, curveTips[i]);
  }
  connect(SS_Curve, &ZqToolbar::buttonClicked, this, &FM_Node::curveClicked);
  layout->addWidget(nodeFormCaption("Curve type :", this), row++, 0, 1, 3);
  layout->addWidget(SS_Curve, row++, 0, 1, 3);

  LB_yTan = nodeFormCaption("y&Tan :", this, FTX_m[BoxYTan]);
  LB_yTan->setObjectName("LB_yTan");
  LB_zTan = nodeFormCaption("zTa&n :", this, FTX_m[BoxZTan]);
  LB_zTan->setObjectName("LB_zTan");
  LB_R = nodeFormCaption("&R :", this, FTX_m[BoxR]);
  LB_R->setObjectName("LB_R");
  layout->addWidget(LB_yTan, row, 0);
  layout->addWidget(FTX_m[BoxYTan], row++, 1, 1, 2);
  layout->addWidget(LB_zTan, row, 0);
  layout->addWidget(FTX_m[BoxZTan], row++, 1, 1, 2);
  layout->addWidget(LB_R, row, 0);
  layout->addWidget(FTX_m[BoxR], row++, 1, 1, 2);

  CB_PosCode = new QComboBox(this);
  CB_PosCode->setObjectName("CB_PosCode");
  for (int code = 0; code <= 23; ++code)
    Outils::AddListItem(*CB_PosCode, QString::fromStdString(Minul::PositionCodeText(code)), code);
  // Starts with no code chosen. The signal is connected only after this, so filling the list does
  // not reach positionCodeClicked.
  CB_PosCode->setCurrentIndex(-1);
  connect(CB_PosCode, qOverload<int>(&QComboBox::currentIndexChanged), this, &FM_Node::positionCodeClicked);
  layout->addWidget(nodeFormCaption("&Position code :", this, CB_PosCode), row, 0);
  layout->addWidget(CB_PosCode, row++, 1, 1, 2);

  OP_Knuckle = new QCheckBox("&Knuckle", this);
  OP_Knuckle->setObjectName("OP_Knuckle");
  // The clicked signal comes from the user only; ticking the box from code does not fire it.
  connect(OP_Knuckle, &QCheckBox::clicked, this, &FM_Node::knuckleClicked);
  layout->addWidget(OP_Knuckle, row++, 1, 1, 2);

  auto* intersection = new QGroupBox("Intersection :", this);
  auto* interLayout = new QGridLayout(intersection);
  SS_Inter = new ZqToolbar(intersection);
  SS_Inter->setObjectName("SS_Inter");
  // The order gives the tool numbers that interClicked compares, as with the curve tools.
  const char* interTools[3] = {"y entered", "z entered", "Node"};
  const char* interTips[3] = {"y entered, z computed", "z entered, y computed", "Inter. with existing node"};
  for (int i = 0; i < 3; ++i) {
    SS_Inter->addButton(QString::fromUtf8(interTools[i]));
    NodeStrakeSupport::SetButtonTip(*SS_Inter, i, interTips[i]);
  }
  connect(SS_Inter, &ZqToolbar::buttonClicked, this, &FM_Node::interClicked);
  interLayout->addWidget(SS_Inter, 0, 0, 1, 2);
  LB_Inter = new QLabel("(first node)", intersection);
  LB_Inter->setObjectName("LB_Inter");
  interLayout->addWidget(LB_Inter, 1, 0, 1, 2);

  PIC_Inter = new QWidget(intersection);
  PIC_Inter->setObjectName("PIC_Inter");
  auto* onPlate = new QGridLayout(PIC_Inter);
  onPlate->setContentsMargins(0, 0, 0, 0);
  CB_Ipanel = new QComboBox(PIC_Inter);
  CB_Ipanel->setObjectName("CB_Ipanel");
  CB_Inode = new QComboBox(PIC_Inter);
  CB_Inode->setObjectName("CB_Inode");
  onPlate->addWidget(nodeFormCaption("With Panel :", PIC_Inter, CB_Ipanel), 0, 0);
  onPlate->addWidget(CB_Ipanel, 0, 1);
  onPlate->addWidget(nodeFormCaption("Between nodes :", PIC_Inter, CB_Inode), 1, 0);
  onPlate->addWidget(CB_Inode, 1, 1);
  // This signal also fires when code fills the list or sets its index, which is why both list
  // handlers test the filling flag.
  connect(CB_Ipanel, qOverload<int>(&QComboBox::currentIndexChanged), this, &FM_Node::panelClicked);
  connect(CB_Inode, qOverload<int>(&QComboBox::currentIndexChanged), this, &FM_Node::plateClicked);
  interLayout->addWidget(PIC_Inter, 2, 0, 1, 2);

  PIC_With = new QWidget(intersection);
  PIC_With->setObjectName("PIC_With");
  auto* withNode = new QHBoxLayout(PIC_With);
  withNode->setContentsMargins(0, 0, 0, 0);
  FTX_inode = new ZqInput(PIC_With);
  FTX_inode->setObjectName("FTX_inode");
  FTX_inode->setFormat("0");
  FTX_inode->setWholeNumbers(true);
  // An absolute node number; the form narrows it to the section's nodes.
  FTX_inode->setBounds(0, std::numeric_limits<std::int16_t>::max());
  withNode->addWidget(nodeFormCaption("With Node :", PIC_With, FTX_inode));
  withNode->addWidget(FTX_inode);
  connect(FTX_inode, &ZqInput::changed, this, &FM_Node::GetControls);
  connect(FTX_inode, &ZqInput::enterPressed, this, &FM_Node::boxEnter);
  interLayout->addWidget(PIC_With, 3, 0, 1, 2);
  // Both partner parts start hidden, since a new form has no intersection to describe yet.
  PIC_Inter->hide();
  PIC_With->hide();
  layout->addWidget(intersection, row++, 0, 1, 3);

  // The corrugation form, the rounding wizard and the node menu open from
  // these buttons once they are part of the program; until then a click
  // changes nothing.
  BT_Corr = new QPushButton("&Corrugated data...", this);
  BT_Corr->setObjectName("BT_Corr");
  connect(BT_Corr, &QPushButton::clicked, this, [] { ShowCorrugation(); });
  BT_RoundWizard = new QPushButton("Bilge &Wizard...", this);
  connect(BT_RoundWizard, &QPushButton::clicked, this, [] { ShowRoundWizard(); });
  BT_RoundWizard->setObjectName("BT_RoundWizard");
  BT_Tools = new QPushButton("T&ools...", this);
  BT_Tools->setObjectName("BT_Tools");
  connect(BT_Tools, &QPushButton::clicked, this, [] { KespInMenus::PopUp("ME_Node"); });
  layout->addWidget(BT_Corr, row++, 0, 1, 3);
  layout->addWidget(BT_RoundWizard, row++, 0, 1, 3);
  layout->addWidget(BT_Tools, row++, 0, 1, 3);
  // The empty row below the last button takes up the spare height, which keeps the controls
  // together at the top.
  layout->setRowStretch(row, 1);

  // A form without a parent is not positioned here.
  if (parentWidget())
    MHyperShared::PositionForm(*this);
}

void FM_Node::FillControls()
{
  CtrlPhg::RefreshNodeForm();
}

// Reads the boxes into the node, refreshes, then fills the form again from the record. The order
// matters: refilling before the read would overwrite what the user has just typed.
void FM_Node::GetControls()
{
  CtrlPhg::GetNodeControls();
  Tracing::RefreshAfterEdit();
  CtrlPhg::RefreshNodeForm();
}

// Moves to the previous or next node of the panel and stops at the ends without wrapping: on node
// 5 of 5 the next would be 6, which is rejected, so node 5 stays current. The form and the views
// are refreshed either way.
void FM_Node::nodeStep(int index)
{
  if (PanelRecord* panel = Kespin::currentPanel()) {
    const int next = panel->CurNode + (index == 0 ? -1 : 1);
    if (next >= 1 && next <= usable(panel->Nnode, panel->Nodes))
      panel->CurNode = static_cast<std::int16_t>(next);
  }
  CtrlPhg::RefreshNodeForm();
  Mkespin::RefreshViews();
}

// Enter moves on to the next control, so the values can be typed one after the other.
void FM_Node::boxEnter()
{
  Outils::FocusNextControl(*this);
}

void FM_Node::positionCodeClicked(int index)
{
  // Index -1 means that the list has no choice, so there is no code to store.
  if (Kespin::filling() || index < 0)
    return;
  CtrlPhg::GetNodeControls();
}

void FM_Node::knuckleClicked()
{
  if (Kespin::filling())
    return;
  // Writes the tick into the current node first; the loop below then spreads that stored value to
  // the others.
  CtrlPhg::GetNodeControls();
  const NodeRecord* node = nodeFormCurrentNode();
  if (!node)
    return;
  // Nodes at one point share one knuckle setting.
  SectionRecord& section = Kespin::state().Section;
  // A copy, so the point and the setting compared stay fixed while the loop writes to nodes, the
  // current one among them.
  const NodeRecord current = *node;
  // Runs through the nodes of all panels, since panels that meet have a node each at the shared
  // point. The current node matches itself and simply gets its own value again.
  for (int i = 1; i <= usable(section.NPanels, section.Panels); ++i) {
    PanelRecord& panel = section.Panels[std::size_t(i)];
    for (int k = 1; k <= usable(panel.Nnode, panel.Nodes); ++k) {
      NodeRecord& other = panel.Nodes[std::size_t(k)];
      if (ZqUtil32::IsSamePoint(other.y, other.z, current.y, current.z, section.Tolerance))
        other.Knuc = current.Knuc;
    }
  }
}

void FM_Node::curveClicked(int tool)
{
  // Only the button that is now down counts; the signal of one being released changes nothing.
  if (Kespin::filling() || !SS_Curve->BtnValue(tool))
    return;
  // A tool number that matches none of the four gives FirstNode.
  const std::int32_t curve = tool == ToolLine          ? NodeShape::Straight
                             : tool == ToolTangentArc ? NodeShape::TangentCircle
                             : tool == ToolArc        ? NodeShape::Arc
                             : tool == ToolCorrugated ? NodeShape::Corrugation
                                                      : NodeShape::FirstNode;
  // Saved before the node is looked up and changed, so undo brings back the former shape together
  // with its data.
  NodeStrakeSupport::SaveUndo(983);
  PanelRecord* panel = Kespin::currentPanel();
  NodeRecord* node = nodeFormCurrentNode();
  if (panel && node) {
    const float tolerance = Kespin::state().Section.Tolerance;
    node->Shape.Cur = curve;
    // Drops the data of an earlier corrugation, so a node changed to a line or an arc carries
    // none. The corrugation case below puts in a fresh record.
    node->Shape.Corr.reset();
    if (curve == NodeShape::Corrugation) {
      CorrugationRecord corrugation;
      corrugation.x0 = 0.0f;
      corrugation.h0 = 0.5f;
      corrugation.x1 = 0.1f;
      corrugation.x2 = 0.1f;
      corrugation.h1 = 1.0f;
      corrugation.Ncorr = 5;
      // The count of 5 is set before this call, and the points are sized before the record is
      // copied into the node, so the node receives a complete one.
      GrKesp::SizeCorrugationPoints(corrugation);
      node->Shape.Corr = corrugation;
    } else if (curve == NodeShape::TangentCircle) {
      // The default is worked out from the panel's node list and the node's place in it, after the
      // new curve type has been stored. The arc case does the same for its radius.
      Mkespin::DefaultTangentCircle(panel->Nodes, panel->CurNode, tolerance);
    } else if (curve == NodeShape::Arc) {
      Mkespin::DefaultArcRadius(panel->Nodes, panel->CurNode, tolerance);
    }
  }
  Tracing::RefreshAfterEdit();
  CtrlPhg::RefreshNodeForm();
}

// Starts or removes the intersection of the current node with another part. Pressing a tool only
// sets the mouse mode and a prompt, and the node is left unchanged here; with no tool pressed the
// intersection is cleared at once.
void FM_Node::interClicked(int tool)
{
  if (Kespin::filling())
    return;
  NodeStrakeSupport::SaveUndo(956);
  // A negative result means that no tool is down, so the user has switched the intersection off.
  // Inter becomes 0 and the section is recomputed without it.
  if (NodeStrakeSupport::FirstPressed(*SS_Inter) < 0) {
    if (NodeRecord* node = nodeFormCurrentNode())
      node->Inter = 0;
    Mkespin::RecomputeAndRefresh();
    return;
  }
  // Another tool is down but not this one, so this is only the release of the former choice.
  if (!SS_Inter->BtnValue(tool))
    return;
  // The pick ends with the click on the section view; the next filling of
  // the form enables the toolbar again.
  SS_Inter->setEnabled(false);
  Kespin::State& state = Kespin::state();
  if (tool == ToolYEntered || tool == ToolZEntered) {
    LB_Inter->setText(QString::fromStdString(DLL_GrKesp::GetResString(706)));
    // With y entered the pointer points sideways, along y, and z is computed; with z entered it
    // points up and down and y is computed.
    state.MouseMode = tool == ToolYEntered ? Kespin::MouseIntersectY : Kespin::MouseIntersectZ;
    if (tool == ToolYEntered)
      Mcontrols::SizeWEPointer();
    else
      Mcontrols::SizeNSPointer();
  } else if (tool == ToolNode) {
    LB_Inter->setText(QString::fromStdString(DLL_GrKesp::GetResString(707)));
    state.MouseMode = Kespin::MousePickNode;
    Mcontrols::PickPointer();
  }
}

// Stores the panel that the node intersects with. List entries count from 0 and panels from 1, so
// the third entry gives panel 3.
void FM_Node::panelClicked(int index)
{
  NodeRecord* node = nodeFormCurrentNode();
  if (Kespin::filling() || index < 0 || !node)
    return;
  const int chosen = index + 1;
  // Choosing the same panel again ends here, which avoids an undo step that would change nothing.
  if (chosen == node->Ipan)
    return;
  NodeStrakeSupport::SaveUndo(955);
  // The undo copy leaves the node where it was.
  node = nodeFormCurrentNode();
  node->Ipan = static_cast<std::int16_t>(chosen);
  // The former segment number belonged to the other panel and may not exist in this one, so the
  // choice starts again at 1.
  node->Inod = 1;
  // The former flag is put back instead of plain false, so a filling already under way stays
  // marked. Without the flag, filling CB_Inode would call plateClicked, which could save another
  // undo copy and change Inod.
  const bool before = Kespin::filling();
  Kespin::setFilling(true);
  Mcontrols::FillPlateList(*CB_Inode, Kespin::state().Section, chosen);
  Kespin::setFilling(before);
  Tracing::RefreshAfterEdit();
  CtrlPhg::RefreshNodeForm();
}

// Stores the segment of the partner panel, again as the list index plus 1, and skips the undo copy
// if it is already the one chosen.
void FM_Node::plateClicked(int index)
{
  NodeRecord* node = nodeFormCurrentNode();
  if (Kespin::filling() || index < 0 || !node)
    return;
  const int chosen = index + 1;
  if (chosen == node->Inod)
    return;
  NodeStrakeSupport::SaveUndo(955);
  // Looked up again because SaveUndo ran in between. There is no null test, so this relies on
  // SaveUndo leaving the current panel and node selected.
  node = nodeFormCurrentNode();
  node->Inod = static_cast<std::int16_t>(chosen);
  Tracing::RefreshAfterEdit();
  CtrlPhg::RefreshNodeForm();
}
