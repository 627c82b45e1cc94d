// Item 2 of the example database and the model's test fixture describe the
// same starboard half section: the import of the one must give the other's
// plating, longitudinals, side frame and compartments, so that a change of
// scantlings in one is made in the other.

#include "BulkCarrierFixture.h"
#include "ImportTest.h"
#include "SM_Tech_Compartment.h"
#include "SM_Tech_LongStiffener.h"
#include "SM_Tech_Material.h"
#include "SM_Tech_Panel.h"
#include "SM_Tech_Strake.h"
#include "SM_Tech_TransvStiffener.h"
#include "SM_Tech_WeldJoint.h"

#include <string>

namespace {
// Works on its own copy and strips blanks and line ends from the tail only: "No.5 Cargo hold\n"
// becomes "No.5 Cargo hold". Leading blanks stay, and an empty text comes back empty.
std::string trimmed(std::string text)
{
  while (!text.empty() && (text.back() == ' ' || text.back() == '\n' || text.back() == '\r'))
    text.pop_back();
  return text;
}

// Compares the profile type and four dimensions exactly, without a tolerance: both sides state the
// same figures, so even half a millimetre changed on one side shows.
void expectSameProfile(const SM_Tech_Scantling& a, const SM_Tech_Scantling& b)
{
  EXPECT_EQ(a.type(), b.type());
  EXPECT_EQ(a.hWeb(), b.hWeb());
  EXPECT_EQ(a.tWeb(), b.tWeb());
  EXPECT_EQ(a.hFlange(), b.hFlange());
  EXPECT_EQ(a.tFlange(), b.tFlange());
}

class ExampleAgainstFixture : public ImportTest
{
};
} // namespace

TEST_F(ExampleAgainstFixture, HalfSectionHasTheFixturesScantlings)
{
  import(example(), 2);
  const SM_Tech_Section& imported = *ship.getSectionList().front();
  BulkCarrierFixture fixture;
  const auto& fixturePanels = fixture.section()->getPanelList();
  // The mirror appends the port copies after the starboard panels.
  ASSERT_GT(imported.getPanelList().size(), fixturePanels.size());
  // Panels are paired by position, not by name or Id, so the fixture must build them in the
  // database's order. The loop ends at the fixture's count and so leaves the port copies out.
  for (std::size_t i = 0; i < fixturePanels.size(); ++i) {
    const SM_Tech_Panel& a = *imported.getPanelList()[i];
    const SM_Tech_Panel& b = *fixturePanels[i];
    SCOPED_TRACE(b.getName());
    EXPECT_EQ(trimmed(a.getName()), b.getName());
    // Asserted rather than expected, as the loop below indexes both lists up to the fixture's
    // count.
    ASSERT_EQ(a.getStrakeList().size(), b.getStrakeList().size());
    for (std::size_t k = 0; k < b.getStrakeList().size(); ++k) {
      const SM_Tech_Strake& sa = *a.getStrakeList()[k];
      const SM_Tech_Strake& sb = *b.getStrakeList()[k];
      EXPECT_TRUE(sa.WJ2()->tie().point().isCoincident(sb.WJ2()->tie().point())) << "strake " << k;
      EXPECT_EQ(sa.myt_Gross, sb.myt_Gross) << "strake " << k;
      // Compared by yield stress, not by Id, so the two sides may number their materials
      // differently.
      EXPECT_EQ(sa.material()->myR_eH, sb.material()->myR_eH) << "strake " << k;
    }
    ASSERT_EQ(a.getLongStiffGroupList().size(), b.getLongStiffGroupList().size());
    for (std::size_t g = 0; g < b.getLongStiffGroupList().size(); ++g) {
      const auto& la = a.getLongStiffGroupList()[g]->getLongStiffList();
      const auto& lb = b.getLongStiffGroupList()[g]->getLongStiffList();
      ASSERT_EQ(la.size(), lb.size()) << "group " << g;
      for (std::size_t k = 0; k < lb.size(); ++k) {
        SCOPED_TRACE("group " + std::to_string(g) + " longitudinal " + std::to_string(k));
        EXPECT_TRUE(la[k]->tie().point().isCoincident(lb[k]->tie().point()));
        expectSameProfile(la[k]->myScantling, lb[k]->myScantling);
        EXPECT_EQ(la[k]->material()->myR_eH, lb[k]->material()->myR_eH);
      }
    }
  }
  // Shell is a position in the fixture's panel list; it picks the imported shell too because the
  // loop above holds both lists to the same order. at(0) throws if the panel has no frame.
  const SM_Tech_TransvStiffener& frameA = *imported.getPanelList()[BulkCarrierFixture::Shell]->getTransvStiffList().at(0);
  const SM_Tech_TransvStiffener& frameB = *fixture.sideFrame();
  expectSameProfile(frameA.myScantling, frameB.myScantling);
  EXPECT_EQ(frameA.material()->myR_eH, frameB.material()->myR_eH);

  // k is both the position in the imported list and the fixture's key, so the keys must follow the
  // database's order of compartments.
  for (int k = 0; k < BulkCarrierFixture::CompartmentCount; ++k) {
    const SM_Tech_Compartment& ca = *imported.getCompartmentList()[k];
    const SM_Tech_Compartment& cb = *fixture.compartment(BulkCarrierFixture::CompartmentKey(k));
    SCOPED_TRACE(cb.getName());
    EXPECT_EQ(trimmed(ca.getName()), cb.getName());
    EXPECT_EQ(ca.myLoadType, cb.myLoadType);
    EXPECT_EQ(ca.myUseCalcHighestPoints, cb.myUseCalcHighestPoints);
    EXPECT_EQ(ca.myLiquidDensity, cb.myLiquidDensity);
    EXPECT_EQ(ca.myAirPipeHeight, cb.myAirPipeHeight);
  }
}
