#pragma once
// The pieces both ultimate-strength plots draw alike: a curve with round
// symbols, a line marker at zero and the dotted grid. The curve's own header
// compiles only as C++17: the curves are reached through here.

#include "SK2D_NumberText.h"

#include <QPointF>
#include <QString>
#include <vector>

class QColor;
class QPen;
class QwtPlot;
class QwtPlotCurve;
class QwtPlotMarker;

namespace Graph_PlotParts {
// The format of each quantity the plots show, on their axes and in their
// read-outs and labels alike (lengths: SK2D_NumberText::Metres).
inline constexpr SK2D_NumberText::Format Curvature{'g', 3, false}; // 1/m
inline constexpr SK2D_NumberText::Format Moment{'f', 0, false};    // kN m
inline constexpr SK2D_NumberText::Format Stress{'f', 1, false};    // N/mm2
inline constexpr SK2D_NumberText::Format Strain{'g', 3, false};    // -

// The axis writes its tick labels in the format.
void setAxisFormat(QwtPlot* plot, int axis, SK2D_NumberText::Format format);
// The text of an axis's tick label at the value.
QString axisLabel(const QwtPlot* plot, int axis, double value);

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
