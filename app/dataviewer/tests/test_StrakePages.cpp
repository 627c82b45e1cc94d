// The strake's pages: checked values, rounding of the requirements, the
// governing local yielding and buckling, the IACS line and the report rows.
#include "HtmlRes_Strake.h"
#include "PlatePagesTest.h"
#include "SM_Tech_Material.h"

#include <QRegularExpression>
#include <cmath>
#include <limits>
#include <set>
#include <string>
#include <vector>

// Shared ground for the strake page tests. A test usually writes figures straight into the strake
// or its results, renders a page and compares the text, so the page is tested apart from the
// calculation. The pointer r is fetched once in SetUp; tests that call clearResults or
// runCalculation do not use it afterwards but go through strake again.
class StrakePages : public PlatePagesTest
{
protected:
  void SetUp() override
  {
    PlatePagesTest::SetUp();
    load(1, true);
    strake = strakes().front();
    r = strake->results();
  }
  // Renders the Results page from the values as they stand now. The string is a snapshot, so a
  // test has to call this again after changing a field.
  QString results() { return page(path(*strake) + "#Results"); }
  // Only one requirement governs: the others are zero.
  void onlyRequirement(double min, double localYield, double grab)
  {
    // The required thickness is the largest of these three net values, so a zero drops out and the
    // one left decides both the figure and its source.
    r->myt_R_Net_min = min;
    r->myt_R_Net_local_yielding = localYield;
    r->myt_R_Net_GRAB = grab;
  }
  // The plate panel that governs every buckling mode, in load case H1 and
  // full load homogeneous.
  SM_Tech_LoadResults_BuckEpp& governingBuckling()
  {
    // One panel serves all three modes here; a test that needs different panels redirects one of
    // the pointers afterwards.
    SM_Tech_Epp* epp = strake->eppList().front();
    r->mypEpp_sigma_Net_buck = r->mypEpp_tau_Net_buck = r->mypEpp_combined_Net_buck = epp;
    SM_Tech_EppResults& e = *epp->results();
    // The page finds the buckling record in two steps, from the strake to the governing panel and
    // from there to the load case and loading condition, so both levels have to be filled.
    e.mylca_sigma_Net_buck = e.mylca_tau_Net_buck = e.mylca_comb_Net_buck = SM_Tech::lca_H1;
    e.mylco_sigma_Net_buck = e.mylco_tau_Net_buck = e.mylco_comb_Net_buck = SM_Tech::extLoadingCond_e(0);
    // This must be the record of the same case and condition as chosen above. The caller writes
    // its stresses and ratios through the reference, and values put into another record would not
    // reach the page.
    return e.EppBucklingResults(SM_Tech::lca_H1, SM_Tech::extLoadingCond_e(0));
  }
  // Makes case H1 in condition 0, intact, govern local yielding, with the given hull-girder
  // stresses for hogging and sagging. The page has to choose between the two.
  void governingLocalYield(double hogging, double sagging)
  {
    const auto h1 = SM_Tech::lca_H1;
    const auto fl = SM_Tech::extLoadingCond_e(0);
    // The pointer leads into the results themselves. It also tells the IACS line that a pressure
    // governs: with a null pointer there the source reads "---".
    r->mypOneSideP_Net_local_yielding = &r->OneSidePressuresIntact_yielding_vect(h1, fl);
    r->myLca_Net_local_yielding = h1;
    r->myLco_Net_local_yielding = fl;
    r->myPressureCond_Net_local_yielding = SM_Tech::Intact;
    r->HGLoads_Hogging_yielding_vect(h1, fl).mysigma = hogging;
    r->HGLoads_Sagging_yielding_vect(h1, fl).mysigma = sagging;
  }

  SM_Tech_Strake* strake = nullptr;
  SM_Tech_StrakeResults* r = nullptr;
};

