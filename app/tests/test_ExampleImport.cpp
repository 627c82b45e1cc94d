// Both sections of the example database, against what the file holds
// (docs/example-database.md), and the soundness of their preparation.

#include "ImportTest.h"

#include "BulkCarrierFixture.h"
#include "SM_SectionPreparation.h"
#include "SM_Tech_Compartment.h"
#include "SM_Tech_Epp.h"
#include "SM_Tech_LongStiffener.h"
#include "SM_Tech_Material.h"
#include "SM_Tech_Node.h"
#include "SM_Tech_Panel.h"
#include "SM_Tech_SeaAndAirComp.h"
#include "SM_Tech_Strake.h"
#include "SM_Tech_TransvStiffener.h"
#include "SM_Tech_Wall.h"
#include "SM_Tech_WeldJoint.h"

#include <algorithm>
#include <cfenv>
#include <cmath>

namespace
{
// Positions are computed from lengths, arcs and mirroring, so they are matched within 1e-6 on each
// axis. A coordinate that is not a number fails both comparisons and gives false.
bool at(const SM_GeomYZ_Point& p, double y, double z)
{
  return std::fabs(p.Y() - y) < 1e-6 && std::fabs(p.Z() - z) < 1e-6;
}

// Sums one figure over the panels. The parameter is a plain function pointer, so the lambdas
// passed in must capture nothing.
std::size_t count(const std::vector<SM_Tech_Panel*>& panels, std::size_t (*of)(const SM_Tech_Panel&))
{
  std::size_t n = 0;
  for (const SM_Tech_Panel* p : panels)
    n += of(*p);
  return n;
}

// One expected group of longitudinals. The group number counts from 1 within its panel, and only
// the first and last positions are given: with the count they fix an even spacing, as 16 from y =
// -13.44 to -0.84 stand 12.6 / 15 = 0.84 apart.
struct Group
{
  SM_Id panel;
  std::size_t group, count;
  double y1, z1, y2, z2;
  int type;
  double hWeb;
  double deckFrom = 18.0; // the strakes above are AH36 (material 2)
};

void expectGroups(const std::vector<Group>& groups)
{
  for (const Group& g : groups) {
    SCOPED_TRACE("panel " + std::to_string(g.panel) + " group " + std::to_string(g.group));
    const auto& list = panel(g.panel)->getLongStiffGroupList().at(g.group - 1)->getLongStiffList();
    // Guards front() and back() against an empty list. A failure leaves this helper, so the groups
    // after it go unchecked, but the calling test carries on.
    ASSERT_EQ(list.size(), g.count);
    EXPECT_TRUE(at(list.front()->tie().point(), g.y1, g.z1));
    EXPECT_TRUE(at(list.back()->tie().point(), g.y2, g.z2));
    for (const SM_Tech_LongStiffener* s : list) {
      EXPECT_EQ(s->myScantling.type(), g.type);
      EXPECT_EQ(s->myScantling.hWeb(), g.hWeb);
      EXPECT_EQ(s->myBendEfficiency, 100u); // -1: the panel's
      EXPECT_EQ(s->myShearEfficiency, 100u);
      // The limit splits a group that crosses it: group 3 of panel 2 stands at z = 15.8, 16.64,
      // 17.48, 18.32 and 19.16, so with the limit at 18 the first three are of material 1 and the
      // last two of material 2.
      EXPECT_EQ(s->material()->Id(), s->tie().point().Z() > g.deckFrom ? 2u : 1u); // the strake's
    }
  }
}

// Every plate panel between two compartments (or the sea and air), each
// compartment once on one side.
void expectCompartmentsOnEachSide(const SM_Tech_Section& section)
{
  for (const SM_Tech_Panel* p : section.getPanelList())
    for (const SM_Tech_Epp* epp : p->getEppList()) {
      // A null pointer on a side means that no compartment was found there. These are
      // expectations, not assertions, so one run names all the plate panels concerned.
      const auto [left, right] = epp->compartmentsLR();
      EXPECT_NE(left, nullptr) << p->getName() << " plate panel " << epp->Id();
      EXPECT_NE(right, nullptr) << p->getName() << " plate panel " << epp->Id();
    }
}

class ExampleImport : public ImportTest
{
};
} // namespace

