// Buckling factors, reduction factors and ratios of flat and curved plates,
// shear, torsional and lateral buckling, against values worked by hand from
// the formulas.

#include "FO_BucklingStress.h"
#include "FO_ratioCompBend_Buck.h"
#include "FO_ratioCompCurved_Buck.h"
#include "FO_ratioLateral_Buck_Longitudinal.h"
#include "FO_ratioLateral_Buck_Transverse.h"
#include "FO_ratioShear_Buck.h"
#include "FO_ratioTorsional_Buck.h"
#include "SM_GeomYZ.h"
#include "TestHelpers.h"
#include "TrapScope.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <vector>

namespace
{
using TestSteel::E;
constexpr double ReH = 235;
constexpr int Flat = 1, Bulb = 2, NoStiffener = 6;

TEST(BucklingStrengthFormulas, governingStressRatioAndMeanShear)
{
  struct Case { double s1, s2, gov, psi; };
  for (const Case& c : std::vector<Case>{{100, -50, 100, -0.5}, {-50, 100, 100, -0.5}, {-20, -50, -50, 0.4}, {0, 0, 0, 0},
                                         {80, 40, 80, 0.5}, {40, 80, 80, 0.5}, {0, -30, 0, 0}}) {
    EXPECT_DOUBLE_EQ(FO_BucklingStress::sigma_gov(c.s1, c.s2), c.gov) << c.s1 << " " << c.s2;
    EXPECT_DOUBLE_EQ(FO_BucklingStress::psi(c.s1, c.s2), c.psi) << c.s1 << " " << c.s2;
  }
  EXPECT_NEAR(FO_BucklingStress::tau(10, 20, 30), 20, 1e-12);
  EXPECT_NEAR(FO_BucklingStress::tau(10, -40, 10), 140.0 / 6, 1e-12);
  EXPECT_NEAR(FO_BucklingStress::tau(30, 0, -30), 15, 1e-12);
  const double nan = std::numeric_limits<double>::quiet_NaN();
  EXPECT_EQ(thrownText([&] { FO_BucklingStress::sigma_gov(nan, 10); }), "Alarm, Bad Sigx_Pt1 and Sigx_Pt2 in FO_ratioCompBend_Buck");
}

TEST(BucklingStrengthFormulas, bucklingFactorOfLongitudinalFraming)
{
  EXPECT_DOUBLE_EQ(FO_ratioCompBend_Buck::K_x(1.0), 4.0);
  EXPECT_DOUBLE_EQ(FO_ratioCompBend_Buck::K_x(0.0), 8.4 / 1.1);
  EXPECT_NEAR(FO_ratioCompBend_Buck::K_x(-0.5), 7.63 + 0.5 * 11.26, 1e-12);
  EXPECT_DOUBLE_EQ(FO_ratioCompBend_Buck::K_x(-1.0), 23.9);
  EXPECT_DOUBLE_EQ(FO_ratioCompBend_Buck::K_x(-2.0), 5.975 * 9);
  EXPECT_EQ(thrownText([] { FO_ratioCompBend_Buck::K_x(1.01); }), "Psi is found > 1.0 in K calculation");
}

TEST(BucklingStrengthFormulas, bucklingFactorOfTransverseFraming)
{
  // Bulb edges: F_1 = 1.1; flat bar and no stiffener: (1.05 + 1.3)/2.
  const FO_ratioCompBend_Buck wide(E, ReH, 1, 800, 2400, true, Bulb, Bulb); // alpha 3
  EXPECT_DOUBLE_EQ(wide.F_1(), 1.1);
  EXPECT_DOUBLE_EQ(FO_ratioCompBend_Buck(E, ReH, 1, 800, 2400, true, Flat, NoStiffener).F_1(), 1.175);
  EXPECT_DOUBLE_EQ(FO_ratioCompBend_Buck(E, ReH, 1, 800, 2400, true, 0, 20).F_1(), 1.0);
  const double A3 = std::pow(1 + 1.0 / 9, 2);
  EXPECT_NEAR(wide.K_y(1.0), 1.1 * A3, 1e-12);
  EXPECT_NEAR(wide.K_y(-0.5), 1.1 * (A3 * 2.1 * 0.5 / 1.1 + (0.5 / 9) * (5.87 + 1.87 * 9 + 8.6 / 9 + 5)), 1e-12);
  EXPECT_NEAR(wide.K_y(-2.0), 1.1 * (3.9675 + 0.5375 + 1.87), 1e-12); // alpha 3 > 0.75 * 3, beta 1
  const FO_ratioCompBend_Buck near(E, ReH, 1, 800, 960, true, Bulb, Bulb); // alpha 1.2
  const double A12 = std::pow(1 + 1 / 1.44, 2);
  EXPECT_NEAR(near.K_y(-0.5), 1.1 * (A12 * 2.1 * 0.5 / 1.1 + (0.5 / 1.44) * (13.9 + 5)), 1e-12);
  EXPECT_NEAR(near.K_y(-2.0), 1.1 * 5.975 * 2.5 * 2.5, 1e-12); // 1 <= alpha <= 2.25, beta 3/1.2
  // K follows the framing.
  EXPECT_DOUBLE_EQ(wide.K(0.5), wide.K_y(0.5));
  EXPECT_DOUBLE_EQ(FO_ratioCompBend_Buck(E, ReH, 1, 800, 2400, false, Bulb, Bulb).K(0.5), 8.4 / 1.6);
  // A panel without width: alpha 0 and no transverse buckling factor.
  const FO_ratioCompBend_Buck empty(E, ReH, 1, 0, 0, true, Bulb, Bulb);
  EXPECT_EQ(empty.alpha(), 0.0);
  EXPECT_EQ(empty.K_y(0.5), 0.0);
  EXPECT_EQ(empty.K_y(-0.5), 0.0);
  EXPECT_EQ(empty.K_y(-2.0), 0.0);
}

TEST(BucklingStrengthFormulas, longitudinallyFramedPlateUnderCompression)
{
  const double S = 1.1, t = 12;
  const FO_ratioCompBend_Buck plate(E, ReH, S, 800, 2400, false, Bulb, Bulb);
  // Uniform compression: K = 4, c = 1.13.
  const double lambda = std::sqrt(ReH / (4 * 0.9 * E * std::pow(t / 800, 2)));
  EXPECT_NEAR(plate.lambda(t, 1.0), lambda, 1e-12);
  const double kappa = 1.13 * (1 / lambda - 0.22 / (lambda * lambda)); // lambda 1.19 > lambda_c 0.83
  EXPECT_NEAR(plate.get_Kappa(t, 100, 100), kappa, 1e-12);
  EXPECT_NEAR(plate(t, 100, 100), std::pow(100 * S / (ReH * kappa), 1 + std::pow(kappa, 4)), 1e-12);
  // A stocky plate is not reduced; the ratio is then squared (e_1 = 2).
  EXPECT_DOUBLE_EQ(plate.get_Kappa(30, 100, 100), 1.0);
  EXPECT_NEAR(plate(30, 100, 100), std::pow(100 * S / ReH, 2), 1e-12);
  EXPECT_DOUBLE_EQ(plate.get_Kappa_x(0.5, 1.0), 1.0);
  EXPECT_DOUBLE_EQ(plate.get_Kappa_x(0.0, 1.0), 0.0);
  // Opposite signs: the compressive edge governs with psi = -0.5 (c = 1.25).
  const double lambdaB = std::sqrt(ReH / (13.26 * 0.9 * E * std::pow(8 / 800.0, 2)));
  const double lambdaC = 0.625 * (1 + std::sqrt(1 - 0.88 / 1.25));
  ASSERT_GT(lambdaB, lambdaC);
  EXPECT_NEAR(plate.get_Kappa(8, -60, 120), 1.25 * (1 / lambdaB - 0.22 / (lambdaB * lambdaB)), 1e-9);
  // Two tensile stresses: kappa 1 and no ratio.
  EXPECT_DOUBLE_EQ(plate.get_Kappa(t, -10, -20), 1.0);
  EXPECT_EQ(plate(t, -10, -20), 0.0);
  EXPECT_DOUBLE_EQ(plate.get_e_1(0.5), 1.0625);
}

TEST(BucklingStrengthFormulas, transverselyFramedPlateReduction)
{
  const FO_ratioCompBend_Buck plate(E, ReH, 1.0, 800, 2400, true, Bulb, Bulb);
  const double psi = 1.0, t = 10;
  const double K = plate.K_y(psi);
  const double l = std::sqrt(ReH / (K * 0.9 * E * std::pow(t / 800, 2)));
  ASSERT_GT(l, 1.0);
  // Hand evaluation of the transverse-framing reduction with c = 1.13.
  const double c = 1.13, lc = 0.5 * c * (1 + std::sqrt(1 - 0.88 / c));
  const double R = l < lc ? l * (1 - l / c) : 0.22;
  const double T = l + 14 / (15 * l) + 1.0 / 3;
  const double H = std::max(l - 2 * l / (c * (T + std::sqrt(T * T - 4))), R);
  const double c1 = std::max(1 - 1.1 / 3, 0.0);
  const double lp2 = std::clamp(l * l - 0.5, 1.0, 3.0);
  const double F = std::max(c1 * (1 - (K / 0.91 - 1) / lp2), 0.0);
  const double kappa = c * (1 / l - (R + F * F * (H - R)) / (l * l));
  EXPECT_NEAR(plate.lambda(t, psi), l, 1e-12);
  EXPECT_NEAR(plate.get_Kappa(t, 50, 50), kappa, 1e-12);
  EXPECT_NEAR(plate(t, 50, 50), std::pow(50 / (ReH * kappa), 1 + std::pow(kappa, 4)), 1e-12);
  EXPECT_EQ(plate.get_Kappa_y(0.0, psi), 0.0);
}

TEST(BucklingStrengthFormulas, stockyTransverselyFramedPlateIsNotReducedAboveOne)
{
  // The terms of the transverse-framing reduction cancel to exactly 1 for a
  // stocky plate; rounding upwards must not leave it above 1.
  TrapScope traps;
  const FO_ratioCompBend_Buck plate(E, ReH, 1.0, 800, 2400, true, Bulb, Bulb);
  for (double lambda : {0.05, 0.2, 0.4}) {
    SCOPED_TRACE(lambda);
    EXPECT_LE(plate.get_Kappa_y(lambda, 1.0), 1.0);
    EXPECT_GT(plate.get_Kappa_y(lambda, 1.0), 0.99);
  }
}

TEST(BucklingStrengthFormulas, zeroThicknessOrWidthIsRejectedNotDivided)
{
  TrapScope traps;
  const FO_ratioCompBend_Buck plate(E, ReH, 1.0, 800, 2400, false, Bulb, Bulb);
  EXPECT_EQ(plate.get_Kappa(0, 100, 100), 0.0);
  EXPECT_EQ(thrownText([&] { plate(0, 100, 100); }), "Alarm: Kappa_x is found = 0.0 in FO_ratioCompBend_Buck calculation");
  const FO_ratioCompBend_Buck transverse(E, ReH, 1.0, 800, 2400, true, Bulb, Bulb);
  EXPECT_EQ(thrownText([&] { transverse(0, 100, 50); }), "Alarm: Kappa_x is found = 0.0 in FO_ratioCompBend_Buck calculation");
  const FO_ratioShear_Buck empty(E, ReH, 1.0, 0, 0, true, Bulb, Bulb);
  EXPECT_EQ(thrownText([&] { empty(10, 100, 100); }), "Alarm: Kappa_x is found = 0.0 in FO_ratioCompBend_Buck calculation");
  // Shear of a panel without width: K_tau = 0, lambda_tau = 0, kappa_tau = 1.
  EXPECT_EQ(empty.K_tau(), 0.0);
  EXPECT_EQ(empty.lambda_tau(10), 0.0);
  EXPECT_NEAR(empty(10, -1, -1, 50), 50 * std::sqrt(3.0) / ReH * std::pow(50 * std::sqrt(3.0) / ReH, 1.0), 1e-12);
  const FO_ratioCompCurved_Buck curved(E, ReH, 1.0, 800, 3000);
  EXPECT_EQ(thrownText([&] { curved.ratioComp(0, 100); }), "Alarm: t is found <= 0.0 in FO_ratioCompCurved_Buck::K_c calculation");
  EXPECT_EQ(thrownText([&] { curved.ratioShear(0, 50); }), "Alarm: t is found <= 0.0 in FO_ratioCompCurved_Buck::K_c calculation");
}

TEST(BucklingStrengthFormulas, shearBucklingOfFlatPlate)
{
  const double S = 1.1, t = 10;
  const FO_ratioShear_Buck plate(E, ReH, S, 800, 2400, false, Bulb, Bulb);
  const double Ktau = std::sqrt(3.0) * (5.34 + 4.0 / 9);
  EXPECT_NEAR(plate.K_tau(), Ktau, 1e-12);
  const double ltau = std::sqrt(ReH / (Ktau * 0.9 * E * std::pow(t / 800, 2)));
  EXPECT_NEAR(plate.lambda_tau(t), ltau, 1e-12);
  const double ktau = ltau <= 0.84 ? 1.0 : 0.84 / ltau;
  EXPECT_NEAR(plate.get_Kappa_Tau(t), ktau, 1e-12);
  const double kappa = plate.get_Kappa(t, 80, 40);
  EXPECT_NEAR(plate(t, 80, 40, 60), std::pow(60 * S * std::sqrt(3.0) / (ReH * ktau), 1 + kappa * ktau * ktau), 1e-12);
  EXPECT_DOUBLE_EQ(plate.get_Kappa_Tau(30), 1.0);
  EXPECT_DOUBLE_EQ(plate.get_e_3(0.5, 0.8), 1.32);
}

TEST(BucklingStrengthFormulas, curvedPlate)
{
  const double t = 14, b = 800, R = 3000, S = 1.0, ReHc = 315;
  const FO_ratioCompCurved_Buck bilge(E, ReHc, S, b, R);
  const double Kc = 1 + (2.0 / 3) * b * b / (R * t); // b/R = 0.27 <= 0.5 sqrt(R/t)
  EXPECT_NEAR(bilge.K_c(t), Kc, 1e-12);
  const double l = std::sqrt(ReHc / (Kc * 0.9 * E * std::pow(t / b, 2)));
  EXPECT_NEAR(bilge.lambda(t), l, 1e-12);
  EXPECT_NEAR(bilge.get_Kappa_x(t), FO_ratioCompCurved_Buck::Kappa_x_of(l), 1e-15);
  EXPECT_NEAR(bilge.ratioComp(t, 150), std::pow(150 * S / (FO_ratioCompCurved_Buck::Kappa_x_of(l) * ReHc), 1.25), 1e-12);
  EXPECT_NEAR(bilge.ratioShear(t, 80), std::pow(80 * S * std::sqrt(3.0) / (FO_ratioCompCurved_Buck::Kappa_Tau_of(l) * ReHc), 2), 1e-12);
  EXPECT_EQ(bilge.ratioComp(t, -150), 0.0);
  // A tight radius takes the larger of the two other formulas.
  EXPECT_NEAR(FO_ratioCompCurved_Buck(E, ReHc, S, 800, 100).K_c(10), std::max(0.267 * 640 * (3 - 8 * std::sqrt(0.1)), 0.4 * 640), 1e-9);
  // Reduction factors by slenderness.
  struct Case { double lambda, kx, ktau; };
  for (const Case& c : std::vector<Case>{{0.25, 1, 1}, {0.4, 1.233 - 0.933 * 0.4, 1}, {1.0, 0.3, 1.274 - 0.686},
                                         {1.2, 0.3 / 1.728, 1.274 - 0.686 * 1.2}, {1.5, 0.3 / 3.375, 0.65 / 2.25}, {2.0, 0.05, 0.1625}}) {
    EXPECT_NEAR(FO_ratioCompCurved_Buck::Kappa_x_of(c.lambda), c.kx, 1e-12) << c.lambda;
    EXPECT_NEAR(FO_ratioCompCurved_Buck::Kappa_Tau_of(c.lambda), c.ktau, 1e-12) << c.lambda;
  }
  const double nan = std::numeric_limits<double>::quiet_NaN();
  EXPECT_EQ(thrownText([&] { FO_ratioCompCurved_Buck::Kappa_x_of(nan); }), "Alarm: inconsistent lambda value found in get_Kappa_x");
  EXPECT_EQ(thrownText([&] { FO_ratioCompCurved_Buck::Kappa_Tau_of(nan); }), "Alarm: inconsistent lambda value found in get_Kappa_Tau");
}

TEST(BucklingStrengthFormulas, torsionalBuckling)
{
  // Flat bar 300 x 12 on a 12 mm plate, span 2400, spacing 800.
  const double a = 2400, b = 800, IP = 10800, IT = 16.85, Iw = 1296, t = 12, hw = 300, tw = 12, S = 1.1;
  const FO_ratioTorsional_Buck bar(E, a, b, IP, IT, Iw, t, hw, tw, ReH, S);
  const double d = 0.75 * std::pow(SM_GeomYZ::Pi, 4) * 1e6 * Iw * (b / (t * t * t) + 4 * hw / (3 * tw * tw * tw));
  const double eps = 1 + std::sqrt(std::pow(a, 4) / d);
  const double sET = (E / IP) * (eps * SM_GeomYZ::Pi * SM_GeomYZ::Pi * Iw * 100 / (a * a) + 0.385 * IT);
  EXPECT_NEAR(bar.Sigma_KiT(), sET, 1e-9 * sET);
  const double lT = std::sqrt(ReH / sET);
  ASSERT_GT(lT, 0.2);
  const double phi = 0.5 * (1 + 0.21 * (lT - 0.2) + lT * lT);
  const double kT = 1 / (phi + std::sqrt(phi * phi - lT * lT));
  EXPECT_NEAR(bar.Kappa_T(), kT, 1e-12);
  EXPECT_NEAR(bar(120), S * 120 / (kT * ReH), 1e-12);
  EXPECT_NEAR(bar.resistance(), kT * ReH / S, 1e-9);
  // A very stiff section is not reduced.
  EXPECT_DOUBLE_EQ(FO_ratioTorsional_Buck(E, a, b, IP, 1e6, Iw, t, hw, tw, ReH, S).Kappa_T(), 1.0);
}

// Lateral buckling of a longitudinal: the example stiffener.
constexpr double La = 2400, Lb = 800, Wf = 300, Wp = 400, Lt = 12, Lta = 12, Lhw = 300, LReH = 315, LS = 1.1, Ax = 36, Ix = 5000;

TEST(BucklingStrengthFormulas, lateralBucklingOfLongitudinal)
{
  const FO_ratioLateral_Buck_Longitudinal st(E, La, Lb, Wf, Wp, Lt, Lta, Lhw, LReH, LS, Ax, Ix);
  const double sa = 120, tau = 60, p = 50;
  // a/b = 3: m_1 = 1.47, m_2 = 0.49.
  const double tau1 = std::max(tau - Lt * std::sqrt(LReH * E * (1.47 / (La * La) + 0.49 / (Lb * Lb))), 0.0);
  EXPECT_NEAR(st.tau_1(tau), tau1, 1e-12);
  EXPECT_EQ(st.tau_1(1.0), 0.0);
  const double w0 = 3.2; // min(9.6, 3.2, 10)
  EXPECT_DOUBLE_EQ(st.w_0(), w0);
  const double w = w0 + p * Lb * std::pow(La, 4) / (3.84e9 * E * Ix);
  EXPECT_NEAR(st.w(p), w, 1e-12);
  const double FKi = (SM_GeomYZ::Pi * SM_GeomYZ::Pi / (La * La)) * E * std::max(Ix, Lb * Lt * Lt * Lt / 12e4) * 1e4;
  EXPECT_NEAR(st.F_Ki(), FKi, 1e-9 * FKi);
  const double pz = (Lta / Lb) * (sa * std::pow(SM_GeomYZ::Pi * Lb / La, 2) * (1 + Ax / (Lta * Lb)) + std::sqrt(2.0) * tau1);
  EXPECT_NEAR(st.p_z(sa, tau), pz, 1e-12);
  const double cxa = std::pow(La / (2 * Lb) + 2 * Lb / La, 2); // a >= 2b
  const double cpx = 1 / (0.91 * (12e4 * Ix / (Lt * Lt * Lt * Lb) - 1) / cxa + 1);
  const double cf = FKi * (SM_GeomYZ::Pi * SM_GeomYZ::Pi / (La * La)) * (1 + cpx);
  EXPECT_NEAR(st.c_f(), cf, 1e-9 * cf);
  const double M0 = FKi * pz * w / (cf - pz), M1 = p * Lb * La * La / 24000;
  EXPECT_NEAR(st.M_0(sa, tau, p), M0, 1e-9 * M0);
  EXPECT_NEAR(st.M_1(p), M1, 1e-9);
  // The modulus follows the side of the pressure; without it the smaller one.
  EXPECT_NEAR(st.sigma_b(sa, tau, p, true), (M0 + M1) / (Wf * 1000), 1e-9);
  EXPECT_NEAR(st.sigma_b(sa, tau, p, false), (M0 + M1) / (Wp * 1000), 1e-9);
  EXPECT_NEAR(st.sigma_b(sa, tau, 0, false), st.M_0(sa, tau, 0) / (Wf * 1000), 1e-9);
  const double Ireq = (pz * La * La / (SM_GeomYZ::Pi * SM_GeomYZ::Pi * 1e4)) * (w0 * Lhw / (LReH / LS - sa) + La * La / (SM_GeomYZ::Pi * SM_GeomYZ::Pi * E));
  EXPECT_NEAR(st.I_req(sa, tau), Ireq, 1e-9 * Ireq);
  // A short panel (a < 2b) takes the other shear coefficients and c_xa.
  const FO_ratioLateral_Buck_Longitudinal shortSpan(E, 1200, Lb, Wf, Wp, Lt, Lta, Lhw, LReH, LS, Ax, Ix);
  EXPECT_NEAR(shortSpan.tau_1(tau), std::max(tau - Lt * std::sqrt(LReH * E * (1.96 / 1200 / 1200 + 0.37 / (Lb * Lb))), 0.0), 1e-12);
  // No bending reserve left and an axial load above the elastic support.
  EXPECT_EQ(thrownText([&] { st.I_req(LReH / LS, tau); }), "(R_eH/S - sigma_a) found <= 0. in I_req calculation of FO_ratioLateral_Buck");
  EXPECT_EQ(thrownText([&] { st.M_0(1e7, tau, p); }), "(c_f - p_z) found <= 0. in M_0 calculation of FO_ratioLateral_Buck");
}

TEST(BucklingStrengthFormulas, lateralBucklingOfTransverse)
{
  // Spacing of the transverse stiffeners a = 800, span b = 4000, one half wave.
  const double a = 800, b = 4000, Iy = 8000, Ay = 40, S = 1.1;
  const FO_ratioLateral_Buck_Transverse st(E, a, b, Wf, Wp, Lt, Lta, Lhw, LReH, S, Ay, Iy, 1);
  struct PsiCase { double psi, c; };
  for (const PsiCase& c : std::vector<PsiCase>{{1, 1}, {0, 0.5}, {0.5, 0.75}, {-1, 0.25}, {-3, 0.125}})
    EXPECT_DOUBLE_EQ(FO_ratioLateral_Buck_Transverse::get_c_x(c.psi), c.c) << c.psi;
  EXPECT_EQ(thrownText([] { FO_ratioLateral_Buck_Transverse::get_c_x(1.5); }), "Wrong value of Psi in FO_ratioLateral_Buck_Transverse::get_c_x");
  const double s1 = 100, s2 = 50, tau = 70, p = 30;
  // a/(nb) = 0.2 < 0.5: m_1 = 0.49, m_2 = 1.47.
  const double tau1 = std::max(tau - Lt * std::sqrt(LReH * E * (0.49 / (a * a) + 1.47 / (b * b))), 0.0);
  EXPECT_NEAR(st.tau_1(tau), tau1, 1e-12);
  const double pz = (Lta / a) * (2 * 0.75 * s1 + std::sqrt(2.0) * tau1);
  EXPECT_NEAR(st.p_z(s1, s2, tau), pz, 1e-12);
  const double w0 = 3.2, w = w0 + 5 * p * a * std::pow(b, 4) / (4 * 3.84e9 * E * Iy);
  EXPECT_DOUBLE_EQ(st.w_0(), w0);
  EXPECT_NEAR(st.w(p), w, 1e-12);
  const double FKi = (SM_GeomYZ::Pi * SM_GeomYZ::Pi / (b * b)) * E * std::max(Iy, a * Lt * Lt * Lt / 12e4) * 1e4;
  const double cya = std::pow(b / (2 * a) + 2 * a / b, 2); // nb >= 2a
  const double cpy = 1 / (0.91 * (12e4 * Iy / (Lt * Lt * Lt * a) - 1) / cya + 1);
  const double cf = 2 * FKi * (SM_GeomYZ::Pi * SM_GeomYZ::Pi / (b * b)) * (1 + cpy);
  EXPECT_NEAR(st.c_f(), cf, 1e-9 * cf);
  const double M0 = FKi * pz * w / (cf - pz), M1 = p * a * b * b / 16000;
  EXPECT_NEAR(st.M_0(s1, s2, tau, p), M0, 1e-9 * M0);
  const double sb = (M0 + M1) / (Wf * 1000);
  EXPECT_NEAR(st.sigma_b(s1, s2, tau, p, true), sb, 1e-9);
  // With pressure judged by the bending stress, without it by I_req / I_y.
  EXPECT_NEAR(st(s1, s2, tau, p, true), sb / (LReH / S), 1e-12);
  const double Ireq = (pz * b * b / (SM_GeomYZ::Pi * SM_GeomYZ::Pi * 1e4)) * (w0 * Lhw / (LReH / S) + b * b / (SM_GeomYZ::Pi * SM_GeomYZ::Pi * E));
  EXPECT_NEAR(st.I_req(s1, s2, tau), Ireq, 1e-9 * Ireq);
  EXPECT_NEAR(st(s1, s2, tau, 0, false), Ireq / Iy, 1e-12);
  // Two half waves over a short span: nb = 1600, a/(nb) = 0.5 takes 0.37, 1.96/n^2.
  const FO_ratioLateral_Buck_Transverse two(E, a, 800, Wf, Wp, Lt, Lta, Lhw, LReH, S, Ay, Iy, 2);
  EXPECT_NEAR(two.tau_1(tau), std::max(tau - Lt * std::sqrt(LReH * E * (0.37 / (a * a) + 0.49 / (800.0 * 800))), 0.0), 1e-12);
  EXPECT_NEAR(two.M_1(p), p * a * 4 * 800 * 800 / 16000, 1e-9);
  EXPECT_EQ(thrownText([&] { st.M_0(1e7, 1e7, tau, p); }), "(c_f-p_z) found <= 0. in M_0 calculation of FO_ratioLateral_Buck_Transverse");
}

TEST(BucklingStrengthFormulas, everyRejectionText)
{
  const FO_ratioShear_Buck plate(E, ReH, 1, 800, 2400, false, Bulb, Bulb);
  const FO_ratioCompCurved_Buck curved(E, ReH, 1, 800, 3000);
  const std::vector<Rejection> cases = {
    {[] { FO_Buckling_Strength(0, ReH, 1, 800, 2400); }, "E    is found <= 0.0 in FO_Buckling_Strength"},
    {[] { FO_Buckling_Strength(E, 0, 1, 800, 2400); }, "R_eH is found <= 0.0 in FO_Buckling_Strength"},
    {[] { FO_Buckling_Strength(E, ReH, 0, 800, 2400); }, "S    is found <= 0.0 in FO_Buckling_Strength"},
    {[] { FO_Buckling_Strength(E, ReH, 1, -1, 2400); }, "spac is found <  0.0 in FO_Buckling_Strength"},
    {[] { FO_Buckling_Strength(E, ReH, 1, 0, -1); }, "span is found <  0.0 in FO_Buckling_Strength"},
    {[] { FO_Buckling_Strength(E, ReH, 1, 800, 700); }, "span is found < spac in FO_Buckling_Strength"},
    {[] { FO_ratioCompBend_Buck(E, ReH, 1, 800, 700, true, 1, 1); }, "span is found < spac in FO_Buckling_Strength"},
    {[] { FO_ratioCompBend_Buck(E, ReH, 1, 800, 2400, true, 1, 1).K_y(1.5); }, "Psi is found > 1.0 in K calculation"},
    {[&] { plate.get_e_1(-0.1); }, "Alarm: Kappa_x is found < 0.0 in FO_ratioCompBend_Buck::get_e_1 calculation"},
    {[&] { plate(-1, 100, 100); }, "Alarm: t is found < 0.0 in FO_ratioCompBend_Buck calculation"},
    {[&] { plate.get_e_3(-0.1, 1); }, "Alarm: Kappa_x is found < 0.0 in get_e_3 calculation"},
    {[&] { plate.get_e_3(1, -0.1); }, "Alarm: Kappa_Tau is found < 0.0 in get_e_3 calculation"},
    {[&] { plate(-1, 100, 100, 50); }, "Alarm: t is found < 0.0 in FO_ratioShear_Buck calculation"},
    {[] { FO_ratioCompCurved_Buck(0, ReH, 1, 800, 3000); }, "E is found <= 0.0 in FO_ratioCompCurved_Buck"},
    {[] { FO_ratioCompCurved_Buck(E, 0, 1, 800, 3000); }, "R_eH is found <= 0.0 in FO_ratioCompCurved_Buck"},
    {[] { FO_ratioCompCurved_Buck(E, ReH, 0, 800, 3000); }, "S is found <= 0.0 in FO_ratioCompCurved_Buck"},
    {[] { FO_ratioCompCurved_Buck(E, ReH, 1, 0, 3000); }, "b is found <  0.0 in FO_ratioCompCurved_Buck"},
    {[] { FO_ratioCompCurved_Buck(E, ReH, 1, 800, 0); }, "R is found <  0.0 in FO_ratioCompCurved_Buck"},
    {[&] { curved.ratioComp(-1, 100); }, "Alarm: t is found < 0.0 in FO_ratioCompCurved_Buck calculation"},
    {[&] { curved.ratioShear(-1, 100); }, "Alarm: t is found < 0.0 in FO_ratioShear_Buck calculation"},
    {[] { FO_ratioTorsional_Buck(0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1); }, "E       is found <= 0.0 in Sigma_KiT calculation"},
    {[] { FO_ratioTorsional_Buck(1, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1); }, "a       is found <= 0.0 in Sigma_KiT calculation"},
    {[] { FO_ratioTorsional_Buck(1, 1, -1, 1, 1, 1, 1, 1, 1, 1, 1); }, "b       is found < 0.0 in Sigma_KiT calculation"},
    {[] { FO_ratioTorsional_Buck(1, 1, 1, 0, 1, 1, 1, 1, 1, 1, 1); }, "I_P     is found <= 0.0 in Sigma_KiT calculation"},
    {[] { FO_ratioTorsional_Buck(1, 1, 1, 1, -1, 1, 1, 1, 1, 1, 1); }, "I_T     is found < 0.0 in Sigma_KiT calculation"},
    {[] { FO_ratioTorsional_Buck(1, 1, 1, 1, 1, 0, 1, 1, 1, 1, 1); }, "I_omega is found <= 0.0 in Sigma_KiT calculation"},
    {[] { FO_ratioTorsional_Buck(1, 1, 1, 1, 1, 1, 0, 1, 1, 1, 1); }, "t       is found <= 0.0 in Sigma_KiT calculation"},
    {[] { FO_ratioTorsional_Buck(1, 1, 1, 1, 1, 1, 1, 0, 1, 1, 1); }, "h_w     is found <= 0.0 in Sigma_KiT calculation"},
    {[] { FO_ratioTorsional_Buck(1, 1, 1, 1, 1, 1, 1, 1, 0, 1, 1); }, "t_w     is found <= 0.0 in Sigma_KiT calculation"},
    {[] { FO_ratioTorsional_Buck(1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 1); }, "R_eH is found <= 0.0 in FO_ratioTorsional_Buck"},
    {[] { FO_ratioTorsional_Buck(1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0); }, "S    is found <= 0.0 in FO_ratioTorsional_Buck"},
    {[] { FO_ratioLateral_Buck(0, 1, 1, 1, 1, 1, 1, 1, 1, 1); }, "E      is found <= 0.0 in FO_ratioLateral_Buck"},
    {[] { FO_ratioLateral_Buck(1, 0, 1, 1, 1, 1, 1, 1, 1, 1); }, "a      is found <= 0.0 in FO_ratioLateral_Buck"},
    {[] { FO_ratioLateral_Buck(1, 1, 0, 1, 1, 1, 1, 1, 1, 1); }, "b      is found <= 0.0 in FO_ratioLateral_Buck"},
    {[] { FO_ratioLateral_Buck(1, 1, 1, 0, 1, 1, 1, 1, 1, 1); }, "W_st_f is found <= 0.0 in FO_ratioLateral_Buck"},
    {[] { FO_ratioLateral_Buck(1, 1, 1, 1, 0, 1, 1, 1, 1, 1); }, "W_st_p is found <= 0.0 in FO_ratioLateral_Buck"},
    {[] { FO_ratioLateral_Buck(1, 1, 1, 1, 1, 0, 1, 1, 1, 1); }, "t      is found <= 0.0 in FO_ratioLateral_Buck"},
    {[] { FO_ratioLateral_Buck(1, 1, 1, 1, 1, 1, 0, 1, 1, 1); }, "t_a    is found <= 0.0 in FO_ratioLateral_Buck"},
    {[] { FO_ratioLateral_Buck(1, 1, 1, 1, 1, 1, 1, 0, 1, 1); }, "h_w    is found <= 0.0 in FO_ratioLateral_Buck"},
    {[] { FO_ratioLateral_Buck(1, 1, 1, 1, 1, 1, 1, 1, 0, 1); }, "R_eH   is found <= 0.0 in FO_ratioLateral_Buck"},
    {[] { FO_ratioLateral_Buck(1, 1, 1, 1, 1, 1, 1, 1, 1, 0); }, "S      is found <= 0.0 in FO_ratioLateral_Buck"},
    {[] { FO_ratioLateral_Buck_Longitudinal(1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 1); }, "A_x is found <= 0.0 in FO_ratioLateral_Buck_Longitudinal"},
    {[] { FO_ratioLateral_Buck_Longitudinal(1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0); }, "I_x is found <= 0.0 in FO_ratioLateral_Buck_Longitudinal"},
    {[] { FO_ratioLateral_Buck_Transverse(1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 1, 1); }, "A_y is found <= 0.0 in FO_ratioLateral_Buck_Transverse"},
    {[] { FO_ratioLateral_Buck_Transverse(1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 1); }, "I_y is found <= 0.0 in FO_ratioLateral_Buck_Transverse"},
    {[] { FO_ratioLateral_Buck_Transverse(1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0); }, "n  is found <= 0 in FO_ratioLateral_Buck_Transverse"},
  };
  for (const Rejection& c : cases)
    EXPECT_EQ(thrownText(c.run), c.text);
}

TEST(BucklingStrengthFormulas, noTrapOnOrdinaryAndLimitInputs)
{
  TrapScope traps;
  const FO_ratioShear_Buck longit(E, ReH, 1.1, 800, 2400, false, Bulb, Bulb);
  const FO_ratioShear_Buck transv(E, ReH, 1.1, 800, 2400, true, Flat, NoStiffener);
  const FO_ratioShear_Buck square(E, ReH, 1.1, 800, 800, true, Bulb, Bulb);
  const FO_ratioCompCurved_Buck curved(E, ReH, 1.1, 800, 3000);
  const FO_ratioTorsional_Buck bar(E, 2400, 0, 10800, 0, 1296, 12, 300, 12, ReH, 1.1);
  const FO_ratioLateral_Buck_Longitudinal lon(E, La, Lb, Wf, Wp, Lt, Lta, Lhw, LReH, LS, Ax, Ix);
  const FO_ratioLateral_Buck_Transverse tra(E, 800, 4000, Wf, Wp, Lt, Lta, Lhw, LReH, LS, 40, 8000, 1);
  std::vector<double> values;
  for (double t : {5.0, 12.0, 40.0})
    for (auto [s1, s2] : std::vector<std::pair<double, double>>{{100, 100}, {100, -100}, {0, 0}, {-5, 0}, {50, -200}}) {
      values.push_back(longit(t, s1, s2));
      values.push_back(transv(t, s1, s2));
      values.push_back(square(t, s1, s2, 80));
      values.push_back(curved.ratioComp(t, s1));
      values.push_back(curved.ratioShear(t, 80));
      values.push_back(tra(s1, s2, 40, 0, false));
      values.push_back(tra(s1, s2, 40, 20, true));
    }
  values.push_back(bar(100));
  values.push_back(lon.sigma_b(0, 0, 0, false));
  values.push_back(lon.I_req(0, 0));
  values.push_back(square.get_Kappa_y(0.1, -1.0));
  for (double v : values)
    EXPECT_TRUE(std::isfinite(v));
}
} // namespace
