/*
 * Finds moments and shears of one beam span as the sum of two parts: the clamped span under its
 * linear load, and the effect of its end movements. CB_Beam takes the clamped end moments for its
 * right-hand side, solves for the support rotations and stores the movements here; only after that
 * do the extreme searches give valid totals. Each search stores a signed extreme, whose magnitude
 * is then divided by a stress from the owning beam to give the required modulus or shear area.
 */
#include "CB_Span.h"

#include "CB_Beam.h"
#include "TextException.h"

#include <cmath>

namespace
{
constexpr double LoadTiny = 1e-6;   // N/mm: a load or load difference below this is none
constexpr double ResultTiny = 1e-6; // N.mm or N: an extreme below this is stored as 0
constexpr double LengthSlack = 0.001; // mm

// The candidate of largest magnitude, its sign kept; the first of equal
// magnitudes stays, and a magnitude not above ResultTiny gives 0.
class Extreme
{
public:
  void offer(double v)
  {
    if (!mySet || std::fabs(v) > std::fabs(myValue)) {
      myValue = v;
      mySet = true;
    }
  }
  double value() const { return std::fabs(myValue) > ResultTiny ? myValue : 0.0; }

private:
  double myValue = 0.0;
  bool mySet = false;
};
} // namespace

CB_Span::CB_Span(const CB_Beam* beam, double J_, double E_, double A_s_, double L_, double r1_, double r2_)
    : J(J_), E(E_), A_s(A_s_), L(L_), r1(r1_), r2(r2_), l(L_ - r1_ - r2_), myBeam(beam)
{
  // The negated tests also turn away NaN: a NaN r1 or r2 passes its own test but makes l NaN and
  // stops at the last one.
  if (!(L > 0.0))
    throw TextException("L_sp is found <= 0.0 in span constructor");
  if (r1 < 0.0)
    throw TextException("r_1 is found < 0.0 in span constructor");
  if (r2 < 0.0)
    throw TextException("r_2 is found < 0.0 in span constructor");
  if (!(l > 0.0))
    throw TextException("Flexible length found <= 0. in span constructor");
  // Every slot exists and holds zero from here on, so the accessors can hand out references
  // without growing the vectors, and an unset load counts as no load.
  for (int c = 0; c < 3; ++c) {
    myLoads[c].assign(SM_Tech::nbSlots, CB_DistributedLoad());
    myDeltas[c].assign(SM_Tech::nbSlots, CB_Delta());
    myM_max[c].assign(SM_Tech::nbSlots, 0.0);
    myT_max[c].assign(SM_Tech::nbSlots, 0.0);
  }
}

int CB_Span::checkedCond(Cond cond)
{
  if (cond != SM_Tech::Intact && cond != SM_Tech::Flooding && cond != SM_Tech::UniformC)
    throw TextException("Alarm: Undefined Pressure condition.");
  return cond;
}

const CB_Beam& CB_Span::beam() const
{
  // A null owner passes the constructor and matters only when a required value is asked for. A
  // span copied on its own keeps its source's owner; CB_Beam resets the pointer when it copies its
  // spans.
  if (myBeam == nullptr)
    throw TextException("Alarm: Pointer to CB_Beam not set");
  return *myBeam;
}

CB_DistributedLoad& CB_Span::CBDistributedLoad_vect(Lca lca, Lco lco, Cond cond) { return myLoads[checkedCond(cond)][SM_Tech::slot(lca, lco)]; }
const CB_DistributedLoad& CB_Span::CBDistributedLoad_vect(Lca lca, Lco lco, Cond cond) const
{
  return myLoads[checkedCond(cond)][SM_Tech::slot(lca, lco)];
}
CB_Span::CB_Delta& CB_Span::CBDelta_vect(Lca lca, Lco lco, Cond cond) { return myDeltas[checkedCond(cond)][SM_Tech::slot(lca, lco)]; }
const CB_Span::CB_Delta& CB_Span::CBDelta_vect(Lca lca, Lco lco, Cond cond) const { return myDeltas[checkedCond(cond)][SM_Tech::slot(lca, lco)]; }
double& CB_Span::M_max_vect(Lca lca, Lco lco, Cond cond) { return myM_max[checkedCond(cond)][SM_Tech::slot(lca, lco)]; }
double CB_Span::M_max_vect(Lca lca, Lco lco, Cond cond) const { return myM_max[checkedCond(cond)][SM_Tech::slot(lca, lco)]; }
double& CB_Span::T_max_vect(Lca lca, Lco lco, Cond cond) { return myT_max[checkedCond(cond)][SM_Tech::slot(lca, lco)]; }
double CB_Span::T_max_vect(Lca lca, Lco lco, Cond cond) const { return myT_max[checkedCond(cond)][SM_Tech::slot(lca, lco)]; }

