#pragma once
// The pieces both ultimate-strength plots draw alike: a curve with round
// symbols, a line marker at zero and the dotted grid. The curve's own header
// compiles only as C++17: the curves are reached through here.

#include <QPointF>
#include <QString>
#include <vector>

class QColor;
class QPen;
class QwtPlot;
class QwtPlotCurve;
class QwtPlotMarker;

namespace Graph_PlotParts {
// A curve on xBottom and the given y axis, solid in the colour, with round
// symbols of the given size in pixels.
QwtPlotCurve* curve(QwtPlot* plot, const QString& title, const QColor& colour, int yAxis, int symbolSize);
// A horizontal line on the y axis (vertical on xBottom) with its label.
QwtPlotMarker* line(QwtPlot* plot, const QString& label, bool horizontal, int axis, const QPen& pen);
// Minor lines along x; major lines light grey, minor grey, both dotted.
void attachGrid(QwtPlot* plot);
// The points a curve holds, in order.
std::vector<QPointF> pointsOf(const QwtPlotCurve* curve);
// Lets the curve read its points from the two arrays, without a copy.
void setRawPoints(QwtPlotCurve* curve, const double* x, const double* y, int count);
// The y axis the curve is drawn on.
int yAxisOf(const QwtPlotCurve* curve);
} // namespace Graph_PlotParts
