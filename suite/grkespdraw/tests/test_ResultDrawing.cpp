// The results of a rule run over the section: shear values by component,
// the neutral axes, the shear-flow diagram on straight and curved pieces,
// the strake and transverse result bands, special stiffeners and the
// stiffener values.

#include "DrawingState.h"
#include "GrKespDraw.h"
#include "PainterSurface.h"
#include "RecordingSurface.h"
#include "RuleResultRecord.h"
#include "WinSysColors.h"

#include "DrawFixtures.h"
#include "OffscreenApplication.h"

#include <QImage>
#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>

using namespace DrawFixtures;
using Draw::Call;
using Draw::RecordingSurface;

namespace {
constexpr std::uint32_t AxisRed = Red; // colour 13 of the fixture's view
constexpr std::uint32_t Current17 = 0x00CCCC;

RecordingSurface windowOn()
{
  RecordingSurface dc(800, 600);
  GrKesp::ScaleWindow(dc, -2.0f, -2.0f, 12.0f, 16.5f, 200);
  return dc;
}

ViewOptions resultView()
{
  ViewOptions v = fullView();
  v.Axis = SuiteFalse;
  v.Sizes.LabelOffset = 4.0f;
  v.Colors.Color[17] = Current17;
  return v;
}

// Shear elements along the bottom at y = 0, 2.5 .. 10, displaced upward by
// their values; the first two on strake 1, the others on strake 2.
RuleRunResults bottomResults()
{
  RuleRunResults r;
  r.Shear.resize(3);
  r.Panels.resize(3);
  PanelShear& shear = r.Shear[1];
  shear.Elements.emplace_back();
  for (int i = 0; i < 5; ++i) {
    ShearElement& e = shear.Elements.emplace_back();
    e.Kind = 1;
    e.Y = 2.5f * float(i);
    e.Z = 0.0f;
    e.D = {1.0f, -1.0f, 0.0f, 0.0f};
    e.E[2] = 1.0f + float(i); // component 0, first end
    e.E[3] = 1.5f + float(i); // component 0, second end
    e.Node = 2;
    e.Strake = static_cast<std::int16_t>(i < 2 ? 1 : 2);
  }
  PanelResults& bottom = r.Panels[1];
  bottom.Strakes = {{}, {10.0f, 0, 0, {}}, {10.0f, 0, 0, {}}};
  return r;
}

SectionRecord bendingBox()
{
  SectionRecord s = boxSection();
  s.Panels[1].Bending = 10.0f; // with 10 mm strakes the factor is 1
  return s;
}

} // namespace

TEST(ShearValue, ReadsTheComponentsEndsAndCoefficientRows)
{
  ShearElement e;
  for (int n = 0; n < 20; ++n)
    e.E[static_cast<std::size_t>(n)] = float(n + 1);
  HullGirderResults hg;
  for (int row = 1; row <= 3; ++row)
    for (int k = 1; k <= 8; ++k)
      hg.Coefficients[static_cast<std::size_t>(row)][static_cast<std::size_t>(k)] = float(10 * row + k);
  struct Case
  {
    int component, end, type;
    double expected;
  };
  for (const Case& c : {Case{0, 0, 1, 3}, Case{0, 1, 1, 4}, Case{1, 0, 1, 1}, Case{2, 1, 1, 6}, Case{3, 0, 1, 7}, Case{4, 0, 1, 9},
                        Case{5, 0, 1, 13}, Case{6, 1, 1, 12}, Case{7, 0, 1, 15}, Case{8, 0, 1, 17}, Case{9, 1, 1, 20},
                        Case{10, 0, 2, 11 * 22}, Case{11, 1, 3, 18 * 35 + 16 * 34}, Case{12, 0, 1, 19 * 18}, Case{13, 0, 1, 0},
                        Case{10, 0, 0, 11 * 12}, Case{10, 0, -4, 11 * 12}, Case{10, 0, 5, 11 * 32}}) {
    hg.TypeCode = static_cast<std::int16_t>(c.type);
    EXPECT_DOUBLE_EQ(GrKesp::ShearValue(e, c.component, c.end, hg, 0.5f), 0.5 * c.expected) << c.component << "/" << c.end << "/" << c.type;
  }
}

