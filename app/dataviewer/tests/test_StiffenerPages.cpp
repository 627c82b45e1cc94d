// The pages of longitudinal stiffeners, transverse stiffeners and their spans
// on the example database: every object renders every page, the numbers are
// those of its result records, and the checks, marks and report rows follow
// the rules of the pages.
#include "DataViewerTest.h"
#include "HtmlMan_Composer.h"
#include "HtmlRes_StiffShared.h"
#include "SM_Tech_Compartment.h"
#include "SM_Tech_Epp.h"
#include "SM_Tech_LoadResults_BuckTS.h"
#include "SM_Tech_LongStiffResults.h"
#include "SM_Tech_LongStiffener.h"
#include "SM_Tech_Material.h"
#include "SM_Tech_OneSidePressures.h"
#include "SM_Tech_Panel.h"
#include "SM_Tech_TransvSpanResults.h"
#include "SM_Tech_TransvStiffResults.h"
#include "SM_Tech_TransvStiffener.h"
#include "TextException.h"

#include <cmath>
#include <limits>

namespace {
using HtmlRes::number;
using Lca = SM_Tech::extLoadCase_e;
using Lco = SM_Tech::extLoadingCond_e;

// Markup of a value that fails its check. The tests pass it a number that is already formatted, so
// one search proves both the figure and its colour.
const QString red = "<FONT COLOR='RED'>%1</FONT>";

// The fragment carries its own '#'; an empty one asks for the object's page without a fragment.
std::string path(const SM_Tech_Object& object, const char* fragment)
{
  return ActMan_Uri::toPath(object) + fragment;
}
} // namespace

// Lookups over the section that load() brought in. They hand out pointers and references into the
// model itself, so a value a test changes through them shows on the next page() call, with no
// reload.
class StiffenerPages : public DataViewerTest
{
protected:
  // Goes by panel, then group, then stiffener, in list order, so front() is the first stiffener of
  // the first panel that holds one. A section without any gives an empty vector, and callers that
  // take front() rely on the example having one.
  std::vector<SM_Tech_LongStiffener*> longStiffeners()
  {
    std::vector<SM_Tech_LongStiffener*> all;
    for (const SM_Tech_Panel* panel : section().getPanelList())
      for (const SM_Tech_LongStiffGroup* group : panel->getLongStiffGroupList())
        for (SM_Tech_LongStiffener* stiffener : group->getLongStiffList())
          all.push_back(stiffener);
    return all;
  }
  // Transverse stiffeners hang directly on their panel, so there is no group level to walk here.
  std::vector<SM_Tech_TransvStiffener*> transvStiffeners()
  {
    std::vector<SM_Tech_TransvStiffener*> all;
    for (const SM_Tech_Panel* panel : section().getPanelList())
      for (SM_Tech_TransvStiffener* stiffener : panel->getTransvStiffList())
        all.push_back(stiffener);
    return all;
  }
  // A stiffener whose modulus is governed by a pressure and whose buckling
  // cases are stored.
  SM_Tech_LongStiffener& governedStiffener()
  {
    // Reads results() without testing for null, so the section must have been loaded with its
    // calculation, as in load(1, true). A case index below 12 names a real load case; a missing
    // case does not count as governed. The first match in list order is taken.
    for (SM_Tech_LongStiffener* s : longStiffeners()) {
      const SM_Tech_LongStiffResults& r = *s->results();
      if (r.mypOneSideP_w_Net_Local_yield && r.mylca_bend_Net_buck < 12 && r.mylca_tors_Net_buck < 12)
        return *s;
    }
    // Throwing lets the tests use the returned reference at once; GoogleTest reports the exception
    // as a failure of the test that asked.
    throw std::runtime_error("no governed stiffener");
  }
  // The same search one level deeper, over the spans of each stiffener. Only the lateral buckling
  // case is required, since the span tests write into that record and expect the page to show it.
  SM_Tech_TransvSpan& governedSpan()
  {
    for (SM_Tech_TransvStiffener* t : transvStiffeners())
      for (SM_Tech_TransvSpan* span : t->spanList())
        if (span->results()->mypOneSideP_w_Net_Local_yield && span->results()->mylca_bend_Net_buck < 12)
          return *span;
    throw std::runtime_error("no governed span");
  }
  // Keeps the order of the log and any repeats, so a test can compare the whole list and thereby
  // also prove that no further warning was raised.
  std::vector<std::string> warnings()
  {
    std::vector<std::string> texts;
    for (const ML_Message& m : ML_Tracklog::GetInstance()->History())
      if (m.type == ML_MSG_WARNING)
        texts.push_back(m.text);
    return texts;
  }
};

// TEST_P needs a fixture that carries a parameter. Keeping it apart lets the TEST_F tests below
// use StiffenerPages directly and run once, whatever the number of sections.
class StiffenerWalk : public StiffenerPages, public ::testing::WithParamInterface<std::uint32_t>
{
};

