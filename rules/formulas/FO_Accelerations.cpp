/*
 * Small formula objects that build up the ship's motions and accelerations, each checking its
 * inputs with require. They are meant to be chained: f_p scales a_0, phi and theta, k_r and GM
 * give T_R, and a wave length gives T_P. Amplitudes and periods then become angular accelerations,
 * which lever arms turn into the pitch and roll accelerations at a point. Amplitudes are in
 * degrees and are converted to radians only inside angularAccel.
 */
#include "FO_Accelerations.h"

#include "SM_GeomYZ.h"
#include "TextException.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr double Pi = SM_GeomYZ::Pi;

// Angular acceleration of an amplitude (degrees) over a period (s).
double angularAccel(double amplitude, double period)
{
  // Peak acceleration of a harmonic swing, amplitude times omega squared: 10 degrees over 10 s
  // give about 0.069 rad/s2.
  const double omega = 2.0 * Pi / period;
  return amplitude * (Pi / 180.0) * omega * omega;
}
// The given value when positive, else the loading condition's factor of B.
double givenOrDefault(double B, int lco, double given, const double (&factor)[5], const char* wrongCondition)
{
  // The condition is checked even when a given value makes the table unnecessary. A given value of
  // zero or less means not given.
  require(lco >= 0 && lco <= 4, wrongCondition);
  return given > 0.0 ? given : factor[lco] * B;
}
} // namespace

double FO_f_p::operator()() const
{
  if (myStrength == 1)
    return 1.0;
  if (myStrength == 0)
    return 0.5;
  // Any other strength yields 0, which a_0, phi and theta refuse in their constructors.
  return 0.0;
}

FO_a_0::FO_a_0(double L, double C_B, double f_p) : myL(L), myC_B(C_B), myf_p(f_p)
{
  require(myL > 0.0, "L   is found <= 0.0 in a_0 calculation");
  require(myC_B > 0.0, "C_B is found <= 0.0 in a_0 calculation");
  require(myf_p > 0.0, "f_p is found <= 0.0 in a_0 calculation");
}

double FO_a_0::operator()() const
{
  // With L = 200, C_B = 0.8 and f_p = 1 this is 1.204 * 0.3247, about 0.391.
  return myf_p * (1.58 - 0.47 * myC_B) * (2.4 / std::sqrt(myL) + 34.0 / myL - 600.0 / myL / myL);
}

FO_phi::FO_phi(double f_p, double L, double V, double C_B) : myf_p(f_p), myL(L), myV(V), myC_B(C_B)
{
  require(myL > 0.0, "L is found <= 0.0 in phi calculation");
  require(myf_p > 0.0, "f_p is found <= 0.0 in phi calculation");
  require(myV >= 0.0, "V is found <  0.0 in phi calculation");
  require(myC_B > 0.0, "C_B is found <= 0.0 in phi calculation");
}

// Degrees. A ship at V = 0 gets no pitch from this; L = 200, f_p = 1, V = 12.8 and C_B = 0.8 give
// 4.8 * 2 = 9.6.
double FO_phi::operator()() const { return 960.0 * myf_p / myL * std::pow(myV / myC_B, 0.25); }

FO_k_r::FO_k_r(double B) : myB(B) { require(myB > 0.0, "B is found <= 0.0 in k_r calculation"); }

double FO_k_r::operator()(int lco, double given) const
{
  static constexpr double factor[] = {0.35, 0.35, 0.45, 0.40, 0.0};
  return givenOrDefault(myB, lco, given, factor, "Wrong loading condition in k_r object");
}

FO_GM::FO_GM(double B) : myB(B) { require(myB > 0.0, "B is found <= 0.0 in GM calculation"); }

double FO_GM::operator()(int lco, double given) const
{
  // With B = 32, condition 2 defaults to 10.56. The last condition has no usable default: its
  // factor 0 gives a GM that FO_T_R refuses, so a value must be given there.
  static constexpr double factor[] = {0.12, 0.12, 0.33, 0.25, 0.0};
  return givenOrDefault(myB, lco, given, factor, "Wrong loading condition in GM object");
}

FO_lambda_H::FO_lambda_H(double T, double L) : myT(T), myL(L)
{
  require(myL > 0.0, "L is found <= 0.0 in lambda_H calculation");
  require(myT > 0.0, "T is found <= 0.0 in lambda_H calculation");
}

double FO_lambda_H::operator()(double T_LC) const
{
  require(T_LC >= 0.0, "T_LC is found <= 0.0 in lambda_H calculation");
  // Runs from 0.6 L at zero draught to 1.2 L at T_LC = T.
  return 0.6 * (1.0 + T_LC / myT) * myL;
}

double FO_T_R::operator()(double k_r, double GM) const
{
  require(GM > 0.0, "GM is found <= 0.0 in T_R calculation");
  // k_r = 14.4 and GM = 10.56 give about 10.2 s.
  return 2.3 * k_r / std::sqrt(GM);
}

double FO_T_P::operator()(double lambda) const
{
  require(lambda > 0.0, "lambda is found <= 0.0 in T_P calculation");
  // Period of a deep-water wave of length lambda; 240 m gives about 12.4 s.
  return std::sqrt(2.0 * Pi * lambda / SM_Tech::my_g);
}

