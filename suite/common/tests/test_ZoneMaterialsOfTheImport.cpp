// The rules application's import gives a strake without a material of its
// own the zone material the suite's programs give it, the heights taken
// along the strake and not only at its ends.

#include "AsyncExceptionEnabler.h"
#include "Filter_KE2.h"
#include "MCompute.h"
#include "ML_Tracklog.h"
#include "SM.h"
#include "SM_Tech_Material.h"
#include "SM_Tech_Panel.h"
#include "SM_Tech_Ship.h"
#include "SM_Tech_Strake.h"
#include "SuiteDbTest.h"

namespace {
// The material the import gives strake k of panel p of item n.
std::uint32_t importedMaterial(const std::string& path, int n, std::uint32_t p, std::size_t k)
{
  SM::clean();
  ML_Tracklog::ReleaseInstance();
  std::uint32_t material = 0;
  {
    SM_Tech_Ship ship;
    AsyncExceptionEnabler traps;
    Filter_KE2(path, &ship).Load(std::uint32_t(n));
    const SM_Tech_Panel* panel = SM::findObj(SM_Tech_Panel(), p);
    if (panel != nullptr && panel->getStrakeList().size() >= k && panel->getStrakeList()[k - 1]->material() != nullptr)
      material = std::uint32_t(panel->getStrakeList()[k - 1]->material()->Id());
  }
  SM::clean();
  ML_Tracklog::ReleaseInstance();
  return material;
}
} // namespace

using ZoneMaterialsOfTheImport = SuiteDbTest;

// A plate added to the example's midship section, crowned: its ends 10 cm
// below the deck zone's limit (20 - 6 = 14 m), its middle 10 cm above it.
// Its one strake reaches into the deck zone and takes its steel.
TEST_F(ZoneMaterialsOfTheImport, AStrakeOverACrownReachesWhatItsEndsDoNot)
{
  const std::string path = exampleCopy();
  SectionRecord section;
  bool quiet = true;
  ASSERT_GT(FIke2::ReadSection(path, 1, section, true, quiet), 0.0f);
  section.Main.Mat = {0, 1, 2, 3};
  const PanelRecord& girder = section.Panels[13]; // two nodes, one strake, no stiffeners
  ASSERT_EQ(girder.Nnode, 2);
  PanelRecord crown = girder;
  crown.Name = "Crowned plate";
  NodeRecord first = girder.Nodes[2];
  first.Inter = 0;
  first.Ipan = first.Inod = 0;
  first.Shape = girder.Nodes[1].Shape;
  first.y = 2.0f;
  first.z = 13.9f;
  NodeRecord middle = girder.Nodes[2];
  middle.Inter = 0;
  middle.Ipan = middle.Inod = 0;
  middle.y = 4.0f;
  middle.z = 14.1f;
  NodeRecord last = middle;
  last.y = 6.0f;
  last.z = 13.9f;
  crown.Nodes = {NodeRecord{}, first, middle, last};
  crown.Nnode = 3;
  crown.Strakes[1].Material = 0;
  section.Panels.push_back(crown);
  ++section.NPanels;
  const int p = section.NPanels;
  ASSERT_EQ(FIke2::SaveSection(path, section, 1, false), path);

  SectionRecord read;
  ASSERT_GT(FIke2::ReadSection(path, 1, read, true, quiet), 0.0f);
  MCompute::ComputeSectionGeometry(read);
  ASSERT_EQ(read.NPanels, p);
  EXPECT_EQ(MCompute::GetStrakeMaterial(read, std::int16_t(p), 1), 2);
  EXPECT_EQ(importedMaterial(path, 1, std::uint32_t(p), 1), 2u);
  // Lowered by 20 cm, its middle short of the limit: the neutral zone's.
  for (std::size_t k = 1; k <= 3; ++k)
    section.Panels[std::size_t(p)].Nodes[k].z -= 0.2f;
  ASSERT_EQ(FIke2::SaveSection(path, section, 1, false), path);
  EXPECT_EQ(importedMaterial(path, 1, std::uint32_t(p), 1), 1u);
}
