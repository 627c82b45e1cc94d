#include "KVB_Corroder.h"
#include "KVB_MinimumNetThicknessManager.h"
#include "PreparedBulkCarrier.h"
#include "SM_GeomYZ_Point.h"
#include "SM_Tech_Material.h"
#include "SM_Tech_Wall.h"
#include "SM_Tech_WeldJoint.h"
#include "TestHelpers.h"
#include "TrapScope.h"

#include <cmath>

namespace {
// Opens the single-member rules to the tests.
class OpenMinThick : public KVB_MinimumNetThicknessManager
{
public:
  using KVB_MinimumNetThicknessManager::_Calc_MinThickForLongStiffener;
  using KVB_MinimumNetThicknessManager::_Calc_MinThickForTransvStiffener;
  using KVB_MinimumNetThicknessManager::_Calc_PlateMinThick;
  using KVB_MinimumNetThicknessManager::KVB_MinimumNetThicknessManager;
};

double zLow(const SM_Tech_Strake* s)
{
  return std::min(s->WJ1()->tie().point().Z(), s->WJ2()->tie().point().Z());
}

double zHigh(const SM_Tech_Strake* s)
{
  return std::max(s->WJ1()->tie().point().Z(), s->WJ2()->tie().point().Z());
}
} // namespace

TEST(KVB_MinimumNetThicknessNoModel, NullPointersAreRefused)
{
  SM_BSD bsd;
  EXPECT_EQ(thrownText([&] { KVB_MinimumNetThicknessManager(&bsd, nullptr); }), "Pointer to tech section not initialized in KVB_Manager");
}

class KVB_MinThickOnBulkCarrier : public PreparedBulkCarrier
{
protected:
  void SetUp() override
  {
    PreparedBulkCarrier::SetUp();
    KVB_Corroder(section(), bsd).Corrode();
    // What the results step leaves: an entry per strake of each plate panel.
    forEachEppStrake([](SM_Tech_Epp* epp, SM_Tech_Strake* strake) {
      epp->results()->init_t_R_Net_min(strake);
      epp->results()->init_t_R_Net_GRAB(strake);
    });
    ML_Tracklog::GetInstance()->ClearHistory();
  }

  SM_Tech_Epp* anyEpp() const { return section()->getPanelList().front()->getEppList().front(); }
  SM_Tech_Strake* anyStrake() const { return anyEpp()->strakeList().front(); }

  // The highest strake whose wall has the code, or null.
  SM_Tech_Strake* strakeWithCode(SM_Tech::positionCode_e code, SM_Tech_Epp** eppOut = nullptr) const
  {
    SM_Tech_Strake* found = nullptr;
    for (SM_Tech_Panel* panel : section()->getPanelList())
      for (SM_Tech_Epp* epp : panel->getEppList())
        for (SM_Tech_Strake* strake : epp->strakeList())
          for (SM_Tech_Wall* wall : strake->wallList())
            if (wall->getPositionCode() == code && (found == nullptr || zLow(strake) > zLow(found))) {
              if (eppOut)
                *eppOut = epp;
              found = strake;
            }
    return found;
  }
};

