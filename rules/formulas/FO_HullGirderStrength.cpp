#include "FO_HullGirderStrength.h"

#include "FO_Common.h"

namespace
{
// The permissible-stress shape shared by gross and net scantlings: end value
// up to 0.1 L and from 0.9 L, plateau from 0.3 L to 0.7 L, parabolas between.
struct Sigma1Shape
{
  double endValue; // times 1/k
  double plateau;  // times 1/k
  double parabola; // times 1/k
  const char* name;
};

void checkSigma1Position(double x, double L)
{
  FO_Common::check(L <= 0.0, "L is found <= 0.0 in sigma_1_ALL calculation");
  FO_Common::check(x < 0.0, "x is found < 0.0 in sigma_1_ALL calculation");
  FO_Common::check(x > L, "x is found > L in sigma_1_ALL calculation");
}

double sigma1(const Sigma1Shape& shape, double x, double L, double k)
{
  FO_Common::check(k <= 0.0, "k is found <= 0.0 in sigma_1_ALL calculation");
  const double r = x / L;
  if (r >= 0.0 && r <= 0.1)
    return shape.endValue / k;
  if (r > 0.1 && r < 0.3)
    return shape.plateau / k - shape.parabola / k * (r - 0.3) * (r - 0.3);
  if (r >= 0.3 && r <= 0.7)
    return shape.plateau / k;
  if (r > 0.7 && r < 0.9)
    return shape.plateau / k - shape.parabola / k * (r - 0.7) * (r - 0.7);
  if (r >= 0.9 && r <= 1.0)
    return shape.endValue / k;
  throw TextException(std::string("impossible to calculate sigma_1_ALL in ") + shape.name);
}

constexpr Sigma1Shape GrossShape{119.0, 175.0, 1400.0, "FO_sigma_1_ALL_Gross"};
constexpr Sigma1Shape NetShape{130.0, 190.0, 1500.0, "FO_sigma_1_ALL_Net"};

// The four ship inputs of the minimum-modulus formulas, each checked > 0.
void checkShipInputs(double C, double L, double B, double C_B, const char* formula)
{
  FO_Common::checkAboveZero(C, "C", formula);
  FO_Common::checkAboveZero(L, "L", formula);
  FO_Common::checkAboveZero(B, "B", formula);
  FO_Common::checkAboveZero(C_B, "C_B", formula);
}

double minimumModulus(double C, double L, double B, double C_B, double k)
{
  return C * L * L * B * (C_B + 0.7) * k * 1e-6;
}
} // namespace

FO_sigma_1_ALL_Gross::FO_sigma_1_ALL_Gross(double x, double L) : myx(x), myL(L) { checkSigma1Position(x, L); }

double FO_sigma_1_ALL_Gross::operator()(double k) const { return sigma1(GrossShape, myx, myL, k); }

FO_sigma_1_ALL_Net::FO_sigma_1_ALL_Net(double x, double L) : myx(x), myL(L) { checkSigma1Position(x, L); }

double FO_sigma_1_ALL_Net::operator()(double k) const { return sigma1(NetShape, myx, myL, k); }

FO_Z_R_MIN_Gross::FO_Z_R_MIN_Gross(double C, double L, double B, double C_B) : myC(C), myL(L), myB(B), myC_B(C_B)
{
  checkShipInputs(C, L, B, C_B, "Z_R_MIN_Gross");
}

double FO_Z_R_MIN_Gross::operator()(double k) const
{
  FO_Common::check(k <= 0.0, "k is found <= 0.0 in Z_R_MIN calculation");
  return minimumModulus(myC, myL, myB, myC_B, k);
}

FO_Z_R_MIN_Net::FO_Z_R_MIN_Net(double C, double L, double B, double C_B) : myC(C), myL(L), myB(B), myC_B(C_B)
{
  checkShipInputs(C, L, B, C_B, "Z_R_MIN_Net");
}

double FO_Z_R_MIN_Net::operator()(double k) const
{
  FO_Common::check(k <= 0.0, "k is found <= 0.0 in Z_R_MIN_Net calculation");
  return 0.9 * minimumModulus(myC, myL, myB, myC_B, k);
}

FO_I_YR_Gross::FO_I_YR_Gross(double C, double L, double B, double C_B) : myC(C), myL(L), myB(B), myC_B(C_B)
{
  checkShipInputs(C, L, B, C_B, "I_YR_Gross");
}

double FO_I_YR_Gross::operator()() const { return 3.0 * minimumModulus(myC, myL, myB, myC_B, 1.0) * myL * 0.01; }

FO_I_YR_Net::FO_I_YR_Net(double C, double L, double B, double C_B) : myC(C), myL(L), myB(B), myC_B(C_B)
{
  checkShipInputs(C, L, B, C_B, "I_YR_Net");
}

double FO_I_YR_Net::operator()() const { return 3.0 * 0.9 * minimumModulus(myC, myL, myB, myC_B, 1.0) * myL * 0.01; }

FO_Q_SW_0::FO_Q_SW_0(double C, double L, double B, double C_B) : myC(C), myL(L), myB(B), myC_B(C_B)
{
  checkShipInputs(C, L, B, C_B, "Q_SW_0");
}

double FO_Q_SW_0::operator()() const { return 30.0 * myC * myL * myB * (myC_B + 0.7) * 1e-2; }
