// Section properties of profiles, checked against sums of rectangles built by
// hand, the bulb tables and their equivalent angle, net profiles and every
// refusal.

#include "SM_Tech_BulbTables.h"
#include "SM_Tech_Material.h"
#include "SM_Tech_Scantling.h"
#include "TextException.h"

#include <algorithm>
#include <cfenv>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

namespace {
using S = SM_Tech_Scantling;
constexpr bool gross = false;

S flat(double hw, double tw)
{
  return S(gross, SM_Tech::scant_Flat, SM_Tech::bulb_None, hw, tw, 0, 0);
}
S angle(double hw, double tw, double bf, double tf)
{
  return S(gross, SM_Tech::scant_Angle, SM_Tech::bulb_None, hw, tw, bf, tf);
}
S tbar(double hw, double tw, double bf, double tf)
{
  return S(gross, SM_Tech::scant_T, SM_Tech::bulb_None, hw, tw, bf, tf);
}
S bulb(SM_Tech::bulbStandard_e std, double hw, double tw)
{
  return S(gross, SM_Tech::scant_Bulb, std, hw, tw, 0, 0);
}
S ofType(int type, double hw = 200, double tw = 10, double bf = 100, double tf = 12)
{
  return S(gross, SM_Tech::scantlingType_e(type), SM_Tech::bulb_None, hw, tw, bf, tf);
}

// A rectangle of breadth b (along y) and height h (along z) centred at (y, z).
struct Rect
{
  double y, z, b, h;
};

// Area, centroid and second moments about the centroid of a union of
// rectangles, by the parallel-axis theorem.
struct Section
{
  double A = 0, y = 0, z = 0, Ja = 0, Jb = 0, Jab = 0;
  explicit Section(std::initializer_list<Rect> rects)
  {
    for (const Rect& r : rects) {
      A += r.b * r.h;
      y += r.b * r.h * r.y;
      z += r.b * r.h * r.z;
    }
    y /= A;
    z /= A;
    for (const Rect& r : rects) {
      const double a = r.b * r.h;
      Ja += r.b * r.h * r.h * r.h / 12 + a * (r.z - z) * (r.z - z);
      Jb += r.h * r.b * r.b * r.b / 12 + a * (r.y - y) * (r.y - y);
      Jab += a * (r.y - y) * (r.z - z);
    }
  }
};

void expectClose(double actual, double expected, const std::string& what = {})
{
  EXPECT_NEAR(actual, expected, 1e-9 * std::abs(expected) + 1e-9) << what;
}

std::string refusal(const std::function<void()>& f)
{
  try {
    f();
  } catch (const TextException& e) {
    return e.what();
  }
  return "<no refusal>";
}

// Flat bar 200 x 10.
TEST(SM_Tech_Scantling, FlatBarProperties)
{
  const S s = flat(200, 10);
  const Section r{{0, 100, 10, 200}};
  expectClose(s.getArea(), r.A);
  EXPECT_EQ(s.getCG().Y(), 0.0);
  expectClose(s.getCG().Z(), 100);
  expectClose(s.getHcg(), 100);
  expectClose(s.getJ_a(), r.Ja);
  expectClose(s.getJ_b(), r.Jb);
  EXPECT_EQ(s.getJ_ab(), 0.0);
  EXPECT_EQ(s.getTotHeight(), 200.0);
  EXPECT_EQ(s.getShearArea(), 2000.0);
  expectClose(s.getI_P(), 200.0 * 200 * 200 * 10 / 3);                 // about the heel
  expectClose(s.getI_T(), (200.0 * 1000 / 3) * (1 - 0.63 * 10 / 200)); // 62466.67
  expectClose(s.getI_omega(), 200.0 * 200 * 200 * 1000 / 36);
  EXPECT_FALSE(s.is_flanged_profile());
}

// T-bar: web 300 x 10 under a flange 100 x 15.
TEST(SM_Tech_Scantling, TBarProperties)
{
  for (int type : {SM_Tech::scant_T, SM_Tech::scant_TVariant}) {
    const S s = ofType(type, 300, 10, 100, 15);
    const Section r{{0, 150, 10, 300}, {0, 307.5, 100, 15}};
    expectClose(s.getArea(), 4500);
    expectClose(s.getArea(), r.A);
    EXPECT_EQ(s.getCG().Y(), 0.0);
    expectClose(s.getHcg(), 202.5);
    expectClose(s.getCG().Z(), r.z);
    expectClose(s.getJ_a(), 47334375);
    expectClose(s.getJ_a(), r.Ja);
    expectClose(s.getJ_b(), r.Jb);
    EXPECT_EQ(s.getJ_ab(), 0.0);
    EXPECT_EQ(s.getTotHeight(), 315.0);
    EXPECT_EQ(s.getShearArea(), 3000.0);
    expectClose(s.getI_P(), 10.0 * 300 * 300 * 300 / 3 + 1500 * 307.5 * 307.5);
    // Sum of b t^3 / 3 over web and flange, each shortened for its free end.
    expectClose(s.getI_T(), 100000 * (1 - 0.021) + 112500 * (1 - 0.0945));
    expectClose(s.getI_omega(), 1e6 * 15 * 307.5 * 307.5 / 12);
    EXPECT_TRUE(s.is_flanged_profile());
  }
}

// Angle 200 high overall, web 10, flange 90 overall by 12.
TEST(SM_Tech_Scantling, AngleProperties)
{
  const S s = angle(200, 10, 90, 12);
  // Web below the flange, and the whole flange (web thickness included).
  const Section r{{0, 94, 10, 188}, {40, 194, 90, 12}};
  expectClose(s.getArea(), 2960);
  expectClose(s.getArea(), r.A);
  expectClose(s.getCG().Y(), r.y);
  expectClose(s.getCG().Z(), r.z);
  expectClose(s.getJ_a(), r.Ja);
  expectClose(s.getJ_b(), r.Jb);
  expectClose(s.getJ_ab(), r.Jab);
  EXPECT_EQ(s.getTotHeight(), 200.0);
  EXPECT_EQ(s.getShearArea(), 1880.0);
  expectClose(s.getI_P(), 10.0 * 188 * 188 * 188 / 3 + 1080 * 194 * 194);
  expectClose(s.getI_T(), (188.0 * 1000 / 3) * (1 - 0.63 * 10 / 188) + (90.0 * 1728 / 3) * (1 - 0.63 * 12 / 90));
  expectClose(s.getI_omega(), (1080.0 * 8100 * 194 * 194 / 12) * (2.6 * 1880 + 1080) / 2960);
}

TEST(SM_Tech_Scantling, ProfileWithAttachedPlate)
{
  struct Case
  {
    const char* name;
    S profile;
    Section withPlate; // plate 600 x 12 below the heel
    double height;
  } cases[] = {
      {"flat", flat(200, 10), Section{{0, 100, 10, 200}, {0, -6, 600, 12}}, 200},
      {"T", tbar(300, 10, 100, 15), Section{{0, 150, 10, 300}, {0, 307.5, 100, 15}, {0, -6, 600, 12}}, 315},
      {"angle", angle(200, 10, 90, 12), Section{{0, 94, 10, 188}, {40, 194, 90, 12}, {0, -6, 600, 12}}, 200},
  };
  for (const Case& c : cases) {
    expectClose(c.profile.getInertiaMax(600, 12), c.withPlate.Ja, c.name);
    const auto [wFlange, wPlate] = c.profile.getModuliFlangePlate(600, 12);
    const double e = c.withPlate.z + 12; // neutral axis above the plate's outer face
    expectClose(wPlate, c.withPlate.Ja / e, c.name);
    expectClose(wFlange, c.withPlate.Ja / (12 + c.height - e), c.name);
  }
}

TEST(SM_Tech_Scantling, AttachedPlateRefusals)
{
  const S none = ofType(SM_Tech::scant_None);
  EXPECT_EQ(refusal([&] { none.getModuliFlangePlate(0, 10); }),
            "Area of stiffener with plate found <= 0. in SM_Tech_Scantling::getModuliFlangePlate");
  EXPECT_EQ(refusal([&] { none.getInertiaMax(0, 10); }), "Area of stiffener with plate found == 0. in SM_Tech_Scantling::getInertiaMax");
  EXPECT_EQ(refusal([&] { none.getModuliFlangePlate(-100, -1); }),
            "Ycg of stiffener with plate found <= 0. in SM_Tech_Scantling::getModuliFlangePlate");
  EXPECT_EQ(refusal([&] { flat(-100, 10).getModuliFlangePlate(200, 10); }),
            "H_tot-Ycg of stiffener with plate found <= 0. in SM_Tech_Scantling::getModuliFlangePlate");
  EXPECT_EQ(refusal([&] { flat(100, -1).getModuliFlangePlate(200, 10); }),
            "Negative modulus found in SM_Tech_Scantling::getModuliFlangePlate");
}

TEST(SM_Tech_Scantling, NoProfileIsZeroEverywhere)
{
  for (int type : {SM_Tech::scant_None, SM_Tech::scant_NoProfile}) {
    const S s = ofType(type);
    for (double v : {s.getArea(), s.getCG().Y(), s.getCG().Z(), s.getJ_a(), s.getJ_b(), s.getJ_ab(), s.getTotHeight(), s.getShearArea(),
                     s.getI_P(), s.getI_T(), s.getI_omega()})
      EXPECT_EQ(v, 0.0) << type;
    EXPECT_FALSE(s.is_flanged_profile());
    EXPECT_EQ(s.getModuli_A_B(0), std::make_pair(0.0, 0.0));
  }
}

TEST(SM_Tech_Scantling, DinBulbFromTableAndEquivalentAngle)
{
  const S s = bulb(SM_Tech::bulb_DIN, 200, 10);
  EXPECT_DOUBLE_EQ(s.getArea(), 2560);
  EXPECT_EQ(s.getCG().Y(), 0.0);
  EXPECT_DOUBLE_EQ(s.getCG().Z(), 119);
  EXPECT_DOUBLE_EQ(s.getJ_a(), 1.02e7);
  EXPECT_EQ(s.getJ_b(), 0.0);
  EXPECT_EQ(s.getJ_ab(), 0.0);
  EXPECT_EQ(s.getTotHeight(), 200.0);
  EXPECT_EQ(s.getShearArea(), 2000.0);
  EXPECT_TRUE(s.is_flanged_profile());

  // Equivalent angle of a 200 x 10 bulb: flange 200/9.2 - 2 thick, as high
  // overall as the bulb, 200/6.7 + 10 - 2 + 10 broad (no widening above 120).
  const double tf = 200 / 9.2 - 2, bf = 200 / 6.7 + 18;
  const S L = angle(200, 10, bf, tf);
  expectClose(s.getI_P(), L.getI_P());
  expectClose(s.getI_T(), L.getI_T());
  expectClose(s.getI_omega(), L.getI_omega());
  EXPECT_DOUBLE_EQ(s.get_b_Fat_Calc(0), 5.0);
  expectClose(s.get_a_Fat_Calc(0), bf - 5);
  expectClose(s.getModuli_A_B(0).first, L.getModuli_A_B(0).first);
}

TEST(SM_Tech_Scantling, BulbOutsideItsTableIsItsEquivalentAngle)
{
  const double tf = 200 / 9.2 - 2, bf = 200 / 6.7 + 10.5 - 2 + 10.5;
  const S L = angle(200, 10.5, bf, tf);
  for (auto std : {SM_Tech::bulb_DIN, SM_Tech::bulb_None, SM_Tech::bulb_Other}) {
    const S s = bulb(std, 200, 10.5);
    expectClose(s.getArea(), L.getArea());
    expectClose(s.getCG().Y(), L.getCG().Y());
    expectClose(s.getCG().Z(), L.getCG().Z());
    expectClose(s.getJ_a(), L.getJ_a());
    expectClose(s.getI_T(), L.getI_T());
  }
  // Only standards without a table take J_b and J_ab from the angle.
  expectClose(bulb(SM_Tech::bulb_None, 200, 10.5).getJ_b(), L.getJ_b());
  expectClose(bulb(SM_Tech::bulb_Other, 200, 10.5).getJ_ab(), L.getJ_ab());
  EXPECT_EQ(bulb(SM_Tech::bulb_DIN, 200, 10.5).getJ_b(), 0.0);
  // A table size of a standard without a table is still an angle.
  expectClose(bulb(SM_Tech::bulb_None, 200, 10).getArea(), angle(200, 10, 200 / 6.7 + 18, tf).getArea());
}

TEST(SM_Tech_Scantling, EquivalentAngleWidensLowBulbs)
{
  // Up to 120 mm the flange breadth grows by 1.1 + (120 - hw)^2 / 3000.
  struct Case
  {
    double hw, alpha;
  } cases[] = {{120, 1.1}, {120.001, 1.0}, {100, 1.1 + 400.0 / 3000}, {300, 1.0}};
  for (const Case& c : cases) {
    const double tf = c.hw / 9.2 - 2;
    const double bf = c.alpha * (c.hw / 6.7 + 8 - 2) + 8;
    expectClose(bulb(SM_Tech::bulb_None, c.hw, 8).getArea(), c.hw * 8 + (bf - 8) * tf, std::to_string(c.hw));
  }
}

TEST(SM_Tech_Scantling, TablesOfEveryStandard)
{
  struct Case
  {
    SM_Tech::bulbStandard_e std;
    double hw, tw, area, hcg, inertia;
  } cases[] = {
      {SM_Tech::bulb_DIN, 60, 4, 358, 38.2, 12.2e4},    {SM_Tech::bulb_DIN, 430, 21, 12000, 261, 21950e4},
      {SM_Tech::bulb_AFNOR, 80, 5, 571, 50.2, 35.5e4},  {SM_Tech::bulb_AFNOR, 430, 17, 10700, 274, 19490e4},
      {SM_Tech::bulb_BS, 140, 6.5, 1170, 83.7, 228e4},  {SM_Tech::bulb_BS, 220, 9, 2680, 136, 1296e4},
      {SM_Tech::bulb_BS, 430, 20, 11500, 263, 21180e4}, {SM_Tech::bulb_JIS, 180, 9.5, 2106, 105.1, 671e4},
      {SM_Tech::bulb_JIS, 250, 12, 3813, 149, 2360e4},
  };
  for (const Case& c : cases) {
    const S s = bulb(c.std, c.hw, c.tw);
    const std::string what = std::to_string(c.std) + " " + std::to_string(c.hw);
    expectClose(s.getArea(), c.area, what);
    expectClose(s.getHcg(), c.hcg, what);
    expectClose(s.getJ_a(), c.inertia, what);
  }
  // A JIS size is not a DIN one.
  EXPECT_NE(bulb(SM_Tech::bulb_DIN, 180, 9.5).getArea(), 2106.0);
}

// Sizes each series may list; a row of any other size would never be found.
const std::map<SM_Tech::bulbStandard_e, std::map<double, std::vector<double>>> seriesSizes = {
    {SM_Tech::bulb_DIN,
     {{60, {4, 5, 6}},
      {80, {5, 6, 7}},
      {100, {6, 7, 8}},
      {120, {6, 7, 8}},
      {140, {7, 8, 9}},
      {160, {7, 8, 9}},
      {180, {8, 9, 10, 11}},
      {200, {9, 10, 11, 12}},
      {220, {10, 11, 12}},
      {240, {10, 11, 12}},
      {260, {11, 12, 13}},
      {280, {11, 12, 13}},
      {300, {11, 12, 13, 14}},
      {320, {12, 13, 14, 15}},
      {340, {12, 13, 14, 15}},
      {370, {13, 14, 15, 16}},
      {400, {14, 15, 16, 17}},
      {430, {15, 17, 19, 21}}}},
    {SM_Tech::bulb_AFNOR,
     {{80, {5, 7}},
      {100, {6, 7}},
      {120, {6, 8}},
      {140, {7, 8}},
      {160, {7, 8, 9}},
      {180, {8, 10}},
      {200, {9, 11, 12}},
      {220, {9, 11, 12}},
      {240, {10, 12}},
      {260, {10, 12}},
      {280, {11, 12}},
      {300, {11, 12, 13}},
      {320, {12, 13}},
      {340, {12, 13}},
      {370, {13, 15}},
      {400, {14, 16}},
      {430, {15, 17}}}},
    {SM_Tech::bulb_BS,
     {{120, {6, 7, 8}},
      {140, {6.5, 7, 8, 10}},
      {160, {7, 8, 9, 11.5}},
      {180, {8, 9, 10, 11.5}},
      {200, {8.5, 9, 10, 11, 12}},
      {220, {9, 10, 11, 12}},
      {240, {9.5, 10, 11, 12}},
      {260, {10, 11, 12}},
      {280, {10.5, 11, 12, 13}},
      {300, {11, 12, 13}},
      {320, {11.5, 12, 13, 14}},
      {340, {12, 13, 14, 15}},
      {370, {12.5, 13, 14, 15, 16}},
      {400, {13, 14, 15, 16}},
      {430, {14, 15, 17, 20}}}},
    {SM_Tech::bulb_JIS, {{180, {9.5}}, {200, {10}}, {230, {11}}, {250, {12}}}},
};

TEST(SM_Tech_BulbTables, RowsAreSortedSizesOfTheirSeries)
{
  for (const auto& [std, sizes] : seriesSizes) {
    const SM_Tech_BulbData* row = SM_Tech_BulbTables::table(std);
    ASSERT_NE(row, nullptr);
    int n = 0;
    double lastHw = 0, lastTw = 0;
    for (; row->hw != 0.0; ++row, ++n) {
      ASSERT_LT(n, 100) << "unterminated table " << std;
      const auto size = sizes.find(row->hw);
      ASSERT_NE(size, sizes.end()) << std << ": " << row->hw;
      EXPECT_NE(std::find(size->second.begin(), size->second.end(), row->tw), size->second.end())
          << std << ": " << row->hw << " x " << row->tw;
      EXPECT_TRUE(row->hw > lastHw || (row->hw == lastHw && row->tw > lastTw)) << std << ": " << row->hw;
      EXPECT_GT(row->area, 0);
      EXPECT_GT(row->hcg, 0);
      EXPECT_LT(row->hcg * 10, row->hw);
      EXPECT_GT(row->inertia, 0);
      lastHw = row->hw;
      lastTw = row->tw;
    }
    EXPECT_GT(n, 0);
  }
  EXPECT_EQ(SM_Tech_BulbTables::table(SM_Tech::bulb_None), nullptr);
  EXPECT_EQ(SM_Tech_BulbTables::table(SM_Tech::bulb_Other), nullptr);
  EXPECT_EQ(SM_Tech_BulbTables::table(SM_Tech::bulbStandard_e(6)), nullptr);
}

TEST(SM_Tech_BulbTables, JisTableIsComplete)
{
  const double expected[][5] = {
      {180, 9.5, 21.06, 10.51, 671}, {200, 10, 25.23, 11.84, 997}, {230, 11, 31.98, 13.64, 1680}, {250, 12, 38.13, 14.9, 2360}};
  const SM_Tech_BulbData* row = SM_Tech_BulbTables::JIS;
  for (const auto& e : expected) {
    EXPECT_EQ(row->hw, e[0]);
    EXPECT_EQ(row->tw, e[1]);
    EXPECT_EQ(row->area, e[2]);
    EXPECT_EQ(row->hcg, e[3]);
    EXPECT_EQ(row->inertia, e[4]);
    ++row;
  }
  EXPECT_EQ(row->hw, 0.0);
}

TEST(SM_Tech_Scantling, UnrecognizedTypesAreRefusedByEveryProperty)
{
  const std::vector<std::pair<std::string, std::function<void(const S&)>>> getters = {
      {"SM_Tech_Scantling::_getArea", [](const S& s) { s.getArea(); }},
      {"SM_Tech_Scantling::_getCG", [](const S& s) { s.getCG(); }},
      {"SM_Tech_Scantling::_getCG", [](const S& s) { s.getHcg(); }},
      {"SM_Tech_Scantling::_getJ_a", [](const S& s) { s.getJ_a(); }},
      {"SM_Tech_Scantling::_getJ_b", [](const S& s) { s.getJ_b(); }},
      {"SM_Tech_Scantling::_getJ_ab", [](const S& s) { s.getJ_ab(); }},
      {"SM_Tech_Scantling::_getTotHeight", [](const S& s) { s.getTotHeight(); }},
      {"SM_Tech_Scantling::_getShearArea", [](const S& s) { s.getShearArea(); }},
      {"SM_Tech_Scantling::_getI_P()", [](const S& s) { s.getI_P(); }},
      {"SM_Tech_Scantling::_getI_T()", [](const S& s) { s.getI_T(); }},
      {"SM_Tech_Scantling::_getI_omega()", [](const S& s) { s.getI_omega(); }},
      {"SM_Tech_Scantling::get_b_Fat_Calc", [](const S& s) { s.get_b_Fat_Calc(0); }},
      {"SM_Tech_Scantling::getModuli_A_B", [](const S& s) { s.getModuli_A_B(0); }},
  };
  for (int type : {7, 19, 20, 21, -1})
    for (const auto& [name, get] : getters)
      EXPECT_EQ(refusal([&] { get(ofType(type)); }), "Unrecognized type in " + name) << type;

  // A bulb of an unknown standard is refused wherever the standard is read.
  const S odd = bulb(SM_Tech::bulbStandard_e(6), 200, 10);
  for (const auto& [name, get] : getters) {
    const bool readsStandard = name.find("Height") == std::string::npos && name.find("Shear") == std::string::npos &&
                               name.find("Fat") == std::string::npos && name.find("A_B") == std::string::npos;
    if (readsStandard) {
      EXPECT_EQ(refusal([&] { get(odd); }), "Unrecognized type in " + name);
    }
  }
  EXPECT_EQ(odd.getTotHeight(), 200.0);
  EXPECT_EQ(odd.getShearArea(), 2000.0);

  EXPECT_EQ(refusal([] { ofType(7).is_flanged_profile(); }), "Unrecognized type in SM_Tech_Scantling::is_flanged_profile");
  EXPECT_EQ(refusal([] { ofType(7).is_not_flanged_profile(); }), "Unrecognized type in SM_Tech_Scantling::is_flanged_profile");
  EXPECT_TRUE(ofType(SM_Tech::scant_Flanged).is_flanged_profile());
  EXPECT_FALSE(ofType(SM_Tech::scant_Flanged).is_not_flanged_profile());
}

TEST(SM_Tech_Scantling, DegenerateProfilesRefuseInsteadOfDividingByZero)
{
  EXPECT_EQ(refusal([] { tbar(0, 0, 0, 0).getCG(); }), "Area of profile found == 0. in SM_Tech_Scantling::_getCG");
  EXPECT_EQ(refusal([] { tbar(300, 10, 0, 0).getI_T(); }), "Zero length found in SM_Tech_Scantling::_getI_T()");
  EXPECT_EQ(refusal([] { flat(0, 10).getI_T(); }), "Zero length found in SM_Tech_Scantling::_getI_T()");
  EXPECT_EQ(refusal([] { angle(10, 5, 0, 10).getI_omega(); }), "Area of profile found == 0. in SM_Tech_Scantling::_getI_omega()");
  // A flange-less T-bar keeps its other properties.
  EXPECT_EQ(tbar(300, 10, 0, 0).getArea(), 3000.0);
}

TEST(SM_Tech_Scantling, CopiesAndAssignmentsRecomputeTheirProperties)
{
  S s = flat(200, 10);
  EXPECT_EQ(s.getArea(), 2000.0);
  EXPECT_EQ(s.getHcg(), 100.0);
  s = tbar(300, 10, 100, 15);
  EXPECT_EQ(s.getArea(), 4500.0);
  EXPECT_DOUBLE_EQ(s.getHcg(), 202.5);
  const S copy(s);
  EXPECT_EQ(copy.type(), SM_Tech::scant_T);
  EXPECT_EQ(copy.hFlange(), 100.0);
  EXPECT_EQ(copy.getTotHeight(), 315.0);
  s = s; // self-assignment keeps everything
  EXPECT_EQ(s.getArea(), 4500.0);
  EXPECT_FALSE(s.isNet());

  const S def;
  EXPECT_EQ(def.type(), SM_Tech::scant_None);
  EXPECT_EQ(def.bulbStandard(), SM_Tech::bulb_None);
  EXPECT_EQ(def.getArea(), 0.0);
}

TEST(SM_Tech_Scantling, NetProfiles)
{
  struct Case
  {
    const char* name;
    S gross;
    double hw, tw, bf, tf; // net, deductions 2 (profile) and 3 (plate)
  } cases[] = {
      // A flat bar loses half its deduction at the top and gains half the
      // plate's at the heel; a T-bar grows by half of both.
      {"flat", flat(200, 10), 200.5, 8, 0, 0},
      {"bulb", bulb(SM_Tech::bulb_DIN, 200, 10), 200.5, 8, 0, 0},
      {"angle", angle(200, 10, 90, 12), 200.5, 8, 88, 10},
      {"T", tbar(300, 10, 100, 15), 302.5, 8, 98, 13},
      {"T variant", ofType(SM_Tech::scant_TVariant, 300, 10, 100, 15), 302.5, 8, 98, 13},
      {"none", ofType(SM_Tech::scant_None), 0, 0, 0, 0},
      {"no profile", ofType(SM_Tech::scant_NoProfile), 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    c.gross.getArea(); // a filled cache must not travel to the net profile
    const S net = S::scantling_Net_Local(c.gross, 2, 3);
    EXPECT_TRUE(net.isNet()) << c.name;
    EXPECT_FALSE(c.gross.isNet()) << c.name;
    EXPECT_EQ(net.type(), c.gross.type()) << c.name;
    EXPECT_EQ(net.bulbStandard(), c.gross.bulbStandard()) << c.name;
    EXPECT_DOUBLE_EQ(net.hWeb(), c.hw) << c.name;
    EXPECT_DOUBLE_EQ(net.tWeb(), c.tw) << c.name;
    EXPECT_DOUBLE_EQ(net.hFlange(), c.bf) << c.name;
    EXPECT_DOUBLE_EQ(net.tFlange(), c.tf) << c.name;
    // The hull-girder profile deducts half of each.
    const S hg = S::scantling_Net_HG(c.gross, 4, 6);
    EXPECT_DOUBLE_EQ(hg.hWeb(), c.hw) << c.name;
    EXPECT_DOUBLE_EQ(hg.tWeb(), c.tw) << c.name;
  }
  EXPECT_DOUBLE_EQ(S::scantling_Net_Local(tbar(300, 10, 100, 15), 2, 3).getArea(), 302.5 * 8 + 98 * 13);
  // The net bulb is off its table size and becomes its equivalent angle.
  EXPECT_NE(S::scantling_Net_Local(bulb(SM_Tech::bulb_DIN, 200, 10), 2, 3).getArea(), 2560.0);
}

TEST(SM_Tech_Scantling, NetProfileRefusals)
{
  EXPECT_EQ(refusal([] { S::scantling_Net_Local(ofType(SM_Tech::scant_Flanged), 1, 1); }),
            "Wrong Type of scantling in scantling_Net_Local");
  for (int type : {7, 21, -1})
    EXPECT_EQ(refusal([&] { S::scantling_Net_HG(ofType(type), 1, 1); }), "Type of scantling found not initialized in scantling_Net_Local");
  EXPECT_EQ(refusal([] { S::scantling_Net_Local(flat(200, 1), 2, 0); }), "Negative web thickness found in scantling_Net_Local");
  EXPECT_EQ(refusal([] { S::scantling_Net_Local(tbar(200, 10, 100, 1), 2, 0); }), "Negative flange thickness found in scantling_Net_Local");
  // Exactly zero passes here, but the web ratio then refuses it.
  EXPECT_EQ(S::scantling_Net_Local(flat(200, 2), 2, 0).tWeb(), 0.0);
  EXPECT_EQ(refusal([] { S::ratio_web_depth_thick(flat(200, 2), 2, 0); }), "t_web is found <= 0.0 in ratio_web_depth_thick");
}

TEST(SM_Tech_Scantling, SlendernessRatios)
{
  EXPECT_DOUBLE_EQ(S::ratio_web_depth_thick(flat(200, 10), 0, 0), 20);
  EXPECT_DOUBLE_EQ(S::ratio_web_depth_thick(flat(200, 10), 2, 0), 199.0 / 8);
  EXPECT_DOUBLE_EQ(S::ratio_web_depth_thick(angle(200, 10, 90, 12), 2, 3), (200.5 - 10) / 8);
  EXPECT_DOUBLE_EQ(S::ratio_web_depth_thick(tbar(300, 10, 100, 15), 2, 3), 302.5 / 8);
  EXPECT_DOUBLE_EQ(S::ratio_web_depth_thick(bulb(SM_Tech::bulb_BS, 220, 9), 0, 0), 220.0 / 9);

  EXPECT_EQ(S::ratio_flange_breadth_thick(flat(200, 10), 2), 0.0);
  EXPECT_EQ(S::ratio_flange_breadth_thick(bulb(SM_Tech::bulb_BS, 220, 9), 2), 0.0);
  EXPECT_DOUBLE_EQ(S::ratio_flange_breadth_thick(angle(200, 10, 90, 12), 2), (88.0 - 8) / 10);
  EXPECT_DOUBLE_EQ(S::ratio_flange_breadth_thick(tbar(300, 10, 100, 15), 2), 98.0 / 13);
  EXPECT_EQ(refusal([] { S::ratio_flange_breadth_thick(angle(200, 10, 90, 2), 2); }),
            "t_flange is found <= 0.0 in ratio_flange_breadth_thick");
}

TEST(SM_Tech_Scantling, SlendernessChecks)
{
  SM_Tech_Material mild, hts;
  mild.myR_eH = 235; // k = 1
  hts.myR_eH = 315;  // k = 0.78
  struct Case
  {
    const char* name;
    S s;
    bool webMild, webHts, flangeMild, flangeHts;
  } cases[] = {
      {"flat at the limit", flat(200, 10), false, true, false, false},
      {"flat beyond", flat(201, 10), true, true, false, false},
      {"bulb", bulb(SM_Tech::bulb_DIN, 430, 21), false, false, false, false},
      // web (hw - tf)/tw = 55 exactly; flange outstand 165/10 = 16.5 exactly.
      {"angle at the limits", angle(560, 10, 175, 10), false, true, false, true},
      {"angle beyond", angle(561, 10, 176, 10), true, true, true, true},
      // web 650/10 = 65 exactly; flange 330/10 = 33 exactly.
      {"T at the limits", tbar(650, 10, 330, 10), false, true, false, true},
      {"T beyond", tbar(651, 10, 331, 10), true, true, true, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(S::is_web_buckled(c.s, 0, 0, &mild), c.webMild) << c.name;
    EXPECT_EQ(S::is_web_buckled(c.s, 0, 0, &hts), c.webHts) << c.name;
    EXPECT_EQ(S::is_flange_buckled(c.s, 0, &mild), c.flangeMild) << c.name;
    EXPECT_EQ(S::is_flange_buckled(c.s, 0, &hts), c.flangeHts) << c.name;
  }
  // Corrosion makes a web slender.
  EXPECT_TRUE(S::is_web_buckled(flat(190, 10), 1, 0, &mild));
}

TEST(SM_Tech_Scantling, SlendernessRefusals)
{
  SM_Tech_Material mild;
  mild.myR_eH = 235;
  const std::vector<std::pair<std::string, std::function<void(const S&)>>> checks = {
      {"ratio_web_depth_thick", [](const S& s) { S::ratio_web_depth_thick(s, 0, 0); }},
      {"ratio_flange_breadth_thick", [](const S& s) { S::ratio_flange_breadth_thick(s, 0); }},
      {"is_web_buckled", [&](const S& s) { S::is_web_buckled(s, 0, 0, &mild); }},
      {"is_flange_buckled", [&](const S& s) { S::is_flange_buckled(s, 0, &mild); }},
  };
  for (const auto& [name, check] : checks) {
    for (int type : {SM_Tech::scant_None, SM_Tech::scant_NoProfile, SM_Tech::scant_TVariant, SM_Tech::scant_Flanged})
      EXPECT_EQ(refusal([&] { check(ofType(type)); }), "Wrong Type of scantling in " + name) << type;
    for (int type : {7, 19, 21, -1})
      EXPECT_EQ(refusal([&] { check(ofType(type)); }), "Type of scantling found not initialized in " + name) << type;
  }
  // The material is checked before anything else, a flat bar included.
  EXPECT_EQ(refusal([] { S::is_web_buckled(ofType(7), 0, 0, nullptr); }), "Material pointer not initialized in is_web_buckled");
  EXPECT_EQ(refusal([] { S::is_flange_buckled(flat(200, 10), 0, nullptr); }), "Material pointer not initialized in is_flange_buckled");
  // A yield stress so high that k turns negative has no square root.
  SM_Tech_Material odd;
  odd.myR_eH = 2000;
  EXPECT_EQ(refusal([&] { S::is_web_buckled(flat(200, 10), 0, 0, &odd); }), "Negative material factor found in is_web_buckled");
  EXPECT_EQ(refusal([&] { S::is_flange_buckled(tbar(200, 10, 100, 10), 0, &odd); }), "Negative material factor found in is_flange_buckled");
}

TEST(SM_Tech_Scantling, FatigueFlangeQuantities)
{
  // A symmetric T-bar (b = 0) has b = a = half its flange, and its two
  // moduli are those of its own vertical-axis inertia.
  const S t = tbar(300, 10, 100, 15);
  EXPECT_EQ(t.get_b_Fat_Calc(0), 50.0);
  EXPECT_EQ(t.get_a_Fat_Calc(0), 50.0);
  EXPECT_EQ(t.get_b_Fat_Calc(20), 20.0);
  EXPECT_EQ(t.get_a_Fat_Calc(20), 80.0);
  const auto [wA, wB] = t.getModuli_A_B(0);
  expectClose(wA, t.getJ_b() / 50);
  expectClose(wB, t.getJ_b() / 50);
  // An offset T-flange: 20 on the short side, 80 on the long.
  const Section off{{0, 0, 10, 300}, {-10, 0, 20, 15}, {40, 0, 80, 15}};
  const auto [oA, oB] = t.getModuli_A_B(20);
  expectClose(oA, off.Jb / (80 - off.y));
  expectClose(oB, off.Jb / (20 + off.y));

  // An angle's short side is half its web.
  const S a = angle(200, 10, 90, 12);
  EXPECT_EQ(a.get_b_Fat_Calc(0), 5.0);
  EXPECT_EQ(a.get_a_Fat_Calc(0), 85.0);
  const auto [aA, aB] = a.getModuli_A_B(0);
  expectClose(aA, a.getJ_b() / (85 - a.getCG().Y()));
  expectClose(aB, a.getJ_b() / (5 + a.getCG().Y()));

  const S f = flat(200, 10);
  EXPECT_EQ(f.get_b_Fat_Calc(7), 7.0);
  expectClose(f.getModuli_A_B(0).first, 200.0 * 100 / 6);
  expectClose(f.getModuli_A_B(0).second, 200.0 * 100 / 6);
}

TEST(SM_Tech_Scantling, FatigueRefusals)
{
  EXPECT_EQ(refusal([] { angle(200, 10, 90, 12).get_a_Fat_Calc(50); }), "b > a found in Fatigue Calculation.");
  EXPECT_EQ(refusal([] { tbar(300, 10, 8, 15).get_a_Fat_Calc(0); }), "Invalid b found in Fatigue Calculation.");
  EXPECT_EQ(refusal([] { flat(200, 10).get_a_Fat_Calc(0); }), "Invalid b found in Fatigue Calculation.");
  EXPECT_EQ(refusal([] { tbar(300, 10, 0, 15).getModuli_A_B(0); }),
            "Inconsistent Scantling for fatigue calculation in SM_Tech_Scantling::getModuli_A_B");
  EXPECT_EQ(refusal([] { angle(200, 10, 5, 12).getModuli_A_B(0); }),
            "Inconsistent Scantling for fatigue calculation in SM_Tech_Scantling::getModuli_A_B");
  EXPECT_EQ(refusal([] { tbar(0, 10, 100, 0).getModuli_A_B(0); }),
            "Inconsistent Scantling for fatigue calculation in SM_Tech_Scantling::getModuli_A_B");
}
} // namespace

namespace {
// Runs with the zero-divide and invalid-operation traps on, as the rules
// application does: a division that slips past its guard ends the test run.
class FloatingPointTraps
{
public:
  FloatingPointTraps() { feenableexcept(FE_DIVBYZERO | FE_INVALID); }
  ~FloatingPointTraps() { fedisableexcept(FE_DIVBYZERO | FE_INVALID); }
};

TEST(SM_Tech_Scantling, DegenerateProfilesNeverTrap)
{
  std::vector<S> profiles;
  for (int type : {0, 1, 2, 3, 4, 5, 6})
    for (double hw : {0.0, 10.0})
      for (double bf : {0.0, 10.0})
        for (double tf : {0.0, 10.0})
          profiles.push_back(S(gross, SM_Tech::scantlingType_e(type), SM_Tech::bulb_None, hw, type == 2 ? 0.0 : 10.0 - hw, bf, tf));
  SM_Tech_Material mild;
  mild.myR_eH = 235;
  int refused = 0, computed = 0;
  const FloatingPointTraps traps;
  for (const S& s : profiles) {
    const std::vector<std::function<void()>> uses = {
      [&] { s.getArea(); },
      [&] { s.getCG(); },
      [&] { s.getJ_a(); },
      [&] { s.getJ_b(); },
      [&] { s.getJ_ab(); },
      [&] { s.getI_P(); },
      [&] { s.getI_T(); },
      [&] { s.getI_omega(); },
      [&] { s.getInertiaMax(0, 0); },
      [&] { s.getModuliFlangePlate(0, 0); },
      [&] { s.getModuliFlangePlate(100, 10); },
      [&] { s.get_a_Fat_Calc(0); },
      [&] { s.getModuli_A_B(0); },
      [&] { S::is_web_buckled(s, 0, 0, &mild); },
      [&] { S::is_flange_buckled(s, 0, &mild); },
    };
    for (const auto& use : uses) {
      try {
        use();
        ++computed;
      } catch (const TextException&) {
        ++refused;
      }
    }
  }
  EXPECT_GT(refused, 0);
  EXPECT_GT(computed, 0);
}
} // namespace
