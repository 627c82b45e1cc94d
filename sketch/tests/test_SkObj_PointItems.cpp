/*
 * Checks sketch items that mark a point, a level or an area, in two layers. The first tests call
 * the Outlines functions directly and compare their pixel polygons with corners written out by
 * hand. The later ones place items in a scene, compare many of their polygons with the same
 * functions or with literal corners, and render the scene to probe single pixels inside, on and
 * outside a shape. Their pixel positions rest on the parameters set in SetUp(): pixel x is 100 + y
 * / 0.01 and row is 50 - z / 0.01.
 */
#include "GuiTextException.h"
#include "SkObj_Arrow.h"
#include "SkObj_Cross.h"
#include "SkObj_HighlightArea.h"
#include "SkObj_Label.h"
#include "SkObj_Marker.h"
#include "SkObj_Node.h"
#include "SkObj_PointOutlines.h"
#include "SkObj_WaterLine.h"
#include "SkObj_WeldJoint.h"
#include "SketchTestSupport.h"
#include "__mlException.h"

#include <QGraphicsSimpleTextItem>
#include <QWidget>

namespace Outlines = SkObj_PointOutlines;

class SkObj_PointItemsTest : public SketchTest
{
protected:
  void SetUp() override
  {
    // The base set-up goes first so that the parameters set after it are the ones in force during
    // the test.
    SketchTest::SetUp();
    // 1 cm per pixel; model (0, 0) at pixel (100, 50).
    Access::set(params(0.01, 100, 50, 200, 100));
  }

  // Same 200 x 100 size as given to params(), so that scene coordinates can be read as image
  // pixels.
  QGraphicsScene scene{0, 0, 200, 100};
};

TEST(SkObj_PointOutlines, ArrowHeadsAreAFifthOfTheLengthWithinFourToEight)
{
  // Integer division, then the limits: 39 / 5 = 7, while 10 / 5 = 2 is raised to 4 and 100 / 5 =
  // 20 is cut to 8.
  const std::pair<int, int> cases[] = {{0, 4}, {10, 4}, {20, 4}, {25, 5}, {39, 7}, {40, 8}, {100, 8}};
  for (const auto& [length, head] : cases)
    EXPECT_EQ(Outlines::arrowHead(length), head) << length;
}

TEST(SkObj_PointOutlines, ArrowsRunFromTheirTipOrTailOnTheAnchor)
{
  // The arrow points down the screen, where y grows downwards. With false the tip is at (0, 0) and
  // the tail 20 pixels above; with true the whole shape moves down by its length, which puts the
  // tail on (0, 0). The barbs are half a head length to either side.
  EXPECT_EQ(Outlines::arrow(20, false), polygon({QPoint(0, 0), QPoint(-2, -4), QPoint(0, -20), QPoint(2, -4)}));
  EXPECT_EQ(Outlines::arrow(20, true), polygon({QPoint(0, 20), QPoint(-2, 16), QPoint(0, 0), QPoint(2, 16)}));
  EXPECT_EQ(Outlines::arrow(100, false), polygon({QPoint(0, 0), QPoint(-4, -8), QPoint(0, -100), QPoint(4, -8)}));
}

// With y growing downwards, a counter-clockwise turn by a takes (x, y) to (x cos a + y sin a, y
// cos a - x sin a). At 90 degrees the tail (0, -20) becomes (-20, 0) and the barb (-2, -4) becomes
// (-4, 2).
TEST(SkObj_PointOutlines, RotationTurnsCounterClockwiseOnTheScreenAndRounds)
{
  // A downward arrow turned by 90 degrees points to the right: its tail is
  // to the left of its tip.
  EXPECT_EQ(Outlines::rotated(Outlines::arrow(20, false), 90.0), polygon({QPoint(0, 0), QPoint(-4, 2), QPoint(-20, 0), QPoint(-4, -2)}));
  // (10, 0) turned by 30 degrees: (8.66, -5) to the nearest pixel.
  EXPECT_EQ(Outlines::rotated(polygon({QPoint(10, 0)}), 30.0), polygon({QPoint(9, -5)}));
}

