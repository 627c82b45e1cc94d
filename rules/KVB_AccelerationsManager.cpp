/*
 * Derives the ship's roll and pitch motion per loading condition, then the accelerations at each
 * compartment's centroid and the compartment's highest point under them. The three passes
 * communicate through the results of the section and its compartments. The motion pass must come
 * first, because the other two read its angles and periods; the last one also asks each
 * acceleration record for its angle. Every pass covers two sets, yield and fatigue. Tables are
 * indexed by loading condition, then load case, and coefficients per load case combine the
 * separate motions into the total accelerations.
 */
#include "KVB_AccelerationsManager.h"

#include "FO_C_ZH.h"
#include "FO_GM.h"
#include "FO_R.h"
#include "FO_T_P.h"
#include "FO_T_R.h"
#include "FO_a_0.h"
#include "FO_a_pitch_x.h"
#include "FO_a_pitch_z.h"
#include "FO_a_roll_y.h"
#include "FO_a_roll_z.h"
#include "FO_alpha_P.h"
#include "FO_alpha_R.h"
#include "FO_f_p.h"
#include "FO_k_r.h"
#include "FO_lambda_H.h"
#include "FO_phi.h"
#include "FO_theta.h"
#include "SM_BSD.h"
#include "SM_GeomYZ.h"
#include "SM_GeomYZ_Point.h"
#include "SM_Tech_Compartment.h"
#include "SM_Tech_CompartmentResults.h"
#include "SM_Tech_Section.h"
#include "SM_Tech_SectionResults.h"
#include "SM_Tech_ShipMotionResults.h"
#include "TextException.h"

#include <cmath>

namespace
{
using Lca = SM_Tech::extLoadCase_e;
using Lco = SM_Tech::extLoadingCond_e;
using Table = KVB_AccelerationsManager::Table;

// Combination coefficients of one load case; C_YR and C_ZR equal C_YG.
struct Coefficients
{
  double C_XG, C_XS, C_XP, C_YG, C_YS, C_ZP;
};

// The row number is the load case index, so the order has to follow extLoadCase_e. Heave has no
// column, since its coefficient also depends on the draught and comes from FO_C_ZH; a_z in F1 and
// F2 is therefore heave alone.
constexpr Coefficients coefficients[SM_Tech::nbLoadCases] = {
    {1, -0.8, 1, 0, 0, 1},     // H1
    {-1, 0.8, -1, 0, 0, -1},   // H2
    {0, 0, 0, 0, 0, 0},        // F1
    {0, 0, 0, 0, 0, 0},        // F2
    {0, 0, 0, 1, 0, 0},        // R1 port weather
    {0, 0, 0, -1, 0, 0},       // R1 port lee
    {0, 0, 0, -1, 0, 0},       // R2 port weather
    {0, 0, 0, 1, 0, 0},        // R2 port lee
    {0, 0, 0, 0.3, 1, 0},      // P1 port weather
    {0, 0, 0, -0.3, -1, 0},    // P1 port lee
    {0, 0, 0, -0.3, -1, 0},    // P2 port weather
    {0, 0, 0, 0.3, 1, 0},      // P2 port lee
};

// A cell that no later step writes keeps -Inf and so cannot pass for a real acceleration of 0.
Table emptyTable()
{
  Table t;
  for (auto& row : t)
    row.fill(-SM_GeomYZ::Inf);
  return t;
}

// A table whose row c holds the same value for every load case.
template <class F>
Table byCondition(F valueOf)
{
  Table t = emptyTable();
  // valueOf runs once per loading condition and its result is copied along the row; load cases
  // differ only later, through the coefficients.
  for (int c = 0; c < SM_Tech::nbLoadingConds; ++c)
    t[c].fill(valueOf(c));
  return t;
}

// A table with a value for every loading condition c and load case k.
template <class F>
Table byCase(F valueOf)
{
  Table t = emptyTable();
  for (int c = 0; c < SM_Tech::nbLoadingConds; ++c)
    for (int k = 0; k < SM_Tech::nbLoadCases; ++k)
      t[c][k] = valueOf(c, k, coefficients[k]);
  return t;
}

// The section and its results must both exist. The reference is writable although the section is
// const, which is how the const methods here store the ship motions.
SM_Tech_SectionResults& sectionResults(const SM_Tech_Section* section)
{
  return *section->results();
}
} // namespace

