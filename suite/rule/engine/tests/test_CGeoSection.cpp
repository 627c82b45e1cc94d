// The geometric properties of small sections worked out by hand: a closed
// box as a full and as a half section, the pieces the step passes over, the
// cut at the neutral axis, the two lists, the bulbs, the top point and the
// failures.

#include "GeoFixtures.h"
#include "MHyperShared.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {
using GeoTest = KernelTest;

constexpr double Tight = 1e-5; // relative, for sums of Singles

void expectNear(double expected, double actual, const char* what)
{
  EXPECT_NEAR(expected, actual, Tight * std::max(1.0, std::fabs(expected))) << what;
}

// The box of GeoSection::addBox, 10 mm: four sides of 2, 1, 2 and 1 m.
constexpr double BoxArea = 0.06;
constexpr double BoxIy = 2 * 0.02 * 0.25 + 2 * 0.01 / 12.0;      // top and bottom, two sides
constexpr double BoxIz = 2 * 0.01 * 8.0 / 12.0 + 2 * 0.01 * 1.0; // about the centre line
constexpr double BoxAbove = 0.02 * 0.5 + 2 * 0.005 * 0.25;       // top, upper halves of the sides
} // namespace

TEST_F(GeoTest, ClosedBoxGivesTheAreaNeutralAxisAndInertiasByHand)
{
  GeoSection g;
  g.addBox();
  const KespRule::HullGirderResults r = g.compute();
  expectNear(BoxArea, r.GrossArea, "gross area");
  expectNear(BoxArea, r.EffectiveArea, "effective area");
  expectNear(BoxArea * 0.5, r.MomentAboutBase, "first moment about the base line");
  expectNear(0.5, r.NeutralAxis, "neutral axis");
  EXPECT_NEAR(0.0, r.Yg, 1e-7);
  expectNear(BoxIy, r.InertiaY, "I about GY");
  expectNear(BoxIz, r.InertiaZ, "I about the centre line");
  expectNear(BoxIz, r.InertiaZShifted, "I about GZ");
  EXPECT_NEAR(0.0, r.ProductOfInertia, 1e-7);
  expectNear(BoxAbove, r.MomentAboveNeutralAxis, "first moment above the neutral axis");
  // Principal axes: the horizontal one is the weaker.
  EXPECT_NEAR(0.0, r.PrincipalAngle, 1e-4);
  expectNear(BoxIy, r.Inertia1, "I1");
  expectNear(BoxIz, r.Inertia2, "I2");
  // Moduli at deck (SdX(1) = 1) and bottom.
  EXPECT_FLOAT_EQ(1.0f, r.DeckHeight);
  expectNear(BoxIy / 0.5, r.ModulusDeck, "deck modulus");
  expectNear(BoxIy / 0.5, r.ModulusBottom, "bottom modulus");
  // Areas per material 1, plating only.
  expectNear(BoxArea, r.StrakeArea[1], "plating of material 1");
  expectNear(BoxArea, r.StrakeArea[7], "all plating");
  expectNear(BoxArea, r.MaterialArea[1], "material 1");
  EXPECT_EQ(0.0f, r.MaterialArea[7]);
  EXPECT_EQ(0.0f, r.StiffenerArea[7]);
  ASSERT_EQ(1, r.ThicknessCount);
  EXPECT_FLOAT_EQ(0.01f, r.ThicknessList[1].Thickness);
  expectNear(6.0, r.ThicknessList[1].Length, "plating length");
  // The extreme fibres about the principal axes through G (0, 0.5).
  EXPECT_FLOAT_EQ(0.5f, r.ExtremeFibre[1].D1);
  EXPECT_FLOAT_EQ(1.0f, r.ExtremeFibre[1].Z);
  expectNear(BoxIy / 0.5, r.ExtremeFibre[1].W1, "W1 of the top fibre");
  EXPECT_FLOAT_EQ(0.0f, r.ExtremeFibre[2].Z);
  EXPECT_FLOAT_EQ(1.0f, r.ExtremeFibre[4].D2);
  EXPECT_FLOAT_EQ(1.0f, r.ExtremeFibre[4].Y);
  expectNear(BoxIz, r.ExtremeFibre[4].W2, "W2 of the side fibre");
  EXPECT_FLOAT_EQ(-1.0f, r.ExtremeFibre[3].Y);
}

