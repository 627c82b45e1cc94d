/*
 * Plots stress and strain against curvature for the stiffener selected last. A selection update
 * arrives through onActionSignalled(), and updateFromSelection() resolves the selected URI to a
 * stiffener and copies its result steps into three member arrays. The curves read those arrays in
 * place, so changed values become visible only after showPoints() has set the count and replot()
 * has run.
 */
#include "Graph_UltLongStiff.h"

#include "ActMan_Action.h"
#include "ActMan_Manager.h"
#include "ActMan_Uri.h"
#include "Graph_PlotParts.h"
#include "ML_Tracklog.h"
#include "SM_Tech_LongStiffResults.h"
#include "SM_Tech_LongStiffener.h"
#include "SelMan_Manager.h"
#include "TextException.h"
#include "__mlException.h"

#include <QFrame>

Graph_UltLongStiff::Graph_UltLongStiff(QWidget* parent, const char* name) : QwtPlot(parent)
{
  using namespace Graph_PlotParts;
  if (name != nullptr)
    setObjectName(name);
  setFrameStyle(int(QFrame::Box) | int(QFrame::Sunken));
  enableAxis(QwtPlot::yRight);
  // A connection by signature strings is checked only at run time and reports failure through its
  // return value, hence the test.
  if (!connect(ActMan_Manager::self(), SIGNAL(actionSignalled(const ActMan_Action&)), this,
               SLOT(onActionSignalled(const ActMan_Action&))))
    throw TextException("Graph_UltLongStiff failed to connect action signal");

  // The plot owns attached items and deletes them, so the curve pointers are never deleted here.
  myStressCurve = curve(this, "<qt>&sigma;</qt>", Qt::green, QwtPlot::yLeft, 2);
  myStrainCurve = curve(this, "<qt>&epsilon;</qt>", Qt::yellow, QwtPlot::yRight, 2);
  // Until a stiffener is selected every point lies at the origin.
  showPoints(MaxPoints);

  const QPen white(Qt::white, 0, Qt::SolidLine);
  // Each y axis scales by itself, so stress zero and strain zero can lie at different heights and
  // need a line each.
  line(this, "<qt>&sigma;=0</qt>", true, QwtPlot::yLeft, white);
  line(this, "<qt>&epsilon;=0</qt>", true, QwtPlot::yRight, white);
  line(this, "x=0", false, QwtPlot::xBottom, white);

  // The leading qt tag makes QwtText treat the string as rich text; otherwise the entities and
  // subscripts would appear literally.
  QwtText title("<qt>Ultimate Strength &sigma;<sub>crit</sub> and &epsilon; (select LS)</qt>");
  title.setFont(QFont("Helvetica", 16));
  setTitle(title);
  setAxisFormat(this, QwtPlot::xBottom, Curvature);
  setAxisFormat(this, QwtPlot::yLeft, Stress);
  setAxisFormat(this, QwtPlot::yRight, Strain);
  setAxisTitle(QwtPlot::xBottom, "<qt>&chi; [m<sup>-1</sup>]</qt>");
  setAxisTitle(QwtPlot::yLeft, "<qt>&sigma;<sub>crit</sub> [N/mm<sup>2</sup>]</qt>");
  setAxisTitle(QwtPlot::yRight, "<qt>&epsilon; [adim]</qt>");
  attachGrid(this);
  setCanvasBackground(Qt::black);

  setAxisAutoScale(QwtPlot::yLeft);
  setAxisAutoScale(QwtPlot::yRight);
  setAxisAutoScale(QwtPlot::xBottom);
  replot();
  setMinimumHeight(200);
  setMaximumHeight(350);
  show();
  // The pane opens on the longitudinal already selected. Before a run it
  // has no results: the pane then waits, empty, for the next selection.
  const std::string selected = SelMan_Manager::self()->lastSelected();
  if (selected.empty())
    return;
  // Results are checked first because updateFromSelection() lets an exception through when there
  // are none, and that would abort the construction.
  const auto* stiffener = dynamic_cast<const SM_Tech_LongStiffener*>(ActMan_Uri::findTechObject(ActMan_Uri::path(selected), 0));
  if (stiffener != nullptr && stiffener->findResults() != nullptr)
    updateFromSelection();
}

Graph_UltLongStiff::~Graph_UltLongStiff() = default;

// The count must not exceed MaxPoints, since the curves keep bare pointers into the arrays. Both
// share the curvature array.
void Graph_UltLongStiff::showPoints(int count)
{
  Graph_PlotParts::setRawPoints(myStressCurve, myCurvature.data(), myStress.data(), count);
  Graph_PlotParts::setRawPoints(myStrainCurve, myCurvature.data(), myStrain.data(), count);
}

// Other updates on the bus are ignored; only those issued by the selection manager count.
void Graph_UltLongStiff::onActionSignalled(const ActMan_Action& action)
{
  if (action.schemeId() == ActMan_Uri::scheme_update && action.authority() == ActMan_Uri::toAuthority(*SelMan_Manager::self()))
    updateFromSelection();
}

void Graph_UltLongStiff::updateFromSelection()
{
  if (myStressCurve == nullptr || myStrainCurve == nullptr)
    return;
  const std::string uri = SelMan_Manager::self()->lastSelected();
  if (uri.empty())
    return;
  auto* stiffener = dynamic_cast<SM_Tech_LongStiffener*>(ActMan_Uri::techObject(ActMan_Uri::path(uri), 0));
  // Also covers a URI that resolves to no object, as casting a null pointer gives null.
  if (stiffener == nullptr)
    return;
  const unsigned long id = stiffener->Id();
  QwtText title(QString("<qt>Ultimate Strength &sigma;<sub>crit</sub> and &epsilon; for LS %1</qt>").arg(id));
  title.setFont(QFont("Helvetica", 16));
  setTitle(title);

  const SM_Tech_LongStiffResults::UltMap& steps = stiffener->results()->UltResults();
  int n = 0;
  for (const auto& [chi, step] : steps) {
    // Steps beyond the arrays' capacity are dropped: of 3000 steps the first 2048 in map order are
    // shown, the last at index 2047.
    if (n == MaxPoints)
      break;
    myCurvature[n] = chi;
    myStrain[n] = step.epsilon;
    myStress[n] = step.sigma;
    ++n;
  }
  if (n == 0) {
    ML_Tracklog::GetInstance()->AppendWarning(
        ("Ultimate Strength results for stiffener " + std::to_string(id) + " cannot be displayed (empty map)").c_str(), false);
    myCurvature.fill(0.0);
    myStrain.fill(0.0);
    myStress.fill(0.0);
  }
  // The count hides leftovers: after 500 points, a stiffener with 120 leaves old values at 120 to
  // 499, which the curves no longer read.
  showPoints(n);
  replot();
}

std::vector<QPointF> Graph_UltLongStiff::stressPoints() const
{
  return Graph_PlotParts::pointsOf(myStressCurve);
}

std::vector<QPointF> Graph_UltLongStiff::strainPoints() const
{
  return Graph_PlotParts::pointsOf(myStrainCurve);
}

bool Graph_UltLongStiff::strainOnRightAxis() const
{
  return Graph_PlotParts::yAxisOf(myStrainCurve) == QwtPlot::yRight;
}

// The text comes back with its rich-text markup.
QString Graph_UltLongStiff::titleText() const
{
  return title().text();
}
