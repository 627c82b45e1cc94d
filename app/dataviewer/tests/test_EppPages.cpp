// The plate panel's pages: the strake a page shows, checked values, the
// per-case tables, the report rows, data, summary and tips.
#include "HtmlRes_Epp.h"
#include "HtmlRes_PressureChoice.h"
#include "PlatePagesTest.h"
#include "SM_Tech_Compartment.h"
#include "SM_Tech_Material.h"

// Renders the Results, Summary, CompactReport, Data and Tip pages of one plate panel and compares
// their texts, row counts, links and red marking with the model. SetUp loads section 1 with its
// calculation and picks a plate panel listed by more than one strake, so that the choice of strake
// can be seen in the output. Many tests write known figures straight into the results or the
// strake and then request the page, so the writing has to come before the request. Red figures are
// looked for in the raw HTML, wording in the visible text.
class EppPages : public PlatePagesTest
{
protected:
  // The section must be loaded before eppOnTwoStrakes walks its panels. A failed assertion here
  // ends SetUp, so the null pointer is not dereferenced, and GoogleTest then skips the test body.
  void SetUp() override
  {
    PlatePagesTest::SetUp();
    load(1, true);
    epp = eppOnTwoStrakes();
    ASSERT_NE(epp, nullptr) << "the example holds a plate panel on two strakes";
    // Both indices exist because eppOnTwoStrakes only returns a plate panel with more than one
    // strake in its list.
    first = epp->strakeList()[0];
    second = epp->strakeList()[1];
    r = epp->results();
  }
  void TearDown() override
  {
    // The source is set on the class, not on an object, and the lambda of the tips test reads
    // members of this fixture. It is dropped here so that no later test calls into a destroyed
    // fixture.
    HtmlRes_PressureChoice::setSource(nullptr);
    PlatePagesTest::TearDown();
  }
  // The strake travels in the query as its own object path, and the fragment that selects the page
  // comes last.
  QString resultsFor(const SM_Tech_Strake& strake) { return page(path(*epp) + strakeQuery(strake) + "#Results"); }
  // A strake of the section on which the plate panel does not lie.
  SM_Tech_Strake* foreignStrake()
  {
    // Callers dereference the result at once, so the section has to hold at least one strake
    // besides first and second.
    for (SM_Tech_Strake* strake : strakes())
      if (strake != first && strake != second)
        return strake;
    return nullptr;
  }
  // Sets all the thickness requirements a test needs in one call, so that a red figure can be
  // traced to a single one of them. The accessors return references into the results, which is why
  // they can be assigned to.
  void onlyRequirements(const SM_Tech_Strake& strake, double min, double localYield, double grab)
  {
    r->t_R_Net_min(&strake) = min;
    r->t_R_Net_yielding_map(&strake) = localYield;
    r->t_R_Net_GRAB(&strake) = grab;
    // The grab requirement is held per strake and once for the whole plate panel; both get the
    // same value so that they cannot disagree.
    r->myt_R_Net_GRAB = grab;
  }
  // Points the normal stress, shear and combined checks at the same load case and loading
  // condition, so that one record feeds all three buckling columns. The record is returned by
  // reference: what the caller writes to it appears on the next page requested.
  SM_Tech_LoadResults_BuckEpp& governingBuckling()
  {
    r->mylca_sigma_Net_buck = r->mylca_tau_Net_buck = r->mylca_comb_Net_buck = SM_Tech::lca_H2;
    r->mylco_sigma_Net_buck = r->mylco_tau_Net_buck = r->mylco_comb_Net_buck = SM_Tech::extLoadingCond_e(1);
    return r->EppBucklingResults(SM_Tech::lca_H2, SM_Tech::extLoadingCond_e(1));
  }

  // These pointers are borrowed from the loaded section and filled in SetUp; the fixture does not
  // delete them.
  SM_Tech_Epp* epp = nullptr;
  SM_Tech_Strake* first = nullptr;
  SM_Tech_Strake* second = nullptr;
  // Per-strake figures are looked up by strake pointer, so tests pass first or second themselves.
  SM_Tech_EppResults* r = nullptr;
};

