/*
 * Builds one panel's transverse stiffenings and their run results by hand, shows them in an
 * FM_TScant window and compares its texts, colours, tooltips and button states with what the
 * records should give. The fixture's constructor fills the records; a test changes them through
 * result(), span(), run() or sectionRecord(), calls open() to refresh the window, then reads the
 * labels through cell(). A change made after open() stays unseen until the next open(), and the
 * window is reused between calls, so values left over from an earlier refresh are caught too. The
 * last test works on the program's own result form instead, whose buttons refresh it.
 */
#include "FM_TScant.h"
#include "FiBSD2000.h"
#include "MHyperShared.h"
#include "PictureFixture.h"
#include "PrintUtilities.h"
#include "ResultLabels.h"
#include "ResultWindows.h"

#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace {
// The picture's section: panel 1 gets a second transverse stiffening, an
// angle for the first and a flat bar for the second; its run record gets
// a result for each, the first of three spans, each with two load entries.
class TScantWindowTest : public RulePicture::PictureTest
{
public:
  // The lists built here count from 1 and leave element 0 unused, so a list sized n + 1 holds n
  // entries. Most expected texts in the tests are the numbers set here and in governedSpan().
  TScantWindowTest()
  {
    PanelRecord& bottom = sectionRecord().Panels[1];
    // The append has to come before the lines on Trans[2] below, which write into the element it
    // adds.
    RulePicture::zone(SuiteList::append(bottom.NTrans, bottom.Trans), 1, 1, 3);
    bottom.Trans[1].Scant[1].Type = 3;
    bottom.Trans[1].Mater = 1;
    bottom.Trans[2].Scant[1].Type = 1;
    // Shown as "85.00" in the first TXT_Data cell. It belongs to the panel, so it stays even where
    // a span has no governing result.
    bottom.Bending = 85.0f;
    bottom.CurTrans = 1;
    run().Net.resize(4);
    // Net thicknesses of strakes 1 to 3. The spans name strake 2, hence the 11.50 the window
    // shows.
    run().Net[1].Strakes = {0.0f, 10.5f, 11.5f, 12.5f};
    std::vector<KespRule::TransResult>& results = run().PanelResults[1].Transverses;
    results.resize(3);
    results[1] = stiffening(3);
    results[2] = stiffening(1);
  }
  // The window is destroyed before the base fixture is torn down.
  ~TScantWindowTest() override { window.reset(); }

  using PictureTest::run;
  using PictureTest::sectionRecord;

  // A span whose modulus is governed by entry 1 at the span start and whose
  // shear area by entry 2 at the span end.
  static KespRule::TransSpanResult governedSpan(float minimum, float load)
  {
    KespRule::TransSpanResult span;
    span.Length = 2.5f;
    span.Strake = 2;
    span.GrossWeb = 11.0f;
    span.NetWeb = 9.5f;
    span.GrossFlange = 14.0f;
    span.NetFlange = 12.5f;
    span.GrossModulus = 410.0f;
    // The three moduli differ, so the text shown tells which one was read: position 1 the start, 2
    // the end, 3 the maximum between.
    span.NetModulusStart = 350.25f;
    span.NetModulusEnd = 340.0f;
    span.MaxModulus = 345.0f;
    span.NetShearArea = 22.4f;
    span.MinimumWeb = 6.5f;
    span.WebRatio = 0.7f;
    // Index into Entries, counted from 1; with 0 the span has no governing modulus.
    span.ModulusEntry = 1;
    span.ModulusPosition = 1;
    span.ProfileLimit = 500.0f;
    span.MinimumModulus = minimum;
    span.LoadModulus = load;
    // The larger one is required, but both parts are kept: the window compares them to tell
    // whether the minimum or a load case governs.
    span.RequiredModulus = std::max(minimum, load);
    span.ModulusRatio = 0.9f;
    span.ShearEntry = 2;
    span.ShearPosition = 2;
    span.RequiredShearArea = 18.75f;
    span.ShearRatio = 0.8f;
    span.EntryCount = 2;
    // EntryCount leaves out the unused element 0, so two entries need three elements.
    span.Entries.resize(3);
    span.Entries[1].LoadCase = 1;
    span.Entries[1].Variant = 1;
    // Padded to five characters. The window drops the padding and adds the load case as a letter
    // and the variant as a sign: case 1, variant 1 reads "SEA a1", and case 3, variant 2 below
    // reads "LIQ 3 c-".
    span.Entries[1].Kind = "SEA  ";
    span.Entries[1].Points[1][3] = 12.5f;
    span.Entries[1].Points[1][4] = 7.25f;
    span.Entries[2].LoadCase = 3;
    span.Entries[2].Variant = 2;
    span.Entries[2].Kind = "LIQ 3";
    // Row 1 although the shear governs at position 2: the shear tab still shows 30.00 and 4.00, so
    // the row is not the governing position.
    span.Entries[2].Points[1][3] = 30.0f;
    span.Entries[2].Points[1][4] = 4.0f;
    return span;
  }

