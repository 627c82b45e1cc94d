// Longitudinal stiffeners and their groups: panel, span, neighbouring plate
// panels and strakes, spacing, attached plating, moduli and the mirror.

#include "PlatingSketch.h"
#include "SM_Tech_DeckLoad.h"
#include "TrapScope.h"

#include <cmath>

namespace
{

// A deck (0, 0) -> (4, 0) of strakes 10 mm over [0, 2] and 16 mm over
// [2, 4], frames 3 m apart, longitudinals at s = 1, 2, 3 and plate panels
// between 0, 1, 2, 3 and 4.
class LongStiffenerTest : public PlatingSketch
{
protected:
  // Base set-up runs first, since the panel, strakes and plate panels built here go through its
  // helpers. The abscissa s of a stiffener equals its Y here, because the deck starts at Y = 0 and
  // runs straight to Y = 4.
  void SetUp() override
  {
    PlatingSketch::SetUp();
    deck = panelThrough({node(0, 0), node(4, 0)});
    deck->myDefaultTransvSpacing = 3.0;
    thin = strake(deck, {0, 0}, {2, 0}, 10.0);
    thick = strake(deck, {2, 0}, {4, 0}, 16.0);
    group = longitudinals(deck, {1.0, 2.0, 3.0});
    // A copy of the list, so longis keeps these three stiffeners even when extraAt appends more to
    // the group. plates[i] covers [i, i + 1].
    longis = group->getLongStiffList();
    plates = epps(deck, {0.0, 1.0, 2.0, 3.0, 4.0}, 3.0);
  }

  // A longitudinal added to the deck's group at the point.
  SM_Tech_LongStiffener* extraAt(double y, double z)
  {
    // Registered through createObj so that it has an id, then tied to a plain point and put in the
    // group, which is how it reaches its panel. The point is not checked against the deck, so
    // tests can also place stiffeners off it.
    SM_Tech_LongStiffener* made = SM::createObj(SM_Tech_LongStiffener());
    made->myScantling = flatBar();
    made->tie().setPoint(pt(y, z));
    group->addLongStiffener(made);
    return made;
  }

