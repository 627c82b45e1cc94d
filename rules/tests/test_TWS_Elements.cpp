// Nodes, lumped stiffeners and links of a thin-walled section: area-type
// factors, lumped totals, extremes, positions along a link, the derivative of
// a potential, and the stresses at links and stiffeners.

#include "TwsTestSupport.h"
#include "TWS_Stress.h"
#include "__PointSorterByExtreme.h"

#include <cfenv>

using namespace KVB_Rules;

namespace {
using P = SM_GeomYZ_Point;

TWS_NodeProperties stiffener(double A, double J_y, double J_z, double J_yz, P cg, std::list<P> far, double E = 206000.0, double e_b = 1.0,
                             double e_s = 1.0)
{
  return TWS_NodeProperties(nullptr, A, J_y, J_z, J_yz, cg, std::move(far), E, e_b, e_s);
}

// Opens the protected derivative of a potential for the tests.
struct OpenLink : TWS_Link
{
  using TWS_Link::_derivatives_of_interpolants;
  using TWS_Link::TWS_Link;
};

class TwsElements : public TwsTest
{
};

TEST_F(TwsElements, AreaTypeFactorsOfLinkAndStiffener)
{
  // E = 412000 (twice the reference), e_b = 0.8, e_s = 0.6, E_max = 824000.
  struct Case
  {
    areaType type;
    double factor;
  } cases[] = {{Area_E_Max, 0.5}, {Area_Bend, 0.8},       {Area_Shear, 0.6},       {Area_E_Max_Bend, 0.4},
               {Area_E_Ref, 2.0}, {Area_E_Ref_Bend, 1.6}, {Area_E_Ref_Shear, 1.2}, {Area_Geom, 1.0}};
  TWS_Section s(Section_Gross);
  build(s, {{0, 0}, {3, 4}}, {{0, 1, 0.01, 412000.0, 0.8, 0.6}});
  const TWS_Link& link = s.Get_LinkList().front();
  const TWS_NodeProperties st = stiffener(2.0, 3.0, 5.0, 7.0, P(), {}, 412000.0, 0.8, 0.6);
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.type));
    EXPECT_DOUBLE_EQ(link.Get_tt(c.type, 824000.0), 0.01 * c.factor);
    EXPECT_DOUBLE_EQ(link.Get_Area(c.type, 824000.0), 0.05 * c.factor);
    EXPECT_DOUBLE_EQ(st.Get_Area(c.type, 824000.0), 2.0 * c.factor);
    EXPECT_DOUBLE_EQ(st.Get_J_y(c.type, 824000.0), 3.0 * c.factor);
    EXPECT_DOUBLE_EQ(st.Get_J_z(c.type, 824000.0), 5.0 * c.factor);
    EXPECT_DOUBLE_EQ(st.Get_J_yz(c.type, 824000.0), 7.0 * c.factor);
  }
}

TEST_F(TwsElements, UndefinedAreaTypesAndMissingEmaxAreRefused)
{
  TWS_Section s(Section_Gross);
  build(s, {{0, 0}, {1, 0}}, {{0, 1, 0.0}});
  const TWS_Link& hole = s.Get_LinkList().front();
  const std::string badLink = "Undefined Area type in TWS_Link::Get_tt";
  const std::string noEmax = "E_max paramter found <= 0.0 in TWS_Link::Get_tt";
  EXPECT_EQ(thrownText([&] { hole.Get_tt(areaType(4), 1.0); }), badLink);
  EXPECT_EQ(thrownText([&] { hole.Get_tt(areaType(9), 1.0); }), badLink);
  EXPECT_EQ(thrownText([&] { hole.Get_tt(Area_Geom, 0.0); }), noEmax);
  EXPECT_EQ(thrownText([&] { hole.Get_tt(Area_Geom, -1.0); }), noEmax);

  const TWS_NodeProperties st = stiffener(1.0, 0, 0, 0, P(), {});
  EXPECT_DOUBLE_EQ(st.Get_Area(Area_E_Ref, 0.0), 1.0);
  EXPECT_EQ(thrownText([&] { st.Get_Area(Area_E_Max, 0.0); }), "E_max <= 0. in TWS_NodeProperties::Get_Ext_Prop_Changed");
  EXPECT_EQ(thrownText([&] { st.Get_J_y(Area_E_Max_Bend, 0.0); }), "E_max <= 0. in TWS_NodeProperties::Get_Ext_Prop_Changed");
  for (int bad : {4, 9, -1})
    EXPECT_EQ(thrownText([&] { st.Get_Area(areaType(bad), 1.0); }), "Invalid Area Type in TWS_NodeProperties::Get_Ext_Prop_Changed");
  TWS_Node bare(nullptr, 0, P(1, 2));
  EXPECT_EQ(thrownText([&] { bare.Get_Area(areaType(4), 1.0); }), "Invalid Area Type in TWS_NodeProperties::Get_Ext_Prop_Changed");
}

