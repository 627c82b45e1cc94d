// Transverse stiffeners: the web outline the factory computes segment by
// segment, its chain codes and brackets, the plain line of a stiffener
// without a web, and how the structure and bracket items draw.

#include "OutlineSection.h"
#include "SK2D_AbstractViewBldr.h"
#include "SK2D_View.h"
#include "SM_GeomYZ.h"
#include "SM_Tech_TransvStiffener.h"
#include "SkObj_ItemFactory.h"
#include "SkObj_PSM.h"
#include "SkObj_TransvStruct.h"
#include "__mlException.h"

#include <cfenv>
#include <cmath>

using Factory = SkObj_ItemFactory;

namespace {
using Edges = std::vector<std::pair<int, int>>;
} // namespace

// Gives each test an empty view and helpers that put a frame and its brackets on the panel.
// Positions s and bracket lengths are in metres, profile dimensions in mm, and the expected
// outlines in metres: a web of 300 mm ends at z = 0.3 on a flat base.
class SkObj_TransvStructTest : public OutlineSection
{
protected:
  // A frame on the hand-built panel from s1 to s2 with a T web of hw mm,
  // on the left of the panel (above the base line).
  SM_Tech_TransvStiffener* frame(double s1, double s2, double hw, SM_Tech::scantlingType_e type = SM_Tech::scant_T)
  {
    SM_Tech_TransvStiffener* made = SM::createObj(SM_Tech_TransvStiffener());
    made->myStart_s = s1;
    made->myEnd_s = s2;
    // The dimensions follow the order web height, web thickness, flange width, flange thickness.
    // Only hw varies between the tests.
    made->myScantling = SM_Tech_Scantling(false, type, SM_Tech::bulb_None, hw, 12, 100, 15);
    made->myIsOnLeftSide = true;
    panel->addTransvStiffener(made);
    return made;
  }
  static void brackets(SM_Tech_TransvStiffener& stiffener, double length, double heightMm)
  {
    // Both ends get the same bracket. Its height is added on top of the web: 150 mm on a 300 mm
    // web reaches z = 0.45. A length of 0 gives no bracket, whatever the height.
    for (SM_Tech_Bracket* bracket : {&stiffener.myBracket1, &stiffener.myBracket2}) {
      bracket->myLength = length;
      bracket->myScantling = SM_Tech_Scantling(false, SM_Tech::scant_Flat, SM_Tech::bulb_None, heightMm, 12, 0, 0);
    }
  }

  std::vector<SkObj_TransvStruct*> structures() const
  {
    std::vector<SkObj_TransvStruct*> found;
    // Ascending order lists items from the bottom of the stack to the top, and items of equal
    // level in the order they were inserted. Segments therefore come back in the order in which
    // the factory made them.
    for (QGraphicsItem* item : view.items(Qt::AscendingOrder))
      if (auto* s = dynamic_cast<SkObj_TransvStruct*>(item))
        found.push_back(s);
    return found;
  }

  static void expectPoints(const SkObj_Shape& shape, const std::vector<std::pair<double, double>>& expected)
  {
    // A wrong count ends this helper before the loop can index past the end. ASSERT leaves only
    // the helper, so the calling test goes on.
    ASSERT_EQ(shape.modelPoints().size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
      EXPECT_NEAR(shape.modelPoints()[i].Y(), expected[i].first, 1e-9) << "point " << i;
      EXPECT_NEAR(shape.modelPoints()[i].Z(), expected[i].second, 1e-9) << "point " << i;
    }
  }

  // The builder must be declared before the view, which holds a pointer to it: members are built
  // in this order and destroyed in reverse.
  NoItems builder;
  SK2D_View view{nullptr, 900, 300, &builder, "transverse view"};
};

