// Every item class drawn on the example bulk carrier's midship section, as
// the views will draw it: pens, brushes and Z levels as the item factory
// gives them. Set TRACELET_SKETCH_PNG to a file name to keep the picture.

#include "BulkCarrierFixture.h"
#include "SM_GeomYZ.h"
#include "SM_GeomYZ_ArcSegment.h"
#include "SM_GeomYZ_Segment.h"
#include "SM_Tech_Compartment.h"
#include "SM_Tech_Epp.h"
#include "SM_Tech_LongStiffener.h"
#include "SM_Tech_Node.h"
#include "SM_Tech_Panel.h"
#include "SM_Tech_Section.h"
#include "SM_Tech_Strake.h"
#include "SM_Tech_TransvStiffener.h"
#include "SM_Tech_Wall.h"
#include "SM_Tech_WeldJoint.h"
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

#include <QGraphicsSimpleTextItem>
#include <cmath>
#include <map>
#include <memory>

namespace {
// Joins class name, slash and Id, so "SM_Tech_Panel" with Id 12 gives "SM_Tech_Panel/12". Tests
// find items again by comparing with this string, so build() and the searches must both go through
// here.
std::string pathOf(const char* className, const SM_Tech_Object* object)
{
  std::string path(className);
  return path.append("/").append(std::to_string(object->Id()));
}

QPen pen(const QColor& colour, int width, bool round = true)
{
  return round ? QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin)
               : QPen(colour, width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
}

// The contour of a compartment as shape points, arcs in ten steps.
std::vector<SM_GeomYZ_Point> contourOf(SM_Tech_Compartment& compartment)
{
  std::vector<SM_GeomYZ_Point> points;
  for (const SM_GeomYZ_Segment* segment : compartment.segmentList()) {
    // A straight segment gives just its start, an arc the points at s = 0, 0.1 up to 0.9. The end
    // is left out because the next segment begins there; in a closed contour the last end is the
    // first point again.
    const int steps = dynamic_cast<const SM_GeomYZ_ArcSegment*>(segment) ? 10 : 1;
    for (int i = 0; i < steps; ++i)
      points.push_back(segment->pointAtS(double(i) / steps));
  }
  return points;
}
} // namespace

// Fills a scene with items for the objects of the section. A test calls redraw() to give the items
// their geometry at the current scale, then showAll() if it renders or hit-tests.
class SketchOnSectionTest : public SketchTest
{
protected:
  void SetUp() override
  {
    // The order counts: build() reads the section out of the prepared fixture, and the scale must
    // be set before anything asks for canvas positions.
    SketchTest::SetUp();
    fixture = std::make_unique<BulkCarrierFixture>();
    fixture->prepare();
    model = SK2D_ModelRect(-16.13, 0.0, 16.13, 21.6);
    Access::set(Access::evalScale(Width, Height, model, true));
    scene.setSceneRect(0, 0, Width, Height);
    build();
  }

  // Creates an item in the scene, hands its ownership to items and returns a plain pointer for
  // further settings. That pointer survives growth of the vector, which moves the unique_ptr and
  // not the item. kind is stored as a bare pointer, so pass a string literal.
  template <class Item, class... Args> Item* add(const char* kind, Args&&... args)
  {
    auto item = std::make_unique<Item>(&scene, std::forward<Args>(args)...);
    Item* raw = item.get();
    items.push_back({kind, std::move(item)});
    return raw;
  }

