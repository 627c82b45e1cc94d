// The pressure view of the example section after the rule calculation: an
// arrow for each pressure the chosen compartment puts on the plating, its
// tip on the calculation point and its tail in the compartment.

#include "KVB_RulesOverallManager.h"
#include "SM_Tech_Compartment.h"
#include "SM_Tech_Epp.h"
#include "SM_Tech_EppResults.h"
#include "SM_Tech_Panel.h"
#include "SM_Tech_Strake.h"
#include "SkObj_Arrow.h"
#include "SkObj_Cross.h"
#include "TrapScope.h"
#include "ViewsTest.h"

#include <cmath>
#include <optional>

namespace {
std::vector<SkObj_PressArrow*> arrowsOf(const SK2D_View& view)
{
  std::vector<SkObj_PressArrow*> arrows;
  for (QGraphicsItem* item : view.items())
    if (auto* arrow = dynamic_cast<SkObj_PressArrow*>(item))
      arrows.push_back(arrow);
  return arrows;
}
} // namespace

class PressureViewTest : public ViewsTest
{
protected:
  void SetUp() override
  {
    ViewsTest::SetUp();
    // The calculation as the rules application runs it: rounding upwards,
    // under the floating-point traps.
    TrapScope traps;
    KVB_RulesOverallManager manager(KVB_CalcOptions(), &ship, 0);
    manager.Start_Calc();
  }

  // The sea's total pressure on the plate panel's calculation point on the
  // strake in the first loading condition and load case, and whether the
  // sea lies left of the plating; nothing where the sea is not there.
  std::optional<std::pair<double, bool>> seaPressure(const SM_Tech_Epp& epp, const SM_Tech_Strake& strake) const
  {
    const SM_Tech_LoadResults_P& p =
        epp.results()->PressureLoadsIntact_yielding_vect(&strake, SM_Tech::extLoadCase_e(0), SM_Tech::extLoadingCond_e(0));
    const SM_Tech_Compartment* sea = section->seaAndAirComp();
    if (p.myLeft.myOrigin.mypSrcPrinc == sea)
      return std::pair{p.myLeft.p_tot(), true};
    if (p.myRight.myOrigin.mypSrcPrinc == sea)
      return std::pair{p.myRight.p_tot(), false};
    return std::nullopt;
  }
};

TEST_F(PressureViewTest, TheSeaPressesOnTheShellFromOutside)
{
  sketch->selectView(PressuresView);
  const std::vector<SkObj_PressArrow*> arrows = arrowsOf(*view(PressuresView));
  ASSERT_FALSE(arrows.empty());
  keep(shown(), "pressures");

  // Each arrow has the length of its pressure, and carries the description.
  int checked = 0;
  const PressDescr sea = pressures->shownDescription();
  ASSERT_EQ(sea.compartment, section->seaAndAirComp());
  for (SM_Tech_Panel* panel : section->getPanelList()) {
    if (!panel->hasEpps())
      continue;
    for (SM_Tech_Epp* epp : panel->getEppList())
      for (SM_Tech_Strake* strake : epp->strakeList()) {
        const auto pressure = seaPressure(*epp, *strake);
        const auto items = view(PressuresView)->registeredItems(SK2D_PressureViewBldr::arrowPath(*epp, *strake));
        if (!pressure || std::fabs(pressure->first) * 0.01 < 1e-6) {
          EXPECT_TRUE(items.empty());
          continue;
        }
        ASSERT_EQ(items.size(), 1u) << SK2D_PressureViewBldr::arrowPath(*epp, *strake);
        auto* arrow = dynamic_cast<SkObj_PressArrow*>(items.front());
        ASSERT_NE(arrow, nullptr);
        EXPECT_NEAR(arrow->length(), std::fabs(pressure->first) * SK2D_PressureViewBldr::ArrowMetresPerKiloPascal, 1e-12);
        EXPECT_EQ(arrow->description(), sea);
        ++checked;
      }
  }
  EXPECT_EQ(checked, static_cast<int>(arrows.size()));

  // On the bottom the arrows point up: the tail below the tip.
  int bottom = 0;
  for (SkObj_PressArrow* arrow : arrows) {
    const QPolygon points = arrow->canvasPolygon();
    const QPoint tip = points[0], tail = points[2];
    if (std::abs(tip.y() - SK2D_Sketch::GeomToPresY(0.0)) <= 1 && std::abs(tip.x() - SK2D_Sketch::GeomToPresX(0.0)) > 100) {
      EXPECT_GT(tail.y(), tip.y() + 5);
      EXPECT_LE(std::abs(tail.x() - tip.x()), 1);
      ++bottom;
    }
    // On the side shells they point inboard.
    if (std::abs(tip.x() - SK2D_Sketch::GeomToPresX(16.13)) <= 1 && tip.y() < SK2D_Sketch::GeomToPresY(3.0)) {
      EXPECT_GT(tail.x(), tip.x() + 5) << "starboard side";
    }
    if (std::abs(tip.x() - SK2D_Sketch::GeomToPresX(-16.13)) <= 1 && tip.y() < SK2D_Sketch::GeomToPresY(3.0)) {
      EXPECT_LT(tail.x(), tip.x() - 5) << "port side";
    }
  }
  EXPECT_GT(bottom, 4);
  EXPECT_TRUE(posted(ML_MSG_ERROR).empty());
}