TEST_F(TwsElements, NodeWithoutStiffenersHasNothingLumped)
{
  TWS_Node node(nullptr, 3, P(1.5, -2.0));
  EXPECT_EQ(node.Get_E_max(), 0.0);
  EXPECT_EQ(node.Get_Area(Area_Geom, 1.0), 0.0);
  EXPECT_EQ(node.Get_CG_Point_rel(Area_Geom, 1.0).Y(), 0.0);
  EXPECT_EQ(node.Get_CG_Point_rel(Area_Geom, 1.0).Z(), 0.0);
  EXPECT_EQ(node.Get_J_y(Area_Geom, 1.0), 0.0);
  EXPECT_EQ(node.Get_J_yz(Area_Geom, 1.0), 0.0);
  for (extremeType e : {Extreme_Min, Extreme_Max}) {
    EXPECT_EQ(node.Get_y_extreme(e), 1.5);
    EXPECT_EQ(node.Get_z_extreme(e), -2.0);
    EXPECT_EQ(node.Get_eta_extreme(0, 0, 0, e), 1.5);
    EXPECT_EQ(node.Get_csi_extreme(0, 0, 0, e), -2.0);
  }
  EXPECT_EQ(node.Get_extreme_by_y(Extreme_Max, Extreme_Min).Y(), 1.5);
}

TEST_F(TwsElements, LumpedStiffenersCombineAboutTheirJointCentroid)
{
  TWS_Node node(nullptr, 0, P(10.0, 2.0));
  // Two stiffeners of areas 1 and 3 with centroids 0.4 apart vertically.
  node.GetNodePropListRef().push_back(stiffener(1.0, 0.1, 0.2, 0.01, P(0.0, 0.1), {}, 206000.0));
  node.GetNodePropListRef().push_back(stiffener(3.0, 0.3, 0.4, 0.02, P(0.2, 0.5), {}, 235000.0));
  EXPECT_DOUBLE_EQ(node.Get_E_max(), 235000.0);
  EXPECT_DOUBLE_EQ(node.Get_Area(Area_Geom, 1.0), 4.0);
  const P c = node.Get_CG_Point_rel(Area_Geom, 1.0);
  EXPECT_DOUBLE_EQ(c.Y(), 0.15);
  EXPECT_DOUBLE_EQ(c.Z(), 0.4);
  EXPECT_DOUBLE_EQ(node.Get_CG_Point(Area_Geom, 1.0).Y(), 10.15);
  // Steiner terms about (0.15, 0.4).
  EXPECT_NEAR(node.Get_J_y(Area_Geom, 1.0), 0.4 + 1.0 * 0.09 + 3.0 * 0.01, 1e-12);
  EXPECT_NEAR(node.Get_J_z(Area_Geom, 1.0), 0.6 + 1.0 * 0.0225 + 3.0 * 0.0025, 1e-12);
  EXPECT_NEAR(node.Get_J_yz(Area_Geom, 1.0), 0.03 + 1.0 * (-0.15) * (-0.3) + 3.0 * 0.05 * 0.1, 1e-12);
  // Cached per area type: a later E_max does not change the first answer.
  EXPECT_DOUBLE_EQ(node.Get_Area(Area_E_Max, 470000.0), 1.0 * 206000.0 / 470000.0 + 3.0 * 0.5);
  EXPECT_DOUBLE_EQ(node.Get_Area(Area_E_Max, 235000.0), 1.0 * 206000.0 / 470000.0 + 3.0 * 0.5);
}

