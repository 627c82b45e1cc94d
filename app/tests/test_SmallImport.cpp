// The small valid fixture, block by block: item 1 is a full box section with a
// double bottom, item 2 the starboard half of a box section.

#include "ImportTest.h"

#include "SM_GeomYZ_ArcSegment.h"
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
#include <cmath>
#include <cstring>

namespace
{
// Gives the id instead of the object, so a zone check reads as a plain number: 3 for bottom, 1 for
// neutral and 2 for deck, the three materials the MAIN block names.
SM_Id materialOf(const SM_Tech_Strake* strake)
{
  return strake->material()->Id();
}

// Flattens the groups in list order, so an index runs on from one group to the next and an empty
// group takes up no index. In the bottom panel, indices 0 to 2 are longitudinals 1 to 3 of group
// 1. The pointers are plain copies that own nothing, so they must not outlive the imported model.
std::vector<SM_Tech_LongStiffener*> stiffenersOf(const SM_Tech_Panel* p)
{
  std::vector<SM_Tech_LongStiffener*> all;
  for (const SM_Tech_LongStiffGroup* group : p->getLongStiffGroupList())
    for (SM_Tech_LongStiffener* s : group->getLongStiffList())
      all.push_back(s);
  return all;
}

// GoogleTest builds a new fixture for each TEST_F, so item 1 is imported again before each test.
// The tests compare exact sizes of the shared SM sets (13 strakes, 20 nodes), which holds only if
// those sets carry nothing over from an earlier import.
class SmallImport : public ImportTest
{
protected:
  void SetUp() override
  {
    // The base set-up has to run before the import; an override does not call it by itself.
    ImportTest::SetUp();
    import(data("small.ke2"), 1);
  }
};
} // namespace

TEST_F(SmallImport, BasicShipDataAndMaterials)
{
  const SM_BSD& bsd = ship.getBSD();
  // Strings are compared byte for byte as UTF-8: C3 86 and C3 B6 are one character each in two
  // bytes, E2 82 AC is one in three. The padding blanks and the newline belong to the stored
  // value, while the two empty fields further down have neither.
  EXPECT_EQ(bsd.myShipName, "\xC3\x86gir F\xC3\xB6rs\xC3\xB6k                   \n");
  EXPECT_EQ(bsd.myShipBuilder, "\xE2\x82\xACuro Yard                     \n");
  EXPECT_EQ(bsd.myHullNumber, "HN-12                         \n");
  EXPECT_EQ(bsd.myDescription, "Box test ship                 \n");
  EXPECT_EQ(bsd.myImoNumber, "");
  EXPECT_EQ(bsd.myRI, "");
  // EXPECT_EQ on doubles is an exact comparison. It suits values stored as read; positions that
  // come out of geometry are compared with EXPECT_NEAR instead.
  EXPECT_EQ(bsd.myL, 100.0);
  EXPECT_EQ(bsd.myB, 10.0);
  EXPECT_EQ(bsd.myD_strength, 6.2);
  EXPECT_EQ(bsd.myD_freeboard, 6.0);
  EXPECT_EQ(bsd.myD_topContMember, 6.1);
  EXPECT_EQ(bsd.myT_S, 4.5);
  EXPECT_EQ(bsd.myT_B_NB, 2.5);
  EXPECT_EQ(bsd.myT_B_HB, 3.5); // Sd17 is 0: Sd8
  EXPECT_EQ(bsd.myCB, 0.8);
  EXPECT_EQ(bsd.myV, 12.0);
  EXPECT_EQ(bsd.myGM_FL, 1.5);
  EXPECT_EQ(bsd.myk_r_FL, 4.0);
  EXPECT_EQ(bsd.myGM_NB, 3.0);
  EXPECT_EQ(bsd.myk_r_NB, 4.5);
  EXPECT_EQ(bsd.myGM_HB, 2.5);
  EXPECT_EQ(bsd.myk_r_HB, 4.2);
  EXPECT_EQ(bsd.myHoldRegLocAft, 10.0);
  EXPECT_EQ(bsd.myHoldRegLocFore, 90.0);
  EXPECT_EQ(bsd.myM_SW_H, 500000.0);
  EXPECT_EQ(bsd.myM_SW_S, 400000.0);
  EXPECT_EQ(bsd.myMinM_SW_H, 100000.0);
  EXPECT_EQ(bsd.myShipBehaviour, 1);
  EXPECT_EQ(bsd.myM_WV_H, 800000.0);
  EXPECT_EQ(bsd.myM_WV_S, 900000.0);
  EXPECT_EQ(bsd.myServiceNotation, 7);
  EXPECT_EQ(bsd.myNavigationNotation, 1);
  EXPECT_EQ(bsd.myAdditionalServiceFeature, 0);
  EXPECT_EQ(bsd.myGrabMass, 20.0);
  EXPECT_EQ(bsd.myBulbStd, SM_Tech::bulb_AFNOR);
  EXPECT_EQ(bsd.myMainMaterialType, 1);

  ASSERT_EQ(SM::MaterialSet().size(), 3u);
  struct Expected
  {
    // One row per material. The two type 1 rows expect 206000, and the type 2 row expects 195000,
    // so both ways of setting Young's modulus are covered.
    SM_Id id;
    int type;
    double yield, young, buttWeld;
  };
  // Steel takes 206000 whatever its column holds.
  for (const Expected& e : {Expected{1, 1, 315, 206000, 0.8}, Expected{2, 2, 355, 195000, 0.9}, Expected{3, 1, 235, 206000, 1.0}}) {
    const SM_Tech_Material* m = SM::findObj(SM_Tech_Material(), e.id);
    // The id is added to the message because the same four checks run for three materials and a
    // failure would otherwise not tell which one.
    EXPECT_EQ(m->myType, e.type) << e.id;
    EXPECT_EQ(m->myR_eH, e.yield) << e.id;
    EXPECT_EQ(m->myE, e.young) << e.id;
    EXPECT_EQ(m->myButtWeld, e.buttWeld) << e.id;
  }
}

