// The stiffener profile geometry: the two sets SetProfile makes, the section
// with and without plating, and the same profiles computed by the section
// model of the rules application, which must agree.

#include "CGeoStiff.h"
#include "SM_Tech_BulbTables.h"
#include "SM_Tech_Scantling.h"
#include "SectionRecord.h"
#include "TrapScope.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {
// The values are placed by position, so their order must stay that of the fields of
// ProfileDimensions. Height and breadth are given once, thicknesses as a gross and net pair; flats
// and bulbs leave the flange at zero.
ProfileDimensions profileOf(std::int32_t type, float hw, float twGross, float twNet, float bf = 0.0f, float tfGross = 0.0f,
                            float tfNet = 0.0f)
{
  return {type, hw, twGross, twNet, bf, tfGross, tfNet};
}

// A table in the suite's form from the model's rows of one standard.
BulbTable tableOf(SM_Tech::bulbStandard_e standard)
{
  // Starts with one blank row so that a row's index equals its number, which leaves 0 free to mean
  // that no row was found.
  BulbTable table(1);
  std::int16_t n = 0;
  // The model's table ends at a row of zero height. The values are taken over in the model's units
  // and only narrowed to float.
  for (const SM_Tech_BulbData* row = SM_Tech_BulbTables::table(standard); row->hw != 0.0; ++row)
    table.push_back({++n, static_cast<float>(row->hw), static_cast<float>(row->tw), static_cast<float>(row->area),
                     static_cast<float>(row->hcg), static_cast<float>(row->inertia)});
  return table;
}

// The tolerance is relative above 1 and absolute below it: an expected 8000 may be off by 0.16, an
// expected 0.5 by 0.00002. This leaves room for results held as float.
void expectNear(double expected, double actual, const char* what)
{
  EXPECT_NEAR(expected, actual, 2e-5 * std::max(1.0, std::fabs(expected))) << what;
}
} // namespace

TEST(CGeoStiff, SetProfileGivesBothSetsAndCountsTheWebBelowTheFlange)
{
  const BulbTable none;
  struct Case
  {
    ProfileDimensions profile;
    // For types 3 and 20 the given height includes the flange, so the web is 300 - 16 = 284 gross
    // and 300 - 14.5 = 285.5 net. For types 1 and 4 the given height is the web's own.
    float webGross, webNet; // expected web heights
  } cases[] = {
      {profileOf(1, 200.0f, 10.0f, 8.5f), 200.0f, 200.0f},
      {profileOf(4, 400.0f, 12.0f, 10.0f, 150.0f, 16.0f, 14.0f), 400.0f, 400.0f},
      {profileOf(3, 300.0f, 11.0f, 9.5f, 90.0f, 16.0f, 14.5f), 284.0f, 285.5f},
      {profileOf(20, 300.0f, 11.0f, 9.5f, 90.0f, 16.0f, 14.5f), 284.0f, 285.5f},
  };
  for (const Case& c : cases) {
    StiffenerGeometry g;
    g.PlateThicknessGross = 15.0f;
    g.PlateThicknessNet = 13.0f;
    EXPECT_EQ(c.profile.ProfileType, CGeoStiff::SetProfile(c.profile, g, none));
    SCOPED_TRACE(c.profile.ProfileType);
    // Web heights can come from a subtraction and are compared within float tolerance; the
    // thicknesses and breadths below are plain copies and must be equal.
    EXPECT_FLOAT_EQ(c.webGross, g.WebHeightGross);
    EXPECT_FLOAT_EQ(c.webNet, g.WebHeightNet);
    EXPECT_EQ(c.profile.WebThicknessGross, g.WebThicknessGross);
    EXPECT_EQ(c.profile.WebThicknessNet, g.WebThicknessNet);
    EXPECT_EQ(c.profile.FlangeBreadth, g.FlangeBreadthGross);
    EXPECT_EQ(c.profile.FlangeBreadth, g.FlangeBreadthNet);
    EXPECT_EQ(c.profile.FlangeThicknessGross, g.FlangeThicknessGross);
    EXPECT_EQ(c.profile.FlangeThicknessNet, g.FlangeThicknessNet);
    EXPECT_EQ(0, g.BulbRowGross);
    EXPECT_EQ(0, g.BulbRowNet);
    // The plate is the caller's.
    EXPECT_EQ(15.0f, g.PlateThicknessGross);
    EXPECT_EQ(13.0f, g.PlateThicknessNet);
  }
}