TEST_F(TwsElements, NodeExtremesFollowTheFarPoints)
{
  TWS_Node node(nullptr, 0, P(1.0, 1.0));
  // A T-bar hanging above the node without its foot among the far points.
  node.GetNodePropListRef().push_back(stiffener(1e-3, 0, 0, 0, P(0, 0.2), {P(-0.05, 0.4), P(0.05, 0.4), P(0.0, 0.1)}));
  EXPECT_DOUBLE_EQ(node.Get_z_extreme(Extreme_Min), 1.1);
  EXPECT_DOUBLE_EQ(node.Get_z_extreme(Extreme_Max), 1.4);
  EXPECT_DOUBLE_EQ(node.Get_y_extreme(Extreme_Min), 0.95);
  EXPECT_DOUBLE_EQ(node.Get_y_extreme(Extreme_Max), 1.05);
  // Turned by 90 degrees about the origin: eta = z, csi = -y.
  const double a = std::acos(0.0);
  EXPECT_NEAR(node.Get_eta_extreme(0, 0, a, Extreme_Max), 1.4, 1e-12);
  EXPECT_NEAR(node.Get_csi_extreme(0, 0, a, Extreme_Min), -1.05, 1e-12);
  const P topRight = node.Get_extreme_by_z(Extreme_Max, Extreme_Max);
  EXPECT_DOUBLE_EQ(topRight.Y(), 1.05);
  EXPECT_DOUBLE_EQ(topRight.Z(), 1.4);
  const P leftTop = node.Get_extreme_by_y(Extreme_Min, Extreme_Max);
  EXPECT_DOUBLE_EQ(leftTop.Y(), 0.95);
  for (auto bad : {extremeType(2), extremeType(-1)}) {
    EXPECT_EQ(thrownText([&] { node.Get_y_extreme(bad); }), "Invalid type of extreme in TWS_Node::Get_y_extreme");
    EXPECT_EQ(thrownText([&] { node.Get_z_extreme(bad); }), "Invalid type of extreme in TWS_Node::Get_z_extreme");
    EXPECT_EQ(thrownText([&] { node.Get_eta_extreme(0, 0, 0, bad); }), "Invalid type of extreme in TWS_Node::Get_eta_extreme");
    EXPECT_EQ(thrownText([&] { node.Get_csi_extreme(0, 0, 0, bad); }), "Invalid type of extreme in TWS_Node::Get_csi_extreme");
    EXPECT_EQ(thrownText([&] { node.GetNodePropListRef().front().Get_z_rel_extreme(bad); }),
              "Invalid type of extreme in TWS_NodeProperties::Get_z_rel_extreme");
  }
}

TEST_F(TwsElements, PointSorterOrdersByPrimaryThenSecondary)
{
  const __PointSorterByExtreme rightLow(true, Extreme_Max, Extreme_Min);
  EXPECT_TRUE(rightLow(P(2, 5), P(1, 0)));
  EXPECT_FALSE(rightLow(P(1, 0), P(2, 5)));
  EXPECT_TRUE(rightLow(P(2, 0), P(2, 5)));
  EXPECT_FALSE(rightLow(P(2, 5), P(2, 5)));
  const __PointSorterByExtreme lowLeft(false, Extreme_Min, Extreme_Min);
  EXPECT_TRUE(lowLeft(P(9, 0), P(0, 1)));
  EXPECT_TRUE(lowLeft(P(0, 1), P(9, 1)));
  EXPECT_EQ(thrownText([] { __PointSorterByExtreme(true, extremeType(3), Extreme_Min)(P(0, 0), P(1, 0)); }),
            "Invalid Extreme type in __PointSorterByExtreme");
}

