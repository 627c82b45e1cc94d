// The polygons of the torsion drawings: points, label point and area,
// picking, line crossings, and what is drawn on a recorded picture.

#include "PictureBox.h"
#include "RecordingSurface.h"
#include "TorPoly.h"

#include <gtest/gtest.h>

namespace {

PolyShape polygonOf(std::initializer_list<PolyShape::Point> points)
{
  PolyShape shape;
  for (const PolyShape::Point& p : points)
    poly::AddPoint(shape, p.x, p.y);
  return shape;
}

const PolyShape Square = polygonOf({{0, 0}, {2, 0}, {2, 2}, {0, 2}});

} // namespace

TEST(TorPoly, AddPointGrowsTheListFromElementZero)
{
  PolyShape shape;
  EXPECT_TRUE(poly::IsEmpty(shape));
  poly::AddPoint(shape, 1.0f, 2.0f);
  ASSERT_EQ(1u, shape.Points.size());
  EXPECT_FALSE(poly::IsEmpty(shape));
  poly::AddPoint(shape, 3.0f, 4.0f);
  poly::AddPoint(shape, 5.0f, 6.0f);
  EXPECT_EQ((std::vector<PolyShape::Point>{{1, 2}, {3, 4}, {5, 6}}), shape.Points);
}

TEST(TorPoly, CentroidAndAreaWhateverTheOrientation)
{
  struct Case
  {
    const char* name;
    PolyShape shape;
    float cx, cy, area;
  };
  const Case cases[] = {
      {"square", Square, 1.0f, 1.0f, 4.0f},
      {"square clockwise", polygonOf({{0, 0}, {0, 2}, {2, 2}, {2, 0}}), 1.0f, 1.0f, 4.0f},
      {"triangle", polygonOf({{0, 0}, {3, 0}, {0, 3}}), 1.0f, 1.0f, 4.5f},
      {"L shape", polygonOf({{0, 0}, {4, 0}, {4, 1}, {1, 1}, {1, 4}, {0, 4}}), 9.5f / 7, 9.5f / 7, 7.0f},
      // No area: the first moments are 0 too, so the label point is the origin.
      {"collinear", polygonOf({{0, 1}, {1, 1}, {2, 1}}), 0.0f, 0.0f, 0.0f},
  };
  for (const Case& c : cases) {
    PolyShape shape = c.shape;
    poly::ComputeCentroid(shape);
    EXPECT_NEAR(c.cx, shape.CentroidX, 1e-5) << c.name;
    EXPECT_NEAR(c.cy, shape.CentroidY, 1e-5) << c.name;
    EXPECT_NEAR(c.area, shape.Area, 1e-5) << c.name;
  }
  PolyShape empty;
  empty.CentroidX = 7.0f;
  poly::ComputeCentroid(empty);
  EXPECT_EQ(7.0f, empty.CentroidX);
}

TEST(TorPoly, PointInPolygonByCrossingParity)
{
  EXPECT_TRUE(poly::PointInPolygon(Square, 1.0f, 1.0f));
  EXPECT_FALSE(poly::PointInPolygon(Square, 3.0f, 1.0f));
  EXPECT_FALSE(poly::PointInPolygon(PolyShape{}, 0.0f, 0.0f));
  // The notch of an L is outside although inside its bounding box.
  const PolyShape l = polygonOf({{0, 0}, {4, 0}, {4, 1}, {1, 1}, {1, 4}, {0, 4}});
  EXPECT_TRUE(poly::PointInPolygon(l, 3.0f, 0.5f));
  EXPECT_FALSE(poly::PointInPolygon(l, 3.0f, 3.0f));
  // Rays through a vertex: the square's centre lies on its diagonal, and a
  // diamond's left vertex is level with the point.
  const PolyShape diamond = polygonOf({{2, 0}, {4, 2}, {2, 4}, {0, 2}});
  EXPECT_TRUE(poly::PointInPolygon(diamond, 1.0f, 2.0f));
  EXPECT_FALSE(poly::PointInPolygon(diamond, -1.0f, 2.0f));
  EXPECT_FALSE(poly::PointInPolygon(diamond, 5.0f, 2.0f));
}

TEST(TorPoly, CutAtAbscissaGivesTheCrossingsInSideOrder)
{
  struct Case
  {
    const char* name;
    float value;
    int direction;
    bool found;
    std::vector<float> ordinates;
  };
  const Case cases[] = {
      {"vertical line", 1.0f, 1, true, {0.0f, 2.0f}},
      {"horizontal line", 1.0f, 2, true, {2.0f, 0.0f}},
      // Through the corners: the side on the line counts with its first point.
      {"on the side x = 2", 2.0f, 1, true, {0.0f, 0.0f, 2.0f}},
      {"outside", 5.0f, 1, false, {}},
  };
  for (const Case& c : cases) {
    std::vector<float> ordinates{99.0f};
    EXPECT_EQ(c.found, poly::CutAtAbscissa(Square, c.value, c.direction, ordinates)) << c.name;
    EXPECT_EQ(c.ordinates, ordinates) << c.name;
  }
  std::vector<float> ordinates{99.0f};
  EXPECT_FALSE(poly::CutAtAbscissa(PolyShape{}, 1.0f, 1, ordinates));
  EXPECT_TRUE(ordinates.empty());
}