TEST_F(ExampleImport, BasicShipDataOfTheShip)
{
  import(example(), 1);
  const SM_BSD& bsd = ship.getBSD();
  // Text fields are kept as read, with their padding and line end; code that compares or prints
  // them has to trim them itself.
  EXPECT_EQ(bsd.myShipName, "Vandrel Trader                \n");
  EXPECT_EQ(bsd.myShipBuilder, "Vandrel Shipyard              \n");
  EXPECT_EQ(bsd.myHullNumber, "VH-074                        \n");
  EXPECT_EQ(bsd.myDescription, "Panamax bulk carrier          \n");
  EXPECT_EQ(bsd.myL, 217.0);
  EXPECT_EQ(bsd.myB, 32.26);
  EXPECT_EQ(bsd.myD_strength, 20.0);
  EXPECT_EQ(bsd.myT_S, 14.2);
  EXPECT_EQ(bsd.myT_B_NB, 7.2);
  EXPECT_EQ(bsd.myT_B_HB, 9.6);
  EXPECT_EQ(bsd.myCB, 0.86);
  EXPECT_EQ(bsd.myV, 14.5);
  // This and the next figure are 0.35 and 0.42 times the breadth: 0.35 x 32.26 = 11.291 and 0.42 x
  // 32.26 = 13.5492.
  EXPECT_EQ(bsd.myk_r_FL, 11.291);
  EXPECT_EQ(bsd.myk_r_HB, 13.5492);
  EXPECT_EQ(bsd.myHoldRegLocAft, 28.0);
  EXPECT_EQ(bsd.myHoldRegLocFore, 200.0);
  EXPECT_EQ(bsd.myM_SW_H, 1350000.0);
  EXPECT_EQ(bsd.myM_SW_S, 1180000.0);
  EXPECT_EQ(bsd.myM_WV_H, 2480000.0);
  EXPECT_EQ(bsd.myM_WV_S, 2600000.0);
  EXPECT_EQ(bsd.myServiceNotation, 7);
  EXPECT_EQ(bsd.myNavigationNotation, 1);
  EXPECT_EQ(bsd.myGrabMass, 20.0);
  EXPECT_EQ(bsd.myBulbStd, SM_Tech::bulb_JIS);
  EXPECT_EQ(bsd.myMainMaterialType, 1);
  ASSERT_EQ(SM::MaterialSet().size(), 3u);
  // In the order of the Ids, which start at 1, hence the index id - 1. The other tests here rely
  // on this numbering when they expect material 1, 2 or 3.
  const double yields[] = {315, 355, 235};
  for (SM_Id id = 1; id <= 3; ++id) {
    const SM_Tech_Material* m = SM::findObj(SM_Tech_Material(), id);
    EXPECT_EQ(m->myType, 1);
    EXPECT_EQ(m->myR_eH, yields[id - 1]);
    EXPECT_EQ(m->myE, 206000.0);
  }
}