TEST(SkObj_TransvStructEdges, OnlyTheFreeEdgesOfASegmentAreStroked)
{
  using S = SkObj_TransvStruct;
  // An edge is a pair of point indices, and the last one closes the outline back to point 0. With
  // four points, {0, 1} and {2, 3} are the ends, {1, 2} is the flange side and {3, 0} the plate
  // side. A first segment thus lacks {2, 3}, a last one lacks {0, 1} and a middle one lacks both.
  // The circular segment without brackets lists only its two ends, because points 2 and 5 are the
  // middles of its arcs.
  struct Case
  {
    int kind, code, points;
    Edges edges;
  } cases[] = {
      {S::Straight, S::FirstOfSpan, 4, {{0, 1}, {1, 2}, {3, 0}}},
      {S::Straight, S::FirstOfSpan, 6, {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {5, 0}}},
      {S::Straight, S::MiddleOfSpan, 4, {{1, 2}, {3, 0}}},
      {S::Straight, S::LastOfSpan, 4, {{1, 2}, {2, 3}, {3, 0}}},
      {S::Straight, S::LastOfSpan, 6, {{1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 0}}},
      {S::Straight, S::AloneBracketAtFirst, 6, {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 0}}},
      {S::Straight, S::AloneBracketAtSecond, 6, {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 0}}},
      {S::Straight, S::AloneBracketsAtBoth, 8, {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}, {6, 7}, {7, 0}}},
      {S::Straight, S::AloneNoBracket, 4, {{0, 1}, {1, 2}, {2, 3}, {3, 0}}},
      {S::Straight, S::AloneNoBracket, 6, {}}, // a count the table does not know: fill only
      {S::Circular, S::FirstOfSpan, 6, {{0, 1}}},
      {S::Circular, S::FirstOfSpan, 8, {{0, 1}, {1, 2}, {2, 3}}},
      {S::Circular, S::MiddleOfSpan, 6, {}},
      {S::Circular, S::LastOfSpan, 8, {{3, 4}, {4, 5}, {5, 6}}},
      {S::Circular, S::AloneBracketAtFirst, 6, {{0, 1}, {1, 2}, {2, 3}, {5, 0}}},
      {S::Circular, S::AloneBracketAtSecond, 6, {{0, 1}, {3, 4}, {4, 5}, {5, 0}}},
      {S::Circular, S::AloneBracketsAtBoth, 8, {{0, 1}, {1, 2}, {2, 3}, {5, 6}, {6, 7}, {7, 0}}},
      {S::Circular, S::AloneNoBracket, 6, {{0, 1}, {3, 4}}},
      {S::Circular, S::AloneNoBracket, 4, {}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(S::edges(c.kind, c.code, c.points), c.edges) << "kind " << c.kind << ", code " << c.code << ", " << c.points << " points";
  // An unknown chain code throws, whereas an unknown point count under a known code gives an empty
  // list.
  EXPECT_EQ(thrownText([] { S::edges(S::Straight, 7, 4); }), "Unexpected way to show a transverse structure!");
}

