// The item factory on the small hand-built section: the item class, model
// coordinates, pens, brushes, Z level and registration of every kind of
// object, the stiffener labels, compartment contours, zones, the frame of
// axes and water lines, and the pressure arrows.

#include "OutlineSection.h"
#include "PressDescr.h"
#include "SK2D_AbstractViewBldr.h"
#include "SK2D_View.h"
#include "SM_GeomYZ.h"
#include "SM_Tech_LongStiffener.h"
#include "SkObj_Arrow.h"
#include "SkObj_Cross.h"
#include "SkObj_Epp.h"
#include "SkObj_HighlightArea.h"
#include "SkObj_ItemFactory.h"
#include "SkObj_Label.h"
#include "SkObj_LongStiff.h"
#include "SkObj_Marker.h"
#include "SkObj_Node.h"
#include "SkObj_Panel.h"
#include "SkObj_Shape.h"
#include "SkObj_Strake.h"
#include "SkObj_UltStrenZone.h"
#include "SkObj_Wall.h"
#include "SkObj_WaterLine.h"
#include "SkObj_WeldJoint.h"
#include "__mlException.h"

#include <QGraphicsSimpleTextItem>
#include <cmath>
#include <functional>

using Factory = SkObj_ItemFactory;

namespace {
// Pens are compared whole, cap and join included. A QPen built from colour, width and style alone
// has a square cap and a bevel join, so it equals neither this pen nor the one from square(), and
// the expected values below must use the matching form.
QPen round(const QColor& colour, int width)
{
  return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}
QPen square(const QColor& colour, int width)
{
  return QPen(colour, width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
}

// A compartment whose contour is given directly, in any order.
class ContourCompartment : public SM_Tech_Compartment
{
public:
  // Holds pointers to segments that are locals of the test, so those must live until createItem
  // has returned. A null entry is allowed and is used below for broken contours.
  SegmentList contour;
  const SegmentList& segmentList() override { return contour; }
};
} // namespace

// Adds a view to the section that the base fixture builds. The view keeps a register of items by
// path, and the plain scene of the base does not, so the tests run the factory on both to show the
// difference. The section's panel runs from (0, 0) to (7, 1) in model coordinates, and many
// expected values below come from those ends.
class SkObj_ItemFactoryTest : public OutlineSection
{
protected:
  // Makes a stiffener tied to the plating at s, with the same dimensions for each type, so that
  // the type and the side are what vary. The first call in a test also makes the group and hangs
  // it on the panel; later calls find group set and add to it, so the panel gets one group however
  // many stiffeners are made.
  SM_Tech_LongStiffener* stiffener(double s, SM_Tech::scantlingType_e type, bool side)
  {
    SM_Tech_LongStiffener* made = SM::createObj(SM_Tech_LongStiffener());
    made->tie().setPoint(pointAt(s));
    made->myScantling = SM_Tech_Scantling(false, type, SM_Tech::bulb_None, 200, 10, 90, 12);
    made->myIsOnLeftSide = side;
    if (!group) {
      group = SM::createObj(SM_Tech_LongStiffGroup());
      panel->addLongStiffGroup(group);
    }
    group->addLongStiffener(made);
    return made;
  }

  // Gives null both for an item of another class and for a null item, so one null check covers a
  // failed creation and a wrong class.
  template <class T> static T* as(SkObj_Item* item) { return dynamic_cast<T*>(item); }

