// The two families of programs read one file: every section of the example
// database, computed by the suite's geometry, has the nodes, panel lengths,
// strake widths and longitudinals that the rules application's import of the
// same item gives, and computes without a message.

#include "AsyncExceptionEnabler.h"
#include "Filter_KE2.h"
#include "GeometrySections.h"
#include "ML_Tracklog.h"
#include "SM.h"
#include "SM_GeomYZ_Point.h"
#include "SM_Tech_LongStiffener.h"
#include "SM_Tech_Node.h"
#include "SM_Tech_Panel.h"
#include "SM_Tech_Section.h"
#include "SM_Tech_Ship.h"
#include "SM_Tech_Strake.h"
#include "SM_Tech_Tie.h"
#include "SM_Tech_Compartment.h"
#include "MCCComp.h"
#include "GrKesp_Geometry.h"

#include <cmath>
#include <map>
#include "GirderCase.h"
#include "ImportedCompartments.h"
#include "SuiteDbTest.h"

namespace {
// Each section item of the example is read twice: FIke2::ReadSection and MCompute fill a
// single-precision SectionRecord, while Filter_KE2 loads a ship model whose panels are copied into
// these plain values. The parametrised tests then compare the two results panel by panel and
// compartment by compartment. Records of the suite count from 1 and the copies from 0, hence the k
// - 1 on the imported side. Reading, ComputeSectionGeometry and ComputeCompartments run in that
// order, as each works on what the step before left in the section. Two further tests check tank
// centres against an integration along the outline.
struct ImportedPanel
{
  std::vector<std::pair<double, double>> nodes;
  double length = 0.0;
  std::vector<double> strakeWidths;
  // Stiffeners of all groups in one list, group after group; the test flattens the suite's groups
  // in the same order before comparing by index.
  std::vector<std::pair<double, double>> stiffeners;
};

// Item n as the rules application reads it, panel by panel in file order.
std::vector<ImportedPanel> importedPanels(const std::string& path, int n)
{
  // Cleared before the import as well as after it, so that what an earlier user of these
  // process-wide objects left behind does not mix with this ship.
  SM::clean();
  ML_Tracklog::ReleaseInstance();
  std::vector<ImportedPanel> panels;
  {
    // The inner block destroys the ship before the SM::clean() that follows it; only copied
    // numbers leave the block, no pointers into the model.
    SM_Tech_Ship ship;
    {
      // Declared before the filter, so it is destroyed after it and covers the filter's whole
      // life, but not the reading of the panels below.
      AsyncExceptionEnabler traps;
      Filter_KE2 filter(path, &ship);
      filter.Load(std::uint32_t(n));
    }
    for (const SM_Tech_Panel* panel : ship.getSectionList().front()->getPanelList()) {
      ImportedPanel p;
      const std::size_t walls = panel->getWallList().size();
      // A panel has one node more than it has walls, hence the <=: three walls give nodes 0 to 3.
      for (std::size_t k = 0; k <= walls; ++k) {
        const SM_GeomYZ_Point& point = panel->nthNode(std::uint32_t(k))->tie().point();
        p.nodes.emplace_back(point.Y(), point.Z());
      }
      p.length = panel->sAtEnd();
      for (const SM_Tech_Strake* strake : panel->getStrakeList())
        p.strakeWidths.push_back(strake->width());
      for (const SM_Tech_LongStiffGroup* group : panel->getLongStiffGroupList())
        for (const SM_Tech_LongStiffener* stiffener : group->getLongStiffList())
          p.stiffeners.emplace_back(stiffener->tie().point().Y(), stiffener->tie().point().Z());
      panels.push_back(std::move(p));
    }
  }
  SM::clean();
  ML_Tracklog::ReleaseInstance();
  return panels;
}
} // namespace


class GeometryMatchesImport : public SuiteDbTest, public ::testing::WithParamInterface<int>
{
protected:
  void SetUp() override
  {
    // The base set-up comes first; the window is then emptied so that the message check in the
    // test sees only what this section's computation wrote.
    SuiteDbTest::SetUp();
    MHyperShared::ResetMainWindow();
  }
};

