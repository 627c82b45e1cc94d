// The required modulus and shear area of a transverse stiffener span.

#include "BsdRecord.h"
#include "CRuleKernel.h"
#include "CRuleShared.h"
#include "RuleResultRecord.h"
#include "TextException.h"

#include <algorithm>
#include <cmath>

namespace {
// (a - b) / (a + b), 0 when the sum is nearly zero.
double pressureShape(double a, double b)
{
  return std::fabs(a + b) < 0.001 ? 0.0 : (a - b) / (a + b);
}
} // namespace

float CRuleShared::SpanMomentLimit(const EppRecord& element, const BsdRecord& ship, int loadCase)
{
  if (element.Kind != 3.0f)
    return 0.0f;
  require(element.Material >= 1 && element.Material <= 6, "The material number of a span must lie between 1 and 6.");
  const double k = CRuleKernel::MaterialFactor(ship.MatProps[static_cast<std::size_t>(element.Material)][1]);
  // Panel types 4 and 5 carry a limit only in load cases 2 and 4; other panel types have one in
  // all cases.
  if (element.PanelType == 4 || element.PanelType == 5)
    return loadCase == 2 || loadCase == 4 ? static_cast<float>(30.0 / k) : 0.0f;
  return static_cast<float>(45.0 / k);
}

void CRuleShared::ComputeTransverseSpanData(const SpanPressures& p, const SpanPressures& q, const EppRecord& element,
                                            const OneBased<float, 3>& pointZ, const PartialSafetyFactors& factors,
                                            const BsdRecord& ship, std::int16_t second, float& W, float& A, double x, int loadCase,
                                            float& Wmin, float& W0)
{
  const int group = second ? 5 : 4;
  const double c = second ? 18.56 : 12.0;
  const double g1 = factors.factor(group, 3), g2 = factors.factor(group, 4);
  const double g3 = factors.factor(group, 5), g4 = factors.factor(group, 6);

  double f1 = 1.0, f2 = 1.0, f3 = 1.0, f4 = 1.0;
  // Only a span whose ends differ in height gets the shape corrections; otherwise the factors stay
  // 1. End pressures of 30 and 10 give a shape of 0.5, hence 1.1 for the modulus and 1.2 for the
  // shear area.
  if (std::fabs(static_cast<double>(pointZ[2]) - pointZ[3]) >= 0.001) {
    const double alpha = pressureShape(p[1], p[2]), beta = pressureShape(q[1], q[2]);
    f1 = 1.0 + 0.2 * alpha;
    f2 = 1.0 + 0.2 * beta;
    f3 = 1.0 + 0.4 * alpha;
    f4 = 1.0 + 0.4 * beta;
  }
  const double sigma = SpanMomentLimit(element, ship, loadCase);
  const double s = element.Spacing, l = element.Span, Ry = element.EquivalentYield;
  require(l > 0.0, "The span of a transverse stiffener must be greater than 0 m.");
  require(Ry > 0.0, "The equivalent yield stress of a transverse stiffener must be greater than 0 N/mm2.");
  // The hull girder stress uses up part of the yield stress, which raises the required modulus.
  const double available = Ry - g3 * g4 * sigma;
  require(available != 0.0, "The hull girder stress leaves a transverse stiffener no stress to carry its pressure.");

  // Equals s l - s² / 2, the loaded area less the corners: s = 0.6 and l = 2.4 give 1.44 - 0.18 =
  // 1.26 m2.
  const double V = (1.0 - s / (2.0 * l)) * s * l;
  double w = 1000.0 * l * V * (g1 * f1 * p[3] + g2 * f2 * q[3]) / (c * available) * g3 * g4 * element.Factor1;
  // The shear area divides by the full Ry, so the hull girder stress does not affect it.
  A = static_cast<float>(10.0 * V * (g1 * f3 * p[3] + g2 * f4 * q[3]) / Ry * g3 * g4 * element.Factor2);

  const double L = ship.Sd[1];
  // Stored before the minimum is applied, so a caller can see whether Wmin governed.
  W0 = static_cast<float>(w);
  if (L < 90.0 && (element.PanelType == 4 || element.PanelType == 5)) {
    // The lower end of the panel decides which side of the height applies.
    double phi = std::min(element.Z1, element.Z2) < ship.Sd[4] ? 0.75 : 0.65;
    if (0.8 * L < x)
      phi *= 1.1;
    const double lambda = CRuleKernel::LimitByLength(ship.Sd[1], ship.Sd[2]);
    Wmin = static_cast<float>(phi * s * l * std::pow(lambda, 1.5));
    if (Wmin > w)
      w = Wmin;
  }
  W = static_cast<float>(w);
}