// The box with a centre girder, once whole and once as its starboard half:
// the girder counts half in the modelled part, once in the whole section
// and once in the plating lengths; a longitudinal standing on the centre
// line counts once in the profile list, one off it twice.
TEST_F(GeoTest, HalfSectionGivesTheWholeSectionsValues)
{
  const ScantlingRecord flat{1, 200.0f, 10.0f, 0.0f, 0.0f};
  GeoSection whole;
  whole.addBox();
  whole.addPlate({{0.0f, 0.0f}, {0.0f, 1.0f}}, 10.0f);
  for (float y : {-0.5f, 0.0f, 0.5f}) {
    const int p = whole.addPlate({{y - 0.25f, 0.0f}, {y + 0.25f, 0.0f}}, 0.0f); // a carrier of no plating
    whole.addStiffener(p, 2, y, 0.0f, y, 0.2f, flat);
  }
  const KespRule::HullGirderResults w = whole.compute();

  GeoSection half;
  half.addPlate({{0.0f, 0.0f}, {1.0f, 0.0f}}, 10.0f);
  half.addPlate({{1.0f, 0.0f}, {1.0f, 1.0f}}, 10.0f);
  half.addPlate({{1.0f, 1.0f}, {0.0f, 1.0f}}, 10.0f);
  half.addPlate({{0.0f, 0.0f}, {0.0f, 1.0f}}, 10.0f);
  for (float y : {0.0f, 0.5f}) {
    const int p = half.addPlate({{y - 0.25f, 0.0f}, {y + 0.25f, 0.0f}}, 0.0f);
    half.addStiffener(p, 2, y, 0.0f, y, 0.2f, flat);
  }
  half.section.Main.SymFlag = 0;
  half.section.Main.SdX = {0.0f, 1.0f, 0.0f, 2.0f};
  const KespRule::HullGirderResults h = half.compute();

  const double stiffeners = 3 * 0.002;
  expectNear(BoxArea + 0.01 + stiffeners, w.GrossArea, "whole: gross area");
  for (const auto& [a, b, what] : {std::tuple{w.GrossArea, h.GrossArea, "gross area"},
                                   {w.EffectiveArea, h.EffectiveArea, "effective area"},
                                   {w.MomentAboutBase, h.MomentAboutBase, "first moment"},
                                   {w.NeutralAxis, h.NeutralAxis, "neutral axis"},
                                   {w.InertiaY, h.InertiaY, "I about GY"},
                                   {w.InertiaZ, h.InertiaZ, "I about the centre line"},
                                   {w.MomentAboveNeutralAxis, h.MomentAboveNeutralAxis, "first moment above"},
                                   {w.StiffenerArea[7], h.StiffenerArea[7], "stiffener area"},
                                   {w.StrakeArea[1], h.StrakeArea[1], "plating area"},
                                   {w.ModulusDeck, h.ModulusDeck, "deck modulus"}})
    expectNear(a, b, what);
  expectNear(stiffeners, h.StiffenerArea[7], "stiffener area");
  // The modelled half: the girder and the centre-line flat count half.
  expectNear((BoxArea + 0.01 + stiffeners) / 2.0, h.PartGrossArea, "half: gross area");
  EXPECT_EQ(0.0f, h.Yg);
  EXPECT_EQ(0.0f, h.ProductOfInertia);
  EXPECT_EQ(0.0f, h.Inertia1);
  EXPECT_GT(h.PartYg, 0.3f);
  expectNear(w.NeutralAxis, h.PartZg, "half: Zg");
  // Plating lengths: the box's 6 m and the girder's 1 m once.
  ASSERT_EQ(1, h.ThicknessCount);
  expectNear(7.0, h.ThicknessList[1].Length, "half: plating length");
  ASSERT_EQ(1, w.ThicknessCount);
  expectNear(7.0, w.ThicknessList[1].Length, "whole: plating length");
  // Three flats in the whole section, whichever way it is described.
  ASSERT_EQ(1, h.ProfileCount);
  EXPECT_EQ(3, h.ProfileList[1].Number);
  ASSERT_EQ(1, w.ProfileCount);
  EXPECT_EQ(3, w.ProfileList[1].Number);
}

