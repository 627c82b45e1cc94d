/*
 * Checks the behaviour that the sketch items share through their base class, and the kind number
 * that each concrete class reports. Most tests put a bare item on a small scene and drive it
 * through its states: ready, highlighted, painted, painted and marked. Highlighting and painting
 * exclude each other, and a reset must bring back the pen and brush held before painting. The
 * geometry tests set a polygon by hand and work in whole pixels. The last two tests build the real
 * item classes, which take model coordinates, so they set the shared sketch parameters first.
 */
#include "SkObj_Arrow.h"
#include "SkObj_Cross.h"
#include "SkObj_Epp.h"
#include "SkObj_HighlightArea.h"
#include "SkObj_Label.h"
#include "SkObj_LongStiff.h"
#include "SkObj_Marker.h"
#include "SkObj_Node.h"
#include "SkObj_PSM.h"
#include "SkObj_Panel.h"
#include "SkObj_Shape.h"
#include "SkObj_Strake.h"
#include "SkObj_UltStrenZone.h"
#include "SkObj_Wall.h"
#include "SkObj_WaterLine.h"
#include "SkObj_WeldJoint.h"
#include "SketchTestSupport.h"

#include <memory>

namespace {
// The base alone, with a polygon set by hand.
class PlainItem : public SkObj_Item
{
public:
  using SkObj_Item::SkObj_Item;
  // Does nothing, so the polygon given to setPoints stays as the test set it and is not worked out
  // again from model coordinates.
  void updatePoints() override {}
};
} // namespace

class SkObj_ItemTest : public SketchTest
{
protected:
  // 200 by 100 pixels, so the last pixel inside is (199, 99), which the canvas test relies on. As
  // a fixture member the scene outlives the items that are local to a test; each of those leaves
  // the scene in its own destructor.
  QGraphicsScene scene{0, 0, 200, 100};
};

TEST_F(SkObj_ItemTest, AnItemMadeOnASceneIsEnabledHiddenAndReady)
{
  PlainItem item(&scene, "SM_Tech_Panel/12");
  EXPECT_EQ(item.scene(), &scene);
  EXPECT_TRUE(item.isEnabled());
  EXPECT_FALSE(item.isVisible());
  EXPECT_TRUE(item.isReady());
  EXPECT_EQ(item.path(), "SM_Tech_Panel/12");
  EXPECT_EQ(item.rtti(), 1002);
  EXPECT_EQ(item.type(), QGraphicsItem::UserType + 1002);
  item.show();
  EXPECT_TRUE(item.isVisible());

  // Without a scene or a path the item is disabled, and its path is empty.
  PlainItem loose;
  EXPECT_FALSE(loose.isEnabled());
  EXPECT_EQ(loose.path(), QString());
}

TEST_F(SkObj_ItemTest, PaintingChangesOnlyTheStateWhenGivenNoColourAndNoThickness)
{
  PlainItem item(&scene, "x/1");
  item.setNrmPen(QPen(Qt::blue, 2));
  // A null colour and a thickness of -1 each mean "leave as it is", so the blue pen of width 2
  // survives and only the state moves. The last argument picks the state: false gives Painted,
  // true gives PaintedMarked.
  item.changeColorsAndThick(nullptr, -1, false);
  EXPECT_EQ(item.state(), SkObj_Item::Painted);
  EXPECT_TRUE(item.isPainted());
  EXPECT_EQ(item.nrmPen(), QPen(Qt::blue, 2));

  const QColor red(Qt::red);
  item.changeColorsAndThick(&red, 5, true);
  EXPECT_EQ(item.state(), SkObj_Item::PaintedMarked);
  EXPECT_EQ(item.nrmPen().color(), red);
  EXPECT_EQ(item.nrmPen().width(), 5);
  EXPECT_EQ(item.nrmBrush().color(), red);
  EXPECT_EQ(item.nrmBrush().style(), Qt::NoBrush); // an unfilled item stays unfilled
}