TEST_F(ExampleImport, MidshipSection)
{
  import(example(), 1);
  EXPECT_TRUE(logged(ML_MSG_WARNING).empty());
  EXPECT_TRUE(logged(ML_MSG_ERROR).empty());
  SM_Tech_Section& s = section();
  EXPECT_EQ(s.Id(), 1u);
  const SM_Tech_SectionProperties& p = s.getProperties();
  EXPECT_EQ(p.myName, "Midship section fr. 129, hold No.5\n");
  EXPECT_EQ(p.myLongLocation, 108.5);
  EXPECT_EQ(p.myD_mould, 20.0);
  EXPECT_EQ(p.myBreadth, 32.26);
  EXPECT_EQ(p.myMatNeutral->Id(), 1u);
  EXPECT_EQ(p.myMatDeck->Id(), 2u);
  EXPECT_EQ(p.myMatBottom->Id(), 1u);
  EXPECT_EQ(p.myBottomZtop, 6.0);
  EXPECT_EQ(p.myNeutralZtop, 14.0);
  EXPECT_EQ(p.myJointWeldType, SM_Tech::T_PARA);
  EXPECT_EQ(p.myOptGrindType, SM_Tech::optGrind_NotGround);
  EXPECT_EQ(p.myStoolVolume, 380.0);
  // Item 1 is entered as a whole section and holds 1; item 2, the half section that the import
  // mirrors, holds 0.
  EXPECT_EQ(p.myFlag, 1);
  const SM_Tech_SectionCalcParams& c = s.getCalcParams();
  EXPECT_EQ(c.myM_SW_H, 1350000.0);
  EXPECT_EQ(c.myM_SW_S, 1180000.0);
  EXPECT_TRUE(c.myBsdStillWaterBM);
  EXPECT_TRUE(c.myRuleWaveBM);
  EXPECT_TRUE(c.myRuleFatigueBM);
  EXPECT_EQ(c.myQ_SW, 42000.0);
  // The four moments carry no sign; the list of codes below goes with them by position, so 675000
  // belongs to the first 1 and 1180000 to both 2s.
  EXPECT_EQ(c.my_usr_M_S_Fatigue, (std::vector<double>{675000, 1180000, 1180000, 826000}));
  EXPECT_EQ(c.my_usr_HogSag_Fatigue, (std::vector<int>{1, 2, 2, 1}));

  // Counts of every block.
  const auto& panels = s.getPanelList();
  // Asserted because of the index that follows. That index is a position from 0, whereas panel(n)
  // in these tests takes an Id.
  ASSERT_EQ(panels.size(), 17u);
  EXPECT_EQ(panels[12]->getName(), "Centre girder                           ");
  EXPECT_EQ(SM::NodeSet().size(), 52u);
  EXPECT_EQ(count(panels, [](const SM_Tech_Panel& q) { return q.getWallList().size(); }), 35u);
  EXPECT_EQ(count(panels, [](const SM_Tech_Panel& q) { return q.getStrakeList().size(); }), 33u);
  EXPECT_EQ(count(panels, [](const SM_Tech_Panel& q) { return q.getLongStiffGroupList().size(); }), 18u);
  // 72 on each side. The half section has to reach the same total once it is mirrored.
  EXPECT_EQ(SM::LongStiffenerSet().size(), 144u);
  EXPECT_EQ(s.getCompartmentList().size(), 7u);
  EXPECT_EQ(SM::TransvStiffenerSet().size(), 2u);
  EXPECT_EQ(count(panels, [](const SM_Tech_Panel& q) { return q.getSpecialSpanList().size() + q.getDeckLoadList().size(); }), 0u);

  // Geometry: the bilge arcs, the sheer strake, the last strakes on the last nodes.
  EXPECT_EQ(panel(2)->getWallList().front()->getPositionCode(), SM_Tech::pos_Bilge);
  EXPECT_EQ(panel(2)->getWallList().back()->getPositionCode(), SM_Tech::pos_SheerStrake);
  for (const SM_Tech_Panel* q : panels)
    EXPECT_TRUE(q->getStrakeList().back()->WJ2()->tie().point().isCoincident(q->lastNode()->tie().point())) << q->getName();
  EXPECT_EQ(panel(1)->getStrakeList()[2]->myt_Gross, 18.5);
  EXPECT_EQ(panel(2)->getStrakeList()[4]->material()->Id(), 2u);
  EXPECT_EQ(panel(14)->getStrakeList()[0]->material()->Id(), 3u);
  // The deck zone: sheer strake, stringer plate, deck, coaming and topside
  // tank sloping plating of the zone's AH36.
  EXPECT_EQ(panel(2)->getStrakeList()[4]->myt_Gross, 23.0);
  EXPECT_EQ(panel(4)->getStrakeList()[0]->myt_Gross, 25.0);
  EXPECT_EQ(panel(4)->getStrakeList()[1]->myt_Gross, 22.0);
  EXPECT_EQ(panel(6)->getStrakeList()[0]->myt_Gross, 20.0);
  EXPECT_EQ(panel(12)->getStrakeList()[0]->myt_Gross, 17.0);
  EXPECT_EQ(panel(12)->getStrakeList()[0]->material()->Id(), 2u);

  // The bilge longitudinals stand on the arcs of radius 2 m about (±14.13,
  // 2), 0.13 m and 2.59 m along them from the bottom.
  const double first = 0.13 / 2.0, last = 2.59 / 2.0;
  // Arc length over radius gives the angle from straight down: 0.13 / 2 = 0.065 rad puts the first
  // at about (14.260, 0.004), and 2.59 / 2 = 1.295 rad the last at about (16.054, 1.455).
  const double y1 = 14.13 + 2.0 * std::sin(first), z1 = 2.0 - 2.0 * std::cos(first);
  const double y2 = 14.13 + 2.0 * std::sin(last), z2 = 2.0 - 2.0 * std::cos(last);
  // Twelve of the 18 groups, with port positions at negative y. The last row lowers its material
  // limit to 14, since its sloping plating is AH36 from z = 15.38 on, below the usual 18.
  expectGroups({
      {1, 1, 16, -13.44, 0, -0.84, 0, SM_Tech::scant_T, 350},   {1, 2, 16, 0.84, 0, 13.44, 0, SM_Tech::scant_T, 350},
      {2, 1, 4, y1, z1, y2, z2, SM_Tech::scant_T, 350},          {3, 1, 4, -y1, z1, -y2, z2, SM_Tech::scant_T, 350},
      {2, 2, 6, 16.13, 2.26, 16.13, 6.46, SM_Tech::scant_Bulb, 230}, {2, 3, 5, 16.13, 15.8, 16.13, 19.16, SM_Tech::scant_Bulb, 200},
      {3, 2, 6, -16.13, 2.26, -16.13, 6.46, SM_Tech::scant_Bulb, 230}, {4, 1, 9, 15.29, 20, 8.57, 20, SM_Tech::scant_Angle, 300},
      {6, 1, 1, 7.73, 21, 7.73, 21, SM_Tech::scant_Flat, 180},   {8, 1, 12, -10.08, 1.8, -0.84, 1.8, SM_Tech::scant_Bulb, 250},
      {9, 1, 9, 11.2, 2.37, 15.76, 6.93, SM_Tech::scant_Bulb, 250}, {12, 1, 10, -15.43, 15.38, -9.13, 19.16, SM_Tech::scant_Angle, 250, 14.0},
  });
  EXPECT_EQ(panel(2)->nthLongStiffInGr(2, 1)->myScantling.bulbStandard(), SM_Tech::bulb_JIS);
  // Their webs are normal to the plating, inboard: turned from the Z axis
  // by the angle they stand at on the arc.
  EXPECT_NEAR(panel(2)->nthLongStiffInGr(1, 1)->myAngleFromZ, first, 1e-9);
  // The port angle is the mirrored one, kept positive by a full turn: 2 pi - 1.295 = 4.988 rad
  // rather than -1.295.
  EXPECT_NEAR(panel(3)->nthLongStiffInGr(1, 4)->myAngleFromZ, 2.0 * SM_GeomYZ::Pi - last, 1e-9);

  const SM_Tech_Compartment& hold = *s.getCompartmentList()[0];
  EXPECT_EQ(hold.getName(), "No.5 Cargo hold\n");
  EXPECT_EQ(hold.myLoadType, 4);
  EXPECT_TRUE(hold.myIsLoadedInAlternate);
  EXPECT_EQ(hold.myLoadInHold_H, 12000.0);
  EXPECT_EQ(hold.myLoadInHold_A, 18500.0);
  EXPECT_EQ(hold.myFrictionAngle_A, 35.0);
  EXPECT_FALSE(hold.myUseCalcHighestPoints);
  // The hold is at position 0; the six after it are the tanks, filled with sea water and not part
  // of the alternate loading.
  for (std::size_t i = 1; i < 7; ++i) {
    EXPECT_FALSE(s.getCompartmentList()[i]->myIsLoadedInAlternate);
    EXPECT_EQ(s.getCompartmentList()[i]->myLiquidDensity, 1.025);
    // The tanks' highest points follow each load case's accelerations.
    EXPECT_TRUE(s.getCompartmentList()[i]->myUseCalcHighestPoints);
  }
  EXPECT_EQ(s.getCompartmentList()[6]->getName(), "No.5 Topside ballast tank (P)\n");

  // Side frames between the hopper and the topside tank.
  for (SM_Id side : {2u, 3u}) {
    const SM_Tech_TransvStiffener& frame = *panel(side)->getTransvStiffList().at(0);
    // Measured along the panel from the foot of the bilge: the quarter arc of radius 2 is 3.1416
    // long and ends at z = 2, so 8.4416 is z = 7.3 and the end, 16.1016, is z = 14.96.
    EXPECT_NEAR(frame.myStart_s, 8.4416, 1e-4);
    EXPECT_NEAR(frame.myEnd_s, 16.1016, 1e-4);
    EXPECT_EQ(frame.spacing(), 0.84);
    EXPECT_EQ(frame.material()->Id(), 1u);
    EXPECT_EQ(frame.myBracket1.myLength, 0.9);
    EXPECT_EQ(frame.myBracket2.myLength, 0.75);
    EXPECT_EQ(frame.myScantling.hWeb(), 420.0);
  }
  // Both shell panels run upwards and both frames stand inboard, which is to the left of the
  // starboard panel and to the right of the port one.
  EXPECT_TRUE(panel(2)->getTransvStiffList()[0]->myIsOnLeftSide);
  EXPECT_FALSE(panel(3)->getTransvStiffList()[0]->myIsOnLeftSide);

  // Fatigue details take the section's weld class and grinding.
  const SM_Tech_LongStiffener* detail = panel(2)->nthLongStiffInGr(3, 2);
  // The owner tells whether a longitudinal has a fatigue detail: it points back to the
  // longitudinal itself where one is entered and is null where none is, as in the last check
  // below.
  EXPECT_EQ(detail->fatigueData().myOwner, detail);
  EXPECT_EQ(detail->fatigueData().myDetailType, 3);
  EXPECT_EQ(detail->fatigueData().myJointWeldType, SM_Tech::T_PARA);
  EXPECT_EQ(detail->fatigueData().myOptGrindType, SM_Tech::optGrind_NotGround);
  EXPECT_EQ(panel(1)->nthLongStiffInGr(2, 16)->fatigueData().myDetailType, 1);
  EXPECT_EQ(panel(1)->nthLongStiffInGr(1, 1)->fatigueData().myOwner, nullptr);
}

