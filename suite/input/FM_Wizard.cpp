#include "FM_Wizard.h"

#include "DialogButtons.h"
#include "FIke2_Extent.h"
#include "FIke2_Preview.h"
#include "FiBSD2000.h"
#include "FM_Main.h"
#include "GrKespDraw.h"
#include "GrKesp_Geometry.h"
#include "KespInState.h"
#include "MCompute.h"
#include "Mkespin.h"
#include "NodeStrakeSupport.h"
#include "Nodes.h"
#include "OutilsForms.h"
#include "PictureBoxControl.h"
#include "WinSysColors.h"
#include "ZqInput.h"
#include "ZqUtil32.h"

#include <QEvent>
#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <limits>

namespace {
using MCompute::usable;

// The drawing options of the preview: axes, node numbers and panels as
// lines on the dialog's own colours, the continued part in blue.
ViewOptions previewOptions(const std::string& fontName)
{
  ViewOptions view;
  view.Axis = view.NodeNumbers = view.PanelOutlines = SuiteTrue;
  view.Sizes.FontName = fontName;
  view.Sizes.Axis_FontSize = 15;
  view.Sizes.Node_FontSize = 20;
  view.Sizes.Panel_FontSize = 10;
  view.Sizes.Tracing_Reduction = 45;
  view.Sizes.UnitsPerMetre = 200;
  view.Sizes.Margin = 0.15f;
  view.Colors.Color.assign(28, 0u);
  view.Colors.Color[0] = view.Colors.Color[1] = WinSysColors::GetSysColor(WinSysColors::ButtonFace);
  view.Colors.Color[4] = WinSysColors::GetSysColor(WinSysColors::ButtonShadow);
  view.Colors.Color[3] = view.Colors.Color[6] = WinSysColors::rgb(0, 0, 255);
  return view;
}

NodeRecord newNode(std::int32_t curve, float y, float z)
{
  NodeRecord node;
  node.Shape.Cur = curve;
  node.y = y;
  node.z = z;
  return node;
}
} // namespace

