// The ultimate-strength section builder on small hand-made sections: the
// zones each panel is cut into (kept in the panel results), their
// negotiation across joints, the coverage checks, and the elements made of
// them.

#include "TestHelpers.h"
#include "TrapScope.h"
#include "ULT_HardCorner.h"
#include "ULT_LongStiffener.h"
#include "ULT_Section.h"
#include "ULT_SectionBuilder.h"
#include "ULT_TransvFramePlate.h"
#include "ULT_UnstiffenedPlate.h"
#include "UltSketch.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {
using Zones = std::list<SM_Tech_PanelResults::zone>;

// The zones as (s1, s2) pairs in order, for comparison.
std::vector<std::pair<double, double>> ranges(const Zones& zones)
{
  std::vector<std::pair<double, double>> r;
  for (const auto& z : zones)
    r.emplace_back(z.s1, z.s2);
  return r;
}

void expectRanges(const Zones& zones, const std::vector<std::pair<double, double>>& expected)
{
  const auto actual = ranges(zones);
  ASSERT_EQ(actual.size(), expected.size());
  for (std::size_t k = 0; k < expected.size(); ++k) {
    EXPECT_NEAR(actual[k].first, expected[k].first, 1e-9) << "zone " << k;
    EXPECT_NEAR(actual[k].second, expected[k].second, 1e-9) << "zone " << k;
  }
}

// The zones follow each other without gap from a to b, each no longer than
// 0.1 m (give or take the rounding of a division).
void expectPieces(const Zones& zones, double a, double b)
{
  ASSERT_FALSE(zones.empty());
  double s = a;
  for (const auto& z : zones) {
    EXPECT_NEAR(z.s1, s, 1e-9);
    EXPECT_LE(z.s2 - z.s1, 0.1 + 1e-12);
    EXPECT_EQ(z.object, nullptr);
    s = z.s2;
  }
  EXPECT_NEAR(s, b, 1e-9);
}

template <class T> int countOf(const ULT_Section& section)
{
  const auto& e = section.Get_Elements();
  return int(std::count_if(e.begin(), e.end(), [](const ULT_Element* x) { return dynamic_cast<const T*>(x) != nullptr; }));
}

double totalArea(const ULT_Section& section)
{
  const auto& e = section.Get_Elements();
  return std::accumulate(e.begin(), e.end(), 0.0, [](double a, const ULT_Element* x) { return a + x->Calc_Area_Total(); });
}
} // namespace

class ULT_SectionBuilderTest : public UltSketch
{
protected:
  // Builds the elements under the application's floating-point regime.
  void build()
  {
    TrapScope traps;
    ULT_SectionBuilder builder(&ult, section);
  }
  std::string buildFailure()
  {
    return thrownText([&] { build(); });
  }

  ULT_Section ult{KVB_Rules::Section_Net, ULT_Section_Params()};
};

TEST_F(ULT_SectionBuilderTest, StiffenersTakeHalfOfEachPlatePanelAndFramedPiecesFillTheRest)
{
  SM_Tech_Panel* p = panelThrough({node(0, 0), node(3, 0)});
  strake(p);
  stiffeners(p, {{0.6, 0}, {1.2, 0}, {1.8, 0}, {2.4, 0}});
  prepare();
  build();

  expectRanges(zones(p, LsList), {{0.3, 0.9}, {0.9, 1.5}, {1.5, 2.1}, {2.1, 2.7}});
  EXPECT_TRUE(zones(p, HcList).empty()); // neither end is shared with another panel
  expectPieces(zones(p, TspList), 2.7, 3.0);
  EXPECT_TRUE(zones(p, ForeignList).empty());
  // The plating before the first zone is not looked at.
  EXPECT_TRUE(logged(ML_MSG_ERROR).empty());
  EXPECT_EQ(logged(ML_MSG_INFO),
            (std::vector<std::string>{"Preparing model for Ultimate Strength check...", "Model for Ultimate Strength check ready"}));

  // Stiffeners first, in order of s, then the framed pieces; frames 0.8 m
  // apart on a plate panel 0.6 m broad leave hard corners.
  const auto& e = ult.Get_Elements();
  ASSERT_EQ(e.size(), 4 + zones(p, TspList).size());
  EXPECT_EQ(countOf<ULT_LongStiffener>(ult), 4);
  EXPECT_EQ(countOf<ULT_HardCorner>(ult), int(zones(p, TspList).size()));
  for (int k = 0; k < 4; ++k) {
    ASSERT_NE(dynamic_cast<const ULT_LongStiffener*>(e[k]), nullptr);
    // Flat bar 150 x 12 standing on 600 x 12 of plating at z = 0.
    EXPECT_NEAR(e[k]->Calc_Area_Total(), 1800.0 + 600.0 * 12.0, 1e-6);
    EXPECT_NEAR(e[k]->Get_z(), 1800.0 * 75.0 / 9000.0, 1e-9);
    EXPECT_NEAR(e[k]->Calc_R_eH(), 315.0, 1e-9);
  }
  EXPECT_NEAR(totalArea(ult), 4 * 9000.0 + 300.0 * 12.0, 1e-6);
}

