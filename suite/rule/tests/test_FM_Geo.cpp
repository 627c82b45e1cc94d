/*
 * Drives the hull girder geometry window without a main window and reads back the texts, enabled
 * states and hidden flags of its widgets. One group of tests writes gross and net properties by
 * hand into the shared program state, then opens or refreshes the window over them. The other
 * loads a section of the example database, runs the engine on it and reaches the window through
 * Mkespul, as the program does. The window takes its figures and its gross or net choice from that
 * shared state, so a test must set the state before it opens or refreshes the window. A test that
 * needs first-opening behaviour drops the old window first.
 */
#include "FM_Geo.h"
#include "KespulState.h"
#include "MHyperShared.h"
#include "Mkespul.h"
#include "OffscreenApplication.h"
#include "ResultLabels.h"
#include "ResultWindowFixture.h"
#include "TheMain.h"
#include "ZqInput.h"

#include <QLabel>
#include <QRadioButton>
#include <QTabWidget>
#include <gtest/gtest.h>
#include <memory>

namespace {
// A ship of moulded depth 20 m with gross and net properties of different
// values, after an as-built run that worked out both.
class GeoWindowTest : public ::testing::Test
{
protected:
  // The section starts at service code 1 with the member's top at 20 m while the properties put
  // the top at 25 m, so the top modulus is on view unless a test changes one of these. With both
  // geometry flags set, the user may choose either scantling.
  GeoWindowTest()
  {
    ensureApplication();
    Kespul::resetForTest();
    Mkespul::ForgetResultForms();
    MHyperShared::ResetMainWindow();
    TheMain::Wire();
    Kespul::State& s = Kespul::state();
    s.Section.Main.SdX[1] = 20.0f;
    s.Section.Main.SdX[2] = 20.0f;
    s.Bsd.SdN[1] = 1;
    KespRule::RunOptions& options = s.Engine.Run.Options;
    options.RunKind = 1;
    options.GrossGeometryDone = options.NetGeometryDone = true;
    properties(s.Engine.Run.Global.GrossProperties, 1.0f);
    // Net is exactly half of gross, so a figure tells which set it came from: an area of 3.123456
    // reads 3.12346 as gross and 1.56173 as net.
    properties(s.Engine.Run.Global.NetProperties, 0.5f);
  }
  ~GeoWindowTest() override
  {
    // The member would otherwise be destroyed only after this body, when the state the window
    // reads has already been reset.
    window.reset();
    TheMain::End();
    Kespul::resetForTest();
  }

  static void properties(KespRule::HullGirderResults& p, float scale)
  {
    p.GrossArea = 3.123456f * scale;
    p.EffectiveArea = 2.5f * scale;
    p.InertiaY = 110.25f * scale;
    p.InertiaZ = 250.5f * scale;
    p.NeutralAxis = 9.1234f * scale;
    p.ModulusDeck = 10.5f * scale;
    p.ModulusBottom = 12.25f * scale;
    p.ModulusTop = 9.87654f * scale;
    // The one figure that is not scaled: it is a height, and the test of the top modulus compares
    // it with the member's top.
    p.TopHeight = 25.0f;
    p.PartGrossArea = 1.5f * scale;
    p.PartEffectiveArea = 1.25f * scale;
    p.PartInertiaY = 55.0f * scale;
    p.PartInertiaZ = 60.0f * scale;
    p.PartProductOfInertia = -3.5f * scale;
    p.PartYg = 7.25f * scale;
    p.PartZg = 9.5f * scale;
    p.PartPrincipalAngle = 12.345f * scale;
    p.PartInertia1 = 70.0f * scale;
    p.PartInertia2 = 45.0f * scale;
  }

  // Refreshes the window already open, or makes one first. Calling it twice therefore stands for a
  // second run under an open window; call window.reset() before it to get a newly constructed one.
  FM_Geo& open()
  {
    if (!window)
      window = std::make_unique<FM_Geo>();
    window->RefreshGeo();
    return *window;
  }

