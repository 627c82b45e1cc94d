// The pressure view of the example section after the rule calculation: an
// arrow for each pressure the chosen compartment puts on the plating, its
// tip on the calculation point and its tail in the compartment.

#include "EppPressDescr.h"
#include "GuiTextException.h"
#include "KVB_RulesOverallManager.h"
#include "SM_Tech_Compartment.h"
#include "SM_Tech_Epp.h"
#include "SM_Tech_EppResults.h"
#include "SM_Tech_Panel.h"
#include "SM_Tech_Strake.h"
#include "SkObj_Arrow.h"
#include "SkObj_Cross.h"
#include "TextException.h"
#include "TrapScope.h"
#include "ViewsTest.h"
#include "WSP_CP_PressureData.h"
#include "WSP_ControlPanel.h"

#include <QGraphicsScene>
#include <QSlider>
#include <cmath>
#include <functional>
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

  // The pressure view with the sea's total pressure in the first loading
  // condition and load case.
  PressDescr showSea()
  {
    sketch->selectView(PressuresView);
    const PressDescr sea(section->seaAndAirComp(), SM_Tech::extLoadingCond_e(0), SM_Tech::extLoadCase_e(0), SM_Tech::PressureType_Total,
                         1.0, false);
    pressures->setDescription(sea);
    return sea;
  }

  // The sea's total pressure on the plate panel's calculation point on the
  // strake in the first loading condition and load case, and whether the
  // sea lies left of the plating; nothing where the sea is not there.
  std::optional<std::pair<double, bool>> seaPressure(const SM_Tech_Epp& epp, const SM_Tech_Strake& strake) const
  {
    const SM_Tech_LoadResults_P& p =
        epp.results()->PressureLoadsIntact_yielding_vect(&strake, SM_Tech::extLoadCase_e(0), SM_Tech::extLoadingCond_e(0));
    const SM_Tech_Compartment* sea = section->seaAndAirComp();
    const auto [left, right] = epp.compartmentsLR();
    if (left == sea)
      return std::pair{p.myLeft.p_tot(), true};
    if (right == sea)
      return std::pair{p.myRight.p_tot(), false};
    return std::nullopt;
  }
};