TEST_F(ULT_SectionBuilderTest, StiffenerHeightCombinesItsProfileTurnedOnThePanelWithItsPlating)
{
  // A deck at z = 2 m with its flat bars hanging down.
  SM_Tech_Panel* p = panelThrough({node(0, 2), node(2, 2)});
  strake(p, 10.0);
  stiffeners(p, {{0.5, 2}, {1.5, 2}}, SM_GeomYZ::Pi);
  prepare();
  build();

  const auto& e = ult.Get_Elements();
  ASSERT_GE(e.size(), 2u);
  const double A_s = 1800.0, A_p = 750.0 * 10.0;
  EXPECT_NEAR(e[0]->Get_z(), (A_s * (2000.0 - 75.0) + A_p * 2000.0) / (A_s + A_p), 1e-9);
  EXPECT_NEAR(e[0]->Calc_Area_Total(), A_s + A_p, 1e-6);
  EXPECT_NEAR(e[1]->Calc_Area_Total(), A_s + A_p, 1e-6);
}

TEST_F(ULT_SectionBuilderTest, SecondStiffenerAtAPointGetsAnEmptyZoneAndNoPlating)
{
  SM_Tech_Panel* p = panelThrough({node(0, 0), node(2, 0)});
  strake(p);
  const auto first = stiffeners(p, {{0.5, 0}, {1.0, 0}, {1.5, 0}});
  const auto twin = stiffeners(p, {{1.0, 0}});
  prepare();
  build();

  const auto ls = ranges(zones(p, LsList));
  ASSERT_EQ(ls.size(), 4u);
  const auto it = std::find_if(zones(p, LsList).begin(), zones(p, LsList).end(), [&](const auto& z) { return z.object == twin[0]; });
  ASSERT_NE(it, zones(p, LsList).end());
  EXPECT_DOUBLE_EQ(it->s1, 1.0);
  EXPECT_DOUBLE_EQ(it->s2, 1.0);
  // Its element is the bare profile.
  const auto& e = ult.Get_Elements();
  const auto bare = std::find_if(e.begin(), e.end(), [](const ULT_Element* x) { return std::fabs(x->Calc_Area_Total() - 1800.0) < 1e-9; });
  EXPECT_NE(bare, e.end());
  EXPECT_TRUE(logged(ML_MSG_ERROR).empty());
}

