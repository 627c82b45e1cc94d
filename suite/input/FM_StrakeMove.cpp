/*
 * Ends the current strake at a point the user gives as a node, a measure and a signed distance.
 * The boxes are read by target, which finds the point on the current panel through FindPanelCut or
 * through the conversions along the curve. okClicked then has NodeStrakeSupport::WidthToPoint turn
 * that point into a width, stores it, recomputes the strakes and redraws. The undo step is saved
 * only once the point is found, and before the record changes.
 */
#include "FM_StrakeMove.h"

#include "CtrlPhg.h"
#include "DLL_GrKesp.h"
#include "DialogButtons.h"
#include "FM_Main.h"
#include "GrKesp_Geometry.h"
#include "KespInState.h"
#include "MCompute.h"
#include "Mkespin.h"
#include "NodeStrakeSupport.h"
#include "OutilsForms.h"
#include "ZqInput.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>
#include <limits>

namespace {
using MCompute::usable;
}

FM_StrakeMove::FM_StrakeMove(QWidget* parent) : QDialog(parent)
{
  setObjectName("FM_StrakeMove");
  auto* layout = new QVBoxLayout(this);
  auto* grid = new QGridLayout;

  CB_Cot = new QComboBox(this);
  CB_Cot->setObjectName("CB_Cot");
  // Each entry carries its GrKesp measure as item data, and target switches on that data, so the
  // order of the entries can change freely.
  for (const auto& [text, measure] : {std::pair{313, GrKesp::ByY}, std::pair{314, GrKesp::ByZ}, std::pair{315, GrKesp::ByS}})
    CB_Cot->addItem(QString::fromStdString(DLL_GrKesp::GetResString(text)), int(measure));
  CB_Cot->setCurrentIndex(0);

  FTX_inode = new ZqInput(this);
  FTX_inode->setObjectName("FTX_inode");
  FTX_inode->setFormat("0");
  FTX_inode->setBounds(1, 999);
  FTX_inode->setWholeNumbers(true);
  FTX_inode->setValue(1);

  FTX_m = new ZqInput(this);
  FTX_m->setObjectName("FTX_m");
  FTX_m->setFormat("0.000");
  // Signed: the strake ends that far before or after the node.
  FTX_m->setBounds(-std::numeric_limits<float>::max(), std::numeric_limits<float>::max());
  FTX_m->setValue(0);

  const std::pair<const char*, QWidget*> rows[] = {{"&Cotation :", CB_Cot}, {"&From Node :", FTX_inode}, {"Signed &Value :", FTX_m}};
  int row = 0;
  for (const auto& [caption, control] : rows) {
    auto* label = new QLabel(QString::fromUtf8(caption), this);
    label->setBuddy(control);
    grid->addWidget(label, row, 0);
    grid->addWidget(control, row++, 1);
  }
  grid->addWidget(new QLabel("m", this), 2, 2);
  layout->addLayout(grid);

  layout->addLayout(DialogButtons::OkCancelRow(*this, BT_Ok, BT_Cancel, DialogButtons::Enter::Ok));
  connect(BT_Ok, &QPushButton::clicked, this, &FM_StrakeMove::okClicked);
  connect(BT_Cancel, &QPushButton::clicked, this, &FM_StrakeMove::cancelClicked);

  Outils::CenterForm(*this);
}

// Pieces are tried from 1 to count - 1, so four nodes give pieces 1, 2 and 3, and fewer than two
// nodes give false. The first piece cut decides: if YZToS then fails, no later piece is tried.
bool FM_StrakeMove::FindPanelCut(const PanelRecord& panel, int axis, float& y, float& z, float& s, float tolerance)
{
  const int count = usable(panel.Nnode, panel.Nodes);
  for (int k = 1; k < count; ++k)
    if (GrKesp::PanelInterpole(panel, static_cast<std::int16_t>(k), axis, y, z, tolerance))
      return GrKesp::YZToS(panel, y, z, s, nullptr, tolerance);
  return false;
}

// Needs a current panel, which is dereferenced unchecked here; okClicked tests it first.
bool FM_StrakeMove::target(float& y, float& z, float& s) const
{
  const SectionRecord& section = Kespin::state().Section;
  const PanelRecord& panel = *Kespin::currentPanel();
  NodeRef ref;
  MCompute::RelNode(static_cast<std::int16_t>(std::lround(FTX_inode->value())), ref, section);
  // A zero panel or node number means that the typed number names no node.
  if (ref.Ipan == 0 || ref.Inod == 0)
    return false;
  const NodeRecord node = FIke2::GetNode(section, ref);
  const float v = static_cast<float>(FTX_m->value());
  y = z = s = 0.0f;
  switch (CB_Cot->currentData().toInt()) {
  // A node at Y = 2.0 with the value -0.5 looks for the cut at Y = 1.5.
  case GrKesp::ByY:
    y = node.y + v;
    return FindPanelCut(panel, 1, y, z, s, section.Tolerance);
  case GrKesp::ByZ:
    z = node.z + v;
    return FindPanelCut(panel, 2, y, z, s, section.Tolerance);
  // The node's own abscissa comes first, then the distance is added: 3.2 with -0.7 gives 2.5.
  case GrKesp::ByS: {
    float s0 = 0.0f;
    if (!GrKesp::YZToS(panel, node.y, node.z, s0, nullptr, section.Tolerance))
      return false;
    s = s0 + v;
    return GrKesp::SToYZ(panel, s, y, z, nullptr, section.Tolerance);
  }
  default:
    return false;
  }
}

void FM_StrakeMove::okClicked()
{
  // A number still being typed counts; a refused one keeps the dialog open.
  if (!ZqInput::commitAll(*this))
    return;
  const PanelRecord* panel = Kespin::currentPanel();
  float y = 0.0f, z = 0.0f, s = 0.0f;
  // The call of target stands last because the tests before it guarantee the panel it
  // dereferences.
  if (panel && panel->CurStrake >= 1 && panel->CurStrake <= usable(panel->NStrake, panel->Strakes) &&
      usable(panel->Nnode, panel->Nodes) >= 1 && target(y, z, s)) {
    NodeStrakeSupport::SaveUndo(978);
    SectionRecord& section = Kespin::state().Section;
    PanelRecord& current = *Kespin::currentPanel();
    const int k = current.CurStrake;
    // An empty result leaves the stored width as it is.
    if (const std::optional<float> width = NodeStrakeSupport::WidthToPoint(current, k, y, z, s))
      current.Strakes[std::size_t(k)].Wid = *width;
    MCompute::ComputeStrakes(section.Panels, section.CurPanel, section.Tolerance);
    Mkespin::RefreshViews();
    CtrlPhg::RefreshStrakeForm(false);
  }
  Mkespin::RefreshViews();
  accept();
}

void FM_StrakeMove::cancelClicked()
{
  // The redraw removes the marking of the nodes made for the pick.
  Mkespin::RefreshViews();
  // The base class is named because a plain reject() would call the override below and recurse
  // without end.
  QDialog::reject();
}

// Qt closes a dialog through reject on Escape, so that route gets the same redraw as the Cancel
// button.
void FM_StrakeMove::reject()
{
  cancelClicked();
}

void ShowStrakeMove(const QString& caption)
{
  FM_StrakeMove dialog(Kespin::windows().main);
  dialog.setWindowTitle(caption);
  Kespin::showModal(dialog);
}