  // A computed stiffening with equal spans, standing on the first. With a minimum of 300 over a
  // load value of 250 the minimum governs, unless a test replaces the span.
  static KespRule::TransResult stiffening(int spans)
  {
    KespRule::TransResult result;
    result.Spacing = 0.8f;
    result.MultiSpan = spans > 1;
    result.SpanCount = static_cast<std::int16_t>(spans);
    result.Spans.resize(static_cast<std::size_t>(spans) + 1);
    for (int k = 1; k <= spans; ++k)
      result.Spans[static_cast<std::size_t>(k)] = governedSpan(300.0f, 250.0f);
    result.CurrentSpan = 1;
    return result;
  }

  // The reference points into the run record's vectors and the index is not checked: the lists
  // must be long enough, and a resize makes an earlier reference invalid.
  KespRule::TransResult& result(int t) { return run().PanelResults[1].Transverses[static_cast<std::size_t>(t)]; }
  KespRule::TransSpanResult& span(int t, int s) { return result(t).Spans[static_cast<std::size_t>(s)]; }

  // Makes the window on the first call and refreshes the same one on later calls. A test that
  // needs a new window resets the pointer first.
  FM_TScant& open()
  {
    if (!window)
      window = std::make_unique<FM_TScant>();
    window->RefreshTrans();
    return *window;
  }
  // Call open() first. A label that does not exist gives "<missing>", so a check for an empty text
  // cannot pass on an absent cell.
  QString cell(const char* name, int index) const
  {
    const QLabel* label = ResultLabels::FindCell(*window, name, index);
    return label ? label->text() : QStringLiteral("<missing>");
  }
  // Unlike cell(), this needs the label to exist.
  QColor textColour(const char* name, int index) const
  {
    return ResultLabels::FindCell(*window, name, index)->palette().color(QPalette::WindowText);
  }

  std::unique_ptr<FM_TScant> window;
};

TEST_F(TScantWindowTest, AGoverningMinimumShowsMinAndAnEqualOneTheLoadCase)
{
  struct Case
  {
    float minimum, load;
    const char *rule, *ruleCase, *tabCase, *ps, *pw;
  };
  const Case cases[] = {
      {300.0f, 299.9f, "300.00", "MIN", "MINIMUM", " ", " "},
      {300.0f, 300.0f, "300.00", "a1", "SEA a1", "12.50", "7.25"},
      {120.0f, 260.5f, "260.50", "a1", "SEA a1", "12.50", "7.25"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.load);
    // The whole span is replaced, so nothing of the previous case remains in it.
    span(1, 1) = governedSpan(c.minimum, c.load);
    open();
    EXPECT_EQ(cell("TXT_Gen", 4), c.rule);
    EXPECT_EQ(cell("TXT_Gen", 5), c.ruleCase);
    EXPECT_EQ(cell("TXT_Mod", 0), c.rule);
    EXPECT_EQ(cell("TXT_Mod", 1), c.tabCase);
    // Under a governing minimum these two cells hold a single blank, not an empty text.
    EXPECT_EQ(cell("TXT_Mod", 2), c.ps);
    EXPECT_EQ(cell("TXT_Mod", 3), c.pw);
  }
}

