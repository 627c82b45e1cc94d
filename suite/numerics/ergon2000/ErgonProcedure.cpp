#include "ErgonProcedure.h"

#include "ErgonBracket.h"
#include "ErgonTrace.h"
#include "NumText.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <string>

namespace Ergon2000 {
namespace {
constexpr double NewtonStep = 1.0e-7;
constexpr double ForceTolerance = 1.0e-4; // N/mm2, the mean axial stress of a balance
constexpr double DirectionStep = 0.001;
constexpr double MomentScale = 1.0e6; // N.mm to kN.m
constexpr float HalfRoot2 = 0.7071f;
const char* const ZeroCurvatureText = " Total curvature eqaul to 0 ";

// A trial without curvature has no neutral axis: the computation stops.
struct ZeroCurvature
{
};

// a / b, and a large value of the sign of a where b is 0, so that a ratio
// option meets a moment that vanishes with a residual and not a fault.
double ratioOf(double a, double b)
{
  if (b != 0.0)
    return a / b;
  return a == 0.0 ? 0.0 : std::copysign(1.0e30, a);
}

std::array<double, 2> between(double ya, double za, double yb, double zb, double f)
{
  return {ya + f * (yb - ya), za + f * (zb - za)};
}

// The point of the arc from limit point 1 towards limit point 2 at arc
// length `length` from limit point 1, kept on the arc between them.
std::array<double, 2> onArc(const UltElement& p, double length)
{
  const double r = p.radius;
  if (!(r > 0.0)) {
    const double whole = p.limitS2 - p.limitS1;
    return between(p.limitY1, p.limitZ1, p.limitY2, p.limitZ2, whole != 0.0 ? length / whole : 0.0);
  }
  const double a1 = std::atan2(p.limitZ1 - p.centreZ, p.limitY1 - p.centreY);
  const double a2 = std::atan2(p.limitZ2 - p.centreZ, p.limitY2 - p.centreY);
  double sweep = std::remainder(a2 - a1, 2.0 * std::numbers::pi);
  // An arc longer than half the circle goes the long way round.
  if (std::fabs(p.limitS2 - p.limitS1) > r * std::numbers::pi + 0.001)
    sweep -= std::copysign(2.0 * std::numbers::pi, sweep);
  const double angle = std::clamp(length / r, 0.0, std::fabs(sweep));
  const double at = a1 + std::copysign(angle, sweep);
  return {p.centreY + r * std::cos(at), p.centreZ + r * std::sin(at)};
}
} // namespace

std::array<std::array<double, 2>, 11> plateStations(const UltElement& p)
{
  std::array<std::array<double, 2>, 11> points{};
  for (int k = 0; k <= 10; ++k) {
    if (!p.curved) {
      points[k] = between(p.y1, p.z1, p.y2, p.z2, k / 10.0);
      continue;
    }
    const double s = p.s1 + k * (p.s2 - p.s1) / 10.0;
    if (s <= p.limitS1)
      points[k] = std::fabs(p.limitS1 - p.s1) < 0.001 ? std::array<double, 2>{p.y1, p.z1}
                                                      : between(p.y1, p.z1, p.limitY1, p.limitZ1, (s - p.s1) / (p.limitS1 - p.s1));
    else if (s < p.limitS2)
      points[k] = onArc(p, s - p.limitS1);
    else
      points[k] = std::fabs(p.s2 - p.limitS2) < 0.001 ? std::array<double, 2>{p.y2, p.z2}
                                                      : between(p.limitY2, p.limitZ2, p.y2, p.z2, (s - p.limitS2) / (p.s2 - p.limitS2));
  }
  return points;
}

UltProcedure::UltProcedure(ElementTable& elements, CurveSet& curves, const TY_UltSection& section, const TY_UltOptions& options,
                           ErgonTrace& trace)
    : elements_(elements), curves_(curves), section_(section), options_(options), values_(section.SectionValues), trace_(trace)
{
  stations_.resize(elements.size());
  for (std::size_t i = 0; i < elements.size(); ++i)
    if (elements[i].isPlate())
      stations_[i] = plateStations(elements[i]);
}

void UltProcedure::setTrial(double kappa, double direction, int solution, double fixedValue)
{
  kappa_ = kappa;
  direction_ = direction;
  solution_ = solution;
  fixed_ = fixedValue;
}

void UltProcedure::setAxis()
{
  kv_ = kappa_ * direction_;
  kh_ = kappa_ * std::sqrt(std::max(0.0, 1.0 - direction_ * direction_));
  const double total = std::fabs(kh_) + std::fabs(kv_);
  if (total == 0.0)
    throw ZeroCurvature{};
  verticalAxis_ = std::fabs(kv_) > 1.0e-6 * total;
  zNA_ = verticalAxis_ ? -eta_ / kv_ : 0.0;
}

double UltProcedure::strainAt(double y, double z) const
{
  const double plane = kh_ * y + kv_ * z + eta_;
  return verticalAxis_ ? plane : -plane;
}

double UltProcedure::forceBalance(double eta)
{
  eta_ = eta;
  setAxis();
  double force = 0.0, area = 0.0;
  mv_ = 0.0;
  mh_ = 0.0;
  for (int k = 1; k <= static_cast<int>(elements_.size()); ++k) {
    UltElement& e = elements_[k - 1];
    const int mode = curves_.modeOf(k, solution_);
    e.stress = 0.0;
    e.strain = strainAt(e.y, e.z);
    if (!e.isPlate()) {
      const double sigma = curves_.stress(k, e.strain, PhaseSteps, mode);
      e.stress = sigma;
      force += sigma * e.area;
      area += e.area;
      mv_ += sigma * e.area * e.z;
      mh_ += sigma * e.area * e.y;
      continue;
    }
    // Each station follows the curve at its own strain, so that a plate
    // the neutral axis crosses carries its share of the bending.
    double stress = 0.0;
    const auto& points = stations_[k - 1];
    for (int s = 0; s <= 10; ++s) {
      const double weight = (s == 0 || s == 10) ? 0.05 : 0.1;
      const double eps = strainAt(points[s][0], points[s][1]);
      const double sigma = std::clamp(curves_.stress(k, eps, PhaseSteps, mode), -e.yieldStress, e.yieldStress);
      const double part = weight * sigma;
      stress += part;
      mv_ += part * e.area * points[s][1];
      mh_ += part * e.area * points[s][0];
    }
    e.stress = stress;
    force += stress * e.area;
    area += e.area;
  }
  return area > 0.0 ? force / area : 0.0;
}

bool UltProcedure::newtonAxis(double& eta)
{
  for (int iteration = 1; iteration <= MaxIterations; ++iteration) {
    const double f0 = forceBalance(eta);
    if (std::fabs(f0) <= ForceTolerance)
      return true;
    const double f1 = forceBalance(eta + NewtonStep);
    // A balance that does not move with eta gives Newton no direction.
    if (!(f1 != f0))
      return false;
    eta -= f0 / ((f1 - f0) / NewtonStep);
  }
  return false;
}

bool UltProcedure::solveAxis(double& eta)
{
  const double start = eta;
  if (newtonAxis(eta)) {
    failure_.clear();
    return true;
  }
  // Past the peak, where elements soften and the balance turns flat or
  // kinked, the secant steps stall or jump; the balance still changes sign
  // between the strain that compresses every element and the one that
  // stretches every element, so the root nearest the last equilibrium is
  // bracketed and closed in on.
  eta = start;
  const auto g = [this](double x) { return forceBalance(x); };
  double lo = 0.0, hi = 0.0;
  if (!axisLimits(lo, hi)) {
    failure_ = "the force balance has no sign change between all elements in compression and all in tension";
    return false;
  }
  const BracketResult found =
      bracketRoot(g, [](double f) { return std::fabs(f) <= ForceTolerance; }, start, lo, hi, 1.0e-6 * (hi - lo), 1.0e-12 * (hi - lo));
  if (!found.converged) {
    failure_ = found.bracketed ? "the force balance jumps across 0 without reaching its tolerance"
                               : "the force balance has no sign change between all elements in compression and all in tension";
    return false;
  }
  eta = found.x;
  failure_.clear();
  bracketed_ = true;
  return true;
}

bool UltProcedure::axisLimits(double& lo, double& hi)
{
  // forceBalance has set the axis of the trial: the plane's values at
  // every point the elements are evaluated at.
  double low = 0.0, high = 0.0;
  bool first = true;
  const auto take = [&](double y, double z) {
    const double plane = kh_ * y + kv_ * z;
    low = first ? plane : std::min(low, plane);
    high = first ? plane : std::max(high, plane);
    first = false;
  };
  for (std::size_t k = 0; k < elements_.size(); ++k) {
    const UltElement& e = elements_[k];
    take(e.y, e.z);
    if (e.isPlate())
      for (const auto& point : stations_[k])
        take(point[0], point[1]);
  }
  if (first || !std::isfinite(low) || !std::isfinite(high))
    return false;
  // A margin of strain beyond the extreme points, so that every element is
  // strained into its branch, and at least a strain that the curves see.
  const double margin = std::max(1.0e-3 * (high - low), 1.0e-8);
  lo = -high - margin;
  hi = -low + margin;
  return true;
}

double UltProcedure::residual() const
{
  switch (options_.MomentOption) {
  case 1: return fixed_ - mv_;
  case 2: return fixed_ - mh_;
  case 3: return fixed_ - ratioOf(mh_, mv_);
  case 4: return fixed_ - ratioOf(mv_, mh_);
  default: return 0.0;
  }
}

bool UltProcedure::residualConverged(double r) const
{
  switch (options_.MomentOption) {
  case 1: return std::fabs(r) <= 0.01 * (std::fabs(mh_) + std::fabs(mv_));
  case 2: return std::fabs(r) <= 0.01 * std::fabs(mh_);
  default: return std::fabs(r) <= 0.01;
  }
}

bool UltProcedure::solveDirection(double& eta, double& direction)
{
  const int option = options_.MomentOption;
  direction_ = direction;
  failure_.clear();
  bracketed_ = false;
  if (option == 5 || option == 6)
    return solveAxis(eta);
  const double startEta = eta, startDirection = direction;
  if (secantDirection(eta, direction))
    return true;
  // The secant on the direction missed: the residual is bracketed between
  // the pure vertical (1) and the pure horizontal (0) curvature, from the
  // direction it started at.
  if (!failure_.empty())
    return false; // no axial equilibrium: no residual to bracket
  eta = startEta;
  const auto g = [&](double c) {
    direction_ = c;
    if (!solveAxis(eta))
      return std::numeric_limits<double>::quiet_NaN();
    return residual();
  };
  const BracketResult found =
      bracketRoot(g, [this](double r) { return !std::isnan(r) && residualConverged(r); }, startDirection, 0.0, 1.0, DirectionStep, 1.0e-12);
  if (!found.converged) {
    if (failure_.empty())
      failure_ = found.bracketed ? "the moment residual jumps across 0 without reaching its tolerance"
                                 : "the moment residual has no sign change between the vertical and the horizontal curvature";
    direction_ = direction;
    return false;
  }
  failure_.clear();
  direction = direction_ = found.x;
  bracketed_ = true;
  return true;
}

bool UltProcedure::secantDirection(double& eta, double& direction)
{
  const int option = options_.MomentOption;
  for (int pass = 1; pass <= MaxIterations; ++pass) {
    direction_ = direction;
    if (!solveAxis(eta))
      return false;
    const double r = residual();
    // The fixed horizontal moment takes five corrections at most.
    if (option == 2 && pass >= 6 && fixed_ != 0.0)
      return true;
    if (residualConverged(r))
      return true;
    direction_ = direction - DirectionStep;
    if (!solveAxis(eta))
      return false;
    const double rStep = residual();
    double next;
    if (rStep != r)
      next = direction + DirectionStep * r / (rStep - r);
    else // no slope: the correction runs to the end the residual points to
      next = r > 0.0 ? 1.0 : 0.0;
    direction = std::clamp(next, 0.0, 1.0);
  }
  direction_ = direction;
  return false;
}

double UltProcedure::startingDirection(int phase) const
{
  switch (options_.MomentOption) {
  case 1: return phase == 2 ? 1.0 : double(HalfRoot2);
  case 2: return phase == 2 ? 0.0 : double(HalfRoot2);
  case 3:
  case 5: return std::cos(std::atan(double(options_.Ratio)));
  default: return std::sin(std::atan(double(options_.Ratio)));
  }
}

bool UltProcedure::yieldStage(TY_UltResult& result, double& yieldCurvature)
{
  const double iy = values_[0];
  const double e1 = elements_.front().youngModulus;
  const float swbm = static_cast<float>((double(values_[2]) + values_[4]) / (iy * e1));
  trace_.line(" curvature set-up:");
  trace_.line("curvature_swbm:", swbm);
  trace_.line("scale_bending_moment:", 1000000);
  trace_.line("scale_m_mm4:", 1.0e12);
  trace_.line("Particular.still_water_bending_moment_hogging:", values_[2]);
  trace_.line("element(1).Young_modulus:", e1);
  trace_.line("Particular.inertia_moment_y:", values_[0]);
  trace_.line("Particular.depth:", values_[9]);
  trace_.line(" ************* yield bending moment ");

  double kappa = 8.0 * double(swbm);
  double eta = 0.0;
  double direction = startingDirection(1);
  double previous = 0.0;
  for (int pass = 1; pass <= MaxYieldPasses; ++pass) {
    setTrial(kappa, direction, ModeElasticPlastic, options_.Ratio);
    if (!solveDirection(eta, direction)) {
      trace_.line(" yield moment: equilibrium not found: " + failure_);
      return false;
    }
    result.status_yield_moment_evaluation = 1;
    const double moment = std::hypot(mv_, mh_);
    trace_.line(" For curvature:", kappa);
    trace_.line(" moment yield:", moment);
    if (moment == 0.0) {
      result.status_yield_moment_evaluation = 2;
      NumUtil::MESSAGEWIN("ERGON2000 - ergon2000: the yield moment is 0");
      return false;
    }
    yieldCurvature = 2.0 * moment / (iy * e1);
    if (std::fabs((moment - previous) / moment) <= 1.0e-6) {
      trace_.line(" neutral axis pos., moment:", mv_);
      trace_.line("yield moment set, position of neutral axis:", eta);
      return true;
    }
    previous = moment;
    kappa = yieldCurvature;
  }
  result.status_yield_moment_evaluation = 2;
  trace_.line(" yield moment not settled");
  std::string text = "ERGON2000 - ergon2000: the yield moment did not settle within ";
  text += std::to_string(MaxYieldPasses);
  text += " passes";
  NumUtil::MESSAGEWIN(text);
  return false;
}

void UltProcedure::oneRun(TY_UltResult& result, int sign, double eta0, double step, double fixedCurvature, bool& ended)
{
  const bool hogging = sign > 0;
  double eta = eta0;
  double direction = startingDirection(3);
  float largest = 0.0f;
  auto& vertical = hogging ? result.HogVertical : result.SagVertical;
  auto& horizontal = hogging ? result.HogHorizontal : result.SagHorizontal;
  auto& resultant = hogging ? result.HogMoment : result.SagMoment;
  auto& lastStep = hogging ? result.HogLastStep : result.SagLastStep;
  auto& maximum = hogging ? result.HogMaximum : result.SagMaximum;
  auto& axis = hogging ? result.HogNeutralAxis : result.SagNeutralAxis;
  auto& before = hogging ? result.status_hogging_before_ultimate_bending_moment : result.status_sagging_before_ultimate_bending_moment;
  auto& after = hogging ? result.status_hogging_after_ultimate_bending_moment : result.status_sagging_after_ultimate_bending_moment;
  auto& stopCause = hogging ? result.HogStopCause : result.SagStopCause;
  stopCause.clear();
  runCause_ = &stopCause;
  // A fixed moment turns with the curvature; a fixed ratio of the two
  // moments keeps its sign, as both moments turn together.
  const int option = options_.MomentOption;
  const double fixedValue = option == 1 || option == 2 ? sign * double(options_.Ratio) : double(options_.Ratio);
  trace_.line(" Loop ", hogging ? 1 : 2);
  // The judgement of the steps written; the range goes on past step 100
  // only while the moment has not passed its maximum.
  int written = 0;
  const auto judge = [&] {
    const RunMaximum m = maximumOf(resultant, written);
    before = m.passed ? 1 : 2;
    return m.passed;
  };
  for (int i = 1; i <= StepLimit; ++i) {
    if (i > StepCount && judge())
      break;
    if (i == StepCount + 1)
      trace_.line(" Maximum not passed at step", StepCount, "the range goes on");
    const double kappa = sign * (i * step + fixedCurvature);
    setTrial(kappa, direction, options_.Solution, fixedValue);
    if (!solveDirection(eta, direction)) {
      trace_.line(" Step", i, "equilibrium not found, run ends: " + failure_);
      stopCause = failure_;
      judge();
      runCause_ = nullptr;
      return;
    }
    if (bracketed_)
      trace_.line(" Step", i, "equilibrium found by bracketing");
    const double mv = mv_ / MomentScale, mh = mh_ / MomentScale;
    const float m = static_cast<float>(sign * std::sqrt(mv * mv + mh * mh));
    if (std::isnan(mv) || std::isnan(mh) || std::isnan(m)) {
      trace_.line(" Step", i, "moment not a number, computation ends");
      stopCause = "the moment is not a number";
      judge();
      runCause_ = nullptr;
      ended = true;
      return;
    }
    lastStep = written = i;
    vertical[std::size_t(i)] = static_cast<float>(mv);
    horizontal[std::size_t(i)] = static_cast<float>(mh);
    resultant[std::size_t(i)] = m;
    if (std::fabs(m) > largest) {
      largest = std::fabs(m);
      maximum = std::fabs(m);
      axis = static_cast<float>(zNA_);
    }
    trace_.line("Step", i, kappa, m);
  }
  // The end of the range: step 100, the step of the extended range at which
  // the maximum was passed, or the limit.
  if (judge() && written >= StepCount)
    after = 1;
  runCause_ = nullptr;
}

void UltProcedure::writeSummary(const TY_UltResult& result)
{
  trace_.line(" " + std::string(48, '%'));
  trace_.line(" Result_Result");
  trace_.line(" Statuses");
  trace_.line("status_yield_moment_evaluation", int(result.status_yield_moment_evaluation));
  trace_.line("status_neutral_axis_initialization", int(result.status_neutral_axis_initialization));
  trace_.line("status_hogging_before_ultimate_bending_moment", int(result.status_hogging_before_ultimate_bending_moment));
  trace_.line("status_sagging_before_ultimate_bending_moment", int(result.status_sagging_before_ultimate_bending_moment));
  trace_.line("status_hogging_after_ultimate_bending_moment", int(result.status_hogging_after_ultimate_bending_moment));
  trace_.line("status_sagging_after_ultimate_bending_moment", int(result.status_sagging_after_ultimate_bending_moment));
  // Steps 0 to 100, and on to the last step of a range that was extended.
  trace_.line(" HOGGING");
  for (int i = 0; i <= std::max(StepCount, int(result.HogLastStep)); ++i)
    trace_.line("", i, result.HogVertical[std::size_t(i)], result.HogHorizontal[std::size_t(i)], result.HogMoment[std::size_t(i)]);
  trace_.line(" SAGGING");
  for (int i = 0; i <= std::max(StepCount, int(result.SagLastStep)); ++i)
    trace_.line("", i, result.SagVertical[std::size_t(i)], result.SagHorizontal[std::size_t(i)], result.SagMoment[std::size_t(i)]);
}

void UltProcedure::run(TY_UltResult& result)
{
  curves_.chooseFailureModes(elements_, trace_);
  setAllStatuses(result, 2);
  try {
    double yieldCurvature = 0.0;
    if (!yieldStage(result, yieldCurvature))
      return;
    const double curvatureMax = 1.5 * yieldCurvature;
    result.CurvatureMax = static_cast<float>(curvatureMax);
    for (auto* steps : {&result.HogVertical, &result.HogHorizontal, &result.HogMoment, &result.SagVertical, &result.SagHorizontal,
                        &result.SagMoment})
      (*steps)[0] = 0.0f;
    const double step = curvatureMax / StepCount;
    trace_.line("Res_2, curvature_max=", result.CurvatureMax);

    const double fixedCurvature = fixedMomentCurvature(section_, options_);
    double eta = 0.0;
    double direction = startingDirection(2);
    setTrial(fixedCurvature >= 1.0e-15 ? fixedCurvature : step, direction, options_.Solution, options_.Ratio);
    trace_.line(" *************************** ");
    trace_.line(" neutral axis initialisation ");
    trace_.line("1.Setting initial position:", 0);
    if (!solveDirection(eta, direction)) {
      trace_.line(" neutral axis initialisation: equilibrium not found: " + failure_);
      return;
    }
    result.status_neutral_axis_initialization = 1;
    trace_.line("2.Setting initial position:", eta);
    trace_.line(" *************************** ");
    trace_.line(" Solution ");

    bool ended = false;
    oneRun(result, +1, eta, step, fixedCurvature, ended);
    if (ended)
      return;
    oneRun(result, -1, eta, step, fixedCurvature, ended);
    if (ended)
      return;
    writeSummary(result);
  } catch (const ZeroCurvature&) {
    // The computation stops; what it reached stays in the result, and a run
    // it stopped says why.
    if (runCause_)
      *runCause_ = "the total curvature is 0";
    runCause_ = nullptr;
    trace_.line(ZeroCurvatureText);
    NumUtil::MESSAGEWIN(ZeroCurvatureText);
  }
}
void setAllStatuses(TY_UltResult& result, std::int16_t value)
{
  result.status_yield_moment_evaluation = value;
  result.status_neutral_axis_initialization = value;
  result.status_hogging_before_ultimate_bending_moment = value;
  result.status_sagging_before_ultimate_bending_moment = value;
  result.status_hogging_after_ultimate_bending_moment = value;
  result.status_sagging_after_ultimate_bending_moment = value;
}
} // namespace Ergon2000