FO_theta::FO_theta(double T_R, double f_p, double k_b, double B) : myT_R(T_R), myf_p(f_p), myk_b(k_b), myB(B)
{
  require(myB > 0.0, "B is found <= 0.0 in theta calculation");
  require(myT_R > 0.0, "T_R is found <= 0.0 in theta calculation");
  require(myf_p > 0.0, "f_p is found <= 0.0 in theta calculation");
  require(myk_b > 0.0, "k_b is found <= 0.0 in theta calculation");
}

double FO_theta::operator()() const
{
  // Degrees. T_R = 10, B = 25 and f_p = k_b = 1 give about 28.6. The bracket reaches zero at T_R =
  // 50 and turns negative beyond, and the roll formulas then refuse the angle.
  return 9000.0 * (1.25 - 0.025 * myT_R) * myf_p * myk_b / (Pi * (myB + 75.0));
}

double FO_alpha_P::operator()(double phi, double T_P) const
{
  require(phi >= 0.0, "phi is found < 0.0 in alpha_P calculation");
  require(T_P > 0.0, "T_P is found <= 0.0 in alpha_P calculation");
  return angularAccel(phi, T_P);
}

double FO_alpha_R::operator()(double theta, double T_R) const
{
  require(theta >= 0.0, "theta is found < 0.0 in alpha_R calculation");
  require(T_R > 0.0, "T_R is found <= 0.0 in alpha_R calculation");
  return angularAccel(theta, T_R);
}

FO_R::FO_R(double D, double T_LC, double z_G) : myD(D), myT_LC(T_LC), myz_G(z_G)
{
  require(myD > 0.0, "D is found <= 0.0 in R calculation");
  require(myT_LC >= 0.0, "T_LC is found < 0.0 in R calculation");
  require(myz_G >= 0.0, "z_G is found < 0.0 in R calculation");
}

// The cap D / 2 takes over once T_LC exceeds D / 2: for D = 20, a draught of 8 gives 9, while 12
// would give 11 and is held at 10.
double FO_R::operator()() const { return std::min(myD / 4.0 + myT_LC / 2.0, myD / 2.0); }

double FO_a_pitch_x::operator()(double phi, double T_P, double zMinusR) const
{
  require(phi >= 0.0, "phi is found < 0.0 in a_pitch_x calculation");
  require(T_P > 0.0, "T_P is found <= 0.0 in a_pitch_x calculation");
  // The lever keeps its sign, so points below the height R get a negative value.
  return angularAccel(phi, T_P) * zMinusR;
}

FO_a_pitch_z::FO_a_pitch_z(double phi, double T_P, double L) : myPhi(phi), myT_P(T_P), myL(L)
{
  require(myPhi >= 0.0, "phi is found < 0.0 in a_pitch_z calculation");
  require(myT_P > 0.0, "T_P is found <= 0.0 in a_pitch_z calculation");
  require(myL > 0.0, "L is found <= 0.0 in a_pitch_z calculation");
}

double FO_a_pitch_z::operator()(double x) const
{
  // The lever is the distance from 0.45 L but at least 0.2 L, so the value does not vanish near
  // that point: L = 200 and x = 100 use 40, not 10.
  return angularAccel(myPhi, myT_P) * std::max(std::fabs(x - 0.45 * myL), 0.2 * myL);
}

double FO_a_roll_y::operator()(double theta, double T_R, double zMinusR) const
{
  require(theta >= 0.0, "theta is found < 0.0 in a_roll_y calculation");
  require(T_R > 0.0, "T_R is found <= 0.0 in a_roll_y calculation");
  return angularAccel(theta, T_R) * zMinusR;
}

double FO_a_roll_z::operator()(double theta, double T_R, double y) const
{
  require(theta >= 0.0, "theta is found < 0.0 in a_roll_z calculation");
  require(T_R > 0.0, "T_R is found <= 0.0 in a_roll_z calculation");
  // y keeps its sign, so the two sides of the ship get opposite values.
  return angularAccel(theta, T_R) * y;
}

FO_C_ZH::FO_C_ZH(double T, double L) : myT(T), myL(L)
{
  require(myT > 0.0, "T is found <= 0.0 in C_ZH calculation");
  require(myL > 0.0, "L is found <= 0.0 in C_ZH calculation");
}

double FO_C_ZH::operator()(SM_Tech::extLoadCase_e lca, double T_LC) const
{
  require(T_LC >= 0.0, "Alarm: T_LC is found < 0.0 in C_ZH calculation");
  // Depends on length alone, not on draught: L = 196 gives 14 / 40 = 0.35.
  const double roll = std::sqrt(myL) / 40.0;
  // Cases 1 and 2 of a kind are equal and opposite, and the weather and lee variants share one
  // value. Cases not listed get 0.
  switch (lca) {
  case SM_Tech::lca_H1: return 0.6 * T_LC / myT;
  case SM_Tech::lca_H2: return -0.6 * T_LC / myT;
  case SM_Tech::lca_R1_PortWea:
  case SM_Tech::lca_R1_PortLee: return roll;
  case SM_Tech::lca_R2_PortWea:
  case SM_Tech::lca_R2_PortLee: return -roll;
  case SM_Tech::lca_P1_PortWea:
  case SM_Tech::lca_P1_PortLee: return 1.0;
  case SM_Tech::lca_P2_PortWea:
  case SM_Tech::lca_P2_PortLee: return -1.0;
  default: return 0.0;
  }
}