TEST_P(StiffenerWalk, EveryLongitudinalShowsItsRecords)
{
  // The parameter picks the example section; true asks for the calculation, without which
  // results() could not be read below.
  load(GetParam(), true);
  const auto stiffeners = longStiffeners();
  // An empty list would let the loop pass without checking anything.
  ASSERT_FALSE(stiffeners.empty());
  for (SM_Tech_LongStiffener* s : stiffeners) {
    // Adds the object's path to every failure in this pass, since the same expectations run for
    // many stiffeners.
    SCOPED_TRACE(ActMan_Uri::toPath(*s));
    SM_Tech_LongStiffResults& r = *s->results();
    // The assertions stop the test at the first empty or failed page, because the value checks
    // further down would only repeat that failure.
    for (const char* fragment : {"", "#Data", "#Results", "#Summary"}) {
      const QString html = page(path(*s, fragment));
      ASSERT_FALSE(html.isEmpty()) << fragment;
      ASSERT_FALSE(isErrorPage(html)) << fragment << "\n" << shown(html).toStdString();
    }
    const QString results = page(path(*s, "#Results"));
    EXPECT_TRUE(results.contains(QString("Longitudinal Stiffener&nbsp; %1").arg(s->Id())));
    // The expected texts are built from the records with the scaling of the page: a modulus is
    // divided by 1000 and an area by 100. A stored modulus of 123456 must read 123.46. The search
    // proves that the figure is somewhere on the page, not in which cell it stands.
    for (const QString& value : {number(r.myw_R_Net_Local_yield / 1000.0, 2), number(r.myA_Sh_R_Net_Local_yield / 100.0, 2),
                                 number(r.myt_C, 2), number(r.mysigma_R_Net_HG_yield, 2), number(s->reducedSpan() * 1000.0, 2),
                                 number(r.K_gh(), 2)})
      EXPECT_TRUE(results.contains(value)) << value.toStdString();

    // One loading condition over the twelve load cases.
    const QString table = page(HtmlRes_Stiff::loadingCondTarget(*s, 2));
    ASSERT_FALSE(isErrorPage(table));
    EXPECT_TRUE(table.contains("Yielding Checks - Rules Pressures and Results"));
    // The loading condition must be the one asked for in the target, here 2, while the load case
    // runs over the rows.
    for (int a = 0; a < SM_Tech::nbLoadCases; ++a)
      EXPECT_TRUE(table.contains(number(r.w_R_Net_Intact_yielding_vect(Lca(a), Lco(2)) / 1000.0, 2))) << a;
    // Comparing the two truth values tests both directions: the cargo table must be there when the
    // stiffener overlaps the deck load and must be absent otherwise.
    EXPECT_EQ(table.contains("Yielding Checks - Uniform Cargo Loads"), s->overlapsDeckLoad());

    const QString rows = page(path(*s, "#CompactReport"));
    EXPECT_TRUE(rows.contains(QString("LS%1").arg(s->Id())));
    EXPECT_TRUE(rows.contains(number(r.myw_R_Net_Local_yield / 1000.0, 2)));
    const QString iacs = page(path(*s, "#IacsReport"));
    EXPECT_TRUE(iacs.startsWith("\r\n"));
    // The tabs pin the figure to a whole field followed by its unit, so a longer number ending in
    // the same digits would not match.
    EXPECT_TRUE(iacs.contains(QString("\t%1\tcm3\t").arg(number(r.myw_R_Net_Local_yield / 1000.0, 2))));
  }
}

TEST_P(StiffenerWalk, EveryTransverseStiffenerAndSpanShowsItsRecords)
{
  load(GetParam(), true);
  const auto stiffeners = transvStiffeners();
  ASSERT_FALSE(stiffeners.empty());
  for (SM_Tech_TransvStiffener* t : stiffeners) {
    SCOPED_TRACE(ActMan_Uri::toPath(*t));
    for (const char* fragment : {"", "#Data", "#Results", "#Summary", "#CompactReport"}) {
      const QString html = page(path(*t, fragment));
      ASSERT_FALSE(html.isEmpty()) << fragment;
      ASSERT_FALSE(isErrorPage(html)) << fragment << "\n" << shown(html).toStdString();
    }
    // The page gives the minimum web thickness after roundnear05, so the raw record value would be
    // the wrong text to look for.
    EXPECT_TRUE(page(path(*t, "#Results")).contains(number(SM_Tech::roundnear05(t->results()->myt_web_R_Net_min), 2)));
    for (SM_Tech_TransvSpan* span : t->spanList()) {
      SCOPED_TRACE(ActMan_Uri::toPath(*span));
      SM_Tech_TransvSpanResults& r = *span->results();
      for (const char* fragment : {"", "#Data", "#Results", "#Summary", "#CompactReport"}) {
        const QString html = page(path(*span, fragment));
        ASSERT_FALSE(html.isEmpty()) << fragment;
        ASSERT_FALSE(isErrorPage(html)) << fragment << "\n" << shown(html).toStdString();
      }
      const QString results = page(path(*span, "#Results"));
      EXPECT_TRUE(results.contains("Gross Scantlings"));
      for (const QString& value : {number(r.myw_R_Net_Local_yield / 1000.0, 2), number(r.myA_Sh_R_Net_Local_yield / 100.0, 2),
                                   number(r.myt_C, 2), number(span->length() * 1000.0, 2)})
        EXPECT_TRUE(results.contains(value)) << value.toStdString();
      // The reverse of the longitudinal walk: the load case is fixed at 4, which the page titles
      // R1, and the rows run over the loading conditions.
      const QString table = page(HtmlRes_Stiff::loadCaseTarget(*span, 4));
      ASSERT_FALSE(isErrorPage(table));
      EXPECT_TRUE(shown(table).contains("Load Case : R1"));
      for (int c = 0; c < SM_Tech::nbLoadingConds; ++c)
        EXPECT_TRUE(table.contains(number(r.A_Sh_R_Net_Flooding_yielding_vect(Lca(4), Lco(c)) / 100.0, 2))) << c;
    }
  }
}

// Runs both walks for sections 1 and 2, four tests in all. The u suffix keeps the values unsigned
// like the parameter type.
INSTANTIATE_TEST_SUITE_P(ExampleSections, StiffenerWalk, ::testing::Values(1u, 2u));

// ---- longitudinal stiffener -------------------------------------------------

TEST_F(StiffenerPages, FatigueLifeAboveFiftyYearsReadsFiftyPlus)
{
  load(1, true);
  SM_Tech_LongStiffener& s = governedStiffener();
  // The pages print "not assessed" for a stiffener whose detail type is 0, so a type must be set
  // before the life written below can appear.
  s.fatigueData().myDetailType = SM_Tech::detailType_e(1);
  SM_Tech_LongStiffResults& r = *s.results();
  const struct
  {
    // The limit itself is still written as a number: 50.0 gives "50", while 50.0001 already gives
    // "50+". Below the limit six significant digits are kept, so 12.3456789 reads 12.3457.
    double life;
    const char* shown;
  } cases[] = {{50.0, "50"}, {50.0001, "50+"}, {12.3456789, "12.3457"}, {1e9, "50+"}};
  for (const auto& c : cases) {
    r.fatigue_life() = c.life;
    // The angle brackets tie the text to a complete cell; without them "50" would also be found
    // inside "50+".
    const QString cell = QString(">%1<").arg(c.shown);
    EXPECT_TRUE(page(path(s, "#Results")).contains(cell)) << c.life;
    // Also fails when "50+" turns up for a life of 50 years or less.
    EXPECT_EQ(page(path(s, "#Results")).contains(">50+<"), c.life > 50.0) << c.life;
    EXPECT_TRUE(page(path(s, "#Summary")).contains(cell)) << c.life;
    EXPECT_TRUE(page(path(s, "#CompactReport")).contains(cell)) << c.life;
  }
}

