// The ore carrier opened in KVB-Rules as the shell opens it and run with
// "Calculate Ultimate Strength" ticked in the options dialog: its unstiffened
// double-bottom girders once stopped the whole run; now the run ends, its
// results are shown, and the ultimate-strength graph draws both curves.
#include "Graph_UltimateStrength.h"
#include "SM_Tech_SectionResults.h"
#include "ShellTest.h"
#include "WSP_DlgCalcOptions.h"
#include "WSP_Toolbar.h"

#include <QCheckBox>
#include <QImage>
#include <QToolButton>
#include <algorithm>
#include <cmath>

namespace {
class UltimateStrengthOfOreCarrier : public ShellTest
{
protected:
  UltimateStrengthOfOreCarrier()
  {
    autoOpen = WSP_Program::AutoOpenRequest{true, std::string(VH_EXAMPLES_DIR) + "/../app/tests/data/ore-carrier-300.ke2", 1};
  }
  void SetUp() override
  {
    WSP_DlgCalcOptions::resetRemembered();
    ShellTest::SetUp();
  }
};
} // namespace

TEST_F(UltimateStrengthOfOreCarrier, TheRunEndsAndTheGraphDrawsBothCurves)
{
  ASSERT_EQ(SM::SectionSet().size(), 1u);
  // The engineer ticks "Calculate Ultimate Strength" and presses OK.
  modal.answerDialog([](QDialog& dialog) {
    QCheckBox* ultimate = dialog.findChild<QCheckBox*>("ckb_CalcUltStren");
    EXPECT_NE(ultimate, nullptr);
    if (ultimate != nullptr)
      ultimate->setChecked(true);
    return static_cast<int>(QDialog::Accepted);
  });
  window->getToolbar()->button(WSP_ToolbarButtons::RUNCALC_BTN)->click();
  EXPECT_FALSE(wasLogged("--- Calculation aborted"));
  const std::vector<std::string> warnings = logged(ML_MSG_WARNING);
  EXPECT_EQ(std::count_if(warnings.begin(), warnings.end(), [](const std::string& w) { return w.rfind("Ultimate strength:", 0) == 0; }), 1);
  EXPECT_TRUE(action("m_acUltStrengthGraph")->isEnabled());

  action("m_acUltStrengthGraph")->trigger();
  const QList<Graph_UltimateStrength*> graphs = window->findChildren<Graph_UltimateStrength*>();
  ASSERT_EQ(graphs.size(), 1);
  Graph_UltimateStrength& graph = *graphs.front();
  const SM_Tech_SectionUltResults& ult = section().results()->myUltimate;
  ASSERT_TRUE(std::isfinite(ult.myM_UH));
  ASSERT_TRUE(std::isfinite(ult.myM_US));

  // Both curves: steps of hogging (positive curvature and moment) and of
  // sagging (negative), up to each ultimate moment.
  const std::vector<QPointF> points = graph.momentPoints();
  const auto hogging = std::count_if(points.begin(), points.end(), [](const QPointF& p) { return p.x() > 0.0 && p.y() > 0.0; });
  const auto sagging = std::count_if(points.begin(), points.end(), [](const QPointF& p) { return p.x() < 0.0 && p.y() < 0.0; });
  EXPECT_GT(hogging, 50);
  EXPECT_GT(sagging, 50);
  const auto highest = std::max_element(points.begin(), points.end(), [](const QPointF& a, const QPointF& b) { return a.y() < b.y(); });
  const auto lowest = std::min_element(points.begin(), points.end(), [](const QPointF& a, const QPointF& b) { return a.y() < b.y(); });
  ASSERT_NE(highest, points.end());
  EXPECT_NEAR(highest->y(), graph.ultimateMarker(0).y(), 1e-6 * std::fabs(highest->y()));
  EXPECT_NEAR(lowest->y(), graph.ultimateMarker(1).y(), 1e-6 * std::fabs(lowest->y()));
  EXPECT_FALSE(graph.ultimateLabel(0).contains("not computed"));
  EXPECT_FALSE(graph.ultimateLabel(1).contains("not computed"));

  graph.resize(900, 600);
  graph.show();
  QApplication::processEvents();
  const QImage picture = graph.grab().toImage();
  ASSERT_FALSE(picture.isNull());
  picture.save(picturePath("kvb-rules-ore-carrier-ultimate-strength.png"));
}