  // Creates the items and their look, not yet their final geometry. The zeros passed for line-like
  // items are placeholders: redraw() calls updateBoundary(), which finds the object through the
  // path, as the primary member test shows. Z levels decide what covers what: compartments at 10
  // lie under strakes at 60 and stiffeners at 80.
  void build()
  {
    SM_Tech_Section* section = fixture->section();
    for (SM_Tech_Compartment* compartment : section->getCompartmentList()) {
      auto* shape = add<SkObj_Compartment>("compartment", pathOf("SM_Tech_Compartment", compartment));
      shape->replacePoints(contourOf(*compartment));
      shape->setNrmBrush(QBrush(Qt::darkGreen, Qt::Dense4Pattern));
      shape->setHglBrush(QBrush(Qt::green, Qt::Dense4Pattern));
      shape->setZ(10);
    }
    auto* sea = add<SkObj_SeaAndAir>("sea and air", "SM_Tech_SeaAndAirComp/0");
    sea->replacePoints(contourOf(*section->seaAndAirComp()));
    sea->setZ(20);

    for (SM_Tech_Panel* panel : section->getPanelList()) {
      auto* outline = add<SkObj_Panel>("panel", pathOf("SM_Tech_Panel", panel), 0.0, 0.0, 0.0, 0.0);
      outline->setNrmPen(pen(Qt::black, 1));
      outline->setHglPen(pen(Qt::red, 3));
      outline->setZ(30);
      for (SM_Tech_Wall* wall : panel->getWallList()) {
        auto* item = add<SkObj_Wall>("wall", pathOf("SM_Tech_Wall", wall), 0.0, 0.0, 0.0, 0.0);
        // Width 0 makes a cosmetic pen in Qt, one pixel wide under any transformation.
        item->setNrmPen(QPen(Qt::black, 0, Qt::SolidLine));
        item->setZ(35);
      }
      for (SM_Tech_Epp* epp : panel->getEppList()) {
        auto* item = add<SkObj_Epp>("plate panel", pathOf("SM_Tech_Epp", epp), 0.0, 0.0, 0.0, 0.0);
        item->setNrmPen(pen(Qt::darkGreen, 1));
        item->setZ(70);
      }
      for (SM_Tech_Strake* strake : panel->getStrakeList()) {
        auto* item = add<SkObj_Strake>("strake", pathOf("SM_Tech_Strake", strake), 0.0, 0.0, 0.0, 0.0);
        item->setNrmPen(pen(Qt::black, 3));
        item->setHglPen(pen(Orange, 3));
        item->setZ(60);
        const SM_GeomYZ_Point at = strake->WJ1()->tie().point();
        // The tie point is turned into the panel's s coordinate, and the panel's angle there from
        // radians into degrees: pi/2 becomes 90.
        const double angle = panel->angleAtS(panel->sAtPoint(at), false) * 180.0 / SM_GeomYZ::Pi;
        auto* joint = add<SkObj_WeldJoint>("weld joint", pathOf("SM_Tech_WeldJoint", strake->WJ1()), at.Y(), at.Z(), angle);
        joint->setNrmPen(pen(Qt::darkRed, 1));
        joint->setNrmBrush(QBrush(Qt::gray, Qt::SolidPattern));
        joint->setHglBrush(QBrush(Qt::green, Qt::SolidPattern));
        joint->setZ(50);
      }
      for (SM_Tech_LongStiffGroup* group : panel->getLongStiffGroupList())
        for (SM_Tech_LongStiffener* stiffener : group->getLongStiffList())
          addProfile(*stiffener);
    }
    for (SM_Tech_Node* node : section->nodeList()) {
      const SM_GeomYZ_Point at = node->tie().point();
      auto* item = add<SkObj_Node>("node", pathOf("SM_Tech_Node", node), at.Y(), at.Z());
      item->setNrmPen(pen(Qt::black, 1, false));
      item->setNrmBrush(QBrush(Qt::lightGray, Qt::SolidPattern));
      item->setZ(40);
    }
    for (SM_Tech_TransvSpan* span : fixture->sideFrame()->spanList()) {
      auto* item = add<SkObj_PSM>("primary member", pathOf("SM_Tech_TransvSpan", span), 0.0, 0.0, 0.0, 0.0);
      item->setNrmPen(QPen(Qt::black, 3, Qt::SolidLine));
      item->setZ(85);
    }
    SM_Tech_Panel* innerBottom = fixture->panel(BulkCarrierFixture::InnerBottom);
    // The zone's path equals that of the inner bottom's outline, so a search by path must check
    // the kind as well. Z 105 is the highest level set here, which keeps the magenta uncovered.
    auto* zone = add<SkObj_UltStrenZone>("zone", pathOf("SM_Tech_Panel", innerBottom), 2.0, 1.8, 4.0, 1.8);
    zone->setNrmPen(QPen(Qt::magenta, 14, Qt::SolidLine));
    zone->setZ(105);

    auto* waterLine = add<SkObj_WaterLine>("water line", "WaterLine/0", fixture->bsd().myT_S, -16.13, 16.13, Qt::blue);
    waterLine->setZ(-10);
    for (double angle : {0.0, 90.0}) {
      // The angles handed over are 180 and 270. Both arrows share one path: paths need not be
      // unique among the items.
      auto* axis = add<SkObj_Arrow>("axis", "Axis/0", 1, 0.0, 0.0, 2.0, angle + 180.0);
      axis->setNrmPen(QPen(Qt::red, 1));
    }
    auto* arrow = add<SkObj_PressArrow>("pressure arrow", "SM_Tech_Epp/1", 0, -16.13, 5.0, -1.5, 90.0, PressDescr());
    arrow->setNrmPen(QPen(Qt::blue, 1, Qt::SolidLine));
    arrow->setZ(95);
    auto* cross = add<SkObj_Cross>("cross", "SM_Tech_Epp/1", -16.13, 10.0);
    cross->setNrmPen(pen(Qt::blue, 1, false));
    cross->setNrmBrush(QBrush(Qt::blue, Qt::SolidPattern));
    cross->setZ(95);
    auto* marker = add<SkObj_Marker>("marker", "SM_Tech_Node/1", -8.0, 10.0);
    const QColor markColour(Qt::darkYellow);
    marker->changeColorsAndThick(&markColour, 1, true);
    marker->setZ(95);
    label = add<SkObj_Label>("label", "Label/0", -8.0, 12.0, 3, Qt::black);
    label->updateText("Hold No.5");
    area = add<SkObj_HighlightArea>("highlight area", "SM_Tech_Section/1");
    area->setNrmPen(QPen(Qt::blue, 0));
    area->setNrmBrush(QBrush(Qt::lightGray, Qt::Dense5Pattern));
    area->setZ(-10);
  }

