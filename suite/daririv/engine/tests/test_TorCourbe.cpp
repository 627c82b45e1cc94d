// The curves along the ship: the curve lists, ranges and divisors, the
// legend's factor, the framed graph leaving the picture as it found it, the
// breaks at hold ends and the rule curves on stations of their own.

#include "RecordingSurface.h"
#include "TorCourbe.h"
#include "TorCourbeCanvas.h"
#include "TorRunHvr.h"
#include "WinSysColors.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

BsdRecord torCourbeBsd()
{
  BsdRecord bsd;
  bsd.Sd[1] = 200.0f;
  bsd.Sd[2] = 32.0f;
  bsd.Sd[3] = 20.0f;
  bsd.Sd[5] = 20.0f;
  bsd.Sd[9] = 0.75f;
  return bsd;
}

// Two holds 20-100 and 100-180; results on four stations, the second the
// last of hold 1, the next at the same abscissa.
DaririvModel torCourbeModel()
{
  DaririvModel model;
  model.Holds.resize(3);
  model.Holds[1].Xst = 20;
  model.Holds[1].Xend = 100;
  model.Holds[2].Xst = 100;
  model.Holds[2].Xend = 180;
  TorResults& r = model.TorResults;
  r.NX = 4;
  const float x[] = {20, 100, 100, 180};
  for (int i = 1; i <= 4; ++i)
    r.Xout[i] = x[i - 1];
  r.aXout[2] = 1;
  return model;
}

int torCourbeLinesOf(const Draw::RecordingSurface& s, std::uint32_t colour, int width)
{
  int n = 0;
  for (const auto& c : s.callsOf(Draw::Call::Line))
    n += c.pen.colour == colour && c.pen.width == width;
  return n;
}

TEST(TorCourbe, CurveListsOfBothModes)
{
  const auto forces = TorCourbe::BuildCurveList({TorCourbe::ForcesAndMoments});
  ASSERT_EQ(forces.size(), 3u);
  EXPECT_EQ(forces[0].Title, "Horizontal Shear Force");
  EXPECT_EQ(forces[1].Kinds, (std::vector<int>{4, 5}));
  EXPECT_EQ(forces[2].Unit, "kN·m²");
  const auto rule = TorCourbe::BuildCurveList({TorCourbe::RuleLoads});
  ASSERT_EQ(rule.size(), 2u);
  EXPECT_EQ(rule[1].ArrayIndex, 1);
  EXPECT_EQ(rule[1].Title, "Torque");
}

TEST(TorCourbe, ValuesSumTheKindsAndReadTheRuleArrays)
{
  DaririvModel model = torCourbeModel();
  model.TorResults.Values[4][3][2] = 1.5f;
  model.TorResults.Values[5][3][2] = 2.0f;
  model.RuleTorque[3][2] = 7.0f;
  model.RuleShearForce[3][2] = -4.0f;
  EXPECT_FLOAT_EQ(TorCourbe::SumResultKinds(model.TorResults, 3, {4, 5}, 2), 3.5f);
  EXPECT_FLOAT_EQ(TorCourbe::SumResultKinds(model.TorResults, 3, {}, 2), 0.0f);
  const auto rule = TorCourbe::BuildCurveList({TorCourbe::RuleLoads});
  EXPECT_FLOAT_EQ(TorCourbe::CurveValue(model, {TorCourbe::RuleLoads}, 3, rule[0], 2), -4.0f);
  EXPECT_FLOAT_EQ(TorCourbe::CurveValue(model, {TorCourbe::RuleLoads}, 3, rule[1], 2), 7.0f);
}

TEST(TorCourbe, LoadCaseNames)
{
  EXPECT_EQ(TorCourbe::LoadCaseName(1), "Wave 60°");
  EXPECT_EQ(TorCourbe::LoadCaseName(2), "Wave 120°");
  EXPECT_EQ(TorCourbe::LoadCaseName(3), "Containers");
  EXPECT_EQ(TorCourbe::LoadCaseName(4), "");
}