// A longitudinal without a fatigue detail is left out of the fatigue check:
// its damage and life of 0 are no result, and the pages say it was not
// assessed rather than showing a life of 0 years.
TEST_F(StiffenerPages, FatigueOfALongitudinalWithoutDetailIsNotAssessed)
{
  load(1, true);
  SM_Tech_LongStiffener* without = nullptr;
  SM_Tech_LongStiffener* with = nullptr;
  // One pass finds the first stiffener of each kind. The assessed one must also have a life above
  // 0, so that its figures differ from the empty result of the other.
  for (SM_Tech_LongStiffener* s : longStiffeners()) {
    if (s->fatigueData().myDetailType == 0 && without == nullptr)
      without = s;
    if (s->fatigueData().myDetailType != 0 && s->results()->fatigue_life() > 0.0 && with == nullptr)
      with = s;
  }
  ASSERT_NE(without, nullptr) << "the example holds a longitudinal without a fatigue detail";
  ASSERT_NE(with, nullptr) << "the example holds an assessed longitudinal";
  EXPECT_EQ(without->results()->fatigue_life(), 0.0);
  // The query writes its equals sign as "&eq;". View 34 is the one whose tip carries the fatigue
  // damage.
  const std::string tip = ActMan_Uri::toPath(*without) + "?viewId&eq;34#Tip";
  for (const char* fragment : {"#Results", "#Summary"}) {
    // shown() turns the page into plain text, so label, value and limit can be matched as one run:
    // the limits are 1.00 for the damage and 25.00 years for the life.
    const QString text = shown(page(path(*without, fragment)));
    EXPECT_TRUE(text.contains("Fat. damage not assessed 1.00")) << fragment << text.toStdString();
    EXPECT_TRUE(text.contains("Fat. life [Years] not assessed 25.00")) << fragment;
    EXPECT_FALSE(text.contains("Fat. life [Years] 0 ")) << fragment;
  }
  EXPECT_TRUE(shown(page(path(*without, "#Results"))).contains("K gh = n.a."));
  EXPECT_TRUE(shown(page(tip)).contains("not assessed"));

  // The counterpart: an assessed stiffener must show its own figures at the same two places.
  const SM_Tech_LongStiffResults& r = *with->results();
  for (const char* fragment : {"#Results", "#Summary"}) {
    const QString text = shown(page(path(*with, fragment)));
    EXPECT_TRUE(text.contains("Fat. damage " + number(r.fatigue_damage(), 2) + " 1.00")) << fragment << text.toStdString();
    EXPECT_TRUE(text.contains("Fat. life [Years] " + HtmlRes_Stiff::fatigueLife(r.fatigue_life()) + " 25.00")) << fragment;
  }

  // The report row says the same, and leaves no placeholder unfilled.
  const QString withoutRow = shown(page(path(*without, "#CompactReport")));
  // One mention stands for the damage and one for the life.
  EXPECT_EQ(withoutRow.count("not assessed"), 2) << withoutRow.toStdString();
  EXPECT_FALSE(withoutRow.contains("myFatigue")) << withoutRow.toStdString();
  const QString withRow = shown(page(path(*with, "#CompactReport")));
  EXPECT_FALSE(withRow.contains("not assessed"));
  EXPECT_FALSE(withRow.contains("myFatigue")) << withRow.toStdString();
  EXPECT_TRUE(withRow.contains(number(r.fatigue_damage(), 2) + " " + HtmlRes_Stiff::fatigueLife(r.fatigue_life()) + " "))
      << withRow.toStdString();
}

TEST_F(StiffenerPages, NominalYieldStressFollowsTheMaterialFactor)
{
  load(1, false);
  // setMaterial receives a plain pointer, so this vector owns the materials and keeps both alive
  // for every page the test reads.
  std::vector<std::unique_ptr<SM_Tech_Material>> materials;
  // The nominal stress is 235 divided by the material factor: 235 / 0.72 = 326.39 for a yield
  // stress of 355, and 235 / 0.78 = 301.28 for 315.
  for (const auto& [yield, shown] : {std::pair{355.0, "326.39"}, std::pair{315.0, "301.28"}}) {
    SM_Tech_LongStiffener& s = *longStiffeners().front();
    SM_Tech_Material* material = materials.emplace_back(std::make_unique<SM_Tech_Material>()).get();
    material->myType = 1;
    material->myR_eH = yield;
    s.setMaterial(material);
    const QString data = page(path(s, "#Data"));
    EXPECT_TRUE(data.contains(QString(">%1<").arg(shown))) << yield;
    // The yield stress itself must stay on the page beside the nominal one.
    EXPECT_TRUE(data.contains(QString(">%1<").arg(number(yield, 2)))) << yield;
    SM_Tech_TransvStiffener& t = *transvStiffeners().front();
    t.setMaterial(material);
    EXPECT_TRUE(page(path(t, "#Data")).contains(QString(">%1<").arg(shown))) << yield;
  }
}