TEST(CGeoStiff, ABulbBecomesItsEquivalentAngle)
{
  const BulbTable none;
  struct Case
  {
    float hw, tw;
    // Up to a height of 120 the factor is 1.1 + (120 - hw)^2 / 3000, above it 1. The cases at 120
    // and 121 stand on either side of the step.
    double c; // the breadth factor
  } cases[] = {{100.0f, 8.0f, 400.0 / 3000.0 + 1.1}, {120.0f, 7.0f, 1.1}, {121.0f, 7.0f, 1.0}, {200.0f, 10.0f, 1.0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hw);
    StiffenerGeometry g;
    CGeoStiff::SetProfile(profileOf(2, c.hw, c.tw, c.tw - 1.5f), g, none);
    // The flange thickness depends on the height alone, so the gross and net sets share it. The
    // web thickness enters only the breadth: 1.5 mm less web narrows the flange by 1.5 times the
    // factor.
    const double tf = c.hw / 9.2 - 2.0;
    expectNear((c.hw / 6.7 + c.tw - 2.0) * c.c, g.FlangeBreadthGross, "gross flange breadth");
    expectNear((c.hw / 6.7 + c.tw - 1.5 - 2.0) * c.c, g.FlangeBreadthNet, "net flange breadth");
    expectNear(tf, g.FlangeThicknessGross, "flange thickness");
    EXPECT_EQ(g.FlangeThicknessGross, g.FlangeThicknessNet);
    expectNear(c.hw - tf, g.WebHeightGross, "web height");
    EXPECT_EQ(0, g.BulbRowGross);
  }
  // 100 x 8: (14.925 + 8 - 2) * 1.2333 and about 8.87.
  StiffenerGeometry g;
  CGeoStiff::SetProfile(profileOf(2, 100.0f, 8.0f, 8.0f), g, none);
  EXPECT_NEAR(25.808, g.FlangeBreadthGross, 0.001);
  EXPECT_NEAR(8.8696, g.FlangeThicknessGross, 0.0001);
}

TEST(CGeoStiff, ABulbFindsItsTableRowsByHeightAndWebThickness)
{
  // Row 3 differs from row 2 in web thickness, so height alone cannot pick a row. Row 4 repeats
  // the size of row 2 with other values, to show which of two equal rows is taken.
  const BulbTable table = {{}, {1, 180.0f, 9.5f, 21.06f, 10.51f, 671.0f}, {2, 200.0f, 10.0f, 25.23f, 11.84f, 997.0f},
                           {3, 200.0f, 8.5f, 22.0f, 11.5f, 900.0f}, {4, 200.0f, 10.0f, 99.0f, 99.0f, 99.0f}};
  StiffenerGeometry g;
  CGeoStiff::SetProfile(profileOf(2, 200.0f, 10.0f, 8.5f), g, table);
  EXPECT_EQ(2, g.BulbRowGross); // the first of two equal rows
  EXPECT_EQ(3, g.BulbRowNet);

  CGeoStiff::SetProfile(profileOf(2, 200.0f, 10.0f, 9.0f), g, table);
  EXPECT_EQ(2, g.BulbRowGross);
  EXPECT_EQ(0, g.BulbRowNet); // the net set is the equivalent angle

  // The net size 200 x 8.5 is in row 3, yet its row stays 0 because the gross size has none.
  CGeoStiff::SetProfile(profileOf(2, 200.0f, 11.0f, 8.5f), g, table);
  EXPECT_EQ(0, g.BulbRowGross); // no gross row: the net one is not looked for
  EXPECT_EQ(0, g.BulbRowNet);

  // Height and web thickness must each lie within less than 0.001 of the row: 0.0009 off in both
  // is found, 0.001 off in the height is not.
  EXPECT_EQ(1, CGeoStiff::FindBulbRow(180.0009, 9.4991, table));
  EXPECT_EQ(0, CGeoStiff::FindBulbRow(180.001, 9.5, table));
  EXPECT_EQ(0, CGeoStiff::FindBulbRow(180.0, 9.5, BulbTable{}));
  // A table holding only the blank row 0 finds nothing, just like an empty one.
  EXPECT_EQ(0, CGeoStiff::FindBulbRow(180.0, 9.5, BulbTable(1)));
}