TEST_F(StrakePages, RequirementIsRoundedToHalfMillimetreAndTheThicknessCheckedAgainstIt)
{
  strake->myt_Gross = 12.7;
  r->myt_C = 1.5; // net 11.2
  // The net thickness is 12.7 - 1.5 = 11.2. The requirement is rounded to the nearest half before
  // the check: 11.24 gives 22.48 halves, so 22 and 11.00, which passes, while 11.26 gives 22.52,
  // so 23 and 11.50, which fails. The raw value stays visible in brackets.
  const struct
  {
    double required;
    QString rules;
    bool broken;
  } cases[] = {{11.37, "11.50 (11.37)", true}, {11.2, "11.00 (11.20)", false}, {11.24, "11.00 (11.24)", false},
               {11.26, "11.50 (11.26)", true}};
  for (const auto& c : cases) {
    onlyRequirement(c.required, 0.0, 0.0);
    const QString html = results();
    EXPECT_TRUE(shown(html).contains("Min. Thick. [mm] 11.20 " + c.rules)) << c.required;
    // Looks for the marked-up figure in the raw page, because shown() leaves only the text. With
    // 11.2 required the same digits also appear in the brackets, but not in red.
    EXPECT_EQ(html.contains(red("11.20")), c.broken) << c.required;
  }
}

TEST_F(StrakePages, CombinedBucklingRatioIsRedWhileItsPartsArePlain)
{
  SM_Tech_LoadResults_BuckEpp& b = governingBuckling();
  // Each part is below 1, but 0.62 + 0.41 = 1.03 is above it, so only the sum may be marked.
  b.myratio_sigma = 0.62;
  b.myratio_tau = 0.41;
  const QString html = results();
  EXPECT_TRUE(html.contains(red("1.03"))) << shown(html).toStdString();
  EXPECT_FALSE(html.contains(red("0.62")));
  EXPECT_FALSE(html.contains(red("0.41")));
  EXPECT_TRUE(shown(html).contains("1.03 (0.62 + 0.41)"));
}

TEST_F(StrakePages, CriticalNormalStressIsNegativeUnlessThePlateIsInTension)
{
  SM_Tech_LoadResults_BuckEpp& b = governingBuckling();
  b.mysigma_R = 150.0;
  // The magnitude comes from mysigma_R and the sign from the actual stress. Zero counts as not in
  // tension, so only the 5.0 case gives a positive critical stress.
  for (const auto& [actual, critical] : {std::pair{0.0, "-150.00"}, std::pair{-20.0, "-150.00"}, std::pair{5.0, "150.00"}}) {
    b.mysigma_A = actual;
    EXPECT_TRUE(shown(results()).contains(QString("Critical Stress %1").arg(critical))) << actual;
  }
}

TEST_F(StrakePages, LocalYieldingStressIsTheLargerMagnitudeWithSaggingOnATie)
{
  // The first case is the tie: both magnitudes are 80, and the sagging value is shown with its own
  // sign. In the other two the larger magnitude wins whichever side it is on, -120.5 over 100 and
  // -30 over 10.
  for (const auto& [hogging, sagging, expected] :
       {std::tuple{-80.0, 80.0, "80.00"}, std::tuple{-120.5, 100.0, "-120.50"}, std::tuple{10.0, -30.0, "-30.00"}}) {
    governingLocalYield(hogging, sagging);
    EXPECT_TRUE(shown(results()).contains(QString("local yielding checks [N/mm 2 ] %1 FL-H , H1").arg(expected)))
        << hogging << " " << sagging << "\n"
        << shown(results()).toStdString();
  }
}

TEST_F(StrakePages, UnsetOrNoneGoverningCaseIsUnavailableNotRead)
{
  // Everything else is made valid first, so that the load case set in the loop is the one thing
  // that makes the figures unavailable.
  governingLocalYield(-80.0, 80.0);
  governingBuckling();
  // Neither value names a usable load case, one lying below the range and one above it. The page
  // has to print n.a. rather than look up a record with them.
  for (int unset : {-1, 12}) {
    r->myLca_Net_local_yielding = SM_Tech::extLoadCase_e(unset);
    r->mypEpp_sigma_Net_buck->results()->mylca_sigma_Net_buck = SM_Tech::extLoadCase_e(unset);
    const QString text = shown(results());
    EXPECT_TRUE(text.contains("local yielding checks [N/mm 2 ] n.a. n.a. , n.a.")) << unset << "\n" << text.toStdString();
    EXPECT_TRUE(text.contains("Critical Stress n.a.")) << unset;
  }
}