TEST_F(StiffenerPages, ChecksAreRedOnlyWhenBrokenAndAlwaysForNaN)
{
  load(1, true);
  SM_Tech_LongStiffener& s = governedStiffener();
  SM_Tech_LongStiffResults& r = *s.results();
  // Read before the requirement is changed, because the cases are set relative to it.
  const double actual = s.modulusYield(false);
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const struct
  {
    double required;
    // A requirement equal to the actual modulus passes. Ten units more fail, although that is only
    // 0.01 once divided by 1000. Comparisons with NaN are false, so a check that asked only
    // whether the requirement is larger would leave NaN uncoloured; the last case demands red.
    bool isRed;
  } cases[] = {{actual, false}, {actual * 0.5, false}, {actual + 10.0, true}, {nan, true}};
  for (const auto& c : cases) {
    r.myw_R_Net_Local_yield = c.required;
    const QString cell = number(actual / 1000.0, 2);
    for (const char* fragment : {"#Results", "#Summary", "#CompactReport"})
      EXPECT_EQ(page(path(s, fragment)).contains(red.arg(cell)), c.isRed) << c.required << fragment;
  }
  // The fatigue damage is red on the pages, plain in the report rows.
  s.fatigueData().myDetailType = SM_Tech::detailType_e(1);
  // Life and damage are kept consistent: 25 years divided by a damage of 1.2 gives a life of about
  // 20.83 years.
  r.fatigue_life() = 25.0 / 1.2;
  r.fatigue_damage() = 1.2;
  EXPECT_TRUE(page(path(s, "#Results")).contains(red.arg("1.20")));
  EXPECT_TRUE(page(path(s, "#Summary")).contains(red.arg("1.20")));
  const QString rows = page(path(s, "#CompactReport"));
  EXPECT_TRUE(rows.contains(">1.20<"));
  EXPECT_FALSE(rows.contains(red.arg("1.20")));
  r.fatigue_damage() = nan;
  EXPECT_TRUE(page(path(s, "#Results")).contains(red.arg("nan")));
  // A buckling ratio of exactly 1 passes, 1.04 does not.
  r.LSBucklingResults(r.mylca_bend_Net_buck, r.mylco_bend_Net_buck).myratio_bend = 1.0;
  EXPECT_FALSE(page(path(s, "#Results")).contains(red.arg("1.00")));
  // The record is reached through the governing load case and loading condition, since that is the
  // pair whose ratio the page shows.
  r.LSBucklingResults(r.mylca_bend_Net_buck, r.mylco_bend_Net_buck).myratio_bend = 1.04;
  EXPECT_TRUE(page(path(s, "#Results")).contains(red.arg("1.04")));
  // The hull-girder stress is checked by its magnitude.
  r.mysigma_R_Net_HG_yield = 235.0;
  // By its sign -250 lies below 235, but its magnitude exceeds it, so the cell must be red. With
  // -235 the magnitudes are equal and the check passes.
  r.mysigma_A_Net_HG_yield = -250.0;
  EXPECT_TRUE(page(path(s, "#Results")).contains(red.arg("-250.00")));
  r.mysigma_A_Net_HG_yield = -235.0;
  EXPECT_FALSE(page(path(s, "#Results")).contains(red.arg("-235.00")));
}

TEST_F(StiffenerPages, GoverningStressAndMissingCasesOfTheOverview)
{
  load(1, true);
  SM_Tech_LongStiffener& s = governedStiffener();
  SM_Tech_LongStiffResults& r = *s.results();
  // Both hull-girder records of the governing case get the same magnitude with opposite signs, so
  // the sign on the page tells which of the two was taken: here sagging, 120.
  const Lca a = r.mylca_w_Net_Local_yield;
  const Lco c = r.mylco_w_Net_Local_yield;
  r.HGLoads_Hogging_yielding_vect(a, c).mysigma = -120.0;
  r.HGLoads_Sagging_yielding_vect(a, c).mysigma = 120.0;
  EXPECT_TRUE(page(path(s, "#Results")).contains(">120.00<"));
  EXPECT_FALSE(page(path(s, "#Results")).contains(">-120.00<"));

  // No lateral buckling case: the lateral column is unavailable, the
  // torsional one is still written.
  const QString unavailable = HtmlMan_Composer::smy_unavailableMark;
  // Other cells may be unavailable already, so the test compares counts before and after the
  // change rather than expecting a fixed number.
  const int before = page(path(s, "#Results")).count(unavailable);
  r.mylca_bend_Net_buck = SM_Tech::lca_None;
  const int after = page(path(s, "#Results")).count(unavailable);
  EXPECT_GE(after - before, 8);
  // The torsional case is stored separately from the lateral one, so losing the latter must not
  // blank this column.
  EXPECT_TRUE(page(path(s, "#Results")).contains(number(r.LSBucklingResults(r.mylca_tors_Net_buck, r.mylco_tors_Net_buck).mykappa_T, 2)));

  // No governing modulus pressure: its pressures, stress, source and links
  // are unavailable; the IACS source reads "---".
  r.mypOneSideP_w_Net_Local_yield = nullptr;
  // The lateral case is still missing at this point, so the count to exceed is the one taken after
  // that step, not the first.
  EXPECT_GT(page(path(s, "#Results")).count(unavailable), after);
  // The required modulus does not depend on the pointer and must remain on the page.
  EXPECT_TRUE(page(path(s, "#Results")).contains(number(r.myw_R_Net_Local_yield / 1000.0, 2)));
  // A row has 13 fields separated by tabs; index 7 is the source of the required modulus. The size
  // is asserted first because the index would otherwise run past the list.
  const QStringList fields = page(path(s, "#IacsReport")).split('\t');
  ASSERT_EQ(fields.size(), 13);
  EXPECT_EQ(fields[7], "---");
}

TEST_F(StiffenerPages, IacsRowOfAStiffener)
{
  load(1, true);
  SM_Tech_LongStiffener& s = governedStiffener();
  // The name contains runs of blanks and a tab. Left as it is, the tab would add a field and shift
  // the later ones, so the row must fold all of it into single blanks.
  s.panel()->setName("  Bottom   shell \t plating ");
  const SM_Tech_LongStiffResults& r = *s.results();
  const QString row = page(path(s, "#IacsReport"));
  // The blank after the number keeps stiffener 1 from matching 12.
  EXPECT_TRUE(row.startsWith(QString("\r\nBottom shell plating\tStiff%1 ").arg(s.Id()))) << row.toStdString();
  const QStringList fields = row.split('\t');
  ASSERT_EQ(fields.size(), 13);
  // Fields 3 to 6 hold the actual and the required modulus, each followed by its unit; 7 is the
  // source, and 8 to 11 hold the shear areas in the same manner.
  EXPECT_EQ(fields[3], number(s.modulusYield(false) / 1000.0, 2));
  EXPECT_EQ(fields[4], "cm3");
  EXPECT_EQ(fields[5], number(r.myw_R_Net_Local_yield / 1000.0, 2));
  EXPECT_EQ(fields[6], "cm3");
  // The row is plain text, so the source must arrive without the markup a page would use.
  EXPECT_FALSE(fields[7].contains("<"));
  EXPECT_EQ(fields[8], number(r.scantling_Net_Local(s.myScantling, s.plateTCYield()).getShearArea() / 100.0, 2));
  EXPECT_EQ(fields[9], "cm2");
  EXPECT_EQ(fields[11], "cm2");
}