TEST_F(SkObj_TransvStructTest, ASingleStraightSegmentWithBracketsAtBothEnds)
{
  epp(0.0, 2.0);
  SM_Tech_TransvStiffener* stiffener = frame(0.5, 1.5, 300.0);
  brackets(*stiffener, 0.2, 150.0);
  SM_Tech_TransvSpan* span = stiffener->spanList().front();
  // The last argument chooses the identity: true gives the item the span's path and level 85,
  // false the stiffener's path and level 82. The outline is the same in both cases.
  auto* item = dynamic_cast<SkObj_TransvStruct*>(Factory::createItem(&view, stiffener, span, true));
  ASSERT_NE(item, nullptr);
  // Brackets at both ends add two points each to the four corners, which makes eight. The bracket
  // feet lie 0.2 m inwards from the ends, at 0.5 + 0.2 = 0.7 and 1.5 - 0.2 = 1.3.
  EXPECT_EQ(item->chainCode(), SkObj_TransvStruct::AloneBracketsAtBoth);
  EXPECT_EQ(item->kind(), SkObj_TransvStruct::Straight);
  EXPECT_EQ(item->curveParams(), nullptr);
  // Up the web at the first end, along the flange past both brackets, down
  // at the second end.
  expectPoints(*item, {{0.5, 0.0}, {0.5, 0.3}, {0.5, 0.45}, {0.7, 0.3}, {1.3, 0.3}, {1.5, 0.45}, {1.5, 0.3}, {1.5, 0.0}});
  EXPECT_EQ(item->path().toStdString(), pathOf("SM_Tech_TransvSpan", span));
  EXPECT_EQ(item->zValue(), 85.0);
  EXPECT_EQ(item->nrmPen(), QPen(Qt::black, 1, Qt::SolidLine));
  EXPECT_EQ(item->hglPen(), QPen(Qt::red, 3, Qt::SolidLine));
  EXPECT_EQ(item->hglBrush(), QBrush(Qt::black, Qt::BDiagPattern));
  EXPECT_EQ(view.registeredItems(pathOf("SM_Tech_TransvSpan", span)), std::vector<SkObj_Item*>{item});

  ASSERT_NE(item->startBracket(), nullptr);
  ASSERT_NE(item->endBracket(), nullptr);
  // Each bracket is a triangle over points that the web outline also contains: points 1 to 3 at
  // the start and 4 to 6 at the end.
  expectPoints(*item->startBracket(), {{0.5, 0.3}, {0.5, 0.45}, {0.7, 0.3}});
  expectPoints(*item->endBracket(), {{1.3, 0.3}, {1.5, 0.45}, {1.5, 0.3}});
  EXPECT_EQ(item->startBracket()->rtti(), 1013);
  // Brackets lie above the web item, at 88 against 85, so their own fill and outline stay visible.
  EXPECT_EQ(item->startBracket()->zValue(), 88.0);
  // A bracket is registered under a path built from its stiffener's path and its position, 1 or 2,
  // with 0 as its own number.
  const std::string second = "SM_Tech_Bracket/0?transv&eq;" + pathOf("SM_Tech_TransvStiffener", stiffener) + ";pos&eq;2";
  EXPECT_EQ(Factory::bracketPath(*stiffener, stiffener->myBracket2), second);
  EXPECT_EQ(view.registeredItems(second), std::vector<SkObj_Item*>{item->endBracket()});

  // The same geometry identified by the stiffener.
  SkObj_Item* byStiffener = Factory::createItem(&view, stiffener, span, false);
  ASSERT_NE(byStiffener, nullptr);
  EXPECT_EQ(byStiffener->path().toStdString(), pathOf("SM_Tech_TransvStiffener", stiffener));
  EXPECT_EQ(byStiffener->zValue(), 82.0);
}

TEST_F(SkObj_TransvStructTest, WithoutBracketsASingleSegmentIsClosedByItsFourCorners)
{
  epp(0.0, 2.0);
  SM_Tech_TransvStiffener* stiffener = frame(0.5, 1.5, 300.0);
  brackets(*stiffener, 0.0, 150.0); // no length: no bracket
  auto* item = dynamic_cast<SkObj_TransvStruct*>(Factory::createItem(&view, stiffener, stiffener->spanList().front(), true));
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->chainCode(), SkObj_TransvStruct::AloneNoBracket);
  expectPoints(*item, {{0.5, 0.0}, {0.5, 0.3}, {1.5, 0.3}, {1.5, 0.0}});
  EXPECT_EQ(item->startBracket(), nullptr);

  // Drawn: a closed quadrilateral 100 by 30 pixels.
  item->updatePoints();
  item->show();
  const QImage image = render(view);
  // Edge positions are taken from the sketch's own conversion after rendering, so the checks hold
  // for whatever scale and origin the view has set.
  const int left = SK2D_Sketch::GeomToPresX(0.5), right = SK2D_Sketch::GeomToPresX(1.5);
  const int bottom = SK2D_Sketch::GeomToPresY(0.0), top = SK2D_Sketch::GeomToPresY(0.3);
  // (Each edge within a pixel of its place: the corners are computed.)
  for (const QRect& edge : {QRect(left - 1, top + 5, 3, 20), QRect(right - 1, top + 5, 3, 20)})
    EXPECT_EQ(countColour(image, edge, Qt::black), 20) << edge.x() << "," << edge.y();
  for (const QRect& edge : {QRect(left + 10, top - 1, 80, 3), QRect(left + 10, bottom - 1, 80, 3)})
    EXPECT_EQ(countColour(image, edge, Qt::black), 80) << edge.x() << "," << edge.y();
  EXPECT_EQ(countColour(image, QRect(left + 10, top + 5, 80, 20), Qt::black), 0); // no fill
}

