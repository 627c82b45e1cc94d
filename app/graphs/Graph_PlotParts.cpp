#include "Graph_PlotParts.h"

#include <QPen>
#include <cmath>
#include <qwt_plot.h>
#include <qwt_plot_curve.h>
#include <qwt_plot_grid.h>
#include <qwt_plot_marker.h>
#include <qwt_scale_draw.h>
#include <qwt_symbol.h>
#include <qwt_text.h>

namespace {
// Tick labels in one number format. A tick meant to be zero may come out of
// the scale's arithmetic as a tiny remainder: anything within a billionth
// of the axis's span of zero is zero.
class FormattedScaleDraw : public QwtScaleDraw
{
public:
  explicit FormattedScaleDraw(SK2D_NumberText::Format format) : myFormat(format) {}

  QwtText label(double value) const override
  {
    const double span = std::fabs(scaleDiv().upperBound() - scaleDiv().lowerBound());
    if (std::fabs(value) <= span * 1e-9)
      value = 0.0;
    return QwtText(SK2D_NumberText::text(value, myFormat));
  }

private:
  SK2D_NumberText::Format myFormat;
};
} // namespace

namespace Graph_PlotParts {
void setAxisFormat(QwtPlot* plot, int axis, SK2D_NumberText::Format format)
{
  plot->setAxisScaleDraw(axis, new FormattedScaleDraw(format));
}

QString axisLabel(const QwtPlot* plot, int axis, double value)
{
  return plot->axisScaleDraw(axis)->label(value).text();
}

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
