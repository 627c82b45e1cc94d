// The stiffener base, its end brackets and the fatigue data.

#include "SM_GeomYZ.h"
#include "SM_Tech_Bracket.h"
#include "SM_Tech_FatigueData.h"
#include "SM_Tech_Material.h"
#include "SM_Tech_Stiffener.h"
#include "TextException.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {
// The smallest concrete stiffener: the base's behaviour is what is tested.
class TestStiffener : public SM_Tech_Stiffener
{
public:
  SM_Tech_Panel* panel() const override { return myPanel; }
  bool overlapsDeckLoad() const override { return false; }
  void setPanelCache(SM_Tech_Panel* p) { myPanel = p; }
};

SM_Tech_Scantling flatBar(double hw, double tw)
{
  return SM_Tech_Scantling(false, SM_Tech::scant_Flat, SM_Tech::bulb_None, hw, tw, 0, 0);
}

double deg(double d)
{
  return d * SM_GeomYZ::Pi / 180.0;
}

TEST(SM_Tech_Stiffener, ModulusCorrectedForTheWebAngle)
{
  const double w = 1000.0;
  struct Case
  {
    double angleDeg, factorDeg; // factor as the sine of an angle; 90 means none
  } cases[] = {{90, 90}, {80, 90}, {100, 90}, {-80, 90}, {75, 75}, {60, 60}, {120, 60}, {-60, 60}, {50, 50}, {30, 50}, {0, 50}, {180, 50}};
  for (const Case& c : cases) {
    const double expected = c.factorDeg == 90 ? w : w * std::sin(deg(c.factorDeg));
    EXPECT_NEAR(SM_Tech_Stiffener::modulusGenericCorrected(w, deg(c.angleDeg)), expected, 1e-9) << c.angleDeg;
  }
  EXPECT_EQ(SM_Tech_Stiffener::modulusGenericCorrected(w, deg(80)), w); // exactly unchanged
}

TEST(SM_Tech_Stiffener, Defaults)
{
  TestStiffener s;
  EXPECT_TRUE(s.myIsOnLeftSide);
  EXPECT_FALSE(s.myFlangeDirection);
  EXPECT_EQ(s.myScantling.type(), SM_Tech::scant_None);
  EXPECT_EQ(s.myBracket1.myLength, 0.0);
  EXPECT_EQ(s.myBracket2.myScantling.hWeb(), 0.0);
  EXPECT_EQ(s.panel(), nullptr);
  EXPECT_FALSE(s.isValid());
}

TEST(SM_Tech_Stiffener, MaterialMustBeSet)
{
  TestStiffener s;
  try {
    s.material();
    FAIL();
  } catch (const TextException& e) {
    EXPECT_STREQ(e.what(), "Invalid material in stiffener");
  }
  SM_Tech_Material m;
  s.setMaterial(&m);
  EXPECT_EQ(s.material(), &m);
  // Null is refused, yet stored: the stiffener is left without material.
  try {
    s.setMaterial(nullptr);
    FAIL();
  } catch (const TextException& e) {
    EXPECT_STREQ(e.what(), "Invalid material in stiffener");
  }
  EXPECT_THROW(s.material(), TextException);
}

TEST(SM_Tech_Stiffener, CopiesCarryEveryFieldButTheId)
{
  SM_Tech_Material m;
  int panelStandIn = 0;
  auto* panel = reinterpret_cast<SM_Tech_Panel*>(&panelStandIn); // never dereferenced
  TestStiffener s;
  s.setId(4);
  s.myScantling = flatBar(200, 10);
  s.myIsOnLeftSide = false;
  s.myFlangeDirection = true;
  s.setMaterial(&m);
  s.myBracket1.myLength = 0.4;
  s.myBracket2.myScantling = flatBar(150, 10);
  s.setPanelCache(panel);

  TestStiffener copy(s);
  EXPECT_EQ(copy.Id(), 0u);
  EXPECT_EQ(copy.myScantling.hWeb(), 200.0);
  EXPECT_EQ(copy.myScantling.getArea(), 2000.0);
  EXPECT_FALSE(copy.myIsOnLeftSide);
  EXPECT_TRUE(copy.myFlangeDirection);
  EXPECT_EQ(copy.material(), &m);
  EXPECT_EQ(copy.myBracket1.myLength, 0.4);
  EXPECT_EQ(copy.myBracket2.myScantling.hWeb(), 150.0);
  EXPECT_EQ(copy.panel(), panel);

  TestStiffener target;
  target.setId(9);
  target = s;
  EXPECT_EQ(target.Id(), 9u);
  EXPECT_EQ(target.material(), &m);
  EXPECT_EQ(target.panel(), panel);
}

