// The thin-walled section built from a model section: arguments, arc chords,
// far points of profiles, and the Panamax bulk carrier's midship section,
// gross and net, against its strakes and longitudinals and against the
// properties such a section has.

#include "BulkCarrierFixture.h"
#include "SM.h"
#include "SM_GeomYZ.h"
#include "SM_Tech_LongStiffResults.h"
#include "SM_Tech_LongStiffener.h"
#include "SM_Tech_Panel.h"
#include "SM_Tech_Scantling.h"
#include "SM_Tech_Section.h"
#include "SM_Tech_Strake.h"
#include "SM_Tech_StrakeResults.h"
#include "TWS_SectionBuilder.h"
#include "TwsTestSupport.h"
#include "__longStiffBuilder.h"

using namespace KVB_Rules;

namespace {
constexpr double shipBreadth = 32.26, shipDepth = 20.0;

class TwsBuilder : public TwsTest
{
protected:
  void SetUp() override
  {
    TwsTest::SetUp();
    SM::clean();
  }
  void TearDown() override
  {
    SM::clean();
    TwsTest::TearDown();
  }

  // Every strake and longitudinal of the section.
  static std::vector<SM_Tech_Strake*> strakes(const SM_Tech_Section* section)
  {
    std::vector<SM_Tech_Strake*> all;
    for (const SM_Tech_Panel* panel : section->getPanelList())
      all.insert(all.end(), panel->getStrakeList().begin(), panel->getStrakeList().end());
    return all;
  }
  static std::vector<SM_Tech_LongStiffener*> longitudinals(const SM_Tech_Section* section)
  {
    std::vector<SM_Tech_LongStiffener*> all;
    for (const SM_Tech_Panel* panel : section->getPanelList())
      for (const SM_Tech_LongStiffGroup* group : panel->getLongStiffGroupList())
        all.insert(all.end(), group->getLongStiffList().begin(), group->getLongStiffList().end());
    return all;
  }

  // Corrosion additions of the net scantlings: t_C on every strake and
  // profile.
  static void corrode(const SM_Tech_Section* section, double strakeT_C, double profileT_C)
  {
    for (SM_Tech_Strake* strake : strakes(section)) {
      SM_Tech_StrakeResults results;
      results.myt_C = strakeT_C;
      strake->setResults(SM::createObj(results));
    }
    for (SM_Tech_LongStiffener* stiffener : longitudinals(section)) {
      SM_Tech_LongStiffResults results;
      results.myt_C = profileT_C;
      stiffener->setResults(SM::createObj(results));
    }
  }

