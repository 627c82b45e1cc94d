// The node and strake forms filled from the section and read back into it,
// and the current strake's welding joint placed on a node.
#include "CtrlPhg.h"

#include "DLL_GrKesp.h"
#include "FM_Node.h"
#include "FM_Strake.h"
#include "FiBSD2000.h"
#include "GrKesp_Geometry.h"
#include "KespInState.h"
#include "MCompute.h"
#include "MHyperShared.h"
#include "McontrolsForms.h"
#include "Mkespin.h"
#include "NearestRounding.h"
#include "NodeStrakeSupport.h"
#include "Nodes.h"
#include "OutilsForms.h"
#include "ZqInput.h"
#include "ZqToolbar.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <cmath>
#include <exception>

namespace {
using MCompute::usable;
using NodeStrakeSupport::ShowValue;

// The number a box holds (0 for an emptied one); a text still being typed
// is not yet the box's number.
float nodeBoxNumber(const ZqInput& box)
{
  return static_cast<float>(box.value());
}

// The entry of the strake list: its absolute number, at least 3 wide, " - ",
// its thickness, at least 5 wide.
QString strakeListEntry(const StrakeRecord& strake)
{
  // Both parts are padded on the right, so the text stays left-aligned: strake 7 gives "7", two
  // spaces and then " - ", while a number of three or more digits gets no padding.
  std::string entry = std::to_string(strake.AbsNo);
  if (entry.size() < 3)
    entry.append(3 - entry.size(), ' ');
  entry += " - ";
  std::string thickness;
  {
    // The inner block confines the rounding object to this one formatting call; it is gone before
    // the entry is put together.
    const NearestRounding nearest;
    thickness = MHyperShared::FormatValue(strake.Th);
  }
  if (thickness.size() < 5)
    thickness.append(5 - thickness.size(), ' ');
  entry += thickness;
  return QString::fromStdString(entry);
}

// Runs one step of reading the node form back; a step that fails is
// skipped and the next one runs.
template <class Step> void skipNodeStepOnFailure(Step step)
{
  // Only exceptions derived from std::exception are swallowed. A step that throws before its
  // assignment leaves the field at its old value.
  try {
    step();
  } catch (const std::exception&) {
  }
}

// Node n counts from 1, as do the elements of panel.Nodes. Whether Y and Z can be edited is
// settled in passes: the intersection kind sets both boxes first, then the tangent circle rules
// further down only disable. Run earlier, those rules would be undone by the intersection switch.
void fillNodeForm(FM_Node& form, SectionRecord& section, const PanelRecord& panel, int n)
{
  const NodeRecord node = FIke2::GetNode(section, {section.CurPanel, static_cast<std::int16_t>(n)});
  const int count = usable(panel.Nnode, panel.Nodes);
  using Box = FM_Node::Box;

  // The plate number is one less than the node's: node 5 shows plate 4 and the first node shows 0.
  form.LB_Plate->setText(QString::number(n - 1));
  form.BT_Inode[1]->setEnabled(n < count);
  // The wizard button takes the opposite state of the next-node button, so it is offered on the
  // panel's last node.
  form.BT_RoundWizard->setEnabled(!form.BT_Inode[1]->isEnabled());
  form.BT_Inode[0]->setEnabled(n > 1);

  // A number stored in the node wins; without one, the number is worked out from the panel and
  // node it refers to.
  if (node.Absn > 0)
    form.LB_Node->setText(QString::number(node.Absn));
  else if (node.Ipan != 0)
    form.LB_Node->setText(QString::number(GrKesp::Absnode(section.Panels, section.NPanels, node.Ipan, node.Inod)));

  ShowValue(*form.FTX_m[Box::BoxY], node.y);
  ShowValue(*form.FTX_m[Box::BoxZ], node.z);

  // The first node carries no position code, so its combo has no selection and is disabled below.
  if (n > 1)
    Outils::SelectItemData(*form.CB_PosCode, node.PCod);
  else
    Outils::SetListIndex(*form.CB_PosCode, -1);
  form.OP_Knuckle->setChecked(node.Knuc != 0);
  Outils::EnableCombo(*form.CB_PosCode, n != 1);

  // Kind 0 leaves both coordinates open, kind 1 locks Z, kind 2 locks Y, and kind 3 locks both
  // because the point comes from the node whose number is typed in FTX_inode.
  switch (node.Inter) {
  case 0:
  case 1:
  case 2:
    form.FTX_m[Box::BoxY]->setEnabled(node.Inter != 2);
    form.FTX_m[Box::BoxZ]->setEnabled(node.Inter != 1);
    form.FTX_inode->hide();
    form.PIC_With->hide();
    form.PIC_Inter->setVisible(node.Inter != 0);
    break;
  case 3:
    form.FTX_m[Box::BoxY]->setEnabled(false);
    form.FTX_m[Box::BoxZ]->setEnabled(false);
    form.FTX_inode->show();
    form.PIC_With->show();
    form.PIC_Inter->hide();
    break;
  default:
    break;
  }

  ZqToolbar& curve = *form.SS_Curve;
  // All buttons are released before one is pressed, so the previous node's curve does not stay
  // down. A first node ends with none pressed, which GetNodeControls reads back as FirstNode.
  NodeStrakeSupport::ReleaseButtons(curve);
  for (int i = 0; i < curve.Btns(); ++i)
    curve.setBtnEnabled(i, n != 1);
  auto pressCurve = [&](int tool) {
    curve.setBtnValue(tool, true);
    form.LB_FirstNode->setText(QString::fromStdString(NodeStrakeSupport::ButtonTip(curve, tool)));
  };
  switch (node.Shape.Cur) {
  case NodeShape::FirstNode:
    form.LB_FirstNode->setText("First node");
    break;
  case NodeShape::Straight:
    pressCurve(FM_Node::ToolLine);
    break;
  case NodeShape::Arc:
    pressCurve(FM_Node::ToolArc);
    break;
  case NodeShape::TangentCircle:
    curve.setBtnValue(FM_Node::ToolTangentArc, true);
    form.LB_FirstNode->setText("Tang. circle");
    break;
  case NodeShape::Corrugation:
    pressCurve(FM_Node::ToolCorrugated);
    break;
  default:
    break;
  }

  ZqToolbar& inter = *form.SS_Inter;
  inter.setEnabled(true);
  NodeStrakeSupport::ReleaseButtons(inter);
  form.LB_Inter->setText("None");
  // Kinds count from 1 and buttons from 0, so kind 2 presses button 1; GetNodeControls adds the 1
  // back. The test against Btns() keeps the index inside the toolbar.
  if (node.Inter >= 1 && node.Inter <= inter.Btns()) {
    inter.setBtnValue(node.Inter - 1, true);
    form.LB_Inter->setText(QString::fromStdString(NodeStrakeSupport::ButtonTip(inter, node.Inter - 1)));
  }
  for (int i = 0; i < inter.Btns(); ++i)
    inter.setBtnEnabled(i, node.Shape.Cur != NodeShape::TangentCircle);

  // Kinds 1 and 2 refer to a plate of a panel, and the plate list is filled for node.Ipan. List
  // rows count from 0, so panel 3 is row 2.
  if (node.Inter == 1 || node.Inter == 2) {
    Mcontrols::FillPanelList(*form.CB_Ipanel, section);
    Outils::SetListIndex(*form.CB_Ipanel, node.Ipan - 1);
    Mcontrols::FillPlateList(*form.CB_Inode, section, node.Ipan);
    Outils::SetListIndex(*form.CB_Inode, node.Inod - 1);
  } else if (node.Inter == 3) {
    // The upper bound depends on the section, so it is set before the number is shown. That number
    // is the referenced node's, not this node's own.
    form.FTX_inode->setBounds(0, Nodes::MaxAbsNode(section));
    ShowValue(*form.FTX_inode, FIke2::GetNode(section, {node.Ipan, node.Inod}).Absn);
  }

  const std::int32_t shape = node.Shape.Cur;
  const bool tangent = shape == NodeShape::TangentCircle;
  // The radius serves both arcs and tangent circles; the tangent point belongs to tangent circles
  // alone.
  const bool radius = tangent || shape == NodeShape::Arc;
  form.FTX_m[Box::BoxYTan]->setVisible(tangent);
  form.FTX_m[Box::BoxZTan]->setVisible(tangent);
  form.LB_yTan->setVisible(tangent);
  form.LB_zTan->setVisible(tangent);
  form.FTX_m[Box::BoxR]->setVisible(radius);
  form.LB_R->setVisible(radius);
  form.BT_Corr->setVisible(shape == NodeShape::Corrugation);
  if (radius)
    ShowValue(*form.FTX_m[Box::BoxR], node.Shape.R);
  if (tangent) {
    ShowValue(*form.FTX_m[Box::BoxYTan], node.Shape.yT);
    ShowValue(*form.FTX_m[Box::BoxZTan], node.Shape.zT);
    // A tangent circle's point follows from its neighbours, except at the
    // panel's end.
    if (n != count) {
      form.FTX_m[Box::BoxY]->setEnabled(false);
      form.FTX_m[Box::BoxZ]->setEnabled(false);
    }
  }

  // The node before a tangent circle is locked too, along with its intersection buttons. With five
  // nodes and a tangent circle at node 4, node 3 is locked; node 1 stays editable even when node 2
  // is a tangent circle. Testing n < count first also keeps the index n + 1 within the panel's
  // nodes.
  if (n < count && n != 1 && panel.Nodes[std::size_t(n + 1)].Shape.Cur == NodeShape::TangentCircle) {
    form.FTX_m[Box::BoxY]->setEnabled(false);
    form.FTX_m[Box::BoxZ]->setEnabled(false);
    for (int i = 0; i < inter.Btns(); ++i)
      inter.setBtnEnabled(i, false);
  }
}

// The first entry of the material combo: the default material of strake s
// of the current panel, the one its zone gives it.
QString defaultMaterialEntry(const SectionRecord& section, const BsdRecord& bsd, int s)
{
  const int byDefault = MCompute::DefaultStrakeMaterial(section, section.CurPanel, static_cast<std::int16_t>(s));
  return QString::fromStdString("(def : " + FiBSD2000::GetMaterialName(byDefault, bsd) + ")");
}

// The material combo: the strake's default material, then every material
// of the basic ship data.
void fillStrakeMaterials(FM_Strake& form, const SectionRecord& section, const BsdRecord& bsd, int s)
{
  // The default goes in first so that an entry's index equals the material number: with 3
  // materials there are 4 entries, and material 2 is at index 2. RefreshStrakeForm selects by that
  // number, so the order must hold.
  form.CB_Mat->clear();
  form.CB_Mat->addItem(defaultMaterialEntry(section, bsd, s));
  for (int m = 1; m <= bsd.SdN[9]; ++m)
    form.CB_Mat->addItem(QString::fromStdString(FiBSD2000::GetMaterialName(m, bsd)));
}
} // namespace

