/*
 * Builds sketch items over a small section and checks the pieces, pixel polygons and drawn pixels
 * they yield against hand-worked values. The section's panel has three straight walls of 2 m along
 * z = 0, then a quarter circle up to (7, 1). updateBoundary() cuts the model into line and arc
 * pieces, and updatePoints() then turns these into the pixel polygon, so tests that look at points
 * or pixels call them in that order. The scale set through Access::set is shared by the items,
 * which need both calls again after it changes.
 */
#include "OutlineSection.h"
#include "SM_GeomYZ.h"
#include "SkObj_Epp.h"
#include "SkObj_Panel.h"
#include "SkObj_Strake.h"
#include "SkObj_UltStrenZone.h"
#include "SkObj_Wall.h"
#include "__mlException.h"

#include <cmath>

namespace {
struct Piece
{
  bool arc;
  double key;
  bool dotted;
};

// Keeps the item's own order, since the tests compare by index. The pointer form of dynamic_cast
// gives null for a piece that is not an arc, which becomes arc = false.
std::vector<Piece> piecesOf(const SkObj_Polyline& item)
{
  std::vector<Piece> pieces;
  for (const auto& d : item.segments())
    pieces.push_back({dynamic_cast<const SkObj_ArcDescr*>(d.get()) != nullptr, d->sortKey(), d->isDotted()});
  return pieces;
}

// A bad index or an arc at i throws (at() and the reference cast), which fails the test instead of
// reading wrong memory. The reference points into the item's own list, so use it before the item
// is rebuilt.
const SkObj_LineDescr& lineAt(const SkObj_Polyline& item, std::size_t i)
{
  return dynamic_cast<const SkObj_LineDescr&>(*item.segments().at(i));
}
} // namespace

class SkObj_OutlinesTest : public OutlineSection
{
};

TEST_F(SkObj_OutlinesTest, APanelHasOnePieceAWallJoinedIntoOneRing)
{
  SkObj_Panel item(&scene, pathOf("SM_Tech_Panel", panel), 0, 0, 7, 1);
  item.updateBoundary();
  item.updatePoints();
  const auto pieces = piecesOf(item);
  ASSERT_EQ(pieces.size(), 4u);
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(pieces[i].arc, i == 3) << i;
    // All four keys are equal, so the order checked here, straight walls first and the arc last,
    // cannot come from the keys.
    EXPECT_EQ(pieces[i].key, 0.5) << i;
    EXPECT_FALSE(pieces[i].dotted) << i;
  }
  EXPECT_EQ(lineAt(item, 1).y1, 2.0);
  EXPECT_EQ(lineAt(item, 1).y2, 4.0);
  // Three bands of 4 points and the quarter circle's band of 10 (4 pieces).
  EXPECT_EQ(item.points().size(), 22);

  // Hit anywhere along the panel, within 10 pixels across it.
  item.show();
  // The base line is at row 200, so the second and third points are 8 pixels off it on either
  // side; the last lies on the arc. The miss below is 15 pixels off.
  const QPointF alongPanel[] = {{150, 200}, {350, 208}, {550, 192}, {720, 171}};
  for (const QPointF& p : alongPanel)
    EXPECT_TRUE(scene.items(p).contains(&item)) << p.x() << ", " << p.y();
  EXPECT_FALSE(scene.items(QPointF(350, 215)).contains(&item));
}