TEST_F(StrakePages, NotANumberIsNeverShownAsAPass)
{
  // Every ordered comparison with NaN is false, so a check that only asks whether the actual
  // stress exceeds the allowable one would let it through. Both the Results page and the compact
  // report must show it in red.
  r->mysigma_A_Net_HG_yield = std::numeric_limits<double>::quiet_NaN();
  EXPECT_TRUE(results().contains(red(fixed(r->mysigma_A_Net_HG_yield))));
  EXPECT_TRUE(page(path(*strake) + "#CompactReport").contains(red(fixed(r->mysigma_A_Net_HG_yield))));
}

TEST_F(StrakePages, IacsLineHoldsThicknessRequirementRenewalAndSource)
{
  strake->myt_Gross = 12.0;
  r->myt_C = 1.5;
  onlyRequirement(9.5, 0.0, 0.0);
  // The line is separated by tabs, and the panel name goes in with its outer blanks removed and
  // inner runs reduced to one blank.
  strake->panel()->setName("  Deck   Plate ");
  const QString line = page(path(*strake) + "#IacsReport");
  // The line begins with a carriage return and a line feed, which mid(2) drops so that field 0 is
  // the bare panel name.
  const QStringList fields = line.mid(2).split('\t');
  ASSERT_TRUE(line.startsWith("\r\n"));
  // Asserted rather than expected, since the lines below index into the list.
  ASSERT_EQ(fields.size(), 13) << line.toStdString();
  EXPECT_EQ(fields[0], "Deck Plate");
  EXPECT_EQ(fields[1], QString("Strake%1").arg(strake->Id()));
  // The table compares gross with gross: the net requirement of 9.5 plus the 1.5 of myt_C gives
  // 11.00, set beside the 12.00 of the plate.
  EXPECT_EQ(fields.mid(3, 5).join('|'), "12.00|mm|11.00|mm|min"); // the plate against the gross requirement
  // The join starts with a bar because field 8 is empty; split() keeps empty fields, so the
  // columns after it hold their positions.
  EXPECT_EQ(fields.mid(8).join('|'), "|10.50|mm|1.50|mm");

  // Now local yielding governs, but without a pressure record there is no source to name.
  onlyRequirement(0.0, 9.5, 0.0);
  r->mypOneSideP_Net_local_yielding = nullptr;
  EXPECT_EQ(page(path(*strake) + "#IacsReport").split('\t')[7], "---");
}

