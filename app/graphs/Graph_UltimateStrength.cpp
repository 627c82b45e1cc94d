/*
 * Draws the first loaded section's bending moment and neutral-axis height over curvature, with
 * horizontal lines for the required and ultimate moments. The constructor checks that there is
 * something to show, creates the curves and markers once, and then leaves the filling to
 * refresh(), which can run again after each calculation. In refresh() the recorded run steps, not
 * the values themselves, decide whether a figure is drawn or labelled as not computed. The
 * accessors at the end read the Qwt items back, so they report what is on the plot and not what
 * the results hold.
 */
#include "Graph_UltimateStrength.h"

#include "Graph_PlotParts.h"

#include "SM.h"
#include "SM_Tech_Section.h"
#include "SM_Tech_RunSteps.h"
#include "SM_Tech_SectionResults.h"
#include "TextException.h"

#include <QMouseEvent>
#include <qwt_legend.h>
#include <qwt_plot.h>
#include <qwt_plot_curve.h>
#include <qwt_plot_marker.h>
#include <qwt_symbol.h>

namespace {
// A moment marker: a dash-dot line at the moment with its label.
QwtPlotMarker* momentMarker(QwtPlot* plot, const QString& label, Qt::Alignment alignment, const QColor& colour, double x, double y)
{
  // Font and white colour are set only here. refresh() takes the label back from the marker and
  // replaces just its text, so both survive every update on the black canvas.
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
  // Once attached, the marker belongs to the plot, which by Qwt's default deletes its items; the
  // returned pointer is for access only.
  m->attach(plot);
  return m;
}

// The labels of a requirement and of the ultimate moment it is checked
// against stand on the same side of the plot, the higher line's label above
// it and the lower line's below it: however close the two moments, neither
// label is written over the other. Equal moments: the requirement above.
struct PairedLabels
{
  Qt::Alignment required, ultimate;
};
PairedLabels pairedLabels(Qt::Alignment side, double required, double ultimate)
{
  // Written as a negated comparison so that a value that is not a number still puts the two labels
  // on opposite sides. For sagging, required -4.0e6 and ultimate -4.01e6 make the requirement the
  // higher line, so its label goes on top.
  const bool requiredHigher = !(ultimate > required);
  return {side | (requiredHigher ? Qt::AlignTop : Qt::AlignBottom), side | (requiredHigher ? Qt::AlignBottom : Qt::AlignTop)};
}

// A moment's label: the text with the moment in place of %1.
QString withMoment(const char* text, double moment)
{
  // Uses the same Moment format as the left axis, so a label and the scale beside it write a
  // moment alike.
  return QString(text).arg(SK2D_NumberText::text(moment, Graph_PlotParts::Moment));
}
} // namespace

Graph_UltimateStrength::Graph_UltimateStrength(QWidget* parent, const char* name) : Graph_Base(parent, name)
{
  // Qwt shows only the left and bottom axes by default; the neutral-axis curve needs the right
  // one.
  myPlot->enableAxis(QwtPlot::yRight);
  setWindowTitle("Ultimate Strength");
  // Must come before the set's first element is dereferenced below, which an empty set does not
  // allow.
  if (SM::SectionSet().empty())
    throw TextException("Cannot show the ultimate strength graph: no section is loaded");
  // The model's own failure when the section has no results.
  (void)(*SM::SectionSet().begin())->results();

  using namespace Graph_PlotParts;
  myMomentCurve = curve(myPlot, "<qt>M<sub>U</sub>(&chi;) [kN&middot;m]</qt>", Qt::green, QwtPlot::yLeft, 3);
  myNeutralAxisCurve = curve(myPlot, "<qt>z<sub>NA</sub>(&chi;) [m]</qt>", Qt::yellow, QwtPlot::yRight, 3);

  const QPen white(Qt::white, 0, Qt::SolidLine);
  line(myPlot, "<qt>M<sub>U</sub>=0", true, QwtPlot::yLeft, white);
  line(myPlot, "<qt>z<sub>NA</sub>=0", true, QwtPlot::yRight, white);
  line(myPlot, "<qt>&chi;=0</qt>", false, QwtPlot::xBottom, white);

  // The loop variable is a reference to the pointer, so each new marker lands in the array. Text,
  // side, colour and position are placeholders until refresh() sets them.
  for (QwtPlotMarker*& marker : myMarkers)
    marker = momentMarker(myPlot, QString(), Qt::AlignLeft, Qt::white, 0.0, 0.0);
  // Second names for two of the four markers, not extra ones. They have to be set before
  // refresh(), which updates the ultimate moments through them.
  myHogging = myMarkers[HoggingUltimate];
  mySagging = myMarkers[SaggingUltimate];

  setNumberFormat(QwtPlot::xBottom, Curvature);
  setNumberFormat(QwtPlot::yLeft, Moment);
  setNumberFormat(QwtPlot::yRight, SK2D_NumberText::Metres);
  myPlot->setAxisTitle(QwtPlot::xBottom, "<qt>&chi; [m<sup>-1</sup>]</qt>");
  myPlot->setAxisTitle(QwtPlot::yLeft, "<qt>M<sub>U</sub> [kN&middot;m]</qt>");
  myPlot->setAxisTitle(QwtPlot::yRight, "<qt>z<sub>NA</sub> [m]</qt>");

  attachGrid(myPlot);

  auto* legend = new QwtLegend();
  legend->setFrameStyle(int(QFrame::Box) | int(QFrame::Sunken));
  myPlot->insertLegend(legend, QwtPlot::BottomLegend);
  myPlot->setCanvasBackground(Qt::black);

  // Mouse moves over the plot go to the canvas widget, so they reach this class only through an
  // event filter.
  myPlot->canvas()->installEventFilter(this);
  // Comes last because it writes to both curves and all four markers.
  refresh();
}