TEST(TraceResults, WithoutShearListsOnlyTheSectionIsDrawn)
{
  const SectionRecord section = bendingBox();
  ViewOptions view = resultView();
  view.ShowNeutralAxis = view.ShowShearFlow = SuiteTrue;
  RecordingSurface plain = windowOn(), results = windowOn();
  GrKesp::TraceSection(plain, section, view);
  GrKesp::TraceResults(results, section, view, RuleRunResults{});
  EXPECT_EQ(results.calls().size(), plain.calls().size());
}

TEST(TraceResults, HorizontalAndInclinedNeutralAxes)
{
  SectionRecord section = bendingBox();
  RuleRunResults results = bottomResults();
  results.HullGirder.Horizontal.Z = 6.0f;
  results.HullGirder.Inclined = {3.0f, 5.0f, 0.0f};
  ViewOptions view = resultView();
  view.ShowNeutralAxis = SuiteTrue;
  for (const int symmetry : {0, 1}) {
    section.Main.SymFlag = symmetry;
    RecordingSurface dc = windowOn();
    GrKesp::TraceResults(dc, section, view, results);
    const auto axes = callsWhere(dc, Call::Line, [](const auto& c) { return c.pen.style == Draw::PenStyle::DashDot; });
    ASSERT_EQ(axes.size(), 1u);
    EXPECT_EQ(axes[0].pen.colour, AxisRed);
    const double y0 = symmetry == 1 ? -0.51 * 20.0 : -0.01 * 20.0;
    EXPECT_EQ(axes[0].points[0], (Draw::Point{static_cast<int>(200.0 * y0), lp(6.0f)}));
    EXPECT_EQ(axes[0].points[1], (Draw::Point{static_cast<int>(200.0 * (0.51 * 20.0)), lp(6.0f)}));
  }
  view.InclinedNeutralAxis = SuiteTrue;
  section.Main.SymFlag = 0;
  RecordingSurface dc = windowOn();
  GrKesp::TraceResults(dc, section, view, results);
  const auto axes = callsWhere(dc, Call::Line, [](const auto& c) { return c.pen.style == Draw::PenStyle::DashDot; });
  ASSERT_EQ(axes.size(), 2u);
  EXPECT_EQ(axes[0].points[0].y, lp(5.0f)) << "the axis at 0 degrees through (3, 5)";
  EXPECT_EQ(axes[0].points[1].y, lp(5.0f));
  // The line at 90 degrees has no Z at a given Y: it runs from the lower to
  // the upper limit of the frame at Y = 3.
  EXPECT_EQ(axes[1].points[0], (Draw::Point{lp(3.0f), static_cast<int>(200.0 * -0.02 * 15.0)}));
  EXPECT_EQ(axes[1].points[1], (Draw::Point{lp(3.0f), static_cast<int>(200.0 * 1.02 * 15.0)}));
}