  static double linkArea(TWS_Section& s)
  {
    double A = 0.0;
    for (const TWS_Link& link : s.Get_LinkList())
      A += link.Get_Area(Area_Geom, 1.0);
    return A;
  }
  static std::size_t lumpedCount(TWS_Section& s)
  {
    std::size_t n = 0;
    for (TWS_Node& node : s.Get_NodeList())
      n += node.GetNodePropListRef().size();
    return n;
  }
  // The property record of the stiffener.
  static const TWS_NodeProperties* recordOf(TWS_Section& s, const SM_Tech_LongStiffener* stiffener)
  {
    for (TWS_Node& node : s.Get_NodeList())
      for (const TWS_NodeProperties& p : node.GetNodePropListRef())
        if (p.PtrLongStiffener() == stiffener)
          return &p;
    return nullptr;
  }
};

TEST_F(TwsBuilder, RefusesMissingArgumentsBeforeBuildingAnything)
{
  BulkCarrierFixture ship;
  ship.prepare();
  TWS_Section s(Section_Gross);
  const std::int32_t before = TWS_SectionBuilder::myLastNodeId;
  EXPECT_EQ(thrownText([&] { TWS_SectionBuilder(nullptr, ship.section(), 0.1); }),
            "Null TWS Section found in TWS_SectionBuilder::TWS_SectionBulder");
  EXPECT_EQ(thrownText([&] { TWS_SectionBuilder(&s, nullptr, 0.1); }), "Null SM Section found in TWS_SectionBuilder::TWS_SectionBulder");
  for (double angle : {0.0, -0.2})
    EXPECT_EQ(thrownText([&] { TWS_SectionBuilder(&s, ship.section(), angle); }),
              "Arc Angle not initialized found in TWS_SectionBuilder::TWS_SectionBulder");
  EXPECT_TRUE(s.Get_NodeList().empty());
  EXPECT_EQ(TWS_SectionBuilder::myLastNodeId, before);
}

TEST_F(TwsBuilder, ChordsOfArcWalls)
{
  struct Case
  {
    double theta, radius, alpha;
    long chords;
  } cases[] = {
      {SM_GeomYZ::Pi / 2, 2.0, SM_GeomYZ::Pi / 8, 4},      {SM_GeomYZ::Pi / 2, 0.01, SM_GeomYZ::Pi / 8, 4}, {SM_GeomYZ::Pi / 2, 2.0, SM_GeomYZ::Pi / 512, 254},
      {SM_GeomYZ::Pi / 2, 10.0, SM_GeomYZ::Pi / 512, 256}, {SM_GeomYZ::Pi / 12, 1.0, SM_GeomYZ::Pi / 8, 3}, {SM_GeomYZ::Pi, 5.0, SM_GeomYZ::Pi / 16, 16},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.radius);
    EXPECT_EQ(TWS_SectionBuilder::ArcChords(c.theta, c.radius, c.alpha), c.chords);
  }
  EXPECT_EQ(thrownText([] { TWS_SectionBuilder::ArcChords(SM_GeomYZ::Pi / 2, 0.0, SM_GeomYZ::Pi / 8); }), "Arc radius found <= 0. in TWS_SectionBuilder");
  EXPECT_EQ(thrownText([] { TWS_SectionBuilder::ArcChords(SM_GeomYZ::Pi / 2, 1.0, 1e-300); }), "Arc Angle too small found in TWS_SectionBuilder");
}

TEST_F(TwsBuilder, FarPointsOfProfiles)
{
  using P = std::vector<std::pair<double, double>>;
  struct Case
  {
    SM_Tech::scantlingType_e type;
    double hWeb, hFlange;
    P points;
  } cases[] = {
      {SM_Tech::scant_None, 300, 0, {{0, 0}}},
      {SM_Tech::scant_NoProfile, 300, 0, {{0, 0}}},
      {SM_Tech::scant_Flat, 300, 0, {{0, 0}, {0, 0.3}}},
      {SM_Tech::scant_Bulb, 240, 0, {{0, 0}, {0, 0.24}}},
      {SM_Tech::scant_Angle, 250, 90, {{0, 0}, {0, 0.25}, {0.09, 0.25}}},
      {SM_Tech::scant_T, 400, 150, {{0, 0}, {-0.075, 0.4}, {0.075, 0.4}}},
      {SM_Tech::scant_TVariant, 400, 150, {{0, 0}, {-0.075, 0.4}, {0.075, 0.4}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.type));
    P got;
    for (const SM_GeomYZ_Point& p :
         __longStiffBuilder::_getFarRelPointList(SM_Tech_Scantling(false, c.type, SM_Tech::bulb_None, c.hWeb, 10, c.hFlange, 15)))
      got.emplace_back(p.Y(), p.Z());
    ASSERT_EQ(got.size(), c.points.size());
    for (std::size_t k = 0; k < got.size(); ++k) {
      EXPECT_NEAR(got[k].first, c.points[k].first, 1e-15);
      EXPECT_NEAR(got[k].second, c.points[k].second, 1e-15);
    }
  }
  EXPECT_EQ(thrownText([] {
              __longStiffBuilder::_getFarRelPointList(
                  SM_Tech_Scantling(false, SM_Tech::scant_Flanged, SM_Tech::bulb_None, 300, 10, 90, 12));
            }),
            "Unrecognized type of scantling in __longStiffBuilder::_getFarRelPointList");
}

