// The whole road of an old database into the rules application: a small
// section written to a .kes through the old-database library, converted by
// the shell into a text database, imported by the rules application, whose
// gross section properties must be those computed by hand.

#include "FiBSD2000.h"
#include "FM_Inport.h"
#include "KespFile.h"
#include "MKespShellDatabase.h"
#include "OldDatabaseTest.h"

#include "AsyncExceptionEnabler.h"
#include "Filter_KE2.h"
#include "KVB_GrossHullGirderManager.h"
#include "ML_Tracklog.h"
#include "SM.h"
#include "SM_Tech_Panel.h"
#include "SM_Tech_Section.h"
#include "SM_Tech_SectionResults.h"
#include "SM_Tech_Ship.h"
#include "SM_Tech_Strake.h"
#include "SM_Tech_StrakeResults.h"
#include "TrapScope.h"

#include <QListWidget>
#include <QPushButton>

namespace {
// The starboard half of a plain box 10 m wide and 4 m deep, every plate
// 20 mm thick, fully effective, no stiffener: bottom, side and deck, one
// strake each.
//
//   4 (0,4) ---------- 3 (5,4)
//                      |
//   1 (0,0) ---------- 2 (5,0)
KespRecords halfBox()
{
  KespRecords r;
  r.name("BOX MIDSHIP");
  r.main.SectX = 80.0f;
  r.main.Mat = {1, 1, 1};
  r.point(1, 1, 0.0f, 0.0f);
  r.point(2, 2, 5.0f, 0.0f);
  r.point(3, 2, 5.0f, 4.0f);
  r.point(4, 1, 0.0f, 4.0f);
  r.panel(1, {{1}, {2}}, "BOTTOM");
  r.panel(2, {{2}, {3}}, "SIDE");
  r.panel(3, {{3}, {4}}, "DECK");
  for (int p = 0; p < 3; ++p)
    r.geometry.PanelBending[p] = 100.0f; // fully effective in bending
  r.strake(1, 5.0f, 20.0f, 0);
  r.strake(2, 4.0f, 20.0f, 0);
  r.strake(3, 5.0f, 20.0f, 0);
  r.strakeMaterial(1, 1, 1, 1);
  r.strakeMaterial(2, 2, 2, 1);
  r.strakeMaterial(3, 3, 3, 1);
  return r;
}

class OldDatabaseToKvbRules : public OldDatabaseTest
{
protected:
  void SetUp() override
  {
    OldDatabaseTest::SetUp();
    KespShell::state().Config.WorkPath = myWork.path().string() + "/";
    std::filesystem::current_path(myWork.path());
    SM::clean();
    ML_Tracklog::ReleaseInstance();
  }
  void TearDown() override
  {
    SM::clean();
    ML_Tracklog::ReleaseInstance();
    OldDatabaseTest::TearDown();
  }

  ScratchDir myDos;
  ScratchDir myWork;
};
} // namespace

TEST_F(OldDatabaseToKvbRules, ASmallBoxKeepsItsHandComputedAreaAndInertia)
{
  // The ship data of the example: complete for the rules application.
  BsdRecord bsd;
  FiBSD2000::ReadBsdFromDatabase(std::string(VH_EXAMPLES_DIR) + "/bulk_carrier.ke2", bsd);
  ASSERT_TRUE(FiBSD2000::IsBsdComplete(bsd));
  const std::string kes = (myDos.path() / "box.kes").string();
  writeKes(kes, {halfBox()}, &bsd);

  FM_Inport::Player user([](FM_Inport& form) {
    EXPECT_EQ(form.sections().count(), 1);
    form.findChild<QPushButton*>("BT_Ok")->click();
    return form.result();
  });
  MKespShell::ConvertOldDatabase(kes);
  ASSERT_TRUE(warnings().empty()) << warnings().front();
  const std::string converted = (myDos.path() / "box.ke2").string(); // beside the old database
  ASSERT_EQ(KespShell::state().Config.CurrentDb, converted);

  SM_Tech_Ship ship;
  {
    AsyncExceptionEnabler traps;
    Filter_KE2(converted, &ship).Load(1);
  }
  ASSERT_EQ(SM::SectionSet().size(), 1u);
  SM_Tech_Section* section = *SM::SectionSet().begin();
  section->setResults(SM::createObj(SM_Tech_SectionResults()));
  for (SM_Tech_Panel* panel : section->getPanelList())
    for (SM_Tech_Strake* strake : panel->getStrakeList())
      strake->setResults(SM::createObj(SM_Tech_StrakeResults()));
  {
    TrapScope traps;
    KVB_GrossHullGirderManager(&ship.getBSD(), section).Calc_GeomProp();
  }

  // The half box mirrored: two flanges 10 m x 20 mm at 2 m from the neutral
  // axis, two webs 4 m x 20 mm.
  const SM_Tech_SectionGeomResults& gross = section->results()->myGeomGross;
  const double area = 2 * 10.0 * 0.02 + 2 * 4.0 * 0.02;                                           // 0.56 m2
  const double inertia = 2 * (10.0 * 0.02 * 2.0 * 2.0 + 10.0 * 0.02 * 0.02 * 0.02 / 12.0) + 2 * (0.02 * 4.0 * 4.0 * 4.0 / 12.0); // m4
  EXPECT_NEAR(gross.myArea, area, 1e-6 * area);
  EXPECT_NEAR(gross.myCG.Z(), 2.0, 1e-6);
  EXPECT_NEAR(gross.myI_CG_y, inertia, 1e-4 * inertia);
}