TEST_F(SmallImport, SectionFromTheMainBlock)
{
  ASSERT_EQ(SM::SectionSet().size(), 1u);
  ASSERT_EQ(ship.getSectionList().size(), 1u);
  SM_Tech_Section& s = section();
  // Compares addresses, not contents: the ship's list and section() must lead to the same object.
  EXPECT_EQ(ship.getSectionList().front(), &s);
  EXPECT_EQ(s.Id(), 1u);
  const SM_Tech_SectionProperties& p = s.getProperties();
  EXPECT_EQ(p.myName, "Box section, full\n");
  EXPECT_EQ(p.myLongLocation, 50.0);
  EXPECT_EQ(p.myD_mould, 6.0);
  EXPECT_EQ(p.myD_topContMember, 6.0);
  EXPECT_EQ(p.myBreadth, 10.0);
  EXPECT_EQ(p.myMatNeutral->Id(), 1u);
  EXPECT_EQ(p.myMatDeck->Id(), 2u);
  EXPECT_EQ(p.myMatBottom->Id(), 3u);
  // These two heights split the section into zones: bottom up to Z 1.5, neutral up to 4.5, deck
  // above. The strake tests depend on them, so a change here also changes the materials expected
  // there.
  EXPECT_EQ(p.myBottomZtop, 1.5);
  EXPECT_EQ(p.myNeutralZtop, 4.5);
  EXPECT_EQ(p.myToeAngleButtWeld, 30.0);
  EXPECT_EQ(p.myToeAngleFilletWeld, 45.0);
  EXPECT_EQ(p.myJointWeldType, SM_Tech::BUTT_PERP_FUL);
  EXPECT_EQ(p.myOptGrindType, SM_Tech::optGrind_Ground);
  EXPECT_EQ(p.myState, 1);
  EXPECT_EQ(p.myStoolVolume, 100.0);
  EXPECT_EQ(p.myHopperBreadth, 2.5);
  EXPECT_EQ(p.myHopper_h_BL, 3.0);
  EXPECT_EQ(p.myFlag, 2); // not symmetric: not mirrored

  const SM_Tech_SectionCalcParams& c = s.getCalcParams();
  EXPECT_TRUE(c.myBsdStillWaterBM);
  EXPECT_FALSE(c.myRuleWaveBM);
  EXPECT_FALSE(c.myRuleFatigueBM); // ninth value 0
  EXPECT_EQ(c.myM_SW_H, 1000.0);
  EXPECT_EQ(c.myM_SW_S, 900.0);
  EXPECT_EQ(c.myM_SW_3, 0.0);
  EXPECT_EQ(c.myM_SW_H_F, 200.0);
  EXPECT_EQ(c.myM_SW_S_F, 150.0);
  EXPECT_EQ(c.myM_WV_H, 2000.0);
  EXPECT_EQ(c.myM_WV_S, 2100.0);
  EXPECT_EQ(c.myQ_SW, 5000.0);
  EXPECT_EQ(c.myOption, 6000.0);
  // Full load homogeneous, normal ballast, heavy ballast, full load alternate
  // in the file; by loading condition in the model.
  EXPECT_EQ(c.my_usr_M_S_Fatigue, (std::vector<double>{1000, 4000, 2000, 3000}));
  // The parentheses around the braced vector are needed: without them the preprocessor would take
  // its commas as separators between macro arguments.
  EXPECT_EQ(c.my_usr_HogSag_Fatigue, (std::vector<int>{2, 1, 1, 2}));
}

