// The internal forces of a cantilever ship beam under distributed loads:
// whatever the section and its torsion regime, the shear forces and the
// total torque (pure plus warping) at an abscissa are the loads applied
// beyond it, as statics says.

#include "Hvr32BeamModels.h"
#include "Hvr32BeamWork.h"
#include "Hvr32Shapes.h"
#include "WinPrompts.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {
using namespace Hvr32BeamModels;
using Hvr32::BeamMaterial::E;
using Hvr32::BeamMaterial::G;

// A hold of breadth b and depth h without a deck between its side tanks
// (each w wide, closed cells): open as a whole, it twists mostly by
// warping while its tanks give it St-Venant stiffness, and its shear centre
// lies below the bottom, away from its torsion centre.
TY_ThinWallSection openHold(double b, double h, double w, double t)
{
  const double y = b / 2, i = y - w;
  return Hvr32Shapes::section({{-y, 0}, {-i, 0}, {i, 0}, {y, 0}, {y, h}, {i, h}, {-i, h}, {-y, h}},
                              {{1, 2, t}, {2, 3, t}, {3, 4, t}, {4, 5, t}, {5, 6, t}, {6, 3, t}, {2, 7, t}, {7, 8, t}, {8, 1, t}});
}

struct LinearLoad
{
  double x1, x2;
  std::array<float, 4> start, end; // axial, horizontal, vertical, torque per metre
};

// The resultant of component m of the load beyond x.
double loadBeyond(const LinearLoad& q, int m, double x)
{
  const double from = std::max(x, q.x1);
  if (from >= q.x2)
    return 0.0;
  const auto at = [&q, m](double t) {
    const auto i = static_cast<std::size_t>(m);
    return q.start[i] + (q.end[i] - q.start[i]) * (t - q.x1) / (q.x2 - q.x1);
  };
  return (at(from) + at(q.x2)) / 2 * (q.x2 - from);
}

struct PointLoad
{
  double x;
  std::array<float, 7> p;
};

struct EquilibriumCase
{
  const char* name;
  TY_ThinWallSection section;
  std::vector<double> stations;
  std::vector<LinearLoad> loads;
  int regime;
  std::vector<PointLoad> points = {};
};

