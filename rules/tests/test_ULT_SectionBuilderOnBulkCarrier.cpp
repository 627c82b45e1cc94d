// The ultimate-strength section builder on the prepared bulk carrier with
// net scantlings: every panel covered once from end to end, every
// longitudinal with its own zone, and elements as many as the zones whose
// area is the net area of the section.

#include "SM_GeomYZ.h"
#include "TWS_Section.h"
#include "TWS_SectionBuilder.h"
#include "ULT_LongStiffener.h"
#include "ULT_Section.h"
#include "ULT_SectionBuilder.h"
#include "UltBulkCarrier.h"

#include <algorithm>
#include <map>
#include <numeric>

class ULT_SectionBuilderOnBulkCarrier : public UltBulkCarrier
{
protected:
  void SetUp() override
  {
    UltBulkCarrier::SetUp();
    TrapScope traps;
    ULT_SectionBuilder builder(&ult, section());
  }

  ULT_Section ult{KVB_Rules::Section_Net, ULT_Section_Params()};
};

TEST_F(ULT_SectionBuilderOnBulkCarrier, CoversEveryPanelOnceWithoutAMessage)
{
    for (SM_Tech_Panel* panel : section()->getPanelList()) {
    std::vector<SM_Tech_PanelResults::zone> all;
    for (const auto& list : panel->results()->myZoneLists)
      for (const auto& z : list)
        if (std::fabs(z.s2 - z.s1) >= SM_GeomYZ::Confusion_Epsilon)
          all.push_back(z);
    std::sort(all.begin(), all.end(), [](const auto& a, const auto& b) { return a.s1 < b.s1; });
    ASSERT_FALSE(all.empty()) << panel->getName();
    double s = 0.0;
    for (const auto& z : all) {
      EXPECT_NEAR(z.s1, s, SM_GeomYZ::Confusion_Epsilon) << panel->getName();
      EXPECT_LE(z.s1, z.s2) << panel->getName();
      s = z.s2;
    }
    EXPECT_NEAR(s, panel->sAtEnd(), SM_GeomYZ::Confusion_Epsilon) << panel->getName();
  }
  EXPECT_TRUE(logged(ML_MSG_ERROR).empty());
  EXPECT_TRUE(logged(ML_MSG_WARNING).empty());
  EXPECT_EQ(logged(ML_MSG_INFO),
            (std::vector<std::string>{"Preparing model for Ultimate Strength check...", "Model for Ultimate Strength check ready"}));
}

TEST_F(ULT_SectionBuilderOnBulkCarrier, GivesEveryLongitudinalOneZoneAndOneElement)
{
  std::map<const SM_Tech_Object*, int> zonesOf;
  std::size_t zoneCount = 0;
  for (SM_Tech_Panel* panel : section()->getPanelList()) {
    const auto& lists = panel->results()->myZoneLists;
    for (const auto& z : lists[0])
      ++zonesOf[z.object];
    zoneCount += lists[0].size() + lists[1].size() + lists[2].size();
  }
  int longitudinals = 0;
  forEachLongStiffener([&](SM_Tech_LongStiffener* s) {
    ++longitudinals;
    EXPECT_EQ(zonesOf[s], 1) << "longitudinal " << s->Id();
  });
  EXPECT_EQ(int(zonesOf.size()), longitudinals);

  // One element per zone of the first three kinds; the stiffener elements
  // stand for their longitudinals.
  const auto& e = ult.Get_Elements();
  ASSERT_EQ(e.size(), zoneCount);
  EXPECT_EQ(std::count_if(e.begin(), e.end(), [](const ULT_Element* x) { return dynamic_cast<const ULT_LongStiffener*>(x) != nullptr; }),
            longitudinals);
}

TEST_F(ULT_SectionBuilderOnBulkCarrier, ElementsAddUpToTheNetAreaOfTheSection)
{
  const auto& e = ult.Get_Elements();
  const double area = std::accumulate(e.begin(), e.end(), 0.0, [](double a, const ULT_Element* x) { return a + x->Calc_Area_Total(); });

  // The thin-walled net section of the hull-girder checks, m2.
  TWS_Section net(KVB_Rules::Section_Net);
  {
    TrapScope traps;
    TWS_SectionBuilder(&net, section(), SM_GeomYZ::Pi / 8);
    net.Init_Section();
  }
  const double netArea = net.Get_Area(KVB_Rules::Area_Bend) * 1e6;
  // Stiffener plating takes the mean thickness of the strakes on either
  // side of the stiffener: a tenth of a per cent apart.
  EXPECT_NEAR(area / netArea, 1.0, 0.003) << area << " mm2 against " << netArea << " mm2";

  // Every element lies within the section's depth.
  for (const ULT_Element* x : e) {
    EXPECT_GE(x->Get_z(), -500.0);
    EXPECT_LE(x->Get_z(), 21600.0);
  }
}