TEST_F(SmallImport, PanelsInFileOrder)
{
  const auto& panels = section().getPanelList();
  // ASSERT ends the test at once where EXPECT would go on; the loop below indexes eight panels and
  // would run past the end of a shorter list.
  ASSERT_EQ(panels.size(), 8u);
  const char* names[] = {"Bottom", "Side (S)", "Side (P)", "Deck", "Centre girder", "Inner bottom", "Hatch coaming", "Side stringer"};
  for (SM_Id i = 0; i < 8; ++i) {
    EXPECT_EQ(panels[i]->Id(), i + 1);
    // Panel names keep a fixed width of 40 characters and have no newline, unlike the section and
    // compartment names. "Deck" is therefore expected as 4 letters and 36 blanks.
    EXPECT_EQ(panels[i]->getName(), std::string(names[i]).append(40 - std::strlen(names[i]), ' '));
    EXPECT_EQ(panels[i]->myDefaultTransvSpacing, 2.4);
    EXPECT_EQ(panels[i]->myDefaultShearEfficiency, 100.0);
    EXPECT_EQ(panels[i]->myDefaultBendEfficiency, i == 1 ? 87.0 : 100.0); // 87.9 truncated
  }
}

TEST_F(SmallImport, NodesAndWalls)
{
  // One node per node line.
  EXPECT_EQ(SM::NodeSet().size(), 20u);
  // Indexed by panel id less one. The panels are open chains with one node more than walls, so 12
  // walls in 8 panels account for the 20 nodes above. Where two panels meet, each has its own node
  // at that position.
  const std::size_t walls[] = {2, 2, 2, 1, 1, 2, 1, 1};
  for (SM_Id id = 1; id <= 8; ++id)
    EXPECT_EQ(panel(id)->getWallList().size(), walls[id - 1]) << "panel " << id;

  // The bilge is an arc of radius 1 between the bottom and the side.
  const SM_Tech_Wall* bilge = panel(2)->getWallList().front();
  // The base segment type does not say which shape it is; the cast gives null unless the wall
  // really holds an arc.
  EXPECT_NE(dynamic_cast<const SM_GeomYZ_ArcSegment*>(bilge->segment()), nullptr);
  EXPECT_EQ(bilge->getPositionCode(), SM_Tech::pos_Bilge);
  EXPECT_TRUE(bilge->N2().isKnuckle());
  EXPECT_FALSE(bilge->N1().isKnuckle());
  // A quarter of a circle of radius 1 is about 1.571 long, and the straight wall from Z 1 to Z 6
  // adds 5, so s ends near 6.571. Both sides must give the same length.
  EXPECT_NEAR(panel(2)->sAtEnd(), SM_GeomYZ::Pi / 2 + 5.0, 1e-6);
  EXPECT_NEAR(panel(3)->sAtEnd(), SM_GeomYZ::Pi / 2 + 5.0, 1e-6);

  // Ties: a shared node, a node at Y on the deck, one at Z on the side.
  EXPECT_TRUE(panel(2)->firstNode()->tie().point().isCoincident(SM_GeomYZ_Point(4, 0)));
  EXPECT_TRUE(panel(7)->firstNode()->tie().point().isCoincident(SM_GeomYZ_Point(3, 6)));
  EXPECT_TRUE(panel(8)->firstNode()->tie().point().isCoincident(SM_GeomYZ_Point(5, 3.5)));
  EXPECT_EQ(panel(8)->getWallList().front()->getPositionCode(), SM_Tech::pos_SecondaryMember);
  // The centre girder waited for the inner bottom it ends on; no circle.
  EXPECT_TRUE(panel(5)->lastNode()->tie().point().isCoincident(SM_GeomYZ_Point(0, 1)));
  // The complete list of warnings is compared, so any further warning from the import fails this
  // test, whatever block it comes from. The one expected belongs to the second special span of the
  // bottom panel, which starts where the first ended.
  EXPECT_TRUE(logged(ML_MSG_WARNING) == std::vector<std::string>{"Unspecified Special Span Start: assuming end of previous"});
}