  SM_Tech_Panel* deck = nullptr;
  SM_Tech_Strake* thin = nullptr;
  SM_Tech_Strake* thick = nullptr;
  SM_Tech_LongStiffGroup* group = nullptr;
  std::vector<SM_Tech_LongStiffener*> longis;
  std::vector<SM_Tech_Epp*> plates;
};

TEST_F(LongStiffenerTest, PanelThroughItsGroup)
{
  EXPECT_EQ(longis[0]->panel(), deck);
  EXPECT_TRUE(longis[0]->isValid());
  EXPECT_EQ(group->panel(), deck);
  EXPECT_TRUE(group->isValid());

  // Registered and therefore with an id, but in no group: panel() has nothing to find and throws,
  // while isValid() answers false instead of letting the failure out.
  SM_Tech_LongStiffener* loose = SM::createObj(SM_Tech_LongStiffener());
  EXPECT_TEXT(loose->panel(), "An object not belonging to any panel has been found in SM_Tech_LongStiffener::panel");
  EXPECT_FALSE(loose->isValid());
  SM_Tech_LongStiffGroup* looseGroup = SM::createObj(SM_Tech_LongStiffGroup());
  EXPECT_TEXT(looseGroup->panel(), "An object not belonging to any panel has been found in SM_Tech_LongStiffGroup::panel");
  EXPECT_FALSE(looseGroup->isValid());
  EXPECT_FALSE(SM_Tech_LongStiffener(*longis[0]).isValid()); // a copy has no id

  // With the section gone, the message changes from a missing panel to an invalid section, so the
  // section is looked at before the search for an owner. These objects are made after the drop and
  // carry no cached panel.
  dropSection();
  SM_Tech_LongStiffener* orphan = SM::createObj(SM_Tech_LongStiffener());
  EXPECT_TEXT(orphan->panel(), "Invalid section found in SM_Tech_LongStiffener::panel");
  SM_Tech_LongStiffGroup* orphanGroup = SM::createObj(SM_Tech_LongStiffGroup());
  EXPECT_TEXT(orphanGroup->panel(), "Invalid section found in SM_Tech_LongStiffGroup::panel");
}

TEST_F(LongStiffenerTest, GroupKeepsOrderAndIgnoresNull)
{
  // The copy holds the same stiffener pointers in the same order, not new stiffeners, and gets id
  // 0 because it is not registered.
  SM_Tech_LongStiffGroup copy(*group);
  EXPECT_EQ(copy.Id(), 0u);
  EXPECT_EQ(copy.getLongStiffList(), longis);
  copy.addLongStiffener(nullptr);
  EXPECT_EQ(copy.getLongStiffList().size(), 3u);
  SM_Tech_LongStiffGroup* other = SM::createObj(SM_Tech_LongStiffGroup());
  // Assignment replaces the list but leaves the target's own id, so a registered group stays the
  // same object to the set that holds it.
  const SM_Id id = other->Id();
  *other = *group;
  EXPECT_EQ(other->Id(), id);
  EXPECT_EQ(other->getLongStiffList(), longis);
}

TEST_F(LongStiffenerTest, CopiesCarryFieldsAndCaches)
{
  SM_Tech_LongStiffener* s = longis[1];
  s->mySpanRed = 0.25;
  s->myBendEfficiency = 80;
  s->myAngleFromZ = 0.3;
  // Asked before the copy so that the neighbour is already cached. The copy is in no group, yet it
  // still answers with the plate panel over [1, 2] and with the deck, which it can take from the
  // carried caches.
  ASSERT_EQ(s->eppBefore(), plates[1]);
  SM_Tech_LongStiffener copy(*s);
  EXPECT_EQ(copy.Id(), 0u);
  EXPECT_EQ(copy.mySpanRed, 0.25);
  EXPECT_EQ(copy.myBendEfficiency, 80u);
  EXPECT_EQ(copy.myAngleFromZ, 0.3);
  EXPECT_EQ(copy.eppBefore(), plates[1]);
  EXPECT_EQ(copy.panel(), deck);
  EXPECT_TRUE(copy.tie().point().isCoincident({2, 0}));

  const SM_Id id = longis[0]->Id();
  *longis[0] = *s;
  EXPECT_EQ(longis[0]->Id(), id);
  EXPECT_EQ(longis[0]->mySpanRed, 0.25);
}

TEST_F(LongStiffenerTest, SpanLessDeductionAndBrackets)
{
  // With no frames on the deck, the span is the panel's default spacing of 3.0, and the reduced
  // span starts equal to it.
  SM_Tech_LongStiffener* s = longis[1];
  EXPECT_EQ(s->unreducedSpan(), 3.0);
  EXPECT_EQ(s->reducedSpan(), 3.0);
  s->mySpanRed = 0.2;
  s->myBracket1.myScantling = SM_Tech_Scantling(false, SM_Tech::scant_Flat, SM_Tech::bulb_None, 400.0, 12.0, 0.0, 0.0);
  s->myBracket1.myLength = 0.5; // 0.5 - 200 * 0.5 / 800
  s->myBracket2.myLength = 0.4; // height 0: no bracket
  // Expected 2.425: the typed reduction takes 0.2 and the first bracket 0.5 - 0.125 = 0.375. The
  // second bracket's 0.4 is not deducted, because a length without a height counts for nothing.
  EXPECT_NEAR(s->reducedSpan(), 3.0 - 0.2 - 0.375, 1e-12);
}

TEST_F(LongStiffenerTest, AngleBetweenWebAndPlating)
{
  // On the deck an upright web stands square to the plating, hence Pi / 2. On this vertical side
  // the plating itself runs along Z, so a web turned 0.3 from Z makes just 0.3 with it.
  SM_Tech_Panel* side = panelThrough({node(8, 0), node(8, 4)});
  SM_Tech_LongStiffener* sideLongi = longitudinals(side, {2.0})->getLongStiffList()[0];
  EXPECT_NEAR(longis[0]->angleFromPanel(), SM_GeomYZ::Pi / 2, 1e-12);
  sideLongi->myAngleFromZ = 0.3;
  EXPECT_NEAR(sideLongi->angleFromPanel(), 0.3, 1e-12);
}

TEST_F(LongStiffenerTest, NeighbouringPlatePanels)
{
  // s = 1 is where the plate panel over [0, 1] ends and the one over [1, 2] begins. A plate panel
  // of the stiffener's own panel is not external, and neither is null.
  EXPECT_EQ(longis[0]->eppBefore(), plates[0]);
  EXPECT_EQ(longis[0]->eppAfter(), plates[1]);
  EXPECT_FALSE(longis[0]->isExternEpp(plates[1]));
  EXPECT_FALSE(longis[0]->isExternEpp(nullptr));

  // At the panel's start nothing lies before the stiffener, and eppBefore gives null without
  // failing. The plate panel of the adjoining side can then be set as the external one, and the
  // spacing look-up uses it for the empty side.
  SM_Tech_LongStiffener* atStart = extraAt(0, 0);
  EXPECT_EQ(atStart->eppBefore(), nullptr);
  SM_Tech_Panel* side = panelThrough({node(0, 0), node(0, 3)});
  SM_Tech_Epp* sidePlate = epps(side, {0.0, 3.0}, 3.0)[0];
  atStart->setExternEppBefore(sidePlate);
  EXPECT_TRUE(atStart->isExternEpp(sidePlate));
  EXPECT_EQ(atStart->eppBeforeForSpacing(), sidePlate);
  EXPECT_EQ(atStart->eppAfterForSpacing(), plates[0]);

  // This stiffener at s = 2 already has plates[1] before it and plates[2] after it. An external
  // plate panel on a side that has its own is a contradiction, and the query throws instead of
  // picking one of the two.
  longis[1]->setExternEppBefore(sidePlate);
  EXPECT_TEXT(longis[1]->eppBefore(), "Inconsistent eppBefore");
  longis[1]->setExternEppAfter(sidePlate);
  EXPECT_TEXT(longis[1]->eppAfter(), "Inconsistent eppAfter");
}

TEST_F(LongStiffenerTest, WallHoldingTheStiffener)
{
  SM_Tech_Node* a = node(10, 0);
  SM_Tech_Node* b = node(12, 0);
  SM_Tech_Node* c = node(12, 2);
  SM_Tech_Wall* floor = wall(a, b);
  SM_Tech_Wall* side = wall(b, c);
  // Walls of 2 m each, so s = 1 is (11, 0), s = 2 is the corner (12, 0) and s = 3 is (12, 1).
  SM_Tech_Panel* ell = panel({floor, side});
  const auto& ellLongis = longitudinals(ell, {1.0, 2.0, 3.0})->getLongStiffList();
  EXPECT_EQ(ellLongis[0]->wall(), floor);
  EXPECT_EQ(ellLongis[1]->wall(), floor); // the corner: the first wall holding it
  EXPECT_EQ(ellLongis[2]->wall(), side);
  // A wall set by hand wins over the one found from the position, even though (11, 0) does not lie
  // on it.
  ellLongis[0]->setWall(side);
  EXPECT_EQ(ellLongis[0]->wall(), side);
  EXPECT_TEXT(extraAt(5, 5)->wall(), "A stiffener not laying on any wall has been found in SM_Tech_LongStiffener::wall");
}

TEST_F(LongStiffenerTest, StrakesBeforeAndAfter)
{
  // s = 1 falls inside the 10 mm strake over [0, 2] and s = 3 inside the 16 mm strake over [2, 4],
  // so both sides give the same strake.
  EXPECT_EQ(longis[0]->strakesBA(), std::make_pair(thin, thin));
  EXPECT_EQ(longis[2]->strakesBA(), std::make_pair(thick, thick));
  // Nothing on one side leaves that side empty without failing.
  SM_Tech_LongStiffener* atEnd = extraAt(4, 0);
  EXPECT_EQ(atEnd->strakesBA(), std::make_pair(thick, static_cast<SM_Tech_Strake*>(nullptr)));
  // s = 0.5 is in the middle of plates[0], where no plate panel ends or begins. Both strakes come
  // back empty although the 10 mm strake runs under the point, and the thickness is then 0 instead
  // of a failure.
  SM_Tech_LongStiffener* loose = extraAt(0.5, 0);
  EXPECT_EQ(loose->strakesBA(), std::make_pair(static_cast<SM_Tech_Strake*>(nullptr), static_cast<SM_Tech_Strake*>(nullptr)));
  EXPECT_EQ(loose->plateThicknessHG(), 0.0);
}

TEST_F(LongStiffenerTest, SpacingOfTheCarriedPlating)
{
  struct Case
  {
    SM_Tech_LongStiffener* stiffener;
    // Chooses what happens when plating lies on one side alone: false stops at the stiffener, true
    // repeats the existing half on the other side, so the range may leave the panel.
    bool symmetric;
    double start, end;
  };
  SM_Tech_LongStiffener* atEnd = extraAt(4, 0);
  SM_Tech_LongStiffener* atStart = extraAt(0, 0);
  // Half of each neighbouring plate panel is carried: at s = 3 that is 3 - 0.5 to 3 + 0.5. At the
  // deck's end it is 3.5 to 4, or 3.5 to 4.5 when made symmetric, and at the start -0.5 to 0.5.
  for (const Case& c : {Case{longis[2], false, 2.5, 3.5}, Case{atEnd, false, 3.5, 4.0}, Case{atEnd, true, 3.5, 4.5},
                        Case{atStart, false, 0.0, 0.5}, Case{atStart, true, -0.5, 0.5}}) {
    const auto [start, end] = c.stiffener->spacingStartEnd(c.symmetric, false);
    EXPECT_NEAR(start, c.start, 1e-12) << c.stiffener->Id() << " " << c.symmetric;
    EXPECT_NEAR(end, c.end, 1e-12) << c.stiffener->Id() << " " << c.symmetric;
  }
  EXPECT_NEAR(atEnd->spacing(false, false), 0.5, 1e-12);
  EXPECT_NEAR(atEnd->spacing(true, false), 1.0, 1e-12);
  // The breadth is in mm and the span in m: 0.2 x 3 = 0.6 m, below the 1 m spacing. The stiffener
  // at the end gets 0.1 x 3 = 0.3 m, below the 0.5 m it carries.
  EXPECT_NEAR(longis[1]->plateBreadthYield(), 1000.0 * 0.6, 1e-9); // 0.2 x span
  EXPECT_NEAR(atEnd->plateBreadthYield(), 1000.0 * 0.3, 1e-9);     // one side: 0.1 x span

  SM_Tech_LongStiffener* loose = extraAt(0.5, 0);
  // Without a plate panel on either side there is no spacing to give, and the method throws
  // instead of returning 0.
  EXPECT_TEXT(loose->spacing(false, false), "No epp attached to stiffener found in spacing");
}

TEST_F(LongStiffenerTest, FrameStandingBesideTheStiffenerCarriesThatSide)
{
  // The frame covers s from 0.5 to 1.0 and so ends at the stiffener. With the second flag set, the
  // half spacing on that side drops out and 1.0 becomes 0.5; with it clear, frames are ignored.
  frame(deck, 0.5, 1.0, 3.0);
  EXPECT_NEAR(longis[0]->spacing(false, false), 1.0, 1e-12);
  EXPECT_NEAR(longis[0]->spacing(false, true), 0.5, 1e-12);
}

TEST_F(LongStiffenerTest, AttachedPlateThickness)
{
  // Each of these two stiffeners sits 1 m inside its strake, so its attached plate lies on one
  // thickness and the mean is that thickness.
  EXPECT_NEAR(longis[0]->plateThicknessYield(true, -1e38), 10.0, 1e-12);
  EXPECT_NEAR(longis[2]->plateThicknessYield(true, -1e38), 16.0, 1e-12);
  // At the weld joint half the plate lies on each strake.
  EXPECT_NEAR(longis[1]->plateThicknessYield(true, 1000.0), 13.0, 1e-12);
  // A breadth of zero has no plate to average over and gives exactly 0, not a failure.
  EXPECT_EQ(longis[1]->plateThicknessYield(true, 0.0), 0.0);
}

TEST_F(LongStiffenerTest, AttachedPlateBeyondThePlatingFails)
{
  // 3 m of plate around s = 1: the start is moved to 0 and only 2.5 m are found.
  EXPECT_TEXT(longis[0]->plateThicknessYield(true, 3000.0), "Inconsistent plate breadth found in plateThicknessYield");
  // An extended plate panel lets the attached plate run short.
  plates[0]->myExtendingEpp = plates[3];
  // The plate wanted is -0.5 to 2.5 and starts at 0 after the cut: 2.0 m of 10 mm and 0.5 m of 16
  // mm give 28 / 2.5 = 11.2. The division is by the 2.5 m found, not by the 3 m asked for.
  EXPECT_NEAR(longis[0]->plateThicknessYield(true, 3000.0), (10.0 * 2.0 + 16.0 * 0.5) / 2.5, 1e-12);
  // Cut at the panel's last node.
  plates[3]->myExtendingEpp = plates[0];
  // About s = 3 the plate would reach from 1.5 to 4.5 and is cut at 4: 0.5 m of 10 mm and 2.0 m of
  // 16 mm give 37 / 2.5 = 14.8.
  EXPECT_NEAR(longis[2]->plateThicknessYield(true, 3000.0), (10.0 * 0.5 + 16.0 * 2.0) / 2.5, 1e-12);

  SM_Tech_LongStiffener* loose = extraAt(0.5, 0);
  // With a breadth asked for and no plate panel beside the stiffener this throws, unlike
  // plateThicknessHG, which returns 0 for such a stiffener.
  EXPECT_TEXT(loose->plateThicknessYield(true, 500.0), "No epp around long.stiffere found in plateThicknessYield");
}

TEST_F(LongStiffenerTest, AttachedPlateForFatigue)
{
  // span 3, spacing 1: well below the limit ratio 6 / (1 - 1/sqrt 3)
  EXPECT_NEAR(longis[1]->plateBreadthFat(), 218.343357114262, 1e-9);
  // A negative reduction lengthens the span to 3 + 12 = 15, which passes the limit without
  // building a longer deck.
  longis[1]->mySpanRed = -12.0; // ratio 15: the full 670 x spacing
  EXPECT_NEAR(longis[1]->plateBreadthFat(), 670.0, 1e-9);
}

TEST_F(LongStiffenerTest, ZeroSpacingGivesNoBucklingOrFatiguePlate)
{
  SM_Tech_LongStiffener* loose = extraAt(0.5, 0);
  SM_Tech_Epp* flat = SM::createObj(SM_Tech_Epp()); // no breadth at all
  // The external plate panel counts as attached, so spacing returns its zero breadth and does not
  // throw as it would with no plate panel at all.
  loose->setExternEppBefore(flat);
  EXPECT_EQ(loose->spacing(false, false), 0.0);
  // Zero spacing is answered before any ratio to it or any result record is needed; with a real
  // spacing and no records this same call throws.
  EXPECT_EQ(loose->plateBreadthBuck(), 0.0);
  EXPECT_EQ(loose->plateBreadthFat(), 0.0);
}

TEST_F(LongStiffenerTest, GrossModuliWithAttachedPlate)
{
  SM_Tech_LongStiffener* s = longis[0]; // plate 600 x 10
  // At s = 1 the attached plate is 0.2 x 3 m = 600 mm wide and lies wholly on the 10 mm strake, so
  // the expected moduli can be taken straight from the scantling. The smaller of flange and plate
  // side governs.
  const auto [flange, plate] = flatBar().getModuliFlangePlate(600.0, 10.0);
  EXPECT_NEAR(s->modulusYield(true), std::min(flange, plate), 1e-9);
  // An upright web is at 90 degrees to the deck, and turning it by 30 leaves 60. The modulus is
  // scaled by sin 60, about 0.866, while the shear area checked next stays that of the bar itself.
  s->myAngleFromZ = -SM_GeomYZ::Pi / 6; // web at 60 degrees to the plating
  EXPECT_NEAR(s->modulusYield(true), std::min(flange, plate) * std::sin(SM_GeomYZ::Pi / 3), 1e-6);
  EXPECT_NEAR(s->shearAreaYield(true), flatBar().getShearArea(), 1e-12);
}

TEST_F(LongStiffenerTest, NetQuantitiesNeedTheRecords)
{
  // Passing false asks for the net value, which is read from result records that no calculation
  // has filled here. The message tells whose record is missing: the strake's for thickness, the
  // stiffener's for shear, the plate panel's for buckling.
  EXPECT_TEXT(longis[0]->results(), "No results found in SM_Tech_LongStiffener::results");
  EXPECT_TEXT(longis[0]->plateThicknessYield(false, -1e38), "No results found in SM_Tech_Strake::results");
  EXPECT_TEXT(longis[0]->plateThicknessHG(), "No results found in SM_Tech_Strake::results");
  EXPECT_TEXT(longis[0]->shearAreaYield(false), "No results found in SM_Tech_LongStiffener::results");
  EXPECT_TEXT(longis[0]->plateBreadthBuck(), "No results found in SM_Tech_Epp::results");
}

TEST_F(LongStiffenerTest, CompartmentsNeedAPlatePanelBeside)
{
  EXPECT_TEXT(extraAt(0.5, 0)->compartmentsLR(), "No Epps attached to Long Stiffener");
}

TEST_F(LongStiffenerTest, DeckLoadOverTheStiffener)
{
  // The load starts 0.00005 past the stiffener at s = 2 and still counts as over it, so the ends
  // are compared with a tolerance. s = 3 is 0.2 beyond the end at 2.8 and is clear of it.
  deck->addDeckLoad(SM_Tech_DeckLoad(2.00005, 2.8, SM_Tech::deckLoadType_e(0), 5.0));
  EXPECT_TRUE(longis[1]->overlapsDeckLoad());
  EXPECT_FALSE(longis[0]->overlapsDeckLoad());
  EXPECT_FALSE(longis[2]->overlapsDeckLoad());
}

TEST_F(LongStiffenerTest, MirrorImageAboutAVerticalLine)
{
  SM_Tech_LongStiffener* s = longis[0];
  s->setMaterial(steel);
  s->myAngleFromZ = 0.5;
  s->myFlangeDirection = true;
  s->mySpanRed = 0.1;
  s->myBendEfficiency = 70;
  s->myShearEfficiency = 60;
  s->myBracket1.myLength = 0.3;
  s->fatigueData().myKm = 1.2;
  // Owner set to the original on purpose: the image takes over the fatigue data, but its owner
  // must be the image, or it would point back across the mirror.
  s->fatigueData().myOwner = s;

  // Counted before the mirror to show that exactly one new point, the image's own position, is
  // registered.
  const std::size_t points = SM::PointSet().size();
  SM_Tech_LongStiffener* image = s->mirrorByY(0.0);
  ASSERT_NE(image, nullptr);
  EXPECT_NE(image->Id(), 0u);
  EXPECT_EQ(SM::PointSet().size(), points + 1);
  EXPECT_POINT(image->tie().point(), -1, 0, 1e-12);
  // The web angle changes sign and is brought back into one turn: -0.5 becomes 2 Pi - 0.5. The
  // flange direction is carried over as it is.
  EXPECT_NEAR(image->myAngleFromZ, 2 * SM_GeomYZ::Pi - 0.5, 1e-9);
  EXPECT_FALSE(image->myIsOnLeftSide);
  EXPECT_TRUE(image->myFlangeDirection);
  EXPECT_EQ(image->material(), s->material());
  EXPECT_EQ(image->mySpanRed, 0.1);
  EXPECT_EQ(image->myBendEfficiency, 70u);
  EXPECT_EQ(image->myShearEfficiency, 60u);
  EXPECT_EQ(image->myBracket1.myLength, 0.3);
  EXPECT_EQ(image->fatigueData().myKm, 1.2);
  EXPECT_EQ(image->fatigueData().myOwner, image);
  EXPECT_FALSE(image->isValid()); // on no panel yet
  EXPECT_TEXT(image->results(), "No results found in SM_Tech_LongStiffener::results");

  // A stiffener at Y = 1 is 0.00005 from this line and counts as lying on it, so it has no image
  // and null is returned. Callers must expect null here.
  EXPECT_EQ(s->mirrorByY(1.00005), nullptr); // on the mirror line
}

TEST_F(LongStiffenerTest, GroupOnTheMirrorLineHasNoImage)
{
  SM_Tech_Panel* girder = panelThrough({node(0, 0), node(0, 2)});
  SM_Tech_LongStiffGroup* onLine = longitudinals(girder, {0.5, 1.5});
  const std::size_t groups = SM::LongStiffGroupSet().size();
  // Both stiffeners stand on Y = 0 and have no image, so the group would be empty. It returns null
  // and registers no group.
  EXPECT_EQ(onLine->mirrorByY(0.0), nullptr);
  EXPECT_EQ(SM::LongStiffGroupSet().size(), groups);

  SM_Tech_LongStiffener* centre = extraAt(0, 0);
  // The group now holds four stiffeners, the last at (0, 0). The three off the line are mirrored
  // in their old order, to Y = -1, -2 and -3.
  SM_Tech_LongStiffGroup* image = group->mirrorByY(0.0);
  ASSERT_NE(image, nullptr);
  ASSERT_EQ(image->getLongStiffList().size(), 3u); // the centre one left out
  EXPECT_POINT(image->getLongStiffList()[0]->tie().point(), -1, 0, 1e-12);
  EXPECT_POINT(image->getLongStiffList()[2]->tie().point(), -3, 0, 1e-12);
  EXPECT_EQ(centre->mirrorByY(0.0), nullptr);
}

// The application runs the model rounding upwards with the zero-divide,
// invalid and denormal traps unmasked.
TEST_F(LongStiffenerTest, QueriesRunUnderTheApplicationsFloatingPointTraps)
{
  {
    // Lives in its own block so the traps cover just these calls. Several results are dropped
    // because the calls are made to run their arithmetic: a division by zero or an invalid
    // operation would stop the test here.
    TrapScope traps;
    for (SM_Tech_LongStiffener* s : longis) {
      s->reducedSpan();
      s->angleFromPanel();
      s->spacing(true, true);
      s->plateBreadthFat();
      EXPECT_GT(s->modulusYield(true), 0.0);
      EXPECT_GT(s->plateThicknessYield(true, -1e38), 0.0);
      s->strakesBA();
    }
    EXPECT_NE(group->mirrorByY(0.0), nullptr);
  }
}
} // namespace