void Graph_UltimateStrength::refresh()
{
  // Unlike the constructor this does not throw: an open window keeps its last picture when the
  // section is gone.
  if (SM::SectionSet().empty())
    return;
  const SM_Tech_SectionResults* results = (*SM::SectionSet().begin())->findResults();
  // Missing results are replaced by default-constructed ones, so nothing below has to test the
  // pointer again; both flags are then false and all four labels say "not computed".
  const SM_Tech_SectionUltResults ult = results != nullptr ? results->myUltimate : SM_Tech_SectionUltResults();
  const SM_Tech_RunSteps steps = results != nullptr ? results->myRunSteps : SM_Tech_RunSteps();
  const bool capacity = results != nullptr && steps.computed(SM_Tech_RunSteps::UltimateStrength);
  const bool requirement = results != nullptr && steps.computed(SM_Tech_RunSteps::UltimateRequirement);

  myCurvature.clear();
  myMoment.clear();
  myNeutralAxis.clear();
  // Without a computed capacity the vectors stay empty, so the curves of an earlier run disappear.
  if (capacity)
    for (const auto& [chi, step] : ult.myCurvatureMap) {
      // Entries after the first 2048 in the map's order are left out.
      if (myCurvature.size() == MaxPoints)
        break;
      myCurvature.push_back(chi);
      myMoment.push_back(step.M);
      myNeutralAxis.push_back(step.z_NA);
    }
  const int n = static_cast<int>(myCurvature.size());
  // setSamples() copies the values, so the vectors can be cleared at the next refresh without
  // touching the drawn curve.
  myMomentCurve->setSamples(myCurvature.data(), myMoment.data(), n);
  myNeutralAxisCurve->setSamples(myCurvature.data(), myNeutralAxis.data(), n);

  // A moment marker: its label, line and symbol, or "not computed" with
  // neither line nor symbol.
  const auto show = [](QwtPlotMarker* marker, const QString& label, bool computed, Qt::Alignment alignment, const QColor& colour,
                       double x, double y, bool withSymbol) {
    QwtText text = marker->label();
    text.setText(label);
    marker->setLabel(text);
    marker->setLabelAlignment(alignment);
    marker->setLinePen(QPen(colour, 0, Qt::DashDotLine));
    marker->setLineStyle(computed ? QwtPlotMarker::HLine : QwtPlotMarker::NoLine);
    // A marker without a figure returns to the origin, so ultimateMarker() does not report the
    // moment of an earlier run.
    marker->setValue(computed ? x : 0.0, computed ? y : 0.0);
    // The marker owns its symbol and deletes the old one when given another. Removing it also
    // matters to ultimateColour(), which takes a missing symbol as "not computed".
    if (withSymbol)
      marker->setSymbol(computed ? new QwtSymbol(QwtSymbol::Diamond, QBrush(colour), QPen(colour), QSize(7, 7)) : nullptr);
  };
  const PairedLabels hogLabels = pairedLabels(Qt::AlignLeft, ult.myM_UH_Rules, ult.myM_UH);
  const PairedLabels sagLabels = pairedLabels(Qt::AlignRight, ult.myM_US_Rules, ult.myM_US);
  show(myMarkers[HoggingRequired],
       requirement ? withMoment("<qt>M<sub>H Required</sub> = %1 [kN·m]</qt>", ult.myM_UH_Rules)
                   : QString("<qt>M<sub>H Required</sub> not computed</qt>"),
       requirement, hogLabels.required, Qt::white, 0.0, ult.myM_UH_Rules, false);
  show(myMarkers[SaggingRequired],
       requirement ? withMoment("<qt>M<sub>S Required</sub> = %1 [kN·m]</qt>", ult.myM_US_Rules)
                   : QString("<qt>M<sub>S Required</sub> not computed</qt>"),
       requirement, sagLabels.required, Qt::white, 0.0, ult.myM_US_Rules, false);
  // The missing requirement is tested first, since comparing against it would give a meaningless
  // green or red. With a requirement of 4.0e6, an ultimate moment of 3.99e6 is red and 4.01e6 is
  // green.
  const QColor hogColour = !requirement ? notComputedColour() : hoggingCovered(ult.myM_UH_Rules, ult.myM_UH) ? Qt::green : Qt::red;
  const QColor sagColour = !requirement ? notComputedColour() : saggingCovered(ult.myM_US_Rules, ult.myM_US) ? Qt::green : Qt::red;
  show(myHogging,
       capacity ? withMoment("<qt>M<sub>UH</sub> = %1 [kN·m]</qt>", ult.myM_UH) : QString("<qt>M<sub>UH</sub> not computed</qt>"),
       capacity, hogLabels.ultimate, hogColour, ult.myCurv_UH, ult.myM_UH, true);
  show(mySagging,
       capacity ? withMoment("<qt>M<sub>US</sub> = %1 [kN·m]</qt>", ult.myM_US) : QString("<qt>M<sub>US</sub> not computed</qt>"),
       capacity, sagLabels.ultimate, sagColour, ult.myCurv_US, ult.myM_US, true);
  autoScaleAll();
  myPlot->replot();
}