namespace {
constexpr KVB_RuleInputs::DraughtChecks accelerationDraughtChecks{
    "Invalid draught in KVB_AccelerationsManager::_Init", "Scantling draught found == 0.0 in _Init",
    "Heavy Ballast draught found == 0.0 in _Init", "Normal Ballast draught found == 0.0 in _Init"};
} // namespace

KVB_AccelerationsManager::KVB_AccelerationsManager(SM_BSD* bsd_, SM_Tech_Section* section_, const KVB_RuleInputs* runInputs)
    : KVB_Manager(bsd_, section_, runInputs, accelerationDraughtChecks)
{
  _Init();
}

void KVB_AccelerationsManager::_Init()
{
  // The base class has already been built, so D is set by now. The negated test also rejects NaN,
  // which would otherwise reach FO_R for every point.
  if (!(D > 0.0))
    throw TextException("Invalid depth in KVB_AccelerationsManager::_Init");
}

void KVB_AccelerationsManager::Calc_Ship_Motions_Accelerations() const
{
  SM_Tech_SectionResults& res = sectionResults(section);
  Calc_Ship_Motions_Accelerations(FO_f_p(1), res.myShipMotions_yield);
  Calc_Ship_Motions_Accelerations(FO_f_p(0), res.myShipMotions_fat);
}

void KVB_AccelerationsManager::Calc_Ship_Motions_Accelerations(const FO_f_p& fo_f_p,
                                                               SM_Tech_ShipMotionResults& record) const
{
  // f_p acts on phi, a_0 and theta; k_r, GM, lambda and both periods do not take it, so they agree
  // between yield and fatigue.
  const double f_p = fo_f_p();
  const double phi = FO_phi(f_p, L, inputs().V, C_B)();
  const double a_0 = FO_a_0(L, C_B, f_p)();
  const double k_b = 1.0;
  record.my_a0 = a_0;
  record.myk_b = k_b;
  record.myPhi = phi;

  const FO_k_r k_r_of(B);
  const FO_GM GM_of(B);
  const FO_lambda_H lambda_of(T, L);
  // The list only grows, and a second run overwrites its entries in place. Later passes index
  // myDetails[c] with no size test of their own.
  if (record.myDetails.size() < std::size_t(SM_Tech::nbLoadingConds))
    record.myDetails.resize(SM_Tech::nbLoadingConds);
  for (int c = 0; c < SM_Tech::nbLoadingConds; ++c) {
    SM_Tech_ShipMotionDetails& d = record.myDetails[c];
    const double k_r = k_r_of(c, k_r_given[c]);
    const double GM = GM_of(c, GM_given[c]);
    const double lambda = lambda_of(T_LC[c]);
    // Order matters: theta needs T_R, and each alpha needs an angle together with its period.
    const double T_R = FO_T_R()(k_r, GM);
    const double T_P = FO_T_P()(lambda);
    const double theta = FO_theta(T_R, f_p, k_b, B)();
    d.myT_R = T_R;
    d.myT_P = T_P;
    d.myTheta = theta;
    d.myk_r = k_r;
    d.myGM = GM;
    d.myLambda = lambda;
    d.myAlpha_R = FO_alpha_R()(theta, T_R);
    d.myAlpha_P = FO_alpha_P()(phi, T_P);
  }
}

Table KVB_AccelerationsManager::Calc_a_pitch_x_At(const SM_GeomYZ_Point& point,
                                                  const SM_Tech_ShipMotionResults& m) const
{
  return byCondition([&](int c) {
    // R changes with the draught of the condition, and the arm is signed: with R at 10, a point at
    // height 4 has an arm of -6 and one at 16 has +6.
    const double R = FO_R(D, T_LC[c], point.Z())();
    return FO_a_pitch_x()(m.myPhi, m.myDetails[c].myT_P, point.Z() - R);
  });
}

Table KVB_AccelerationsManager::Calc_a_pitch_z_At(const SM_GeomYZ_Point&, double x,
                                                  const SM_Tech_ShipMotionResults& m) const
{
  // The lever is the longitudinal position x, so the point itself plays no part; the condition
  // enters through T_P.
  return byCondition([&](int c) { return FO_a_pitch_z(m.myPhi, m.myDetails[c].myT_P, L)(x); });
}

