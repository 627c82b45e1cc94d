// The figure this program gives a compartment, with its own drawing
// tolerance, is the one integrated by hand along its boundary, arcs
// included: every closed compartment of the example's sections, started on
// each as the shell starts it.
#include "KespRuleMainTest.h"

#include "GirderCase.h"
#include "HandFigures.h"

using CompartmentFiguresInRuleProgram = KespRuleMainTest;

TEST_F(CompartmentFiguresInRuleProgram, EveryClosedCompartmentOfTheExampleHasItsHandFigure)
{
  for (int n = 1; n <= 2; ++n) {
    SCOPED_TRACE("item " + std::to_string(n));
    restart(quoted(database()) + " " + std::to_string(n));
    const SectionRecord& section = Kespul::state().Section;
    ASSERT_GT(section.NComp, 0);
    int compared = 0;
    for (int c = 1; c <= section.NComp; ++c) {
      const CompartmentRecord& compartment = section.Compartments[std::size_t(c)];
      if (!HandFigures::closedCircuit(compartment) || compartment.UseCalcYZ == SuiteFalse)
        continue;
      SCOPED_TRACE(compartment.Name);
      const HandFigures::Figure hand = HandFigures::byHand(section, compartment);
      EXPECT_GT(hand.area, 1.0);
      EXPECT_NEAR(compartment.VcoG[6], hand.y, 1e-3);
      EXPECT_NEAR(compartment.VcoG[7], hand.z, 1e-3);
      ++compared;
    }
    EXPECT_GE(compared, n == 1 ? 4 : 2);
  }
}

// A girder's top typed 3 cm below the inner bottom, within this program's
// drawing tolerance of the plate above it, is no corner of the tank beside
// it: the tank's centre is its own box's, as integrated by hand.
TEST_F(CompartmentFiguresInRuleProgram, AGirderTopJustBelowTheInnerBottomIsNoCorner)
{
  ASSERT_TRUE(GirderCase::lowerGirderTop(database().string()));
  restart(quoted(database()) + " 1");
  const SectionRecord& section = Kespul::state().Section;
  ASSERT_GT(section.Tolerance, 0.03f) << "a drawing tolerance that reaches the girder's top";
  const CompartmentRecord* tank = GirderCase::compartmentNamed(section, GirderCase::Tank);
  ASSERT_NE(tank, nullptr);
  const HandFigures::Figure hand = HandFigures::byHand(section, *tank);
  EXPECT_NEAR(hand.area, GirderCase::TankArea, 1e-3);
  EXPECT_NEAR(hand.z, GirderCase::TankZ, 1e-4);
  EXPECT_NEAR(tank->VcoG[6], GirderCase::TankY, 1e-4);
  EXPECT_NEAR(tank->VcoG[7], GirderCase::TankZ, 1e-4);
}
