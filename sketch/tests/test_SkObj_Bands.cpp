/*
 * Checks the bands laid around line and arc pieces, from model geometry to pixels on the canvas.
 * The band functions return a ring of model points that runs along one side of the piece and back
 * along the other, and a descriptor holds that ring together with a sort key. buildAreaPoints
 * sorts the descriptors by key and joins their rings into one polygon, and the polylines draw the
 * pieces in their current state. The tests share a static scale that SetUp sets before anything is
 * converted to pixels, and the model's registry, in which computing a band must leave nothing
 * behind.
 */
#include "GuiTextException.h"
#include "SM_GeomYZ.h"
#include "SM_GeomYZ_ArcSegment.h"
#include "SM_GeomYZ_LineSegment.h"
#include "SkObj_Bands.h"
#include "SkObj_Polyline.h"
#include "SkObj_UltStrenZone.h"
#include "SketchTestSupport.h"

#include <cmath>

namespace Bands = SkObj_Bands;

namespace {
using Points = std::vector<SM_GeomYZ_Point>;

// Registered-geometry counts, to see that drawing leaves the registry alone.
struct RegistrySize
{
  // The counts are read when the object is created, so a snapshot taken before drawing can be
  // compared with a fresh one afterwards.
  std::size_t points = SM::PointSet().size();
  std::size_t lines = SM::LineSegmentSet().size();
  std::size_t arcs = SM::ArcSegmentSet().size();
  bool operator==(const RegistrySize&) const = default;
};

// The text names the corner in a failure message, as the line number alone would not tell which
// caller was wrong.
void expectPoint(const SM_GeomYZ_Point& p, double y, double z, const char* what)
{
  EXPECT_NEAR(p.Y(), y, 1e-9) << what;
  EXPECT_NEAR(p.Z(), z, 1e-9) << what;
}

// An arc of radius 1 about the origin from polar angle 0 through `sweep`
// radians (clockwise when negative).
struct UnitArc
{
  // The end point follows from the angle: a sweep of 1.2 ends at about (0.362, 0.932). The last
  // argument of the arc is its direction, true for counter-clockwise, and has to agree with the
  // sign of the sweep, or the arc would take the long way round.
  explicit UnitArc(double sweep)
      : p1(SM::createObj(SM_GeomYZ_Point(1.0, 0.0))), p2(SM::createObj(SM_GeomYZ_Point(std::cos(sweep), std::sin(sweep)))),
        arc(p1, p2, 1.0, sweep > 0.0)
  {
  }
  // Both points are declared before the arc, because members are initialised in the order of
  // declaration and the arc is built from them.
  SM_GeomYZ_Point* p1;
  SM_GeomYZ_Point* p2;
  SM_GeomYZ_ArcSegment arc;
};

std::unique_ptr<SkObj_LineDescr> lineDescr(double key, const Points& band)
{
  // The line itself is a dummy from 0 to 1 along y; joining uses just the key and the band.
  auto d = std::make_unique<SkObj_LineDescr>(0.0, 0.0, 1.0, 0.0, false, band, -1);
  d->setSortKey(key);
  return d;
}

// A 4-point band of a horizontal piece from y0 to y1, 0.1 m high.
Points bandAlong(double y0, double y1)
{
  // The ring goes along the left side from y0 to y1 and returns along the right side, the order
  // boundingArea also gives.
  return {{y0, 0.05}, {y1, 0.05}, {y1, -0.05}, {y0, -0.05}};
}
} // namespace

class SkObj_BandsTest : public SketchTest
{
protected:
  void SetUp() override
  {
    SketchTest::SetUp();
    // The origin falls on column 100, row 150. So y = 1 m is column 100 + 1 / 0.01 = 200, and z =
    // 0.05 m is row 150 - 5 = 145; the pixel numbers in the tests below rest on this.
    Access::set(params(0.01, 100, 50, 400, 200)); // 1 cm per pixel
    a = SM::createObj(SM_GeomYZ_Point(0.0, 0.0));
    b = SM::createObj(SM_GeomYZ_Point(0.45, 0.0));
  }

  SM_GeomYZ_Point* a = nullptr;
  SM_GeomYZ_Point* b = nullptr;
  QGraphicsScene scene{0, 0, 400, 200};
};