// A panel of one node and a panel without occurrences add nothing; a piece
// of zero thickness adds nothing, yet the next piece starts at its end.
TEST_F(GeoTest, PiecesWithoutPlatingAddNothing)
{
  GeoSection g;
  g.addBox();
  g.addPlate({{0.0f, 0.5f}}, 10.0f);
  g.addPlate({{0.2f, 0.2f}, {0.2f, 0.8f}}, 10.0f);
  g.lists.back().clear();
  // A vertical plate from z 0.2 to 0.8 whose lower third has no plating.
  const int p = g.addPlate({{-0.2f, 0.2f}, {-0.2f, 0.4f}, {-0.2f, 0.8f}}, 10.0f);
  g.lists[static_cast<std::size_t>(p)][2].Thick = 0.0f;
  const KespRule::HullGirderResults r = g.compute();
  expectNear(BoxArea + 0.004, r.GrossArea, "gross area");
  const double mBase = BoxArea * 0.5 + 0.004 * 0.6;
  expectNear(mBase, r.MomentAboutBase, "first moment: the plated part from 0.4 to 0.8");
  ASSERT_EQ(1, r.ThicknessCount);
  expectNear(6.4, r.ThicknessList[1].Length, "plating length");
}

// Pass 2 keeps what lies above the neutral axis: a crossing piece its upper
// part (the box's sides), a piece ending on the axis from below nothing, a
// stiffener standing above the axis the whole of it, one standing below it
// nothing, whatever the direction of their webs. Each pair keeps the axis
// at 0.5.
TEST_F(GeoTest, FirstMomentAboveTheNeutralAxisCutsAtTheAxis)
{
  GeoSection g;
  g.addBox();
  g.addPlate({{0.3f, 0.2f}, {0.3f, 0.5f}}, 10.0f); // ends on the axis from below
  g.addPlate({{-0.3f, 0.5f}, {-0.3f, 0.8f}}, 10.0f);
  const ScantlingRecord flat{1, 600.0f, 10.0f, 0.0f, 0.0f};
  g.addStiffener(3, 2, 0.5f, 1.0f, 0.5f, 0.4f, flat); // on the top, pointing down across the axis
  g.addStiffener(1, 2, 0.5f, 0.0f, 0.5f, 0.6f, flat); // on the bottom, pointing up across it
  const KespRule::HullGirderResults r = g.compute();
  expectNear(0.5, r.NeutralAxis, "neutral axis");
  const double upperPlate = 0.003 * 0.15;
  const double topStiffener = 0.006 * 0.2;
  expectNear(BoxAbove + upperPlate + topStiffener, r.MomentAboveNeutralAxis, "first moment above the axis");
}

TEST_F(GeoTest, PlateCrossingTheAxisWithItsStartAboveKeepsItsUpperPart)
{
  GeoSection g;
  g.addBox();
  g.addPlate({{0.3f, 0.9f}, {0.3f, 0.1f}}, 10.0f); // symmetric about the axis, drawn downwards
  const KespRule::HullGirderResults r = g.compute();
  expectNear(0.5, r.NeutralAxis, "neutral axis");
  expectNear(BoxAbove + 0.004 * 0.2, r.MomentAboveNeutralAxis, "first moment above the axis");
}

TEST_F(GeoTest, ThicknessesDifferingInTheLastBitAreTwoEntries)
{
  GeoSection g;
  g.addBox(12.0f);
  const float nearly = std::nextafter(12.0f, 13.0f);
  g.addPlate({{-0.5f, 0.5f}, {0.5f, 0.5f}}, nearly);
  g.addPlate({{0.5f, 0.5f}, {0.5f, 0.6f}}, 20.0f);
  const KespRule::HullGirderResults r = g.compute();
  ASSERT_EQ(3, r.ThicknessCount);
  // Largest first.
  EXPECT_FLOAT_EQ(0.02f, r.ThicknessList[1].Thickness);
  EXPECT_EQ(static_cast<float>(nearly / 1000.0), r.ThicknessList[2].Thickness);
  EXPECT_EQ(static_cast<float>(12.0 / 1000.0), r.ThicknessList[3].Thickness);
  expectNear(1.0, r.ThicknessList[2].Length, "the nearly 12 mm plate");
  expectNear(6.0, r.ThicknessList[3].Length, "the box");
}

