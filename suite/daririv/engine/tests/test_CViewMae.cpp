/*
 * Checks the plate view from values to painted picture: the colour index and value range, the
 * rotation matrix, the painting order, shading, the fit of the picture's scale, overlays and
 * dragging with the mouse. Most tests append plates and then call either ProjectAndColour, to read
 * the projected corners and colours, or Draw on a recording surface, to count and inspect the
 * calls. Tests that depend on the depth call ResetAngles first, which makes the depth the model's
 * z.
 */
#include "CViewMae.h"

#include <RecordingSurface.h>
#include <gtest/gtest.h>

using namespace FiMae;

namespace {

// A square of side s in the plane of constant x; its thickness is the value that gets coloured.
ViewPlate squarePlate(float x, float s, float thickness)
{
  ViewPlate p;
  p.Corners = {{x, 0, 0}, {x, s, 0}, {x, s, s}, {x, 0, s}};
  p.RealA = thickness;
  return p;
}

// A square of side s in the plane of constant z, so that with reset angles all its corners share
// one depth.
ViewPlate flatPlate(float z, float s, float thickness)
{
  ViewPlate p;
  p.Corners = {{0, 0, z}, {s, 0, z}, {s, s, z}, {0, s, z}};
  p.RealA = thickness;
  return p;
}

} // namespace

TEST(CViewMae, ValuesTwoToTwelveSpreadOverTheTwentyOneColours)
{
  CViewMae view;
  ASSERT_EQ(view.palette().size(), 21u);
  view.AppendPlates({flatPlate(0, 10, 2), flatPlate(1, 10, 12), flatPlate(2, 10, 7), flatPlate(3, 10, 0)}, true);
  view.ProjectAndColour();
  // Index 0 is kept for the value 0, so the range 2 to 12 spreads over 1 to 20, a scale of 19 / 10
  // = 1.9.
  EXPECT_EQ(view.ValueToColor(2), 1);
  EXPECT_EQ(view.ValueToColor(12), 20);
  // 1 + (7 - 2) * 1.9 = 10.5, a half that goes to the even 10.
  EXPECT_EQ(view.ValueToColor(7), 10);
  EXPECT_EQ(view.ValueToColor(0), 0);
  // a plate of value 0 is grey and leaves the value range alone
  EXPECT_FLOAT_EQ(view.valueMin(), 2.0f);
  EXPECT_FLOAT_EQ(view.valueMax(), 12.0f);
  EXPECT_EQ(view.projected()[3].Colour, 0x808080u);
  // Red is the low byte of a colour, so 255, 128, 128 reads 8080FF.
  EXPECT_EQ(view.projected()[1].Colour, 0x8080FFu); // index 20: 255, 128, 128
}

TEST(CViewMae, ColourIndexHalvesRoundToEven)
{
  CViewMae view(false); // 9 colours: scale 7 / (15 - 1) = 0.5
  view.AppendPlates({flatPlate(0, 10, 1), flatPlate(1, 10, 15)}, true);
  view.ProjectAndColour();
  // The index is 1 + (value - 1) * 0.5. Rounding halves upwards would give 3 for the value 4, so
  // that line tells the two roundings apart.
  EXPECT_EQ(view.ValueToColor(2), 2); // 1.5
  EXPECT_EQ(view.ValueToColor(4), 2); // 2.5
  EXPECT_EQ(view.ValueToColor(6), 4); // 3.5
  EXPECT_EQ(view.ValueToColor(15), 8);
}

// Zeros do not enter the range, so with nothing else in the model both of its ends stay at 0 and
// the plates stay grey.
TEST(CViewMae, AllValuesZeroLeaveTheRangeAtZero)
{
  CViewMae view(false);
  ASSERT_EQ(view.palette().size(), 9u);
  view.AppendPlates({flatPlate(0, 10, 0), flatPlate(5, 10, 0)}, true);
  view.ProjectAndColour();
  EXPECT_EQ(view.valueMin(), 0.0f);
  EXPECT_EQ(view.valueMax(), 0.0f);
  EXPECT_EQ(view.projected()[0].Colour, 0x808080u);
}