TEST_F(SkObj_OutlinesTest, APanelIsDrawnAlongItsWalls)
{
  SkObj_Panel item(&scene, pathOf("SM_Tech_Panel", panel), 0, 0, 7, 1);
  item.setNrmPen(QPen(Qt::black, 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  item.updateBoundary();
  item.updatePoints();
  item.show();
  const QImage image = render(scene);
  // The straight walls cover x 50 to 650; starting and stopping 10 pixels inside keeps the ends
  // out of the exact count.
  EXPECT_EQ(countColour(image, QRect(60, 200, 580, 1), Qt::black), 580); // the base line
  // These rows lie within the 10-pixel hit band, so black here would mean that more than the line
  // itself is drawn.
  EXPECT_EQ(countColour(image, QRect(60, 195, 580, 4), Qt::black), 0);
  // The quarter circle about (6, 1) m, pixel (650, 100), 100 pixels round:
  // at 45 degrees below its centre's right, (721, 171).
  EXPECT_GT(countColour(image, QRect(719, 169, 5, 5), Qt::black), 0);
}

TEST_F(SkObj_OutlinesTest, AWallHasItsSegmentAndKeepsItWhenThePathNamesSomethingElse)
{
  SkObj_Wall item(&scene, pathOf("SM_Tech_Wall", walls[1]), 2, 0, 4, 0);
  item.updateBoundary();
  ASSERT_EQ(item.segments().size(), 1u);
  EXPECT_EQ(lineAt(item, 0).y1, 2.0);

  SkObj_Wall arc(&scene, pathOf("SM_Tech_Wall", walls[3]), 6, 0, 7, 1);
  arc.updateBoundary();
  arc.updateBoundary(); // drawn twice, still one piece
  ASSERT_EQ(arc.segments().size(), 1u);
  const auto& descr = dynamic_cast<const SkObj_ArcDescr&>(*arc.segments()[0]);
  EXPECT_NEAR(descr.centreY, 6.0, 1e-9);
  EXPECT_NEAR(descr.centreZ, 1.0, 1e-9);
  // The width is the diameter of the circle of radius 1 m. Angles run counter-clockwise from the
  // +y direction: (6, 0) lies straight below the centre, at 270 degrees, and 90 more lead to (7,
  // 1).
  EXPECT_NEAR(descr.width, 2.0, 1e-12);
  EXPECT_NEAR(descr.start, 270.0, 1e-6);
  EXPECT_NEAR(descr.sweep, 90.0, 1e-6);

  SkObj_Wall misnamed(&scene, pathOf("SM_Tech_Panel", panel), 0, 0, 1, 0);
  // The path names a panel, so updateBoundary() finds no wall to take a line from; the one set
  // here must survive it.
  misnamed.setLine(0, 0, 1, 0, {{0, 0.1}, {1, 0.1}, {1, -0.1}, {0, -0.1}});
  misnamed.updateBoundary();
  ASSERT_EQ(misnamed.segments().size(), 1u);
  EXPECT_EQ(lineAt(misnamed, 0).y2, 1.0);
}

TEST_F(SkObj_OutlinesTest, APathThatNamesNoObjectFailsWithTheBusLookUpText)
{
  SkObj_Panel item(&scene, "SM_Tech_Panel/999", 0, 0, 1, 0);
  // Stays empty if nothing is thrown, so the comparison at the end fails in that case too.
  std::string text;
  try {
    item.updateBoundary();
  } catch (const ML::__mlException<ML::__mlError>& e) {
    text = e.text();
  }
  EXPECT_EQ(text, "Cannot find any tech object as indicated in string 'SM_Tech_Panel/999' (startPos=0 out of range)");
}

TEST_F(SkObj_OutlinesTest, APlatePanelFollowsItsPanelBetweenItsTies)
{
  SM_Tech_Epp* plate = epp(1.0, 5.0);
  SkObj_Epp item(&scene, pathOf("SM_Tech_Epp", plate), 1, 0, 5, 0);
  item.updateBoundary();
  // The ties at s 1 and 5 and the wall joints at s 2 and 4 give the pieces 1 to 2, 2 to 4 and 4 to
  // 5.
  ASSERT_EQ(item.segments().size(), 3u);
  EXPECT_EQ(lineAt(item, 0).y1, 1.0);
  EXPECT_EQ(lineAt(item, 0).y2, 2.0);
  EXPECT_EQ(lineAt(item, 1).y1, 2.0);
  EXPECT_EQ(lineAt(item, 2).y2, 5.0);
}

// Zooming rebuilds every outline; the pieces the panel cuts for drawing and
// the normal lines of the bands are made in the registry, and must not stay
// there: the registry would grow with every zoom step.
TEST_F(SkObj_OutlinesTest, RedrawingAtEveryZoomLeavesTheRegistryAsItWas)
{
  // The plate ends at s 6.5, past the straight walls, so its outline has an arc piece too. The
  // strake below has a hole from s 0.5 + 2.0 = 2.5 to 3.5.
  SM_Tech_Epp* plate = epp(1.0, 6.5);
  SM_Tech_Strake* plating = strake(0.5, 6.8, 2.0, 1.0);
  std::vector<std::unique_ptr<SkObj_Polyline>> items;
  items.push_back(std::make_unique<SkObj_Panel>(&scene, pathOf("SM_Tech_Panel", panel), 0, 0, 7, 1));
  items.push_back(std::make_unique<SkObj_Wall>(&scene, pathOf("SM_Tech_Wall", walls[0]), 0, 0, 2, 0));
  items.push_back(std::make_unique<SkObj_Wall>(&scene, pathOf("SM_Tech_Wall", walls[3]), 6, 0, 7, 1));
  items.push_back(std::make_unique<SkObj_Epp>(&scene, pathOf("SM_Tech_Epp", plate), 1, 0, 6.5, 0));
  items.push_back(std::make_unique<SkObj_Strake>(&scene, pathOf("SM_Tech_Strake", plating), 0.5, 0, 6.8, 0));
  // On the arc s is no longer y: s 6.5 is half a radian into the circle, near (6.479, 0.122), so
  // the panel works out the point.
  const SM_GeomYZ_Point zoneEnd = panel->pointAtS(6.5, panel->pointAtZero());
  items.push_back(std::make_unique<SkObj_UltStrenZone>(&scene, pathOf("SM_Tech_Panel", panel), 1.5, 0, zoneEnd.Y(), zoneEnd.Z()));

  // Taken once the model objects and items exist, so that only the redrawing below can change the
  // count.
  const RegistrySize before;
  std::vector<QPolygon> previous(items.size());
  // No scale equals the one before it; a repeat would give the same points and fail the "really
  // rebuilt" check. The first round compares with empty polygons.
  for (double scale : {0.01, 0.005, 0.0025, 0.02}) {
    Access::set(params(scale, 50, 100, 900, 300));
    for (std::size_t i = 0; i < items.size(); ++i) {
      items[i]->updateBoundary();
      items[i]->updatePoints();
      EXPECT_FALSE(items[i]->segments().empty()) << i;
      EXPECT_NE(items[i]->points(), previous[i]) << i << " at " << scale; // really rebuilt
      previous[i] = items[i]->points();
    }
    EXPECT_EQ(RegistrySize(), before) << "at " << scale;
  }
  // The model's own geometry is untouched.
  EXPECT_EQ(panel->getWallList().size(), 4u);
  EXPECT_NEAR(walls[3]->segment()->length(), SM_GeomYZ::Pi / 2.0, 1e-6);
}

TEST_F(SkObj_OutlinesTest, AStrakeWithoutAHoleHasOneSolidPiecePerCoveredWall)
{
  SM_Tech_Strake* plating = strake(1.0, 5.0);
  SkObj_Strake item(&scene, pathOf("SM_Tech_Strake", plating), 1, 0, 5, 0);
  item.updateBoundary();
  const auto pieces = piecesOf(item);
  ASSERT_EQ(pieces.size(), 3u);
  // A key is the s at the middle of its piece: s 1 to 2 gives 1.5.
  const double keys[] = {1.5, 3.0, 4.5};
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_NEAR(pieces[i].key, keys[i], 1e-9) << i;
    EXPECT_FALSE(pieces[i].dotted) << i;
    EXPECT_EQ(item.segments()[i]->segmentIndex(), static_cast<int>(plating->Id()));
  }
  EXPECT_NEAR(lineAt(item, 0).y1, 1.0, 1e-9);
  EXPECT_NEAR(lineAt(item, 2).y2, 5.0, 1e-9);
}

TEST_F(SkObj_OutlinesTest, AHoleMakesThePiecesOverItDotted)
{
  // The strake runs from s 1 to 5 over the three straight walls (2 m each).
  struct Case
  {
    const char* what;
    // The offset counts from the strake's start, not the panel's: 1.0 + 1.5 puts the first hole at
    // s 2.5.
    double holeOffset, holeLength;
    // The first case is cut at s 2, 2.5, 3.5 and 4, so the piece from 2 to 2.5 has key 2.25. In
    // the second the cuts are at 1.5, 2, 4 and 4.5.
    std::vector<double> keys;
    std::vector<bool> dotted;
  } cases[] = {
      {"hole from s 2.5 to 3.5, on the middle wall", 1.5, 1.0, {1.5, 2.25, 3.0, 3.75, 4.5}, {false, false, true, false, false}},
      {"hole from s 1.5 to 4.5, the middle wall within it", 0.5, 3.0, {1.25, 1.75, 3.0, 4.25, 4.75}, {false, true, true, true, false}},
  };
  for (const Case& c : cases) {
    SM_Tech_Strake* plating = strake(1.0, 5.0, c.holeOffset, c.holeLength);
    SkObj_Strake item(&scene, pathOf("SM_Tech_Strake", plating), 1, 0, 5, 0);
    item.updateBoundary();
    const auto pieces = piecesOf(item);
    // Must stop the test on a mismatch, because the loop below indexes the expected lists by
    // piece.
    ASSERT_EQ(pieces.size(), c.keys.size()) << c.what;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
      EXPECT_NEAR(pieces[i].key, c.keys[i], 1e-9) << c.what << ", piece " << i;
      EXPECT_EQ(pieces[i].dotted, c.dotted[i]) << c.what << ", piece " << i;
    }
  }
  // The dotted piece of the first case runs exactly over the hole.
  SM_Tech_Strake* plating = strake(1.0, 5.0, 1.5, 1.0);
  SkObj_Strake item(&scene, pathOf("SM_Tech_Strake", plating), 1, 0, 5, 0);
  item.updateBoundary();
  EXPECT_NEAR(lineAt(item, 2).y1, 2.5, 1e-9);
  EXPECT_NEAR(lineAt(item, 2).y2, 3.5, 1e-9);
}