// The plated profile as the section model of the rules application computes
// it: inertia about the neutral axis, smaller modulus, area and neutral axis
// above the plate's inner face. Bulbs are compared where the table lists
// them; unlisted bulbs have another equivalent angle there.
TEST(CGeoStiff, NetPropertiesAgreeWithTheSectionModel)
{
  TrapScope traps;
  const BulbTable din = tableOf(SM_Tech::bulb_DIN);
  struct Case
  {
    // The model's type is passed on to profileOf as a number, so the two numberings of profile
    // types must agree.
    SM_Tech::scantlingType_e type;
    double hw, tw, bf, tf, plateWidth, plateThickness;
  } cases[] = {
      // A case without plate has no plate thickness: the section's own heights
      // are then measured from the profile's heel, as the model's are.
      {SM_Tech::scant_Flat, 250.0, 12.0, 0.0, 0.0, 800.0, 14.0},
      {SM_Tech::scant_Flat, 150.0, 10.0, 0.0, 0.0, 0.0, 0.0},
      {SM_Tech::scant_Angle, 300.0, 11.0, 90.0, 16.0, 780.0, 15.5},
      {SM_Tech::scant_Angle, 150.0, 9.0, 90.0, 9.0, 0.0, 0.0},
      {SM_Tech::scant_T, 450.0, 11.5, 150.0, 20.0, 850.0, 17.0},
      {SM_Tech::scant_T, 600.0, 13.0, 200.0, 25.0, 3200.0, 12.5},
      {SM_Tech::scant_Bulb, 200.0, 10.0, 0.0, 0.0, 700.0, 13.0},
      {SM_Tech::scant_Bulb, 430.0, 21.0, 0.0, 0.0, 880.0, 18.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.type << " " << c.hw << " x " << c.tw << " plate " << c.plateWidth);
    StiffenerGeometry g;
    const float tw = static_cast<float>(c.tw), tf = static_cast<float>(c.tf);
    // Gross and net thicknesses are the same here, and the gross set is the one computed below.
    CGeoStiff::SetProfile(profileOf(c.type, static_cast<float>(c.hw), tw, tw, static_cast<float>(c.bf), tf, tf), g, din);
    g.PlateThicknessGross = static_cast<float>(c.plateThickness);
    NetProperties p;
    ASSERT_TRUE(CGeoStiff::ComputeNetProperties(false, g, c.plateWidth, din, p));
    if (c.type == SM_Tech::scant_Bulb) {
      // Without a table row the bulb would be computed as its equivalent angle, which the model
      // does not share.
      ASSERT_NE(0, g.BulbRowGross);
    }

    const SM_Tech_Scantling model(false, c.type, SM_Tech::bulb_DIN, c.hw, c.tw, c.bf, c.tf);
    const double b = c.plateWidth, t = c.plateThickness;
    const double A = model.getArea() + b * t;
    // Height of the neutral axis above the outer face of the plate: the plate's centroid lies at t
    // / 2, the profile's at t plus its own height. For the 250 x 12 flat on 800 x 14 this is
    // (78400 + 3000 * 139) / 14200 = 34.89 mm.
    const double e = (b * t * t / 2.0 + model.getArea() * (t + model.getHcg())) / A;
    const double I = model.getInertiaMax(b, t);
    // The distances to the two outermost fibres are e down to the plate's outer face and the rest
    // up to the top of the profile; the larger distance gives the smaller modulus.
    const double smaller = std::min(I / e, I / (t + model.getTotHeight() - e));
    // The model works in mm and the kernel's results are in cm, hence a factor for each power of
    // the length: 1e-4 for cm4, 0.01 for cm2, 0.1 for cm and 1e-3 for cm3.
    expectNear(I * 1e-4, p.Inertia, "inertia, cm4");
    expectNear(A * 0.01, p.TotalArea, "total area, cm2");
    // Taking off t moves the origin from the outer to the inner face of the plate: 34.89 - 14
    // gives 2.089 cm for the first flat.
    expectNear((e - t) * 0.1, p.NeutralAxis, "neutral axis, cm");
    expectNear(smaller * 1e-3, p.Modulus, "modulus, cm3");
    // A bulb's web area is its table area.
    expectNear((c.type == SM_Tech::scant_Bulb ? model.getArea() : model.getShearArea()) * 0.01, p.WebArea, "web area, cm2");
  }
}