TEST_F(ExampleImport, MidshipSectionPrepared)
{
  import(example(), 1);
  SM_Tech_Section& s = section();
  for (const SM_Tech_Panel* p : s.getPanelList())
    EXPECT_FALSE(p->getEppList().empty()) << p->getName();
  for (const SM_Tech_TransvStiffener* t : SM::TransvStiffenerSet())
    EXPECT_FALSE(t->spanList().empty());
  // Three frame spacings of 0.84.
  for (const SM_Tech_LongStiffener* l : SM::LongStiffenerSet())
    EXPECT_NEAR(l->unreducedSpan(), 2.52, 1e-9);
  ASSERT_NE(s.seaAndAirComp(), nullptr);
  EXPECT_FALSE(s.seaAndAirComp()->segmentList().empty());
  EXPECT_TRUE(at(s.innerBottomLeft(), -10.63, 1.8));
  EXPECT_TRUE(at(s.innerBottomRight(), 10.63, 1.8));
  // The double side points coincide with the ends of the side frames, z = 7.3 below and 14.96
  // above.
  EXPECT_TRUE(at(s.leftDoubleSideDown(), -16.13, 7.3));
  EXPECT_TRUE(at(s.rightDoubleSideUp(), 16.13, 14.96));
  EXPECT_EQ(s.deckHighestZ(), 20.0);
  expectCompartmentsOnEachSide(s);
  // The bottom shell lies between the sea and the double bottom.
  for (const SM_Tech_Epp* epp : panel(1)->getEppList()) {
    const auto [left, right] = epp->compartmentsLR();
    ASSERT_TRUE(left != nullptr && right != nullptr);
    // Exactly one of the two sides may be the sea: a panel with sea on both sides, or on neither,
    // fails.
    EXPECT_TRUE(left->isSeaAndAir() != right->isSeaAndAir()) << epp->Id();
  }
}