TEST(TorCourbe, RangesAndDivisors)
{
  const struct
  {
    float a, b; // values at station 2 in cases 1 and 3
    float minimum, maximum, divisor;
  } cases[] = {
      {3456.0f, -12.0f, -12.0f, 3456.0f, 100.0f},
      {0.5f, -0.2f, -0.2f, 0.5f, 0.1f},
      {0.0f, 0.0f, -10.0f, 10.0f, 1.0f},
      {-250.0f, 40.0f, -250.0f, 40.0f, 10.0f},
  };
  for (const auto& c : cases) {
    DaririvModel model = torCourbeModel();
    model.TorResults.Values[2][2][1] = c.a;
    model.TorResults.Values[2][2][3] = c.b;
    TorCourbe::PlotOptions options{TorCourbe::ForcesAndMoments};
    auto curve = TorCourbe::BuildCurveList(options)[0];
    TorCourbe::ComputeCurveRange(model, options, TorCourbe::StationsOf(model, options), curve);
    EXPECT_FLOAT_EQ(curve.Minimum, c.minimum) << c.a;
    EXPECT_FLOAT_EQ(curve.Maximum, c.maximum) << c.a;
    EXPECT_FLOAT_EQ(curve.Divisor, c.divisor) << c.a;
  }
}

TEST(TorCourbe, EqualNonZeroValuesAreSpread)
{
  DaririvModel model = torCourbeModel();
  for (int i = 1; i <= 4; ++i)
    for (int c = 1; c <= 3; ++c)
      model.TorResults.Values[8][i][c] = 5.0f;
  TorCourbe::PlotOptions options{TorCourbe::ForcesAndMoments};
  auto curve = TorCourbe::BuildCurveList(options)[2];
  TorCourbe::ComputeCurveRange(model, options, TorCourbe::StationsOf(model, options), curve);
  EXPECT_FLOAT_EQ(curve.Maximum, 6.5f);
  EXPECT_FLOAT_EQ(curve.Minimum, -6.5f);
}

TEST(TorCourbe, LegendFactorShowsTheDivisorWithItsDecimals)
{
  const struct
  {
    float divisor;
    const char* text;
  } cases[] = {{100.0f, "×100"}, {1.0f, "×1"}, {1e6f, "×1 000 000"}, {1000.0f, "×1 000"}, {0.1f, "×0.1"}, {0.01f, "×0.01"}};
  for (const auto& c : cases)
    EXPECT_EQ(TorCourbe::DivisorText(c.divisor), c.text) << c.divisor;
}

TEST(TorCourbe, AStationAtZeroAfterTheFirstEndsTheCurve)
{
  TorCourbe::Stations s;
  s.NX = 5;
  const float x[] = {0, 10, 20, 0, 40};
  for (int i = 1; i <= 5; ++i)
    s.Xout[i] = x[i - 1];
  EXPECT_EQ(TorCourbe::UsedStations(s), (std::vector<int>{1, 2, 3}));
}