TEST_F(SkObj_OutlinesTest, AHoleOnAnArcSplitsItsSweep)
{
  // The strake covers the quarter circle (s 6 to 6 + pi / 2); the hole its
  // middle half.
  const double quarter = SM_GeomYZ::Pi / 2.0;
  SM_Tech_Strake* plating = strake(6.0, 6.0 + quarter, quarter / 4.0, quarter / 2.0);
  SkObj_Strake item(&scene, pathOf("SM_Tech_Strake", plating), 6, 0, 7, 1);
  item.updateBoundary();
  ASSERT_EQ(item.segments().size(), 3u);
  // With a radius of 1 m, s along the arc equals the angle in radians: the hole starts a quarter
  // of the way, 22.5 degrees after 270, and sweeps 45.
  const double starts[] = {270.0, 292.5, 337.5};
  const double sweeps[] = {22.5, 45.0, 22.5};
  for (std::size_t i = 0; i < 3; ++i) {
    const auto& arc = dynamic_cast<const SkObj_ArcDescr&>(*item.segments()[i]);
    EXPECT_NEAR(arc.start, starts[i], 1e-6) << i;
    EXPECT_NEAR(arc.sweep, sweeps[i], 1e-6) << i;
    EXPECT_EQ(arc.isDotted(), i == 1) << i;
    EXPECT_NEAR(arc.width, 2.0, 1e-9);
  }
}

