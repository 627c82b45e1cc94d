// The rule parameters, the ship's motions and the accelerations of the
// compartments.

#include "CRuleKernel.h"

#include "CRuleKernelMath.h"
#include "FiBSD2000.h"
#include "SuiteProgram.h"
#include "TextException.h"

#include <algorithm>
#include <cmath>

using CRuleKernelMath::G;
using CRuleKernelMath::TwoPi;

namespace {
// Read afresh at every call, so the mode must stay the same from ComputeRuleParameters to
// ComputeShipMotions or the two rule sets mix.
bool militaryMode() { return SuiteProgram::state().MilitaryMode; }

// Both callers run this before writing anything, so a refusal leaves their outputs untouched, and
// the later divisions by L and roots of CB are guarded.
void requireShipData(const BsdRecord& bsd)
{
  require(FiBSD2000::IsBsdComplete(bsd),
          "The basic ship data are incomplete: the rule length, the breadth, the depth and the block coefficient must all be greater than 0.");
}
} // namespace

// --- Rule parameters -------------------------------------------------------------

float CRuleKernel::NavigationCoefficient(std::int32_t notation)
{
  // A code outside 1 to 5 gives 0, which makes aB 0 and with it sway, heave, yaw, roll and pitch;
  // surge keeps its constant.
  static const float values[] = {1.0f, 0.9f, 0.8f, 0.8f, 0.65f};
  return notation >= 1 && notation <= 5 ? values[notation - 1] : 0.0f;
}

float CRuleKernel::NavigationCoefficientN1(std::int32_t notation)
{
  static const float values[] = {1.0f, 0.95f, 0.9f, 0.9f, 0.8f};
  return notation >= 1 && notation <= 5 ? values[notation - 1] : 0.0f;
}

double CRuleKernel::WaveParameterC(float L)
{
  const double l = L;
  if (militaryMode() && l < 65.0)
    return 0.0;
  if (l < 90.0)
    return (118.0 - 0.36 * l) * l / 1000.0;
  // The branches meet closely: at L = 90 the one above gives 7.70 and this one 7.71. The order of
  // the tests also keeps the base of the power from going negative, which an exponent of 1.5 could
  // not take.
  if (l < 300.0)
    return 10.75 - std::pow((300.0 - l) / 100.0, 1.5);
  if (l < 350.0)
    return 10.75;
  return 10.75 - std::pow((l - 350.0) / 150.0, 1.5);
}

void CRuleKernel::SetYoungModulus(BsdRecord& bsd)
{
  // Any other material code leaves Sd(24) as it was.
  if (bsd.SdN[8] == 1)
    bsd.Sd[24] = 206000.0f;
  else if (bsd.SdN[8] == 2)
    bsd.Sd[24] = 70000.0f;
}

void CRuleKernel::ComputeRuleParameters(BsdRecord& bsd, RuleParameters& rp)
{
  requireShipData(bsd);
  const double L = bsd.Sd[1];
  rp.n = NavigationCoefficient(bsd.SdN[2]);
  rp.n1 = NavigationCoefficientN1(bsd.SdN[2]);
  // The absolute value makes the height fall off equally on both sides of its peak, 11.44 at L =
  // 250. At L = 350 both forms give about 10.69.
  const double hW = L < 350.0 ? 11.44 - std::pow(std::fabs((L - 250.0) / 110.0), 3.0) : 200.0 / std::sqrt(L);
  rp.hW = static_cast<float>(hW);
  const double F = 0.164 * bsd.Sd[10] / std::sqrt(L);
  rp.F = static_cast<float>(F);
  rp.C = static_cast<float>(WaveParameterC(bsd.Sd[1]));
  rp.aB = static_cast<float>(rp.n * (1.875 * hW / L + 0.76 * F));
  // The lower limit goes into rp.CB only; Sd(9) keeps the entered value, which ComputeShipMotions
  // reads directly.
  const float floor = militaryMode() ? 0.4f : 0.6f;
  rp.CB = bsd.Sd[9] < floor ? floor : bsd.Sd[9];

  double ballast = bsd.Sd[7];
  // Exactly 0 means that no ballast draught was entered. For L = 300 the estimate is min(9, 7.5) =
  // 7.5, or 8.0 for types 6, 7 and 20.
  if (ballast == 0.0)
  {
    ballast = std::min(0.03 * L, 7.5);
    const int type = bsd.SdN[1];
    if (type == 6 || type == 7 || type == 20)
      ballast = 0.02 * L + 2.0;
  }
  // The result has its own slot, so Sd(7) stays 0 when not entered and a later run estimates it
  // again.
  bsd.Sd[27] = static_cast<float>(ballast);
  SetYoungModulus(bsd);
}

