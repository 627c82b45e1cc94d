// Ship motions and compartment accelerations of the prepared bulk carrier,
// checked against the formulas worked by hand, and a whole run under the
// floating-point traps.

#include "AsyncExceptionEnabler.h"
#include "KVB_AccelerationsManager.h"
#include "KVB_Corroder.h"
#include "PreparedBulkCarrier.h"
#include "TestHelpers.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>

namespace
{
using Lca = SM_Tech::extLoadCase_e;
using Lco = SM_Tech::extLoadingCond_e;
// Checks the ship motions and the accelerations derived from them, first at a free point and then
// in each compartment. The manager reads draughts and depth when it is built, so a test that
// alters the ship data does so beforehand. Ship motions must be calculated before any
// acceleration, and the compartments' accelerations before their highest points, which depend on
// the direction of the acceleration. Results are written into the section and its compartments,
// once for yielding and once for fatigue, and are read back from there. Further tests cover
// refused inputs and a run with traps on and rounding upwards.
constexpr double g = 9.81;

// Short access to the section's results and main dimensions; results() returns a reference, so it
// shows what the last run stored.
class Accelerations : public PreparedBulkCarrier
{
protected:
  SM_Tech_SectionResults& results() const { return *section()->results(); }
  double B() const { return section()->getProperties().myBreadth; }
  double D() const { return section()->getProperties().myD_mould; }
};

TEST_F(Accelerations, WorkedExampleThroughTheManager)
{
  // All of this is set before the manager is built.
  bsd.myL = 200;
  bsd.myCB = 0.8;
  bsd.myV = 14;
  bsd.myT_S = 12;
  // Zero GM and roll radius mean not given: the manager then falls back on fractions of the
  // breadth.
  bsd.myGM_FL = bsd.myGM_NB = bsd.myGM_HB = 0.0;
  bsd.myk_r_FL = bsd.myk_r_NB = bsd.myk_r_HB = 0.0;
  section()->getProperties().myBreadth = 32;
  KVB_AccelerationsManager m(&bsd, section());
  m.Calc_Ship_Motions_Accelerations();
  const SM_Tech_ShipMotionResults& y = results().myShipMotions_yield;
  // (1.58 - 0.47 * 0.8) * (2.4 / sqrt(200) + 34 / 200 - 600 / 200^2) = 1.204 * 0.3247.
  EXPECT_NEAR(y.my_a0, 0.3909, 5e-5);
  EXPECT_NEAR(y.myPhi, 9.817, 5e-4);
  EXPECT_EQ(y.myk_b, 1.0);
  const SM_Tech_ShipMotionDetails& full = y.myDetails[SM_Tech::lco_FL_H];
  // Defaults at full load: 0.35 * 32 for the roll radius and 0.12 * 32 for GM.
  EXPECT_NEAR(full.myk_r, 11.2, 1e-12);
  EXPECT_NEAR(full.myGM, 3.84, 1e-12);
  EXPECT_NEAR(full.myLambda, 240, 1e-12);
  // 2.3 * 11.2 / sqrt(3.84), so the defaults above reach the roll period.
  EXPECT_NEAR(full.myT_R, 13.146, 5e-4);
  EXPECT_NEAR(full.myT_P, 12.398, 5e-4);
  EXPECT_NEAR(full.myTheta, 24.67, 5e-3);
  EXPECT_NEAR(full.myAlpha_P, 0.0440, 5e-5);
  EXPECT_NEAR(full.myAlpha_R, 0.0984, 5e-5);
  // In normal ballast the defaults are larger: 0.45 * 32 and 0.33 * 32.
  EXPECT_NEAR(y.myDetails[SM_Tech::lco_NB].myk_r, 14.4, 1e-12);
  EXPECT_NEAR(y.myDetails[SM_Tech::lco_NB].myGM, 10.56, 1e-12);
  EXPECT_NEAR(results().myShipMotions_fat.my_a0, 0.3909 / 2, 5e-5);
}

// The fixture's ship data worked by hand: L 217, C_B 0.86, V 14.5, T 14.2,
// ballast draughts 7.2 and 9.6, every GM and k_r given.
TEST_F(Accelerations, ShipMotionsOfTheBulkCarrierByHand)
{
  KVB_AccelerationsManager m(&bsd, section());
  m.Calc_Ship_Motions_Accelerations();
  const double L = bsd.myL, CB = bsd.myCB, T = bsd.myT_S;
  // The three arrays follow the order of the loading conditions: two at full draught, which share
  // GM and roll radius, then normal and heavy ballast.
  const double draught[] = {T, T, bsd.myT_B_NB, bsd.myT_B_HB};
  const double GM[] = {bsd.myGM_FL, bsd.myGM_FL, bsd.myGM_NB, bsd.myGM_HB};
  const double kr[] = {bsd.myk_r_FL, bsd.myk_r_FL, bsd.myk_r_NB, bsd.myk_r_HB};
  // f_p is 1 for yielding and 0.5 for fatigue; it scales amplitudes but leaves the periods alone.
  for (const double f_p : {1.0, 0.5}) {
    const SM_Tech_ShipMotionResults& r = f_p == 1.0 ? results().myShipMotions_yield : results().myShipMotions_fat;
    const double a0 = f_p * (1.58 - 0.47 * CB) * (2.4 / std::sqrt(L) + 34 / L - 600 / (L * L));
    const double phi = 960 * f_p / L * std::pow(bsd.myV / CB, 0.25);
    EXPECT_NEAR(r.my_a0, a0, 1e-12);
    EXPECT_NEAR(r.myPhi, phi, 1e-12);
    EXPECT_NEAR(r.a_heave(), g * a0, 1e-12);
    EXPECT_NEAR(r.a_surge(), 0.2 * g * a0, 1e-12);
    EXPECT_NEAR(r.a_sway(), 0.3 * g * a0, 1e-12);
    for (int c = 0; c < 4; ++c) {
      const SM_Tech_ShipMotionDetails& d = r.myDetails[c];
      const double T_R = 2.3 * kr[c] / std::sqrt(GM[c]);
      // In normal ballast 0.6 * (1 + 7.2 / 14.2) * 217 = 196.2 m, against 260.4 m at full draught.
      const double lambda = 0.6 * (1 + draught[c] / T) * L;
      const double T_P = std::sqrt(2 * SM_GeomYZ::Pi * lambda / g);
      const double theta = 9000 * (1.25 - 0.025 * T_R) * f_p / (SM_GeomYZ::Pi * (B() + 75));
      EXPECT_NEAR(d.myT_R, T_R, 1e-12) << c;
      EXPECT_NEAR(d.myLambda, lambda, 1e-12) << c;
      EXPECT_NEAR(d.myT_P, T_P, 1e-12) << c;
      EXPECT_NEAR(d.myTheta, theta, 1e-12) << c;
      // The angle is stored in degrees and must be in radians before it is multiplied by the
      // squared circular frequency.
      EXPECT_NEAR(d.myAlpha_R, theta * SM_GeomYZ::Pi / 180 * std::pow(2 * SM_GeomYZ::Pi / T_R, 2), 1e-12) << c;
      EXPECT_NEAR(d.myAlpha_P, phi * SM_GeomYZ::Pi / 180 * std::pow(2 * SM_GeomYZ::Pi / T_P, 2), 1e-12) << c;
    }
  }
}

TEST_F(Accelerations, AccelerationsAtAPointByHand)
{
  KVB_AccelerationsManager m(&bsd, section());
  m.Calc_Ship_Motions_Accelerations();
  const SM_Tech_ShipMotionResults& r = results().myShipMotions_yield;
  const SM_GeomYZ_Point p(6.0, 4.0);
  const double x = 150.0;
  // The tables are indexed by loading condition first, load case second.
  const auto ax = m.Calc_a_x_At(p, r);
  const auto ay = m.Calc_a_y_At(p, r);
  const auto az = m.Calc_a_z_At(p, x, r);
  const double L = bsd.myL, T = bsd.myT_S;
  for (int c = 0; c < 4; ++c) {
    const SM_Tech_ShipMotionDetails& d = r.myDetails[c];
    const double T_LC = c < 2 ? T : (c == 2 ? bsd.myT_B_NB : bsd.myT_B_HB);
    // Height of the rotation centre. The cap D / 2 takes over as soon as the draught exceeds half
    // the depth.
    const double R = std::min(D() / 4 + T_LC / 2, D() / 2);
    const double pitchX = d.myAlpha_P * (p.Z() - R);
    // The lever is |150 - 97.65| = 52.35 m here; nearer to 0.45 L it would not drop below 0.2 *
    // 217 = 43.4 m.
    const double pitchZ = d.myAlpha_P * std::max(std::fabs(x - 0.45 * L), 0.2 * L);
    const double rollY = d.myAlpha_R * (p.Z() - R);
    // Signed with y: it vanishes on the centre line and changes sign across it.
    const double rollZ = d.myAlpha_R * p.Y();
    const double gPhi = g * std::sin(r.myPhi * SM_GeomYZ::Pi / 180), gTheta = g * std::sin(d.myTheta * SM_GeomYZ::Pi / 180);
    // Share of heave in the R1 case, sqrt(217) / 40 = 0.368.
    const double zr = std::sqrt(L) / 40;
    // H1, H2, R1 port weather, P1 port lee.
    EXPECT_NEAR(ax[c][0], gPhi - 0.8 * r.a_surge() + pitchX, 1e-9) << c;
    // H2 is H1 with every sign reversed.
    EXPECT_NEAR(ax[c][1], -gPhi + 0.8 * r.a_surge() - pitchX, 1e-9) << c;
    // The heave share falls with the draught: 0.6 at full load, 0.304 in normal ballast.
    EXPECT_NEAR(az[c][0], 0.6 * T_LC / T * r.a_heave() + pitchZ, 1e-9) << c;
    EXPECT_NEAR(ay[c][4], gTheta + rollY, 1e-9) << c;
    EXPECT_NEAR(az[c][4], zr * r.a_heave() + rollZ, 1e-9) << c;
    // In P1 the sway counts in full, while roll and the gravity component enter at 0.3.
    EXPECT_NEAR(ay[c][9], -0.3 * gTheta - r.a_sway() - 0.3 * rollY, 1e-9) << c;
    EXPECT_NEAR(az[c][9], r.a_heave() - 0.3 * rollZ, 1e-9) << c;
    for (int k : {2, 3}) { // F1, F2
      // Exact zeros: these load cases carry no inertia in any direction.
      EXPECT_EQ(ax[c][k], 0.0);
      EXPECT_EQ(ay[c][k], 0.0);
      EXPECT_EQ(az[c][k], 0.0);
    }
  }
  // A point below the base line is refused, not clamped.
  EXPECT_EQ(thrownText([&] { m.Calc_a_z_At(SM_GeomYZ_Point(0, -0.5), x, r); }), "z_G is found < 0.0 in R calculation");
}

TEST_F(Accelerations, ItsDraughtsAreThoseOfTheShipData)
{
  // Nothing but the constructor has run, so the draughts must already be set by it.
  const KVB_AccelerationsManager m(&bsd, section());
  expectDraughtsOfTheShip(m.T, m.T_HB, m.T_NB, m.T_LC);
}

TEST_F(Accelerations, InitialisationRefusesNegativeDraughtsAndNoDepth)
{
  // A copy is spoilt, so the fixture's own ship data stay valid for the last check.
  SM_BSD bad = bsd;
  bad.myT_B_HB = -1;
  EXPECT_EQ(thrownText([&] { KVB_AccelerationsManager m(&bad, section()); }),
            "Invalid draught in KVB_AccelerationsManager::_Init");
  EXPECT_EQ(thrownText([&] { KVB_AccelerationsManager m(nullptr, section()); }),
            "Pointer to tech section not initialized in KVB_Manager");
  // Changed last, because the section is shared and every manager built on it afterwards would be
  // refused.
  section()->getProperties().myD_mould = 0.0;
  EXPECT_EQ(thrownText([&] { KVB_AccelerationsManager m(&bsd, section()); }),
            "Invalid depth in KVB_AccelerationsManager::_Init");
}

TEST_F(Accelerations, ZeroBallastDraughtOnlyWarns)
{
  bsd.myT_B_NB = 0.0;
  KVB_AccelerationsManager m(&bsd, section());
  // The warning is already there after construction; only a negative draught throws.
  EXPECT_EQ(logged(ML_MSG_WARNING), std::vector<std::string>{"Normal Ballast draught found == 0.0 in _Init"});
  m.Calc_Ship_Motions_Accelerations();
  // With no draught the wave length comes down to 0.6 * (1 + 0) * 217 = 130.2 m.
  EXPECT_NEAR(results().myShipMotions_yield.myDetails[SM_Tech::lco_NB].myLambda, 0.6 * bsd.myL, 1e-12);
}

TEST_F(Accelerations, EveryCompartmentSlotIsStoredForYieldingAndFatigue)
{
  KVB_AccelerationsManager m(&bsd, section());
  m.Calc_Ship_Motions_Accelerations();
  m.Calc_Compartments_Accelerations();
  m.Calc_Compartments_Highest_Points();
  // An empty list would let the loops below pass without checking anything.
  ASSERT_FALSE(section()->getCompartmentList().empty());
  for (SM_Tech_Compartment* comp : section()->getCompartmentList()) {
    const SM_GeomYZ_Point centre = comp->GetCentroidForCalculation();
    for (int fat = 0; fat < 2; ++fat) {
      const SM_Tech_ShipMotionResults& motions =
          fat ? results().myShipMotions_fat : results().myShipMotions_yield;
      const auto ax = m.Calc_a_x_At(centre, motions);
      const auto ay = m.Calc_a_y_At(centre, motions);
      // The vertical acceleration also needs the compartment's lengthwise centre, for the pitch
      // lever.
      const auto az = m.Calc_a_z_At(centre, comp->myXg, motions);
      const auto rz = m.Calc_a_roll_z_At(centre, motions);
      for (int k = 0; k < 12; ++k)
        for (int c = 0; c < 4; ++c) {
          // The stored slots take the load case first, the reverse of the tables.
          const SM_Tech_CompartmentAccelResults& r = fat ? comp->results()->AccelResults_fat_vect(Lca(k), Lco(c))
                                                         : comp->results()->AccelResults_yield_vect(Lca(k), Lco(c));
          // Exact equality holds because the same functions run on the same inputs and the results
          // are stored unchanged.
          EXPECT_EQ(r.a_x, ax[c][k]);
          EXPECT_EQ(r.a_y, ay[c][k]);
          EXPECT_EQ(r.a_z, az[c][k]);
          EXPECT_EQ(r.a_roll_z, rz[c][k]);
          EXPECT_GT(r.a_pitch_z, 0.0);
          // The reference point lies at the compartment's start for H1, at its end for H2 and at
          // mid-length otherwise: for a start of 100 and a length of 30 that is 100, 130 and 115.
          const double xB = k == 0 ? comp->myXStart : (k == 1 ? comp->myXStart + comp->myLength
                                                              : comp->myXStart + comp->myLength / 2);
          EXPECT_EQ(r.x_B, xB);
          const double theta = motions.myDetails[c].myTheta;
          // The highest point is sought along the direction of the total transverse acceleration,
          // which the roll angle enters, so it can differ from slot to slot.
          const SM_GeomYZ_Point top = comp->getHighestPoint(r.global_accelAngleTransv(theta) + SM_GeomYZ::Pi / 2);
          EXPECT_EQ(r.y_B, top.Y());
          EXPECT_EQ(r.z_B, top.Z());
        }
    }
  }
  // The hold spans the centre line: no roll lever for its vertical acceleration.
  const SM_Tech_Compartment* hold = ship->compartment(BulkCarrierFixture::CargoHold);
  EXPECT_NEAR(hold->results()->AccelResults_yield_vect(SM_Tech::lca_R1_PortWea, SM_Tech::lco_FL_H).a_roll_z, 0.0,
              1e-9);
}

TEST_F(Accelerations, CompartmentBelowTheBaseLineStopsTheRun)
{
  KVB_AccelerationsManager m(&bsd, section());
  m.Calc_Ship_Motions_Accelerations();
  const auto& comps = section()->getCompartmentList();
  ASSERT_GE(comps.size(), 2u);
  // Makes the centre height set by hand count in place of the calculated one.
  comps[0]->myUseCalcYZ = false;
  comps[0]->myZg = -1.0;
  EXPECT_EQ(thrownText([&] { m.Calc_Compartments_Accelerations(); }), "z_G is found < 0.0 in R calculation");
  // The exception ends the loop at the first compartment, so the next one still holds its initial
  // zero.
  EXPECT_EQ(comps[1]->results()->AccelResults_yield_vect(SM_Tech::lca_H1, SM_Tech::lco_FL_H).a_z, 0.0);

  // One table can stand in for all seven, since the call is expected to throw.
  KVB_AccelerationsManager::Table t;
  EXPECT_EQ(thrownText([&] {
              m.Calc_Compartment_Accelerations(nullptr, results().myShipMotions_yield, t, t, t, t, t, t, t);
            }),
            "Null compartment pointer in Calc_Compartment_Accelerations");
}

// The application computes rounding upwards with the zero-divide, invalid
// and denormal traps unmasked: corrosion and accelerations raise none.
TEST_F(Accelerations, RunUnderTheFloatingPointTrapsRaisesNoTrap)
{
  // The rounding mode outlives the test, so it is kept here and put back below; otherwise later
  // tests would round upwards as well.
  const int rounding = std::fegetround();
  std::fesetround(FE_UPWARD);
  {
    // The inner block ends the traps before the mode is restored and the checks run.
    AsyncExceptionEnabler traps;
    KVB_Corroder corroder(section(), bsd);
    corroder.Corrode();
    corroder.Check_Symmetry_of_Corrosion();
    KVB_AccelerationsManager m(&bsd, section());
    m.Calc_Ship_Motions_Accelerations();
    m.Calc_Compartments_Accelerations();
    m.Calc_Compartments_Highest_Points();
  }
  std::fesetround(rounding);
  EXPECT_TRUE(logged(ML_MSG_ERROR).empty());
  EXPECT_TRUE(logged(ML_MSG_WARNING).empty());
  // Shows that the quiet run did compute something.
  EXPECT_GT(results().myShipMotions_yield.my_a0, 0.0);
}
} // namespace