TEST_F(EppPages, ResultsShowTheNamedStrakeOrElseTheFirst)
{
  const auto shownStrake = [&](const std::string& suffix) { return shown(page(path(*epp) + suffix)); };
  // The space after the number ends it: a page for strake 12 does not pass as one for strake 1.
  const QString ofFirst = QString("Results for %1 ").arg(first->Id());
  const QString ofSecond = QString("Results for %1 ").arg(second->Id());
  EXPECT_TRUE(shownStrake("#Results").contains(ofFirst));
  EXPECT_TRUE(shownStrake(strakeQuery(*second) + "#Results").contains(ofSecond));
  EXPECT_TRUE(shownStrake(strakeQuery(*foreignStrake()) + "#Results").contains(ofFirst));
  // Here the strake parameter names an object of another class, and in the next check an id that
  // no strake has; both fall back to the first strake instead of giving an error.
  EXPECT_TRUE(shownStrake("?strake&eq;" + path(*epp) + "#Results").contains(ofFirst));
  EXPECT_TRUE(shownStrake("?strake&eq;SM_Tech_Strake/999999#Results").contains(ofFirst));
  // The other strake is offered, the shown one not.
  const std::vector<std::string> targets = links(resultsFor(*first));
  const std::string toSecond = path(*epp) + strakeQuery(*second);
  EXPECT_NE(std::find(targets.begin(), targets.end(), toSecond), targets.end());
  // The link list is searched for the exact address, so this fails if the page offers the strake
  // it already shows.
  EXPECT_EQ(std::find(targets.begin(), targets.end(), path(*epp) + strakeQuery(*first)), targets.end());
  EXPECT_TRUE(shown(resultsFor(*first)).contains(QString("View Results for Strake %1").arg(second->Id())));
}

// A plate panel that ends at a weld joint is listed by the strake beyond it
// too, which holds none of its results (no hull-girder stress, no minimum
// thickness): its pages show the strake it lies on, and offer no other.
TEST_F(EppPages, APlatePanelEndingAtAWeldJointShowsTheStrakeItLiesOn)
{
  // Looks for a plate panel that several strakes list but of which platedStrakes keeps only one.
  // The loop does not stop at a match, so the last one found is used.
  SM_Tech_Epp* touching = nullptr;
  for (SM_Tech_Epp* candidate : epps())
    if (candidate->strakeList().size() > 1 && HtmlRes_Epp::platedStrakes(*candidate).size() == 1)
      touching = candidate;
  ASSERT_NE(touching, nullptr) << "the example holds a plate panel between two weld joints";
  const SM_Tech_Strake& own = *HtmlRes_Epp::platedStrakes(*touching).front();
  // The strake it lies on must not be the first one listed; otherwise a page that simply took the
  // first would pass as well.
  EXPECT_NE(touching->strakeList().front(), &own);
  SM_Tech_EppResults& results = *touching->results();
  const SM_Tech_LoadResults_HG& stresses = results.HGLoads_A_Net_yield(&own);
  // A stress and a minimum other than zero are required first, so that the texts compared below
  // cannot be matched by the zeros of an empty record.
  ASSERT_NE(stresses.mysigma, 0.0);
  ASSERT_GT(results.t_R_Net_min(&own), 0.0);
  const QString html = page(path(*touching) + "#Results");
  const QString text = shown(html);
  EXPECT_TRUE(text.contains(QString("Results for %1 ").arg(own.Id()))) << text.toStdString();
  EXPECT_TRUE(text.contains("H.G. Sig. Nor. [N/mm 2 ] " + fixed(stresses.mysigma) + " " + fixed(own.results()->mysigma_R_Net_HG_yield)));
  EXPECT_TRUE(text.contains("H.G. Tau [N/mm 2 ] " + fixed(stresses.mytau)));
  // The row holds three figures: the net thickness that follows from the strake's gross thickness,
  // the minimum rounded to the nearest 0.5, and the unrounded minimum in brackets.
  const double minimum = results.t_R_Net_min(&own);
  EXPECT_TRUE(text.contains(QString("Min. Thick. [mm] %1 %2 (%3)")
                                .arg(fixed(own.results()->t_Net_Local(own.myt_Gross)), fixed(SM_Tech::roundnear05(minimum)), fixed(minimum))));
  EXPECT_FALSE(text.contains("View Results for Strake"));
  EXPECT_TRUE(shown(page(path(*touching) + "#Summary")).contains(QString("Results for %1 ").arg(own.Id())));
  const QString rows = page(path(*touching) + "#CompactReport");
  EXPECT_EQ(rows.count("<TR>"), 7); // one spacer and the six rows of its own strake
}