TEST_P(GeometryMatchesImport, ForEverySectionOfTheExample)
{
  const int n = GetParam();
  SectionRecord section;
  bool quiet = true;
  ASSERT_GT(FIke2::ReadSection(examplePath(), n, section, true, quiet), 0.0f);
  section.DrawWidth = 32.26f;
  MCompute::ComputeSectionGeometry(section);
  // The streamed front() is evaluated only when the expectation fails, that is when the list has
  // at least one line.
  EXPECT_TRUE(MHyperShared::mainWindow().Messages.empty()) << MHyperShared::mainWindow().Messages.front();
  EXPECT_TRUE(warnings().empty());

  const std::vector<ImportedPanel> imported = importedPanels(examplePath(), n);
  // The import may hold more panels than the suite counts; those beyond NPanels are not compared.
  // Fewer would put the index i - 1 out of range, so the test stops here.
  ASSERT_GE(imported.size(), std::size_t(section.NPanels));
  // Around 30 m neighbouring floats lie about 1.9e-6 apart, so this leaves room for roughly a
  // hundred such steps of accumulated rounding.
  constexpr double Close = 2e-4; // single against double precision over some 30 m
  for (int i = 1; i <= section.NPanels; ++i) {
    SCOPED_TRACE("panel " + std::to_string(i));
    const PanelRecord& panel = section.Panels[std::size_t(i)];
    const ImportedPanel& other = imported[std::size_t(i - 1)];
    // Asserted rather than expected, because the loop below indexes the imported nodes by the
    // suite's count.
    ASSERT_EQ(other.nodes.size(), std::size_t(panel.Nnode));
    for (int k = 1; k <= panel.Nnode; ++k) {
      const NodeRecord& node = panel.Nodes[std::size_t(k)];
      EXPECT_EQ(node.Err, 0) << "node " << k;
      EXPECT_NEAR(node.y, other.nodes[std::size_t(k - 1)].first, Close) << "node " << k;
      EXPECT_NEAR(node.z, other.nodes[std::size_t(k - 1)].second, Close) << "node " << k;
    }
    // S runs along the panel, so its value at the last node is the length of the whole panel.
    EXPECT_NEAR(panel.Nodes[std::size_t(panel.Nnode)].S, other.length, Close);

    ASSERT_EQ(other.strakeWidths.size(), std::size_t(panel.NStrake));
    for (int k = 1; k <= panel.NStrake; ++k) {
      // Send is the running position where a strake ends, so a width is the difference of two
      // neighbours; entry 0 supplies the start of the first strake. Ends at 0, 2.5 and 5.1 would
      // give widths 2.5 and 2.6.
      const float along = panel.Strakes[std::size_t(k)].Send - panel.Strakes[std::size_t(k - 1)].Send;
      EXPECT_NEAR(along, other.strakeWidths[std::size_t(k - 1)], Close) << "strake " << k;
    }

    std::vector<std::pair<float, float>> placed;
    for (int g = 1; g <= panel.Nstigr; ++g)
      for (int k = 1; k <= panel.Groups[std::size_t(g)].Nstiff; ++k) {
        const StiffenerRecord& st = panel.Groups[std::size_t(g)].Stiffeners[std::size_t(k)];
        // A stiffener that could not be placed is reported here, yet its position is still
        // collected, so the later ones keep their index against the import.
        EXPECT_EQ(st.CalcErr, MCompute::Placed) << "group " << g << " stiffener " << k;
        placed.emplace_back(st.Calc.Y, st.Calc.Z);
      }
    ASSERT_EQ(placed.size(), other.stiffeners.size());
    for (std::size_t k = 0; k < placed.size(); ++k) {
      EXPECT_NEAR(placed[k].first, other.stiffeners[k].first, Close) << "stiffener " << k + 1;
      EXPECT_NEAR(placed[k].second, other.stiffeners[k].second, Close) << "stiffener " << k + 1;
    }
  }
}

