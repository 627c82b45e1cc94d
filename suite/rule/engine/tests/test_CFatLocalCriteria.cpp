// The fatigue criteria of the longitudinal stiffeners: the detail record,
// the applicability, the deflection and equivalent pressures, the check,
// and the step on the example with earlier results cleared.

#include "CFatLocalCriteria.h"
#include "CManagerGeneral.h"
#include "CPressure.h"
#include "CRuleKernel.h"
#include "CStresses.h"
#include "LocalResultCause.h"
#include "Outils.h"
#include "RunFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <filesystem>

namespace {
namespace CPressure = KespRule::CPressure;
namespace CFatLocalCriteria = KespRule::CFatLocalCriteria;
namespace CStresses = KespRule::CStresses;
namespace CManagerGeneral = KespRule::CManagerGeneral;
using KespRule::PressureEntry;
using KespRule::StiffResult;
using KespRule::EppCalcContext;
using KespRule::FatigueDeflection;
using KespRule::GlobalResults;
using KespRule::RunOptions;

class FatigueCriteria : public KernelTest
{
};

TEST_F(FatigueCriteria, DetailFactorsByCode)
{
  struct Case { int code; float K1, K2; };
  const Case cases[] = {{1, 1.3f, 1.65f},  {2, 1.2f, 1.4f},   {3, 1.15f, 1.4f}, {4, 1.15f, 1.35f}, {5, 1.1f, 1.35f},
                        {6, 1.3f, 1.55f},  {7, 1.25f, 1.5f},  {8, 1.25f, 1.5f}, {9, 1.2f, 1.45f},  {10, 1.15f, 1.15f},
                        {11, 1.1f, 1.1f},  {12, 1.1f, 1.1f},  {13, 1.05f, 1.05f},
                        // other codes keep what the template held
                        {14, 0.0f, 0.0f},  {0, 0.0f, 0.0f}};
  for (const Case& c : cases) {
    // Both factors are set to 0 afresh for every case. DetailFactors is expected to write nothing
    // for a code outside its table, so the 0/0 rows for codes 14 and 0 pass only if these starting
    // values survive the call.
    float K1 = 0.0f, K2 = 0.0f;
    CFatLocalCriteria::DetailFactors(c.code, K1, K2);
    EXPECT_FLOAT_EQ(K1, c.K1) << c.code;
    EXPECT_FLOAT_EQ(K2, c.K2) << c.code;
  }
}

TEST_F(FatigueCriteria, WeibullShapeOfTheShip)
{
  struct Case { float L; float CB; bool military; double xi0; };
  // The shape follows (73 - 0.07 L) / 60. At L = 217 that gives 57.81 / 60 = 0.9635; at L = 350 it
  // gives 0.808, below the floor of 0.85. The last two rows share L = 100 and a block coefficient
  // of 0.5: the civil ship keeps 66 / 60 = 1.1, while the military one is scaled by 0.5 / 0.6 to
  // 0.917.
  const Case cases[] = {
      {350.0f, 0.8f, false, 0.85}, // 0.808 raised
      {217.0f, 0.8f, false, (73.0 - 0.07 * 217.0) / 60.0},
      {100.0f, 0.5f, true, (73.0 - 7.0) / 60.0 * 0.5 / 0.6},
      {100.0f, 0.5f, false, (73.0 - 7.0) / 60.0},
  };
  for (const Case& c : cases) {
    // The military setting is not part of the ship record, so it has to be set before InitRunData,
    // which reads it for both the shape and Alpha.
    setMilitary(c.military);
    BsdRecord bsd;
    bsd.Sd[1] = c.L;
    bsd.Sd[9] = c.CB;
    bsd.SdN[1] = 6;
    CFatLocalCriteria::FatigueDetail templ;
    CFatLocalCriteria::InitRunData(templ, bsd);
    EXPECT_NEAR(templ.Xi, c.xi0, 1e-6) << c.L;
    EXPECT_NEAR(templ.LnNR, std::log(1e5), 1e-12);
    EXPECT_FLOAT_EQ(templ.Alpha, c.military ? 0.75f : 0.6f);
  }
}

// A stiffener record with fatigue data in group 1 of a panel, its occurrence 1.
struct FatigueStiffener
{
  PanelRecord panel;
  SectionRecord section;
  OccurrenceList occurrences;
  StiffResult result;
  EppCalcContext context;
  BsdRecord bsd;
  CFatLocalCriteria::FatigueDetail templ;

