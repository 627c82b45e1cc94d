// The figure this program gives a compartment, with its own drawing
// tolerance, is the one integrated by hand along its boundary, arcs
// included: every closed compartment of the example's sections, started on
// each as the shell starts it.
#include "KespRuleMainTest.h"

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
