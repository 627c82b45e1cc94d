// The ultimate check: reads a section's elements and run options, runs
// Ergon 2000 and prints the hogging and sagging moment-curvature tables, the
// maxima, the neutral axes and the statuses.
#include "CheckModes.h"
#include "CheckUltimateInput.h"
#include "Ergon2000.h"
#include "NearestRounding.h"

#include <cmath>
#include <cstdio>
#include <ostream>
#include <string>

namespace HullNumCheck {
namespace {
using namespace Ergon2000;

// The format must take exactly one double, because nothing else is passed to it. A result longer
// than 63 characters is cut to fit the buffer.
std::string formatted(const char* format, double value)
{
  char text[64];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

// A moment that rounds to 0.00 is shown as 0.00, not -0.00.
double shown(float value)
{
  // The limit is half of the last printed decimal: -0.004 becomes 0.0, while -0.006 is kept and
  // prints as -0.01.
  return std::fabs(value) < 0.005f ? 0.0 : double(value);
}

// Prints one bending direction as a table. The sign (+1 hogging, -1 sagging) applies to the
// curvature column only; forces and moments are printed as the library returned them.
void printRun(std::ostream& out, const char* name, int sign, const StepValues& vertical, const StepValues& horizontal,
              const StepValues& moment, int lastStep, const std::string& stopCause, double step, double fixedCurvature)
{
  out << name << " (" << lastStep << " steps computed";
  if (lastStep > StepCount)
    out << ", the range extended beyond " << StepCount;
  out << ")\n";
  // lastStep is the last step that was computed, so the stop belongs to the one after it: with 12
  // steps computed the text says step 13.
  if (!stopCause.empty())
    out << "Stopped at step " << lastStep + 1 << ": " << stopCause << "\n";
  out << " step    curvature 1/mm   vertical kN.m  horizontal kN.m   moment kN.m\n";
  // Row 0 is printed even when no step was computed. StepLimit bounds the index however large
  // lastStep is.
  for (int i = 0; i <= StepLimit && i <= lastStep; ++i) {
    // Row 0 has zero curvature without the fixed part, which is added from row 1 on. With a step
    // of 1e-8, a fixed curvature of 2e-8 and sign -1, row 3 shows -(3e-8 + 2e-8) = -5e-8.
    const double curvature = i == 0 ? 0.0 : sign * (i * step + fixedCurvature);
    char line[128];
    std::snprintf(line, sizeof line, "%5d %16.6e %15.2f %16.2f %13.2f\n", i, curvature, shown(vertical[i]), shown(horizontal[i]),
                  shown(moment[i]));
    out << line;
  }
}

void printResult(std::ostream& out, const UltimateInput& input, const TY_UltResult& r)
{
  const TY_UltSection& s = input.section;
  const TY_UltOptions& o = input.options;
  out << "Ergon 2000 version " << formatted("%.3f", getergon2000version()) << "\n";
  // Testing the lowest bit accepts both -1, which the reader stores for yes, and 1.
  out << "Section: " << s.PlateCount << " plates, " << s.StiffenerCount << " stiffeners, "
      << ((s.MirrorHalf & 1) ? "half mirrored about y = 0" : "whole") << "\n";
  out << "Options: Solution " << o.Solution << ", MomentOption " << o.MomentOption << ", Ratio " << formatted("%g", o.Ratio) << ", "
      << ((o.NetScantling & 1) ? "net" : "gross") << " scantlings\n";
  const double fixed = fixedMomentCurvature(s, o);
  out << "Largest curvature: " << formatted("%.6e", r.CurvatureMax) << " 1/mm";
  if (fixed > 0.0)
    out << ", plus " << formatted("%.6e", fixed) << " 1/mm from the fixed moment";
  out << "\n\n";
  // Dividing by StepCount puts row StepCount at CurvatureMax, before the fixed part is added.
  // Steps of an extended range continue at the same spacing.
  const double step = double(r.CurvatureMax) / StepCount;
  printRun(out, "Hogging", +1, r.HogVertical, r.HogHorizontal, r.HogMoment, r.HogLastStep, r.HogStopCause, step, fixed);
  out << '\n';
  printRun(out, "Sagging", -1, r.SagVertical, r.SagHorizontal, r.SagMoment, r.SagLastStep, r.SagStopCause, step, fixed);
  out << '\n';
  out << "Maximum moment: hogging " << formatted("%.2f", r.HogMaximum) << " kN.m, sagging " << formatted("%.2f", r.SagMaximum) << " kN.m\n";
  out << "Neutral axis at the maxima: hogging z = " << formatted("%.2f", r.HogNeutralAxis) << " mm, sagging z = "
      << formatted("%.2f", r.SagNeutralAxis) << " mm\n";
  out << "Statuses (1 reached, 2 not):\n";
  out << "  status_yield_moment_evaluation                " << r.status_yield_moment_evaluation << '\n';
  out << "  status_neutral_axis_initialization            " << r.status_neutral_axis_initialization << '\n';
  out << "  status_hogging_before_ultimate_bending_moment " << r.status_hogging_before_ultimate_bending_moment << '\n';
  out << "  status_sagging_before_ultimate_bending_moment " << r.status_sagging_before_ultimate_bending_moment << '\n';
  out << "  status_hogging_after_ultimate_bending_moment  " << r.status_hogging_after_ultimate_bending_moment << '\n';
  out << "  status_sagging_after_ultimate_bending_moment  " << r.status_sagging_after_ultimate_bending_moment << '\n';
}
} // namespace

int runUltimateCheck(const Arguments& arguments, std::ostream& out, std::ostream& err)
{
  if (arguments.size() != 1) {
    printUsage(err);
    return 2;
  }
  UltimateInput input;
  try {
    InputLines lines = InputLines::fromFile(arguments.front());
    // Faults in the text end the run with 2 before anything is written to out, which keeps them
    // apart from the 1 returned when the computation does not get through.
    input = readUltimateInput(lines);
  } catch (const InputError& e) {
    err << e.what() << '\n';
    return 2;
  }
  // Steps the library does not reach keep these: nothing.
  TY_UltResult result;
  // With both last steps at 0, a run that returns before its first step prints only row 0 of each
  // table.
  result.HogLastStep = result.SagLastStep = 0;
  ergon2000(input.section, result, input.options);
  // Created after the library call and alive until the return, so it covers the printing and the
  // exit status but not the computation.
  const NearestRounding nearest;
  printResult(out, input, result);
  // A refused input or a run that never set up its curves is a failure.
  return result.status_yield_moment_evaluation == 1 && result.status_neutral_axis_initialization == 1 ? 0 : 1;
}
} // namespace HullNumCheck