TEST(CGeoStiff, TheNetSetIsComputedFromTheNetScantlings)
{
  TrapScope traps;
  const BulbTable none;
  StiffenerGeometry g;
  CGeoStiff::SetProfile(profileOf(4, 400.0f, 12.0f, 10.0f, 150.0f, 16.0f, 14.0f), g, none);
  g.PlateThicknessGross = 15.0f;
  g.PlateThicknessNet = 13.0f;
  NetProperties net, gross, byHand;
  ASSERT_TRUE(CGeoStiff::ComputeNetProperties(true, g, 700.0, none, net));
  ASSERT_TRUE(CGeoStiff::ComputeNetProperties(false, g, 700.0, none, gross));
  // The net profile is the gross computation of the net dimensions.
  StiffenerGeometry netAsGross;
  // Puts the net thicknesses 10 and 14 in the gross places. Height and breadth stay, because a
  // type 4 web does not depend on the flange thickness.
  CGeoStiff::SetProfile(profileOf(4, 400.0f, 10.0f, 10.0f, 150.0f, 14.0f, 14.0f), netAsGross, none);
  netAsGross.PlateThicknessGross = 13.0f;
  ASSERT_TRUE(CGeoStiff::ComputeNetProperties(false, netAsGross, 700.0, none, byHand));
  // Equal without tolerance, since the same numbers must go through the same computation.
  EXPECT_EQ(byHand, net);
  EXPECT_LT(net.Modulus, gross.Modulus);
  // Plate, flange and web: 9100 + 2100 + 4000 mm2 make 152 cm2.
  EXPECT_NEAR((700.0 * 13.0 + 150.0 * 14.0 + 400.0 * 10.0) / 100.0, net.TotalArea, 0.001);
}

TEST(CGeoStiff, ProfileSectionPlacesTheFlangeByTheEccentricityKind)
{
  TrapScope traps;
  const BulbTable none;
  StiffenerGeometry g;
  CGeoStiff::SetProfile(profileOf(4, 300.0f, 10.0f, 10.0f, 100.0f, 12.0f, 12.0f), g, none);
  g.PlateThicknessGross = 10.0f;
  // The profile's area is flange plus web, 4200 mm2; the 600 mm plate has no part in the lateral
  // values.
  const double Af = 1200.0, Ap = 1200.0 + 3000.0;
  struct Case
  {
    int kind;
    // Kind 2 sets the flange flush with the web: (100 - 10) / 2 = 45. Kind 3 does the same while
    // the offset is not positive, otherwise it gives the distance between offset and half breadth:
    // 30 for both 20 and 80. Kind 4 uses the offset too, but a zero offset gives 0. The other
    // kinds tried are symmetric.
    double offset, e;
  } cases[] = {{2, 0.0, 45.0}, {3, 0.0, 45.0}, {3, -5.0, 45.0}, {3, 20.0, 30.0}, {3, 80.0, 30.0}, {4, 20.0, 30.0},
               {4, 0.0, 0.0},  {5, 20.0, 0.0},  {0, 20.0, 0.0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << c.kind << " offset " << c.offset);
    ProfileSectionValues v;
    ASSERT_TRUE(CGeoStiff::ComputeProfileSection(false, g, c.kind, 600.0, c.offset, none, v));
    // The result is the sideways shift of the whole profile's centroid, not of the flange: 1200 *
    // 45 / 4200 = 12.86 mm.
    expectNear(Af * c.e / Ap, v.FlangeEccentricity, "flange eccentricity");
    // Taken about the middle plane of the web: the web's own 25000, the flange moved by e, and the
    // flange's own 1000000. With e = 45 this makes 3455000 mm4.
    expectNear(300.0 * 1000.0 / 12.0 + Af * c.e * c.e + 12.0 * 1.0e6 / 12.0, v.LateralInertia, "lateral inertia");
  }
}