TEST_F(SmallImport, StrakesWithWeldJointsThicknessesAndZoneMaterials)
{
  // The bottom and side have 3 strakes each and the deck 2, which leaves 5 for the other five
  // panels.
  EXPECT_EQ(SM::StrakeSet().size(), 13u);
  const auto& bottom = panel(1)->getStrakeList();
  ASSERT_EQ(bottom.size(), 3u);
  EXPECT_EQ(bottom[0]->myt_Gross, 15.0);
  EXPECT_EQ(bottom[1]->myt_Gross, 18.0);
  // The widths 3, 2 and 3 add up to 8, the full run of the bottom from Y -4 to Y 4, so there is
  // neither gap nor overlap.
  EXPECT_NEAR(bottom[0]->width(), 3.0, 1e-9);
  EXPECT_NEAR(bottom[1]->width(), 2.0, 1e-9);
  EXPECT_NEAR(bottom[2]->width(), 3.0, 1e-9);
  // Chained by shared weld joints from the first node to the last.
  EXPECT_EQ(bottom[0]->WJ2(), bottom[1]->WJ1());
  EXPECT_TRUE(bottom[0]->WJ1()->tie().point().isCoincident(SM_GeomYZ_Point(-4, 0)));
  EXPECT_TRUE(bottom[2]->WJ2()->tie().point().isCoincident(SM_GeomYZ_Point(4, 0)));
  for (const SM_Tech_Strake* s : bottom) {
    EXPECT_EQ(materialOf(s), 3u); // bottom zone
    EXPECT_EQ(s->myBendEfficiency, 100u);
    EXPECT_EQ(s->myShearEfficiency, 100u);
  }

  // The side runs through the three zones: bottom, neutral, deck.
  const auto& side = panel(2)->getStrakeList();
  ASSERT_EQ(side.size(), 3u);
  // A strake that crosses a zone limit still gets one material. The first reaches Z 2.0, above the
  // 1.5 limit, yet is bottom; the last starts at Z 4.0, below the 4.5 limit, yet is deck. The
  // middle of each strake fits all three results, while neither its lower nor its upper end does.
  EXPECT_EQ(materialOf(side[0]), 3u);
  EXPECT_EQ(materialOf(side[1]), 1u);
  EXPECT_EQ(materialOf(side[2]), 2u);
  EXPECT_NEAR(side[0]->WJ2()->tie().point().Z(), 2.0, 1e-9);
  EXPECT_NEAR(side[1]->WJ2()->tie().point().Z(), 4.0, 1e-9);
  // The strake takes the panel's default, already cut from 87.9 to 87.
  EXPECT_EQ(side[0]->myBendEfficiency, 87u);

  EXPECT_EQ(materialOf(panel(3)->getStrakeList().front()), 1u); // its own material
  const auto& deck = panel(4)->getStrakeList();
  ASSERT_EQ(deck.size(), 2u);
  EXPECT_NEAR(deck[0]->WJ2()->tie().point().Y(), 0.0, 1e-9); // 5 m along
  EXPECT_EQ(deck[1]->myHoleStart_s, 0.5);
  EXPECT_EQ(deck[1]->myHoleBreadth, 1.0);
  // The centre girder ends at Z 1 and the inner bottom lies at Z 1, both under the 1.5 limit,
  // hence material 3. The stringer at Z 3.5 falls in the neutral zone, hence material 1.
  EXPECT_EQ(materialOf(panel(5)->getStrakeList().front()), 3u);
  EXPECT_EQ(materialOf(panel(6)->getStrakeList().front()), 3u);
  EXPECT_EQ(materialOf(panel(8)->getStrakeList().front()), 1u);
  EXPECT_TRUE(logged(ML_MSG_ERROR).empty());
}

TEST_F(SmallImport, LongitudinalsPlacedAndDressed)
{
  EXPECT_EQ(SM::LongStiffGroupSet().size(), 5u);
  // Five on the bottom, two on the side and four on the deck make the 11, so no other panel has
  // any. The inner bottom's group counts among the five groups although it holds no stiffener: an
  // empty group is kept.
  EXPECT_EQ(SM::LongStiffenerSet().size(), 11u);
  ASSERT_EQ(panel(1)->getLongStiffGroupList().size(), 2u);
  ASSERT_EQ(panel(6)->getLongStiffGroupList().size(), 1u);
  EXPECT_TRUE(panel(6)->getLongStiffGroupList().front()->getLongStiffList().empty());

  // Bottom: from its first node along Y, the second group going on along s
  // from the last stiffener of the first.
  const auto bottom = stiffenersOf(panel(1));
  ASSERT_EQ(bottom.size(), 5u);
  // The first node is at Y -4, so the first stiffener sits 0.8 along and the next two follow at a
  // spacing of 1. The second group opens 2.4 after Y -1.2, at Y 1.2.
  const double ys[] = {-3.2, -2.2, -1.2, 1.2, 2.2};
  for (std::size_t i = 0; i < 5; ++i) {
    EXPECT_NEAR(bottom[i]->tie().point().Y(), ys[i], 1e-9) << i;
    EXPECT_NEAR(bottom[i]->myAngleFromZ, 0.0, 1e-9) << i;
    EXPECT_TRUE(bottom[i]->myIsOnLeftSide);
    EXPECT_TRUE(bottom[i]->myFlangeDirection);
  }
  // Side: along Z from its second node, webs horizontal, other side: 2 pi stays.
  const auto side = stiffenersOf(panel(2));
  ASSERT_EQ(side.size(), 2u);
  EXPECT_NEAR(side[0]->tie().point().Z(), 2.5, 1e-9);
  EXPECT_NEAR(side[1]->tie().point().Z(), 4.5, 1e-9);
  // The angle is compared as stored: 0 is the same direction but would fail, so reducing angles to
  // one turn changes this result.
  EXPECT_NEAR(side[0]->myAngleFromZ, 2 * SM_GeomYZ::Pi, 1e-9);
  EXPECT_FALSE(side[0]->myIsOnLeftSide);
  EXPECT_FALSE(side[0]->myFlangeDirection);
  // Deck: webs vertical on the other side.
  const auto deck = stiffenersOf(panel(4));
  ASSERT_EQ(deck.size(), 4u);
  EXPECT_NEAR(deck[3]->tie().point().Y(), 2.0, 1e-9);
  EXPECT_NEAR(deck[0]->myAngleFromZ, 3 * SM_GeomYZ::Pi / 2, 1e-9);
}