  // Adds the item for the stiffener's profile type at its tie point. A type without a case gets no
  // item; the return there keeps the shared settings at the end from reaching a null pointer.
  void addProfile(const SM_Tech_LongStiffener& stiffener)
  {
    const SM_GeomYZ_Point at = stiffener.tie().point();
    const double angle = stiffener.myAngleFromZ * 180.0 / SM_GeomYZ::Pi;
    const SM_Tech_Scantling& s = stiffener.myScantling;
    const std::string path = pathOf("SM_Tech_LongStiffener", &stiffener);
    SkObj_LongStiff* item = nullptr;
    switch (s.type()) {
    case SM_Tech::scant_Flat:
      item = add<SkObj_I>("flat bar", path, at.Y(), at.Z(), angle, s.hWeb(), s.tWeb());
      break;
    case SM_Tech::scant_Bulb:
      // Bulb and angle are lopsided, so they also need the flange direction and the side; flat bar
      // and T-bar do without.
      item =
          add<SkObj_Bulb>("bulb", path, at.Y(), at.Z(), angle, s.hWeb(), s.tWeb(), stiffener.myFlangeDirection, stiffener.myIsOnLeftSide);
      break;
    case SM_Tech::scant_Angle:
      item = add<SkObj_L>("angle", path, at.Y(), at.Z(), angle, s.hWeb(), s.tWeb(), s.hFlange(), s.tFlange(), stiffener.myFlangeDirection,
                          stiffener.myIsOnLeftSide);
      break;
    case SM_Tech::scant_T:
      item = add<SkObj_T>("T-bar", path, at.Y(), at.Z(), angle, s.hWeb(), s.tWeb(), s.hFlange(), s.tFlange());
      break;
    default:
      return;
    }
    item->setNrmBrush(QBrush(Qt::black, Qt::SolidPattern));
    item->setHglBrush(QBrush(Orange, Qt::SolidPattern));
    item->setZ(80);
  }