// A requirement off the half millimetre: the table's verdict is the page's.
// The table shows what the page shows: a requirement the page reads "not
// computed" (one of the thicknesses it is the largest of was not computed,
// or the local yielding of a strake in hull-girder bending lacks the
// hull-girder stress) reads "not computed" here too, with no source, and
// the Notes column gives the causes.
TEST_F(StrakePages, IacsLineShowsTheRequirementThePageShowsAndSaysWhyNot)
{
  // These texts must match the Notes column to the letter, as the expected note is put together
  // from them below.
  const std::string restsOnLoads = "rests on hull-girder stress (hull-girder loads not computed)";
  const std::string withoutPlating = "local yielding of the plating not computed";
  const std::string withoutMinimum = "minimum and grab thicknesses not computed";
  using O = KVB_CalcOptions;
  // The runs switch steps on in different combinations, so that each cause appears alone, together
  // with another, and not at all.
  const struct
  {
    const char* run;
    KVB_CalcOptions options;
  } runs[] = {
      {"complete", KVB_CalcOptions()},
      {"plating and minimum", onlySteps({&O::myb_CalcPlating, &O::myb_CalcMinThickness})},
      {"plating", onlySteps({&O::myb_CalcPlating})},
      {"minimum", onlySteps({&O::myb_CalcMinThickness})},
      {"minimum and loads", onlySteps({&O::myb_CalcMinThickness, &O::mybCalcHullGirderLoads})},
      {"plating, minimum and loads", onlySteps({&O::myb_CalcPlating, &O::myb_CalcMinThickness, &O::mybCalcHullGirderLoads})},
  };
  // One strake outside hull-girder bending, whose plating rests on its
  // pressures alone.
  strakes().front()->myBendEfficiency = 0;
  // Every run is checked on all strakes, so strakes in and out of hull-girder bending meet the
  // same options.
  for (const auto& run : runs) {
    SCOPED_TRACE(run.run);
    runCalculation(ship, run.options);
    const bool loads = run.options.mybCalcHullGirderLoads;
    const bool plating = run.options.myb_CalcPlating;
    const bool minimum = run.options.myb_CalcMinThickness;
    std::set<QString> governing;
    for (const SM_Tech_Strake* each : strakes()) {
      const QStringList fields = page(path(*each) + "#IacsReport").mid(2).split('\t');
      ASSERT_GE(fields.size(), 13);
      std::vector<std::string> causes;
      // The two plating causes exclude each other: either the plating was computed but lacks the
      // hull-girder stress, or it was not computed. A strake with zero bending efficiency needs no
      // such stress and gets no note for it.
      if (plating && !loads && each->myBendEfficiency > 0)
        causes.push_back(restsOnLoads);
      if (!plating)
        causes.push_back(withoutPlating);
      if (!minimum)
        causes.push_back(withoutMinimum);
      std::string expected;
      // Causes are joined with "; " in the order they were added. A run of the plating alone gives
      // a strake in bending the hull-girder cause first and the missing minimum second.
      for (const std::string& cause : causes)
        expected += (expected.empty() ? "" : "; ") + cause;
      // The fourteenth field is there only when there is something to say, so a missing one is
      // read as an empty note.
      EXPECT_EQ((fields.size() > 13 ? fields[13] : QString()).toStdString(), expected) << each->Id();
      // The requirement as the Results page shows it.
      const bool pageComputed = !shown(page(path(*each) + "#Results")).contains(QRegularExpression("Thickness \\[mm\\] [0-9.]+ not computed"));
      // One missing thickness is enough to withhold the requirement: the largest of several values
      // is unknown while one of them is.
      EXPECT_EQ(fields[5] == "not computed", causes.size() > 0) << each->Id() << " " << fields.join('|').toStdString();
      EXPECT_EQ(fields[5] != "not computed", pageComputed) << each->Id();
      if (fields[5] == "not computed") {
        EXPECT_EQ(fields[7], "---") << each->Id();
      }
      governing.insert(fields[7]);
    }
    // Makes sure the loop has seen a real source: in a run with all the needed steps, the minimum
    // thickness governs at least one strake.
    if (plating && minimum && loads) {
      EXPECT_TRUE(governing.count("min")) << run.run;
    }
  }
  // With only the net geometric properties computed, the requirement is still "not computed", but
  // the line keeps its 13 fields and carries no note.
  runCalculation(ship, onlySteps({&O::mybCalcGeomPropNet}));
  const QStringList fields = page(path(*strake) + "#IacsReport").mid(2).split('\t');
  EXPECT_EQ(fields[5], "not computed");
  EXPECT_EQ(fields.size(), 13);
}

TEST_F(StrakePages, IacsLinePassesOrFailsAsTheResultsPageDoes)
{
  strake->myt_Gross = 14.0;
  r->myt_C = 1.5; // net 12.50
  // Net is 14.0 - 1.5 = 12.50. A requirement of 12.52 is above that but rounds to 12.50, or 14.00
  // gross, and passes on both pages. At 12.76 it rounds to 13.00, or 14.50 gross, and fails on
  // both.
  const struct
  {
    double required;
    const char* rulesOnPage;
    const char* requiredInTable;
    bool fails;
  } cases[] = {{12.52, "12.50 (12.52)", "14.00", false}, {12.24, "12.00 (12.24)", "13.50", false}, {12.76, "13.00 (12.76)", "14.50", true}};
  for (const auto& c : cases) {
    onlyRequirement(c.required, 0.0, 0.0);
    const QString html = results();
    ASSERT_TRUE(shown(html).contains(QString("Min. Thick. [mm] 12.50 ") + c.rulesOnPage)) << c.required << shown(html).toStdString();
    ASSERT_EQ(html.contains(red("12.50")), c.fails) << c.required;
    const QStringList fields = page(path(*strake) + "#IacsReport").mid(2).split('\t');
    ASSERT_EQ(fields.size(), 13);
    EXPECT_EQ(fields[3], "14.00") << c.required;
    EXPECT_EQ(fields[5], c.requiredInTable) << c.required;
    // Compares the printed numbers, as a reader of the table would, so the rounding in the table
    // cannot contradict the red mark on the page.
    EXPECT_EQ(fields[3].toDouble() < fields[5].toDouble(), c.fails) << c.required;
  }
}

