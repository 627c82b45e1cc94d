// The summary pane's ultimate-strength plot of a longitudinal stiffener on
// the example: it follows the selection manager's updates and shows the
// stress and strain of the stiffener's element against the curvature.

#include "ActMan_Action.h"
#include "ActMan_Manager.h"
#include "ActMan_Uri.h"
#include "AsyncExceptionEnabler.h"
#include "Filter_KE2.h"
#include "Graph_PlotParts.h"
#include "Graph_UltLongStiff.h"
#include "KVB_RulesOverallManager.h"
#include "ML_Tracklog.h"
#include "OffscreenApplication.h"
#include "SM.h"
#include "SM_Tech_LongStiffResults.h"
#include "SM_Tech_LongStiffener.h"
#include "SM_Tech_Panel.h"
#include "SM_Tech_Section.h"
#include "SM_Tech_Ship.h"
#include "SelMan_Manager.h"
#include "TextException.h"
#include "TrapScope.h"

#include <QImage>
#include <gtest/gtest.h>
#include <memory>
#include <tuple>

// Every test starts from a calculated example and new selection and action managers, so no
// selection or listener carries over from the test before.
class UltLongStiffTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    ensureApplication();
    SM::clean();
    ML_Tracklog::ReleaseInstance();
    SelMan_Manager::release();
    ActMan_Manager::release();
    // The result is dropped on purpose: the call is there to have the selection manager in place
    // before select() sends its first action.
    SelMan_Manager::self();
    {
      AsyncExceptionEnabler traps;
      Filter_KE2 filter(std::string(VH_EXAMPLES_DIR) + "/bulk_carrier.ke2", &ship);
      filter.Load(1);
    }
    section = ship.getSectionList().front();
    // Declared before the calculation's manager and therefore destroyed after it, so the traps
    // cover its whole life.
    TrapScope traps;
    KVB_RulesOverallManager manager(KVB_CalcOptions(), &ship, 0);
    manager.Start_Calc();
  }
  void TearDown() override
  {
    SelMan_Manager::release();
    ActMan_Manager::release();
    SM::clean();
    ML_Tracklog::ReleaseInstance();
  }

  // Walks panels, groups and stiffeners of whatever section points to at the time, so a test that
  // redirects section gets the other ship's stiffeners.
  std::vector<SM_Tech_LongStiffener*> stiffeners() const
  {
    std::vector<SM_Tech_LongStiffener*> all;
    for (SM_Tech_Panel* panel : section->getPanelList())
      for (SM_Tech_LongStiffGroup* group : panel->getLongStiffGroupList())
        for (SM_Tech_LongStiffener* stiffener : group->getLongStiffList())
          all.push_back(stiffener);
    return all;
  }
  // A click on the object: the selection replaced by it.
  void select(const std::string& path)
  {
    // Clearing comes first, so that the selection ends up holding this object alone.
    ActMan_Manager::self()->actionStart(SelMan_Manager::action_clearSel(sender));
    ActMan_Manager::self()->actionStart(ActMan_Action(ActMan_Uri::scheme_select, sender, path, "", "", ActMan_Action::Statement));
  }
  // The history also holds the calculation's warnings, so tests compare the count with one taken
  // earlier instead of expecting a fixed number.
  static std::vector<std::string> warnings()
  {
    std::vector<std::string> texts;
    for (const ML_Message& m : ML_Tracklog::GetInstance()->History())
      if (m.type == ML_MSG_WARNING)
        texts.push_back(m.text);
    return texts;
  }
  // The curves hold the stiffener's steps in increasing curvature.
  static void expectCurvesOf(const Graph_UltLongStiff& graph, const SM_Tech_LongStiffener& stiffener)
  {
    const auto& steps = stiffener.results()->UltResults();
    const std::vector<QPointF> stress = graph.stressPoints(), strain = graph.strainPoints();
    // The graph stops at MaxPoints, so 3000 steps give 2048 points; the loop below ends at the
    // same place.
    ASSERT_EQ(stress.size(), std::min<std::size_t>(steps.size(), Graph_UltLongStiff::MaxPoints));
    ASSERT_EQ(strain.size(), stress.size());
    std::size_t i = 0;
    for (const auto& [chi, step] : steps) {
      if (i == stress.size())
        break;
      // QPointF compares with a small tolerance, so this is not a bit-by-bit check.
      EXPECT_EQ(stress[i], QPointF(chi, step.sigma)) << i;
      EXPECT_EQ(strain[i], QPointF(chi, step.epsilon)) << i;
      ++i;
    }
  }

  SM_Tech_Ship ship;
  SM_Tech_Section* section = nullptr;
  QObject sender;
};