TEST(SkObj_PointOutlines, MarksOfAPoint)
{
  // The cross repeats its first corner at the end, while the squares below are left open; the
  // comparison is corner by corner, so this matters. Its arms are 2 pixels thick and reach 4 from
  // the centre.
  EXPECT_EQ(Outlines::cross(10, 20),
            polygon({QPoint(9, 16), QPoint(9, 19), QPoint(6, 19), QPoint(6, 21), QPoint(9, 21), QPoint(9, 24), QPoint(11, 24),
                     QPoint(11, 21), QPoint(14, 21), QPoint(14, 19), QPoint(11, 19), QPoint(11, 16), QPoint(9, 16)}));
  EXPECT_EQ(Outlines::nodeSquare(10, 20), polygon({QPoint(6, 16), QPoint(14, 16), QPoint(14, 24), QPoint(6, 24)}));
  EXPECT_EQ(Outlines::markerSquare(10, 20), polygon({QPoint(5, 15), QPoint(15, 15), QPoint(15, 25), QPoint(5, 25)}));
  // The apex stays on (0, 0), the point the triangle turns about, so at 180 degrees the base moves
  // from 8 below to 8 above.
  EXPECT_EQ(Outlines::weldJointTriangle(0.0), polygon({QPoint(-8, 8), QPoint(8, 8), QPoint(0, 0)}));
  EXPECT_EQ(Outlines::weldJointTriangle(180.0), polygon({QPoint(8, -8), QPoint(-8, -8), QPoint(0, 0)}));
}

TEST(SkObj_PointOutlines, WaterLineTriangleStandsAtTwoThirdsOfItsLength)
{
  // The corner at two thirds, x 200, lies 3 pixels under the line's row; the two top corners are
  // 12 above it and 8 to either side.
  EXPECT_EQ(Outlines::waterLine(0, 300, 50), polygon({QPoint(0, 50), QPoint(200, 53), QPoint(300, 50), QPoint(208, 38), QPoint(192, 38)}));
  // Integer division: 2 x 10 / 3 = 6.
  EXPECT_EQ(Outlines::waterLine(-5, 5, 0)[1], QPoint(1, 3));
}

TEST(SkObj_PointOutlines, LabelsLieOnTheSideTheirQuadrantNames)
{
  // These are model metres, where z grows upwards: adding H lifts the label above the anchor, and
  // subtracting W moves it to the left.
  const double W = 0.40, H = 0.12; // 40 x 12 pixels at 0.01 m per pixel
  EXPECT_EQ(Outlines::labelTopLeft(1.0, 2.0, W, H, 0), QPointF(1.0, 2.0));
  EXPECT_EQ(Outlines::labelTopLeft(1.0, 2.0, W, H, 1), QPointF(1.0 - W, 2.0));
  EXPECT_EQ(Outlines::labelTopLeft(1.0, 2.0, W, H, 2), QPointF(1.0 - W, 2.0 + H));
  EXPECT_EQ(Outlines::labelTopLeft(1.0, 2.0, W, H, 3), QPointF(1.0, 2.0 + H));
  // A quadrant outside 0 to 3 is treated as 0. It is not wrapped: 7 modulo 4 would be 3 and add H.
  EXPECT_EQ(Outlines::labelTopLeft(1.0, 2.0, W, H, 7), QPointF(1.0, 2.0));
}

TEST_F(SkObj_PointItemsTest, ANegativeArrowIsTheOppositeArrowOfItsLength)
{
  // A negative length is stored as its absolute value with the angle turned by half a circle: -2.0
  // at 30 degrees becomes 2.0 at 210.
  SkObj_Arrow negative(&scene, "a/1", 0, 0.1, 0.2, -2.0, 30.0);
  SkObj_Arrow positive(&scene, "a/2", 0, 0.1, 0.2, 2.0, 210.0);
  EXPECT_DOUBLE_EQ(negative.length(), 2.0);
  EXPECT_DOUBLE_EQ(negative.angle(), 210.0);
  negative.updatePoints();
  positive.updatePoints();
  EXPECT_EQ(negative.points(), positive.points());
  EXPECT_EQ(negative.points()[0], QPoint(110, 30)); // the tip on the anchor

  QString text;
  try {
    // A zero length is refused by the constructor itself; text would stay empty if it were
    // accepted.
    SkObj_Arrow none(&scene, "a/3", 0, 0.0, 0.0, 0.0, 0.0);
  } catch (const GuiTextException& thrown) {
    text = thrown.qtext();
  }
  EXPECT_EQ(text, "Unexpected length for an arrow!");
}

