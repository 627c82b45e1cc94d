// The curvature loop of the ultimate-strength section: the hand-made test
// models, its failures and guards, and box girders whose fully plastic moment
// is known in closed form.

#include "ML_Tracklog.h"
#include "SM_Tech_LongStiffResults.h"
#include "SM_Tech_LongStiffener.h"
#include "TestHelpers.h"
#include "TrapScope.h"
#include "ULT_Common.h"
#include "ULT_HardCorner.h"
#include "ULT_LongStiffener.h"
#include "ULT_Section.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>

namespace
{
using TestSteel::R;
using TestSteel::E;

// Opens the section's inner sums and searches, and lets a test add an
// element of its own.
struct ProbeSection : ULT_Section
{
  using ULT_Section::ULT_Section;
  using ULT_Section::Calc_Axial_Force;
  using ULT_Section::Calc_Bending_Moment;
  using ULT_Section::Calc_Inertia_ini;
  using ULT_Section::Calc_z_NA;
  using ULT_Section::Calc_z_NA_Alternative;
  using ULT_Section::Calc_z_NA_ini;
  void add(ULT_Element* element) { m_Elements.push_back(element); }
};

class ULT_SectionTest : public ::testing::Test
{
protected:
  void SetUp() override { ML_Tracklog::ReleaseInstance(); }
  void TearDown() override { ML_Tracklog::ReleaseInstance(); }
  static std::vector<ML_Message> log() { return ML_Tracklog::GetInstance()->History(); }
  static bool logged(ML_MsgType type, const std::string& text)
  {
    const auto history = log();
    return std::find(history.begin(), history.end(), ML_Message{type, text}) != history.end();
  }
  static int countLogged(ML_MsgType type, const std::string& prefix)
  {
    int n = 0;
    for (const auto& m : log())
      n += m.type == type && m.text.rfind(prefix, 0) == 0;
    return n;
  }
};

ULT_Section_Params params(double D, double Z_AD, double Z_AB)
{
  ULT_Section_Params p;
  p.D_mould = D;
  p.R_eH_Deck = p.R_eH_Bottom = R;
  p.E_Deck = p.E_Bottom = E;
  p.Z_AD = Z_AD;
  p.Z_AB = Z_AB;
  return p;
}

// Hard corners along a vertical side from z0 to z1, n strips of thickness t.
void addSide(ULT_Section& s, double z0, double z1, int n, double t)
{
  const double h = (z1 - z0) / n;
  for (int i = 0; i < n; ++i)
    s.Add_ULT_HardCorner(z0 + (i + 0.5) * h, t, h, R, E, nullptr, 1.0);
}

// A box of hard corners: a corner at 0 and at D, a side of n strips between.
void addCornerBox(ULT_Section& s, double D, int n)
{
  s.Add_ULT_HardCorner(0.0, 10.0, 100.0, R, E, nullptr, 1.0);
  addSide(s, 0.0, D, n, 10.0);
  s.Add_ULT_HardCorner(D, 10.0, 100.0, R, E, nullptr, 1.0);
}

// ---- the section test model ----------------------------------------------

using ULT_SectionModel = ULT_SectionTest;

TEST_F(ULT_SectionModel, TwentySixElementsAroundAnAxisAtMidHeight)
{
  ProbeSection s(KVB_Rules::Section_Net, params(400.0, 0.0, 0.0));
  s.Create_Section_Model_Test();
  int angles = 0, flats = 0, corners = 0;
  for (const ULT_Element* e : s.Get_Elements()) {
    if (dynamic_cast<const ULT_HardCorner*>(e))
      ++corners;
    else if (const auto* st = dynamic_cast<const ULT_LongStiffener*>(e))
      (e->Get_z() == 7.6 || e->Get_z() == 392.4 ? angles : flats)++, (void)st;
  }
  EXPECT_EQ(s.Get_Elements().size(), 26u);
  EXPECT_EQ(angles, 12);
  EXPECT_EQ(flats, 6);
  EXPECT_EQ(corners, 8);
  EXPECT_NEAR(s.Calc_z_NA_ini(), 200.0, 1e-9);
  // The models add to what the section holds.
  s.Create_Very_Simple_Test();
  EXPECT_EQ(s.Get_Elements().size(), 27u);
}

TEST_F(ULT_SectionModel, CurvatureLoopFindsSymmetricPeaks)
{
  TrapScope traps;
  ProbeSection s(KVB_Rules::Section_Net, params(400.0, 0.0, 0.0));
  s.Create_Section_Model_Test();
  s.Calc_Ultimate_Strength();
  const SM_Tech_SectionUltResults& r = s.Get_Results();

  EXPECT_GT(r.myM_UH, 0.0);
  EXPECT_LT(r.myM_US, 0.0);
  EXPECT_GT(r.myCurv_UH, 0.0);
  EXPECT_LT(r.myCurv_US, 0.0);
  // The model is symmetric about mid-height.
  EXPECT_NEAR(r.myM_UH, -r.myM_US, 1e-6 * r.myM_UH);
  EXPECT_NEAR(r.myCurv_UH, -r.myCurv_US, 1e-9);

  // Key 0 holds the initial axis; every key is a whole step of curvature.
  ASSERT_TRUE(r.myCurvatureMap.count(0.0));
  EXPECT_NEAR(r.myCurvatureMap.at(0.0).z_NA, 0.2, 1e-12);
  const double step = r.myCurvatureMap.upper_bound(0.0)->first;
  EXPECT_NEAR(step, 1000.0 * R * 0.01 / E / 200.0, 1e-15);
  int hog = 0, sag = 0;
  double peak = -1e300, trough = 1e300;
  for (const auto& [chi, v] : r.myCurvatureMap) {
    EXPECT_NEAR(chi / step, std::round(chi / step), 1e-6) << chi;
    hog += chi > 0.0;
    sag += chi < 0.0;
    peak = std::max(peak, v.M);
    trough = std::min(trough, v.M);
    // The axis stays near mid-height (it may move once plating buckles).
    EXPECT_GT(v.z_NA, 0.0);
    EXPECT_LT(v.z_NA, 0.4);
  }
  EXPECT_EQ(r.myCurvatureMap.size(), std::size_t(1 + hog + sag));
  EXPECT_DOUBLE_EQ(peak, r.myM_UH);
  EXPECT_DOUBLE_EQ(trough, r.myM_US);
  // The curve went beyond its peak: the capacity is not the last step's.
  EXPECT_LT(r.myCurvatureMap.rbegin()->second.M, r.myM_UH);
  EXPECT_GT(r.myCurvatureMap.begin()->second.M, r.myM_US);
  // Below the fully plastic moment of the model.
  double plastic = 0.0;
  for (const ULT_Element* e : s.Get_Elements())
    plastic += e->Calc_R_eH() * e->Calc_Area_Total() * std::fabs(e->Get_z() - 200.0);
  EXPECT_LT(r.myM_UH, plastic * 1e-6);

  EXPECT_TRUE(logged(ML_MSG_INFO, "Starting calculation for Ultimate Strength check..."));
  EXPECT_TRUE(logged(ML_MSG_INFO, "Starting loop on curvatures..."));
  EXPECT_TRUE(logged(ML_MSG_INFO, "10% of iterations completed"));
  EXPECT_TRUE(logged(ML_MSG_INFO, "90% of iterations completed"));
  EXPECT_TRUE(logged(ML_MSG_INFO, "Calculation of Ultimate Strength completed"));
  EXPECT_TRUE(logged(ML_MSG_WARNING, "Calculation of Chi_F is impossible. Chi_F is set to maximum value"));
}

TEST_F(ULT_SectionModel, BothNeutralAxisSearchesAgree)
{
  TrapScope traps;
  ProbeSection s(KVB_Rules::Section_Net, params(400.0, 0.0, 0.0));
  s.Create_Section_Model_Test();
  const double chiYield = R / E / 200.0;
  for (double chi : {0.3 * chiYield, 1.5 * chiYield, -0.7 * chiYield, -2.5 * chiYield}) {
    long iterations = -1;
    const double brent = s.Calc_z_NA_Alternative(210.0, chi, iterations);
    const double bisection = s.Calc_z_NA(210.0, chi, iterations);
    EXPECT_NEAR(brent, bisection, 0.05) << chi;
    EXPECT_GT(iterations, 0);
    EXPECT_NEAR(s.Calc_Axial_Force(brent, chi), 0.0, 1e-3 * R * 26 * 200.0) << chi;
  }
}

// The search's tolerance on the axis (mm): Brent's convergence tolerance
// 2 * 3e-8 |z| + 0.01 / 2, twice over, as the root lies between the axis
// returned and the other end of a bracket at most twice that wide.
double axisTolerance(double z) { return 2.0 * (2.0 * 3.0e-8 * std::fabs(z) + 0.5 * 0.01); }

// Whether the force changes sign (or vanishes) within the tolerance of z.
bool withinToleranceOfRoot(const ProbeSection& s, double z, double chi)
{
  const double t = axisTolerance(z);
  const double below = s.Calc_Axial_Force(z - t, chi);
  const double above = s.Calc_Axial_Force(z + t, chi);
  return !((below > 0.0 && above > 0.0) || (below < 0.0 && above < 0.0));
}

TEST_F(ULT_SectionModel, NeutralAxisSearchLandsWithinItsToleranceOfTheRoot)
{
  TrapScope traps;
  ProbeSection s(KVB_Rules::Section_Net, params(400.0, 0.0, 0.0));
  s.Create_Section_Model_Test();
  const double chiYield = R / E / 200.0;
  // Starts at the root, beside it, and far off on either side.
  for (double start : {200.0, 210.0, 150.0, 380.0, 30.0})
    for (double chi : {0.3 * chiYield, 1.5 * chiYield, 4.0 * chiYield, -0.7 * chiYield, -2.5 * chiYield}) {
      long iterations = 0;
      const double z = s.Calc_z_NA_Alternative(start, chi, iterations);
      EXPECT_TRUE(withinToleranceOfRoot(s, z, chi)) << "start " << start << ", chi " << chi << ": " << z;
    }
}

TEST_F(ULT_SectionModel, EveryRecordedAxisLiesWithinTheToleranceOfItsRoot)
{
  TrapScope traps;
  ProbeSection s(KVB_Rules::Section_Net, params(400.0, 1e6, 1e6));
  s.Create_Section_Model_Test();
  s.Calc_Ultimate_Strength();
  int checked = 0;
  for (const auto& [key, v] : s.Get_Results().myCurvatureMap) {
    if (key == 0.0)
      continue;
    EXPECT_TRUE(withinToleranceOfRoot(s, 1000.0 * v.z_NA, key / 1000.0)) << key;
    ++checked;
  }
  EXPECT_GT(checked, 100);
}

TEST_F(ULT_SectionModel, ForceFlatAroundTheStartWidensTheBracketWithoutDividingByZero)
{
  TrapScope traps;
  // A box of hard corners bent to a hundred times its yield curvature: every
  // element more than a millimetre off the axis has yielded, and around a
  // start between two strips the force does not change at all.
  ProbeSection s(KVB_Rules::Section_Net, params(200.0, 0.0, 0.0));
  addCornerBox(s, 200.0, 10);
  for (double chi : {100.0 * R / E / 100.0, -100.0 * R / E / 100.0}) {
    ASSERT_EQ(s.Calc_Axial_Force(180.0, chi), s.Calc_Axial_Force(180.01, chi));
    long iterations = 0;
    const double z = s.Calc_z_NA_Alternative(180.0, chi, iterations);
    EXPECT_TRUE(withinToleranceOfRoot(s, z, chi)) << chi << ": " << z;
  }
}

// An element that pulls whatever the strain: the section's force never
// vanishes.
struct PullingCorner : ULT_Element
{
  explicit PullingCorner(double z) : ULT_Element(z, 10.0, 1e6, R, E, nullptr, 1.0) {}
  double Calc_sigma_Critical(double) const override { return 2.0 * R; }
  double Calc_beta_E(double) const override { return 0.0; }
};

TEST_F(ULT_SectionModel, SearchWithoutARootGivesUpAfterItsTries)
{
  TrapScope traps;
  ProbeSection s(KVB_Rules::Section_Net, params(400.0, 0.0, 0.0));
  s.Create_Section_Model_Test();
  s.add(new PullingCorner(200.0));
  long iterations = 0;
  EXPECT_EQ(thrownText([&] { s.Calc_z_NA_Alternative(200.0, R / E / 200.0, iterations); }), "Unable to find limits for z_NA");
}

// ---- failures and guards ---------------------------------------------------

TEST_F(ULT_SectionTest, FailuresBeforeTheLoop)
{
  ULT_Section empty(KVB_Rules::Section_Net, params(400.0, 0.0, 0.0));
  EXPECT_EQ(thrownText([&] { empty.Calc_Ultimate_Strength(); }), "Section Area found <= 0. in ULT_Section::Calc_Area()");

  ULT_Section below(KVB_Rules::Section_Net, params(400.0, 0.0, 0.0));
  below.Add_ULT_HardCorner(0.0, 10.0, 100.0, R, E, nullptr, 1.0);
  below.Add_ULT_HardCorner(-50.0, 10.0, 100.0, R, E, nullptr, 1.0);
  EXPECT_EQ(thrownText([&] { below.Calc_Ultimate_Strength(); }), "Alarm: Highest element not found. Ultimate strength calculation Aborted.");

  // The very simple model is one element: its axis is its own height, and
  // with no depth given there is no distance to yield at.
  ULT_Section single(KVB_Rules::Section_Net, ULT_Section_Params{});
  single.Create_Very_Simple_Test();
  EXPECT_EQ(thrownText([&] { single.Calc_Ultimate_Strength(); }), "Delta_z found <= 0. in Chi_1 parameter");

  // An axis at z = 0 leaves the first bracket empty.
  ULT_Section straddling(KVB_Rules::Section_Net, params(100.0, 0.0, 0.0));
  straddling.Add_ULT_HardCorner(100.0, 10.0, 100.0, R, E, nullptr, 1.0);
  straddling.Add_ULT_HardCorner(-100.0, 10.0, 100.0, R, E, nullptr, 1.0);
  EXPECT_EQ(thrownText([&] { straddling.Calc_Ultimate_Strength(); }), "Bad initial range in zbrac");
  EXPECT_TRUE(logged(ML_MSG_ERROR, "Bad initial range in zbrac"));
  EXPECT_TRUE(logged(ML_MSG_ERROR, "Ultimate Strength calculation stopped at iteration 1"));
}

TEST_F(ULT_SectionTest, DepthBelowTheAxisFallsBackOnTheHighestElement)
{
  TrapScope traps;
  ProbeSection s(KVB_Rules::Section_Net, params(0.0, 0.0, 0.0));
  addCornerBox(s, 400.0, 8);
  s.Calc_Ultimate_Strength();
  const double step = s.Get_Results().myCurvatureMap.upper_bound(0.0)->first;
  EXPECT_NEAR(step, 1000.0 * R * 0.01 / E / (400.0 - 200.0), 1e-15);
}

TEST_F(ULT_SectionTest, LimitCurvatureWithoutModuliFallsBackWithAWarning)
{
  TrapScope traps;
  // Moduli given but no Young's moduli: neither first-yield curvature can be
  // formed, and the step takes the highest element's modulus.
  ULT_Section_Params p = params(400.0, 1e6, 1e6);
  p.E_Deck = p.E_Bottom = 0.0;
  ProbeSection s(KVB_Rules::Section_Net, p);
  addCornerBox(s, 400.0, 8);
  s.Calc_Ultimate_Strength();
  EXPECT_TRUE(logged(ML_MSG_WARNING, "Calculation of Chi_F is impossible. Chi_F is set to maximum value"));
  EXPECT_EQ(s.Get_Results().myCurvatureMap.size(), 1u + 2u * 599u);
  const double step = s.Get_Results().myCurvatureMap.upper_bound(0.0)->first;
  EXPECT_NEAR(step, 1000.0 * R * 0.01 / E / 200.0, 1e-15);
}

// A hard corner that fails beyond a tensile relative strain, as a plating
// failure deep in a neutral-axis search would.
struct BrittleCorner : ULT_Element
{
  double limit;
  BrittleCorner(double z, double limit) : ULT_Element(z, 10.0, 100.0, R / 4.0, E, nullptr, 1.0), limit(limit) {}
  double Calc_sigma_Critical(double epsilon) const override
  {
    if (epsilon > limit)
      throw TextException("Brittle corner broke");
    return Calc_sigma_ElastoPlastic(epsilon);
  }
  double Calc_beta_E(double) const override { return 0.0; }
  // A failure that no trial strain foresees: the one the search meets.
  void Check_Curve() const override {}
};

// Corners at 0 and 200 and a side between; the top one brittle, and soft:
// it yields at a quarter of the others' yield stress, so that in hogging the
// axis moves down, step by step, once it has yielded. A search of a step
// starts at the previous axis and walks down to the new one, stretching the
// top corner beyond what the previous axis gives it at the new curvature.
void brittleBox(ProbeSection& s, double limit)
{
  s.Add_ULT_HardCorner(0.0, 10.0, 100.0, R, E, nullptr, 1.0);
  addSide(s, 0.0, 200.0, 10, 10.0);
  s.add(new BrittleCorner(200.0, limit));
}

// A limit of the brittle corner that the hogging search of that step passes
// on its way from the previous axis to the new one, but that the steps
// before never reach: half-way between the top corner's relative strain at
// the previous axis and at the new one, both at the step's curvature, from
// a run in which the corner holds.
double limitPassedAtStep(int step)
{
  ProbeSection s(KVB_Rules::Section_Net, params(200.0, 0.0, 0.0));
  brittleBox(s, 1e300);
  s.Calc_Ultimate_Strength();
  auto it = s.Get_Results().myCurvatureMap.find(0.0);
  std::advance(it, step - 1);
  const double previousAxis = 1000.0 * it->second.z_NA;
  ++it;
  const double axis = 1000.0 * it->second.z_NA;
  const double epsilonPerMm = it->first / 1000.0 * E / (R / 4.0);
  EXPECT_LT(axis, previousAxis - 0.1) << "the axis must move down at step " << step;
  return 0.5 * ((200.0 - previousAxis) + (200.0 - axis)) * epsilonPerMm;
}

TEST_F(ULT_SectionTest, SearchFailureBeforeStepFiftyEndsTheCalculation)
{
  ProbeSection s(KVB_Rules::Section_Net, params(200.0, 0.0, 0.0));
  brittleBox(s, limitPassedAtStep(49));
  ML_Tracklog::GetInstance()->ClearHistory();
  EXPECT_EQ(thrownText([&] { s.Calc_Ultimate_Strength(); }), "Brittle corner broke");
  EXPECT_TRUE(logged(ML_MSG_ERROR, "Brittle corner broke"));
  EXPECT_TRUE(logged(ML_MSG_ERROR, "Ultimate Strength calculation stopped at iteration 49"));
  EXPECT_FALSE(logged(ML_MSG_INFO, "Calculation of Ultimate Strength completed"));
}

TEST_F(ULT_SectionTest, SearchFailureFromStepFiftyEndsOnlyThatDirection)
{
  ProbeSection s(KVB_Rules::Section_Net, params(200.0, 0.0, 0.0));
  brittleBox(s, limitPassedAtStep(50)); // breaks at step 50, in hogging only
  ML_Tracklog::GetInstance()->ClearHistory();
  s.Calc_Ultimate_Strength();
  EXPECT_TRUE(logged(ML_MSG_ERROR, "Brittle corner broke"));
  EXPECT_TRUE(logged(ML_MSG_ERROR, "Ultimate Strength calculation stopped at iteration 50"));
  EXPECT_EQ(countLogged(ML_MSG_ERROR, "Ultimate Strength calculation stopped"), 1);
  // The failed step is still recorded at the previous axis; sagging runs on.
  const auto& map = s.Get_Results().myCurvatureMap;
  const auto hog = std::count_if(map.begin(), map.end(), [](const auto& kv) { return kv.first > 0.0; });
  const auto sag = std::count_if(map.begin(), map.end(), [](const auto& kv) { return kv.first < 0.0; });
  EXPECT_EQ(hog, 50);
  EXPECT_EQ(sag, 599);
  EXPECT_TRUE(logged(ML_MSG_INFO, "Calculation of Ultimate Strength completed"));
}

TEST_F(ULT_SectionTest, SecondRunKeepsTheFirstRecordsAndLogsEachRepetition)
{
  TrapScope traps;
  const double D = 200.0, t = 10.0;
  const double I = 2.0 * 100.0 * t * 100.0 * 100.0 + t * D * D * D / 12.0;
  ProbeSection s(KVB_Rules::Section_Net, params(D, I / 100.0, I / 100.0));
  s.Add_ULT_HardCorner(0.0, t, 100.0, R, E, nullptr, 1.0);
  addSide(s, 0.0, D, 10, t);
  s.Add_ULT_HardCorner(D, t, 100.0, R, E, nullptr, 1.0);
  s.Calc_Ultimate_Strength();
  const SM_Tech_SectionUltResults first = s.Get_Results();
  // Hard corners never lose strength: both directions run every step.
  EXPECT_EQ(first.myCurvatureMap.size(), 1u + 2u * 599u);
  EXPECT_FALSE(logged(ML_MSG_WARNING, "Calculation of Chi_F is impossible. Chi_F is set to maximum value"));
  ML_Tracklog::GetInstance()->ClearHistory();
  s.Calc_Ultimate_Strength();
  EXPECT_EQ(s.Get_Results().myCurvatureMap.size(), first.myCurvatureMap.size());
  EXPECT_EQ(s.Get_Results().myM_UH, first.myM_UH);
  // Every element repeats every one of its 1198 curvatures (the history
  // keeps only the latest thousand messages).
  EXPECT_GE(countLogged(ML_MSG_ERROR, "Insertion Failed at Chi = "), 990);

  s.Reset_Results();
  EXPECT_TRUE(s.Get_Results().myCurvatureMap.empty());
  EXPECT_EQ(s.Get_Results().myM_UH, -1e38);
  EXPECT_EQ(s.Get_Results().myM_US, 1e38);
  EXPECT_EQ(s.Get_Results().myCurv_UH, 0.0);
}

TEST_F(ULT_SectionTest, StiffenerCurvesGoToTheirStiffeners)
{
  TrapScope traps;
  SM_Tech_LongStiffResults results;
  SM_Tech_LongStiffener stiffener;
  stiffener.setResults(&results);
  ULT_Section s(KVB_Rules::Section_Net, params(400.0, 0.0, 0.0));
  s.Create_Section_Model_Test();
  const SM_Tech_Scantling fb(false, SM_Tech::scant_Flat, SM_Tech::bulb_None, 20.0, 2.5, 0.0, 0.0);
  s.Add_ULT_LongStiffener(fb, 246.0, 210000.0, 1000.0, 150.0, 2.5, 100.0, 246.0, 210000.0, &stiffener, 1.0);
  s.Add_ULT_LongStiffener(fb, 246.0, 210000.0, 1000.0, 250.0, 2.5, 100.0, 246.0, 210000.0, nullptr, 1.0);
  s.Calc_Ultimate_Strength();
  EXPECT_TRUE(results.UltResults().empty());
  s.Store_Results_In_Data_Model();
  const auto& curve = s.Get_Elements()[26]->Get_Results();
  ASSERT_EQ(results.UltResults().size(), curve.size());
  EXPECT_EQ(curve.size(), s.Get_Results().myCurvatureMap.size() - 1);
  auto stored = results.UltResults().begin();
  for (const auto& [chi, step] : curve) {
    EXPECT_EQ(stored->first, chi);
    EXPECT_EQ(stored->second.strain, step.strain);
    EXPECT_EQ(stored->second.epsilon, step.epsilon);
    EXPECT_EQ(stored->second.sigma, step.sigma);
    ++stored;
  }
}

// A longitudinal's element records its own curve and hands it over; an
// element of no longitudinal keeps none, its curve is found again from the
// section's steps. Twins of the same scantlings, one of each kind, must give
// the same whole curve, also when it is read under another rounding than the
// loop ran under.
TEST_F(ULT_SectionTest, ALongitudinalsCurveIsTheSameAsItsTwinWithoutOne)
{
  SM_Tech_LongStiffResults results;
  SM_Tech_LongStiffener stiffener;
  stiffener.setResults(&results);
  ULT_Section s(KVB_Rules::Section_Net, params(400.0, 0.0, 0.0));
  s.Create_Section_Model_Test();
  const SM_Tech_Scantling angle(false, SM_Tech::scant_Angle, SM_Tech::bulb_None, 30.0, 2.5, 18.75, 2.5);
  s.Add_ULT_LongStiffener(angle, 246.0, 210000.0, 1000.0, 392.4, 2.5, 600.0 / 7.0, 246.0, 210000.0, &stiffener, 1.0);
  s.Add_ULT_LongStiffener(angle, 246.0, 210000.0, 1000.0, 392.4, 2.5, 600.0 / 7.0, 246.0, 210000.0, nullptr, 1.0);
  {
    TrapScope traps;
    s.Calc_Ultimate_Strength();
    s.Store_Results_In_Data_Model();
  }
  const auto& twin = s.Get_Elements().back()->Get_Results();
  const auto& curve = results.UltResults();
  ASSERT_EQ(curve.size(), s.Get_Results().myCurvatureMap.size() - 1);
  ASSERT_EQ(twin.size(), curve.size());
  auto stored = curve.begin();
  int compressed = 0;
  for (const auto& [chi, step] : twin) {
    EXPECT_EQ(stored->first, chi);
    EXPECT_EQ(stored->second.strain, step.strain);
    EXPECT_EQ(stored->second.epsilon, step.epsilon);
    EXPECT_EQ(stored->second.sigma, step.sigma);
    compressed += step.sigma < -100.0;
    ++stored;
  }
  // The deck stiffener is loaded well into compression in sagging.
  EXPECT_GT(compressed, 100);
}

TEST_F(ULT_SectionTest, ASecondRunAfterTheHandOverLogsEachElementsRepetitions)
{
  TrapScope traps;
  SM_Tech_LongStiffResults results;
  SM_Tech_LongStiffener stiffener;
  stiffener.setResults(&results);
  ProbeSection s(KVB_Rules::Section_Net, params(200.0, 0.0, 0.0));
  addCornerBox(s, 200.0, 10);
  const SM_Tech_Scantling fb(false, SM_Tech::scant_Flat, SM_Tech::bulb_None, 20.0, 2.5, 0.0, 0.0);
  s.Add_ULT_LongStiffener(fb, R, E, 1000.0, 190.0, 2.5, 100.0, R, E, &stiffener, 1.0);
  s.Calc_Ultimate_Strength();
  s.Store_Results_In_Data_Model();
  const SM_Tech_LongStiffResults::UltMap first = results.UltResults();

  ML_Tracklog::GetInstance()->ClearHistory();
  s.Calc_Ultimate_Strength();
  s.Store_Results_In_Data_Model();
  // The last step (the deepest sagging) is repeated once by every element,
  // the longitudinal's included.
  const double last = s.Get_Results().myCurvatureMap.begin()->first;
  const std::string repeated = "Insertion Failed at Chi = " + ULT_Common::streamText(last);
  const auto history = log();
  EXPECT_EQ(std::count(history.begin(), history.end(), ML_Message{ML_MSG_ERROR, repeated}), std::ptrdiff_t(s.Get_Elements().size()));
  ASSERT_EQ(results.UltResults().size(), first.size());
  EXPECT_TRUE(std::equal(first.begin(), first.end(), results.UltResults().begin(), [](const auto& a, const auto& b) {
    return a.first == b.first && a.second.strain == b.second.strain && a.second.sigma == b.second.sigma;
  }));
}

TEST_F(ULT_SectionTest, AnElementThatCannotBeBuiltLeavesTheSectionAsItWas)
{
  ULT_Section s(KVB_Rules::Section_Net, params(400.0, 0.0, 0.0));
  s.Add_ULT_HardCorner(0.0, 10.0, 100.0, R, E, nullptr, 1.0);
  EXPECT_EQ(thrownText([&] { s.Add_ULT_TransvFramePlate(0.0, 1000.0, 0.0, 10.0, 100.0, R, E, nullptr, 1.0); }),
            "m_Spac <= 0. in ULT_TransvFramePlate::ULT_TransvFramePlate");
  const SM_Tech_Scantling fb(false, SM_Tech::scant_Flat, SM_Tech::bulb_None, 20.0, 2.5, 0.0, 0.0);
  EXPECT_EQ(thrownText([&] { s.Add_ULT_LongStiffener(fb, R, E, 1000.0, 0.0, 10.0, 100.0, R, 210000.0, nullptr, 1.0); }),
            "Error: The section contains elements with different Young moduli values");
  EXPECT_EQ(s.Get_Elements().size(), 1u);
}

// ---- box girders against their fully plastic moment -----------------------

// A box of breadth B and depth D. Its fully plastic moment, with the axis at
// mid-depth, is R (A_deck D/2 + A_bottom D/2) + 2 sides x R t_side (D/2)^2.
struct Box
{
  double B = 10000.0, D = 8000.0, t = 20.0;
  int sideStrips = 16;