// Without the hull-girder loads the IACS table shows what the pages show,
// longitudinal by longitudinal: the modulus of one in hull-girder bending
// reads "not computed" in both (with no source, the Notes giving the
// cause); the shear area and the modulus of one outside bending are the
// page's figures.
TEST_F(StiffenerPages, IacsLinesWithoutHullGirderLoadsShowWhatThePagesShow)
{
  // Loaded without results, because the efficiency and the options must be set before
  // runCalculation.
  load(1, false);
  // Takes the first longitudinal out of hull-girder bending, so that the section holds both kinds.
  longStiffeners().front()->myBendEfficiency = 0;
  KVB_CalcOptions options;
  options.mybCalcHullGirderLoads = false;
  runCalculation(ship, options);
  // Counted so that the test fails if either branch below never ran.
  int notComputed = 0, computed = 0;
  for (SM_Tech_LongStiffener* s : longStiffeners()) {
    SCOPED_TRACE(s->Id());
    const SM_Tech_LongStiffResults& r = *s->results();
    const QStringList fields = page(path(*s, "#IacsReport")).split('\t');
    // Enough for the indices used in both branches; the exact length differs and is checked in
    // each.
    ASSERT_GE(fields.size(), 13);
    const QString results = shown(page(path(*s, "#Results")));
    const QString modulus = number(r.myw_R_Net_Local_yield / 1000.0, 2);
    if (s->myBendEfficiency > 0) {
      ++notComputed;
      EXPECT_EQ(fields[5], "not computed");
      EXPECT_EQ(fields[7], "---");
      // A modulus that was not computed adds three fields to the usual 13, and the last of them
      // holds the note with the cause.
      ASSERT_EQ(fields.size(), 16);
      EXPECT_EQ(fields[15], "rests on hull-girder stress (hull-girder loads not computed)");
      // The record still holds a figure, which the page must not print. The blanks around it
      // prevent a match inside a longer number.
      EXPECT_FALSE(results.contains(" " + modulus + " ")) << results.toStdString();
    } else {
      ++computed;
      EXPECT_EQ(fields[5], modulus);
      EXPECT_TRUE(results.contains(" " + modulus + " ")) << results.toStdString();
      EXPECT_EQ(fields.size(), 13);
    }
    // The shear area rests on the pressures alone.
    EXPECT_EQ(fields[10], number(r.myA_Sh_R_Net_Local_yield / 100.0, 2));
    EXPECT_TRUE(results.contains(fields[10]));
  }
  EXPECT_GT(notComputed, 0);
  EXPECT_GT(computed, 0);
}

TEST_F(StiffenerPages, LoadTablesByLoadCaseOrLoadingCondition)
{
  load(1, true);
  SM_Tech_LongStiffener& s = governedStiffener();
  SM_Tech_LongStiffResults& r = *s.results();
  // Fixing the loading condition makes the load cases the rows, so the title reads "Any" for the
  // load case and the table names each load case in full.
  const QString byCondition = shown(page(HtmlRes_Stiff::loadingCondTarget(s, 2)));
  EXPECT_TRUE(byCondition.contains("Load Case : Any"));
  EXPECT_TRUE(byCondition.contains("Loading Condition : Normal Ballast"));
  EXPECT_TRUE(byCondition.contains("P2 with Port as Lee Side"));
  // The values of the loading condition alone repeat on every row.
  r.Sigma_GS_vect(Lco(2)) = 12.3456;
  r.D_j_vect(Lco(2)) = 0.0789;
  // Rounded to two decimals, 12.3456 reads 12.35 and 0.0789 reads 0.08. Each must occur exactly 12
  // times, once per load case, so no other cell may show the same text.
  EXPECT_EQ(page(HtmlRes_Stiff::loadingCondTarget(s, 2)).count(">12.35<"), 12);
  EXPECT_EQ(page(HtmlRes_Stiff::loadingCondTarget(s, 2)).count(">0.08<"), 12);

  // With the load case fixed instead, the rows are the loading conditions.
  const QString byCase = shown(page(HtmlRes_Stiff::loadCaseTarget(s, 0)));
  EXPECT_TRUE(byCase.contains("Load Case : H1"));
  EXPECT_TRUE(byCase.contains("Full Load Homogeneous"));
  EXPECT_TRUE(byCase.contains("Heavy Ballast"));

  // A query that names no case leaves the body empty under the title.
  const QString empty = page(ActMan_Uri::toPath(s) + "?lca&eq;nothing#Results");
  EXPECT_FALSE(isErrorPage(empty));
  EXPECT_TRUE(empty.contains(QString("Longitudinal Stiffener&nbsp; %1").arg(s.Id())));
  EXPECT_FALSE(empty.contains("Gross Scantlings"));
  EXPECT_FALSE(empty.contains("Yielding Checks"));
}

TEST_F(StiffenerPages, CompartmentNamesAreEscapedAndNeverFilled)
{
  load(1, true);
  SM_Tech_LongStiffener& s = governedStiffener();
  // A stiffener may lack a compartment on one side, so the test renames whichever exists, the left
  // one first.
  auto [left, right] = s.compartmentsLR();
  SM_Tech_Compartment* named = left ? left : right;
  ASSERT_NE(named, nullptr);
  // The name holds markup and also a word of the kind the page templates use as a placeholder. The
  // page must escape the first and leave the second as written, even when other placeholders are
  // filled after the name went in.
  named->setName("<script>myLcoId</script>");
  const QString html = page(HtmlRes_Stiff::loadCaseTarget(s, 0));
  EXPECT_FALSE(html.contains("<script>"));
  EXPECT_TRUE(html.contains("&lt;script&gt;myLcoId&lt;/script&gt;"));
}