  FatigueStiffener()
  {
    panel.Nstigr = 1;
    // Groups, stiffeners and occurrences are addressed from 1. Each vector is therefore one
    // element longer than its count, and element 0 is only a placeholder.
    panel.Groups.resize(2);
    panel.Groups[1].Nstiff = 1;
    panel.Groups[1].Stiffeners.resize(2);
    FatigueDataRecord data;
    data.b = 40.0f;
    data.CoTyp = 2;
    data.Km = 1.1f;
    // The index is the load case, 1 to 4, with slot 0 unused. These values end up in
    // FatigueDeflections[1], and those of DeflBa in FatigueDeflections[2], so case 2 here carries
    // a deflection of 2 and ballast case 1 carries 0.5.
    data.DeflFL = {0.0f, 1.0f, 2.0f, 0.0f, 0.5f};
    data.DeflBa = {0.0f, 0.5f, 0.0f, 0.0f, 0.0f};
    panel.Groups[1].Stiffeners[1].Fatigue = data;
    // The fatigue data above leaves its own joint and second codes unset, so these section values
    // act as the defaults. Joint 6 reads the second toe angle, 45, and joint 3 the first, 30.
    section.Main.OptFull = 6;
    section.Main.OptGrind = 1;
    section.Main.ToeAngle = {0.0f, 30.0f, 45.0f};
    occurrences.resize(2);
    occurrences[1].Type = OccurStiffener;
    // I1 is the group and I2 the stiffener within it. Together with result.Occur = 1 they lead
    // from the result to Groups[1].Stiffeners[1], where the fatigue data sits.
    occurrences[1].I1 = 1;
    occurrences[1].I2 = 1;
    result.Kind = 1;
    result.Occur = 1;
    context.ProfileType = 3;
    context.Geometry.WebThicknessGross = 12.0f;
    context.Geometry.FlangeBreadthGross = 100.0f;
    context.Geometry.FlangeThicknessGross = 15.0f;
    context.LoadZ = 10.0f;
    bsd.Sd[1] = 200.0f;
    bsd.Sd[3] = 20.0f;
    bsd.Sd[6] = 12.0f;
    bsd.Sd[9] = 0.8f;
    // This has to come after the ship values are filled in, because the template's shape is worked
    // out from the length and block coefficient: (73 - 0.07 x 200) / 60 = 0.983.
    CFatLocalCriteria::InitRunData(templ, bsd);
  }