TEST_F(SkObj_BandsTest, AStraightBandIsARectangleAroundThePiece)
{
  // The segment is 0.45 m long, half the 0.9 m from which a band has its full width of 20 pixels,
  // so its band is half as wide.
  const SM_GeomYZ_LineSegment segment(a, b);
  const RegistrySize before;
  // A 0.45 m segment at 0.01 m per pixel with the factor of a 0.9 m one:
  // 0.45 x (0.2 / 0.9) = 0.1 m wide, 10 pixels.
  const Points band = Bands::boundingArea(segment, 0.0, 1.0, Bands::widthFactor(0.01, 0.9));
  ASSERT_EQ(band.size(), 4u);
  expectPoint(band[0], 0.0, 0.05, "start, left side");
  expectPoint(band[1], 0.45, 0.05, "end, left side");
  expectPoint(band[2], 0.45, -0.05, "end, right side");
  expectPoint(band[3], 0.0, -0.05, "start, right side");
  // The normal lines the model registered for it are gone again.
  EXPECT_EQ(RegistrySize(), before);

  // The fractions count along the whole segment: 0.25 x 0.45 = 0.1125 and 0.75 x 0.45 = 0.3375.
  // The width stays 0.1 m, as it follows from the whole segment and not from the piece.
  const Points piece = Bands::boundingArea(segment, 0.25, 0.75, Bands::widthFactor(0.01, 0.9));
  ASSERT_EQ(piece.size(), 4u);
  expectPoint(piece[0], 0.1125, 0.05, "piece start");
  expectPoint(piece[2], 0.3375, -0.05, "piece end");
}

TEST_F(SkObj_BandsTest, AStraightBandFollowsASlopingSegmentAndKeepsItsRingOrder)
{
  SM_GeomYZ_Point* far = SM::createObj(SM_GeomYZ_Point(3.0, 4.0));
  const SM_GeomYZ_LineSegment segment(a, far); // 5 m long
  // The last argument is a width per length, so 0.02 x 5 m gives the 0.1 m checked below.
  const Points band = Bands::boundingArea(segment, 0.0, 1.0, 0.02);
  ASSERT_EQ(band.size(), 4u);
  // 0.1 m wide, across the direction (0.6, 0.8).
  EXPECT_NEAR(band[0].distance(band[3]), 0.1, 1e-9);
  EXPECT_NEAR(band[1].distance(band[2]), 0.1, 1e-9);
  EXPECT_NEAR(band[0].distance(band[1]), 5.0, 1e-9);
  // The left normal of (0.6, 0.8) is (-0.8, 0.6); half the width, 0.05 m, along it gives (-0.04,
  // 0.03).
  expectPoint(band[0], -0.04, 0.03, "left of the start");
}

TEST_F(SkObj_BandsTest, NoStraightBandForAnEmptyOrImpossiblePiece)
{
  const SM_GeomYZ_LineSegment segment(a, b);
  SM_GeomYZ_Point* same = SM::createObj(SM_GeomYZ_Point(0.0, 0.0));
  // With both ends in one place the segment has no direction, so there is no normal along which a
  // band could be widened.
  const SM_GeomYZ_LineSegment collapsed(a, same);
  struct Case
  {
    const char* what;
    const SM_GeomYZ_LineSegment* segment;
    double s0, s1;
  } cases[] = {
      {"0.99995 snaps onto 1", &segment, 0.99995, 1.0}, {"reversed", &segment, 0.6, 0.4},  {"beyond the end", &segment, 0.5, 1.2},
      {"before the start", &segment, -0.2, 0.5},        {"empty", &segment, 0.5, 0.50005}, {"coincident ends", &collapsed, 0.0, 1.0},
  };
  // An impossible piece gives an empty ring and no exception, so callers have to test for an empty
  // result before they use its corners.
  for (const Case& c : cases)
    EXPECT_TRUE(Bands::boundingArea(*c.segment, c.s0, c.s1, 0.1).empty()) << c.what;
  // Within the tolerance of the ends the fractions snap onto them.
  EXPECT_EQ(Bands::boundingArea(segment, -0.00005, 1.00005, 0.1).size(), 4u);
}

