// Plate panels, longitudinals and side frames of the prepared Panamax bulk
// carrier section: every one knows its neighbourhood, and the figures of a
// few of them follow from the section's dimensions and scantlings.

#include "BulkCarrierFixture.h"
#include "GeomTestSupport.h"
#include "SM_Tech_Compartment.h"
#include "SM_Tech_Epp.h"
#include "SM_Tech_LongStiffener.h"
#include "SM_Tech_Panel.h"
#include "SM_Tech_SeaAndAirComp.h"
#include "SM_Tech_Section.h"
#include "SM_Tech_Strake.h"
#include "SM_Tech_TransvStiffener.h"
#include "TrapScope.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace
{
using BC = BulkCarrierFixture;
// Slack for comparing positions along a panel: points closer than this count as the same place in
// the geometry code, so a calculation point may lie that far outside its plate panel's range.
constexpr double Tolerance = SM_GeomYZ::Confusion_Epsilon;

// Gives each test its own freshly prepared ship. Tests may therefore change the section, as the
// one with the twin compartment does, without disturbing the others.
class PlatingOnBulkCarrier : public ::testing::Test
{
protected:
  // The object registry is shared by the whole test program, so it is emptied before the ship is
  // built, not after. The section can be queried only once prepare() has run.
  void SetUp() override
  {
    SM::clean();
    ship = std::make_unique<BulkCarrierFixture>();
    ship->prepare();
  }
  // The ship still exists at this point: its pointer is released only when the test object itself
  // is destroyed, after TearDown.
  void TearDown() override { SM::clean(); }

  SM_Tech_Section& section() const { return *ship->section(); }
  // The sea and the air around the hull are a compartment like the others, so a shell plate panel
  // has a compartment on both of its sides.
  SM_Tech_Compartment* sea() const { return section().seaAndAirComp(); }

  // The plate panel of the panel whose range holds the point strictly.
  static SM_Tech_Epp* eppAround(const SM_Tech_Panel* panel, const SM_GeomYZ_Point& point)
  {
    return panel->eppAtPoint(point, false);
  }

  // The longitudinal of the panel at the point.
  static SM_Tech_LongStiffener* longiAt(const SM_Tech_Panel* panel, double y, double z)
  {
    return panel->stiffAtPoint(SM_GeomYZ_Point(y, z));
  }

  // Filled in SetUp; section() and sea() dereference it unchecked.
  std::unique_ptr<BulkCarrierFixture> ship;
};

// Walks over every plate panel of the section and checks rules that hold wherever it lies. The
// ASSERT lines guard what the later checks build on and stop the test at the first failure, while
// the EXPECT lines let the walk go on.
TEST_F(PlatingOnBulkCarrier, EveryPlatePanelKnowsItsStrakesSidesAndCalculationPoints)
{
  std::size_t count = 0;
  for (const SM_Tech_Panel* panel : section().getPanelList()) {
    for (SM_Tech_Epp* epp : panel->getEppList()) {
      ++count;
      ASSERT_TRUE(epp->isValid());
      ASSERT_EQ(epp->panel(), panel);
      // The ties are ordered along the panel: tie1 has the smaller s, so the plain difference
      // without an absolute value must equal the stored length.
      const double s1 = panel->sAtPoint(epp->tie1().point());
      const double s2 = panel->sAtPoint(epp->tie2().point());
      EXPECT_NEAR(s2 - s1, epp->myYzLen, 1e-9);
      EXPECT_GT(epp->xLen(), 0.0);

      // One side may have no compartment, but not both, and the same compartment on both sides
      // would mean that the panel separates nothing.
      const auto [left, right] = epp->compartmentsLR();
      EXPECT_TRUE(left || right) << "epp " << epp->Id();
      EXPECT_NE(left, right) << "epp " << epp->Id();

      ASSERT_FALSE(epp->strakeList().empty());
      EXPECT_FALSE(epp->wallList().empty());
      for (const SM_Tech_Strake* strake : epp->strakeList()) {
        // A plate panel that crosses a weld has one calculation point per strake, and each must
        // lie within the plate panel's own range.
        const SM_GeomYZ_Point& p = epp->calcPoint(strake);
        const double s = panel->sAtPoint(p);
        EXPECT_GE(s, s1 - Tolerance);
        EXPECT_LE(s, s2 + Tolerance);
        // The lowest point of the plating it stands for.
        EXPECT_LE(p.Z(), std::max(epp->tie1().point().Z(), epp->tie2().point().Z()) + 1e-9);
      }
    }
  }
  // Keeps the loops above from passing merely because the lists were nearly empty.
  EXPECT_GT(count, 100u);
}

// The pair is ordered left, right as seen along the panel's direction. The inner bottom also runs
// outboard, so its left is the upper side, with the hold there and the double bottom on its right.
TEST_F(PlatingOnBulkCarrier, PlatePanelsFaceTheirCompartments)
{
  SM_Tech_Panel* shell = ship->panel(BC::Shell);
  SM_Tech_Compartment* hold = ship->compartment(BC::CargoHold);
  SM_Tech_Compartment* doubleBottom = ship->compartment(BC::DoubleBottomTank);
  SM_Tech_Compartment* hopper = ship->compartment(BC::HopperTank);

  // The shell runs outboard along the bottom and up the side: the hull's
  // inside is on its left.
  EXPECT_EQ(eppAround(shell, {4.5, 0})->compartmentsLR(), std::make_pair(doubleBottom, sea()));
  EXPECT_EQ(eppAround(shell, {16.13, 4.0})->compartmentsLR(), std::make_pair(hopper, sea()));
  EXPECT_EQ(eppAround(shell, {16.13, 11.0})->compartmentsLR(), std::make_pair(hold, sea()));
  EXPECT_EQ(eppAround(ship->panel(BC::InnerBottom), {4.5, 1.8})->compartmentsLR(), std::make_pair(hold, doubleBottom));
}

// The bottom is level, so no point of the plate panel is the lowest, and the end nearer the centre
// line is taken: y = 4.2 for the panel around 4.5. On the upright side the lower end is the lowest
// point, here z = 3.94.
TEST_F(PlatingOnBulkCarrier, CalculationPointsOfBottomAndSide)
{
  SM_Tech_Panel* shell = ship->panel(BC::Shell);
  SM_Tech_Epp* bottom = eppAround(shell, {4.5, 0});
  SM_Tech_Strake* bottomStrake = shell->strakeAtPoint({4.5, 0}, false);
  EXPECT_POINT(bottom->calcPoint(bottomStrake), 4.2, 0.0, 1e-9); // the end nearer the centre line
  SM_Tech_Epp* hopperSide = eppAround(shell, {16.13, 4.0});
  EXPECT_POINT(hopperSide->calcPoint(shell->strakeAtPoint({16.13, 4.0}, false)), 16.13, 3.94, 1e-9);
}

// The twin is a copy of the hold with the same boundary, so both lie on the left of the inner
// bottom. The failure names the hold first and the twin, which was added to the section later,
// second.
TEST_F(PlatingOnBulkCarrier, MoreThanOneCompartmentOnOneSideIsRefused)
{
  SM_Tech_Compartment* hold = ship->compartment(BC::CargoHold);
  SM_Tech_Compartment* twin = SM::createObj(*hold);
  section().addCompartment(twin);
  SM_Tech_Epp* epp = eppAround(ship->panel(BC::InnerBottom), {4.5, 1.8});
  EXPECT_TEXT(epp->compartmentsLR(), "More than one compartment (at least comp. " + std::to_string(hold->Id()) + " and " +
                                         std::to_string(twin->Id()) + ") found on left of epp " + std::to_string(epp->Id()) +
                                         ". Check compartment boundaries using point list in data viewer");
}

// Checks rules common to all longitudinals. Only the span of 2.52 m is a fixed figure; spacing,
// breadths and modulus merely have to be positive.
TEST_F(PlatingOnBulkCarrier, EveryLongitudinalKnowsItsSpanSpacingPlateAndPlatePanels)
{
  std::size_t count = 0;
  for (const SM_Tech_Panel* panel : section().getPanelList()) {
    // Bounds for the attached plate: a mean of strake thicknesses, however weighted, cannot leave
    // the range between the panel's thinnest and thickest strake. The start values make the first
    // strake set both bounds.
    double thinnest = 1e38, thickest = 0.0;
    for (const SM_Tech_Strake* strake : panel->getStrakeList()) {
      thinnest = std::min(thinnest, strake->myt_Gross);
      thickest = std::max(thickest, strake->myt_Gross);
    }
    for (const SM_Tech_LongStiffGroup* group : panel->getLongStiffGroupList()) {
      EXPECT_EQ(group->panel(), panel);
      for (const SM_Tech_LongStiffener* s : group->getLongStiffList()) {
        ++count;
        ASSERT_TRUE(s->isValid());
        EXPECT_EQ(s->panel(), panel);
        EXPECT_NEAR(s->unreducedSpan(), 2.52, 1e-12);
        // A longitudinal at the end of a panel may have a plate panel on one side only, so one of
        // the two is enough. The same goes for the strakes before and after it.
        EXPECT_TRUE(s->eppBeforeForSpacing() || s->eppAfterForSpacing());
        EXPECT_GT(s->spacing(false, false), 0.0);
        EXPECT_GT(s->plateBreadthYield(), 0.0);
        const double t = s->plateThicknessYield(true, -1e38);
        EXPECT_GE(t, thinnest - 1e-9);
        EXPECT_LE(t, thickest + 1e-9);
        EXPECT_GT(s->modulusYield(true), 0.0);
        EXPECT_GT(s->plateBreadthFat(), 0.0);
        EXPECT_NE(s->compartmentIn(), nullptr);
        const auto [before, after] = s->strakesBA();
        EXPECT_TRUE(before || after);
      }
    }
  }
  EXPECT_GT(count, 100u);
}

// Longitudinals stand 0.84 m apart, so the fifth is at 4.2 m, between the plate panels that hold
// 4.0 and 4.5. The attached breadth of 504 mm is less than the spacing of 840 mm, so the span
// decides it.
TEST_F(PlatingOnBulkCarrier, BottomLongitudinalInTheDoubleBottom)
{
  SM_Tech_Panel* shell = ship->panel(BC::Shell);
  SM_Tech_LongStiffener* s = longiAt(shell, 4.2, 0.0);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->eppBefore(), eppAround(shell, {4.0, 0}));
  EXPECT_EQ(s->eppAfter(), eppAround(shell, {4.5, 0}));
  EXPECT_NEAR(s->spacing(false, false), 0.84, 1e-9);
  EXPECT_NEAR(s->plateBreadthYield(), 504.0, 1e-6); // 0.2 x 2.52 m
  EXPECT_NEAR(s->plateThicknessYield(true, -1e38), 17.0, 1e-9);
  EXPECT_EQ(s->compartmentIn(), ship->compartment(BC::DoubleBottomTank));
  // The shell has the hull's inside on its left, so a stiffener standing in the double bottom is
  // in the left compartment.
  EXPECT_TRUE(s->isInLeftCompartment());
  EXPECT_NEAR(s->angleFromPanel(), SM_GeomYZ::Pi / 2, 1e-9);

  // Next to the keel plate the attached plate spans two strakes.
  SM_Tech_LongStiffener* first = longiAt(shell, 0.84, 0.0);
  ASSERT_NE(first, nullptr);
  // The plate of 504 mm centred on 0.84 m reaches from 0.588 to 1.092 m and crosses the weld at
  // 0.900 m. That puts 312 mm on the 18.5 mm keel plate and 192 mm on the 17 mm strake, a mean of
  // about 17.93 mm.
  EXPECT_NEAR(first->plateThicknessYield(true, 504.0), (0.312 * 18.5 + 0.192 * 17.0) / 0.504, 1e-9);
}