TEST_F(TwsElements, PositionOfAPointAlongALink)
{
  TWS_Section s(Section_Gross);
  build(s, {{0, 0}, {4, 3}}, {{0, 1, 0.01}});
  const TWS_Link& link = s.Get_LinkList().front();
  EXPECT_DOUBLE_EQ(link.Get_L(), 5.0);
  EXPECT_EQ(link.S_Contained_At(P(0, 0)), -0.5);
  EXPECT_EQ(link.S_Contained_At(P(4, 3)), 0.5);
  EXPECT_NEAR(link.S_Contained_At(P(2, 1.5)), 0.0, 1e-15);
  EXPECT_NEAR(link.S_Contained_At(P(0.8, 0.6)), -0.3, 1e-15);
  EXPECT_EQ(link.S_Contained_At(P(8, 6)), -1.0);
  EXPECT_EQ(link.S_Contained_At(P(-0.8, -0.6)), -1.0);
}

TEST_F(TwsElements, DerivativeOfAPotentialAlongALink)
{
  TWS_Section s(Section_Gross);
  build(s, {{0, 0}, {2, 0}}, {});
  OpenLink link(&s, nullptr, nullptr, 0, 1);
  // Without load: the slope of the nodal values.
  EXPECT_DOUBLE_EQ(link._derivatives_of_interpolants(0.3, 1.0, 5.0, 0.0, 0.0), 2.0);
  // Constant load c, equal nodal values: the parabolic bubble c x (L - x) / 2.
  EXPECT_DOUBLE_EQ(link._derivatives_of_interpolants(-0.5, 7.0, 7.0, 3.0, 3.0), 3.0);
  EXPECT_DOUBLE_EQ(link._derivatives_of_interpolants(0.0, 7.0, 7.0, 3.0, 3.0), 0.0);
  EXPECT_DOUBLE_EQ(link._derivatives_of_interpolants(0.5, 7.0, 7.0, 3.0, 3.0), -3.0);
  // A linear load c = x on [0, L]: b'' = -x with b(0) = b(L) = 0 gives
  // b'(x) = L^2 / 6 - x^2 / 2.
  for (double s : {-0.5, -0.2, 0.0, 0.35, 0.5}) {
    const double x = (s + 0.5) * 2.0;
    EXPECT_NEAR(link._derivatives_of_interpolants(s, 0.0, 0.0, 0.0, 2.0), 4.0 / 6.0 - x * x / 2.0, 1e-14);
  }
  // A link of no length has no slope.
  addNode(s, 2, 2, 0);
  OpenLink none(&s, nullptr, nullptr, 1, 2);
  EXPECT_EQ(none._derivatives_of_interpolants(0.0, 1.0, 2.0, 1.0, 1.0), 0.0);
}

TEST_F(TwsElements, LinkWithoutSectionRefusesItsStresses)
{
  TWS_Link link(nullptr, nullptr, nullptr, 0, 1);
  const std::string text = "Section pointer not initialized in TWS_Link";
  EXPECT_EQ(thrownText([&] { link.Init(); }), text);
  EXPECT_EQ(thrownText([&] { link.Get_Sigma_Yielding_Check_At_N1(1, 1, false); }), text);
  EXPECT_EQ(thrownText([&] { link.Get_Tau_Shear_Tot_At_Mid(1, 1); }), text);
  EXPECT_EQ(thrownText([&] { link.Get_Shear_Force_Amplitude(1, 1); }), text);
  TWS_Node node;
  const TWS_NodeProperties st = stiffener(1, 0, 0, 0, P(), {P()});
  EXPECT_EQ(thrownText([&] { st.Get_Sigma_Yielding_Check(node, 1, 1, false); }), "Section pointer not initialized in TWS_Node");
}

