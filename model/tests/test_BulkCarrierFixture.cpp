// The Panamax bulk carrier section, prepared as the application prepares it.

#include "BulkCarrierFixture.h"
#include "CleanRegistry.h"
#include "SM_GeomYZ.h"
#include "SM_SectionPreparation.h"
#include "SM_Tech_Compartment.h"
#include "SM_Tech_Epp.h"
#include "SM_Tech_LongStiffener.h"
#include "SM_Tech_Material.h"
#include "SM_Tech_Node.h"
#include "SM_Tech_Panel.h"
#include "SM_Tech_SeaAndAirComp.h"
#include "SM_Tech_Section.h"
#include "SM_Tech_Strake.h"
#include "SM_Tech_TransvStiffener.h"
#include "SM_Tech_Wall.h"
#include "TextException.h"
#include "TrapScope.h"

#include <cmath>

namespace
{
using BC = BulkCarrierFixture;

class BulkCarrierTest : public CleanRegistry
{
protected:
  // Prepares under the application's floating-point regime: traps on,
  // rounding towards plus infinity. Returns what the preparation reported.
  static std::vector<SM_SectionPreparation::Message> prepareTrapped(BulkCarrierFixture& ship)
  {
    std::vector<SM_SectionPreparation::Message> reported;
    TrapScope traps;
    ship.prepare([&](const SM_SectionPreparation::Message& m) { reported.push_back(m); });
    return reported;
  }

  static std::vector<std::string> warnings(const std::vector<SM_SectionPreparation::Message>& reported)
  {
    std::vector<std::string> texts;
    for (const SM_SectionPreparation::Message& m : reported)
      if (m.level == SM_SectionPreparation::Level::Warning)
        texts.push_back(m.text);
    return texts;
  }

  // The compartment of the section's list with the name.
  static SM_Tech_Compartment* named(SM_Tech_Section* section, const std::string& name)
  {
    for (SM_Tech_Compartment* c : section->getCompartmentList())
      if (c->getName() == name)
        return c;
    return nullptr;
  }

  // The plate panel of the panel at the point (just after it).
  static SM_Tech_Epp* eppAt(SM_Tech_Panel* panel, double y, double z)
  {
    return panel->eppAtPoint(SM_GeomYZ_Point(y, z), false);
  }
};

#define EXPECT_PT(p, y, z) EXPECT_TRUE((p).isCoincident(SM_GeomYZ_Point((y), (z)))) << (p).Y() << ", " << (p).Z()
} // namespace

TEST_F(BulkCarrierTest, HalfSectionAsBuilt)
{
  BulkCarrierFixture ship;
  SM_Tech_Section* section = ship.section();
  ASSERT_EQ(SM::SectionSet().size(), 1u);
  EXPECT_EQ(section->getPanelList().size(), std::size_t(BC::PanelCount));
  EXPECT_EQ(section->getCompartmentList().size(), std::size_t(BC::CompartmentCount));
  EXPECT_EQ(section->nodeList().size(), std::size_t(BC::NodeCount));
  EXPECT_EQ(section->getProperties().myFlag, 0);
  EXPECT_DOUBLE_EQ(ship.bsd().myB, 32.26);
  EXPECT_DOUBLE_EQ(ship.ah36()->get_R_Y(), 235.0 / ship.ah36()->get_k());
  // Every panel holds walls and strakes that cover it.
  for (SM_Tech_Panel* panel : section->getPanelList()) {
    EXPECT_FALSE(panel->getWallList().empty());
    EXPECT_FALSE(panel->getStrakeList().empty());
  }
  EXPECT_NEAR(ship.sideFrame()->length(), 14.96 - 7.30, 1e-9);
}

