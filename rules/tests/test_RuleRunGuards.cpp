// A rule run on absurd numbers ends in results or in one clear logged error:
// a floating-point trap, an allocation failure or any other exception of a
// step (the building of its managers included) is logged once and thrown as
// a text exception, and the ultimate-strength model refuses a panel that it
// would have to cut into pieces without bound.

#include "BulkCarrierFixture.h"
#include "KVB_RulesOverallManager.h"
#include "ML_Tracklog.h"
#include "SM.h"
#include "SM_GeomYZ_LineSegment.h"
#include "SM_GeomYZ_Point.h"
#include "SM_Tech_LongStiffener.h"
#include "SM_Tech_Material.h"
#include "SM_Tech_Node.h"
#include "SM_Tech_Panel.h"
#include "SM_Tech_Section.h"
#include "SM_Tech_Ship.h"
#include "SM_Tech_Strake.h"
#include "SM_Tech_Wall.h"
#include "SM_Tech_WeldJoint.h"
#include "TestHelpers.h"
#include "TrapScope.h"
#include "ULT_Section.h"
#include "ULT_SectionBuilder.h"
#include "UltSketch.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <new>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {
using BC = BulkCarrierFixture;

// ---------------------------------------------------------------- the guard

struct GuardCase
{
  const char* name;
  std::function<void()> work;
  std::string text; // logged once and thrown
};

void PrintTo(const GuardCase& c, std::ostream* out)
{
  *out << c.name;
}

void divideByZero()
{
  volatile double zero = 0.0;
  volatile double quotient = 1.0 / zero;
  (void)quotient;
}

// A logarithm of zero taken by the maths library, with a destructor live
// across the call, as in most rule functions.
void logarithmOfZero()
{
  std::vector<double> values(2, 0.0);
  volatile double zero = values[1];
  values.push_back(std::log(zero));
}

void writeThroughNull()
{
  volatile int* nowhere = nullptr;
  *nowhere = 1;
}

class RuleRunGuard : public ::testing::TestWithParam<GuardCase>
{
protected:
  void SetUp() override { ML_Tracklog::GetInstance()->ClearHistory(); }
};

TEST_P(RuleRunGuard, LogsTheFailureOnceAndThrowsItsText)
{
  const GuardCase& c = GetParam();
  std::string thrown;
  try {
    TrapScope traps;
    KVB_RulesOverallManager::guarded("KVB_SomeManager::Calc_Something", c.work);
  } catch (const TextException& e) {
    thrown = e.what();
  }
  EXPECT_EQ(thrown, c.text);
  EXPECT_EQ(logged(ML_MSG_ERROR), std::vector<std::string>{c.text});
}

INSTANTIATE_TEST_SUITE_P(
    EveryKindOfFailure, RuleRunGuard,
    ::testing::Values(GuardCase{"TextException", [] { throw TextException("R_eH is found <= 0.0"); }, "R_eH is found <= 0.0"},
                      GuardCase{"Trap", divideByZero, "Floating-point fault FLT_DIVIDE_BY_ZERO in KVB_SomeManager::Calc_Something"},
                      GuardCase{"TrapInTheMathsLibrary", logarithmOfZero,
                                "Floating-point fault FLT_DIVIDE_BY_ZERO in KVB_SomeManager::Calc_Something"},
                      GuardCase{"AccessViolation", writeThroughNull, "Processor fault ACCESS_VIOLATION in KVB_SomeManager::Calc_Something"},
                      GuardCase{"Memory", [] { throw std::bad_alloc(); }, "Not enough memory in KVB_SomeManager::Calc_Something"},
                      GuardCase{"StdException", [] { throw std::length_error("vector::reserve"); },
                                "Unexpected failure (vector::reserve) in KVB_SomeManager::Calc_Something"},
                      GuardCase{"Other", [] { throw 7; }, "Unknown failure in KVB_SomeManager::Calc_Something"}),
    [](const ::testing::TestParamInfo<GuardCase>& info) { return info.param.name; });

TEST_F(RuleRunGuard, AStepThatEndsLogsNothing)
{
  bool ran = false;
  KVB_RulesOverallManager::guarded("KVB_SomeManager", [&] { ran = true; });
  EXPECT_TRUE(ran);
  EXPECT_TRUE(logged(ML_MSG_ERROR).empty());
}

// ---------------------------------------------------------------- the complete run

