#include "KVB_Corroder.h"
#include "KVB_GRABNetThicknessCheckManager.h"
#include "KVB_MinimumNetThicknessManager.h"
#include "PreparedBulkCarrier.h"
#include "SM_Tech_Material.h"
#include "SM_Tech_Wall.h"
#include "TestHelpers.h"
#include "TrapScope.h"

#include <cmath>

namespace {
class OpenGrab : public KVB_GRABNetThicknessCheckManager
{
public:
  using KVB_GRABNetThicknessCheckManager::_Calc_GRAB_Thickness;
  using KVB_GRABNetThicknessCheckManager::KVB_GRABNetThicknessCheckManager;
};

constexpr double TenDegrees = KVB_MinimumNetThicknessManager::SlopeAngle;

bool hasWall(const SM_Tech_Strake* strake, SM_Tech::positionCode_e code, bool sloping)
{
  for (const SM_Tech_Wall* wall : strake->wallList())
    if (wall->getPositionCode() == code && wall->isSlopingMoreThan(TenDegrees) == sloping)
      return true;
  return false;
}
} // namespace

TEST(KVB_GRABNetThicknessNoModel, NullPointersAreRefused)
{
  SM_BSD bsd;
  EXPECT_EQ(thrownText([&] { KVB_GRABNetThicknessCheckManager(&bsd, nullptr); }), "Pointer to tech section not initialized in KVB_Manager");
}

// The ship with the GRAB notation: a grab mass of 20 t.
class KVB_GrabOnBulkCarrier : public PreparedBulkCarrier
{
protected:
  void SetUp() override
  {
    PreparedBulkCarrier::SetUp();
    bsd.myGrabMass = 20.0;
    KVB_Corroder(section(), bsd).Corrode();
    forEachEppStrake([](SM_Tech_Epp* epp, SM_Tech_Strake* strake) { epp->results()->init_t_R_Net_GRAB(strake); });
    forEachEppStrake([&](SM_Tech_Epp* epp, SM_Tech_Strake* strake) {
      if (!flat && hasWall(strake, SM_Tech::pos_InnerBottom, false)) {
        flat = strake;
        flatEpp = epp;
      }
    });
  }

  void run()
  {
    TrapScope traps;
    KVB_GRABNetThicknessCheckManager(&bsd, section()).Calc_GRAB_Thickness();
  }

  static double expected(double M_H, double add, SM_Tech_Epp* epp, SM_Tech_Strake* strake)
  {
    return 0.28 * (M_H + add) * std::sqrt(epp->spacing() * strake->material()->get_k());
  }

  SM_Tech_Strake* flat = nullptr;
  SM_Tech_Epp* flatEpp = nullptr;
};