// The frame runs up the vertical side at y = 16.13 from z = 7.30 to 14.96, which is one span of
// 7.66 m.
TEST_F(PlatingOnBulkCarrier, SideFrameIsASingleSpanBetweenHoldAndSea)
{
  SM_Tech_TransvStiffener* frame = ship->sideFrame();
  ASSERT_TRUE(frame->isMonoSpan());
  SM_Tech_TransvSpan* span = frame->spanList()[0];
  EXPECT_NEAR(span->length(), 14.96 - 7.30, 1e-9);
  EXPECT_EQ(span->compartmentIn(), ship->compartment(BC::CargoHold));
  EXPECT_TRUE(frame->isSideFrame());
  EXPECT_FALSE(frame->isInBallast());
  EXPECT_FALSE(frame->isHorizontalBy20deg());
  // The reduced span is 1.02 m shorter than the length, less than the 1.65 m that the two brackets
  // measure together.
  EXPECT_NEAR(frame->reducedSpan(span), 6.64, 1e-9);
  EXPECT_EQ(frame->lowerBracketLength(), 0.90);
  EXPECT_EQ(frame->upperBracketLength(), 0.75);
  EXPECT_EQ(span->plateThicknessYield(true), 17.0);
  // The points divide the span into sevenths of about 1.094 m, counted from the lower end: k = 0
  // is at z = 7.30, k = 3 at about 10.58.
  for (int k = 0; k <= SM_Tech::calcPoint_6; ++k)
    EXPECT_POINT(span->pointAtCode(SM_Tech::calcPoint_e(k)), 16.13, 7.30 + 7.66 * k / 7.0, 1e-9);
}