TEST_F(SkObj_BandsTest, AnArcBandHasAtMostAnEighthOfPiPerPiece)
{
  // A ring has two sides of n + 1 points for n pieces. Dividing 1.2 by pi / 8 = 0.393 gives 3.06,
  // hence 4 pieces and 10 points; 3.0 gives 7.64, hence 8 pieces and 18 points. The short sweep of
  // 0.3 is still cut into three, which makes 8.
  struct Case
  {
    double sweep;
    std::size_t points;
  } cases[] = {{1.2, 10}, {3.0, 18}, {-1.2, 8}, {0.3, 8}};
  for (const Case& c : cases) {
    const UnitArc unit(c.sweep);
    // The angle is signed and negative for a clockwise arc, which confirms that the helper built
    // the arc in the direction meant.
    EXPECT_NEAR(unit.arc.getLengthAngle(), c.sweep, 1e-9);
    EXPECT_EQ(Bands::arcBoundingArea(unit.arc, 0.0, 1.0, 0.2).size(), c.points) << c.sweep;
  }
}

TEST_F(SkObj_BandsTest, AnArcBandRunsInsideFromStartToEndThenOutsideBack)
{
  const UnitArc unit(1.2);
  const Points band = Bands::arcBoundingArea(unit.arc, 0.0, 1.0, 0.2);
  ASSERT_EQ(band.size(), 10u);
  const SM_GeomYZ_Point centre(0.0, 0.0);
  // The outer side runs backwards, so the point across from inner point i is 9 - i. The radii are
  // 1 less and plus half the width of 0.2.
  for (std::size_t i = 0; i < 5; ++i) {
    EXPECT_NEAR(band[i].distance(centre), 0.9, 1e-9) << i;
    EXPECT_NEAR(band[9 - i].distance(centre), 1.1, 1e-9) << i;
  }
  expectPoint(band[0], 0.9, 0.0, "inner start");
  expectPoint(band[4], 0.9 * std::cos(1.2), 0.9 * std::sin(1.2), "inner end");
  expectPoint(band[5], 1.1 * std::cos(1.2), 1.1 * std::sin(1.2), "outer end");
  expectPoint(band[9], 1.1, 0.0, "outer start");
  // Index 2 is the middle of the five inner points and so lies at half the sweep, 0.6 rad.
  expectPoint(band[2], 0.9 * std::cos(0.6), 0.9 * std::sin(0.6), "inner middle");

  // A piece of the arc, from a quarter to three quarters: 0.6 rad in 3 pieces.
  const Points piece = Bands::arcBoundingArea(unit.arc, 0.25, 0.75, 0.2);
  // The piece runs from 0.25 x 1.2 = 0.3 rad to 0.9 rad. Two pieces would be enough for 0.6 rad,
  // so the 8 points show that a part of an arc is also cut into at least three.
  ASSERT_EQ(piece.size(), 8u);
  expectPoint(piece[0], 0.9 * std::cos(0.3), 0.9 * std::sin(0.3), "piece inner start");
  expectPoint(piece[7], 1.1 * std::cos(0.3), 1.1 * std::sin(0.3), "piece outer start");
}

TEST_F(SkObj_BandsTest, AnArcBandIsAtMostAsWideAsTheRadius)
{
  const UnitArc unit(1.2);
  // The width of 3 is cut down to the radius, which gives sides at 0.5 and 1.5. Uncut, the inner
  // side would lie at 1 - 1.5 = -0.5, beyond the centre.
  const Points band = Bands::arcBoundingArea(unit.arc, 0.0, 1.0, 3.0);
  ASSERT_EQ(band.size(), 10u);
  EXPECT_NEAR(band[0].distance(SM_GeomYZ_Point(0.0, 0.0)), 0.5, 1e-9);
  EXPECT_NEAR(band[9].distance(SM_GeomYZ_Point(0.0, 0.0)), 1.5, 1e-9);
  // A reversed piece and one that runs past the end give no band, as with straight segments.
  EXPECT_TRUE(Bands::arcBoundingArea(unit.arc, 0.7, 0.3, 0.2).empty());
  EXPECT_TRUE(Bands::arcBoundingArea(unit.arc, 0.5, 1.5, 0.2).empty());
}