  // Builds the detail from the members as they stand at the call, so a test can change one and
  // call again. The template is not rebuilt here: a test that replaces the ship's length or type
  // must call InitRunData itself first.
  bool detail(CFatLocalCriteria::FatigueDetail& out) const
  {
    return CFatLocalCriteria::DetailRecord(out, templ, context, panel, result, section, bsd, occurrences);
  }
};

TEST_F(FatigueCriteria, DetailRecordCorrectsTheDistanceByProfileType)
{
  struct Case { std::int32_t type; float d; float corrected; float t; };
  // The flange is 100 wide and the web 12 thick, so half the web is 6. For the angle, a distance
  // of 5 is less than that, and 95 leaves only 5 to the far edge; both are replaced by 6. The
  // tee's 97 is replaced by half the flange, 50.
  const Case cases[] = {
      {3, 40.0f, 40.0f, 15.0f}, {3, 5.0f, 6.0f, 15.0f}, {3, 95.0f, 6.0f, 15.0f}, // angle: t_w / 2 outside
      {4, 40.0f, 40.0f, 15.0f}, {4, 97.0f, 50.0f, 15.0f},                       // tee: b_f / 2 outside
      {1, 40.0f, 0.0f, 12.0f},  {2, 40.0f, 0.0f, 12.0f},                        // flat and bulb: 0, web thickness
  };
  for (const Case& c : cases) {
    FatigueStiffener s;
    s.context.ProfileType = c.type;
    s.panel.Groups[1].Stiffeners[1].Fatigue->b = c.d;
    CFatLocalCriteria::FatigueDetail detail;
    ASSERT_TRUE(s.detail(detail));
    EXPECT_TRUE(detail.DataPresent);
    EXPECT_FLOAT_EQ(detail.Data.b, c.corrected) << c.type << " " << c.d;
    EXPECT_FLOAT_EQ(detail.T, c.t) << c.type;
  }
}

TEST_F(FatigueCriteria, DetailRecordTakesTheSectionsDefaultsAndShape)
{
  FatigueStiffener s;
  CFatLocalCriteria::FatigueDetail detail;
  ASSERT_TRUE(s.detail(detail));
  // Joint and second codes 0 take the section's; joint 6 the second toe angle.
  EXPECT_EQ(detail.Data.OptFull, 6);
  EXPECT_EQ(detail.Data.OptGrind, 1);
  EXPECT_FLOAT_EQ(detail.Theta, 45.0f);
  // A joint code on the stiffener itself takes precedence over the section's default, and the toe
  // angle follows it: joint 3 moves Theta from 45 back to 30.
  s.panel.Groups[1].Stiffeners[1].Fatigue->OptFull = 3;
  ASSERT_TRUE(s.detail(detail));
  EXPECT_FLOAT_EQ(detail.Theta, 30.0f);

  // The shape at the stiffener: z 10 against 0.9 T1 = 10.8 and D - 0.9 T1 = 9.2.
  const double xi0 = s.templ.Xi;
  // With a depth of 20 and T1 of 12, z = 10 lies 0.8 above D - 0.9 T1. The factor is 1.04 - 0.25 x
  // 0.8 / 9.2 = 1.018, which turns the ship's 0.983 into about 1.001.
  EXPECT_NEAR(detail.Xi, (1.04 - 0.25 * 0.8 / 9.2) * xi0, 1e-9);
  const double Nt = 5.36e8 / (4.0 * std::log10(200.0));
  EXPECT_NEAR(detail.Mu, std::pow(std::log(1e5), 1.0 / detail.Xi) / std::cbrt(Nt * std::tgamma(3.0 / detail.Xi + 1.0)), 1e-12);
  // At the base line the shape is held at 0.9 of the ship's.
  s.context.LoadZ = 0.0f;
  // The smaller depth brings D - 0.9 T1 down from 9.2 to 3.2. The template is left alone, so xi0
  // is still the ship value to compare with.
  s.bsd.Sd[3] = 14.0f;
  ASSERT_TRUE(s.detail(detail));
  EXPECT_NEAR(detail.Xi, 0.9 * xi0, 1e-9);

  // No fatigue data, or a corrugation stiffener: no detail.
  FatigueStiffener none;
  none.panel.Groups[1].Stiffeners[1].Fatigue.reset();
  // The same detail object was filled by the calls above. DataPresent reading false afterwards
  // shows that a refused record clears the flag rather than leaving the earlier one standing.
  EXPECT_FALSE(none.detail(detail));
  EXPECT_FALSE(detail.DataPresent);
  FatigueStiffener corrugation;
  corrugation.result.Kind = 2;
  EXPECT_FALSE(corrugation.detail(detail));
}

TEST_F(FatigueCriteria, WhichStiffenersAreChecked)
{
  const auto listWith = [](std::vector<std::int32_t> types) {
    StiffResult r;
    // The count leaves out the placeholder at index 0, so an empty type list gives a count of 0
    // with one element still in the vector.
    r.PressureCount = static_cast<std::int16_t>(types.size());
    r.Pressures.resize(types.size() + 1);
    for (std::size_t k = 0; k < types.size(); ++k)
      r.Pressures[k + 1].Type = types[k];
    return r;
  };
  struct Case { bool data; std::int16_t right, left; std::vector<std::int32_t> types; bool notApplicable; };
  // Without data the check never applies. With different compartments on the two sides it applies
  // even with an empty list. With the same number on both sides it depends on the list: types 1, 3
  // and 4 are not enough, while a 7 or an 8 is.
  const Case cases[] = {
      {false, 1, 2, {1}, true},     // no data
      {true, 1, 2, {}, false},      // two compartments
      {true, 0, 3, {}, false},
      {true, 2, 2, {}, true},       // one compartment, empty list
      {true, 2, 2, {1, 3, 4}, true},
      {true, 2, 2, {1, 7}, false},  // uniform cargo deck
      {true, 0, 0, {8}, false},     // accommodation deck
  };
  for (const Case& c : cases) {
    CFatLocalCriteria::FatigueDetail detail;
    detail.DataPresent = c.data;
    EppCalcContext context;
    context.Right = c.right;
    context.Left = c.left;
    EXPECT_EQ(CFatLocalCriteria::IsNotApplicable(detail, context, listWith(c.types)), c.notApplicable)
        << c.right << "/" << c.left << " " << c.types.size();
  }
}

TEST_F(FatigueCriteria, DeflectionPressuresAndTheirMessage)
{
  FatigueStiffener s;
  CFatLocalCriteria::FatigueDetail detail;
  ASSERT_TRUE(s.detail(detail));
  s.result.Span = 4.0f;
  s.result.Spacing = 0.8f;
  s.result.Modulus = 500.0f;
  s.context.E = 206000.0f;
  s.context.Properties[2] = 8000.0f;
  CFatLocalCriteria::DeflectionPressures(s.result, detail, s.context);
  // Worked out for the deflection of 2 in case 2: sigma = 131840 / 8000 = 16.48, the line load q =
  // 16.48 x 6 / 16 = 6.18, and the pressure over the 0.8 spacing is 7.725.
  const double sigma = 4.0 * 206000.0 * 8000.0 * 2.0 * 1e-5 / (500.0 * 16.0);
  const double q = sigma * 12.0 * 500.0 * 0.001 / 16.0;
  const FatigueDeflection& v = s.result.FatigueDeflections[1][2];
  EXPECT_FLOAT_EQ(v.Delta, 2.0f);
  EXPECT_NEAR(v.Sigma, sigma, 1e-3);
  EXPECT_NEAR(v.Q, q, 1e-3);
  EXPECT_NEAR(v.P, q / 0.8, 1e-3);
  EXPECT_FLOAT_EQ(s.result.FatigueDeflections[2][1].Delta, 0.5f);
  EXPECT_FLOAT_EQ(s.result.FatigueDeflections[1][3].P, 0.0f);

  // The message list is shared by the whole program. Clearing it here ensures that the line
  // examined below comes from the next call.
  MHyperShared::ResetMainWindow();
  s.result.Span = 0.0f;
  CFatLocalCriteria::DeflectionPressures(s.result, detail, s.context);
  // With a span of 0 the deflection itself is still recorded, but the pressure of 7.725 left by
  // the first call must be overwritten with 0 instead of staying in the result.
  EXPECT_FLOAT_EQ(s.result.FatigueDeflections[1][2].Delta, 2.0f);
  EXPECT_FLOAT_EQ(s.result.FatigueDeflections[1][2].P, 0.0f);
  ASSERT_FALSE(MHyperShared::mainWindow().Messages.empty());
  const std::string& line = MHyperShared::mainWindow().Messages.back();
  EXPECT_EQ(line.rfind("Cannot compute deflection pressure", 0), 0u) << line;
  EXPECT_NE(line.find("CDeflectionData"), std::string::npos) << line;
  MHyperShared::ResetMainWindow();
}

TEST_F(FatigueCriteria, EquivalentPressureRangeOverTheList)
{
  StiffResult r;
  const auto entry = [](std::int16_t draught, std::int32_t type, std::array<float, 8> slots) {
    PressureEntry e;
    e.Draught = draught;
    e.Type = type;
    for (std::size_t j = 0; j < 8; ++j)
      e.Set2.Slots[j + 1] = slots[j];
    return e;
  };
  // Slots are taken in pairs, and each pair gives a range: 10 and -10 give 20, 1 and 2 give 1. The
  // larger of the first two ranges and the larger of the last two are cubed and added. The skipped
  // entries have a range of 200, whose cube of 8000000 would beat the others if they were wrongly
  // counted.
  r.Pressures = {PressureEntry{},
                 entry(1, 1, {10, -10, 4, 0, 1, 2, 0, 0}),     // (20, 4, 1, 0): 8000 + 1
                 entry(1, 3, {0, 0, 30, 0, 0, 0, 0, 0}),      // (0, 30): 27000
                 entry(2, 3, {5, 0, 0, 0, 0, 0, 0, 0}),       // 125
                 entry(1, 6, {100, -100, 0, 0, 0, 0, 0, 0}),  // flooding: skipped
                 entry(1, 10, {100, -100, 0, 0, 0, 0, 0, 0}), // wheels: skipped
                 entry(3, 1, {100, -100, 0, 0, 0, 0, 0, 0})}; // other draught: not used
  r.PressureCount = 6;
  r.FatigueDeflections[2][1].P = 1.0f; // added to the ballast entry's case a
  CFatLocalCriteria::FatigueDetail detail;
  detail.Alpha = 0.75f;
  // Entry 2 wins at the first draught with 27000 against 8001. The ballast range becomes 5 + 1 =
  // 6, cubed 216. Alpha weights the first at 0.75 and the ballast at 0.25, so the sum is 27 +
  // 10125 = 10152 and the result about 21.65.
  const double peq = CFatLocalCriteria::EquivalentPressureRange(r, detail);
  EXPECT_EQ(r.FatigueEntryScantling, 2);
  EXPECT_EQ(r.FatigueEntryBallast, 3);
  EXPECT_NEAR(peq, std::cbrt(0.25 * 216.0 / 2.0 + 0.75 * 27000.0 / 2.0), 1e-9);
}

TEST_F(FatigueCriteria, AFlatBarIsSymmetrical)
{
  CFatLocalCriteria::FatigueDetail detail;
  EppCalcContext context;
  context.ProfileType = 1;
  context.Geometry.WebHeightNet = 200.0f;
  context.Geometry.WebThicknessNet = 12.0f;
  EXPECT_FLOAT_EQ(CFatLocalCriteria::AsymmetryFactor(detail, context, BulbTable{}), 1.0f);
  // An angle loaded off its web is not.
  context.ProfileType = 3;
  context.Geometry.FlangeBreadthNet = 100.0f;
  context.Geometry.FlangeThicknessNet = 14.0f;
  detail.Data.b = 6.0f;
  EXPECT_NE(CFatLocalCriteria::AsymmetryFactor(detail, context, BulbTable{}), 1.0f);
  // A profile without web: taken as symmetrical.
  context.Geometry.WebHeightNet = 0.0f;
  // The profile is still the unsymmetrical angle of the step before, so the factor of 1 can only
  // come from the missing web height.
  EXPECT_FLOAT_EQ(CFatLocalCriteria::AsymmetryFactor(detail, context, BulbTable{}), 1.0f);
}

TEST_F(FatigueCriteria, CheckOfAFlatBar)
{
  FatigueStiffener s;
  s.bsd = exampleBulkCarrier();
  // The ship record has just been replaced, so the template made in the constructor, for a length
  // of 200, no longer fits. Without this call the shape, and with it Mu and the life, would belong
  // to the wrong ship.
  CFatLocalCriteria::InitRunData(s.templ, s.bsd);
  s.context.ProfileType = 1;
  s.context.Geometry.WebThicknessGross = 16.0f;
  s.context.Material = 3; // yield 235
  s.context.E = 206000.0f;
  s.context.Properties[2] = 6000.0f;
  s.context.BetaB = 1.0f;
  s.context.LoadZ = 1.0f;
  s.result.Span = 3.0f;
  s.result.Spacing = 0.8f;
  s.result.Modulus = 400.0f;
  PressureEntry sea;
  sea.Draught = 1;
  sea.Type = 1;
  sea.Set2.Slots[1] = 40.0f;
  sea.Set2.Slots[2] = -40.0f;
  s.result.Pressures = {PressureEntry{}, sea};
  s.result.PressureCount = 1;
  CFatLocalCriteria::FatigueDetail detail;
  ASSERT_TRUE(s.detail(detail));
  GlobalResults global;
  // With factors of 1 the partial safety factors drop out, which is why none appears in the steps
  // written out below.
  global.Psf.factor(8, 6) = 1.0f;
  global.Psf.factor(8, 4) = 1.0f;
  global.Psf.factor(1, 2) = 1.0f;
  global.NetProperties.InertiaY = global.NetProperties.InertiaZ = 1.0f;
  global.GrossProperties = global.NetProperties;
  RunOptions options;
  CFatLocalCriteria::FatigueCheck(s.result, detail, s.bsd, s.context, options, global, BulbTable{});
  ASSERT_TRUE(s.result.FatigueComputed);

  // The same steps written out.
  OneBased<float, 4> ranges{};
  // The ranges come from the same function the check relies on, taken at the height of
  // context.LoadZ. The test therefore verifies how they are combined, not the hull girder ranges
  // themselves.
  CStresses::FatigueStressRanges(options, s.bsd, s.context, global, 0.0f, 1.0f, ranges);
  const double hg = std::cbrt(std::pow(std::max(ranges[1], ranges[2]), 3.0) / 2.0 + std::pow(std::max(ranges[3], ranges[4]), 3.0) / 2.0);
  const double Ks = CRuleKernel::StressConcentrationFactors(6, true, 45.0f, 0);
  const double KSN = CRuleKernel::SnCurveConstant(16.0f);
  const double K1 = 1.2, K2 = 1.4, Km = 1.1;
  // The hull girder share is subtracted from the range the S-N curve allows; what remains is
  // available for local bending. The required modulus divides by this remainder, so it has to be
  // positive.
  const double allowable = std::cbrt(KSN) * detail.Mu / 0.54 - 0.7 * Ks * Km * K1 * hg;
  ASSERT_GT(allowable, 0.0);
  const auto deflection = [&](std::size_t k) { return static_cast<double>(s.result.FatigueDeflections[1][k].P); };
  ASSERT_GT(deflection(1), 0.0);
  // The sea entry's 40 and -40 give a range of 80 in case 1. The deflections of 1, 2, 0 and 0.5
  // give pressures of about 9.16, 18.31, 0 and 4.58, so the two maxima are 89.16 and 4.58.
  const double value = std::pow(std::max(80.0 + deflection(1), deflection(2)), 3.0) + std::pow(std::max(deflection(3), deflection(4)), 3.0);
  EXPECT_FLOAT_EQ(detail.Alpha, 0.6f); // a ship type 7
  // The list has no entry at the ballast draught, so the remaining share of 0.4 contributes
  // nothing, although the detail does have a ballast deflection.
  const double peq = std::cbrt(0.6 * value / 2.0);
  // The bracket is 1 - s / (2 l) with s = 0.8 and l = 3, about 0.867. The closing terms are the
  // bending moment p s l² / 12 of a span fixed at both ends, with 1000 to convert the units.
  const double local = Ks * 0.7 * Km * 1.0 * K2 * (1.0 - 0.8 / 6.0) * peq * 0.8 * 9.0 * 1000.0 / 12.0;
  EXPECT_NEAR(s.result.FatigueModulus, local / allowable, 1e-3 * local / allowable);
  EXPECT_NEAR(s.result.FatigueRatio, local / allowable / 400.0, 1e-5);
  // The life uses the actual net modulus of 400, not the required one, and adds the hull girder
  // part back before the 0.54 is applied.
  const double range = 0.54 * (local / 400.0 + 0.7 * Ks * Km * K1 * hg);
  const double damage = std::pow(range, 3.0) * std::tgamma(3.0 / detail.Xi + 1.0);
  const double life = 4.0 * std::log10(217.0) * 20.0 / 5.36e8 * KSN * std::pow(std::log(1e5), 3.0 / detail.Xi) / damage;
  EXPECT_NEAR(s.result.FatigueLife, life, 1e-3 * life);
  EXPECT_EQ(s.result.FatigueEntryScantling, 1);
  EXPECT_TRUE(s.result.FatigueChecked && s.result.FatigueRatioComputed && s.result.FatigueLifeComputed);
  EXPECT_EQ(s.result.FatigueCause, "");

  // Where the check stops short: which figures it still worked out, and
  // the cause of the rest. The numbers it did not reach keep what they
  // held (the step clears them first).
  struct Stop
  {
    const char* named;
    std::function<void(StiffResult&, CFatLocalCriteria::FatigueDetail&)> change;
    // The figures depend on each other in this order: the ratio needs the required modulus, and
    // the life needs both. A row can thus stop at any stage, but never has a later figure without
    // the earlier ones.
    bool modulus, ratio, life;
    const char* cause;
  };
  // A Km of 1000 inflates the hull girder share until nothing is left of the allowable range. A Km
  // of 0 removes both shares: the required modulus and ratio are then a valid 0, but the life
  // would divide by a damage of 0. The not-a-number row matters because comparing such a value
  // with 0 is false either way.
  const std::vector<Stop> stops = {
      {"a hull girder range larger than the allowable range", [](StiffResult&, CFatLocalCriteria::FatigueDetail& d) { d.Data.Km = 1000.0f; },
       false, false, false, CFatLocalCriteria::FatigueNoAllowableRangeText},
      {"an S-N curve without range", [](StiffResult&, CFatLocalCriteria::FatigueDetail& d) { d.Mu = 0.0; }, false, false, false,
       CFatLocalCriteria::FatigueNoCurveRangeText},
      {"a range that is not a number", [](StiffResult&, CFatLocalCriteria::FatigueDetail& d) { d.Mu = std::nan(""); }, false, false, false,
       CFatLocalCriteria::FatigueNoCurveRangeText},
      {"a span of 0", [](StiffResult& r, CFatLocalCriteria::FatigueDetail&) { r.Span = 0.0f; }, false, false, false,
       CFatLocalCriteria::FatigueNoSpanText},
      {"a spacing of 0", [](StiffResult& r, CFatLocalCriteria::FatigueDetail&) { r.Spacing = 0.0f; }, false, false, false,
       CFatLocalCriteria::FatigueNoSpanText},
      {"a net modulus of 0 under deflecting supports", [](StiffResult& r, CFatLocalCriteria::FatigueDetail&) { r.Modulus = 0.0f; }, false,
       false, false, CFatLocalCriteria::FatigueNoDeflectionText},
      {"a net modulus of 0 without deflections",
       [](StiffResult& r, CFatLocalCriteria::FatigueDetail& d) {
         r.Modulus = 0.0f;
         // Deflection pressures divide by the net modulus, so both draughts' deflections must go
         // for the check to get past that point. The required modulus does not use the net one and
         // is still found; the ratio and the life do, and stop.
         d.Data.DeflFL = {};
         d.Data.DeflBa = {};
       },
       true, false, false, CFatLocalCriteria::FatigueNoModulusText},
      {"no stress range at the toe (no misalignment factor)", [](StiffResult&, CFatLocalCriteria::FatigueDetail& d) { d.Data.Km = 0.0f; },
       true, true, false,
       CFatLocalCriteria::FatigueNoToeRangeText},
  };
  for (const Stop& stop : stops) {
    // The copy comes from a completed check, with its computed flags set. Any flag expected to be
    // false must therefore be cleared by the check itself.
    StiffResult after = s.result;
    after.FatigueModulus = after.FatigueRatio = after.FatigueLife = 12.0f;
    CFatLocalCriteria::FatigueDetail changed = detail;
    stop.change(after, changed);
    CFatLocalCriteria::FatigueCheck(after, changed, s.bsd, s.context, options, global, BulbTable{});
    EXPECT_TRUE(after.FatigueChecked) << stop.named;
    EXPECT_EQ(after.FatigueComputed, stop.modulus) << stop.named;
    EXPECT_EQ(after.FatigueRatioComputed, stop.ratio) << stop.named;
    EXPECT_EQ(after.FatigueLifeComputed, stop.life) << stop.named;
    EXPECT_EQ(after.FatigueCause, stop.cause) << stop.named;
    if (!stop.modulus) {
      EXPECT_FLOAT_EQ(after.FatigueModulus, 12.0f) << stop.named;
    }
    if (!stop.life) {
      EXPECT_FLOAT_EQ(after.FatigueLife, 12.0f) << stop.named;
    }
    // Checked again as it was: every figure, and no cause left over.
    StiffResult again = s.result;
    // Hands the earlier failure's cause to a result that can be computed, so the empty cause below
    // proves that a successful check erases it.
    again.FatigueCause = after.FatigueCause;
    CFatLocalCriteria::FatigueCheck(again, detail, s.bsd, s.context, options, global, BulbTable{});
    EXPECT_TRUE(again.FatigueLifeComputed) << stop.named;
    EXPECT_EQ(again.FatigueCause, "") << stop.named;
  }
}

class FatigueExample : public RuleRunTest
{
};

TEST_F(FatigueExample, TheStepBeginsEveryStiffenerAnew)
{
  load(1);
  choose({7});
  CManagerGeneral::Run(globals);
  KespRule::RuleRunResults& run = globals.Run;
  const std::string folder = (std::filesystem::temp_directory_path() / "vh-fatigue-psf").string();
  std::filesystem::create_directories(folder);
  CRuleKernel::LoadPartialSafetyFactors(run.Options.PsfKind, run.Global.Psf, folder);
  CPressure::StiffenerPressureLists(globals.Bsd, globals.Section, run);
  int stale = 0;
  for (std::size_t p = 1; p < run.PanelResults.size(); ++p)
    for (std::size_t i = 1; i < run.PanelResults[p].Stiffeners.size(); ++i) {
      StiffResult& r = run.PanelResults[p].Stiffeners[i];
      // 99 marks values left by an earlier run. The step must either replace them with computed
      // ones or bring them to 0, and both outcomes are checked after it.
      r.FatigueModulus = r.FatigueRatio = r.FatigueLife = 99.0f;
      r.FatigueComputed = true;
      ++stale;
    }
  ASSERT_GT(stale, 0);
  BulbTable bulbs;
  FIBulbData::LoadBulbData(bulbs, globals.Bsd, globals.DataFolder);
  // Drops the status lines of the full run above, so that front() is the first line written by the
  // fatigue step called next.
  statuses.clear();
  CFatLocalCriteria::Run(globals.Bsd, globals.Section, run, bulbs);
  ASSERT_FALSE(statuses.empty());
  EXPECT_EQ(statuses.front().rfind("Stiff Fatigue Criteria panel 1", 0), 0u) << statuses.front();
  int computed = 0;
  for (std::size_t p = 1; p < run.PanelResults.size(); ++p)
    for (std::size_t i = 1; i < run.PanelResults[p].Stiffeners.size(); ++i) {
      const StiffResult& r = run.PanelResults[p].Stiffeners[i];
      if (r.FatigueComputed) {
        ++computed;
        EXPECT_GT(r.FatigueModulus, 0.0f);
        EXPECT_NE(r.FatigueModulus, 99.0f);
        EXPECT_GT(r.FatigueLife, 0.0f);
      } else {
        EXPECT_FLOAT_EQ(r.FatigueModulus, 0.0f) << p << "/" << i;
        EXPECT_FLOAT_EQ(r.FatigueLife, 0.0f);
      }
    }
  // Six longitudinals of the example carry fatigue data.
  ASSERT_GT(FIke2::CountFatigueStiffeners(globals.Section), 0);
  EXPECT_GT(computed, 0);
  EXPECT_LE(computed, FIke2::CountFatigueStiffeners(globals.Section));
}

TEST_F(FatigueExample, BottomStiffenerListsTheStaticSeaPressure)
{
  load(1);
  choose({7});
  CManagerGeneral::Run(globals);
  CPressure::StiffenerPressureLists(globals.Bsd, globals.Section, globals.Run);
  // Every bottom longitudinal at the base line carries the example's
  // static sea pressure, 10.05525 x 14.2 kN/m².
  int bottom = 0;
  for (std::size_t p = 1; p < globals.Run.PanelResults.size(); ++p)
    for (std::size_t i = 1; i < globals.Run.PanelResults[p].Stiffeners.size(); ++i) {
      const StiffResult& r = globals.Run.PanelResults[p].Stiffeners[i];
      const OccurrenceRecord& o = globals.Run.Occurrences[p][static_cast<std::size_t>(r.Occur)];
      // Keeps the bottom longitudinals at the base line; higher ones would have a smaller static
      // head than the expected figure. The count after the loop guards against a filter that lets
      // nothing through.
      if (o.Position != 2 || std::fabs(o.Z) > 1e-4f)
        continue;
      ++bottom;
      ASSERT_GE(r.PressureCount, 1);
      EXPECT_EQ(r.Pressures[1].Set1.Origin, "SEA");
      EXPECT_NEAR(r.Pressures[1].Set1.Static, 142.78455, 1e-3);
    }
  EXPECT_GT(bottom, 0);
}

} // namespace