TEST_F(StrakePages, CompactRowsShowTheAllowableShearStressBesideTheActual)
{
  // Four different values, so that a swapped or repeated column shows: actual and allowable normal
  // stress first, then actual and allowable shear stress.
  r->mysigma_A_Net_HG_yield = 100.0;
  r->mysigma_R_Net_HG_yield = 190.0;
  r->mytau_A_Net_HG_yield = 10.0;
  r->mytau_R_Net_HG_yield = 99.0;
  const QString rows = page(path(*strake) + "#CompactReport");
  EXPECT_EQ(rows.count("<TR>"), 5);
  EXPECT_EQ(rows.count(QString("Strake %1").arg(strake->Id())), 2);
  EXPECT_TRUE(shown(rows).contains("100.00 190.00 10.00 99.00")) << shown(rows).toStdString();
}

TEST_F(StrakePages, CompactThicknessIsCheckedAgainstTheLargestRoundedRequirement)
{
  strake->myt_Gross = 12.5;
  r->myt_C = 1.5; // net 11.0
  // The minimum of 10.5 alone would pass against 11.0; it is the local yielding of 11.5 that makes
  // it fail. In the second round the largest requirement equals the thickness, and equality
  // passes.
  onlyRequirement(10.5, 11.5, 11.0);
  EXPECT_TRUE(page(path(*strake) + "#CompactReport").contains(red("11.00")));
  onlyRequirement(10.5, 11.0, 11.0);
  EXPECT_FALSE(page(path(*strake) + "#CompactReport").contains(red("11.00")));
}

TEST_F(StrakePages, StrakeWithoutResultsAddsNothingToTheReportAndWarnsOnce)
{
  strake->clearResults();
  // Drops the message log with all earlier entries, so that the count below covers the two report
  // requests alone.
  ML_Tracklog::ReleaseInstance();
  EXPECT_TRUE(page(path(*strake) + "#CompactReport").isEmpty());
  EXPECT_TRUE(page(path(*strake) + "#IacsReport").isEmpty());
  // The history is copied before further pages are requested; their messages do not enter the
  // count of one warning for each report.
  const std::vector<ML_Message> log = ML_Tracklog::GetInstance()->History();
  ASSERT_EQ(log.size(), 2u);
  for (const ML_Message& message : log)
    EXPECT_EQ(message, (ML_Message{ML_MSG_WARNING, "No results found in SM_Tech_Strake::results"}));
  // Before results: the default is the Data page; the summary is the data
  // table without its heading.
  EXPECT_TRUE(shown(page(path(*strake))).contains("Main Dimensions and Features"));
  const QString summary = shown(page(path(*strake) + "#Summary"));
  EXPECT_FALSE(summary.contains("Main Dimensions and Features"));
  EXPECT_TRUE(summary.contains(QString("Gross Thickness [mm] %1").arg(fixed(strake->myt_Gross)))) << summary.toStdString();
  EXPECT_TRUE(shown(page(path(*strake) + "#Results")).contains("No results found in SM_Tech_Strake::results"));
}

TEST_F(StrakePages, DataPageShowsMaterialAndEfficiency)
{
  strake->myt_Gross = 12.5;
  strake->myBendEfficiency = 50;
  SM_Tech_Material& material = *strake->material();
  material.myType = 1;
  const QString text = shown(page(path(*strake) + "#Data"));
  EXPECT_TRUE(text.contains("Gross Thickness [mm] 12.50"));
  EXPECT_TRUE(text.contains("Material Type Steel"));
  // The expected stress is worked out from the material's own factor, 235 divided by k, so the
  // test does not depend on which steel the loaded ship uses.
  EXPECT_TRUE(text.contains("Nominal Yield Stress R Y [N/mm 2 ] " + fixed(235.0 / material.get_k()))) << text.toStdString();
  EXPECT_TRUE(text.contains("Bending Efficiency % 50"));
  // A type the page has no name for is shown as "undef." and the yield stress is still printed
  // beside it in the compact report.
  material.myType = 9;
  EXPECT_TRUE(shown(page(path(*strake) + "#Data")).contains("Material Type undef."));
  EXPECT_TRUE(shown(page(path(*strake) + "#CompactReport")).contains("undef. , " + fixed(material.myR_eH)));
}

