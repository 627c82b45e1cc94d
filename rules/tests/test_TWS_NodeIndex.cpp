// The index of a thin-walled section's nodes by place finds the node the
// walk over the node list finds: the first one added within coincidence
// distance, across cell borders, and for points no cell can hold.

#include "SM_GeomYZ.h"
#include "TWS_Node.h"
#include "TWS_NodeIndex.h"
#include "TWS_Section.h"
#include "TWS_SectionBuilder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {
// Within and just beyond the coincidence distance (m).
const double reach = std::sqrt(SM_GeomYZ::Coincidence_Epsilon);

TWS_Node& addNode(TWS_Section& section, TWS_NodeIndex* index, double y, double z)
{
  section.Add_TWS_Node(TWS_Node(&section, long(section.Get_NodeList().size()), SM_GeomYZ_Point(y, z)));
  TWS_Node& node = section.Get_NodeList().back();
  if (index != nullptr)
    index->add(node);
  return node;
}
} // namespace

TEST(TWS_NodeIndex, FindsWhatTheWalkOverTheNodeListFinds)
{
  TWS_Section section(KVB_Rules::Section_Gross);
  // Nodes before the index is made and after; some closer to each other
  // than the coincidence distance, some on either side of a cell border.
  addNode(section, nullptr, 0.0, 0.0);
  addNode(section, nullptr, 0.6 * reach, 0.0);
  addNode(section, nullptr, 12.5, 3.2);
  TWS_NodeIndex index(section);
  addNode(section, &index, -0.6 * reach, 0.3 * reach);
  addNode(section, &index, 12.5 + 1.5 * reach, 3.2);
  addNode(section, &index, 2.0 * reach, 2.0 * reach);
  addNode(section, &index, -16.25, 20.0 - 0.4 * reach);
  addNode(section, &index, -16.25, 20.0 + 0.4 * reach);

  std::vector<SM_GeomYZ_Point> probes;
  for (double y : {0.0, 12.5, -16.25, 2.0 * reach})
    for (double z : {0.0, 3.2, 20.0, 2.0 * reach})
      for (double dy : {-1.2, -0.99, -0.5, 0.0, 0.3, 0.99, 1.01, 2.0})
        for (double dz : {-0.99, 0.0, 0.7, 1.01})
          probes.emplace_back(y + dy * reach, z + dz * reach);
  int found = 0;
  for (const SM_GeomYZ_Point& p : probes) {
    TWS_Node* walked = TWS_SectionBuilder::FindNode(section, p);
    EXPECT_EQ(index.find(p), walked) << p.Y() << ", " << p.Z();
    found += walked != nullptr;
  }
  // The table reaches nodes and misses them.
  EXPECT_GT(found, 20);
  EXPECT_LT(found, int(probes.size()) - 20);
}

TEST(TWS_NodeIndex, TheNodeAddedFirstWinsAmongCoincidentOnes)
{
  TWS_Section section(KVB_Rules::Section_Gross);
  TWS_NodeIndex index(section);
  // Both within reach of the probe, in neighbouring cells; the later one
  // nearer.
  TWS_Node& first = addNode(section, &index, 1.0 - 0.9 * reach, 5.0);
  addNode(section, &index, 1.0 + 0.1 * reach, 5.0);
  EXPECT_EQ(index.find(SM_GeomYZ_Point(1.0, 5.0)), &first);
}

TEST(TWS_NodeIndex, PointsNoCellHoldsAreSearchedOneByOne)
{
  const double nan = std::numeric_limits<double>::quiet_NaN();
  TWS_Section section(KVB_Rules::Section_Gross);
  TWS_NodeIndex index(section);
  // Beyond any cell a 64-bit count reaches, short of what squares overflow.
  TWS_Node& far = addNode(section, &index, 1e12, 0.0);
  addNode(section, &index, nan, 1.0);
  TWS_Node& near = addNode(section, &index, 0.0, 1.0);
  EXPECT_EQ(index.find(SM_GeomYZ_Point(1e12, 0.0)), &far);
  EXPECT_EQ(TWS_SectionBuilder::FindNode(section, SM_GeomYZ_Point(1e12, 0.0)), &far);
  EXPECT_EQ(index.find(SM_GeomYZ_Point(0.0, 1.0)), &near);
  EXPECT_EQ(index.find(SM_GeomYZ_Point(nan, 1.0)), nullptr);
  EXPECT_EQ(index.find(SM_GeomYZ_Point(5.0, 5.0)), nullptr);
}