  double sidesPlastic() const { return 2.0 * R * t * (D / 2.0) * (D / 2.0); }
  double sidesInertia() const { return 2.0 * t * D * D * D / 12.0; }
  void addSides(ULT_Section& s) const { addSide(s, 0.0, D, sideStrips, t), addSide(s, 0.0, D, sideStrips, t); }
  ULT_Section_Params paramsFor(double flangeArea) const
  {
    const double I = 2.0 * flangeArea * (D / 2.0) * (D / 2.0) + sidesInertia();
    return params(D, I / (D / 2.0), I / (D / 2.0));
  }
};

TEST_F(ULT_SectionTest, HardCornerBoxApproachesItsPlasticMomentFromBelow)
{
  TrapScope traps;
  const Box box;
  const int n = 10;
  ULT_Section s(KVB_Rules::Section_Net, box.paramsFor(box.B * box.t));
  for (int i = 0; i < n; ++i) {
    s.Add_ULT_HardCorner(box.D, box.t, box.B / n, R, E, nullptr, 1.0);
    s.Add_ULT_HardCorner(0.0, box.t, box.B / n, R, E, nullptr, 1.0);
  }
  box.addSides(s);
  s.Calc_Ultimate_Strength();
  // R t D (B + D/2), in kN.m.
  const double M_p = R * box.t * box.D * (box.B + box.D / 2.0) * 1e-6;
  ASSERT_DOUBLE_EQ(M_p, (R * box.B * box.t * box.D + box.sidesPlastic()) * 1e-6);
  const auto& r = s.Get_Results();
  EXPECT_LE(r.myM_UH, M_p * (1.0 + 1e-12));
  EXPECT_LE(-r.myM_US, M_p * (1.0 + 1e-12));
  EXPECT_GT(r.myM_UH, 0.99 * M_p);
  EXPECT_GT(-r.myM_US, 0.99 * M_p);
}

// Deck and bottom of n stiffened panels (flat bar on plating), sides of hard
// corners; the ratio of the ultimate to the plastic moment in hogging and
// sagging.
std::pair<double, double> stiffenedBoxRatios(double t_p, double span)
{
  const Box box;
  const int n = 20;
  const double b_p = box.B / n;
  const SM_Tech_Scantling fb(false, SM_Tech::scant_Flat, SM_Tech::bulb_None, 150.0, 20.0, 0.0, 0.0);
  const double A = fb.getArea() + b_p * t_p;
  ULT_Section s(KVB_Rules::Section_Net, box.paramsFor(n * A));
  for (int i = 0; i < n; ++i) {
    s.Add_ULT_LongStiffener(fb, R, E, span, box.D, t_p, b_p, R, E, nullptr, 1.0);
    s.Add_ULT_LongStiffener(fb, R, E, span, 0.0, t_p, b_p, R, E, nullptr, 1.0);
  }
  box.addSides(s);
  s.Calc_Ultimate_Strength();
  const double M_p = (2.0 * R * n * A * box.D / 2.0 + box.sidesPlastic()) * 1e-6;
  return {s.Get_Results().myM_UH / M_p, -s.Get_Results().myM_US / M_p};
}

TEST_F(ULT_SectionTest, StiffenedBoxReachesNearlyItsPlasticMomentWithStockyPlating)
{
  TrapScope traps;
  // b/t = 20 and a short span: the compressed flange nearly yields.
  const auto [hogStocky, sagStocky] = stiffenedBoxRatios(25.0, 500.0);
  EXPECT_LE(hogStocky, 1.0 + 1e-12);
  EXPECT_LE(sagStocky, 1.0 + 1e-12);
  EXPECT_GT(hogStocky, 0.98);
  EXPECT_GT(sagStocky, 0.98);
  EXPECT_NEAR(hogStocky, sagStocky, 1e-6);
  // b/t = 100 and a long span: the compressed flange buckles well before.
  const auto [hogSlender, sagSlender] = stiffenedBoxRatios(5.0, 4000.0);
  EXPECT_LT(hogSlender, hogStocky - 0.1);
  EXPECT_LT(sagSlender, sagStocky - 0.1);
  EXPECT_GT(hogSlender, 0.0);
}
} // namespace