TEST_F(BulkCarrierTest, PreparationUnderFloatingPointTraps)
{
  BulkCarrierFixture ship;
  std::vector<SM_SectionPreparation::Message> reported;
  ASSERT_NO_THROW(reported = prepareTrapped(ship));
  SM_Tech_Section* section = ship.section();
  // Every step found what it looks for: the import of this section warns of
  // nothing.
  EXPECT_EQ(warnings(reported), std::vector<std::string>{});
  ASSERT_FALSE(reported.empty());
  EXPECT_EQ(reported.front().text, "Mirroring section " + std::to_string(section->Id()) + " by Y = 0.000000...");

  // Mirrored: every panel but the centre girder, which lies on the centre line.
  EXPECT_EQ(section->getPanelList().size(), 2u * BC::PanelCount - 1u);
  EXPECT_EQ(section->getCompartmentList().size(), 2u * BC::CompartmentCount - 1u);
  EXPECT_NE(named(section, "No.5 DB ballast tank (Mirrored)"), nullptr);
  EXPECT_NE(named(section, "No.5 Topside ballast tank (Mirrored)"), nullptr);

  // Landmarks.
  EXPECT_PT(section->innerBottomLeft(), -10.63, 1.80);
  EXPECT_PT(section->innerBottomRight(), 10.63, 1.80);
  EXPECT_PT(section->leftDoubleSideUp(), -16.13, 14.96);
  EXPECT_PT(section->leftDoubleSideDown(), -16.13, 7.30);
  EXPECT_PT(section->rightDoubleSideUp(), 16.13, 14.96);
  EXPECT_PT(section->rightDoubleSideDown(), 16.13, 7.30);
  EXPECT_DOUBLE_EQ(section->deckHighestZ(), 20.0);

  // The hold was completed on the centre line without a zero-length wall:
  // the only ghost wall is the hatch cover, coaming top to coaming top.
  ASSERT_TRUE(section->hasGhostPanel());
  ASSERT_EQ(section->ghostPanel()->getWallList().size(), 1u);
  SM_Tech_Wall* cover = section->ghostPanel()->getWallList()[0];
  EXPECT_NEAR(std::fabs(cover->n1()->tie().point().Y() - cover->n2()->tie().point().Y()), 15.46, 1e-9);
  EXPECT_DOUBLE_EQ(cover->n1()->tie().point().Z(), 21.60);
}

TEST_F(BulkCarrierTest, CompartmentsAfterPreparation)
{
  BulkCarrierFixture ship;
  ship.prepare();
  SM_Tech_Compartment* hold = ship.compartment(BC::CargoHold);
  // Half area by levels: hopper, side, topside tank, coaming.
  const double halfArea = (10.63 + 16.13) / 2 * 5.50 + 16.13 * 7.66 + (16.13 + 7.73) / 2 * 5.04 + 7.73 * 1.60;
  EXPECT_NEAR(hold->getArea(), 2 * halfArea, 1e-6);
  EXPECT_NEAR(hold->getCentroid().Y(), 0.0, 1e-9);
  EXPECT_DOUBLE_EQ(hold->zTopOnBL(), 21.60);
  EXPECT_DOUBLE_EQ(hold->zBottomOnBL(), 1.80);
  EXPECT_NEAR(hold->getBreadthAtZ(10.0), 32.26, 1e-9);
  EXPECT_TRUE(hold->hasClosedNodeList());
  EXPECT_FALSE(hold->isDoubleSide());

  SM_Tech_Compartment* db = ship.compartment(BC::DoubleBottomTank);
  EXPECT_NEAR(db->getArea(), 10.63 * 1.80, 1e-9);
  SM_Tech_Compartment* portDb = named(ship.section(), "No.5 DB ballast tank (Mirrored)");
  ASSERT_NE(portDb, nullptr);
  EXPECT_NEAR(portDb->getArea(), 10.63 * 1.80, 1e-9);
  EXPECT_NEAR(portDb->getCentroid().Y(), -10.63 / 2, 1e-9);
  EXPECT_NEAR(portDb->myYg, -5.32, 1e-12);

  // The sea runs round the hull, over the hatch cover, from the keel.
  SM_Tech_SeaAndAirComp* sea = ship.section()->seaAndAirComp();
  ASSERT_FALSE(sea->getNodeList().empty());
  EXPECT_EQ(sea->getNodeList().front(), ship.node(BC::Keel));
  EXPECT_EQ(sea->getNodeList().back(), ship.node(BC::Keel));
  EXPECT_TRUE(sea->containsStrictly(SM_GeomYZ_Point(0, -1)));
  EXPECT_TRUE(sea->containsStrictly(SM_GeomYZ_Point(20, 10)));
  EXPECT_FALSE(sea->containsStrictly(SM_GeomYZ_Point(0, 10)));
  EXPECT_FALSE(sea->containsStrictly(SM_GeomYZ_Point(14, 18)));
}