namespace CtrlPhg {
// Fills the form only in select mode and for the node kind; in other states it is left as it
// stands.
void RefreshNodeForm()
{
  Kespin::State& state = Kespin::state();
  FM_Node* form = Kespin::windows().node;
  if (!form || state.MouseMode != Kespin::MouseSelect || state.ObjectKind != Kespin::KindNodes)
    return;
  const PanelRecord* panel = Kespin::currentPanel();
  if (!panel)
    return;
  // An empty panel is reported by its number before the busy flag is set, so this return has
  // nothing to clear.
  if (usable(panel->Nnode, panel->Nodes) == 0) {
    DLL_GrKesp::ShowErrorRes(1026, {int(state.Section.CurPanel)});
    return;
  }
  // The flag marks the changes made to the controls as filling. It is cleared on the way out, so a
  // caller that needs it longer sets it again, as RefreshObjectForm does.
  Kespin::setFilling(true);
  fillNodeForm(*form, state.Section, *panel, panel->CurNode);
  Kespin::setFilling(false);
}

void GetNodeControls()
{
  // The undo copy is taken before any field is written, and the panel is looked up only
  // afterwards.
  NodeStrakeSupport::SaveUndo(979);
  FM_Node* form = Kespin::windows().node;
  PanelRecord* panel = Kespin::currentPanel();
  if (!form || !panel || panel->CurNode < 1 || panel->CurNode > usable(panel->Nnode, panel->Nodes))
    return;
  NodeRecord& node = panel->Nodes[std::size_t(panel->CurNode)];
  using Box = FM_Node::Box;

  skipNodeStepOnFailure([&] { node.y = nodeBoxNumber(*form->FTX_m[Box::BoxY]); });
  skipNodeStepOnFailure([&] { node.z = nodeBoxNumber(*form->FTX_m[Box::BoxZ]); });
  skipNodeStepOnFailure([&] {
    // The order follows the toolbar's buttons and must agree with the tool constants fillNodeForm
    // presses: button 1 is the tangent circle, button 2 the arc.
    static constexpr std::int32_t curves[4] = {NodeShape::Straight, NodeShape::TangentCircle, NodeShape::Arc, NodeShape::Corrugation};
    const int pressed = NodeStrakeSupport::FirstPressed(*form->SS_Curve);
    node.Shape.Cur = pressed >= 0 && pressed < 4 ? curves[pressed] : NodeShape::FirstNode;
  });
  // Corrugation data exists only while the shape is a corrugation. This step needs the shape read
  // just before: leaving the shape drops the points, staying keeps them, and entering it creates
  // and sizes them.
  skipNodeStepOnFailure([&] {
    if (node.Shape.Cur != NodeShape::Corrugation)
      node.Shape.Corr.reset();
    else if (!node.Shape.Corr)
      GrKesp::SizeCorrugationPoints(node.Shape.Corr.emplace());
  });
  skipNodeStepOnFailure([&] { node.PCod = static_cast<std::int32_t>(Outils::GetSelectedItemData(*form->CB_PosCode).value_or(0)); });
  skipNodeStepOnFailure([&] { node.Knuc = form->OP_Knuckle->isChecked() ? SuiteTrue : SuiteFalse; });
  skipNodeStepOnFailure([&] { node.Shape.R = nodeBoxNumber(*form->FTX_m[Box::BoxR]); });
  skipNodeStepOnFailure([&] { node.Shape.yT = nodeBoxNumber(*form->FTX_m[Box::BoxYTan]); });
  skipNodeStepOnFailure([&] { node.Shape.zT = nodeBoxNumber(*form->FTX_m[Box::BoxZTan]); });
  skipNodeStepOnFailure([&] {
    const int pressed = NodeStrakeSupport::FirstPressed(*form->SS_Inter);
    node.Inter = pressed >= 0 && pressed < 3 ? pressed + 1 : 0;
  });
  // For the other kinds the panel and node reference is left untouched here.
  if (node.Inter != 3)
    return;
  skipNodeStepOnFailure([&] {
    NodeRef found;
    // The typed number is rounded to the nearest whole, 12.6 to 13, and resolved to a panel and
    // node. The old reference is replaced only when both are found; otherwise the error is shown
    // and the node falls back to no intersection.
    MCompute::RelNode(static_cast<std::int16_t>(std::lround(form->FTX_inode->value())), found, Kespin::state().Section);
    if (found.Ipan != 0 && found.Inod != 0) {
      node.Ipan = found.Ipan;
      node.Inod = found.Inod;
    } else {
      DLL_GrKesp::ShowErrorRes(1028);
      node.Inter = 0;
    }
  });
}

void RefreshStrakeForm(bool refillList)
{
  Kespin::State& state = Kespin::state();
  FM_Strake* form = Kespin::windows().strake;
  if (!form || state.ObjectKind != Kespin::KindStrakes)
    return;
  PanelRecord* panel = Kespin::currentPanel();
  Kespin::setFilling(true);
  // A missing panel and a panel without strakes are handled alike: the form is disabled.
  const int count = panel ? usable(panel->NStrake, panel->Strakes) : 0;
  if (count == 0) {
    Outils::EnableControls(*form, false);
    Kespin::setFilling(false);
    return;
  }
  // An out-of-range current strake is corrected in the section itself, not just for display.
  if (panel->CurStrake < 1 || panel->CurStrake > count)
    panel->CurStrake = 1;
  const int s = panel->CurStrake;
  const StrakeRecord& strake = panel->Strakes[std::size_t(s)];
  using Box = FM_Strake::Box;

  ShowValue(*form->FTX_m[Box::BoxHoleLocation], strake.HLoc);
  ShowValue(*form->FTX_m[Box::BoxHoleBreadth], strake.HBr);
  ShowValue(*form->FTX_m[Box::BoxWidth], strake.Wid);
  ShowValue(*form->FTX_m[Box::BoxThickness], strake.Th);

  const int materials = state.Bsd.SdN[9];
  if (refillList)
    fillStrakeMaterials(*form, state.Section, state.Bsd, s);
  else if (form->CB_Mat->count() > 0)
    // Another strake of the list chosen: its own default, not the last one's.
    form->CB_Mat->setItemText(0, defaultMaterialEntry(state.Section, state.Bsd, s));
  // A material number that names no entry is shown as it stands and told,
  // never changed by a filling: saving the section keeps it.
  while (form->CB_Mat->count() > materials + 1)
    form->CB_Mat->removeItem(form->CB_Mat->count() - 1);
  // Material 0 is the default entry. With 3 materials, number 7 gets a fifth entry "7 ?", which is
  // selected; the trimming loop above removes it at the next filling, so that index and number
  // agree again.
  if (strake.Material < 0 || strake.Material > materials) {
    form->CB_Mat->addItem(QString("%1 ?").arg(strake.Material));
    Outils::SetListIndex(*form->CB_Mat, form->CB_Mat->count() - 1);
    MHyperShared::TraceMessage("Strake ¤, panel ¤ : material ¤ is not in the basic ship data",
                               {int(strake.AbsNo), panel->Name, int(strake.Material)});
  } else {
    Outils::SetListIndex(*form->CB_Mat, strake.Material);
  }

  // Any other value of Cot gives -1 and leaves the buttons as they are.
  const int button = strake.Cot == 4 ? FM_Strake::AlongCurve : strake.Cot == 1 ? FM_Strake::YOffset : strake.Cot == 2 ? FM_Strake::ZOffset : -1;
  if (button >= 0)
    for (int b = 0; b < form->SS_Cotation->Btns(); ++b)
      form->SS_Cotation->setBtnValue(b, b == button);

  if (refillList) {
    form->LI_Strake->clear();
    for (int k = 1; k <= count; ++k)
      form->LI_Strake->addItem(strakeListEntry(panel->Strakes[std::size_t(k)]));
  }
  Outils::SetListIndex(*form->LI_Strake, s - 1);

  // Enabling the whole form comes first, because it would override the two exceptions below: the
  // last strake has no next strake to meet, so its width is not entered or chosen.
  Outils::EnableControls(*form, true);
  form->FTX_m[Box::BoxWidth]->setEnabled(s < count);
  form->BT_Choose->setEnabled(s < count);
  // Pending events are handled while the flag is still set, so they count as part of the filling.
  QCoreApplication::processEvents();
  Kespin::setFilling(false);
}

// Reads back the two dimensions and the two hole values only; it takes no undo copy and does not
// recompute the strakes.
void GetStrakeControls()
{
  FM_Strake* form = Kespin::windows().strake;
  PanelRecord* panel = Kespin::currentPanel();
  if (!form || !panel || panel->CurStrake < 1 || panel->CurStrake > usable(panel->NStrake, panel->Strakes))
    return;
  StrakeRecord& strake = panel->Strakes[std::size_t(panel->CurStrake)];
  using Box = FM_Strake::Box;
  strake.Wid = static_cast<float>(form->FTX_m[Box::BoxWidth]->value());
  strake.Th = static_cast<float>(form->FTX_m[Box::BoxThickness]->value());
  strake.HLoc = static_cast<float>(form->FTX_m[Box::BoxHoleLocation]->value());
  strake.HBr = static_cast<float>(form->FTX_m[Box::BoxHoleBreadth]->value());
}

// Finds where the node's point lies along the current panel, turns that into the current strake's
// width, then recomputes and redraws. A zero panel or node number means no node and changes
// nothing.
void StrakeOnNode(const NodeRef& node)
{
  SectionRecord& section = Kespin::state().Section;
  PanelRecord* panel = Kespin::currentPanel();
  if (!panel || panel->CurStrake < 1 || panel->CurStrake > usable(panel->NStrake, panel->Strakes) || node.Ipan == 0 || node.Inod == 0)
    return;
  const NodeRecord point = FIke2::GetNode(section, node);
  float s = 0.0f;
  std::int16_t piece = 0;
  // A point that cannot be located on the panel is traced and ends the call before an undo copy is
  // made.
  if (usable(panel->Nnode, panel->Nodes) < 1 || !GrKesp::YZToS(*panel, point.y, point.z, s, &piece, section.Tolerance)) {
    MHyperShared::TraceMessage(1035, {int(node.Inod), int(node.Ipan)});
    return;
  }
  NodeStrakeSupport::SaveUndo(978);
  // The panel is fetched again so that no pointer from before the undo copy is used for writing.
  panel = Kespin::currentPanel();
  const int k = panel->CurStrake;
  if (const std::optional<float> width = NodeStrakeSupport::WidthToPoint(*panel, k, point.y, point.z, s))
    panel->Strakes[std::size_t(k)].Wid = *width;
  // The strakes are recomputed before the views and the form are refreshed, so both show the new
  // result even when no width was returned.
  MCompute::ComputeStrakes(section.Panels, section.CurPanel, section.Tolerance);
  Mkespin::RefreshViews();
  // The list can be kept, since its entries show number and thickness but not width.
  RefreshStrakeForm(false);
}
} // namespace CtrlPhg