  std::unique_ptr<FM_Geo> window;
};

TEST_F(GeoWindowTest, BoxesShowTheChosenPropertiesInTheirFormats)
{
  open();
  ASSERT_TRUE(window->OP_GrossNet[0]->isChecked());
  const char* full[] = {"3.12346", "2.50000", "110.2500", "250.5000", "9.123", "10.5000", "12.2500", "9.8765"};
  for (int i = 0; i < 8; ++i)
    EXPECT_EQ(window->TXT_Gen[static_cast<std::size_t>(i)]->text(), full[i]) << i;
  // The angle, 12.345, is no exact tie in rounding: as a float it lies just above that value, so
  // two decimals give 12.35.
  const char* half[] = {"1.50000", "1.25000", "55.0000", "60.0000", "-3.5000", "7.250", "9.500", "12.35", "70.0000", "45.0000"};
  for (int i = 0; i < 10; ++i)
    EXPECT_EQ(window->TXT_GenH[static_cast<std::size_t>(i)]->text(), half[i]) << i;
  EXPECT_TRUE(window->TXT_Gen[0]->isReadOnly());
  EXPECT_EQ(window->LB_Libel[4]->text(), "Neutral axis (above base line)");
  EXPECT_EQ(window->LB_Unit[12]->text(), QString::fromUtf8("m⁴"));
  EXPECT_EQ(window->LB_Libel[17]->text(), "Angle GY,G1");
  EXPECT_EQ(window->TAB_Geo->tabText(0), "Full section");
  EXPECT_EQ(window->TAB_Geo->tabText(1), "Half section");
}

TEST_F(GeoWindowTest, TheTopModulusFollowsTheServiceCode)
{
  struct Case
  {
    int service;
    float topHeight, topOfMember;
    int tab;
    bool shown;
    const char* caption;
  };
  // Code 13 never shows the top modulus, and code 12 shows it even when both heights are equal.
  // For code 1 the heights decide: 25 m against 20 m shows it, 20.1 m against 20 m does not. The
  // caption differs too, Top for code 12 and Zvt for code 1.
  const Case cases[] = {
      {13, 25.0f, 25.0f, 1, false, ""},                      // never, and the half section first
      {12, 20.0f, 20.0f, 0, true, "Section modulus at Top"}, // always
      {12, 25.0f, 25.0f, 0, true, "Section modulus at Top"},
      {1, 25.0f, 20.0f, 0, true, "Section modulus at Zvt"}, // a top above the tolerance
      {1, 20.1f, 20.0f, 0, false, ""},                      // within it
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.service);
    Kespul::State& s = Kespul::state();
    s.Bsd.SdN[1] = static_cast<std::int16_t>(c.service);
    s.Section.Main.SdX[2] = c.topOfMember;
    s.Engine.Run.Global.GrossProperties.TopHeight = c.topHeight;
    // A new window for each case, so the tab it opens on is its own choice. The state is not reset
    // between cases: the first leaves ShowHalfSection true, and the second passes only if the new
    // window writes false.
    window.reset();
    open();
    EXPECT_EQ(window->TAB_Geo->currentIndex(), c.tab);
    EXPECT_EQ(s.ShowHalfSection, c.tab == 1);
    // The window is never shown in this test, so isVisible would be false for every child;
    // isHidden tells whether the widget itself was hidden.
    EXPECT_EQ(!window->TXT_Gen[7]->isHidden(), c.shown);
    EXPECT_EQ(!window->LB_Top->isHidden(), c.shown);
    EXPECT_EQ(!window->LB_UnitTop->isHidden(), c.shown);
    if (c.shown) {
      EXPECT_EQ(window->LB_Top->text(), c.caption);
      EXPECT_EQ(window->TXT_Gen[7]->text(), "9.8765");
    }
  }
}

TEST_F(GeoWindowTest, TheScantlingOptionsFollowWhatTheRunWorkedOut)
{
  struct Case
  {
    bool gross, net, chooseNet;
    bool grossEnabled, netEnabled, netChosen;
    const char* area;
  };
  const Case cases[] = {
      {true, true, false, true, true, false, "3.12346"},
      {true, true, true, true, true, true, "1.56173"},
      {true, false, false, true, false, false, "3.12346"},
      {false, true, false, false, true, true, "1.56173"}, // net chosen for the user
      {true, false, true, true, false, false, "3.12346"}, // net not worked out: back to gross
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.gross << c.net << c.chooseNet);
    KespRule::RunOptions& options = Kespul::state().Engine.Run.Options;
    // Each case opens over a run that has both results, so that net can be chosen while it is on
    // offer. The flags are then cut down and the same window refreshed, as after a second run. In
    // the last case this takes the net choice away and the area goes from 1.56173 back to 3.12346.
    options.GrossGeometryDone = options.NetGeometryDone = true;
    window.reset();
    open();
    if (c.chooseNet)
      window->OP_GrossNet[1]->setChecked(true);
    options.GrossGeometryDone = c.gross;
    options.NetGeometryDone = c.net;
    open();
    EXPECT_EQ(window->OP_GrossNet[0]->isEnabled(), c.grossEnabled);
    EXPECT_EQ(window->OP_GrossNet[1]->isEnabled(), c.netEnabled);
    EXPECT_EQ(window->OP_GrossNet[1]->isChecked(), c.netChosen);
    EXPECT_EQ(window->TXT_Gen[0]->text(), c.area);
    // The area's label says which scantlings it is the area of, on both tabs.
    const QString areaLabel = c.netChosen ? "Net area of cross-section" : "Gross area of cross-section";
    EXPECT_EQ(window->LB_Libel[0]->text(), areaLabel);
    EXPECT_EQ(window->LB_Libel[10]->text(), areaLabel);
  }
}