bool CRuleKernel::IsMidshipSection(float x, const BsdRecord& bsd)
{
  return std::fabs(static_cast<double>(x) - bsd.Sd[1] / 2.0) < 0.1;
}

// --- Ship motions ------------------------------------------------------------------

double CRuleKernel::LongitudinalFactorKX(float x, float L)
{
  if (std::fabs(L) < 0.001f)
    return 0.018;
  const double r = static_cast<double>(x) / L;
  // The quadratic is 0.2 at the aft end and 0.3 at the fore end but turns negative around 0.46 L;
  // the lower limit holds from about 0.217 L to 0.7 L.
  return std::max(1.2 * r * r - 1.1 * r + 0.2, 0.018);
}

double CRuleKernel::RollAmplitudeFactorE(float GM, float B, float delta)
{
  if (std::fabs(delta) < 0.001f)
    return 1.0;
  return std::max(1.39 * GM * B / (static_cast<double>(delta) * delta), 1.0);
}

void CRuleKernel::CopyBreadths(const BsdRecord&, const SectionRecord& section, ShipMotions& motions)
{
  // ComputeRelativeMotion reads entries 1 and 2, so this has to run before it.
  for (int k = 1; k <= 3; ++k)
    motions.Breadth[k] = section.Main.SdX[3];
}

