#include "CStresses.h"

#include "CRuleKernel.h"
#include "Hvr32Section.h"
#include "Occur.h"
#include "Outils.h"
#include "SuiteProgram.h"
#include "TextException.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace KespRule::CStresses {
namespace {
// a / b, or 0 when b is zero: a section without inertia about an axis
// carries no stress from the moment about it.
double over(double a, double b)
{
  return b == 0.0 ? 0.0 : a / b;
}

double sign(double v)
{
  return v > 0.0 ? 1.0 : v < 0.0 ? -1.0 : 0.0;
}

double loadFactor(int kind, int lc)
{
  OneBased<double, 4> f{};
  CRuleKernel::GetLoadCaseFactors(kind, f);
  return lc >= 1 && lc <= 4 ? f[static_cast<std::size_t>(lc)] : 0.0;
}

std::size_t at(int i)
{
  return static_cast<std::size_t>(i);
}

// e × ρ_E × f_S of a calculation point.
struct PointFactors
{
  double e = 0.0;   // bending efficiency / 100
  double rho = 1.0; // E_m / E_ref
  double fs = 1.0;
  double all() const { return e * rho * fs; }
};

PointFactors pointFactors(const BsdRecord& bsd, const EppCalcContext& context, double fs)
{
  return {context.Bending / 100.0, ModulusRatio(bsd, context.Material), fs};
}

// The largest torsion bimoment of the wave cases and the container case's.
double waveBimoment(const HullGirderCheck& check)
{
  return std::max(std::fabs(double(Bimoment(check, 1))), std::fabs(double(Bimoment(check, 2))));
}

// The warping stress of the bimoments on unit stress uB, before 0.001 e ρ f_S.
double warpingStress(const HullGirderCheck& check, double gammaS, double gammaW, double uB)
{
  return 0.625 * std::fabs(gammaW * uB * waveBimoment(check)) + std::fabs(gammaS * double(Bimoment(check, 3)) * uB);
}

// The side of the load point occurrence whose unit results apply: the
// element that starts at the first occurrence, the one that ends at the
// last.
int loadPointSlot(const EppCalcContext& context)
{
  if (context.LoadOccurrence == context.First)
    return 2;
  if (context.LoadOccurrence == context.Last)
    return 1;
  return 2;
}

double ruleShearTau(const BsdRecord& bsd, const EppCalcContext& context, double gammaS, double gammaW, int lc)
{
  const double t = RuleShearStress(bsd, context);
  return gammaS * t + 0.625 * loadFactor(3, lc) * gammaW * t;
}

bool isMilitary()
{
  return SuiteProgram::state().MilitaryMode;
}
} // namespace

namespace {
// What every stress at a calculation point starts from: the section chosen,
// its factors, and the loads of load case lc with the factors of the group
// (plating 1, stiffeners 4, unless a group is given).
struct CalculationPoint
{
  bool plating = true;
  int group = 1;
  SectionChoice choice;
  PointFactors f;
  CaseLoads loads;
  double gS = 0.0, gW = 0.0;
  const HullGirderResults& section() const { return *choice.Properties; }
};

CalculationPoint calculationPoint(const BsdRecord& bsd, const EppCalcContext& context, const GlobalResults& global, int lc, int group = 0)
{
  CalculationPoint c;
  c.plating = context.Kind == 1.0f;
  c.group = group != 0 ? group : c.plating ? 1 : 4;
  c.choice = ChooseSection(global);
  c.f = pointFactors(bsd, context, c.choice.Factor);
  c.loads = LoadsOfCase(global, bsd, c.group, lc);
  c.gS = global.Psf.factor(c.group, 1);
  c.gW = global.Psf.factor(c.group, 2);
  return c;
}
} // namespace

float SaintVenantTorque(const HullGirderCheck& check, int loadCase)
{
  return check.DaririvValues[at(SaintVenantKind)][at(loadCase)];
}

float WarpingTorque(const HullGirderCheck& check, int loadCase)
{
  return check.DaririvValues[at(WarpingKind)][at(loadCase)];
}

float Bimoment(const HullGirderCheck& check, int loadCase)
{
  return check.DaririvValues[at(BimomentKind)][at(loadCase)];
}