TEST(TraceResults, ShearFlowOnStraightPiecesSkipsElementsAndAlternatesColours)
{
  const SectionRecord section = bendingBox();
  RuleRunResults results = bottomResults();
  results.Shear[1].Elements[3].Skip = 1;
  ViewOptions view = resultView();
  view.ShowShearFlow = SuiteTrue;
  RecordingSurface dc = windowOn();
  GrKesp::TraceResults(dc, section, view, results);
  const auto pieces = callsWhere(dc, Call::Polygon, [](const auto& c) { return c.points.size() == 4 && c.mix == Draw::MixMode::MaskPen; });
  ASSERT_EQ(pieces.size(), 3u) << "four drawn elements, three pairs";
  const std::uint32_t face = WinSysColors::GetSysColor(15), shadow = WinSysColors::GetSysColor(16);
  EXPECT_EQ(pieces[0].brush.colour, face);
  EXPECT_EQ(pieces[1].brush.colour, shadow);
  EXPECT_EQ(pieces[2].brush.colour, face);
  // The largest value is 5.5 (second end of the last element): k = c x 4 /
  // 5.5. The first piece runs from element 1 (second end 1.5) to element 2
  // (first end 2.0), displaced upward.
  const auto& first = pieces[0].points;
  EXPECT_EQ(first[0], (Draw::Point{0, 0}));
  EXPECT_EQ(first[3], (Draw::Point{lp(2.5f), 0}));
  EXPECT_EQ(first[1].x, 0);
  EXPECT_EQ(first[2].x, lp(2.5f));
  ASSERT_GT(first[1].y, 0);
  EXPECT_NEAR(double(first[2].y) / double(first[1].y), 2.0 / 1.5, 0.02);
  // The pair around the skipped element joins elements 2 and 4.
  EXPECT_EQ(pieces[1].points[0].x, lp(2.5f));
  EXPECT_EQ(pieces[1].points[3].x, lp(7.5f));

  // Element 11 kinds are left out too, and no values at all draw nothing.
  RuleRunResults flat = bottomResults();
  for (ShearElement& e : flat.Shear[1].Elements)
    e.E = {};
  RecordingSurface none = windowOn();
  GrKesp::TraceResults(none, section, view, flat);
  EXPECT_TRUE(callsWhere(none, Call::Polygon, [](const auto& c) { return c.mix == Draw::MixMode::MaskPen; }).empty());
}

// A length the view gives is metres of the section: the diagram stands off
// the plating alike whatever the surface's character size (a window, a
// page). It is drawn before the section, whose lines a page would otherwise
// lose under the opaque fills.
TEST(TraceResults, AShearFlowLengthIsMetresOnEverySurfaceAndTheDiagramLiesUnderTheSection)
{
  const SectionRecord section = bendingBox();
  const RuleRunResults results = bottomResults();
  ViewOptions view = resultView();
  view.ShowShearFlow = SuiteTrue;
  view.ShearFlowLength = 1.5f;
  std::vector<int> standOff;
  for (const int letter : {0, -120}) {
    SCOPED_TRACE(letter);
    RecordingSurface dc = windowOn();
    if (letter != 0)
      dc.selectFont({view.Sizes.FontName, letter, false, false});
    GrKesp::TraceResults(dc, section, view, results);
    const auto& calls = dc.calls();
    long lastPiece = -1, firstLine = -1;
    std::vector<Draw::Point> first;
    for (std::size_t i = 0; i < calls.size(); ++i) {
      if (calls[i].call == Call::Polygon && calls[i].mix == Draw::MixMode::MaskPen && calls[i].points.size() == 4) {
        lastPiece = static_cast<long>(i);
        if (first.empty())
          first = calls[i].points;
      }
      if (calls[i].call == Call::Line && firstLine < 0)
        firstLine = static_cast<long>(i);
    }
    ASSERT_EQ(first.size(), 4u);
    ASSERT_GE(firstLine, 0) << "the section is drawn";
    EXPECT_LT(lastPiece, firstLine) << "the diagram under the section's lines";
    // The largest value 5.5 stands 1.5 m off: element 1's second end (1.5)
    // 1.5 x 1.5 / 5.5 m above the bottom.
    EXPECT_NEAR(first[1].y, lp(float(1.5 * 1.5 / 5.5)), 1);
    standOff.push_back(first[1].y);
  }
  EXPECT_EQ(standOff[0], standOff[1]) << "the same on both surfaces";
}