TEST_F(TwsBuilder, GrossMidshipSectionFollowsItsStrakesAndLongitudinals)
{
  BulkCarrierFixture ship;
  ship.prepare();
  TWS_Section s(Section_Gross);
  const std::int32_t first = TWS_SectionBuilder::myLastNodeId + 1;
  TWS_SectionBuilder(&s, ship.section(), SM_GeomYZ::Pi / 8);
  EXPECT_TRUE(warnings().empty());

  // Node IDs are handed out in order; no link is of zero length.
  std::int32_t id = first;
  for (const TWS_Node& node : s.Get_NodeList())
    EXPECT_EQ(node.GetID(), id++);
  EXPECT_EQ(TWS_SectionBuilder::myLastNodeId, id - 1);
  s.Init_Section();
  for (const TWS_Link& link : s.Get_LinkList()) {
    EXPECT_GT(link.Get_L(), SM_GeomYZ::Confusion_Epsilon);
    EXPECT_NE(link.PtrStrake(), nullptr);
    EXPECT_NE(link.PtrEpp(), nullptr);
    // The plate panel the strake has at the link's start.
    EXPECT_EQ(link.PtrEpp(), link.PtrStrake()->eppAtPoint(link.Get_N1()->GetPointRef(), false));
    EXPECT_EQ(link.myE, 206000.0);
    EXPECT_EQ(link.myE_b, 1.0);
  }

  // The bilges (radius 2 m about (+-14.13, 2)) are cut into four chords.
  for (double side : {-1.0, 1.0})
    for (int k = 1; k <= 3; ++k) {
      const double a = k * SM_GeomYZ::Pi / 8;
      const SM_GeomYZ_Point p(side * (14.13 + 2 * std::sin(a)), 2 - 2 * std::cos(a));
      EXPECT_NE(TWS_SectionBuilder::FindNode(s, p), nullptr) << p.Y() << ", " << p.Z();
    }

  // The plating is that of the strakes, but for the chords of the bilges.
  double strakeArea = 0.0;
  for (const SM_Tech_Strake* strake : strakes(ship.section()))
    strakeArea += strake->area_Gross();
  EXPECT_NEAR(linkArea(s), strakeArea, 2e-3 * strakeArea);
  EXPECT_LT(linkArea(s), strakeArea);

  // Every longitudinal is lumped once, with its profile's area.
  const auto all = longitudinals(ship.section());
  EXPECT_EQ(lumpedCount(s), all.size());
  double profileArea = 0.0, lumpedArea = 0.0;
  for (const SM_Tech_LongStiffener* stiffener : all)
    profileArea += stiffener->myScantling.getArea() * 1e-6;
  for (TWS_Node& node : s.Get_NodeList())
    lumpedArea += node.Get_Area(Area_Geom, 1.0);
  EXPECT_NEAR(lumpedArea, profileArea, 1e-12);
}

TEST_F(TwsBuilder, ArcsFollowTheChordAngle)
{
  BulkCarrierFixture ship;
  ship.prepare();
  TWS_Section coarse(Section_Gross), fine(Section_Gross);
  TWS_SectionBuilder(&coarse, ship.section(), SM_GeomYZ::Pi / 8);
  const std::int32_t firstOfSecond = TWS_SectionBuilder::myLastNodeId + 1;
  TWS_SectionBuilder(&fine, ship.section(), SM_GeomYZ::Pi / 512);
  // A second build continues the IDs; 2 x 250 more nodes on the bilges.
  EXPECT_EQ(fine.Get_NodeList().front().GetID(), firstOfSecond);
  EXPECT_EQ(fine.Get_NodeList().size(), coarse.Get_NodeList().size() + 2 * (253 - 3));
  fine.Init_Section();
  double strakeArea = 0.0;
  for (const SM_Tech_Strake* strake : strakes(ship.section()))
    strakeArea += strake->area_Gross();
  EXPECT_NEAR(linkArea(fine), strakeArea, 1e-6 * strakeArea);
}