TEST_F(GeoWindowTest, ACorrodedRunHidesTheScantlingOptions)
{
  open();
  EXPECT_FALSE(window->OP_GrossNet[0]->isHidden());
  EXPECT_FALSE(window->OP_GrossNet[1]->isHidden());
  // The window stays open over a corroded run.
  Kespul::State& s = Kespul::state();
  s.Engine.Run.Options.RunKind = 2;
  ++s.RunsDone;
  open();
  EXPECT_TRUE(window->OP_GrossNet[0]->isHidden());
  EXPECT_TRUE(window->OP_GrossNet[1]->isHidden());
  // The first half refreshed a window opened before the corroded run; this one is constructed
  // after it. Both ways must hide the options.
  window.reset();
  open();
  EXPECT_TRUE(window->OP_GrossNet[0]->isHidden());
  EXPECT_TRUE(window->OP_GrossNet[1]->isHidden());
}

TEST_F(GeoWindowTest, AClickOnATabOrAnOptionRefreshesTheWindowAndTheViews)
{
  Kespul::setViewKind(Kespul::KindGeometry);
  open();
  EXPECT_FALSE(Kespul::state().ShowHalfSection);
  window->TAB_Geo->setCurrentIndex(1);
  EXPECT_TRUE(Kespul::state().ShowHalfSection);
  EXPECT_FALSE(Kespul::busy());
  // Unlike setChecked, click also emits the clicked signal, as a user's click does.
  window->OP_GrossNet[1]->click();
  EXPECT_EQ(window->TXT_Gen[0]->text(), "1.56173");
  window->TAB_Geo->setCurrentIndex(0);
  EXPECT_FALSE(Kespul::state().ShowHalfSection);
  // Nothing happens while the views are busy.
  Kespul::setBusy(true);
  // The tab widget itself still changes page; what must not happen is that the window's handler
  // writes the new page into the state.
  window->TAB_Geo->setCurrentIndex(1);
  EXPECT_FALSE(Kespul::state().ShowHalfSection);
  Kespul::setBusy(false);
}

using GeoWindowRunTest = ResultWindowTest;

// The gross properties of item 1 of the example database after a full run,
// as the rule engine's test driver prints them.
TEST_F(GeoWindowRunTest, ItemOneShowsTheEngineGrossProperties)
{
  load(1);
  run();
  Kespul::setViewKind(Kespul::KindGeometry);
  Mkespul::ShowResultForm(Kespul::KindGeometry);
  auto* window = dynamic_cast<FM_Geo*>(Mkespul::GetResultForm(Kespul::KindGeometry));
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(window->OP_GrossNet[0]->isChecked());
  // The driver prints six significant digits: "area, m2 = 3.37662",
  // "I_y, m4 = 223.889", "neutral axis above base, m = 8.37807".
  EXPECT_EQ(window->TXT_Gen[0]->text(), "3.37662");
  EXPECT_EQ(window->TXT_Gen[1]->text(), "3.37662");
  // The reference has three decimals, so the box may differ from it by half of the last one. The
  // size check below pins the format: three digits, the point and four decimals make 8 characters.
  EXPECT_NEAR(window->TXT_Gen[2]->text().toDouble(), 223.889, 0.0005);
  EXPECT_EQ(window->TXT_Gen[2]->text().size(), 8); // four decimals
  EXPECT_EQ(window->TXT_Gen[4]->text(), "8.378");
  const KespRule::HullGirderResults& gross = Kespul::state().Engine.Run.Global.GrossProperties;
  // The box is rounded to four decimals, which moves the value by at most 0.00005.
  EXPECT_NEAR(window->TXT_Gen[3]->text().toDouble(), gross.InertiaZ, 0.00005);
  EXPECT_NEAR(window->TXT_Gen[6]->text().toDouble(), gross.ModulusBottom, 0.00005);
  // The top of the continuous member lies 4.6 % above the deck.
  EXPECT_FALSE(window->TXT_Gen[7]->isHidden());
}
} // namespace

namespace {
TEST_F(GeoWindowRunTest, ACorrodedRunOfTheSurveyCopyHidesTheScantlingOptions)
{
  loadSurveyCopy(false);
  run();
  // The survey copy has state type 3, which makes run() choose the corroded manager and kind 2.
  // Without this the hidden options below would prove nothing.
  ASSERT_EQ(Kespul::state().Engine.Run.Options.RunKind, 2);
  Kespul::setViewKind(Kespul::KindGeometry);
  Mkespul::ShowResultForm(Kespul::KindGeometry);
  auto* window = dynamic_cast<FM_Geo*>(Mkespul::GetResultForm(Kespul::KindGeometry));
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->OP_GrossNet[0]->isHidden());
  EXPECT_TRUE(window->OP_GrossNet[1]->isHidden());
  // Hidden, the options still choose what is shown: the gross properties
  // of the corroded section when the run worked them out, else the net.
  const KespRule::RuleRunResults& record = Kespul::state().Engine.Run;
  const KespRule::HullGirderResults& chosen =
      record.Options.GrossGeometryDone ? record.Global.GrossProperties : record.Global.NetProperties;
  // Guards the comparison that follows: two areas of zero would agree as well.
  EXPECT_GT(chosen.GrossArea, 0.0f);
  EXPECT_EQ(window->TXT_Gen[0]->text(), ResultLabels::Formatted(chosen.GrossArea, "0.00000"));
}
} // namespace
