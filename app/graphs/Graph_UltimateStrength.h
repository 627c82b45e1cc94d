#pragma once
// The section's ultimate-strength graph: the ultimate bending moment M_U and
// the height of the neutral axis z_NA against the curvature, with the
// required and the ultimate hogging and sagging moments as markers; an
// ultimate moment is green when it covers the requirement, red otherwise.

#include "Graph_Base.h"

#include <QColor>
#include <QPointF>
#include <vector>

class QwtPlotCurve;
class QwtPlotMarker;

class Graph_UltimateStrength : public Graph_Base
{
  Q_OBJECT
public:
  static constexpr int MaxPoints = 2048;

  // Throws a TextException when no section is loaded, and lets the model's
  // through when the section has no results.
  Graph_UltimateStrength(QWidget* parent, const char* name);

  // Reads the section's results again: the graph shows the last run, so a
  // window left open follows every run after the one it was opened on. A
  // figure the run did not compute (the capacity, or the requirement
  // without the hull-girder loads) says so, drawn at no moment, and an
  // ultimate moment without its requirement is neither green nor red.
  void refresh();

  // What the plot shows, for a reader without Qwt's headers.
  std::vector<QPointF> momentPoints() const;
  std::vector<QPointF> neutralAxisPoints() const;
  bool neutralAxisOnRightAxis() const;
  // A marker's position, label text and colour (0 hogging, 1 sagging).
  QPointF ultimateMarker(int which) const;
  QString ultimateLabel(int which) const;
  QColor ultimateColour(int which) const;
  // The label of any moment marker, and whether its line is drawn.
  QString markerLabel(int which) const;
  bool markerLineShown(int which) const;
  // The colour of an ultimate moment whose requirement was not computed.
  static QColor notComputedColour() { return Qt::lightGray; }
  // Where a moment marker's label stands: the side of the plot, and above
  // or below its line.
  enum MomentMarker { HoggingRequired, SaggingRequired, HoggingUltimate, SaggingUltimate };
  Qt::Alignment labelAlignment(MomentMarker which) const;

  // Whether an ultimate moment covers its requirement: hogging M_UH at
  // least the required, sagging M_US at most the required (both negative);
  // a value that is not a number never does.
  static bool hoggingCovered(double required, double ultimate) { return required <= ultimate; }
  static bool saggingCovered(double required, double ultimate) { return required >= ultimate; }

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  // The read-out of the moment and neutral-axis scales at a canvas point.
  void movedTo(const QPoint& point);

  std::vector<double> myCurvature, myMoment, myNeutralAxis;
  QwtPlotCurve* myMomentCurve = nullptr;
  QwtPlotCurve* myNeutralAxisCurve = nullptr;
  QwtPlotMarker* myHogging = nullptr;
  QwtPlotMarker* mySagging = nullptr;
  QwtPlotMarker* myMarkers[4] = {};
};
