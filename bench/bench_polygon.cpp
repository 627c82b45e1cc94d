// Containment and clipping of a large closed contour: 2,000 segments around a
// wavy ring, lines and arcs alternating, arcs bulging out and in.

#include "BenchSupport.h"
#include "SM.h"
#include "SM_GeomYZ_ArcSegment.h"
#include "SM_GeomYZ_LineSegment.h"
#include "SM_GeomYZ_Polygon.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace
{
// A multiple of four, so that the alternation of lines and arcs, and of the arcs' two directions,
// carries on unbroken across the closing point.
constexpr int segmentCount = 2000;

SM_GeomYZ_SegmentList ring()
{
  std::vector<SM_GeomYZ_Point*> points;
  for (int i = 0; i < segmentCount; ++i) {
    const double a = 2.0 * M_PI * i / segmentCount;
    const double r = 10.0 + 0.5 * std::sin(17.0 * a);
    points.push_back(SM::createObj(SM_GeomYZ_Point(r * std::cos(a), 6.0 + r * std::sin(a))));
  }
  SM_GeomYZ_SegmentList contour;
  for (int i = 0; i < segmentCount; ++i) {
    SM_GeomYZ_Point* from = points[i];
    // The modulo joins segment 1999 back to point 0, and neighbours share the same point object,
    // so the contour closes exactly.
    SM_GeomYZ_Point* to = points[(i + 1) % segmentCount];
    // Even segments are lines; of the odd ones, 1, 5, 9 pass true and 3, 7, 11 pass false, which
    // turns every second arc the other way.
    if (i % 2 == 0)
      contour.push_back(SM::createObj(SM_GeomYZ_LineSegment(from, to)));
    else
      contour.push_back(SM::createObj(SM_GeomYZ_ArcSegment(from, to, 2.0 * from->distance(*to), i % 4 == 1)));
  }
  return contour;
}

// Builds the ring anew around each benchmark run, outside the timed calls. The list refers to
// objects created through SM, so SetUp cleans the registry before building and TearDown empties
// the list before cleaning again.
class Ring : public benchmark::Fixture
{
public:
  void SetUp(const benchmark::State&) override
  {
    SM::clean();
    myContour = ring();
  }
  void TearDown(const benchmark::State&) override
  {
    myContour.clear();
    SM::clean();
  }

protected:
  SM_GeomYZ_SegmentList myContour;
};

BENCHMARK_DEFINE_F(Ring, ContainsStrictly)(benchmark::State& state)
{
  const SM_GeomYZ_Polygon poly(myContour);
  // A spread of points inside, outside and near the wavy boundary.
  std::vector<SM_GeomYZ_Point> queries;
  // An 8 by 8 grid slightly larger than the ring, the remainder giving y and the integer quotient
  // z: i = 10 gives about (-5.130, -2.542). The small offsets keep the points off round
  // coordinates.
  for (int i = 0; i < 64; ++i)
    queries.emplace_back(-12.0 + 24.0 * (i % 8) / 7.0 + 0.013, -6.0 + 24.0 * (i / 8) / 7.0 + 0.029);
  std::size_t k = 0;
  VhBench::warmUpThenTime(state, [&] { benchmark::DoNotOptimize(poly.containsStrictly(queries[k++ % queries.size()])); });
}

BENCHMARK_DEFINE_F(Ring, ContourBelowZ)(benchmark::State& state)
{
  SM_GeomYZ_Polygon poly(myContour);
  double z = 0.0;
  VhBench::warmUpThenTime(state, [&] {
    benchmark::DoNotOptimize(poly.contourBelowZ(z).size());
    // Cycles through eleven levels, 0 to 13.0 in steps of 1.3, all between the ring's lowest and
    // highest points, so each cut crosses the contour.
    z = z > 12.0 ? 0.0 : z + 1.3;
  });
}

BENCHMARK_DEFINE_F(Ring, ContourOnRightOfY)(benchmark::State& state)
{
  SM_GeomYZ_Polygon poly(myContour);
  double y = -6.0;
  VhBench::warmUpThenTime(state, [&] {
    benchmark::DoNotOptimize(poly.contourOnRightOfY(y).size());
    // The cuts run from -6.0 to 7.0 and then start over, staying within the ring's width.
    y = y > 6.0 ? -6.0 : y + 1.3;
  });
}

BENCHMARK_DEFINE_F(Ring, AreaBelowZ)(benchmark::State& state)
{
  SM_GeomYZ_Polygon poly(myContour);
  double z = 0.0;
  VhBench::warmUpThenTime(state, [&] {
    benchmark::DoNotOptimize(poly.areaBelowZ(z));
    z = z > 12.0 ? 0.0 : z + 1.3;
  });
}

BENCHMARK_DEFINE_F(Ring, WidthAtZ)(benchmark::State& state)
{
  const SM_GeomYZ_Polygon poly(myContour);
  double z = 0.0;
  VhBench::warmUpThenTime(state, [&] {
    benchmark::DoNotOptimize(poly.widthAtZ(z));
    z = z > 12.0 ? 0.0 : z + 1.3;
  });
}

BENCHMARK_DEFINE_F(Ring, Area)(benchmark::State& state)
{
  const SM_GeomYZ_Polygon poly(myContour);
  VhBench::warmUpThenTime(state, [&] { benchmark::DoNotOptimize(poly.area()); });
}
// The definitions above only declare the cases; one without a registration here would not run.
BENCHMARK_REGISTER_F(Ring, ContainsStrictly)->Unit(benchmark::kMicrosecond)->Apply(VhBench::steady);
BENCHMARK_REGISTER_F(Ring, ContourBelowZ)->Unit(benchmark::kMicrosecond)->Apply(VhBench::steady);
BENCHMARK_REGISTER_F(Ring, ContourOnRightOfY)->Unit(benchmark::kMicrosecond)->Apply(VhBench::steady);
BENCHMARK_REGISTER_F(Ring, AreaBelowZ)->Unit(benchmark::kMicrosecond)->Apply(VhBench::steady);
BENCHMARK_REGISTER_F(Ring, WidthAtZ)->Unit(benchmark::kMicrosecond)->Apply(VhBench::steady);
BENCHMARK_REGISTER_F(Ring, Area)->Unit(benchmark::kMicrosecond)->Apply(VhBench::steady);
} // namespace