FM_Wizard::FM_Wizard(QWidget* parent) : QDialog(parent)
{
  setObjectName("FM_Wizard");
  setWindowTitle("Round Shape Wizard");
  auto* layout = new QHBoxLayout(this);

  PIC_Section = new PictureBoxControl(this);
  PIC_Section->setObjectName("PIC_Section");
  PIC_Section->setFont(QFont("Arial"));
  PIC_Section->picture().FontName = "Arial";
  PIC_Section->setMinimumSize(320, 280);
  PIC_Section->installEventFilter(this);
  layout->addWidget(PIC_Section, 1);

  auto* grid = new QGridLayout;
  for (std::size_t i = 0; i < FTX_m.size(); ++i) {
    FTX_m[i] = new ZqInput(this);
    FTX_m[i]->setObjectName(QString("FTX_m_%1").arg(i));
    FTX_m[i]->setFormat("0.000");
    connect(FTX_m[i], &ZqInput::changed, this, &FM_Wizard::boxChanged);
    connect(FTX_m[i], &ZqInput::enterPressed, this, [this] { Outils::FocusNextControl(*this); });
  }
  int row = 0;
  const auto pair = [&](const char* caption, ZqInput* yBox, ZqInput* zBox) {
    grid->addWidget(new QLabel(QString::fromUtf8(caption), this), row++, 0, 1, 4);
    grid->addWidget(new QLabel("y :", this), row, 0);
    grid->addWidget(yBox, row, 1);
    grid->addWidget(new QLabel("z :", this), row, 2);
    grid->addWidget(zBox, row++, 3);
  };
  // Coordinates of either sign; a radius greater than 0. The boxes of a
  // pair share their captions: each is named apart.
  for (const int box : {BoxEndY, BoxEndZ, BoxCornerY, BoxCornerZ})
    FTX_m[static_cast<std::size_t>(box)]->setBounds(-std::numeric_limits<float>::max(), std::numeric_limits<float>::max());
  FTX_m[BoxRadius]->setBounds(0.0, std::numeric_limits<float>::max());
  FTX_m[BoxRadius]->setLowerBoundExcluded(true);
  FTX_m[BoxEndY]->setFieldName("End point y");
  FTX_m[BoxEndZ]->setFieldName("End point z");
  FTX_m[BoxCornerY]->setFieldName("Tangent intersection y");
  FTX_m[BoxCornerZ]->setFieldName("Tangent intersection z");
  FTX_m[BoxRadius]->setFieldName("Circle radius");
  pair("End point coordinates :", FTX_m[BoxEndY], FTX_m[BoxEndZ]);
  pair("Tangent intersection :", FTX_m[BoxCornerY], FTX_m[BoxCornerZ]);
  grid->addWidget(new QLabel("Circle radius :", this), row++, 0, 1, 4);
  grid->addWidget(FTX_m[BoxRadius], row++, 1);
  grid->setRowStretch(row++, 1);

  // Enter walks through the boxes: no button answers it for the dialog.
  grid->addLayout(DialogButtons::OkCancelRow(*this, BT_Ok, BT_cancel, DialogButtons::Enter::NextBox, "BT_cancel"), row, 0, 1, 4);
  layout->addLayout(grid);
  connect(BT_Ok, &QPushButton::clicked, this, &FM_Wizard::okClicked);
  connect(BT_cancel, &QPushButton::clicked, this, &FM_Wizard::cancelClicked);

  // The wizard's section: the current panel alone, its nodes computed from
  // their own data only.
  const Kespin::State& state = Kespin::state();
  mySection = state.Section;
  const PanelRecord* current = Kespin::currentPanel();
  mySection.Panels.resize(1);
  mySection.NPanels = 0;
  SuiteList::append(mySection.NPanels, mySection.Panels) = current ? *current : PanelRecord{};
  mySection.CurPanel = 1;
  PanelRecord& panel = mySection.Panels[1];
  for (int n = 1; n <= usable(panel.Nnode, panel.Nodes); ++n)
    panel.Nodes[std::size_t(n)].Inter = 0;
  myBase = usable(panel.Nnode, panel.Nodes);

  const NodeRecord last = myBase >= 1 ? panel.Nodes[std::size_t(myBase)] : NodeRecord{};
  const float w = state.Section.DrawWidth;
  const float sd1 = state.Section.Main.SdX[1], sd2 = state.Section.Main.SdX[2];
  float cornerY = 0.0f, cornerZ = 0.0f, endY = 0.0f, endZ = 0.0f;
  switch (CornerQuadrant(state.Section, last.y, last.z)) {
  case 1: // bottom: along to the centre line, then up
    cornerY = w / 2.0f, cornerZ = last.z, endY = w / 2.0f, endZ = sd1;
    break;
  case 2: // side: down to the bottom, then across
    cornerY = last.y, cornerZ = sd1, endY = 0.0f, endZ = sd2;
    break;
  case 3: // deck
    cornerY = 0.0f, cornerZ = sd2, endY = 0.0f, endZ = 0.0f;
    break;
  default:
    cornerY = last.y, cornerZ = 0.0f, endY = w / 2.0f, endZ = 0.0f;
    break;
  }
  Nodes::AppendNode(mySection, newNode(NodeShape::Straight, 0.0f, 0.0f));
  NodeRecord arc = newNode(NodeShape::TangentCircle, 0.0f, 0.0f);
  arc.Shape.yT = cornerY;
  arc.Shape.zT = cornerZ;
  arc.Shape.R = state.Config.DefaultRadius;
  Nodes::AppendNode(mySection, arc);
  Nodes::AppendNode(mySection, newNode(NodeShape::Straight, endY, endZ));

  Outils::CenterForm(*this);
  RefreshControls();
}

std::int32_t FM_Wizard::CornerQuadrant(const SectionRecord& section, float y, float z)
{
  const bool inboard = y < section.DrawWidth / 4.0f;
  const bool low = z <= section.DrawHeight / 2.0f;
  return low ? (inboard ? 1 : 2) : (inboard ? 4 : 3);
}

NodeRecord& FM_Wizard::node(int offset)
{
  return mySection.Panels[1].Nodes[std::size_t(myBase + offset)];
}

void FM_Wizard::RefreshControls()
{
  const NodeRecord& end = node(3);
  const NodeShape& arc = node(2).Shape;
  FTX_m[BoxEndY]->setValue(end.y);
  FTX_m[BoxEndZ]->setValue(end.z);
  FTX_m[BoxCornerY]->setValue(arc.yT);
  FTX_m[BoxCornerZ]->setValue(arc.zT);
  FTX_m[BoxRadius]->setValue(arc.R);
  repaintPreview();
}

void FM_Wizard::GetControls()
{
  NodeRecord& end = node(3);
  NodeShape& arc = node(2).Shape;
  end.y = static_cast<float>(FTX_m[BoxEndY]->value());
  end.z = static_cast<float>(FTX_m[BoxEndZ]->value());
  arc.yT = static_cast<float>(FTX_m[BoxCornerY]->value());
  arc.zT = static_cast<float>(FTX_m[BoxCornerZ]->value());
  arc.R = static_cast<float>(FTX_m[BoxRadius]->value());
}

void FM_Wizard::boxChanged()
{
  GetControls();
  repaintPreview();
}

void FM_Wizard::repaintPreview()
{
  DrawPreview(mySection, Kespin::state().Bsd, PIC_Section->picture());
  PIC_Section->update();
}