TEST(CViewMae, RotationTurnsAboutTheModelsOwnAxisAndKeepsItUnchanged)
{
  CViewMae view;
  view.ResetAngles();
  view.RotateView(2, 90.0f);
  const auto& m = view.matrix();
  // column 2 (z) unchanged, x turned onto y
  EXPECT_FLOAT_EQ(m[2][2], 1.0f);
  // A column holds the image of a model axis: x goes to +y here, and y to -x two lines below.
  EXPECT_NEAR(m[1][0], 1.0f, 1e-6);
  EXPECT_NEAR(m[0][0], 0.0f, 1e-6);
  EXPECT_NEAR(m[0][1], -1.0f, 1e-6);
  // Starts away from 0, so that the 0 expected below shows that ProjectPoint wrote it.
  float depth = 1.0f;
  const PolyPoint o = view.ProjectPoint({0, 0, 0}, depth);
  EXPECT_EQ(o.x, 0.0f);
  EXPECT_EQ(o.y, 0.0f);
  EXPECT_EQ(depth, 0.0f);
}

TEST(CViewMae, DefaultAnglesShowAPlateAcrossXAsAPolygon)
{
  CViewMae view;
  view.AppendPlates({squarePlate(0, 1000, 10)}, true);
  view.ProjectAndColour();
  const auto& c = view.projected()[0].Corners;
  // the projected area is well away from zero: not seen edge-on
  double area = 0.0;
  // The shoelace sum over the closed outline, the modulo joining the last corner to the first. Its
  // sign depends on the direction of the corners, hence the abs below.
  for (std::size_t i = 0; i < c.size(); ++i) {
    const auto& a = c[i];
    const auto& b = c[(i + 1) % c.size()];
    area += double(a.x) * b.y - double(b.x) * a.y;
  }
  // At least a tenth of the plate's true 1000 x 1000 must be seen.
  EXPECT_GT(std::abs(area) / 2.0, 1000.0 * 1000.0 * 0.1);
}

TEST(CViewMae, PaintsFarToNearAndBothOfEqualDepth)
{
  CViewMae view;
  view.ResetAngles(); // depth is the model's z
  view.ShowAxes = false;
  // Plates 0 and 2 share a depth and differ in size and value; neither may displace the other in
  // the painting order.
  view.AppendPlates({flatPlate(-100, 10, 5), flatPlate(500, 10, 6), flatPlate(-100, 20, 7)}, true);
  Draw::RecordingSurface surface(400, 400);
  Draw::PictureBox picture;
  picture.surface = &surface;
  view.Draw(picture, false);
  // the plate at z 500 is the farthest: painted first; the nearer two both
  ASSERT_EQ(view.order().size(), 3u);
  EXPECT_EQ(view.order()[0], 1);
  const auto polygons = surface.callsOf(Draw::Call::Polygon);
  ASSERT_EQ(polygons.size(), 3u);
  EXPECT_EQ(polygons[0].brush.colour, view.projected()[1].Colour);
}

TEST(CViewMae, ShadingScalesFromFarToNearAndEqualDepthsKeepTheirColour)
{
  CViewMae view;
  view.ResetAngles();
  view.Shading = true;
  view.AppendPlates({flatPlate(0, 10, 2), flatPlate(1000, 10, 12)}, true);
  view.ProjectAndColour();
  // near plate (index 1, red) × 1.3, far plate (index 20) × 0.3
  EXPECT_EQ(view.projected()[0].Colour, 0x0000FFu);                      // 255*1.3 capped at 255
  // 255 * 0.3 = 76.5 gives 76 and 128 * 0.3 = 38.4 gives 38.
  EXPECT_EQ(view.projected()[1].Colour, (38u << 16) | (38u << 8) | 76u); // 255,128,128 × 0.3
  // The new list takes the place of the old one; were the plate at z 1000 still there, the depths
  // would differ and shading would apply.
  view.AppendPlates({flatPlate(0, 10, 2), flatPlate(0, 20, 12)}, true);
  view.ProjectAndColour();
  EXPECT_EQ(view.projected()[0].Colour, 0x0000FFu);
  // This plate proves the point: 1.3 would lift its 128s to 166, while the pure red above is
  // capped and looks the same either way.
  EXPECT_EQ(view.projected()[1].Colour, 0x8080FFu);
}

TEST(CViewMae, APlateWithACornerAtTheEyeIsSkipped)
{
  CViewMae view;
  view.ResetAngles();
  view.ShowAxes = false;
  ViewPlate atEye = flatPlate(0, 10, 3);
  // With reset angles this puts one corner at the depth of the eye, where a perspective scale has
  // no finite value.
  atEye.Corners[0].z = -view.eyeDistance();
  view.AppendPlates({atEye, flatPlate(0, 10, 4)}, true);
  Draw::RecordingSurface surface(400, 400);
  Draw::PictureBox picture;
  picture.surface = &surface;
  view.Draw(picture, false);
  EXPECT_FALSE(view.projected()[0].Visible);
  EXPECT_EQ(surface.callsOf(Draw::Call::Polygon).size(), 1u);
  // The skipped plate must stay out of the fit as well, or its corner would spoil the scale.
  EXPECT_TRUE(std::isfinite(picture.ScaleWidth));
}