TEST_F(SkObj_OutlinesTest, AStrakeBandIsTwentyPixelsWideAtEveryScale)
{
  SM_Tech_Strake* plating = strake(2.0, 4.0);
  SkObj_Strake item(&scene, pathOf("SM_Tech_Strake", plating), 2, 0, 4, 0);
  // Twenty pixels are 0.2 m at the first scale and 0.08 m at the second, so a band kept from the
  // first round would come out too wide.
  for (double scale : {0.01, 0.004}) {
    Access::set(params(scale, 50, 100, 900, 300));
    item.updateBoundary();
    item.updatePoints();
    const QRect box = item.points().boundingRect();
    EXPECT_NEAR(box.height(), 21, 1) << scale; // 20 pixels and the edge row
  }
}

TEST_F(SkObj_OutlinesTest, AStrakeIsDrawnSolidWithItsHoleDotted)
{
  SM_Tech_Strake* plating = strake(1.0, 5.0, 1.5, 1.0);
  SkObj_Strake item(&scene, pathOf("SM_Tech_Strake", plating), 1, 0, 5, 0);
  item.setNrmPen(QPen(Qt::black, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  item.updateBoundary();
  item.updatePoints();
  item.show();
  const QImage image = render(scene);
  EXPECT_EQ(countColour(image, QRect(160, 200, 120, 1), Qt::black), 120); // s 1.1 to 2.3
  EXPECT_EQ(countColour(image, QRect(320, 200, 60, 1), Qt::black), 0);    // s 2.7 to 3.3: the hole
  // A dotted line has gaps, so only a lower bound is asked of the 180 pixels in these three rows.
  EXPECT_GT(countColour(image, QRect(320, 199, 60, 3), Qt::gray), 30);
  EXPECT_EQ(countColour(image, QRect(420, 200, 120, 1), Qt::black), 120);
}

TEST_F(SkObj_OutlinesTest, AZoneIsDrawnAlongItsPanelBetweenItsEnds)
{
  SkObj_UltStrenZone item(&scene, pathOf("SM_Tech_Panel", panel), 1.0, 0.0, 5.0, 0.0);
  item.updateBoundary();
  ASSERT_EQ(item.segments().size(), 3u);
  item.updatePoints();
  // A zone's straight band is 20 pixels per 0.09 m of segment: the middle
  // (whole) wall of 2 m gets a band 2 x 20 x 0.01 / 0.09 = 4.4 m wide.
  const QRect box = item.points().boundingRect();
  // 4.44 m at 0.01 m per pixel. The outer pieces are 1 m long and get half that width, so the
  // middle one sets the height of the box.
  EXPECT_NEAR(box.height(), 444, 2);

  // Unlike a wall item, a zone whose path names the wrong kind of object ends up with no pieces.
  SkObj_UltStrenZone misnamed(&scene, pathOf("SM_Tech_Wall", walls[0]), 1.0, 0.0, 5.0, 0.0);
  misnamed.updateBoundary();
  EXPECT_TRUE(misnamed.segments().empty());
}