  // What the sketch does after every change of the parameters.
  void redraw()
  {
    // updateBoundary() fetches the segments in model coordinates, so it goes before
    // updatePoints(). Without a new redraw() after a change of scale, the items would keep the
    // positions of the old one.
    for (auto& [kind, item] : items) {
      item->updateBoundary();
      item->updatePoints();
    }
    // Canvas y grows downwards, so z 21.6 gives the top and z 0 the bottom. The rectangle grows by
    // 5 pixels on each side, and true closes the polygon: five points, the last equal to the
    // first.
    const QRect whole(QPoint(GeomX(-16.13), GeomY(21.6)), QPoint(GeomX(16.13), GeomY(0.0)));
    area->setPoints(QPolygon(whole.adjusted(-5, -5, 5, 5), true));
  }

  void showAll()
  {
    for (auto& [kind, item] : items)
      item->show();
  }

  // These read the scale in force at the call, so a pixel position worked out before Access::set()
  // must not be reused after it.
  static int GeomX(double y) { return SK2D_Sketch::GeomToPresX(y); }
  static int GeomY(double z) { return SK2D_Sketch::GeomToPresY(z); }

  struct Entry
  {
    // A string literal, not owned. Compare it as std::string, since == on two char pointers
    // compares addresses.
    const char* kind;
    std::unique_ptr<SkObj_Item> item;
  };

  static constexpr int Width = 900;
  static constexpr int Height = 700;
  std::unique_ptr<BulkCarrierFixture> fixture;
  SK2D_ModelRect model;
  // Must stay declared before items: members are destroyed in reverse order, so the items leave
  // the scene while it still exists. The other way round, the scene would delete them first and
  // the unique_ptrs a second time.
  QGraphicsScene scene;
  std::vector<Entry> items;
  // Neither this pointer nor the next owns anything; both point at objects held in items.
  SkObj_Label* label = nullptr;
  SkObj_HighlightArea* area = nullptr;
};

TEST_F(SketchOnSectionTest, EveryItemClassIsDrawnWhereItsObjectIs)
{
  redraw();
  showAll();
  const QImage image = render(scene);
  // Saved before the checks, so the picture is there even when one of them fails.
  if (const QByteArray file = qgetenv("TRACELET_SKETCH_PNG"); !file.isEmpty())
    image.save(QString::fromLocal8Bit(file));

  std::map<std::string, int> drawn;
  for (const auto& [kind, item] : items) {
    const QRect box = item->sceneBoundingRect().toAlignedRect();
    // Whatever is not white counts as painted: a box of 40 by 10 pixels with 380 white ones gives
    // 20. The count does not tell whose paint it is; the checks of single colours below do that.
    const int painted = box.width() * box.height() - countColour(image, box, Qt::white);
    if (painted > 0)
      ++drawn[kind];
  }
  // (A label draws nothing itself: its text item does, checked below.)
  const char* kinds[] = {"compartment", "sea and air",    "panel", "wall",           "plate panel",   "strake",
                         "weld joint",  "node",           "T-bar", "primary member", "zone",          "water line",
                         "axis",        "pressure arrow", "cross", "marker",         "highlight area"};
  for (const char* kind : kinds)
    EXPECT_GT(drawn[kind], 0) << kind;
  EXPECT_GT(drawn["flat bar"] + drawn["bulb"] + drawn["angle"], 0);

  // The node at the top of the hatch coaming: light gray inside its square,
  // beside the coaming's line.
  const int coamingX = GeomX(7.73), coamingY = GeomY(21.6);
  // Three pixels out from the node's centre is still fill, four pixels out is the edge. Canvas y
  // grows downwards, so minus 3 means up.
  EXPECT_EQ(image.pixelColor(coamingX + 3, coamingY - 3), QColor(Qt::lightGray));
  EXPECT_EQ(image.pixelColor(coamingX + 4, coamingY - 3), QColor(Qt::black)); // its edge
  // The bottom shell strake, black across the base line midway between two
  // longitudinals of the flat bottom; none a few pixels above it.
  const int baseY = GeomY(0.0);
  // A column one pixel wide and five high, centred on the base line. The strake's pen is 3 wide;
  // asking for two black pixels leaves room for rounding.
  EXPECT_GE(countColour(image, QRect(GeomX(-3.0), baseY - 2, 1, 5), Qt::black), 2);
  // The cargo hold's hatched fill and its yellow edge along the inner bottom.
  EXPECT_GT(countColour(image, QRect(GeomX(-3.0), GeomY(10.0), 20, 20), Qt::darkGreen), 100);
  // The six rows end just above z 1.8, so they lie on the hold's side of the inner bottom.
  EXPECT_GT(countColour(image, QRect(GeomX(-3.0), GeomY(1.8) - 6, 1, 6), Qt::yellow), 2);
  // The water line in blue at the scantling draught, seen through the hatch.
  EXPECT_GT(countColour(image, QRect(GeomX(-12.0), GeomY(fixture->bsd().myT_S), 200, 1), Qt::blue), 50);
  // Four pixels higher the same stretch shows no blue, which pins the line's position as well as
  // its colour.
  EXPECT_EQ(countColour(image, QRect(GeomX(-12.0), GeomY(fixture->bsd().myT_S) - 4, 200, 1), Qt::blue), 0);
  // The magenta zone on the inner bottom from y 2 to 4 m, nowhere else.
  EXPECT_GT(countColour(image, QRect(GeomX(3.0), GeomY(1.8) - 3, 1, 7), Qt::magenta), 5);
  EXPECT_EQ(countColour(image, QRect(GeomX(-3.0), GeomY(1.8) - 3, 1, 7), Qt::magenta), 0);
  // The label's text above and right of its anchor.
  const QRectF text = label->textItem()->sceneBoundingRect();
  EXPECT_NEAR(text.left(), GeomX(-8.0), 1.5);
  EXPECT_NEAR(text.bottom(), GeomY(12.0), 1.5);
  EXPECT_GT(countColour(image, text.toAlignedRect(), Qt::black), 10);
}

