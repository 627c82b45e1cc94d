// Elements whose own collapse curve cannot be evaluated: the shapes of
// framed plating the collapse formula does not take, the plate element
// without stiffener that stands in for them, and a section that computes
// every element with the curve that applies to it and names the stand-ins
// in one warning.

#include "ML_Tracklog.h"
#include "TestHelpers.h"
#include "TrapScope.h"
#include "ULT_HardCorner.h"
#include "ULT_Section.h"
#include "ULT_TransvFramePlate.h"
#include "ULT_UnstiffenedPlate.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace
{
using TestSteel::E;
constexpr double R_p = 235.0; // a mild steel

// Relative strains from near the neutral axis to far beyond the collapse, in
// compression, finer than the trial strains of Check_Curve.
std::vector<double> compressiveSweep()
{
  std::vector<double> strains;
  for (double e = 1e-5; e <= 20.0; e *= 1.01)
    strains.push_back(-e);
  return strains;
}

// The text of the first strain of the sweep the element's curve fails at,
// "" when it fails at none.
std::string firstFailure(const ULT_Element& element)
{
  for (double epsilon : compressiveSweep()) {
    try {
      element.Calc_sigma_Critical(epsilon);
    } catch (const TextException& failure) {
      return failure.what();
    }
  }
  return "";
}

// The bracket of the framed-plate formula at x = 1 / beta.
double bracket(double r, double x)
{
  return r * (2.25 * x - 1.25 * x * x) + 0.1 * (1.0 - r) * (1.0 + x * x) * (1.0 + x * x);
}

// Its least value over x > 0, by a fine search.
double leastBracket(double r)
{
  double least = 1e300;
  for (double x = 1e-3; x < 1e3; x *= 1.0005)
    least = std::min(least, bracket(r, x));
  return least;
}
} // namespace

TEST(ULT_TransvFramePlateShape, TakesAnAspectWhileItsBracketStaysPositive)
{
  for (double r : {0.05, 0.3, 0.455, 0.6, 0.68, 0.689, 0.6895, 0.7, 0.8, 0.891, 0.911, 0.99}) {
    const double least = leastBracket(r);
    // Within the search's own resolution of the threshold.
    if (std::fabs(least) > 1e-6) {
      EXPECT_EQ(ULT_TransvFramePlate::Takes_Aspect(r), least > 0.0) << "s / l = " << r << ", least bracket " << least;
    }
  }
  EXPECT_NEAR(ULT_TransvFramePlate::Largest_Aspect(), 0.68942, 1e-5);
  EXPECT_GT(leastBracket(ULT_TransvFramePlate::Largest_Aspect() - 1e-6), 0.0);
  EXPECT_LT(leastBracket(ULT_TransvFramePlate::Largest_Aspect() + 1e-6), 0.0);
  for (double r : {0.0, -0.5, 1.0, 1.5, std::nan("")})
    EXPECT_FALSE(ULT_TransvFramePlate::Takes_Aspect(r)) << r;
}