bool Graph_UltimateStrength::eventFilter(QObject* watched, QEvent* event)
{
  if (watched == myPlot->canvas() && event->type() == QEvent::MouseMove)
    movedTo(static_cast<QMouseEvent*>(event)->pos());
  // The event is passed on even after the read-out, so the base class still handles it.
  return Graph_Base::eventFilter(watched, event);
}

void Graph_UltimateStrength::movedTo(const QPoint& point)
{
  // One pixel height is read on two scales: the left axis gives M, the right axis z.
  showStatus(QString("X=%1, M=%2, z=%3")
                 .arg(numberText(QwtPlot::xBottom, myPlot->invTransform(QwtPlot::xBottom, point.x())))
                 .arg(numberText(QwtPlot::yLeft, myPlot->invTransform(QwtPlot::yLeft, point.y())))
                 .arg(numberText(QwtPlot::yRight, myPlot->invTransform(QwtPlot::yRight, point.y()))));
}

std::vector<QPointF> Graph_UltimateStrength::momentPoints() const
{
  return Graph_PlotParts::pointsOf(myMomentCurve);
}

std::vector<QPointF> Graph_UltimateStrength::neutralAxisPoints() const
{
  return Graph_PlotParts::pointsOf(myNeutralAxisCurve);
}

bool Graph_UltimateStrength::neutralAxisOnRightAxis() const
{
  return myNeutralAxisCurve->yAxis() == QwtPlot::yRight;
}

QPointF Graph_UltimateStrength::ultimateMarker(int which) const
{
  // Any value other than 0 selects the sagging marker.
  return (which == 0 ? myHogging : mySagging)->value();
}

QString Graph_UltimateStrength::ultimateLabel(int which) const
{
  return (which == 0 ? myHogging : mySagging)->label().text();
}

Qt::Alignment Graph_UltimateStrength::labelAlignment(MomentMarker which) const
{
  return myMarkers[which]->labelAlignment();
}

QColor Graph_UltimateStrength::ultimateColour(int which) const
{
  const QwtSymbol* symbol = (which == 0 ? myHogging : mySagging)->symbol();
  return symbol != nullptr ? symbol->brush().color() : notComputedColour();
}

QString Graph_UltimateStrength::markerLabel(int which) const
{
  // Here the index follows MomentMarker, 0 to 3: 1 is the required sagging moment, whereas
  // ultimateLabel(1) is the ultimate one.
  return myMarkers[which]->label().text();
}

bool Graph_UltimateStrength::markerLineShown(int which) const
{
  return myMarkers[which]->lineStyle() != QwtPlotMarker::NoLine;
}