TEST_F(BulkCarrierTest, EveryPlatePanelKnowsItsStrakesCompartmentsAndPoints)
{
  BulkCarrierFixture ship;
  ship.prepare();
  std::size_t epps = 0;
  for (SM_Tech_Panel* panel : ship.section()->getPanelList())
    for (SM_Tech_Epp* epp : panel->getEppList()) {
      ++epps;
      EXPECT_GT(epp->myYzLen, 0.0);
      EXPECT_GT(epp->myXLen, 0.0);
      ASSERT_FALSE(epp->strakeList().empty());
      for (SM_Tech_Strake* strake : epp->strakeList())
        EXPECT_TRUE(panel->containsPoint(epp->calcPoint(strake)));
      const auto [left, right] = epp->compartmentsLR();
      EXPECT_NE(left, nullptr);
      EXPECT_NE(right, nullptr);
      EXPECT_NE(left, right);
    }
  EXPECT_GT(epps, 150u);

  // Inner bottom: the hold above (left of a panel running outboard), the
  // double bottom tank below.
  SM_Tech_Epp* ib = eppAt(ship.panel(BC::InnerBottom), 5.0, 1.8);
  ASSERT_NE(ib, nullptr);
  EXPECT_EQ(ib->compartmentsLR().first, ship.compartment(BC::CargoHold));
  EXPECT_EQ(ib->compartmentsLR().second, ship.compartment(BC::DoubleBottomTank));
  // Side shell in the hold: the hold inboard, the sea outboard; transversely
  // framed between the hopper and the topside tank.
  SM_Tech_Epp* side = eppAt(ship.panel(BC::Shell), 16.13, 10.0);
  ASSERT_NE(side, nullptr);
  EXPECT_EQ(side->compartmentsLR().first, ship.compartment(BC::CargoHold));
  EXPECT_TRUE(side->compartmentsLR().second->isSeaAndAir());
  EXPECT_TRUE(side->isTransvStiffened());
  EXPECT_NEAR(side->myYzLen, 14.96 - 7.30, 1e-9);
  // Bottom: the double bottom tank above, the sea below; longitudinally
  // framed between floors.
  SM_Tech_Epp* bottom = eppAt(ship.panel(BC::Shell), 5.0, 0.0);
  ASSERT_NE(bottom, nullptr);
  EXPECT_EQ(bottom->compartmentsLR().first, ship.compartment(BC::DoubleBottomTank));
  EXPECT_TRUE(bottom->compartmentsLR().second->isSeaAndAir());
  EXPECT_FALSE(bottom->isTransvStiffened());
  EXPECT_NEAR(bottom->myYzLen, 0.84, 1e-9);
  EXPECT_DOUBLE_EQ(bottom->myXLen, 2.52);
  // Round the bilge, from the last bottom longitudinal (y 13.44) to the
  // first side longitudinal (z 2.26): five plate panels between the bilge
  // longitudinals, longitudinally framed like the bottom.
  SM_Tech_Panel* shell = ship.panel(BC::Shell);
  const double from = shell->sAtPoint(SM_GeomYZ_Point(13.44, 0.0)), to = shell->sAtPoint(SM_GeomYZ_Point(16.13, 2.26));
  std::vector<double> bilge;
  for (SM_Tech_Epp* epp : shell->getEppList()) {
    const double s = shell->sAtPoint(epp->tie1().point());
    if (s > from - 1e-9 && s < to - 1e-9) {
      bilge.push_back(epp->myYzLen);
      EXPECT_NEAR(epp->spacing(), epp->myYzLen, 1e-12);
      EXPECT_DOUBLE_EQ(epp->span(), 2.52);
    }
  }
  ASSERT_EQ(bilge.size(), 5u);
  for (std::size_t k = 0; k < 4; ++k)
    EXPECT_NEAR(bilge[k], 0.82, 1e-9) << k;
  EXPECT_NEAR(bilge[4], 0.26 + SM_GeomYZ::Pi - 0.13 - 3 * 0.82, 1e-9);
}

TEST_F(BulkCarrierTest, EveryLongitudinalKnowsItsPlating)
{
  BulkCarrierFixture ship;
  ship.prepare();
  std::size_t count = 0;
  for (SM_Tech_Panel* panel : ship.section()->getPanelList())
    for (SM_Tech_LongStiffGroup* group : panel->getLongStiffGroupList())
      for (SM_Tech_LongStiffener* stiffener : group->getLongStiffList()) {
        ++count;
        EXPECT_GT(stiffener->unreducedSpan(), 0.0);
        EXPECT_GT(stiffener->spacing(false, false), 0.0);
        EXPECT_TRUE(stiffener->eppBefore() != nullptr || stiffener->eppAfter() != nullptr);
        EXPECT_GT(stiffener->plateBreadthYield(), 0.0);
        EXPECT_GT(stiffener->plateThicknessYield(true, -1e38), 0.0);
        // Only the coaming stiffener stands outside the hull.
        EXPECT_EQ(stiffener->compartmentIn()->isSeaAndAir(), panel->getName().rfind("Hatch coaming", 0) == 0)
            << panel->getName();
      }
  EXPECT_EQ(count, 2u * (16 + 4 + 6 + 5 + 9 + 1 + 12 + 9 + 10));
  EXPECT_FALSE(ship.section()->hasBilgeKeel(20.0));
}

