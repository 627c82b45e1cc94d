/*
 * Checks the local criteria of bulkhead stiffeners against hand calculation, first one LC step at
 * a time and then as whole runs. Small hand-made records describe a flat bar on two strake bands.
 * StiffenerGeometry turns them into span geometries and, for a continuous stiffener, a beam;
 * MultiSpanRequirements adds net moduli and requirements; SpanRequirements then picks the
 * governing load and point. The step tests call these in that order or fill in the earlier results
 * by hand, while the last tests drive a flooding pressure through ComputeBulkheadStiffenersFrom.
 * Messages and trace settings are shared program state, so the fixtures reset them.
 */
#include "BhaLocalCriteria.h"
#include "CRuleKernel.h"
#include "CRuleShared.h"
#include "FiBhaResult.h"
#include "KernelFixtures.h"
#include "MHyperShared.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>

// The tests share their compilation with their neighbours: a namespace of
// their own keeps these using-directives here.
namespace StiffenerCriteriaTests {

using namespace Septrule;
namespace LC = Septrule::CLocalCriteria;

namespace {
// The ratio expected when something is required but the net modulus or shear area to carry it is
// zero.
constexpr float StiffenerHuge = 1.0E+38f;

// A bulkhead 0.8 m wide from z 20 to 26 with a vertical flat bar 150 x 12 at
// y 0.4 over the limits 20, 23, 26; two strake bands (tops 23 and 26) of one
// strake each, 12 mm gross, 10 and 9 mm net.
BulkheadRecord testBulkhead()
{
  BulkheadRecord b;
  b.Name = "Aft bulkhead";
  b.HV = 1;
  b.Side = 0;
  // Bands, strakes, stiffeners and spans count from 1 and element 0 is a placeholder, so three
  // entries hold two bands and two entries hold one strake or stiffener.
  b.Bands.resize(3);
  b.Bands[1].z = 23.0f;
  b.Bands[2].z = 26.0f;
  for (std::size_t k = 1; k <= 2; ++k) {
    b.Bands[k].Strakes.resize(2);
    b.Bands[k].Strakes[1].y = 0.8f;
    b.Bands[k].Strakes[1].Th = 12.0f;
    b.Bands[k].Strakes[1].Material = 3;
  }
  // The two bands differ in net thickness on purpose: a modulus then shows which band's plate it
  // was worked out on.
  b.Bands[1].Strakes[1].NetThickness = 10.0f;
  b.Bands[2].Strakes[1].NetThickness = 9.0f;
  b.Stiffeners.resize(2);
  SecondaryStiffRecord& s = b.Stiffeners[1];
  s.Pos = 0.4f;
  // Element 0 is again unused; span j runs from Ends[j] to Ends[j + 1], here 20 to 23 and 23 to
  // 26.
  s.Ends = {0.0f, 20.0f, 23.0f, 26.0f};
  s.Material = 3;
  s.Scant = {1, 150.0f, 12.0f, 0.0f, 0.0f};
  s.Brackets[1].Fixed = SuiteTrue;
  s.Brackets[2].Fixed = SuiteTrue;
  s.Spans.resize(3);
  return b;
}

// The result of that stiffener as the spans step leaves it: spans of 3 m,
// load breadth 0.4, corrosion addition 1.0, span j on strake (j, 1).
BhaStiffenerResult testResult(int spans)
{
  BhaStiffenerResult r;
  r.MultiSpan = spans > 1;
  r.NbSpan = static_cast<std::int16_t>(spans);
  // With spans = 0 just the placeholder remains, which is how a stiffener without spans is made
  // further down.
  r.Spans.resize(static_cast<std::size_t>(spans) + 1);
  for (int j = 1; j <= spans; ++j) {
    BhaSpanResult& span = r.Spans[static_cast<std::size_t>(j)];
    span.Span = 3.0f;
    span.Spacing = 0.4f;
    span.Band = static_cast<std::int16_t>(j);
    span.StrakeNo = 1;
    // The addition counts for both faces of a plate: a 12 mm web becomes 12 - 2 x 1.0 = 10 mm net.
    span.Corr = 1.0f;
  }
  return r;
}

ElementData elementOf(float kind, int connection = 0)
{
  // Breadth and span repeat those of testResult, so an element and a result used together describe
  // the same stiffener.
  ElementData e;
  e.Kind = kind;
  e.S = 0.4f;
  e.L = 3.0f;
  e.Connection = connection;
  return e;
}

// The smaller section modulus (cm3) of a flat bar h x tw on a plate b x tp
// (mm), worked out from first principles.
double flatBarModulus(double h, double tw, double b, double tp)
{
  // Areas, then the neutral axis from the plate's outer face, then the inertia by the parallel
  // axis theorem. For 150 x 10 on 400 x 10: Ap = 4000, Aw = 1500, zc = 26.8 mm and I = 983 cm4;
  // the far edge lies 160 - 26.8 = 133.2 mm away, which gives 73.8 cm3.
  const double Ap = b * tp, Aw = h * tw;
  const double zc = (Ap * tp / 2.0 + Aw * (tp + h / 2.0)) / (Ap + Aw);
  const double I = b * tp * tp * tp / 12.0 + Ap * std::pow(tp / 2.0 - zc, 2) + tw * h * h * h / 12.0 + Aw * std::pow(tp + h / 2.0 - zc, 2);
  return I / std::max(zc, tp + h - zc) / 1000.0;
}

// Factors for the steps called directly. Just factor(5, 6) is 1.05, so a flooding load shows
// itself by the product 1.02 x 1.05 = 1.071, where other loads have 1.02 x 1.02 = 1.0404.
PartialSafetyFactors testFactors()
{
  PartialSafetyFactors psf;
  psf.factor(4, 5) = 1.02f;
  psf.factor(4, 6) = 1.02f;
  psf.factor(5, 5) = 1.02f;
  psf.factor(5, 6) = 1.05f;
  return psf;
}

// Gives each test a fresh bulb table and example ship, and an empty main window.
class StiffenerCriteria : public KernelTest
{
protected:
  void SetUp() override
  {
    // The main window outlives a single test; without the reset, messages left by an earlier test
    // would upset the message counts below.
    KernelTest::SetUp();
    MHyperShared::ResetMainWindow();
  }
  BulbTable bulbs;
  // The tests rely on its materials: 1 yields at 315 N/mm2, 3 at 235, and 5 has no yield stress.
  BsdRecord bsd = exampleBulkCarrier();
};
} // namespace

// A continuous stiffener of n spans has n + 1 load points, one at each limit. A single span has
// its two ends and its middle, so both cases here fill points 1 to 3.
TEST_F(StiffenerCriteria, LoadPointsAreTheSpanLimitsAndASingleSpansMiddle)
{
  BulkheadRecord b = testBulkhead();
  LoadPoints points;
  LC::StiffenerLoadPoints(points, elementOf(KindMultiSpan), testResult(2), b.Stiffeners[1], 1);
  ASSERT_EQ(points.size(), 4u) << "points 1..3 for two spans";
  EXPECT_FLOAT_EQ(points[1].Z, 20.0f);
  EXPECT_FLOAT_EQ(points[2].Z, 23.0f);
  EXPECT_FLOAT_EQ(points[3].Z, 26.0f);
  EXPECT_FLOAT_EQ(points[3].Y, 0.4f);

  // For a horizontal stiffener the roles swap: Pos is the height and Ends run along y. The last
  // argument, 0 instead of 1, tells the function so, and the middle of 0 to 0.8 is y 0.4.
  SecondaryStiffRecord horizontal = b.Stiffeners[1];
  horizontal.Pos = 21.5f;
  horizontal.Ends = {0.0f, 0.0f, 0.8f};
  // The same points are passed in again, so whatever the vertical case left in them has to be
  // replaced.
  LC::StiffenerLoadPoints(points, elementOf(KindSingleSpan), testResult(1), horizontal, 0);
  ASSERT_EQ(points.size(), 4u);
  EXPECT_FLOAT_EQ(points[2].Y, 0.8f);
  EXPECT_FLOAT_EQ(points[3].Y, 0.4f) << "the third point of a single span is its middle";
  EXPECT_FLOAT_EQ(points[3].Z, 21.5f);
}

TEST_F(StiffenerCriteria, ModulusWithPlateStoresThePlateAndMatchesTheSection)
{
  LC::SpanGeometry span;
  // The bar carries both webs, 12 mm gross and 10 mm net; the flag of SectionModulusWithPlate
  // chooses between them.
  ProfileDimensions bar{1, 150.0f, 12.0f, 10.0f, 0.0f, 0.0f, 0.0f};
  span.ProfileType = CGeoStiff::SetProfile(bar, span.Geometry.Profile, bulbs);
  // Starts negative, so the check for a positive area also proves that the call wrote to it.
  float area = -1.0f;
  const float net = LC::SectionModulusWithPlate(true, span, 10.0f, 400.0f, bulbs, &area);
  EXPECT_FLOAT_EQ(span.Geometry.Profile.PlateThicknessNet, 10.0f);
  EXPECT_FLOAT_EQ(span.Geometry.PlateThicknessNet, 10.0f);
  // Half a percent is allowed between the kernel's section and the hand calculation.
  EXPECT_NEAR(net, flatBarModulus(150.0, 10.0, 400.0, 10.0), 0.005 * net);
  EXPECT_GT(area, 0.0f) << "the shear area goes to the optional argument";

  // The area argument is left out here, so the function must manage without it. Gross and net
  // plates are kept in separate fields, which lets one span geometry serve both calculations.
  const float gross = LC::SectionModulusWithPlate(false, span, 12.0f, 400.0f, bulbs);
  EXPECT_FLOAT_EQ(span.Geometry.Profile.PlateThicknessGross, 12.0f);
  EXPECT_FLOAT_EQ(span.Geometry.Profile.PlateThicknessNet, 10.0f) << "a gross call leaves the net plate";
  EXPECT_NEAR(gross, flatBarModulus(150.0, 12.0, 400.0, 12.0), 0.005 * gross);
}

TEST_F(StiffenerCriteria, ContinuousStiffenerBuildsItsBeam)
{
  BulkheadRecord b = testBulkhead();
  // Frees the upper end. Its bracket length of 0.35 below must then be ignored, whereas the
  // clamped lower end keeps its 0.3.
  b.Stiffeners[1].Brackets[2].Fixed = SuiteFalse;
  b.Stiffeners[1].Spans[1].LowerBrackLen = 0.3f;
  b.Stiffeners[1].Spans[1].UpperBrackLen = 0.2f;
  b.Stiffeners[1].Spans[2].LowerBrackLen = 0.25f;
  b.Stiffeners[1].Spans[2].UpperBrackLen = 0.35f;
  BhaStiffenerResult r = testResult(2);
  // Gives span 2 a net web of 12 - 2 x 1.5 = 9 mm beside the 10 mm of span 1.
  r.Spans[2].Corr = 1.5f;
  ElementData e = elementOf(KindMultiSpan);
  TY_TransverseBeam beam;
  beam.SpanCount = 7; // cleared first
  LC::SpanGeometries spans;
  LC::StiffenerGeometry(beam, 1, b, r, spans, e, bulbs);

  ASSERT_EQ(beam.SpanCount, 2);
  ASSERT_EQ(beam.Spans.size(), 3u);
  EXPECT_TRUE(beam.BracketAtStart);
  EXPECT_FALSE(beam.BracketAtEnd);
  EXPECT_FLOAT_EQ(beam.Spans[1].Length, 3.0f);
  EXPECT_FLOAT_EQ(beam.Spans[1].BracketStart, 0.3f) << "the clamped lower end";
  EXPECT_FLOAT_EQ(beam.Spans[2].BracketEnd, 0.0f) << "a free end has no rigid zone";

  ASSERT_EQ(spans.size(), 3u);
  EXPECT_EQ(spans[1].ProfileType, 1);
  EXPECT_FLOAT_EQ(spans[1].Geometry.Profile.WebThicknessNet, 10.0f);
  EXPECT_FLOAT_EQ(spans[2].Geometry.Profile.WebThicknessNet, 9.0f) << "each span its own corrosion addition";
  EXPECT_FLOAT_EQ(spans[2].Geometry.Profile.WebThicknessGross, 12.0f);
  EXPECT_FLOAT_EQ(spans[1].Geometry.PlateThicknessGross, 12.0f);
  // The net plate comes from the strake that each span result points to: strake (1, 1) with 10 mm
  // and strake (2, 1) with 9 mm.
  EXPECT_FLOAT_EQ(spans[1].Geometry.Profile.PlateThicknessNet, 10.0f);
  EXPECT_FLOAT_EQ(spans[2].Geometry.Profile.PlateThicknessNet, 9.0f);

  for (std::size_t j = 1; j <= 2; ++j) {
    NetProperties p;
    // The profile already holds the net plate stored by StiffenerGeometry, so this repeats the
    // calculation behind the beam's inertia.
    ASSERT_TRUE(CGeoStiff::ComputeNetProperties(true, spans[j].Geometry.Profile, 400.0, bulbs, p));
    EXPECT_FLOAT_EQ(beam.Spans[j].Inertia, p.Inertia / 1.0E8f) << "cm4 to m4 with the 400 mm load breadth";
    EXPECT_GT(beam.Spans[j].Inertia, 0.0f);
  }
}

TEST_F(StiffenerCriteria, AnglesAndTeesLoseTheirFlangeCorrosionOthersDoNot)
{
  BulkheadRecord b = testBulkhead();
  // Type 4 loses corrosion on both faces of its flange as well as its web: 15 - 2 x 1.0 = 13 mm
  // for the flange.
  b.Stiffeners[1].Scant = {4, 300.0f, 11.0f, 100.0f, 15.0f};
  // With OwnScant set, span 2 uses its own scantling, whose web becomes 10 - 2 x 1.0 = 8 mm; span
  // 1 has none and falls back on the stiffener's.
  b.Stiffeners[1].Spans[2].OwnScant = SuiteTrue;
  b.Stiffeners[1].Spans[2].Scant = {2, 200.0f, 10.0f, 0.0f, 3.0f};
  BhaStiffenerResult r = testResult(2);
  TY_TransverseBeam beam;
  LC::SpanGeometries spans;
  ElementData e = elementOf(KindMultiSpan);
  LC::StiffenerGeometry(beam, 1, b, r, spans, e, bulbs);
  EXPECT_EQ(spans[1].ProfileType, 4);
  EXPECT_FLOAT_EQ(spans[1].Geometry.Profile.FlangeThicknessNet, 13.0f);
  EXPECT_EQ(spans[2].ProfileType, 2) << "the span's own scantling";
  EXPECT_FLOAT_EQ(spans[2].Geometry.Profile.WebThicknessNet, 8.0f);
}

TEST_F(StiffenerCriteria, CorrugationActsWithItsOwnWidth)
{
  BulkheadRecord b = testBulkhead();
  // Type 20 is the corrugation; its flange also corrodes on both faces, 12 - 2 x 1.0 = 10 mm.
  b.Stiffeners[1].Scant = {20, 600.0f, 14.0f, 400.0f, 12.0f};
  BhaStiffenerResult r = testResult(1);
  TY_TransverseBeam beam;
  LC::SpanGeometries spans;
  ElementData e = elementOf(KindSingleSpan);
  LC::StiffenerGeometry(beam, 1, b, r, spans, e, bulbs);
  EXPECT_EQ(spans[1].ProfileType, 20);
  EXPECT_FLOAT_EQ(spans[1].Geometry.CorrugationWidth, 400.0f);
  EXPECT_FLOAT_EQ(spans[1].Geometry.Profile.FlangeThicknessNet, 10.0f);
  EXPECT_FLOAT_EQ(LC::AttachedWidth(spans[1], 0.4f), 400.0f);
  LC::SpanGeometry bar;
  EXPECT_FLOAT_EQ(LC::AttachedWidth(bar, 0.4f), 400.0f) << "other profiles take the load breadth in mm";
}

// A single span is checked by formula and not as a beam, so StiffenerGeometry writes its section
// into the element. The test adds brackets step by step to the same records and calls it again
// each time.
TEST_F(StiffenerCriteria, SingleSpanTakesItsBareProfileAndBracketCoefficients)
{
  BulkheadRecord b = testBulkhead();
  BhaStiffenerResult r = testResult(1);
  TY_TransverseBeam beam;
  LC::SpanGeometries spans;
  ElementData e = elementOf(KindSingleSpan);
  LC::StiffenerGeometry(beam, 1, b, r, spans, e, bulbs);
  EXPECT_EQ(beam.SpanCount, 0) << "no beam for a single span";
  EXPECT_EQ(e.ProfileType, 1);
  EXPECT_EQ(e.Geometry, spans[1].Geometry);
  NetProperties bare;
  // A plate width of 0 asks for the profile alone, without any attached plate.
  ASSERT_TRUE(CGeoStiff::ComputeNetProperties(true, spans[1].Geometry.Profile, 0.0, bulbs, bare));
  EXPECT_FLOAT_EQ(e.Inertia, bare.Inertia);
  EXPECT_FLOAT_EQ(e.Area, bare.TotalArea);
  EXPECT_FLOAT_EQ(e.NeutralAxis, bare.NeutralAxis);
  // Both ends are Fixed in testBulkhead, yet the coefficients stay at 1: the relief comes from a
  // bracket's length and scantling, not from the clamping.
  EXPECT_FLOAT_EQ(e.BracketW, 1.0f) << "no bracket";
  EXPECT_FLOAT_EQ(e.BracketA, 1.0f);

  // One bracket: the kernel's factors for one end with the net bracket.
  b.Stiffeners[1].Brackets[2].Length = 0.4f;
  // The bracket's net web also takes the span's corrosion addition, hence the 10 mm beside the 12
  // mm in the expected dimensions below.
  b.Stiffeners[1].Brackets[2].Scant = {1, 200.0f, 12.0f, 0.0f, 0.0f};
  LC::StiffenerGeometry(beam, 1, b, r, spans, e, bulbs);
  // Built from the bare section the element received, with the 3 m span and the 10 mm net plate.
  BracketedStiffener bracketed{3.0f, e.Area, e.Inertia, e.NeutralAxis, 0.0f, 0.0f, 10.0f};
  float m = 0.0f, n = 0.0f;
  CRuleShared::EndBracketFactors(m, n, bracketed, ProfileDimensions{1, 200.0f, 12.0f, 10.0f, 0.0f, 0.0f, 0.0f}, 0.4, 1, bulbs);
  // The modulus coefficient has a floor of 0.55, however large the bracket; the area coefficient
  // is taken as the kernel gives it.
  EXPECT_FLOAT_EQ(e.BracketW, std::max(m, 0.55f));
  EXPECT_FLOAT_EQ(e.BracketA, n);
  EXPECT_LT(e.BracketA, 1.0f) << "a bracket shortens the span";

  // Two brackets: the larger coefficients of the two ends.
  b.Stiffeners[1].Brackets[1].Length = 0.8f;
  b.Stiffeners[1].Brackets[1].Scant = {1, 200.0f, 12.0f, 0.0f, 0.0f};
  // The element is used again, so the coefficients of the one-bracket case must be replaced and
  // not combined with the new ones.
  LC::StiffenerGeometry(beam, 1, b, r, spans, e, bulbs);
  float m1 = 0.0f, n1 = 0.0f, m2 = 0.0f, n2 = 0.0f;
  // Each end is worked out with its own bracket length but with the count of two bracketed ends.
  // Taking the larger coefficient keeps the smaller of the two reliefs.
  CRuleShared::EndBracketFactors(m1, n1, bracketed, ProfileDimensions{1, 200.0f, 12.0f, 10.0f, 0.0f, 0.0f, 0.0f}, 0.8, 2, bulbs);
  CRuleShared::EndBracketFactors(m2, n2, bracketed, ProfileDimensions{1, 200.0f, 12.0f, 10.0f, 0.0f, 0.0f, 0.0f}, 0.4, 2, bulbs);
  EXPECT_FLOAT_EQ(e.BracketW, std::max({m1, m2, 0.55f}));
  EXPECT_FLOAT_EQ(e.BracketA, std::max(n1, n2));
}

TEST_F(StiffenerCriteria, BeamLoadRequirementsFromMomentsAndShears)
{
  // Material 3 of the example is mild steel (235 N/mm2).
  const OneBased<std::int16_t, 3> mild{0, 3, 3, 3};
  // The second case repeats the first with the signs turned, since only the size of a moment or
  // shear matters. The third takes the flooding factors: 235 / 1.071 = 219.4 N/mm2, which gives
  // 39.6 cm3.
  struct Case
  {
    bool flooding;
    float moment, shear;
    double factors;
  } cases[] = {{false, 5.792f, 11.583f, 1.02 * 1.02}, {false, -5.792f, -11.583f, 1.02 * 1.02}, {true, 8.688f, 0.0f, 1.02 * 1.05}};
  for (const Case& c : cases) {
    BhaSpanLoad load;
    for (std::size_t k = 1; k <= 3; ++k) {
      load.Point[k].Moment = c.moment;
      load.Point[k].Shear = c.shear;
    }
    LC::BeamLoadRequirements(load, testFactors(), c.flooding, mild, bsd);
    const double sigma = 235.0 / c.factors;
    for (std::size_t k = 1; k <= 3; ++k)
      EXPECT_NEAR(load.WReq[k], std::fabs(c.moment) * 1000.0 / sigma, 1e-3) << "point " << k;
    // Shear areas are required at the two ends only, so there are two values against three for the
    // modulus.
    for (std::size_t e = 1; e <= 2; ++e)
      EXPECT_NEAR(load.AReq[e], std::fabs(c.shear) * 10.0 / (0.5 * sigma), 1e-4);
  }

  // The fixture's moment of a fixed-ended 3 m span.
  BhaSpanLoad load;
  load.Point[1].Moment = 5.792f;
  LC::BeamLoadRequirements(load, testFactors(), false, mild, bsd);
  EXPECT_NEAR(load.WReq[1], 25.642f, 0.002f);

  // Each point its own material: material 1 of the example yields at 315.
  BhaSpanLoad mixed;
  // With equal moments at points 1 and 2 their ratio is the effect of the material alone. It must
  // be the material factor 0.78 and not the plain yield ratio 235 / 315 = 0.746.
  mixed.Point[1].Moment = mixed.Point[2].Moment = 10.0f;
  LC::BeamLoadRequirements(mixed, testFactors(), false, OneBased<std::int16_t, 3>{0, 3, 1, 3}, bsd);
  EXPECT_NEAR(mixed.WReq[2] / mixed.WReq[1], 0.78, 1e-4) << "k = 0.78 at 315 N/mm2";
}

// Checks that each point takes the plate of the band at its own height, and each load the factors
// of its own kind.
TEST_F(StiffenerCriteria, MultiSpanNetModuliFollowTheStrakes)
{
  BulkheadRecord b = testBulkhead();
  BhaStiffenerResult r = testResult(2);
  r.NbLoads = 2;
  for (std::size_t j = 1; j <= 2; ++j) {
    r.Spans[j].Loads.resize(3);
    for (std::size_t ld = 1; ld <= 2; ++ld) {
      r.Spans[j].Loads[ld].Point[1].Moment = 5.792f;
      // MidPos is the place of the largest span moment as a fraction of the span: 0.5 means z 21.5
      // in span 1 and z 24.5 in span 2.
      r.Spans[j].Loads[ld].MidPos = 0.5f;
    }
  }
  // Load 1 of span 1 peaks at its top end, in the upper band.
  r.Spans[1].Loads[1].MidPos = 1.0f;
  std::vector<BhaLoadCase> loadCases(3);
  loadCases[1].Label = "LIQ 1";
  // The moments at point 1 are the same for both loads; the label is what marks this one as
  // flooding.
  loadCases[2].Label = "FLOOD 2";
  ElementData e = elementOf(KindMultiSpan);
  TY_TransverseBeam beam;
  LC::SpanGeometries spans;
  LC::StiffenerGeometry(beam, 1, b, r, spans, e, bulbs);
  LC::MultiSpanRequirements(b, 1, spans, testFactors(), bsd, r, loadCases, bulbs);

  // A copy, because SectionModulusWithPlate stores the plate in the span it is given. It serves
  // for span 2 as well, whose profile and corrosion addition are the same.
  LC::SpanGeometry probe = spans[1];
  const float on10 = LC::SectionModulusWithPlate(true, probe, 10.0f, 400.0f, bulbs);
  const float on9 = LC::SectionModulusWithPlate(true, probe, 9.0f, 400.0f, bulbs);
  // If both plates gave the same modulus, the checks below could not tell the bands apart.
  ASSERT_GT(on10, on9);
  // z 20 in band 1; z 23 is band 1's top, so still band 1; z 26 band 2.
  EXPECT_FLOAT_EQ(r.Spans[1].WNet[1], on10);
  EXPECT_FLOAT_EQ(r.Spans[1].WNet[2], on10);
  EXPECT_FLOAT_EQ(r.Spans[2].WNet[2], on9);
  EXPECT_FLOAT_EQ(r.Spans[1].Loads[2].WNetMid, on10) << "z 21.5";
  EXPECT_FLOAT_EQ(r.Spans[1].Loads[1].WNetMid, on10) << "z 23";
  EXPECT_FLOAT_EQ(r.Spans[2].Loads[1].WNetMid, on9) << "z 24.5";
  // 25.64 cm3 for the ordinary load and, with the same moment, 26.40 cm3 for the flooding one.
  EXPECT_NEAR(r.Spans[1].Loads[1].WReq[1], 5.792 * 1000.0 / (235.0 / (1.02 * 1.02)), 1e-3);
  EXPECT_NEAR(r.Spans[1].Loads[2].WReq[1], 5.792 * 1000.0 / (235.0 / (1.02 * 1.05)), 1e-3) << "a flooding load";

  // ANet ends with the shear area at the span's end.
  float area = 0.0f;
  LC::SectionModulusWithPlate(true, probe, 9.0f, 400.0f, bulbs, &area);
  EXPECT_FLOAT_EQ(r.Spans[2].ANet, area);
}

// The governing point is the one with the largest ratio of required to net modulus, not the one
// with the largest requirement. A continuous span then has its modulus ratio and requirement
// raised by 1.1; the shear area has no such factor.
TEST_F(StiffenerCriteria, ContinuousSpanGovernsWithTheFactor)
{
  BulkheadRecord b = testBulkhead();
  BhaStiffenerResult r = testResult(2);
  r.NbLoads = 2;
  ElementData e = elementOf(KindMultiSpan);
  TY_TransverseBeam beam;
  LC::SpanGeometries spans;
  LC::StiffenerGeometry(beam, 1, b, r, spans, e, bulbs);
  for (std::size_t j = 1; j <= 2; ++j) {
    BhaSpanResult& span = r.Spans[j];
    // Point 3 stays at 0 because its modulus belongs to the load: each load has its own WNetMid,
    // and the span takes that value over only if point 3 governs.
    span.WNet = {0.0f, 50.0f, 40.0f, 0.0f};
    span.ANet = 15.0f;
    span.Loads.resize(3);
  }
  // Span 1: load 2 governs at its end (25.642 / 40 beats 30 / 50).
  BhaSpanLoad& a = r.Spans[1].Loads[1];
  // Load 1 gives 30 / 50 = 0.6, 10 / 40 = 0.25 and 10 / 60 = 0.17, so its point 1 governs. The
  // references stay valid because no Loads vector is resized after this.
  a.WReq = {0.0f, 30.0f, 10.0f, 10.0f};
  a.WNetMid = 60.0f;
  a.AReq = {0.0f, 4.0f, 6.0f};
  BhaSpanLoad& c = r.Spans[1].Loads[2];
  // Gives 0.513 at the start and 0.641 at the end. The end beats load 1, although load 1 requires
  // more in cm3.
  c.WReq = {0.0f, 25.642f, 25.642f, 0.0f};
  c.WNetMid = 60.0f;
  c.AReq = {0.0f, 5.0f, 5.0f};
  // Span 2: load 1 governs at the largest span moment; load 2 requires
  // nothing and has no modulus at point 3 either.
  BhaSpanLoad& d = r.Spans[2].Loads[1];
  // Gives 10 / 50 = 0.2, 10 / 40 = 0.25 and 20 / 30 = 0.667 at point 3; with the factor the ratio
  // is 0.733.
  d.WReq = {0.0f, 10.0f, 10.0f, 20.0f};
  d.WNetMid = 30.0f;

  LC::SpanRequirements(r, spans, e, b, bulbs);
  const BhaSpanResult& s1 = r.Spans[1];
  EXPECT_EQ(a.GovW, 1);
  EXPECT_EQ(c.GovW, 2);
  EXPECT_EQ(s1.GovWLoad, 2);
  EXPECT_EQ(s1.GovWPoint, 2);
  EXPECT_NEAR(s1.WRatio, 1.1 * 25.642 / 40.0, 1e-5);
  EXPECT_NEAR(s1.WReq, 1.1 * 25.642, 1e-4) << "28.21";
  EXPECT_FLOAT_EQ(s1.WNet[3], 0.0f) << "point 3 does not govern";
  EXPECT_EQ(a.GovA, 2);
  EXPECT_EQ(c.GovA, 1) << "the start on ties";
  EXPECT_EQ(s1.GovALoad, 1);
  EXPECT_EQ(s1.GovAPoint, 2);
  EXPECT_FLOAT_EQ(s1.AReq, 6.0f);
  // 6 / 15 = 0.4, without the 1.1 of the modulus.
  EXPECT_FLOAT_EQ(s1.ARatio, 6.0f / 15.0f);

  LC::SpanGeometry probe = spans[1];
  float grossArea = 0.0f;
  // The gross values are expected on the 12 mm gross plate of the span's strake, again worked out
  // on a copy.
  const float gross = LC::SectionModulusWithPlate(false, probe, 12.0f, 400.0f, bulbs, &grossArea);
  EXPECT_FLOAT_EQ(s1.WGross, gross);
  EXPECT_FLOAT_EQ(s1.AGross, grossArea);
  // The limit builds on the requirement and the ratio with the 1.1 already in them, so it has to
  // come after both are final.
  EXPECT_FLOAT_EQ(s1.WLimit, CRuleShared::RequiredGrossModulus(s1.WReq, 1.0, 1, s1.WRatio, gross));
  EXPECT_GT(s1.WLimit, s1.WReq);

  const BhaSpanResult& s2 = r.Spans[2];
  EXPECT_EQ(s2.GovWPoint, 3);
  EXPECT_FLOAT_EQ(s2.WNet[3], 30.0f) << "the net modulus where the largest ratio lies";
  EXPECT_NEAR(s2.WRatio, 1.1 * 20.0 / 30.0, 1e-5);
  // Load number 0 means that no load governs.
  EXPECT_EQ(s2.GovALoad, 0) << "no shear required";
  EXPECT_FLOAT_EQ(s2.ARatio, 0.0f);
}

// Connection 1 lowers the requirement to 0.9 x 30 = 27 cm3, while the ratio stays at 30 / 40 =
// 0.75. Neither value gets the 1.1 of a continuous span.
TEST_F(StiffenerCriteria, SingleSpanConnectionReducesTheRequirementNotTheRatio)
{
  BulkheadRecord b = testBulkhead();
  for (int connection : {0, 1}) {
    BhaStiffenerResult r = testResult(1);
    r.NbLoads = 1;
    // Point 1 carries the one modulus of a single span; the other points stay at zero with no
    // requirement.
    r.Spans[1].WNet[1] = 40.0f;
    r.Spans[1].ANet = 15.0f;
    r.Spans[1].Loads.resize(2);
    r.Spans[1].Loads[1].WReq = {0.0f, 30.0f, 0.0f, 0.0f};
    ElementData e = elementOf(KindSingleSpan, connection);
    TY_TransverseBeam beam;
    LC::SpanGeometries spans;
    LC::StiffenerGeometry(beam, 1, b, r, spans, e, bulbs);
    LC::SpanRequirements(r, spans, e, b, bulbs);
    EXPECT_FLOAT_EQ(r.Spans[1].WRatio, 30.0f / 40.0f) << "connection " << connection;
    EXPECT_FLOAT_EQ(r.Spans[1].WReq, connection == 1 ? 27.0f : 30.0f);
    EXPECT_EQ(r.Spans[1].GovWPoint, 1);
  }
}

TEST_F(StiffenerCriteria, ZeroAndImpossibleRatios)
{
  BulkheadRecord b = testBulkhead();
  BhaStiffenerResult r = testResult(2);
  r.NbLoads = 1;
  ElementData e = elementOf(KindMultiSpan);
  TY_TransverseBeam beam;
  LC::SpanGeometries spans;
  LC::StiffenerGeometry(beam, 1, b, r, spans, e, bulbs);
  for (std::size_t j = 1; j <= 2; ++j) {
    r.Spans[j].WNet = {0.0f, 50.0f, 50.0f, 0.0f};
    r.Spans[j].Loads.resize(2);
    r.Spans[j].Loads[1].WNetMid = 50.0f;
  }
  // Span 1 needs nothing; span 2 has a requirement but no net modulus at
  // its start and no shear area.
  r.Spans[2].WNet[1] = 0.0f;
  // Point 1 asks for 10 with nothing to carry it, while points 2 and 3 would give only 5 / 50 =
  // 0.1. ANet was never filled, so the shear of 3 has no area either.
  r.Spans[2].Loads[1].WReq = {0.0f, 10.0f, 5.0f, 5.0f};
  r.Spans[2].Loads[1].AReq = {0.0f, 3.0f, 1.0f};
  LC::SpanRequirements(r, spans, e, b, bulbs);

  EXPECT_EQ(r.Spans[1].GovWLoad, 0);
  EXPECT_EQ(r.Spans[1].GovALoad, 0);
  EXPECT_FLOAT_EQ(r.Spans[1].WRatio, 0.0f);
  EXPECT_FLOAT_EQ(r.Spans[1].ARatio, 0.0f);
  EXPECT_FLOAT_EQ(r.Spans[1].WLimit, 0.0f);
  // Exactly the huge value: the 1.1 of a continuous span must not be applied to it.
  EXPECT_FLOAT_EQ(r.Spans[2].WRatio, StiffenerHuge);
  EXPECT_EQ(r.Spans[2].GovWPoint, 1);
  EXPECT_FLOAT_EQ(r.Spans[2].ARatio, StiffenerHuge);

  // Without loads nothing is touched.
  BhaStiffenerResult none = testResult(1);
  // An arbitrary mark; finding it again proves that a result with no loads is left as it was.
  none.Spans[1].WRatio = 7.0f;
  LC::SpanRequirements(none, spans, e, b, bulbs);
  EXPECT_FLOAT_EQ(none.Spans[1].WRatio, 7.0f);
}

// A single span accepts connection types 0 and 1. Any other is reported once, and NotCalc keeps
// the stiffener out of the later steps.
TEST_F(StiffenerCriteria, UnknownConnectionLeavesTheSingleSpanUncalculated)
{
  BhaRecord bha;
  bha.Bulkheads.resize(2);
  bha.Bulkheads[1] = testBulkhead();
  bha.Bulkheads[1].Stiffeners[1].TypeConn = 2;
  BhaResults results;
  // Chosen counts from 1 like the bulkheads, so this selects bulkhead 1.
  results.Run.Chosen = {false, true};
  results.Bulkheads.resize(2);
  results.Bulkheads[1].Stiffeners = {BhaStiffenerResult{}, testResult(1)};
  results.Bulkheads[1].Strakes.resize(2);

  LC::ComputeAllStiffeners(bha, results, bsd, bulbs);
  const BhaStiffenerResult& r = results.Bulkheads[1].Stiffeners[1];
  EXPECT_EQ(r.NotCalc, 1);
  EXPECT_EQ(r.NbLoads, 0) << "no loads for a stiffener not calculated";
  EXPECT_FLOAT_EQ(r.Spans[1].WReq, 0.0f);
  EXPECT_EQ(MHyperShared::mainWindow().Status, "Ordinary stiffeners Local Criteria bulkhead 1...");
  ASSERT_EQ(MHyperShared::mainWindow().Messages.size(), 1u);
  const std::string& message = MHyperShared::mainWindow().Messages[0];
  EXPECT_NE(message.find("Bulkhead 1 (Aft bulkhead)"), std::string::npos) << message;
  EXPECT_NE(message.find("stiffener 1"), std::string::npos) << message;
  EXPECT_NE(message.find("connection type 2"), std::string::npos) << message;

  // A second run passes the stiffener by without a second message.
  LC::ComputeAllStiffeners(bha, results, bsd, bulbs);
  // NotCalc is still 1 from the first run, which is what keeps the second one silent.
  EXPECT_EQ(MHyperShared::mainWindow().Messages.size(), 1u);
}

// Two more reasons for NotCalc, each with one message that names the cause.
TEST_F(StiffenerCriteria, StiffenersThatCannotBeCheckedAreNotCalculated)
{
  struct Case
  {
    const char* what;
    std::int16_t material;
    int spans;
    const char* says;
  } cases[] = {{"a material the ship does not have", 5, 2, "material 5 has no yield stress"},
               {"a stiffener without spans", 3, 0, "it has no spans"}};
  for (const Case& c : cases) {
    // Both cases share one test, so the messages are cleared here too; otherwise the second case
    // would count two.
    MHyperShared::ResetMainWindow();
    BhaRecord bha;
    bha.Bulkheads.resize(2);
    bha.Bulkheads[1] = testBulkhead();
    bha.Bulkheads[1].Stiffeners[1].Material = c.material;
    BhaResults results;
    results.Run.Chosen = {false, true};
    results.Bulkheads.resize(2);
    results.Bulkheads[1].Stiffeners = {BhaStiffenerResult{}, testResult(c.spans)};
    LC::ComputeAllStiffeners(bha, results, bsd, bulbs);
    EXPECT_EQ(results.Bulkheads[1].Stiffeners[1].NotCalc, 1) << c.what;
    EXPECT_EQ(results.Bulkheads[1].Stiffeners[1].NbLoads, 0) << c.what;
    ASSERT_EQ(MHyperShared::mainWindow().Messages.size(), 1u) << c.what;
    EXPECT_NE(MHyperShared::mainWindow().Messages[0].find(c.says), std::string::npos) << MHyperShared::mainWindow().Messages[0];
  }
}

namespace {
constexpr float FloodPressure = 9.4176f; // pmin 3.924 x 2.4

// Every side floods at pmin (Ps = Pw), nothing else loads the bulkhead.
LC::PressureFactory floodingOnly()
{
  // Makes a pressure source that ignores its element. Tank fills block 1 and returns 1 for a
  // flooding call and otherwise returns 0; Sloshing never adds a block.
  return [](const ElementData&) {
    LC::PressureSource source;
    source.Tank = [](bool, bool, bool flooding, int side, LoadPoint& point) {
      // Blocks are cleared first, so that pressures from an earlier call on the same point cannot
      // remain.
      point.Blocks = PressureBlocks{};
      if (!flooding)
        return 0;
      PressureBlock& block = point.Blocks[1];
      block.Ps = FloodPressure;
      block.Pw.fill(FloodPressure);
      // This text comes back as the label of the load case, by which the tests below find the load
      // of side 1.
      block.Origin = "FLOOD " + std::to_string(side);
      return 1;
    };
    source.Sloshing = [](int, LoadPoint& point) {
      point.Blocks = PressureBlocks{};
      return 0;
    };
    return source;
  };
}

// The bulkhead above in an arrangement, its stiffener of two spans in the
// results, ready for the criteria; the trace goes to a folder of its own.
struct FloodedBulkhead
{
  BhaRecord Bha;
  BhaResults Results;
  std::string Folder;