// Two of the example's six fatigue details with a misalignment so large
// that the hull girder stress range takes the whole allowable range: their
// fatigue is not computed, each says why, and the message list names both
// in one line; the other four are computed as before.
TEST_F(FatigueExample, DetailsWithoutAllowableRangeAreNamedOnceAndNotComputed)
{
  load(1);
  PanelRecord& bottom = globals.Section.Panels[1];
  StiffGroupRecord& group = bottom.Groups[2];
  for (const int n : {1, 8}) {
    // Stops the test if the example no longer has data on these two stiffeners, since writing
    // through an empty optional is undefined.
    ASSERT_TRUE(group.Stiffeners[static_cast<std::size_t>(n)].Fatigue.has_value());
    group.Stiffeners[static_cast<std::size_t>(n)].Fatigue->Km = 1000.0f;
  }
  // The fatigue with the geometry and the loads it rests on, as the run
  // dialog ticks them.
  choose({1, 2, 7});
  CManagerGeneral::Run(globals);
  const KespRule::RuleRunResults& run = globals.Run;
  int stopped = 0, computed = 0;
  for (std::size_t p = 1; p < run.PanelResults.size(); ++p)
    for (std::size_t i = 1; i < run.PanelResults[p].Stiffeners.size(); ++i) {
      const StiffResult& r = run.PanelResults[p].Stiffeners[i];
      if (!r.FatigueChecked)
        continue;
      const OccurrenceRecord& o = run.Occurrences[p][static_cast<std::size_t>(r.Occur)];
      // The occurrence's group and stiffener numbers are matched with the two details changed
      // above: panel 1, group 2, stiffeners 1 and 8.
      const bool misaligned = p == 1 && o.I1 == 2 && (o.I2 == 1 || o.I2 == 8);
      const std::string cause = KespRule::LocalResultCause::StiffenerFatigue(run, r);
      if (misaligned) {
        ++stopped;
        EXPECT_FALSE(r.FatigueComputed);
        EXPECT_EQ(cause, CFatLocalCriteria::FatigueNoAllowableRangeText);
        EXPECT_EQ(KespRule::LocalResultCause::StiffenerFatigueLife(run, r), cause);
        EXPECT_FLOAT_EQ(r.FatigueModulus, 0.0f);
      } else {
        ++computed;
        EXPECT_TRUE(r.FatigueLifeComputed) << p << "/" << i;
        EXPECT_EQ(cause, "");
        EXPECT_GT(r.FatigueLife, 0.0f);
      }
    }
  EXPECT_EQ(stopped, 2);
  EXPECT_EQ(computed, 4);
  const std::string name = Outils::Trim(bottom.Name);
  // The message uses the longitudinals' absolute numbers, not their positions 1 and 8 within the
  // group, and the trimmed panel name.
  const std::string expected = "Not computed: the fatigue of longitudinals " + std::to_string(group.Stiffeners[1].AbsNo) + ", " +
                               std::to_string(group.Stiffeners[8].AbsNo) + " of panel " + name + " (" +
                               CFatLocalCriteria::FatigueNoAllowableRangeText + ")";
  const auto fatigueLines = std::count_if(messages().begin(), messages().end(),
                                          [](const std::string& line) { return line.find("the fatigue") != std::string::npos; });
  EXPECT_EQ(fatigueLines, 1);
  EXPECT_NE(std::find(messages().begin(), messages().end(), expected), messages().end()) << expected;
}