TEST_F(SmallImport, ScantlingsOfTheLongitudinals)
{
  const auto bottom = stiffenersOf(panel(1));
  // A bulb gets the ship's bulb standard; -1 takes the panel's efficiency;
  // material 0 the strake's.
  EXPECT_EQ(bottom[0]->myScantling.type(), SM_Tech::scant_Bulb);
  EXPECT_EQ(bottom[0]->myScantling.bulbStandard(), SM_Tech::bulb_AFNOR);
  EXPECT_EQ(bottom[0]->myScantling.hWeb(), 200.0);
  EXPECT_EQ(bottom[0]->myBendEfficiency, 100u);
  EXPECT_EQ(bottom[0]->material()->Id(), 3u);
  // A length of 0 is how a missing bracket shows; the bracket member itself is there in either
  // case.
  EXPECT_EQ(bottom[0]->myBracket1.myLength, 0.0);
  // One bracket, its own material, own efficiency, a span deduction.
  EXPECT_EQ(bottom[1]->myScantling.type(), SM_Tech::scant_T);
  EXPECT_EQ(bottom[1]->myScantling.tFlange(), 12.0);
  // The ship's standard goes to bulbs alone; a T profile stays at none.
  EXPECT_EQ(bottom[1]->myScantling.bulbStandard(), SM_Tech::bulb_None);
  EXPECT_EQ(bottom[1]->material()->Id(), 1u);
  EXPECT_EQ(bottom[1]->myBendEfficiency, 80u);
  EXPECT_EQ(bottom[1]->mySpanRed, 0.1);
  EXPECT_EQ(bottom[1]->myBracket1.myLength, 0.5);
  EXPECT_EQ(bottom[1]->myBracket1.myScantling.hWeb(), 150.0);
  EXPECT_EQ(bottom[1]->myBracket2.myLength, 0.0);
  // Brackets at both ends.
  EXPECT_EQ(bottom[2]->myBracket1.myLength, 0.4);
  EXPECT_EQ(bottom[2]->myBracket2.myLength, 0.4);
  EXPECT_EQ(bottom[2]->myBracket2.myScantling.hFlange(), 80.0);
  EXPECT_EQ(bottom[2]->myBendEfficiency, 100u);
  // Above 100: the panel's.
  EXPECT_EQ(bottom[3]->myBendEfficiency, 100u);
  EXPECT_EQ(bottom[4]->myBendEfficiency, 90u);
  EXPECT_EQ(bottom[4]->material()->Id(), 3u);
  const auto side = stiffenersOf(panel(2));
  // The panel's 87 reaches the stiffener for bending only; shear has its own default, 100.
  EXPECT_EQ(side[0]->myBendEfficiency, 87u);
  EXPECT_EQ(side[0]->myShearEfficiency, 100u);
  EXPECT_EQ(side[0]->myScantling.type(), SM_Tech::scant_Angle);
  EXPECT_EQ(side[0]->material()->Id(), 1u); // the neutral strake at Z 2.5
}