float UnitValue(const OccurrenceList& occurrences, int occurrence, int slot, int quantity, bool net)
{
  if (occurrence < 1 || at(occurrence) >= occurrences.size())
    return 0.0f;
  // A strake junction or stiffener linked to a coincident point of the
  // panel line has no shear results of its own: that point carries them
  // (the shear input makes one wall node of the whole chain).
  const int holder = Occur::LastOfChain(occurrences, occurrence);
  const OccurrenceRecord& o = occurrences[at(holder != 0 ? holder : occurrence)];
  return (net ? o.NetShear : o.GrossShear).at(slot, quantity);
}

double ModulusRatio(const BsdRecord& bsd, int material)
{
  if (material < 1 || material > 6 || !(bsd.MaterialIndexes[at(material)] > 1.0f))
    return 1.0;
  const double hull = bsd.Sd[24];
  // Without a hull modulus to compare with, the material counts as the hull's.
  if (!(hull > 0.0))
    return 1.0;
  return bsd.MatProps[at(material)][2] / hull;
}

double MaterialK(const BsdRecord& bsd, int material)
{
  require(material >= 1 && material <= 6, "A material number must lie between 1 and 6.");
  return CRuleKernel::MaterialFactor(bsd.MatProps[at(material)][1]);
}

SectionChoice ChooseSection(const GlobalResults& global)
{
  if (global.Check.ModuliKept)
    return {&global.NetProperties, 1.0, true};
  return {&global.GrossProperties, 1.0 / 0.9, false};
}

CaseLoads LoadsOfCase(const GlobalResults& global, const BsdRecord& bsd, int group, int lc)
{
  const ::HullGirderResults& loads = global.Loads;
  CaseLoads c;
  if (lc < 1 || lc > 4)
    return c;
  const std::size_t i = at(lc);
  if (group == 1) {
    c.Hog = loads.CaseHog[i];
    c.Sag = loads.CaseSag[i];
    c.Hog2 = loads.CaseHog2[i];
    c.Sag2 = loads.CaseSag2[i];
    c.Horizontal = loads.CaseHorizontal[i];
    c.Shear = loads.CaseShear[i];
    return c;
  }
  if (group == 7) {
    c.Hog = c.Hog2 = loads.CaseThird[i];
    c.Sag = c.Sag2 = loads.CaseThird[i + 4];
  }
  const double gS = global.Psf.factor(group, 1), gW = global.Psf.factor(group, 2);
  const double f1 = loadFactor(1, lc), f2 = loadFactor(2, lc);
  const double swHog = loads.DesignSwbm[1], swSag = loads.DesignSwbm[2];
  const double wHog = loads.WaveUsed[1], wSag = loads.WaveUsed[2];
  // Where the ship sails hogging only, the sagging still water moment of
  // the second set is the minimum hogging moment.
  const double swSag2 = bsd.ShipBehaviours[1] == 2 ? double(loads.MinHogging) : swSag;
  if (group != 7) {
    c.Hog = c.Hog2 = gS * swHog + 0.625 * gW * f1 * wHog;
    c.Sag = gS * swSag + 0.625 * gW * f1 * wSag;
    c.Sag2 = gS * swSag2 + 0.625 * gW * f1 * wSag;
  }
  c.Horizontal = 0.625 * gW * f2 * loads.HorizontalUsed;
  // Only plating takes a shear force, always with the factors of group 1.
  c.Shear = loads.CaseShear[i];
  return c;
}

