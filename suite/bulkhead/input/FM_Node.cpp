/*
 * Shows one node of the current bulkhead's outline and writes the user's edits back to it.
 * RefreshControls copies the node selected by CurNode into the boxes and curve buttons; an edit
 * goes the other way through SaveChanges, which saves the undo state, lets GetControls store the
 * controls and then refreshes everything. Adding, inserting and removing work directly on the
 * outline and on CurNode, without refreshing the form themselves. The nodes are numbered from 1,
 * element 0 of the outline being unused, and CurNode may be 0 until the next refresh.
 */
#include "FM_Node.h"

#include "BhaMethod.h"
#include "BhaProgram.h"
#include "BhaProgramControls.h"
#include "DLL_GrKesp.h"
#include "Outils.h"
#include "OutilsForms.h"
#include "SuiteProgram.h"
#include "WinPrompts.h"
#include "ZqInput.h"
#include "ZqToolbar.h"
#include "ZqUtil32.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <limits>
#include <cmath>
#include <exception>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {
// Every node placed by the editor draws from one generator with a fixed
// seed, so that a session repeats the same places for the same clicks.
std::mt19937& nodeEditorGenerator()
{
  static std::mt19937 generator(20061215u);
  return generator;
}

// A number in [0, 1): the upper 24 bits of a draw, exact in a float.
float nodeEditorRandom()
{
  // The shift leaves a whole number from 0 to 16777215, which is then divided by 2 to the power
  // 24. A draw of 2147483648 becomes 8388608 and gives 0.5; the largest draw stays just below 1.
  return std::ldexp(static_cast<float>(nodeEditorGenerator()() >> 8), -24);
}

float clampNodePlace(float value, float lower, float upper)
{
  if (value < lower)
    return lower;
  if (value > upper)
    return upper;
  return value;
}

// The highest index is also the number of nodes, because element 0 is unused: an outline of 4
// elements has 3 nodes.
int outlineNodeCount(const BulkheadRecord& bulkhead)
{
  return SuiteList::upperBound(bulkhead.Outline);
}

// Gives null when there is no current bulkhead or when CurNode lies outside 1 to the node count,
// so callers must test it. The pointer leads into the outline's vector and must not be kept across
// an insertion, a removal or a resize.
NodeRecord* editedNode()
{
  BulkheadRecord* bulkhead = BhaProgram::currentBulkhead();
  if (!bulkhead)
    return nullptr;
  const int k = bulkhead->CurNode;
  return k >= 1 && k <= outlineNodeCount(*bulkhead) ? &bulkhead->Outline[static_cast<std::size_t>(k)] : nullptr;
}

// Ties each box index to the field it edits, as a reference that GetControls can assign through.
// The radius is the default case, so a box added to the enum needs its own case here or it would
// write to R.
float& nodeBoxField(NodeRecord& node, int box)
{
  switch (box) {
  case FM_Node::BoxY:
    return node.y;
  case FM_Node::BoxZ:
    return node.z;
  case FM_Node::BoxYTan:
    return node.Shape.yT;
  case FM_Node::BoxZTan:
    return node.Shape.zT;
  default:
    return node.Shape.R;
  }
}

// The little drawing of a curve button: a line, a tangent arc between two
// straight pieces, an arc, a corrugation.
QPixmap nodeCurvePicture(int button)
{
  QPixmap picture(24, 24);
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(Qt::black, 2));
  QPainterPath path;
  // Painter coordinates grow downwards, so the line from (3, 21) to (21, 3) rises to the right.
  switch (button) {
  case FM_Node::ButtonLine:
    path.moveTo(3, 21);
    path.lineTo(21, 3);
    break;
  case FM_Node::ButtonTangentArc:
    path.moveTo(3, 21);
    path.lineTo(3, 12);
    path.quadTo(3, 3, 12, 3);
    path.lineTo(21, 3);
    break;
  case FM_Node::ButtonArc:
    path.moveTo(3, 21);
    path.quadTo(3, 3, 21, 3);
    break;
  default:
    path.moveTo(2, 18);
    path.lineTo(7, 6);
    path.lineTo(12, 18);
    path.lineTo(17, 6);
    path.lineTo(22, 18);
    break;
  }
  painter.drawPath(path);
  return picture;
}
} // namespace