TEST_F(SmallImport, Compartments)
{
  const auto& compartments = section().getCompartmentList();
  ASSERT_EQ(compartments.size(), 3u);
  const SM_Tech_Compartment& hold = *compartments[0];
  EXPECT_EQ(hold.getName(), "Cargo hold\n");
  // The boundary nodes in the line's order (the model closes the list).
  const SM_GeomYZ_Point corners[] = {{-5, 1}, {0, 1}, {5, 1}, {5, 6}, {-5, 6}};
  // A lower bound, because closing the list may add a node after the five from the line. It also
  // keeps the indexing below within the list.
  ASSERT_GE(hold.getNodeList().size(), 5u);
  for (std::size_t i = 0; i < 5; ++i)
    EXPECT_TRUE(hold.getNodeList()[i]->tie().point().isCoincident(corners[i])) << i;
  EXPECT_EQ(hold.myType, 3);
  EXPECT_EQ(hold.myMainDest, 4);
  EXPECT_EQ(hold.myLoadType, 4);
  EXPECT_TRUE(hold.myUseCalcYZ);
  EXPECT_FALSE(hold.myUseCalcHighestPoints);
  EXPECT_EQ(hold.myLength, 20.0);
  EXPECT_EQ(hold.myBreadth, 10.0);
  EXPECT_EQ(hold.myXg, 50.0);
  EXPECT_EQ(hold.myZg, 3.5);
  EXPECT_EQ(hold.myZBottomBL, 1.0);
  EXPECT_EQ(hold.myZTopBL, 6.0);
  // The figures agree with the corners: 6.0 less 1.0 gives the height 5.0, and Zg 3.5 is halfway
  // between them.
  EXPECT_EQ(hold.myHeight, 5.0);
  EXPECT_TRUE(hold.myHighestPntR2.isCoincident(SM_GeomYZ_Point(4, 6)));
  EXPECT_TRUE(hold.myHighestPntP1.isCoincident(SM_GeomYZ_Point(-5, 6)));
  EXPECT_EQ(hold.myXStart, 40.0);
  EXPECT_EQ(hold.myLoadInHold_H, 900.0);
  EXPECT_EQ(hold.myFrictionAngle_H, 32.0);
  EXPECT_EQ(hold.myBulkDensity_H, 1.2);
  EXPECT_TRUE(hold.myIsLoadedInAlternate);
  // The alternate loading has its own set of values beside the homogeneous one: 1500 here against
  // 900 above, so mixing the two sets up would show.
  EXPECT_EQ(hold.myLoadInHold_A, 1500.0);
  EXPECT_EQ(hold.myBulkDensity_A, 2.5);
  EXPECT_EQ(hold.myFrictionAngle_A, 34.0);

  // A load line of 10 values; not loaded in alternate (-1).
  const SM_Tech_Compartment& port = *compartments[1];
  EXPECT_EQ(port.getName(), "DB tank (P)\n");
  EXPECT_TRUE(port.getNodeList()[2]->tie().point().isCoincident(SM_GeomYZ_Point(0, 1)));
  EXPECT_EQ(port.myType, 2);
  EXPECT_EQ(port.myLoadType, 1);
  EXPECT_TRUE(port.myUseCalcHighestPoints);
  EXPECT_EQ(port.myLoadTestHeight, 7.0);
  EXPECT_EQ(port.myAirPipeHeight, 8.0);
  EXPECT_EQ(port.myLiquidDensity, 1.025);
  EXPECT_EQ(port.myValveSetPressure, 0.2);
  EXPECT_FALSE(port.myIsLoadedInAlternate);
  // The -1 only clears the flag; it must not end up in the load itself, which stays 0.
  EXPECT_EQ(port.myLoadInHold_A, 0.0);
  const SM_Tech_Compartment& starboard = *compartments[2];
  EXPECT_EQ(starboard.myLoadTestHeight, 7.5);
  EXPECT_EQ(starboard.myValveSetPressure, 0.25);
  EXPECT_FALSE(starboard.myUseCalcYZ);
}

TEST_F(SmallImport, TransverseStiffeners)
{
  ASSERT_EQ(SM::TransvStiffenerSet().size(), 2u);
  // at() throws on an empty list, which GoogleTest reports as a failed test, where operator[]
  // would be undefined behaviour.
  const SM_Tech_TransvStiffener& frame = *panel(2)->getTransvStiffList().at(0);
  EXPECT_NEAR(frame.myStart_s, SM_GeomYZ::Pi / 2, 1e-6); // from the bilge's top
  EXPECT_NEAR(frame.myEnd_s, SM_GeomYZ::Pi / 2 + 5, 1e-6);
  EXPECT_EQ(frame.spacing(), 0.8);
  EXPECT_TRUE(frame.myIsOnLeftSide);
  EXPECT_FALSE(frame.myFlangeDirection);
  // A missing material is signalled by an exception, so code that walks the frames must be ready
  // for it before asking for one.
  EXPECT_THROW(frame.material(), TextException); // material 0: none
  EXPECT_EQ(frame.myScantling.type(), SM_Tech::scant_T);
  EXPECT_EQ(frame.myScantling.hFlange(), 100.0);
  EXPECT_EQ(frame.myBracket1.myLength, 0.4);
  EXPECT_EQ(frame.myBracket1.myScantling.hWeb(), 300.0);
  EXPECT_EQ(frame.myBracket2.myLength, 0.3);
  EXPECT_EQ(frame.myBracket2.myScantling.hWeb(), 250.0);

  // From longitudinal 1 to longitudinal 3 of group 1; bulbs of a frame and
  // its brackets get the ship's bulb standard.
  const SM_Tech_TransvStiffener& floor = *panel(1)->getTransvStiffList().at(0);
  // Positions are lengths along the panel from its first node at Y -4: longitudinal 1 at Y -3.2
  // gives 0.8, longitudinal 3 at Y -1.2 gives 2.8.
  EXPECT_NEAR(floor.myStart_s, 0.8, 1e-9);
  EXPECT_NEAR(floor.myEnd_s, 2.8, 1e-9);
  EXPECT_EQ(floor.material()->Id(), 1u);
  EXPECT_FALSE(floor.myIsOnLeftSide);
  EXPECT_EQ(floor.myScantling.bulbStandard(), SM_Tech::bulb_AFNOR);
  EXPECT_EQ(floor.myBracket1.myScantling.bulbStandard(), SM_Tech::bulb_AFNOR);
  EXPECT_EQ(floor.myBracket2.myScantling.bulbStandard(), SM_Tech::bulb_None);
}