TEST_F(SkObj_BandsTest, WholeSegmentsGetTwentyPixelBandsAboveTheirFloor)
{
  const double scale = 0.01;
  // The first and last points of a ring are the two sides of the start, so their distance is the
  // width.
  const auto bandWidth = [](const Bands::SegmentShape& shape) { return shape.band[0].distance(shape.band[3]); };

  // Panels and spans: 20 pixels from 0.9 m up, narrower below in proportion.
  SM_GeomYZ_Point* two = SM::createObj(SM_GeomYZ_Point(2.0, 0.0));
  // At 2 m the segment is above the 0.9 m floor, so its width is the full 20 x 0.01 = 0.20 m. The
  // segment is a temporary, so the shape has to hold its own values.
  const Bands::SegmentShape longLine = Bands::describe(SM_GeomYZ_LineSegment(a, two), Bands::OutlineRule, scale);
  ASSERT_EQ(longLine.kind, Bands::SegmentShape::Line);
  EXPECT_NEAR(bandWidth(longLine), 0.20, 1e-9);
  EXPECT_EQ(longLine.y2, 2.0);
  const Bands::SegmentShape shortLine = Bands::describe(SM_GeomYZ_LineSegment(a, b), Bands::OutlineRule, scale);
  EXPECT_NEAR(bandWidth(shortLine), 0.10, 1e-9);

  // Zones: 20 pixels per 0.09 m of segment, so a 0.9 m segment is 200 wide.
  SM_GeomYZ_Point* nine = SM::createObj(SM_GeomYZ_Point(0.9, 0.0));
  // With the floor at 0.09 m the width is 0.9 x 0.2 / 0.09 = 2.0 m, and it goes on growing past 20
  // pixels.
  const Bands::SegmentShape zone = Bands::describe(SM_GeomYZ_LineSegment(a, nine), Bands::ZoneRule, scale);
  EXPECT_NEAR(bandWidth(zone), 2.0, 1e-9);

  // An arc: its circle and angles in degrees.
  const UnitArc unit(1.2);
  // The width of an arc's shape is the diameter of its circle, not that of the band; the sweep of
  // 1.2 rad becomes about 68.75 degrees.
  const Bands::SegmentShape arc = Bands::describe(unit.arc, Bands::OutlineRule, scale);
  ASSERT_EQ(arc.kind, Bands::SegmentShape::Arc);
  EXPECT_NEAR(arc.centreY, 0.0, 1e-9);
  EXPECT_NEAR(arc.width, 2.0, 1e-12);
  EXPECT_NEAR(std::remainder(arc.start, 360.0), 0.0, 1e-9); // 0 or just below 360
  EXPECT_NEAR(arc.sweep, 1.2 * 180.0 / SM_GeomYZ::Pi, 1e-9);
  // Band width R x w, w = 20 x 0.01 / 1.999 (the arc is 1.2 m long).
  EXPECT_NEAR(arc.band[0].distance(arc.band.back()), 0.2 / 1.999, 1e-9);
}

TEST_F(SkObj_BandsTest, BandsAreJoinedIntoOneRingInTheOrderOfTheirKeys)
{
  // Created and passed out of order, so that the result can be right only if the keys decide.
  const auto second = lineDescr(2.0, bandAlong(1.0, 2.0));
  const auto first = lineDescr(1.0, bandAlong(0.0, 1.0));
  // The third band runs round the other way, its right side first: it is
  // turned to continue the ring.
  const auto third = lineDescr(3.0, {{2.0, -0.05}, {3.0, -0.05}, {3.0, 0.05}, {2.0, 0.05}});
  // Each band gives half its points to the way out and half to the way back, so three bands of 4
  // make 6 + 6 points. The corners where bands meet, at columns 200 and 300, stay doubled.
  const QPolygon ring = SkObj_Polyline::buildAreaPoints({second.get(), third.get(), first.get()});
  // Pixels: y = 1 m is x = 200; z = 0.05 m is row 195, -0.05 m row 205.
  EXPECT_EQ(ring, polygon({QPoint(100, 145), QPoint(200, 145), QPoint(200, 145), QPoint(300, 145), QPoint(300, 145), QPoint(400, 145),
                           QPoint(400, 155), QPoint(300, 155), QPoint(300, 155), QPoint(200, 155), QPoint(200, 155), QPoint(100, 155)}));
}