// Only builds the controls and their connections; the node's values arrive with RefreshControls.
FM_Node::FM_Node(QWidget* parent) : BhaEditorForm(parent)
{
  setObjectName(QStringLiteral("FM_Node"));
  Tag = QStringLiteral("1");
  auto* layout = new QVBoxLayout(this);

  layout->addWidget(MakeTitle());

  auto* nodeRow = new QHBoxLayout;
  auto* nodeLabel = new QLabel(QStringLiteral("Node :"), this);
  nodeLabel->setObjectName(QStringLiteral("Label1"));
  nodeRow->addWidget(nodeLabel);
  LB_Plate = new QLabel(this);
  LB_Plate->setObjectName(QStringLiteral("LB_Plate"));
  nodeRow->addWidget(LB_Plate, 1);
  // Position 0 steps back and position 1 steps forward; nodeButtonClicked computes its step from
  // this index.
  const char* const arrows[2] = {"<&<", ">>"};
  for (int i = 0; i < 2; ++i) {
    QPushButton*& button = BT_Inode[static_cast<std::size_t>(i)];
    button = new QPushButton(QString::fromLatin1(arrows[i]), this);
    button->setObjectName(QStringLiteral("BT_Inode_%1").arg(i));
    nodeRow->addWidget(button);
    connect(button, &QPushButton::clicked, this, [this, i] { nodeButtonClicked(i); });
  }
  layout->addLayout(nodeRow);

  // Creates a box and files it in FTX_m under its Box value, the same index that nodeBoxField uses
  // to find the stored field.
  auto makeBox = [this](int index) {
    auto* box = new ZqInput(this);
    box->setObjectName(QStringLiteral("FTX_m_%1").arg(index));
    box->setFormat("0.000");
    // Coordinates and the arc's radius are signed (the sign of a radius
    // turns the arc); any number the record holds.
    box->setBounds(-std::numeric_limits<float>::max(), std::numeric_limits<float>::max());
    FTX_m[static_cast<std::size_t>(index)] = box;
    // A value counts as entered when the user leaves the box or presses
    // Enter (the box refuses what is not a number): storing at every
    // keystroke would refresh the box under the typing and reformat a
    // half-typed number.
    connect(box, &ZqInput::changed, this, [this] { SaveChanges(); });
    connect(box, &ZqInput::enterPressed, this, [this] { Outils::FocusNextControl(*this); });
    return box;
  };
  auto addRow = [this](QGridLayout* grid, int row, const char* caption, ZqInput* box) {
    auto* label = new QLabel(QString::fromLatin1(caption), this);
    label->setBuddy(box);
    grid->addWidget(label, row, 0);
    grid->addWidget(box, row, 1);
  };

  auto* position = new QGridLayout;
  addRow(position, 0, "&Y :", makeBox(BoxY));
  addRow(position, 1, "&Z :", makeBox(BoxZ));
  layout->addLayout(position);

  layout->addWidget(new QLabel(QStringLiteral("Curve type :"), this));
  SS_Curve = new ZqToolbar(this);
  SS_Curve->setObjectName(QStringLiteral("SS_Curve"));
  const char* const captions[4] = {"Line", "Tan. arc", "Arc", "Corrugated"};
  const char* const tips[4] = {"Line", "Tang. arc", "Arc", "Corrugated"};
  // The captions must follow the order of CurveButton: the index given by addButton also selects
  // the picture, and the other methods address the buttons by the enum.
  for (int i = 0; i < 4; ++i) {
    const int index = SS_Curve->addButton(QString::fromLatin1(captions[i]));
    SS_Curve->setBtnToolTip(index, QString::fromLatin1(tips[i]));
    if (auto* button = SS_Curve->findChild<QToolButton*>(QStringLiteral("Btn_%1").arg(index))) {
      button->setIcon(QIcon(nodeCurvePicture(index)));
      button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    }
  }
  // RefreshControls presses one button and releases none, so it relies on the group being
  // exclusive.
  SS_Curve->setExclusive(true);
  connect(SS_Curve, &ZqToolbar::buttonClicked, this, &FM_Node::curveClicked);
  layout->addWidget(SS_Curve);

  LB_FirstNode = new QLabel(QStringLiteral("(first node)"), this);
  LB_FirstNode->setObjectName(QStringLiteral("LB_FirstNode"));
  layout->addWidget(LB_FirstNode);

  PAN_Circle = new QGroupBox(QStringLiteral("Circle data"), this);
  PAN_Circle->setObjectName(QStringLiteral("PAN_Circle"));
  auto* circle = new QGridLayout(PAN_Circle);
  // The circle boxes are children of the form, shown inside the panel.
  addRow(circle, 0, "y&Tan :", makeBox(BoxYTan));
  addRow(circle, 1, "zTa&n :", makeBox(BoxZTan));
  addRow(circle, 2, "&R :", makeBox(BoxRadius));
  layout->addWidget(PAN_Circle);
  PAN_Circle->hide();

  layout->addStretch(1);
  resize(320, 420);
}

