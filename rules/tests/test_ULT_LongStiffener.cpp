// The stiffener element's load-end-shortening curve: elasto-plastic in
// tension, in compression the least compressive of beam-column, torsional and
// web buckling, each checked against its closed form.

#include "TestHelpers.h"
#include "TrapScope.h"
#include "ULT_LongStiffener.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

namespace
{
using TestSteel::R;
using TestSteel::E;
constexpr double pi2 = std::numbers::pi * std::numbers::pi;

// A flat bar passes zero for both flange dimensions, so every flange term of its section drops out
// and its area is just h * t.
SM_Tech_Scantling flat(double h, double t) { return {false, SM_Tech::scant_Flat, SM_Tech::bulb_None, h, t, 0.0, 0.0}; }
SM_Tech_Scantling tee(double h, double t, double b_f, double t_f) { return {false, SM_Tech::scant_T, SM_Tech::bulb_None, h, t, b_f, t_f}; }
SM_Tech_Scantling angle(double h, double t, double b_f, double t_f) { return {false, SM_Tech::scant_Angle, SM_Tech::bulb_None, h, t, b_f, t_f}; }

// Opens the inner steps for the tests.
struct StiffenerProbe : ULT_LongStiffener
{
  using ULT_LongStiffener::ULT_LongStiffener;
  using ULT_LongStiffener::Calc_A_E;
  using ULT_LongStiffener::Calc_b_E;
  using ULT_LongStiffener::Calc_b_E1;
  using ULT_LongStiffener::Calc_beta_E;
  using ULT_LongStiffener::Calc_Degree_Of_Fixation;
  using ULT_LongStiffener::Calc_sigma_C1;
  using ULT_LongStiffener::Calc_sigma_CP;
  using ULT_LongStiffener::Calc_sigma_CR3;
  using ULT_LongStiffener::Calc_sigma_CR4;
  using ULT_LongStiffener::Calc_sigma_E4;
  using ULT_LongStiffener::Get_h_w;
};

// The default t_p of zero means a bare profile. The default breadth of 600 then adds no area (600
// * 0 = 0) and only comes back as the effective breadth.
StiffenerProbe probeStiffener(const SM_Tech_Scantling& profile, double span, double t_p = 0.0, double b_p = 600.0)
{
  // Profile and plating get the same R and E. The constructor's equal-moduli check therefore
  // passes, and the area-weighted yield stress is R whatever the areas, which is why the expected
  // values below can use R directly.
  return StiffenerProbe(profile, R, E, span, 1000.0, t_p, b_p, R, E, nullptr, 1.0);
}

// The plasticity correction of an elastic buckling stress, as the rule gives
// it for the magnitude of the relative strain.
double corrected(double sigmaE, double epsilon)
{
  // The correction needs the magnitude. With a negative strain the first branch would turn the
  // stress negative, and the sign that phi adds afterwards would cancel it.
  const double e = std::fabs(epsilon);
  // The branches meet at sigmaE = R * e / 2, where both give R / 2, so the curve has no jump. For
  // e = 1 and sigmaE = R the second branch gives 0.75 R. With a positive sigmaE the result stays
  // at or below R in the second branch.
  return sigmaE <= R * e / 2.0 ? sigmaE / e : R * (1.0 - R * e / (4.0 * sigmaE));
}
// The clamp supplies the sign and the elastic part of the curve. A strain of -0.3 scales the
// stress by -0.3, while -2 scales it by -1, so any drop beyond yield strain comes from
// corrected().
double phi(double epsilon) { return std::max(-1.0, std::min(1.0, epsilon)); }
// This holds from beta = 1.25 upwards, where it gives 1.8 - 0.8 = 1 and joins the fully effective
// plate without a step. At beta = 2 it gives 1.125 - 0.3125 = 0.8125. Just below 1.25 it rises
// above 1, so callers must establish the slenderness first.
double slender(double beta) { return 2.25 / beta - 1.25 / (beta * beta); }

TEST(ULT_LongStiffener, RefusesInvalidInputInOrder)
{
  const SM_Tech_Scantling fb = flat(200.0, 15.0);
  // Yield stress, modulus and span are invalid here too, yet the plating thickness is reported:
  // the base class constructor runs before the stiffener's own checks. Each following call mends
  // one more argument and so exposes the next check in line.
  EXPECT_EQ(thrownText([&] { ULT_LongStiffener s(fb, 0.0, 0.0, 0.0, 0.0, -1.0, 800.0, R, E, nullptr, 1.0); }),
            "t_p    < 0. in ULT_Element::ULT_Element");
  EXPECT_EQ(thrownText([&] { ULT_LongStiffener s(fb, 0.0, 0.0, 0.0, 0.0, 12.0, 800.0, R, E, nullptr, 1.0); }),
            "m_R_eH_s <= 0. in ULT_LongStiffener::ULT_LongStiffener");
  EXPECT_EQ(thrownText([&] { ULT_LongStiffener s(fb, R, -1.0, 0.0, 0.0, 12.0, 800.0, R, E, nullptr, 1.0); }),
            "m_E_s\t   <= 0. in ULT_LongStiffener::ULT_LongStiffener");
  EXPECT_EQ(thrownText([&] { ULT_LongStiffener s(fb, R, E, 0.0, 0.0, 12.0, 800.0, R, E, nullptr, 1.0); }),
            "m_Span   <= 0. in ULT_LongStiffener::ULT_LongStiffener");
  // A relative difference of 1e-12 is already refused, so the moduli of profile and plating have
  // to be passed as the same value, not as two nearly equal ones.
  EXPECT_EQ(thrownText([&] { ULT_LongStiffener s(fb, R, E, 3000.0, 0.0, 12.0, 800.0, R, E * (1.0 + 1e-12), nullptr, 1.0); }),
            "Error: The section contains elements with different Young moduli values");
}

TEST(ULT_LongStiffener, DegenerateProfilesGiveClearTexts)
{
  TrapScope traps;
  // No profile and no plating: nothing to weigh the yield stress by.
  const SM_Tech_Scantling none(false, SM_Tech::scant_None, SM_Tech::bulb_None, 0.0, 0.0, 0.0, 0.0);
  EXPECT_EQ(thrownText([&] { ULT_LongStiffener s(none, R, E, 3000.0, 0.0, 0.0, 800.0, R, E, nullptr, 1.0); }),
            "A_S + b_p*t_p found <= 0. in ULT_LongStiffener::ULT_LongStiffener");
  // A web without thickness under plating: no degree of fixation.
  EXPECT_EQ(thrownText([&] { ULT_LongStiffener s(flat(200.0, 0.0), R, E, 3000.0, 0.0, 12.0, 800.0, R, E, nullptr, 1.0); }),
            "t_w found <= 0. in ULT_LongStiffener::Calc_Degree_Of_Fixation");
  // An angle whose flange takes its whole height has no web.
  EXPECT_EQ(thrownText([&] { ULT_LongStiffener s(angle(20.0, 5.0, 50.0, 20.0), R, E, 3000.0, 0.0, 12.0, 800.0, R, E, nullptr, 1.0); }),
            "h_w found <= 0. in ULT_LongStiffener::Get_h_w");
  // A span cleared after construction.
  StiffenerProbe s = probeStiffener(flat(100.0, 10.0), 3000.0, 10.0);
  // The setter accepts a zero span without complaint, unlike the constructor. The failure appears
  // on the next evaluation, and its text names the elastic stress step, E1 or E2, on which the
  // called mode depends.
  s.Set_Span(0.0);
  EXPECT_EQ(thrownText([&] { s.Calc_sigma_CR1(-0.5); }), "Span found <= 0. in ULT_LongStiffener::Calc_sigma_E1");
  EXPECT_EQ(thrownText([&] { s.Calc_sigma_CR2(-0.5); }), "Span found <= 0. in ULT_LongStiffener::Calc_sigma_E2");
}

TEST(ULT_LongStiffener, AreaAndYieldWeightedOverProfileAndPlate)
{
  const double A_s = 200.0 * 15.0, A_p = 800.0 * 12.0;
  ULT_LongStiffener s(flat(200.0, 15.0), 355.0, E, 3000.0, 24000.0, 12.0, 800.0, 235.0, E, nullptr, 0.9);
  // The areas are 3000 and 9600, so the last constructor argument scales their sum of 12600 to
  // 11340.
  EXPECT_DOUBLE_EQ(s.Calc_Area_Total(), 0.9 * (A_s + A_p));
  // The factor 0.9 cancels out of the weighting: (3000 * 355 + 9600 * 235) / 12600 is about 263.6,
  // nearer the plating's yield stress because the plating has the larger area.
  EXPECT_DOUBLE_EQ(s.Calc_R_eH(), (A_s * 355.0 + A_p * 235.0) / (A_s + A_p));
  EXPECT_EQ(s.Calc_E(), E);
  EXPECT_EQ(s.Get_z(), 24000.0);
}

TEST(ULT_LongStiffener, PlateSlendernessAndEffectiveBreadths)
{
  // R/E = 1e-3 and epsilon = -0.1 make the root exactly 0.01, so b/t = 125
  // gives beta = 1.25 and b/t = 100 gives beta = 1.
  const double Rx = 200.0, Ex = 200000.0;
  auto make = [&](double b_p, double t_p) { return StiffenerProbe(flat(100.0, 10.0), Rx, Ex, 3000.0, 0.0, t_p, b_p, Rx, Ex, nullptr, 1.0); };
  StiffenerProbe atLimit = make(1250.0, 10.0);
  EXPECT_DOUBLE_EQ(atLimit.Calc_beta_E(-0.1), 1.25);
  // Slenderness 1.25 still counts as fully effective. The breadth must come back unreduced, and
  // the plate stress below must be exactly the yield stress.
  EXPECT_EQ(atLimit.Calc_b_E(-0.1), 1250.0);
  EXPECT_EQ(atLimit.Calc_sigma_CP(-0.1), Rx);
  StiffenerProbe atOne = make(1000.0, 10.0);
  // The second breadth has its own limit: it is b / beta above beta = 1, not 1.25, so this plate
  // sits right at the edge of full effectiveness.
  EXPECT_EQ(atOne.Calc_b_E1(-0.1), 1000.0);
  StiffenerProbe slenderPlate = make(2000.0, 10.0); // beta = 2
  // At beta = 2 the two breadths differ: this one is 2000 * 0.8125 = 1625, while b_E1 is 2000 / 2
  // = 1000. Swapping them would pass the fully effective cases above and fail here.
  EXPECT_DOUBLE_EQ(slenderPlate.Calc_b_E(-0.1), 2000.0 * slender(2.0));
  EXPECT_DOUBLE_EQ(slenderPlate.Calc_b_E1(-0.1), 1000.0);
  EXPECT_DOUBLE_EQ(slenderPlate.Calc_sigma_CP(-0.1), Rx * slender(2.0));
  // The profile keeps its whole 100 x 10 area and the plating counts with the wider breadth: 1000
  // + 1625 * 10 = 17250.
  EXPECT_DOUBLE_EQ(slenderPlate.Calc_A_E(-0.1), 1000.0 + 2000.0 * slender(2.0) * 10.0);

  // No plating: beta 1, full breadths, no fixation, the profile alone.
  StiffenerProbe bare = make(600.0, 0.0);
  // With zero thickness the ratio b / t does not exist, so beta has to be a fixed 1 at any strain.
  // That value also keeps both breadths at their full 600.
  EXPECT_EQ(bare.Calc_beta_E(-0.7), 1.0);
  EXPECT_EQ(bare.Calc_b_E(-0.7), 600.0);
  EXPECT_EQ(bare.Calc_b_E1(-0.7), 600.0);
  EXPECT_EQ(bare.Calc_Degree_Of_Fixation(), 1.0);
  EXPECT_DOUBLE_EQ(bare.Calc_A_E(-0.7), 1000.0);
}

TEST(ULT_LongStiffener, DegreeOfFixationOfPlatedProfile)
{
  const double l = 3000.0, b = 800.0, t = 12.0, h = 200.0, tw = 15.0;
  StiffenerProbe s = probeStiffener(flat(h, tw), l, t, b);
  const double I_w = h * h * h * tw * tw * tw / 36.0;
  // The root weighs the span against the warping stiffness and the flexibility of plate and web.
  // Here b / t^3 is about 0.463 and the web term about 0.079, which gives a degree of about 53. A
  // bare profile has 1, so plating raises the warping part of the torsional stress strongly.
  const double expected = 1.0 + std::sqrt(std::pow(l, 4) / (0.75 * std::pow(std::numbers::pi, 4) * I_w * (b / (t * t * t) + 4.0 * h / (3.0 * tw * tw * tw))));
  EXPECT_NEAR(s.Calc_Degree_Of_Fixation(), expected, 1e-9 * expected);
}

TEST(ULT_LongStiffener, WebHeightOfAnglesExcludesTheFlange)
{
  // An angle's height includes its flange, so the web is 300 - 16 = 284. For the tee below, the
  // same 300 is already the web height and nothing is taken off.
  EXPECT_EQ(probeStiffener(angle(300.0, 10.0, 90.0, 16.0), 3000.0).Get_h_w(), 284.0);
  EXPECT_EQ(probeStiffener(tee(300.0, 10.0, 90.0, 16.0), 3000.0).Get_h_w(), 300.0);
  EXPECT_EQ(probeStiffener(flat(300.0, 20.0), 3000.0).Get_h_w(), 300.0);
}

// Elastic buckling stresses of a bare flat bar h x t over span l.
double eulerOfFlat(double h, double l) { return pi2 * E * h * h / (12.0 * l * l); }
double torsionOfFlat(double h, double t, double l)
{
  const double I_P = h * h * h * t / 3.0, I_T = h * t * t * t / 3.0 * (1.0 - 0.63 * t / h), I_w = h * h * h * t * t * t / 36.0;
  // The warping term carries no degree of fixation because that is 1 for a bar without plating;
  // the plated test further down has to multiply it in.
  return E / I_P * (pi2 * I_w / (l * l) + 0.385 * I_T);
}
// For a 100 x 10 bar this is 160000 * 0.01 = 1600, independent of the span.
double webOfFlat(double h, double t) { return 160000.0 * (t / h) * (t / h); }

TEST(ULT_LongStiffener, BareFlatBarModesMatchTheirClosedForms)
{
  TrapScope traps;
  struct Case
  {
    double h, t, l, epsilon;
    int governing; // 1 beam-column, 2 torsional, 4 web, 0 yield
  };
  const Case cases[] = {
      {100.0, 10.0, 10000.0, -1.0, 1}, // long, slender column: Euler
      {100.0, 10.0, 10000.0, -2.0, 1}, // beyond buckling the stress falls
      {100.0, 10.0, 1000.0, -1.0, 2},  // short: the bar twists
      {100.0, 10.0, 1000.0, -0.3, 2},
      {100.0, 10.0, 3000.0, -0.8, 1},  // mid length: the column again
  };
  for (const auto& c : cases) {
    StiffenerProbe s = probeStiffener(flat(c.h, c.t), c.l);
    // Without plating the effective and the gross area are both the profile's, so the area ratio
    // of the plated formula falls away.
    const double cr1 = phi(c.epsilon) * corrected(eulerOfFlat(c.h, c.l), c.epsilon);
    const double cr2 = phi(c.epsilon) * corrected(torsionOfFlat(c.h, c.t, c.l), c.epsilon);
    const double cr4 = phi(c.epsilon) * corrected(webOfFlat(c.h, c.t), c.epsilon);
    EXPECT_NEAR(s.Calc_sigma_CR1(c.epsilon), cr1, 1e-9 * R) << c.l << " " << c.epsilon;
    EXPECT_NEAR(s.Calc_sigma_CR2(c.epsilon), cr2, 1e-9 * R) << c.l << " " << c.epsilon;
    EXPECT_NEAR(s.Calc_sigma_Local_Web(c.epsilon), cr4, 1e-9 * R) << c.l << " " << c.epsilon;
    // Each row names its expected mode instead of taking the maximum of the three, so the test
    // also fails when the right formulas lead to another mode winning.
    const double governing = c.governing == 1 ? cr1 : c.governing == 2 ? cr2 : c.governing == 4 ? cr4 : phi(c.epsilon) * R;
    EXPECT_NEAR(s.Calc_sigma_Crit_Buck(c.epsilon), governing, 1e-9 * R) << c.l << " " << c.epsilon;
    EXPECT_NEAR(s.Calc_sigma_Critical(c.epsilon), governing, 1e-9 * R) << c.l << " " << c.epsilon;
  }
}

TEST(ULT_LongStiffener, SlenderColumnBucklesAtItsEulerStress)
{
  // The plasticity correction works on the size of the strain: a slender
  // column carries its Euler stress once it buckles, and less beyond, far
  // below yield.
  TrapScope traps;
  StiffenerProbe s = probeStiffener(flat(100.0, 10.0), 10000.0);
  const double euler = eulerOfFlat(100.0, 10000.0);
  // This keeps both strains below in the elastic branch of the correction, whose limits are R / 2
  // and R. The expected stresses then reduce to euler / 1 and euler / 2.
  ASSERT_LT(euler, 0.1 * R);
  EXPECT_NEAR(s.Calc_sigma_Critical(-1.0), -euler, 1e-9 * R);
  EXPECT_NEAR(s.Calc_sigma_Critical(-2.0), -euler / 2.0, 1e-9 * R);
  EXPECT_NEAR(s.Calc_sigma_C1(-1.0), euler, 1e-9 * R);
  // Tension and compression of equal size give the same positive value, because this step sees
  // only the magnitude. Its caller applies the sign.
  EXPECT_NEAR(s.Calc_sigma_C1(1.0), euler, 1e-9 * R);
}

TEST(ULT_LongStiffener, PlatedBeamColumnUsesEffectiveBreadths)
{
  TrapScope traps;
  const double h = 200.0, tw = 15.0, b = 800.0, t = 12.0, l = 3000.0, eps = -1.0;
  const SM_Tech_Scantling fb = flat(h, tw);
  StiffenerProbe s = probeStiffener(fb, l, t, b);
  const double A_s = h * tw;
  const double beta = b / t * std::sqrt(R / E);
  // The expressions below use the slender-plate formulas without a branch, so they hold only above
  // this limit. The strain does not appear in beta because its magnitude is 1.
  ASSERT_GT(beta, 1.25);
  const double b_E = b * slender(beta), b_E1 = b / beta;
  const double A_E = A_s + b_E * t;
  // The inertia takes the narrower breadth b_E1, but the area in the denominator takes b_E.
  const double sigmaE1 = pi2 * E * fb.getInertiaMax(b_E1, t) / (A_E * l * l);
  // The buckling stress acts on the effective area. Multiplying by A_E and dividing by the gross
  // area turns it into a mean stress over the whole element, the basis on which all modes are
  // compared.
  const double cr1 = phi(eps) * corrected(sigmaE1, eps) * A_E / (A_s + b * t);
  EXPECT_NEAR(s.Calc_sigma_CR1(eps), cr1, 1e-9 * R);
  const double sigmaE2 = E / fb.getI_P() * (s.Calc_Degree_Of_Fixation() * pi2 * fb.getI_omega() / (l * l) + 0.385 * fb.getI_T());
  // Profile and plating fail at different stresses here: the profile at its corrected torsional
  // stress, the plating at its reduced yield stress. The result is their average weighted by gross
  // area, and the web mode below is built the same way.
  const double cr2 = phi(eps) * (A_s * corrected(sigmaE2, eps) + b * t * R * slender(beta)) / (A_s + b * t);
  EXPECT_NEAR(s.Calc_sigma_CR2(eps), cr2, 1e-9 * R);
  const double cr4 = phi(eps) * (A_s * corrected(webOfFlat(h, tw), eps) + b * t * R * slender(beta)) / (A_s + b * t);
  EXPECT_NEAR(s.Calc_sigma_Local_Web(eps), cr4, 1e-9 * R);
  // The stresses are negative, so the maximum is the least compressive one. The entry -R stands
  // for plain yielding at full strain.
  EXPECT_NEAR(s.Calc_sigma_Critical(eps), std::max({cr1, cr2, cr4, -R}), 1e-9 * R);
}

TEST(ULT_LongStiffener, SlenderWebOfFlangedProfileBucklesLocally)
{
  TrapScope traps;
  const double h = 400.0, tw = 8.0, bf = 100.0, tf = 15.0, b = 800.0, t = 16.0, eps = -1.0;
  StiffenerProbe s = probeStiffener(tee(h, tw, bf, tf), 1000.0, t, b);
  const double beta_w = h / tw * std::sqrt(R / E), beta = b / t * std::sqrt(R / E);
  // One check serves both plates: the web has 400 / 8 = 50 and the plating 800 / 16 = 50, so their
  // slendernesses are equal.
  ASSERT_GT(beta_w, 1.25);
  const double h_we = h * slender(beta_w), b_E = b * slender(beta);
  // Web and plating count with reduced areas, the flange with its full 1500. The divisor is the
  // gross area, 12800 + 3200 + 1500 = 17500.
  const double cr3 = phi(eps) * R * (b_E * t + h_we * tw + bf * tf) / (b * t + h * tw + bf * tf);
  EXPECT_NEAR(s.Calc_sigma_Local_Web(eps), cr3, 1e-9 * R);
  EXPECT_NEAR(s.Calc_sigma_CR3(eps), cr3, 1e-9 * R);
  // Short and torsionally stiff, so the web governs.
  EXPECT_GT(s.Calc_sigma_Crit_Buck(eps), std::max(s.Calc_sigma_CR1(eps), s.Calc_sigma_CR2(eps)) - 1e-9);
  EXPECT_NEAR(s.Calc_sigma_Critical(eps), cr3, 1e-9 * R);
}

TEST(ULT_LongStiffener, WebModeFollowsTheKindOfProfile)
{
  StiffenerProbe bar = probeStiffener(flat(100.0, 10.0), 3000.0, 10.0);
  StiffenerProbe tbar = probeStiffener(tee(300.0, 10.0, 90.0, 16.0), 3000.0, 10.0);
  EXPECT_EQ(thrownText([&] { tbar.Calc_sigma_E4(); }), "Alarm: sigma_E4 should not be calculated for flanged profiles");
  EXPECT_EQ(thrownText([&] { tbar.Calc_sigma_CR4(-0.5); }), "Alarm: Calc_Sigma_CR4 called for a flanged profile");
  EXPECT_EQ(thrownText([&] { bar.Calc_sigma_CR3(-0.5); }), "Alarm: Calc_Sigma_CR3 called for a not flanged profile");
  // Exact equality is meant: the public function only picks the branch for the kind of profile and
  // passes its result on unchanged.
  EXPECT_EQ(bar.Calc_sigma_Local_Web(-0.5), bar.Calc_sigma_CR4(-0.5));
  EXPECT_EQ(tbar.Calc_sigma_Local_Web(-0.5), tbar.Calc_sigma_CR3(-0.5));
  EXPECT_DOUBLE_EQ(bar.Calc_sigma_E4(), 1600.0);
}

TEST(ULT_LongStiffener, TensionZeroStrainAndInvalidStrains)
{
  TrapScope traps;
  StiffenerProbe s = probeStiffener(flat(200.0, 15.0), 3000.0, 12.0, 800.0);
  EXPECT_DOUBLE_EQ(s.Calc_sigma_Critical(0.4), 0.4 * R);
  EXPECT_DOUBLE_EQ(s.Calc_sigma_Critical(3.0), R);
  EXPECT_EQ(s.Calc_sigma_Critical(0.0), 0.0);
  // Negative zero compares equal to zero, so this checks that it is treated as no strain, not
  // which sign the returned zero has.
  EXPECT_EQ(s.Calc_sigma_Critical(-0.0), 0.0);
  EXPECT_EQ(s.Calc_sigma_C1(0.0), 0.0);
  EXPECT_EQ(s.Calc_sigma_CR1(0.0), 0.0);
  EXPECT_EQ(s.Calc_sigma_CR2(0.0), 0.0);
  EXPECT_EQ(s.Calc_sigma_Local_Web(0.0), 0.0);
  // This inner step accepts strictly negative strains only. Calc_sigma_Critical has to settle
  // tension and zero strain before calling it.
  for (double eps : {0.0, -0.0, 0.5})
    EXPECT_EQ(thrownText([&] { s.Calc_sigma_Crit_Buck(eps); }), "Invalid value for epsilon in ULT_LongStiffener::Calc_sigma_Crit_Buck");
  // A NaN fails every sign comparison, so it belongs to neither tension, compression nor zero and
  // must end in an error instead of a stress.
  EXPECT_EQ(thrownText([&] { s.Calc_sigma_Critical(std::numeric_limits<double>::quiet_NaN()); }),
            "Alarm: Critical Error in ULT_LongStiffener::Calc_sigma_Critical");
  // In compression never beyond yield, and always compressive.
  for (double eps : {-0.01, -0.3, -1.0, -3.0}) {
    const double sigma = s.Calc_sigma_Critical(eps);
    // The bound follows the strain: at -0.3 the stress may not go below -0.3 R, and from -1
    // onwards the limit stays at -R.
    EXPECT_GE(sigma, phi(eps) * R) << eps;
    EXPECT_LT(sigma, 0.0) << eps;
  }
}

// The terms an element finds of itself (profile properties, ratios, the
// strain-free buckling stresses) follow every setter: an element evaluated
// before a setter gives after it, in every collapse mode and at strains with
// the plating wholly and partly effective, exactly what one that was never
// evaluated before that setter gives; and the setter does change them.
TEST(ULT_LongStiffener, EvaluationsAfterASetterAreThoseOfAnElementSetBeforeAnyEvaluation)
{
  TrapScope traps;
  struct Case
  {
    const char* name;
    SM_Tech_Scantling profile;
    double t_p, b_p;
    void (*set)(ULT_LongStiffener&);
  };
  const Case cases[] = {
      {"span of a plated tee", tee(400.0, 11.0, 150.0, 16.0), 12.0, 800.0, [](ULT_LongStiffener& s) { s.Set_Span(5100.0); }},
      {"span of a bare flat bar", flat(200.0, 15.0), 0.0, 600.0, [](ULT_LongStiffener& s) { s.Set_Span(1800.0); }},
      {"profile, flanged to flat", tee(400.0, 11.0, 150.0, 16.0), 12.0, 800.0,
       [](ULT_LongStiffener& s) { s.Set_Net_Scantling(flat(250.0, 14.0)); }},
      {"profile, angle to tee", angle(300.0, 10.5, 90.0, 14.0), 15.0, 700.0,
       [](ULT_LongStiffener& s) { s.Set_Net_Scantling(tee(350.0, 12.0, 120.0, 14.0)); }},
      {"plate breadth", flat(200.0, 15.0), 12.0, 800.0, [](ULT_LongStiffener& s) { s.Set_b_p(500.0); }},
      {"plate thickness", angle(300.0, 10.5, 90.0, 14.0), 12.0, 800.0, [](ULT_LongStiffener& s) { s.Set_t_p(16.0); }},
      {"plate thickness to none", tee(400.0, 11.0, 150.0, 16.0), 12.0, 800.0, [](ULT_LongStiffener& s) { s.Set_t_p(0.0); }},
      {"span to none", tee(400.0, 11.0, 150.0, 16.0), 12.0, 800.0, [](ULT_LongStiffener& s) { s.Set_Span(0.0); }},
  };
  const double strains[] = {-0.02, -0.2, -0.6, -1.0, -1.7, -3.0};
  // Every mode at every strain, as exact texts (or the failure).
  auto modes = [&](const ULT_LongStiffener& s) {
    std::vector<std::string> out;
    for (double eps : strains) {
      out.push_back(outcomeText([&] { return s.Calc_sigma_CR1(eps); }));
      out.push_back(outcomeText([&] { return s.Calc_sigma_CR2(eps); }));
      out.push_back(outcomeText([&] { return s.Calc_sigma_Local_Web(eps); }));
      out.push_back(outcomeText([&] { return s.Calc_sigma_Critical(eps); }));
    }
    return out;
  };
  for (const Case& c : cases) {
    ULT_LongStiffener evaluated(c.profile, R, E, 3000.0, 1000.0, c.t_p, c.b_p, R, E, nullptr, 1.0);
    ULT_LongStiffener setFirst(c.profile, R, E, 3000.0, 1000.0, c.t_p, c.b_p, R, E, nullptr, 1.0);
    // This evaluation has to come before the setter, as it is what makes the element work out its
    // own terms. The other element must stay unevaluated until its setter has run, or both could
    // hold the same outdated values.
    const std::vector<std::string> before = modes(evaluated);
    c.set(evaluated);
    c.set(setFirst);
    const std::vector<std::string> after = modes(evaluated);
    EXPECT_EQ(after, modes(setFirst)) << c.name;
    // Without this, a setter that did nothing would satisfy the comparison above. One differing
    // text among the 24 is enough, since a mode may not depend on the value that was set.
    EXPECT_NE(after, before) << c.name;
  }
}
} // namespace