void LocalCriteriaStresses(int lc, bool shearFlow, bool torsion, const BsdRecord& bsd, const EppCalcContext& context, bool side,
                           const GlobalResults& global, const OccurrenceList& occurrences, LoadCaseResult& record,
                           const RunOptions& options)
{
  const CalculationPoint point = calculationPoint(bsd, context, global, lc);
  const auto& [plating, group, choice, f, loads, gS, gW] = point;
  const HullGirderResults& p = point.section();
  const double N = p.NeutralAxis;

  double M;
  if (plating) {
    M = std::fabs(loads.Hog) < std::fabs(loads.Sag) ? loads.Sag : loads.Hog;
  } else {
    const bool above = context.LoadZ >= N;
    M = (!side && above) || (side && !above) ? loads.Sag : loads.Hog;
  }
  double sigma = (std::fabs(over(context.LoadY * loads.Horizontal, p.InertiaZ)) + std::fabs(over((context.LoadZ - N) * M, p.InertiaY))) *
                 0.001 * f.all();

  const int slot = loadPointSlot(context);
  if (torsion && lc == 3) {
    const double uB = UnitValue(occurrences, context.LoadOccurrence, slot, UnitBimoment, choice.Net);
    sigma += warpingStress(global.Check, gS, gW, uB) * 0.001 * f.all();
  }

  const double k = MaterialK(bsd, context.Material);
  if (f.e <= 0.0001) {
    sigma = plating ? 0.0 : 45.0 / k;
  } else if (!plating && !Outils::IsZero(k)) {
    sigma = std::max(sigma, 60.0 / k);
  }
  record.SigmaX1 = static_cast<float>(sigma);

  if (!plating)
    return; // a stiffener keeps its shear stress
  if (options.PsfKind == 2) {
    record.Tau1 = 0.0f;
    return;
  }
  if (!shearFlow) {
    record.Tau1 = static_cast<float>(ruleShearTau(bsd, context, gS, gW, lc) * f.all());
    return;
  }
  const double uQ = UnitValue(occurrences, context.LoadOccurrence, slot, UnitShear, choice.Net);
  record.Tau1 = static_cast<float>(std::fabs(uQ * loads.Shear * 0.001) * f.all());
}

float RuleShearStress(const BsdRecord& bsd, const EppCalcContext& context)
{
  if (std::fabs(double(context.UZ)) <= std::sin(20.0 * std::numbers::pi / 180.0))
    return 0.0f;
  const double L = std::min(double(bsd.Sd[1]), 200.0);
  if (!(L > 0.0))
    return 0.0f;
  const double tau0 = 47.0 / MaterialK(bsd, context.Material) * (1.0 - 6.3 / std::sqrt(L));
  const double D = bsd.Sd[3];
  const double Z = context.LoadZ;
  if (Z < 0.0 || Z > D)
    return static_cast<float>(0.5 * tau0);
  if (Z <= 0.25 * D)
    return static_cast<float>((2.0 * Z / D + 0.5) * tau0);
  if (Z <= 0.75 * D)
    return static_cast<float>(tau0);
  return static_cast<float>((2.5 - 2.0 * Z / D) * tau0);
}