TEST_F(StrakePages, TipShowsTheValueOfTheView)
{
  strake->myt_Gross = 12.5;
  const QString base = page(path(*strake) + "#Tip");
  // The view number is passed in the path, with "&eq;" between name and value as in the page's own
  // links.
  const auto tip = [&](const std::string& view) { return page(path(*strake) + "?viewId&eq;" + view + "#Tip"); };
  EXPECT_TRUE(tip("9").contains(base) && shown(tip("9")).endsWith("12.50")) << tip("9").toStdString();
  // A view without a value for the strake and a view that is not a number both fall back to the
  // plain tip.
  EXPECT_EQ(tip("8"), base);
  EXPECT_EQ(tip("abc"), base);
  EXPECT_TRUE(shown(tip("40")).endsWith(fixed(r->myt_C)));
  // With an allowable stress of zero no ratio can be formed, so the tip leaves it out instead of
  // showing a division by zero.
  r->mysigma_R_Net_HG_yield = 0.0;
  EXPECT_EQ(tip("41"), base);
}

// After a run of the plating alone, the tip of a view whose check was not
// computed says so (whether its ratio could be formed or not); the local
// yielding it computed shows its ratio.
TEST_F(StrakePages, TipOfACheckNotComputedSaysSo)
{
  runCalculation(ship, platingOnly());
  const auto tip = [&](const std::string& view) { return shown(page(path(*strake) + "?viewId&eq;" + view + "#Tip")); };
  // The strake is in hull-girder bending: its yielding ratio rests on the
  // hull-girder stress too.
  ASSERT_GT(strake->myBendEfficiency, 0u);
  for (const char* view : {"22", "23", "24", "25", "26", "27", "41", "42", "43"})
    EXPECT_TRUE(tip(view).endsWith("not computed")) << view << ": " << tip(view).toStdString();
  // Outside it the run made its yielding ratio anew.
  strake->myBendEfficiency = 0;
  runCalculation(ship, platingOnly());
  // Read through strake again, because the results were calculated anew since SetUp took r.
  const double yielding = strake->results()->ratio_t_Net_Local_yield(strake->myt_Gross, true);
  EXPECT_TRUE(tip("22").endsWith(fixed(yielding))) << tip("22").toStdString();
  EXPECT_TRUE(tip("9").endsWith(fixed(strake->myt_Gross)));
}

TEST_F(StrakePages, SummaryShowsEachModesRatioAndItsPlatePanel)
{
  SM_Tech_LoadResults_BuckEpp& b = governingBuckling();
  b.myratio_sigma = 0.25;
  b.myratio_tau = 0.5;
  // The shear mode is moved to another panel, so the summary has to name the panel of each mode by
  // itself. The combined ratio stays with the first panel, 0.25 + 0.50 = 0.75.
  SM_Tech_Epp* other = strake->eppList().back();
  SM_Tech_EppResults& e = *other->results();
  e.mylca_tau_Net_buck = SM_Tech::lca_H1;
  e.mylco_tau_Net_buck = SM_Tech::extLoadingCond_e(0);
  e.EppBucklingResults(SM_Tech::lca_H1, SM_Tech::extLoadingCond_e(0)).myratio_tau = 0.5;
  r->mypEpp_tau_Net_buck = other;
  const QString html = page(path(*strake) + "#Summary");
  const QString text = shown(html);
  const SM_Tech_Epp& sigmaEpp = *r->mypEpp_sigma_Net_buck;
  EXPECT_TRUE(text.contains("0.25 0.50 0.75")) << text.toStdString();
  // The first and third place both use %1: normal stress and combined buckling share a panel, with
  // the shear panel between them.
  EXPECT_TRUE(text.contains(QString("Epp %1 %2 %1").arg(sigmaEpp.Id()).arg(other->Id()))) << text.toStdString();
  // The load-case links reopen the summary.
  const std::vector<std::string> targets = links(html);
  EXPECT_NE(std::find(targets.begin(), targets.end(), path(*strake) + "?lco&eq;__lco_NB_REF__#Summary"), targets.end());
}
