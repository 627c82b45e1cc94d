// Uniform cargo pressures: the folding of the surface angle, and deck loads
// on one panel of the prepared bulk carrier giving every element of that
// panel the load plus the push of the accelerations, and nothing elsewhere.

#include "KVB_AccelerationsManager.h"
#include "KVB_UniformCargoPressuresManager.h"
#include "PreparedBulkCarrier.h"
#include "SM_GeomYZ.h"
#include "SM_GeomYZ_Point.h"
#include "SM_Tech_DeckLoad.h"
#include "SM_Tech_SectionProperties.h"
#include "TestHelpers.h"
#include "TrapScope.h"

#include <cmath>
#include <limits>

TEST(UniformCargoAngle, FoldsIntoZeroToPi)
{
  TrapScope traps;
  const double pi = SM_GeomYZ::Pi;
  struct Case
  {
    double theta, phi;
  };
  for (const Case& c : {Case{0.0, 0.0}, Case{1.0, 1.0}, Case{pi - 5e-5, pi}, Case{pi + 5e-5, pi}, Case{1.5 * pi, 0.5 * pi},
                        Case{2.0 * pi - 5e-5, pi}, Case{2.0 * pi + 5e-5, pi}})
    EXPECT_NEAR(KVB_UniformCargoPressuresManager::_angle_for_uniform_cargo_pressures(c.theta), c.phi, 1e-12) << c.theta;
  for (double bad : {-1e-9, 2.0 * pi + 1e-3, std::numeric_limits<double>::quiet_NaN()})
    EXPECT_EQ(thrownText([&] { KVB_UniformCargoPressuresManager::_angle_for_uniform_cargo_pressures(bad); }),
              "Invalid tangent angle found in angle_for_uniform_cargo_pressures")
        << bad;
}

class UniformCargo : public PreparedBulkCarrier
{
};

TEST_F(UniformCargo, DeckLoadsPressOnlyTheirPanel)
{
  initPlatePressureEntries();
  // The first panel with plate panels and a stiffener carries 20 kN/m2 over
  // its whole length.
  SM_Tech_Panel* loaded = nullptr;
  for (SM_Tech_Panel* panel : section()->getPanelList())
    if (!loaded && !panel->getEppList().empty() && !panel->getLongStiffGroupList().empty())
      loaded = panel;
  ASSERT_NE(loaded, nullptr);
  const double p = 20.0;
  loaded->addDeckLoad(SM_Tech_DeckLoad(-1e4, 1e4, SM_Tech::deckLoadType_e(0), p));

  KVB_AccelerationsManager accelerations(&bsd, section());
  {
    TrapScope traps;
    accelerations.Calc_Ship_Motions_Accelerations();
    accelerations.Calc_Compartments_Accelerations();
    accelerations.Calc_Compartments_Highest_Points();
    KVB_UniformCargoPressuresManager(&bsd, section()).Calc_Uniform_Cargo_Pressures();
  }
  const SM_Tech_ShipMotionResults& motions = section()->results()->myShipMotions_yield;
  const double x = section()->getProperties().myLongLocation;
  int pressed = 0;
  forEachEppStrake([&](SM_Tech_Epp* epp, SM_Tech_Strake* strake) {
    const bool onLoaded = epp->panel() == loaded;
    const SM_GeomYZ_Point P = epp->calcPoint(strake);
    const double phi = KVB_UniformCargoPressuresManager::_angle_for_uniform_cargo_pressures(epp->angleAtPoint(P));
    const auto a_y = accelerations.Calc_a_y_At(P, motions);
    const auto a_z = accelerations.Calc_a_z_At(P, x, motions);
    forEachSlot([&](SM_Tech::extLoadCase_e lca, SM_Tech::extLoadingCond_e lco) {
      const SM_Tech_OneSidePressures& r = epp->results()->OneSidePressuresUniformC_yielding_vect(strake, lca, lco);
      if (!onLoaded) {
        ASSERT_EQ(r.myPs, 0.0);
        ASSERT_EQ(r.myOrigin.mypDeckLoad, nullptr);
        return;
      }
      const double Qy = a_y[lco][lca] * p / SM_Tech::my_g;
      const double Qz = a_z[lco][lca] * p / SM_Tech::my_g;
      const double sgn = P.Y() >= 0.0 ? 1.0 : -1.0;
      ASSERT_EQ(r.myPs, p);
      ASSERT_NEAR(r.myPw, sgn * (Qy * std::sin(phi) - Qz * std::cos(phi)), 1e-9);
      ASSERT_EQ(r.myOrigin.mypDeckLoad != nullptr, p + r.myPw > 0.0);
      ++pressed;
    });
  });
  EXPECT_GT(pressed, 0);
  forEachLongStiffener([&](SM_Tech_LongStiffener* s) {
    const bool onLoaded = s->panel() == loaded;
    forEachSlot([&](SM_Tech::extLoadCase_e lca, SM_Tech::extLoadingCond_e lco) {
      ASSERT_EQ(s->results()->OneSidePressuresUniformC_yielding_vect(lca, lco).myPs, onLoaded ? p : 0.0);
    });
  });
}