// Side frames in the cargo hold are the only frames of this section, so each one found must
// satisfy the side frame checks. The final count shows that the loops did meet them.
TEST_F(PlatingOnBulkCarrier, EveryFrameOfTheWholeSectionHasItsSpans)
{
  std::size_t frames = 0;
  for (const SM_Tech_Panel* panel : section().getPanelList())
    for (const SM_Tech_TransvStiffener* frame : panel->getTransvStiffList()) {
      ++frames;
      EXPECT_EQ(frame->panel(), panel);
      for (const SM_Tech_TransvSpan* span : frame->spanList()) {
        EXPECT_TRUE(span->isValid());
        EXPECT_TRUE(frame->isSideFrame());
        EXPECT_EQ(span->compartmentIn(), ship->compartment(BC::CargoHold));
        EXPECT_TRUE(panel->containsPoint(span->pointAtCode(SM_Tech::calcPoint_3)));
      }
    }
  EXPECT_EQ(frames, 2u); // the side frame and its mirror image
}

// The application runs the model rounding upwards with the zero-divide,
// invalid and denormal traps unmasked.
TEST(PlatingOnBulkCarrierTraps, PreparationAndQueriesRaiseNoTrap)
{
  // Uses no fixture class, because SetUp would build the ship before the traps are on, and the
  // preparation has to run under them too.
  SM::clean();
  {
    // Declared before the ship, so it is destroyed after it: the ship's construction, preparation,
    // queries and destruction all happen inside this scope.
    TrapScope traps;
    BulkCarrierFixture ship;
    ship.prepare();
    for (const SM_Tech_Panel* panel : ship.section()->getPanelList()) {
      for (SM_Tech_Epp* epp : panel->getEppList()) {
        // The answers of these calls are dropped on purpose. Nothing is compared here; the test
        // passes by reaching its end without a trap.
        epp->compartmentsLR();
        for (const SM_Tech_Strake* strake : epp->strakeList())
          epp->calcPoint(strake);
        epp->extMidPoint();
        epp->worstMaterialBuck();
      }
      for (const SM_Tech_LongStiffGroup* group : panel->getLongStiffGroupList())
        for (const SM_Tech_LongStiffener* s : group->getLongStiffList()) {
          // Span, breadth and modulus queries divide and take ratios, which is where a zero or an
          // invalid operand would show.
          s->reducedSpan();
          s->compartmentIn();
          s->compartmentsLR();
          s->plateBreadthFat();
          s->modulusYield(true);
          s->strakesBA();
        }
      for (const SM_Tech_TransvStiffener* frame : panel->getTransvStiffList()) {
        frame->isSideFrame();
        for (const SM_Tech_TransvSpan* span : frame->spanList())
          span->modulusYield(true);
      }
    }
  }
  // Comes after the block, when the ship is gone and the trap scope has ended.
  SM::clean();
}
} // namespace
