/*
 * Checks closed shapes whose corners are kept in model coordinates and turned into pixels by
 * updatePoints, and how the compartment and the sea-and-air space paint them. Changing the model
 * points and redrawing are separate steps, except in addPoint, which does both. The painting tests
 * render the scene and read single pixels, so each sets the points, updates and shows the shape
 * first. A last test calls paint directly on a polyline that was never shown.
 */
#include "SkObj_Polyline.h"
#include "SkObj_Shape.h"
#include "SketchTestSupport.h"

#include <QGraphicsRectItem>

class SkObj_ShapeTest : public SketchTest
{
protected:
  void SetUp() override
  {
    SketchTest::SetUp();
    Access::set(params(0.01, 100, 50, 200, 100)); // (0, 0) at pixel (100, 50)
  }

  // A square of 1 m on the model origin's upper right.
  static std::vector<SM_GeomYZ_Point> square() { return {{0.0, 0.0}, {0.6, 0.0}, {0.6, 0.4}, {0.0, 0.4}}; }

  QGraphicsScene scene{0, 0, 200, 100};
};

TEST_F(SkObj_ShapeTest, PointsAreSetAddedAndReplacedInModelCoordinates)
{
  SkObj_Compartment shape(&scene, "SM_Tech_Compartment/1");
  EXPECT_EQ(shape.addPoint(0.0, 0.0), 1);
  EXPECT_EQ(shape.points(), polygon({QPoint(100, 50)})); // addPoint redraws

  shape.replacePoints(square());
  EXPECT_EQ(shape.modelPoints().size(), 4u);
  EXPECT_EQ(shape.points(), polygon({QPoint(100, 50)})); // not yet redrawn
  // Indices start at 0, so this moves the last corner: (-0.2, 0.4) becomes pixel (100 - 20, 50 -
  // 40) = (80, 10).
  shape.setPoint(3, -0.2, 0.4);
  shape.updatePoints();
  EXPECT_EQ(shape.points(), polygon({QPoint(100, 50), QPoint(160, 50), QPoint(160, 10), QPoint(80, 10)}));

  shape.appendPoints({{-0.2, 0.1}});
  EXPECT_EQ(shape.modelPoints().size(), 5u);
  // With five points the valid indices are 0 to 4. An index past the end gives the same exception
  // text as a shape without points.
  EXPECT_EQ(thrownText([&] { shape.setPoint(5, 0.0, 0.0); }),
            "Unexpected empty vector of points for this shape! Cannot put the point requested.");
  SkObj_SeaAndAir empty(&scene, "SM_Tech_SeaAndAirComp/0");
  EXPECT_EQ(thrownText([&] { empty.setPoint(0, 0.0, 0.0); }),
            "Unexpected empty vector of points for this shape! Cannot put the point requested.");
}

TEST_F(SkObj_ShapeTest, AnOffsetShiftsEveryPoint)
{
  // The offset is in model metres, and z points up while pixel rows count down: 0.1 moves the
  // shape 10 pixels right and -0.2 moves it 20 pixels down.
  SkObj_Shape shifted(&scene, "x/1", 0.1, -0.2);
  shifted.replacePoints(square());
  shifted.updatePoints();
  EXPECT_EQ(shifted.points(), polygon({QPoint(110, 70), QPoint(170, 70), QPoint(170, 30), QPoint(110, 30)}));
}

TEST_F(SkObj_ShapeTest, CompanionsFollowTheShapesVisibilityAndLevel)
{
  SkObj_Compartment shape(&scene, "SM_Tech_Compartment/1");
  // The companion belongs to the scene through addItem; the shape's list only makes it follow
  // along.
  auto* companion = new QGraphicsRectItem(0, 0, 5, 5);
  scene.addItem(companion);
  shape.companions().append(companion);
  shape.setZ(10.0);
  EXPECT_EQ(companion->zValue(), 10.0);
  EXPECT_EQ(shape.zValue(), 10.0);
  shape.hide();
  EXPECT_FALSE(companion->isVisible());
  shape.show();
  EXPECT_TRUE(companion->isVisible());
  EXPECT_TRUE(shape.isVisible());
}

TEST_F(SkObj_ShapeTest, ACompartmentIsFilledWithItsBrushInsideAWideYellowEdge)
{
  SkObj_Compartment shape(&scene, "SM_Tech_Compartment/1");
  shape.replacePoints(square());
  shape.updatePoints();
  shape.setNrmBrush(QBrush(Qt::darkGreen, Qt::SolidPattern));
  shape.setHglBrush(QBrush(Qt::green, Qt::SolidPattern));
  shape.show();
  // The left edge is at x 100 and the shape spans y 10 to 50, so (130, 30) is at least 20 pixels
  // from every side, clear of the wide edge.
  QImage image = render(scene);
  EXPECT_EQ(image.pixelColor(130, 30), QColor(Qt::darkGreen));
  // The edge is 12 pixels wide, 6 of them inside the outline.
  EXPECT_EQ(countColour(image, QRect(101, 30, 4, 1), Qt::yellow), 4);
  EXPECT_EQ(countColour(image, QRect(95, 30, 4, 1), Qt::yellow), 4);
  EXPECT_EQ(image.pixelColor(90, 30), QColor(Qt::white));

  shape.setHighlighted(true);
  image = render(scene);
  EXPECT_EQ(image.pixelColor(130, 30), QColor(Qt::green));

  // Disabled, it keeps its normal brush.
  shape.setHighlighted(false);
  // Neither the fill nor the yellow edge turns gray when the shape is disabled.
  shape.setEnabled(false);
  image = render(scene);
  EXPECT_EQ(image.pixelColor(130, 30), QColor(Qt::darkGreen));
  EXPECT_EQ(image.pixelColor(101, 30), QColor(Qt::yellow));
}

TEST_F(SkObj_ShapeTest, TheSeaAndAirSpaceIsOnlyOutlinedInGreen)
{
  SkObj_SeaAndAir shape(&scene, "SM_Tech_SeaAndAirComp/0");
  shape.replacePoints(square());
  shape.updatePoints();
  // Red appears nowhere else in this scene, so a single red pixel in the count below would show
  // that the brush was used.
  shape.setNrmBrush(QBrush(Qt::red, Qt::SolidPattern)); // not used
  shape.show();
  const QImage image = render(scene);
  EXPECT_EQ(countColour(image, QRect(97, 30, 6, 1), Qt::green), 6); // 8 wide across the edge
  EXPECT_EQ(image.pixelColor(130, 30), QColor(Qt::white));
  EXPECT_EQ(countColour(image, image.rect(), Qt::red), 0);
}

TEST_F(SkObj_ShapeTest, AHiddenPolylineThatIsAskedToDrawOnlySaysSo)
{
  SkObj_Polyline hidden(&scene, "SM_Tech_Panel/1", 0, 0, 1, 0);
  hidden.addLine(0, 0, 1, 0, 0.5, false, {{0, 0.1}, {1, 0.1}, {1, -0.1}, {0, -0.1}}, -1);
  hidden.updatePoints();
  QImage image(200, 100, QImage::Format_ARGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  // A scene does not paint hidden items, so this case can be reached only by calling paint
  // directly. The call posts one message and leaves all 20000 pixels white.
  hidden.paint(&painter, nullptr, nullptr);
  painter.end();
  EXPECT_EQ(posted(ML_MSG_INFO), std::vector<std::string>{"SkObj_Polyline::drawShape() of hidden item has been called!"});
  EXPECT_EQ(countColour(image, image.rect(), Qt::white), 200 * 100);
}