TEST_F(UltLongStiffTest, FollowsTheSelectedStiffener)
{
  Graph_UltLongStiff graph(nullptr, nullptr);
  // Before a stiffener is chosen: every point at the origin.
  EXPECT_EQ(graph.titleText(), "<qt>Ultimate Strength &sigma;<sub>crit</sub> and &epsilon; (select LS)</qt>");
  // The unselected state is a full set of points at the origin, not an empty curve; an empty curve
  // stands for a stiffener without steps.
  ASSERT_EQ(graph.stressPoints().size(), std::size_t(Graph_UltLongStiff::MaxPoints));
  EXPECT_EQ(graph.stressPoints().back(), QPointF(0.0, 0.0));
  EXPECT_TRUE(graph.strainOnRightAxis());

  const std::vector<SM_Tech_LongStiffener*> all = stiffeners();
  ASSERT_GE(all.size(), 2u);
  SM_Tech_LongStiffener* first = all.front();
  SM_Tech_LongStiffener* last = all.back();
  // Taken after the calculation, so the check at the end sees only warnings caused by the
  // selections.
  const std::size_t warned = warnings().size(); // the calculation's own
  ASSERT_GT(first->results()->UltResults().size(), 10u);
  // The element's steps are not all alike: the curves carry real values.
  EXPECT_NE(first->results()->UltResults().begin()->second.sigma, first->results()->UltResults().rbegin()->second.sigma);

  select(ActMan_Uri::toPath(*first));
  expectCurvesOf(graph, *first);
  EXPECT_EQ(graph.titleText(), QString("<qt>Ultimate Strength &sigma;<sub>crit</sub> and &epsilon; for LS %1</qt>").arg(first->Id()));

  // A second stiffener shows that the curves are replaced and not just filled once.
  select(ActMan_Uri::toPath(*last));
  expectCurvesOf(graph, *last);

  // A panel, or nothing, leaves the last stiffener's curves.
  select(ActMan_Uri::toPath(*section->getPanelList().front()));
  expectCurvesOf(graph, *last);
  ActMan_Manager::self()->actionStart(SelMan_Manager::action_clearSel(sender));
  expectCurvesOf(graph, *last);
  EXPECT_EQ(warnings().size(), warned);
}

TEST_F(UltLongStiffTest, OpensOnTheStiffenerAlreadySelected)
{
  SM_Tech_LongStiffener* stiffener = stiffeners().front();
  // Selected before the graph exists. No update follows its creation, so the constructor has to
  // look up the current selection itself.
  select(ActMan_Uri::toPath(*stiffener));
  Graph_UltLongStiff graph(nullptr, nullptr);
  expectCurvesOf(graph, *stiffener);
  EXPECT_EQ(graph.titleText(), QString("<qt>Ultimate Strength &sigma;<sub>crit</sub> and &epsilon; for LS %1</qt>").arg(stiffener->Id()));

  // Another object selected first: the pane opens empty.
  select(ActMan_Uri::toPath(*section->getPanelList().front()));
  // The first graph is still open, but the new one goes by the selection at its own creation,
  // which is now a panel.
  Graph_UltLongStiff other(nullptr, nullptr);
  EXPECT_EQ(other.titleText(), "<qt>Ultimate Strength &sigma;<sub>crit</sub> and &epsilon; (select LS)</qt>");
  EXPECT_EQ(other.stressPoints().size(), std::size_t(Graph_UltLongStiff::MaxPoints));
}

TEST_F(UltLongStiffTest, BeforeTheCalculationItOpensEmpty)
{
  SM::clean();
  // A second ship, loaded but not calculated, since SetUp() has already calculated the member one.
  SM_Tech_Ship fresh;
  {
    AsyncExceptionEnabler traps;
    Filter_KE2 filter(std::string(VH_EXAMPLES_DIR) + "/bulk_carrier.ke2", &fresh);
    filter.Load(1);
  }
  // Redirected so that stiffeners() returns those of the uncalculated ship.
  section = fresh.getSectionList().front();
  select(ActMan_Uri::toPath(*stiffeners().front()));
  // Declared outside the assertion so that the graph can still be examined after it.
  std::unique_ptr<Graph_UltLongStiff> graph;
  ASSERT_NO_THROW(graph = std::make_unique<Graph_UltLongStiff>(nullptr, nullptr));
  EXPECT_EQ(graph->stressPoints().size(), std::size_t(Graph_UltLongStiff::MaxPoints));
  EXPECT_EQ(graph->stressPoints().back(), QPointF(0.0, 0.0));
}

TEST_F(UltLongStiffTest, OnlyTheSelectionManagersUpdatesRefreshIt)
{
  SM_Tech_LongStiffener* first = stiffeners().front();
  SM_Tech_LongStiffener* second = stiffeners().back();
  select(ActMan_Uri::toPath(*first));
  Graph_UltLongStiff graph(nullptr, nullptr);
  // The selection changes while the pane does not listen ...
  QObject::disconnect(ActMan_Manager::self(), nullptr, &graph, nullptr);
  select(ActMan_Uri::toPath(*second));
  expectCurvesOf(graph, *first);
  // ... a select action, or an update from another authority, is not news.
  graph.onActionSignalled(ActMan_Action(ActMan_Uri::scheme_select, sender, ActMan_Uri::toPath(*second), "", "", ActMan_Action::Statement));
  // The right kind of action, but sent by the test's own object, so the curves must stay.
  graph.onActionSignalled(ActMan_Action(ActMan_Uri::scheme_update, sender, "", "", "", ActMan_Action::Statement));
  expectCurvesOf(graph, *first);
  // The path is empty, so the graph cannot take the stiffener from the action; it has to ask the
  // selection, which has held the second one since the disconnected change.
  graph.onActionSignalled(ActMan_Action(ActMan_Uri::scheme_update, *SelMan_Manager::self(), "", "", "", ActMan_Action::Statement));
  expectCurvesOf(graph, *second);
}

