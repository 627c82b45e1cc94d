// The ship in profile: the picture scales, the frame and metre scales, the
// holds and beams highlighted by the object kind and the selection, and the
// stress overlay.

#include "RecordingSurface.h"
#include "ShipProfile.h"
#include "WinSysColors.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

// Only the length L varies between tests. Sd[2], 32 here, enters the scale numbers worked out in
// the tests below, and a zero in Sd[9] alone makes DrawShip treat the data as incomplete, so it
// has to stay non-zero here.
BsdRecord shipProfileBsd(float L = 200.0f)
{
  BsdRecord bsd;
  bsd.Sd[1] = L;
  bsd.Sd[2] = 32.0f;
  bsd.Sd[3] = 20.0f;
  bsd.Sd[5] = 20.0f;
  bsd.Sd[9] = 0.75f;
  return bsd;
}

// Gives four corners from the top left, with y growing upwards and the first point not repeated.
// Tests rely on that count of four to tell hold and beam shapes from three-point triangles.
PolyShape shipProfileRect(float x1, float y1, float x2, float y2)
{
  PolyShape s;
  s.Points = {{x1, y2}, {x2, y2}, {x2, y1}, {x1, y1}};
  return s;
}

// Two holds 20-100 and 100-180 under a deck at 20 m; hold 2 has two
// transverse beams and one longitudinal beam.
DaririvModel shipProfileModel()
{
  DaririvModel model;
  // Holds are numbered from 1, so slot 0 stays empty and two holds need a size of 3.
  model.Holds.resize(3);
  const float limits[][2] = {{20, 100}, {100, 180}};
  for (int h = 1; h <= 2; ++h) {
    DaririvHold& hold = model.Holds[h];
    hold.Xst = limits[h - 1][0];
    hold.Xend = limits[h - 1][1];
    hold.SectionID = "S" + std::to_string(h);
    // The section sits at mid-hold: (20 + 100) / 2 = 60 for hold 1 and 140 for hold 2.
    hold.Section.Main.SectX = (hold.Xst + hold.Xend) / 2.0f;
    hold.PickShapes[1].Region = shipProfileRect(hold.Xst, 0, hold.Xend, 20);
  }
  DaririvHold& hold = model.Holds[2];
  // Slot 0 is unused here too: size 3 means two transverse beams, and size 2 below means one
  // longitudinal beam.
  hold.TransBeams.resize(3);
  hold.LongBeams.resize(2);
  // The transverse beams come first from index 1 and the longitudinal ones follow, so longitudinal
  // beam 1 is at 2 + 1 = 3. The expected indices in the beam selection test depend on this order.
  hold.PickShapes[1].Beams = {PolyShape{}, shipProfileRect(110, 18, 112, 20), shipProfileRect(150, 18, 152, 20),
                              shipProfileRect(100, 15, 180, 16)};
  return model;
}

// With the default of -1 the frame table stays empty. Otherwise frames 0 to lastFrame are spread
// evenly over 200 m: with 250, frame 30 stands at 200 * 30 / 250 = 24 m.
ShipDraw::ShipViewState shipProfileState(int lastFrame = -1)
{
  ShipDraw::ShipViewState state;
  state.ShipGeometryChanged = true;
  state.HullOutline = shipProfileRect(0, 0, 200, 20);
  if (lastFrame >= 0) {
    state.FrameX.lower = 0;
    for (int f = 0; f <= lastFrame; ++f)
      state.FrameX.values.push_back(200.0f * f / lastFrame);
  }
  return state;
}

// The picture only holds a pointer to the surface, so the surface must outlive it.
Draw::PictureBox shipProfilePicture(Draw::DrawSurface& surface)
{
  Draw::PictureBox picture;
  picture.surface = &surface;
  return picture;
}

// The surfaces must be declared before the pictures: members are initialised in declaration order,
// and each picture takes the address of its surface.
struct ShipProfilePictures
{
  Draw::RecordingSurface surface{800, 300};
  Draw::RecordingSurface planSurface{800, 300};
  Draw::PictureBox profile = shipProfilePicture(surface);
  Draw::PictureBox plan = shipProfilePicture(planSurface);
};

// Matches a whole recorded text, not a part of one, so "0" is not found inside "30".
bool shipProfileHasText(const Draw::RecordingSurface& s, const std::string& t)
{
  const auto texts = s.texts();
  return std::find(texts.begin(), texts.end(), t) != texts.end();
}