// Needs rp as filled by ComputeRuleParameters from the same ship data; ComputeRelativeMotion and
// ComputeAccelerationsAt then work from the motions stored here.
void CRuleKernel::ComputeShipMotions(const BsdRecord& bsd, ShipMotions& motions, const RuleParameters& rp)
{
  requireShipData(bsd);
  const double L = bsd.Sd[1], B = bsd.Sd[2], D = bsd.Sd[3], T = bsd.Sd[6], CB = bsd.Sd[9];
  const double aB = rp.aB, F = rp.F, hW = rp.hW;
  const int type = bsd.SdN[1];

  motions.Surge = 0.5f;
  motions.Sway = static_cast<float>(0.775 * aB * G);
  motions.SwayPeriod = static_cast<float>(0.8 * std::sqrt(L) / (1.22 * F + 1.0));
  motions.Heave = static_cast<float>(aB * G);
  motions.Yaw = static_cast<float>(1.581 * aB * G / L);

  for (int k = 1; k <= 2; ++k)
  {
    // Sd(11), Sd(12) for the scantling draught, Sd(13), Sd(14) for ballast.
    double GM = bsd.Sd[static_cast<std::size_t>(9 + 2 * k)];
    // The estimate also keeps the division by the root of GM finite. With both defaults E no
    // longer depends on B: 1.39 * 0.07 / 0.35^2 = 0.79, raised to 1, for an ordinary type, and
    // about 1.36 for types 6 and 7.
    if (CRuleKernelMath::IsZero(GM))
      GM = (type == 6 || type == 7) ? 0.12 * B : type == 20 ? 0.16 * B : 0.07 * B;
    double delta = bsd.Sd[static_cast<std::size_t>(10 + 2 * k)];
    if (CRuleKernelMath::IsZero(delta))
      delta = type == 20 ? 0.3 * B : 0.35 * B;
    const double E = RollAmplitudeFactorE(static_cast<float>(GM), bsd.Sd[2], static_cast<float>(delta));
    const double AR = aB * std::sqrt(E);
    const double TR = 2.2 * delta / std::sqrt(GM);
    motions.RollAmplitude[k] = static_cast<float>(AR);
    motions.RollPeriod[k] = static_cast<float>(TR);
    // Peak angular acceleration of a harmonic motion: the amplitude times the square of the
    // circular frequency 2 pi / TR.
    motions.RollAcceleration[k] = static_cast<float>(AR * std::pow(TwoPi / TR, 2.0));
  }
  // Nothing in the pitch formulas depends on the loading condition; both entries are filled so
  // that later code can index pitch by k just as it does roll.
  for (int k = 1; k <= 2; ++k)
  {
    const double AP = 0.328 * aB * (1.32 - hW / L) * std::pow(0.6 / CB, 0.75);
    const double TP = 0.575 * std::sqrt(L);
    motions.PitchAmplitude[k] = static_cast<float>(AP);
    motions.PitchPeriod[k] = static_cast<float>(TP);
    motions.PitchAcceleration[k] = static_cast<float>(AP * std::pow(TwoPi / TP, 2.0));
  }

  const double C = WaveParameterC(bsd.Sd[1]);
  double h1M = 0.0;
  // The motion is capped by the height of the depth above 0.9 T. Military mode drops the
  // navigation coefficient and caps it by the draught as well.
  if (!militaryMode())
    h1M = std::min(0.42 * rp.n * C * (CB + 0.7), D - 0.9 * T);
  else
    h1M = std::min(0.42 * C * (CB + 0.7), std::min(D - 0.9 * T, T));
  const double foreFactor = 4.35 / std::sqrt(CB) - 3.25;
  motions.RelativeMid = static_cast<float>(h1M);
  motions.RelativeFore = static_cast<float>(foreFactor * h1M);
  // At CB = 0.875 the fore factor is about 1.40, so 0.7 times it is 0.98 and the switch to the
  // midship value is only a small step.
  motions.RelativeAft = static_cast<float>(!militaryMode() && CB >= 0.875 ? h1M : 0.7 * foreFactor * h1M);

  for (int k = 1; k <= 2; ++k)
  {
    motions.H2Mid[k] = static_cast<float>(B * motions.RollAmplitude[k] / 2.0 + 0.5 * h1M);
    motions.Reserved1[k] = 0.0f;
    motions.Reserved2[k] = 0.0f;
  }
  motions.Reserved1[3] = 0.0f;
  motions.Reserved2[3] = 0.0f;
}

// Needs the results of ComputeShipMotions and the breadths of CopyBreadths. The depth at the
// section caps the value between 0.3 L and 0.7 L only.
void CRuleKernel::ComputeRelativeMotion(float x, const BsdRecord& bsd, ShipMotions& motions, float depthAtSection)
{
  const double L = bsd.Sd[1], T = bsd.Sd[6], X = x;
  double h1 = 0.0;
  if (X < 0.3 * L)
    h1 = CRuleKernelMath::Interpolate(0.0, motions.RelativeAft, 0.3 * L, motions.RelativeMid, X);
  else if (X <= 0.7 * L)
    h1 = std::min(static_cast<double>(motions.RelativeMid), depthAtSection - 0.9 * T);
  else
    h1 = CRuleKernelMath::Interpolate(0.7 * L, motions.RelativeMid, L, motions.RelativeFore, X);
  motions.RelativeSection = static_cast<float>(h1);
  for (int k = 1; k <= 2; ++k)
    motions.H2Section[k] = static_cast<float>(static_cast<double>(motions.Breadth[k]) * motions.RollAmplitude[k] / 2.0 + 0.5 * h1);
}

