// Transverse stiffeners and their spans: panel, strakes and walls, the spans
// over the plate panels with their bracket reductions, points, segments,
// attached plating, moduli and the mirror.

#include "PlatingSketch.h"
#include "SM_Tech_DeckLoad.h"
#include "TrapScope.h"

#include <cmath>

namespace
{
// A side shell (10, 0) -> (10, 3) -> (10, 6) of strakes 14 mm over [0, 3]
// and 12 mm over [3, 6], plate panels between 0, 2, 4 and 6 and a frame
// over the whole height with brackets of 0.375 and 0.2 m reduction.
class TransvStiffenerTest : public PlatingSketch
{
protected:
  // Builds the shared side shell before each test; a test that changes sideFrame, such as its
  // spacing or its range, therefore leaves the next one unaffected.
  void SetUp() override
  {
    PlatingSketch::SetUp();
    SM_Tech_Node* low = node(10, 0);
    SM_Tech_Node* mid = node(10, 3);
    SM_Tech_Node* high = node(10, 6);
    lowerWall = wall(low, mid);
    upperWall = wall(mid, high);
    // The panel's s runs from the first wall's first node through both walls, so on this panel s
    // equals z. The ranges and expected points below rely on that.
    side = panel({lowerWall, upperWall});
    lower = strake(side, {10, 0}, {10, 3}, 14.0);
    upper = strake(side, {10, 3}, {10, 6}, 12.0);
    // The plate panel limits at 2 and 4 miss the strake seam at 3, so the middle plate panel lies
    // on both strakes. The thickness and segment tests need this.
    plates = epps(side, {0.0, 2.0, 4.0, 6.0}, 0.8);
    sideFrame = frame(side, 0.0, 6.0, 0.8);
    // The reduction takes off the profile's 200 mm web height times the bracket length over twice
    // the bracket's web, here 2 * 400 = 800.
    sideFrame->myBracket1.myScantling = SM_Tech_Scantling(false, SM_Tech::scant_Flat, SM_Tech::bulb_None, 400.0, 12.0, 0.0, 0.0);
    sideFrame->myBracket1.myLength = 0.5; // 0.5 - 200 * 0.5 / 800 = 0.375
    sideFrame->myBracket2.myScantling = SM_Tech_Scantling(false, SM_Tech::scant_Flat, SM_Tech::bulb_None, 300.0, 12.0, 0.0, 0.0);
    sideFrame->myBracket2.myLength = 0.3; // 0.3 - 200 * 0.3 / 600 = 0.2
  }