// A 2 m x 1 m box of 10 mm plating with node 4 at mid-height of the right
// side: its links reach from the neutral axis to the deck.
class TwsBoxStresses : public TwsTest
{
protected:
  void SetUp() override
  {
    TwsTest::SetUp();
    build(net, {{-1, 0}, {1, 0}, {1, 0.5}, {1, 1}, {-1, 1}}, {{0, 1, 0.01}, {1, 2, 0.01}, {2, 3, 0.01}, {3, 4, 0.01}, {4, 0, 0.01}});
    I = net.Get_y_z_Inertiae(Area_E_Ref_Bend).first;
  }
  TWS_Section net{Section_Net};
  double I = 0.0;
};

TEST_F(TwsBoxStresses, YieldingStressesAndTheirLargestMagnitude)
{
  TWS_Link& upper = *std::next(net.Get_LinkList().begin(), 2); // (1, 0.5) to (1, 1)
  // Sagging: M1 + M2 = -1000 kN m. At the deck sigma = M / Z = -1000 * 0.5 / I kN/m2.
  const double deck = -1000.0 * 0.5 / I / 1000.0;
  EXPECT_NEAR(upper.Get_Sigma_Yielding_Check_At_N2(-600.0, -400.0, false), deck, 1e-9);
  EXPECT_NEAR(upper.Get_Sigma_Yielding_Check_At_Mid(-600.0, -400.0, false), deck / 2, 1e-9);
  // At the neutral axis the modulus is infinite.
  EXPECT_NEAR(upper.Get_Sigma_Yielding_Check_At_N1(-600.0, -400.0, false), 0.0, 1e-12);
  // The larger magnitude is reported, not the larger signed value.
  EXPECT_NEAR(upper.Get_Sigma_Yielding_Check_Max(-600.0, -400.0, false), deck, 1e-9);
  EXPECT_NEAR(upper.Get_Sigma_Yielding_Check_Max(600.0, 400.0, false), -deck, 1e-9);
  EXPECT_NEAR(upper.Get_Sigma_Yielding_Check_Max(-600.0, -400.0, true), deck, 1e-9);
  EXPECT_EQ(thrownText([&] { upper.Get_Sigma_Yielding_Check_At_N1(1, 1, false); }), "");
}

TEST_F(TwsBoxStresses, BendingStressesOfLinksAndStiffeners)
{
  TWS_Link& deck = *std::next(net.Get_LinkList().begin(), 3);
  // M_v = |a1| c1 f + |a2| f c2 = 2 * 1.5 * 100 + 3 * 100 * 0.5 = 450; M_h = -|a3| f c = -4 * 100 * 0.25.
  const double M_v = 450.0, M_h = -100.0;
  const double I_z = net.Get_y_z_Inertiae(Area_E_Ref_Bend).second;
  const double expected = (M_v * 0.5 / I + M_h * (1.0 - 0.0) / I_z) / 1000.0;
  EXPECT_NEAR(deck.Get_Sigma_Bend_HG_At_N1(-2, 3, 4, 100, 1.5, 0.5, 0.25, false), expected, 1e-9);
  EXPECT_NEAR(deck.Get_Sigma_Bend_HG_At(-0.5, -2, 3, 4, 100, 1.5, 0.5, 0.25, true), expected, 1e-9);
  EXPECT_EQ(thrownText([&] { deck.Get_Sigma_Bend_HG_At(0.6, 1, 1, 1, 1, 1, 1, 1, false); }),
            "s parameter out of bounds in TWS_Link::_Get_Sigma_Bend_HG_At(s)");
  EXPECT_EQ(thrownText([&] { deck.Get_Sigma_Yielding_Check_Max(1, 1, false), deck.Get_Tau_Shear_Tot_At(-0.7, 1, 1); }),
            "s parameter out of bounds in Get_Tau_Shear_Tot_At(s)");

  // A flat bar 0.2 m high under the deck at the top right corner, E = 2 E_ref.
  TWS_Node& corner = *std::next(net.Get_NodeList().begin(), 3);
  TWS_NodeProperties bar = stiffener(0.002, 0, 0, 0, P(0, -0.1), {P(0, 0), P(0, -0.2)}, 412000.0);
  const double atCG = 2.0 * (M_v * 0.4 / I + M_h * 1.0 / I_z) / 1000.0;
  EXPECT_NEAR(bar.Get_Sigma_Bend_HG(corner, -2, 3, 4, 100, 1.5, 0.5, 0.25, false), atCG, 1e-9);
  // Yielding: the smallest modulus over the far points, the deck itself.
  EXPECT_NEAR(bar.Get_Sigma_Yielding_Check(corner, 300, 200, false), 2.0 * 500.0 * 0.5 / I / 1000.0, 1e-9);
  // Without far points there is no modulus to check against.
  TWS_NodeProperties bare = stiffener(0.002, 0, 0, 0, P(0, -0.1), {});
  EXPECT_EQ(thrownText([&] { bare.Get_Sigma_Yielding_Check(corner, 300, 200, false); }),
            "Z_A found <= 0. in function TWS_Node::Get_Sigma_Yielding_Check");
}

