#include "FM_Corr.h"

#include "DialogButtons.h"
#include "FM_Main.h"
#include "GrKesp_Geometry.h"
#include "KespInState.h"
#include "MCompute.h"
#include "NodeStrakeSupport.h"
#include "OutilsForms.h"
#include "Tracing_KespIn.h"
#include "ZqInput.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>
#include <limits>

namespace {
using MCompute::usable;

// The current node of the current panel, or null.
NodeRecord* currentNode()
{
  PanelRecord* panel = Kespin::currentPanel();
  if (!panel || panel->CurNode < 1 || panel->CurNode > usable(panel->Nnode, panel->Nodes))
    return nullptr;
  return &panel->Nodes[std::size_t(panel->CurNode)];
}

// The corrugated plate seen edge-on with its dimension arrows; the boxes
// with their labels are placed beside the arrows they name.
class CorrugationSketch : public QWidget
{
public:
  explicit CorrugationSketch(QWidget* parent) : QWidget(parent) { setFixedSize(Width, Height); }

  static constexpr int Width = 590, Height = 250;
  // Levels of the plain run and of the two flanges, and the corners.
  static constexpr int Run = 80, Low = 160, High = 40;
  static constexpr int RunStart = 20, RunEnd = 110, LowStart = 140, LowEnd = 220, HighStart = 260, HighEnd = 340, NextLow = 380,
                       NextLowEnd = 420, H1Arrow = 475;

protected:
  void paintEvent(QPaintEvent*) override
  {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), palette().window());
    p.setPen(QPen(Qt::black, 2));
    const QPoint outline[] = {{RunStart, Run},   {RunEnd, Run},   {LowStart, Low}, {LowEnd, Low},
                              {HighStart, High}, {HighEnd, High}, {NextLow, Low},  {NextLowEnd, Low}};
    p.drawPolyline(outline, int(std::size(outline)));
    for (int dot = 0; dot < 3; ++dot)
      p.drawEllipse(QPoint(NextLowEnd + 12 + 10 * dot, Low), 1, 1);

    p.setPen(QPen(Qt::darkGray, 1, Qt::DashLine));
    p.drawLine(RunEnd, Run, LowStart - 50, Run);   // run level carried to the h0 arrow
    p.drawLine(LowStart, Low, LowStart - 50, Low); // lower flange level
    p.drawLine(LowEnd, Low, LowEnd, Low + 30);     // web ends, down to the x1 and x2 arrows
    p.drawLine(HighStart, High, HighStart, Low + 30);
    p.drawLine(LowStart, Low, LowStart, Low + 30);
    p.drawLine(HighEnd, High, H1Arrow + 10, High);       // upper flange level to the h1 arrow
    p.drawLine(NextLowEnd + 40, Low, H1Arrow + 10, Low); // lower flange level, past the dots
    p.drawLine(NextLow, Low, NextLow + 10, Low);

    p.setPen(QPen(Qt::black, 1));
    arrow(p, {RunStart, Run - 15}, {RunEnd, Run - 15});   // x0
    arrow(p, {LowStart - 40, Run}, {LowStart - 40, Low}); // h0
    arrow(p, {LowStart, Low + 22}, {LowEnd, Low + 22});   // x1
    arrow(p, {LowEnd, Low + 22}, {HighStart, Low + 22});  // x2
    arrow(p, {H1Arrow, High}, {H1Arrow, Low});            // h1
  }

private:
  // A dimension line with a head at each end.
  static void arrow(QPainter& p, QPointF a, QPointF b)
  {
    p.drawLine(a, b);
    const double angle = std::atan2(b.y() - a.y(), b.x() - a.x());
    for (const auto& [tip, direction] : {std::pair{a, angle}, std::pair{b, angle + M_PI}}) {
      const QPointF left = tip + QPointF(std::cos(direction + 0.4), std::sin(direction + 0.4)) * 8.0;
      const QPointF right = tip + QPointF(std::cos(direction - 0.4), std::sin(direction - 0.4)) * 8.0;
      p.drawLine(tip, left);
      p.drawLine(tip, right);
    }
  }
};

// A label and its box side by side at a place of the sketch.
void placeBox(QWidget* sketch, ZqInput* box, const char* caption, int x, int y)
{
  auto* label = new QLabel(QString::fromUtf8(caption), sketch);
  label->setBuddy(box);
  label->setGeometry(x, y, 32, 22);
  box->setParent(sketch);
  box->setGeometry(x + 32, y, 64, 22);
}
} // namespace