TEST_F(ExampleImport, HalfSectionMirroredAndPrepared)
{
  import(example(), 2);
  EXPECT_TRUE(logged(ML_MSG_WARNING).empty());
  EXPECT_TRUE(logged(ML_MSG_ERROR).empty());
  const auto info = logged(ML_MSG_INFO);
  EXPECT_NE(std::find(info.begin(), info.end(), "Mirroring section 2 by Y = 0.000000..."), info.end());
  SM_Tech_Section& s = section();
  EXPECT_EQ(s.getProperties().myName, "Frame 129, hold No.5\n");
  EXPECT_EQ(s.getProperties().myFlag, 0);
  // The centre girder on the mirror line is not copied; the tanks are.
  EXPECT_EQ(s.getPanelList().size(), 15u);
  // The hold reaches across the mirror line and counts once; three tanks and their copies make up
  // the rest.
  EXPECT_EQ(s.getCompartmentList().size(), 7u);
  EXPECT_EQ(SM::LongStiffenerSet().size(), 144u);
  EXPECT_EQ(SM::TransvStiffenerSet().size(), 2u);
  // Starting from zero is enough, since the mirrored section lies on both sides of Y = 0. Each
  // extreme must then be half the breadth, 32.26 / 2 = 16.13.
  double yMin = 0, yMax = 0;
  for (SM_Tech_Node* node : s.nodeList()) {
    yMin = std::min(yMin, node->tie().point().Y());
    yMax = std::max(yMax, node->tie().point().Y());
  }
  EXPECT_NEAR(yMin, -16.13, 1e-9);
  EXPECT_NEAR(yMax, 16.13, 1e-9);
  for (const SM_Tech_Panel* p : s.getPanelList())
    EXPECT_FALSE(p->getEppList().empty()) << p->getName();
  for (const SM_Tech_TransvStiffener* t : SM::TransvStiffenerSet())
    EXPECT_FALSE(t->spanList().empty());
  EXPECT_FALSE(s.seaAndAirComp()->segmentList().empty());
  EXPECT_TRUE(at(s.innerBottomLeft(), -10.63, 1.8));
  EXPECT_TRUE(at(s.innerBottomRight(), 10.63, 1.8));
  EXPECT_EQ(s.deckHighestZ(), 20.0);
  expectCompartmentsOnEachSide(s);
}