// The centres of the closed compartments that use computed values follow
// the section's own outline, arcs included (the rounded hopper tanks), as
// the rules application's compartments do.
TEST_P(GeometryMatchesImport, CompartmentCentresOfTheExample)
{
  const int n = GetParam();
  SectionRecord section;
  bool quiet = true;
  ASSERT_GT(FIke2::ReadSection(examplePath(), n, section, true, quiet), 0.0f);
  section.DrawWidth = 32.26f;
  MCompute::ComputeSectionGeometry(section);
  MCCComp::ComputeCompartments(section, true);
  const std::map<std::string, HandFigures::Figure> imported = importedCompartments(examplePath(), n);
  int compared = 0;
  for (int c = 1; c <= section.NComp; ++c) {
    const CompartmentRecord& compartment = section.Compartments[std::size_t(c)];
    int points = 0;
    // Counts the filled entries from index 1 up to the first with panel 0 or the end of the
    // vector. With entries 1 to 4 filled and entry 5 at panel 0, points is 4.
    while (std::size_t(points + 1) < compartment.Np.size() && compartment.Np[std::size_t(points + 1)].Ipan != 0)
      ++points;
    // A closed circuit names its first point again at the end, so a triangle has four entries. The
    // test on points comes first and keeps Np[1] from being read in an empty list.
    const bool closed = points > 2 && compartment.Np[1] == compartment.Np[std::size_t(points)];
    const auto other = imported.find(compartment.Name);
    if (!closed || compartment.UseCalcYZ == SuiteFalse || other == imported.end())
      continue;
    SCOPED_TRACE(compartment.Name);
    // Elements 6 and 7 of VcoG hold the y and z of the computed centre.
    EXPECT_NEAR(compartment.VcoG[6], other->second.y, 1e-3);
    EXPECT_NEAR(compartment.VcoG[7], other->second.z, 1e-3);
    ++compared;
  }
  // Without this the test would pass even if the loop had skipped every compartment.
  EXPECT_GT(compared, 0);
}

// These numbers must match the list in CoversEverySectionItem; a section item added to the example
// fails that test until both are extended.
INSTANTIATE_TEST_SUITE_P(ExampleSections, GeometryMatchesImport, ::testing::Values(1, 2));

// The items above are every section item of the example.
TEST(GeometryOfTheExample, CoversEverySectionItem)
{
  DatabaseItemList items;
  const int count = FIke2::ListItems(examplePath(), items);
  std::vector<int> sections;
  for (int n = 1; n <= count; ++n)
    if (items.Kinds[std::size_t(n)] == ItemSection)
      sections.push_back(n);
  EXPECT_EQ(sections, (std::vector<int>{1, 2}));
}

// The starboard hopper tank of item 1, rounded at its bilge: its centre
// against an integration by hand along the section's own outline, each
// stretch of its circuit walked in small steps on its panel.
class HopperTank : public SuiteDbTest
{
};

TEST_F(HopperTank, CentreFollowsTheBilgeArc)
{
  SectionRecord section;
  bool quiet = true;
  ASSERT_GT(FIke2::ReadSection(examplePath(), 1, section, true, quiet), 0.0f);
  section.DrawWidth = 32.26f;
  MCompute::ComputeSectionGeometry(section);
  MCCComp::ComputeCompartments(section, true);
  // Points into section.Compartments, so the section must stay alive and its compartments unmoved
  // while it is used.
  const CompartmentRecord* hopper = nullptr;
  for (int c = 1; c <= section.NComp; ++c)
    if (section.Compartments[std::size_t(c)].Name == "No.5 Hopper ballast tank (S)")
      hopper = &section.Compartments[std::size_t(c)];
  ASSERT_NE(hopper, nullptr);

  // Green's theorem over the outline, 2,000 steps on every stretch.
  double area = 0.0, momentY = 0.0, momentZ = 0.0;
  int arcs = 0;
  for (const CompartmentStretch& stretch : hopper->Contour) {
    // A stretch with panel 0 has no panel to walk on and adds nothing to the sums.
    if (stretch.Ipan == 0)
      continue;
    const PanelRecord& panel = section.Panels[std::size_t(stretch.Ipan)];
    // Start and end as positions along the stretch's own panel. s2 may be smaller than s1, in
    // which case the panel is walked backwards: from 4 to 2, step 500 of 2000 lies at 3.5.
    float s1 = 0.0f, s2 = 0.0f;
    ASSERT_TRUE(MCompute::NodeToS(section, {stretch.Ipan1, stretch.Inod1}, stretch.Ipan, s1));
    ASSERT_TRUE(MCompute::NodeToS(section, {stretch.Ipan2, stretch.Inod2}, stretch.Ipan, s2));
    constexpr int Steps = 2000;
    double y0 = 0.0, z0 = 0.0;
    for (int k = 0; k <= Steps; ++k) {
      float y = 0.0f, z = 0.0f;
      std::int16_t piece = 0;
      ASSERT_TRUE(GrKesp::SToYZ(panel, s1 + (s2 - s1) * float(k) / float(Steps), y, z, &piece, section.Tolerance));
      // Looks only at the middle sample, so a stretch counts at most once, and only if its
      // midpoint lies on a circular piece.
      if (k == Steps / 2 && (panel.Nodes[std::size_t(piece)].Shape.Cur == NodeShape::Arc ||
                              panel.Nodes[std::size_t(piece)].Shape.Cur == NodeShape::TangentCircle))
        ++arcs;
      // The first sample of a stretch only sets the starting point; no chord is drawn from the end
      // of the previous stretch.
      if (k > 0) {
        // Each chord forms a triangle with the origin. From (2, 0) to (2, 3) cross is 6, the area
        // 3 and momentY 4, which puts that triangle's centre at y = 4/3.
        const double cross = y0 * z - z0 * y;
        area += cross / 2.0;
        momentY += (y0 + y) * cross / 6.0;
        momentZ += (z0 + z) * cross / 6.0;
      }
      y0 = y;
      z0 = z;
    }
  }
  EXPECT_GE(arcs, 1) << "the circuit runs along the bilge arc";
  // The sign of the area follows the direction of the circuit, hence fabs. In the centres below
  // the sign cancels, since moment and area carry the same one.
  EXPECT_NEAR(std::fabs(area), 24.17, 0.005);
  EXPECT_NEAR(hopper->VcoG[6], momentY / area, 1e-3);
  EXPECT_NEAR(hopper->VcoG[7], momentZ / area, 1e-3);
  // Fixed figures as well, so that an error in the geometry shared by both computations cannot
  // pass unnoticed.
  EXPECT_NEAR(hopper->VcoG[6], 13.872, 5e-4);
  EXPECT_NEAR(hopper->VcoG[7], 2.627, 5e-4);
}