TEST_F(PressureViewTest, TheSeaPressesOnTheShellFromOutside)
{
  sketch->selectView(PressuresView);
  // No pressure is drawn before one is chosen.
  EXPECT_TRUE(arrowsOf(*view(PressuresView)).empty());
  const PressDescr sea = showSea();
  const std::vector<SkObj_PressArrow*> arrows = arrowsOf(*view(PressuresView));
  ASSERT_FALSE(arrows.empty());
  const QImage picture = shown();
  keep(picture, "pressures");
  // The arrows are drawn in blue.
  int blue = 0;
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x)
      blue += (picture.pixel(x, y) | 0xff000000u) == qRgb(0, 0, 255);
  EXPECT_GT(blue, 200);

  // Each arrow has the length factor of its pressure within the range of the
  // pressures drawn, and carries the description.
  int checked = 0;
  double min = 1e300, max = -1e300;
  for (SM_Tech_Panel* panel : section->getPanelList()) {
    if (!panel->hasEpps())
      continue;
    for (SM_Tech_Epp* epp : panel->getEppList())
      for (SM_Tech_Strake* strake : epp->strakeList())
        if (const auto pressure = seaPressure(*epp, *strake)) {
          min = std::min(min, pressure->first);
          max = std::max(max, pressure->first);
        }
  }
  ASSERT_LT(min, max);
  for (SM_Tech_Panel* panel : section->getPanelList()) {
    if (!panel->hasEpps())
      continue;
    for (SM_Tech_Epp* epp : panel->getEppList())
      for (SM_Tech_Strake* strake : epp->strakeList()) {
        const auto pressure = seaPressure(*epp, *strake);
        const auto items = view(PressuresView)->registeredItems(SK2D_PressureViewBldr::arrowPath(*epp, *strake));
        if (!pressure || std::fabs(pressure->first) < 1e-4) {
          EXPECT_TRUE(items.empty());
          continue;
        }
        ASSERT_EQ(items.size(), 1u) << SK2D_PressureViewBldr::arrowPath(*epp, *strake);
        auto* arrow = dynamic_cast<SkObj_PressArrow*>(items.front());
        ASSERT_NE(arrow, nullptr);
        EXPECT_NEAR(arrow->length(), std::fabs(arrowLengthFactor(min, max, pressure->first)) * SK2D_PressureViewBldr::ArrowMetresPerFactor,
                    1e-12);
        EXPECT_EQ(arrow->description(), sea);
        ++checked;
      }
  }
  EXPECT_EQ(checked, static_cast<int>(arrows.size()));

  // On the flat bottom the arrows point up: the tail below the tip. The bilge
  // turns from y = 14.13 m, so arrows beyond it lean outboard.
  int bottom = 0;
  const int flatBottomEnd = SK2D_Sketch::GeomToPresX(14.13) - SK2D_Sketch::GeomToPresX(0.0) - 1;
  for (SkObj_PressArrow* arrow : arrows) {
    const QPolygon points = arrow->canvasPolygon();
    const QPoint tip = points[0], tail = points[2];
    const int fromCentre = std::abs(tip.x() - SK2D_Sketch::GeomToPresX(0.0));
    if (std::abs(tip.y() - SK2D_Sketch::GeomToPresY(0.0)) <= 1 && fromCentre > 100 && fromCentre < flatBottomEnd) {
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
  showSea();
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

TEST(ArrowLengthFactor, ScalesToTheLargestPressure)
{
  EXPECT_DOUBLE_EQ(arrowLengthFactor(-20, 60, 60), 1.8);
  EXPECT_DOUBLE_EQ(arrowLengthFactor(-20, 60, -20), -0.8);
  EXPECT_DOUBLE_EQ(arrowLengthFactor(-20, 60, 30), 1.05);
  EXPECT_DOUBLE_EQ(arrowLengthFactor(-20, 60, 0.00005), 0.0);
  EXPECT_DOUBLE_EQ(arrowLengthFactor(12, 12.00005, 12), 0.9);
  EXPECT_DOUBLE_EQ(arrowLengthFactor(-12, -12, -12), -0.9);
  EXPECT_THROW(arrowLengthFactor(0, 10, 11), GuiTextException);
  EXPECT_THROW(arrowLengthFactor(0, 10, -1), GuiTextException);
}

TEST_F(PressureViewTest, ControlPanelActionsChooseAndRescaleThePressure)
{
  sketch->selectView(PressuresView);
  SM_Tech_Compartment* sea = section->seaAndAirComp();
  WSP_CP_PressureData data;
  data.compartment = sea;
  data.loadingCond = 1;
  data.loadCase = 3;
  data.pressureType = 0;
  data.arrowScale = std::sqrt(10.0);
  data.differential = -1;
  EXPECT_EQ(data.toQuery(),
            "myCompartment=" + ActMan_Uri::toPath(*sea) + ";myLCO=1;myLCA=3;myPressType=0;myScaleFactor=3.16228;myIsDifferential=-1;");
  EXPECT_FALSE(data.isNull());
  EXPECT_TRUE(WSP_CP_PressureData().isNull());
  pressures->decodeAction(ActMan_Action("ui://WSP_ControlPanel/QComboBox/PRESSURE_TYPE?" + data.toQuery(), ActMan_Action::Statement));
  EXPECT_EQ(pressures->description().loadCase, SM_Tech::extLoadCase_e(3));
  EXPECT_EQ(pressures->description().pressureType, SM_Tech::PressureType_Static);
  EXPECT_NEAR(pressures->description().arrowScale, 3.16228, 1e-12);

  // The slider changes only the scale: the arrows drawn stay, with their
  // pressures, and are drawn a tenth as long; no pressure is evaluated.
  const std::vector<SkObj_PressArrow*> drawn = arrowsOf(*view(PressuresView));
  ASSERT_FALSE(drawn.empty());
  std::vector<double> lengths;
  for (SkObj_PressArrow* arrow : drawn) {
    EXPECT_DOUBLE_EQ(arrow->scaleFactor(), 3.16228); // as the query wrote it
    lengths.push_back(arrow->length());
  }
  WSP_CP_PressureData slider = data;
  slider.loadCase = 5;
  slider.arrowScale = 0.1;
  pressures->decodeAction(ActMan_Action("ui://WSP_ControlPanel/QSlider/ARROW_SLIDER?" + slider.toQuery(), ActMan_Action::Statement));
  EXPECT_EQ(pressures->description().loadCase, SM_Tech::extLoadCase_e(3));
  EXPECT_DOUBLE_EQ(pressures->description().arrowScale, 0.1);
  ASSERT_EQ(arrowsOf(*view(PressuresView)), drawn);
  for (std::size_t i = 0; i < drawn.size(); ++i) {
    EXPECT_EQ(drawn[i]->description().loadCase, SM_Tech::extLoadCase_e(3));
    EXPECT_DOUBLE_EQ(drawn[i]->length(), lengths[i]);
    EXPECT_DOUBLE_EQ(drawn[i]->drawnLength(), lengths[i] * 0.1);
    // The shape follows: tip to tail a tenth of the length, in pixels.
    const QPolygon points = drawn[i]->canvasPolygon();
    const double shaft = std::hypot(points[2].x() - points[0].x(), points[2].y() - points[0].y());
    EXPECT_NEAR(shaft, SK2D_Sketch::GeomToPresScale(lengths[i] * 0.1), 1.5);
  }

  // An unset choice never reaches the pressure records.
  const PressDescr before = pressures->description();
  for (const WSP_CP_PressureData& bad : {WSP_CP_PressureData(),
                                         [&] {
                                           auto d = data;
                                           d.loadCase = -1;
                                           return d;
                                         }(),
                                         [&] {
                                           auto d = data;
                                           d.loadingCond = 4;
                                           return d;
                                         }(),
                                         [&] {
                                           auto d = data;
                                           d.pressureType = 3;
                                           return d;
                                         }()})
    pressures->decodeAction(ActMan_Action("ui://WSP_ControlPanel/QComboBox/SELECT_LCO?" + bad.toQuery(), ActMan_Action::Statement));
  EXPECT_EQ(pressures->description(), before);
  EXPECT_TRUE(posted(ML_MSG_ERROR).empty());
}

TEST_F(PressureViewTest, AQueryWithNumbersThatCannotBeReadDescribesNoPressure)
{
  const std::string sea = "myCompartment=" + ActMan_Uri::toPath(*section->seaAndAirComp()) + ";";
  struct Case
  {
    const char* numbers; // the pairs after the compartment
    std::optional<double> scale;
  };
  const Case cases[] = {
      {"myLCO=1;myLCA=3;myPressType=0;myScaleFactor=3.5;myIsDifferential=0;", 3.5},
      {"myLCO= 1;myLCA=+3;myPressType=0;myScaleFactor= 2.5e1 m;myIsDifferential=-1;", 25.0}, // blanks, a sign, a unit after the scale
      {"myLCO=1;myLCA=3;myPressType=0;myScaleFactor=abc;myIsDifferential=0;", std::nullopt},
      {"myLCO=1;myLCA=3;myPressType=0;myScaleFactor=1e999;myIsDifferential=0;", std::nullopt},
      {"myLCO=1;myLCA=3;myPressType=0;myScaleFactor=;myIsDifferential=0;", std::nullopt},
      {"myLCO=1x;myLCA=3;myPressType=0;myScaleFactor=1;myIsDifferential=0;", std::nullopt},
      {"myLCO=1;myLCA=3.0;myPressType=0;myScaleFactor=1;myIsDifferential=0;", std::nullopt},
      {"myLCO=1;myLCA=3;myPressType=0;myScaleFactor=1;myIsDifferential=99999999999;", std::nullopt},
      {"myLCO=1;myLCA=;myPressType=0;myScaleFactor=1;myIsDifferential=0;", std::nullopt},
  };
  for (const Case& c : cases) {
    std::optional<PressDescr> described;
    ASSERT_NO_THROW(described = pressureDescriptionOf(sea + c.numbers)) << c.numbers;
    ASSERT_EQ(described.has_value(), c.scale.has_value()) << c.numbers;
    if (described) {
      EXPECT_DOUBLE_EQ(described->arrowScale, *c.scale) << c.numbers;
    }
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

// A plate panel of the section with a strake whose calculation point lies
// at the height z, between y1 and y2.
static std::pair<SM_Tech_Epp*, SM_Tech_Strake*> pointAt(const SM_Tech_Section& section, double z, double y1, double y2)
{
  for (SM_Tech_Panel* panel : section.getPanelList())
    for (SM_Tech_Epp* epp : panel->getEppList())
      for (SM_Tech_Strake* strake : epp->strakeList()) {
        const SM_GeomYZ_Point& p = epp->calcPoint(strake);
        if (std::fabs(p.Z() - z) < 0.01 && p.Y() > y1 && p.Y() < y2)
          return {epp, strake};
      }
  return {nullptr, nullptr};
}

TEST_F(PressureViewTest, APlatePanelsPressureAsEachCompartmentSeesIt)
{
  SM_Tech_Compartment* sea = section->seaAndAirComp();
  const auto compartmentAt = [&](double y, double z) {
    for (SM_Tech_Compartment* c : section->getCompartmentList())
      if (c->containsStrictly(SM_GeomYZ_Point(y, z)))
        return c;
    return static_cast<SM_Tech_Compartment*>(nullptr);
  };
  SM_Tech_Compartment* tank = compartmentAt(5.0, 0.9); // double-bottom ballast tank
  SM_Tech_Compartment* hold = compartmentAt(0.0, 10.0);
  ASSERT_TRUE(tank && hold && tank->containsBallast() && !hold->containsBallast());

  // The bottom between the tank and the sea, and the inner bottom between
  // the hold and the tank.
  const auto [bottom, bottomStrake] = pointAt(*section, 0.0, 6.0, 10.0);
  const auto [inner, innerStrake] = pointAt(*section, 1.8, 6.0, 10.0);
  ASSERT_TRUE(bottom && inner) << "calculation points of the example moved";
  const auto sideValue = [](SM_Tech_Epp* epp, SM_Tech_Strake* strake, const SM_Tech_Compartment* c, int type) {
    const SM_Tech_LoadResults_P& p = epp->results()->PressureLoadsIntact_yielding_vect(strake, SM_Tech::extLoadCase_e(2), SM_Tech::extLoadingCond_e(2));
    const SM_Tech_OneSidePressures& side = epp->compartmentsLR().first == c ? p.myLeft : p.myRight;
    return type == 0 ? side.myPs : type == 1 ? side.myPw : side.myPs + side.myPw;
  };
  const EppPressDescr b(bottom, EppPressDescr::LoadCases, EppPressDescr::LoadingConds);
  const EppPressDescr i(inner, EppPressDescr::LoadCases, EppPressDescr::LoadingConds);
  struct Case
  {
    const char* what;
    const EppPressDescr& descr;
    SM_Tech_Epp* epp;
    SM_Tech_Strake* strake;
    SM_Tech_Compartment* compartment;
    int type;
    bool differential;
    double expected;
  };
  const Case cases[] = {
      {"sea on the bottom, static", b, bottom, bottomStrake, sea, 0, false, sideValue(bottom, bottomStrake, sea, 0)},
      {"sea on the bottom, wave", b, bottom, bottomStrake, sea, 1, true, sideValue(bottom, bottomStrake, sea, 1)},
      {"tank on the bottom", b, bottom, bottomStrake, tank, 2, false, sideValue(bottom, bottomStrake, tank, 2)},
      {"tank on the bottom, less the sea", b, bottom, bottomStrake, tank, 2, true,
       sideValue(bottom, bottomStrake, tank, 2) - sideValue(bottom, bottomStrake, sea, 2)},
      {"the hold does not touch the bottom", b, bottom, bottomStrake, hold, 2, true, 0.0},
      {"hold on the inner bottom: no sea to subtract", i, inner, innerStrake, hold, 0, true, sideValue(inner, innerStrake, hold, 0)},
      {"tank under the inner bottom: bounded by the hold, not the sea", i, inner, innerStrake, tank, 2, true,
       sideValue(inner, innerStrake, tank, 2)},
  };
  for (const Case& c : cases)
    EXPECT_DOUBLE_EQ(c.descr.valueFor(c.compartment, c.strake, 2, 2, c.type, c.differential), c.expected) << c.what;
  EXPECT_NE(sideValue(bottom, bottomStrake, sea, 2), 0.0);
  EXPECT_NE(sideValue(bottom, bottomStrake, tank, 2), 0.0);

  // The sea lies on the other side of the bottom than the tank: its arrow
  // is turned by half a turn; a compartment on neither side gets 0.
  const double seaAngle = b.angleFor(sea, bottomStrake, 2, 2), tankAngle = b.angleFor(tank, bottomStrake, 2, 2);
  EXPECT_NEAR(std::fabs(seaAngle - tankAngle), 180.0, 1e-9);
  EXPECT_DOUBLE_EQ(b.angleFor(hold, bottomStrake, 2, 2), 0.0);

  // What the control panel never asks, refused before any record is read.
  EXPECT_THROW(b.valueFor(nullptr, bottomStrake, 0, 0, 0, false), TextException);
  EXPECT_THROW(b.valueFor(sea, nullptr, 0, 0, 0, false), TextException);
  EXPECT_THROW(b.angleFor(nullptr, bottomStrake, 0, 0), TextException);
  for (const auto& [lca, lco, type] : {std::tuple{-1, 0, 0}, {12, 0, 0}, {0, -1, 0}, {0, 4, 0}, {0, 0, 3}, {0, 0, -1}})
    EXPECT_THROW(b.valueFor(sea, bottomStrake, lca, lco, type, false), TextException) << lca << " " << lco << " " << type;
}

TEST_F(PressureViewTest, TheHoldSideCarriesItsArrowsAtItsCalculationPoints)
{
  // The transversely framed side of the hold is one plate panel from the
  // hopper to the topside tank; its calculation point on each strake is the
  // lowest point of its part, as the rules place it: the sea's arrows of
  // that plate panel stand at its lower end, pointing inboard.
  showSea();
  SM_Tech_Epp* holdSide = nullptr;
  for (SM_Tech_Panel* panel : section->getPanelList())
    for (SM_Tech_Epp* epp : panel->getEppList())
      for (SM_Tech_Strake* strake : epp->strakeList())
        if (std::fabs(epp->calcPoint(strake).Y() - 16.13) < 0.01 && epp->yzLen() > 5.0)
          holdSide = epp;
  ASSERT_NE(holdSide, nullptr);
  int arrows = 0;
  for (SM_Tech_Strake* strake : holdSide->strakeList()) {
    const SM_GeomYZ_Point& at = holdSide->calcPoint(strake);
    const auto items = view(PressuresView)->registeredItems(SK2D_PressureViewBldr::arrowPath(*holdSide, *strake));
    ASSERT_EQ(items.size(), 1u) << ActMan_Uri::toPath(*strake);
    const QPolygon points = dynamic_cast<SkObj_PressArrow*>(items.front())->canvasPolygon();
    EXPECT_LE(std::abs(points[0].x() - SK2D_Sketch::GeomToPresX(at.Y())), 1);
    EXPECT_LE(std::abs(points[0].y() - SK2D_Sketch::GeomToPresY(at.Z())), 1);
    EXPECT_GT(points[2].x(), points[0].x() + 5) << "inboard: the tail in the sea";
    ++arrows;
  }
  EXPECT_GT(arrows, 0);
}

TEST(PressureViewBuilder, ASectionWithoutCalculationPointsRefusesThePressure)
{
  ensureApplication();
  SM::clean();
  SM::createObj(SM_Tech_Section());
  QGraphicsScene canvas;
  canvas.addRect(0, 0, 1, 1);
  SK2D_PressureViewBldr builder;
  builder.setView(&canvas);
  const PressDescr chosen(nullptr, SM_Tech::extLoadingCond_e(0), SM_Tech::extLoadCase_e(0), SM_Tech::PressureType_Total, 1.0, false);
  QString refused;
  try {
    builder.setDescription(chosen);
  } catch (const GuiTextException& text) {
    refused = text.qtext();
  }
  EXPECT_EQ(refused, "No calc. point selected!");
  EXPECT_EQ(canvas.items().size(), 1);
  SM::clean();
}

TEST_F(ViewsTest, AControlPanelChoiceRefusedByItsViewIsPostedAsAnError)
{
  // The panel's choice goes out as an action; whatever text the receiving
  // view refuses it with reaches the message window, and the panel goes on.
  struct Case
  {
    const char* name;
    std::function<void()> refusal;
    std::string posted;
  };
  const Case cases[] = {
      {"window", [] { throw GuiTextException("No calc. point selected!"); }, "No calc. point selected!"},
      {"model", [] { throw TextException("No results found in SM_Tech_Epp::results"); }, "No results found in SM_Tech_Epp::results"},
      {"text", [] { throw std::string("Pressure value not in the expected range!"); }, "Pressure value not in the expected range!"},
  };
  WSP_ControlPanel panel(nullptr);
  auto* slider = panel.findChild<QSlider*>("ARROW_SLIDER");
  ASSERT_NE(slider, nullptr);
  for (const Case& c : cases) {
    const QMetaObject::Connection refusing =
        QObject::connect(ActMan_Manager::self(), &ActMan_Manager::actionSignalled, &panel, [&c](const ActMan_Action& action) {
          if (action.path().find("ARROW_SLIDER") != std::string::npos)
            c.refusal();
        });
    ML_Tracklog::GetInstance()->ClearHistory();
    EXPECT_NO_THROW(slider->setValue(slider->value() == slider->maximum() ? slider->minimum() : slider->value() + 1)) << c.name;
    EXPECT_EQ(posted(ML_MSG_ERROR), std::vector<std::string>{c.posted}) << c.name;
    QObject::disconnect(refusing);
  }
}
