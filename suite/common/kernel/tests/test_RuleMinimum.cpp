// The rule minimum thicknesses, the grab allowance and the required modulus
// of a transverse span. Yield stress 235 N/mm2 (k = 1) and a spacing of
// 0.8 m (4.5 s = 3.6 mm) keep the hand values plain.

#include "CRuleShared.h"
#include "KernelFixtures.h"
#include "RuleResultRecord.h"
#include "TextException.h"
#include "TrapScope.h"

#include <cmath>

namespace {
// Builds the inputs shared by the tests: a ship, a panel and a compartment whose defaults sit on
// the plain side of each rule, so that a case changes just the value it is about.
class RuleMinimum : public KernelTest
{
protected:
  static BsdRecord ship(float L, std::int16_t shipType)
  {
    BsdRecord bsd = exampleBulkCarrier();
    bsd.Sd[1] = L;
    bsd.Sd[4] = 20.0f; // freeboard deck
    bsd.SdN[1] = shipType;
    return bsd;
  }

  // The default heights of 5 to 6 m lie well below the freeboard deck at 20 m, and the breadths of
  // 3 to 4 m keep the panel off the centre line. Cases about those limits pass other heights or
  // overwrite the breadths.
  static EppRecord panel(std::int32_t type, float z1 = 5.0f, float z2 = 6.0f)
  {
    EppRecord epp;
    epp.YieldStress = 235.0f;
    epp.PanelType = type;
    epp.Spacing = 0.8f;
    epp.Y1 = 3.0f;
    epp.Y2 = 4.0f;
    epp.Z1 = z1;
    epp.Z2 = z2;
    return epp;
  }

  static CompartmentRecord compartment(std::int32_t type, std::int32_t destination)
  {
    CompartmentRecord c;
    c.Type = type;
    c.MainDest = destination;
    return c;
  }
};

// The cube root of the 200 m length, about 5.848, which several minimum formulas scale.
const double Q200 = std::cbrt(200.0);
} // namespace