TEST(TorCourbe, GraphWithoutResultsShowsFactorOneAndLeavesThePictureAsItWas)
{
  Draw::RecordingSurface surface(600, 400);
  Draw::PictureBox picture{&surface, "Courier", 0, 0, 15.0f, 10.0f};
  surface.selectPen({0x123456, 0, Draw::PenStyle::Dash});
  Draw::Font font{"Courier", -11, false, false};
  surface.selectFont(font);
  const Draw::Mapping mapping = surface.mapping();
  DaririvModel model = torCourbeModel();
  TorCourbe::DrawCurvesGraph(picture, model, torCourbeBsd(), 0.5f, 0.5f, 14.0f, 9.0f, 1, {TorCourbe::ForcesAndMoments});
  const auto texts = surface.texts();
  auto has = [&](const std::string& t) { return std::find(texts.begin(), texts.end(), t) != texts.end(); };
  EXPECT_TRUE(has("Forces and Moments - (Wave 60°)"));
  EXPECT_TRUE(has(" Horizontal Shear Force ×1 kN"));
  EXPECT_TRUE(has(" Torque ×1 kN·m"));
  EXPECT_TRUE(has("10")); // the value ticks of -10.5 .. 10.5
  EXPECT_TRUE(has("-10"));
  EXPECT_TRUE(has("Hold 1"));
  EXPECT_TRUE(has("180")); // the last station
  EXPECT_FLOAT_EQ(picture.ScaleWidth, 15.0f);
  EXPECT_FLOAT_EQ(picture.ScaleHeight, 10.0f);
  EXPECT_FLOAT_EQ(picture.ScaleLeft, 0.0f);
  EXPECT_EQ(picture.FontName, "Courier");
  EXPECT_EQ(surface.mapping(), mapping);
  EXPECT_EQ(surface.font(), font);
  EXPECT_EQ(surface.pen().style, Draw::PenStyle::Dash);
}

TEST(TorCourbe, CurvesBreakAtHoldEndsAndTheThreeGraphsShareOneScale)
{
  DaririvModel model = torCourbeModel();
  for (int i = 1; i <= 4; ++i) {
    model.TorResults.Values[2][i][1] = 1000.0f * i;
    model.TorResults.Values[2][i][3] = -500.0f * i;
  }
  std::vector<int> tickTextsPerCase;
  for (int c = 1; c <= 3; ++c) {
    Draw::RecordingSurface surface(600, 400);
    Draw::PictureBox picture{&surface, "", 0, 0, 15.0f, 10.0f};
    TorCourbe::DrawCurvesGraph(picture, model, torCourbeBsd(), 0.5f, 0.5f, 14.0f, 9.0f, c, {TorCourbe::ForcesAndMoments});
    // stations 1-2 and 3-4 joined, not 2-3
    EXPECT_EQ(torCourbeLinesOf(surface, WinSysColors::rgb(0, 0, 192), 2), 3) << c; // legend sample + 2 pieces
    const auto texts = surface.texts();
    EXPECT_NE(std::find(texts.begin(), texts.end(), " Horizontal Shear Force ×100 kN"), texts.end());
    tickTextsPerCase.push_back(static_cast<int>(std::count_if(texts.begin(), texts.end(), [](const std::string& t) { return t == "40"; })));
  }
  EXPECT_EQ(tickTextsPerCase, (std::vector<int>{1, 1, 1})); // up to 42 in every case
}

TEST(TorCourbe, OnThePrinterTheCurvesDifferByLineStyleInBlack)
{
  DaririvModel model = torCourbeModel();
  for (int i = 1; i <= 4; ++i)
    for (int k : {2, 4, 8})
      model.TorResults.Values[k][i][1] = float(k * i);
  Draw::RecordingSurface surface(600, 400);
  Draw::PictureBox picture{&surface, "", 0, 0, 15.0f, 10.0f};
  TorCourbe::DrawCurvesGraph(picture, model, torCourbeBsd(), 0.5f, 0.5f, 14.0f, 9.0f, 1, {TorCourbe::ForcesAndMoments}, nullptr, true);
  int dashed = 0, dotted = 0;
  for (const auto& c : surface.callsOf(Draw::Call::Line)) {
    EXPECT_EQ(c.pen.colour, 0u);
    dashed += c.pen.style == Draw::PenStyle::Dash;
    dotted += c.pen.style == Draw::PenStyle::Dot;
  }
  EXPECT_EQ(dashed, 3); // the torque: legend sample and two pieces
  EXPECT_EQ(dotted, 3);
}

