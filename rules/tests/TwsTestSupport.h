#pragma once
// Helpers of the thin-walled section tests: hand-built sections of plates
// and lumped stiffeners, and a fixture that runs each test under the
// floating-point regime of the application (rounding towards plus infinity,
// zero-divide, invalid-operation and denormal traps on), so that an unguarded
// division or square root fails the test.

#include "ML_Tracklog.h"
#include "TWS_Section.h"
#include "TestHelpers.h"
#include "TrapScope.h"

#include <cmath>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class TwsTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    ML_Tracklog::GetInstance()->ClearHistory();
    myTraps.emplace();
  }
  void TearDown() override { myTraps.reset(); }

  // The texts of the warnings logged so far.
  static std::vector<std::string> warnings()
  {
    std::vector<std::string> texts;
    for (const ML_Message& m : ML_Tracklog::GetInstance()->History())
      if (m.type == ML_MSG_WARNING)
        texts.push_back(m.text);
    return texts;
  }

private:
  std::optional<TrapScope> myTraps;
};

// A plate of the thin-walled section: its two node IDs and its properties.
struct Plate
{
  long n1, n2;
  double t;
  double E = 206000.0;
  double e_b = 1.0;
  double e_s = 1.0;
};

inline void addNode(TWS_Section& s, long id, double y, double z)
{
  s.Add_TWS_Node(TWS_Node(&s, id, SM_GeomYZ_Point(y, z)));
}

inline void addLink(TWS_Section& s, const Plate& p)
{
  TWS_Link link(&s, nullptr, nullptr, p.n1, p.n2);
  link.myT = p.t;
  link.myE = p.E;
  link.myE_b = p.e_b;
  link.myE_s = p.e_s;
  s.Add_TWS_Link(link);
}

// Nodes 0, 1, ... at the given points, then the plates; initialised.
inline void build(TWS_Section& s, const std::vector<std::pair<double, double>>& points, const std::vector<Plate>& plates)
{
  long id = 0;
  for (const auto& [y, z] : points)
    addNode(s, id++, y, z);
  for (const Plate& p : plates)
    addLink(s, p);
  s.Init_Section();
}

// A closed rectangular box of breadth b (y from -b/2 to b/2) and height h (z
// from z0 to z0 + h) with bottom, right, top and left plate thicknesses; each
// side is cut into `parts` links.
inline void buildBox(TWS_Section& s, double b, double h, double z0, double tBottom, double tSide, double tTop, int parts = 1,
                     double e_s = 1.0)
{
  const double corners[4][2] = {{-b / 2, z0}, {b / 2, z0}, {b / 2, z0 + h}, {-b / 2, z0 + h}};
  const double thickness[4] = {tBottom, tSide, tTop, tSide};
  std::vector<std::pair<double, double>> points;
  std::vector<Plate> plates;
  for (int side = 0; side < 4; ++side)
    for (int k = 0; k < parts; ++k) {
      const double f = double(k) / parts;
      const double* a = corners[side];
      const double* c = corners[(side + 1) % 4];
      points.emplace_back(a[0] + f * (c[0] - a[0]), a[1] + f * (c[1] - a[1]));
      const long here = long(points.size()) - 1;
      const long next = (here + 1) % (4 * parts);
      plates.push_back({here, next, thickness[side], 206000.0, 1.0, e_s});
    }
  build(s, points, plates);
}
