// After the calculation of both sections of the example, every plate panel
// and strake shows its data, results, per-case tables, summary and report
// rows, with the numbers of its result records.
#include "HtmlRes_Epp.h"
#include "PlatePagesTest.h"

// Walks the strakes and plate panels of a calculated section through their page addresses and
// compares the text shown with the model's result records. Each parameter value picks a section to
// load; a page must first be non-empty and no error page, then its numbers must match. Expected
// texts are built from the records at run time, so a change in the calculation does not break the
// walk, while a change in a label, column order or rounding does.
class PlateWalk : public PlatePagesTest, public ::testing::WithParamInterface<std::uint32_t>
{
};

TEST_P(PlateWalk, EveryStrakeShowsItsPagesAndItsRecord)
{
  // The second argument asks for the calculation as well; without results the record read through
  // results() below would not be there to compare.
  load(GetParam(), true);
  ASSERT_FALSE(strakes().empty());
  for (SM_Tech_Strake* strake : strakes()) {
    const std::string p = path(*strake);
    // The empty suffix asks for the strake's default page. Queries write the equals sign as
    // "&eq;", and the fragment after "#" picks the kind of page.
    for (const std::string suffix : {"", "#Data", "#Results", "#Summary", "?lco&eq;__lco_NB_REF__#Results",
                                     "?lca&eq;__lca_H1_REF__#Results", "#CompactReport", "#Tip"}) {
      const QString html = page(p + suffix);
      ASSERT_FALSE(html.isEmpty()) << p << suffix;
      ASSERT_FALSE(isErrorPage(html)) << p << suffix << "\n" << shown(html).toStdString();
    }
    const SM_Tech_StrakeResults& r = *strake->results();
    const double t = strake->myt_Gross;
    const QString results = shown(page(p + "#Results"));
    EXPECT_TRUE(results.contains(QString("Thickness [mm] %1 %2").arg(fixed(t), fixed(r.t_R_Gross())))) << p;
    // The required net thickness appears twice, first rounded by roundnear05 and then raw in
    // brackets, so both the rounding and its source are checked.
    EXPECT_TRUE(results.contains(QString("Min. Thick. [mm] %1 %2 (%3)")
                                     .arg(fixed(r.t_Net_Local(t)), fixed(SM_Tech::roundnear05(r.myt_R_Net_min)), fixed(r.myt_R_Net_min))))
        << p << "\n"
        << results.toStdString();
    EXPECT_TRUE(results.contains(QString("H.G. Sig. Nor. [N/mm 2 ] %1 %2")
                                     .arg(fixed(r.mysigma_A_Net_HG_yield), fixed(r.mysigma_R_Net_HG_yield))))
        << p;
    const QString byCondition = shown(page(p + "?lco&eq;__lco_NB_REF__#Results"));
    const auto h1 = SM_Tech::lca_H1;
    // Value 2 has to be the condition named by __lco_NB_REF__ in the address; otherwise the H1 row
    // would be compared with another condition's loads.
    const auto nb = SM_Tech::extLoadingCond_e(2);
    SM_Tech_StrakeResults& w = *strake->results();
    EXPECT_TRUE(byCondition.contains(QString("H1 %1 %2 %3")
                                         .arg(fixed(w.HGLoads_Hogging_yielding_vect(h1, nb).mysigma),
                                              fixed(w.HGLoads_Sagging_yielding_vect(h1, nb).mysigma),
                                              fixed(w.OneSidePressuresIntact_yielding_vect(h1, nb).myPs))))
        << p << "\n"
        << byCondition.toStdString();
    // The IACS report is checked by its leading line break alone, as it is not among the suffixes
    // tested for error pages above.
    EXPECT_TRUE(page(p + "#IacsReport").startsWith("\r\n")) << p;
  }
}