TEST_F(TScantWindowTest, TheGridAndTabsShowTheGoverningEntries)
{
  open();
  EXPECT_EQ(cell("TXT_Gen", 0), "410.00");
  EXPECT_EQ(cell("TXT_Gen", 1), "500.00");
  // This cell and cell 11 exist but carry no text.
  EXPECT_EQ(cell("TXT_Gen", 2), "");
  EXPECT_EQ(cell("TXT_Gen", 3), "350.25"); // the net modulus at the start
  EXPECT_EQ(cell("TXT_Gen", 6), "22.40");
  EXPECT_EQ(cell("TXT_Gen", 7), "18.75");
  // Load case 3 and variant 2 of entry 2, which governs the shear.
  EXPECT_EQ(cell("TXT_Gen", 8), "c-");
  EXPECT_EQ(cell("TXT_Gen", 9), "6.50");
  EXPECT_EQ(cell("TXT_Gen", 10), "9.50");
  EXPECT_EQ(cell("TXT_Gen", 11), "");
  EXPECT_EQ(cell("TXT_Mod", 4), "Start");
  EXPECT_EQ(cell("TXT_Mod", 5), "0.800");
  EXPECT_EQ(cell("TXT_Mod", 6), "2.500");
  EXPECT_EQ(cell("TXT_Shear", 0), "18.75");
  EXPECT_EQ(cell("TXT_Shear", 1), "LIQ 3 c-");
  EXPECT_EQ(cell("TXT_Shear", 2), "30.00");
  EXPECT_EQ(cell("TXT_Shear", 3), "4.00");
  EXPECT_EQ(cell("TXT_Shear", 4), "End");
  EXPECT_EQ(cell("TXT_Data", 0), "85.00");
  EXPECT_EQ(cell("TXT_Data", 1).toStdString(), FiBSD2000::GetMaterialName(1, Kespul::state().Bsd));
  EXPECT_EQ(cell("TXT_Data", 2), "11.50"); // net thickness of strake 2
  // The constructor sets no gross thickness; 13.00 comes from the data of the picture fixture.
  EXPECT_EQ(cell("TXT_Data", 3), "13.00"); // its gross thickness
  EXPECT_EQ(cell("TXT_Data", 4), "12.50");
  EXPECT_EQ(cell("TXT_Data", 5), "14.00");
  EXPECT_EQ(cell("TXT_Data", 6), "9.50");
  EXPECT_EQ(cell("TXT_Data", 7), "11.00");
  EXPECT_EQ(cell("LB_Gen", 15).toStdString(), MHyperShared::ProfileTypeName(3));
  // An angle has a flange, so its cells are shown; the flat bar of stiffening 2 hides them.
  EXPECT_FALSE(window->TXT_Data[4]->isHidden());
  EXPECT_FALSE(window->LB_Gen[11]->isHidden());
}

// The net modulus follows the position for one span as for three, but the place is named for
// several spans alone: position 3 gives 345.00 in both cases, with "Between" for three spans and
// an empty cell for one.
TEST_F(TScantWindowTest, TheGoverningPlaceIsNamedOnMultiSpanStiffenersOnly)
{
  struct Case
  {
    int spans, position;
    const char *modulus, *place;
  };
  const Case cases[] = {
      {3, 1, "350.25", "Start"}, {3, 2, "340.00", "End"}, {3, 3, "345.00", "Between"}, {1, 3, "345.00", ""}, {1, 1, "350.25", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.spans << " spans, position " << c.position);
    result(1) = stiffening(c.spans);
    // Set after the stiffening is replaced, since the replacement would bring position 1 back.
    span(1, 1).ModulusPosition = static_cast<std::int16_t>(c.position);
    open();
    EXPECT_EQ(cell("TXT_Gen", 3), c.modulus);
    EXPECT_EQ(cell("TXT_Mod", 4), c.place);
    EXPECT_EQ(cell("TXT_Shear", 4), c.spans > 1 ? "End" : "");
  }
}