TEST_F(KVB_MinThickOnBulkCarrier, PlateMinimaByPositionCodeAtL200)
{
  bsd.myL = 200.0;
  OpenMinThick cut(&bsd, section());
  const double r = std::sqrt(200.0);
  struct Case
  {
    SM_Tech::positionCode_e code;
    bool sloping;
    double expected;
  };
  const Case cases[] = {
      {SM_Tech::pos_KeelPlate, false, 13.5},
      {SM_Tech::pos_Bottom, false, 11.5},
      {SM_Tech::pos_Bilge, false, 0.85 * r},
      {SM_Tech::pos_SheerStrake, false, 0.85 * r},
      {SM_Tech::pos_UpperDeckWeather, false, 8.5},
      {SM_Tech::pos_UpperDeckNotWeather, false, 5.0},
      {SM_Tech::pos_TrunkDeck, false, 8.5},
      {SM_Tech::pos_WashBulkhead, false, 6.5},
      {SM_Tech::pos_InnerBottom, false, 11.5},
      {SM_Tech::pos_InnerBottom, true, 0.7 * r},
      {SM_Tech::pos_InnerSide, false, 0.7 * r},
      {SM_Tech::pos_WTBulkhead, false, 0.6 * r},
      {SM_Tech::pos_WTBulkhead, true, 0.7 * r},
      {SM_Tech::pos_TransvWTBulkhead, false, 0.6 * r},
      {SM_Tech::pos_Stool, false, 0.6 * r},
      {SM_Tech::pos_PrimaryMember, false, 0.6 * r},
      {SM_Tech::pos_DoubleBottomGirder, false, 0.6 * r},
      {SM_Tech::pos_SideGirder, false, 0.6 * r},
      {SM_Tech::pos_Keelson, false, 0.6 * r},
      {SM_Tech::pos_CellularKey, false, 11.5},
      {SM_Tech::pos_SolidBarKeel, false, 13.5},
      {SM_Tech::pos_VerticalCorrugation, false, 0.6 * r},
      {SM_Tech::pos_SecondaryMember, false, 0.0},
      {SM_Tech::pos_Undefined, false, 0.0},
      {SM_Tech::pos_LowerDeck, false, 0.0},
      {SM_Tech::pos_HopperWellBulkhead, false, 0.0},
      {SM_Tech::pos_GarboardPlate, false, 0.0},
      {SM_Tech::pos_Miscellaneous, false, 0.0},
      {SM_Tech::positionCode_e(24), false, 0.0},
      {SM_Tech::positionCode_e(-6), false, 0.0},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(cut._Calc_PlateMinThick(anyEpp(), anyStrake(), c.code, c.sloping), c.expected, 1e-9) << int(c.code);
  // The sheer strake takes 4.5 + 0.02 L where that is larger (short ships).
  bsd.myL = 25.0;
  EXPECT_NEAR(OpenMinThick(&bsd, section())._Calc_PlateMinThick(anyEpp(), anyStrake(), SM_Tech::pos_SheerStrake, false), 5.0, 1e-9);
}

TEST_F(KVB_MinThickOnBulkCarrier, SideShellRuleAppliesOnlyInTheWaterlineBand)
{
  SM_Tech_Epp* epp = nullptr;
  SM_Tech_Strake* strake = strakeWithCode(SM_Tech::pos_SideShell, &epp);
  ASSERT_NE(strake, nullptr);
  ASSERT_GT(zLow(strake), 1.0);
  // A length whose tabled value stays below the rule of the band.
  bsd.myL = 150.0;
  const double tabled = 0.85 * std::sqrt(150.0);
  // Strake wholly above the band: T_S = 8 gives a band top of 8 + 2.0.
  bsd.myT_S = 8.0;
  bsd.myT_B_NB = 0.0;
  bsd.myT_B_HB = 0.0;
  if (zLow(strake) > 10.0 + 1e-3) {
    EXPECT_NEAR(OpenMinThick(&bsd, section())._Calc_PlateMinThick(epp, strake, SM_Tech::pos_SideShell, false), tabled, 1e-9);
  }
  // Draughts chosen so that the band is the strake's own range; T_S = 20
  // gives a band top of 22.2. The band starts at the normal ballast draught:
  // the heavy ballast one, above the strake, has no part in it.
  bsd.myT_S = 20.0;
  bsd.myT_B_NB = zLow(strake) - 0.1;
  bsd.myT_B_HB = zHigh(strake) + 0.1;
  const double B = section()->getProperties().myBreadth;
  const double s = epp->spacing();
  const double rule = 28.0 * (s + 0.7) * std::pow(B * 20.0, 0.25) / std::sqrt(strake->material()->myR_eH);
  ASSERT_GT(rule, tabled);
  const double inBand = OpenMinThick(&bsd, section())._Calc_PlateMinThick(epp, strake, SM_Tech::pos_SideShell, false);
  EXPECT_NEAR(inBand, rule, 1e-9);
  // Band wholly below the strake: the tabled value only.
  bsd.myT_B_NB = 0.0;
  bsd.myT_S = (zLow(strake) - 0.5) / 1.25;
  if (bsd.myT_S > 0.0 && bsd.myT_S + std::min(0.25 * bsd.myT_S, 2.2) < zLow(strake) - 0.1) {
    EXPECT_NEAR(OpenMinThick(&bsd, section())._Calc_PlateMinThick(epp, strake, SM_Tech::pos_SideShell, false), tabled, 1e-9);
  }
}

TEST_F(KVB_MinThickOnBulkCarrier, RootsOfNonPositiveValuesAreRefused)
{
  bsd.myL = 0.0;
  OpenMinThick zeroL(&bsd, section());
  EXPECT_EQ(thrownText([&] { zeroL._Calc_PlateMinThick(anyEpp(), anyStrake(), SM_Tech::pos_Bilge, false); }),
            "Rule length L found <= 0.0 in _Calc_PlateMinThick");
  // Codes without a root stay defined.
  EXPECT_DOUBLE_EQ(zeroL._Calc_PlateMinThick(anyEpp(), anyStrake(), SM_Tech::pos_Bottom, false), 5.5);

  bsd.myL = 200.0;
  SM_Tech_Epp* epp = nullptr;
  SM_Tech_Strake* strake = strakeWithCode(SM_Tech::pos_SideShell, &epp);
  ASSERT_NE(strake, nullptr);
  bsd.myT_S = 20.0;
  bsd.myT_B_NB = zLow(strake) - 0.1;
  strake->material()->myR_eH = 0.0;
  TrapScope traps;
  EXPECT_EQ(thrownText([&] { OpenMinThick(&bsd, section())._Calc_PlateMinThick(epp, strake, SM_Tech::pos_SideShell, false); }),
            "Yield stress R_eH found <= 0.0 in _Calc_PlateMinThick");
}

TEST_F(KVB_MinThickOnBulkCarrier, DraughtsAreChecked)
{
  for (double SM_BSD::*d : {&SM_BSD::myT_S, &SM_BSD::myT_B_HB, &SM_BSD::myT_B_NB}) {
    SM_BSD copy = bsd;
    copy.*d = -0.1;
    EXPECT_EQ(thrownText([&] { KVB_MinimumNetThicknessManager(&copy, section()); }),
              "Draught found < 0.0 in KVB_MinimumNetThicknessManager");
  }
  bsd.myT_S = 0.0;
  bsd.myT_B_HB = 0.0;
  bsd.myT_B_NB = 0.0;
  KVB_MinimumNetThicknessManager cut(&bsd, section());
  EXPECT_EQ(logged(ML_MSG_WARNING),
            (std::vector<std::string>{"Scantling draught found == 0.0 in _Init", "Heavy Ballast draught found == 0.0 in _Init",
                                      "Normal Ballast draught found == 0.0 in _Init"}));
}

namespace {
// Gives the strake the net thickness for local checks t.
void setNetLocal(SM_Tech_Strake* strake, double t)
{
  strake->myt_Gross = t + strake->results()->myt_C;
}
} // namespace

TEST_F(KVB_MinThickOnBulkCarrier, LongitudinalWebFromItsTwoStrakes)
{
  SM_Tech_LongStiffener* both = nullptr;
  forEachLongStiffener([&](SM_Tech_LongStiffener* s) {
    const auto [b, a] = s->strakesBA();
    if (!both && b && a)
      both = s;
  });
  ASSERT_NE(both, nullptr);
  const auto [before, after] = both->strakesBA();
  // Net 12 and 14, or 13 where one strake carries the stiffener on both sides.
  setNetLocal(before, before == after ? 13.0 : 12.0);
  if (before != after)
    setNetLocal(after, 14.0);
  struct Case
  {
    double L, expected;
  };
  // T = 6.5: max(5.2, 3 + 0.015 min(L, 300)) and at most 4 T.
  for (const Case& c : {Case{250.0, 6.75}, Case{350.0, 7.5}, Case{100.0, 5.2}}) {
    bsd.myL = c.L;
    OpenMinThick(&bsd, section())._Calc_MinThickForLongStiffener(both);
    EXPECT_NEAR(both->results()->myt_web_R_Net_min, c.expected, 1e-9) << c.L;
  }
  // Thin plating: 4 T caps the floor.
  setNetLocal(before, 1.0);
  setNetLocal(after, 1.0);
  bsd.myL = 250.0;
  OpenMinThick(&bsd, section())._Calc_MinThickForLongStiffener(both);
  EXPECT_NEAR(both->results()->myt_web_R_Net_min, 2.0, 1e-9);
}

TEST_F(KVB_MinThickOnBulkCarrier, LongitudinalWithoutPlatingIsReportedNotZero)
{
  SM_Tech_LongStiffener* bare = SM::createObj(SM_Tech_LongStiffener());
  bare->setResults(SM::createObj(SM_Tech_LongStiffResults()));
  const auto [b, a] = bare->strakesBA();
  ASSERT_EQ(b, nullptr);
  ASSERT_EQ(a, nullptr);
  OpenMinThick(&bsd, section())._Calc_MinThickForLongStiffener(bare);
  EXPECT_EQ(bare->results()->myt_web_R_Net_min, KVB_MinimumNetThicknessManager::NotComputed);
  const char* expected = "No strake found on either side of Longitudinal Stiffener %lu: minimum web thickness not computed";
  char text[160];
  std::snprintf(text, sizeof text, expected, static_cast<unsigned long>(bare->Id()));
  EXPECT_EQ(logged(ML_MSG_WARNING), std::vector<std::string>{text});
}

TEST_F(KVB_MinThickOnBulkCarrier, TransverseWebs)
{
  SM_Tech_TransvStiffener* frame = nullptr;
  for (SM_Tech_Panel* panel : section()->getPanelList())
    for (SM_Tech_TransvStiffener* s : panel->getTransvStiffList())
      if (!frame && s->isSideFrame())
        frame = s;
  ASSERT_NE(frame, nullptr);
  const double x = section()->getProperties().myLongLocation;
  struct Case
  {
    double L, fore, f;
  };
  // Fore end of the hold region given: 26 m from it; otherwise 33 m from L.
  for (const Case& c : {Case{x + 30.0, 0.0, 1.15}, Case{x + 40.0, 0.0, 1.0}, Case{x + 40.0, x + 20.0, 1.15}, Case{x + 40.0, x + 30.0, 1.0},
                        Case{x + 30.0, 10.0, 1.15}}) {
    bsd.myL = c.L;
    bsd.myHoldRegLocFore = c.fore;
    OpenMinThick(&bsd, section())._Calc_MinThickForTransvStiffener(frame);
    EXPECT_NEAR(frame->results()->myt_web_R_Net_min, 0.75 * c.f * (7.0 + 0.03 * c.L), 1e-9) << c.L << " " << c.fore;
  }

  // Without bulk cargo in the hold the frame is an ordinary T profile:
  // max(0.8 t_max / 2, 3 + 0.015 min(L, 300)), at most 2 t_min.
  for (SM_Tech_Compartment* c : section()->getCompartmentList())
    if (c->containsBulk())
      c->myLoadType = 2;
  ASSERT_FALSE(frame->isSideFrame());
  bsd.myL = 250.0;
  for (SM_Tech_Strake* s : frame->strakeList())
    setNetLocal(s, 20.0);
  OpenMinThick cut(&bsd, section());
  cut._Calc_MinThickForTransvStiffener(frame);
  EXPECT_NEAR(frame->results()->myt_web_R_Net_min, 8.0, 1e-9);
  setNetLocal(frame->strakeList().front(), 2.0);
  cut._Calc_MinThickForTransvStiffener(frame);
  EXPECT_NEAR(frame->results()->myt_web_R_Net_min, 4.0, 1e-9);

  // A profile outside flat, bulb, angle and T gets 0.
  frame->myScantling = SM_Tech_Scantling(false, SM_Tech::scant_NoProfile, SM_Tech::bulbStandard_e(0), 300.0, 10.0, 0.0, 0.0);
  cut._Calc_MinThickForTransvStiffener(frame);
  EXPECT_EQ(frame->results()->myt_web_R_Net_min, 0.0);
}

TEST_F(KVB_MinThickOnBulkCarrier, WholeSectionUnderTraps)
{
  {
    TrapScope traps;
    KVB_MinimumNetThicknessManager(&bsd, section()).Calc_MinThick();
  }
  EXPECT_TRUE(logged(ML_MSG_WARNING).empty());
  int ruled = 0;
  forEachStrake([&](SM_Tech_Strake* strake) {
    // The strake holds the largest value of its plate panels, the first
    // panel that gave it, and nothing when all gave 0.
    double largest = 0.0;
    SM_Tech_Epp* first = nullptr;
    for (SM_Tech_Epp* epp : strake->eppList()) {
      const double t = epp->results()->t_R_Net_min(strake);
      EXPECT_GE(t, 0.0);
      if (t > largest) {
        largest = t;
        first = epp;
      }
    }
    EXPECT_EQ(strake->results()->myt_R_Net_min, largest);
    EXPECT_EQ(strake->results()->mypEpp_t_R_Net_min, first);
    bool hasRule = false;
    for (SM_Tech_Wall* wall : strake->wallList())
      hasRule = hasRule || (wall->getPositionCode() != SM_Tech::pos_LowerDeck && wall->getPositionCode() != SM_Tech::pos_Undefined &&
                            wall->getPositionCode() != SM_Tech::pos_SecondaryMember && wall->getPositionCode() < 18);
    if (hasRule) {
      EXPECT_GT(largest, 0.0) << strake->Id();
      ++ruled;
    }
  });
  EXPECT_GT(ruled, 0);
  forEachLongStiffener([&](SM_Tech_LongStiffener* s) { EXPECT_GT(s->results()->myt_web_R_Net_min, 0.0) << s->Id(); });
  // The governing span is the first with the largest ratio.
  for (SM_Tech_Panel* panel : section()->getPanelList())
    for (SM_Tech_TransvStiffener* s : panel->getTransvStiffList()) {
      EXPECT_GT(s->results()->myt_web_R_Net_min, 0.0);
      SM_Tech_TransvSpan* best = nullptr;
      double ratio = 0.0;
      for (SM_Tech_TransvSpan* span : s->spanList()) {
        const double r = span->results()->ratio_t_Net_min(s->results()->myt_web_R_Net_min, s->myScantling, false);
        if (best == nullptr || r > ratio) {
          best = span;
          ratio = r;
        }
      }
      EXPECT_EQ(s->results()->mypSpan_t_Web_Net_Local, best);
    }
}