TEST_F(EppPages, ReportRowsUseTheSameStrakeAsTheResultsPage)
{
  // A strake the plate panel does not lie on gives the rows of its first
  // strake, with that strake's own results, as the Results page does.
  ML_Tracklog::ReleaseInstance();
  const QString rows = page(path(*epp) + strakeQuery(*foreignStrake()) + "#CompactReport");
  EXPECT_TRUE(shown(rows).contains(QString("Epp%1 for Strake %2").arg(epp->Id()).arg(first->Id()))) << shown(rows).toStdString();
  // The log was emptied before the request, so an empty history means that falling back to the
  // first strake reported nothing.
  EXPECT_TRUE(ML_Tracklog::GetInstance()->History().empty());

  const QString all = page(path(*epp) + "#CompactReport");
  EXPECT_EQ(all.count("<TR>"), 14); // two spacers and six rows per strake
  // The strakes follow each other in the order of the plate panel's own list.
  EXPECT_LT(all.indexOf(QString("Strake %1").arg(first->Id())), all.indexOf(QString("Strake %1").arg(second->Id())));
  // Naming a strake narrows the report to one spacer and six rows, half of the 14 above.
  EXPECT_EQ(page(path(*epp) + strakeQuery(*second) + "#CompactReport").count("<TR>"), 7);
}

TEST_F(EppPages, MinimumThicknessIsCheckedAgainstTheRoundedRequirement)
{
  first->myt_Gross = 12.5;
  first->results()->myt_C = 1.5; // net 11.0
  // The requirement is rounded to the nearest 0.5 before it is compared with the net 11.0. 10.6
  // becomes 10.5 and passes; 11.2 becomes 11.0 and passes too, although the unrounded figure is
  // larger; 11.3 becomes 11.5 and is marked red.
  for (const auto& [required, rules, broken] : {std::tuple{10.6, "10.50 (10.60)", false}, std::tuple{11.2, "11.00 (11.20)", false},
                                                std::tuple{11.3, "11.50 (11.30)", true}}) {
    // The other requirements are zero, so only the minimum thickness can turn 11.00 red.
    onlyRequirements(*first, required, 0.0, 0.0);
    const QString html = resultsFor(*first);
    EXPECT_TRUE(shown(html).contains(QString("Min. Thick. [mm] 11.00 %1").arg(rules))) << required;
    EXPECT_EQ(html.contains(red("11.00")), broken) << required;
  }
}

// The row's unit is millimetres: the model's metres are converted, as on the
// stiffener pages.
TEST_F(EppPages, SpacingAndSpanInMillimetres)
{
  const QString row = QString("Spacing; Span [mm] %1 %2").arg(fixed(epp->spacing() * 1000.0), fixed(epp->span() * 1000.0));
  EXPECT_TRUE(shown(resultsFor(*first)).contains(row)) << shown(resultsFor(*first)).toStdString();
  EXPECT_TRUE(shown(page(path(*epp) + strakeQuery(*first) + "#Summary")).contains(row));
}

// Grab loading applies to the inner bottom and the sloping plates that meet
// it; elsewhere the rules give no grab thickness and the page says so
// instead of checking against 0.00.
TEST_F(EppPages, GrabThicknessOnlyWhereGrabLoadingApplies)
{
  first->myt_Gross = 12.5;
  first->results()->myt_C = 1.5; // net 11.0
  // The other two requirements stay at or below the net 11.0 in both halves of the test, so the
  // grab value alone decides the marking. A grab value of 0.0 stands for no requirement and gives
  // n.a. in both columns.
  onlyRequirements(*first, 10.5, 11.0, 0.0);
  EXPECT_TRUE(shown(resultsFor(*first)).contains("t GRAB [mm] n.a. n.a.")) << shown(resultsFor(*first)).toStdString();
  EXPECT_TRUE(shown(page(path(*epp) + strakeQuery(*first) + "#Summary")).contains("Grab [mm] n.a. n.a."));
  onlyRequirements(*first, 10.5, 11.0, 11.7);
  const QString html = resultsFor(*first);
  // 11.7 rounds to 11.5, which is more than the net 11.0, so the figure is red.
  EXPECT_TRUE(shown(html).contains("t GRAB [mm] 11.00 11.50 (11.70)"));
  EXPECT_TRUE(html.contains(red("11.00")));
}

TEST_F(EppPages, CompactThicknessIsCheckedAgainstTheLargestRequirement)
{
  first->myt_Gross = 12.5;
  first->results()->myt_C = 1.5;
  // Local yielding asks for 11.5 and is the largest of the three, so the net 11.0 is red. In the
  // second round the largest is 11.0, and a thickness equal to the requirement passes.
  onlyRequirements(*first, 10.5, 11.5, 11.0);
  EXPECT_TRUE(page(path(*epp) + strakeQuery(*first) + "#CompactReport").contains(red("11.00")));
  onlyRequirements(*first, 10.5, 11.0, 11.0);
  EXPECT_FALSE(page(path(*epp) + strakeQuery(*first) + "#CompactReport").contains(red("11.00")));
}