// A point's bending, found once, gives for every load combination the very
// numbers the stress of each combination gives on its own, under the
// application's upward rounding too; a link without stiffness gives 0.
TEST_F(TwsBoxStresses, PointBendingHeldOnceGivesTheSameStresses)
{
  // A lopsided stiffener turns the principal axes off the horizontal.
  TWS_Node& corner = *std::next(net.Get_NodeList().begin(), 3);
  corner.GetNodePropListRef().push_back(stiffener(0.004, 1e-5, 2e-5, 3e-6, P(-0.1, -0.15), {P(0, 0), P(-0.2, -0.2)}));
  net.Reset_Results();
  net.Init_Section();
  ASSERT_NE(net.Get_Principal_Angle(Area_E_Ref_Bend), 0.0);
  const TWS_Link& deck = *std::next(net.Get_LinkList().begin(), 3);
  const TWS_NodeProperties& bar = corner.GetNodePropListRef().back();
  const double combinations[][7] = {{-2, 3, 4, 100, 1.5, 0.5, 0.25}, {1e6, -2e5, 3e4, 0.9, -1, 1.2, 0.3}, {0, 0, 0, 1, 1, 1, 1}};
  for (int mode : {FE_TONEAREST, FE_UPWARD}) {
    std::fesetround(mode);
    for (bool principal : {false, true}) {
      const TWS_Stress::PointBending atDeck = deck.Get_Bending_HG_At(0.25, principal);
      const TWS_Stress::PointBending atBar = bar.Get_Bending_HG(corner, principal);
      for (const auto& a : combinations) {
        const auto [M_v, M_h] = TWS_Stress::moments(a[0], a[1], a[2], a[3], a[4], a[5], a[6]);
        EXPECT_EQ(atDeck(M_v, M_h), deck.Get_Sigma_Bend_HG_At(0.25, a[0], a[1], a[2], a[3], a[4], a[5], a[6], principal));
        EXPECT_EQ(atBar(M_v, M_h), bar.Get_Sigma_Bend_HG(corner, a[0], a[1], a[2], a[3], a[4], a[5], a[6], principal));
        EXPECT_EQ(atDeck.unfactored(M_v, M_h), TWS_Stress::bending(net, deck.Get_Point_At(0.25), M_v, M_h, principal));
      }
    }
  }
  std::fesetround(FE_TONEAREST);
  EXPECT_EQ(TWS_Stress::PointBending()(1e6, 1e6), 0.0);
  EXPECT_FALSE(TWS_Stress::PointBending().carries());
}

