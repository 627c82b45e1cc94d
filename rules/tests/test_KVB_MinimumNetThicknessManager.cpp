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

namespace
{
// Opens the single-member rules to the tests.
class OpenMinThick : public KVB_MinimumNetThicknessManager
{
public:
  using KVB_MinimumNetThicknessManager::KVB_MinimumNetThicknessManager;
  using KVB_MinimumNetThicknessManager::_Calc_MinThickForLongStiffener;
  using KVB_MinimumNetThicknessManager::_Calc_MinThickForTransvStiffener;
  using KVB_MinimumNetThicknessManager::_Calc_PlateMinThick;
};

double zLow(const SM_Tech_Strake* s)
{
  return std::min(s->WJ1()->tie().point().Z(), s->WJ2()->tie().point().Z());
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
    {SM_Tech::pos_KeelPlate, false, 13.5},           {SM_Tech::pos_Bottom, false, 11.5},
    {SM_Tech::pos_Bilge, false, 0.85 * r},           {SM_Tech::pos_SheerStrake, false, 0.85 * r},
    {SM_Tech::pos_UpperDeckWeather, false, 8.5},     {SM_Tech::pos_UpperDeckNotWeather, false, 5.0},
    {SM_Tech::pos_TrunkDeck, false, 8.5},            {SM_Tech::pos_WashBulkhead, false, 6.5},
    {SM_Tech::pos_InnerBottom, false, 11.5},         {SM_Tech::pos_InnerBottom, true, 0.7 * r},
    {SM_Tech::pos_InnerSide, false, 0.7 * r},        {SM_Tech::pos_WTBulkhead, false, 0.6 * r},
    {SM_Tech::pos_WTBulkhead, true, 0.7 * r},        {SM_Tech::pos_TransvWTBulkhead, false, 0.6 * r},
    {SM_Tech::pos_Stool, false, 0.6 * r},            {SM_Tech::pos_PrimaryMember, false, 0.6 * r},
    {SM_Tech::pos_DoubleBottomGirder, false, 0.6 * r}, {SM_Tech::pos_SideGirder, false, 0.6 * r},
    {SM_Tech::pos_Keelson, false, 0.6 * r},          {SM_Tech::pos_CellularKey, false, 11.5},
    {SM_Tech::pos_SolidBarKeel, false, 13.5},        {SM_Tech::pos_VerticalCorrugation, false, 0.6 * r},
    {SM_Tech::pos_SecondaryMember, false, 0.0},      {SM_Tech::pos_Undefined, false, 0.0},
    {SM_Tech::pos_LowerDeck, false, 0.0},            {SM_Tech::pos_HopperWellBulkhead, false, 0.0},
    {SM_Tech::pos_GarboardPlate, false, 0.0},        {SM_Tech::pos_Miscellaneous, false, 0.0},
    {SM_Tech::positionCode_e(24), false, 0.0},       {SM_Tech::positionCode_e(-6), false, 0.0},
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
  bsd.myL = 200.0;
  const double tabled = 0.85 * std::sqrt(200.0);
  // Strake wholly above the band: T_S = 8 gives a band top of 8 + 2.0.
  bsd.myT_S = 8.0;
  bsd.myT_B_NB = 0.0;
  bsd.myT_B_HB = 0.0;
  if (zLow(strake) > 10.0 + 1e-3) {
    EXPECT_NEAR(OpenMinThick(&bsd, section())._Calc_PlateMinThick(epp, strake, SM_Tech::pos_SideShell, false), tabled, 1e-9);
  }
  // Draughts chosen so that the band is the strake's own range; T_S = 20
  // gives a band top of 22.2.
  bsd.myT_S = 20.0;
  bsd.myT_B_NB = zLow(strake) - 0.1;
  const double B = section()->getProperties().myBreadth;
  const double s = epp->spacing();
  const double rule = 28.0 * (s + 0.7) * std::pow(B * 20.0, 0.25) / std::sqrt(strake->material()->myR_eH);
  const double inBand = OpenMinThick(&bsd, section())._Calc_PlateMinThick(epp, strake, SM_Tech::pos_SideShell, false);
  EXPECT_NEAR(inBand, std::max(tabled, rule), 1e-9);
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
    EXPECT_EQ(thrownText([&] { KVB_MinimumNetThicknessManager(&copy, section()); }), "Draught found < 0.0 in KVB_MinimumNetThicknessManager");
  }
  bsd.myT_S = 0.0;
  bsd.myT_B_HB = 0.0;
  bsd.myT_B_NB = 0.0;
  KVB_MinimumNetThicknessManager cut(&bsd, section());
  EXPECT_EQ(logged(ML_MSG_WARNING),
            (std::vector<std::string>{"Scantling draught found == 0.0 in _Init", "Heavy Ballast draught found == 0.0 in _Init",
                                      "Normal Ballast draught found == 0.0 in _Init"}));
}