TEST_F(SkObj_ItemTest, AHighlightedItemCannotBePaintedAndAPaintedOneCannotBeHighlighted)
{
  PlainItem item(&scene, "x/1");
  ASSERT_TRUE(item.setHighlighted(true));
  EXPECT_TRUE(item.isHighlighted());
  const QColor red(Qt::red);
  // The call throws before it touches the item, so the item is still highlighted afterwards.
  EXPECT_EQ(thrownText([&] { item.changeColorsAndThick(&red, 1, false); }),
            "Cannot change color to an highlighted item. Inconsistent state for Pres_Item object!");
  EXPECT_TRUE(item.isHighlighted());
  item.resetColorsAndThick(); // nothing happens to a highlighted item
  EXPECT_TRUE(item.isHighlighted());

  // Taking the highlight off makes the item ready again; without this step the painting below
  // would throw.
  ASSERT_TRUE(item.setHighlighted(false));
  item.changeColorsAndThick(&red, 1, true);
  // The refusal differs by direction: painting a highlighted item throws, while highlighting a
  // painted one returns false and leaves the state alone, including its mark.
  EXPECT_FALSE(item.setHighlighted(true));
  EXPECT_EQ(item.state(), SkObj_Item::PaintedMarked);
}

TEST_F(SkObj_ItemTest, ResetGivesBackThePenAndBrushTheItemWasGiven)
{
  PlainItem item(&scene, "x/1");
  // Dash style, cap and join are all set, because QPen compares them too: a reset that restored
  // colour and width alone would fail.
  const QPen given(Qt::green, 4, Qt::DashLine, Qt::RoundCap, Qt::RoundJoin);
  item.setNrmPen(given);
  item.setNrmBrush(QBrush(Qt::darkGreen, Qt::Dense4Pattern));
  const QColor blue(Qt::blue);
  item.changeColorsAndThick(&blue, 3, false);
  // A pen or brush set while painted is the colour map's, not the item's own.
  item.setNrmBrush(QBrush(Qt::red, Qt::SolidPattern));
  item.resetColorsAndThick();
  EXPECT_TRUE(item.isReady());
  EXPECT_EQ(item.nrmPen(), given);
  EXPECT_EQ(item.nrmBrush(), QBrush(Qt::darkGreen, Qt::Dense4Pattern));
}

TEST_F(SkObj_ItemTest, ResetOfAnItemGivenNoPenIsBlackWidthOneAndNoFill)
{
  PlainItem item(&scene, "x/1");
  const QColor blue(Qt::blue);
  item.changeColorsAndThick(&blue, 3, false);
  item.resetColorsAndThick();
  EXPECT_EQ(item.nrmPen().color(), QColor(Qt::black));
  EXPECT_EQ(item.nrmPen().width(), 1);
  EXPECT_EQ(item.nrmBrush().style(), Qt::NoBrush);
}

TEST_F(SkObj_ItemTest, EnlargedBoundingRectGrowsAThinShapeAcrossIt)
{
  // The margin is shared between two opposite sides: with 6, the vertical line at x 10 becomes a
  // box from x 7 to 13, and the horizontal one at y 10 a box from y 7 to 13. In the quadrilateral
  // the first two points move up by 3 and the last two down by 3, while the last two take the x of
  // the first two, so 21 becomes 20 and 1 becomes 0. The triangle gets its plain bounding
  // rectangle without growth. A zero margin or an empty polygon comes back unchanged.
  struct Case
  {
    const char* what;
    QPolygon points;
    unsigned margin;
    QPolygon expected;
  } cases[] = {
      {"vertical line", polygon({QPoint(10, 0), QPoint(10, 50)}), 6, polygon({QPoint(7, 0), QPoint(13, 0), QPoint(13, 50), QPoint(7, 50)})},
      {"horizontal line", polygon({QPoint(0, 10), QPoint(50, 10)}), 6,
       polygon({QPoint(0, 7), QPoint(50, 7), QPoint(50, 13), QPoint(0, 13)})},
      {"upright quadrilateral", polygon({QPoint(0, 0), QPoint(20, 5), QPoint(21, 30), QPoint(1, 40)}), 6,
       polygon({QPoint(0, -3), QPoint(20, 2), QPoint(20, 33), QPoint(0, 43)})},
      {"wide triangle", polygon({QPoint(0, 0), QPoint(20, 0), QPoint(10, 20)}), 6,
       polygon({QPoint(0, 0), QPoint(20, 0), QPoint(20, 20), QPoint(0, 20)})},
      {"no margin", polygon({QPoint(1, 2), QPoint(3, 4)}), 0, polygon({QPoint(1, 2), QPoint(3, 4)})},
      {"no points", QPolygon(), 6, QPolygon()},
  };
  for (const Case& c : cases)
    EXPECT_EQ(SkObj_Item::enlargedBoundingRect(c.points, c.margin), c.expected) << c.what;
}

