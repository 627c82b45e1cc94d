#pragma once
// A compartment's area and centre integrated by hand along its boundary,
// for the tests of every program that computes them: Green's theorem over
// the boundary points, each step from one point to the next walked on the
// panel joining them in 2,000 steps, so along the panel's own outline, its
// knuckles and arcs, not the chord.

#include "GrKesp_Geometry.h"
#include "MCCComp.h"
#include "MCompute.h"
#include "SectionRecord.h"

#include <cmath>
#include <gtest/gtest.h>

namespace HandFigures {

struct Figure
{
  double area = 0.0, y = 0.0, z = 0.0;
};

// The number of boundary points before the empty entry that ends the list.
inline int pointCount(const CompartmentRecord& c)
{
  int n = 0;
  while (std::size_t(n + 1) < c.Np.size() && c.Np[std::size_t(n + 1)].Ipan != 0)
    ++n;
  return n;
}

inline bool closedCircuit(const CompartmentRecord& c)
{
  const int n = pointCount(c);
  return n > 2 && c.Np[1] == c.Np[std::size_t(n)];
}

// The figure of a closed circuit; its area is positive whichever way the
// circuit runs.
inline Figure byHand(const SectionRecord& section, const CompartmentRecord& c)
{
  double area = 0.0, momentY = 0.0, momentZ = 0.0;
  const int n = pointCount(c);
  for (int k = 1; k < n; ++k) {
    const NodeRef from = c.Np[std::size_t(k)], to = c.Np[std::size_t(k + 1)];
    const std::int16_t p = MCompute::CommonPanel(section, from, to, MCCComp::OutlineTolerance);
    EXPECT_GT(p, 0) << "no panel joins points " << k << " and " << k + 1;
    if (p == 0)
      return {};
    float s1 = 0.0f, s2 = 0.0f;
    EXPECT_TRUE(MCompute::NodeToS(section, from, p, s1, MCCComp::OutlineTolerance));
    EXPECT_TRUE(MCompute::NodeToS(section, to, p, s2, MCCComp::OutlineTolerance));
    const PanelRecord& panel = section.Panels[std::size_t(p)];
    constexpr int Steps = 2000;
    double y0 = 0.0, z0 = 0.0;
    for (int step = 0; step <= Steps; ++step) {
      float y = 0.0f, z = 0.0f;
      std::int16_t piece = 0;
      EXPECT_TRUE(GrKesp::SToYZ(panel, s1 + (s2 - s1) * float(step) / float(Steps), y, z, &piece, 0.001f));
      if (step > 0) {
        const double cross = y0 * z - z0 * y;
        area += cross / 2.0;
        momentY += (y0 + y) * cross / 6.0;
        momentZ += (z0 + z) * cross / 6.0;
      }
      y0 = y;
      z0 = z;
    }
  }
  return {std::fabs(area), momentY / area, momentZ / area};
}

} // namespace HandFigures