TEST(TraceResults, TheCurrentShearElementOfTheCurrentPanelIsMarked)
{
  SectionRecord section = bendingBox();
  ViewOptions view = resultView();
  view.ShowShearFlow = SuiteTrue;
  const auto piecesOf = [&](const RuleRunResults& results) {
    RecordingSurface dc = windowOn();
    GrKesp::TraceResults(dc, section, view, results);
    return callsWhere(dc, Call::Polygon, [](const auto& c) { return c.points.size() == 4 && c.mix == Draw::MixMode::MaskPen; });
  };
  RuleRunResults results = bottomResults();
  results.Shear[1].CurElement = 3;
  results.Shear[1].Elements[5].Kind = 11;
  section.CurPanel = 1;
  auto pieces = piecesOf(results);
  ASSERT_EQ(pieces.size(), 3u) << "element 5 is of kind 11";
  EXPECT_NE(pieces[0].brush.colour, Current17);
  EXPECT_EQ(pieces[1].brush.colour, Current17) << "the pair that ends at element 3";
  EXPECT_NE(pieces[2].brush.colour, Current17);

  // Element 3 skipped: the pair from 2 to 4 holds it in between.
  results.Shear[1].Elements[3].Skip = 1;
  pieces = piecesOf(results);
  ASSERT_EQ(pieces.size(), 2u);
  EXPECT_EQ(pieces[1].brush.colour, Current17);

  // Without a current panel every panel is drawn and nothing is marked.
  section.CurPanel = 0;
  pieces = piecesOf(results);
  ASSERT_EQ(pieces.size(), 2u);
  EXPECT_NE(pieces[1].brush.colour, Current17);
}