void CRuleKernel::ComputeAccelerationsAt(const BsdRecord& bsd, float x, float y, float z, const ShipMotions& motions,
                                         CompartmentAccelerations& record)
{
  const double L = bsd.Sd[1];
  // Heights are measured from the draught of each loading condition, entry 0 being unused. Sd(27)
  // is set by ComputeRuleParameters, which must have run on this bsd.
  const double reference[3] = {0.0, bsd.Sd[6], bsd.Sd[27]};
  const double KX = LongitudinalFactorKX(x, bsd.Sd[1]);
  for (int k = 1; k <= 2; ++k)
  {
    const double dz = z - reference[k];
    const double pitch = motions.PitchAmplitude[k] * G + motions.PitchAcceleration[k] * dz;
    const double heave = motions.Heave;
    const double alphaP = motions.PitchAcceleration[k];
    record.acc(1, k, 0) = static_cast<float>(std::sqrt(static_cast<double>(motions.Surge) * motions.Surge + pitch * pitch));
    record.acc(2, k, 0) = 0.0f;
    // The root of KX times L acts as the lever of the pitch acceleration, at least about 0.134 L.
    // Independent parts are combined as the root of the sum of squares, which loses their sign.
    record.acc(3, k, 0) = static_cast<float>(std::sqrt(heave * heave + alphaP * alphaP * KX * L * L));

    const double roll = motions.RollAmplitude[k] * G + motions.RollAcceleration[k] * dz;
    const double sway = motions.Sway, yaw = motions.Yaw;
    record.acc(1, k, 1) = 0.0f;
    record.acc(2, k, 1) = static_cast<float>(std::sqrt(sway * sway + roll * roll + yaw * yaw * KX * L * L));
    // Keeps the sign of y: zero on the centre line and opposite on the two sides.
    record.acc(3, k, 1) = static_cast<float>(static_cast<double>(motions.RollAcceleration[k]) * y);
  }
}

void CRuleKernel::ComputeCompartmentAccelerations(const BsdRecord& bsd, int compartmentCount, const std::vector<CompartmentRecord>& compartments,
                                                  const ShipMotions& motions, std::vector<CompartmentAccelerations>& accelerations)
{
  if (compartmentCount < 1)
    return;
  // Element 0 is unused, so 3 compartments need a vector of at least 4.
  require(compartments.size() > static_cast<std::size_t>(compartmentCount), "The section holds fewer compartments than its count says.");
  accelerations.assign(static_cast<std::size_t>(compartmentCount) + 1, CompartmentAccelerations{});
  // Share of the inclined accelerations in each total case: c (+), c (-), d (+), d (-).
  static const double ySign[4] = {0.5, -0.5, 0.7, -0.7};
  for (int j = 1; j <= compartmentCount; ++j)
  {
    const CompartmentRecord& compartment = compartments[static_cast<std::size_t>(j)];
    CompartmentAccelerations& record = accelerations[static_cast<std::size_t>(j)];
    ComputeAccelerationsAt(bsd, compartment.VcoG[5], compartment.VcoG[6], compartment.VcoG[7], motions, record);
    for (int k = 1; k <= 2; ++k)
    {
      const double aY2 = record.acc(2, k, 1), aZ2 = record.acc(3, k, 1);
      for (int c = 0; c < 4; ++c)
      {
        record.acc(1, k, c + 2) = 0.0f;
        record.acc(2, k, c + 2) = static_cast<float>(ySign[c] * aY2);
        // Gravity enters only in cases 2 to 5; cases 0 and 1 hold the ship's motion alone. With
        // aY2 = 2 and aZ2 = 1, case 2 gets 1.0 across and -10.31 vertically, case 3 gets -1.0 and
        // -9.31.
        record.acc(3, k, c + 2) = static_cast<float>(-ySign[c] * aZ2 - 9.81);
      }
    }
  }
}

// --- Shared with the hull girder loads ------------------------------------------------

double CRuleKernel::SaggingMomentTerm(const BsdRecord& bsd, const RuleParameters& rp)
{
  const double L = bsd.Sd[1];
  // Takes the limited rp.CB, not Sd(9), and n1 rather than n. L = 100, B = 20, CB = 0.6, n1 = 1
  // and C = 7.92 give about 2.06.
  return L * L * bsd.Sd[2] * (static_cast<double>(rp.CB) + 0.7) * rp.n1 * rp.C * 1e-6;
}

void CRuleKernel::GetLoadCaseFactors(int kind, OneBased<double, 4>& factors)
{
  // The leading 0.0 fills the unused element 0, so cases a to d sit at 1 to 4.
  if (kind == 2)
    factors = {0.0, 0.0, 0.0, 1.0, 1.0};
  else
    factors = {0.0, 1.0, 1.0, 0.4, 0.4};
}