bool FM_Node::CanRemove()
{
  // A contour whose last node was removed keeps only its unused element:
  // it has no node to remove any more.
  const BulkheadRecord* bulkhead = BhaProgram::currentBulkhead();
  return bulkhead && outlineNodeCount(*bulkhead) >= 1;
}

// A node is inserted before an existing one, so an empty contour can only grow through AddItem.
bool FM_Node::CanInsert()
{
  return CanRemove();
}

void FM_Node::RefreshControls()
{
  BhaRecord& bha = BhaProgram::state().Bha;
  if (bha.CurBulkhead < 1)
    bha.CurBulkhead = 1;
  // While the busy flag is set, curveClicked returns at once, so pressing a curve button from here
  // is not taken for an edit by the user.
  BhaProgram::setBusy(true);
  BulkheadRecord* bulkhead = BhaProgram::currentBulkhead();
  const int count = bulkhead ? outlineNodeCount(*bulkhead) : 0;
  if (count < 1) {
    Outils::EnableControls(*this, false, true);
    LB_Plate->clear();
  } else {
    Outils::EnableControls(*this, true);
    // A selection out of range falls back to the first node. This is also how the 0 left by
    // RemoveItem, after the last node of the contour is erased, becomes a valid selection again.
    if (bulkhead->CurNode < 1 || bulkhead->CurNode > count)
      bulkhead->CurNode = 1;
    const int k = bulkhead->CurNode;
    const NodeRecord& node = bulkhead->Outline[static_cast<std::size_t>(k)];
    // Must follow EnableControls, which enables the whole form. The arrows stop at the ends: on
    // node 1 of 4 only the forward one works, on node 4 only the backward one.
    BT_Inode[0]->setEnabled(k >= 2);
    BT_Inode[1]->setEnabled(k < count);
    LB_Plate->setText(QString::number(k));
    FTX_m[BoxY]->setValue(node.y);
    FTX_m[BoxZ]->setValue(node.z);
    // A type other than the two arcs is shown with the line button pressed; LB_FirstNode gives the
    // type's own name.
    int pressed = ButtonLine;
    if (node.Shape.Cur == NodeShape::TangentCircle)
      pressed = ButtonTangentArc;
    else if (node.Shape.Cur == NodeShape::Arc)
      pressed = ButtonArc;
    SS_Curve->setBtnValue(pressed, true);
    LB_FirstNode->setText(QString::fromStdString(BhaMethod::CurveTypeName(node.Shape.Cur)));
    RefreshCirclePanel();
    FTX_m[BoxYTan]->setValue(node.Shape.yT);
    FTX_m[BoxZTan]->setValue(node.Shape.zT);
    FTX_m[BoxRadius]->setValue(node.Shape.R);
  }
  BhaProgramControls::FocusControl(this, FTX_m[BoxY]);
  BhaProgram::setBusy(false);
}