  explicit FloodedBulkhead(bool fixedEnds)
  {
    Bha.Bulkheads.resize(2);
    Bha.Bulkheads[1] = testBulkhead();
    for (std::size_t j = 1; j <= 2; ++j) {
      // The same two spans serve both beam tests; clamped or free ends are the only difference
      // between them.
      Bha.Bulkheads[1].Stiffeners[1].Brackets[j].Fixed = fixedEnds ? SuiteTrue : SuiteFalse;
      Bha.Bulkheads[1].Compartments[j].MainDest = 1;
    }
    Results.Run.Chosen = {false, true};
    Results.Bulkheads.resize(2);
    Results.Bulkheads[1].Stiffeners = {BhaStiffenerResult{}, testResult(2)};
    Results.Bulkheads[1].Strakes.resize(2);
    // A folder that does not exist keeps factor files on the machine out of the result. The
    // expected values below rest on the pressure factors 1.0 and 1.05 and on 1.02 x 1.02 for the
    // resistance.
    CRuleKernel::LoadPartialSafetyFactors(1, Results.Psf, "/nonexistent-folder-of-psf");
    char pattern[] = "/tmp/stiffener-trace-XXXXXX";
    // mkdtemp writes the final name into its argument, so the pattern must be a writable array and
    // not a string literal.
    Folder = mkdtemp(pattern);
    FiBhaResult::SetTraceFolder(Folder + "/");
    FiBhaResult::ResetTraceCounters();
  }
  ~FloodedBulkhead()
  {
    // The trace folder and counters are global: they are put back before the folder is removed, so
    // that later tests neither write there nor go on with these counts.
    FiBhaResult::SetTraceFolder("");
    FiBhaResult::ResetTraceCounters();
    std::filesystem::remove_all(Folder);
  }
  // Passes in the made-up pressures in place of real tanks, while the rest of the calculation runs
  // as usual.
  void run(const BsdRecord& bsd, const BulbTable& bulbs) { LC::ComputeBulkheadStiffenersFrom(floodingOnly(), 1, bsd, Bha, Results, bulbs); }
  const BhaStiffenerResult& stiffener() const { return Results.Bulkheads[1].Stiffeners[1]; }
  const std::string& label(int load) const { return Results.Bulkheads[1].LoadCases[static_cast<std::size_t>(load)].Label; }
};
} // namespace

// Both spans are equal, evenly loaded and clamped at the outer ends, so by symmetry the beam does
// not rotate at the middle support. Each span then acts as if fixed at both ends, with qL2/12 at
// every support.
TEST_F(StiffenerCriteria, FloodedContinuousStiffenerWithFixedEnds)
{
  FloodedBulkhead t(true);
  t.run(bsd, bulbs);
  const BhaStiffenerResult& r = t.stiffener();
  ASSERT_EQ(r.NotCalc, 0);
  ASSERT_GE(r.NbLoads, 2);
  // q = (1.0 + 1.05) x 9.4176 x 0.4 = 7.722 kN/m; qL2/12 = 5.792 kN.m at
  // every support; the flooding factors of the stiffeners give 25.642 cm3.
  const double moment = 2.05 * FloodPressure * 0.4 * 9.0 / 12.0;
  const double required = moment * 1000.0 * 1.02 * 1.02 / 235.0;
  int onSide = 0;
  for (int ld = 1; ld <= r.NbLoads; ++ld) {
    // In a continuous stiffener, flooding on the other side must give no moment and no
    // requirement.
    const bool loaded = t.label(ld) == "FLOOD 1"; // the stiffeners' side
    onSide += loaded ? 1 : 0;
    for (std::size_t sp = 1; sp <= 2; ++sp) {
      const BhaSpanLoad& load = r.Spans[sp].Loads[static_cast<std::size_t>(ld)];
      for (std::size_t k = 1; k <= 2; ++k) {
        EXPECT_NEAR(std::fabs(load.Point[k].Moment), loaded ? moment : 0.0, 0.002) << "load " << ld << " span " << sp;
        EXPECT_NEAR(load.WReq[k], loaded ? required : 0.0, 0.01) << "load " << ld << " span " << sp;
      }
    }
  }
  // Without at least one load on side 1, the loop above would have checked nothing but zeros.
  EXPECT_GE(onSide, 1);
  for (std::size_t sp = 1; sp <= 2; ++sp) {
    const BhaSpanResult& span = r.Spans[sp];
    EXPECT_NEAR(required, 25.642, 0.001);
    EXPECT_NEAR(span.WReq, 1.1 * required, 0.01) << "28.21 cm3";
    EXPECT_EQ(t.label(span.GovWLoad), "FLOOD 1");
    EXPECT_GT(span.WNet[1], 0.0f);
    EXPECT_NEAR(span.WRatio, 1.1 * required / span.WNet[static_cast<std::size_t>(span.GovWPoint)], 1e-4);
    EXPECT_GT(span.WGross, span.WNet[1]);
    EXPECT_GT(span.WLimit, 0.0f);
    EXPECT_GT(span.AReq, 0.0f);
  }

  std::ifstream trace(t.Folder + "/Bha_Stiffeners.txt");
  ASSERT_TRUE(trace.good()) << "one trace block per stiffener";
  const std::string text((std::istreambuf_iterator<char>(trace)), std::istreambuf_iterator<char>());
  // The trace shows the requirement of the load itself, before the 1.1 that raises it to 28.21.
  EXPECT_NE(text.find("25.64"), std::string::npos) << text;
}

// With free outer ends each span acts as if hinged at one end and fixed at the middle support,
// where the moment rises to qL2/8. That requires 38.46 cm3, or 42.31 with the factor 1.1.
TEST_F(StiffenerCriteria, FloodedContinuousStiffenerWithFreeEnds)
{
  FloodedBulkhead t(false);
  t.run(bsd, bulbs);
  const BhaStiffenerResult& r = t.stiffener();
  ASSERT_EQ(r.NotCalc, 0);
  const double middle = 2.05 * FloodPressure * 0.4 * 9.0 / 8.0; // 8.688 kN.m
  for (int ld = 1; ld <= r.NbLoads; ++ld) {
    if (t.label(ld) != "FLOOD 1")
      continue;
    const std::size_t n = static_cast<std::size_t>(ld);
    EXPECT_NEAR(std::fabs(r.Spans[1].Loads[n].Point[2].Moment), middle, 0.002);
    // The end of span 1 and the start of span 2 are the same support and must show the same
    // moment.
    EXPECT_NEAR(std::fabs(r.Spans[2].Loads[n].Point[1].Moment), middle, 0.002);
    EXPECT_NEAR(r.Spans[1].Loads[n].Point[1].Moment, 0.0, 0.002) << "a free end carries no moment";
  }
  EXPECT_NEAR(r.Spans[1].WReq, 1.1 * middle * 1000.0 * 1.02 * 1.02 / 235.0, 0.01);
  EXPECT_EQ(r.Spans[1].GovWPoint, 2);
}

// NotCalc set by an earlier step must be respected: no loads are set up, nothing is required and
// no trace is written.
TEST_F(StiffenerCriteria, StiffenerNotCalculatedGetsNothing)
{
  FloodedBulkhead t(true);
  t.Results.Bulkheads[1].Stiffeners[1].NotCalc = 1;
  t.run(bsd, bulbs);
  EXPECT_EQ(t.stiffener().NbLoads, 0);
  EXPECT_TRUE(t.stiffener().Spans[1].Loads.empty());
  EXPECT_FLOAT_EQ(t.stiffener().Spans[1].WReq, 0.0f);
  EXPECT_FALSE(std::filesystem::exists(t.Folder + "/Bha_Stiffeners.txt")) << "no trace block";
}

// Unlike the continuous beam, a single span answers to flooding on either side. Running it with
// both connection types shows again that the 0.9 touches the requirement and not the ratio.
TEST_F(StiffenerCriteria, FloodedSingleSpanTakesBothSidesThroughTheRuleFormula)
{
  OneBased<float, 2> governing{}, ratios{};
  for (int connection : {0, 1}) {
    FloodedBulkhead t(true);
    SecondaryStiffRecord& s = t.Bha.Bulkheads[1].Stiffeners[1];
    // Cuts the stiffener down to one span from 20 to 23; the result must be replaced to match.
    s.Ends = {0.0f, 20.0f, 23.0f};
    s.TypeConn = connection;
    t.Results.Bulkheads[1].Stiffeners[1] = testResult(1);
    t.run(bsd, bulbs);
    const BhaStiffenerResult& r = t.stiffener();
    ASSERT_EQ(r.NotCalc, 0);
    ASSERT_GE(r.NbLoads, 2);
    for (int ld = 1; ld <= r.NbLoads; ++ld)
      EXPECT_GT(r.Spans[1].Loads[static_cast<std::size_t>(ld)].WReq[1], 0.0f) << t.label(ld) << ": the other side loads a single span";
    const BhaSpanResult& span = r.Spans[1];
    EXPECT_GT(span.WNet[1], 0.0f);
    EXPECT_GT(span.ANet, 0.0f);
    // Connection 0 goes to slot 1 and connection 1 to slot 2, for the comparison after the loop.
    governing[static_cast<std::size_t>(connection + 1)] = span.WReq;
    ratios[static_cast<std::size_t>(connection + 1)] = span.WRatio;
    // The ratio comes straight from point 1 of the governing load, with neither the 1.1 nor the
    // 0.9 in it.
    EXPECT_NEAR(span.WRatio, span.Loads[static_cast<std::size_t>(span.GovWLoad)].WReq[1] / span.WNet[1], 1e-5);
  }
  EXPECT_NEAR(governing[2], 0.9f * governing[1], 1e-4);
  EXPECT_FLOAT_EQ(ratios[2], ratios[1]);
}

} // namespace StiffenerCriteriaTests