TEST(ShipProfile, LabelStepIsTheNextMultipleOfTenAboveATenth)
{
  // An exact tenth still moves up to the next ten: 200 has a tenth of 20 and gives 30. A count of
  // 95 gives 20, not 10, although its tenth is 9.5.
  const struct
  {
    float count;
    int step;
  } cases[] = {{200, 30}, {250, 30}, {100, 20}, {35, 10}, {95, 20}, {300, 40}};
  for (const auto& c : cases)
    EXPECT_EQ(ShipDraw::LabelStep(c.count), c.step) << c.count;
}

TEST(ShipProfile, ScalesGiveEqualUnitsAndTheBaseLineAQuarterOfTheHeightUp)
{
  ShipProfilePictures p;
  const ShipDraw::ShipViewState state = shipProfileState();
  ShipDraw::SetShipScales(shipProfileBsd(), p.profile, p.plan, state);
  // w 200, margin 8: 216 wide, 216 * 300 / 800 = 81 high; q = 32 / 4 = 8.
  EXPECT_FLOAT_EQ(p.profile.ScaleWidth, 216.0f);
  // The negative height makes y grow upwards. With the top at 81 - 8 = 73, the picture's lower
  // edge lies at -8, a distance q below the base line.
  EXPECT_FLOAT_EQ(p.profile.ScaleHeight, -81.0f);
  EXPECT_FLOAT_EQ(p.profile.ScaleLeft, -8.0f);
  EXPECT_FLOAT_EQ(p.profile.ScaleTop, 73.0f);
  EXPECT_FLOAT_EQ(p.plan.ScaleWidth, 216.0f);
  EXPECT_FLOAT_EQ(p.plan.ScaleHeight, 81.0f);
  // The plan's y grows downwards, and half of 81 above zero puts the centre line in the middle of
  // the picture.
  EXPECT_FLOAT_EQ(p.plan.ScaleTop, -40.5f);
}

TEST(ShipProfile, AVeryWidePictureGetsATallerScaleSoTheShipFits)
{
  Draw::RecordingSurface s{1000, 100}, s2{1000, 100};
  Draw::PictureBox profile = shipProfilePicture(s), plan = shipProfilePicture(s2);
  ShipDraw::SetShipScales(shipProfileBsd(), profile, plan, shipProfileState());
  // 216 * 100 / 1000 = 21.6 < 1.25 * 32 = 40: the height governs.
  EXPECT_FLOAT_EQ(profile.ScaleHeight, -40.0f);
  // The width follows from the height so that units stay equal: 40 * 1000 / 100 = 400. The top is
  // then 40 - 8 = 32.
  EXPECT_FLOAT_EQ(profile.ScaleWidth, 400.0f);
  EXPECT_FLOAT_EQ(profile.ScaleTop, 32.0f);
}

TEST(ShipProfile, IncompleteShipDataClearsThePictureAndKeepsItsScale)
{
  ShipProfilePictures p;
  // This scale is far from the 216 wide one that complete data would give, so an unwanted rescale
  // would show.
  p.profile.Scale(1, 2, 3, 4);
  BsdRecord bsd = shipProfileBsd();
  bsd.Sd[9] = 0.0f;
  DaririvModel model = shipProfileModel();
  ShipDraw::DrawShip(model, bsd, p.profile, p.plan, {}, shipProfileState());
  EXPECT_FLOAT_EQ(p.profile.ScaleWidth, 2.0f);
  // Exactly one call means that nothing is drawn after the clearing.
  ASSERT_EQ(p.surface.calls().size(), 1u);
  EXPECT_EQ(p.surface.calls()[0].call, Draw::Call::Clear);
}

TEST(ShipProfile, MetreMarksEveryThirtyMetresThenTheLengthFor200m)
{
  ShipProfilePictures p;
  DaririvModel model = shipProfileModel();
  ShipDraw::DrawShip(model, shipProfileBsd(), p.profile, p.plan, {}, shipProfileState());
  for (const char* t : {"0", "30", "60", "90", "120", "150", "180", "200.0", "m", "APP", "FPP", "Hold 1", "Hold 2"})
    EXPECT_TRUE(shipProfileHasText(p.surface, t)) << t;
  EXPECT_FALSE(shipProfileHasText(p.surface, "210"));
  EXPECT_FALSE(shipProfileHasText(p.surface, "fr.")); // no frame table
}

TEST(ShipProfile, NoLengthLabelWhenTheLastMarkIsTooClose)
{
  ShipProfilePictures p;
  DaririvModel model = shipProfileModel();
  // The length ends one metre past the mark at 180, which leaves no room for a label of its own.
  ShipDraw::DrawShip(model, shipProfileBsd(181.0f), p.profile, p.plan, {}, shipProfileState());
  EXPECT_TRUE(shipProfileHasText(p.surface, "180"));
  EXPECT_FALSE(shipProfileHasText(p.surface, "181.0"));
}