TEST_F(SkObj_BandsTest, JoiningStopsAtTheFirstBadBandAndKeepsTheRingSoFar)
{
  const auto four = lineDescr(1.0, bandAlong(0.0, 1.0));
  // Five points cannot be split evenly into a way out and a way back, so this band is left out and
  // the ring built before it is returned.
  const auto five = lineDescr(2.0, {{1, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 0.5}});
  EXPECT_EQ(SkObj_Polyline::buildAreaPoints({four.get(), five.get()}), four->boundaryPoints());
  EXPECT_EQ(posted(ML_MSG_WARNING), std::vector<std::string>{"Not even numbers detected in point array size!"});

  // The key of 0.5 sorts this band before the good one, so joining stops before it has any points
  // and the result is empty.
  const auto empty = lineDescr(0.5, {});
  // Creating the empty descriptor has already posted a warning of its own, which must not be
  // counted among those of the joining.
  ML_Tracklog::GetInstance()->ClearHistory();
  EXPECT_TRUE(SkObj_Polyline::buildAreaPoints({four.get(), empty.get()}).isEmpty());
  EXPECT_EQ(
      posted(ML_MSG_WARNING),
      (std::vector<std::string>{"Empty boundary found! (get)", "Empty segment descriptors point array found (single segment descriptor)",
                                "Empty sequence of points has been generated creating polygonal area points!"}));

  ML_Tracklog::GetInstance()->ClearHistory();
  EXPECT_TRUE(SkObj_Polyline::buildAreaPoints({}).isEmpty());
  EXPECT_EQ(posted(ML_MSG_WARNING), std::vector<std::string>{"Empty segment descriptors list found creating polygonal area points!"});

  // Stays empty if nothing is thrown, so the comparison below fails in that case too.
  QString text;
  try {
    SkObj_Polyline::buildAreaPoints({four.get(), nullptr});
  } catch (const GuiTextException& thrown) {
    text = thrown.qtext();
  }
  EXPECT_EQ(text,
            "During segment descriptors sorting a NULL element has been detected inside a collection. Cannot create area points for a "
            "polygonal canvas item.");
}

TEST_F(SkObj_BandsTest, DescriptorsWarnAboutAnEmptyBand)
{
  SkObj_LineDescr line(0, 0, 1, 0, false, {}, -1);
  SkObj_ArcDescr arc(0, 0, 2, 2, 0, 90, false, {}, -1);
  // An empty band is reported but accepted: both descriptors exist afterwards and can be read.
  EXPECT_EQ(posted(ML_MSG_WARNING), (std::vector<std::string>{"Empty boundary found! (set)", "Empty boundary found! (set arc)"}));
  EXPECT_EQ(line.sortKey(), 0.0);
  EXPECT_EQ(line.segmentIndex(), -1);
}

TEST_F(SkObj_BandsTest, ALineHoldsOnePieceAtMost)
{
  SkObj_Line line(&scene, "SM_Tech_Wall/1", 0.0, 0.0, 1.0, 0.0);
  line.setLine(0.0, 0.0, 1.0, 0.0, bandAlong(0.0, 1.0));
  line.setLine(0.0, 0.0, 2.0, 0.0, bandAlong(0.0, 2.0));
  line.addLine(0.0, 0.0, 3.0, 0.0, 0.1, false, bandAlong(0.0, 3.0), 4); // ignored
  ASSERT_EQ(line.segments().size(), 1u);
  // A key of 0.1 would mean that addLine had got through; 0.5 is the one setLine gives, here for a
  // piece 2 m long.
  EXPECT_EQ(line.segments()[0]->sortKey(), 0.5);
  // The arc takes the place of the line, so the count stays at 1 and the type of the remaining
  // descriptor is what has to be checked.
  line.setArc(0.0, 0.0, 2.0, 2.0, 0.0, 90.0, bandAlong(0.0, 1.0));
  ASSERT_EQ(line.segments().size(), 1u);
  EXPECT_NE(dynamic_cast<const SkObj_ArcDescr*>(line.segments()[0].get()), nullptr);
}