// Fixed-end moment diagram of the flexible part under the linear load, the
// rigid zones carrying their share straight to the supports.
double CB_Span::M_clamp(double x, Lca lca, Lco lco, Cond cond) const
{
  const CB_DistributedLoad& p = CBDistributedLoad_vect(lca, lco, cond);
  // A and B weigh the start and end load. A uniform 12 N/mm with l = L = 1000 mm gives -1,000,000
  // N.mm at both ends and +500,000 at midspan. With rigid zones the same curve runs on past the
  // flexible part, which gives the support moment at x = 0 or L.
  const double A = 10 * x * x * x - 30 * L * x * x - 9 * l * l * x - 30 * l * r1 * x + 30 * l * L * x - 30 * r1 * r1 * x + 60 * r1 * L * x +
                   20 * r1 * r1 * r1 + 2 * l * l * l + 14 * l * l * r1 - 5 * l * l * L + 30 * l * r1 * r1 - 30 * r1 * l * L - 30 * r1 * r1 * L;
  const double B = -10 * x * x * x + 9 * l * l * x + 30 * l * r1 * x + 30 * r1 * r1 * x - 20 * r1 * r1 * r1 - 2 * l * l * l - 14 * l * l * r1 -
                   30 * l * r1 * r1;
  return (p.P_A * A + p.P_B * B) / (60 * L);
}

double CB_Span::T_clamp(double x, Lca lca, Lco lco, Cond cond) const
{
  const CB_DistributedLoad& p = CBDistributedLoad_vect(lca, lco, cond);
  // Derivative of M_clamp in x, so the two must change together; the same 12 N/mm gives 6000 N at
  // the start.
  const double A = -10 * x * x + 20 * L * x + 3 * l * l + 10 * l * r1 - 10 * l * L + 10 * r1 * r1 - 20 * r1 * L;
  const double B = 10 * x * x - 3 * l * l - 10 * l * r1 - 10 * r1 * r1;
  return -(p.P_A * A + p.P_B * B) / (20 * L);
}

double CB_Span::M_int(double x, Lca lca, Lco lco, Cond cond) const
{
  const CB_Delta& d = CBDelta_vect(lca, lco, cond);
  const double c3 = E * J / (l * l * l);
  // Without rigid zones, a start rotation alone gives -4EJ/l times that rotation at the start and
  // +2EJ/l times it at the end. These mirror the terms of K, so at a free end the sum with the
  // clamped moment comes out 0.
  const double xi = x - r1;
  return c3 * ((12 * xi - 6 * l) * d.delta0 + (6 * l * xi - 4 * l * l) * d.delta1 + (6 * l - 12 * xi) * d.delta2 + (6 * l * xi - 2 * l * l) * d.delta3);
}

double CB_Span::T_int(Lca lca, Lco lco, Cond cond) const
{
  const CB_Delta& d = CBDelta_vect(lca, lco, cond);
  const double c3 = E * J / (l * l * l);
  return c3 * (12 * d.delta0 + 6 * l * d.delta1 - 12 * d.delta2 + 6 * l * d.delta3);
}

double CB_Span::M_0_clamp(Lca lca, Lco lco, Cond cond) const { return M_clamp(0.0, lca, lco, cond); }
double CB_Span::M_L_clamp(Lca lca, Lco lco, Cond cond) const { return M_clamp(L, lca, lco, cond); }
double CB_Span::M_at(double x, Lca lca, Lco lco, Cond cond) const { return M_int(x, lca, lco, cond) + M_clamp(x, lca, lco, cond); }
double CB_Span::T_at(double x, Lca lca, Lco lco, Cond cond) const { return T_int(lca, lco, cond) + T_clamp(x, lca, lco, cond); }

