// Ergon 2000 beside the rules application's ultimate-strength section on the
// same box: the hogging and sagging capacities agree within the difference
// of the two element models.

#include "ErgonSections.h"
#include "KVB_Rules.h"
#include "TrapScope.h"
#include "ULT_Section.h"

#include <gtest/gtest.h>

namespace {
using namespace ErgonTest;

// The rules application's test box (600 x 400, plating 2.5, spans 1000):
// six angles 30 x 2.5 / 18.75 x 2.5 on deck and bottom at 600/7, three
// flat bars 20 x 2.5 on each side at 100, 200 and 300, hard corners at the
// four edges. The same split here: each longitudinal a stiffener element on
// a plate strip of its spacing centred on it (the strip linked to it on both
// edges, as a plate between two such longitudinals), and the corners plate
// strips without stiffeners, which keep to the plate mode.
TY_UltSection ergonBox()
{
  const double R = 246.0, E = 210000.0, t = 2.5, span = 1000.0;
  TY_UltSection s;
  setSteel(s, 1, float(R), float(E));
  s.MirrorHalf = 0;
  auto addPanel = [&](TY_UltStiffener bar, const std::array<double, 4>& strip) {
    TY_UltPlate p = flatPlate(strip[0], strip[1], strip[2], strip[3], t, span);
    const auto plate = std::int16_t(s.Plates.size() + 1), stiffener = std::int16_t(s.Stiffeners.size() + 1);
    p.Stiffener1 = p.Stiffener2 = stiffener;
    p.CarriedStiffenerArea = bar.Area;
    bar.Plate1 = bar.Plate2 = plate;
    s.Plates.push_back(p);
    s.Stiffeners.push_back(bar);
  };
  auto addCorner = [&](const std::array<double, 4>& strip) { s.Plates.push_back(flatPlate(strip[0], strip[1], strip[2], strip[3], t, span)); };
  // The angle: web 30 x 2.5 and flange 18.75 x 2.5, its centroid 21.25 from
  // the plating and its own inertia about it.
  const double webArea = 75.0, flangeArea = 46.875, area = webArea + flangeArea;
  const double zc = (webArea * 15.0 + flangeArea * 31.25) / area;
  const double inertia = 2.5 * 27000.0 / 12.0 + webArea * (15.0 - zc) * (15.0 - zc) + 18.75 * std::pow(2.5, 3) / 12.0 +
                         flangeArea * (31.25 - zc) * (31.25 - zc);
  const double w = 600.0 / 7.0;
  for (double z : {0.0, 400.0}) {
    const double inward = z == 0.0 ? 1.0 : -1.0;
    addCorner({-300.0, z, -300.0 + w / 2, z});
    addCorner({300.0 - w / 2, z, 300.0, z});
    for (int j = 1; j <= 6; ++j) {
      const double y = -300.0 + j * w;
      TY_UltStiffener a = flatBar(y, z, 0.0, inward, 30.0, t, span);
      a.ProfileType = 3;
      a.FlangeBreadth = 18.75f;
      a.FlangeThicknessGross = a.FlangeThicknessNet = float(t);
      a.Area = float(area);
      a.CentroidZ = float(z + inward * zc);
      a.InertiaY = float(inertia);
      addPanel(a, {y - w / 2, z, y + w / 2, z});
    }
  }
  for (double y : {-300.0, 300.0}) {
    addCorner({y, 0.0, y, 50.0});
    addCorner({y, 350.0, y, 400.0});
    for (double z : {100.0, 200.0, 300.0})
      addPanel(flatBar(y, z, y < 0.0 ? 1.0 : -1.0, 0.0, 20.0, t, span), {y, z - 50.0, y, z + 50.0});
  }
  s.PlateCount = std::int16_t(s.Plates.size());
  s.StiffenerCount = std::int16_t(s.Stiffeners.size());
  s.SectionValues[0] = s.SectionValues[1] = float(inertiaY(s));
  s.SectionValues[2] = s.SectionValues[4] = 1.0e6f;
  s.SectionValues[9] = 400.0f;
  return s;
}

using ErgonBesideUlt = ErgonRun;

TEST_F(ErgonBesideUlt, BoxCapacitiesAgreeWithinTenPercent)
{
  TrapScope traps;
  ULT_Section_Params params;
  params.D_mould = 400.0;
  params.R_eH_Deck = params.R_eH_Bottom = 246.0;
  params.E_Deck = params.E_Bottom = 210000.0;
  ULT_Section ult(KVB_Rules::Section_Net, params);
  ult.Create_Section_Model_Test();
  ult.Calc_Ultimate_Strength();
  const double ultHog = ult.Get_Results().myM_UH, ultSag = -ult.Get_Results().myM_US;

  TY_UltResult r;
  TY_UltOptions options;
  ergon2000(ergonBox(), r, options);
  ASSERT_EQ(r.status_neutral_axis_initialization, 1);
  EXPECT_EQ(r.HogLastStep, 100);
  EXPECT_EQ(r.SagLastStep, 100);
  // Both found a peak before the end of their curves.
  EXPECT_EQ(r.status_hogging_before_ultimate_bending_moment, 1);
  EXPECT_EQ(r.status_sagging_before_ultimate_bending_moment, 1);
  EXPECT_NEAR(r.HogMaximum, ultHog, 0.10 * ultHog) << "ULT " << ultHog << ", Ergon " << r.HogMaximum;
  EXPECT_NEAR(r.SagMaximum, ultSag, 0.10 * ultSag) << "ULT " << ultSag << ", Ergon " << r.SagMaximum;
}
} // namespace