Table KVB_AccelerationsManager::Calc_a_roll_y_At(const SM_GeomYZ_Point& point,
                                                 const SM_Tech_ShipMotionResults& m) const
{
  return byCondition([&](int c) {
    const double R = FO_R(D, T_LC[c], point.Z())();
    return FO_a_roll_y()(m.myDetails[c].myTheta, m.myDetails[c].myT_R, point.Z() - R);
  });
}

Table KVB_AccelerationsManager::Calc_a_roll_z_At(const SM_GeomYZ_Point& point,
                                                 const SM_Tech_ShipMotionResults& m) const
{
  return byCondition([&](int c) { return FO_a_roll_z()(m.myDetails[c].myTheta, m.myDetails[c].myT_R, point.Y()); });
}

Table KVB_AccelerationsManager::Calc_a_x_At(const SM_GeomYZ_Point& point, const SM_Tech_ShipMotionResults& m) const
{
  // The pitch value is equal across load cases until the coefficients act. H1 gives g sin(phi) -
  // 0.8 surge + pitch, H2 its exact opposite, and the other ten cases 0.
  const Table pitch = Calc_a_pitch_x_At(point, m);
  return byCase([&](int c, int k, const Coefficients& f) {
    return _calc_a_x(f.C_XG, m.myPhi, f.C_XS, m.a_surge(), f.C_XP, pitch[c][k]);
  });
}

Table KVB_AccelerationsManager::Calc_a_y_At(const SM_GeomYZ_Point& point, const SM_Tech_ShipMotionResults& m) const
{
  // C_YG is passed twice because roll shares the gravity coefficient. P1 port weather gives 0.3 g
  // sin(theta) + sway + 0.3 roll, while H1, H2, F1 and F2 give 0.
  const Table roll = Calc_a_roll_y_At(point, m);
  return byCase([&](int c, int k, const Coefficients& f) {
    return _calc_a_y(f.C_YG, m.myDetails[c].myTheta, f.C_YS, m.a_sway(), f.C_YG, roll[c][k]);
  });
}

Table KVB_AccelerationsManager::Calc_a_z_At(const SM_GeomYZ_Point& point, double x,
                                           const SM_Tech_ShipMotionResults& m) const
{
  const Table roll = Calc_a_roll_z_At(point, m);
  const Table pitch = Calc_a_pitch_z_At(point, x, m);
  const FO_C_ZH C_ZH(T, L);
  // Neither table above builds an FO_R, so without this loop a height that it rejects would still
  // yield a_z.
  for (int c = 0; c < SM_Tech::nbLoadingConds; ++c)
    FO_R(D, T_LC[c], point.Z()); // the point's checks apply here too
  return byCase([&](int c, int k, const Coefficients& f) {
    return _calc_a_z(C_ZH(Lca(k), T_LC[c]), m.a_heave(), f.C_YG, roll[c][k], f.C_ZP, pitch[c][k]);
  });
}

void KVB_AccelerationsManager::Calc_Compartment_Accelerations(SM_Tech_Compartment* compartment,
                                                              const SM_Tech_ShipMotionResults& m, Table& a_pitch_x,
                                                              Table& a_pitch_z, Table& a_roll_y, Table& a_roll_z,
                                                              Table& a_x, Table& a_y, Table& a_z) const
{
  if (compartment == nullptr)
    throw TextException("Null compartment pointer in Calc_Compartment_Accelerations");
  // The centroid gives the position in the section and myXg the one along the ship; all seven
  // tables use this one place.
  const SM_GeomYZ_Point point = compartment->GetCentroidForCalculation();
  const double x = compartment->myXg;
  a_pitch_x = Calc_a_pitch_x_At(point, m);
  a_pitch_z = Calc_a_pitch_z_At(point, x, m);
  a_roll_y = Calc_a_roll_y_At(point, m);
  a_roll_z = Calc_a_roll_z_At(point, m);
  a_x = Calc_a_x_At(point, m);
  a_y = Calc_a_y_At(point, m);
  a_z = Calc_a_z_At(point, x, m);
}