void CB_Span::Calc_M_max(Lca lca, Lco lco, Cond cond)
{
  if (r1 + l + r2 > L + LengthSlack)
    throw TextException("Alarm: Inconsistent Lengths in Continuous beam");
  const CB_DistributedLoad& p = CBDistributedLoad_vect(lca, lco, cond);
  const double start = r1, end = r1 + l;
  Extreme extreme;
  extreme.offer(M_at(start, lca, lco, cond));
  extreme.offer(M_at(end, lca, lco, cond));
  // Interior extremes lie where the total shear vanishes.
  const auto offerInside = [&](double x) {
    if (start <= x && x <= end)
      extreme.offer(M_at(x, lca, lco, cond));
  };
  const double T0 = T_int(lca, lco, cond);
  const double d = p.P_A - p.P_B;
  // Unequal end loads make the shear quadratic in x, and D is its discriminant. With P_B = 0, T0 =
  // 0 and no rigid zones the roots are 1.548 L and 0.452 L, so just the second is offered. Nearly
  // equal loads must not come here, since d is a divisor.
  if (std::fabs(d) > LoadTiny) {
    const double C_A = 3 * l * l + 10 * l * r1 - 10 * l * L + 10 * r1 * r1 - 20 * r1 * L;
    const double C_B = -3 * l * l - 10 * l * r1 - 10 * r1 * r1;
    const double D = 100 * L * L * p.P_A * p.P_A - 10 * (p.P_B - p.P_A) * (p.P_A * C_A + p.P_B * C_B - 20 * L * T0);
    if (D < 0.0)
      throw TextException("Alarm: Negative value under square root");
    offerInside((10 * p.P_A * L + std::sqrt(D)) * 0.1 / d);
    offerInside((10 * p.P_A * L - std::sqrt(D)) * 0.1 / d);
  } else if (std::fabs(p.P_A) > LoadTiny) {
    // The shear is linear here and vanishes at r1 + l/2 + T0/P_A. With no load neither branch
    // runs: the moment is then linear and its extreme sits at an end.
    offerInside((2 * T0 + p.P_A * l + 2 * p.P_A * r1) / (2 * p.P_A));
  }
  M_max_vect(lca, lco, cond) = extreme.value();
}

void CB_Span::Calc_T_max(Lca lca, Lco lco, Cond cond)
{
  const CB_DistributedLoad& p = CBDistributedLoad_vect(lca, lco, cond);
  const double start = r1, end = r1 + l;
  Extreme extreme;
  extreme.offer(T_at(start, lca, lco, cond));
  extreme.offer(T_at(end, lca, lco, cond));
  // The shear is extreme where the load changes sign.
  if (std::fabs(p.P_A - p.P_B) > LoadTiny) {
    // The slope of the shear is minus the load, so an inner extreme sits where the load is zero:
    // 30 and -10 N/mm over 4000 mm give x = 3000 mm. End loads of one sign put x outside the span.
    const double x = p.P_A * L / (p.P_A - p.P_B);
    if (start <= x && x <= end)
      extreme.offer(T_at(x, lca, lco, cond));
  }
  T_max_vect(lca, lco, cond) = extreme.value();
}

double CB_Span::w_R_Net_vect(Lca lca, Lco lco, Cond cond) const
{
  const CB_Beam& b = beam();
  const double M = std::fabs(M_max_vect(lca, lco, cond));
  if (cond == SM_Tech::Flooding) {
    const double stress = b.C_flood * b.C_bend * b.R_Y;
    if (!(stress > 0.0))
      throw TextException("C_flood*C_bend*R_Y is found <= 0.0 in w_R_Net_vect calculation");
    return M / stress;
  }
  // UniformC shares this branch with Intact. A moment of 1e8 N.mm with R_Y = 200 and C_bend = 0.8
  // needs 625,000 mm3.
  const double stress = b.R_Y * b.C_bend;
  if (!(stress > 0.0))
    throw TextException("R_Y*C_bend is found <= 0.0 in w_R_Net_vect calculation");
  return M / stress;
}

double CB_Span::A_Sh_R_Net_vect(Lca lca, Lco lco, Cond cond) const
{
  const CB_Beam& b = beam();
  const double T = std::fabs(T_max_vect(lca, lco, cond));
  // Shear yields at the yield stress over the square root of 3, and C_bend plays no part: R_Y =
  // 235 gives 135.7 N/mm2, so 100,000 N needs about 737 mm2 outside Flooding.
  const double tau = (cond == SM_Tech::Flooding ? b.C_flood * b.R_Y : b.R_Y) / std::sqrt(3.0);
  if (!(tau > 0.0))
    throw TextException(cond == SM_Tech::Flooding ? "C_flood*R_Y is found <= 0.0 in A_Sh_R_Net_vect calculation"
                                                  : "R_Y is found <= 0.0 in A_Sh_R_Net_vect calculation");
  return T / tau;
}

std::ostream& operator<<(std::ostream& out, const CB_Span& span)
{
  const auto lca = SM_Tech::extLoadCase_e(1);
  const auto lco = SM_Tech::extLoadingCond_e(1);
  return out << std::endl
             << "M_max = " << span.M_max_vect(lca, lco, SM_Tech::Flooding) << std::endl
             << "T_max = " << span.T_max_vect(lca, lco, SM_Tech::Flooding) << std::endl;
}