// Goes through the panel types one by one, varying length, ship type, position, deck load and the
// compartment beside the panel. Expected values are written as a formula where the terms are worth
// seeing and as a plain number otherwise.
TEST_F(RuleMinimum, MinimumPlateThicknessByPanelType)
{
  TrapScope traps;
  const CompartmentRecord bulkHold = compartment(4, 4), oilTank = compartment(2, 2), other = compartment(1, 1);
  struct Case
  {
    const char* what;
    float L;
    std::int16_t shipType;
    EppRecord epp;
    // May be null, which stands for no known compartment. Where it is set it can change the
    // result: the inner bottom rises from 10.3 to 11.4 beside a bulk hold.
    const CompartmentRecord* side1;
    // Position along the ship in metres. The strength deck needs 11.6 between 0.3 L and 0.7 L and
    // 8.3 at both ends, with a straight line between. At 30 m, half way to 60, that gives (8.3 +
    // 11.6) / 2 = 9.95, and the same holds at 170 m going forward.
    double x;
    std::int32_t deckLoad;
    double minimum;
  } cases[] = {
      {"keel, long", 200.0f, 1, panel(1), nullptr, 100.0, 0, 15.4},
      {"keel, short", 80.0f, 1, panel(1), nullptr, 40.0, 0, 0.026 * 80.0 + 5.1 + 3.6},
      {"bottom", 200.0f, 1, panel(2), nullptr, 100.0, 0, 11.9},
      {"bilge below the freeboard deck", 200.0f, 1, panel(3), nullptr, 100.0, 0, 11.9},
      {"side of ship type 4", 200.0f, 4, panel(4), nullptr, 100.0, 0, 11.3},
      {"side from the freeboard deck up", 200.0f, 1, panel(4, 20.0f, 23.0f), nullptr, 100.0, 0, 8.3},
      {"sheer strake of ship type 19 above", 200.0f, 19, panel(5, 21.0f, 23.0f), nullptr, 100.0, 0, 8.3},
      {"strength deck amidships", 200.0f, 1, panel(6), nullptr, 100.0, 0, 11.6},
      {"strength deck at 0.3 L", 200.0f, 1, panel(6), nullptr, 60.0, 0, 11.6},
      {"strength deck at 0.7 L", 200.0f, 1, panel(8), nullptr, 140.0, 0, 11.6},
      {"strength deck at the aft end", 200.0f, 1, panel(6), nullptr, 0.0, 0, 8.3},
      {"strength deck half way aft", 200.0f, 1, panel(6), nullptr, 30.0, 0, 9.95},
      {"strength deck half way forward", 200.0f, 1, panel(6), nullptr, 170.0, 0, 9.95},
      {"strength deck at the fore end", 200.0f, 1, panel(6), nullptr, 200.0, 0, 8.3},
      {"strength deck of ship type 3", 200.0f, 3, panel(6), nullptr, 100.0, 0, 8.3},
      {"strength deck of ship type 4", 200.0f, 4, panel(6), nullptr, 100.0, 0, 5.1},
      {"strength deck of ship type 9", 200.0f, 9, panel(6), nullptr, 100.0, 0, 25.0},
      {"strength deck of ship type 19", 200.0f, 19, panel(8), nullptr, 10.0, 0, 7.0},
      {"cargo deck", 200.0f, 1, panel(7), nullptr, 100.0, 1, 6.4},
      {"cargo deck of a short ship", 80.0f, 1, panel(9), nullptr, 40.0, 1, 9.7 * 0.8},
      {"accommodation deck", 200.0f, 1, panel(9), nullptr, 100.0, 3, 5.1},
      {"wheel load", 200.0f, 19, panel(7), nullptr, 100.0, 5, 4.5},
      {"deck without deck load", 200.0f, 1, panel(7), nullptr, 100.0, 0, 0.0},
      {"deck of other load", 200.0f, 1, panel(9), nullptr, 100.0, 6, 0.0},
      {"inner bottom", 200.0f, 1, panel(10), &other, 100.0, 0, 10.3},
      {"inner bottom of a bulk hold", 200.0f, 1, panel(10), &bulkHold, 100.0, 0, 11.4},
      {"inner bottom of ship type 9 under oil", 200.0f, 9, panel(10), &oilTank, 100.0, 0, 10.3},
      {"inner side", 200.0f, 1, panel(12), nullptr, 100.0, 0, 6.6},
      {"inner side of ship type 9 with oil", 200.0f, 9, panel(12), &oilTank, 100.0, 0, Q200 + 3.6},
      {"side girder", 200.0f, 1, panel(13), nullptr, 100.0, 0, 5.5},
      {"double bottom girder off the centre line", 200.0f, 1, panel(11), nullptr, 10.0, 0, 1.6 * Q200},
      {"tank bulkhead", 200.0f, 1, panel(15), nullptr, 100.0, 0, 6.6},
      {"dry watertight bulkhead", 200.0f, 1, panel(-5), nullptr, 100.0, 0, 5.1},
      {"dry bulkhead of ship type 9", 200.0f, 9, panel(15), nullptr, 100.0, 0, 0.85 * Q200 + 3.6},
      {"wash bulkhead", 200.0f, 1, panel(16), nullptr, 100.0, 0, 6.6},
      {"wash bulkhead of ship type 9", 200.0f, 9, panel(16), nullptr, 100.0, 0, 0.013 * 200.0 + 0.8 + 3.6},
      {"keelson", 200.0f, 1, panel(14), nullptr, 100.0, 0, 0.0},
      {"undefined", 200.0f, 1, panel(0), nullptr, 100.0, 0, 0.0},
      {"vertical corrugation", 200.0f, 1, panel(23), nullptr, 100.0, 0, 0.0},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(c.minimum, CRuleShared::MinimumPlateThickness(c.epp, ship(c.L, c.shipType), c.side1, nullptr, c.x, c.deckLoad), 1e-4)
        << c.what;
  // Types without a minimum, such as the undefined 0, give 0 quietly and do not bring up a message
  // box.
  EXPECT_TRUE(myBoxes.messages.empty());
}

TEST_F(RuleMinimum, FlagsLoadsAndTheCentreLineChangeTheMinimum)
{
  TrapScope traps;
  const BsdRecord bsd = ship(200.0f, 1);
  EppRecord bottom = panel(2);
  // The flag raises the bottom plate from 11.9 to 12.8. On the strength deck below it adds 1.6,
  // from 11.6 to 13.2.
  bottom.StrakeFlag = SuiteTrue;
  EXPECT_NEAR(12.8, CRuleShared::MinimumPlateThickness(bottom, bsd, nullptr, nullptr, 100.0, 0), 1e-4);

  EppRecord deck = panel(6);
  deck.StrakeFlag = SuiteTrue;
  EXPECT_NEAR(0.04 * 200.0 + 1.6 + 3.6, CRuleShared::MinimumPlateThickness(deck, bsd, nullptr, nullptr, 100.0, 0), 1e-4);

  EppRecord girder = panel(11);
  // The ends lie half a millimetre either side of zero, so this checks that the centre line is
  // matched with a tolerance and not by equality. A girder found there needs 2.2 times the cube
  // root of the length amidships, against 1.6 off the centre line.
  girder.Y1 = 0.0005f;
  girder.Y2 = -0.0005f;
  EXPECT_NEAR(2.2 * Q200, CRuleShared::MinimumPlateThickness(girder, bsd, nullptr, nullptr, 100.0, 0), 1e-4);
  // At 150 m, or 0.75 L, the same girder is outside the midship range and the factor falls to 1.8.
  EXPECT_NEAR(1.8 * Q200, CRuleShared::MinimumPlateThickness(girder, bsd, nullptr, nullptr, 150.0, 0), 1e-4);

  // A watertight bulkhead with a liquid on one side starts from the tank value.
  EppRecord wet = panel(-5);
  // One wet side is enough. The same panel dry on both sides needs only 5.1, or 0.85 * 5.848 + 3.6
  // = 8.57 on ship type 9.
  wet.LoadType[2] = 1;
  EXPECT_NEAR(6.6, CRuleShared::MinimumPlateThickness(wet, bsd, nullptr, nullptr, 100.0, 0), 1e-4);
  EXPECT_NEAR(Q200 + 3.6, CRuleShared::MinimumPlateThickness(wet, ship(200.0f, 9), nullptr, nullptr, 100.0, 0), 1e-4);
}

TEST_F(RuleMinimum, MilitaryMinimumPlateThickness)
{
  const BsdRecord bsd = ship(60.0f, 19);
  // The first element names std::pair and so fixes the type for the bare braces after it. The
  // watertight bulkhead gets 0 and the wash bulkhead 4, while the other types listed, including
  // the undefined 0, share 5.
  for (const auto& [type, minimum] : {std::pair{-5, 0.0f}, {16, 4.0f}, {2, 5.0f}, {14, 5.0f}, {0, 5.0f}, {6, 5.0f}})
    EXPECT_EQ(minimum, CRuleShared::MilitaryMinimumPlateThickness(panel(type), bsd, nullptr, nullptr, 30.0, 1)) << type;
}

// Each row reaches another branch by length, ship type or mode. For 0.8 m spacing the spacing term
// is 3.6, so ship type 8 at 200 m needs 2.6 + 3.6 + 0.8 = 7.0, while at 230 m the first two terms
// are replaced by 3.0 and 4.5.
TEST_F(RuleMinimum, MinimumWebThickness)
{
  TrapScope traps;
  struct Case
  {
    float L;
    std::int16_t shipType;
    bool military;
    double minimum;
  } cases[] = {
      {200.0f, 1, false, 4.6},
      {200.0f, 8, false, 0.013 * 200.0 + 3.6 + 0.8},
      {230.0f, 8, false, 3.0 + 4.5 + 0.8},
      {200.0f, 6, false, 0.75 * Q200 + 3.6},
      {280.0f, 21, false, 1.5 + 7.0 + 0.8},
      {100.0f, 1, false, 0.4 + 3.6 + 0.8},  // long: times Ct, which is 1 above 40 m
      {100.0f, 1, true, 0.4 + 3.6 + 0.8},   // military: no Ct, and so no warning
      {60.0f, 1, false, 0.24 + 3.6 + 0.8},  // short: no Ct
  };
  for (const Case& c : cases) {
    // The mode is set for every row, so that the military row does not affect the one after it.
    setMilitary(c.military);
    EXPECT_NEAR(c.minimum, CRuleShared::MinimumWebThickness(panel(4), ship(c.L, c.shipType)), 1e-4) << c.L << " " << c.shipType;
  }
  // CoefficientCt warns and returns 0 in military mode. An empty list therefore shows that the
  // military row did not call it.
  EXPECT_TRUE(myBoxes.messages.empty());
}

// The allowance of 2 is given when the plating slopes, both its ends lie below the neutral axis at
// 8 m and one of its sides faces a bulk hold.
TEST_F(RuleMinimum, GrabAllowance)
{
  SectionRecord section;
  // The order of the two appends matters: the hold becomes compartment 1 and the other one
  // compartment 2, and the cases refer to them by these numbers. 0 stands for no compartment and 3
  // lies past the end of the list.
  SuiteList::append(section.NComp, section.Compartments) = compartment(4, 4);
  SuiteList::append(section.NComp, section.Compartments) = compartment(1, 1);
  struct Case
  {
    const char* what;
    std::int16_t side1, side2;
    float y1, z1, y2, z2;
    float allowance;
  } cases[] = {
      {"sloping plating of a bulk hold", 1, 2, 3.0f, 1.5f, 6.0f, 2.0f, 2.0f},
      {"the hold on the other side", 2, 1, 3.0f, 1.5f, 6.0f, 2.0f, 2.0f},
      {"vertical plating", 1, 2, 6.0f, 1.5f, 6.0f, 2.0f, 0.0f},
      {"an end at the neutral axis", 1, 2, 3.0f, 1.5f, 6.0f, 8.0f, 0.0f},
      {"no bulk hold", 2, 0, 3.0f, 1.5f, 6.0f, 2.0f, 0.0f},
      {"no such compartment", 3, 0, 3.0f, 1.5f, 6.0f, 2.0f, 0.0f},
  };
  for (const Case& c : cases) {
    EppRecord epp = panel(10, c.z1, c.z2);
    // Slot 0 is padding; the two sides are slots 1 and 2.
    epp.Compartment = {0, c.side1, c.side2};
    epp.Y1 = c.y1;
    epp.Y2 = c.y2;
    float allowance = 0.0f;
    CRuleShared::AddGrabAllowance(section, epp, 8.0, allowance);
    EXPECT_EQ(c.allowance, allowance) << c.what;
  }
  // Starts at 1 so that adding gives 3, where overwriting would give 2.
  float more = 1.0f; // added to what the allowance held
  EppRecord epp = panel(10, 1.0f, 2.0f);
  epp.Compartment = {0, 1, 0};
  CRuleShared::AddGrabAllowance(section, epp, 8.0, more);
  EXPECT_EQ(3.0f, more);
}

namespace {
// Fills two sets of factors, chosen so that each leaves its own trace in the results. Set 4 gives
// a product of 1.02 * 1.02 = 1.0404 and set 5 one of 1.02 * 1.1 = 1.122, while the 1.2 shows up as
// the weight on the second pressure.
PartialSafetyFactors spanFactors()
{
  PartialSafetyFactors f;
  const float first[4] = {1.0f, 1.2f, 1.02f, 1.02f}, second[4] = {1.0f, 1.05f, 1.02f, 1.1f};
  for (int i = 0; i < 4; ++i) {
    f.factor(4, 3 + i) = first[i];
    f.factor(5, 3 + i) = second[i];
  }
  return f;
}

// Both correction factors are 1 and the equivalent yield is 235, so that neither alters the hand
// values. The material number has to agree with that yield, because the hull girder limit is
// looked up through it.
EppRecord transverseSpan(std::int32_t type)
{
  EppRecord e;
  e.PanelType = type;
  e.Spacing = 0.8f;
  e.Span = 4.0f;
  e.EquivalentYield = 235.0f;
  e.Factor1 = 1.0f;
  e.Factor2 = 1.0f;
  e.Material = 3; // 235 N/mm2 in the example ship
  e.Z1 = 5.0f;
  e.Z2 = 9.0f;
  return e;
}
} // namespace

TEST_F(RuleMinimum, TransverseSpanModulusAndShearArea)
{
  TrapScope traps;
  const PartialSafetyFactors factors = spanFactors();
  const BsdRecord bsd = ship(200.0f, 1);
  const OneBased<float, 3> level{0.0f, 0.0f, 7.0f, 7.0f}, sloping{0.0f, 0.0f, 5.0f, 9.0f};
  // Loaded length times spacing, 2.88, common to all rows. The first row then gives a modulus of
  // 1000 * 4 * 2.88 * 100 / (12 * 235) * 1.0404 = 425 and a shear area of 12.75.
  const double V = 0.9 * 0.8 * 4.0;
  struct Case
  {
    const char* what;
    SpanPressures p, q;
    OneBased<float, 3> z;
    std::int16_t second;
    float kind;
    // The rows differ from the first in one respect at a time. Uneven pressures of 120 and 80 act
    // as their mean of 100 on a level span, but on a sloping one they add 4 % to the modulus and 8
    // % to the area. The second set replaces the divisor 12 by 18.56. The stress limit of 45
    // lowers the usable yield to 235 - 1.0404 * 45 = 188.2 for the modulus alone.
    double W, A;
  } cases[] = {
      {"level span", {0, 100, 100, 100}, {0, 0, 0, 0}, level, 0, 0.0f, 1000.0 * 4.0 * V * 100.0 / (12.0 * 235.0) * 1.0404,
       10.0 * V * 100.0 / 235.0 * 1.0404},
      {"level span, uneven pressure", {0, 120, 80, 100}, {0, 50, 50, 50}, level, 0, 0.0f,
       1000.0 * 4.0 * V * (100.0 + 1.2 * 50.0) / (12.0 * 235.0) * 1.0404, 10.0 * V * (100.0 + 1.2 * 50.0) / 235.0 * 1.0404},
      {"sloping span", {0, 120, 80, 100}, {0, 0, 0, 0}, sloping, 0, 0.0f, 1000.0 * 4.0 * V * 1.04 * 100.0 / (12.0 * 235.0) * 1.0404,
       10.0 * V * 1.08 * 100.0 / 235.0 * 1.0404},
      {"second set", {0, 100, 100, 100}, {0, 0, 0, 0}, level, -1, 0.0f, 1000.0 * 4.0 * V * 100.0 / (18.56 * 235.0) * 1.122,
       10.0 * V * 100.0 / 235.0 * 1.122},
      {"limited by hull girder stress", {0, 100, 100, 100}, {0, 0, 0, 0}, level, 0, 3.0f,
       1000.0 * 4.0 * V * 100.0 / (12.0 * (235.0 - 1.0404 * 45.0)) * 1.0404, 10.0 * V * 100.0 / 235.0 * 1.0404},
  };
  for (const Case& c : cases) {
    EppRecord e = transverseSpan(2);
    e.Kind = c.kind;
    // Wmin starts at -1 so that the check below can tell an untouched output from a computed
    // minimum.
    float W = 0.0f, A = 0.0f, Wmin = -1.0f, W0 = 0.0f;
    CRuleShared::ComputeTransverseSpanData(c.p, c.q, e, c.z, factors, bsd, c.second, W, A, 100.0, 1, Wmin, W0);
    EXPECT_NEAR(c.W, W, 1e-4 * c.W) << c.what;
    EXPECT_NEAR(c.A, A, 1e-4 * c.A) << c.what;
    // With no minimum to apply, the final modulus equals the one from the pressure.
    EXPECT_EQ(W, W0) << c.what;
    EXPECT_EQ(-1.0f, Wmin) << c.what; // a long ship has no minimum here
  }
}

// For these frames a minimum modulus is worked out and replaces the calculated one when that is
// smaller, while W0 keeps the calculated value.
TEST_F(RuleMinimum, ShortShipsSideFramesHaveAMinimumModulus)
{
  TrapScope traps;
  const PartialSafetyFactors factors = spanFactors();
  BsdRecord bsd = ship(80.0f, 1);
  // The given 14 is above 80 / 6 = 13.33, so the limited value enters the formula. Using 14 would
  // raise the minimum by about 7.6 %, far outside the tolerance.
  bsd.Sd[2] = 14.0f; // limited to 80 / 6
  const double lambda = 80.0 / 6.0;
  const OneBased<float, 3> level{0.0f, 0.0f, 7.0f, 7.0f};
  // The pressure is kept low on purpose: it needs a modulus of only 42.5, against a minimum of
  // 0.75 * 0.8 * 4 * 13.33^1.5 = 116.8 in the first row, so the minimum governs.
  const SpanPressures light{0, 10, 10, 10}, none{0, 0, 0, 0};
  struct Case
  {
    std::int32_t type;
    float z1;
    double x, phi;
  } cases[] = {{4, 5.0f, 40.0, 0.75}, {5, 20.0f, 40.0, 0.65}, {4, 5.0f, 70.0, 0.825}, {5, 21.0f, 64.5, 0.715}};
  for (const Case& c : cases) {
    EppRecord e = transverseSpan(c.type);
    e.Z1 = c.z1;
    e.Z2 = 25.0f;
    float W = 0.0f, A = 0.0f, Wmin = 0.0f, W0 = 0.0f;
    CRuleShared::ComputeTransverseSpanData(light, none, e, level, factors, bsd, 0, W, A, c.x, 1, Wmin, W0);
    const double expectedMin = c.phi * 0.8 * 4.0 * std::pow(lambda, 1.5);
    EXPECT_NEAR(expectedMin, Wmin, 1e-4 * expectedMin) << c.type << " at " << c.x;
    EXPECT_EQ(Wmin, W);
    EXPECT_NEAR(1000.0 * 4.0 * 2.88 * 10.0 / (12.0 * 235.0) * 1.0404, W0, 1e-3);
  }
  // A bottom span of the same ship has none.
  float W = 0.0f, A = 0.0f, Wmin = -1.0f, W0 = 0.0f;
  // Type 2 leaves Wmin at its -1 even at this length, so the modulus from the pressure stands as
  // it is.
  CRuleShared::ComputeTransverseSpanData(light, none, transverseSpan(2), level, factors, bsd, 0, W, A, 40.0, 1, Wmin, W0);
  EXPECT_EQ(-1.0f, Wmin);
  EXPECT_EQ(W0, W);
}

// The limit depends on panel type and load case together: bottom and inner bottom have 45 / k in
// cases 1 and 3, the side types 30 / k in cases 2 and 4. With k = 0.78 these are 57.7 and 38.5.
// Side panels in the other cases listed get 0, meaning no reduction of the yield.
TEST_F(RuleMinimum, SpanMomentLimit)
{
  TrapScope traps;
  const BsdRecord bsd = exampleBulkCarrier(); // material 1: 315 N/mm2, k 0.78
  struct Case
  {
    std::int32_t type;
    float kind;
    int loadCase;
    double sigma;
  } cases[] = {{2, 3.0f, 1, 45.0 / 0.78}, {10, 3.0f, 3, 45.0 / 0.78}, {4, 3.0f, 2, 30.0 / 0.78}, {5, 3.0f, 4, 30.0 / 0.78},
               {4, 3.0f, 1, 0.0},         {5, 3.0f, 3, 0.0},          {4, 3.0f, 5, 0.0},         {2, 2.0f, 1, 0.0},
               {2, 3.0001f, 1, 0.0}};
  // The kind is a float but is compared exactly, so 3.0001 counts as another kind and gives 0.
  for (const Case& c : cases) {
    EppRecord e = transverseSpan(c.type);
    e.Kind = c.kind;
    e.Material = 1;
    EXPECT_NEAR(c.sigma, CRuleShared::SpanMomentLimit(e, bsd, c.loadCase), 1e-4) << c.type << " kind " << c.kind << " case " << c.loadCase;
  }
  EppRecord outside = transverseSpan(2);
  outside.Kind = 3.0f;
  // Material 7 is outside the ship's material list and has to throw before any property is read
  // for it.
  outside.Material = 7;
  EXPECT_THROW(CRuleShared::SpanMomentLimit(outside, bsd, 1), TextException);
}