TEST_F(SkObj_PointItemsTest, AnArrowIsDrawnInItsPenAndLightGrayWhenDisabled)
{
  SkObj_Arrow arrow(&scene, "a/1", 0, 0.0, 0.0, 0.4, 0.0); // 40 pixels, tip at (100, 50)
  arrow.setNrmPen(QPen(Qt::blue, 1, Qt::SolidLine));
  arrow.updatePoints();
  arrow.show();
  EXPECT_EQ(arrow.points(), polygon({QPoint(100, 50), QPoint(96, 42), QPoint(100, 10), QPoint(104, 42)}));
  QImage image = render(scene);
  EXPECT_EQ(image.pixelColor(100, 30), QColor(Qt::blue)); // on the shaft
  // Halfway from the tip (100, 50) to the barb's end (96, 42).
  EXPECT_EQ(image.pixelColor(98, 46), QColor(Qt::blue));  // on the left barb
  EXPECT_EQ(image.pixelColor(110, 30), QColor(Qt::white));

  arrow.setEnabled(false);
  image = render(scene);
  EXPECT_EQ(image.pixelColor(100, 30), QColor(Qt::lightGray));
}

TEST_F(SkObj_PointItemsTest, NodeSquareFollowsTheDrawingConvention)
{
  SkObj_Node node(&scene, "SM_Tech_Node/1", 0.5, 0.2); // complete at construction: centre (150, 30)
  EXPECT_EQ(node.points(), Outlines::nodeSquare(150, 30));
  node.setNrmPen(QPen(Qt::black, 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  node.setNrmBrush(QBrush(Qt::lightGray, Qt::SolidPattern));
  node.setHglPen(QPen(Qt::red, 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  node.setHglBrush(QBrush(Qt::red, Qt::SolidPattern));
  node.show();

  QImage image = render(scene);
  EXPECT_EQ(image.pixelColor(150, 30), QColor(Qt::lightGray));
  // The square reaches 4 pixels from its centre, so x 146 is its edge and x 140 is background.
  EXPECT_EQ(image.pixelColor(146, 30), QColor(Qt::black)); // left edge
  EXPECT_EQ(image.pixelColor(140, 30), QColor(Qt::white));

  node.setHighlighted(true);
  image = render(scene);
  EXPECT_EQ(image.pixelColor(150, 30), QColor(Qt::red));

  // Highlighting is taken off first, so that the gray below shows the disabled state alone. It
  // replaces both the pen and the brush colour.
  node.setHighlighted(false);
  node.setEnabled(false);
  image = render(scene);
  EXPECT_EQ(image.pixelColor(150, 30), QColor(Qt::gray));
  EXPECT_EQ(image.pixelColor(146, 30), QColor(Qt::gray));

  // Moved with the zoom: at twice the scale the node sits half as far out.
  Access::set(params(0.02, 100, 50, 200, 100));
  // 0.5 / 0.02 = 25 pixels right of x 100 and 0.2 / 0.02 = 10 above row 50. The node does not
  // follow new parameters until this call.
  node.updatePoints();
  EXPECT_EQ(node.points(), Outlines::nodeSquare(125, 40));
}

TEST_F(SkObj_PointItemsTest, CrossIsAPlusSignAtThePoint)
{
  SkObj_Cross cross(&scene, "c/1", -0.5, 0.0);
  EXPECT_TRUE(cross.points().isEmpty()); // until the first updatePoints
  cross.updatePoints();
  EXPECT_EQ(cross.points(), Outlines::cross(50, 50));
  cross.setNrmPen(QPen(Qt::blue, 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  cross.setNrmBrush(QBrush(Qt::blue, Qt::SolidPattern));
  cross.show();
  QImage image = render(scene);
  EXPECT_EQ(image.pixelColor(50, 50), QColor(Qt::blue));
  EXPECT_EQ(image.pixelColor(50, 53), QColor(Qt::blue));
  // Both offsets are within the 4-pixel reach, but an arm extends only 1 pixel to each side of its
  // axis, so this corner stays empty.
  EXPECT_EQ(image.pixelColor(53, 53), QColor(Qt::white)); // between the arms
  cross.setEnabled(false);
  image = render(scene);
  EXPECT_EQ(image.pixelColor(50, 50), QColor(Qt::gray));
}

TEST_F(SkObj_PointItemsTest, MarkerIsACircleFilledWithItsResultColour)
{
  SkObj_Marker marker(&scene, "m/1", 0.0, 0.0);
  EXPECT_EQ(marker.points(), Outlines::markerSquare(100, 50));
  const QColor green(Qt::green);
  // The colour goes to the brush only; the pen is black and 1 pixel wide whatever is passed.
  marker.changeColorsAndThick(&green, 7, true);
  EXPECT_EQ(marker.nrmPen().color(), QColor(Qt::black));
  EXPECT_EQ(marker.nrmPen().width(), 1); // the thickness given is ignored
  EXPECT_EQ(marker.nrmBrush(), QBrush(green, Qt::SolidPattern));
  EXPECT_EQ(marker.state(), SkObj_Item::PaintedMarked);
  marker.show();
  const QImage image = render(scene);
  EXPECT_EQ(image.pixelColor(100, 50), green);
  EXPECT_EQ(image.pixelColor(95, 50), QColor(Qt::black));
  // 4 pixels off in both directions is about 5.7 from the centre, beyond the radius of 5.
  EXPECT_EQ(image.pixelColor(96, 46), QColor(Qt::white)); // the square's corner is outside the circle
}

TEST_F(SkObj_PointItemsTest, WaterLineIsDrawnInItsColourWhateverItsState)
{
  SkObj_WaterLine waterLine(&scene, "w/1", 0.1, -0.8, 0.7, Qt::darkCyan); // x 20 to 170 at row 40
  // The triangle stands at 20 + 2 x 150 / 3 = 120, with its top at row 40 - 12 = 28, where the
  // image is probed below.
  EXPECT_EQ(waterLine.points(), Outlines::waterLine(20, 170, 40));
  waterLine.show();
  waterLine.setHighlighted(true);
  const QImage image = render(scene);
  EXPECT_EQ(image.pixelColor(60, 40), QColor(Qt::darkCyan));  // on the line
  EXPECT_EQ(image.pixelColor(120, 28), QColor(Qt::darkCyan)); // the triangle's top
  EXPECT_EQ(image.pixelColor(60, 35), QColor(Qt::white));
  // No black anywhere: being highlighted must not bring in another pen.
  EXPECT_EQ(countColour(image, image.rect(), Qt::black), 0);
}

TEST_F(SkObj_PointItemsTest, WaterLineMustNotEndBeforeItStarts)
{
  std::string text;
  try {
    SkObj_WaterLine backwards(&scene, "w/1", 0.0, 1.0, 0.5, Qt::blue);
  } catch (const ML::__mlException<ML::__mlError>& e) {
    text = e.text();
  }
  EXPECT_EQ(text, "Invalid waterline parameters during view building");
  // Equal ends are allowed; only an end before the start is refused.
  EXPECT_NO_THROW(SkObj_WaterLine(&scene, "w/2", 0.0, 1.0, 1.0, Qt::blue));
}

TEST_F(SkObj_PointItemsTest, LabelTextLiesOnItsQuadrantsSideOfTheAnchor)
{
  for (int quadrant = 0; quadrant < 4; ++quadrant) {
    SkObj_Label label(&scene, "SM_Tech_LongStiffener/4", 0.0, 0.0, quadrant, Qt::black);
    label.updateText("L4");
    label.show();
    // Stops the test before the text item is dereferenced.
    ASSERT_TRUE(label.textItem());
    EXPECT_TRUE(label.textItem()->isVisible());
    // The text is a separate item in the scene, so the label's own polygon stays empty and
    // positions are read from the text item.
    EXPECT_TRUE(label.points().isEmpty());
    const QRectF text = label.textItem()->sceneBoundingRect();
    const bool left = quadrant == 1 || quadrant == 2;
    const bool above = quadrant == 2 || quadrant == 3;
    // The text's near corner is on the anchor (100, 50), within a pixel.
    EXPECT_NEAR(left ? text.right() : text.left(), 100.0, 1.5) << quadrant;
    EXPECT_NEAR(above ? text.bottom() : text.top(), 50.0, 1.5) << quadrant;

    const QImage image = render(scene);
    const QRect inner = text.toAlignedRect();
    EXPECT_GT(countColour(image, inner, Qt::black), 0) << quadrant;
    // Equal counts mean that no black pixel lies outside the text's rectangle.
    EXPECT_EQ(countColour(image, image.rect(), Qt::black), countColour(image, inner, Qt::black)) << quadrant;
    label.hide();
    EXPECT_FALSE(label.textItem()->isVisible());
    delete label.textItem(); // the scene's, left behind by the label
  }
}

TEST_F(SkObj_PointItemsTest, HighlightAreaCarriesTheTipOfTheWidgetThatHoldsTheScene)
{
  QWidget holder;
  // The holder is the scene's parent, which is how the area finds the widget for its tip.
  QGraphicsScene held(0, 0, 200, 100, &holder);
  {
    SkObj_HighlightArea area(&held, "SM_Tech_Panel/2");
    EXPECT_EQ(area.tipWidget(), &holder);
    area.setPoints(polygon({QPoint(10, 10), QPoint(50, 10), QPoint(50, 30), QPoint(10, 30)}));
    // Width 0 is Qt's cosmetic pen: one pixel wide under any transform.
    area.setNrmPen(QPen(Qt::blue, 0));
    area.setNrmBrush(QBrush(Qt::lightGray, Qt::SolidPattern));
    area.setTip("Panel 2");
    EXPECT_EQ(holder.toolTip(), "Panel 2");
    area.show();
    // A new QWidget is hidden, so showing the area must have shown its holder as well.
    EXPECT_TRUE(holder.isVisible());
    const QImage image = render(held);
    EXPECT_EQ(image.pixelColor(30, 20), QColor(Qt::lightGray));
    EXPECT_EQ(image.pixelColor(10, 20), QColor(Qt::blue));
    area.hide();
    EXPECT_TRUE(holder.toolTip().isEmpty());
    // hide() has just cleared the tip. Setting it again makes the check after the block depend on
    // the area's destruction.
    area.setTip("again");
  }
  EXPECT_TRUE(holder.toolTip().isEmpty()); // removed when the area goes

  // This scene has no parent widget, so there is nowhere to put a tip and setTip() must cope with
  // that.
  SkObj_HighlightArea orphan(&scene, "x/1");
  EXPECT_EQ(orphan.tipWidget(), nullptr);
  EXPECT_NO_THROW(orphan.setTip("nobody shows it"));
}

TEST_F(SkObj_PointItemsTest, WeldJointTriangleStandsOnTheJoint)
{
  SkObj_WeldJoint joint(&scene, "SM_Tech_WeldJoint/5", 0.3, 0.0, 0.0);
  joint.updatePoints();
  // The joint's place is held in pos() and its triangle is kept relative to it; canvasPolygon()
  // adds the two: (-8, 8) + (130, 50) = (122, 58).
  EXPECT_EQ(joint.pos(), QPointF(130, 50));
  EXPECT_EQ(joint.canvasPolygon(), polygon({QPoint(122, 58), QPoint(138, 58), QPoint(130, 50)}));
  joint.setNrmBrush(QBrush(Qt::gray, Qt::SolidPattern));
  joint.setHglBrush(QBrush(Qt::green, Qt::SolidPattern));
  joint.show();
  QImage image = render(scene);
  EXPECT_EQ(image.pixelColor(130, 56), QColor(Qt::gray));
  // Above the apex, so still background; row 56 lies inside the triangle.
  EXPECT_EQ(image.pixelColor(130, 45), QColor(Qt::white));
  joint.setHighlighted(true);
  image = render(scene);
  EXPECT_EQ(image.pixelColor(130, 56), QColor(Qt::green));
}
