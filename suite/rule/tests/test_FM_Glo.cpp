/*
 * Checks what the hull girder strength window writes, colours and hides for a given run record.
 * Most tests start from a record filled in by hand in the shared program state, change a few
 * fields and then construct a window, which takes its contents from that state as it is
 * constructed. No test refreshes an open window, so a change of state needs a new one. The last
 * fixture runs the engine on a section of the example database instead and compares the labels
 * with the engine's own results. Labels are found by object name, so renaming a widget breaks
 * these tests at run time, not when they are compiled.
 */
#include "CManagerGeneral.h"
#include "FIke2.h"
#include "CManagerGlo.h"
#include "FM_Glo.h"
#include "FiBSD2000.h"
#include "KespulState.h"
#include "MCCComp.h"
#include "MCompute.h"
#include "MHyperShared.h"
#include "OffscreenApplication.h"
#include "OutilsForms.h"
#include "ScratchDir.h"
#include "TheMain.h"
#include "Vbrt.h"
#include "WinPrompts.h"

#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <gtest/gtest.h>
#include <QGuiApplication>
#include <QScreen>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>

namespace {
const QColor GloRed(255, 0, 0);
const QColor GloBlue(0, 0, 255);

// The colour of a figure without a mark. It is looked up at each call, through the same conversion
// that gives the other system colours used here, and is not taken to be black.
QColor gloWindowText() { return Outils::ColourOfValue(Outils::SystemWindowText); }

// A run record made by hand: a 200 m ship, the section at midship, an
// as-built run of the geometric properties and the hull girder check.
class GloWindowTest : public ::testing::Test
{
protected:
  GloWindowTest()
  {
    ensureApplication();
    Kespul::resetForTest();
    Kespul::services().ShowModal = [](QDialog&) {};
    TheMain::Wire();
    Kespul::State& s = Kespul::state();
    s.Bsd.Sd[1] = 200.0f;
    // Half of the 200 m length. The inertia requirement applies only to a section at midship, so
    // moving this value also switches the inertia mark off.
    s.Section.Main.SectX = 100.0f;
    KespRule::RuleRunResults& run = s.Engine.Run;
    run.Options.RunKind = 1;
    run.Options.RunFlags[1] = run.Options.RunFlags[2] = true;
    // The net flag matters to more than the net run: without it the net moduli and their ratios
    // read N.C. instead of figures.
    run.Options.GrossGeometryDone = run.Options.NetGeometryDone = run.Options.HullGirderDone = true;
    KespRule::HullGirderResults& gross = run.Global.GrossProperties;
    gross.ModulusDeck = 17.12345f;
    gross.DeckHeight = 20.9114f;
    gross.ModulusBottom = 25.5f;
    gross.BottomHeight = 0.0f;
    gross.ModulusTop = 14.25f;
    gross.TopHeight = 18.5f;
    gross.InertiaY = 230.75f;
    KespRule::HullGirderCheck& check = run.Global.Check;
    // The ratios are required over actual, so a value above 1 means a failed check: 16.5 /
    // 17.12345 is about 0.96, 18.25 / 25.5 about 0.72 and 154.178 / 230.75 about 0.67. The base
    // record therefore passes everywhere and shows no red.
    check.ReqModulusDeck = 16.5f;
    check.RatioDeck = 0.96f;
    check.ReqModulusBottom = 18.25f;
    check.RatioBottom = 0.72f;
    check.ReqInertia = 154.178f;
    check.RatioInertia = 0.67f;
    KespRule::HullGirderResults& net = run.Global.NetProperties;
    net.ModulusDeck = 16.0f;
    net.ModulusBottom = 24.0f;
    net.ModulusTop = 13.0f;
    check.ReductionDeck = 0.95f;
    check.ReductionBottom = 0.94f;
    check.ReductionTop = 0.91f;
  }
  ~GloWindowTest() override
  {
    // The windows are locals of the test bodies, so they are already gone when the program is
    // ended and its state reset here.
    TheMain::End();
    Kespul::resetForTest();
  }

  KespRule::RuleRunResults& run() { return Kespul::state().Engine.Run; }
  KespRule::HullGirderCheck& check() { return run().Global.Check; }

  // The run made an ultimate strength check that found both moments.
  void withUltimate()
  {
    // Index 1 is hogging and index 2 sagging throughout. The flag for calculation 4 brings the
    // page up; the found flags let its figures be shown.
    run().Options.RunFlags[4] = true;
    check().UltFound[1] = check().UltFound[2] = true;
    check().UltMoment[1] = 6435302.0f;
    check().UltMoment[2] = 5095188.0f;
    check().UltDesignMoment[1] = 5841778.0f;
    check().UltDesignMoment[2] = 4625262.0f;
    check().UltRatio[1] = 0.719f;
    // Set by hand and not worked out from the moments, which would give 4 176 500 / 4 625 262,
    // about 0.90. One side thus passes and the other fails. The hogging ratio does agree with its
    // moments: 4 200 000 / 5 841 778 is 0.719.
    check().UltRatio[2] = 1.05f;
    run().Global.Loads.Factored[1] = 4200000.0f;
    run().Global.Loads.Factored[2] = -4176500.0f;
    // Magnitudes, as the library stores them.
    Kespul::state().Engine.UltResult.HogMaximum = 6435302.0f;
    Kespul::state().Engine.UltResult.SagMaximum = 5095188.0f;
  }