TEST_F(SmallImport, SpecialSpansDeckLoadsAndFatigueData)
{
  const auto& spans = panel(1)->getSpecialSpanList();
  ASSERT_EQ(spans.size(), 2u);
  EXPECT_NEAR(spans[0].myStart, 0.0, 1e-9);
  // Longitudinal 2 stands at Y -2.2, which is 1.8 along from Y -4. The second span then runs to
  // 8.0, the end of the panel, so the two cover it fully.
  EXPECT_NEAR(spans[0].myEnd, 1.8, 1e-9); // at longitudinal 2 of group 1
  EXPECT_EQ(spans[0].mySpan, 1.6);
  EXPECT_NEAR(spans[1].myStart, 1.8, 1e-9); // where the one before ended
  EXPECT_NEAR(spans[1].myEnd, 8.0, 1e-9);

  const auto& loads = panel(4)->getDeckLoadList();
  ASSERT_EQ(loads.size(), 1u); // type 2 makes none
  EXPECT_NEAR(loads[0].myStart, 0.0, 1e-9);
  EXPECT_NEAR(loads[0].myEnd, 10.0, 1e-9);
  EXPECT_EQ(loads[0].myLoadType, 1);
  EXPECT_EQ(loads[0].myCargoLoad, 15.0);

  // Options 0 take the MAIN block's weld type 3 and grinding 1.
  const auto bottom = stiffenersOf(panel(1));
  const SM_Tech_FatigueData& f1 = bottom[0]->fatigueData();
  EXPECT_EQ(f1.myOwner, bottom[0]);
  EXPECT_EQ(f1.myDetailType, 5);
  EXPECT_EQ(f1.myJointWeldType, SM_Tech::BUTT_PERP_FUL);
  EXPECT_EQ(f1.myOptGrindType, SM_Tech::optGrind_Ground);
  EXPECT_EQ(f1.myKm, 1.0);
  EXPECT_TRUE(f1.myIsWatertight);
  EXPECT_EQ(f1.myXf, 0.5);
  const SM_Tech_FatigueData& f2 = bottom[1]->fatigueData();
  EXPECT_EQ(f2.my_b, 20.0);
  // A weld type and grinding other than the section's show that a stiffener's own options win over
  // the MAIN block's defaults.
  EXPECT_EQ(f2.myJointWeldType, SM_Tech::T_PERP_WEL);
  EXPECT_EQ(f2.myOptGrindType, SM_Tech::optGrind_NotGround);
  EXPECT_FALSE(f2.myIsWatertight);
  const SM_Tech_FatigueData& f3 = stiffenersOf(panel(2))[0]->fatigueData();
  EXPECT_TRUE(f3.myIsWatertight);
  EXPECT_EQ(f3.myXf, 0.0);
  const SM_Tech_FatigueData& f4 = stiffenersOf(panel(4))[3]->fatigueData();
  EXPECT_EQ(f4.myJointWeldType, SM_Tech::CRUCI_FUL);
  EXPECT_EQ(f4.myOptGrindType, SM_Tech::optGrind_Ground);
  EXPECT_EQ(f4.myXf, 0.2);
  // A stiffener without a line keeps its default data.
  EXPECT_EQ(bottom[2]->fatigueData().myOwner, nullptr);
}

TEST_F(SmallImport, PreparedSection)
{
  // Checks what is derived after loading: plate panels, transverse spans, the sea and air
  // compartment, and the limits of the central hold.
  SM_Tech_Section& s = section();
  // Plate panels on every panel, transverse spans on both frames.
  for (const SM_Tech_Panel* p : s.getPanelList())
    EXPECT_FALSE(p->getEppList().empty()) << p->getName();
  for (const SM_Tech_TransvStiffener* t : SM::TransvStiffenerSet())
    EXPECT_FALSE(t->spanList().empty());
  ASSERT_NE(s.seaAndAirComp(), nullptr);
  EXPECT_FALSE(s.seaAndAirComp()->segmentList().empty());
  EXPECT_TRUE(s.innerBottomLeft().isCoincident(SM_GeomYZ_Point(-5, 1)));
  EXPECT_TRUE(s.innerBottomRight().isCoincident(SM_GeomYZ_Point(5, 1)));
  EXPECT_TRUE(s.leftDoubleSideUp().isCoincident(SM_GeomYZ_Point(-5, 6)));
  // The right side starts where the inner bottom ends, so this is the same point as
  // innerBottomRight.
  EXPECT_TRUE(s.rightDoubleSideDown().isCoincident(SM_GeomYZ_Point(5, 1)));
  EXPECT_EQ(s.deckHighestZ(), 6.0);

  // Each side of a plate panel faces its compartment: the sea under the
  // bottom, a tank above it; the hold above the inner bottom.
  const SM_Tech_Compartment* hold = s.getCompartmentList()[0];
  const SM_Tech_Compartment* portTank = s.getCompartmentList()[1];
  for (const SM_Tech_Epp* epp : panel(6)->getEppList()) {
    const auto [left, right] = epp->compartmentsLR();
    // The inequality works as an exclusive or: the hold must be on exactly one side. A plate with
    // the hold on both sides, or on neither, fails.
    EXPECT_TRUE((left == hold) != (right == hold)) << "inner bottom plate panel " << epp->Id();
  }
  const SM_Tech_Epp* portBottom = panel(1)->getEppList().front();
  const auto [left, right] = portBottom->compartmentsLR();
  ASSERT_NE(left, nullptr);
  ASSERT_NE(right, nullptr);
  // Which compartment is left and which is right depends on the direction of the plate, so either
  // arrangement passes, as long as one side is the port tank and the other the sea.
  EXPECT_TRUE((left == portTank && right->isSeaAndAir()) || (right == portTank && left->isSeaAndAir()));
}