// The counts are taken after the first redraw(), so what the first drawing registers is already in
// them. Later redraws at other scales must leave the three shared sets at exactly the same size.
TEST_F(SketchOnSectionTest, ZoomingRedrawsEverythingWithoutGrowingTheRegistry)
{
  redraw();
  const std::size_t points = SM::PointSet().size();
  const std::size_t lines = SM::LineSegmentSet().size();
  const std::size_t arcs = SM::ArcSegmentSet().size();
  // vp runs through the loop: a pass hands changeScale() the parameters left by the pass before,
  // then makes them current before redrawing.
  SK2D_Sketch::VisualParams vp = SK2D_Sketch::visualParams();
  for (double factor : {2.0, 1.5, 0.25}) {
    int width = 0, height = 0;
    ASSERT_FALSE(Access::changeScale(factor, model, vp, width, height).isNull()) << factor;
    Access::set(vp);
    redraw();
    EXPECT_EQ(SM::PointSet().size(), points) << factor;
    EXPECT_EQ(SM::LineSegmentSet().size(), lines) << factor;
    EXPECT_EQ(SM::ArcSegmentSet().size(), arcs) << factor;
  }
}

TEST_F(SketchOnSectionTest, TheSectionIsDrawnAlikeUnderEveryRoundingMode)
{
  const auto drawing = [&] {
    redraw();
    std::vector<QPolygon> polygons;
    for (const auto& [kind, item] : items)
      polygons.push_back(item->canvasPolygon());
    polygons.push_back(QPolygon(label->textItem()->sceneBoundingRect().toAlignedRect()));
    return polygons;
  };
  // The reference is drawn before the loop sets any rounding mode.
  const std::vector<QPolygon> nearest = drawing();
  for (const NamedRounding& rounding : allRoundingModes()) {
    RoundingMode mode(rounding.mode);
    const std::vector<QPolygon> drawn = drawing();
    // The sizes must agree first, as the loop indexes both lists. The last polygon is the label's
    // text, which has no entry in items; hence the index test in the message.
    ASSERT_EQ(drawn.size(), nearest.size());
    for (std::size_t i = 0; i < drawn.size(); ++i)
      EXPECT_EQ(drawn[i], nearest[i]) << rounding.name << ", " << (i < items.size() ? items[i].kind : "label text");
  }
}