TEST_F(TwsBuilder, GrossMidshipPropertiesArePlausible)
{
  BulkCarrierFixture ship;
  ship.prepare();
  TWS_Section s(Section_Gross);
  TWS_SectionBuilder(&s, ship.section(), SM_GeomYZ::Pi / 8);
  s.Init_Section();
  // A Panamax midship section: about 3 m2 of steel, the neutral axis at
  // about 0.4 D, I_y about 200 m4, deck and keel moduli of 15 to 25 m3.
  const double A = s.Get_Area(Area_E_Ref_Bend);
  const auto [y_g, z_g] = s.Get_y_z_cg(Area_E_Ref_Bend);
  const auto [I_y, I_z] = s.Get_y_z_Inertiae(Area_E_Ref_Bend);
  EXPECT_GT(A, 2.5);
  EXPECT_LT(A, 3.6);
  EXPECT_NEAR(y_g, 0.0, 1e-9);
  EXPECT_GT(z_g, 0.35 * shipDepth);
  EXPECT_LT(z_g, 0.5 * shipDepth);
  EXPECT_GT(I_y, 150.0);
  EXPECT_LT(I_y, 260.0);
  EXPECT_GT(I_z, I_y);
  EXPECT_EQ(s.Get_Principal_Angle(Area_E_Ref_Bend), 0.0);
  const double Z_keel = s.Get_Z_AB(false), Z_deck = s.Get_Z_HG_Verti(shipBreadth / 2, shipDepth, false);
  EXPECT_NEAR(Z_keel, I_y / z_g, 1e-9);
  EXPECT_NEAR(Z_deck, I_y / (shipDepth - z_g), 1e-9);
  EXPECT_GT(Z_deck, 12.0);
  EXPECT_LT(Z_deck, 25.0);
  EXPECT_GT(Z_keel, Z_deck);
  EXPECT_LT(Z_keel, 32.0);
  EXPECT_NEAR(s.Get_Z_AB(true), Z_keel, 1e-9);
  // The coaming stands above the deck 7.73 m from the centre line.
  const double d = std::max(shipDepth - z_g, (21.6 - z_g) * (0.9 + 0.2 * 7.73 / shipBreadth));
  EXPECT_NEAR(s.Get_Z_AD(shipDepth, shipDepth, shipBreadth), I_y / d, 1e-9);
  EXPECT_NO_THROW(s.Get_Principal_Inertiae_Bis(Area_E_Ref_Bend));

  // Shear and torsion: an open hull (hatch opening) has its shear centre
  // below the keel on the centre line; the tanks give closed cells.
  s.Calc_Shear_Torsional_Potentials();
  ASSERT_TRUE(warnings().empty()) << warnings().front();
  s.Calc_Torsional_Shear_Sectional_Properties();
  EXPECT_NEAR(s.Get_y_z_shear_center().first, 0.0, 1e-9);
  EXPECT_LT(s.Get_y_z_shear_center().second, 0.0);
  EXPECT_GT(s.Get_De_Saint_Venant_Torsional_Stiffness(), 1.0);
  EXPECT_LT(s.Get_De_Saint_Venant_Torsional_Stiffness(), 50.0);
  // The sides, hoppers and topside tanks take vertical shear.
  EXPECT_GT(s.Get_A_shear_eta_csi().second, 0.4);
  EXPECT_LT(s.Get_A_shear_eta_csi().second, 1.2);
  EXPECT_TRUE(s.CheckShearForceDistribution(0.0, 10000.0));
  EXPECT_TRUE(s.CheckShearForceDistribution(3000.0, -8000.0));
}

