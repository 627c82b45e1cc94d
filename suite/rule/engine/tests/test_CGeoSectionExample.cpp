// The gross geometric properties of the example bulk carrier's two section
// items against the rules application's: the same section, described whole
// (item 1) and as its starboard half (item 2).

#include "CGeoSection.h"
#include "FIBulbData.h"
#include "FIke2.h"
#include "KernelFixtures.h"
#include "MCompute.h"
#include "TrapScope.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {
// Each parameter names one item of the example file and the values expected for it. The test reads
// that item, runs MCompute over it with the ship's data, derives the occurrence lists from the
// computed section and hands these with the bulb table to the geometric step, whose results are
// held against the reference.
struct Reference
{
  int item;
  double area, neutralAxis, inertia; // m², m, m⁴
};

class GeoExample : public KernelTest, public ::testing::WithParamInterface<Reference>
{
};
} // namespace

TEST_P(GeoExample, GrossPropertiesWithinOnePercentOfTheRulesApplication)
{
  const Reference ref = GetParam();
  BsdRecord bsd = exampleBulkCarrier();
  SectionRecord section;
  bool quiet = true;
  FIke2::ReadSection(std::string(VH_EXAMPLES_DIR) + "/bulk_carrier.ke2", ref.item, section, true, quiet);
  MCompute::ComputeSection(section, bsd);
  BulbTable bulbs;
  FIBulbData::LoadBulbData(bulbs, bsd, std::string(VH_BULB_TABLE_DIR) + "/");
  const std::vector<OccurrenceList> lists = Occur::ComputeAllOccurrences(section);

  KespRule::HullGirderResults gross;
  bool done = false;
  {
    // The inner block ends the trap scope before the assertions and the printing.
    TrapScope traps;
    KespRule::CGeoSection::ComputeGeometricProperties(false, bsd, section, bulbs, lists, {}, gross, gross, done);
  }
  // Stops here if the step did not finish, since the checks below would compare and divide by
  // unset results.
  ASSERT_TRUE(done);
  std::printf("item %d: area %.5f m2, neutral axis %.5f m, I_y %.3f m4 (rules application %.5f, %.5f, %.3f)\n", ref.item,
              gross.GrossArea, gross.NeutralAxis, gross.InertiaY, ref.area, ref.neutralAxis, ref.inertia);
  // The tolerance scales with the reference: for item 1, 0.01 · 3.37662 allows about 0.034 m².
  EXPECT_NEAR(ref.area, gross.GrossArea, 0.01 * ref.area);
  EXPECT_NEAR(ref.neutralAxis, gross.NeutralAxis, 0.01 * ref.neutralAxis);
  EXPECT_NEAR(ref.inertia, gross.InertiaY, 0.01 * ref.inertia);
  // The moduli follow from them.
  EXPECT_NEAR(gross.InertiaY / gross.NeutralAxis, gross.ModulusBottom, 1e-3 * gross.ModulusBottom);
  EXPECT_GT(gross.ThicknessCount, 1);
  EXPECT_GT(gross.ProfileCount, 1);
}

// The two reference areas differ by 0.047 m², more than either tolerance.
INSTANTIATE_TEST_SUITE_P(Items, GeoExample,
                         ::testing::Values(Reference{1, 3.37662, 8.37821, 223.878}, Reference{2, 3.32982, 8.48315, 221.201}));