void BucklingStresses(int lc, bool shearFlow, bool torsion, const BsdRecord& bsd, const EppCalcContext& context,
                      const OccurrenceList& occurrences, const GlobalResults& global, BucklingTable& sigma, float& tau,
                      const RunOptions& options, BucklingMarks& marks)
{
  const CalculationPoint point = calculationPoint(bsd, context, global, lc);
  const auto& [plating, group, choice, f, loads, gS, gW] = point;
  const HullGirderResults& p = point.section();
  const double N = p.NeutralAxis, IY = p.InertiaY, IZ = p.InertiaZ;
  const double k = MaterialK(bsd, context.Material);
  const double limit = 30.0 / k;
  const double Z[3] = {0.0, context.Z1, context.Z2};
  const double Y[3] = {0.0, context.Y1, context.Y2};
  // The warping stress at each end: end 1 on the element that starts at the
  // first occurrence, end 2 on the one that ends at the last.
  const double uB[3] = {0.0, UnitValue(occurrences, context.First, 2, UnitBimoment, choice.Net),
                        UnitValue(occurrences, context.Last, 1, UnitBimoment, choice.Net)};

  for (int i = 1; i <= 2; ++i) {
    const double M = i == 1 ? loads.Hog2 : loads.Sag2;
    const double sv[3] = {0.0, over((Z[1] - N) * M, IY), over((Z[2] - N) * M, IY)};
    double s = sv[1] > 0.0 && sv[2] > 0.0 ? 1.0 : -1.0;
    if (bsd.ShipBehaviours[1] == 2 && i == 2 && Z[1] - N > 0.0 && Z[2] - N > 0.0)
      s = -1.0;
    for (int j = 1; j <= 2; ++j) {
      double v = (sv[j] + s * over(std::fabs(Y[j]) * loads.Horizontal, IZ)) * 0.001 * f.all();
      bool mark;
      if (!isMilitary()) {
        if (v == 0.0) {
          v = -limit;
          mark = true;
        } else {
          // Tension is capped at 30 / k; compression is at least 30 / k.
          const double capped = std::min(v, sign(v) * limit);
          mark = capped != v;
          v = capped;
        }
      } else if (v == 0.0) {
        v = -0.0001;
        mark = false;
      } else if (v > 0.0) {
        const double capped = std::min(v, limit);
        mark = capped != v;
        v = capped;
      } else {
        mark = false;
      }
      if (torsion && lc == 3)
        v += s * 0.001 * warpingStress(global.Check, gS, gW, uB[j]) * f.all();
      sigma[at(i)][at(j)] = static_cast<float>(v);
      marks[at(i + 2 * (j - 1))] = mark;
    }
  }

  if (options.PsfKind == 2) {
    tau = 0.0f;
    return;
  }
  if (!plating)
    return;
  if (!shearFlow) {
    tau = static_cast<float>(ruleShearTau(bsd, context, gS, gW, lc) * f.all());
    return;
  }
  // The largest unit shear flow along the plate panel: the element that
  // starts at the first occurrence, the one that ends at the last, both
  // elements of every occurrence in between.
  double largest = -1e7;
  bool found = false;
  for (int o = context.First; o <= context.Last; ++o) {
    if (o > context.First || o == context.Last) {
      largest = std::max(largest, double(UnitValue(occurrences, o, 1, UnitShear, choice.Net)));
      found = true;
    }
    if (o < context.Last || o == context.First) {
      largest = std::max(largest, double(UnitValue(occurrences, o, 2, UnitShear, choice.Net)));
      found = true;
    }
  }
  // A panel without occurrences has no shear flow (not the start value).
  tau = found ? static_cast<float>(std::fabs(loads.Shear * largest * 0.001) * f.all()) : 0.0f;
}

float UltimateCheckStress(int lc, bool torsion, const BsdRecord& bsd, const EppCalcContext& context, const GlobalResults& global,
                          const OccurrenceList& occurrences)
{
  const CalculationPoint point = calculationPoint(bsd, context, global, lc, 7);
  const HullGirderResults& p = point.section();
  const PointFactors& f = point.f;
  const CaseLoads& loads = point.loads;
  const double N = p.NeutralAxis;
  double sigma = std::min(over((context.Z1 - N) * loads.Hog2, p.InertiaY), over((context.Z1 - N) * loads.Sag2, p.InertiaY));
  sigma = (sigma - over(loads.Horizontal * std::fabs(double(context.Y1)), p.InertiaZ)) * 0.001 * f.all();
  if (torsion && lc == 3) {
    const double uB = UnitValue(occurrences, context.LoadOccurrence, loadPointSlot(context), UnitBimoment, point.choice.Net);
    sigma -= 0.001 * warpingStress(global.Check, point.gS, point.gW, uB) * f.all();
  }
  return static_cast<float>(sigma);
}