TEST_F(SkObj_BandsTest, APolylineWithoutPiecesHasNoPolygonAndDrawsNothing)
{
  SkObj_Polyline empty(&scene, "SM_Tech_Panel/1", 0.0, 0.0, 1.0, 0.0);
  // Points set from outside do not last: updatePoints derives the polygon from the pieces, and
  // here there are none.
  empty.setPoints(polygon({QPoint(1, 1), QPoint(5, 5), QPoint(1, 5)}));
  empty.updatePoints();
  EXPECT_TRUE(empty.points().isEmpty());
  empty.show();
  const QImage image = render(scene);
  EXPECT_EQ(countColour(image, image.rect(), Qt::white), image.width() * image.height());
}

TEST_F(SkObj_BandsTest, PiecesAreDrawnInTheStateOfTheirPolyline)
{
  SkObj_Polyline polyline(&scene, "SM_Tech_Panel/1", 0.0, 0.0, 2.0, 0.0);
  polyline.setNrmPen(QPen(Qt::black, 1));
  polyline.setHglPen(QPen(Qt::red, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  // The arguments after the coordinates are the sort key, the dotted flag, the band and the
  // segment index. The keys 0.5, 1.5 and 2.5 keep the pieces in order along the outline.
  polyline.addLine(0.0, 0.0, 1.0, 0.0, 0.5, false, bandAlong(0.0, 1.0), -1);
  polyline.addLine(1.0, 0.0, 2.0, 0.0, 1.5, true, bandAlong(1.0, 2.0), -1);
  // A quarter circle of radius 0.5 m about (1, 1): from (1.5, 1) up to (1, 1.5).
  polyline.addArc(1.0, 1.0, 1.0, 1.0, 0.0, 90.0, 2.5, false, bandAlong(2.0, 3.0), -1);
  polyline.updatePoints();
  polyline.show();
  // The two lines cover columns 100 to 200 and 200 to 300 of row 150. The strips start 10 pixels
  // in from the ends, so that round caps and the joint do not affect the counts.
  const QRect solid(110, 150, 80, 1), dotted(210, 150, 80, 1);

  QImage image = render(scene);
  EXPECT_EQ(countColour(image, solid, Qt::black), 80);
  EXPECT_EQ(countColour(image, dotted, Qt::black), 0);
  // The dotted piece is gray even while its polyline is enabled and has a black pen.
  EXPECT_GT(countColour(image, dotted, Qt::gray), 20);
  EXPECT_LT(countColour(image, dotted, Qt::gray), 60); // dots, not a line
  // On the arc at 45 degrees: (1 + 0.354, 1 + 0.354) m, pixel (235, 15).
  EXPECT_GT(countColour(image, QRect(233, 13, 5, 5), Qt::black), 0);
  // The arc is a bare curve about column 200, row 50; the area towards its centre must not be
  // filled.
  EXPECT_EQ(countColour(image, QRect(215, 25, 10, 10), Qt::black), 0); // inside the circle

  polyline.setHighlighted(true);
  image = render(scene);
  // The highlight pen is 3 pixels wide, so rows 149 to 151 are red around the line in row 150.
  EXPECT_EQ(countColour(image, QRect(150, 149, 1, 3), Qt::red), 3);

  // The highlight is taken off first, so that the gray measured next comes from the disabled state
  // alone.
  polyline.setHighlighted(false);
  polyline.setEnabled(false);
  image = render(scene);
  EXPECT_EQ(countColour(image, solid, Qt::gray), 80);

  // A zone keeps its colours when disabled.
  SkObj_UltStrenZone zone(&scene, "SM_Tech_Panel/1", 0.0, 1.0, 2.0, 1.0);
  zone.setNrmPen(QPen(Qt::magenta, 1));
  zone.addLine(0.0, 1.0, 2.0, 1.0, 0.5, false, bandAlong(0.0, 2.0), -1);
  zone.updatePoints();
  zone.show();
  zone.setEnabled(false);
  image = render(scene);
  // The zone lies at z = 1 m, which is row 50. The polyline's arc starts in the same row at column
  // 250, so all 180 pixels can be magenta only if the zone is drawn over it.
  EXPECT_EQ(countColour(image, QRect(110, 50, 180, 1), Qt::magenta), 180);
}