// Works from the stored curve type, not from the pressed button, which is why curveClicked saves
// before calling it. The panel serves both kinds of arc, but the tangent point can be edited only
// for a tangent arc.
void FM_Node::RefreshCirclePanel()
{
  const NodeRecord* node = editedNode();
  if (!node)
    return;
  const bool arc = node->Shape.Cur == NodeShape::Arc;
  if (arc || node->Shape.Cur == NodeShape::TangentCircle) {
    PAN_Circle->show();
    for (int box : {BoxYTan, BoxZTan}) {
      FTX_m[static_cast<std::size_t>(box)]->show();
      // An arc through a radius has no tangent point to give.
      Outils::EnableCombo(*FTX_m[static_cast<std::size_t>(box)], !arc);
    }
  } else {
    PAN_Circle->hide();
  }
}

// Stores all the boxes that hold a number, not just the one edited, so the form must already be
// showing the node that CurNode selects.
void FM_Node::GetControls()
{
  NodeRecord* node = editedNode();
  if (!node)
    return;
  // A box that holds no number (the emptied tangent point of an arc) keeps
  // the stored value.
  for (int box = BoxY; box < Boxes; ++box) {
    const ZqInput& input = *FTX_m[static_cast<std::size_t>(box)];
    if (input.hasValue())
      nodeBoxField(*node, box) = static_cast<float>(input.value());
  }
  // Tested in this order, as a pressed "Corrugated" alone leaves the type.
  if (SS_Curve->BtnValue(ButtonLine))
    node->Shape.Cur = NodeShape::Straight;
  if (SS_Curve->BtnValue(ButtonTangentArc))
    node->Shape.Cur = NodeShape::TangentCircle;
  if (SS_Curve->BtnValue(ButtonArc))
    node->Shape.Cur = NodeShape::Arc;
}

void FM_Node::SaveChanges()
{
  if (!editedNode())
    return;
  // The undo state must be saved before GetControls overwrites the node, or it would already
  // contain the new values. The test above keeps an edit without a node from adding an undo step.
  BhaProgramControls::SaveUndo("Node data changes");
  GetControls();
  BhaProgramControls::RefreshAll();
}

// Ignores presses made by RefreshControls and clicks that leave the button released, so only a
// newly chosen curve type is stored.
void FM_Node::curveClicked(int index)
{
  if (BhaProgram::busy() || !SS_Curve->BtnValue(index))
    return;
  SaveChanges();
  RefreshCirclePanel();
}

void FM_Node::nodeButtonClicked(int index)
{
  BulkheadRecord* bulkhead = BhaProgram::currentBulkhead();
  if (!bulkhead)
    return;
  // Index 0 gives -1 and index 1 gives +1: from node 3 the buttons lead to 2 or 4. The range is
  // not tested here; the arrows are disabled at the ends, and RefreshControls puts a stray value
  // back to 1.
  bulkhead->CurNode = static_cast<std::int16_t>(bulkhead->CurNode + 2 * index - 1);
  RefreshControls();
  BhaProgramControls::RefreshDrawing();
}

