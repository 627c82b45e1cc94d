/*
 * Finds the stress at which a stiffener with its attached plating fails and stores it, divided by
 * the safety factors, in the load-case record. CheckStiffener derives the stress left on the
 * stiffener once the plating buckles, the tangent modulus there, the slenderness and load terms
 * for the pressure side, then a quadratic's smaller root. EffectiveWidth supplies the reduced
 * plating when pressure acts on the plating side. SigmaX1, Ps and Pw must be set beforehand.
 */
#include "CUltimateStrength.h"

#include "CGeoStiff.h"
#include "MHyperShared.h"
#include "Outils.h"
#include "SuiteProgram.h"

#include <cmath>

namespace KespRule::CUltimateStrength {
namespace {
void fail(LoadCaseResult& record)
{
  if (SuiteProgram::state().DebugMode)
    MHyperShared::AddMessageLine("Error in CUltStrCheck");
  record.Result3 = 0.0f;
}
} // namespace

double EffectiveWidth(const EppCalcContext& context, double sigma)
{
  const double s = context.Spacing;
  const double tp = context.Geometry.PlateThicknessNet;
  if (tp <= 0.0 || context.E <= 0.0)
    return s;
  const double beta = (1000.0 * s / tp) * std::sqrt(std::fabs(sigma) / context.E);
  // Both branches meet here: at beta 1.25 the formula gives 1.8 - 0.8 = 1, the full spacing; at
  // 2.5 it gives 0.7 s.
  if (beta <= 1.25)
    return context.Spacing; // single precision, as the context holds it
  return (2.25 / beta - 1.25 / (beta * beta)) * s;
}

void CheckStiffener(LoadCaseResult& record, const EppCalcContext& context, const OneBased<float, 6>& psf, bool side,
                    const BulbTable& bulbs)
{
  const double sigma = record.SigmaX1;
  if (Outils::IsZero(sigma))
    return;
  const double E = context.E, ReH = context.ReH, s = context.Spacing, l = context.Span;
  const double tp = context.Geometry.PlateThicknessNet;
  const double hw = context.Geometry.WebHeightNet, tf = context.Geometry.FlangeThicknessNet;
  const double I = context.Properties[2], As = context.Properties[3], A = context.Properties[4];
  const double n0 = context.Properties[5], n1 = context.Properties[6];
  if (E <= 0.0 || ReH <= 0.0 || tp <= 0.0 || As <= 0.0 || A <= 0.0 || I <= 0.0 || sigma < 0.0)
    return fail(record);

  // The stress the stiffener itself carries beside the buckled plating.
  double sigmaE = sigma;
  const double c = 1000.0 * s / (tp * std::sqrt(E));
  // Same limit as beta > 1.25 in EffectiveWidth. The force (10 s tp + As) sigma is kept while the
  // plating shrinks to its effective width, which gives a quadratic in the square root of sigmaE;
  // its positive root is taken.
  if (c > 1.25 / std::sqrt(sigma)) {
    const double q = tp * s / c;
    const double F = 12.5 * q / c + (10.0 * s * tp + As) * sigma;
    const double D = (22.5 * q) * (22.5 * q) + 4.0 * As * F;
    if (D < 0.0)
      return fail(record);
    const double root = (-22.5 * q + std::sqrt(D)) / (2.0 * As);
    sigmaE = root * root;
  }
  // Continuous at ReH / 2, where the second form also gives E; at 0.75 ReH it gives 0.75 E, and
  // from ReH upwards it is zero or negative, so the check fails below.
  const double Et = sigmaE <= ReH / 2.0 ? E : 4.0 * E * (sigmaE / ReH) * (1.0 - sigmaE / ReH);
  const double p = double(psf[3]) * record.Ps + double(psf[4]) * record.Pw;
  const double a = 0.2 * l;
  if (Et <= 0.0)
    return fail(record);

  double lambda = 0.0, eta = 0.0, mu = 0.0, zeta = 0.0, k = 1.0, Ae = A;
  if (!side) {
    const double be = EffectiveWidth(context, sigmaE);
    NetProperties pe;
    if (be <= 0.0 || !CGeoStiff::ComputeNetProperties(true, context.Geometry, 1000.0 * be, bulbs, pe) || pe.TotalArea <= 0.0f ||
        pe.Inertia <= 0.0f)
      return fail(record);
    const double Ie = pe.Inertia;
    Ae = pe.TotalArea;
    const double rho = std::sqrt(Ie / Ae);
    const double ep = tp / 20.0 + pe.NeutralAxis;
    const double e0 = tp / 20.0 + n1;
    // 0.9 at full width; below a tenth of the spacing it turns negative and the root test fails
    // the check.
    k = 1.0 - s / (10.0 * be);
    const double root = (ReH / Et) * k;
    if (root < 0.0)
      return fail(record);
    lambda = (31.8 * l / rho) * std::sqrt(root);
    eta = e0 * As * (1.0 / Ae - 1.0 / A) * ep / (rho * rho);
    mu = ((13.0 * p * s * l * l * l * l / (Et * I)) * 10000.0 + a) * ep / (rho * rho);
    zeta = 41.7 * p * s * l * l * ep / (Ie * ReH * k);
  } else {
    const double rho = std::sqrt(I / A);
    const double es = (hw + tf / 2.0) * 0.1 - n0;
    lambda = (18.4 * l / rho) * std::sqrt(ReH / Et);
    eta = 0.0;
    mu = (0.577 * a + (1.5 * p * s * l * l * l * l / (Et * I)) * 10000.0) * es / (rho * rho);
    zeta = 41.7 * p * s * l * l * es / (ReH * I);
  }
  // One product catches an infinity or NaN in any of the four terms, even beside a zero.
  if (lambda == 0.0 || eta + 1.0 == 0.0 || !std::isfinite(lambda * eta * mu * zeta))
    return fail(record);
  const double l2 = lambda * lambda;
  const double B = (1.0 - zeta) / (eta + 1.0) + (eta + 1.0 + mu) / ((eta + 1.0) * l2);
  const double delta = B * B / 4.0 - (1.0 - zeta) / ((eta + 1.0) * l2);
  if (delta < 0.0)
    return fail(record);
  // The smaller root governs: with eta, mu and zeta 0 and lambda 2, the roots are 1 and 0.25, and
  // r is 0.25.
  const double r = B / 2.0 - std::sqrt(delta);
  // Ae / A refers the reduced section's stress back to the full section.
  const double capacity = side ? r * ReH : (Ae * r / A) * k * ReH;
  const double gamma = double(psf[5]) * psf[6];
  if (gamma == 0.0)
    return fail(record);
  record.Result3 = static_cast<float>(capacity / gamma);
}
} // namespace KespRule::CUltimateStrength
