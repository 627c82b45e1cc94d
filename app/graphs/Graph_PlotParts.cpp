#include "Graph_PlotParts.h"

#include <QPen>
#include <qwt_plot.h>
#include <qwt_plot_curve.h>
#include <qwt_plot_grid.h>
#include <qwt_plot_marker.h>
#include <qwt_symbol.h>
#include <qwt_text.h>

namespace Graph_PlotParts {
QwtPlotCurve* curve(QwtPlot* plot, const QString& title, const QColor& colour, int yAxis, int symbolSize)
{
  auto* c = new QwtPlotCurve(QwtText(title));
  c->setPen(QPen(colour, 0, Qt::SolidLine));
  c->setSymbol(new QwtSymbol(QwtSymbol::Ellipse, QBrush(colour), QPen(colour), QSize(symbolSize, symbolSize)));
  c->setAxes(QwtPlot::xBottom, yAxis);
  c->attach(plot);
  return c;
}

QwtPlotMarker* line(QwtPlot* plot, const QString& label, bool horizontal, int axis, const QPen& pen)
{
  auto* m = new QwtPlotMarker();
  m->setLabel(QwtText(label));
  m->setLineStyle(horizontal ? QwtPlotMarker::HLine : QwtPlotMarker::VLine);
  // The lines cross at the origin: their labels keep apart, at the left end
  // of a horizontal line and the top of a vertical one.
  m->setLabelAlignment(horizontal ? Qt::AlignLeft | Qt::AlignTop : Qt::AlignRight | Qt::AlignTop);
  if (horizontal)
    m->setYAxis(axis);
  m->setLinePen(pen);
  m->setValue(0.0, 0.0);
  m->attach(plot);
  return m;
}

void attachGrid(QwtPlot* plot)
{
  auto* grid = new QwtPlotGrid();
  grid->enableXMin(true);
  grid->setMajorPen(QPen(Qt::lightGray, 0, Qt::DotLine));
  grid->setMinorPen(QPen(Qt::gray, 0, Qt::DotLine));
  grid->attach(plot);
}

std::vector<QPointF> pointsOf(const QwtPlotCurve* curve)
{
  std::vector<QPointF> points;
  for (std::size_t i = 0; i < curve->dataSize(); ++i)
    points.push_back(curve->sample(i));
  return points;
}

void setRawPoints(QwtPlotCurve* curve, const double* x, const double* y, int count)
{
  curve->setRawSamples(x, y, count);
}

int yAxisOf(const QwtPlotCurve* curve)
{
  return curve->yAxis();
}
} // namespace Graph_PlotParts
