// Builds and solves the thin-walled section of a Panamax bulk carrier's
// midship section: initialisation, the hull-girder properties and moduli, the
// shear and torsion potentials and the sectional properties from them.

#include "TWS_Section.h"

#include <benchmark/benchmark.h>
#include <cmath>
#include <map>
#include <utility>
#include <vector>

namespace {
using namespace KVB_Rules;

// A hand-built midship section: double bottom with girders, hoppers, side
// shell, topside tanks, deck strips and hatch coamings, plates cut about
// every 0.8 m, a longitudinal lumped at every node of the outer shell,
// inner bottom and deck.
class MidshipSection
{
public:
  explicit MidshipSection(TWS_Section& s) : mySection(s)
  {
    const double B = 16.1, D = 18.3, hDB = 1.8;
    for (double side : {-1.0, 1.0}) {
      // Bottom, bilge and side shell, with the joints of girders, hopper and topside tank.
      chain({{0, 0}, {side * 4.5, 0}, {side * 9.0, 0}, {side * 14.6, 0}, {side * B, 1.5}, {side * B, 7.0}, {side * B, 13.0}, {side * B, D}},
            0.0175, true);
      // Inner bottom and hopper.
      chain({{0, hDB}, {side * 4.5, hDB}, {side * 9.0, hDB}, {side * 11.0, hDB}, {side * B, 7.0}}, 0.0165, true);
      // Topside tank, deck strip and hatch coaming.
      chain({{side * B, 13.0}, {side * 7.2, 15.8}, {side * 7.2, D}}, 0.013, false);
      chain({{side * B, D}, {side * 7.2, D}, {side * 7.2, D + 1.6}}, 0.0185, true);
      // Side girders.
      for (double y : {4.5, 9.0})
        chain({{side * y, 0}, {side * y, hDB}}, 0.0135, false);
    }
    chain({{0, 0}, {0, hDB}}, 0.016, false); // centre girder
    s.Init_Section();
  }

private:
  long node(double y, double z)
  {
    const auto key = std::make_pair(std::lround(y * 1000), std::lround(z * 1000));
    const auto found = myIds.find(key);
    if (found != myIds.end())
      return found->second;
    const long id = long(myIds.size());
    myIds[key] = id;
    mySection.Add_TWS_Node(TWS_Node(&mySection, id, SM_GeomYZ_Point(y, z)));
    return id;
  }

  // A 300 mm bulb at the node, its web square to the plating towards the
  // middle of the hull.
  void stiffen(long id, double dy, double dz)
  {
    for (TWS_Node& n : mySection.Get_NodeList())
      if (n.GetID() == id && n.GetNodePropListRef().empty()) {
        const double L = std::hypot(dy, dz);
        SM_GeomYZ_Point web(-dz / L * 0.3, dy / L * 0.3);
        if (web.Y() * (0.0 - n.GetPointRef().Y()) + web.Z() * (9.0 - n.GetPointRef().Z()) < 0.0)
          web = web * -1.0;
        n.GetNodePropListRef().push_back(
            TWS_NodeProperties(nullptr, 3.4e-3, 2.1e-5, 4e-7, 0.0, web * 0.45, {SM_GeomYZ_Point(0, 0), web}, 206000.0, 1.0, 1.0));
      }
  }

  void chain(const std::vector<std::pair<double, double>>& corners, double t, bool stiffened)
  {
    for (std::size_t c = 0; c + 1 < corners.size(); ++c) {
      const auto [y1, z1] = corners[c];
      const auto [y2, z2] = corners[c + 1];
      const int parts = std::max(1, int(std::hypot(y2 - y1, z2 - z1) / 0.8));
      long previous = node(y1, z1);
      for (int k = 1; k <= parts; ++k) {
        const double f = double(k) / parts;
        const long next = node(y1 + f * (y2 - y1), z1 + f * (z2 - z1));
        TWS_Link link(&mySection, nullptr, nullptr, previous, next);
        link.myT = t;
        link.myE = 206000.0;
        mySection.Add_TWS_Link(link);
        if (stiffened && k < parts)
          stiffen(next, y2 - y1, z2 - z1);
        previous = next;
      }
    }
  }

  TWS_Section& mySection;
  std::map<std::pair<long, long>, long> myIds;
};

void BuildAndSolveMidshipSection(benchmark::State& state)
{
  std::size_t nodes = 0;
  for (auto _ : state) {
    TWS_Section s(Section_Net);
    MidshipSection build(s);
    nodes = s.Get_NodeList().size();
    benchmark::DoNotOptimize(s.Get_Z_AB(false));
    benchmark::DoNotOptimize(s.Get_Z_AD(18.3, 18.3, 32.2));
    benchmark::DoNotOptimize(s.Get_Principal_Inertiae(Area_E_Ref_Bend));
    s.Calc_Shear_Torsional_Potentials();
    s.Calc_Torsional_Shear_Sectional_Properties();
    benchmark::DoNotOptimize(s.Get_De_Saint_Venant_Torsional_Stiffness());
  }
  state.counters["nodes"] = double(nodes);
}
BENCHMARK(BuildAndSolveMidshipSection)->Unit(benchmark::kMillisecond);
} // namespace