TEST_F(SkObj_ItemTest, SmallBoundingRectNeedsBothSidesBelowTheLimit)
{
  // The bounding rectangle of integer points counts both end pixels, so x from 0 to 2 is 3 wide
  // and y from 0 to 19 is 20 high. With limit 5 the width passes but the height does not.
  const QPolygon threeByTwenty({QPoint(0, 0), QPoint(2, 0), QPoint(2, 19), QPoint(0, 19)});
  EXPECT_FALSE(SkObj_Item::isSmallBoundingRect(threeByTwenty, 5));
  EXPECT_TRUE(SkObj_Item::isSmallBoundingRect(threeByTwenty, 21));
  EXPECT_FALSE(SkObj_Item::isSmallBoundingRect(threeByTwenty, 20)); // 20 high is not below 20
  // An empty polygon has no size to compare, so it is an error and not a small shape.
  EXPECT_EQ(thrownText([] { SkObj_Item::isSmallBoundingRect(QPolygon(), 5); }),
            "Unexpected empty QPointArray during click area dimension test");
}

TEST_F(SkObj_ItemTest, AnItemIsOnTheCanvasWhenEveryPointIsInside)
{
  PlainItem item(&scene, "x/1");
  EXPECT_TRUE(item.isOnCanvas()); // no points
  item.setPoints(polygon({QPoint(0, 0), QPoint(199, 99)}));
  EXPECT_TRUE(item.isOnCanvas());
  item.setPoints(polygon({QPoint(0, 0), QPoint(200, 99)}));
  EXPECT_FALSE(item.isOnCanvas());
  item.setPoints(polygon({QPoint(5, 5)}));
  // The item's position counts as well as its polygon: y 5 moved by -6 ends at -1, just above the
  // scene.
  item.setPos(0, -6);
  EXPECT_FALSE(item.isOnCanvas());
}

TEST_F(SkObj_ItemTest, AreaPointsArePostedOneMessageEach)
{
  PlainItem item(&scene, "x/1");
  // The messages follow the order of the polygon and give its coordinates as they are, so the
  // point above the scene is posted too.
  item.setPoints(polygon({QPoint(3, -4), QPoint(10, 20)}));
  item.printAreaPoints();
  EXPECT_EQ(posted(ML_MSG_INFO), (std::vector<std::string>{"Area points [3; -4]", "Area points [10; 20]"}));
}

TEST_F(SkObj_ItemTest, HitTestsGoByTheItemsPolygon)
{
  PlainItem item(&scene, "x/1");
  item.setPoints(polygon({QPoint(10, 10), QPoint(60, 10), QPoint(60, 40), QPoint(10, 40)}));
  // Items start hidden, and a scene lookup by position finds visible items only, so without this
  // call the first lookup would come back empty.
  item.show();
  EXPECT_EQ(scene.items(QPointF(30, 20)), QList<QGraphicsItem*>{&item});
  EXPECT_TRUE(scene.items(QPointF(70, 20)).isEmpty());
}