  // Throws with the label's name when there is none, so a renamed widget fails its test with a
  // readable message instead of a null dereference. A test that expects a label to be absent must
  // call findChild itself.
  static QLabel& box(FM_Glo& window, const char* name)
  {
    QLabel* found = window.findChild<QLabel*>(QString::fromLatin1(name));
    if (!found)
      throw std::runtime_error(std::string("no label ") + name);
    return *found;
  }
  static std::string text(FM_Glo& window, const char* name) { return box(window, name).text().toStdString(); }
  static QColor fore(FM_Glo& window, const char* name) { return box(window, name).palette().color(QPalette::WindowText); }
  static QTabWidget& tabs(FM_Glo& window) { return *window.findChild<QTabWidget*>(QStringLiteral("TAB_Glo")); }
  // Shown when the window is, whatever page is current.
  static bool shown(FM_Glo& window, const char* name) { return !box(window, name).isHidden(); }
};

TEST_F(GloWindowTest, CaptionPagesAndTheModuliPageFirst)
{
  FM_Glo window;
  EXPECT_EQ(window.windowTitle().toStdString(), "Hull girder strength criteria");
  QTabWidget& t = tabs(window);
  const char* pages[] = {"Hull girder loads", "Torque", "Section Moduli", "Ultimate Strength", " Net/Gross Moduli"};
  // Hidden pages still count: the total is 5 although two of them are not visible in this run, so
  // the page indices stay the same whatever the run worked out.
  ASSERT_EQ(t.count(), 5);
  for (int i = 0; i < 5; ++i)
    EXPECT_EQ(t.tabText(i).toStdString(), pages[i]);
  EXPECT_EQ(t.currentIndex(), FM_Glo::PageModuli);
  // Neither torsion nor ultimate strength in this run.
  EXPECT_FALSE(t.isTabVisible(FM_Glo::PageTorque));
  EXPECT_FALSE(t.isTabVisible(FM_Glo::PageUltimate));
  EXPECT_TRUE(t.isTabVisible(FM_Glo::PageLoads));
  EXPECT_TRUE(t.isTabVisible(FM_Glo::PageNetGross));

  run().Options.RunFlags[4] = true;     // ultimate strength
  run().Options.UseDaririvResults = true; // torsion
  // The first window was built before the two options were set, so a second one is needed to see
  // the pages they bring.
  FM_Glo both;
  EXPECT_TRUE(tabs(both).isTabVisible(FM_Glo::PageTorque));
  EXPECT_TRUE(tabs(both).isTabVisible(FM_Glo::PageUltimate));
}

TEST_F(GloWindowTest, ModuliFormatsAndRedMarks)
{
  struct Case
  {
    float deckRatio, inertiaRatio, sectionX;
    bool deckRed, inertiaRed;
  };
  // A ratio of exactly 1 still passes; only a greater one is red. The last two cases have the same
  // failing inertia ratio of 1.2, but at 100.2 m the section is 0.2 m off midship and the mark
  // goes. The bottom ratio stays at 0.72 and must stay unmarked in all of them.
  const Case cases[] = {
      {1.02f, 0.5f, 100.0f, true, false},
      {1.0f, 0.5f, 100.0f, false, false},
      {0.5f, 1.2f, 100.0f, false, true},  // inertia at midship
      {0.5f, 1.2f, 100.2f, false, false}, // not at midship: no inertia requirement
  };
  for (const Case& c : cases) {
    check().RatioDeck = c.deckRatio;
    check().RatioInertia = c.inertiaRatio;
    Kespul::state().Section.Main.SectX = c.sectionX;
    FM_Glo window;
    SCOPED_TRACE(testing::Message() << "deck " << c.deckRatio << " inertia " << c.inertiaRatio << " x " << c.sectionX);
    EXPECT_EQ(fore(window, "LB_Deck_Actual"), c.deckRed ? GloRed : gloWindowText());
    EXPECT_EQ(fore(window, "LB_Inertia_Actual"), c.inertiaRed ? GloRed : gloWindowText());
    EXPECT_EQ(fore(window, "LB_Bottom_Actual"), gloWindowText());
  }
  // The figures below do not depend on the ratios and position the loop leaves behind. Moduli and
  // inertia have five decimals and heights three, so 20.9114 reads 20.911.
  FM_Glo window;
  EXPECT_EQ(text(window, "LB_Deck_Rule"), "16.50000");
  EXPECT_EQ(text(window, "LB_Deck_Actual"), "17.12345");
  EXPECT_EQ(text(window, "LB_Deck_Z"), "20.911");
  EXPECT_EQ(text(window, "LB_Bottom_Rule"), "18.25000");
  EXPECT_EQ(text(window, "LB_Bottom_Z"), "0.000");
  EXPECT_EQ(text(window, "LB_Inertia_Rule"), "154.17800");
  EXPECT_EQ(text(window, "LB_Inertia_Actual"), "230.75000");
  // The inertia row has no height label at all, which is not the same as a hidden or empty one.
  EXPECT_EQ(window.findChild<QLabel*>(QStringLiteral("LB_Inertia_Z")), nullptr);
}

TEST_F(GloWindowTest, TopPointRowsFollowTheTopPointFlag)
{
  check().ReqModulusTop = 13.5f;
  // The ratio is over 1 although 13.5 required against 14.25 actual would give about 0.95. The red
  // expected below can therefore come only from the stored ratio, not from comparing the two
  // moduli.
  check().RatioTop = 1.1f;
  for (bool top : {false, true}) {
    check().ThirdFibre = top;
    FM_Glo window;
    SCOPED_TRACE(top ? "top point" : "no top point");
    // The one flag governs rows on two pages, the moduli page and the net/gross page. The deck and
    // bottom rows checked after this loop must stay in both cases.
    for (const char* name : {"LB_Top_Title", "LB_Top_Rule", "LB_Top_Actual", "LB_Top_Z", "LB_NG_Top_Title", "LB_NG_Top_Gross",
                             "LB_NG_Top_Net", "LB_NG_Top_Ratio"})
      EXPECT_EQ(shown(window, name), top) << name;
    EXPECT_TRUE(shown(window, "LB_Deck_Actual"));
    EXPECT_TRUE(shown(window, "LB_NG_Bottom_Ratio"));
    if (top) {
      EXPECT_EQ(text(window, "LB_Top_Rule"), "13.50000");
      EXPECT_EQ(text(window, "LB_Top_Actual"), "14.25000");
      EXPECT_EQ(text(window, "LB_Top_Z"), "18.500");
      EXPECT_EQ(fore(window, "LB_Top_Actual"), GloRed);
    }
  }
}

TEST_F(GloWindowTest, HullGirderLoadsAndTheDesignShearBySign)
{
  ::HullGirderResults& loads = run().Global.Loads;
  loads.DesignSwbm[1] = 1350000.0f;
  loads.DesignSwbm[2] = -1180000.0f;
  loads.WaveSection[1] = 1.0f;
  loads.WaveSection[2] = -1.0f; // the rule values; the check uses those below
  // A float of this size moves in steps of 0.25, so 2480664.4 is held as 2480664.5. That is a tie,
  // and the expected 2 480 664 is its even neighbour; rounding halves up would give 2 480 665.
  loads.WaveUsed[1] = 2480664.4f;
  loads.WaveUsed[2] = -2605153.0f;
  loads.HorizontalUsed = 1575695.0f;
  loads.WaveShearSection[1] = 22919.0f;
  loads.WaveShearSection[2] = -22919.0f;
  const QColor shaded = Outils::ColourOfValue(0x8000000B);
  struct Case
  {
    float shear;
    const char* used;
    const char* unused;
    const char* shown;
  };
  // The sign picks the box, and zero counts as positive. The other box must be empty, disabled and
  // shaded, so that a single design value is never read as two.
  const Case cases[] = {{-1500.4f, "LB_DesignShear_Neg", "LB_DesignShear_Pos", "-1 500."},
                        {0.0f, "LB_DesignShear_Pos", "LB_DesignShear_Neg", "0."},
                        {31250.0f, "LB_DesignShear_Pos", "LB_DesignShear_Neg", "31 250."}};
  for (const Case& c : cases) {
    Kespul::state().Section.Main.ShearStrength[1] = c.shear;
    // A value that must not appear: reading the second entry in place of the first would put 999
    // in a box.
    Kespul::state().Section.Main.ShearStrength[2] = 999.0f;
    FM_Glo window;
    SCOPED_TRACE(c.shear);
    EXPECT_EQ(text(window, c.used), c.shown);
    EXPECT_TRUE(box(window, c.used).isEnabled());
    EXPECT_EQ(text(window, c.unused), "");
    EXPECT_FALSE(box(window, c.unused).isEnabled());
    EXPECT_EQ(box(window, c.unused).palette().color(QPalette::Window), shaded);
    // A label paints its palette's window colour only when this is on; without it the shading
    // would be set but not seen.
    EXPECT_TRUE(box(window, c.unused).autoFillBackground());
  }
  FM_Glo window;
  EXPECT_EQ(text(window, "LB_Swbm_Hog"), "1 350 000.");
  EXPECT_EQ(text(window, "LB_Swbm_Sag"), "-1 180 000.");
  EXPECT_EQ(text(window, "LB_Wave_Hog"), "2 480 664.");
  EXPECT_EQ(text(window, "LB_Wave_Sag"), "-2 605 153.");
  EXPECT_EQ(text(window, "LB_Horizontal_Hog"), "1 575 695.");
  // The horizontal moment has one box, under hogging, and no counterpart for sagging.
  EXPECT_EQ(window.findChild<QLabel*>(QStringLiteral("LB_Horizontal_Sag")), nullptr);
  EXPECT_EQ(text(window, "LB_WaveShear_Pos"), "22 919.");
  EXPECT_EQ(text(window, "LB_WaveShear_Neg"), "-22 919.");
}

TEST_F(GloWindowTest, NetGrossRatiosBlueBelowNinetyPercent)
{
  struct Case
  {
    float ratio;
    const char* shown;
    bool blue;
  };
  // The limit itself is not blue. As a double, 0.9f is 0.89999998, so a comparison that widened it
  // against a double 0.9 would mark it; the second case guards against that.
  const Case cases[] = {{0.8999f, "89.99", true}, {0.9f, "90.00", false}, {1.0f, "100.00", false}};
  for (const Case& c : cases) {
    // The text comes from this stored ratio and not from the two moduli: 16 / 17.12345 would read
    // 93.44 in every case.
    check().ReductionDeck = c.ratio;
    FM_Glo window;
    SCOPED_TRACE(c.ratio);
    EXPECT_EQ(text(window, "LB_NG_Deck_Ratio"), c.shown);
    EXPECT_EQ(fore(window, "LB_NG_Deck_Ratio"), c.blue ? GloBlue : gloWindowText());
  }
}

// A run that did not work out the net section (the geometric properties
// and the loads alone) has no net moduli: they and their ratios read N.C.
// with the cause, never 0 and "0.00 %" marked blue; the gross moduli stand.
TEST_F(GloWindowTest, NetModuliNotComputedReadNotComputed)
{
  run().Options.NetGeometryDone = false;
  run().Global.NetProperties = {};
  // Zero is below the 0.9 limit, so a window that looked at the ratio alone would show it in blue.
  check().ReductionDeck = check().ReductionBottom = 0.0f;
  FM_Glo window;
  for (const char* name : {"LB_NG_Deck_Net", "LB_NG_Deck_Ratio", "LB_NG_Bottom_Net", "LB_NG_Bottom_Ratio"}) {
    const QLabel* cell = window.findChild<QLabel*>(QString::fromLatin1(name));
    ASSERT_NE(cell, nullptr) << name;
    EXPECT_EQ(cell->text(), "N.C.") << name;
    EXPECT_EQ(cell->toolTip().toStdString(), "Not computed: " + KespRule::CManagerGlo::NetModuliNotComputed(run())) << name;
  }
  EXPECT_NE(fore(window, "LB_NG_Deck_Ratio"), GloBlue);
  // On this page a modulus has a leading space and no fixed number of decimals, so 14.25 is "
  // 14.25" here but "14.25000" on the moduli page.
  EXPECT_EQ(text(window, "LB_NG_Deck_Gross"), " 17.12345");
  EXPECT_TRUE(window.findChild<QLabel*>(QStringLiteral("LB_NG_Deck_Gross"))->toolTip().isEmpty());
}

TEST_F(GloWindowTest, ReferenceModuliAndTitlesByRunKind)
{
  check().ThirdFibre = true;
  // Deck, bottom and top are expected from the first, third and fifth values. The second and
  // sixth, 21 and 19, differ from them, so a reading from the wrong place shows up.
  check().AsBuiltModuli = {18.5f, 21.0f, 27.25f, 0.0f, 15.75f, 19.0f, 0.0f, 0.0f, 0.0f};
  struct Case
  {
    int runKind;
    const char* gross;
    const char* net;
    const char* page;
    const char* deck;
    const char* bottom;
    const char* top;
  };
  // Kinds 2 and 3 take the reference moduli from the as-built list and change the titles of the
  // columns and the page. Kind 1 takes them from the run's gross properties. Kind 0 keeps the
  // titles of kind 1, but its reference moduli read 0 even though the gross properties are filled
  // in.
  const Case cases[] = {
      {1, "Actual Gross", "Actual Net", " Net/Gross Moduli", " 17.12345", " 25.5", " 14.25"},
      {2, "As built", "Corroded", "Corroded/As built moduli", " 18.5", " 27.25", " 15.75"},
      {3, "As built", "Corroded", "Corroded/As built moduli", " 18.5", " 27.25", " 15.75"},
      {0, "Actual Gross", "Actual Net", " Net/Gross Moduli", " 0", " 0", " 0"},
  };
  for (const Case& c : cases) {
    run().Options.RunKind = c.runKind;
    FM_Glo window;
    SCOPED_TRACE(c.runKind);
    EXPECT_EQ(text(window, "LB_NG_Column_Gross"), c.gross);
    EXPECT_EQ(text(window, "LB_NG_Column_Net"), c.net);
    EXPECT_EQ(tabs(window).tabText(FM_Glo::PageNetGross).toStdString(), c.page);
    EXPECT_EQ(text(window, "LB_NG_Deck_Gross"), c.deck);
    EXPECT_EQ(text(window, "LB_NG_Bottom_Gross"), c.bottom);
    EXPECT_EQ(text(window, "LB_NG_Top_Gross"), c.top);
    // The net column and the ratio do not depend on the kind of run; only the reference beside
    // them does.
    EXPECT_EQ(text(window, "LB_NG_Deck_Net"), " 16");
    EXPECT_EQ(text(window, "LB_NG_Top_Ratio"), "91.00");
  }
}

TEST_F(GloWindowTest, UltimateStrengthPage)
{
  withUltimate();
  FM_Glo window;
  // Two capacities stand on the page for each side: Mu is the moment found and Ultimate is the
  // design moment. They differ in the record, so swapped labels would fail. Sagging keeps its
  // minus sign only in the applied moment, as the capacities are stored as magnitudes.
  EXPECT_EQ(text(window, "LB_Ult_Hog_Mu"), "6 435 302.");
  EXPECT_EQ(text(window, "LB_Ult_Sag_Mu"), "5 095 188.");
  EXPECT_EQ(text(window, "LB_Ult_Hog_Ultimate"), "5 841 778.");
  EXPECT_EQ(text(window, "LB_Ult_Sag_Ultimate"), "4 625 262.");
  EXPECT_EQ(text(window, "LB_Ult_Hog_Applied"), "4 200 000.");
  EXPECT_EQ(text(window, "LB_Ult_Sag_Applied"), "-4 176 500.");
  EXPECT_EQ(text(window, "LB_Ult_Hog_Ratio"), "71.90");
  EXPECT_EQ(text(window, "LB_Ult_Sag_Ratio"), "105.00");
  EXPECT_EQ(fore(window, "LB_Ult_Hog_Ratio"), gloWindowText());
  EXPECT_EQ(fore(window, "LB_Ult_Sag_Ratio"), GloRed);
  EXPECT_FALSE(shown(window, "LB_Ult_NotRequired"));
  EXPECT_TRUE(shown(window, "LB_Ult_Method"));
}

TEST_F(GloWindowTest, ScantlingLineOnlyInAnAsBuiltRun)
{
  withUltimate();
  struct Case
  {
    int runKind;
    std::int16_t net;
    bool shown;
    const char* line;
  };
  // The net option decides the wording only for kind 1. For kinds 2 and 3 the line is hidden
  // whichever way the option is set, so the text is not compared there.
  const Case cases[] = {{1, 1, true, "Calculated with net scantling"},
                        {1, 0, true, "Calculated with gross scantling"},
                        {2, 1, false, nullptr},
                        {3, 0, false, nullptr}};
  for (const Case& c : cases) {
    run().Options.RunKind = c.runKind;
    Kespul::state().Engine.UltOptions.NetScantling = c.net;
    FM_Glo window;
    SCOPED_TRACE(c.runKind);
    EXPECT_EQ(shown(window, "LB_Ult_Scantling"), c.shown);
    if (c.line) {
      EXPECT_EQ(text(window, "LB_Ult_Scantling"), c.line);
    }
  }
}

TEST_F(GloWindowTest, ShortShipCapacityIsNotARuleRequirement)
{
  withUltimate();
  const QColor highlight = Outils::ColourOfValue(0x8000000D);
  // If the two colours were the same, the expectations below could not tell a short ship from a
  // long one.
  ASSERT_NE(highlight, gloWindowText());
  for (float length : {149.9f, 150.0f}) {
    Kespul::state().Bsd.Sd[1] = length;
    FM_Glo window;
    SCOPED_TRACE(length);
    // The limit is strict: at 149.9 m the capacity is not required, at exactly 150 m it is.
    const bool shortShip = length < 150.0f;
    EXPECT_EQ(shown(window, "LB_Ult_NotRequired"), shortShip);
    // The sentence is in the label for both lengths; only its visibility changes.
    EXPECT_EQ(text(window, "LB_Ult_NotRequired"), "The ultimate bending moment capacity is not a rule requirement");
    for (const char* name : {"LB_Ult_Hog_Ultimate", "LB_Ult_Hog_Applied", "LB_Ult_Hog_Ratio", "LB_Ult_Sag_Ultimate",
                             "LB_Ult_Sag_Applied"})
      EXPECT_EQ(fore(window, name), shortShip ? highlight : gloWindowText()) << name;
    // The highlight replaces the red of a failed ratio.
    EXPECT_EQ(fore(window, "LB_Ult_Sag_Ratio"), shortShip ? highlight : GloRed);
    // The moment found is a result and not part of the requirement, so it keeps the normal colour
    // for a short ship too.
    EXPECT_EQ(fore(window, "LB_Ult_Hog_Mu"), gloWindowText());
  }
}

TEST_F(GloWindowTest, MomentNotFoundIsNotComputedRatherThanZero)
{
  withUltimate();
  check().UltFound[2] = false;
  // These are the values that must not reach the boxes as "0." or "0.00". The applied moment does
  // not depend on the ultimate calculation, so it still shows, and the hogging side keeps its
  // ratio.
  check().UltMoment[2] = check().UltDesignMoment[2] = check().UltRatio[2] = 0.0f;
  FM_Glo window;
  EXPECT_EQ(text(window, "LB_Ult_Sag_Mu"), "N.C.");
  EXPECT_EQ(text(window, "LB_Ult_Sag_Ultimate"), "N.C.");
  EXPECT_EQ(text(window, "LB_Ult_Sag_Ratio"), "N.C.");
  EXPECT_EQ(text(window, "LB_Ult_Sag_Applied"), "-4 176 500.");
  EXPECT_EQ(fore(window, "LB_Ult_Sag_Ratio"), gloWindowText());
  EXPECT_EQ(text(window, "LB_Ult_Hog_Ratio"), "71.90");
}

// Each side says on its own why it has no moment, and a moment kept by a
// run that stopped after its maximum says where the run stopped.
TEST_F(GloWindowTest, EachSideSaysWhyOnItsOwn)
{
  withUltimate();
  check().UltFound[2] = false;
  check().UltMoment[2] = check().UltDesignMoment[2] = check().UltRatio[2] = 0.0f;
  check().UltOutcome[2] = KespRule::UltNotComputed;
  check().UltCause[2] = "no equilibrium at curvature step 41 of 100: the run stopped before its maximum";
  // Hogging keeps its found flag, so its cause is shown beside a valid moment and without the
  // words "not computed" that sagging gets. Both share one label, one line each, with hogging
  // first.
  check().UltCause[1] = "no equilibrium at curvature step 80 of 100: the run stopped after its maximum";
  FM_Glo window;
  EXPECT_EQ(text(window, "LB_Ult_Sag_Mu"), "N.C.");
  EXPECT_EQ(text(window, "LB_Ult_Hog_Ratio"), "71.90");
  EXPECT_TRUE(shown(window, "LB_Ult_NoMaximum"));
  EXPECT_EQ(text(window, "LB_Ult_NoMaximum"),
            "Hogging: no equilibrium at curvature step 80 of 100: the run stopped after its maximum\n"
            "Sagging: not computed: no equilibrium at curvature step 41 of 100: the run stopped before its maximum");
}

// The elastic ideally plastic solution nears the plastic moment without a
// maximum: the page says so, with the largest moment reached, and shows no
// capacity and no ratio.
TEST_F(GloWindowTest, MomentWithoutAMaximumIsSaidToBeSo)
{
  withUltimate();
  check().UltFound[1] = false;
  check().UltOutcome[1] = KespRule::UltNoMaximum;
  // Appears only in the explanatory line, with its unit, and never in the Mu box, where it could
  // be taken for a capacity.
  check().UltLargest[1] = 7123456.0f;
  check().UltMoment[1] = check().UltDesignMoment[1] = check().UltRatio[1] = 0.0f;
  check().UltOutcome[2] = KespRule::UltFoundMaximum;
  FM_Glo window;
  EXPECT_EQ(text(window, "LB_Ult_Hog_Mu"), "no maximum");
  EXPECT_EQ(text(window, "LB_Ult_Hog_Ultimate"), "N.C.");
  EXPECT_EQ(text(window, "LB_Ult_Hog_Ratio"), "N.C.");
  EXPECT_TRUE(shown(window, "LB_Ult_NoMaximum"));
  EXPECT_EQ(text(window, "LB_Ult_NoMaximum"), "Hogging: no maximum in the curvature range; largest moment reached 7 123 456. kN.m");
  EXPECT_EQ(text(window, "LB_Ult_Sag_Ratio"), "105.00");
  // Puts the found flags and the figures back, but does not touch the outcomes, which is why these
  // are set separately on the next line. The largest moment is still in the record and must no
  // longer be mentioned.
  withUltimate();
  check().UltOutcome[1] = check().UltOutcome[2] = KespRule::UltFoundMaximum;
  FM_Glo found;
  EXPECT_FALSE(shown(found, "LB_Ult_NoMaximum"));
}

// A run whose curvature range was extended to pass its maximum says how
// far, beside its moment; one that stopped after its maximum says where and
// why.
TEST_F(GloWindowTest, AnExtendedRangeIsSaidBesideItsMoment)
{
  withUltimate();
  // Neither side is given an outcome here and both moments are found. The label must appear all
  // the same, because a range or a cause alone is worth telling.
  check().UltRange[1] = "the curvature range was extended from 100 to 136 steps (2.04 times the yield curvature)";
  check().UltCause[2] = "no equilibrium at curvature step 61 of 100: the force balance has no sign change; the run stopped after its maximum";
  FM_Glo window;
  EXPECT_EQ(text(window, "LB_Ult_Hog_Mu"), "6 435 302.");
  EXPECT_TRUE(shown(window, "LB_Ult_NoMaximum"));
  EXPECT_EQ(text(window, "LB_Ult_NoMaximum"),
            "Hogging: the curvature range was extended from 100 to 136 steps (2.04 times the yield curvature)\n"
            "Sagging: no equilibrium at curvature step 61 of 100: the force balance has no sign change; the run stopped after its maximum");
}

// A moment reads the same in the window as on paper and in the test
// driver: whole kN.m, a half to the even neighbour, from the moment itself.
TEST_F(GloWindowTest, MomentsAreRoundedAsInTheReport)
{
  withUltimate();
  // Ties have to be exact to test this, and a float holds halves only below 8 388 608. 3338146.5
  // goes down to 3 338 146 and 3338147.5 up to 3 338 148, both to the even neighbour, which
  // neither cutting off nor rounding halves up would give.
  check().UltMoment[1] = 3338146.5f;  // 3 338 147 through a double's digits
  check().UltMoment[2] = 5095596.5f;
  check().UltDesignMoment[1] = 3338147.5f;
  run().Global.Loads.Factored[2] = -4176500.5f;
  FM_Glo window;
  EXPECT_EQ(text(window, "LB_Ult_Hog_Mu"), "3 338 146.");
  EXPECT_EQ(text(window, "LB_Ult_Sag_Mu"), "5 095 596.");
  EXPECT_EQ(text(window, "LB_Ult_Hog_Ultimate"), "3 338 148.");
  EXPECT_EQ(text(window, "LB_Ult_Sag_Applied"), "-4 176 500.");
}

// Sized first, then centred: the window stands on the screen whole.
TEST_F(GloWindowTest, OpensCentredOnTheScreenAtItsOwnSize)
{
  // With torsion and ultimate strength on, all five pages are present, which is the fullest form
  // of the window that has to fit on the screen.
  withUltimate();
  run().Options.UseDaririvResults = true;
  FM_Glo window;
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  const QRect placed = window.frameGeometry();
  EXPECT_TRUE(screen.contains(placed)) << placed.x() << "," << placed.y() << " " << placed.width() << "x" << placed.height();
  EXPECT_GE(window.width(), window.sizeHint().width());
  // One pixel of play, since the centre of a rectangle is a whole number and an odd and an even
  // width cannot share the same one.
  EXPECT_LE(std::abs(placed.center().x() - screen.center().x()), 1);
  EXPECT_LE(std::abs(placed.center().y() - screen.center().y()), 1);
  window.show();
  // Showing the window must not move or enlarge it beyond the screen after it was placed.
  EXPECT_TRUE(screen.contains(window.frameGeometry()));
}

TEST_F(GloWindowTest, TorquePageReadsTheStationNearestTheSection)
{
  run().Options.UseDaririvResults = true;
  TorResults& tor = run().Daririv;
  // Three stations are in use, counted from 1. They lie 40, 2 and 40 m from the section at x =
  // 100, so the second is the nearest.
  tor.NX = 3;
  tor.Xout = {};
  tor.Xout[1] = 60.0f;
  tor.Xout[2] = 98.0f; // nearest to x = 100
  tor.Xout[3] = 140.0f;
  for (std::size_t station = 1; station <= 3; ++station)
    for (std::size_t kind = 1; kind <= 8; ++kind)
      for (std::size_t c = 1; c <= 3; ++c)
        tor.Values[kind][station][c] = float(station * 100000 + kind * 1000 + c);
  // The values just filled in spell out their own indices: 202 001 is station 2, kind 2, load case
  // 1. A wrong station, row or column can thus be read straight from a failed comparison.
  check().DaririvValues = {};
  FM_Glo window;
  // Rows: horizontal shear (kind 2), Saint Venant (4), warping (5), their
  // sum, bimoment (8); columns the three load cases.
  EXPECT_EQ(text(window, "LB_Torque_0_0"), "202 001.");
  EXPECT_EQ(text(window, "LB_Torque_1_1"), "204 002.");
  EXPECT_EQ(text(window, "LB_Torque_2_2"), "205 003.");
  EXPECT_EQ(text(window, "LB_Torque_3_0"), "409 002."); // 204 001 + 205 001
  EXPECT_EQ(text(window, "LB_Torque_4_2"), "208 003.");

  // A torque that rounds to nothing reads "0.", not "-0.".
  for (std::size_t station = 1; station <= 3; ++station)
    for (std::size_t kind = 1; kind <= 8; ++kind)
      for (std::size_t c = 1; c <= 3; ++c)
        tor.Values[kind][station][c] = -0.2f;
  // The sum row is tested as well: -0.2 and -0.2 make -0.4, which also rounds to zero and must
  // lose its sign.
  FM_Glo small;
  for (const char* name : {"LB_Torque_0_0", "LB_Torque_1_1", "LB_Torque_3_2", "LB_Torque_4_0"})
    EXPECT_EQ(text(small, name), "0.") << name;
}

TEST_F(GloWindowTest, CloseButtonClosesTheWindow)
{
  FM_Glo window;
  window.show();
  ASSERT_TRUE(window.isVisible());
  QPushButton* close = window.findChild<QPushButton*>(QStringLiteral("BT_Close"));
  ASSERT_NE(close, nullptr);
  EXPECT_EQ(close->text().toStdString(), "&Close");
  // The window is a local of the test, so closing it may only hide it; an object that deleted
  // itself on closing could not be asked for its visibility afterwards.
  close->click();
  EXPECT_FALSE(window.isVisible());
}

// Section item 1 of the example database run as the program runs it:
// geometric properties, hull girder loads and criteria, ultimate strength.
class GloAfterRunTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    ensureApplication();
    Kespul::resetForTest();
    Kespul::services().ShowModal = [](QDialog&) {};
    MHyperShared::ResetMainWindow();
    TheMain::Wire();
    // In place before the run, so that a box raised during it is answered by the script and does
    // not wait for a user.
    prompts = std::make_unique<WinPrompts::ScriptedPrompts>();
    Kespul::State& s = Kespul::state();
    KespRule::InitialiseGlobales(s.Engine, false, false);
    s.Engine.TempFolder = scratch.path().string() + "/";
    s.Engine.DataFolder = std::string(VH_BULB_TABLE_DIR) + "/";
    s.DatabasePath = std::string(VH_EXAMPLES_DIR) + "/bulk_carrier.ke2";
    // The ship data comes first, since computing the section needs it; the compartments are worked
    // out on the section already computed.
    FiBSD2000::ReadBsdFromDatabase(s.DatabasePath, s.Bsd);
    bool quiet = true;
    FIke2::ReadSection(s.DatabasePath, 1, s.Section, true, quiet);
    MCompute::ComputeSection(s.Section, s.Bsd);
    MCCComp::ComputeCompartments(s.Section, true);
    // Cleared and then set for 1 to 4 only, so the remaining calculations are not asked for. The
    // fourth is the one the window's ultimate strength page depends on.
    s.Engine.Run.Options.RunFlags = {};
    for (std::size_t k = 1; k <= 4; ++k)
      s.Engine.Run.Options.RunFlags[k] = true;
    s.Engine.Run.Options.RunKind = 1;
    // Held in a named local so that it lasts until the run has returned.
    Kespul::RunScope scope(s);
    KespRule::CManagerGeneral::Run(s.Engine);
  }
  void TearDown() override
  {
    // The scripted prompts are released only after the program has ended, so they still cover
    // anything it asks while ending.
    TheMain::End();
    prompts.reset();
    MHyperShared::ResetMainWindow();
    Kespul::resetForTest();
  }

  // The tests run in the default (nearest) rounding mode.
  static std::string engineText(float value, const char* pattern) { return Vbrt::format(value, pattern); }

  ScratchDir scratch;
  std::unique_ptr<WinPrompts::ScriptedPrompts> prompts;
};