TEST_F(EppPages, BucklingColumnsFollowTheirGoverningCases)
{
  SM_Tech_LoadResults_BuckEpp& b = governingBuckling();
  // Each ratio alone stays below 1, but their sum 0.6 + 0.5 = 1.10 exceeds it, so only the
  // combined figure may be red.
  b.myratio_sigma = 0.6;
  b.myratio_tau = 0.5;
  // With this stress at zero, the critical stress of 200 is shown with a minus sign.
  b.mysigma_A = 0.0;
  b.mysigma_R = 200.0;
  QString html = resultsFor(*first);
  EXPECT_TRUE(html.contains(red("1.10")));
  EXPECT_FALSE(html.contains(red("0.60")) || html.contains(red("0.50")));
  EXPECT_TRUE(shown(html).contains("Critical Stress -200.00")) << shown(html).toStdString();
  EXPECT_TRUE(shown(html).contains("FL-A and H2")) << shown(html).toStdString();
  // An unset or absent governing case is shown unavailable, never read.
  for (int unset : {-1, 12}) {
    // Only the normal stress loses its governing case. Shear and combined keep theirs, so the
    // summary still reads 0.50 and 1.10 after the n.a.
    r->mylca_sigma_Net_buck = SM_Tech::extLoadCase_e(unset);
    EXPECT_TRUE(shown(resultsFor(*first)).contains("Critical Stress n.a.")) << unset;
    EXPECT_TRUE(shown(page(path(*epp) + "#Summary")).contains("n.a. 0.50 1.10")) << unset;
  }
}

TEST_F(EppPages, LocalYieldingWithoutGoverningCaseStillShowsItsPressures)
{
  // The map entry points at the record for H1 itself, so the pressure written through it on the
  // next line lands in the results.
  r->pOneSideP_Net_Local_yield_map(first) = &r->OneSidePressuresIntact_yielding_vect(first, SM_Tech::lca_H1, SM_Tech::extLoadingCond_e(0));
  r->pOneSideP_Net_Local_yield_map(first)->myPs = 42.25;
  r->lca_Net_Local_yield_map(first) = SM_Tech::lca_H1;
  // The loading conditions count from 0 to 3, so 4 is the first value past the end and -1 lies
  // before the start. The pressure comes through the pointer and still shows; the stresses need
  // the condition and read n.a.
  for (int none : {4, -1}) {
    r->lco_Net_Local_yield_map(first) = SM_Tech::extLoadingCond_e(none);
    const QString text = shown(resultsFor(*first));
    EXPECT_TRUE(text.contains("local yielding checks [kN/m 2 ] 42.25 n.a. ,")) << none << "\n" << text.toStdString();
    EXPECT_TRUE(text.contains("local yielding checks [N/mm 2 ] n.a. n.a. , n.a.")) << none;
  }
}

TEST_F(EppPages, TablesOfOneLoadingConditionOrOneLoadCase)
{
  const std::string base = path(*epp) + strakeQuery(*first);
  // A fixed loading condition gives tables with one row per load case; a fixed load case, further
  // down, gives one row per loading condition.
  const QString byCondition = shown(page(base + ";lco&eq;__lco_NB_REF__#Results"));
  EXPECT_TRUE(byCondition.contains("Load Case : Any Loading Condition : Normal Ballast")) << byCondition.toStdString();
  EXPECT_TRUE(byCondition.contains("Yielding Checks - Rules Pressures Load Case"));
  // Each row name occurs once per table, so counting a name counts the tables. A plate panel under
  // a deck load has one more.
  const int tables = epp->overlapsDeckLoad() ? 4 : 3;
  for (const char* name : {"R1 with Port as Weather Side", "R2 with Port as Lee Side", "P2 with Port as Lee Side"})
    EXPECT_EQ(byCondition.count(name), tables) << name;
  const QString byCase = shown(page(base + ";lca&eq;__lca_H1_REF__#Results"));
  for (const char* name : {"Full Load Homogeneous", "Full Load Alternate", "Normal Ballast", "Heavy Ballast"})
    EXPECT_EQ(byCase.count(name), tables) << name;
  EXPECT_EQ(byCase.contains("Uniform Cargo Loads"), epp->overlapsDeckLoad());
  // Neither named: no body under the title.
  const QString neither = shown(page(base + ";lca&eq;nothing#Results"));
  EXPECT_FALSE(neither.contains("Results for")) << neither.toStdString();
  EXPECT_FALSE(neither.contains("Error"));
}