TEST(Hvr32GlobalEquilibrium, ShearAndTotalTorqueOfACantileverAreTheLoadsBeyond)
{
  // Narrow tanks: λL about 0.16 over 15 m (cubic twist); wide tanks: about
  // 0.95 over 25 m (exponential twist).
  const TY_ThinWallSection narrow = openHold(16.0, 10.0, 0.5, 0.03), wide = openHold(16.0, 10.0, 2.0, 0.03);
  const std::vector<EquilibriumCase> cases = {
      {"uniform torque, cubic twist", narrow, {0, 15, 30}, {{0, 30, {0, 0, 0, 50}, {0, 0, 0, 50}}}, CubicTwist},
      {"rising torque from inside the first hold to inside the second, cubic twist",
       narrow,
       {0, 15, 30},
       {{4, 23, {0, 0, 0, 10}, {0, 0, 0, 80}}},
       CubicTwist},
      {"triangular torque, cubic twist",
       narrow,
       {0, 15, 30},
       {{0, 18, {0, 0, 0, 0}, {0, 0, 0, 600}}, {18, 30, {0, 0, 0, 600}, {0, 0, 0, -200}}},
       CubicTwist},
      {"uniform sideways load off the shear centre, cubic twist", narrow, {0, 15, 30}, {{0, 30, {0, 40, 0, 0}, {0, 40, 0, 0}}}, CubicTwist},
      {"falling torque, exponential twist", wide, {0, 25, 50}, {{0, 50, {0, 0, 0, 90}, {0, 0, 0, -30}}}, ExponentialTwist},
      {"loads of every kind running on beyond the fore end, exponential twist",
       wide,
       {0, 25, 50},
       {{10, 56, {5, 10, 30, 100}, {-5, 70, -20, 300}}},
       ExponentialTwist},
      {"a concentrated sideways load and torque inside a hold with a distributed torque, cubic twist",
       narrow,
       {0, 15, 30},
       {{0, 30, {0, 0, 0, 40}, {0, 0, 0, 40}}},
       CubicTwist,
       {{9.0, {0, 300, 0, 2000, 0, 0, 0}}}},
      {"uniform torque on a closed tube", centredTube(8.0, 8.0, 0.02), {0, 25, 50}, {{0, 50, {0, 0, 0, 50}, {0, 0, 0, 50}}}, NoWarping},
  };
  for (const EquilibriumCase& c : cases) {
    SCOPED_TRACE(c.name);
    TY_BeamModel model = uniformBeam(static_cast<int>(c.stations.size()) - 1, 1.0);
    model.Stations.assign(c.stations.begin(), c.stations.end());
    model.NSegment = static_cast<std::int16_t>(c.loads.size());
    for (std::size_t j = 0; j < c.loads.size(); ++j) {
      model.SegmentX[j] = {static_cast<float>(c.loads[j].x1), static_cast<float>(c.loads[j].x2)};
      model.LoadCases[0].SegmentStart[j] = c.loads[j].start;
      model.LoadCases[0].SegmentEnd[j] = c.loads[j].end;
    }
    model.NPoint = static_cast<std::int16_t>(c.points.size());
    for (std::size_t i = 0; i < c.points.size(); ++i) {
      model.PointX[i] = static_cast<float>(c.points[i].x);
      model.LoadCases[0].PointLoads[i] = c.points[i].p;
    }
    // Next to both ends, at the middle station, at the load's limits and
    // in between.
    const double L = c.stations.back();
    std::vector<double> xOut;
    for (int i = 0; i <= 40; ++i)
      xOut.push_back(L * (0.001 + 0.998 * i / 40.0));
    xOut.push_back(c.stations[1]);
    for (const PointLoad& point : c.points)
      xOut.push_back(point.x); // where the load lies behind already
    for (const LinearLoad& q : c.loads)
      xOut.insert(xOut.end(), {q.x1, std::min(q.x2, L)});
    std::sort(xOut.begin(), xOut.end());
    xOut.erase(std::unique(xOut.begin(), xOut.end()), xOut.end());

    WinPrompts::ScriptedPrompts prompts;
    BeamWork work;
    const std::vector<TY_ThinWallSection> sections{c.section};
    ASSERT_EQ(analyseBeam(model, sections, outputsAt(xOut), 0, work), 0)
        << (prompts.messages.empty() ? std::string() : prompts.messages.front().text);
    const SectionConstants& s = work.sections[0].constants;
    ASSERT_EQ(work.holds[0].shape.regime, c.regime);
    std::vector<std::array<double, 3>> expected; // horizontal, vertical shear, torque about the shear centre
    double peak = 0.0;
    for (double x : work.xOut) {
      std::array<double, 3> e{};
      for (const LinearLoad& q : c.loads) {
        e[0] += loadBeyond(q, 1, x);
        e[1] += loadBeyond(q, 2, x);
        e[2] += loadBeyond(q, 3, x) + s.zS * loadBeyond(q, 1, x) - s.yS * loadBeyond(q, 2, x);
      }
      for (const PointLoad& point : c.points)
        if (point.x > x) {
          e[0] += point.p[1];
          e[1] += point.p[2];
          e[2] += point.p[3] + s.zS * point.p[1] - s.yS * point.p[2];
        }
      expected.push_back(e);
      for (double v : e)
        peak = std::max(peak, std::abs(v));
    }
    ASSERT_GT(peak, 100.0);
    const auto& forces = work.loadCases[0].forces;
    for (std::size_t p = 0; p < xOut.size(); ++p) {
      const auto& f = forces[p];
      EXPECT_NEAR(f[1], expected[p][0], 1e-9 * peak) << "horizontal shear at x " << xOut[p];
      EXPECT_NEAR(f[2], expected[p][1], 1e-9 * peak) << "vertical shear at x " << xOut[p];
      EXPECT_NEAR(f[3] + f[4], expected[p][2], 1e-9 * peak) << "torque at x " << xOut[p];
      // The pure torque is the one of the twist rate.
      EXPECT_NEAR(f[3], G * s.J * work.loadCases[0].state[p][7], 1e-9 * peak) << "pure torque at x " << xOut[p];
    }
  }
}

TEST(Hvr32GlobalEquilibrium, ATransverseGirderStiffensTheTwistButTheTorqueStaysTheLoad)
{
  // A closed tube of four holds, a transverse girder across the bottom at
  // the fore station of hold 2, a torque at the fore end.
  const double T = 1000.0;
  TY_BeamModel model = uniformBeam(4, 10.0);
  loadAtForeEnd(model, 4, static_cast<float>(T));
  model.GirderProps = {{0.02f, 0.01f, 0.0005f}};
  model.Holds[1].NTrans = 1;
  model.Holds[1].TransGirders[0].Node1 = 1;
  model.Holds[1].TransGirders[0].Node2 = 2;
  model.Holds[1].TransGirders[0].PropsIndex = 1;
  WinPrompts::ScriptedPrompts prompts;
  BeamWork work;
  const std::vector<TY_ThinWallSection> sections{centredTube(4.0, 4.0, 0.02)};
  ASSERT_EQ(analyseBeam(model, sections, outputsAt({5, 10, 15, 19.9, 20, 25}), 0, work), 0);
  const SectionConstants& s = work.sections[0].constants;
  const auto& results = work.loadCases[0];
  // Hold 2 twists less than G·J alone lets it, holds 1 and 3 as much.
  const double free = T * 10.0 / (G * s.J);
  const double twist1 = results.beamDisplacements[1][3], twist2 = results.beamDisplacements[4][3] - twist1;
  EXPECT_NEAR(twist1, free, 1e-9 * free);
  EXPECT_LT(twist2, 0.999 * free);
  EXPECT_GT(twist2, 0.9 * free);
  for (std::size_t p = 0; p < work.xOut.size(); ++p) {
    EXPECT_NEAR(results.forces[p][3], T, 1e-9 * T) << "pure torque at x " << work.xOut[p];
    EXPECT_EQ(results.forces[p][4], 0.0) << "no warping torque in a closed tube, x " << work.xOut[p];
  }
}
} // namespace