TEST_F(GeoTest, ProfileListSharesAlikeProfilesAndSortsByTypeAndText)
{
  GeoSection g;
  g.addBox();
  const int p = g.addPlate({{-0.9f, 0.5f}, {0.9f, 0.5f}}, 10.0f);
  struct Case
  {
    float y;
    ScantlingRecord scant;
  };
  const std::vector<Case> cases = {
    {-0.8f, {20, 300.0f, 10.0f, 0.0f, 0.0f}},    // corrugation
    {-0.6f, {6, 800.0f, 12.0f, 150.0f, 15.0f}},  // primary member
    {-0.4f, {6, 800.0f, 12.0f, 150.0f, 15.0f}},  // the same primary member: its own entry
    {-0.2f, {2, 200.0f, 10.0f, 0.0f, 0.0f}},     // bulb
    {0.0f, {2, 200.002f, 10.001f, 0.0f, 0.0f}},  // within 0.003 mm of it
    {0.2f, {3, 250.0f, 10.0f, 90.0f, 15.0f}},    // angle
    {0.4f, {1, 150.0f, 10.0f, 0.0f, 0.0f}},      // flat
    {0.6f, {2, 180.0f, 10.0f, 0.0f, 0.0f}},      // another bulb
  };
  for (const Case& c : cases)
    g.addStiffener(p, g.lists[static_cast<std::size_t>(p)].size() - 1, c.y, 0.5f, c.y, 0.6f, c.scant);
  const KespRule::HullGirderResults r = g.compute();
  std::vector<std::pair<std::int32_t, std::int16_t>> got;
  for (std::size_t i = 1; i < r.ProfileList.size(); ++i)
    got.push_back({r.ProfileList[i].Profile.ProfileType, r.ProfileList[i].Number});
  const std::vector<std::pair<std::int32_t, std::int16_t>> expected = {{1, 1}, {2, 1}, {2, 2}, {3, 1}, {6, 1}, {6, 1}, {20, 1}};
  EXPECT_EQ(expected, got);
  EXPECT_EQ(7, r.ProfileCount);
  EXPECT_FLOAT_EQ(180.0f, r.ProfileList[2].Profile.WebHeight); // "180" before "200"
}

// A bulb's area: from the table's row of its height and thickness, else
// from the empirical formulas (no row, or no table).
TEST_F(GeoTest, BulbTakesTheTablesRowElseTheEmpiricalFormulas)
{
  const double L = 0.2, t = 0.01;
  const double empirical = L * t - 0.0255 * L * L * L + 0.038 * L * L - 0.00575 * L + 0.0003948;
  struct Case
  {
    const char* what;
    BulbTable table;
    double area;
  };
  const BulbRecord row{1, 200.0f, 10.0f, 25.0f, 12.0f, 800.0f};
  const BulbRecord other{2, 220.0f, 10.0f, 28.0f, 13.0f, 1000.0f};
  const std::vector<Case> cases = {
    {"in the table", {BulbRecord{}, other, row}, 25.0 / 10000.0},
    {"not in the table", {BulbRecord{}, other}, empirical},
    {"no table", {}, empirical},
  };
  for (const Case& c : cases) {
    GeoSection g;
    g.addBox();
    g.bulbs = c.table;
    g.addStiffener(1, 2, 0.0f, 0.0f, 0.0f, 0.2f, {2, 200.0f, 10.0f, 0.0f, 0.0f});
    const KespRule::HullGirderResults r = g.compute();
    expectNear(c.area, r.StiffenerArea[7], c.what);
    expectNear(BoxArea + c.area, r.GrossArea, c.what);
  }
  // The table's centroid: 12 cm up the web.
  GeoSection g;
  g.addBox();
  g.bulbs = {BulbRecord{}, row};
  g.addStiffener(1, 2, 0.0f, 0.0f, 0.0f, 0.2f, {2, 200.0f, 10.0f, 0.0f, 0.0f});
  const KespRule::HullGirderResults r = g.compute();
  expectNear(BoxArea * 0.5 + 0.0025 * 0.12, r.MomentAboutBase, "first moment of the bulb");
}