TEST(TraceResults, ShearFlowOnAnArcPaintsTheRingBetweenTheElements)
{
  // A quarter circle of radius 5 around (5, 5) from (0, 5) down to (5, 0);
  // the diagram stands outward.
  SectionRecord section;
  section.DrawWidth = 20.0f;
  section.DrawHeight = 15.0f;
  PanelRecord& bilge = SuiteList::append(section.NPanels, section.Panels);
  addNode(bilge, 0.0f, 5.0f, 1);
  NodeRecord& end = addNode(bilge, 5.0f, 0.0f, 2);
  end.Shape.Cur = NodeShape::Arc;
  end.Shape.R = 5.0f;
  end.Shape.cY = 5.0f;
  end.Shape.cZ = 5.0f;
  bilge.Bending = 10.0f;
  addStrake(bilge, 5.0f, 0.0f, 7.85f, 10.0f, 1);
  RuleRunResults results;
  results.Shear.resize(2);
  results.Panels.resize(2);
  results.Panels[1].Strakes = {{}, {10.0f, 0, 0, {}}};
  results.Shear[1].Elements.emplace_back();
  for (const auto& [y, z, ny, nz] : {std::tuple{0.0f, 5.0f, -1.0f, 0.0f}, std::tuple{5.0f, 0.0f, 0.0f, -1.0f}}) {
    ShearElement& e = results.Shear[1].Elements.emplace_back();
    e.Y = y;
    e.Z = z;
    // Outward normal n: second end displaced by (v D3, -v D1), first by (-v D2, v D0).
    e.D = {nz, -nz, -ny, ny};
    e.E[2] = e.E[3] = 1.0f;
    e.Node = 2;
    e.Strake = 1;
  }
  ViewOptions view = resultView();
  view.ShowShearFlow = SuiteTrue;
  view.PanelOutlines = view.Nodes = view.NodeNumbers = view.Strakes = view.Thickness = view.Welding = SuiteFalse;
  view.PanelDirection = view.PanelNumbers = view.Stiffeners = SuiteFalse;

  RecordingSurface dc = windowOn();
  GrKesp::TraceResults(dc, section, view, results);
  // The diagram stands 0.5 m off the bilge: values of 1 times c x offset.
  view.Sizes.LabelOffset = 0.5f / float(GrKesp::Drawing::state().c);
  dc = windowOn();
  GrKesp::TraceResults(dc, section, view, results);
  const auto regions = dc.callsOf(Call::Region);
  ASSERT_EQ(regions.size(), 1u);
  EXPECT_EQ(regions[0].region.kind, Draw::Region::Kind::And);
  EXPECT_EQ(regions[0].region.parts[0].kind, Draw::Region::Kind::Xor);
  EXPECT_EQ(regions[0].region.parts[0].parts[0].points, (std::vector<Draw::Point>{{0, 0}, {lp(10.0f), lp(10.0f)}})) << "the arc's disc";

  ensureApplication();
  Draw::ImageSurface picture(400, 400);
  GrKesp::ScaleWindow(picture, -2.0f, -2.0f, 8.0f, 8.0f, 200);
  GrKesp::TraceResults(picture, section, view, results);
  const QImage& image = picture.image();
  if (const char* folder = std::getenv("VH_DRAW_OUTPUT"); folder && *folder)
    image.save(QString(folder) + "/shear-flow-bilge.png");
  const QColor face(WinSysColors::GetSysColor(15) & 0xFF, (WinSysColors::GetSysColor(15) >> 8) & 0xFF, (WinSysColors::GetSysColor(15) >> 16) & 0xFF);
  // Just outside the bilge, on the diagonal toward the lower left: the ring.
  const double outside = 5.0 - 5.3 * std::sqrt(0.5);
  const int px = static_cast<int>((outside + 2.0) / 10.0 * 400.0), py = static_cast<int>((8.0 - outside) / 10.0 * 400.0);
  EXPECT_EQ(image.pixelColor(px, py), face);
  // Inside the circle nothing is painted.
  EXPECT_EQ(image.pixelColor(static_cast<int>(7.0 / 10.0 * 400.0), static_cast<int>(3.0 / 10.0 * 400.0)), QColor(255, 255, 255));

  // The panel running round the arc the other way: the elements' normal
  // points to the centre and the diagram stands inside the bilge, still
  // along the arc and not in the opposite quarter of the circle.
  for (std::size_t k = 1; k <= 2; ++k) {
    ShearElement& e = results.Shear[1].Elements[k];
    for (float& d : e.D)
      d = -d;
  }
  Draw::ImageSurface inward(400, 400);
  GrKesp::ScaleWindow(inward, -2.0f, -2.0f, 12.0f, 12.0f, 200);
  GrKesp::TraceResults(inward, section, view, results);
  const QImage& inwardImage = inward.image();
  if (const char* folder = std::getenv("VH_DRAW_OUTPUT"); folder && *folder)
    inwardImage.save(QString(folder) + "/shear-flow-bilge-inward.png");
  const auto pixelAt = [&inwardImage](double y, double z) {
    return inwardImage.pixelColor(static_cast<int>((y + 2.0) / 14.0 * 400.0), static_cast<int>((12.0 - z) / 14.0 * 400.0));
  };
  const double inside = 5.0 - 4.7 * std::sqrt(0.5);
  EXPECT_EQ(pixelAt(inside, inside), face);
  const double opposite = 5.0 + 4.7 * std::sqrt(0.5);
  EXPECT_EQ(pixelAt(opposite, opposite), QColor(255, 255, 255))
      << "nothing in the opposite quarter";
}

