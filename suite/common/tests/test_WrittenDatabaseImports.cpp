// A database the suite writes is what the rules application reads: each
// section of the example, read into the section record and saved back into
// the database, imports into the application's section model and gives the
// same hull girder section properties as the original file.

#include "AsyncExceptionEnabler.h"
#include "Filter_KE2.h"
#include "ML_Tracklog.h"
#include "SM.h"
#include "SM_Tech_Section.h"
#include "SM_Tech_Ship.h"
#include "SectionRecord.h"
#include "SuiteDbTest.h"
#include "TWS_Section.h"
#include "TWS_SectionBuilder.h"

#include <cmath>

namespace {
using namespace KVB_Rules;

struct SectionProperties
{
  double area, y_g, z_g, I_y, I_z, Z_keel;
};

// Imports item n as the rules application does and computes the gross
// properties of its hull girder.
SectionProperties importedProperties(const std::string& path, std::uint32_t n)
{
  SM::clean();
  ML_Tracklog::ReleaseInstance();
  SM_Tech_Ship ship;
  {
    AsyncExceptionEnabler traps;
    Filter_KE2 filter(path, &ship);
    filter.Load(n);
  }
  TWS_Section tws(Section_Gross);
  TWS_SectionBuilder(&tws, ship.getSectionList().front(), M_PI / 8);
  tws.Init_Section();
  SectionProperties p{};
  p.area = tws.Get_Area(Area_E_Ref_Bend);
  std::tie(p.y_g, p.z_g) = tws.Get_y_z_cg(Area_E_Ref_Bend);
  std::tie(p.I_y, p.I_z) = tws.Get_y_z_Inertiae(Area_E_Ref_Bend);
  p.Z_keel = tws.Get_Z_AB(false);
  SM::clean();
  ML_Tracklog::ReleaseInstance();
  return p;
}
} // namespace

class WrittenDatabaseImports : public SuiteDbTest, public ::testing::WithParamInterface<int>
{
};

TEST_P(WrittenDatabaseImports, WithTheSameSectionProperties)
{
  const int n = GetParam();
  const std::string written = exampleCopy();
  SectionRecord section;
  bool quiet = true;
  ASSERT_FLOAT_EQ(FIke2::ReadSection(written, n, section, true, quiet), 2.002f);
  ASSERT_EQ(FIke2::SaveSection(written, section, n, false), written);

  const SectionProperties original = importedProperties(examplePath(), std::uint32_t(n));
  const SectionProperties saved = importedProperties(written, std::uint32_t(n));
  EXPECT_GT(original.area, 2.0); // a real midship section, not an empty one
  EXPECT_DOUBLE_EQ(saved.area, original.area);
  EXPECT_NEAR(saved.y_g, original.y_g, 1e-12);
  EXPECT_DOUBLE_EQ(saved.z_g, original.z_g);
  EXPECT_DOUBLE_EQ(saved.I_y, original.I_y);
  EXPECT_DOUBLE_EQ(saved.I_z, original.I_z);
  EXPECT_DOUBLE_EQ(saved.Z_keel, original.Z_keel);
}

INSTANTIATE_TEST_SUITE_P(ExampleSections, WrittenDatabaseImports, ::testing::Values(1, 2));