TEST(ShipProfile, FramesLabelledEveryThirtyAndDottedEveryFifteenAfterTheFirstLabel)
{
  ShipProfilePictures p;
  DaririvModel model = shipProfileModel();
  const ShipDraw::ShipViewState state = shipProfileState(250);
  ShipDraw::SetShipScales(shipProfileBsd(), p.profile, p.plan, state);
  ShipDraw::DrawShip(model, shipProfileBsd(), p.profile, p.plan, {}, state);
  // The metre scale also writes 0 and 30, but 240 lies beyond the 200 m length and can come only
  // from the frames.
  for (const char* t : {"fr.", "0", "30", "240"})
    EXPECT_TRUE(shipProfileHasText(p.surface, t)) << t;
  EXPECT_FALSE(shipProfileHasText(p.surface, "250")); // not a multiple of 30
  // Dot style and this colour together pick the frame lines out of the other lines drawn.
  const std::uint32_t face = WinSysColors::GetSysColor(WinSysColors::ButtonFace);
  int dotted = 0;
  for (const auto& c : p.surface.callsOf(Draw::Call::Line))
    if (c.pen.style == Draw::PenStyle::Dot && c.pen.colour == face)
      ++dotted;
  // frames 15, 30, ..., 240: 16 lines; never frame 0 (before the first label) nor 250
  EXPECT_EQ(dotted, 16);
}

TEST(ShipProfile, InKindSixNoFrameNumbersEveryHoldATriangleAndTheStressOverlay)
{
  ShipProfilePictures p;
  DaririvModel model = shipProfileModel();
  // Starts from a chosen hold so that the reset to 0 by kind 6, checked below, can be seen.
  model.CurrentHold = 2;
  // Stations count from 1. None is marked in aXout, the mark at which the TorCourbe tests see a
  // curve break, so this curve runs through all three stations as one line.
  model.TorResults.NX = 3;
  model.TorResults.Xout[1] = 20;
  model.TorResults.Xout[2] = 100;
  model.TorResults.Xout[3] = 180;
  // The indices are result kind, station and load case; the value puts a peak at the middle
  // station.
  model.TorResults.Values[2][2][1] = 500.0f;
  const ShipDraw::ShipViewState state = shipProfileState(250);
  ShipDraw::SetShipScales(shipProfileBsd(), p.profile, p.plan, state);
  ShipDraw::ShipDrawOptions options;
  options.CurrentKind = 6;
  options.StressX = 60.0f;
  // 140 is the section position of hold 2, matching the identifier S2 below.
  options.StressSectionX = 140.0f;
  options.StressSectionID = "S2";
  ShipDraw::DrawShip(model, shipProfileBsd(), p.profile, p.plan, options, state);
  EXPECT_EQ(model.CurrentHold, 0);
  EXPECT_FALSE(shipProfileHasText(p.surface, "fr."));
  EXPECT_TRUE(shipProfileHasText(p.surface, "S"));
  const std::uint32_t yellow = WinSysColors::rgb(255, 255, 0), highlight = WinSysColors::GetSysColor(13);
  int triangles = 0, highlighted = 0;
  for (const auto& c : p.surface.callsOf(Draw::Call::Polygon)) {
    // Each comparison adds 0 or 1. The number of points separates the triangles from the
    // four-cornered hold regions.
    triangles += c.points.size() == 3 && c.brush.colour == yellow;
    highlighted += c.points.size() == 4 && c.brush.colour == highlight;
  }
  EXPECT_EQ(triangles, 2);
  EXPECT_EQ(highlighted, 1); // the hold of the chosen section
  int curve = 0, markers = 0;
  // Markers are recognised by a pen width of 3 alone, whatever their colour.
  for (const auto& c : p.surface.callsOf(Draw::Call::Line))
    markers += c.pen.width == 3;
  // The curve through its three stations, one line of two steps.
  for (const auto& c : p.surface.callsOf(Draw::Call::Polyline))
    if (c.pen.colour == WinSysColors::rgb(0, 0, 192) && c.pen.width == 2)
      curve += static_cast<int>(c.points.size()) - 1;
  EXPECT_EQ(curve, 2);
  EXPECT_EQ(markers, 2);
}