TEST_F(TScantWindowTest, SpanButtonsFollowTheSpanCountAndTheCurrentSpan)
{
  struct Case
  {
    int spans, current;
    bool visible, nextEnabled, previousEnabled;
    const char* caption;
  };
  // One span hides both buttons and leaves the span out of the caption. With three, Next is off on
  // the last span and Previous on the first.
  const Case cases[] = {
      {1, 1, false, false, false, "Stiff N° 1"},
      {3, 1, true, true, false, "Stiff N° 1 Span N° 1"},
      {3, 2, true, true, true, "Stiff N° 1 Span N° 2"},
      {3, 3, true, false, true, "Stiff N° 1 Span N° 3"},
      {3, 7, true, true, false, "Stiff N° 1 Span N° 1"}, // out of range: back to span 1
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.spans << " spans on span " << c.current);
    result(1) = stiffening(c.spans);
    result(1).CurrentSpan = static_cast<std::int16_t>(c.current);
    open();
    // isHidden() reads the button's own flag, so it holds even while the window itself is not on
    // screen.
    EXPECT_EQ(window->BT_NextSpan->isHidden(), !c.visible);
    EXPECT_EQ(window->BT_PrevSpan->isHidden(), !c.visible);
    EXPECT_EQ(window->BT_NextSpan->isEnabled(), c.nextEnabled);
    EXPECT_EQ(window->BT_PrevSpan->isEnabled(), c.previousEnabled);
    EXPECT_EQ(window->TX_Trans->text(), QString::fromUtf8(c.caption));
  }
}

TEST_F(TScantWindowTest, ModuliFromTenThousandOnTakeTheExponentForm)
{
  span(1, 1) = governedSpan(0.0f, 12345.6f);
  // Just under the limit, this one must keep the plain form beside the large value.
  span(1, 1).GrossModulus = 9999.99f;
  open();
  const QString plain = cell("TXT_Gen", 0);
  const QString large = cell("TXT_Gen", 4);
  EXPECT_EQ(plain, "9999.99");
  EXPECT_NE(large, "12345.60");
  EXPECT_TRUE(large.contains(QLatin1Char('E'))) << large.toStdString();
  // The exact text comes from the formatter itself. The two checks before it make sure that this
  // is the exponent form and not the plain one.
  EXPECT_EQ(large, PrintUtilities::FormatExp(12345.6f, 10000.0f, "#0.00"));
  EXPECT_EQ(cell("TXT_Mod", 0), large);
}

TEST_F(TScantWindowTest, RatiosAboveOneAreRed)
{
  struct Case
  {
    float ratio;
    bool red;
  };
  const QColor red(255, 0, 0);
  // The limit itself is still allowed. The 0.5 comes after the red case, so the reused window must
  // also take the red back.
  for (const Case c : {Case{1.0f, false}, Case{1.001f, true}, Case{0.5f, false}}) {
    SCOPED_TRACE(c.ratio);
    span(1, 1).ModulusRatio = span(1, 1).ShearRatio = span(1, 1).WebRatio = c.ratio;
    open();
    for (const int i : {4, 7, 9})
      EXPECT_EQ(textColour("TXT_Gen", i) == red, c.red) << i;
    // The net modulus next to the marked cells keeps its colour.
    EXPECT_NE(textColour("TXT_Gen", 3), red);
  }
}