  SM_Tech_Wall* lowerWall = nullptr;
  SM_Tech_Wall* upperWall = nullptr;
  SM_Tech_Panel* side = nullptr;
  SM_Tech_Strake* lower = nullptr;
  SM_Tech_Strake* upper = nullptr;
  std::vector<SM_Tech_Epp*> plates;
  SM_Tech_TransvStiffener* sideFrame = nullptr;
};

TEST_F(TransvStiffenerTest, PanelAndValidity)
{
  EXPECT_EQ(sideFrame->panel(), side);
  EXPECT_TRUE(sideFrame->isValid());
  EXPECT_EQ(sideFrame->length(), 6.0);
  EXPECT_EQ(sideFrame->spacing(), 0.8);
  // Registered but put on no panel: panel() throws, while isValid() answers false instead of
  // passing the exception on.
  SM_Tech_TransvStiffener* loose = SM::createObj(SM_Tech_TransvStiffener());
  EXPECT_TEXT(loose->panel(), "An object not belonging to any panel has been found in SM_Tech_TransvStiffener::panel");
  EXPECT_FALSE(loose->isValid());
  EXPECT_TEXT(sideFrame->results(), "No results found in SM_Tech_TransvStiffener::results");
  // Dropped last because the checks above need the section. Without it panel() fails with a
  // message of its own, not the one for a stiffener on no panel.
  dropSection();
  SM_Tech_TransvStiffener* orphan = SM::createObj(SM_Tech_TransvStiffener());
  EXPECT_TEXT(orphan->panel(), "Invalid section found in SM_Tech_TransvStiffener::panel");
}

TEST_F(TransvStiffenerTest, OneSpanPerPlatePanelCrossed)
{
  // Kept as a reference so that the address comparison below can show that a second call returns
  // the same list and does not build another.
  const auto& spans = sideFrame->spanList();
  ASSERT_EQ(spans.size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(spans[i]->epp(), plates[i]);
    EXPECT_EQ(spans[i]->transvStiffener(), sideFrame);
    EXPECT_NEAR(spans[i]->myStart_s, 2.0 * i, 1e-12);
    EXPECT_NEAR(spans[i]->myEnd_s, 2.0 * i + 2.0, 1e-12);
    EXPECT_NE(spans[i]->Id(), 0u);
    EXPECT_TRUE(spans[i]->isValid());
    EXPECT_EQ(spans[i]->panel(), side);
    EXPECT_EQ(sideFrame->spanIndex(spans[i]), i);
  }
  EXPECT_EQ(&sideFrame->spanList(), &spans); // made once
  EXPECT_EQ(sideFrame->spanList()[0], spans[0]);
  EXPECT_TRUE(sideFrame->isMultiSpan());
  EXPECT_FALSE(sideFrame->isMonoSpan());

  // Only the first span loses bracket 1, only the last bracket 2.
  EXPECT_NEAR(sideFrame->reducedSpan(spans[0]), 2.0 - 0.375, 1e-12);
  // The middle span holds neither end of the frame, so no bracket shortens it.
  EXPECT_NEAR(sideFrame->reducedSpan(spans[1]), 2.0, 1e-12);
  EXPECT_NEAR(sideFrame->reducedSpan(spans[2]), 2.0 - 0.2, 1e-12);
  // A null span stands for the whole frame, which loses both brackets: 6.0 - (0.375 + 0.2) =
  // 5.425.
  EXPECT_NEAR(sideFrame->reducedSpan(nullptr), 6.0 - 0.575, 1e-12);
}

TEST_F(TransvStiffenerTest, SingleSpanLosesBothBrackets)
{
  // The range [2.5, 3.5] lies inside the plate panel [2, 4], so the one span is both first and
  // last and loses both reductions: 1.0 - 0.575 = 0.425.
  SM_Tech_TransvStiffener* stub = frame(side, 2.5, 3.5, 0.8);
  stub->myBracket1 = sideFrame->myBracket1;
  stub->myBracket2 = sideFrame->myBracket2;
  ASSERT_TRUE(stub->isMonoSpan());
  SM_Tech_TransvSpan* span = stub->spanList()[0];
  EXPECT_NEAR(stub->reducedSpan(span), 1.0 - 0.575, 1e-12);
  // A span of another frame counts nothing here.
  EXPECT_EQ(stub->reducedSpan(sideFrame->spanList()[1]), 0.0);
  // The largest 32-bit unsigned value means "not found", so a caller has to test for it before
  // using the result as an index.
  EXPECT_EQ(stub->spanIndex(sideFrame->spanList()[1]), 0xFFFFFFFFu);
}

TEST_F(TransvStiffenerTest, PlatePanelsOnlyTouchedGiveNoSpan)
{
  // The start only touches the plate panel [0, 2], and the end reaches just 0.00005 into [4, 6],
  // which is too little for a span. Only [2, 4] is left.
  SM_Tech_TransvStiffener* f = frame(side, 2.0, 4.00005, 0.8);
  ASSERT_EQ(f->spanList().size(), 1u);
  EXPECT_EQ(f->spanList()[0]->epp(), plates[1]);
  // A range without length at the panel's end crosses no plate panel. The empty list is reported
  // as an error, so a caller that gets a list back can rely on its first element.
  SM_Tech_TransvStiffener* touching = frame(side, 6.0, 6.0, 0.8);
  EXPECT_TEXT(touching->spanList(), "An empty span list has been found in SM_Tech_TransvStiffener::spanList");
}

TEST_F(TransvStiffenerTest, StrakesAndWallsOfTheRange)
{
  EXPECT_EQ(sideFrame->strakeList(), (std::vector<SM_Tech_Strake*>{lower, upper}));
  EXPECT_EQ(frame(side, 0.0, 2.5, 0.8)->strakeList(), (std::vector<SM_Tech_Strake*>{lower}));
  // Strakes and walls follow another rule than spans: the upper strake starts at 3.0, where this
  // frame ends, and is still listed.
  EXPECT_EQ(frame(side, 0.0, 3.0, 0.8)->strakeList(), (std::vector<SM_Tech_Strake*>{lower, upper})); // touching counts
  EXPECT_EQ(frame(side, 0.0, 3.0, 0.8)->wallList(), (std::vector<SM_Tech_Wall*>{lowerWall, upperWall}));
  // The start lies above the end here. The range is still read as [3.5, 4], which only the upper
  // wall covers.
  EXPECT_EQ(frame(side, 4.0, 3.5, 0.8)->wallList(), (std::vector<SM_Tech_Wall*>{upperWall}));
  // Both strakes meet at this point; the lower one is the answer with this flag.
  EXPECT_EQ(sideFrame->strakeAtPoint({10, 3}, true), lower);

  // The panel ends at s = 6, so the range [7, 8] reaches no wall and no strake, and both lists
  // throw instead of coming back empty.
  SM_Tech_TransvStiffener* beyond = frame(side, 7.0, 8.0, 0.8);
  EXPECT_TEXT(beyond->wallList(), "A transverse stiffener not laying on any wall has been found in "
                                  "SM_Tech_TransvStiffener::wallList (stiffener " +
                                      idText(beyond) + ", panel " + idText(side) + ")");
  EXPECT_TEXT(beyond->strakeList(), "An object not belonging to any strake has been found in SM_Tech_TransvStiffener::strakeList");
}

TEST_F(TransvStiffenerTest, PointsAlongASpan)
{
  SM_Tech_TransvSpan* span = sideFrame->spanList()[0];
  EXPECT_POINT(sideFrame->startPoint(), 10, 0, 1e-12);
  EXPECT_POINT(sideFrame->endPoint(), 10, 6, 1e-12);
  EXPECT_POINT(span->startPoint(), 10, 0, 1e-12);
  EXPECT_POINT(span->endPoint(), 10, 2, 1e-12);
  EXPECT_POINT(span->midPoint(), 10, 1, 1e-12);
  EXPECT_POINT(span->pointAtCode(SM_Tech::calcPoint_0), 10, 0, 1e-12);
  // Point 6 is at six sevenths of the 2 m span, 2 * 6 / 7 = 1.714, while point 0 is the start
  // itself.
  EXPECT_POINT(span->pointAtCode(SM_Tech::calcPoint_6), 10, 12.0 / 7.0, 1e-12); // not the end
  EXPECT_EQ(span->length(), 2.0);
}

TEST_F(TransvStiffenerTest, LowerBracketIsAtTheLowerEnd)
{
  EXPECT_EQ(sideFrame->lowerBracketLength(), 0.5);
  EXPECT_EQ(sideFrame->upperBracketLength(), 0.3);
  // Only the range is turned round. Bracket 1 stays with the start, which is now at z = 6, so its
  // 0.5 m becomes the upper length. Lower and upper go by the height of the ends, not by the
  // bracket number.
  std::swap(sideFrame->myStart_s, sideFrame->myEnd_s);
  EXPECT_EQ(sideFrame->lowerBracketLength(), 0.3);
  EXPECT_EQ(sideFrame->upperBracketLength(), 0.5);
}

TEST_F(TransvStiffenerTest, HorizontalWithinTwentyDegrees)
{
  SM_Tech_Panel* floor = panelThrough({node(0, 0), node(4, 0)});
  epps(floor, {0.0, 4.0}, 0.8);
  SM_Tech_TransvStiffener* floorFrame = frame(floor, 0.0, 4.0, 0.8);
  EXPECT_TRUE(floorFrame->isHorizontalBy20deg());
  // Kept within one plate panel, since the question is refused for a frame of several spans, as
  // the three-span sideFrame shows below.
  SM_Tech_TransvStiffener* stub = frame(side, 0.5, 1.5, 0.8);
  EXPECT_FALSE(stub->isHorizontalBy20deg()); // vertical
  EXPECT_TEXT(sideFrame->isHorizontalBy20deg(), "Illegal use of method isHorizontalBy20deg in SM_Tech_TransvStiffener (only for monospan)");

  // Built directly and given equal ends, the span has no direction to compare with the horizontal,
  // so it throws instead of answering true or false.
  SM_Tech_TransvSpan point(stub, plates[0]);
  point.myStart_s = point.myEnd_s = 1.0;
  EXPECT_TEXT(point.isHorizontalBy20deg(), "Indeterminate result in SM_Tech_TransvSpan::isHorizontalBy20deg (coincident points)");
}

TEST_F(TransvStiffenerTest, SegmentsHeightsAndPointsAtALevel)
{
  SM_Tech_TransvSpan* span = sideFrame->spanList()[1];
  EXPECT_EQ(span->segmentList().size(), 2u); // cut at the node at z = 3
  EXPECT_EQ(&span->segmentList(), &span->segmentList());
  EXPECT_NEAR(span->zMin(), 2.0, 1e-12);
  EXPECT_NEAR(span->zMax(), 4.0, 1e-12);
  EXPECT_POINT(span->pointAtZ(3.5), 10, 3.5, 1e-12);
  // The level z = 5 is on the frame but outside this span, which ends at z = 4; the search does
  // not go on into the next span.
  EXPECT_TEXT(span->pointAtZ(5.0), "Indeterminate point in SM_Tech_TransvSpan::pointAtZ");

  SM_Tech_Panel* keel = panelThrough({node(5, -3), node(5, -1)});
  epps(keel, {0.0, 2.0}, 0.8);
  SM_Tech_TransvSpan* below = frame(keel, 0.0, 2.0, 0.8)->spanList()[0];
  EXPECT_NEAR(below->zMin(), -3.0, 1e-12);
  EXPECT_EQ(below->zMax(), 0.0); // the highest level starts from 0
}

TEST_F(TransvStiffenerTest, SpanWithoutPlatePanelOrStiffener)
{
  // With neither plate panel nor stiffener, the yes-or-no and compartment queries still answer
  // false or null, while those that must return a panel, point or result throw.
  SM_Tech_TransvSpan bare;
  EXPECT_TEXT(bare.panel(), "An invalid EPP has been found in SM_Tech_TransvSpan::panel");
  EXPECT_FALSE(bare.isValid());
  EXPECT_EQ(bare.compartmentIn(), nullptr);
  EXPECT_FALSE(bare.overlapsDeckLoad());
  EXPECT_TEXT(bare.startPoint(), "Invalid transverse stiffener found in SM_Tech_TransvSpan");
  EXPECT_TEXT(bare.results(), "No results found in SM_Tech_TransvSpanResults::results");
  // Being registered is not enough to make a span valid; it still has no plate panel.
  SM_Tech_TransvSpan* registered = SM::createObj(bare);
  EXPECT_FALSE(registered->isValid());
}

TEST_F(TransvStiffenerTest, CopiesKeepTheSameSpans)
{
  // Copied by value, so the comparison below is between pointers: the copied frame must list the
  // very same span objects, not equal ones made again.
  const auto spans = sideFrame->spanList();
  SM_Tech_TransvStiffener copy(*sideFrame);
  EXPECT_EQ(copy.Id(), 0u);
  EXPECT_EQ(copy.spanList(), spans);
  EXPECT_EQ(copy.myStart_s, 0.0);
  EXPECT_EQ(copy.myEnd_s, 6.0);
  // The copy was never added to the panel, yet it gives the source's panel.
  EXPECT_EQ(copy.panel(), side);
  SM_Tech_TransvSpan spanCopy(*spans[1]);
  EXPECT_EQ(spanCopy.Id(), 0u);
  EXPECT_EQ(spanCopy.epp(), plates[1]);
  EXPECT_EQ(spanCopy.myEnd_s, 4.0);
}

TEST_F(TransvStiffenerTest, AttachedPlateOfASpan)
{
  const auto& spans = sideFrame->spanList();
  EXPECT_NEAR(spans[1]->plateBreadthYield(), 400.0, 1e-9); // 0.2 x 2 m below the 0.8 m spacing
  // The breadth is the smaller of 0.2 times the span and the spacing, in mm: min(400, 800) before
  // and min(400, 300) now. It is worked out at each call, so a new spacing takes effect without
  // new spans.
  sideFrame->mySpacing = 0.3;
  EXPECT_NEAR(spans[1]->plateBreadthYield(), 300.0, 1e-9);
  EXPECT_EQ(spans[0]->plateThicknessYield(true), 14.0);
  EXPECT_EQ(spans[1]->plateThicknessYield(true), 12.0); // the thinner of the two
  EXPECT_EQ(spans[2]->plateThicknessBuck(true), 12.0);

  SM_Tech_Panel* bare = panelThrough({node(20, 0), node(20, 4)});
  // This strake ends at s = 2, where the second span starts. Touching does not count for the
  // thickness, and 1e38 comes back instead of an exception.
  strake(bare, {20, 0}, {20, 2});
  epps(bare, {0.0, 2.0, 4.0}, 0.8);
  SM_Tech_TransvStiffener* f = frame(bare, 0.0, 4.0, 0.8);
  EXPECT_EQ(f->spanList()[1]->plateThicknessYield(true), 1e38); // no strake under it
}

TEST_F(TransvStiffenerTest, ZeroFrameSpacingHasNoBucklingPlate)
{
  // The spacing is checked before the plate panel's results are asked for. With 0.8 the same call
  // gets past that check and stops at the missing results instead.
  sideFrame->mySpacing = 0.0;
  EXPECT_TEXT(sideFrame->spanList()[0]->plateBreadthBuck(), "s is found <= 0.0 in SM_Tech_TransvSpan::plateBreadthBuck calculation");
  sideFrame->mySpacing = 0.8;
  EXPECT_TEXT(sideFrame->spanList()[0]->plateBreadthBuck(), "No results found in SM_Tech_Epp::results");
}

TEST_F(TransvStiffenerTest, GrossModuliOfASpan)
{
  SM_Tech_TransvSpan* span = sideFrame->spanList()[1]; // plate 400 x 12
  const SM_Tech_Scantling profile = flatBar();
  // The profile gives one modulus at the flange and one at the plate; the smaller governs the
  // span.
  const auto [flange, plate] = profile.getModuliFlangePlate(400.0, 12.0);
  EXPECT_NEAR(span->modulusYield(true), std::min(flange, plate), 1e-9);
  EXPECT_NEAR(span->inertiaWithPlateYield(true), profile.getInertiaMax(400.0, 12.0), 1e-6);
  EXPECT_NEAR(span->shearAreaYield(true), profile.getShearArea(), 1e-12);
  // With false the strake's results are needed, and no calculation has filled them here.
  EXPECT_TEXT(span->modulusYield(false), "No results found in SM_Tech_Strake::results");
}

TEST_F(TransvStiffenerTest, DeckLoadOverAnyPlatePanelOfTheFrame)
{
  SM_Tech_TransvStiffener* stub = frame(side, 0.5, 1.5, 0.8);
  EXPECT_FALSE(stub->overlapsDeckLoad());
  // The load [1.9, 2.5] misses the stub's own range [0.5, 1.5] but shares [1.9, 2.0] with the
  // plate panel [0, 2] under it. The extent of the plate panel decides, not that of the frame.
  side->addDeckLoad(SM_Tech_DeckLoad(1.9, 2.5, SM_Tech::deckLoadType_e(0), 5.0));
  EXPECT_TRUE(stub->overlapsDeckLoad());
  EXPECT_TRUE(stub->spanList()[0]->overlapsDeckLoad());
}

TEST_F(TransvStiffenerTest, MultiSpanFrameIsNoSideFrame)
{
  // The frame stands upright on the side shell, but it has three spans.
  EXPECT_FALSE(sideFrame->isSideFrame());
  EXPECT_FALSE(sideFrame->isInBallast());
}

TEST_F(TransvStiffenerTest, MirrorImageKeepsTheRange)
{
  SM_Tech_Panel* floor = panelThrough({node(0, 0), node(4, 0)});
  epps(floor, {0.0, 2.0, 4.0}, 0.8);
  SM_Tech_TransvStiffener* floorFrame = frame(floor, 0.0, 4.0, 0.8);
  floorFrame->setMaterial(steel);
  floorFrame->myFlangeDirection = true;
  floorFrame->myBracket2.myLength = 0.7;
  // Copied by value because mirroring replaces the source's list, and a reference would then show
  // the new spans.
  const std::vector<SM_Tech_TransvSpan*> before = floorFrame->spanList();

  SM_Tech_TransvStiffener* image = floorFrame->mirrorByY(0.0);
  ASSERT_NE(image, nullptr);
  EXPECT_NE(image->Id(), 0u);
  EXPECT_EQ(image->myStart_s, 0.0);
  EXPECT_EQ(image->myEnd_s, 4.0);
  EXPECT_EQ(image->spacing(), 0.8);
  EXPECT_FALSE(image->myIsOnLeftSide);
  // The flange direction is reversed in the image, whereas range, spacing, material, brackets and
  // profile are carried over.
  EXPECT_FALSE(image->myFlangeDirection);
  EXPECT_EQ(image->material(), steel);
  EXPECT_EQ(image->myBracket2.myLength, 0.7);
  EXPECT_EQ(image->myScantling.hWeb(), 200.0);
  EXPECT_FALSE(image->isValid()); // on no panel yet

  // The source's spans are made anew; the old ones stay registered.
  const std::vector<SM_Tech_TransvSpan*> after = floorFrame->spanList();
  ASSERT_EQ(after.size(), 2u);
  // Span pointers fetched before mirroring are no longer in the frame's list, so callers have to
  // ask for spanList() again.
  EXPECT_NE(after[0], before[0]);
  EXPECT_TRUE(SM::TransvSpanSet().count(before[0]));
}

TEST_F(TransvStiffenerTest, FrameAlongTheMirrorLineHasNoImage)
{
  SM_Tech_Panel* girder = panelThrough({node(0, 0), node(0, 2)});
  epps(girder, {0.0, 2.0}, 0.8);
  // Counted before frame() registers the source itself, so a growth of exactly one proves that no
  // image was registered.
  const std::size_t frames = SM::TransvStiffenerSet().size();
  EXPECT_EQ(frame(girder, 0.0, 2.0, 0.8)->mirrorByY(0.0), nullptr);
  EXPECT_EQ(SM::TransvStiffenerSet().size(), frames + 1);
}

TEST_F(TransvStiffenerTest, FrameOnlyTouchingTheMirrorLineHasAnImage)
{
  // A floor whose first wall is the centre girder's foot on the line; the
  // frame starts where that wall ends and runs outboard.
  SM_Tech_Panel* floor = panelThrough({node(0, 0), node(0, 1), node(3, 1)});
  epps(floor, {0.0, 1.0, 4.0}, 0.8);
  // The frame starts at (0, 1), on the mirror line, and touches the wall that lies along it. That
  // contact alone must not cost the frame its image, since the rest runs out to y = 3.
  SM_Tech_TransvStiffener* floorFrame = frame(floor, 1.0, 4.0, 0.8);
  SM_Tech_TransvStiffener* image = floorFrame->mirrorByY(0.0);
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->myStart_s, 1.0);
  EXPECT_EQ(image->myEnd_s, 4.0);
}

// The application runs the model rounding upwards with the zero-divide,
// invalid and denormal traps unmasked.
TEST_F(TransvStiffenerTest, QueriesRunUnderTheApplicationsFloatingPointTraps)
{
  {
    // The traps hold only inside this block. The model is built before it, but the spans are first
    // made under the traps.
    TrapScope traps;
    for (SM_Tech_TransvSpan* span : sideFrame->spanList()) {
      // The values of these calls are dropped: what is tested is that no trap fires on the way.
      sideFrame->reducedSpan(span);
      span->pointAtCode(SM_Tech::calcPoint_3);
      span->isHorizontalBy20deg();
      span->zMin();
      span->zMax();
      EXPECT_GT(span->modulusYield(true), 0.0);
      EXPECT_GT(span->inertiaWithPlateYield(true), 0.0);
    }
    sideFrame->lowerBracketLength();
    // Mirroring follows the loop because it makes the source's spans anew, and the loop walks that
    // very list.
    EXPECT_NE(sideFrame->mirrorByY(0.0), nullptr);
  }
}
} // namespace