void FM_Node::FindNewNodePlace(const BhaRecord& bha, NodeRecord& node, int after, const HitProbe& probe)
{
  if (after < 1)
    return;
  // The bulkhead is looked up in the arrangement passed in, not in the program's state, so the
  // search works on whichever record the caller supplies. Index 0 counts as no bulkhead.
  const BulkheadRecord* bulkhead = bha.CurBulkhead >= 1 && bha.CurBulkhead < static_cast<int>(bha.Bulkheads.size())
                                       ? &bha.Bulkheads[static_cast<std::size_t>(bha.CurBulkhead)]
                                       : nullptr;
  if (!bulkhead || after > outlineNodeCount(*bulkhead))
    return;
  const NodeRecord& previous = bulkhead->Outline[static_cast<std::size_t>(after)];

  // A step is a twenty-fifth of the breadth, rounded to one decimal: a breadth of 32 gives 1.28,
  // hence 1.3. A breadth of 1 gives 0.04, which rounds to 0 and would leave every try on the same
  // spot, so 0.5 replaces it.
  float step = Outils::RoundTo(bha.FrameBreadth / 25.0f, 1);
  if (Outils::IsZero(step))
    step = 0.5f;
  const float yMax = Outils::RoundTo(bha.FrameBreadth / 2.0f, 2);
  // With SymFlag at 1 both sides of the centreline are open, otherwise only positive y: for a
  // breadth of 32, from -16 to 16 or from 0 to 16.
  const float yMin = bha.SymFlag == 1 ? -yMax : 0.0f;
  const float zMax = Outils::RoundTo(bha.FrameDepth, 2);
  const float tolerance = step / 20.0f;

  const HitProbe hits = probe ? probe : [](const BhaRecord& arrangement, float y, float z, float within) {
    std::int16_t hitBulkhead = 0, index1 = 0, index2 = 0;
    return BhaMethod::HitTest(arrangement, y, z, hitBulkhead, index1, index2, within, BhaProgram::host().state.PickFilter,
                              BhaProgram::currentKind()) != BhaMethod::HitNothing;
  };

  // The first guess lies one step further in both y and z than the previous node: from (4.0, 2.0)
  // with a step of 1.3 it is (5.3, 3.3), held within the drawing's limits.
  float y = clampNodePlace(Outils::RoundTo(previous.y + step, 1), yMin, yMax);
  float z = clampNodePlace(Outils::RoundTo(previous.z + step, 1), 0.0f, zMax);
  int tries = 0;
  bool found = false;
  for (;;) {
    if (!hits(bha, y, z, tolerance)) {
      found = true;
      break;
    }
    // The first guess and up to 100 moves are probed, 101 points in all, before the search gives
    // up.
    if (++tries > 100)
      break;
    // Two separate statements fix the order of the draws, y first and then z, which the repeatable
    // sequence depends on.
    const float r1 = nodeEditorRandom();
    const float r2 = nodeEditorRandom();
    // Each move starts from the last point tried, so the search wanders: y shifts by up to half a
    // step, z by up to a whole one. From (5.3, 3.3) with a step of 1.3, draws of 0.9 and 0.1 give
    // 5.82 and 2.26, rounded to (5.8, 2.3).
    y = clampNodePlace(Outils::RoundTo(y - (0.5f - r1) * step, 1), yMin, yMax);
    z = clampNodePlace(Outils::RoundTo(z - (0.5f - r2) * 2.0f * step, 1), 0.0f, zMax);
  }
  node.y = y;
  node.z = z;
  if (!found && SuiteProgram::state().DebugMode)
    Outils::MsgWarning("Could not find a place for a new node !");
}

void FM_Node::AddItem()
{
  BhaRecord& bha = BhaProgram::state().Bha;
  BulkheadRecord* bulkhead = BhaProgram::currentBulkhead();
  if (!bulkhead)
    return;
  const int n = outlineNodeCount(*bulkhead) + 1;
  NodeRecord node;
  // Called before the outline grows, as it reads the present last node at n - 1. For the first
  // node that index is 0, and the position stays as NodeRecord sets it.
  FindNewNodePlace(bha, node, n - 1);
  // One element more than the nodes, for the unused element 0: a fourth node needs a vector of 5.
  bulkhead->Outline.resize(static_cast<std::size_t>(n) + 1);
  NodeRecord& added = bulkhead->Outline[static_cast<std::size_t>(n)];
  added = node;
  if (n > 1)
    added.Shape.Cur = NodeShape::Straight;
  bulkhead->CurNode = static_cast<std::int16_t>(n);
}