TEST_F(TScantWindowTest, ASpanWithoutResultsRefreshesTheProfileOfItsStiffening)
{
  // With equal names the check on the profile label below would pass without a refresh.
  ASSERT_NE(MHyperShared::ProfileTypeName(1), MHyperShared::ProfileTypeName(3));
  // Filled from stiffening 1 first, so the empty cells expected later must have been cleared.
  open();
  ASSERT_EQ(cell("LB_Gen", 15).toStdString(), MHyperShared::ProfileTypeName(3));
  // Stiffening 2, a flat bar, without a governing modulus.
  span(2, 1).ModulusEntry = 0;
  sectionRecord().Panels[1].CurTrans = 2;
  open();
  EXPECT_EQ(window->TX_Trans->text(), QString::fromUtf8("Stiff N° 2"));
  EXPECT_EQ(cell("LB_Gen", 15).toStdString(), MHyperShared::ProfileTypeName(1));
  EXPECT_TRUE(window->TXT_Data[4]->isHidden());
  EXPECT_TRUE(window->LB_Gen[11]->isHidden());
  // Only the web thicknesses and the stiffening's data are left.
  EXPECT_EQ(cell("TXT_Gen", 4), "");
  EXPECT_EQ(cell("TXT_Mod", 1), "");
  EXPECT_EQ(cell("TXT_Data", 2), "");
  // The web thicknesses are read from the span even when no entry governs its modulus.
  EXPECT_EQ(cell("TXT_Gen", 9), "6.50");
  EXPECT_EQ(cell("TXT_Gen", 10), "9.50");
  EXPECT_EQ(cell("TXT_Data", 0), "85.00");
  EXPECT_EQ(cell("TXT_Data", 6), "9.50");
  EXPECT_EQ(cell("TXT_Data", 7), "11.00");
}

