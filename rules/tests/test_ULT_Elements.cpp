// The common part of the ultimate-strength elements (input checks, strain,
// force, per-curvature records) and the two simple kinds: the elasto-plastic
// hard corner and the transversely framed plate.

#include "ML_Tracklog.h"
#include "SM_Tech_LongStiffResults.h"
#include "SM_Tech_LongStiffener.h"
#include "SM_Tech_TransvStiffener.h"
#include "TestHelpers.h"
#include "TrapScope.h"
#include "ULT_HardCorner.h"
#include "ULT_TransvFramePlate.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace
{
class ULT_ElementLog : public ::testing::Test
{
protected:
  void SetUp() override { ML_Tracklog::ReleaseInstance(); }
  void TearDown() override { ML_Tracklog::ReleaseInstance(); }
  static std::vector<ML_Message> log() { return ML_Tracklog::GetInstance()->History(); }
};

struct BadInput
{
  double t_p, b_p, R_eH_p, E_p, efficiency;
  const char* text;
};

TEST(ULT_HardCorner, RefusesInvalidInputInOrder)
{
  const BadInput cases[] = {
      {-1.0, -1.0, 0.0, 0.0, -1.0, "t_p    < 0. in ULT_Element::ULT_Element"},
      {10.0, -1.0, 0.0, 0.0, -1.0, "b_p    < 0. in ULT_Element::ULT_Element"},
      {10.0, 500.0, 0.0, 0.0, -1.0, "R_eH_p <= 0. in ULT_Element::ULT_Element"},
      {10.0, 500.0, 235.0, 0.0, -1.0, "E_p    <= 0. in ULT_Element::ULT_Element"},
      {10.0, 500.0, 235.0, 206000.0, -0.01, "Bending Efficiency < 0. in ULT_Element::ULT_Element"},
      {10.0, 500.0, 235.0, 206000.0, 1.001, "Bending Efficiency > 1. in ULT_Element::ULT_Element"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(thrownText([&] { ULT_HardCorner e(100.0, c.t_p, c.b_p, c.R_eH_p, c.E_p, nullptr, c.efficiency); }), c.text) << c.text;
  // Zero thickness and breadth are accepted, and so is an efficiency a hair
  // above 1 (a percentage divided by 100).
  EXPECT_EQ(thrownText([] { ULT_HardCorner e(100.0, 0.0, 0.0, 235.0, 206000.0, nullptr, 1.00000000005); }), "");
  EXPECT_EQ(thrownText([] { ULT_TransvFramePlate e(800.0, 4000.0, 100.0, -1.0, 500.0, 235.0, 206000.0, nullptr, 1.0); }),
            "t_p    < 0. in ULT_Element::ULT_Element");
}

TEST(ULT_HardCorner, AreaModulusAndYieldFixedAtConstruction)
{
  ULT_HardCorner e(1200.0, 12.0, 500.0, 315.0, 206000.0, nullptr, 0.8);
  EXPECT_DOUBLE_EQ(e.Calc_Area_Total(), 0.8 * 500.0 * 12.0);
  EXPECT_EQ(e.Calc_E(), 206000.0);
  EXPECT_EQ(e.Calc_R_eH(), 315.0);
  e.Set_R_eH_p(0.0);
  e.Set_t_p(40.0);
  e.Set_E_p(1.0);
  EXPECT_EQ(e.Calc_R_eH(), 315.0);
  EXPECT_DOUBLE_EQ(e.Calc_Area_Total(), 0.8 * 500.0 * 12.0);
  EXPECT_DOUBLE_EQ(e.Calc_epsilon(315.0 / 206000.0), 1.0);
  e.Set_z(50.0);
  EXPECT_EQ(e.Get_z(), 50.0);
}

TEST(ULT_HardCorner, ElastoPlasticInCompressionAndTension)
{
  TrapScope traps;
  const double R = 235.0;
  ULT_HardCorner e(0.0, 10.0, 100.0, R, 206000.0, nullptr, 1.0);
  const struct
  {
    double epsilon, sigma;
  } cases[] = {{-3.0, -R}, {-1.0, -R}, {-0.4, -0.4 * R}, {0.0, 0.0}, {0.5, 0.5 * R}, {1.0, R}, {7.0, R}};
  for (const auto& c : cases) {
    EXPECT_DOUBLE_EQ(e.Calc_sigma_Critical(c.epsilon), c.sigma) << c.epsilon;
    EXPECT_DOUBLE_EQ(e.Calc_sigma_ElastoPlastic(c.epsilon), c.sigma) << c.epsilon;
  }
}

TEST(ULT_HardCorner, AxialForceFollowsTheCurvature)
{
  TrapScope traps;
  const double R = 235.0, E = 206000.0, A = 10.0 * 100.0;
  ULT_HardCorner e(1000.0, 10.0, 100.0, R, E, nullptr, 1.0);
  const double chiYield = R / E / 500.0; // yields 500 mm from the axis
  // Hogging: above the axis in tension; sagging: in compression.
  EXPECT_NEAR(e.Calc_Axial_Force(500.0, 0.5 * chiYield), 0.5 * R * A, 1e-9);
  EXPECT_NEAR(e.Calc_Axial_Force(500.0, -0.5 * chiYield), -0.5 * R * A, 1e-9);
  EXPECT_NEAR(e.Calc_Axial_Force(1500.0, 0.5 * chiYield), -0.5 * R * A, 1e-9);
  EXPECT_DOUBLE_EQ(e.Calc_Axial_Force(500.0, 4.0 * chiYield), R * A);
}

TEST(ULT_HardCorner, HasNoSlenderness)
{
  struct Probe : ULT_HardCorner
  {
    using ULT_HardCorner::ULT_HardCorner;
    using ULT_HardCorner::Calc_beta_E;
  } e(0.0, 10.0, 100.0, 235.0, 206000.0, nullptr, 1.0);
  EXPECT_EQ(thrownText([&] { e.Calc_beta_E(-0.5); }), "Alarm: Calc_beta_E not to be implemented (and called) for ULT_HardCorner");
}

TEST_F(ULT_ElementLog, StoresEachCurvatureOnceAndLogsRepetitions)
{
  const double R = 235.0, E = 206000.0;
  ULT_HardCorner e(1000.0, 10.0, 100.0, R, E, nullptr, 1.0);
  const double chi = 2e-6;
  e.Store_Results(500.0, chi);
  e.Store_Results(400.0, chi);
  e.Store_Results(300.0, chi);
  ASSERT_EQ(e.Get_Results().size(), 1u);
  const auto& [key, step] = *e.Get_Results().begin();
  EXPECT_DOUBLE_EQ(key, 1000.0 * chi);
  EXPECT_DOUBLE_EQ(step.strain, 500.0 * chi); // the first entry stays
  EXPECT_DOUBLE_EQ(step.epsilon, 500.0 * chi * E / R);
  EXPECT_DOUBLE_EQ(step.sigma, 500.0 * chi * E);
  const ML_Message repeated{ML_MSG_ERROR, "Insertion Failed at Chi = 0.002"};
  EXPECT_EQ(log(), (std::vector<ML_Message>{repeated, repeated}));
}

TEST_F(ULT_ElementLog, CopiesItsCurveIntoItsLongitudinalOnly)
{
  SM_Tech_LongStiffResults results;
  results.UltResults()[9.0] = {1.0, 2.0, 3.0}; // an earlier run's entry goes
  SM_Tech_LongStiffener stiffener;
  stiffener.setResults(&results);
  ULT_HardCorner onStiffener(1000.0, 10.0, 100.0, 235.0, 206000.0, &stiffener, 1.0);
  onStiffener.Store_Results(500.0, 1e-6);
  onStiffener.Store_Results(500.0, -1e-6);
  onStiffener.Store_Results_In_Data_Model();
  ASSERT_EQ(results.UltResults().size(), 2u);
  EXPECT_EQ(results.UltResults().begin()->first, -1e-3);
  EXPECT_DOUBLE_EQ(results.UltResults().rbegin()->second.strain, 500e-6);

  // Nothing for another kind of object or none.
  SM_Tech_TransvStiffener transverse;
  ULT_HardCorner onTransverse(1000.0, 10.0, 100.0, 235.0, 206000.0, &transverse, 1.0);
  onTransverse.Store_Results(500.0, 1e-6);
  EXPECT_NO_THROW(onTransverse.Store_Results_In_Data_Model());
  ULT_HardCorner onNothing(1000.0, 10.0, 100.0, 235.0, 206000.0, nullptr, 1.0);
  onNothing.Store_Results(500.0, 1e-6);
  EXPECT_NO_THROW(onNothing.Store_Results_In_Data_Model());
  EXPECT_TRUE(log().empty());
}

TEST_F(ULT_ElementLog, AfterTheHandOverItsCurveIsThatOfItsLongitudinal)
{
  SM_Tech_LongStiffResults results;
  SM_Tech_LongStiffener stiffener;
  stiffener.setResults(&results);
  ULT_HardCorner e(1000.0, 10.0, 100.0, 235.0, 206000.0, &stiffener, 1.0);
  e.Store_Results(500.0, 1e-6);
  e.Store_Results_In_Data_Model();
  ASSERT_EQ(e.Get_Results().size(), 1u);
  EXPECT_DOUBLE_EQ(e.Get_Results().at(1e-3).strain, 500e-6);

  // A curvature handed over is still a repetition: logged, the first kept.
  e.Store_Results(400.0, 1e-6);
  EXPECT_EQ(log(), (std::vector<ML_Message>{{ML_MSG_ERROR, "Insertion Failed at Chi = 0.001"}}));
  // A new one joins the curve; the next hand-over adds it to what the
  // longitudinal holds, in order.
  e.Store_Results(500.0, -1e-6);
  ASSERT_EQ(e.Get_Results().size(), 2u);
  EXPECT_EQ(results.UltResults().size(), 1u);
  e.Store_Results_In_Data_Model();
  ASSERT_EQ(results.UltResults().size(), 2u);
  EXPECT_EQ(results.UltResults().begin()->first, -1e-3);
  EXPECT_DOUBLE_EQ(results.UltResults().at(-1e-3).strain, -500e-6);
  EXPECT_DOUBLE_EQ(results.UltResults().at(1e-3).strain, 500e-6);
  EXPECT_EQ(e.Get_Results().size(), 2u);
}

// ---- transversely framed plating ----------------------------------------

TEST(ULT_TransvFramePlate, RefusesZeroSpacingOrBreadth)
{
  EXPECT_EQ(thrownText([] { ULT_TransvFramePlate e(0.0, 4000.0, 0.0, 12.0, 500.0, 235.0, 206000.0, nullptr, 1.0); }),
            "m_Spac <= 0. in ULT_TransvFramePlate::ULT_TransvFramePlate");
  EXPECT_EQ(thrownText([] { ULT_TransvFramePlate e(800.0, 0.0, 0.0, 12.0, 500.0, 235.0, 206000.0, nullptr, 1.0); }),
            "m_Span <= 0. in ULT_TransvFramePlate::ULT_TransvFramePlate");
  ULT_TransvFramePlate e(800.0, 4000.0, 0.0, 12.0, 500.0, 235.0, 206000.0, nullptr, 0.5);
  EXPECT_DOUBLE_EQ(e.Calc_Area_Total(), 0.5 * 500.0 * 12.0);
  EXPECT_EQ(e.Get_Spacing(), 800.0);
  EXPECT_EQ(e.Get_Span(), 4000.0);
}

// sigma' of the collapse formula, written out for the test.
double collapseOfFramedPlate(double epsilon, double R, double E, double s, double l, double t)
{
  const double phi = std::max(-1.0, std::min(1.0, epsilon));
  const double beta = std::sqrt(std::fabs(epsilon) * R / E) * s / t;
  const double r = s / l;
  return phi * R * (r * (2.25 / beta - 1.25 / (beta * beta)) + 0.1 * (1.0 - r) * std::pow(1.0 + 1.0 / (beta * beta), 2));
}

TEST(ULT_TransvFramePlate, CollapseStressIsTheLessCompressiveOfYieldAndBuckling)
{
  TrapScope traps;
  const double R = 235.0, E = 206000.0, s = 800.0, l = 4000.0;
  struct Case
  {
    double t, epsilon;
    bool buckles; // false: yield governs
  };
  // Slender plate (s/t = 80) buckles well before yield; a stocky one
  // (s/t = 10) yields first; a tiny strain is elastic.
  const Case cases[] = {{10.0, -1.0, true}, {10.0, -2.5, true}, {10.0, -0.6, true}, {80.0, -1.0, false}, {10.0, -1e-4, false}};
  for (const auto& c : cases) {
    ULT_TransvFramePlate e(s, l, 0.0, c.t, 500.0, R, E, nullptr, 1.0);
    const double yield = std::max(-1.0, c.epsilon) * R;
    const double buckling = collapseOfFramedPlate(c.epsilon, R, E, s, l, c.t);
    const double sigma = e.Calc_sigma_Critical(c.epsilon);
    EXPECT_DOUBLE_EQ(e.Calc_sigma_CR5(c.epsilon), sigma);
    if (c.buckles) {
      EXPECT_DOUBLE_EQ(sigma, buckling) << c.t << " " << c.epsilon;
      EXPECT_GT(sigma, yield);
    } else {
      EXPECT_DOUBLE_EQ(sigma, yield) << c.t << " " << c.epsilon;
    }
    EXPECT_LT(sigma, 0.0);
  }
  // Very slender plating keeps about a tenth of (1 - s/l) of the yield stress.
  ULT_TransvFramePlate thin(s, l, 0.0, 0.5, 500.0, R, E, nullptr, 1.0);
  EXPECT_NEAR(thin.Calc_sigma_Critical(-1.0), -R * 0.1 * (1.0 - s / l), 0.02 * R);
  // Tension is elasto-plastic.
  ULT_TransvFramePlate e(s, l, 0.0, 10.0, 500.0, R, E, nullptr, 1.0);
  EXPECT_DOUBLE_EQ(e.Calc_sigma_Critical(0.3), 0.3 * R);
  EXPECT_DOUBLE_EQ(e.Calc_sigma_Critical(2.0), R);
}

TEST(ULT_TransvFramePlate, FailuresOfTheCollapseStress)
{
  ULT_TransvFramePlate square(800.0, 800.0, 0.0, 10.0, 500.0, 235.0, 206000.0, nullptr, 1.0);
  EXPECT_EQ(thrownText([&] { square.Calc_sigma_CR5(-0.5); }), "Alarm: s / l found > 1. in ULT_TransvFramePlate::Calc_sigma_CR5");
  ULT_TransvFramePlate e(800.0, 4000.0, 0.0, 10.0, 500.0, 235.0, 206000.0, nullptr, 1.0);
  EXPECT_EQ(thrownText([&] { e.Calc_sigma_CR5(0.1); }), "Calc_sigma_CR5 should not be called for tensile strains");
  // At -0.0 the slenderness is 0: no collapse stress, and zero stress is not
  // accepted as a compressive one.
  EXPECT_EQ(thrownText([&] { e.Calc_sigma_CR5(-0.0); }), "beta_E found <= 0. in ULT_TransvFramePlate::Calc_sigma_CR5");
  EXPECT_EQ(thrownText([&] { e.Calc_sigma_Critical(std::numeric_limits<double>::quiet_NaN()); }),
            "Alarm: Critical Error in ULT_TransvFramePlate::Calc_sigma_Critical");
  e.Set_Span(0.0);
  EXPECT_EQ(thrownText([&] { e.Calc_sigma_CR5(-0.5); }), "l found <= 0. in ULT_TransvFramePlate::Calc_sigma_CR5");
}

// The aspect ratio the plate keeps follows its setters: evaluated before a
// setter, the plate gives after it exactly what one set before any
// evaluation gives, a square panel included.
TEST(ULT_TransvFramePlate, EvaluationsAfterASetterAreThoseOfAPlateSetBeforeAnyEvaluation)
{
  TrapScope traps;
  struct Case
  {
    const char* name;
    void (*set)(ULT_TransvFramePlate&);
  };
  const Case cases[] = {
      {"breadth", [](ULT_TransvFramePlate& e) { e.Set_Span(2500.0); }},
      {"spacing", [](ULT_TransvFramePlate& e) { e.Set_Spacing(650.0); }},
      {"spacing to a square panel", [](ULT_TransvFramePlate& e) { e.Set_Spacing(4000.0); }},
      {"breadth to none", [](ULT_TransvFramePlate& e) { e.Set_Span(0.0); }},
  };
  auto stresses = [](const ULT_TransvFramePlate& e) {
    std::vector<std::string> out;
    for (double eps : {-0.05, -0.4, -1.0, -2.2})
      out.push_back(outcomeText([&] { return e.Calc_sigma_Critical(eps); }));
    return out;
  };
  for (const Case& c : cases) {
    ULT_TransvFramePlate evaluated(800.0, 4000.0, 0.0, 10.0, 500.0, 235.0, 206000.0, nullptr, 1.0);
    ULT_TransvFramePlate setFirst(800.0, 4000.0, 0.0, 10.0, 500.0, 235.0, 206000.0, nullptr, 1.0);
    const std::vector<std::string> before = stresses(evaluated);
    c.set(evaluated);
    c.set(setFirst);
    const std::vector<std::string> after = stresses(evaluated);
    EXPECT_EQ(after, stresses(setFirst)) << c.name;
    EXPECT_NE(after, before) << c.name;
  }
}

TEST(ULT_TransvFramePlate, PlatingWithoutThicknessGivesAClearText)
{
  TrapScope traps;
  ULT_TransvFramePlate e(800.0, 4000.0, 0.0, 0.0, 500.0, 235.0, 206000.0, nullptr, 1.0);
  EXPECT_EQ(thrownText([&] { e.Calc_sigma_Critical(-0.5); }), "t_p found <= 0. in ULT_TransvFramePlate::Calc_beta_E");
}
} // namespace