TEST_F(TwsBuilder, NetMidshipSectionDeductsHalfTheCorrosionAdditions)
{
  BulkCarrierFixture ship;
  ship.prepare();
  corrode(ship.section(), 3.0, 2.0);
  TWS_Section gross(Section_Gross), net(Section_Net);
  TWS_SectionBuilder(&gross, ship.section(), SM_GeomYZ::Pi / 8);
  TWS_SectionBuilder(&net, ship.section(), SM_GeomYZ::Pi / 8);
  EXPECT_TRUE(warnings().empty());
  gross.Init_Section();
  net.Init_Section();

  // 1.5 mm off every plate.
  double length = 0.0;
  for (const TWS_Link& link : gross.Get_LinkList())
    length += link.Get_L();
  EXPECT_NEAR(linkArea(gross) - linkArea(net), 1.5e-3 * length, 1e-9);
  // Each profile loses half its addition. (Bulb flats are left out: the
  // gross one takes its area from the table of its standard, the net one
  // from its equivalent angle.)
  auto n = net.Get_NodeList().begin();
  for (TWS_Node& g : gross.Get_NodeList()) {
    ASSERT_TRUE(g.GetPointRef().isCoincident(n->GetPointRef()));
    auto pn = n->GetNodePropListRef().begin();
    for (const TWS_NodeProperties& pg : g.GetNodePropListRef()) {
      const SM_Tech_Scantling& profile = pg.PtrLongStiffener()->myScantling;
      // At least the web's share: half of 2 mm over its height.
      if (profile.type() != SM_Tech::scant_Bulb) {
        EXPECT_GT(pg.Get_Area(Area_Geom, 1.0) - pn->Get_Area(Area_Geom, 1.0), 0.9 * 1e-3 * profile.hWeb() * 1e-3);
      }
      ++pn;
    }
    ++n;
  }
  const double ratio = net.Get_Area(Area_E_Ref_Bend) / gross.Get_Area(Area_E_Ref_Bend);
  EXPECT_GT(ratio, 0.9);
  EXPECT_LT(ratio, 1.0);
  EXPECT_LT(net.Get_y_z_Inertiae(Area_E_Ref_Bend).first, gross.Get_y_z_Inertiae(Area_E_Ref_Bend).first);
  EXPECT_GT(net.Get_y_z_Inertiae(Area_E_Ref_Bend).first, 0.9 * gross.Get_y_z_Inertiae(Area_E_Ref_Bend).first);
  EXPECT_LT(net.Get_Z_AB(false), gross.Get_Z_AB(false));
  EXPECT_GT(net.Get_Z_AB(false), 0.9 * gross.Get_Z_AB(false));

  // The net section gives hull-girder stresses: a hogging moment of 2 GN m
  // stretches the deck, by the deck modulus.
  TWS_Link& deck = *std::find_if(net.Get_LinkList().begin(), net.Get_LinkList().end(), [](const TWS_Link& l) {
    return l.Get_N1()->GetPointRef().Z() == shipDepth && l.Get_N2()->GetPointRef().Z() == shipDepth;
  });
  const double sigma = deck.Get_Sigma_Bend_HG_At_Mid(2e6, 0, 0, 1, 1, 0, 0, false);
  EXPECT_NEAR(sigma, 2e6 / net.Get_Z_HG_Verti(0, shipDepth, false) / 1000.0, 1e-9);
  EXPECT_GT(sigma, 100.0);
  EXPECT_LT(sigma, 200.0);
}

TEST_F(TwsBuilder, NetSectionWithoutCorrosionRecords)
{
  BulkCarrierFixture ship;
  ship.prepare();
  // Strakes without their records: the net thickness cannot be had.
  TWS_Section noStrakes(Section_Net);
  EXPECT_EQ(thrownText([&] { TWS_SectionBuilder(&noStrakes, ship.section(), SM_GeomYZ::Pi / 8); }), "No results found in SM_Tech_Strake::results");

  // A longitudinal without its record: the failure is logged, then its
  // profile has no far points.
  corrode(ship.section(), 3.0, 2.0);
  longitudinals(ship.section()).front()->clearResults();
  TWS_Section net(Section_Net);
  EXPECT_EQ(thrownText([&] { TWS_SectionBuilder(&net, ship.section(), SM_GeomYZ::Pi / 8); }),
            "Empty List of Far Points found in __longStiffBuilder::operator()!");
  EXPECT_EQ(warnings(), std::vector<std::string>{"No results found in SM_Tech_LongStiffener::results"});
}