TEST(CGeoStiff, ProfileSectionWithAndWithoutPlate)
{
  TrapScope traps;
  const BulbTable none;
  StiffenerGeometry g;
  CGeoStiff::SetProfile(profileOf(1, 200.0f, 10.0f, 10.0f), g, none);
  g.PlateThicknessGross = 12.0f;

  ProfileSectionValues plated, bare;
  ASSERT_TRUE(CGeoStiff::ComputeProfileSection(false, g, 5, 500.0, -1.0, none, plated));
  EXPECT_FLOAT_EQ(212.0f, plated.TotalHeight);
  EXPECT_FLOAT_EQ(2000.0f + 6000.0f, plated.TotalArea);
  EXPECT_FLOAT_EQ(2000.0f, plated.ProfileArea);
  EXPECT_FLOAT_EQ(2000.0f, plated.WebArea);
  // About the outer face of the plate: the plate's own b t^3 / 3, the web's
  // about its centre and moved up by 112 mm.
  expectNear(500.0 * 1728.0 / 3.0 + 10.0 * 8.0e6 / 12.0 + 2000.0 * 112.0 * 112.0, plated.Inertia, "inertia at the face");
  // Measured from the outer face of the plate, unlike the net properties: (36000 + 224000) / 8000
  // = 32.5 mm.
  expectNear((6.0 * 6000.0 + 112.0 * 2000.0) / 8000.0, plated.NeutralAxis, "neutral axis");

  // Below 0.001 mm the plate is none: the height leaves its thickness out.
  ASSERT_TRUE(CGeoStiff::ComputeProfileSection(false, g, 5, 0.0009, -1.0, none, bare));
  EXPECT_FLOAT_EQ(200.0f, bare.TotalHeight);
  // An exact zero width behaves as the tiny one above, and the total area is then the profile's
  // alone.
  ASSERT_TRUE(CGeoStiff::ComputeProfileSection(false, g, 5, 0.0, -1.0, none, bare));
  EXPECT_FLOAT_EQ(200.0f, bare.TotalHeight);
  EXPECT_FLOAT_EQ(2000.0f, bare.TotalArea);
}

TEST(CGeoStiff, ABulbRowGivesTheTablesSection)
{
  TrapScope traps;
  // The row is in cm and the results in mm: 25.6 cm2 become 2560 mm2, 11.9 cm become 119 mm and
  // 1020 cm4 become 1020e4 mm4.
  const BulbTable table = {{}, {1, 200.0f, 10.0f, 25.6f, 11.9f, 1020.0f}};
  StiffenerGeometry g;
  CGeoStiff::SetProfile(profileOf(2, 200.0f, 10.0f, 10.0f), g, table);
  g.PlateThicknessGross = 10.0f;
  ProfileSectionValues v;
  ASSERT_TRUE(CGeoStiff::ComputeProfileSection(false, g, 5, 600.0, -1.0, table, v));
  // The table gives no separate web, so the whole bulb area counts as web area.
  EXPECT_FLOAT_EQ(2560.0f, v.WebArea);
  EXPECT_FLOAT_EQ(2560.0f, v.ProfileArea);
  EXPECT_FLOAT_EQ(2560.0f + 6000.0f, v.TotalArea);
  EXPECT_FLOAT_EQ(210.0f, v.TotalHeight);
  const double zb = 129.0; // 119 mm above the heel, on a 10 mm plate
  // The plate about its outer face, the bulb's area moved up by 129 mm, and the bulb's own
  // inertia: 200000 + 42600960 + 10200000 mm4.
  expectNear(600.0 * 1000.0 / 3.0 + zb * zb * 2560.0 + 1020.0e4, v.Inertia, "inertia at the face");
  expectNear((5.0 * 6000.0 + zb * 2560.0) / 8560.0, v.NeutralAxis, "neutral axis");
}

TEST(CGeoStiff, AProfileWithoutWebHasNoSectionAndLeavesTheResultsAsTheyWere)
{
  const BulbTable none;
  // Every field differs from zero and from its neighbours, so a cleared or overwritten field would
  // show.
  const NetProperties before{1.0f, 2.0f, 3.0f, 4.0f, 5.0f};
  const ProfileSectionValues valuesBefore{1.0f, 2.0f, 3.0f, 4.0f, 5.0f, 6.0f, 7.0f, 8.0f};
  // The web can be missing by thickness or by height; in the second profile the flange alone does
  // not make a section.
  for (const ProfileDimensions& profile : {profileOf(1, 200.0f, 0.0f, 0.0f), profileOf(4, 0.0f, 10.0f, 10.0f, 100.0f, 10.0f, 10.0f)}) {
    StiffenerGeometry g;
    CGeoStiff::SetProfile(profile, g, none);
    g.PlateThicknessGross = 10.0f;
    NetProperties p = before;
    // On false the results keep their old values, so a caller has to look at the return value
    // before using them.
    EXPECT_FALSE(CGeoStiff::ComputeNetProperties(false, g, 600.0, none, p));
    EXPECT_EQ(before, p);
    ProfileSectionValues v = valuesBefore;
    EXPECT_FALSE(CGeoStiff::ComputeProfileSection(false, g, 2, 600.0, 0.0, none, v));
    EXPECT_EQ(valuesBefore, v);
  }
}

