#include "Graph_UltimateStrength.h"

#include "NearestRounding.h"
#include "SM.h"
#include "SM_Tech_Section.h"
#include "SM_Tech_SectionResults.h"
#include "TextException.h"

#include <QMouseEvent>
#include <qwt_legend.h>
#include <qwt_plot.h>
#include <qwt_plot_curve.h>
#include <qwt_plot_grid.h>
#include <qwt_plot_marker.h>
#include <qwt_symbol.h>

namespace {
QwtPlotCurve* curve(QwtPlot* plot, const QString& title, const QColor& colour, int yAxis)
{
  auto* c = new QwtPlotCurve(QwtText(title));
  c->setPen(QPen(colour, 0, Qt::SolidLine));
  c->setSymbol(new QwtSymbol(QwtSymbol::Ellipse, QBrush(colour), QPen(colour), QSize(3, 3)));
  c->setAxes(QwtPlot::xBottom, yAxis);
  c->attach(plot);
  return c;
}

QwtPlotMarker* line(QwtPlot* plot, const QString& label, QwtPlotMarker::LineStyle style, int axis, const QPen& pen)
{
  auto* m = new QwtPlotMarker();
  m->setLabel(QwtText(label));
  m->setLineStyle(style);
  if (style == QwtPlotMarker::HLine)
    m->setYAxis(axis);
  m->setLinePen(pen);
  m->attach(plot);
  return m;
}

// A moment marker: a dash-dot line at the moment with its label.
QwtPlotMarker* momentMarker(QwtPlot* plot, const QString& label, Qt::Alignment alignment, const QColor& colour, double x, double y)
{
  QwtText text(label);
  text.setFont(QFont("Arial", 10));
  text.setColor(Qt::white);
  auto* m = new QwtPlotMarker();
  m->setLabel(text);
  m->setLineStyle(QwtPlotMarker::HLine);
  m->setYAxis(QwtPlot::yLeft);
  m->setLabelAlignment(alignment);
  m->setLinePen(QPen(colour, 0, Qt::DashDotLine));
  m->setValue(x, y);
  m->attach(plot);
  return m;
}

QString withValue(const char* format, double value)
{
  NearestRounding nearest;
  return QString::asprintf(format, value);
}
} // namespace