// Every shape of framed plating that stopped the calculation, through the
// element's curve: the formula fails somewhere in compression, Check_Curve
// says why before any strain is tried, and the stand-in the element gives
// (its mode named) has a compressive stress at every strain, never beyond
// the yield stress. Shapes the formula takes pass unchanged.
TEST(ULT_TransvFramePlateShape, ShapesTheFormulaDoesNotTakeStandInWithTheCurveThatApplies)
{
  const struct
  {
    const char* what;
    double s, l, t;
    const char* failure;  // of the formula in the sweep, "" none
    const char* why;      // of Check_Curve, "" none
    const char* assumed;  // the stand-in's mode
    bool plate;           // a plate element (else a hard corner)
  } shapes[] = {
      {"unstiffened 2.8 m double-bottom girder between floors 2.55 m apart", 2550.0, 2800.0, 15.0, "Alarm: tensile stress in Calc_sigma_CR5",
       "the collapse formula of transversely framed plating turns tensile at small strains for s / l = 2550 / 2800 = 0.911 (it holds "
       "for s / l below 0.689)",
       "a plate element without stiffener, 2800 mm broad between its longitudinal supports", true},
      {"hopper plating of the converted old section", 2520.0, 2828.0, 12.0, "Alarm: tensile stress in Calc_sigma_CR5",
       "the collapse formula of transversely framed plating turns tensile at small strains for s / l = 2520 / 2828 = 0.891 (it holds "
       "for s / l below 0.689)",
       "a plate element without stiffener, 2828 mm broad between its longitudinal supports", true},
      {"a panel just beyond the formula's reach", 700.0, 1000.0, 10.0, "Alarm: tensile stress in Calc_sigma_CR5",
       "the collapse formula of transversely framed plating turns tensile at small strains for s / l = 700 / 1000 = 0.700 (it holds "
       "for s / l below 0.689)",
       "a plate element without stiffener, 1000 mm broad between its longitudinal supports", true},
      {"a square panel", 800.0, 800.0, 10.0, "Alarm: s / l found > 1. in ULT_TransvFramePlate::Calc_sigma_CR5",
       "its frames are no closer than its longitudinal supports (s / l = 800 / 800 = 1.000)",
       "a plate element without stiffener, 800 mm broad between its longitudinal supports", true},
      {"plating corroded to nothing", 800.0, 4000.0, 0.0, "t_p found <= 0. in ULT_TransvFramePlate::Calc_beta_E", "the plating has no net thickness",
       "a hard corner (elastic-perfectly plastic, no buckling)", false},
      {"floors at half the girder spacing", 1275.0, 2800.0, 15.0, "", "", "", true},
      {"a wide panel", 800.0, 4000.0, 10.0, "", "", "", true},
  };
  TrapScope traps;
  for (const auto& shape : shapes) {
    SCOPED_TRACE(shape.what);
    const ULT_TransvFramePlate plate(shape.s, shape.l, 1000.0, shape.t, 100.0, R_p, E, nullptr, 0.9);
    EXPECT_EQ(firstFailure(plate), shape.failure);
    EXPECT_EQ(thrownText([&] { plate.Check_Curve(); }), shape.why);
    if (*shape.why == '\0')
      continue;

    std::string assumed;
    const std::unique_ptr<ULT_Element> standIn = plate.Substitute(assumed);
    ASSERT_NE(standIn, nullptr);
    EXPECT_EQ(assumed, shape.assumed);
    EXPECT_EQ(dynamic_cast<const ULT_UnstiffenedPlate*>(standIn.get()) != nullptr, shape.plate);
    EXPECT_EQ(dynamic_cast<const ULT_HardCorner*>(standIn.get()) != nullptr, !shape.plate);
    EXPECT_NO_THROW(standIn->Check_Curve());
    EXPECT_EQ(standIn->Get_z(), plate.Get_z());
    EXPECT_EQ(standIn->Calc_Area_Total(), plate.Calc_Area_Total());
    for (double epsilon : compressiveSweep()) {
      const double sigma = standIn->Calc_sigma_Critical(epsilon);
      EXPECT_LT(sigma, 0.0) << epsilon;
      EXPECT_GE(sigma, -R_p) << epsilon;
      EXPECT_GE(sigma, std::max(-1.0, epsilon) * R_p) << epsilon;
    }
    EXPECT_EQ(standIn->Calc_sigma_Critical(0.5), 0.5 * R_p);
  }
}