class AbsurdSection : public ::testing::Test
{
protected:
  void SetUp() override
  {
    SM::clean();
    ML_Tracklog::GetInstance()->ClearHistory();
    fixture = std::make_unique<BulkCarrierFixture>();
  }
  void TearDown() override { SM::clean(); }

  // Prepares the section as the import does and runs the complete
  // calculation under the application's traps; the text it throws, "" when
  // it ends.
  std::string run()
  {
    fixture->prepare();
    ship.getBSD() = fixture->bsd();
    ship.addSection(fixture->section());
    TrapScope traps;
    KVB_RulesOverallManager manager(KVB_CalcOptions(), &ship, 0);
    return thrownText([&] { manager.Start_Calc(); });
  }

  std::unique_ptr<BulkCarrierFixture> fixture;
  SM_Tech_Ship ship;
};

// Replaces one measure of the first longitudinal of a panel.
void setProfile(BulkCarrierFixture& f, BC::PanelKey key, double hWeb, double tWeb, double hFlange, double tFlange)
{
  SM_Tech_LongStiffener* s = f.panel(key)->getLongStiffGroupList().front()->getLongStiffList().front();
  const SM_Tech_Scantling& o = s->myScantling;
  s->myScantling = SM_Tech_Scantling(false, o.type(), o.bulbStandard(), hWeb < 0 ? o.hWeb() : hWeb, tWeb < 0 ? o.tWeb() : tWeb,
                                     hFlange < 0 ? o.hFlange() : hFlange, tFlange < 0 ? o.tFlange() : tFlange);
}

SM_Tech_Strake* firstStrake(BulkCarrierFixture& f, BC::PanelKey key)
{
  return f.panel(key)->getStrakeList().front();
}

struct ScantlingCase
{
  const char* name;
  std::function<void(BulkCarrierFixture&)> change;
  std::string text;
};

void PrintTo(const ScantlingCase& c, std::ostream* out)
{
  *out << c.name;
}

class AbsurdScantlings : public AbsurdSection, public ::testing::WithParamInterface<ScantlingCase>
{
};

TEST_P(AbsurdScantlings, StopTheRunWithOneLoggedError)
{
  GetParam().change(*fixture);
  EXPECT_EQ(run(), GetParam().text);
  EXPECT_EQ(logged(ML_MSG_ERROR), std::vector<std::string>{GetParam().text});
}

INSTANTIATE_TEST_SUITE_P(ThicknessesAndProfiles, AbsurdScantlings,
                         ::testing::Values(
                             // The trap of the thin-walled section's inertias, in the gross
                             // manager's constructor or its properties.
                             ScantlingCase{"DeckFlange1e308", [](BC& f) { setProfile(f, BC::UpperDeck, -1, -1, -1, 1e308); },
                                           "Floating-point fault FLT_INVALID_OPERATION in KVB_GrossHullGirderManager"},
                             ScantlingCase{"BottomWeb1e308", [](BC& f) { setProfile(f, BC::Shell, 1e308, -1, -1, -1); },
                                           "Floating-point fault FLT_INVALID_OPERATION in KVB_GrossHullGirderManager"},
                             ScantlingCase{"DeckPlate1e308", [](BC& f) { firstStrake(f, BC::UpperDeck)->myt_Gross = 1e308; },
                                           "Floating-point fault FLT_INVALID_OPERATION in KVB_GrossHullGirderManager::Calc_GeomProp"},
                             ScantlingCase{"KeelPlate1e308", [](BC& f) { firstStrake(f, BC::Shell)->myt_Gross = 1e308; },
                                           "Floating-point fault FLT_DENORMAL_OPERAND in KVB_GrossHullGirderManager::Calc_GeomProp"},
                             ScantlingCase{"DeckPlate5e_324", [](BC& f) { firstStrake(f, BC::UpperDeck)->myt_Gross = 5e-324; },
                                           "Floating-point fault FLT_DENORMAL_OPERAND in KVB_GrossHullGirderManager"},
                             ScantlingCase{"DeckPlate1e100", [](BC& f) { firstStrake(f, BC::UpperDeck)->myt_Gross = 1e100; },
                                           "Floating-point fault FLT_DENORMAL_OPERAND in KVB_BucklingChecksManager"},
                             ScantlingCase{"Modulus5e_324", [](BC& f) { f.ah36()->myE = 5e-324; },
                                           "Floating-point fault FLT_DENORMAL_OPERAND in KVB_GrossHullGirderManager::Calc_GeomProp"}),
                         [](const ::testing::TestParamInfo<ScantlingCase>& info) { return info.param.name; });