TEST_F(SketchOnSectionTest, PrimaryMembersFollowTheSegmentsOfTheirSpans)
{
  const auto& spans = fixture->sideFrame()->spanList();
  ASSERT_FALSE(spans.empty());
  for (SM_Tech_TransvSpan* span : spans) {
    // A separate member, not one from items: updateBoundary() alone must replace the zeros with
    // the span's segments.
    SkObj_PSM member(&scene, pathOf("SM_Tech_TransvSpan", span), 0, 0, 0, 0);
    member.updateBoundary();
    ASSERT_EQ(member.segments().size(), span->segmentList().size());
    // The cast to a reference throws std::bad_cast if the first segment is not a line, which fails
    // the test too.
    const auto& first = dynamic_cast<const SkObj_LineDescr&>(*member.segments().front());
    EXPECT_NEAR(first.y1, span->segmentList().front()->P1().Y(), 1e-12);
    EXPECT_NEAR(first.z1, span->segmentList().front()->P1().Z(), 1e-12);
  }
  // A path that names a panel must give no segments, although a panel with that Id exists.
  SkObj_PSM misnamed(&scene, pathOf("SM_Tech_Panel", fixture->panel(BulkCarrierFixture::Shell)), 0, 0, 0, 0);
  misnamed.updateBoundary();
  EXPECT_TRUE(misnamed.segments().empty());
}

TEST_F(SketchOnSectionTest, EveryPanelIsHitAtTheMiddleOfEachOfItsWalls)
{
  redraw();
  showAll();
  for (SM_Tech_Panel* panel : fixture->section()->getPanelList()) {
    SkObj_Item* outline = nullptr;
    for (const auto& [kind, item] : items)
      if (std::string(kind) == "panel" && item->path().toStdString() == pathOf("SM_Tech_Panel", panel))
        outline = item.get();
    ASSERT_NE(outline, nullptr);
    for (SM_Tech_Wall* wall : panel->getWallList()) {
      // s = 0.5 is halfway along the wall. contains() expects item coordinates, hence the mapping
      // from the scene.
      const SM_GeomYZ_Point middle = wall->segment()->pointAtS(0.5);
      EXPECT_TRUE(outline->contains(outline->mapFromScene(QPointF(GeomX(middle.Y()), GeomY(middle.Z())))))
          << panel->getName() << " " << panel->Id() << ", wall " << wall->Id();
    }
  }
}

TEST_F(SketchOnSectionTest, HighlightingAStrakeTurnsItOrange)
{
  redraw();
  showAll();
  SM_Tech_Panel* shell = fixture->panel(BulkCarrierFixture::Shell);
  SkObj_Item* bottom = nullptr;
  // Index 2 is the shell's third strake, so the list must hold at least three.
  for (const auto& [kind, item] : items)
    if (std::string(kind) == "strake" && item->path().toStdString() == pathOf("SM_Tech_Strake", shell->getStrakeList()[2]))
      bottom = item.get();
  ASSERT_NE(bottom, nullptr);
  ASSERT_TRUE(bottom->setHighlighted(true));
  const QImage image = render(scene);
  // Between two bottom longitudinals of that strake (y 7.5 to 14.13 m).
  EXPECT_GE(countColour(image, QRect(GeomX(10.2), GeomY(0.0) - 2, 1, 5), Orange), 2);
  EXPECT_EQ(countColour(image, QRect(GeomX(-10.2), GeomY(0.0) - 2, 1, 5), Orange), 0); // its mirror image is another strake
  // The strake on the other side keeps its normal black pen: the highlight has not spread.
  EXPECT_GE(countColour(image, QRect(GeomX(-10.2), GeomY(0.0) - 2, 1, 5), Qt::black), 2);
}