// A girder's top typed 3 cm below the inner bottom is no corner of the tank
// beside it, whatever the program's drawing tolerance: the suite's centre,
// the rules application's area and centre and the hand integration are the
// tank's own.
using GirderBelowTheInnerBottom = SuiteDbTest;

TEST_F(GirderBelowTheInnerBottom, IsNoCornerOfTheTankBesideIt)
{
  // The girder is changed in the file itself, so the test works on a copy and leaves the example
  // as the other tests expect it.
  const std::string path = exampleCopy();
  ASSERT_TRUE(GirderCase::lowerGirderTop(path));
  const std::map<std::string, HandFigures::Figure> imported = importedCompartments(path, 1);
  const auto other = imported.find(GirderCase::Tank);
  ASSERT_NE(other, imported.end());
  EXPECT_NEAR(other->second.area, GirderCase::TankArea, 1e-3);
  EXPECT_NEAR(other->second.y, GirderCase::TankY, 1e-4);
  EXPECT_NEAR(other->second.z, GirderCase::TankZ, 1e-4);
  // The values lie on both sides of the 3 cm gap: 0.05 is wider than it, 0.01 and 0.001 are
  // narrower. The import takes no tolerance and is therefore done once, before the loop.
  for (const float tolerance : {0.05f, 0.01f, 0.001f}) {
    SCOPED_TRACE("drawing tolerance " + std::to_string(tolerance));
    SectionRecord section;
    bool quiet = true;
    ASSERT_GT(FIke2::ReadSection(path, 1, section, true, quiet), 0.0f);
    section.DrawWidth = 32.26f;
    // Set after the reading and before the geometry, so that both computations below work with
    // this value.
    section.Tolerance = tolerance;
    MCompute::ComputeSectionGeometry(section);
    MCCComp::ComputeCompartments(section, true);
    const CompartmentRecord* tank = GirderCase::compartmentNamed(section, GirderCase::Tank);
    ASSERT_NE(tank, nullptr);
    const HandFigures::Figure hand = HandFigures::byHand(section, *tank);
    EXPECT_NEAR(hand.area, GirderCase::TankArea, 1e-3);
    EXPECT_NEAR(hand.y, GirderCase::TankY, 1e-4);
    EXPECT_NEAR(hand.z, GirderCase::TankZ, 1e-4);
    EXPECT_NEAR(tank->VcoG[6], hand.y, 1e-4);
    EXPECT_NEAR(tank->VcoG[7], hand.z, 1e-4);
    EXPECT_NEAR(tank->VcoG[8], 0.0, 1e-4);
    EXPECT_NEAR(tank->VcoG[9], 1.8, 1e-4);
  }
}