TEST(CViewMae, ASquareModelOnATwoToOnePictureIsCentredWithWidthTwoS)
{
  CViewMae view;
  view.ResetAngles();
  const float S = 1000.0f;
  view.AppendPlates({flatPlate(0, S, 5)}, true); // projects to x in [-S, 0], y in [0, S]
  Draw::RecordingSurface surface(800, 400);
  Draw::PictureBox picture;
  picture.surface = &surface;
  view.ProjectAndColour();
  view.FitScale(picture, true);
  // The picture is twice as broad as high, so a height of S needs a width of 2 S = 2000; the
  // margin is 2000 / 40 = 50 on each side.
  const float W = 2 * S, m = W / 40;
  EXPECT_FLOAT_EQ(picture.ScaleWidth, W + 2 * m);
  // Negative because y grows upwards: the scale runs from 1050 at the top to -50 at the bottom.
  EXPECT_FLOAT_EQ(picture.ScaleHeight, -(S + 2 * m));
  // -1550, so with a width of 2100 the right edge is at 550 and the middle at -500, the centre of
  // the model.
  EXPECT_FLOAT_EQ(picture.ScaleLeft, -S - m - S / 2);
  EXPECT_FLOAT_EQ(picture.ScaleTop, 0 + m + (S + S) / 2);
}

TEST(CViewMae, OverlayKeepsThePictureAndItsScale)
{
  CViewMae view;
  view.AppendPlates({flatPlate(0, 100, 5)}, true);
  Draw::RecordingSurface surface(400, 300);
  Draw::PictureBox picture;
  picture.surface = &surface;
  view.Draw(picture, false);
  EXPECT_EQ(surface.callsOf(Draw::Call::Clear).size(), 1u);
  const float left = picture.ScaleLeft, width = picture.ScaleWidth;
  // Four times larger than the first plate, so a new fit would change the scale checked below.
  view.AppendPlates({flatPlate(0, 400, 5)}, true);
  view.Draw(picture, true);
  EXPECT_EQ(surface.callsOf(Draw::Call::Clear).size(), 1u);
  EXPECT_EQ(picture.ScaleLeft, left);
  EXPECT_EQ(picture.ScaleWidth, width);
}

TEST(CViewMae, DragTurnsFourDegreesAMoveTheFirstNoneAxesInXor)
{
  CViewMae view;
  view.AppendPlates({flatPlate(0, 100, 5)}, true);
  Draw::RecordingSurface surface(400, 300);
  Draw::PictureBox picture;
  picture.surface = &surface;
  view.Draw(picture, false);
  view.ResetAngles();
  // Leaves the calls of the full drawing out of the count, so that the checks at the end see the
  // moves alone.
  const std::size_t before = surface.calls().size();
  view.PictureMouseMove(picture, 1, 50, 50, 1); // first move: no turn
  EXPECT_FLOAT_EQ(view.matrix()[0][0], 1.0f);
  // The turn follows the direction, not the distance: 10 to the left gives +4°, and only 5 to the
  // right below takes all of it back.
  view.PictureMouseMove(picture, 1, 40, 50, 1); // to the left: +4°
  EXPECT_NEAR(view.matrix()[2][0], -std::sin(4.0 * 3.141593 / 180), 1e-6);
  view.PictureMouseMove(picture, 1, 45, 50, 1); // to the right: back
  EXPECT_NEAR(view.matrix()[2][0], 0.0, 1e-6);
  view.PictureMouseMove(picture, 0, 80, 50, 1); // no button: nothing
  EXPECT_NEAR(view.matrix()[0][0], 1.0, 1e-6);
  // Drawing a line twice in XOR restores what was under it, so the axes can move without the
  // plates being painted again.
  for (std::size_t i = before; i < surface.calls().size(); ++i)
    EXPECT_EQ(surface.calls()[i].mix, Draw::MixMode::XorPen);
  // The first move turns nothing but still draws; the one without a button adds no calls. Each
  // pass draws three axes, 18 calls in all.
  EXPECT_EQ(surface.calls().size() - before, 3u * 2u * 3u); // three moves, axes erased and redrawn
  EXPECT_EQ(surface.callsOf(Draw::Call::Text).size(), 3u);  // labels only on the full drawing
}