TEST(SM_Tech_Bracket, SpanReduction)
{
  struct Case
  {
    double height, length, web, reduction;
  } cases[] = {
      {0, 2.0, 300, 0},                                                      // no bracket, whatever its length
      {-10, 2.0, 300, 0},    {150, 0.5, 300, 0},                             // half the web: L - L
      {300, 0.5, 300, 0.25}, {600, 0.5, 300, 0.375}, {100, 0.5, 300, -0.25}, // lower: the span grows
  };
  for (const Case& c : cases) {
    SM_Tech_Bracket b;
    b.myScantling = flatBar(c.height, 10);
    b.myLength = c.length;
    EXPECT_DOUBLE_EQ(b.spanRedForD(c.web), c.reduction) << c.height;
  }
}

TEST(SM_Tech_Bracket, CopiesProfileAndLength)
{
  SM_Tech_Bracket b;
  b.setId(3);
  b.myScantling = flatBar(300, 12);
  b.myLength = 0.6;
  SM_Tech_Bracket copy(b);
  EXPECT_EQ(copy.Id(), 0u);
  EXPECT_EQ(copy.myScantling.hWeb(), 300.0);
  EXPECT_EQ(copy.myLength, 0.6);
  SM_Tech_Bracket other;
  other = b;
  EXPECT_EQ(other.spanRedForD(300), b.spanRedForD(300));
  const SM_Tech_Bracket none;
  EXPECT_EQ(none.myLength, 0.0);
  EXPECT_EQ(none.spanRedForD(300), 0.0);
}

TEST(SM_Tech_FatigueData, StoresAndCopiesEveryField)
{
  const SM_Tech_FatigueData d;
  EXPECT_EQ(d.myOwner, nullptr);
  EXPECT_EQ(d.my_b, 0.0);
  EXPECT_EQ(d.myDetailType, 0);
  EXPECT_EQ(d.myJointWeldType, SM_Tech::DEFAULT);
  EXPECT_EQ(d.myOptGrindType, SM_Tech::optGrind_Default);
  EXPECT_EQ(d.myKm, 0.0);
  EXPECT_FALSE(d.myIsWatertight);
  EXPECT_EQ(d.myXf, 0.0);

  int ownerStandIn = 0;
  const auto* owner = reinterpret_cast<const SM_Tech_LongStiffener*>(&ownerStandIn); // never dereferenced
  SM_Tech_FatigueData f(owner, 12.5, SM_Tech::detailType_e(7), SM_Tech::CRUCI_PAR, SM_Tech::optGrind_Ground, 1.3, true, 0.25);
  f.setId(5);
  for (const SM_Tech_FatigueData& c : {SM_Tech_FatigueData(f), [&] {
                                         SM_Tech_FatigueData a;
                                         a = f;
                                         return a;
                                       }()}) {
    EXPECT_EQ(c.Id(), 0u);
    EXPECT_EQ(c.myOwner, owner);
    EXPECT_EQ(c.my_b, 12.5);
    EXPECT_EQ(c.myDetailType, 7);
    EXPECT_EQ(c.myJointWeldType, SM_Tech::CRUCI_PAR);
    EXPECT_EQ(c.myOptGrindType, SM_Tech::optGrind_Ground);
    EXPECT_EQ(c.myKm, 1.3);
    EXPECT_TRUE(c.myIsWatertight);
    EXPECT_EQ(c.myXf, 0.25);
  }
}
} // namespace