TEST_F(SkObj_ItemTest, EveryItemClassHasItsKindNumber)
{
  Access::set(params(0.01, 100, 50));
  const std::string p = "x/1";
  // The list owns the items although they also sit on the scene. It is destroyed before the scene,
  // and each item takes itself off on the way, so nothing is deleted twice.
  std::vector<std::pair<std::unique_ptr<SkObj_Item>, int>> items;
  // Kind numbers are not unique to a class. The pressure arrow shares 1003 with the plain arrow,
  // the four stiffener profiles share 1012, and the highlight area, polyline and line keep the
  // base number 1002. Code that must tell these apart needs a dynamic_cast.
  items.emplace_back(std::make_unique<SkObj_Arrow>(&scene, p, 0, 0.0, 0.0, 1.0, 0.0), 1003);
  items.emplace_back(std::make_unique<SkObj_PressArrow>(&scene, p, 0, 0.0, 0.0, 1.0, 0.0, PressDescr()), 1003);
  items.emplace_back(std::make_unique<SkObj_Cross>(&scene, p, 0.0, 0.0), 1017);
  items.emplace_back(std::make_unique<SkObj_Marker>(&scene, p, 0.0, 0.0), 1016);
  items.emplace_back(std::make_unique<SkObj_Node>(&scene, p, 0.0, 0.0), 1008);
  items.emplace_back(std::make_unique<SkObj_Label>(&scene, p, 0.0, 0.0, 0, Qt::black), 1020);
  items.emplace_back(std::make_unique<SkObj_HighlightArea>(&scene, p), 1002);
  items.emplace_back(std::make_unique<SkObj_WaterLine>(&scene, p, 1.0, -1.0, 1.0, Qt::blue), 1018);
  items.emplace_back(std::make_unique<SkObj_Polyline>(&scene, p, 0.0, 0.0, 1.0, 0.0), 1002);
  items.emplace_back(std::make_unique<SkObj_Line>(&scene, p, 0.0, 0.0, 1.0, 0.0), 1002);
  items.emplace_back(std::make_unique<SkObj_Wall>(&scene, p, 0.0, 0.0, 1.0, 0.0), 1007);
  items.emplace_back(std::make_unique<SkObj_Panel>(&scene, p, 0.0, 0.0, 1.0, 0.0), 1006);
  items.emplace_back(std::make_unique<SkObj_Epp>(&scene, p, 0.0, 0.0, 1.0, 0.0), 1011);
  items.emplace_back(std::make_unique<SkObj_Strake>(&scene, p, 0.0, 0.0, 1.0, 0.0), 1010);
  items.emplace_back(std::make_unique<SkObj_PSM>(&scene, p, 0.0, 0.0, 1.0, 0.0), 1014);
  items.emplace_back(std::make_unique<SkObj_UltStrenZone>(&scene, p, 0.0, 0.0, 1.0, 0.0), 1019);
  items.emplace_back(std::make_unique<SkObj_Compartment>(&scene, p), 1004);
  items.emplace_back(std::make_unique<SkObj_SeaAndAir>(&scene, p), 1005);
  items.emplace_back(std::make_unique<SkObj_WeldJoint>(&scene, p, 0.0, 0.0, 0.0), 1009);
  items.emplace_back(std::make_unique<SkObj_I>(&scene, p, 0.0, 0.0, 0.0, 100.0, 10.0), 1012);
  items.emplace_back(std::make_unique<SkObj_Bulb>(&scene, p, 0.0, 0.0, 0.0, 100.0, 10.0, false, false), 1012);
  items.emplace_back(std::make_unique<SkObj_L>(&scene, p, 0.0, 0.0, 0.0, 100.0, 10.0, 50.0, 10.0, false, false), 1012);
  items.emplace_back(std::make_unique<SkObj_T>(&scene, p, 0.0, 0.0, 0.0, 100.0, 10.0, 50.0, 10.0), 1012);
  for (const auto& [item, rtti] : items) {
    EXPECT_EQ(item->rtti(), rtti) << typeid(*item).name();
    EXPECT_GE(item->rtti(), SkObj_Item::FirstRtti);
    EXPECT_LE(item->rtti(), SkObj_Item::LastRtti);
  }
  // A pressure description is not an item, yet it has a number of its own, different from the 1003
  // of the arrow that carries it.
  EXPECT_EQ(PressDescr().rtti(), 1015);
}

TEST_F(SkObj_ItemTest, PressureDescriptionsCompareEveryField)
{
  const PressDescr defaults(nullptr, SM_Tech::lco_None, SM_Tech::lca_None, SM_Tech::PressureType_None, 1.0, false);
  EXPECT_TRUE(defaults.isNull());
  // The factor alone makes the difference: 2.0 in place of 1.0 is enough for the description to be
  // neither null nor equal to the default one.
  const PressDescr scaled(nullptr, SM_Tech::lco_None, SM_Tech::lca_None, SM_Tech::PressureType_None, 2.0, false);
  EXPECT_FALSE(scaled.isNull());
  EXPECT_NE(scaled, defaults); // differing only in the factor

  const PressDescr shown(nullptr, SM_Tech::lco_FL_H, SM_Tech::lca_H1, SM_Tech::PressureType_Total, 1.0, true);
  Access::set(params(0.01, 100, 50));
  SkObj_PressArrow arrow(&scene, "SM_Tech_Epp/3", 0, 0.0, 0.0, 1.0, 0.0, shown);
  EXPECT_EQ(arrow.description(), shown);
}