// Angle and tee: web and flange; the flange of a tee lies across the tip.
TEST_F(GeoTest, TeeAddsWebAndFlange)
{
  GeoSection g;
  g.addBox();
  StiffenerRecord& st = g.addStiffener(1, 2, 0.0f, 0.0f, 0.0f, 0.3f, {4, 300.0f, 10.0f, 100.0f, 20.0f});
  st.Calc.YFl[1] = -0.05f, st.Calc.ZFl[1] = 0.3f;
  st.Calc.YFl[2] = 0.05f, st.Calc.ZFl[2] = 0.3f;
  const KespRule::HullGirderResults r = g.compute();
  expectNear(0.003 + 0.002, r.StiffenerArea[7], "web and flange");
  expectNear(BoxArea * 0.5 + 0.003 * 0.15 + 0.002 * 0.3, r.MomentAboutBase, "first moment");
}

// The top point: the deck's highest point weighed by its distance from the
// neutral axis and from the centre line, or, for service codes 12 and 13,
// the height SdX(2) for both runs.
TEST_F(GeoTest, TopPointAndTopModulus)
{
  struct Case
  {
    const char* what;
    std::int16_t service;
    float deck, top;
    float topHeight, topY, modulusTop;
  };
  const double iy = BoxIy;
  const std::vector<Case> cases = {
    // Nothing above the deck: no top modulus.
    {"nothing above the deck", 7, 1.0f, 0.0f, 0.5f, 0.0f, 0.0f},
    // Deck at 0.9: the top's corners weigh (0.9 ± 0.1) · 0.5; starboard wins.
    {"corner above the deck", 7, 0.9f, 0.0f, 1.0f, 1.0f, static_cast<float>(iy / 0.5)},
    {"service code 12", 12, 1.0f, 1.3f, 1.3f, 0.0f, static_cast<float>(iy / 0.8)},
    {"service code 13", 13, 0.9f, 1.3f, 1.3f, 0.0f, static_cast<float>(iy / 0.8)},
  };
  for (const Case& c : cases) {
    GeoSection g;
    g.addBox();
    g.bsd.SdN[1] = c.service;
    g.section.Main.SdX = {0.0f, c.deck, c.top, 2.0f};
    bool grossDone = false;
    const KespRule::HullGirderResults gross = g.compute(grossDone);
    ASSERT_TRUE(grossDone) << c.what;
    EXPECT_NEAR(c.topHeight, gross.TopHeight, 1e-6) << c.what;
    EXPECT_NEAR(c.topY, gross.TopPointY, 1e-6) << c.what;
    EXPECT_NEAR(c.topHeight - 0.5, gross.TopDistance, 1e-6) << c.what;
    EXPECT_NEAR(c.modulusTop, gross.ModulusTop, 1e-6) << c.what;
    // The net run keeps the gross top height (or SdX(2)) and no top point.
    g.net.Strake = [](int, int) { return 10.0f; };
    bool netDone = false;
    const KespRule::HullGirderResults net = g.compute(netDone, true, &gross);
    ASSERT_TRUE(netDone) << c.what;
    EXPECT_NEAR(c.topHeight, net.TopHeight, 1e-6) << c.what;
    EXPECT_EQ(0.0f, net.TopPointY) << c.what;
    EXPECT_NEAR(c.modulusTop, net.ModulusTop, 1e-6) << c.what;
  }
}

TEST_F(GeoTest, NetRunTakesTheNetThicknesses)
{
  GeoSection g;
  g.addBox();
  g.addStiffener(1, 2, 0.5f, 0.0f, 0.5f, 0.2f, {1, 200.0f, 12.0f, 0.0f, 0.0f});
  g.net.Strake = [](int panel, int) { return panel == 3 ? 8.0f : 10.0f; };
  g.net.Web = [](int, int, int) { return 9.0f; };
  bool done = false;
  const KespRule::HullGirderResults r = g.compute(done, true);
  ASSERT_TRUE(done);
  expectNear(BoxArea - 0.004 + 0.0018, r.GrossArea, "net area");
  EXPECT_FLOAT_EQ(12.0f, r.ProfileList[1].Profile.WebThicknessGross);
  EXPECT_FLOAT_EQ(9.0f, r.ProfileList[1].Profile.WebThicknessNet);
}

TEST_F(GeoTest, DoneMarkerSetReturnsAtOnce)
{
  GeoSection g;
  g.addBox();
  bool done = true;
  const KespRule::HullGirderResults r = g.compute(done);
  EXPECT_TRUE(done);
  EXPECT_EQ(KespRule::HullGirderResults{}, r);
}