TEST(TraceResults, StrakeAndTransverseResultBands)
{
  SectionRecord section = bendingBox();
  section.CurPanel = 1;
  section.Panels[1].CurStrake = 2;
  section.Panels[1].Strakes[2].LineWidth = 0.05f;
  RuleRunResults results = bottomResults();
  StrakeResult& strake = results.Panels[1].Strakes[2];
  strake.Count = 2;
  strake.CurItem = 2;
  strake.Items = {{}, {3, 4, 0x0000AA}, {4, 5, 0x00AA00}};
  results.Panels[1].Transverse = {{}, {1, {{}, {1, 2, 0xAA0000}}}};
  section.Panels[1].CurTrans = 1;
  ViewOptions view = resultView();
  view.ShowStrakeResults = view.ShowTransverseResults = SuiteTrue;
  view.PanelOutlines = SuiteFalse;
  RecordingSurface dc = windowOn();
  GrKesp::TraceResults(dc, section, view, results);
  const auto band = callsWhere(dc, Call::Line, [](const auto& c) { return c.pen.colour == 0x0000AAu; });
  const auto current = callsWhere(dc, Call::Line, [](const auto& c) { return c.pen.colour == 0x00AA00u; });
  ASSERT_EQ(band.size(), 1u);
  ASSERT_EQ(current.size(), 1u);
  EXPECT_EQ(band[0].points[0].x, lp(5.0f));
  EXPECT_EQ(band[0].points[1].x, lp(7.5f));
  EXPECT_EQ(band[0].pen.width, 10) << "U x 0.05 m";
  EXPECT_EQ(current[0].pen.width, 15) << "the current item one and a half times as wide";
  const auto transverse = callsWhere(dc, Call::Line, [](const auto& c) { return c.pen.colour == 0xAA0000u; });
  ASSERT_EQ(transverse.size(), 1u);
  EXPECT_EQ(transverse[0].points[1].x, lp(2.5f));
  EXPECT_GT(transverse[0].pen.width, 0);
}

TEST(TraceResults, StiffenerValuesReplaceTheNumbersAndCapAtForty)
{
  const SectionRecord section = bendingBox();
  RuleRunResults results = bottomResults();
  // Elements 1 to 3 belong to the stiffeners 1 to 3 of group 1; stiffener
  // 3's result names another stiffener's element.
  for (int i = 1; i <= 3; ++i) {
    results.Shear[1].Elements[static_cast<std::size_t>(i)].Group = 1;
    results.Shear[1].Elements[static_cast<std::size_t>(i)].Stiffener = static_cast<std::int16_t>(i);
  }
  // Element 0 of the list holds the value of stiffeners without a result.
  results.Panels[1].Stiffeners = {{0, 0, 3.2f}, {1, 1, 40.4f}, {2, 2, 99.0f}, {1, 2, 41.0f}, {1, 1, 7.0f}};
  ViewOptions view = resultView();
  view.StiffenerLabels = SuiteTrue;
  view.StiffNumbers = SuiteTrue;
  RecordingSurface dc = windowOn();
  GrKesp::TraceResults(dc, section, view, results);
  EXPECT_EQ(view.StiffNumbers, SuiteFalse);
  const auto italic = callsWhere(dc, Call::Text, [](const auto& c) { return c.font.italic; });
  std::vector<std::string> texts;
  for (const auto& c : italic)
    texts.push_back(c.text);
  // Stiffener 1: the first result of kind 1 for it; stiffener 2: kind 2
  // does not count, so 41; stiffener 3 has none and shows element 0's.
  EXPECT_EQ(texts, (std::vector<std::string>{"40", "40+", "3"}));

  // A value the run could not compute reads "N.C."; a stiffener no value
  // belongs to gets no label, whatever its result holds.
  results.Panels[1].Stiffeners[1].Label = StiffenerLabel::NotComputed;
  results.Panels[1].Stiffeners[0].Label = StiffenerLabel::None;
  RecordingSurface again = windowOn();
  GrKesp::TraceResults(again, section, view, results);
  texts.clear();
  for (const auto& c : callsWhere(again, Call::Text, [](const auto& c) { return c.font.italic; }))
    texts.push_back(c.text);
  EXPECT_EQ(texts, (std::vector<std::string>{"N.C.", "40+"}));
}