TEST(CGeoStiff, StiffenerAreaByProfileType)
{
  TrapScope traps;
  const BulbTable table = {{}, {1, 200.0f, 10.0f, 25.6f, 11.9f, 1020.0f}};
  // H is the diagonal of height and web thickness in metres, and the result is in m2. For 200 x
  // 10, H is 0.20025 and the area about 0.002565, against 0.00256 in the table.
  const auto bulbFormula = [](double hw, double tw) {
    const double H = std::sqrt(hw * hw + tw * tw) / 1000.0;
    return 0.038 * H * H + H * tw / 1000.0 - 0.0255 * H * H * H - 0.00575 * H + 0.0003948;
  };
  struct Case
  {
    ProfileDimensions profile;
    bool net;
    // For type 3 the web runs the full height and the flange counts only beyond it: (90 - 11) * 16
    // + 300 * 11 = 4564 mm2 gross. For type 4 the full flange is added to the web. Type 20 has no
    // area here, though SetProfile treats it like type 3.
    double m2;
  } cases[] = {
      {profileOf(1, 200.0f, 10.0f, 8.0f), false, 0.002},
      {profileOf(1, 200.0f, 10.0f, 8.0f), true, 0.0016},
      {profileOf(3, 300.0f, 11.0f, 9.0f, 90.0f, 16.0f, 14.0f), false, (79.0 * 16.0 + 3300.0) / 1e6},
      {profileOf(3, 300.0f, 11.0f, 9.0f, 90.0f, 16.0f, 14.0f), true, (81.0 * 14.0 + 2700.0) / 1e6},
      {profileOf(4, 400.0f, 12.0f, 10.0f, 150.0f, 16.0f, 14.0f), false, (4800.0 + 2400.0) / 1e6},
      {profileOf(4, 400.0f, 12.0f, 10.0f, 150.0f, 16.0f, 14.0f), true, (4000.0 + 2100.0) / 1e6},
      {profileOf(2, 200.0f, 10.0f, 8.5f), false, 25.6 / 10000.0},     // the table's area
      {profileOf(2, 200.0f, 10.0f, 8.5f), true, bulbFormula(200.0, 8.5)}, // never the table
      {profileOf(2, 220.0f, 10.0f, 8.5f), false, bulbFormula(220.0, 10.0)},
      {profileOf(0, 200.0f, 10.0f, 8.0f), false, 0.0},
      {profileOf(5, 200.0f, 10.0f, 8.0f), false, 0.0},
      {profileOf(20, 200.0f, 10.0f, 8.0f, 50.0f, 10.0f, 10.0f), false, 0.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "type " << c.profile.ProfileType << (c.net ? " net" : " gross"));
    // The tolerance of 1e-9 m2 is a thousandth of a square millimetre.
    EXPECT_NEAR(c.m2, CGeoStiff::StiffenerArea(c.net, c.profile, table), 1e-9);
  }
  // The fitted formula comes near the tabled bulbs it stands in for.
  EXPECT_NEAR(25.6 / 10000.0, bulbFormula(200.0, 10.0), 0.0001);
}

TEST(CGeoStiff, CountPanelStiffenersAddsTheGroupsOfThePanel)
{
  SectionRecord section;
  // Panels and groups count from 1, so two panels leave index 3 as the first one beyond the end.
  SuiteList::resize(section.NPanels, section.Panels, 2);
  PanelRecord& first = section.Panels[1];
  SuiteList::resize(first.Nstigr, first.Groups, 3);
  first.Groups[1].Nstiff = 4;
  // An empty group between two filled ones must neither add to the sum nor end it: 4 + 0 + 7 = 11.
  first.Groups[2].Nstiff = 0;
  first.Groups[3].Nstiff = 7;
  EXPECT_EQ(11, CGeoStiff::CountPanelStiffeners(section, 1));
  EXPECT_EQ(0, CGeoStiff::CountPanelStiffeners(section, 2)); // no group
  EXPECT_EQ(0, CGeoStiff::CountPanelStiffeners(section, 3)); // no such panel
}
