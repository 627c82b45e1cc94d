// Shear flow and torsion of thin-walled sections against closed-form
// results: Saint-Venant torsion of open sections, Bredt torsion of closed
// tubes, the shear centre and warping constant of a channel, the shear flow
// and shear area of a box; the balance check, inactive nodes, failures logged
// as warnings, and the warping values stored in the section results.

#include "SM_Tech_SectionGeomResults.h"
#include "TwsTestSupport.h"

using namespace KVB_Rules;

namespace {
class TwsShear : public TwsTest
{
protected:
  static void solve(TWS_Section& s)
  {
    s.Calc_Shear_Torsional_Potentials();
    ASSERT_GT(s.Get_Omega().size(), 0u) << (warnings().empty() ? "" : warnings().back());
    s.Calc_Torsional_Shear_Sectional_Properties();
  }
};

// A channel: web of height h along z at y = 0, flanges of breadth b towards
// +y at z = +-h/2; flange and web thicknesses tf, tw.
struct Channel
{
  double h, b, tf, tw;
  // Distance of the shear centre from the web, away from the flanges.
  double e() const { return 3 * b * b * tf / (6 * b * tf + h * tw); }
  double y_g() const { return b * b * tf / (2 * b * tf + h * tw); }
  double J() const { return (h * tw * tw * tw + 2 * b * tf * tf * tf) / 3; }
  double I_w() const { return tf * b * b * b * h * h * (3 * b * tf + 2 * h * tw) / (12 * (6 * b * tf + h * tw)); }
};

void buildChannel(TWS_Section& s, const Channel& c, int parts)
{
  std::vector<std::pair<double, double>> points = {{c.b, c.h / 2}};
  std::vector<Plate> plates;
  const auto add = [&](double y, double z, double t) {
    points.emplace_back(y, z);
    const long n = long(points.size()) - 1;
    plates.push_back({n - 1, n, t});
  };
  for (int k = 1; k <= parts; ++k)
    add(c.b * (1.0 - double(k) / parts), c.h / 2, c.tf);
  for (int k = 1; k <= parts; ++k)
    add(0.0, c.h / 2 - c.h * k / parts, c.tw);
  for (int k = 1; k <= parts; ++k)
    add(c.b * k / parts, -c.h / 2, c.tf);
  build(s, points, plates);
}

TEST_F(TwsShear, ChannelShearCentreTorsionAndWarping)
{
  const Channel c{0.4, 0.15, 0.006, 0.004};
  for (int parts : {1, 4}) {
    SCOPED_TRACE(parts);
    TWS_Section s(Section_Gross);
    buildChannel(s, c, parts);
    solve(s);
    const auto [y_sc, z_sc] = s.Get_y_z_shear_center();
    // The plates' own-thickness inertia, absent from the thin-walled
    // formulas, is a few parts in ten thousand.
    EXPECT_NEAR(y_sc, -c.e(), 2e-4 * c.e());
    EXPECT_NEAR(z_sc, 0.0, 1e-12);
    const auto [e_eta, e_csi] = s.Get_eta_csi_shear_center();
    EXPECT_NEAR(e_eta, -c.e() - c.y_g(), 2e-4 * c.e());
    EXPECT_NEAR(e_csi, 0.0, 1e-12);
    // An open section keeps the thin-plate torsion constant.
    EXPECT_NEAR(s.Get_De_Saint_Venant_Torsional_Stiffness(), c.J(), 1e-9 * c.J());
    EXPECT_NEAR(s.Get_Partial_Warping_Torsional_Stiffness(), c.I_w(), 1e-3 * c.I_w());
  }
}

TEST_F(TwsShear, OpenPlatesKeepTheThinPlateTorsionConstant)
{
  // A single plate and a T of unequal plates.
  TWS_Section plate(Section_Gross);
  build(plate, {{0, 0}, {0.5, 0.3}}, {{0, 1, 0.012}});
  solve(plate);
  const double L = std::hypot(0.5, 0.3);
  EXPECT_NEAR(plate.Get_De_Saint_Venant_Torsional_Stiffness(), L * 1.728e-6 / 3, 1e-18);

  TWS_Section tee(Section_Gross);
  build(tee, {{-0.2, 0.5}, {0, 0.5}, {0.2, 0.5}, {0, 0}}, {{0, 1, 0.02}, {1, 2, 0.02}, {3, 1, 0.01}});
  solve(tee);
  EXPECT_NEAR(tee.Get_De_Saint_Venant_Torsional_Stiffness(), (0.4 * 8e-6 + 0.5 * 1e-6) / 3, 1e-15);
  // Symmetric about the web: the shear centre lies on it, at the flange.
  EXPECT_NEAR(tee.Get_y_z_shear_center().first, 0.0, 1e-12);
  EXPECT_NEAR(tee.Get_y_z_shear_center().second, 0.5, 1e-3);
}

TEST_F(TwsShear, ClosedTubesFollowBredt)
{
  // Large and small tubes: 4 A^2 t / perimeter, whatever the size.
  for (const auto& [b, h, t] : {std::tuple{2.0, 1.0, 0.01}, std::tuple{0.2, 0.1, 0.005}, std::tuple{0.05, 0.05, 0.002}}) {
    SCOPED_TRACE(b);
    TWS_Section s(Section_Gross);
    buildBox(s, b, h, 0.3, t, t, t, 2);
    solve(s);
    const double bredt = 4 * b * b * h * h * t / (2 * (b + h));
    EXPECT_NEAR(s.Get_De_Saint_Venant_Torsional_Stiffness(), bredt, 1e-9 * bredt);
    // Far above the open-section value.
    EXPECT_GT(bredt, 100 * 2 * (b + h) * t * t * t / 3);
    // Doubly symmetric: the shear centre is the centroid, nothing warps.
    EXPECT_NEAR(s.Get_eta_csi_shear_center().first, 0.0, 1e-12);
    EXPECT_NEAR(s.Get_y_z_shear_center().first, 0.0, 1e-12);
    EXPECT_NEAR(s.Get_y_z_shear_center().second, 0.3 + h / 2, 1e-12);
  }
}

// The solution follows the wall graph: a tube of 20,000 nodes, whose dense
// system would take gigabytes, solves to the values of its four-node form.
TEST_F(TwsShear, FinelyDividedTubeSolvesToTheCoarseValues)
{
  const double b = 2.0, h = 1.0, t = 0.01;
  TWS_Section coarse(Section_Gross), fine(Section_Gross);
  buildBox(coarse, b, h, 0.3, t, 1.5 * t, t, 1);
  buildBox(fine, b, h, 0.3, t, 1.5 * t, t, 5000);
  solve(coarse);
  solve(fine);
  ASSERT_EQ(fine.Get_Omega().size(), 20000u);
  EXPECT_TRUE(warnings().empty());
  const double J = coarse.Get_De_Saint_Venant_Torsional_Stiffness();
  EXPECT_NEAR(fine.Get_De_Saint_Venant_Torsional_Stiffness(), J, 1e-9 * J);
  EXPECT_NEAR(fine.Get_y_z_shear_center().first, coarse.Get_y_z_shear_center().first, 1e-9);
  EXPECT_NEAR(fine.Get_y_z_shear_center().second, coarse.Get_y_z_shear_center().second, 1e-9);
  const auto [A_eta, A_csi] = coarse.Get_A_shear_eta_csi();
  EXPECT_NEAR(fine.Get_A_shear_eta_csi().first, A_eta, 1e-6 * A_eta);
  EXPECT_NEAR(fine.Get_A_shear_eta_csi().second, A_csi, 1e-6 * A_csi);
  EXPECT_TRUE(fine.CheckShearForceDistribution(0.0, 100.0));
  EXPECT_TRUE(fine.CheckShearForceDistribution(100.0, 0.0));
}

// Shear flow of a b x h box of thickness t under a vertical force: the flow
// vanishes at the flange centres and is V S / I with S the first moment of the
// plating from there.
TEST_F(TwsShear, BoxUnderVerticalShear)
{
  const double b = 2.0, h = 1.0, t = 0.01, V = 1000.0;
  TWS_Section s(Section_Gross);
  // Nodes at the corners and at mid-height of the webs; links from the
  // bottom-right corner: 0 (-1,0) 1 (1,0) 2 (1,0.5) 3 (1,1) 4 (-1,1) 5 (-1,0.5).
  build(s, {{-1, 0}, {1, 0}, {1, 0.5}, {1, 1}, {-1, 1}, {-1, 0.5}}, {{0, 1, t}, {1, 2, t}, {2, 3, t}, {3, 4, t}, {4, 5, t}, {5, 0, t}});
  solve(s);
  // Thin-walled inertia plus the flanges' own thickness, as the section sums it.
  const double I = t * h * h * h / 6 + b * t * h * h / 2 + 2 * b * t * t * t / 12;
  const double atCorner = V * t * (b / 2) * (h / 2) / (I * t) / 1000.0;
  const double atAxis = V * (t * (b / 2) * (h / 2) + t * (h / 2) * (h / 4)) / (I * t) / 1000.0;
  const TWS_Link& bottom = s.Get_LinkList().front();
  const TWS_Link& lowerWeb = *std::next(s.Get_LinkList().begin());
  const TWS_Link& upperWeb = *std::next(s.Get_LinkList().begin(), 2);
  EXPECT_NEAR(bottom.Get_Tau_Shear_Tot_At_Mid(0.0, V), 0.0, 1e-9);
  EXPECT_NEAR(std::fabs(bottom.Get_Tau_Shear_Tot_At_N2(0.0, V)), atCorner, 1e-9);
  EXPECT_NEAR(std::fabs(lowerWeb.Get_Tau_Shear_Tot_At_N1(0.0, V)), atCorner, 1e-9);
  EXPECT_NEAR(std::fabs(lowerWeb.Get_Tau_Shear_Tot_At_N2(0.0, V)), atAxis, 1e-9);
  EXPECT_NEAR(lowerWeb.Get_Tau_Shear_Tot_MaxAbs(0.0, V), atAxis, 1e-9);
  // A position kept for many forces gives the digits of a fresh evaluation,
  // and the stress is linear in the forces, whichever way they point.
  for (const TWS_Link* link : {&bottom, &lowerWeb, &upperWeb})
    for (double at : {-0.5, -0.2, 0.0, 0.5}) {
      const TWS_Link::PointShear kept = link->Get_Shear_At(at);
      for (const auto& [V_y, V_z] : {std::pair{0.0, V}, std::pair{-0.3 * V, 0.0}, std::pair{0.2 * V, -0.7 * V}}) {
        EXPECT_EQ(kept(V_y, V_z), link->Get_Tau_Shear_Tot_At(at, V_y, V_z));
        EXPECT_NEAR(kept(V_y, V_z), kept(V_y, 0.0) + kept(0.0, V_z), 1e-12 * V);
      }
    }
  EXPECT_NEAR(std::fabs(lowerWeb.Get_Shear_At(0.5)(0.0, V)), atAxis, 1e-9);
  EXPECT_EQ(thrownText([&] { bottom.Get_Shear_At(0.6); }), "s parameter out of bounds in Get_Tau_Shear_Tot_At(s)");
  // Each web carries half the force, the flanges nothing (but for the
  // flanges' own-thickness inertia, a few parts in a hundred thousand).
  EXPECT_NEAR(lowerWeb.Get_Shear_Force_Amplitude(0.0, V) + upperWeb.Get_Shear_Force_Amplitude(0.0, V), V / 2, 1e-4 * V);
  EXPECT_NEAR(bottom.Get_Shear_Force_Amplitude(0.0, V), 0.0, 1e-9);
  EXPECT_TRUE(s.CheckShearForceDistribution(0.0, V));
  EXPECT_TRUE(s.CheckShearForceDistribution(V, -V));

  // Shear area along z: I^2 over the integral of S^2 / t.
  const double c = b * h / 4 + h * h / 8;
  const double flanges = 4 * t * h * h * b * b * b / 96;
  const double webs = 2 * t * (c * c * h - c * h * h * h / 12 + h * h * h * h * h / 320);
  EXPECT_NEAR(s.Get_A_shear_eta_csi().second, I * I / (flanges + webs), 1e-6 * I * I / (flanges + webs));
}

TEST_F(TwsShear, ForcesBalanceWhateverTheEfficiencies)
{
  // Webs of half shear efficiency and a stiffer bottom: the flows still add
  // up to the applied forces.
  TWS_Section s(Section_Net);
  build(s, {{-1, 0}, {1, 0}, {1, 1}, {-1, 1}},
        {{0, 1, 0.015, 412000.0}, {1, 2, 0.01, 206000.0, 1.0, 0.5}, {2, 3, 0.01}, {3, 0, 0.01, 206000.0, 1.0, 0.5}});
  solve(s);
  for (const auto& [V_y, V_z] : {std::pair{0.0, 1000.0}, std::pair{-300.0, 0.0}, std::pair{200.0, -700.0}}) {
    SCOPED_TRACE(V_y);
    EXPECT_TRUE(s.CheckShearForceDistribution(V_y, V_z));
  }
  // With no force nothing is read.
  TWS_Section unsolved(Section_Gross);
  buildBox(unsolved, 2.0, 1.0, 0.0, 0.01, 0.01, 0.01);
  EXPECT_TRUE(unsolved.CheckShearForceDistribution(0.0, 0.0));
  EXPECT_EQ(thrownText([&] { unsolved.CheckShearForceDistribution(0.0, 10.0); }),
            "Shear Potentials not present in Shear Force Amplitude calculation");
}

TEST_F(TwsShear, NodesReachedOnlyAcrossHolesAreLeftOut)
{
  const Channel c{0.4, 0.15, 0.006, 0.004};
  TWS_Section plain(Section_Gross);
  buildChannel(plain, c, 1);
  solve(plain);
  // The same channel with a dangling plate of no thickness.
  TWS_Section holed(Section_Gross);
  buildChannel(holed, c, 1);
  addNode(holed, 4, 0.3, 0.2);
  addLink(holed, {0, 4, 0.0});
  holed.Reset_Results();
  holed.Init_Section();
  solve(holed);
  EXPECT_TRUE(warnings().empty());
  EXPECT_DOUBLE_EQ(holed.Get_De_Saint_Venant_Torsional_Stiffness(), plain.Get_De_Saint_Venant_Torsional_Stiffness());
  EXPECT_NEAR(holed.Get_y_z_shear_center().first, plain.Get_y_z_shear_center().first, 1e-12);
  EXPECT_TRUE(holed.CheckShearForceDistribution(0.0, 100.0));
}

TEST_F(TwsShear, FailuresOfTheSolutionAreLoggedAsWarnings)
{
  // All plates of no thickness, the area in a lumped stiffener.
  TWS_Section empty(Section_Gross);
  build(empty, {{0, 0}, {1, 0}}, {{0, 1, 0.0}});
  empty.Get_NodeList().front().GetNodePropListRef().push_back(
      TWS_NodeProperties(nullptr, 0.01, 0, 0, 0, SM_GeomYZ_Point(), {}, 206000, 1, 1));
  empty.Calc_Shear_Torsional_Potentials();
  // Two plates that no plate joins.
  TWS_Section apart(Section_Gross);
  build(apart, {{0, 0}, {1, 0}, {0, 1}, {1, 1}}, {{0, 1, 0.01}, {2, 3, 0.01}});
  apart.Calc_Shear_Torsional_Potentials();
  const std::vector<std::string> expected = {"No active DOF(s) in _Calc_Potentials: The Thicknesses may be all 0.",
                                             "NR run-time Error:Singular matrix in routine ludcmp"};
  EXPECT_EQ(warnings(), expected);
  for (TWS_Section* s : {&empty, &apart}) {
    EXPECT_EQ(s->Get_Omega().size(), 0u);
    EXPECT_EQ(thrownText([&] { s->Calc_Torsional_Shear_Sectional_Properties(); }),
              "Calculation phase not completed before call to TWS_Section::Calc_Torsional_Shear_Sectional_Properties");
  }
  TWS_Section raw(Section_Gross);
  EXPECT_EQ(thrownText([&] { raw.Calc_Shear_Torsional_Potentials(); }), "TWS_Section not initialized");
}

TEST_F(TwsShear, AxisOfPlatingWithoutShearAreaIsRefused)
{
  // A single vertical plate: nothing resists a horizontal force.
  TWS_Section s(Section_Gross);
  build(s, {{0, 0}, {0, 1}}, {{0, 1, 0.01}});
  s.Calc_Shear_Torsional_Potentials();
  EXPECT_EQ(thrownText([&] { s.Calc_Torsional_Shear_Sectional_Properties(); }),
            "Shear flow energy found <= 0. in Calc_Torsional_Shear_Sectional_Properties");
  // Everything but the shear areas is there.
  EXPECT_NEAR(s.Get_De_Saint_Venant_Torsional_Stiffness(), 1e-6 / 3, 1e-18);
}

TEST_F(TwsShear, WarpingValuesGoToTheSectionResults)
{
  const Channel c{0.4, 0.15, 0.006, 0.004};
  TWS_Section s(Section_Gross);
  buildChannel(s, c, 1);
  SM_Tech_SectionGeomResults before;
  s.Fill_Omega_N_Map(before);
  ASSERT_EQ(before.myOmega_N_map.size(), 4u);
  for (const auto& [point, value] : before.myOmega_N_map)
    EXPECT_EQ(value, 0.0);

  solve(s);
  SM_Tech_SectionGeomResults after;
  s.Fill_Omega_N_Map(after);
  // About the centroid the flange tips warp equally and oppositely, as do the
  // web ends; the tips by (b - y_g) h / 2 more than the web ends.
  const double tip = after.omega_N(SM_GeomYZ_Point(c.b, c.h / 2));
  EXPECT_NEAR(after.omega_N(SM_GeomYZ_Point(c.b, -c.h / 2)), -tip, 1e-15);
  const double web = after.omega_N(SM_GeomYZ_Point(0, c.h / 2));
  EXPECT_NEAR(after.omega_N(SM_GeomYZ_Point(0, -c.h / 2)), -web, 1e-15);
  EXPECT_NEAR(std::fabs(tip - web), c.b * c.h / 2, 1e-12);
  EXPECT_NEAR(std::fabs(web), c.y_g() * c.h / 2, 1e-12);

  addNode(s, 7, 1, 1);
  EXPECT_EQ(thrownText([&] { s.Fill_Omega_N_Map(after); }), "Alarm: NodeID out of bounds in Fill_Omega_N_Map Node ID: 7 VCT Size: 4");
}
} // namespace