TEST_F(UltLongStiffTest, AxesWriteEachQuantityInItsFormat)
{
  Graph_UltLongStiff graph(nullptr, nullptr);
  // Stress has one decimal, so -0.04 becomes "0.0" without a minus sign and -235.55 becomes
  // "-235.6". Rounding noise such as 2.39e-15 in the curvature or -1e-17 in the strain reads "0".
  const std::tuple<int, double, const char*> cases[] = {
      {QwtPlot::xBottom, 2.39e-15, "0"},   {QwtPlot::xBottom, 0.00125, "0.00125"}, {QwtPlot::yLeft, -0.0, "0.0"},
      {QwtPlot::yLeft, -0.04, "0.0"},      {QwtPlot::yLeft, -235.55, "-235.6"},     {QwtPlot::yRight, 0.0015, "0.0015"},
      {QwtPlot::yRight, -1e-17, "0"},
  };
  for (const auto& [axis, value, text] : cases)
    EXPECT_EQ(Graph_PlotParts::axisLabel(&graph, axis, value), text) << axis << " " << value;
}

TEST_F(UltLongStiffTest, LongAndEmptyRecordsOfAStiffener)
{
  Graph_UltLongStiff graph(nullptr, nullptr);
  std::vector<SM_Tech_LongStiffener*> all = stiffeners();
  // More steps than the plot holds: the curves end at the 2048th smallest
  // curvature.
  auto& steps = all[0]->results()->UltResults();
  steps.clear();
  // Keys are filled from 3000 down to 1, so the order of insertion cannot pass for the order of
  // curvature. Key 2048 is written at i = 952 and holds strain 0.952 and stress -1904, which the
  // last points must show.
  for (int i = 0; i < 3000; ++i)
    steps[3000 - i] = SM_Tech_UltResults::result_t{0.0, 1e-3 * i, -2.0 * i};
  select(ActMan_Uri::toPath(*all[0]));
  ASSERT_EQ(graph.stressPoints().size(), std::size_t(Graph_UltLongStiff::MaxPoints));
  EXPECT_EQ(graph.stressPoints().front().x(), 1.0);
  EXPECT_EQ(graph.stressPoints().back(), QPointF(2048.0, -2.0 * (3000 - 2048)));
  EXPECT_EQ(graph.strainPoints().back(), QPointF(2048.0, 1e-3 * (3000 - 2048)));

  // No step at all: a warning, empty curves, and the stiffener's title.
  const std::size_t before = warnings().size(); // the calculation's own
  // Emptied before the selection, because the graph reads the steps when the selection changes.
  all[1]->results()->UltResults().clear();
  select(ActMan_Uri::toPath(*all[1]));
  EXPECT_TRUE(graph.stressPoints().empty());
  EXPECT_TRUE(graph.strainPoints().empty());
  EXPECT_TRUE(graph.titleText().contains(QString("for LS %1<").arg(all[1]->Id())));
  const std::vector<std::string> warned = warnings();
  // Exactly one new warning: the selection must be reported once, not once for each curve.
  ASSERT_EQ(warned.size(), before + 1);
  EXPECT_EQ(warned.back(), "Ultimate Strength results for stiffener " + std::to_string(all[1]->Id()) + " cannot be displayed (empty map)");
}

TEST_F(UltLongStiffTest, PictureShowsBothCurvesOnTheBlackCanvas)
{
  Graph_UltLongStiff graph(nullptr, nullptr);
  graph.resize(500, 330);
  select(ActMan_Uri::toPath(*stiffeners().front()));
  // grab() renders the widget without showing it, and the conversion makes the pixels comparable
  // with qRgb().
  const QImage image = graph.grab().toImage().convertToFormat(QImage::Format_RGB32);
  if (const QByteArray dir = qgetenv("TRACELET_VIEWS_PNG_DIR"); !dir.isEmpty())
    image.save(QString::fromLocal8Bit(dir) + "/ult-long-stiff.png");
  int green = 0, yellow = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      // Each comparison adds 0 or 1, so the sums count the pixels in the pure curve colours.
      green += image.pixel(x, y) == qRgb(0, 255, 0);
      yellow += image.pixel(x, y) == qRgb(255, 255, 0);
    }
  EXPECT_GT(green, 30);
  EXPECT_GT(yellow, 30);
  // The height limits belong to the graph itself; the 330 set above lies between them and so takes
  // effect.
  EXPECT_EQ(graph.minimumHeight(), 200);
  EXPECT_EQ(graph.maximumHeight(), 350);
}