TEST_F(TwsBuilder, ProfilesAreTurnedAndMirroredIntoTheSection)
{
  BulkCarrierFixture ship;
  ship.prepare();
  const auto all = longitudinals(ship.section());
  // A side longitudinal (web horizontal) and a deck angle (web down).
  const SM_Tech_LongStiffener* side = nullptr;
  SM_Tech_LongStiffener* deck = nullptr;
  for (SM_Tech_LongStiffener* l : all) {
    const SM_GeomYZ_Point& p = l->tie().point();
    if (!side && p.Y() > 16.0 && p.Z() > 3.0 && p.Z() < 7.0)
      side = l;
    if (!deck && p.Z() == shipDepth && p.Y() > 9.0)
      deck = l;
  }
  ASSERT_TRUE(side && deck);
  ASSERT_EQ(deck->myScantling.type(), SM_Tech::scant_Angle);

  TWS_Section s(Section_Gross);
  TWS_SectionBuilder(&s, ship.section(), SM_GeomYZ::Pi / 8);
  // Standing inboard from the starboard side: its axes are swapped, the
  // product changes sign.
  const TWS_NodeProperties* rs = recordOf(s, side);
  ASSERT_NE(rs, nullptr);
  const SM_Tech_Scantling& ps = side->myScantling;
  EXPECT_NEAR(rs->Get_J_y(Area_Geom, 1.0), ps.getJ_b() * 1e-12, 1e-18);
  EXPECT_NEAR(rs->Get_J_z(Area_Geom, 1.0), ps.getJ_a() * 1e-12, 1e-18);
  EXPECT_NEAR(rs->Get_J_yz(Area_Geom, 1.0), -ps.getJ_ab() * 1e-12, 1e-18);
  EXPECT_NEAR(rs->Get_CG_Point_rel_Area().Y(), -ps.getCG().Z() * 1e-3, 1e-12);
  EXPECT_NEAR(rs->Get_FarRelPointList().back().Y(), -ps.hWeb() * 1e-3, 1e-12);

  // Hanging from the deck, the angle's flange tip points the other way once
  // its flange turns from the side it stands on.
  const TWS_NodeProperties* rd = recordOf(s, deck);
  ASSERT_NE(rd, nullptr);
  const SM_GeomYZ_Point tip = rd->Get_FarRelPointList().back();
  EXPECT_NEAR(tip.Z(), -deck->myScantling.hWeb() * 1e-3, 1e-12);
  EXPECT_NEAR(std::fabs(tip.Y()), deck->myScantling.hFlange() * 1e-3, 1e-12);
  const double J_yz = rd->Get_J_yz(Area_Geom, 1.0), cgY = rd->Get_CG_Point_rel_Area().Y();
  EXPECT_NE(J_yz, 0.0);

  deck->myFlangeDirection = !deck->myFlangeDirection;
  TWS_Section turned(Section_Gross);
  TWS_SectionBuilder(&turned, ship.section(), SM_GeomYZ::Pi / 8);
  const TWS_NodeProperties* rt = recordOf(turned, deck);
  EXPECT_NEAR(rt->Get_FarRelPointList().back().Y(), -tip.Y(), 1e-12);
  EXPECT_NEAR(rt->Get_J_yz(Area_Geom, 1.0), -J_yz, 1e-9 * std::fabs(J_yz));
  EXPECT_NEAR(rt->Get_CG_Point_rel_Area().Y(), -cgY, 1e-12);
}

TEST_F(TwsBuilder, StrakeHolesGiveLinksOfNoThickness)
{
  BulkCarrierFixture ship;
  // A 1.2 m opening in the starboard stringer plate, 0.5 m from its weld
  // joint at the deck edge.
  SM_Tech_Strake* stringer = ship.panel(BulkCarrierFixture::UpperDeck)->getStrakeList().front();
  const double t = stringer->myt_Gross;
  stringer->myHoleStart_s = 0.5;
  stringer->myHoleBreadth = 1.2;
  ship.prepare();
  TWS_Section s(Section_Gross);
  TWS_SectionBuilder(&s, ship.section(), SM_GeomYZ::Pi / 8);
  s.Init_Section();
  // The opening, on both sides, cut where plate panels end.
  double open = 0.0;
  for (const TWS_Link& link : s.Get_LinkList())
    if (link.myT == 0.0) {
      open += link.Get_L();
      EXPECT_EQ(link.PtrStrake()->myt_Gross, t); // the stringer plate or its mirror copy
      EXPECT_EQ(link.Get_N1()->GetPointRef().Z(), shipDepth);
    }
  EXPECT_NEAR(open, 2 * 1.2, 1e-9);
  EXPECT_NE(TWS_SectionBuilder::FindNode(s, SM_GeomYZ_Point(shipBreadth / 2 - 0.5, shipDepth)), nullptr);
  EXPECT_NE(TWS_SectionBuilder::FindNode(s, SM_GeomYZ_Point(-shipBreadth / 2 + 1.7, shipDepth)), nullptr);
  double strakeArea = 0.0;
  for (const SM_Tech_Strake* strake : strakes(ship.section()))
    strakeArea += strake->area_Gross();
  EXPECT_NEAR(linkArea(s), strakeArea, 2e-3 * strakeArea);
  // The solution goes on past the opening.
  s.Calc_Shear_Torsional_Potentials();
  EXPECT_TRUE(warnings().empty());
}
} // namespace