TEST_F(GeoTest, SectionWithoutAreaWarnsAndLeavesTheMarkerUnset)
{
  GeoSection g;
  g.addPlate({{0.0f, 0.0f}, {1.0f, 0.0f}}, 0.0f);
  g.section.Main.SymFlag = 1;
  bool done = false;
  const KespRule::HullGirderResults r = g.compute(done);
  EXPECT_FALSE(done);
  ASSERT_EQ(1u, myBoxes.messages.size());
  EXPECT_EQ(" Warning: no area for this Ship !", myBoxes.messages[0].text);
  EXPECT_EQ(0.0f, r.PartGrossArea);
}

// Area, but every efficiency 0: the step stops before dividing by it.
TEST_F(GeoTest, SectionWithoutEffectiveAreaWarnsAndLeavesTheMarkerUnset)
{
  GeoSection g;
  g.addPlate({{-1.0f, 0.0f}, {1.0f, 0.0f}}, 10.0f, 0.0f);
  g.addPlate({{1.0f, 0.0f}, {1.0f, 1.0f}}, 10.0f, 0.0f);
  g.section.Main.SymFlag = 1;
  bool done = false;
  const KespRule::HullGirderResults r = g.compute(done);
  EXPECT_FALSE(done);
  ASSERT_EQ(1u, myBoxes.messages.size());
  EXPECT_EQ("no effective area", myBoxes.messages[0].text);
  expectNear(0.03, r.PartGrossArea, "the summed area stays");
  EXPECT_EQ(0.0f, r.NeutralAxis);
}

// A material the ship does not have: a message naming the piece, the run
// goes on without the marker.
TEST_F(GeoTest, MaterialOutsideTheShipsNamesThePieceAndLeavesTheMarkerUnset)
{
  struct Case
  {
    bool stiffener;
    const char* named;
  };
  for (const Case& c : {Case{false, "panel 2, strake 1"}, Case{true, "panel 1, stiffener 1 of group 1"}}) {
    GeoSection g;
    g.addBox();
    if (c.stiffener)
      g.addStiffener(1, 2, 0.5f, 0.0f, 0.5f, 0.2f, {1, 200.0f, 10.0f, 0.0f, 0.0f}).Mater = 9;
    else
      g.lists[2][2].Mat = 7;
    const std::size_t before = MHyperShared::mainWindow().Messages.size();
    bool done = false;
    g.compute(done);
    EXPECT_FALSE(done) << c.named;
    const auto& messages = MHyperShared::mainWindow().Messages;
    ASSERT_FALSE(messages.empty());
    EXPECT_TRUE(before < messages.size() || before == MHyperShared::MaxMessageLines) << c.named;
    EXPECT_NE(std::string::npos, messages.back().find(c.named)) << messages.back();
    EXPECT_NE(std::string::npos, messages.back().find("(1 to 6)")) << messages.back();
  }
  // A material of another type than mild steel, with no hull modulus to
  // compare it with.
  GeoSection g;
  g.addBox();
  g.bsd.MaterialIndexes[2] = 2.0f;
  g.bsd.Sd[24] = 0.0f;
  g.lists[3][2].Mat = 2;
  bool done = false;
  g.compute(done);
  EXPECT_FALSE(done);
  EXPECT_NE(std::string::npos, MHyperShared::mainWindow().Messages.back().find("panel 3, strake 1 has material 2, whose Young's modulus"));
}

// A material of another type is weighted by its Young's modulus against the
// hull's in the effective area, not in the geometric one.
TEST_F(GeoTest, OtherMaterialIsWeightedByItsYoungsModulus)
{
  GeoSection g;
  g.addBox();
  g.bsd.MaterialIndexes[2] = 3.0f;
  g.bsd.MatProps[2][2] = 70000.0f;
  g.bsd.Sd[24] = 206000.0f;
  g.lists[3][2].Mat = 2; // the top
  const KespRule::HullGirderResults r = g.compute();
  expectNear(BoxArea, r.GrossArea, "gross area");
  expectNear(0.04 + 0.02 * 70000.0 / 206000.0, r.EffectiveArea, "effective area");
  expectNear(0.02, r.StrakeArea[2], "plating of material 2");
  expectNear(0.04, r.MaterialArea[1], "material 1");
}
