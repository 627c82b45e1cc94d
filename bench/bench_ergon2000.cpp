// The ultimate strength of a half hull section of 700 plate strips and 700
// angle longitudinals (2,800 elements once mirrored), with the default
// options of the section rule program: each element its own failure mode,
// pure vertical bending, 100 steps in hogging and 100 in sagging, the trace
// file written.

#include "BenchSupport.h"
#include "Ergon2000.h"
#include "ScratchDir.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <string>

namespace {
using namespace Ergon2000;

// Strips of plating along bottom, side and deck of a half section 32 m wide
// and 18 m deep, each carrying the angle centred on it.
TY_UltSection halfHull()
{
  TY_UltSection s;
  s.MirrorHalf = -1;
  s.SectionValues[17] = 315.0f; // AH32
  s.SectionValues[23] = 206000.0f;
  const double halfBreadth = 16000.0, depth = 18000.0;
  struct Wall
  {
    double y1, z1, y2, z2, t;
    int strips;
  };
  const Wall walls[] = {{0.0, 0.0, halfBreadth, 0.0, 18.0, 200},
                        {halfBreadth, 0.0, halfBreadth, depth, 16.0, 230},
                        {halfBreadth, depth, 0.0, depth, 20.0, 200},
                        {0.0, 1800.0, halfBreadth - 2000.0, 1800.0, 15.0, 70}}; // inner bottom
  double inertia = 0.0;
  for (const Wall& w : walls) {
    const double dy = (w.y2 - w.y1) / w.strips, dz = (w.z2 - w.z1) / w.strips;
    const double b = std::hypot(dy, dz);
    // The web points away from the plating, into the hull.
    const double ny = w.z1 == w.z2 ? 0.0 : -1.0, nz = w.z1 == w.z2 ? (w.z1 > 0.5 * depth ? -1.0 : 1.0) : 0.0;
    for (int i = 0; i < w.strips; ++i) {
      const auto k = std::int16_t(s.Plates.size() + 1);
      TY_UltPlate p;
      p.Y1 = float(w.y1 + i * dy);
      p.Z1 = float(w.z1 + i * dz);
      p.Y2 = float(w.y1 + (i + 1) * dy);
      p.Z2 = float(w.z1 + (i + 1) * dz);
      p.S1 = float(i * b);
      p.S2 = float((i + 1) * b);
      p.Breadth = float(b);
      p.ThicknessGross = p.ThicknessNet = float(w.t);
      p.Area = float(b * w.t);
      p.Span = 4000.0f;
      p.Stiffener1 = p.Stiffener2 = k;
      TY_UltStiffener a;
      a.FootY = 0.5f * (p.Y1 + p.Y2);
      a.FootZ = 0.5f * (p.Z1 + p.Z2);
      a.ProfileType = 3;
      a.WebHeight = 350.0f;
      a.WebThicknessGross = a.WebThicknessNet = 12.0f;
      a.FlangeBreadth = 100.0f;
      a.FlangeThicknessGross = a.FlangeThicknessNet = 17.0f;
      a.Area = 350.0f * 12.0f + 100.0f * 17.0f;
      const double centroid = (350.0 * 12.0 * 175.0 + 100.0 * 17.0 * 358.5) / a.Area;
      a.CentroidY = float(a.FootY + ny * centroid);
      a.CentroidZ = float(a.FootZ + nz * centroid);
      a.InertiaY = 1.1e8f;
      a.Span = 4000.0f;
      a.Plate1 = a.Plate2 = k;
      p.CarriedStiffenerArea = a.Area;
      s.Plates.push_back(p);
      s.Stiffeners.push_back(a);
      const double zp = 0.5 * (p.Z1 + p.Z2) - 9000.0, zs = a.CentroidZ - 9000.0;
      inertia += 2.0 * (p.Area * zp * zp + a.Area * zs * zs);
    }
  }
  s.PlateCount = std::int16_t(s.Plates.size());
  s.StiffenerCount = std::int16_t(s.Stiffeners.size());
  s.SectionValues[0] = float(inertia); // about mid-depth: near enough for the start
  s.SectionValues[1] = float(inertia);
  s.SectionValues[2] = 3.0e12f; // still-water and wave hogging moments, N.mm
  s.SectionValues[4] = 4.0e12f;
  s.SectionValues[9] = float(depth);
  return s;
}

void UltimateStrengthOfMirroredHalfHull(benchmark::State& state)
{
  ScratchDir scratch; // the trace goes there
  ::setenv("TMPDIR", scratch.path().c_str(), 1);
  const TY_UltSection section = halfHull();
  const TY_UltOptions options; // Solution 2, MomentOption 5, Ratio 0
  TY_UltResult result;
  VhBench::warmUpThenTime(state, [&] {
    result = TY_UltResult{};
    ergon2000(section, result, options);
    benchmark::DoNotOptimize(result.HogMaximum);
  });
  ::unsetenv("TMPDIR");
  if (section.PlateCount != 700 || section.StiffenerCount != 700)
    VhBench::fail(state, "the half hull is not 700 plates and 700 stiffeners");
  if (result.status_neutral_axis_initialization != 1 || result.HogLastStep != 100 || result.SagLastStep != 100)
    VhBench::fail(state, "the ultimate strength run did not complete both curves");
}
BENCHMARK(UltimateStrengthOfMirroredHalfHull)->Unit(benchmark::kMillisecond)->Apply(VhBench::steadySlow);
} // namespace
