// The torsion results of the output station nearest to the section.

#include "Mkespul.h"

#include <gtest/gtest.h>

namespace {
// Each value encodes its own place as 100 * station + 10 * kind + component, so station 2, kind 8,
// component 3 holds 283. NX is raised before it is used as an index, so stations are numbered from
// 1.
TorResults stationsAt(std::initializer_list<float> abscissae)
{
  TorResults r;
  for (float x : abscissae) {
    ++r.NX;
    r.Xout[static_cast<std::size_t>(r.NX)] = x;
    for (int kind = 1; kind <= 8; ++kind)
      for (int c = 1; c <= 3; ++c)
        r.Values[static_cast<std::size_t>(kind)][static_cast<std::size_t>(r.NX)][static_cast<std::size_t>(c)] =
            100.0f * r.NX + 10.0f * kind + c;
  }
  return r;
}

// Value [1][1] is 100 * station + 11, so 211 comes back as 2. The cases that expect no station
// need g to hold 0 there when nothing was copied.
float copiedStation(const KespRule::GlobalResults& g)
{
  return std::floor(g.Check.DaririvValues[1][1] / 100.0f);
}
} // namespace

TEST(DaririvAtSection, TheNearestStationFirstOnEqualDistancesStoppingAtAZeroAbscissa)
{
  struct Case
  {
    const char* name;
    TorResults results;
    float x;
    float station; // 0: none
  };
  const Case cases[] = {
      {"nearest", stationsAt({10.0f, 20.0f, 30.0f}), 24.0f, 2.0f},
      {"equal distances: the first", stationsAt({10.0f, 20.0f, 30.0f}), 25.0f, 2.0f},
      {"beyond the last", stationsAt({10.0f, 20.0f, 30.0f}), 99.0f, 3.0f},
      {"the list ends at an abscissa 0", stationsAt({10.0f, 0.0f, 30.0f}), 29.0f, 1.0f},
      {"no station", stationsAt({}), 20.0f, 0.0f},
      {"the first abscissa 0", stationsAt({0.0f, 20.0f}), 20.0f, 0.0f},
  };
  for (const Case& c : cases) {
    KespRule::GlobalResults g;
    const bool found = KespRule::Mkespul::SetDaririvResultsAt(c.results, g, c.x);
    EXPECT_EQ(c.station != 0.0f, found) << c.name;
    EXPECT_EQ(c.station, copiedStation(g)) << c.name;
    if (found) {
      const std::size_t s = static_cast<std::size_t>(c.station);
      // Two further places of the table, one being the last kind and component, must come from the
      // same station as [1][1].
      EXPECT_EQ(c.results.Values[8][s][3], g.Check.DaririvValues[8][3]) << c.name;
      EXPECT_EQ(c.results.Values[5][s][2], g.Check.DaririvValues[5][2]) << c.name;
    }
  }
}