TEST_F(SkObj_TransvStructTest, ASpanOfThreeSegmentsLeavesItsJointsOpen)
{
  epp(0.0, 6.0);
  SM_Tech_TransvStiffener* stiffener = frame(1.0, 5.0, 300.0);
  SM_Tech_TransvSpan* span = stiffener->spanList().front();
  // The rest of the test depends on the span crossing two segment borders, so a different split
  // stops it here.
  ASSERT_EQ(span->segmentList().size(), 3u);
  // One call makes an item for each of the three segments but returns a single pointer, so the
  // items are collected from the view.
  ASSERT_NE(Factory::createItem(&view, stiffener, span, true), nullptr);
  const auto items = structures();
  ASSERT_EQ(items.size(), 3u);
  std::vector<int> codes;
  for (SkObj_TransvStruct* item : items)
    codes.push_back(item->chainCode());
  // The codes rise along the span. The first segment leaves its far end open, the middle one both
  // ends and the last one its near end.
  EXPECT_EQ(codes, (std::vector<int>{0, 1, 2}));

  // The joint at y = 2 m between the first two segments is not stroked.
  for (SkObj_TransvStruct* item : items) {
    item->updatePoints();
    item->show();
  }
  const QImage image = render(view);
  const int joint = SK2D_Sketch::GeomToPresX(2.0);
  const int bottom = SK2D_Sketch::GeomToPresY(0.0), top = SK2D_Sketch::GeomToPresY(0.3);
  EXPECT_EQ(countColour(image, QRect(joint - 1, top + 5, 3, 20), Qt::black), 0);
  EXPECT_EQ(countColour(image, QRect(SK2D_Sketch::GeomToPresX(1.0) - 1, top + 5, 3, 20), Qt::black), 20);
  // The plate side runs on across the joint: 10 pixels from each of the two neighbouring segments
  // give an unbroken 20.
  EXPECT_EQ(countColour(image, QRect(joint - 10, bottom - 1, 20, 3), Qt::black), 20);
}

TEST_F(SkObj_TransvStructTest, ACircularSegmentCarriesItsTwoArcsAndMiddlePoints)
{
  // A plate length of pi / 2 on a radius of 1 m is a quarter circle, here from (6, 0) up to (7,
  // 1).
  epp(6.0, 6.0 + SM_GeomYZ::Pi / 2.0);
  SM_Tech_TransvStiffener* stiffener = frame(6.0, 6.0 + SM_GeomYZ::Pi / 2.0, 300.0);
  auto* item = dynamic_cast<SkObj_TransvStruct*>(Factory::createItem(&view, stiffener, stiffener->spanList().front(), true));
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->kind(), SkObj_TransvStruct::Circular);
  ASSERT_NE(item->curveParams(), nullptr);
  // Centre (6, 1) on the stiffener's side: the flange runs inside, at 0.7 m.
  EXPECT_NEAR(item->curveParams()->plateDiameter, 2.0, 1e-9);
  EXPECT_NEAR(item->curveParams()->flangeDiameter, 1.4, 1e-9);
  // Angles are in degrees, counted from the +y axis towards +z: 270 is the lowest point of the
  // circle, and a sweep of 90 ends at (7, 1).
  EXPECT_NEAR(item->curveParams()->startAngle, 270.0, 1e-9);
  EXPECT_NEAR(item->curveParams()->sweepAngle, 90.0, 1e-9);
  EXPECT_NEAR(item->curveParams()->centreY, 6.0, 1e-9);
  EXPECT_NEAR(item->curveParams()->centreZ, 1.0, 1e-9);
  // Cosine and sine of 45 degrees, for the middle of each arc. Point 2 is the middle on the flange
  // side, at radius 0.7, and point 5 the middle on the plate side, at radius 1.
  const double r = std::sqrt(0.5);
  expectPoints(*item, {{6.0, 0.0}, {6.0, 0.3}, {6.0 + 0.7 * r, 1.0 - 0.7 * r}, {6.7, 1.0}, {7.0, 1.0}, {6.0 + r, 1.0 - r}});
  EXPECT_EQ(item->chainCode(), SkObj_TransvStruct::AloneNoBracket);

  // Drawn, the plate-side arc passes through its middle point.
  item->updatePoints();
  item->show();
  const QImage image = render(view);
  EXPECT_GT(countColour(image, QRect(SK2D_Sketch::GeomToPresX(6.0 + r) - 2, SK2D_Sketch::GeomToPresY(1.0 - r) - 2, 5, 5), Qt::black), 0);

  // Arc data is accepted only by a circular structure; on a straight one the setter throws.
  EXPECT_EQ(thrownText([&] { SkObj_TransvStruct(&view, "x/1", SkObj_TransvStruct::Straight, 6).setCurveParams(1, 1, 0, 0, 0, 0); }),
            "Invalid SkObj_TransvStruct() object initialization");
}