TEST(TraceResults, SpecialStiffenersAreNumberedOnTheCurrentPanel)
{
  SectionRecord section = bendingBox();
  StiffenerRecord special = section.Panels[1].Groups[1].Stiffeners[2];
  special.Scant.Type = 20;
  special.AbsNo = 7;
  section.Panels[1].PanStiffeners = {{}, special};
  RuleRunResults results = bottomResults();
  ViewOptions view = resultView();
  view.ShowSpecialStiffeners = SuiteTrue;
  view.Stiffeners = SuiteFalse;
  for (const int current : {0, 1}) {
    section.CurPanel = static_cast<std::int16_t>(current);
    RecordingSurface dc = windowOn();
    GrKesp::TraceResults(dc, section, view, results);
    const auto texts = dc.texts();
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "C7"), current) << current;
    EXPECT_FALSE(callsWhere(dc, Call::Line, [](const auto& c) { return c.pen.colour == Red; }).empty());
  }
}

TEST(PrintResultsDrawing, PrintsTheSectionAndItsResultsOnOnePage)
{
  const SectionRecord section = bendingBox();
  RuleRunResults results = bottomResults();
  ViewOptions view = resultView();
  view.ShowShearFlow = SuiteTrue;
  CartoucheRecord cartouche;
  cartouche.Title = "SHEAR FLOW";
  cartouche.FontName = "Arial";
  cartouche.FontHeight = 60;
  RecordingSurface dc(2400, 3400, 300);
  GrKesp::PrintResultsDrawing(dc, section, view, cartouche, 20.0f, 15.0f, 0, 0, true, results);
  ASSERT_EQ(dc.callsOf(Call::StartDoc).size(), 1u);
  EXPECT_EQ(dc.callsOf(Call::StartDoc)[0].text, "Box");
  EXPECT_EQ(callsWhere(dc, Call::Polygon, [](const auto& c) { return c.mix == Draw::MixMode::MaskPen; }).size(), 4u);
}

// The diagram's ordinates on a page stand to the section as on the page it
// previews: its character unit comes from the page's own font, not from
// the device's. A 96-dpi preview picture's own font, large against a small
// page, drew the diagram several times too large, out of the hull.
TEST(PrintResultsDrawing, TheDiagramKeepsItsProportionsOnEveryPage)
{
  const SectionRecord section = bendingBox();
  const RuleRunResults results = bottomResults();
  CartoucheRecord cartouche;
  cartouche.FontName = "Arial";
  cartouche.FontHeight = 60;
  // The diagram's largest ordinate, metres: the displaced corners of its
  // pieces stand off the bottom (z = 0) by their values.
  const auto largest = [&](RecordingSurface& dc, int pageWidth, int pageHeight) {
    ViewOptions view = resultView();
    view.ShowShearFlow = SuiteTrue;
    view.Sizes.LabelOffset = 0.0666667f;
    GrKesp::PrintResultsDrawing(dc, section, view, cartouche, 20.0f, 15.0f, pageWidth, pageHeight, false, results);
    int far = 0;
    for (const auto& call : callsWhere(dc, Call::Polygon, [](const auto& c) { return c.mix == Draw::MixMode::MaskPen; }))
      for (const Draw::Point& p : call.points)
        far = std::max(far, std::abs(p.y));
    return double(far) / view.Sizes.UnitsPerMetre;
  };
  RecordingSurface printer(4960, 7015, 600); // an A4 page at 600 dpi
  RecordingSurface preview(800, 1000, 96);    // a preview of that page
  RecordingSurface small(300, 400, 96);      // the plot dialog's little page
  const double onPaper = largest(printer, 0, 0);
  ASSERT_GT(onPaper, 0.0);
  EXPECT_LT(onPaper, 0.1 * 20.0) << "within a tenth of the section's breadth";
  EXPECT_NEAR(largest(preview, 595, 842), onPaper, 0.2 * onPaper);
  EXPECT_NEAR(largest(small, 240, 340), onPaper, 0.25 * onPaper);
}

