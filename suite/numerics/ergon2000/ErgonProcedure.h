#pragma once
// The incremental-iterative procedure: the yield curvature of the section,
// then 100 curvature steps in hogging and in sagging up to 1.5 times it (on
// to 200 steps while a run has not passed its maximum); at
// each step the neutral axis that balances the axial forces and, for the
// fixed-moment and fixed-ratio options, the direction of the curvature
// vector that keeps the chosen quantity; the moments of every step go to the
// result.

#include "ErgonCurves.h"

#include <array>
#include <string>
#include <vector>

namespace Ergon2000 {
class ErgonTrace;

class UltProcedure
{
public:
  // Passes of the yield-stage iteration at most. While the section stays
  // elastic each pass doubles the curvature, so 200 passes reach yielding
  // from any starting moment a Single can hold (2^200 is over 10^60); a
  // loop that has not settled by then will not.
  static constexpr int MaxYieldPasses = 200;
  static constexpr int MaxIterations = 19;

  UltProcedure(ElementTable& elements, CurveSet& curves, const TY_UltSection& section, const TY_UltOptions& options, ErgonTrace& trace);

  // The whole procedure: failure modes, yield moment, starting axis, the two
  // runs and the trace summary.
  void run(TY_UltResult& result);

  // One trial: total curvature (signed), direction and the fixed value.
  void setTrial(double kappa, double direction, int solution, double fixedValue);
  // Every element at the axial strain parameter eta; the mean axial stress
  // F/A. Leaves the moments, the neutral axis and each element's stress.
  double forceBalance(double eta);
  // The axial strain parameter that balances the axial forces at the
  // trial's curvature and direction: Newton first, and where it does not
  // converge the root nearest eta bracketed between the strains that
  // compress and stretch every element. False only when no equilibrium
  // within the tolerance exists there; failure() says why.
  bool solveAxis(double& eta);
  // solveAxis and the direction the moment option asks for: the secant on
  // the direction first, then the residual bracketed between the pure
  // vertical and the pure horizontal curvature.
  bool solveDirection(double& eta, double& direction);
  // Why the last solveAxis or solveDirection failed; empty after a success.
  const std::string& failure() const { return failure_; }
  // Whether the last success needed the bracketing.
  bool bracketed() const { return bracketed_; }

  double verticalMoment() const { return mv_; }
  double horizontalMoment() const { return mh_; }
  double neutralAxis() const { return zNA_; }
  // The starting direction of the option in phase 1 (yield), 2 (starting
  // axis) or 3 (the runs).
  double startingDirection(int phase) const;

  // Where the stations of plate k lie (11 points along the plate).
  const std::array<std::array<double, 2>, 11>& stations(int k) const { return stations_[k - 1]; }

private:
  void setAxis();
  bool newtonAxis(double& eta);
  bool secantDirection(double& eta, double& direction);
  // The axial strain parameters at which every element is in compression
  // (one) and in tension (the other), at the trial's axis.
  bool axisLimits(double& lo, double& hi);
  double strainAt(double y, double z) const;
  double residual() const;
  bool residualConverged(double r) const;
  bool yieldStage(TY_UltResult& result, double& yieldCurvature);
  void oneRun(TY_UltResult& result, int sign, double eta0, double step, double fixedCurvature, bool& ended);
  void writeSummary(const TY_UltResult& result);

  ElementTable& elements_;
  CurveSet& curves_;
  const TY_UltSection& section_;
  TY_UltOptions options_;
  const std::array<float, 30>& values_;
  ErgonTrace& trace_;
  std::vector<std::array<std::array<double, 2>, 11>> stations_;

  // The trial.
  double kappa_ = 0.0;
  double direction_ = 1.0;
  int solution_ = ModeElasticPlastic;
  double fixed_ = 0.0;
  double eta_ = 0.0;
  double kv_ = 0.0, kh_ = 0.0;
  bool verticalAxis_ = true; // the usual orientation: the axis crosses y = 0
  double mv_ = 0.0, mh_ = 0.0, zNA_ = 0.0;
  std::string failure_;
  bool bracketed_ = false;
  std::string* runCause_ = nullptr; // the stop cause of the run under way
};

// The points along a plate where its stresses are taken: on a flat plate
// the tenths of its chord, on a curved one by the curvilinear abscissa along
// the straight parts and the arc.
std::array<std::array<double, 2>, 11> plateStations(const UltElement& plate);
// Every status of the result set to one value: 2 when a call ends before
// any stage was reached.
void setAllStatuses(TY_UltResult& result, std::int16_t value);

} // namespace Ergon2000