Graph_UltimateStrength::Graph_UltimateStrength(QWidget* parent, const char* name) : Graph_Base(parent, name)
{
  myPlot->enableAxis(QwtPlot::yRight);
  setWindowTitle("Ultimate Strength");
  if (SM::SectionSet().empty())
    throw TextException("Cannot show the ultimate strength graph: no section is loaded");
  const SM_Tech_SectionUltResults& ult = (*SM::SectionSet().begin())->results()->myUltimate;

  for (const auto& [chi, step] : ult.myCurvatureMap) {
    if (myCurvature.size() == MaxPoints)
      break;
    myCurvature.push_back(chi);
    myMoment.push_back(step.M);
    myNeutralAxis.push_back(step.z_NA);
  }
  const int n = static_cast<int>(myCurvature.size());

  myMomentCurve = curve(myPlot, "<qt>M<sub>U</sub>(&chi;) [kN&middot;m]</qt>", Qt::green, QwtPlot::yLeft);
  myMomentCurve->setSamples(myCurvature.data(), myMoment.data(), n);
  myNeutralAxisCurve = curve(myPlot, "<qt>z<sub>NA</sub>(&chi;) [m]</qt>", Qt::yellow, QwtPlot::yRight);
  myNeutralAxisCurve->setSamples(myCurvature.data(), myNeutralAxis.data(), n);

  const QPen white(Qt::white, 0, Qt::SolidLine);
  line(myPlot, "<qt>M<sub>U</sub>=0", QwtPlotMarker::HLine, QwtPlot::yLeft, white)->setValue(0.0, 0.0);
  line(myPlot, "<qt>z<sub>NA</sub>=0", QwtPlotMarker::HLine, QwtPlot::yRight, white)->setValue(0.0, 0.0);
  line(myPlot, "<qt>&chi;=0</qt>", QwtPlotMarker::VLine, QwtPlot::xBottom, white)->setValue(0.0, 0.0);

  momentMarker(myPlot, withValue("<qt>M<sub>H Required</sub> = %lf [kN·m]</qt>", ult.myM_UH_Rules), Qt::AlignLeft | Qt::AlignBottom,
               Qt::white, 0.0, ult.myM_UH_Rules);
  momentMarker(myPlot, withValue("<qt>M<sub>S Required</sub> = %lf [kN·m]</qt>", ult.myM_US_Rules), Qt::AlignRight | Qt::AlignTop,
               Qt::white, 0.0, ult.myM_US_Rules);

  const auto symbol = [](const QColor& colour) { return new QwtSymbol(QwtSymbol::Diamond, QBrush(colour), QPen(colour), QSize(7, 7)); };
  const QColor hogColour = hoggingCovered(ult.myM_UH_Rules, ult.myM_UH) ? Qt::green : Qt::red;
  myHogging = momentMarker(myPlot, withValue("<qt>M<sub>UH</sub> = %lf [kN·m]</qt>", ult.myM_UH), Qt::AlignLeft | Qt::AlignBottom,
                           hogColour, ult.myCurv_UH, ult.myM_UH);
  myHogging->setSymbol(symbol(hogColour));
  const QColor sagColour = saggingCovered(ult.myM_US_Rules, ult.myM_US) ? Qt::green : Qt::red;
  mySagging = momentMarker(myPlot, withValue("<qt>M<sub>US</sub> = %lf [kN·m]</qt>", ult.myM_US), Qt::AlignRight | Qt::AlignTop, sagColour,
                           ult.myCurv_US, ult.myM_US);
  mySagging->setSymbol(symbol(sagColour));

  myPlot->setAxisTitle(QwtPlot::xBottom, "<qt>&chi; [m<sup>-1</sup>]</qt>");
  myPlot->setAxisTitle(QwtPlot::yLeft, "<qt>M<sub>U</sub> [kN&middot;m]</qt>");
  myPlot->setAxisTitle(QwtPlot::yRight, "<qt>z<sub>NA</sub> [m]</qt>");

  auto* grid = new QwtPlotGrid();
  grid->enableXMin(true);
  grid->setMajorPen(QPen(Qt::lightGray, 0, Qt::DotLine));
  grid->setMinorPen(QPen(Qt::gray, 0, Qt::DotLine));
  grid->attach(myPlot);

  auto* legend = new QwtLegend();
  legend->setFrameStyle(int(QFrame::Box) | int(QFrame::Sunken));
  myPlot->insertLegend(legend, QwtPlot::BottomLegend);
  myPlot->setCanvasBackground(Qt::black);

  myPlot->canvas()->installEventFilter(this);
  autoScaleAll();
}

bool Graph_UltimateStrength::eventFilter(QObject* watched, QEvent* event)
{
  if (watched == myPlot->canvas() && event->type() == QEvent::MouseMove)
    movedTo(static_cast<QMouseEvent*>(event)->pos());
  return Graph_Base::eventFilter(watched, event);
}

void Graph_UltimateStrength::movedTo(const QPoint& point)
{
  NearestRounding nearest;
  showStatus(QString("X=%1, M=%2, z=%3")
                 .arg(myPlot->invTransform(QwtPlot::xBottom, point.x()), 0, 'g')
                 .arg(myPlot->invTransform(QwtPlot::yLeft, point.y()), 0, 'g')
                 .arg(myPlot->invTransform(QwtPlot::yRight, point.y()), 0, 'g'));
}

namespace {
std::vector<QPointF> pointsOf(const QwtPlotCurve* curve)
{
  std::vector<QPointF> points;
  for (std::size_t i = 0; i < curve->dataSize(); ++i)
    points.push_back(curve->sample(i));
  return points;
}
} // namespace

std::vector<QPointF> Graph_UltimateStrength::momentPoints() const
{
  return pointsOf(myMomentCurve);
}

std::vector<QPointF> Graph_UltimateStrength::neutralAxisPoints() const
{
  return pointsOf(myNeutralAxisCurve);
}

bool Graph_UltimateStrength::neutralAxisOnRightAxis() const
{
  return myNeutralAxisCurve->yAxis() == QwtPlot::yRight;
}

QPointF Graph_UltimateStrength::ultimateMarker(int which) const
{
  return (which == 0 ? myHogging : mySagging)->value();
}

QString Graph_UltimateStrength::ultimateLabel(int which) const
{
  return (which == 0 ? myHogging : mySagging)->label().text();
}

QColor Graph_UltimateStrength::ultimateColour(int which) const
{
  return (which == 0 ? myHogging : mySagging)->symbol()->brush().color();
}