void KVB_AccelerationsManager::Calc_Compartments_Accelerations() const
{
  const SM_Tech_SectionResults& res = sectionResults(section);
  for (SM_Tech_Compartment* compartment : section->getCompartmentList()) {
    SM_Tech_CompartmentResults* cres = compartment->results();
    for (int fatigue = 0; fatigue < 2; ++fatigue) {
      Table px, pz, ry, rz, ax, ay, az;
      // The motion records must already be filled. The flag picks the source here and the matching
      // destination below, so the two sets never mix.
      Calc_Compartment_Accelerations(compartment, fatigue ? res.myShipMotions_fat : res.myShipMotions_yield, px, pz,
                                     ry, rz, ax, ay, az);
      for (int k = 0; k < SM_Tech::nbLoadCases; ++k)
        for (int c = 0; c < SM_Tech::nbLoadingConds; ++c) {
          // The accessors take the load case first, the tables the loading condition first.
          SM_Tech_CompartmentAccelResults& r =
              fatigue ? cres->AccelResults_fat_vect(Lca(k), Lco(c)) : cres->AccelResults_yield_vect(Lca(k), Lco(c));
          r.a_pitch_x = px[c][k];
          r.a_pitch_z = pz[c][k];
          r.a_roll_y = ry[c][k];
          r.a_roll_z = rz[c][k];
          r.a_x = ax[c][k];
          r.a_y = ay[c][k];
          r.a_z = az[c][k];
        }
    }
  }
}

namespace
{
// Longitudinal position of the highest point: the aft end for H1, the fore
// end for H2, the middle otherwise.
double highestPointX(const SM_Tech_Compartment& compartment, int lca)
{
  if (lca < 0 || lca >= SM_Tech::nbLoadCases)
    throw TextException(
        "Alarm: Invalid Load case found in KVB_AccelerationsManager::Calc_Compartments_Highest_Points");
  // With a start of 100 and a length of 30 the three choices are 100, 130 and 115.
  if (lca == SM_Tech::lca_H1)
    return compartment.myXStart;
  if (lca == SM_Tech::lca_H2)
    return compartment.myXStart + compartment.myLength;
  return compartment.myXStart + compartment.myLength / 2.0;
}
} // namespace

void KVB_AccelerationsManager::Calc_Compartments_Highest_Points() const
{
  const SM_Tech_SectionResults& res = sectionResults(section);
  for (SM_Tech_Compartment* compartment : section->getCompartmentList()) {
    SM_Tech_CompartmentResults* cres = compartment->results();
    for (int k = 0; k < SM_Tech::nbLoadCases; ++k)
      for (int c = 0; c < SM_Tech::nbLoadingConds; ++c) {
        // x depends on the load case alone, so yield and fatigue share it, while y and z follow
        // the angle each record returns.
        const double x = highestPointX(*compartment, k);
        const auto place = [&](SM_Tech_CompartmentAccelResults& r, const SM_Tech_ShipMotionResults& m) {
          const double angle = r.global_accelAngleTransv(m.myDetails[c].myTheta);
          // The angle is in radians, and a quarter turn is added before the search: an angle of 0
          // searches at Pi/2.
          const SM_GeomYZ_Point p = compartment->getHighestPoint(angle + SM_GeomYZ::Pi / 2.0);
          r.x_B = x;
          r.y_B = p.Y();
          r.z_B = p.Z();
        };
        place(cres->AccelResults_yield_vect(Lca(k), Lco(c)), res.myShipMotions_yield);
        place(cres->AccelResults_fat_vect(Lca(k), Lco(c)), res.myShipMotions_fat);
      }
  }
}

double KVB_AccelerationsManager::_calc_a_x(double C_XG, double phi, double C_XS, double a_surge, double C_XP,
                                           double a_pitch_x)
{
  // phi is in degrees and converted here; 30 degrees with C_XG = 1 gives half of g before surge
  // and pitch are added.
  return std::sin(SM_GeomYZ::Pi * phi / 180.0) * SM_Tech::my_g * C_XG + C_XS * a_surge + C_XP * a_pitch_x;
}

double KVB_AccelerationsManager::_calc_a_y(double C_YG, double theta, double C_YS, double a_sway, double C_YR,
                                           double a_roll_y)
{
  return std::sin(SM_GeomYZ::Pi * theta / 180.0) * SM_Tech::my_g * C_YG + C_YS * a_sway + C_YR * a_roll_y;
}

double KVB_AccelerationsManager::_calc_a_z(double C_ZH, double a_heave, double C_ZR, double a_roll_z, double C_ZP,
                                           double a_pitch_z)
{
  // Unlike a_x and a_y this sum has no gravity term, so the result is the motion part alone.
  return C_ZH * a_heave + C_ZR * a_roll_z + C_ZP * a_pitch_z;
}