TEST_F(SkObj_TransvStructTest, AStiffenerWithoutWebIsAPlainLine)
{
  epp(0.0, 2.0);
  // Either condition alone leads to the plain line: the type in the first case, although its web
  // height is 300, and the zero height in the second. Each pass adds a further stiffener to the
  // same panel, and the paths keep the two apart.
  for (const auto& [what, hw, type] : {std::tuple{"type 6", 300.0, SM_Tech::scant_TVariant}, std::tuple{"no web", 0.0, SM_Tech::scant_T}}) {
    SM_Tech_TransvStiffener* stiffener = frame(0.5, 1.5, hw, type);
    SM_Tech_TransvSpan* span = stiffener->spanList().front();
    // The cast also checks the kind of item: a web outline would be a SkObj_TransvStruct and give
    // null here.
    auto* line = dynamic_cast<SkObj_PSM*>(Factory::createItem(&view, stiffener, span, true));
    ASSERT_NE(line, nullptr) << what;
    EXPECT_EQ(line->path().toStdString(), pathOf("SM_Tech_TransvSpan", span)) << what;
    EXPECT_EQ(line->zValue(), 85.0) << what;
    EXPECT_EQ(line->nrmPen(), QPen(Qt::black, 3, Qt::SolidLine)) << what;

    // Identified by the stiffener, it still follows the span's segments.
    auto* byStiffener = dynamic_cast<SkObj_PSM*>(Factory::createItem(&view, stiffener, span, false));
    ASSERT_NE(byStiffener, nullptr) << what;
    EXPECT_EQ(byStiffener->path().toStdString(), pathOf("SM_Tech_TransvStiffener", stiffener)) << what;
    EXPECT_EQ(byStiffener->zValue(), 82.0) << what;
    // The segments are read after updateBoundary, which fills them from the model.
    byStiffener->updateBoundary();
    EXPECT_EQ(byStiffener->segments().size(), 1u) << what;
    EXPECT_EQ(view.registeredItems(pathOf("SM_Tech_TransvStiffener", stiffener)), std::vector<SkObj_Item*>{byStiffener}) << what;
  }
}

TEST_F(SkObj_TransvStructTest, ABracketPathNamesItsStiffenerAndPosition)
{
  epp(0.0, 2.0);
  SM_Tech_TransvStiffener* stiffener = frame(0.5, 1.5, 300.0);
  EXPECT_EQ(Factory::bracketPath(*stiffener, stiffener->myBracket1),
            "SM_Tech_Bracket/0?transv&eq;" + pathOf("SM_Tech_TransvStiffener", stiffener) + ";pos&eq;1");
  // This bracket belongs to no stiffener, so it has no position 1 or 2 to put into a path.
  SM_Tech_Bracket other;
  // Catching by type checks the class of the exception as well as its text. FAIL covers the case
  // in which the call returns normally.
  try {
    Factory::bracketPath(*stiffener, other);
    FAIL() << "no exception";
  } catch (const ML::__mlException<ML::__mlError>& e) {
    EXPECT_EQ(e.text(), "Invalid bracket");
  }
}

TEST_F(SkObj_TransvStructTest, DrawingLeavesTheRegistryAsItWas)
{
  epp(0.0, 2.0);
  SM_Tech_TransvStiffener* stiffener = frame(0.5, 1.5, 300.0);
  brackets(*stiffener, 0.2, 150.0);
  SM_Tech_TransvSpan* span = stiffener->spanList().front();
  // Asking for the segments here fills that cache before the count is taken. Otherwise the objects
  // in it would be counted as if drawing had created them.
  span->segmentList(); // the model's own cache of the span
  const RegistrySize before;
  Factory::createItem(&view, stiffener, span, true);
  Factory::createItem(&view, stiffener, span, false);
  // A RegistrySize records the count when it is constructed, so the fresh one is compared with the
  // one taken before both createItem calls.
  EXPECT_EQ(RegistrySize(), before);
}