TEST_F(ULT_SectionBuilderTest, JunctionsWithoutAStiffenerBecomeHardCornersTrimmedByTheStiffenerZones)
{
  SM_Tech_Node* joint = node(2, 0);
  SM_Tech_Panel* bottom = panelThrough({node(0, 0), joint, node(4, 0)});
  SM_Tech_Panel* girder = panelThrough({joint, node(2, 1)});
  strake(bottom);
  strake(girder);
  stiffeners(bottom, {{0.8, 0}, {1.6, 0}, {2.4, 0}, {3.2, 0}});
  prepare();
  build();

  // On the bottom at the girder, between the plating of the stiffeners.
  expectRanges(zones(bottom, HcList), {{1.8, 2.2}});
  EXPECT_TRUE(zones(bottom, HcList).front().object == nullptr);
  // On the girder at its shared end, cut at the panel's start; its free
  // end gets none, and framed plating fills the rest.
  expectRanges(zones(girder, HcList), {{0.0, 0.5}});
  expectPieces(zones(girder, TspList), 0.5, 1.0);
  expectPieces(zones(bottom, TspList), 3.6, 4.0);
  EXPECT_TRUE(logged(ML_MSG_ERROR).empty());

  // Bottom: stiffeners, its hard corner, its pieces; then the girder.
  const auto& e = ult.Get_Elements();
  ASSERT_EQ(e.size(), 4 + 1 + zones(bottom, TspList).size() + 1 + zones(girder, TspList).size());
  EXPECT_NE(dynamic_cast<const ULT_HardCorner*>(e[4]), nullptr);
  EXPECT_NEAR(e[4]->Calc_Area_Total(), 400.0 * 12.0, 1e-6);
  EXPECT_NEAR(e[4]->Get_z(), 0.0, 1e-9);
  const auto girderCorner = e[4 + 1 + zones(bottom, TspList).size()];
  EXPECT_NEAR(girderCorner->Get_z(), 250.0, 1e-9);
}

TEST_F(ULT_SectionBuilderTest, PlatingReachingAcrossASmoothJointIsClaimedOnTheNeighbour)
{
  SM_Tech_Node* joint = node(2, 0);
  SM_Tech_Panel* a = panelThrough({node(0, 0), joint});
  SM_Tech_Panel* b = panelThrough({joint, node(4, 0)});
  strake(a);
  strake(b);
  stiffeners(a, {{0.8, 0}, {1.5, 0}});
  const auto onB = stiffeners(b, {{2.3, 0}, {3.2, 0}});
  prepare();
  build();

  // Two collinear panels: no hard corner at the joint.
  EXPECT_TRUE(zones(a, HcList).empty());
  EXPECT_TRUE(zones(b, HcList).empty());
  // The first stiffener of b halves the plate panel 1.5 .. 2.3 across the
  // joint: 0.1 m of it lies on a, where it is claimed.
  expectRanges(zones(b, LsList), {{-0.1, 0.75}, {0.75, 1.6}});
  expectRanges(zones(a, LsList), {{0.4, 1.15}, {1.15, 1.9}});
  expectRanges(zones(a, ForeignList), {{1.9, 2.0}});
  EXPECT_EQ(zones(a, ForeignList).front().object, onB[0]);
  EXPECT_TRUE(zones(a, TspList).empty());
  EXPECT_TRUE(logged(ML_MSG_ERROR).empty());
  // Its element carries the whole breadth; the claimed part makes none.
  EXPECT_EQ(countOf<ULT_LongStiffener>(ult), 4);
  EXPECT_NEAR(ult.Get_Elements()[zones(a, LsList).size()]->Calc_Area_Total(), 1800.0 + 850.0 * 12.0, 1e-6);
}

TEST_F(ULT_SectionBuilderTest, AStiffenerBetweenTwoSmoothJointsIsClaimedOnlyWhereItsPlatingReaches)
{
  // Three collinear panels; the middle one's stiffener has plate panels
  // extended across both joints, but its plating reaches only the third
  // panel.
  SM_Tech_Node* j1 = node(2, 0);
  SM_Tech_Node* j2 = node(3, 0);
  SM_Tech_Panel* a = panelThrough({node(0, 0), j1});
  SM_Tech_Panel* m = panelThrough({j1, j2});
  SM_Tech_Panel* c = panelThrough({j2, node(5, 0)});
  for (SM_Tech_Panel* p : {a, m, c})
    strake(p);
  stiffeners(a, {{1.0, 0}, {1.9, 0}});
  const auto middle = stiffeners(m, {{2.4, 0}});
  stiffeners(c, {{3.8, 0}});
  prepare();
  build();

  expectRanges(zones(m, LsList), {{0.15, 1.1}});
  expectRanges(zones(m, ForeignList), {{0.0, 0.15}});
  expectRanges(zones(c, ForeignList), {{0.0, 0.1}});
  EXPECT_EQ(zones(c, ForeignList).front().object, middle[0]);
  EXPECT_TRUE(zones(a, ForeignList).empty());
  EXPECT_TRUE(logged(ML_MSG_ERROR).empty());
}