FM_Corr::FM_Corr(QWidget* parent) : QDialog(parent)
{
  setObjectName("FM_Corr");
  setWindowTitle("Corrugated data");
  auto* layout = new QVBoxLayout(this);

  PIC_Corr = new CorrugationSketch(this);
  PIC_Corr->setObjectName("PIC_Corr");
  layout->addWidget(PIC_Corr);
  for (std::size_t i = 0; i < FTX_x.size(); ++i) {
    FTX_x[i] = new ZqInput(this);
    FTX_x[i]->setObjectName(QString("FTX_x_%1").arg(i));
    FTX_x[i]->setFormat("0.000");
  }
  for (std::size_t i = 0; i < FTX_h.size(); ++i) {
    FTX_h[i] = new ZqInput(this);
    FTX_h[i]->setObjectName(QString("FTX_h_%1").arg(i));
    FTX_h[i]->setFormat("0.000");
  }
  // The run lengths and heights of a corrugation are never negative.
  for (ZqInput* box : FTX_x)
    box->setBounds(0.0, std::numeric_limits<float>::max());
  for (ZqInput* box : FTX_h)
    box->setBounds(0.0, std::numeric_limits<float>::max());
  using S = CorrugationSketch;
  placeBox(PIC_Corr, FTX_x[0], "x&0 :", S::RunStart, S::Run - 45);
  placeBox(PIC_Corr, FTX_h[0], "&h0 :", 4, (S::Run + S::Low) / 2 - 4);
  placeBox(PIC_Corr, FTX_x[1], "x&1 :", S::LowStart - 40, S::Low + 30);
  placeBox(PIC_Corr, FTX_x[2], "x&2 :", S::LowEnd + 20, S::Low + 56);
  placeBox(PIC_Corr, FTX_h[1], "h1 &:", S::H1Arrow + 8, (S::High + S::Low) / 2 - 11);
  // The tab order follows the form: x0, h0, x1, x2, h1, N.
  setTabOrder(FTX_x[0], FTX_h[0]);
  setTabOrder(FTX_h[0], FTX_x[1]);
  setTabOrder(FTX_x[1], FTX_x[2]);
  setTabOrder(FTX_x[2], FTX_h[1]);

  auto* count = new QHBoxLayout;
  FTX_N = new ZqInput(this);
  FTX_N->setObjectName("FTX_N");
  FTX_N->setFormat("0");
  FTX_N->setBounds(4, 499);
  FTX_N->setWholeNumbers(true);
  FTX_N->setMaximumWidth(64);
  auto* label = new QLabel("&N :", this);
  label->setBuddy(FTX_N);
  count->addWidget(label);
  count->addWidget(FTX_N);
  count->addWidget(new QLabel("N is the total number of segments", this));
  count->addStretch();
  layout->addLayout(count);
  setTabOrder(FTX_h[1], FTX_N);

  // Ok is no default button: Enter in a box does not close the dialog.
  layout->addLayout(DialogButtons::OkCancelRow(*this, BT_Ok, BT_Cancel, DialogButtons::Enter::NextBox));
  connect(BT_Ok, &QPushButton::clicked, this, &FM_Corr::okClicked);
  connect(BT_Cancel, &QPushButton::clicked, this, &FM_Corr::cancelClicked);

  Outils::CenterForm(*this);
  if (const NodeRecord* node = currentNode(); node && node->Shape.Corr) {
    const CorrugationRecord& corr = *node->Shape.Corr;
    FTX_x[0]->setValue(corr.x0);
    FTX_x[1]->setValue(corr.x1);
    FTX_x[2]->setValue(corr.x2);
    FTX_h[0]->setValue(corr.h0);
    FTX_h[1]->setValue(corr.h1);
    FTX_N->setValue(corr.Ncorr);
  }
}

void FM_Corr::StoreCorrugation()
{
  NodeRecord* node = currentNode();
  // Only a corrugated node carries the record the boxes describe.
  if (!node || !node->Shape.Corr)
    return;
  CorrugationRecord& corr = *node->Shape.Corr;
  corr.x0 = static_cast<float>(FTX_x[0]->value());
  corr.x1 = static_cast<float>(FTX_x[1]->value());
  corr.x2 = static_cast<float>(FTX_x[2]->value());
  corr.h0 = static_cast<float>(FTX_h[0]->value());
  corr.h1 = static_cast<float>(FTX_h[1]->value());
  corr.Ncorr = static_cast<std::int16_t>(std::lround(FTX_N->value()));
  // The points already there keep their places.
  GrKesp::SizeCorrugationPoints(corr, true);
}

void FM_Corr::okClicked()
{
  QCoreApplication::processEvents();
  // A number still being typed counts; a refused one keeps the dialog open.
  if (!ZqInput::commitAll(*this))
    return;
  NodeStrakeSupport::SaveUndo(984);
  StoreCorrugation();
  Tracing::RefreshAfterEdit();
  accept();
}

void FM_Corr::cancelClicked()
{
  QDialog::reject();
}

void FM_Corr::reject()
{
  cancelClicked();
}

void ShowCorrugation()
{
  FM_Corr dialog(Kespin::windows().main);
  Kespin::showModal(dialog);
}
