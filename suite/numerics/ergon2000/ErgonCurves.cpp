#include "ErgonCurves.h"

#include "ErgonTrace.h"

#include <algorithm>
#include <cmath>

namespace Ergon2000 {
namespace {
// Constants of single-precision pi, as the formulas were set up with.
constexpr double PiSquared = 9.869604950382893;
constexpr double PiFourth = 97.40910187662251;
constexpr double ColumnPiSquared = 9.869627;

// The buckling cut-off of an elastic buckling stress.
double cutOff(double elastic, double yield)
{
  return elastic <= 0.5 * yield ? elastic : yield * (1.0 - yield / (4.0 * elastic));
}

// Slenderness of a plate or web of ratio d/t: (d/t) sqrt(stress/E); 0 for
// absent plating.
double slenderness(double d, double t, double stress, double e)
{
  if (!(t > 0.0) || !(d > 0.0) || !(e > 0.0))
    return 0.0;
  return d / t * std::sqrt(std::fabs(stress) / e);
}

// Torsional constants of a profile: St Venant (cm4), polar (cm4) and
// warping (cm6). A profile of no known kind counts as its web alone.
void torsionalConstants(CurveInput& in)
{
  const double hw = in.hw, tw = in.tw, bf = in.bf, tf = in.tf;
  if (in.kind == KindAngle || in.kind == KindBulb || in.kind == KindTee) {
    const double flange = bf > 0.0 ? bf * tf * tf * tf * (1.0 - 0.63 * tf / bf) : 0.0;
    in.torsionIT = (hw * tw * tw * tw + flange) * double(1.0f / 3.0f) * 1.0e-4;
    in.torsionIP = (hw * hw * hw * tw / 3.0 + hw * hw * bf * tf) * 1.0e-4;
    if (in.kind == KindTee)
      in.torsionIW = tf * bf * bf * bf * hw * hw / 12.0 * 1.0e-6;
    else if (bf + hw > 0.0)
      in.torsionIW = bf * bf * bf * hw * hw / (12.0 * (bf + hw) * (bf + hw)) *
                     (tf * (bf * bf + 2.0 * bf * hw + 4.0 * hw * hw) + 3.0 * tw * bf * hw) * 1.0e-6;
    return;
  }
  in.torsionIT = hw * tw * tw * tw / 3.0 * 1.0e-4;
  in.torsionIP = hw * hw * hw * tw / 3.0 * 1.0e-4;
  in.torsionIW = hw * hw * hw * tw * tw * tw / 36.0 * 1.0e-6;
}

// Averages of the stiffeners a plate carries, for its stiffened-panel
// modes; false when none is attached. The flange sums start again at a flat
// bar, and in the beam-column mode also at a bulb.
bool attachedStiffeners(const ElementTable& elements, const UltElement& plate, int mode, CurveInput& in)
{
  int count = 0;
  double hw = 0, tw = 0, bf = 0, tf = 0, is = 0, ys = 0, zs = 0, yf = 0, zf = 0;
  for (int link : {plate.link1, plate.link2}) {
    if (link == 0 || !elements[link - 1].isStiffener())
      continue;
    const UltElement& s = elements[link - 1];
    ++count;
    hw += s.webHeight;
    tw += s.webThickness;
    is += s.inertiaY;
    ys += s.y;
    zs += s.z;
    yf += s.footY;
    zf += s.footZ;
    const bool restart = s.kind == KindFlatBar || (mode == ModeBeamColumn && s.kind == KindBulb);
    if (restart) {
      bf = 0.0;
      tf = 0.0;
    } else {
      bf += s.flangeBreadth;
      tf += s.flangeThickness;
    }
    in.kind = s.kind;
  }
  if (count == 0)
    return false;
  const double n = count;
  in.hw = hw / n;
  in.tw = tw / n;
  in.bf = bf / n;
  in.tf = tf / n;
  in.is = is / n;
  in.ys = ys / n;
  in.zs = zs / n;
  in.yf = yf / n;
  in.zf = zf / n;
  return true;
}

CurveInput plateInput(const ElementTable& elements, const UltElement& e, int mode)
{
  CurveInput in;
  in.b = e.breadthEffective;
  in.tp = e.thickness;
  in.as = e.carriedStiffenerArea;
  in.radius = e.radius;
  if (mode == ModePlate) {
    if (e.stiffening != StiffeningTransverse)
      in.shape = CurveShape::PlateLongitudinal;
    else
      in.shape = e.curved && e.radius > 0.0 ? CurveShape::PlateTransverseCurved : CurveShape::PlateTransverseFlat;
    return in;
  }
  if (!attachedStiffeners(elements, e, mode, in)) {
    in.shape = CurveShape::PlateLongitudinal;
    return in;
  }
  if (mode == ModeBeamColumn)
    in.shape = CurveShape::BeamColumn;
  else if (mode == ModeTorsional)
    in.shape = CurveShape::FlexuralTorsional;
  else
    in.shape = in.kind == KindFlatBar ? CurveShape::FlatBarLocal : CurveShape::WebLocal;
  torsionalConstants(in);
  return in;
}

CurveInput stiffenerInput(const ElementTable& elements, const UltElement& e, int mode)
{
  CurveInput in;
  int plates = 0;
  double breadths = 0.0, thicknesses = 0.0;
  for (int link : {e.link1, e.link2}) {
    if (link == 0 || !elements[link - 1].isPlate())
      continue;
    ++plates;
    breadths += elements[link - 1].breadthEffective;
    thicknesses += elements[link - 1].thickness;
  }
  // A stiffener on no plate has no plating in its curves.
  if (plates > 0) {
    in.tp = thicknesses / plates;
    in.b = mode == ModePlate ? breadths / plates : 0.5 * breadths;
  }
  in.as = e.area;
  if (mode == ModePlate) {
    in.shape = CurveShape::PlateLongitudinal;
    return in;
  }
  in.kind = e.kind;
  in.hw = e.webHeight;
  in.tw = e.webThickness;
  in.bf = e.flangeBreadth;
  in.tf = e.flangeThickness;
  if (e.kind == KindFlatBar) {
    in.bf = 0.0;
    in.tf = 0.0;
  } else if (e.kind == KindBulb) {
    // The bulb as its equivalent angle.
    in.tf = e.webHeight / 9.2 - 2.0;
    in.bf = e.webThickness + e.webHeight / 6.7 - 2.0;
    in.hw = e.webHeight - in.tf;
  }
  in.is = e.inertiaY;
  in.ys = e.y;
  in.zs = e.z;
  in.yf = e.footY;
  in.zf = e.footZ;
  if (mode == ModeBeamColumn)
    in.shape = CurveShape::BeamColumn;
  else if (mode == ModeTorsional)
    in.shape = CurveShape::FlexuralTorsional;
  else
    in.shape = e.kind == KindFlatBar ? CurveShape::FlatBarLocal : CurveShape::WebLocal;
  torsionalConstants(in);
  return in;
}

// The effective breadth of the plating, b in tension.
double platingBreadth(const CurveInput& in, float er, double rootEr)
{
  if (er >= 0.0f)
    return in.b;
  return effectiveBreadth(in.plateBeta * rootEr, in.b);
}

// The stress of the plating, sigma_Y b_E/b in compression.
double platingStress(const CurveInput& in, double yield, float er, double rootEr)
{
  if (er >= 0.0f || !(in.b > 0.0))
    return yield;
  return yield * platingBreadth(in, er, rootEr) / in.b;
}

// sum / area, or the yield-limited edge value when there is no area.
double perArea(double sum, double area, double phi, double yield)
{
  return area > 0.0 ? sum / area : phi * yield;
}
} // namespace

double effectiveBreadth(double beta, double b)
{
  if (!(beta > 1.0))
    return b;
  const float effective = static_cast<float>((2.25 / beta - 1.25 / (beta * beta)) * b);
  return std::clamp(double(effective), 0.0, b);
}

int halfWaveNumber(double k, int otherwise)
{
  for (int m = 1; m <= 100; ++m) {
    const double m2 = double(m) * m;
    if (m2 * (m - 1) * (m - 1) < k && k <= m2 * (m + 1) * (m + 1))
      return m;
  }
  return otherwise;
}

double transverseLengthShare(double l, double b, double tp, double yield, double modulus, double absEr)
{
  // r in single precision, as the plate's two fields are compared.
  float r = static_cast<float>(l / b);
  // A plate longer between its transverse stiffeners than it is broad
  // buckles as the square panel of its breadth: the curve goes on from
  // r = 1 without a step, so a breadth rounded to either side of its span
  // gives the same stress (port and starboard twins alike).
  double side = l;
  if (!(r <= 1.0f)) {
    r = 1.0f;
    side = b;
  }
  const double beta = slenderness(side, tp, yield, modulus) * std::sqrt(absEr);
  // The square panel's share, 1.8/beta - 0.8/beta^2, is 1 where the plate
  // is stocky enough to yield (beta <= 1, as the plating's effective
  // breadth is b up to its beta of 1); below 0.44 the expression alone
  // would turn negative, a just-compressed plate pulling in tension.
  const double square = beta > 1.0 ? 1.8 / beta - 0.8 / (beta * beta) : 1.0;
  const double share = square * r + 0.1 * (1.0 - r) * std::pow(1.0 + 1.0 / (beta * beta), 2);
  return std::clamp(share, 0.0, 1.0);
}

int governingMode(const std::array<double, 4>& stresses)
{
  int mode = ModePlate;
  for (int i = 1; i < 4; ++i)
    if (stresses[i] < stresses[mode - ModePlate])
      mode = ModePlate + i;
  return mode;
}

CurveSet::CurveSet(const ElementTable& elements) : elements_(elements)
{
  inputs_.resize(elements.size());
  for (std::size_t i = 0; i < elements.size(); ++i) {
    const UltElement& e = elements[i];
    for (int mode = ModePlate; mode <= ModeLocal; ++mode) {
      CurveInput& in = inputs_[i][mode - ModePlate];
      in = e.isPlate() ? plateInput(elements, e, mode) : stiffenerInput(elements, e, mode);
      in.plateBeta = slenderness(in.b, in.tp, e.yieldStress, e.youngModulus);
      in.webBeta = slenderness(in.hw, in.tw, e.yieldStress, e.youngModulus);
    }
  }
}

int CurveSet::modeOf(int k, int solution) const
{
  if (solution == ModeStandard) {
    const int own = elements_[k - 1].failureMode;
    return own >= ModePlate && own <= ModeLocal ? own : ModePlate;
  }
  return solution;
}

double CurveSet::stress(int k, double eps, int phase, int mode)
{
  const UltElement& e = elements_[k - 1];
  const double modulus = e.youngModulus, yield = e.yieldStress;
  const double yieldStrain = yield / modulus;
  if (mode == ModeElasticPlastic) {
    if (eps > yieldStrain)
      return yield;
    if (eps < -yieldStrain)
      return -yield;
    return modulus * eps;
  }
  const float er = static_cast<float>(eps / yieldStrain);
  const double phi = er <= -1.0f ? -1.0 : (er >= 1.0f ? 1.0 : double(er));
  const double absEr = std::fabs(double(er));
  const double rootEr = phase == PhaseSteps ? std::sqrt(absEr) : 1.0;
  const CurveInput& in = input(k, mode);
  const double plating = in.b * in.tp;
  switch (in.shape) {
  case CurveShape::ElasticPlastic:
    break;
  case CurveShape::PlateLongitudinal: {
    const double sigmaPl = platingStress(in, yield, er, rootEr);
    return perArea(phi * (in.as * yield + sigmaPl * plating), in.as + plating, phi, yield);
  }
  case CurveShape::PlateTransverseFlat: {
    const double l = e.span;
    if (!(l > 0.0) || er >= 0.0f)
      return phi * yield;
    return phi * yield * transverseLengthShare(l, in.b, in.tp, yield, modulus, absEr);
  }
  case CurveShape::PlateTransverseCurved: {
    double critical = yield;
    if (er < 0.0f) {
      const double tb = in.tp / in.b;
      const double b4 = in.b * in.b * in.b * in.b;
      const double elastic = PiSquared * modulus / double(10.92f) * tb * tb * 2.0 *
                             (1.0 + std::sqrt(1.0 + double(10.92f) * b4 / (in.tp * in.tp * in.radius * in.radius * PiFourth))) / absEr;
      critical = cutOff(elastic, yield);
    }
    return phi * critical;
  }
  case CurveShape::BeamColumn:
    return beamColumn(e, in, er, phi, rootEr);
  case CurveShape::FlexuralTorsional:
    return flexuralTorsional(e, in, er, phi, rootEr);
  case CurveShape::WebLocal: {
    const double bE = platingBreadth(in, er, rootEr);
    double hwe = in.hw;
    if (er < 0.0f)
      hwe = effectiveBreadth(in.webBeta * rootEr, in.hw);
    const double whole = plating + in.hw * in.tw + in.bf * in.tf;
    return perArea(phi * yield * (bE * in.tp + hwe * in.tw + in.bf * in.tf), whole, phi, yield);
  }
  case CurveShape::FlatBarLocal: {
    double critical = yield;
    if (er < 0.0f && in.hw > 0.0) {
      const double ratio = in.tw / in.hw;
      critical = cutOff(160000.0 * ratio * ratio / absEr, yield);
    }
    const double sigmaPl = platingStress(in, yield, er, rootEr);
    const double whole = plating + in.hw * in.tw + in.bf * in.tf;
    return perArea(phi * (sigmaPl * plating + critical * in.hw * in.tw), whole, phi, yield);
  }
  }
  return phi * yield;
}

double CurveSet::beamColumn(const UltElement& e, const CurveInput& in, float er, double phi, double rootEr)
{
  const double modulus = e.youngModulus, yield = e.yieldStress, l = e.span;
  if (er >= 0.0f) {
    // In tension the column carries the yield stress with all its plating.
    sigmaPrev_ = yield;
    return phi * yield;
  }
  const double absEr = std::fabs(double(er));
  // The slenderness of the plating under the carried stress.
  auto carriedBeta = [&] { return slenderness(in.b, in.tp, sigmaPrev_, modulus) * rootEr; };
  const double bE = platingBreadth(in, er, rootEr);
  const double columnArea = l * l * (bE * in.tp + in.as);
  // The column stress of the stiffener with the plating that the carried
  // stress leaves effective; it becomes the carried stress.
  // Stiffener and plating about their common centroid: As Ap/(As + Ap) d^2
  // with d the distance from the stiffener's centroid to its foot.
  const double offset2 = (in.ys - in.yf) * (in.ys - in.yf) + (in.zs - in.zf) * (in.zs - in.zf);
  const double buckling = columnArea > 0.0 ? ColumnPiSquared * modulus / (columnArea * absEr) : 0.0;
  auto columnStress = [&](double beta) {
    const double bE1 = beta > 0.0 ? std::min(in.b, 1.125 * in.b / beta) : in.b;
    const double ap = bE1 * in.tp;
    const double total = in.as + ap;
    const double transfer = total > 0.0 ? in.as * ap / total * offset2 : 0.0;
    const double inertia = in.is + bE1 * in.tp * in.tp * in.tp / 12.0 + transfer;
    const double elastic = columnArea > 0.0 ? buckling * inertia : yield;
    sigmaPrev_ = cutOff(elastic, yield);
    return sigmaPrev_;
  };
  // Twice: the second refines the first; the effective breadth that goes
  // with the first is not used.
  columnStress(carriedBeta());
  const double column = columnStress(carriedBeta());
  const double bEPrime = effectiveBreadth(carriedBeta(), in.b);
  return perArea(phi * column * (bEPrime * in.tp + in.as), in.b * in.tp + in.as, phi, yield);
}

double CurveSet::flexuralTorsional(const UltElement& e, const CurveInput& in, float er, double phi, double rootEr)
{
  const double modulus = e.youngModulus, yield = e.yieldStress;
  double critical = yield;
  if (er < 0.0f && in.torsionIP > 0.0) {
    const double l = e.span / 1000.0, s = in.b / 1000.0;
    const double plateStiffness = s > 0.0 ? modulus * in.tp * in.tp * in.tp / (2.73 * s) * 1.0e-3 : 0.0;
    double warping = 0.0;
    if (in.torsionIW > 0.0 && l > 0.0) {
      const double k = l * l * l * l * plateStiffness / (PiFourth * modulus * in.torsionIW) * 1.0e6;
      const int m = halfWaveNumber(k, halfWavesPrev_);
      halfWavesPrev_ = m;
      const double m2 = double(m) * m;
      warping = PiSquared * modulus * in.torsionIW / (1.0e4 * in.torsionIP * l * l) * (m2 + k / m2);
    }
    const double elastic = (warping + 0.385 * modulus * in.torsionIT / in.torsionIP) / std::fabs(double(er));
    critical = elastic > 0.0 ? cutOff(elastic, yield) : 0.0;
  }
  const double sigmaPl = platingStress(in, yield, er, rootEr);
  const double plating = in.b * in.tp;
  return perArea(phi * (critical * in.as + sigmaPl * plating), in.as + plating, phi, yield);
}

void CurveSet::chooseFailureModes(ElementTable& elements, ErgonTrace& trace)
{
  for (int k = 1; k <= static_cast<int>(elements.size()); ++k) {
    UltElement& e = elements[k - 1];
    trace.line(" Setting failure mode for element:", k);
    const double eps = -e.yieldStress / e.youngModulus;
    sigmaPrev_ = -0.5 * e.yieldStress;
    if (e.isPlate())
      e.failureMode = 0;
    std::array<double, 4> last{}; // |sigma| of modes 3 to 6
    for (int pass = 1; pass <= MaxChoicePasses; ++pass) {
      std::array<double, 4> now{};
      now[3] = std::fabs(stress(k, eps, PhaseChoice, ModeLocal));
      now[2] = std::fabs(stress(k, eps, PhaseChoice, ModeTorsional));
      const double column = stress(k, eps, PhaseChoice, ModeBeamColumn);
      sigmaPrev_ = column;
      now[1] = std::fabs(column);
      now[0] = std::fabs(stress(k, eps, PhaseChoice, ModePlate));
      bool settled = true;
      for (int i = 0; i < 4; ++i)
        settled = settled && std::fabs(now[i] - last[i]) <= 0.01;
      last = now;
      if (settled)
        break;
      if (pass == MaxChoicePasses)
        trace.line(" Failure mode stresses not settled, last values kept, element:", k);
    }
    int mode = governingMode(last);
    if (e.isPlate() && (e.stiffening == StiffeningTransverse || e.link1 == 0 || e.link2 == 0 || e.curved))
      mode = ModePlate;
    e.failureMode = mode;
    const double smallest = std::min({last[0], last[1], last[2], last[3]});
    trace.line(e.isPlate() ? " Failure mode for plate:" : " Failure mode for stiff:", k, failureModeName(mode), last[0], last[1], last[2],
               last[3], smallest);
  }
}
} // namespace Ergon2000
