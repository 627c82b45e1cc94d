/*
 * Compares, load case by load case, the compression and shear in plate panels and the compression
 * in longitudinal stiffeners with their buckling limits, and finds the thickness a panel would
 * need. CheckEppBuckling chooses the plane or the curved path; both take a case's stresses from
 * CStresses::BucklingStresses, gather the outcome in CaseValues and let governing reduce it to the
 * panel's record. StiffenerBuckling then reads CompRatio and CompApplied of the adjacent panels
 * from the strake results, so the panels must be checked before the stiffeners. Nothing is kept
 * between calls; the results go into the records passed in.
 */
#include "CBuckAll.h"

#include "CIniEPP.h"
#include "Outils.h"

#include <algorithm>
#include <cmath>

namespace KespRule::CBuckAll {
namespace {
constexpr double Pi = 3.141593;
constexpr double Sqrt3 = 1.732051;

// Cases, rows and positions count from 1, so the plain vectors here have one element more than
// they use and slot 0 holds filler.
std::size_t at(int i)
{
  return static_cast<std::size_t>(i);
}

// A choice of 0 admits all cases; a choice of 3 admits case 3 alone.
bool caseAllowed(const RunOptions& options, int lc)
{
  return options.LoadCaseChoice == 0 || options.LoadCaseChoice == lc;
}

double plateFactor(const EppCalcContext& context)
{
  return 12.0 * (1.0 - double(context.Nu) * context.Nu);
}

// σE = π² E (t / b)² K / (12 (1 − ν²)) of the panel's net thickness.
double plateEuler(const EppCalcContext& context, double b, double K)
{
  // The 0 travels on as a critical stress of 0, which the ratio code turns into ZeroCapacity.
  if (b <= 0.0)
    return 0.0;
  // With t = 12, b = 800, K = 4, E = 206000 and ν = 0.3, tb is 0.015 and the result about 167.6
  // N/mm².
  const double tb = context.TNet / b;
  return Pi * Pi * context.E * tb * tb * K / plateFactor(context);
}

int maxIndex(const std::vector<float>& values)
{
  int index = 1;
  Outils::MaxSingle(values, index);
  return index;
}
} // namespace

// Panels use group 3 and stiffeners group 6. Critical stresses are divided by this product, while
// the thickness formulas multiply the applied stress by it.
double Gamma(const PartialSafetyFactors& psf, int group)
{
  return double(psf.factor(group, 6)) * psf.factor(group, 5);
}

// The framing direction decides which side is b. A spacing of 0.8 m and a span of 2.4 m give α = 3
// and b = 800 longitudinally, but α = 0.333 and b = 2400 transversely.
bool PanelDimensions(const EppCalcContext& context, double& alpha, double& b)
{
  const double s = context.Spacing, l = context.Span;
  if (!context.Transverse) {
    alpha = s == 0.0 ? 0.0 : l / s;
    b = 1000.0 * s;
  } else {
    alpha = l == 0.0 ? 0.0 : s / l;
    b = 1000.0 * l;
  }
  return !Outils::IsZero(alpha);
}

// psi is the smaller edge compression over the larger: 1 for uniform compression, negative once
// one edge is in tension. For α of 1 or more the factor is 4 at psi = 1, about 7.64 at psi = 0 and
// 23.9 at psi = -1.
double CompressionFactorK1(double psi, double alpha)
{
  if (psi > 1.0 || alpha <= 0.0)
    return 0.0;
  if (psi >= 0.0) {
    // The two formulas meet at α = 1, where a² · 2.1 is also 8.4.
    if (alpha >= 1.0)
      return 8.4 / (psi + 1.1);
    const double a = alpha + 1.0 / alpha;
    return a * a * 2.1 / (psi + 1.1);
  }
  // Blends the values at psi 0 and -1, with a correction that vanishes at both ends. The recursion
  // is one level deep, as neither of those arguments comes back to this branch. For psi = -0.5 and
  // α = 3 it gives 3.82 + 11.95 - 2.5 = 13.27.
  if (psi > -1.0)
    return (1.0 + psi) * CompressionFactorK1(0.0, alpha) - psi * CompressionFactorK1(-1.0, alpha) + 10.0 * psi * (1.0 + psi);
  const double half = (1.0 - psi) / 2.0;
  const double q = (1.0 - psi) * alpha / 2.0;
  // Both formulas give about 23.9 · half² at q = 2/3, so the factor does not jump there.
  if (q < 2.0 / 3.0)
    return half * half * (15.87 + 1.87 / (q * q) + 8.6 * q * q);
  return 23.9 * half * half;
}

// Only panels with α below 1 gain from the frame type; a type not listed, such as 5, gets no
// increase.
double EdgeFactorF1(double alpha, std::int32_t frameType)
{
  if (alpha >= 1.0)
    return 1.0;
  switch (frameType) {
  case 1:
    return 1.05;
  case 2:
    return 1.1;
  case 3:
  case 4:
    return 1.21;
  case 6:
    return 1.3;
  default:
    return 1.0;
  }
}

// Both branches give 9.34 at α = 1. α = 3 gives 5.78 and α = 0.5 gives 25.36.
double ShearFactorK2(double alpha)
{
  if (alpha <= 0.0)
    return 0.0;
  if (alpha > 1.0)
    return 5.34 + 4.0 / (alpha * alpha);
  return 4.0 + 5.34 / (alpha * alpha);
}

// b and radius are in mm. As the radius grows X tends to 0 and the factor to 4, that of a flat
// plate under uniform compression. With t = 12, radius 2000, b = 800 and ν = 0.3, X is 26.67 and
// the factor about 20.
double CurvedCompressionFactor(const EppCalcContext& context, double b, double radius)
{
  const double rt = radius * context.TNet;
  if (rt <= 0.0)
    return 0.0;
  const double X = b * b / rt;
  return 2.0 * (1.0 + std::sqrt(1.0 + plateFactor(context) * X * X / 97.409134));
}

double CurvedShearFactor(double radius, double b, double nu, double t)
{
  const double rt = radius * t;
  // With a thickness above 0 the huge factor pushes the Euler stress so high that
  // PlateShearCritical ends at ReH / √3 over gamma; the return also avoids the division by rt.
  if (rt <= 0.001)
    return 1e38;
  return (12.0 * (1.0 - nu * nu) / 9.869606) * (0.1 * b * b / rt + 5.0);
}

// Above half the yield stress the Euler value is reduced and can only approach ReH; both branches
// give ReH / 2 at the limit. For ReH = 235 and σE = 167.6 the result is about 152.6. With a
// positive ReH, a σE of 0 returns early and never reaches the division.
double ElasticPlasticCritical(double sigmaE, double ReH)
{
  if (sigmaE <= ReH / 2.0)
    return sigmaE;
  return ReH * (1.0 - ReH / (4.0 * sigmaE));
}

float PlateCriticalStress(const EppCalcContext& context, double b, double gamma, double K)
{
  const double sigmaC = ElasticPlasticCritical(plateEuler(context, b, K), context.ReH);
  // Negative to match the sign of compression, so that applied over critical is a positive ratio.
  // A gamma of 0 yields 0, which callers must test before dividing.
  return gamma == 0.0 ? 0.0f : static_cast<float>(-sigmaC / gamma);
}

float PlateShearCritical(const EppCalcContext& context, double b, double gamma, double K2)
{
  const double tauE = plateEuler(context, b, K2);
  const double ReH = context.ReH;
  // The same correction as ElasticPlasticCritical, with the shear yield stress ReH / √3 in place
  // of ReH. Unlike the compression result this one stays positive, as governing compares it with a
  // positive shear stress.
  const double tauC = tauE <= ReH / (2.0 * Sqrt3) ? tauE : (ReH / Sqrt3) * (1.0 - ReH / (6.928204 * tauE));
  return gamma == 0.0 ? 0.0f : static_cast<float>(tauC / gamma);
}

// t from the required Euler stress; a plastic range whose root turns
// negative, or that no thickness reaches, is impossible.
static float requiredThickness(double b, double A, double gs, double ReH, double limit, double plastic)
{
  // A is infinite when K or E is 0, since the callers divide by their product.
  if (!std::isfinite(A) || A <= 0.0)
    return Impossible;
  // The Euler formula solved for t. A negative stress, meaning tension, is clamped and needs
  // thickness 0. For b = 800, K = 4, E = 206000, ν = 0.3 and a factored stress of 100 the result
  // is about 9.3 mm.
  if (gs <= ReH / limit)
    return static_cast<float>((b / Pi) * std::sqrt(std::max(0.0, 12.0 * gs * A)));
  // For shear this reaches 0 when the factored stress equals ReH / √3, which the corrected
  // critical stress approaches but never attains.
  const double denominator = ReH - plastic * gs;
  if (denominator <= 0.0)
    return Impossible;
  const double X = plastic * ReH * ReH * A / denominator;
  if (X < 0.0)
    return Impossible;
  return static_cast<float>((b / Pi) * std::sqrt(X));
}

float RequiredThicknessCompression(const EppCalcContext& context, double b, double gamma, double K, double sigma)
{
  const double A = (1.0 - double(context.Nu) * context.Nu) / (K * context.E);
  const double gs = gamma * sigma;
  // In this range the helper returns from its elastic branch, so the plastic factor of 1.0 plays
  // no part. The plastic formula below joins it at γσ = ReH / 2, where both give X = 6 · ReH · A.
  if (gs <= context.ReH / 2.0)
    return requiredThickness(b, A, gs, context.ReH, 2.0, 1.0);
  // X = 3 ReH² A / (ReH − γσ)
  if (!std::isfinite(A) || A <= 0.0 || context.ReH - gs <= 0.0)
    return Impossible;
  // With ReH = 235, a factored stress of 150 and the same 800 mm panel with K = 4, X is about
  // 0.00215 and t about 11.8 mm.
  const double X = 3.0 * double(context.ReH) * context.ReH * A / (context.ReH - gs);
  return X < 0.0 ? Impossible : static_cast<float>((b / Pi) * std::sqrt(X));
}

float RequiredThicknessShear(const EppCalcContext& context, double b, double gamma, double K2, double tau)
{
  const double A = (1.0 - double(context.Nu) * context.Nu) / (K2 * context.E);
  return requiredThickness(b, A, gamma * tau, context.ReH, 2.0 * Sqrt3, Sqrt3);
}

// The exact comparison works because callers pass a stress picked unchanged from the same table; a
// value that went through arithmetic could miss and fall back to 1. The result indexes the marks
// delivered with the table.
int FindStressIndex(const CStresses::BucklingTable& sigma, float value)
{
  const float positions[5] = {0.0f, sigma[1][1], sigma[2][1], sigma[1][2], sigma[2][2]};
  int index = 1;
  for (int k = 1; k <= 4; ++k)
    if (positions[k] == value)
      index = k;
  return index;
}

void CompressionBuckling(const EppCalcContext& context, const PartialSafetyFactors& psf, const CStresses::BucklingTable& sigma,
                         float& sigmaC, float& sigmaA, float& ratio)
{
  double alpha = 0.0, b = 0.0;
  // The three outputs are left untouched here, so the caller must preset them, as PlaneEppBuckling
  // does.
  if (!PanelDimensions(context, alpha, b))
    return;
  const double gamma = Gamma(psf, 3);
  std::vector<float> r(3, NoCompression), c(3, 0.0f), a(3, 0.0f);
  for (int i = 1; i <= 2; ++i) {
    const double s1 = -double(sigma[at(i)][1]), s2 = -double(sigma[at(i)][2]);
    // A row with no compressed edge keeps NoCompression and loses to a row that has one.
    if (!(s1 > 0.0 || s2 > 0.0))
      continue;
    // Stresses of -120 and -60 give psi = 0.5; -120 and +30 give -0.25. The divisor is positive
    // because of the test above.
    const double psi = std::min(s1, s2) / std::max(s1, s2);
    const double K = CompressionFactorK1(psi, alpha) * EdgeFactorF1(alpha, context.FrameType);
    c[at(i)] = PlateCriticalStress(context, b, gamma, K);
    a[at(i)] = std::min(sigma[at(i)][1], sigma[at(i)][2]);
    r[at(i)] = c[at(i)] == 0.0f ? ZeroCapacity : a[at(i)] / c[at(i)];
  }
  // With neither row compressed all slots hold the same defaults, so the index chosen does not
  // matter.
  const int i = maxIndex(r);
  ratio = r[at(i)];
  sigmaC = c[at(i)];
  sigmaA = a[at(i)];
}

// Takes the thicker demand of the two rows; a panel without compression needs 0. An Impossible row
// returns 9999 and so outweighs an ordinary thickness.
float CompressionThickness(const EppCalcContext& context, const PartialSafetyFactors& psf, const CStresses::BucklingTable& sigma)
{
  double alpha = 0.0, b = 0.0;
  if (!PanelDimensions(context, alpha, b))
    return 0.0f;
  const double gamma = Gamma(psf, 3);
  float t = 0.0f;
  for (int i = 1; i <= 2; ++i) {
    const double s1 = -double(sigma[at(i)][1]), s2 = -double(sigma[at(i)][2]);
    if (!(s1 > 0.0 || s2 > 0.0))
      continue;
    const double most = std::max(s1, s2);
    const double psi = std::min(s1, s2) / most;
    const double K = CompressionFactorK1(psi, alpha) * EdgeFactorF1(alpha, context.FrameType);
    t = std::max(t, RequiredThicknessCompression(context, b, gamma, K, most));
  }
  return t;
}

// Depends on the panel alone and not on the load case, so PlaneEppBuckling calls it once before
// its loop.
float ShearCriticalStress(const EppCalcContext& context, const PartialSafetyFactors& psf)
{
  double alpha = 0.0, b = 0.0;
  if (!PanelDimensions(context, alpha, b))
    return 0.0f;
  return PlateShearCritical(context, b, Gamma(psf, 3), ShearFactorK2(alpha));
}

float ShearThickness(const EppCalcContext& context, const PartialSafetyFactors& psf, float tau)
{
  double alpha = 0.0, b = 0.0;
  if (!PanelDimensions(context, alpha, b))
    return 0.0f;
  return RequiredThicknessShear(context, b, Gamma(psf, 3), ShearFactorK2(alpha), tau);
}

namespace {
// What every load case of a panel gives; the governing values follow.
struct CaseValues
{
  // A case the options exclude keeps these defaults, so its -1e38 loses to a case that was
  // calculated.
  std::vector<float> Ratio = std::vector<float>(5, NoCompression);
  std::vector<float> Tau = std::vector<float>(5, 0.0f);
  std::vector<float> Compression = std::vector<float>(5, 0.0f);
  std::vector<float> Shear = std::vector<float>(5, 0.0f);
  OneBased<bool, 4> Mark{};
};

// Reduces the four cases to the figures of the record. It relies on clearCases having run, since
// ShearRatio is not written when both the critical and the applied shear stress are 0.
void governing(const RunOptions& options, CaseValues& v, float tauC, EppRecord& epp)
{
  for (int lc = 1; lc <= 4; ++lc)
    epp.CompRatio[at(lc)] = v.Ratio[at(lc)];
  epp.CompCase = static_cast<std::int16_t>(maxIndex(v.Ratio));
  int tauCase = 0;
  float tauMax = 0.0f;
  // The strict comparison lets the first of equal cases win and leaves the case at 0 when no case
  // has shear.
  for (int lc = 1; lc <= 4; ++lc)
    if (v.Tau[at(lc)] > tauMax) {
      tauMax = v.Tau[at(lc)];
      tauCase = lc;
    }
  epp.ShearStress = tauMax;
  epp.ShearCase = static_cast<std::int16_t>(tauCase);
  epp.ShearCritical = tauC;
  // Plating of no critical shear stress under a shear stress buckles at
  // once: its ratio is no figure, as a compression's is (ZeroCapacity), and
  // never the 0 of a check met.
  if (tauC != 0.0f)
    epp.ShearRatio = tauMax / tauC;
  else if (tauMax > 0.0f)
    epp.ShearRatio = ZeroCapacity;
  epp.CompThickness = *std::max_element(v.Compression.begin() + 1, v.Compression.end());
  epp.ShearThickness = *std::max_element(v.Shear.begin() + 1, v.Shear.end());
  // This must stand before the mark and accepted ratio are read, because both then come from case
  // 1. The shear stress, shear ratio and thicknesses keep the maxima found above.
  if (options.PsfKind == 2) {
    epp.CompCase = 1;
    epp.ShearCase = 0;
  }
  epp.CompMark = v.Mark[at(epp.CompCase)];
  // The buckling tolerance of a later pass may lower it.
  epp.CompRatioAccepted = v.Ratio[at(epp.CompCase)];
}

// Excluded load cases are skipped by the loops, so without this the applied and critical stresses
// of an earlier run would remain in their slots.
void clearCases(EppRecord& epp)
{
  epp.CompApplied = {};
  epp.CompCritical = {};
  epp.CompRatio = {};
  epp.CompMark = false;
  epp.CompCase = 0;
  epp.ShearStress = epp.ShearCritical = epp.ShearRatio = 0.0f;
  epp.ShearCase = 0;
  epp.CompThickness = epp.ShearThickness = 0.0f;
}
} // namespace

void PlaneEppBuckling(const RunOptions& options, const BsdRecord& bsd, const EppCalcContext& context, const OccurrenceList& occurrences,
                      const GlobalResults& global, EppRecord& epp)
{
  clearCases(epp);
  const PartialSafetyFactors& psf = global.Psf;
  const float tauC = ShearCriticalStress(context, psf);
  CaseValues v;
  for (int lc = 1; lc <= 4; ++lc) {
    if (!caseAllowed(options, lc))
      continue;
    CStresses::BucklingTable sigma{};
    CStresses::BucklingMarks marks{};
    float tau = 0.0f;
    CStresses::BucklingStresses(lc, options.NetShearDone, options.UseDaririvResults, bsd, context, occurrences, global, sigma, tau,
                                options, marks);
    v.Tau[at(lc)] = tau;
    // These defaults stand when the panel has no usable dimensions or no compressed row.
    float sc = 0.0f, sa = 0.0f, r = NoCompression;
    CompressionBuckling(context, psf, sigma, sc, sa, r);
    epp.CompApplied[at(lc)] = sa;
    epp.CompCritical[at(lc)] = sc;
    v.Ratio[at(lc)] = r;
    // An sa of 0 means no row was compressed, so there is no position to look up; the mark then
    // tells whether the lower stress of the first row differs from 0.
    if (sa == 0.0f)
      v.Mark[at(lc)] = std::min(sigma[1][1], sigma[1][2]) != 0.0f;
    else
      v.Mark[at(lc)] = marks[at(FindStressIndex(sigma, sa))];
    v.Compression[at(lc)] = CompressionThickness(context, psf, sigma);
    v.Shear[at(lc)] = ShearThickness(context, psf, tau);
  }
  governing(options, v, tauC, epp);
}

void CurvedEppBuckling(const RunOptions& options, const BsdRecord& bsd, const EppCalcContext& context, const OccurrenceList& occurrences,
                       const GlobalResults& global, EppRecord& epp)
{
  clearCases(epp);
  const PartialSafetyFactors& psf = global.Psf;
  // The span serves as the breadth, as PanelDimensions has it for transverse framing;
  // CheckEppBuckling sends only such panels here.
  const double b = 1000.0 * context.Span;
  const double R = 1000.0 * context.Radius;
  const double gamma = Gamma(psf, 3);
  const double K = CurvedCompressionFactor(context, b, R);
  const double K2 = CurvedShearFactor(R, b, context.Nu, context.TNet);
  // Neither factor depends on the stresses, so one pair of critical stresses serves all four
  // cases.
  const float sigmaC = PlateCriticalStress(context, b, gamma, K);
  const float tauC = PlateShearCritical(context, b, gamma, K2);
  CaseValues v;
  for (int lc = 1; lc <= 4; ++lc) {
    if (!caseAllowed(options, lc))
      continue;
    CStresses::BucklingTable sigma{};
    CStresses::BucklingMarks marks{};
    float tau = 0.0f;
    CStresses::BucklingStresses(lc, options.NetShearDone, options.UseDaririvResults, bsd, context, occurrences, global, sigma, tau,
                                options, marks);
    v.Tau[at(lc)] = tau;
    // The lowest of the four stresses counts as uniform over the panel, with no psi. If all are
    // tensile sa is positive: +40 against a critical -160 gives the ratio -0.25, and the required
    // thickness is 0.
    const float sa = std::min({sigma[1][1], sigma[2][1], sigma[1][2], sigma[2][2]});
    epp.CompApplied[at(lc)] = sa;
    v.Mark[at(lc)] = marks[at(FindStressIndex(sigma, sa))];
    // CompCritical keeps the 0 from clearCases in this case.
    if (sigmaC == 0.0f) {
      v.Ratio[at(lc)] = ZeroCapacity;
    } else {
      epp.CompCritical[at(lc)] = sigmaC;
      v.Ratio[at(lc)] = sa / sigmaC;
    }
    v.Compression[at(lc)] = RequiredThicknessCompression(context, b, gamma, K, -double(sa));
    v.Shear[at(lc)] = RequiredThicknessShear(context, b, gamma, K2, tau);
  }
  governing(options, v, tauC, epp);
}

void CheckEppBuckling(const RunOptions& options, const BsdRecord& bsd, const EppCalcContext& context, const OccurrenceList& occurrences,
                      const GlobalResults& global, EppRecord& epp)
{
  // Position 5 is not among these, so such a panel takes the plane path even with a radius.
  const bool shell = context.Position == 1 || context.Position == 2 || context.Position == 3 || context.Position == 4 ||
                     context.Position == 6 || context.Position == 7;
  if (!Outils::IsZero(context.Radius) && shell && context.Transverse)
    CurvedEppBuckling(options, bsd, context, occurrences, global, epp);
  else
    PlaneEppBuckling(options, bsd, context, occurrences, global, epp);
}

// --- Longitudinal stiffeners ----------------------------------------------------

bool ProfileDaririvConstants(const EppCalcContext& context, double& Iw, double& Ip, double& It)
{
  const StiffenerGeometry& g = context.Geometry;
  const double hw = g.WebHeightNet, tw = g.WebThicknessNet, bf = g.FlangeBreadthNet, tf = g.FlangeThicknessNet;
  // Shared by the flanged types. The factor 1e-4 turns mm⁴ into cm⁴, and 1e-6 below turns mm⁶ into
  // cm⁶. A web of 300 × 10 with a flange of 100 × 15 gives Ip = (90e6 + 135e6) · 1e-4 = 22500 cm⁴.
  // A flange breadth of 0 would divide by zero in It, hence the separate web-only formula.
  const auto angle = [&] {
    Ip = (hw * hw * hw * tw / 3.0 + hw * hw * bf * tf) * 1e-4;
    It = bf == 0.0 ? hw * tw * tw * tw / 3.0 * 1e-4 : (hw * tw * tw * tw + bf * tf * tf * tf * (1.0 - 0.63 * tf / bf)) / 3.0 * 1e-4;
  };
  switch (context.ProfileType) {
  case 1:
    Iw = hw * hw * hw * tw * tw * tw / 36.0 * 1e-6;
    Ip = hw * hw * hw * tw / 3.0 * 1e-4;
    It = hw * tw * tw * tw / 3.0 * 1e-4;
    return true;
  case 2:
  case 3:
  case 20: {
    const double sum = bf + hw;
    Iw = sum == 0.0 ? 0.0
                    : bf * bf * bf * hw * hw / (12.0 * sum * sum) * (tf * (bf * bf + 2.0 * bf * hw + 4.0 * hw * hw) + 3.0 * tw * bf * hw) * 1e-6;
    angle();
    return true;
  }
  case 4:
    // The same 300 mm web and 100 × 15 flange give 112500 cm⁶.
    Iw = bf * bf * bf * tf * hw * hw / 12.0 * 1e-6;
    angle();
    return true;
  // The outputs are not written here; StiffenerCriticalStress starts them at 0 and skips torsion.
  default:
    return false;
  }
}

int TorsionHalfWaves(double K)
{
  // Solves m(m − 1) = √K and drops the fraction, which gives the m that makes m² + K / m²
  // smallest. K = 3 gives 1 and K = 4 gives 2, where m = 1 and m = 2 both yield 5. The result is
  // at least 1, so the caller may divide by m².
  return static_cast<int>((1.0 + std::sqrt(1.0 + 4.0 * std::sqrt(std::max(K, 0.0)))) / 2.0);
}

namespace {
// σE1 of the stiffener with an attached plating of `width` mm.
double columnEuler(const EppCalcContext& context, const BulbTable& bulbs, double width)
{
  NetProperties p;
  const double l = context.Span;
  if (!CGeoStiff::ComputeNetProperties(true, context.Geometry, width, bulbs, p) || p.TotalArea <= 0.0f || l <= 0.0)
    return 0.0;
  return Pi * Pi * context.E * p.Inertia / (p.TotalArea * l * l) * 1e-4;
}

// The smallest Euler stress; a torsion stress of 0 (no torsion constants)
// takes no part.
double smallestEuler(const OneBased<double, 3>& euler)
{
  // Only torsion may be absent: a column or web stress of 0 does count and brings the critical
  // stress down to 0.
  double e = std::min(euler[1], euler[3]);
  if (euler[2] > 0.0)
    e = std::min(e, euler[2]);
  return e;
}
} // namespace

float StiffenerCriticalStress(const EppCalcContext& context, const PartialSafetyFactors& psf, const BulbTable& bulbs,
                              OneBased<double, 3>& euler)
{
  euler = {};
  double Iw = 0.0, Ip = 0.0, It = 0.0;
  const bool constants = ProfileDaririvConstants(context, Iw, Ip, It);
  const double E = context.E, s = context.Spacing, l = context.Span;
  euler[1] = columnEuler(context, bulbs, 1000.0 * s);
  // Iw, Ip, the spacing and the span are divisors below; if one is not positive the torsion stress
  // stays 0 and is left out.
  if (constants && Iw > 0.0 && Ip > 0.0 && s > 0.0 && l > 0.0) {
    const double t = context.Geometry.PlateThicknessNet;
    const double C0 = E * t * t * t / (2.73 * s) * 1e-3;
    const double K = C0 * l * l * l * l / (Pi * Pi * Pi * Pi * E * Iw) * 1e6;
    const double m = TorsionHalfWaves(K);
    euler[2] = Pi * Pi * E * Iw * (m * m + K / (m * m)) / (1e4 * Ip * l * l) + 0.385 * E * It / Ip;
  }
  const double hw = context.Geometry.WebHeightNet, tw = context.Geometry.WebThicknessNet;
  const double ratio = hw > 0.0 ? tw / hw : 0.0;
  // For a 300 × 10 web the result is about 178 for type 1 and 867 for the others. A web height of
  // 0 gives 0, and with it no capacity.
  euler[3] = (context.ProfileType == 1 ? 16.0 : 78.0) * ratio * ratio * 1e4;
  const double gamma = Gamma(psf, 6);
  const double sigmaC = ElasticPlasticCritical(smallestEuler(euler), context.ReH);
  return gamma == 0.0 ? 0.0f : static_cast<float>(-sigmaC / gamma);
}

float StiffenerCaseCritical(const EppCalcContext& context, const PartialSafetyFactors& psf, const BulbTable& bulbs, double be,
                            bool buckled, float fullCritical, const OneBased<double, 3>& euler)
{
  if (!buckled)
    return fullCritical;
  // Only the column stress depends on the plating width, so torsion and web are reused from
  // StiffenerCriticalStress, which must have filled euler first. Working on a copy keeps the
  // full-plating values for the remaining cases.
  OneBased<double, 3> reduced = euler;
  reduced[1] = columnEuler(context, bulbs, 1000.0 * be);
  const double gamma = Gamma(psf, 6);
  const double sigmaC = ElasticPlasticCritical(smallestEuler(reduced), context.ReH);
  return gamma == 0.0 ? 0.0f : static_cast<float>(-sigmaC / gamma);
}

namespace {
// The longitudinally framed Epps beside a stiffener on one side: the Epp
// it bounds, and the neighbouring strake's Epp that meets it at the
// stiffener (counted only when it does).
struct AdjacentEpps
{
  const EppRecord* First = nullptr;
  // May be set while Count is still 1, when the neighbour does not end at this stiffener; test
  // Count before reading it.
  const EppRecord* Second = nullptr;
  int Count = 0;
};

const EppRecord* eppAt(const std::vector<StrakeResult>& strakes, int s, int e)
{
  if (s < 1 || at(s) >= strakes.size() || e < 1 || at(e) >= strakes[at(s)].Epps.size())
    return nullptr;
  return &strakes[at(s)].Epps[at(e)];
}

// s and e are the strake and Epp numbers, both from 1, and before tells which side of the
// stiffener is meant. A missing or transversely framed Epp gives an empty side, which adds no
// width and never counts as buckled.
AdjacentEpps adjacent(const std::vector<StrakeResult>& strakes, int s, int e, bool before, int occurrence)
{
  AdjacentEpps a;
  a.First = eppAt(strakes, s, e);
  if (!a.First || a.First->Trans) {
    a.First = nullptr;
    return a;
  }
  a.Count = 1;
  const int last = static_cast<int>(strakes.size()) - 1;
  // A neighbour matters only at a strake's edge. For strake 3, Epp 1 on the side before, it is the
  // last Epp of strake 2, counted if its Occfin is this stiffener's occurrence.
  if (before && s > 1 && e == 1) {
    const StrakeResult& previous = strakes[at(s - 1)];
    a.Second = eppAt(strakes, s - 1, previous.EppCount);
    if (a.Second && a.Second->Occfin == occurrence)
      a.Count = 2;
  } else if (!before && s < last && e == strakes[at(s)].EppCount) {
    a.Second = eppAt(strakes, s + 1, 1);
    if (a.Second && a.Second->Occdeb == occurrence)
      a.Count = 2;
  }
  return a;
}

// ZeroCapacity counts as buckled and NoCompression does not; a ratio of exactly 1 still holds.
bool isBuckled(const AdjacentEpps& a, int lc)
{
  if (a.Count >= 1 && a.First->CompRatio[at(lc)] > 1.0f)
    return true;
  return a.Count >= 2 && a.Second->CompRatio[at(lc)] > 1.0f;
}

// The width of one side's plating, reduced where it buckles (m).
double sideWidth(const AdjacentEpps& a, int lc, const EppCalcContext& context, bool buckled)
{
  if (!a.First)
    return 0.0;
  double b = CIniEPP::EppSpacing(*a.First);
  const double t = context.Geometry.PlateThicknessNet;
  if (buckled && t > 0.0 && context.E > 0.0) {
    // The 1000 turns b from m into mm. With b = 0.8, t = 12, a stress of 150 and E = 206000, beta
    // is about 1.80 and the width falls to about 0.69 m. The width and stress are those of First
    // even if only Second buckles; a stress of 0 then leaves the width whole.
    const double beta = 1000.0 * (b / t) * std::sqrt(std::fabs(double(a.First->CompApplied[at(lc)])) / context.E);
    if (beta > 0.0)
      b = (2.25 / beta - 1.25 / (beta * beta)) * b;
  }
  return b;
}
} // namespace

void StiffenerBuckling(const RunOptions& options, const BsdRecord& bsd, const EppCalcContext& context, const OccurrenceList& occurrences,
                       const GlobalResults& global, StiffResult& result, const std::vector<StrakeResult>& strakes, const BulbTable& bulbs)
{
  const PartialSafetyFactors& psf = global.Psf;
  const AdjacentEpps sideA = adjacent(strakes, result.Stk1, result.Epp1, true, result.Occur);
  const AdjacentEpps sideB = adjacent(strakes, result.Stk2, result.Epp2, false, result.Occur);
  OneBased<double, 4> be{};
  OneBased<bool, 4> buckled{};
  for (int lc = 1; lc <= 4; ++lc) {
    if (!caseAllowed(options, lc))
      continue;
    const bool a = isBuckled(sideA, lc), b = isBuckled(sideB, lc);
    buckled[at(lc)] = a || b;
    // Half of each side's plating belongs to this stiffener: sides of 0.69 m and 0.8 m give 0.745
    // m. A side without an Epp adds 0.
    be[at(lc)] = (sideWidth(sideA, lc, context, a) + sideWidth(sideB, lc, context, b)) / 2.0;
  }
  OneBased<double, 3> euler{};
  // Has to precede the loop below, which reuses euler and the full critical stress for each
  // admitted case.
  const float full = StiffenerCriticalStress(context, psf, bulbs, euler);
  result.BuckCriticalFull = full;
  std::vector<float> ratio(5, NoCompression), applied(5, 0.0f);
  OneBased<bool, 4> mark{};
  result.BuckApplied = {};
  result.BuckCritical = {};
  for (int lc = 1; lc <= 4; ++lc) {
    if (!caseAllowed(options, lc))
      continue;
    CStresses::BucklingTable sigma{};
    CStresses::BucklingMarks marks{};
    float tau = 0.0f;
    CStresses::BucklingStresses(lc, options.NetShearDone, options.UseDaririvResults, bsd, context, occurrences, global, sigma, tau,
                                options, marks);
    // Only the first column of the table enters the stiffener check, whereas the panels use all
    // four positions.
    const float sa = std::min(sigma[1][1], sigma[2][1]);
    applied[at(lc)] = sa;
    mark[at(lc)] = marks[at(FindStressIndex(sigma, sa))];
    const float sc = StiffenerCaseCritical(context, psf, bulbs, be[at(lc)], buckled[at(lc)], full, euler);
    result.BuckCritical[at(lc)] = sc;
    ratio[at(lc)] = sc == 0.0f ? ZeroCapacity : sa / sc;
  }
  // Copies all four cases, excluded ones too, so BuckRatio, which is not cleared above, holds
  // NoCompression for them and nothing from an earlier run.
  for (int lc = 1; lc <= 4; ++lc) {
    result.BuckApplied[at(lc)] = applied[at(lc)];
    result.BuckRatio[at(lc)] = ratio[at(lc)];
  }
  result.BuckCase = static_cast<std::int16_t>(maxIndex(ratio));
  // The most compressed case can differ from BuckCase, because buckled plating lowers the critical
  // stress in some cases only. The ratio against the full plating uses this case's stress.
  int most = 1;
  Outils::MinSingle(applied, most);
  result.BuckMostCompressed = static_cast<std::int16_t>(most);
  result.BuckRatioFull = full == 0.0f ? ZeroCapacity : applied[at(most)] / full;
  // Set before the mark is read, so that the mark belongs to case 1 as well.
  if (options.PsfKind == 2)
    result.BuckCase = 1;
  result.BuckMark = mark[at(result.BuckCase)];
}
} // namespace KespRule::CBuckAll