TEST_F(TwsElements, GrossSectionsRefuseNetBendingStresses)
{
  TWS_Section gross(Section_Gross);
  buildBox(gross, 2, 1, 0, 0.01, 0.01, 0.01);
  const TWS_Link& link = gross.Get_LinkList().front();
  EXPECT_EQ(thrownText([&] { link.Get_Sigma_Bend_HG_At(0, 1, 1, 1, 1, 1, 1, 1, false); }),
            "The function TWS_Link::Get_Sigma_Bend_HG_At has been called with a section that is not net");
  const TWS_NodeProperties st = stiffener(1e-3, 0, 0, 0, P(), {P()});
  EXPECT_EQ(thrownText([&] { st.Get_Sigma_Bend_HG(gross.Get_NodeList().front(), 1, 1, 1, 1, 1, 1, 1, false); }),
            "The function TWS_Node::Get_Sigma_Bend_HG has been called with a section that is not Net");
  EXPECT_EQ(thrownText([&] { link.Get_Sigma_Yielding_Check_At_N1(1, 1, false); }), "");
}

TEST_F(TwsElements, LinkAcrossAHoleCarriesNothing)
{
  TWS_Section s(Section_Net);
  build(s, {{-1, 0}, {1, 0}, {1, 1}, {-1, 1}}, {{0, 1, 0.01}, {1, 2, 0.01}, {2, 3, 0.0}, {3, 0, 0.01}});
  const TWS_Link& hole = *std::next(s.Get_LinkList().begin(), 2);
  EXPECT_EQ(hole.Get_Area(Area_Geom, 1.0), 0.0);
  EXPECT_EQ(hole.Get_Sigma_Yielding_Check_Max(100, 100, false), 0.0);
  EXPECT_EQ(hole.Get_Sigma_Bend_HG_At_Mid(1, 1, 1, 1, 1, 1, 1, false), 0.0);
  // No potentials were solved, and none are needed.
  EXPECT_EQ(hole.Get_Tau_Shear_Tot_MaxAbs(10, 10), 0.0);
  EXPECT_EQ(hole.Get_Shear_Force_Amplitude(10, 10), 0.0);
  const TWS_Link& plate = s.Get_LinkList().front();
  EXPECT_EQ(thrownText([&] { plate.Get_Tau_Shear_Tot_At_N1(10, 10); }), "Shear Potentials not present in Tau for Shear calculation");
  EXPECT_EQ(thrownText([&] { plate.Get_Shear_Force_Amplitude(10, 10); }),
            "Shear Potentials not present in Shear Force Amplitude calculation");
}

// A ship-sized box whose side shell at y = 16.13 is cut into three links:
// every point of a side link keeps that y exactly under upward rounding, so
// its bending stress is given all along the link, not refused as lying
// outside the section.
TEST_F(TwsElements, PointsOfALinkAlongTheOutlineStayOnIt)
{
  TWS_Section s(Section_Net);
  buildBox(s, 32.26, 20.0, 0.0, 0.017, 0.016, 0.018, 3);
  int sideLinks = 0;
  for (const TWS_Link& link : s.Get_LinkList()) {
    if (link.Get_N1()->GetPointRef().Y() != 16.13 || link.Get_N2()->GetPointRef().Y() != 16.13)
      continue;
    ++sideLinks;
    for (double pos : {-0.5, -0.3, -1.5e-13, 0.0, 0.2, 0.5}) {
      EXPECT_EQ(link.Get_Point_At(pos).Y(), 16.13) << pos;
      EXPECT_EQ(thrownText([&] { link.Get_Sigma_Bend_HG_At(pos, 1e5, 2e5, 3e4, 1, 1, 1, 0.2, true); }), "") << pos;
    }
    EXPECT_EQ(link.Get_Point_At(-0.5).Z(), link.Get_N1()->GetPointRef().Z());
    EXPECT_EQ(link.Get_Point_At(0.5).Z(), link.Get_N2()->GetPointRef().Z());
  }
  EXPECT_EQ(sideLinks, 3);
  // A sloping link still interpolates both coordinates.
  TWS_Section sloping(Section_Gross);
  build(sloping, {{0, 0}, {4, 3}}, {{0, 1, 0.01}});
  EXPECT_NEAR(sloping.Get_LinkList().front().Get_Point_At(0.25).Y(), 3.0, 1e-12);
  EXPECT_NEAR(sloping.Get_LinkList().front().Get_Point_At(0.25).Z(), 2.25, 1e-12);
}
} // namespace