// A stiffener whose plating reaches across a smooth joint onto a curved
// neighbour: the curved wall is a hard corner, so the stiffener gives that
// plating back at its end beyond the joint, whichever way the neighbour runs.
class ULT_SectionBuilderCurvedNeighbour : public ULT_SectionBuilderTest, public ::testing::WithParamInterface<bool>
{
};

TEST_P(ULT_SectionBuilderCurvedNeighbour, GivesBackThePlatingOnTheCurvedWall)
{
  const bool reversed = GetParam();
  const double r = 1.2 / SM_GeomYZ::Pi; // a quarter circle 0.6 m long
  SM_Tech_Node* joint = node(2, 0);
  SM_Tech_Node* far = node(2 + r, r);
  SM_Tech_Panel* a = panelThrough({node(0, 0), joint});
  SM_Tech_Panel* bend = panel({reversed ? arc(far, joint, r, false) : arc(joint, far, r, true)});
  strake(a);
  strake(bend);
  stiffeners(a, {{0.8, 0}, {1.6, 0}});
  prepare();
  ASSERT_NEAR(bend->sAtEnd(), 0.6, 1e-9);
  build();

  expectRanges(zones(a, LsList), {{0.4, 1.2}, {1.2, 2.0}});
  EXPECT_TRUE(zones(a, TspList).empty());
  EXPECT_TRUE(zones(a, ForeignList).empty());
  ASSERT_EQ(zones(bend, ForeignList).size(), 1u);
  EXPECT_NEAR(zones(bend, ForeignList).front().s1, zones(bend, ForeignList).front().s2, 1e-9);
  expectPieces(zones(bend, HcList), 0.0, 0.6);
  EXPECT_TRUE(logged(ML_MSG_ERROR).empty());
  EXPECT_NEAR(ult.Get_Elements()[1]->Calc_Area_Total(), 1800.0 + 800.0 * 12.0, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(BothWays, ULT_SectionBuilderCurvedNeighbour, ::testing::Bool());

TEST_F(ULT_SectionBuilderTest, CurvedWallIsCutIntoHardCornersAndTakesNoStiffenerPlating)
{
  const double r = 0.5 / SM_GeomYZ::Pi; // a quarter circle 0.25 m long
  SM_Tech_Node* tangent = node(0, 0);
  SM_Tech_Panel* p = panel({arc(node(-r, r), tangent, r, true), line(tangent, node(1, 0))});
  strake(p);
  stiffeners(p, {{0.1, 0}});
  prepare();
  ASSERT_NEAR(p->sAtEnd(), 1.25, 1e-9);
  build();

  // Three pieces of 0.0833 m on the arc.
  const auto hc = ranges(zones(p, HcList));
  ASSERT_EQ(hc.size(), 3u);
  for (int k = 0; k < 3; ++k) {
    EXPECT_NEAR(hc[k].first, 0.25 * k / 3.0, 1e-9);
    EXPECT_NEAR(hc[k].second, 0.25 * (k + 1) / 3.0, 1e-9);
  }
  // The stiffener's plate panel before it runs over the arc: it keeps only
  // the straight part.
  expectRanges(zones(p, LsList), {{0.25, 0.8}});
  expectPieces(zones(p, TspList), 0.8, 1.25);
  // The pieces of the arc stand at their own height.
  const auto& e = ult.Get_Elements();
  ASSERT_GE(e.size(), 4u);
  EXPECT_GT(e[1]->Get_z(), e[2]->Get_z());
  EXPECT_GT(e[2]->Get_z(), e[3]->Get_z());
  EXPECT_GT(e[3]->Get_z(), 0.0);
}

// Unstiffened plating between frames: a framed plate while its frames are
// closer than its plate panel (3 m) is broad, else a hard corner.
class ULT_SectionBuilderFraming : public ULT_SectionBuilderTest, public ::testing::WithParamInterface<std::pair<double, bool>>
{
};

TEST_P(ULT_SectionBuilderFraming, MakesFramedPlatesOnlyWhileFramesAreCloserThanThePlatePanelIsBroad)
{
  const auto [frameSpacing, framedPlate] = GetParam();
  SM_Tech_Panel* p = panelThrough({node(0, 0), node(3, 0)}, frameSpacing);
  strake(p);
  prepare();
  build();

  expectPieces(zones(p, TspList), 0.0, 3.0);
  const int n = int(zones(p, TspList).size());
  EXPECT_EQ(countOf<ULT_TransvFramePlate>(ult), framedPlate ? n : 0);
  EXPECT_EQ(countOf<ULT_HardCorner>(ult), framedPlate ? 0 : n);
  EXPECT_NEAR(totalArea(ult), 3000.0 * 12.0, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(FrameSpacings, ULT_SectionBuilderFraming,
                         ::testing::Values(std::pair{0.8, true}, std::pair{2.99, true}, std::pair{3.0, false}, std::pair{4.0, false}));

TEST_F(ULT_SectionBuilderTest, PiecesAreCutAtStrakeJointsSoThatEachHasOneThickness)
{
  SM_Tech_Panel* p = panelThrough({node(0, 0), node(3, 0)}, 0.8);
  strake(p, {0, 0}, {1.45, 0}, 12.0);
  strake(p, {1.45, 0}, {3, 0}, 15.0);
  prepare();
  build();

  expectPieces(zones(p, TspList), 0.0, 3.0);
  const auto tsp = ranges(zones(p, TspList));
  EXPECT_TRUE(std::any_of(tsp.begin(), tsp.end(), [](const auto& z) { return std::fabs(z.second - 1.45) < 1e-12; }));
  EXPECT_NEAR(totalArea(ult), 1450.0 * 12.0 + 1550.0 * 15.0, 1e-6);
}

TEST_F(ULT_SectionBuilderTest, OverlappingZonesEndTheConstructionWithTheLoggedText)
{
  SM_Tech_Panel* p = panelThrough({node(0, 0), node(2.4, 0)});
  strake(p);
  stiffeners(p, {{0.8, 0}, {1.6, 0}});
  prepare();
  // A plate panel claiming to be broader than it is gives its two
  // stiffeners 0.4 m of the same plating.
  p->getEppList()[1]->myYzLen = 1.2;

  const std::string text =
      "Preparation of Ultimate Strength data failed : Zone from s=1 to s=1.4 is overlapped in panel " + std::to_string(p->Id());
  EXPECT_EQ(buildFailure(), text);
  EXPECT_EQ(logged(ML_MSG_ERROR), std::vector<std::string>{text});
  EXPECT_TRUE(ult.Get_Elements().empty());
}

// A stiffener whose profile and plating differ in Young's modulus cannot be
// a stiffener element: it stops nothing, but stands in as a hard corner of
// its profile and plating together (their area, their area-weighted yield
// stress and modulus), noted with its place for the run's warning.
TEST_F(ULT_SectionBuilderTest, AnElementThatCannotBeBuiltStandsInAsAHardCornerAndIsNoted)
{
  SM_Tech_Panel* p = panelThrough({node(0, 0), node(2.4, 0)});
  strake(p);
  const auto s = stiffeners(p, {{0.8, 0}, {1.6, 0}});
  SM_Tech_Material other = *steel;
  other.myE = 210000.0;
  s[1]->setMaterial(SM::createObj(other));
  prepare();
  build();

  const auto& e = ult.Get_Elements();
  ASSERT_GE(e.size(), 2u);
  EXPECT_NE(dynamic_cast<const ULT_LongStiffener*>(e[0]), nullptr);
  const auto* standIn = dynamic_cast<const ULT_HardCorner*>(e[1]);
  ASSERT_NE(standIn, nullptr);
  EXPECT_EQ(standIn->Get_Object(), s[1]);
  // Flat bar 150 x 12 on 800 x 12 of plating.
  const double A_s = 1800.0, A_p = 800.0 * 12.0;
  EXPECT_NEAR(standIn->Calc_Area_Total(), A_s + A_p, 1e-6);
  EXPECT_NEAR(standIn->Calc_E(), (A_s * 210000.0 + A_p * steel->myE) / (A_s + A_p), 1e-6);
  EXPECT_NEAR(standIn->Calc_R_eH(), 315.0, 1e-9);
  EXPECT_NEAR(standIn->Get_z(), e[0]->Get_z(), 1e-9);

  ASSERT_EQ(ult.Get_Substitutions().size(), 1u);
  const ULT_Section::Substitution& noted = ult.Get_Substitutions()[0];
  EXPECT_EQ(noted.first, 1u);
  EXPECT_EQ(noted.count, 1u);
  EXPECT_EQ(noted.cause, "Error: The section contains elements with different Young moduli values");
  EXPECT_EQ(noted.place.panel, long(p->Id()));
  EXPECT_EQ(noted.place.what, "stiffener " + std::to_string(s[1]->Id()) + " with its plating");
  EXPECT_NEAR(noted.place.s1, 1.2, 1e-9);
  EXPECT_NEAR(noted.place.s2, 2.0, 1e-9);
  EXPECT_EQ(ult.Substitutions_Text(),
            "Ultimate strength: the collapse curve of 1 element cannot be evaluated; each is computed with the curve that applies "
            "to it, the other elements and checks as usual. Stiffener " +
                std::to_string(s[1]->Id()) + " with its plating of panel " + std::to_string(p->Id()) +
                " (s = 1.200 to 2.000 m, z = 0.012 m): its profile and plating differ in Young's modulus; "
                "taken as a hard corner with its plating (elastic-perfectly plastic, no buckling).");
  // The construction went on: both stiffeners' zones reach the panel results.
  EXPECT_EQ(zones(p, LsList).size(), 2u);
}

// Framed plating whose frames have no spacing (none typed) cannot be a
// framed plate: each piece stands in as a plate element without stiffener
// between the panel's longitudinal supports; plating a zone has no strake
// for is left out.
TEST_F(ULT_SectionBuilderTest, FramedPlatingWithoutFramesStandsInAsPlateElements)
{
  SM_Tech_Panel* p = panelThrough({node(0, 0), node(3, 0)}, 0.0);
  strake(p);
  prepare();
  build();

  const int n = int(zones(p, TspList).size());
  ASSERT_GT(n, 0);
  EXPECT_EQ(countOf<ULT_UnstiffenedPlate>(ult), n);
  EXPECT_NEAR(totalArea(ult), 3000.0 * 12.0, 1e-6);
  ASSERT_EQ(ult.Get_Substitutions().size(), std::size_t(n));
  for (const ULT_Section::Substitution& noted : ult.Get_Substitutions()) {
    EXPECT_EQ(noted.cause, "m_Spac <= 0. in ULT_TransvFramePlate::ULT_TransvFramePlate");
    EXPECT_EQ(noted.assumed, "a plate element without stiffener, 3000 mm broad between its longitudinal supports");
  }
  const std::string text = ult.Substitutions_Text();
  EXPECT_NE(text.find("Framed plating of panel " + std::to_string(p->Id()) + " (s = 0.000 to 3.000 m, z = 0.000 m, " +
                      std::to_string(n) + " pieces): its frames have no spacing; each taken as a plate element without stiffener"),
            std::string::npos)
      << text;
}

TEST_F(ULT_SectionBuilderTest, RefusesMissingSections)
{
  prepare();
  EXPECT_EQ(thrownText([&] { ULT_SectionBuilder(nullptr, section); }), "Null ULT Section found in ULT_SectionBuilder::ULT_SectionBuilder");
  EXPECT_EQ(thrownText([&] { ULT_SectionBuilder(&ult, nullptr); }), "Null SM Section found in ULT_SectionBuilder::ULT_SectionBuilder");
}

TEST_F(ULT_SectionBuilderTest, ASecondBuilderAppendsASecondCopyOfEveryZone)
{
  SM_Tech_Panel* p = panelThrough({node(0, 0), node(1, 0)});
  strake(p);
  stiffeners(p, {{0.5, 0}});
  prepare();
  build();
  const auto once = ranges(zones(p, LsList));
  const std::size_t pieces = zones(p, TspList).size();
  build();
  auto twice = once;
  twice.insert(twice.end(), once.begin(), once.end());
  EXPECT_EQ(ranges(zones(p, LsList)), twice);
  EXPECT_EQ(zones(p, TspList).size(), 2 * pieces);
}