bool FM_Wizard::eventFilter(QObject* watched, QEvent* event)
{
  // A picture of a new size starts white: draw the preview on it again.
  if (watched == PIC_Section && event->type() == QEvent::Resize) {
    const bool handled = QDialog::eventFilter(watched, event);
    repaintPreview();
    return handled;
  }
  return QDialog::eventFilter(watched, event);
}

void FM_Wizard::DrawPreview(SectionRecord& wizardSection, const BsdRecord& bsd, Draw::PictureBox& picture)
{
  if (!picture.surface || !FiBSD2000::IsBsdComplete(bsd) || wizardSection.NPanels < 1)
    return;
  const ViewOptions view = previewOptions(picture.FontName);
  GrKesp::QuickCompute(wizardSection, view);
  PanelRecord& panel = wizardSection.Panels[1];
  const int count = usable(panel.Nnode, panel.Nodes);
  // The base node is the last one before the three new nodes.
  const int base = count - 3;
  for (int n = 1; n <= count; ++n) {
    NodeRecord& node = panel.Nodes[std::size_t(n)];
    const bool continued = n >= base;
    node.Colour = static_cast<std::int32_t>(view.Colors.Color[continued ? 3 : 4]);
    node.CodeColour = static_cast<std::int32_t>(view.Colors.Color[continued ? 6 : 4]);
  }
  FIke2::ComputeSectionExtent(bsd, wizardSection);
  // Room round the section for the node numbers written beside the nodes:
  // fitted edge to edge, the side shell's numbers fell off the picture.
  FIke2::FitPictureWithRoom(picture, wizardSection.DrawWidth, wizardSection.DrawHeight, wizardSection.Main.SymFlag, view,
                            picture.pixelWidth());
  FIke2::SetPictureWindow(picture);
  GrKesp::TraceSection(*picture.surface, wizardSection, view);
}

void FM_Wizard::okClicked()
{
  // A number still being typed counts; a refused one keeps the dialog open.
  if (!ZqInput::commitAll(*this))
    return;
  Kespin::setFilling(true);
  hide();
  GetControls();
  // The nodes as the preview computes them: the tangent points placed.
  GrKesp::QuickCompute(mySection, previewOptions(PIC_Section->picture().FontName));
  NodeStrakeSupport::SaveUndo(976);
  const std::array<bool, 3> appended = NodesToAppend();
  SectionRecord& section = Kespin::state().Section;
  for (int offset = 1; offset <= 3; ++offset)
    if (appended[std::size_t(offset - 1)])
      Nodes::AppendNode(section, node(offset));
  // The full refresh recomputes the arc in the section and clears the busy
  // flag.
  Mkespin::RecomputeAndRefresh();
  accept();
}

std::array<bool, 3> FM_Wizard::NodesToAppend()
{
  std::array<bool, 3> appended{true, true, true};
  // "Already there" is the section's drawing tolerance, the one by which
  // its plates are found to overlap.
  const float tolerance = mySection.Tolerance;
  const auto samePlace = [tolerance](const NodeRecord& a, const NodeRecord& b) {
    return ZqUtil32::Distance(a.y, a.z, b.y, b.z) <= tolerance;
  };
  const NodeRecord& last = node(0);
  const NodeRecord& start = node(1);
  const NodeShape& arc = node(2).Shape;
  // The arc starts from the last node itself when that node stands at its
  // start, is a plain node of this panel alone (the ends of an arc are
  // never tied to another panel), and the line into it is the leg into the
  // corner: the arc then comes out the same, without a plate of no length.
  const PanelRecord* current = Kespin::currentPanel();
  const bool tied = current && myBase <= usable(current->Nnode, current->Nodes) && current->Nodes[std::size_t(myBase)].Inter != 0;
  const bool plain = last.Shape.Cur == NodeShape::Straight || last.Shape.Cur == NodeShape::FirstNode;
  bool legKept = myBase == 1;
  if (myBase > 1) {
    const NodeRecord& before = node(-1);
    legKept = ZqUtil32::IsPointInSegment(before.y, before.z, arc.yT, arc.zT, last.y, last.z, tolerance);
  }
  if (samePlace(last, start) && plain && !tied && legKept)
    appended[0] = false;
  // The arc ends where the end point is: the arc's node is the panel's end,
  // its leg out of the corner the same line through its end.
  if (samePlace(node(2), node(3)))
    appended[2] = false;
  return appended;
}

void FM_Wizard::cancelClicked()
{
  QDialog::reject();
}

void FM_Wizard::reject()
{
  cancelClicked();
}

void ShowRoundWizard()
{
  const PanelRecord* panel = Kespin::currentPanel();
  // There is no last node to continue from.
  if (!panel || usable(panel->Nnode, panel->Nodes) < 1)
    return;
  FM_Wizard wizard(Kespin::windows().main);
  Kespin::showModal(wizard);
}