TEST_F(GloAfterRunTest, WindowShowsTheEngineValues)
{
  const Kespul::State& s = Kespul::state();
  const KespRule::GlobalResults& global = s.Engine.Run.Global;
  // The run must have produced its results before the window is judged; otherwise labels and
  // engine could agree on zeros.
  ASSERT_TRUE(s.Engine.Run.Options.HullGirderDone);
  ASSERT_TRUE(global.Check.UltFound[1]);
  ASSERT_GT(global.GrossProperties.ModulusDeck, 1.0f);
  FM_Glo window;
  // Returns a marker for a missing label, so the comparison fails and shows its cause instead of
  // ending the test program.
  auto label = [&window](const char* name) {
    QLabel* found = window.findChild<QLabel*>(QString::fromLatin1(name));
    return found ? found->text().toStdString() : std::string("<none>");
  };
  // The expected texts are made from the engine's values with the pattern each label should use.
  // This checks that every label is wired to the right field and format, not that the engine's
  // figures are right.
  EXPECT_EQ(label("LB_Deck_Actual"), engineText(global.GrossProperties.ModulusDeck, "#0.00000"));
  EXPECT_EQ(label("LB_Deck_Rule"), engineText(global.Check.ReqModulusDeck, "#0.00000"));
  EXPECT_EQ(label("LB_Bottom_Rule"), engineText(global.Check.ReqModulusBottom, "#0.00000"));
  EXPECT_EQ(label("LB_Swbm_Hog"), engineText(global.Loads.DesignSwbm[1], "# ### ### ##0."));
  // Mu is Ergon's capacity, the moment the check stored as its magnitude.
  EXPECT_EQ(label("LB_Ult_Hog_Mu"), engineText(global.Check.UltMoment[1], "# ### ### ##0."));
  EXPECT_EQ(label("LB_Ult_Hog_Ultimate"), engineText(global.Check.UltDesignMoment[1], "# ### ### ##0."));
  EXPECT_EQ(label("LB_Ult_Sag_Ultimate"), engineText(global.Check.UltDesignMoment[2], "# ### ### ##0."));
  // The engine stores a fraction and the label shows per cent, so 0.719 would read 71.90.
  EXPECT_EQ(label("LB_Ult_Hog_Ratio"), engineText(global.Check.UltRatio[1] * 100.0f, "#0.00"));
  EXPECT_TRUE(window.findChild<QTabWidget*>(QStringLiteral("TAB_Glo"))->isTabVisible(FM_Glo::PageUltimate));
  // A 200 m-class bulk carrier: the capacity is a rule requirement.
  EXPECT_GE(s.Bsd.Sd[1], 150.0f);
  EXPECT_TRUE(window.findChild<QLabel*>(QStringLiteral("LB_Ult_NotRequired"))->isHidden());
}
} // namespace