void FM_Node::InsertItem()
{
  BulkheadRecord* bulkhead = BhaProgram::currentBulkhead();
  if (!bulkhead)
    return;
  const int k = bulkhead->CurNode;
  if (k < 1 || k > outlineNodeCount(*bulkhead))
    return;
  std::vector<NodeRecord>& nodes = bulkhead->Outline;
  // The coordinates are copied first, because the insertion shifts the nodes and may move the
  // vector's storage.
  const float y1 = nodes[static_cast<std::size_t>(k)].y;
  const float z1 = nodes[static_cast<std::size_t>(k)].z;
  // The first node has no predecessor, so the origin takes its place: inserting before a first
  // node at (6, 4) puts the new one at (3, 2).
  const float y0 = k > 1 ? nodes[static_cast<std::size_t>(k - 1)].y : 0.0f;
  const float z0 = k > 1 ? nodes[static_cast<std::size_t>(k - 1)].z : 0.0f;
  const std::size_t before = nodes.size();
  bool inserted = false;
  try {
    // Success is judged by the vector having grown by exactly one element; an exception counts as
    // a failure too.
    ZqUtil32::InsertElement(nodes, k);
    inserted = nodes.size() == before + 1;
  } catch (const std::exception&) {
    inserted = false;
  }
  if (!inserted) {
    DLL_GrKesp::ShowErrorRes("InsertElement failed for node ¤", {k});
    return;
  }
  NodeRecord& fresh = nodes[static_cast<std::size_t>(k)];
  // The former node k now sits at k + 1. Copying it whole gives the new node the same curve data
  // before its position is replaced by the midpoint: between (2, 0) and (6, 4) that is (4, 2).
  // CurNode is unchanged and so selects the new node.
  fresh = nodes[static_cast<std::size_t>(k) + 1];
  fresh.y = (y1 + y0) / 2.0f;
  fresh.z = (z1 + z0) / 2.0f;
  // The new node has copied the type of the former first node, which is now second and is reached
  // by a line.
  if (k == 1)
    nodes[2].Shape.Cur = NodeShape::Straight;
}

// Any answer but Yes leaves the outline as it is.
void FM_Node::RemoveItem()
{
  BulkheadRecord* bulkhead = BhaProgram::currentBulkhead();
  if (!bulkhead)
    return;
  const int k = bulkhead->CurNode;
  if (k < 1 || k > outlineNodeCount(*bulkhead))
    return;
  WinPrompts::Message question;
  question.text = "Are you sure to erase node ";
  question.text += std::to_string(k);
  question.text += " ?";
  question.title = BhaProgram::title();
  question.buttons = WinPrompts::Buttons::YesNo;
  question.icon = WinPrompts::Icon::Question;
  if (WinPrompts::message(question) != WinPrompts::Answer::Yes)
    return;
  if (!ZqUtil32::RemoveElement(bulkhead->Outline, k))
    DLL_GrKesp::ShowErrorRes("RemoveElement failed for node ¤", {k});
  const int count = outlineNodeCount(*bulkhead);
  // CurNode normally stays, so the following node takes over the selection: after erasing node 2
  // of 4, the former node 3 is current. After erasing node 4 of 4 nothing follows, and 0 lets
  // RefreshControls go back to node 1.
  if (bulkhead->CurNode > count)
    bulkhead->CurNode = 0;
  // No segment leads to the first node, so whichever node is now in that place takes the FirstNode
  // type. An outline left without nodes does not get here, since CurNode has just become 0.
  if (bulkhead->CurNode == 1)
    bulkhead->Outline[1].Shape.Cur = NodeShape::FirstNode;
}