TEST(ULT_UnstiffenedPlate, YieldWhileStockyThenTheEffectiveShareOfItsBreadth)
{
  // 2800 mm broad, 14 mm thick: beta = 200 sqrt(|eps| R / E); phi = eps
  // clamped to [-1, 1].
  const ULT_UnstiffenedPlate plate(2800.0, 500.0, 14.0, 100.0, R_p, E, nullptr, 1.0);
  const auto strainAt = [](double beta) { return -(beta / 200.0) * (beta / 200.0) * E / R_p; };
  const auto phi = [](double epsilon) { return std::max(-1.0, std::min(1.0, epsilon)); };
  const struct
  {
    double epsilon, share;
  } cases[] = {
      {0.0, 1.0},
      {0.3, 1.0},
      {2.0, 1.0},
      {strainAt(0.5), 1.0},
      {strainAt(1.25), 1.0},
      {strainAt(2.5), 2.25 / 2.5 - 1.25 / 6.25},
      {strainAt(5.0), 2.25 / 5.0 - 1.25 / 25.0},
      {strainAt(10.0), 2.25 / 10.0 - 1.25 / 100.0},
  };
  for (const auto& c : cases)
    EXPECT_NEAR(plate.Calc_sigma_Critical(c.epsilon), phi(c.epsilon) * R_p * c.share, 1e-9 * R_p) << c.epsilon;
  // beta 10 lies beyond the yield strain: the share of the yield stress.
  EXPECT_LT(strainAt(10.0), -1.0);
  EXPECT_EQ(plate.Get_Breadth(), 2800.0);
  EXPECT_EQ(plate.Calc_Area_Total(), 1400.0);
  EXPECT_EQ(thrownText([] { ULT_UnstiffenedPlate(0.0, 0.0, 14.0, 100.0, R_p, E, nullptr, 1.0); }),
            "Breadth <= 0. in ULT_UnstiffenedPlate::ULT_UnstiffenedPlate");
  EXPECT_EQ(thrownText([] { ULT_UnstiffenedPlate(2800.0, 0.0, 0.0, 100.0, R_p, E, nullptr, 1.0); }),
            "t_p <= 0. in ULT_UnstiffenedPlate::ULT_UnstiffenedPlate");
  EXPECT_EQ(thrownText([&] { plate.Calc_sigma_Critical(std::nan("")); }),
            "Alarm: Critical Error in ULT_UnstiffenedPlate::Calc_sigma_Critical");
}

namespace
{
class ULT_SectionStandIns : public ::testing::Test
{
protected:
  void SetUp() override { ML_Tracklog::ReleaseInstance(); }
  void TearDown() override { ML_Tracklog::ReleaseInstance(); }
  static int warningsStartingWith(const std::string& prefix)
  {
    int n = 0;
    for (const ML_Message& m : ML_Tracklog::GetInstance()->History())
      n += m.type == ML_MSG_WARNING && m.text.rfind(prefix, 0) == 0;
    return n;
  }

  static ULT_Section_Params params()
  {
    ULT_Section_Params p;
    p.D_mould = 4000.0;
    p.R_eH_Deck = p.R_eH_Bottom = R_p;
    p.E_Deck = p.E_Bottom = E;
    return p;
  }

  // A box girder 4 m deep: bottom and deck of hard corners, and a side whose
  // lower 2.8 m is framed plating, made by `side` piece by piece.
  template <class Side> static void box(ULT_Section& s, Side side)
  {
    s.Add_ULT_HardCorner(0.0, 20.0, 4000.0, R_p, E, nullptr, 1.0);
    s.Add_ULT_HardCorner(4000.0, 20.0, 4000.0, R_p, E, nullptr, 1.0);
    for (int k = 0; k < 28; ++k)
      side(s, 50.0 + 100.0 * k);
    for (int k = 28; k < 40; ++k)
      s.Add_ULT_HardCorner(50.0 + 100.0 * k, 15.0, 100.0, R_p, E, nullptr, 1.0);
  }
};

// An element whose curve fails and whose stand-in cannot be made either.
struct Hopeless : ULT_HardCorner
{
  using ULT_HardCorner::ULT_HardCorner;
  void Check_Curve() const override { throw TextException("no curve at all"); }
  std::unique_ptr<ULT_Element> Substitute(std::string&) const override { throw TextException("nothing either"); }
};
} // namespace