TEST(TorPoly, DrawPolygonTakesThePictureScaleToPixels)
{
  Draw::RecordingSurface surface(200, 100);
  Draw::Mapping callers;
  callers.mode = Draw::MapMode::Anisotropic;
  callers.windowExt = {10, 10};
  surface.setMapping(callers);
  Draw::PictureBox picture;
  picture.surface = &surface;
  picture.Scale(0.0f, 10.0f, 100.0f, 0.0f); // y grows upward

  poly::DrawPolygon(picture, polygonOf({{0, 0}, {50, 5}, {100, 10}}));
  poly::DrawPolygon(picture, PolyShape{});

  const auto polygons = surface.callsOf(Draw::Call::Polygon);
  ASSERT_EQ(1u, polygons.size());
  EXPECT_EQ((std::vector<Draw::Point>{{0, 100}, {100, 50}, {200, 0}}), polygons[0].points);
  EXPECT_EQ(Draw::MapMode::Text, polygons[0].mapping.mode);
  EXPECT_EQ(callers, surface.mapping()); // the caller's mapping is back
}

TEST(TorPoly, FillPolygonRoundsToWholeUnits)
{
  Draw::RecordingSurface surface;
  poly::FillPolygon({{1.0f, 1.0f}, {2.26f, 1.0f}, {2.26f, 3.0f}}, surface, 10.0f, -10.0f, 1.0f, 3.0f);
  poly::FillPolygon({}, surface, 10.0f, 10.0f, 0.0f, 0.0f);
  const auto polygons = surface.callsOf(Draw::Call::Polygon);
  ASSERT_EQ(1u, polygons.size());
  EXPECT_EQ((std::vector<Draw::Point>{{0, 20}, {13, 20}, {13, 0}}), polygons[0].points);
}

namespace {
// A picture of one unit per pixel, y down, and a font 10 pixels high: a
// character is 5.5 pixels wide and a text line 12 high.
class TorPolyLabel : public ::testing::Test
{
protected:
  void SetUp() override
  {
    picture.surface = &surface;
    picture.Scale(0.0f, 0.0f, 1000.0f, 1000.0f);
    Draw::Font font;
    font.height = -10;
    surface.selectFont(font);
  }
  std::vector<Draw::RecordedCall> texts() const { return surface.callsOf(Draw::Call::Text); }

  Draw::RecordingSurface surface{1000, 1000};
  Draw::PictureBox picture;
};
} // namespace

TEST_F(TorPolyLabel, CentredOnTheLabelPointWhenItFits)
{
  PolyShape box = polygonOf({{0, 0}, {100, 0}, {100, 50}, {0, 50}});
  poly::LabelPolygon(picture, box, "Hold 1", true);
  ASSERT_EQ(1u, texts().size());
  EXPECT_EQ("Hold 1", texts()[0].text);
  // 33 by 12 pixels around (50, 25).
  EXPECT_EQ((std::vector<Draw::Point>{{34, 19}}), texts()[0].points);
  EXPECT_EQ(-10, texts()[0].font.height);
  EXPECT_FLOAT_EQ(50.0f, box.CentroidX);

  // With y growing upward the text's top edge lies above the label point.
  Draw::RecordingSurface upward(1000, 1000);
  upward.selectFont(surface.font());
  picture.surface = &upward;
  picture.Scale(0.0f, 1000.0f, 1000.0f, 0.0f);
  poly::LabelPolygon(picture, box, "Hold 1", false);
  ASSERT_EQ(1u, upward.callsOf(Draw::Call::Text).size());
  EXPECT_EQ((std::vector<Draw::Point>{{34, 969}}), upward.callsOf(Draw::Call::Text)[0].points);
}

TEST_F(TorPolyLabel, ShortenedOrLeftOutWhenItDoesNotFit)
{
  struct Case
  {
    const char* name;
    PolyShape box;
    std::vector<std::string> shown;
  };
  const Case cases[] = {
      // 0.7 of the text height (12) is not below the box's height.
      {"too low", polygonOf({{0, 0}, {100, 0}, {100, 8.4f}, {0, 8.4f}}), {}},
      // Twice as wide as the box: Len / 2 - 1 characters.
      {"twice too wide", polygonOf({{0, 0}, {27.5f, 0}, {27.5f, 50}, {0, 50}}), {"ABCD"}},
      {"no character fits", polygonOf({{0, 0}, {5, 0}, {5, 50}, {0, 50}}), {}},
      {"empty", PolyShape{}, {}},
  };
  for (const Case& c : cases) {
    Draw::RecordingSurface fresh(1000, 1000);
    picture.surface = &fresh;
    fresh.selectFont(surface.font());
    PolyShape box = c.box;
    poly::LabelPolygon(picture, box, "ABCDEFGHIJ", true);
    EXPECT_EQ(c.shown, fresh.texts()) << c.name;
  }
}