TEST_F(PressureViewTest, ChoosingAnotherPressureReplacesTheArrows)
{
  sketch->selectView(PressuresView);
  const std::size_t seaArrows = arrowsOf(*view(PressuresView)).size();
  SM_Tech_Compartment* hold = nullptr;
  for (SM_Tech_Compartment* compartment : section->getCompartmentList())
    if (compartment->containsStrictly(SM_GeomYZ_Point(0.0, 10.0)))
      hold = compartment;
  ASSERT_NE(hold, nullptr);

  // The cargo's static pressure in the first loading condition (full load).
  pressures->setDescription(
      PressDescr(hold, SM_Tech::extLoadingCond_e(0), SM_Tech::extLoadCase_e(0), SM_Tech::PressureType_Static, 2.0, false));
  const std::vector<SkObj_PressArrow*> arrows = arrowsOf(*view(PressuresView));
  ASSERT_FALSE(arrows.empty());
  EXPECT_NE(arrows.size(), seaArrows);
  for (SkObj_PressArrow* arrow : arrows) {
    EXPECT_EQ(arrow->description().compartment, hold);
    EXPECT_TRUE(arrow->isVisible());
    // The hold's pressure bears on the plating around it: every tip on the
    // hold's boundary inside the hull, above the inner bottom.
    EXPECT_GE(arrow->canvasPolygon()[0].y(), SK2D_Sketch::GeomToPresY(21.7));
    EXPECT_LE(arrow->canvasPolygon()[0].y(), SK2D_Sketch::GeomToPresY(1.7));
  }
  // On the inner bottom the cargo presses down: the tail above the tip.
  int innerBottom = 0;
  for (SkObj_PressArrow* arrow : arrows)
    if (std::abs(arrow->canvasPolygon()[0].y() - SK2D_Sketch::GeomToPresY(1.8)) <= 1) {
      EXPECT_LT(arrow->canvasPolygon()[2].y(), arrow->canvasPolygon()[0].y() - 5);
      ++innerBottom;
    }
  EXPECT_GT(innerBottom, 2);

  // The sea's arrows are gone from the register too.
  for (SM_Tech_Panel* panel : section->getPanelList()) {
    if (!panel->containsPoint(SM_GeomYZ_Point(10.0, 0.0)) || !panel->hasEpps())
      continue;
    for (SM_Tech_Epp* epp : panel->getEppList())
      for (SM_Tech_Strake* strake : epp->strakeList())
        EXPECT_TRUE(view(PressuresView)->registeredItems(SK2D_PressureViewBldr::arrowPath(*epp, *strake)).empty());
  }
}

TEST_F(PressureViewTest, BeforeTheCalculationThereIsNothingToShow)
{
  // A fresh import has no results: the view shows the panels alone.
  SM::clean();
  SM_Tech_Ship fresh;
  Filter_KE2 filter(std::string(VH_EXAMPLES_DIR) + "/bulk_carrier.ke2", &fresh);
  filter.Load(1);
  sketch->fileOpen(ActMan_Action("ui://WSP_MainWindow/QAction/m_acFileOpen", ActMan_Action::Statement));
  sketch->selectView(PressuresView);
  EXPECT_TRUE(arrowsOf(*view(PressuresView)).empty());
  EXPECT_FALSE(view(PressuresView)->items().isEmpty());
  EXPECT_TRUE(posted(ML_MSG_ERROR).empty());
}