// The step marks its end: a run whose fatigue step stopped before it (its
// pressures or a detail failing) has no fatigue figure standing, and every
// longitudinal's reads N.C. with that cause, a computed detail's too.
TEST_F(FatigueExample, AStepThatStoppedLeavesEveryFatigueFigureNotComputed)
{
  load(1);
  choose({1, 2, 7});
  CManagerGeneral::Run(globals);
  KespRule::RuleRunResults& run = globals.Run;
  ASSERT_TRUE(run.Options.FatigueDone);
  const StiffResult* computed = nullptr;
  // The break leaves only the inner loop; the test on the pointer ends the outer one once a
  // computed detail is found.
  for (std::size_t p = 1; p < run.PanelResults.size() && !computed; ++p)
    for (const StiffResult& r : run.PanelResults[p].Stiffeners)
      if (r.FatigueLifeComputed) {
        computed = &r;
        break;
      }
  ASSERT_NE(computed, nullptr);
  EXPECT_EQ(KespRule::LocalResultCause::StiffenerFatigueLife(run, *computed), "");
  // Imitates a step that stopped early. The stiffener's own flags still say computed, so the cause
  // now reported must come from this marker taking precedence over them.
  run.Options.FatigueDone = false;
  EXPECT_EQ(KespRule::LocalResultCause::StiffenerFatigue(run, *computed), KespRule::FatigueStepStoppedText);
  EXPECT_EQ(KespRule::LocalResultCause::StiffenerFatigueLife(run, *computed), KespRule::FatigueStepStoppedText);
  const StiffResult& without = run.PanelResults[1].Stiffeners[1];
  ASSERT_FALSE(without.FatigueChecked);
  // This longitudinal was never checked, yet it counts as having fatigue figures, because the
  // stopped step has to be reported for it as well.
  EXPECT_TRUE(KespRule::LocalResultCause::HasFatigueFigures(run, without));
  // A run without the fatigue has none to show.
  run.Options.RunFlags[7] = false;
  EXPECT_FALSE(KespRule::LocalResultCause::HasFatigueFigures(run, *computed));
  // A new run starts with the step not done.
  choose({1, 2});
  CManagerGeneral::Run(globals);
  EXPECT_FALSE(globals.Run.Options.FatigueDone);
}