TEST_F(BulkCarrierTest, SideFramesAreSplitIntoSpans)
{
  BulkCarrierFixture ship;
  ship.prepare();
  const auto& spans = ship.sideFrame()->spanList();
  ASSERT_EQ(spans.size(), 1u);
  SM_Tech_TransvSpan* span = spans.front();
  EXPECT_NEAR(span->length(), 14.96 - 7.30, 1e-9);
  EXPECT_PT(span->pointAtCode(SM_Tech::calcPoint_0), 16.13, 7.30);
  EXPECT_NEAR(span->pointAtCode(SM_Tech::calcPoint_3).Z(), 7.30 + 3.0 / 7.0 * (14.96 - 7.30), 1e-9);
  EXPECT_EQ(span->compartmentIn(), ship.compartment(BC::CargoHold));
  EXPECT_TRUE(ship.sideFrame()->isSideFrame());
}

TEST_F(BulkCarrierTest, CorrosionAdditionsOfTheHold)
{
  BulkCarrierFixture ship;
  ship.prepare();
  SM_Tech_Compartment* hold = ship.compartment(BC::CargoHold);
  SM_Tech_Panel* topside = ship.panel(BC::TopsidePlating);
  SM_Tech_Strake* sloping = topside->getStrakeList().front();
  // BC-A of 217 m: the large-ship values. Above the hopper on sloping
  // topside plating above the centroid: upper part; on the inner bottom:
  // below the hopper top, lower part.
  EXPECT_DOUBLE_EQ(hold->getCorrosionOneSide(SM_GeomYZ_Point(12.63, 17.06), sloping, 0.0, ship.ah32(), false, ship.bsd()), 1.8);
  SM_Tech_Strake* ib = ship.panel(BC::InnerBottom)->getStrakeList().front();
  EXPECT_DOUBLE_EQ(hold->getCorrosionOneSide(SM_GeomYZ_Point(2.0, 1.8), ib, 0.0, ship.ah32(), false, ship.bsd()), 3.7);
  // The topside tank near its top, the double bottom tank on the inner bottom.
  EXPECT_DOUBLE_EQ(ship.compartment(BC::TopsideTank)
                       ->getCorrosionOneSide(SM_GeomYZ_Point(12.63, 17.06), sloping, 0.0, ship.ah32(), false, ship.bsd()),
                   1.7);
  EXPECT_DOUBLE_EQ(ship.compartment(BC::DoubleBottomTank)
                       ->getCorrosionOneSide(SM_GeomYZ_Point(2.0, 1.8), ib, 0.0, ship.ah32(), true, ship.bsd()),
                   1.2);
}

TEST_F(BulkCarrierTest, DenserSectionHasMoreLongitudinals)
{
  BulkCarrierFixture ship(4);
  std::size_t count = 0;
  for (SM_Tech_Panel* panel : ship.section()->getPanelList())
    for (SM_Tech_LongStiffGroup* group : panel->getLongStiffGroupList())
      count += group->getLongStiffList().size();
  EXPECT_EQ(count, std::size_t((15 + 3 + 5 + 4 + 8 + 0 + 11 + 8 + 9) * 4 + 9));
  std::vector<SM_SectionPreparation::Message> reported;
  ASSERT_NO_THROW(ship.prepare([&](const SM_SectionPreparation::Message& m) { reported.push_back(m); }));
  EXPECT_EQ(warnings(reported), std::vector<std::string>{});
  EXPECT_PT(ship.section()->innerBottomRight(), 10.63, 1.80);
}

// The densest sections the benchmarks build: past eight times the gap from
// the centre line to the first bottom and inner-bottom longitudinal is
// filled as well, so that every longitudinal's attached plating still lies
// on the strakes of its two plate panels.
TEST_F(BulkCarrierTest, DensestSectionsKeepEveryLongitudinalsPlatingOnItsStrakes)
{
  const int density = 16;
  BulkCarrierFixture ship(density);
  ASSERT_NO_THROW(ship.prepare());
  std::size_t count = 0;
  for (SM_Tech_Panel* panel : ship.section()->getPanelList())
    for (SM_Tech_LongStiffGroup* group : panel->getLongStiffGroupList())
      for (SM_Tech_LongStiffener* stiffener : group->getLongStiffList()) {
        ++count;
        EXPECT_NO_THROW(stiffener->plateThicknessYield(true, -1e38)) << stiffener->tie().point().Y() << ", " << stiffener->tie().point().Z();
      }
  // Both halves: the table's rows made denser, and 15 more between the
  // centre line and each of the bottom and the inner bottom.
  EXPECT_EQ(count, 2u * ((15 + 3 + 5 + 4 + 8 + 0 + 11 + 8 + 9) * std::size_t(density) + 9 + 2 * 15));
}