TEST_F(SkObj_TransvStructTest, AColourFillsTheWebAndTheBracketsWithAThinOutline)
{
  epp(0.0, 2.0);
  SM_Tech_TransvStiffener* stiffener = frame(0.5, 1.5, 300.0);
  brackets(*stiffener, 0.2, 150.0);
  auto* item = dynamic_cast<SkObj_TransvStruct*>(Factory::createItem(&view, stiffener, stiffener->spanList().front(), true));
  ASSERT_NE(item, nullptr);
  const QColor colour(Qt::darkCyan);
  // The thickness argument, 3 here and 5 for the bracket, does not reach the pen, which stays 1
  // wide on both. The final argument decides whether the item counts as marked.
  item->changeColorsAndThick(&colour, 3, false);
  item->endBracket()->changeColorsAndThick(&colour, 5, true);
  // The web keeps a black outline; the bracket's takes the colour too.
  EXPECT_EQ(item->nrmPen().color(), QColor(Qt::black));
  EXPECT_EQ(item->endBracket()->nrmPen().color(), colour);
  for (SkObj_Item* shape : {static_cast<SkObj_Item*>(item), static_cast<SkObj_Item*>(item->endBracket())}) {
    EXPECT_EQ(shape->nrmPen().width(), 1);
    EXPECT_EQ(shape->nrmBrush(), QBrush(colour, Qt::SolidPattern));
  }
  EXPECT_EQ(item->endBracket()->state(), SkObj_Item::PaintedMarked);

  // The untouched start bracket is seen by its outline alone: its side
  // along the flange is no edge of the web's.
  for (QGraphicsItem* shown : view.items()) {
    if (auto* sketchItem = dynamic_cast<SkObj_Item*>(shown)) {
      sketchItem->updatePoints();
      sketchItem->show();
    }
  }
  const QImage image = render(view);
  // The strip covers y = 0.52 to 0.68 m at z = 0.3, inside the start bracket's foot from 0.5 to
  // 0.7. The web's own outline goes round the bracket there, so the black must come from the
  // bracket.
  EXPECT_GE(countColour(image, QRect(SK2D_Sketch::GeomToPresX(0.52), SK2D_Sketch::GeomToPresY(0.3), 16, 1), Qt::black), 14);
  EXPECT_GT(countColour(image, QRect(SK2D_Sketch::GeomToPresX(1.0), SK2D_Sketch::GeomToPresY(0.2), 5, 5), colour), 20);

  // Disabled: a gray two-pixel edge and no fill.
  item->setEnabled(false);
  const QImage gray = render(view);
  EXPECT_EQ(countColour(gray, QRect(SK2D_Sketch::GeomToPresX(1.0), SK2D_Sketch::GeomToPresY(0.2), 5, 5), colour), 0);
  EXPECT_GE(countColour(gray, QRect(SK2D_Sketch::GeomToPresX(1.0), SK2D_Sketch::GeomToPresY(0.0) - 1, 1, 3), Qt::gray), 2);
}

TEST_F(SkObj_TransvStructTest, AFrameOfNoLengthDrawsNothingAndDividesByNothing)
{
  epp(0.0, 2.0);
  // The stiffener itself keeps a tiny length of 1e-6 m; the zero length is set only on the
  // hand-made span, whose start and end are both 1.0.
  SM_Tech_TransvStiffener* stiffener = frame(1.0, 1.0 + 1e-6, 300.0);
  SM_Tech_TransvSpan span(stiffener, panel->getEppList().front());
  span.myStart_s = 1.0;
  span.myEnd_s = 1.0;
  // Floating-point flags stay set until they are cleared. Clearing them here drops whatever the
  // set-up raised, so the test below sees createItem alone: a division by zero sets one flag and 0
  // / 0 the other.
  std::feclearexcept(FE_ALL_EXCEPT);
  SkObj_Item* item = Factory::createItem(&view, stiffener, &span, true);
  EXPECT_EQ(std::fetestexcept(FE_DIVBYZERO | FE_INVALID), 0);
  // A span of no length gives null and not an empty item, so callers must be ready for a null
  // result.
  EXPECT_EQ(item, nullptr);
  EXPECT_TRUE(structures().empty());
}