TEST_P(PlateWalk, EveryPlatePanelShowsEachStrakesPagesAndRecord)
{
  load(GetParam(), true);
  ASSERT_FALSE(epps().empty());
  for (SM_Tech_Epp* epp : epps()) {
    const std::string p = path(*epp);
    for (const std::string suffix : {"", "#Data", "#Results", "#Summary", "#CompactReport", "#Tip?viewId&eq;20"}) {
      const QString html = page(p + suffix);
      ASSERT_FALSE(html.isEmpty()) << p << suffix;
      ASSERT_FALSE(isErrorPage(html)) << p << suffix << "\n" << shown(html).toStdString();
    }
    SM_Tech_EppResults& r = *epp->results();
    // A strake the plate panel only touches at a weld joint holds no results
    // of it: its pages show the first strake the plate panel lies on.
    const std::vector<SM_Tech_Strake*> plated = HtmlRes_Epp::platedStrakes(*epp);
    // Needed before plated.front() is read in the loop below, which would be undefined on an empty
    // list.
    ASSERT_FALSE(plated.empty()) << p;
    for (SM_Tech_Strake* strake : epp->strakeList()) {
      // Plated strakes are skipped here and get their own checks in the next loop; this one covers
      // the strakes that fall back to the first plated one.
      if (std::find(plated.begin(), plated.end(), strake) != plated.end())
        continue;
      const QString results = shown(page(p + strakeQuery(*strake) + "#Results"));
      EXPECT_TRUE(results.contains(QString("Results for %1 ").arg(plated.front()->Id()))) << p << " " << strake->Id();
      EXPECT_FALSE(results.contains(QString("Strake %1 ").arg(strake->Id()))) << p << " " << strake->Id();
      EXPECT_FALSE(shown(page(p + "#CompactReport")).contains(QString("for Strake %1 ").arg(strake->Id()))) << p;
    }
    for (SM_Tech_Strake* strake : plated) {
      // The strake is already a query parameter in q, so a further filter is joined with ";" and
      // not with "?".
      const std::string q = p + strakeQuery(*strake);
      for (const std::string suffix : {"#Results", "#Summary", "#CompactReport", ";lco&eq;__lco_FL_H_REF__#Results",
                                       ";lca&eq;__lca_F1_REF__#Results"}) {
        const QString html = page(q + suffix);
        ASSERT_FALSE(html.isEmpty()) << q << suffix;
        ASSERT_FALSE(isErrorPage(html)) << q << suffix << "\n" << shown(html).toStdString();
      }
      const SM_Tech_StrakeResults& own = *strake->results();
      const double tNet = own.t_Net_Local(strake->myt_Gross);
      const QString results = shown(page(q + "#Results"));
      EXPECT_TRUE(results.contains(QString("Results for %1").arg(strake->Id()))) << q;
      // The actual stress comes from the plate panel's record, looked up by strake, but the
      // permissible stress comes from the strake's own record.
      EXPECT_TRUE(results.contains(QString("H.G. Sig. Nor. [N/mm 2 ] %1 %2")
                                       .arg(fixed(r.HGLoads_A_Net_yield(strake).mysigma), fixed(own.mysigma_R_Net_HG_yield))))
          << q << "\n"
          << results.toStdString();
      const double ly = r.t_R_Net_yielding_map(strake);
      EXPECT_TRUE(results.contains(
          QString("Local Yielding t [mm] %1 %2 (%3)").arg(fixed(tNet), fixed(SM_Tech::roundnear05(ly)), fixed(ly))))
          << q;
      const QString byCase = shown(page(q + ";lca&eq;__lca_F1_REF__#Results"));
      const auto f1 = SM_Tech::lca_F1;
      const auto ba = SM_Tech::extLoadingCond_e(3);
      EXPECT_TRUE(byCase.contains(QString("Heavy Ballast %1 %2")
                                      .arg(fixed(r.HGLoads_Hogging_yielding_vect(strake, f1, ba).mysigma),
                                           fixed(r.HGLoads_Sagging_yielding_vect(strake, f1, ba).mysigma))))
          << q << "\n"
          << byCase.toStdString();
      // Buckling results are looked up by load case and loading condition without a strake, so the
      // same three ratios are expected on each plated strake's page.
      const SM_Tech_LoadResults_BuckEpp& b = r.EppBucklingResults(f1, ba);
      EXPECT_TRUE(byCase.contains(QString("%1 %2 %3").arg(fixed(b.RatioComb()), fixed(b.myratio_sigma), fixed(b.myratio_tau)))) << q;
      EXPECT_TRUE(shown(page(q + "#CompactReport")).contains(QString("Epp%1 for Strake %2").arg(epp->Id()).arg(strake->Id()))) << q;
    }
  }
}

// Both test bodies run once for each section, and GetParam() hands the value to load().
INSTANTIATE_TEST_SUITE_P(BothSections, PlateWalk, ::testing::Values(1u, 2u));