TEST_F(KVB_GrabOnBulkCarrier, ThicknessByPositionCode)
{
  ASSERT_NE(flat, nullptr);
  OpenGrab cut(&bsd, section());
  const double sk = flatEpp->spacing() * flat->material()->get_k();
  const bool overlaps = flat->overlapsInnerBottom();
  struct Case
  {
    SM_Tech::positionCode_e code;
    bool sloping;
    double expected;
  };
  const Case cases[] = {
      {SM_Tech::pos_InnerBottom, false, 0.28 * 70.0 * std::sqrt(sk)},
      {SM_Tech::pos_InnerBottom, true, 0.28 * 62.0 * std::sqrt(sk)},
      {SM_Tech::pos_InnerSide, true, overlaps ? 0.28 * 62.0 * std::sqrt(sk) : 0.0},
      {SM_Tech::pos_WTBulkhead, true, overlaps ? 0.28 * 62.0 * std::sqrt(sk) : 0.0},
      {SM_Tech::pos_InnerSide, false, 0.0},
      {SM_Tech::pos_WTBulkhead, false, 0.0},
      {SM_Tech::pos_SideShell, true, 0.0},
      {SM_Tech::pos_Bottom, false, 0.0},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(cut._Calc_GRAB_Thickness(flatEpp, flat, c.code, c.sloping), c.expected, 1e-9) << int(c.code) << c.sloping;
  // No grab mass still gives the flat inner bottom 0.28 * 50 * sqrt(s k).
  bsd.myGrabMass = 0.0;
  EXPECT_NEAR(OpenGrab(&bsd, section())._Calc_GRAB_Thickness(flatEpp, flat, SM_Tech::pos_InnerBottom, false), 14.0 * std::sqrt(sk), 1e-9);
}

TEST_F(KVB_GrabOnBulkCarrier, MaterialWithoutFactorIsRefusedWhateverTheCode)
{
  ASSERT_NE(flat, nullptr);
  SM_Tech_Material unknown;
  unknown.myR_eH = -1.0;
  flat->setMaterial(SM::createObj(unknown));
  OpenGrab cut(&bsd, section());
  const std::string text = thrownText([&] { cut._Calc_GRAB_Thickness(flatEpp, flat, SM_Tech::pos_SideShell, false); });
  EXPECT_EQ(text, "Alarm: impossible to calculate k material coefficient.");
}

TEST_F(KVB_GrabOnBulkCarrier, NonPositiveRootIsRefused)
{
  ASSERT_NE(flat, nullptr);
  // So high a yield stress that the factor line falls below zero.
  SM_Tech_Material extreme;
  extreme.myR_eH = 2000.0;
  flat->setMaterial(SM::createObj(extreme));
  ASSERT_LT(flat->material()->get_k(), 0.0);
  TrapScope traps;
  OpenGrab cut(&bsd, section());
  EXPECT_EQ(thrownText([&] { cut._Calc_GRAB_Thickness(flatEpp, flat, SM_Tech::pos_InnerBottom, false); }),
            "Spacing or material factor found <= 0.0 in _Calc_GRAB_Thickness");
  // Where the code needs no thickness the root is not taken.
  EXPECT_EQ(cut._Calc_GRAB_Thickness(flatEpp, flat, SM_Tech::pos_Bottom, false), 0.0);
}

TEST_F(KVB_GrabOnBulkCarrier, HoldPlatingGetsTheCheck)
{
  run();
  int innerBottom = 0;
  int hopper = 0;
  forEachStrake([&](SM_Tech_Strake* strake) {
    SM_Tech_StrakeResults* r = strake->results();
    if (hasWall(strake, SM_Tech::pos_InnerBottom, false) || hasWall(strake, SM_Tech::pos_InnerBottom, true)) {
      ++innerBottom;
      ASSERT_NE(r->mypEpp_t_R_Net_GRAB, nullptr) << strake->Id();
      const bool sloping = hasWall(strake, SM_Tech::pos_InnerBottom, true);
      EXPECT_NEAR(r->myt_R_Net_GRAB, expected(20.0, sloping ? 42.0 : 50.0, r->mypEpp_t_R_Net_GRAB, strake), 1e-9);
    } else if ((hasWall(strake, SM_Tech::pos_InnerSide, true) || hasWall(strake, SM_Tech::pos_WTBulkhead, true)) &&
               strake->overlapsInnerBottom()) {
      ++hopper;
      ASSERT_NE(r->mypEpp_t_R_Net_GRAB, nullptr) << strake->Id();
      EXPECT_NEAR(r->myt_R_Net_GRAB, expected(20.0, 42.0, r->mypEpp_t_R_Net_GRAB, strake), 1e-9);
    } else {
      // Side shell, decks, girders: nothing, and no governing panel.
      EXPECT_EQ(r->myt_R_Net_GRAB, 0.0) << strake->Id();
      EXPECT_EQ(r->mypEpp_t_R_Net_GRAB, nullptr);
    }
  });
  EXPECT_GT(innerBottom, 0);
  EXPECT_GT(hopper, 0);
}

// A plate panel over several strakes is as thick as its most demanding
// strake needs, not just as its last one.
TEST_F(KVB_GrabOnBulkCarrier, PanelOverSeveralStrakesTakesTheLargest)
{
  SM_Tech_Epp* epp = nullptr;
  forEachEppStrake([&](SM_Tech_Epp* e, SM_Tech_Strake* s) {
    if (!epp && e->strakeList().size() > 1 && s == e->strakeList().back() && hasWall(s, SM_Tech::pos_InnerBottom, false))
      epp = e;
  });
  ASSERT_NE(epp, nullptr);
  // A stronger steel in the last strake makes it need less than the others.
  SM_Tech_Strake* last = epp->strakeList().back();
  SM_Tech_Material strong;
  strong.myType = 1;
  strong.myR_eH = 390.0;
  strong.myE = 206000.0;
  last->setMaterial(SM::createObj(strong));
  run();
  double largest = 0.0;
  for (SM_Tech_Strake* s : epp->strakeList())
    largest = std::max(largest, epp->results()->t_R_Net_GRAB(s));
  EXPECT_GT(largest, epp->results()->t_R_Net_GRAB(last));
  EXPECT_DOUBLE_EQ(epp->results()->myt_R_Net_GRAB, largest);
}