  // Must stay before view, which is given its address: members are constructed in this order and
  // destroyed in reverse, so the builder is there for the whole life of the view.
  NoItems builder;
  SK2D_View view{nullptr, 900, 300, &builder, "factory view"};
  SM_Tech_LongStiffGroup* group = nullptr;
};

TEST(SkObj_ItemFactoryLevels, TheTableHoldsItsEndsBeyondItsRange)
{
  // An index below the table gives the same level as entry 0, here -10 for -1, and one far above
  // it gives the last level, here 300 for 100. Different indices may share a level, as 15, 16 and
  // 17 share 95.
  const std::pair<int, double> cases[] = {{-1, -10.0}, {0, -10.0},  {4, 30.0},   {12, 85.0},  {15, 95.0},  {16, 95.0},
                                          {17, 95.0},  {21, 200.0}, {22, 300.0}, {23, 300.0}, {100, 300.0}};
  for (const auto& [index, z] : cases)
    EXPECT_EQ(Factory::default_Z_level(index), z) << index;
}

TEST_F(SkObj_ItemFactoryTest, EachModelObjectGetsItsItemPensAndLevelAndIsRegistered)
{
  SM_Tech_Strake* plate = strake(0.0, 4.0);
  SM_Tech_Epp* field = epp(2.0, 4.0);
  struct Case
  {
    const char* what;
    // A function and not a ready item, so that each object is drawn inside the loop, just before
    // its checks, and the flat bar's stiffener does not exist until its row is reached.
    std::function<SkObj_Item*()> make;
    std::string path;
    int rtti;
    double z;
    // The weld joint and the flat bar have the same pen in both columns, so their highlight shows
    // in the brush alone: gray to green and black to orange. The wall's normal pen has width 0,
    // which Qt draws one pixel wide at any scale.
    QPen normalPen, highlightPen;
    QBrush normalBrush, highlightBrush;
  } cases[] = {
      {"node", [&] { return Factory::createItem(&view, walls[1]->n1()); }, pathOf("SM_Tech_Node", walls[1]->n1()), 1008, 40.0,
       square(Qt::black, 1), square(Qt::red, 1), QBrush(Qt::lightGray, Qt::SolidPattern), QBrush(Qt::red, Qt::SolidPattern)},
      {"wall", [&] { return Factory::createItem(&view, walls[0]); }, pathOf("SM_Tech_Wall", walls[0]), 1007, 35.0,
       QPen(Qt::black, 0, Qt::SolidLine), round(Qt::red, 3), QBrush(Qt::NoBrush), QBrush()},
      {"panel", [&] { return Factory::createItem(&view, panel); }, pathOf("SM_Tech_Panel", panel), 1006, 30.0, round(Qt::black, 1),
       round(Qt::red, 3), QBrush(), QBrush()},
      {"strake", [&] { return Factory::createItem(&view, plate); }, pathOf("SM_Tech_Strake", plate), 1010, 60.0, round(Qt::black, 3),
       round(Orange, 3), QBrush(), QBrush()},
      {"weld joint", [&] { return Factory::createItem(&view, plate->WJ2(), panel); }, pathOf("SM_Tech_WeldJoint", plate->WJ2()), 1009, 50.0,
       round(Qt::darkRed, 1), round(Qt::darkRed, 1), QBrush(Qt::gray, Qt::SolidPattern), QBrush(Qt::green, Qt::SolidPattern)},
      {"plate panel", [&] { return Factory::createItem(&view, field); }, pathOf("SM_Tech_Epp", field), 1011, 70.0, round(Qt::darkGreen, 1),
       round(Qt::red, 3), QBrush(), QBrush()},
      {"flat bar", [&] { return Factory::createItem(&view, stiffener(1.0, SM_Tech::scant_Flat, true), false); }, "", 1012, 80.0,
       QPen(Qt::black, 0), QPen(Qt::black, 0), QBrush(Qt::black, Qt::SolidPattern), QBrush(Orange, Qt::SolidPattern)},
  };
  for (const Case& c : cases) {
    SkObj_Item* item = c.make();
    ASSERT_NE(item, nullptr) << c.what;
    EXPECT_EQ(item->rtti(), c.rtti) << c.what;
    EXPECT_EQ(item->zValue(), c.z) << c.what;
    EXPECT_EQ(item->nrmPen(), c.normalPen) << c.what;
    EXPECT_EQ(item->hglPen(), c.highlightPen) << c.what;
    EXPECT_EQ(item->nrmBrush(), c.normalBrush) << c.what;
    EXPECT_EQ(item->hglBrush(), c.highlightBrush) << c.what;
    const std::string path = item->path().toStdString();
    // The flat bar's row leaves the path empty because its stiffener is made within the row's own
    // call, after the table was filled. Its path is still used below to look the item up in the
    // register.
    if (!c.path.empty()) {
      EXPECT_EQ(path, c.path) << c.what;
    }
    // Exactly one item under the path: a second registration, or one under another object's path,
    // would fail here.
    EXPECT_EQ(view.registeredItems(path), std::vector<SkObj_Item*>{item}) << c.what;
    EXPECT_EQ(item->scene(), &view) << c.what;
    EXPECT_TRUE(item->isEnabled()) << c.what;
  }
}

TEST_F(SkObj_ItemFactoryTest, OnAPlainSceneItemsAreMadeButNeitherRegisteredNorReturned)
{
  // Null does not mean that nothing was made. The panel and the node are both on the scene, which
  // owns them, so the count of 2 is how the test sees them.
  EXPECT_EQ(Factory::createItem(&scene, panel), nullptr);
  EXPECT_EQ(Factory::createItem(&scene, walls[0]->n1()), nullptr);
  EXPECT_EQ(scene.items().size(), 2);
  // A stiffener is not even made there.
  EXPECT_EQ(Factory::createItem(&scene, stiffener(1.0, SM_Tech::scant_Flat, true), true), nullptr);
  EXPECT_EQ(scene.items().size(), 2);
  // Null arguments make nothing.
  EXPECT_EQ(Factory::createItem(nullptr, panel), nullptr);
  // The cast picks the overload; a bare nullptr would fit several object types and not compile.
  EXPECT_EQ(Factory::createItem(&view, static_cast<SM_Tech_Panel*>(nullptr)), nullptr);
  EXPECT_EQ(Factory::createItem(&view, static_cast<SM_Tech_WeldJoint*>(nullptr), panel), nullptr);
  // The count is taken on the view to show that the calls with a null object left nothing behind
  // there.
  EXPECT_EQ(view.items().size(), 0);
}

TEST_F(SkObj_ItemFactoryTest, AnArcWallIsGivenTheChordBetweenItsEnds)
{
  auto* wall = as<SkObj_Wall>(Factory::createItem(&view, walls[3]));
  ASSERT_NE(wall, nullptr);
  // The item keeps only the two ends, here (6, 0) and (7, 1), and nothing of the bulge between
  // them.
  EXPECT_EQ(std::vector<double>({wall->y1, wall->z1, wall->y2, wall->z2}), std::vector<double>({6.0, 0.0, 7.0, 1.0}));
  auto* outline = as<SkObj_Panel>(Factory::createItem(&view, panel));
  // The panel likewise gets the start of its first wall and the end of its last, whatever lies
  // between.
  EXPECT_EQ(std::vector<double>({outline->y1, outline->z1, outline->y2, outline->z2}), std::vector<double>({0.0, 0.0, 7.0, 1.0}));
}

TEST(SkObj_ItemFactoryAngles, WeldJointsTurnWithThePanelAndTheSide)
{
  // A negative y adds half a turn, and the result is then brought into one full turn: 30 at y -1
  // gives 210, and 200 at y -1 gives 380, which becomes 20. A negative angle gains 360, so -30
  // becomes 330. A y of exactly 0 counts with the positive side, and 360 stays 360 and is not
  // folded to 0.
  struct Case
  {
    double panelAngle, y, expected;
  } cases[] = {{30.0, -1.0, 210.0}, {-30.0, 1.0, 330.0}, {-30.0, 0.0, 330.0}, {360.0, 1.0, 360.0}, {200.0, -1.0, 20.0}, {0.0, 5.0, 0.0}};
  for (const Case& c : cases)
    EXPECT_DOUBLE_EQ(Factory::weldJointAngle(c.panelAngle, c.y), c.expected) << c.panelAngle << " at y " << c.y;
}

TEST(SkObj_ItemFactoryAngles, LabelsArePlacedByTheTangentAndTheSide)
{
  // Angles count from 0 up to, but not including, a full turn; -0.3 and exactly two Pi give -1 for
  // both sides. Half a turn swaps the two sides: 0.3 gives 0 and 2, and Pi + 0.3 gives 2 and 0.
  // The exact horizontals are cases of their own: 0 gives 0 and 3, where 0.3 gives 0 and 2.
  struct Case
  {
    double a;
    int sideTrue, sideFalse;
  } cases[] = {{0.0, 0, 3},      {SM_GeomYZ::Pi, 3, 0},           {SM_GeomYZ::Pi / 2, 0, 2},       {3 * SM_GeomYZ::Pi / 2, 2, 0}, {0.3, 0, 2},
               {SM_GeomYZ::Pi + 0.3, 2, 0}, {2 * SM_GeomYZ::Pi - 0.3, 1, 3}, {SM_GeomYZ::Pi / 2 + 0.3, 3, 1}, {-0.3, -1, -1},     {2 * SM_GeomYZ::Pi, -1, -1}};
  for (const Case& c : cases) {
    EXPECT_EQ(Factory::labelQuadrant(c.a, true), c.sideTrue) << c.a;
    EXPECT_EQ(Factory::labelQuadrant(c.a, false), c.sideFalse) << c.a;
  }
}

TEST_F(SkObj_ItemFactoryTest, StiffenersGetTheirProfileAndALabelFivePixelsOffThePlating)
{
  struct Case
  {
    SM_Tech::scantlingType_e type;
    const char* className;
  } cases[] = {{SM_Tech::scant_Flat, "SkObj_I"},
               {SM_Tech::scant_Bulb, "SkObj_Bulb"},
               {SM_Tech::scant_Angle, "SkObj_L"},
               {SM_Tech::scant_T, "SkObj_T"}};
  for (const Case& c : cases) {
    SkObj_Item* item = Factory::createItem(&view, stiffener(1.0, c.type, true), false);
    ASSERT_NE(item, nullptr) << c.className;
    // Pairs each type with its own class, since the four profiles report the same kind number and
    // rtti() could not tell a wrong one.
    const bool right = (c.type == SM_Tech::scant_Flat && as<SkObj_I>(item)) || (c.type == SM_Tech::scant_Bulb && as<SkObj_Bulb>(item)) ||
                       (c.type == SM_Tech::scant_Angle && as<SkObj_L>(item)) || (c.type == SM_Tech::scant_T && as<SkObj_T>(item));
    EXPECT_TRUE(right) << c.className;
  }

  // On the base line (tangent 0), 5 pixels of 1 cm off the plating, on the
  // side away from the stiffener: below for one on the left side, above
  // for one on the right.
  for (const bool side : {true, false}) {
    QGraphicsScene* canvas = &view;
    // The view already holds the four profiles from above and, on the second pass, the items of
    // the first, so only the growth can be checked.
    const int before = canvas->items().size();
    SkObj_Item* item = Factory::createItem(&view, stiffener(3.0, SM_Tech::scant_Flat, side), true);
    ASSERT_NE(item, nullptr);
    SkObj_Label* label = nullptr;
    // The label carries the path of its stiffener, which also keeps the label of the first pass
    // from being taken for that of the second.
    for (QGraphicsItem* made : canvas->items())
      if (auto* found = dynamic_cast<SkObj_Label*>(made); found && found->path() == item->path())
        label = found;
    ASSERT_NE(label, nullptr) << side;
    EXPECT_EQ(canvas->items().size(), before + 3); // the profile, the label and its text
    EXPECT_EQ(label->quadrant(), side ? 0 : 3);
    // The label starts with no text, and its place can be checked only after a text has been set.
    EXPECT_EQ(label->textItem()->text(), "");
    EXPECT_EQ(view.registeredItems(item->path().toStdString()), std::vector<SkObj_Item*>{item}); // the label is not registered
    // The text right of the label point (3.00, -+0.05) m, below it or above.
    label->updateText("12");
    const QPointF corner = label->textItem()->pos();
    EXPECT_NEAR(corner.x(), SK2D_Sketch::GeomToPresX(3.0), 1.0);
    // Quadrant 0 hangs the text from its top left corner, so pos() itself lies at the label point.
    // Quadrant 3 stands it on its bottom left corner, so the height is added first. Five pixels of
    // 0.01 m give the 0.05 in both.
    if (side) {
      EXPECT_NEAR(corner.y(), SK2D_Sketch::GeomToPresY(-0.05), 1.0);
    } else {
      EXPECT_NEAR(corner.y() + label->textItem()->boundingRect().height(), SK2D_Sketch::GeomToPresY(0.05), 1.0);
    }
  }
}

TEST_F(SkObj_ItemFactoryTest, AStiffenerOfAnotherProfileIsNotDrawn)
{
  for (SM_Tech::scantlingType_e type : {SM_Tech::scant_None, SM_Tech::scant_NoProfile, SM_Tech::scant_TVariant, SM_Tech::scant_Flanged}) {
    // Without clearing, the messages of earlier types would still be in the history and the
    // comparison with a single message would fail from the second pass on.
    ML_Tracklog::GetInstance()->ClearHistory();
    SM_Tech_LongStiffener* odd = stiffener(1.5, type, true);
    EXPECT_EQ(Factory::createItem(&view, odd, true), nullptr) << type;
    EXPECT_EQ(posted(ML_MSG_ERROR), std::vector<std::string>{"Unexpected scantling type for stiffener: id " + std::to_string(odd->Id())})
        << type;
  }
  // A label was asked for each time, yet none was made: the factory gives up on the type before it
  // puts anything on the view.
  EXPECT_EQ(view.items().size(), 0);
}

TEST_F(SkObj_ItemFactoryTest, AStiffenerOffItsWallsHasItsProfileButNoLabel)
{
  SM_Tech_LongStiffener* off = stiffener(1.0, SM_Tech::scant_T, true);
  // The point lies half a metre above the base line, on no wall, so there is no tangent to place a
  // label by. The profile does not depend on that and is still made.
  off->tie().setPoint(SM::createObj(SM_GeomYZ_Point(1.0, 0.5))); // above the plating
  ASSERT_NE(Factory::createItem(&view, off, true), nullptr);
  EXPECT_EQ(view.items().size(), 1);
}

TEST_F(SkObj_ItemFactoryTest, CompartmentContoursAreChainedWhateverTheOrderOfTheirSegments)
{
  SM_GeomYZ_Point* a = SM::createObj(SM_GeomYZ_Point(0, 0));
  SM_GeomYZ_Point* b = SM::createObj(SM_GeomYZ_Point(2, 0));
  SM_GeomYZ_Point* c = SM::createObj(SM_GeomYZ_Point(2, 2));
  SM_GeomYZ_Point* d = SM::createObj(SM_GeomYZ_Point(0, 2));
  // The segments share their end points, and that is what the chaining goes by. dc runs against
  // the direction of the walk, so it has to be taken backwards.
  SM_GeomYZ_LineSegment ab(a, b), dc(d, c), da(d, a);
  SM_GeomYZ_ArcSegment bc(b, c, 1.0, true);
  ContourCompartment room;
  room.contour = {&ab, &dc, &bc, &da}; // c to d is listed as d to c, and out of turn
  auto* shape = as<SkObj_Compartment>(Factory::createItem(&view, &room));
  ASSERT_NE(shape, nullptr);
  // From a the chain goes to b, along the arc to c, back along dc to d and home to a. The arc adds
  // its middle point: with centre (2, 1) and radius 1 that is (3, 1). The first point is repeated
  // at the end, which makes six.
  const std::vector<std::pair<double, double>> expected = {{0, 0}, {2, 0}, {3, 1}, {2, 2}, {0, 2}, {0, 0}};
  ASSERT_EQ(shape->modelPoints().size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_NEAR(shape->modelPoints()[i].Y(), expected[i].first, 1e-9) << i;
    EXPECT_NEAR(shape->modelPoints()[i].Z(), expected[i].second, 1e-9) << i;
  }
  EXPECT_EQ(shape->nrmBrush(), QBrush(Qt::darkGreen, Qt::Dense4Pattern));
  EXPECT_EQ(shape->hglBrush(), QBrush(Qt::green, Qt::Dense4Pattern));
  EXPECT_EQ(shape->zValue(), 10.0);
  EXPECT_EQ(shape->rtti(), 1004);
  EXPECT_TRUE(posted(ML_MSG_ERROR).empty());

  // A gap: the outline up to it, and an error.
  ContourCompartment gap;
  // Leaves out the arc, so the chain stops at b after two points, as neither dc nor da touches b.
  // The list still begins and ends at a, so the contour counts as closed, and the result is a
  // posted error and a partial shape, not an exception.
  gap.contour = {&ab, &dc, &da};
  auto* partial = as<SkObj_Shape>(Factory::createItem(&view, &gap));
  ASSERT_NE(partial, nullptr);
  EXPECT_EQ(partial->modelPoints().size(), 2u);
  EXPECT_EQ(posted(ML_MSG_ERROR), std::vector<std::string>{"Cannot create graphic presentation for compartment 0"});

  // An open contour is refused; an empty one makes nothing.
  ContourCompartment open;
  // Starts at (0, 0) and ends at (2, 2). The ends do not meet, and this throws, where a gap in the
  // middle is only reported.
  open.contour = {&ab, &bc};
  EXPECT_EQ(thrownText([&] { Factory::createItem(&view, &open); }),
            "First and last points are not coincident for a compartment. Error during compartment presentation building");
  ContourCompartment empty;
  EXPECT_EQ(Factory::createItem(&view, &empty), nullptr);

  // A contour that starts or ends with no segment has no ends to close:
  // nothing is made, and nothing is thrown.
  ContourCompartment headless, tailless;
  headless.contour = {nullptr, &ab, &bc};
  tailless.contour = {&ab, &bc, nullptr};
  for (ContourCompartment* broken : {&headless, &tailless}) {
    // Starts as a valid item, so the null check below passes only if the call really returned
    // null.
    SkObj_Item* made = shape;
    EXPECT_NO_THROW(made = Factory::createItem(&view, broken));
    EXPECT_EQ(made, nullptr);
  }
}

TEST_F(SkObj_ItemFactoryTest, ZonesCoverTheirStretchOfThePanelInTheirColour)
{
  // The stretch reaches past the panel at both ends, from -1 to 1e9, and is cut to the panel
  // itself, so the item runs from (0, 0) to (7, 1). The code 7 is none of the four lists, and such
  // a code gets the light gray pen and level 300.
  const SM_Tech_PanelResults::zone whole{-1.0, 1e9, nullptr};
  auto* zone = as<SkObj_UltStrenZone>(Factory::createItem(&view, panel, whole, 7));
  ASSERT_NE(zone, nullptr);
  EXPECT_NEAR(zone->y1, 0.0, 1e-9);
  EXPECT_NEAR(zone->y2, 7.0, 1e-9);
  EXPECT_NEAR(zone->z2, 1.0, 1e-9);
  EXPECT_EQ(zone->nrmPen(), QPen(Qt::lightGray, 8, Qt::SolidLine));
  EXPECT_EQ(zone->zValue(), 300.0);
  EXPECT_FALSE(zone->isEnabled());
  // A zone is left out of the register, so looking up the panel's path does not return the zones
  // drawn over it.
  EXPECT_TRUE(view.registeredItems(pathOf("SM_Tech_Panel", panel)).empty());

  // Each of the four zone lists in its own colour.
  const std::tuple<int, QColor, int, double> styles[] = {
      {0, Qt::blue, 10, 110.0}, {1, Qt::magenta, 14, 105.0}, {2, Qt::green, 18, 100.0}, {3, Qt::darkCyan, 10, 110.0}};
  // For codes 0, 1 and 2 the width grows from 10 to 14 to 18 as the level falls from 110 to 105 to
  // 100. Where such zones overlap, the wider band lies beneath and shows at both edges of the
  // narrower one. Code 3 has the width and level of code 0 and differs in colour.
  for (const auto& [code, colour, width, z] : styles) {
    SkObj_Item* item = Factory::createItem(&view, panel, SM_Tech_PanelResults::zone{1.0, 2.0, nullptr}, code);
    EXPECT_EQ(item->nrmPen(), QPen(colour, width, Qt::SolidLine)) << code;
    EXPECT_EQ(item->zValue(), z) << code;
  }
}

TEST_F(SkObj_ItemFactoryTest, TheAxesStartAtTheBottomMiddleOfTheModel)
{
  // The model spans y 0 to 7 and z 0 to 1.
  Factory::createAxes(&view);
  std::vector<SkObj_Arrow*> axes;
  for (QGraphicsItem* item : view.items())
    if (auto* arrow = dynamic_cast<SkObj_Arrow*>(item))
      axes.push_back(arrow);
  ASSERT_EQ(axes.size(), 2u);
  // Both axes have level 0, so their order on the view is not relied on. Sorting by falling angle
  // puts the horizontal axis, at 90, first and the vertical one, at -180, second.
  std::sort(axes.begin(), axes.end(), [](SkObj_Arrow* a, SkObj_Arrow* b) { return a->angle() > b->angle(); });
  EXPECT_DOUBLE_EQ(axes[0]->angle(), 90.0);
  // The full width of 7 times 0.55 is 3.85, which takes the axis from the middle at 3.5 to a
  // little past the right edge. The vertical axis is 1.1 times the height of 1.
  EXPECT_NEAR(axes[0]->length(), 0.55 * 7.0, 1e-12);
  EXPECT_DOUBLE_EQ(axes[1]->angle(), -180.0);
  EXPECT_NEAR(axes[1]->length(), 1.1, 1e-12);
  for (SkObj_Arrow* axis : axes) {
    // The axes start at their anchor point, where the pressure arrows, with 0, have their tip on
    // it.
    EXPECT_EQ(axis->fromAnchor(), 1);
    EXPECT_FALSE(axis->isEnabled());
    EXPECT_EQ(axis->zValue(), 0.0);
    EXPECT_EQ(axis->path(), "SM_Tech_Object/0");
  }

  // In the half view the horizontal axis reaches 1.1 times from the middle
  // (here 3.5 m) to the right edge.
  SK2D_Sketch::VisualParams half = SK2D_Sketch::visualParams();
  // Changes one flag in a copy of the current parameters, so the scale and the model's extent stay
  // as the fixture set them.
  half.halfView = true;
  Access::set(half);
  // A new scene, as the view already holds the axes of the full view. A plain scene will do,
  // because the axes are not looked up in a register.
  QGraphicsScene other;
  Factory::createAxes(&other);
  for (QGraphicsItem* item : other.items())
    if (auto* arrow = dynamic_cast<SkObj_Arrow*>(item); arrow && arrow->angle() == 90.0) {
      EXPECT_NEAR(arrow->length(), 1.1 * 3.5, 1e-12);
    }
}

TEST_F(SkObj_ItemFactoryTest, WaterLinesAreShortMarksRightOfTheModelWithTheirDraughts)
{
  Factory::createWaterLines(&view, 12.5, 8.25, 6.0);
  std::vector<SkObj_WaterLine*> lines;
  std::vector<QString> texts;
  for (QGraphicsItem* item : view.items(Qt::AscendingOrder)) {
    if (auto* line = dynamic_cast<SkObj_WaterLine*>(item))
      lines.push_back(line);
    // The labels are told from the lines by class, and both are disabled, so neither answers to
    // the mouse.
    if (auto* label = dynamic_cast<SkObj_Label*>(item)) {
      texts.push_back(label->textItem()->text());
      // Under its line, ending where the line ends (y 7.7): nothing runs
      // past the marks the fit leaves room for.
      EXPECT_NEAR(label->textItem()->sceneBoundingRect().right(), SK2D_Sketch::GeomToPresX(7.7), 1.5);
      EXPECT_LT(label->textItem()->sceneBoundingRect().left(), SK2D_Sketch::GeomToPresX(7.7));
      // Above the structure and the compartments' fill, which it reaches
      // back over.
      EXPECT_EQ(label->zValue(), 95.0);
      EXPECT_EQ(label->textItem()->zValue(), 95.0);
      EXPECT_GT(label->zValue(), Factory::default_Z_level(Factory::zCompartment));
      EXPECT_GT(label->zValue(), Factory::default_Z_level(Factory::zLongStiff));
      EXPECT_FALSE(label->isEnabled());
    }
  }
  ASSERT_EQ(lines.size(), 3u);
  // Sorted, so the check does not depend on the order in which the labels were made. The numbers
  // are written without trailing zeros: 6.0 appears as 6.
  std::sort(texts.begin(), texts.end());
  EXPECT_EQ(texts, (std::vector<QString>{"T(FL) = 12.5", "T(HB) = 8.25", "T(NB) = 6"}));
  const QColor colours[] = {Qt::blue, Qt::red, Qt::darkGreen};
  for (SkObj_WaterLine* line : lines) {
    EXPECT_FALSE(line->isEnabled());
    EXPECT_EQ(line->zValue(), -10.0);
    // From y 7 (the right edge) to 7.7: 70 pixels to the right of x 750.
    EXPECT_EQ(line->canvasPolygon()[0].x(), SK2D_Sketch::GeomToPresX(7.0));
    EXPECT_EQ(line->canvasPolygon()[2].x(), SK2D_Sketch::GeomToPresX(7.7));
    EXPECT_NE(std::find(std::begin(colours), std::end(colours), line->nrmPen().color()), std::end(colours));
  }
}

TEST_F(SkObj_ItemFactoryTest, MarkersAndTheHighlightArea)
{
  // A marker is made from a path and a model point alone, with no model object, and is registered
  // under that path as the objects' own items are.
  SkObj_Item* marker = Factory::createItem(&view, "SM_Tech_Node/7", 1.0, 0.5);
  ASSERT_NE(marker, nullptr);
  EXPECT_EQ(marker->zValue(), 95.0);
  EXPECT_EQ(view.registeredItems("SM_Tech_Node/7"), std::vector<SkObj_Item*>{marker});
  EXPECT_EQ(Factory::createItem(&scene, "SM_Tech_Node/7", 1.0, 0.5), nullptr);

  SkObj_Item* area = Factory::createHighlightArea(&view);
  ASSERT_NE(dynamic_cast<SkObj_HighlightArea*>(area), nullptr);
  EXPECT_EQ(area->path(), "SM_Tech_Object/0");
  // The highlight area belongs to no object and is kept out of the register, so it has to be
  // removed through the pointer that was returned.
  EXPECT_TRUE(view.registeredItems("SM_Tech_Object/0").empty());
  EXPECT_EQ(Factory::createHighlightArea(nullptr), nullptr);
  // The item must not be used after this call, so its checks come first. A null pointer is
  // accepted, which lets a caller delete an area it never made.
  Factory::deleteHighlightArea(area);
  Factory::deleteHighlightArea(nullptr);
}

TEST(PressDescr, TheNullDescriptionIsTheDefaultOne)
{
  EXPECT_TRUE(PressDescr().isNull());
  EXPECT_TRUE(PressDescr(nullptr, SM_Tech::lco_None, SM_Tech::lca_None, SM_Tech::PressureType_None, 1.0, false).isNull());
  // One field away from its default is enough: the factor here, the pressure type in the next
  // line.
  EXPECT_FALSE(PressDescr(nullptr, SM_Tech::lco_None, SM_Tech::lca_None, SM_Tech::PressureType_None, 2.0, false).isNull());
  EXPECT_FALSE(PressDescr(nullptr, SM_Tech::lco_None, SM_Tech::lca_None, SM_Tech::PressureType_Total, 1.0, false).isNull());
  EXPECT_EQ(PressDescr().rtti(), 1015);
}

TEST_F(SkObj_ItemFactoryTest, PressuresAreArrowsWithTheirTipOnThePointOrCrossesWhereZero)
{
  const PressDescr total(nullptr, SM_Tech::lco_None, SM_Tech::lca_None, SM_Tech::PressureType_Total, 1.0, false);
  // A null description makes nothing, even with a length of 2 that would otherwise give an arrow.
  EXPECT_EQ(Factory::createItem(&view, "SM_Tech_Epp/1", 1.0, 0.0, 2.0, 0.0, PressDescr()), nullptr);
  EXPECT_EQ(Factory::createItem(nullptr, "SM_Tech_Epp/1", 1.0, 0.0, 2.0, 0.0, total), nullptr);
  EXPECT_EQ(view.items().size(), 0);

  // The sign plays no part in the limit: any length closer to zero than 1e-6 gives a cross. The
  // limit itself, 1e-6, already gives an arrow, as the creation after this loop shows.
  for (double length : {5e-7, -5e-7}) {
    auto* cross = as<SkObj_Cross>(Factory::createItem(&view, "SM_Tech_Epp/1", 1.0, 0.0, length, 0.0, total));
    ASSERT_NE(cross, nullptr) << length;
    EXPECT_EQ(cross->nrmPen(), square(Qt::blue, 1));
    EXPECT_EQ(cross->nrmBrush(), QBrush(Qt::blue, Qt::SolidPattern));
    EXPECT_EQ(cross->zValue(), 95.0);
  }
  // Crosses are not registered, although they carry the path they were given; arrows are.
  EXPECT_TRUE(view.registeredItems("SM_Tech_Epp/1").empty());
  // A cross is returned even on a plain scene.
  EXPECT_NE(Factory::createItem(&scene, "SM_Tech_Epp/1", 1.0, 0.0, 0.0, 0.0, total), nullptr);

  auto* arrow = as<SkObj_PressArrow>(Factory::createItem(&view, "SM_Tech_Epp/1?strake&eq;SM_Tech_Strake/3", 1.0, 0.0, 1e-6, 0.0, total));
  ASSERT_NE(arrow, nullptr);
  EXPECT_EQ(arrow->fromAnchor(), 0);
  EXPECT_EQ(arrow->description(), total);
  EXPECT_EQ(arrow->nrmPen(), QPen(Qt::blue, 1, Qt::SolidLine));
  EXPECT_EQ(arrow->hglPen(), QPen(Qt::red, 3, Qt::SolidLine));
  // A negative length is turned into a positive one pointing the other way: -2 at 30 degrees
  // becomes 2 at 210.
  auto* back = as<SkObj_PressArrow>(Factory::createItem(&view, "SM_Tech_Epp/1?strake&eq;SM_Tech_Strake/3", 1.0, 0.0, -2.0, 30.0, total));
  EXPECT_DOUBLE_EQ(back->length(), 2.0);
  EXPECT_DOUBLE_EQ(back->angle(), 210.0);
  // Several arrows may share a path, and the whole text is the key, including the part after the
  // question mark.
  EXPECT_EQ(view.registeredItems("SM_Tech_Epp/1?strake&eq;SM_Tech_Strake/3").size(), 2u);
  // On a plain scene an arrow is made but not returned, unlike a cross.
  EXPECT_EQ(Factory::createItem(&scene, "SM_Tech_Epp/2", 1.0, 0.0, 1.0, 0.0, total), nullptr);
}

TEST_F(SkObj_ItemFactoryTest, DeletingPressureArrowsTakesTheirPathsOutOfTheRegister)
{
  const PressDescr total(nullptr, SM_Tech::lco_None, SM_Tech::lca_None, SM_Tech::PressureType_Total, 1.0, false);
  Factory::createItem(&view, "SM_Tech_Epp/1", 1.0, 0.0, 1.0, 0.0, total);
  Factory::createItem(&view, "SM_Tech_Epp/2", 2.0, 0.0, 1.0, 0.0, total);
  Factory::createItem(&view, "SM_Tech_Epp/3", 3.0, 0.0, 0.0, 0.0, total);     // a cross
  // Shares its path with the first arrow, to show below what happens to an item that is not an
  // arrow.
  SkObj_Item* marker = Factory::createItem(&view, "SM_Tech_Epp/1", 1.0, 0.0); // another item of the same path
  Factory::deleteCrossItems(&view);
  // Four items were made: two arrows, a cross and a marker. Only the cross has gone.
  EXPECT_EQ(view.items().size(), 3);
  Factory::deleteCrossItems(&view); // nothing left to do
  EXPECT_EQ(view.items().size(), 3);
  Factory::deletePressItems(&view);
  EXPECT_EQ(view.items(), QList<QGraphicsItem*>{marker});
  // The register is cleared by path and not by item, so the marker is no longer found under its
  // path although it is still on the view.
  EXPECT_TRUE(view.registeredItems("SM_Tech_Epp/1").empty());
  EXPECT_TRUE(view.registeredItems("SM_Tech_Epp/2").empty());

  // On a plain scene nothing is deleted.
  new SkObj_PressArrow(&scene, "SM_Tech_Epp/1", 0, 1.0, 0.0, 1.0, 0.0, total);
  // The arrow above was put on the scene directly, since the factory would not have returned it.
  // The call needs a view with a register and leaves a plain scene as it is.
  Factory::deletePressItems(&scene);
  EXPECT_EQ(scene.items().size(), 1);
}
