// One figure for a compartment in every program: every closed compartment
// of the example's two sections (the hopper tanks along their bilge arcs,
// at a panel's start in item 1 and inside a stretch over several nodes in
// item 2), and the hopper tanks walked the other way round (the arc at the
// end of a stretch), have the area and centre of an integration by hand
// along their boundary, whatever the drawing tolerance of the program
// reading the section, and the same in the rules application's import.

#include "AsyncExceptionEnabler.h"
#include "Filter_KE2.h"
#include "GeometrySections.h"
#include "HandFigures.h"
#include "ImportedCompartments.h"
#include "MCCComp.h"
#include "ML_Tracklog.h"
#include "SM.h"
#include "SM_GeomYZ_Point.h"
#include "SM_Tech_Compartment.h"
#include "SM_Tech_Section.h"
#include "SM_Tech_Ship.h"
#include "SuiteDbTest.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace {

// The drawing tolerances the programs give a section: the rule program's,
// the input program's for the example's drawing size, and the one a section
// read without a program keeps.
const float programTolerances[] = {0.05f, (20.0f + 32.26f) / 10000.0f + 0.001f, 0.001f};

constexpr double FigureMillimetre = 1e-3;

class CompartmentFigures : public SuiteDbTest
{
protected:
  // Every closed compartment that uses computed values in item n of the
  // database: its centre from each program's computation and from the
  // import equal to the hand's, and the import's area too. The count of
  // compartments compared.
  int compareAll(const std::string& path, int n)
  {
    SectionRecord read;
    bool quiet = true;
    EXPECT_GT(FIke2::ReadSection(path, n, read, true, quiet), 0.0f);
    const std::map<std::string, HandFigures::Figure> rules = importedCompartments(path, n);
    int compared = 0;
    for (const float tolerance : programTolerances) {
      SectionRecord section = read;
      section.Tolerance = tolerance;
      BsdRecord bsd;
      bsd.SdN[9] = 3;
      MCompute::ComputeSection(section, bsd);
      for (int c = 1; c <= section.NComp; ++c) {
        const CompartmentRecord& compartment = section.Compartments[std::size_t(c)];
        if (!HandFigures::closedCircuit(compartment) || compartment.UseCalcYZ == SuiteFalse)
          continue;
        SCOPED_TRACE(compartment.Name + ", tolerance " + std::to_string(tolerance));
        const HandFigures::Figure hand = HandFigures::byHand(section, compartment);
        EXPECT_GT(hand.area, 1.0);
        EXPECT_NEAR(compartment.VcoG[6], hand.y, FigureMillimetre);
        EXPECT_NEAR(compartment.VcoG[7], hand.z, FigureMillimetre);
        const auto other = rules.find(compartment.Name);
        if (other == rules.end()) {
          ADD_FAILURE() << "not imported";
          continue;
        }
        EXPECT_NEAR(other->second.area, hand.area, 1e-3 * hand.area);
        EXPECT_NEAR(other->second.y, hand.y, FigureMillimetre);
        EXPECT_NEAR(other->second.z, hand.z, FigureMillimetre);
        ++compared;
      }
    }
    return compared;
  }
};
} // namespace

TEST_F(CompartmentFigures, EveryClosedCompartmentOfTheExample)
{
  EXPECT_GE(compareAll(examplePath(), 1), 3 * 4);
  EXPECT_GE(compareAll(examplePath(), 2), 3 * 2);
}

// Item 2's hopper tank runs from the shell's node 2 to its node 5 in one
// stretch over the bilge arc; a hand's figure of the same tank: the
// polygon (10.63, 0) (14.13, 0) (16.13, 2) (16.13, 7.3) (10.63, 1.8) less
// the segment the R 2 m arc cuts off its corner.
TEST_F(CompartmentFigures, TheHopperWithItsArcInsideAStretch)
{
  SectionRecord section;
  bool quiet = true;
  ASSERT_GT(FIke2::ReadSection(examplePath(), 2, section, true, quiet), 0.0f);
  MCompute::ComputeSection(section, BsdRecord{});
  const CompartmentRecord* hopper = nullptr;
  for (int c = 1; c <= section.NComp; ++c)
    if (section.Compartments[std::size_t(c)].Np.size() > 3 && section.Compartments[std::size_t(c)].Np[1] == NodeRef{1, 2} &&
        section.Compartments[std::size_t(c)].Np[2] == NodeRef{1, 5})
      hopper = &section.Compartments[std::size_t(c)];
  ASSERT_NE(hopper, nullptr);

  // The polygon of straight edges by the shoelace formula.
  const double corners[][2] = {{10.63, 0.0}, {14.13, 0.0}, {16.13, 0.0}, {16.13, 7.3}, {10.63, 1.8}};
  double a = 0.0, my = 0.0, mz = 0.0;
  for (int k = 0; k < 5; ++k) {
    const double* p = corners[k];
    const double* q = corners[(k + 1) % 5];
    const double cross = p[0] * q[1] - q[0] * p[1];
    a += cross / 2.0;
    my += (p[0] + q[0]) * cross / 6.0;
    mz += (p[1] + q[1]) * cross / 6.0;
  }
  // Less the corner outside the quarter circle of centre (14.13, 2), R 2:
  // the square's corner piece, area R²(1 - π/4), its centre at
  // R(10 - 3π) / (12 - 3π) from the corner's sides.
  const double R = 2.0, piece = R * R * (1.0 - M_PI / 4.0);
  const double fromSides = R * (10.0 - 3.0 * M_PI) / (12.0 - 3.0 * M_PI);
  const double area = a - piece;
  const double y = (my - piece * (16.13 - fromSides)) / area;
  const double z = (mz - piece * fromSides) / area;
  EXPECT_NEAR(area, 24.167, 5e-4);
  EXPECT_NEAR(hopper->VcoG[6], y, FigureMillimetre);
  EXPECT_NEAR(hopper->VcoG[7], z, FigureMillimetre);
  const HandFigures::Figure hand = HandFigures::byHand(section, *hopper);
  EXPECT_NEAR(hand.area, area, 1e-3);
}

// The hopper tanks of both sections walked clockwise: the stretch over the
// bilge ends with the arc (item 1) or passes it the other way (item 2).
// Each keeps its centre, in the suite and in the import of the file saved.
TEST_F(CompartmentFigures, TheHopperWalkedTheOtherWayRound)
{
  const std::string path = exampleCopy();
  for (int n = 1; n <= 2; ++n) {
    SectionRecord section;
    bool quiet = true;
    ASSERT_GT(FIke2::ReadSection(path, n, section, true, quiet), 0.0f);
    int reversed = 0;
    for (int c = 1; c <= section.NComp; ++c) {
      CompartmentRecord& compartment = section.Compartments[std::size_t(c)];
      if (!HandFigures::closedCircuit(compartment) || compartment.Name.find("Hopper") == std::string::npos)
        continue;
      const int points = HandFigures::pointCount(compartment);
      std::reverse(compartment.Np.begin() + 1, compartment.Np.begin() + 1 + points);
      ++reversed;
    }
    ASSERT_GE(reversed, 1) << "item " << n;
    ASSERT_EQ(FIke2::SaveSection(path, section, n, false), path);
  }
  EXPECT_GE(compareAll(path, 1), 3 * 4);
  EXPECT_GE(compareAll(path, 2), 3 * 2);
}