TEST_F(StiffenerPages, BeforeTheCalculation)
{
  load(1, false);
  SM_Tech_LongStiffener& s = *longStiffeners().front();
  EXPECT_TRUE(page(path(s, "")).contains("Main Dimensions and Features"));
  const QString summary = page(path(s, "#Summary"));
  EXPECT_TRUE(summary.contains(QString("Long.Stiffener&nbsp; %1").arg(s.Id())));
  EXPECT_TRUE(summary.contains("Flange (W x T)"));
  EXPECT_FALSE(summary.contains("Material Type"));
  // The results page of a longitudinal is an error page without results, whereas a span and a
  // transverse stiffener still show their dimensions on theirs.
  EXPECT_TRUE(isErrorPage(page(path(s, "#Results"))));
  EXPECT_TRUE(page(path(s, "#Results")).contains("No results found in SM_Tech_LongStiffener::results"));

  SM_Tech_TransvStiffener& t = *transvStiffeners().front();
  SM_Tech_TransvSpan& span = *t.spanList().front();
  EXPECT_TRUE(shown(page(path(span, "#Results"))).contains("Main Dimensions and Features (Span 1 of"));
  EXPECT_TRUE(shown(page(path(t, "#Results"))).contains("Total Length"));
  EXPECT_FALSE(page(path(span, "#Summary")).contains("Inside Compartment"));

  // The report rows are left out, each with a warning.
  EXPECT_TRUE(page(path(s, "#CompactReport")).isNull());
  EXPECT_TRUE(page(path(s, "#IacsReport")).isNull());
  EXPECT_TRUE(page(path(span, "#CompactReport")).isNull());
  EXPECT_TRUE(page(path(t, "#CompactReport")).isNull());
  // Follows the order of the calls above: two rows of the longitudinal, then the span, then the
  // stiffener. As the whole log is compared, the error page asked for earlier must not have added
  // a warning.
  const std::vector<std::string> expected = {
      "No results found in SM_Tech_LongStiffener::results", "No results found in SM_Tech_LongStiffener::results",
      "No results found in SM_Tech_TransvSpanResults::results", "No results found in SM_Tech_TransvStiffener::results"};
  EXPECT_EQ(warnings(), expected);
}

TEST_F(StiffenerPages, DataPageOfProfiles)
{
  load(1, false);
  SM_Tech_LongStiffener& s = *longStiffeners().front();
  // Only a bulb has a standard: other profiles show "-", and a bulb whose standard has no known
  // name shows "---".
  const struct
  {
    SM_Tech::scantlingType_e type;
    SM_Tech::bulbStandard_e standard;
    const char* typeText;
    const char* standardText;
  } cases[] = {{SM_Tech::scant_Flat, SM_Tech::bulb_None, "FLAT", "-"},
               {SM_Tech::scant_Bulb, SM_Tech::bulb_JIS, "BULB", "JIS"},
               {SM_Tech::scant_Bulb, SM_Tech::bulbStandard_e(7), "BULB", "---"},
               {SM_Tech::scant_T, SM_Tech::bulb_None, "T-BAR", "-"}};
  for (const auto& c : cases) {
    s.myScantling = SM_Tech_Scantling(false, c.type, c.standard, 200.0, 11.5, 90.0, 14.0);
    const QString text = shown(page(path(s, "#Data")));
    EXPECT_TRUE(text.contains(QString("Type %1 Standard (only for bulbs) %2 Web").arg(c.typeText, c.standardText))) << text.toStdString();
    // The flange is printed as stored for each type, even for the flat bar.
    EXPECT_TRUE(text.contains("Flange (W x T) [mm;mm] 90.00 x 14.00"));
  }
}

TEST_F(StiffenerPages, AProfileOrMaterialTheModelCannotUseStillShowsItsPage)
{
  load(1, false);
  const QString undefined = HtmlMan_Composer::smy_undefinedMark;
  SM_Tech_LongStiffener& s = *longStiffeners().front();
  s.myScantling = SM_Tech_Scantling(false, SM_Tech::scant_Bulb, SM_Tech::bulbStandard_e(7), 200.0, 11.5, 0.0, 0.0);
  // Confirms the precondition: the area really throws for this profile, so the page has to catch
  // the exception and mark that one row as undefined.
  EXPECT_THROW(s.myScantling.getArea(), TextException);
  const QString data = page(path(s, "#Data"));
  EXPECT_FALSE(isErrorPage(data));
  EXPECT_TRUE(data.contains(HtmlRes::dataRow("Area", "[mm<SUP>2</SUP>]", undefined)));

  SM_Tech_TransvStiffener& t = *transvStiffeners().front();
  // The two stiffeners have different classes, so the list must name their common base type. The
  // call throws, yet the pages read afterwards must show the material rows as undefined instead of
  // failing.
  for (SM_Tech_Stiffener* stiffener : std::initializer_list<SM_Tech_Stiffener*>{&s, &t})
    EXPECT_THROW(stiffener->setMaterial(nullptr), TextException);
  for (const std::string& target : {path(s, "#Data"), path(t, "#Data")}) {
    const QString html = page(target);
    EXPECT_FALSE(isErrorPage(html)) << target;
    EXPECT_TRUE(html.contains(HtmlRes::dataRow("Material Type", "", undefined))) << target;
    EXPECT_TRUE(html.contains(HtmlRes::dataRow("Minimum Yield Stress R<SUB>eH</SUB>", "[N/mm<SUP>2</SUP>]", undefined))) << target;
  }
}