TEST(ShipProfile, OnlyTheSelectedBeamTakesTheSelectionColour)
{
  ViewOptions view;
  // The other entries stay 0, so the magenta in entry 17 can be told from both them and the blue
  // of unselected beams.
  view.Colors.Color.assign(28, 0);
  view.Colors.Color[17] = WinSysColors::rgb(255, 0, 255);
  // Transverse selections count from 0, so 1 expects shape 2. Longitudinal ones count from 1, so 1
  // expects shape 3 and 0 selects none. Kind 2 heeds only the transverse choice, kind 3 only the
  // longitudinal one, and kind 1 neither.
  const struct
  {
    int kind, trans, lng;
    int expectedBeam; // index in the hold's beam shapes, 0 none
  } cases[] = {{2, 1, 0, 2}, {2, 0, 0, 1}, {3, -1, 1, 3}, {3, -1, 0, 0}, {1, 1, 1, 0}};
  for (const auto& c : cases) {
    ShipProfilePictures p;
    DaririvModel model = shipProfileModel();
    // Only hold 2 has beams in the model.
    model.CurrentHold = 2;
    ShipDraw::ShipDrawOptions options;
    options.View = &view;
    options.CurrentKind = c.kind;
    options.SelectedTransBeam = c.trans;
    options.SelectedLongBeam = c.lng;
    const ShipDraw::ShipViewState state = shipProfileState();
    ShipDraw::SetShipScales(shipProfileBsd(), p.profile, p.plan, state);
    ShipDraw::DrawShip(model, shipProfileBsd(), p.profile, p.plan, options, state);
    std::vector<int> coloured;
    int beam = 0;
    for (const auto& call : p.surface.callsOf(Draw::Call::Polygon)) {
      if (call.brush.colour != WinSysColors::rgb(0, 0, 255) && call.brush.colour != view.Colors.Color[17])
        continue;
      // Counts blue and selected beams alike, so a selected beam keeps its place in the drawing
      // order, which matches its index in the hold's shapes.
      ++beam;
      if (call.brush.colour == view.Colors.Color[17])
        coloured.push_back(beam);
    }
    // All three beams must be drawn whatever the selection; otherwise an empty list below could
    // simply mean that no beams were found.
    EXPECT_EQ(beam, 3) << c.kind;
    if (c.expectedBeam == 0)
      EXPECT_TRUE(coloured.empty()) << c.kind << " " << c.trans << " " << c.lng;
    else
      EXPECT_EQ(coloured, std::vector<int>{c.expectedBeam}) << c.kind << " " << c.trans << " " << c.lng;
  }
}

TEST(ShipProfile, TheCurrentHoldIsDrawnLastAndHighlightedWithItsSectionMarker)
{
  ShipProfilePictures p;
  DaririvModel model = shipProfileModel();
  // Hold 1 would come first in numerical order, so finding it last shows that the current hold is
  // held back.
  model.CurrentHold = 1;
  ShipDraw::ShipDrawOptions options;
  options.CurrentKind = 1;
  const ShipDraw::ShipViewState state = shipProfileState();
  ShipDraw::SetShipScales(shipProfileBsd(), p.profile, p.plan, state);
  ShipDraw::DrawShip(model, shipProfileBsd(), p.profile, p.plan, options, state);
  // Unlike kind 6, kind 1 leaves the current hold as it was.
  EXPECT_EQ(model.CurrentHold, 1);
  // Collects the fills in drawing order. The outline colour and the two excluded fills leave just
  // the hold regions, one for each hold.
  std::vector<std::uint32_t> regionFills;
  for (const auto& c : p.surface.callsOf(Draw::Call::Polygon))
    if (c.points.size() == 4 && c.pen.colour == WinSysColors::GetSysColor(WinSysColors::ButtonText) &&
        c.brush.colour != WinSysColors::rgb(0, 0, 255) && c.brush.colour != WinSysColors::GetSysColor(WinSysColors::ButtonShadow))
      regionFills.push_back(c.brush.colour);
  ASSERT_EQ(regionFills.size(), 2u);
  EXPECT_EQ(regionFills.back(), WinSysColors::GetSysColor(13)); // hold 1, on top
  int markers = 0;
  for (const auto& c : p.surface.callsOf(Draw::Call::Line))
    markers += c.pen.width == 3 && c.pen.colour == WinSysColors::rgb(255, 255, 0);
  EXPECT_EQ(markers, 1);
  // each name once, the current hold's too
  const auto texts = p.surface.texts();
  EXPECT_EQ(std::count(texts.begin(), texts.end(), "Hold 1"), 1);
  EXPECT_TRUE(shipProfileHasText(p.surface, "Hold 2"));
}

} // namespace