TEST_F(EppPages, CompartmentNamesAreEscapedAndAMissingOneNamed)
{
  // Either side may have no compartment, so the test renames whichever exists.
  const auto [left, right] = epp->compartmentsLR();
  SM_Tech_Compartment* named = left != nullptr ? left : right;
  ASSERT_NE(named, nullptr);
  named->setName("<script>alert(1)</script>");
  const QString html = page(path(*epp) + strakeQuery(*first) + ";lco&eq;__lco_NB_REF__#Results");
  // The raw HTML must not hold the tag, while the visible text in the next check must show the
  // name exactly as typed.
  EXPECT_FALSE(html.contains("<script>"));
  EXPECT_TRUE(shown(html).contains("from <script>alert(1)</script> [kN/m 2 ]"));
  // A placeholder name is only expected when one side is empty; with compartments on both sides
  // there is nothing to check here.
  if (left == nullptr || right == nullptr) {
    EXPECT_TRUE(shown(html).contains(left == nullptr ? "Unnamed compartment (Left)" : "Unnamed compartment (Right)"));
  }
}

TEST_F(EppPages, DataPageListsStrakesAndSides)
{
  epp->myIsTransvStiffened = true;
  const QString text = shown(page(path(*epp) + "#Data"));
  EXPECT_TRUE(text.contains("Is Transverse [m] YES"));
  EXPECT_TRUE(text.contains(QString("Belongs to Strake(s) %1 ; %2 ;").arg(first->Id()).arg(second->Id()))) << text.toStdString();
  // This page gives the span in metres with three decimals, unlike the millimetres of the Results
  // page.
  EXPECT_TRUE(text.contains(QString("Span [m] %1").arg(fixed(epp->span(), 3))));
}

TEST_F(EppPages, BeforeTheCalculationDefaultIsDataAndSummaryTheSmallTable)
{
  epp->clearResults();
  // An address without a fragment leads to the Data page as long as there are no results.
  EXPECT_TRUE(shown(page(path(*epp))).contains("Main Dimensions and Features"));
  const QString summary = shown(page(path(*epp) + "#Summary"));
  EXPECT_TRUE(summary.contains("Spacing [m]"));
  EXPECT_FALSE(summary.contains("Belongs to Strake(s)"));
  EXPECT_TRUE(shown(page(path(*epp) + "#Results")).contains("No results found in SM_Tech_Epp::results"));
  ML_Tracklog::ReleaseInstance();
  EXPECT_TRUE(page(path(*epp) + strakeQuery(*first) + "#CompactReport").isEmpty());
  // The log was emptied just before, so the single message belongs to this request: the report
  // returns nothing but says so once.
  EXPECT_EQ(ML_Tracklog::GetInstance()->History().size(), 1u);
}

TEST_F(EppPages, TipsOfSpanReducedSpanAndPressure)
{
  // The tip without a view is the yardstick: a view with nothing to add must return exactly this
  // text.
  const QString base = page(path(*epp) + "#Tip");
  const auto tip = [&](const std::string& query) { return page(path(*epp) + "?" + query + "#Tip"); };
  EXPECT_TRUE(shown(tip("viewId&eq;20")).endsWith(fixed(epp->xLen())));
  EXPECT_TRUE(shown(tip("viewId&eq;21")).endsWith(fixed(epp->panel()->spanAtPoint(epp->midPoint()))));
  EXPECT_EQ(tip("viewId&eq;9"), base);
  const std::string pressure = "viewId&eq;7;strake&eq;" + path(*first);
  EXPECT_EQ(tip(pressure), base); // no control panel
  // Answers for this one pair of plate panel and strake and gives no value for another, so the tip
  // only gets its figure if the page passes on both objects correctly. 12.345 is shown as 12.35.
  HtmlRes_PressureChoice::setSource([&](SM_Tech_Epp& on, SM_Tech_Strake& strake) -> std::optional<double> {
    return &on == epp && &strake == first ? std::optional<double>(12.345) : std::nullopt;
  });
  EXPECT_EQ(shown(tip(pressure)), QString("Pressure for Epp %1 12.35").arg(epp->Id()));
  // The source is still set here, so it is the missing strake alone that leaves the base tip.
  EXPECT_EQ(tip("viewId&eq;7"), base); // no strake
}