// The girder's framed plating between floors 2.55 m apart: the calculation
// runs to its end, with the same moments as a box whose side is plate
// elements without stiffener from the start, and one warning names the
// pieces, where they lie and what was assumed.
TEST_F(ULT_SectionStandIns, AGirderOfFramedPlatingIsComputedAsPlateElementsAndNamedOnce)
{
  TrapScope traps;
  ULT_Section framed(KVB_Rules::Section_Net, params());
  // Each piece placed along panel 7 as the builder places it.
  box(framed, [](ULT_Section& s, double z) {
    s.Add_ULT_TransvFramePlate(2550.0, 2800.0, z, 15.0, 100.0, R_p, E, nullptr, 1.0);
    s.Set_Place(s.Get_Elements().size() - 1, ULT_Section::Place{7, (z - 50.0) / 1000.0, (z + 50.0) / 1000.0, "framed plating"});
  });
  ULT_Section plated(KVB_Rules::Section_Net, params());
  box(plated, [](ULT_Section& s, double z) { s.Append(std::make_unique<ULT_UnstiffenedPlate>(2800.0, z, 15.0, 100.0, R_p, E, nullptr, 1.0)); });

  framed.Calc_Ultimate_Strength();
  const std::string text = framed.Substitutions_Text();
  ML_Tracklog::ReleaseInstance();
  plated.Calc_Ultimate_Strength();
  EXPECT_EQ(warningsStartingWith("Ultimate strength:"), 0);

  EXPECT_EQ(framed.Get_Results().myM_UH, plated.Get_Results().myM_UH);
  EXPECT_EQ(framed.Get_Results().myM_US, plated.Get_Results().myM_US);
  EXPECT_GT(framed.Get_Results().myM_UH, 0.0);
  EXPECT_LT(framed.Get_Results().myM_US, 0.0);
  ASSERT_EQ(framed.Get_Substitutions().size(), 28u);
  for (std::size_t k = 0; k < 28; ++k) {
    EXPECT_EQ(framed.Get_Substitutions()[k].first, 2 + k);
    EXPECT_NE(dynamic_cast<const ULT_UnstiffenedPlate*>(framed.Get_Elements()[2 + k]), nullptr);
  }
  // The places the builder gives run on along the panel: one group.
  EXPECT_EQ(text, "Ultimate strength: the collapse curve of 28 elements cannot be evaluated; each is computed with the curve that "
                  "applies to it, the other elements and checks as usual. Framed plating of panel 7 (s = 0.000 to 2.800 m, z = 0.050 "
                  "to 2.750 m, 28 pieces): the collapse formula of transversely framed plating turns tensile at small strains for "
                  "s / l = 2550 / 2800 = 0.911 (it holds for s / l below 0.689); each taken as a plate element without stiffener, "
                  "2800 mm broad between its longitudinal supports.");
}

TEST_F(ULT_SectionStandIns, TheWarningIsPostedOnceARunAndAnElementWithoutStandInIsLeftOut)
{
  TrapScope traps;
  ULT_Section s(KVB_Rules::Section_Net, params());
  box(s, [](ULT_Section& section, double z) { section.Add_ULT_TransvFramePlate(2550.0, 2800.0, z, 15.0, 100.0, R_p, E, nullptr, 1.0); });
  s.Append(std::make_unique<Hopeless>(1000.0, 15.0, 100.0, R_p, E, nullptr, 1.0));
  const std::size_t before = s.Get_Elements().size();
  s.Calc_Ultimate_Strength();
  EXPECT_EQ(warningsStartingWith("Ultimate strength: the collapse curve of 29 elements"), 1);
  EXPECT_EQ(s.Get_Elements().size(), before - 1);
  const ULT_Section::Substitution& last = s.Get_Substitutions().back();
  EXPECT_EQ(last.count, 0u);
  EXPECT_EQ(last.cause, "no curve at all");
  const std::string text = s.Substitutions_Text();
  EXPECT_NE(text.find(" Element at z = 1.000 m: no curve at all; left out, it carries nothing."), std::string::npos) << text;
  EXPECT_TRUE(std::isfinite(s.Get_Results().myM_UH));
}
