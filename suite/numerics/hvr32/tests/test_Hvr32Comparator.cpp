// The section analysis beside the rules application's thin-walled section,
// which solves the same wall graph by the same method: on a graph both take
// alike, the constants agree to rounding.

#include "Hvr32Section.h"
#include "Hvr32Shapes.h"

#include "TWS_Section.h"
#include "TrapScope.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {
using namespace Hvr32;

// The record's nodes and walls as a TWS section: node k becomes ID k - 1,
// a node area a lumped stiffener at the node's own point. The record's
// single-precision values are handed on as they are, so that both see the
// same numbers.
void buildTws(TWS_Section& tws, const TY_ThinWallSection& record)
{
  for (int k = 0; k < record.NodeCount; ++k) {
    const TY_ThinWallNode& n = record.Nodes[static_cast<std::size_t>(k)];
    TWS_Node node(&tws, k, SM_GeomYZ_Point(n.Y, n.Z));
    if (n.Area != 0.0f)
      node.GetNodePropListRef().emplace_back(nullptr, n.Area, 0.0, 0.0, 0.0, SM_GeomYZ_Point(0.0, 0.0),
                                             std::list<SM_GeomYZ_Point>{}, 206000.0, 1.0, 1.0);
    tws.Add_TWS_Node(node);
  }
  for (int e = 0; e < record.ElementCount; ++e) {
    const TY_ThinWallElement& w = record.Elements[static_cast<std::size_t>(e)];
    TWS_Link link(&tws, nullptr, nullptr, w.Node1 - 1, w.Node2 - 1);
    link.myT = w.Thickness;
    link.myE = 206000.0;
    link.myE_b = 1.0;
    link.myE_s = 1.0;
    tws.Add_TWS_Link(link);
  }
  tws.Init_Section();
}

TEST(Hvr32Comparator, DoubleHullBoxEqualsTheThinWalledSection)
{
  const TY_ThinWallSection record = Hvr32Shapes::doubleHullBox();
  SectionAnalysis analysis;
  analysis.geometry = geometryOfRecord(record);
  TrapScope traps;
  ASSERT_EQ(GSTRSZ(analysis), SectionOk);
  const SectionConstants& c = analysis.constants;

  TWS_Section tws(KVB_Rules::Section_Gross);
  buildTws(tws, record);
  // With E = 206000 and both efficiencies 1 every area type is the
  // geometric one; type 7 is the one the shear solution uses.
  const KVB_Rules::areaType type = KVB_Rules::Area_E_Ref_Shear;
  tws.Calc_Shear_Torsional_Potentials();
  ASSERT_GT(tws.Get_Omega().size(), 0u);
  tws.Calc_Torsional_Shear_Sectional_Properties();
  // The section is symmetric: TWS's principal axes are y and z, so its eta
  // is our y and its csi our z.
  ASSERT_EQ(tws.Get_Principal_Angle(type), 0.0);

  const auto near = [](double ours, double theirs, const char* what) {
    EXPECT_NEAR(ours, theirs, 1e-6 * std::fabs(theirs)) << what;
  };
  near(c.A, tws.Get_Area(type), "A");
  const auto [yg, zg] = tws.Get_y_z_cg(type);
  EXPECT_NEAR(c.yc, yg, 1e-9);
  near(c.zc, zg, "zc");
  // TWS names an inertia after its axis (I_y = ∫ẑ² dA), we after the
  // coordinate squared (Iyy = ∫ŷ² dA). It also adds each plate's inertia
  // through its thickness (t³·L/12, turned to the axis), which a mid-line
  // model leaves out: taken off here.
  double throughY = 0.0, throughZ = 0.0;
  for (const TY_ThinWallElement& w : record.Elements) {
    const TY_ThinWallNode& a = record.Nodes[static_cast<std::size_t>(w.Node1 - 1)];
    const TY_ThinWallNode& b = record.Nodes[static_cast<std::size_t>(w.Node2 - 1)];
    const double sb = double(b.Y) - a.Y, sh = double(b.Z) - a.Z, L = std::hypot(sb, sh);
    const double t = w.Thickness;
    throughY += t * t * t * sb * sb / (12.0 * L);
    throughZ += t * t * t * sh * sh / (12.0 * L);
  }
  const auto [IyTws, IzTws] = tws.Get_y_z_Inertiae(type);
  const double Iy = IyTws - throughY, Iz = IzTws - throughZ;
  near(c.Izz, Iy, "Izz");
  near(c.Iyy, Iz, "Iyy");
  EXPECT_NEAR(c.Iyz, tws.Get_yz_Product_Inertia(type), 1e-6 * c.Iyy);
  // The shear centre and Iw divide by TWS's own inertias, t³ terms and all:
  // they agree to some 1e-7.
  const auto [ysc, zsc] = tws.Get_y_z_shear_center();
  EXPECT_NEAR(c.yS, ysc, 1e-6);
  near(c.zS, zsc, "zS");
  near(c.Iw, tws.Get_Partial_Warping_Torsional_Stiffness(), "Iw");
  near(c.J, tws.Get_De_Saint_Venant_Torsional_Stiffness(), "J");
  // Shear areas I²/K for horizontal (eta) and vertical (csi) shear; TWS's
  // I² holds the plates' t³ terms, so its areas are scaled to our I.
  const auto [Aeta, Acsi] = tws.Get_A_shear_eta_csi();
  near(c.Iyy * c.Iyy / c.Kyy, Aeta * (Iz / IzTws) * (Iz / IzTws), "Iyy²/Kyy");
  near(c.Izz * c.Izz / c.Kzz, Acsi * (Iy / IyTws) * (Iy / IyTws), "Izz²/Kzz");
}
} // namespace