// Each case breaks one index or list and expects a caption and corrected current indexes; the
// checks after the loop look at the cells that go empty.
TEST_F(TScantWindowTest, IndexesOutsideTheirListsShowEmptyValues)
{
  struct Case
  {
    const char* what;
    std::function<void(TScantWindowTest&)> spoil;
    const char* caption;
  };
  const Case cases[] = {
      {"modulus entry beyond the entries", [](TScantWindowTest& t) { t.span(1, 1).ModulusEntry = 5; }, "Stiff N° 1"},
      {"shear entry beyond the entry count",
       [](TScantWindowTest& t) {
         // Entry 2 is still in the list; the count alone puts it out of range.
         t.span(1, 1).EntryCount = 1;
         t.span(1, 1).ShearEntry = 2;
       },
       "Stiff N° 1"},
      {"modulus position beyond 3", [](TScantWindowTest& t) { t.span(1, 1).ModulusPosition = 4; }, "Stiff N° 1"},
      {"span count beyond the spans",
       [](TScantWindowTest& t) {
         // The list holds one span, so span 4 has no record. The caption still names it, as it
         // goes by the count.
         t.result(1).SpanCount = 4;
         t.result(1).CurrentSpan = 4;
       },
       "Stiff N° 1 Span N° 4"},
      {"plating strake beyond the strakes", [](TScantWindowTest& t) { t.span(1, 1).Strake = 9; }, "Stiff N° 1"},
      {"no results for the stiffening", [](TScantWindowTest& t) { t.run().PanelResults[1].Transverses.resize(1); }, "Stiff N° 1"},
      {"no results for the panel", [](TScantWindowTest& t) { t.run().PanelResults.clear(); }, "Stiff N° 1"},
      {"current stiffening beyond the count", [](TScantWindowTest& t) { t.sectionRecord().Panels[1].CurTrans = 7; }, "Stiff N° 1"},
      {"current panel beyond the panels", [](TScantWindowTest& t) { t.sectionRecord().CurPanel = 12; }, "Stiff N° 1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // An earlier case may have emptied these lists, so they are sized again, the panels before
    // their stiffenings, before result(1) is written.
    run().PanelResults.resize(4);
    run().PanelResults[1].Transverses.resize(3);
    result(1) = stiffening(1);
    sectionRecord().CurPanel = 1;
    sectionRecord().Panels[1].CurTrans = 1;
    c.spoil(*this);
    open();
    EXPECT_EQ(window->TX_Trans->text(), QString::fromUtf8(c.caption));
    // The refresh writes the corrected indexes back to the section: panel 12 and stiffening 7 both
    // become 1.
    EXPECT_EQ(sectionRecord().CurPanel, 1);
    EXPECT_EQ(sectionRecord().Panels[1].CurTrans, 1);
  }
  // What the spoilt indexes leave empty, case by case.
  result(1) = stiffening(1);
  span(1, 1) = governedSpan(200.0f, 250.0f); // the load governs
  // The required 250.00 stays, being stored in the span itself; the case name and the load value
  // go empty for lack of an entry. The shear has its own entry and keeps "c-".
  span(1, 1).ModulusEntry = 5;
  open();
  EXPECT_EQ(cell("TXT_Gen", 4), "250.00");
  EXPECT_EQ(cell("TXT_Gen", 5), "");
  EXPECT_EQ(cell("TXT_Mod", 1), "");
  EXPECT_EQ(cell("TXT_Mod", 2), "");
  EXPECT_EQ(cell("TXT_Gen", 8), "c-");
  span(1, 1).ModulusPosition = 4;
  open();
  EXPECT_EQ(cell("TXT_Gen", 3), "");
  span(1, 1) = governedSpan(300.0f, 250.0f);
  span(1, 1).Strake = 9;
  open();
  EXPECT_EQ(cell("TXT_Data", 2), "");
  EXPECT_EQ(cell("TXT_Data", 3), "");
  // A missing strake empties the two thicknesses and leaves the requirement alone.
  EXPECT_EQ(cell("TXT_Gen", 4), "300.00");
  result(1).SpanCount = 4;
  result(1).CurrentSpan = 4;
  open();
  EXPECT_EQ(cell("TXT_Gen", 4), "");
}

TEST_F(TScantWindowTest, ASkippedStiffenerShowsItsCaptionWithoutValues)
{
  result(1) = stiffening(3);
  // Set without a cause and without the run flag of the next test, so the cells go empty instead
  // of reading "N.C.". Both span buttons are off although there are three spans.
  result(1).Skip = 1;
  open();
  EXPECT_EQ(window->TX_Trans->text(), QString::fromUtf8("Stiff N° 1 Span N° 1"));
  EXPECT_EQ(cell("TXT_Gen", 4), "");
  EXPECT_EQ(cell("TXT_Data", 0), "");
  EXPECT_FALSE(window->BT_NextSpan->isEnabled());
  EXPECT_FALSE(window->BT_PrevSpan->isEnabled());
}

// A stiffening the transverse step gave up on, in a run that checked the
// transverse stiffeners: its requirements read "N.C." with the cause as
// tooltip, never a red mark or an empty cell; its own data still stand.
// Moving on to a computed stiffening leaves no cause behind.
TEST_F(TScantWindowTest, AStiffeningTheRunCouldNotCheckReadsNotComputedWithItsCause)
{
  run().Options.RunFlags[6] = true;
  result(1) = stiffening(3);
  result(1).Skip = 1;
  result(1).SkipCause = "connection code 4 has no end factor";
  open();
  // The window puts "Not computed: " before the cause held in the result.
  const QString tip = "Not computed: connection code 4 has no end factor";
  for (const auto& [name, index] : {std::pair{"TXT_Gen", 4}, {"TXT_Gen", 7}, {"TXT_Gen", 9}, {"TXT_Mod", 0}, {"TXT_Shear", 0}}) {
    const QLabel* label = ResultLabels::FindCell(*window, name, index);
    ASSERT_NE(label, nullptr) << name << index;
    EXPECT_EQ(label->text(), "N.C.") << name << index;
    EXPECT_EQ(label->toolTip(), tip) << name << index;
  }
  EXPECT_EQ(cell("TXT_Gen", 0), "") << "no gross modulus of a stiffening not checked";
  EXPECT_EQ(cell("TXT_Data", 0), "85.00") << "the panel's bending efficiency";
  EXPECT_FALSE(window->BT_NextSpan->isEnabled());

  // Stiffening 2 still has the computed result of the constructor. The window is the same one, so
  // a text or tooltip left behind would show here.
  sectionRecord().Panels[1].CurTrans = 2;
  open();
  ASSERT_EQ(window->TX_Trans->text(), QString::fromUtf8("Stiff N° 2"));
  for (const auto& [name, index] : {std::pair{"TXT_Gen", 4}, {"TXT_Gen", 7}, {"TXT_Mod", 0}, {"TXT_Shear", 0}}) {
    EXPECT_NE(ResultLabels::FindCell(*window, name, index)->text(), "N.C.") << name << index;
    EXPECT_EQ(ResultLabels::FindCell(*window, name, index)->toolTip(), "") << name << index;
  }
}

TEST_F(TScantWindowTest, WithoutTransverseStiffeningsTheWindowSaysSo)
{
  open();
  // Shows that Next is on with two stiffenings, so that finding it off below means something.
  ASSERT_TRUE(window->BT_Next->isEnabled());
  window.reset();
  PanelRecord& bottom = sectionRecord().Panels[1];
  bottom.NTrans = 0;
  // Element 0 stays, as in an empty list that counts from 1.
  bottom.Trans.resize(1);
  open();
  EXPECT_EQ(window->TX_Trans->text(), "no stiff");
  EXPECT_FALSE(window->BT_Next->isEnabled());
  EXPECT_FALSE(window->BT_Previous->isEnabled());
  EXPECT_TRUE(window->BT_NextSpan->isHidden());
  EXPECT_EQ(cell("TXT_Gen", 0), "");
  // The refresh sets the current stiffening from 1 to 0 when there is none.
  EXPECT_EQ(sectionRecord().Panels[1].CurTrans, 0);
}

TEST_F(TScantWindowTest, TheButtonsMoveTheStiffeningAndTheSpanAndRefreshTheWindow)
{
  Kespul::setViewKind(Kespul::KindTransverse);
  Mkespul::ShowResultForm(Kespul::KindTransverse);
  // This form belongs to the program; the fixture's own window is not made in this test.
  auto* shown = dynamic_cast<FM_TScant*>(Mkespul::GetResultForm(Kespul::KindTransverse));
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->TX_Trans->text(), QString::fromUtf8("Stiff N° 1 Span N° 1"));
  shown->BT_NextSpan->click();
  EXPECT_EQ(shown->TX_Trans->text(), QString::fromUtf8("Stiff N° 1 Span N° 2"));
  EXPECT_EQ(result(1).CurrentSpan, 2);
  shown->BT_PrevSpan->click();
  EXPECT_EQ(result(1).CurrentSpan, 1);
  // Stiffening 2 has a single span, so the span buttons disappear and the caption loses its span.
  shown->BT_Next->click();
  EXPECT_EQ(shown->TX_Trans->text(), QString::fromUtf8("Stiff N° 2"));
  EXPECT_TRUE(shown->BT_NextSpan->isHidden());
  EXPECT_EQ(shown->LB_Gen[15]->text().toStdString(), MHyperShared::ProfileTypeName(1));
  shown->BT_Previous->click();
  EXPECT_EQ(shown->TX_Trans->text(), QString::fromUtf8("Stiff N° 1 Span N° 1"));
  // While the views are busy a click does nothing.
  Kespul::setBusy(true);
  shown->BT_NextSpan->click();
  EXPECT_EQ(result(1).CurrentSpan, 1);
  Kespul::setBusy(false);
  // The forms and the registered windows are kept outside the fixture, so they are dropped here
  // before the next test.
  Mkespul::ForgetResultForms();
  Kespul::UnregisterResultWindows();
}
} // namespace