TEST_F(AbsurdSection, APanelReachingSevenThousandKilometresIsRefusedBeforeItIsCut)
{
  // The hatch coaming runs on to a node at 7e6 m, with its own strake; the
  // compartments keep their shape.
  SM_Tech_Node* top = fixture->node(BC::CoamingTop);
  const double y = top->tie().point().Y();
  SM_Tech_Node* far = SM::createObj(SM_Tech_Node(*SM::createObj(SM_GeomYZ_Point(y, 7e6))));
  SM_Tech_Panel* coaming = fixture->panel(BC::HatchCoaming);
  coaming->addWall(SM::createObj(SM_Tech_Wall(top, far, SM_Tech::pos_Miscellaneous,
                                              SM::createObj(SM_GeomYZ_LineSegment(top->tie().tiedPoint(), far->tie().tiedPoint())))));
  const SM_Tech_Strake* below = firstStrake(*fixture, BC::HatchCoaming);
  SM_Tech_Strake* extension = SM::createObj(SM_Tech_Strake());
  extension->setWJ1(SM::createObj(SM_Tech_WeldJoint(*SM::createObj(SM_GeomYZ_Point(top->tie().point())))));
  extension->setWJ2(SM::createObj(SM_Tech_WeldJoint(*SM::createObj(SM_GeomYZ_Point(y, 7e6)))));
  extension->setMaterial(below->material());
  extension->myt_Gross = below->myt_Gross;
  extension->myBendEfficiency = below->myBendEfficiency;
  extension->myShearEfficiency = below->myShearEfficiency;
  coaming->addStrake(extension);

  // Cutting the plating into pieces of 0.1 m took gigabytes, then ended in
  // an allocation failure.
  const std::string text = "Preparation of Ultimate Strength data failed : Plating from s=3.49999e+06 to s=6.99998e+06 would make "
                           "more than 10000 zones in panel " +
                           std::to_string(coaming->Id());
  EXPECT_EQ(run(), text);
  EXPECT_EQ(logged(ML_MSG_ERROR), std::vector<std::string>{text});
}

// ---------------------------------------------------------------- the zone limit

class UltZoneLimit : public UltSketch
{
protected:
  std::string build()
  {
    return thrownText([&] {
      TrapScope traps;
      ULT_SectionBuilder builder(&ult, section);
    });
  }

  ULT_Section ult{KVB_Rules::Section_Net, ULT_Section_Params()};
};

TEST_F(UltZoneLimit, APanelOfUpToOneKilometreIsCutIntoPieces)
{
  // 999.9 m: 9,999 pieces of 0.1 m and a last one, 10,000 in all.
  SM_Tech_Panel* p = panelThrough({node(0, 0), node(999.9, 0)});
  strake(p);
  prepare();
  EXPECT_EQ(build(), "");
  EXPECT_EQ(zones(p, TspList).size(), 10000u);
  EXPECT_EQ(ult.Get_Elements().size(), 10000u);
}

TEST_F(UltZoneLimit, LongerPlatingIsRefusedWithNothingBuilt)
{
  SM_Tech_Panel* straight = panelThrough({node(0, 0), node(1000, 0)});
  strake(straight);
  prepare();
  EXPECT_EQ(build(),
            "Preparation of Ultimate Strength data failed : Plating from s=0 to s=1000 would make more than 10000 zones in panel " +
                std::to_string(straight->Id()));
  EXPECT_TRUE(ult.Get_Elements().empty());
  EXPECT_TRUE(zones(straight, TspList).empty());
  EXPECT_TRUE(logged(ML_MSG_ERROR).empty()); // the rule run logs it
}

TEST_F(UltZoneLimit, ACurvedWallOfAbsurdRadiusIsRefusedLikeStraightPlating)
{
  // A quarter circle of 1e6 m: its hard corners are pieces of 0.1 m too.
  SM_Tech_Panel* p = panel({arc(node(0, 0), node(1e6, 1e6), 1e6, true)});
  strake(p);
  prepare();
  const std::string text = build();
  EXPECT_EQ(text.rfind("Preparation of Ultimate Strength data failed : Plating from s=0 to s=1.5708e+06 would make more than 10000 "
                       "zones in panel ",
                       0),
            0u)
      << text;
  EXPECT_TRUE(ult.Get_Elements().empty());
}
} // namespace