TEST_F(SmallImport, ProgressMessagesInOrder)
{
  // The whole sequence is compared, so an added, lost or moved message fails. Loading comes first
  // and the derived data after it, with the sides of the central hold starting from the ends found
  // for the inner bottom. The compartment messages contain a line break before the closing quote
  // because the name keeps its own newline.
  const std::vector<std::string> expected = {
      "File : " + data("small.ke2"),
      "Loading Section 1",
      "Creating panels...",
      "Creating nodes...",
      "Creating strakes...",
      "Creating longitudinals...",
      "Creating compartment \"Cargo hold\n\"\n",
      "Creating compartment \"DB tank (P)\n\"\n",
      "Creating compartment \"DB tank (S)\n\"\n",
      "Creating transverse stiffeners...",
      "Creating deck loads on panel 4",
      "Load completed",
      "Computing EPPs...",
      "Computation of EPPs completed",
      "Computing transverse spans...",
      "Computation of transverse spans completed",
      "Computing Sea and Air compartment...",
      "Sea and Air compartment found",
      "Computing Inner Bottom...",
      "Bottom of central hold found between (-5; 1) and (5; 1)",
      "Computing central hold sides...",
      "Left side of central hold found between (-5; 1) and (-5; 6)",
      "Right side of central hold found between (5; 1) and (5; 6)",
      "Computing deck highest point(s)...",
      "Deck highest point(s) found at Z = 6",
      "Done",
  };
  EXPECT_EQ(logged(ML_MSG_INFO), expected);
}

// Built on ImportTest directly, so item 2 is the only import; SmallImport would already have
// loaded item 1.
TEST_F(ImportTest, AHalfSectionIsMirroredAboutItsSmallestY)
{
  import(data("small.ke2"), 2);
  SM_Tech_Section& s = section();
  EXPECT_EQ(s.Id(), 2u);
  EXPECT_EQ(s.getProperties().myFlag, 0);
  const auto info = logged(ML_MSG_INFO);
  // Searched for instead of compared as a full list, since only the mirroring messages matter
  // here. The axis is Y = 0, the smallest Y of the half section.
  EXPECT_NE(std::find(info.begin(), info.end(), "Mirroring section 2 by Y = 0.000000..."), info.end());
  EXPECT_NE(std::find(info.begin(), info.end(), "Mirror completed"), info.end());
  // No stiffener blocks: two warnings, no longitudinal.
  EXPECT_EQ(logged(ML_MSG_WARNING), (std::vector<std::string>{"STIFF LOC header not found : The section won't have any longitudinal stiffener",
                                                              "STIFF SCANT header not found : The section won't have any longitudinal stiffener"}));
  EXPECT_TRUE(SM::LongStiffenerSet().empty());

  // The whole section stands, symmetric about the centre line.
  double yMin = 1e9, yMax = -1e9;
  // The start values lie far outside the section, so the first node replaces both. With no nodes
  // at all the loop would check nothing, but the range checks after it would still fail.
  for (SM_Tech_Node* node : s.nodeList()) {
    const SM_GeomYZ_Point& p = node->tie().point();
    yMin = std::min(yMin, p.Y());
    yMax = std::max(yMax, p.Y());
    bool mirrored = false;
    // Looks through all nodes for one at the opposite Y and the same Z: (5, 1) needs (-5, 1). A
    // node on the centre line matches itself.
    for (SM_Tech_Node* other : s.nodeList())
      mirrored = mirrored || other->tie().point().isCoincident(SM_GeomYZ_Point(-p.Y(), p.Z()));
    EXPECT_TRUE(mirrored) << p.Y() << ", " << p.Z();
  }
  EXPECT_NEAR(yMin, -5.0, 1e-9);
  EXPECT_NEAR(yMax, 5.0, 1e-9);
  EXPECT_TRUE(s.innerBottomLeft().isCoincident(SM_GeomYZ_Point(-5, 1)));
  EXPECT_GE(s.getPanelList().size(), 9u);
  // The surrounding compartment has to be found on the completed section, so this also shows that
  // the preparation went through after mirroring.
  EXPECT_FALSE(s.seaAndAirComp()->segmentList().empty());
}