float HullGirderCriterionStress(int criterion, const BsdRecord& bsd, const RuleRunResults& run, const EppCalcContext& context,
                                const OccurrenceList& occurrences)
{
  const bool plating = context.Kind == 1.0f;
  const bool torsion = run.Options.UseDaririvResults;
  const GlobalResults& global = run.Global;
  const HullGirderResults& p = global.GrossProperties;
  const ::HullGirderResults& loads = global.Loads;
  const HullGirderCheck& check = global.Check;
  const double N = p.NeutralAxis, IY = p.InertiaY, IZ = p.InertiaZ;
  const double factor = context.Bending / 100.0 * ModulusRatio(bsd, context.Material) * 0.001;
  const int ends = plating ? 2 : 1;
  const double Z[3] = {0.0, context.Z1, context.Z2};
  const double Y[3] = {0.0, context.Y1, context.Y2};
  // End 1: the element that starts at the first occurrence; end 2: the one
  // that ends at the last.
  const auto unit = [&](int end, int quantity) {
    return end == 1 ? double(UnitValue(occurrences, context.First, 2, quantity, false))
                    : double(UnitValue(occurrences, context.Last, 1, quantity, false));
  };

  double value = 0.0;
  switch (criterion) {
  case 1:
    for (int j = 1; j <= ends; ++j) {
      const double d = std::fabs(Z[j] - N);
      value = std::max({value, over(d * loads.Total[1], IY), over(std::fabs(double(loads.Total[2])) * d, IY)});
    }
    break;
  case 2: {
    if (!torsion)
      return 0.0f;
    const double B = std::max(std::fabs(double(Bimoment(check, 1))), std::fabs(double(Bimoment(check, 2)))) +
                     std::fabs(double(Bimoment(check, 3)));
    bool first = true;
    for (int j = 1; j <= ends; ++j) {
      const double d = std::fabs(Z[j] - N);
      const double common = B * unit(j, UnitBimoment) + over(loads.HorizontalUsed * std::fabs(Y[j]), IZ);
      for (int row = 1; row <= 2; ++row) {
        double sw = loads.DesignSwbm[at(row)], wv = loads.WaveUsed[at(row)];
        // A stiffener takes its hogging moments with their signs.
        if (plating || row == 2) {
          sw = std::fabs(sw);
          wv = std::fabs(wv);
        }
        const double v = common + over(sw * d, IY) + 0.4 * over(wv * d, IY);
        value = first ? v : std::max(value, v);
        first = false;
      }
    }
    break;
  }
  case 3:
    if (!plating)
      return 0.0f;
    value = std::max(std::fabs(unit(1, UnitShear) * loads.TotalShear), std::fabs(unit(2, UnitShear) * loads.TotalShear));
    break;
  case 4:
    if (!plating || !torsion)
      return 0.0f;
    for (int j = 1; j <= 2; ++j) {
      double torque = 0.0;
      // The unit Saint Venant flow carries G/E, the torsion results the
      // real pure torque: E/G brings a closed cell to T / 2At.
      for (int i = 1; i <= 3; ++i)
        torque = std::max(torque, std::fabs(unit(j, UnitSaintVenant) * SaintVenantTorque(check, i) * Hvr32::SaintVenantTorqueFactor +
                                            unit(j, UnitWarping) * WarpingTorque(check, i)));
      value = std::max(value, std::fabs(unit(j, UnitShear) * loads.TotalShear) + torque);
    }
    break;
  default:
    return 0.0f;
  }
  return static_cast<float>(value * factor);
}

float AllowableHullGirderStress(int criterion, double k, double factor)
{
  // A material factor of 0 has no allowable stress.
  if (k == 0.0)
    return 0.0f;
  switch (criterion) {
  case 1: return static_cast<float>(175.0 * factor / k);
  case 2: return static_cast<float>(175.0 / k);
  case 3:
  case 4: return static_cast<float>(110.0 / k);
  default: return 0.0f;
  }
}

void FatigueStressRanges(const RunOptions& /*options*/, const BsdRecord& bsd, const EppCalcContext& context, const GlobalResults& global,
                         float y, float z, OneBased<float, 4>& ranges)
{
  const SectionChoice choice = ChooseSection(global);
  const HullGirderResults& p = *choice.Properties;
  const PointFactors f = pointFactors(bsd, context, choice.Factor);
  const double gW = global.Psf.factor(1, 2);
  const double k = MaterialK(bsd, context.Material);
  const double d = z - p.NeutralAxis;
  const ::HullGirderResults& loads = global.Loads;
  for (int lc = 1; lc <= 4; ++lc) {
    const double f1 = loadFactor(1, lc), f2 = loadFactor(2, lc);
    double range = std::fabs(over(d * 0.625 * gW * f1 * loads.WaveUsed[1], p.InertiaY)) +
                   std::fabs(over(d * 0.625 * gW * f1 * loads.WaveUsed[2], p.InertiaY)) +
                   2.0 * std::fabs(over(y * 0.625 * gW * f2 * loads.HorizontalUsed, p.InertiaZ));
    range *= 0.001 * f.all();
    if (!Outils::IsZero(k))
      range = std::max(range, 90.0 / k);
    ranges[at(lc)] = static_cast<float>(range);
  }
}

} // namespace KespRule::CStresses
