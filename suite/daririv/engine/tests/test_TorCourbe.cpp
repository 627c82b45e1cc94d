// The curves along the ship: the curve lists, ranges and divisors, the
// legend's factor, the framed graph leaving the picture as it found it, the
// breaks at hold ends and the rule curves on stations of their own.

#include "OffscreenApplication.h"
#include "PainterSurface.h"
#include "RecordingSurface.h"
#include "TorCourbe.h"
#include "TorCourbeCanvas.h"
#include "TorRunHvr.h"
#include "WinSysColors.h"

#include <QImage>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <map>
#include <numeric>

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

// The lines drawn: single lines and lines through several points.
std::vector<Draw::RecordedCall> torCourbeLines(const Draw::RecordingSurface& s)
{
  std::vector<Draw::RecordedCall> lines;
  for (const Draw::RecordedCall& c : s.calls())
    if (c.call == Draw::Call::Line || c.call == Draw::Call::Polyline)
      lines.push_back(c);
  return lines;
}

int torCourbeLinesOf(const Draw::RecordingSurface& s, std::uint32_t colour, int width)
{
  int n = 0;
  for (const auto& c : torCourbeLines(s))
    n += c.pen.colour == colour && c.pen.width == width;
  return n;
}

// Length of a line through its points, pixels.
double torCourbeLength(const std::vector<Draw::Point>& points)
{
  double length = 0.0;
  for (std::size_t i = 1; i < points.size(); ++i)
    length += std::hypot(double(points[i].x - points[i - 1].x), double(points[i].y - points[i - 1].y));
  return length;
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

// On paper the three curves are black and told apart by their style: a
// line a third of a millimetre wide, solid, in dashes of 3 mm, in dots, the
// pattern measured on the page whatever the printer's resolution, and the
// legend's sample drawn with the same pen.
TEST(TorCourbe, OnThePrinterTheCurvesDifferByLineStyleInBlack)
{
  DaririvModel model = torCourbeModel();
  for (int i = 1; i <= 4; ++i)
    for (int k : {2, 4, 8})
      model.TorResults.Values[k][i][1] = float(k * i);
  for (const int dpi : {300, 600}) {
    // An A4 page at that resolution, the graph 14 by 9 cm on it.
    Draw::RecordingSurface surface(2100 * dpi / 254, 2970 * dpi / 254, dpi);
    Draw::PictureBox picture{&surface, "", 0, 0, 21.0f, 29.7f};
    TorCourbe::DrawCurvesGraph(picture, model, torCourbeBsd(), 0.5f, 0.5f, 14.0f, 9.0f, 1, {TorCourbe::ForcesAndMoments}, nullptr, true);
    const int pen = static_cast<int>(std::lround(0.35 * dpi / 25.4));
    std::vector<double> marks; // the lengths of the curves' pieces and marks, mm
    int curveLines = 0;
    for (const auto& c : torCourbeLines(surface)) {
      EXPECT_EQ(c.pen.colour, 0u);
      if (c.pen.width != pen)
        continue; // the frame, ticks and axis
      ++curveLines;
      EXPECT_EQ(c.pen.style, Draw::PenStyle::Solid) << "marks drawn whole";
      marks.push_back(torCourbeLength(c.points) * 25.4 / dpi);
    }
    // Solid: the legend's sample and the two pieces, each one line. Dashed:
    // marks of 3 mm (the last of a piece or the sample shorter). Dotted:
    // marks shorter than half a millimetre.
    const long dashes = std::count_if(marks.begin(), marks.end(), [](double mm) { return std::fabs(mm - 3.0) < 0.1; });
    const long dots = std::count_if(marks.begin(), marks.end(), [](double mm) { return mm < 0.5; });
    EXPECT_GE(dashes, 10) << dpi;
    EXPECT_GE(dots, 30) << dpi;
    EXPECT_GT(curveLines, dashes + dots) << dpi;
    const long longer = std::count_if(marks.begin(), marks.end(), [](double mm) { return mm > 3.1; });
    EXPECT_EQ(longer, 3) << dpi << ": the solid curve's sample and two pieces";
  }
}

// The rule loads' graph as "Plot: Loads" prints it, rendered at 200 dpi on
// an A4 page: along its whole length the torque curve (dashed) shows gaps
// a person sees on paper, the horizontal shear force curve (solid) none;
// both lines are a third of a millimetre thick. Where each curve runs is
// read from the screen's rendering, which draws them in their colours.
TEST(TorCourbe, APrintedPageOfTheLoadsTellsTheTwoCurvesApart)
{
  ensureApplication();
  DaririvModel model = torCourbeModel();
  BsdRecord bsd = torCourbeBsd();
  bsd.Sd[6] = 11.0f; // the draught
  bsd.SdN[2] = 1;
  model.CwIsUser = SuiteFalse;
  model.HIsUser = SuiteFalse;
  TorRunHvr::ComputeRuleLoads(bsd, model);
  constexpr int dpi = 200;
  constexpr double mm = dpi / 25.4;
  const auto render = [&](bool printer) {
    Draw::ImageSurface page(2100 * dpi / 254, 2970 * dpi / 254, dpi);
    Draw::PictureBox picture{&page, "Arial", 0, 0, 21.0f, 29.7f};
    TorCourbe::DrawCurvesGraph(picture, model, bsd, 0.5f, 2.0f, 19.5f, 10.5f, 1, {TorCourbe::RuleLoads}, nullptr, printer);
    return page.image().copy();
  };
  const QImage screen = render(false), paper = render(true);
  ASSERT_FALSE(paper.isNull());
  const auto ink = [&](int x, int y) { return y >= 0 && y < paper.height() && qGray(paper.pixel(x, y)) < 140; };
  struct Path
  {
    std::vector<std::pair<int, int>> points; // column, row
  };
  // The rows of the curve of that colour in each column of the graph.
  const auto course = [&](bool blue) {
    Path path;
    for (int x = 0; x < screen.width(); ++x) {
      int sum = 0, n = 0;
      for (int y = int(20 * mm); y < int(125 * mm); ++y) {
        const QRgb p = screen.pixel(x, y);
        const bool hit = blue ? qBlue(p) > 150 && qRed(p) < 90 && qGreen(p) < 90 : qRed(p) > 150 && qBlue(p) < 90 && qGreen(p) < 90;
        if (hit) {
          sum += y;
          ++n;
        }
      }
      if (n > 0 && n < 12) // a curve crossing the column, not a legend's sample
        path.points.emplace_back(x, sum / n);
    }
    return path;
  };
  const Path shear = course(true), torque = course(false);
  ASSERT_GT(shear.points.size(), 1000u);
  ASSERT_GT(torque.points.size(), 1000u);
  // Along a curve, away from the other one and from the page's black
  // lines: is there ink on the curve, and how thick is it where it is flat.
  const auto along = [&](const Path& path, const Path& other, std::vector<bool>& inked, double& thickness) {
    std::map<int, int> otherRow(other.points.begin(), other.points.end());
    int flat = 0;
    thickness = 0.0;
    for (std::size_t i = 0; i < path.points.size(); ++i) {
      const auto [x, y] = path.points[i];
      const auto near = otherRow.find(x);
      if (near != otherRow.end() && std::abs(near->second - y) < int(1.5 * mm))
        continue;
      bool hit = false;
      for (int dy = -3; dy <= 3 && !hit; ++dy)
        hit = ink(x, y + dy);
      inked.push_back(hit);
      if (hit && i > 0 && i + 1 < path.points.size() && path.points[i - 1].second == y && path.points[i + 1].second == y) {
        int run = 0;
        for (int dy = -6; dy <= 6; ++dy)
          run += ink(x, y + dy);
        thickness += run;
        ++flat;
      }
    }
    thickness = flat > 0 ? thickness / flat / mm : 0.0;
  };
  std::vector<bool> shearInk, torqueInk;
  double shearThickness = 0.0, torqueThickness = 0.0;
  along(shear, torque, shearInk, shearThickness);
  along(torque, shear, torqueInk, torqueThickness);
  ASSERT_GT(torqueInk.size(), 800u);
  const auto share = [](const std::vector<bool>& v) { return double(std::count(v.begin(), v.end(), true)) / double(v.size()); };
  // The gaps along the torque curve: as many as its dashes, each wide
  // enough to see.
  std::vector<int> gaps;
  for (std::size_t i = 0, run = 0; i < torqueInk.size(); ++i) {
    if (!torqueInk[i]) {
      ++run;
    } else if (run > 0) {
      gaps.push_back(int(run));
      run = 0;
    }
  }
  EXPECT_GT(share(shearInk), 0.98);
  EXPECT_LT(share(torqueInk), 0.85);
  EXPECT_GT(share(torqueInk), 0.45);
  ASSERT_GE(gaps.size(), 20u);
  const double meanGap = double(std::accumulate(gaps.begin(), gaps.end(), 0)) / double(gaps.size()) / mm;
  EXPECT_GT(meanGap, 0.6) << "gaps of " << meanGap << " mm";
  EXPECT_GT(shearThickness, 0.25);
  EXPECT_GT(torqueThickness, 0.25);
}

// A dashed line through many short steps keeps its pattern across them:
// each mark is 3 mm of the line and each gap 1.5 mm, wherever the steps
// fall.
TEST(TorCourbe, ThePatternRunsOnAlongTheLine)
{
  const int dpi = 600;
  Draw::RecordingSurface surface(5000, 5000, dpi);
  Draw::PictureBox picture{&surface, "", 0, 0, 5000.0f, 5000.0f}; // a unit a pixel
  TorCourbe::Canvas canvas(picture);
  canvas.PenMillimetres = 0.35f;
  canvas.DrawStyle = TorCourbe::LineStyle::Dash;
  const double mm = dpi / 25.4;
  // Steps of 0.4 mm, a zigzag: a pattern started afresh at each step would
  // never leave a gap.
  std::vector<std::pair<float, float>> points;
  for (int i = 0; i <= 200; ++i)
    points.emplace_back(100.0f + float(i * 0.4 * mm), 1000.0f + float((i % 2) * 0.2 * mm));
  canvas.Polyline(points);
  const auto lines = torCourbeLines(surface);
  ASSERT_GE(lines.size(), 15u);
  double drawn = 0.0;
  for (std::size_t k = 0; k + 1 < lines.size(); ++k) {
    EXPECT_NEAR(torCourbeLength(lines[k].points) / mm, 3.0, 0.25) << k;
    drawn += torCourbeLength(lines[k].points);
    const Draw::Point end = lines[k].points.back(), next = lines[k + 1].points.front();
    EXPECT_GT(std::hypot(double(next.x - end.x), double(next.y - end.y)) / mm, 1.0) << "a gap after mark " << k;
  }
  EXPECT_EQ(canvas.CurrentX, points.back().first);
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

// The curve over the profile stands over the hull, from its keel (0) to
// its deck (20 m): the metre scale above the deck and the perpendiculars'
// names under the keel stay clear of it, and so do the picture's edges.
TEST(TorCourbe, OverlayStandsOverTheHullAndSkipsAFlatCurve)
{
  DaririvModel model = torCourbeModel();
  model.TorResults.Values[8][1][2] = -100.0f;
  model.TorResults.Values[8][4][2] = 300.0f;
  Draw::RecordingSurface surface(800, 200);
  Draw::PictureBox picture{&surface, "", -8.0f, 70.0f, 216.0f, -100.0f};
  TorCourbe::DrawCurveOnShip(picture, model, torCourbeBsd(), 2, 3);
  const auto lines = torCourbeLines(surface);
  ASSERT_EQ(lines.size(), 3u); // zero line, 1-2, 3-4
  // one twentieth of the hull's 20 m in from keel and deck: 1 m holds -100,
  // 19 m holds 300, 0 at 5.5 m
  TorCourbe::Canvas canvas(picture);
  EXPECT_EQ(lines[0].points[0].y, canvas.PixelY(5.5f));
  EXPECT_EQ(lines[1].points[0].y, canvas.PixelY(1.0f));
  EXPECT_EQ(lines[2].points[1].y, canvas.PixelY(19.0f));
  for (const Draw::RecordedCall& line : lines)
    for (const Draw::Point& p : line.points) {
      EXPECT_LE(p.y, canvas.PixelY(0.0f)) << "under the keel";
      EXPECT_GE(p.y, canvas.PixelY(20.0f)) << "over the deck";
    }

  Draw::RecordingSurface flat(800, 200);
  picture.surface = &flat;
  TorCourbe::DrawCurveOnShip(picture, model, torCourbeBsd(), 1, 3); // case 1 all zero
  TorCourbe::DrawCurveOnShip(picture, model, torCourbeBsd(), 2, 4); // no fourth curve
  EXPECT_TRUE(flat.calls().empty());
}

// The station abscissae under the axis of a plot of the example's two
// holds, 50 stations on 55 m, on a graph 10 cm wide: each label keeps a
// blank's width from its neighbours, the first and the last written.
TEST(TorCourbe, StationLabelsAreThinnedToWhatFits)
{
  DaririvModel model;
  model.Holds.resize(3);
  model.Holds[1].Xst = 66.92f;
  model.Holds[1].Xend = 94.64f;
  model.Holds[2].Xst = 94.64f;
  model.Holds[2].Xend = 122.36f;
  const TorRunHvr::OutputStations stations = TorRunHvr::PlaceOutputStations(model);
  model.TorResults.NX = stations.NX;
  model.TorResults.Xout = stations.Xout;
  model.TorResults.aXout = stations.aXout;
  Draw::RecordingSurface surface(450, 300);
  Draw::PictureBox picture{&surface, "Arial", 0.0f, 0.0f, 12.0f, 8.0f};
  TorCourbe::DrawCurvesGraph(picture, model, torCourbeBsd(), 1.0f, 0.5f, 10.0f, 7.0f, 1, {TorCourbe::ForcesAndMoments}, nullptr, true);

  // The station labels: the numbers written on the row most of them share.
  std::map<int, std::vector<Draw::RecordedCall>> rows;
  for (const Draw::RecordedCall& c : surface.callsOf(Draw::Call::Text))
    if (!c.text.empty() && std::all_of(c.text.begin(), c.text.end(), [](char ch) { return ch >= '0' && ch <= '9'; }))
      rows[c.points[0].y].push_back(c);
  std::vector<Draw::RecordedCall> labels;
  for (const auto& [y, row] : rows)
    if (row.size() > labels.size())
      labels = row;
  ASSERT_GE(labels.size(), 4u);
  std::sort(labels.begin(), labels.end(), [](const auto& a, const auto& b) { return a.points[0].x < b.points[0].x; });
  EXPECT_EQ(labels.front().text, "67");
  EXPECT_EQ(labels.back().text, "122");
  for (std::size_t i = 1; i < labels.size(); ++i) {
    surface.selectFont(labels[i - 1].font);
    const int right = labels[i - 1].points[0].x + surface.textExtent(labels[i - 1].text).cx;
    const int blank = surface.textExtent(" ").cx;
    // (a pixel for the rounding of both positions)
    EXPECT_GE(labels[i].points[0].x, right + blank - 1) << labels[i - 1].text << " runs into " << labels[i].text;
  }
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