TEST_F(ExampleImport, ImportsAlikeUnderTheApplicationsUpwardRounding)
{
  // The application runs rounding towards plus infinity, with traps on.
  const int saved = std::fegetround();
  std::fesetround(FE_UPWARD);
  const std::string failed = failure(example(), 1);
  // Restored before the first assertion, as a failing one leaves the test at once and would pass
  // upward rounding on to the tests after it.
  std::fesetround(saved);
  ASSERT_EQ(failed, "");
  EXPECT_EQ(SM::LongStiffenerSet().size(), 144u);
  EXPECT_EQ(section().getCompartmentList().size(), 7u);
  // Exact on purpose: the literal is the double nearest to 32.26, and a text conversion that
  // followed the rounding mode could come out one step higher.
  EXPECT_EQ(section().getProperties().myBreadth, 32.26);
  EXPECT_NEAR(panel(2)->getTransvStiffList().at(0)->myStart_s, 8.4416, 1e-4);
  EXPECT_FALSE(section().seaAndAirComp()->segmentList().empty());
  const auto info = logged(ML_MSG_INFO);
  // Also holds the printed digits, which upward rounding could shift, for instance from 10.63 to
  // 10.64.
  EXPECT_NE(std::find(info.begin(), info.end(), "Bottom of central hold found between (-10.63; 1.8) and (10.63; 1.8)"), info.end());
}

TEST_F(ExampleImport, TheBulkCarrierFixtureIsPreparedAsTheImportPreparesItsSection)
{
  // The fixture builds item 2 in code; the rule tests run on it. From the
  // plate panels on, its preparation reports what the import's does, warning
  // for warning.
  import(example(), 2);
  std::vector<ML_Message> imported;
  bool mirrored = false;
  // Keeps what lies between the two marker messages. The flag is set after the push, so "Mirror
  // completed" itself stays out, and the break leaves out "Done" and whatever follows it.
  for (const ML_Message& m : ML_Tracklog::GetInstance()->History()) {
    if (m.text == "Done")
      break;
    if (mirrored)
      imported.push_back(m);
    mirrored = mirrored || m.text == "Mirror completed";
  }
  // Without the marker the list would stay empty and the comparison would say nothing.
  ASSERT_TRUE(mirrored);

  // The registry is emptied before the fixture fills it, so that no imported object stands beside
  // the fixture's. The messages gathered above are copies and outlast this.
  SM::clean();
  ship = SM_Tech_Ship();
  BulkCarrierFixture fixture;
  std::vector<ML_Message> built;
  mirrored = false;
  // Gathers by the same rule as above, but up to the return of prepare. Levels are translated to
  // those of the log, as the lists are compared message by message, level and order included.
  fixture.prepare([&](const SM_SectionPreparation::Message& m) {
    if (mirrored)
      built.push_back({m.level == SM_SectionPreparation::Level::Warning ? ML_MSG_WARNING : ML_MSG_INFO, m.text});
    mirrored = mirrored || m.text == "Mirror completed";
  });
  ASSERT_TRUE(mirrored);
  EXPECT_EQ(built, imported);
  // Keeps two lists that are cut short alike from passing. A message added to or dropped from the
  // preparation changes this number.
  EXPECT_EQ(built.size(), 13u);
}