TEST_F(StiffenerPages, TipOfTheSketchViews)
{
  load(1, true);
  SM_Tech_LongStiffener& s = governedStiffener();
  s.myBracket1.myLength = 0.3;
  s.myBracket2.myLength = 0.0;
  // The placeholder receives the view number, so one text serves all views.
  const std::string tip = ActMan_Uri::toPath(s) + "?viewId&eq;%1#Tip";
  const auto withView = [&](int view) { return page(QString::fromStdString(tip).arg(view).toStdString()); };
  const QString base = page(path(s, "#Tip"));
  EXPECT_FALSE(base.isEmpty());
  EXPECT_TRUE(withView(11).contains("0.300;0.000"));
  // A view with extra information keeps the basic tip and adds to it; one without, such as 5,
  // returns the basic tip unchanged.
  EXPECT_TRUE(withView(11).contains(base));
  EXPECT_EQ(withView(5), base);
  // As on the pages, the damage appears only for a stiffener with a detail type.
  s.fatigueData().myDetailType = SM_Tech::detailType_e(1);
  s.results()->fatigue_life() = 40.0;
  s.results()->fatigue_damage() = 0.6;
  EXPECT_TRUE(withView(34).contains("0.60"));

  SM_Tech_TransvSpan& span = governedSpan();
  // The brackets belong to the transverse stiffener, and the span's tip has to fetch them from
  // there.
  span.transvStiffener()->myBracket1.myLength = 0.4;
  span.transvStiffener()->myBracket2.myLength = 0.35;
  const std::string spanTip = ActMan_Uri::toPath(span) + "?viewId&eq;%1#Tip";
  const auto spanView = [&](int view) { return page(QString::fromStdString(spanTip).arg(view).toStdString()); };
  EXPECT_TRUE(spanView(15).contains("0.400;0.350"));
  EXPECT_EQ(spanView(7), page(path(span, "#Tip")));
  EXPECT_TRUE(spanView(38).contains(number(span.results()->ratio_bend_Net_buck(), 2)));
}

TEST_F(StiffenerPages, AnObjectOfAnotherClassIsRefused)
{
  load(1, true);
  const std::string panel = ActMan_Uri::toPath(*section().getPanelList().front());
  for (const char* name : {"SM_Tech_LongStiffener", "SM_Tech_TransvStiffener", "SM_Tech_TransvSpan"}) {
    // The resource is taken by name and queried directly, so a panel's path reaches a handler
    // meant for another class.
    const HtmlMan_Resource* resource = HtmlMan_Manager::self()->resource(name);
    ASSERT_NE(resource, nullptr) << name;
    for (const char* fragment : {"#Data", "#Results", "#Summary"})
      EXPECT_TRUE(resource->queryPage("select://noAuth/" + panel + fragment).contains("The object is not of expected type"))
          << name << fragment;
    // This answer comes even for an object of the wrong class, in place of the type message.
    EXPECT_TRUE(resource->queryPage("select://noAuth/" + panel + "#Url").contains("Not yet implemented"));
  }
}

// ---- transverse spans and stiffeners ----------------------------------------

TEST_F(StiffenerPages, SpanMinimumWebThicknessAgainstItsRoundedRequirement)
{
  load(1, true);
  SM_Tech_TransvSpan& span = governedSpan();
  SM_Tech_TransvStiffener& t = *span.transvStiffener();
  // The profile is stored on the stiffener, while the net thickness is worked out with the plate
  // value of this span.
  const double web = span.results()->scantling_Net_Local(t.myScantling, span.plateTCYield()).tWeb();
  // A requirement that rounds up above the actual web, one that rounds to it.
  t.results()->myt_web_R_Net_min = std::floor(web * 2.0) / 2.0 + 0.3;
  QString results = page(path(span, "#Results"));
  const double rounded = SM_Tech::roundnear05(t.results()->myt_web_R_Net_min);
  ASSERT_GT(rounded, web);
  EXPECT_TRUE(results.contains(red.arg(number(web, 2))));
  // The rounded requirement comes first and the unrounded one follows in brackets.
  EXPECT_TRUE(results.contains(QString("%1 (%2)").arg(number(rounded, 2), number(t.results()->myt_web_R_Net_min, 2))));
  // A full unit below the web, so rounding cannot lift the requirement above it.
  t.results()->myt_web_R_Net_min = web - 1.0;
  EXPECT_FALSE(page(path(span, "#Results")).contains(red.arg(number(web, 2))));
}

TEST_F(StiffenerPages, SpanBucklingUnavailableWithoutItsCase)
{
  load(1, true);
  SM_Tech_TransvSpan& span = governedSpan();
  SM_Tech_TransvSpanResults& r = *span.results();
  r.TSBucklingResults(r.mylca_bend_Net_buck, r.mylco_bend_Net_buck).myratio_bend = 1.04;
  EXPECT_TRUE(page(path(span, "#Results")).contains(red.arg("1.04")));
  const QString unavailable = HtmlMan_Composer::smy_unavailableMark;
  const int before = page(path(span, "#Results")).count(unavailable);
  // Only the loading condition is removed and the load case stays valid: one missing half of the
  // pair is enough to make the buckling column unavailable.
  r.mylco_bend_Net_buck = SM_Tech::lco_None;
  const QString html = page(path(span, "#Results"));
  EXPECT_GE(html.count(unavailable) - before, 12);
  EXPECT_TRUE(html.contains(number(r.myw_R_Net_Local_yield / 1000.0, 2)));
}

TEST_F(StiffenerPages, SpanLoadTables)
{
  load(1, true);
  SM_Tech_TransvSpan& span = governedSpan();
  // Here the query is written out with the reference names of the cases instead of using the
  // target helpers, which covers that way of addressing a table as well.
  const QString byCondition = shown(page(ActMan_Uri::toPath(span) + "?lco&eq;__lco_HB_REF__#Results"));
  EXPECT_TRUE(byCondition.contains("Load Case : Any"));
  EXPECT_TRUE(byCondition.contains("Loading Condition : Heavy Ballast"));
  EXPECT_TRUE(byCondition.contains("P2 with Port as Lee Side"));
  const QString byCase = shown(page(ActMan_Uri::toPath(span) + "?lca&eq;__lca_F2_REF__#Results"));
  EXPECT_TRUE(byCase.contains("Load Case : F2"));
  EXPECT_TRUE(byCase.contains("Loading Condition : Any"));
  EXPECT_EQ(shown(page(ActMan_Uri::toPath(span) + "#Results")).contains("Gross Scantlings"), true);
  const auto [left, right] = span.epp()->compartmentsLR();
  // A side without a compartment still gets a text on the page, so both situations have an
  // expectation.
  if (left == nullptr)
    EXPECT_TRUE(byCase.contains("Unnamed compartment (Left)"));
  else
    EXPECT_TRUE(byCase.contains(HtmlRes::text(left->getName()).simplified()));
}

