#pragma once
// The summary pane's plot of the longitudinal stiffener selected last: the
// critical stress sigma_crit (left axis) and the relative strain epsilon
// (right axis) of its element in the ultimate-strength run, against the
// curvature. It opens on the stiffener already selected, when it has
// results, and follows the selection through the action bus; selecting an
// object of another kind leaves the last stiffener's curves in place.
//
// Only qwt_plot.h is included here (it compiles as C++20); the curve
// headers stay in the source.

#include <QPointF>
#include <array>
#include <qwt_plot.h>
#include <vector>

class ActMan_Action;
class QwtPlotCurve;

class Graph_UltLongStiff : public QwtPlot
{
  Q_OBJECT
public:
  static constexpr int MaxPoints = 2048;

  // Throws the TextException "Graph_UltLongStiff failed to connect action
  // signal" when the action bus cannot be reached.
  Graph_UltLongStiff(QWidget* parent, const char* name);
  ~Graph_UltLongStiff() override;

  // Fills the curves from the stiffener selected last; anything else
  // selected changes nothing. A stiffener without results lets the model's
  // TextException through.
  void updateFromSelection();

  // What the plot shows, for a reader without Qwt's curve headers.
  std::vector<QPointF> stressPoints() const;
  std::vector<QPointF> strainPoints() const;
  bool strainOnRightAxis() const;
  QString titleText() const;

public slots:
  void onActionSignalled(const ActMan_Action& action);

private:
  void showPoints(int count);

  QwtPlotCurve* myStressCurve = nullptr;
  QwtPlotCurve* myStrainCurve = nullptr;
  // The curves read these in place: an update fills them and allocates no
  // point storage.
  std::array<double, MaxPoints> myCurvature{};
  std::array<double, MaxPoints> myStress{};
  std::array<double, MaxPoints> myStrain{};
};