TEST(TorCourbe, RuleCurvesRunOnTheModelsOwnStationsAndLeaveTheResultsAlone)
{
  DaririvModel model = torCourbeModel();
  model.TorResults.Xout[2] = 55.0f; // stations as read from a file
  const TorResults before = model.TorResults;
  const TorCourbe::Stations rule = TorCourbe::StationsOf(model, {TorCourbe::RuleLoads});
  const TorRunHvr::OutputStations own = TorRunHvr::PlaceOutputStations(model);
  EXPECT_EQ(rule.NX, own.NX);
  EXPECT_EQ(rule.Xout, own.Xout);
  Draw::RecordingSurface surface(600, 400);
  Draw::PictureBox picture{&surface, "", 0, 0, 15.0f, 10.0f};
  TorCourbe::DrawCurvesGraph(picture, model, torCourbeBsd(), 0.5f, 0.5f, 14.0f, 9.0f, 2, {TorCourbe::RuleLoads});
  EXPECT_EQ(model.TorResults, before);
  const auto texts = surface.texts();
  EXPECT_NE(std::find(texts.begin(), texts.end(), "Integrated Forces and Moments - (Wave 120°)"), texts.end());
}

TEST(TorCourbe, OverlayPutsTheExtremesOnTheMarginsAndSkipsAFlatCurve)
{
  DaririvModel model = torCourbeModel();
  model.TorResults.Values[8][1][2] = -100.0f;
  model.TorResults.Values[8][4][2] = 300.0f;
  Draw::RecordingSurface surface(800, 200);
  Draw::PictureBox picture{&surface, "", -8.0f, 70.0f, 216.0f, -100.0f};
  TorCourbe::DrawCurveOnShip(picture, model, torCourbeBsd(), 2, 3);
  const auto lines = surface.callsOf(Draw::Call::Line);
  ASSERT_EQ(lines.size(), 3u); // zero line, 1-2, 3-4
  // one twentieth in from either edge: -25 holds -100, 65 holds 300, 0 at -2.5
  TorCourbe::Canvas canvas(picture);
  EXPECT_EQ(lines[0].points[0].y, canvas.PixelY(-2.5f));
  EXPECT_EQ(lines[1].points[0].y, canvas.PixelY(-25.0f));
  EXPECT_EQ(lines[2].points[1].y, canvas.PixelY(65.0f));

  Draw::RecordingSurface flat(800, 200);
  picture.surface = &flat;
  TorCourbe::DrawCurveOnShip(picture, model, torCourbeBsd(), 1, 3); // case 1 all zero
  TorCourbe::DrawCurveOnShip(picture, model, torCourbeBsd(), 2, 4); // no fourth curve
  EXPECT_TRUE(flat.calls().empty());
}

TEST(TorCourbe, UnderTheShipPictureTheHoldsStandUnderTheirPlaces)
{
  DaririvModel model = torCourbeModel();
  Draw::RecordingSurface shipSurface(600, 100), surface(600, 400);
  Draw::PictureBox ship{&shipSurface, "", -8.0f, 30.0f, 216.0f, -36.0f};
  Draw::PictureBox picture{&surface, "", 0.0f, 0.0f, 15.0f, 10.0f};
  TorCourbe::DrawCurvesGraph(picture, model, torCourbeBsd(), 0.6f, 0.6f, 13.8f, 8.8f, 1, {TorCourbe::ForcesAndMoments}, &ship);
  const auto boxes = surface.callsOf(Draw::Call::Rectangle);
  ASSERT_EQ(boxes.size(), 2u); // the two hold bands
  TorCourbe::Canvas shipCanvas(ship);
  for (int h = 1; h <= 2; ++h) {
    EXPECT_NEAR(boxes[h - 1].points[0].x, shipCanvas.PixelX(model.Holds[h].Xst), 1);
    EXPECT_NEAR(boxes[h - 1].points[1].x, shipCanvas.PixelX(model.Holds[h].Xend), 1);
  }
}

} // namespace