// The span's buckling row holds ψ ("Buck_myPsi") beside the pressures
// ("Buck_myPs", which begins it): each value stands alone in its cell.
TEST_F(StiffenerPages, SpanBucklingRowKeepsEachValueInItsCell)
{
  load(1, true);
  SM_Tech_TransvSpan& span = governedSpan();
  // Load case 0 is H1, the one both queries below ask for, so the values written here appear in
  // that table.
  SM_Tech_LoadResults_BuckTS& b = span.results()->TSBucklingResults(SM_Tech::extLoadCase_e(0), SM_Tech::extLoadingCond_e(0));
  SM_Tech_OneSidePressures pressure;
  pressure.myPs = 44.44;
  pressure.myPw = 55.55;
  // The record is about to point at a local object, so the stored pointer is kept and put back
  // before that object goes out of scope.
  SM_Tech_OneSidePressures* const stored = b.mypOneSideP;
  // The five values differ, so their sequence in the text proves which cell each one reached. If
  // the shorter placeholder were replaced first, the cell of ψ would read "44.44i" instead of
  // 0.25.
  b.mysigma_A = 111.11;
  b.mypsi_A = 0.25;
  b.mytau_A = 33.33;
  b.mypOneSideP = &pressure;
  const QString withPressure = shown(page(ActMan_Uri::toPath(span) + "?lca&eq;__lca_H1_REF__#Results"));
  b.mypOneSideP = nullptr;
  const QString withoutPressure = shown(page(ActMan_Uri::toPath(span) + "?lca&eq;__lca_H1_REF__#Results"));
  b.mypOneSideP = stored;
  EXPECT_TRUE(withPressure.contains("111.11 0.25 33.33 44.44 55.55 ")) << withPressure.toStdString();
  // The mark goes through shown() too, so that it has the same form as in the page text.
  const QString unavailable = shown(HtmlMan_Composer::smy_unavailableMark);
  EXPECT_TRUE(withoutPressure.contains("111.11 0.25 33.33 " + unavailable + " " + unavailable + " ")) << withoutPressure.toStdString();
}

TEST_F(StiffenerPages, TransverseStiffenerLinksItsSpansInOrder)
{
  load(1, true);
  for (SM_Tech_TransvStiffener* t : transvStiffeners()) {
    std::vector<std::string> expected;
    for (const SM_Tech_TransvSpan* span : t->spanList())
      expected.push_back(ActMan_Uri::toPath(*span));
    std::vector<std::string> spans;
    // The data page may link to other objects as well; only targets that begin with the span class
    // are kept, in page order.
    for (const std::string& link : links(page(path(*t, "#Data"))))
      if (link.rfind("SM_Tech_TransvSpan/", 0) == 0)
        spans.push_back(link);
    EXPECT_EQ(spans, expected);
    // For two spans this builds " View Span 1 Span 2", which must appear as one unbroken run.
    QString view = " View";
    for (std::size_t k = 1; k <= expected.size(); ++k)
      view += QString(" Span %1").arg(k);
    EXPECT_TRUE(shown(page(path(*t, "#Data"))).contains(view)) << view.toStdString();
    const QString results = page(path(*t, "#Results"));
    // A stiffener of several spans has no buckling ratio of its own.
    const int ratioRow = results.indexOf("Buckling Lateral");
    ASSERT_GE(ratioRow, 0);
    // Cuts the text from the label to the end of its table row, so unavailable marks in other rows
    // are not counted.
    const QString ratioCells = results.mid(ratioRow, results.indexOf("</TR>", ratioRow) - ratioRow);
    // A stiffener with a single span takes the ratio from that span, so it is also unavailable
    // when the span has no results or no lateral buckling case.
    EXPECT_EQ(ratioCells.contains(HtmlMan_Composer::smy_unavailableMark), !t->isMonoSpan() || !t->spanList().front()->results() ||
                                                                              t->spanList().front()->results()->mylca_bend_Net_buck >= 12);
    // A null pointer means that no span governs, and nothing is expected then. spanIndex counts
    // from 0 and the page from 1, so index 0 reads "Span 1".
    if (const SM_Tech_TransvSpan* governing = t->results()->mypSpan_w_A_Net_Local) {
      EXPECT_TRUE(shown(results).contains(QString("(due to Span %1 )").arg(t->spanIndex(governing) + 1))) << shown(results).toStdString();
    }
  }
}

TEST_F(StiffenerPages, ReportRowsOfSpansAndStiffeners)
{
  load(1, true);
  SM_Tech_TransvSpan& span = governedSpan();
  SM_Tech_TransvStiffener& t = *span.transvStiffener();
  // The profile is replaced after the calculation; the report row takes its type and dimensions
  // from the stiffener as it stands, so no new run is needed.
  t.myScantling = SM_Tech_Scantling(false, SM_Tech::scant_Bulb, SM_Tech::bulb_BS, 200.0, 11.0, 0.0, 0.0);
  const QString rows = shown(page(path(span, "#CompactReport")));
  EXPECT_TRUE(rows.contains(QString("Span %1 of TS%2").arg(t.spanIndex(&span) + 1).arg(t.Id())));
  EXPECT_TRUE(rows.contains("BULB BS"));
  EXPECT_TRUE(rows.contains("200.00x11.00"));
  t.myScantling = SM_Tech_Scantling(false, SM_Tech::scant_T, SM_Tech::bulb_None, 300.0, 12.0, 100.0, 15.0);
  // For a T-bar the flange dimensions follow those of the web in the same row.
  EXPECT_TRUE(shown(page(path(t, "#CompactReport"))).contains(QString("TS%1 T-BAR 300.00x12.00 100.00x15.00").arg(t.Id())));
}

TEST_F(StiffenerPages, SummaryTitles)
{
  load(1, true);
  SM_Tech_TransvSpan& span = governedSpan();
  SM_Tech_TransvStiffener& t = *span.transvStiffener();
  EXPECT_TRUE(page(path(t, "#Summary")).contains(QString("Transv.Stiffener&nbsp; %1").arg(t.Id())));
  // The span is numbered from 1 within its stiffener, and the number after "of" is the stiffener's
  // Id, not the count of spans.
  EXPECT_TRUE(shown(page(path(span, "#Summary"))).contains(QString("Span %1 of %2").arg(t.spanIndex(&span) + 1).arg(t.Id())));
}
