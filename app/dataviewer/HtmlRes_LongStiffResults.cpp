// The Results page of a longitudinal stiffener: the overview of its checks,
// or its load tables for one load case or loading condition.
#include "HtmlMan_Composer.h"
#include "SM_Tech_MemberChecks.h"
#include "HtmlPres.h"
#include "HtmlRes_Frame.h"
#include "HtmlRes_LongStiff.h"
#include "HtmlRes_LongStiffChecks.h"
#include "HtmlRes_PlateResults.h"
#include "HtmlRes_RunSteps.h"
#include "HtmlRes_StiffShared.h"
#include "HtmlRes_Tables.h"
#include "SM_GeomYZ.h"
#include "SM_Tech_Compartment.h"
#include "SM_Tech_LongStiffResults.h"
#include "SM_Tech_LongStiffener.h"
#include "TextException.h"

#include <cmath>
#include <functional>

using namespace HtmlRes_Stiff;

namespace {
using Lca = SM_Tech::extLoadCase_e;
using Lco = SM_Tech::extLoadingCond_e;

using HtmlRes_PlateResults::isCase;

// Two blank label cells stand over the row label and unit columns, so the three captions land on
// columns three to five of the overview table.
QString headRow(const QString& a, const QString& b, const QString& c)
{
  return "<TR>" + labelCell("") + labelCell("") + labelCell(a) + labelCell(b) + labelCell(c) + "</TR>\n";
}

// Both remarks are templates themselves: the three names in each are placeholders that
// setGoverning receives in fill. Each text stands in two rows of the overview, so one name has to
// be replaced in both places.
const char* const smy_modulusRemarks = "myLco_w_Net_local_yielding, myLca_w_Net_local_yielding and mySource_w_Net_local_yielding";
const char* const smy_shearRemarks = "myLco_Ash_Net_local_yielding, myLca_Ash_Net_local_yielding and mySource_Ash_Net_local_yielding";

// Builds the overview with placeholder names where the figures belong; fill later replaces them by
// name. A placeholder renamed here must be renamed in fill too, or the page shows its raw name.
QString overviewTemplate()
{
  // fill converts its figures to the units printed here, so a unit and its factor have to change
  // together.
  const QString mm = "[mm]", stress = "[N/mm<SUP>2</SUP>]", pressure = "[kN/m<SUP>2</SUP>]";
  QString rows;
  rows += sectionRow("Gross Scantlings", 5);
  // A row has five columns: label, unit and three for values. Where one text takes all the values,
  // its cell spans 3, so that 1 + 1 + 3 makes 5.
  rows += checkRow("Spacing and Span (s;l)", mm, valueCell("s=my_Spacing_Gross; l=my_ReducedSpan_Gross;", 3));
  rows += checkRow("Thicknesses", mm,
                   valueCell("t<SUB>WEB</SUB>=myt_Web_Gross; t<SUB>FLANGE</SUB>=myt_Flange_Gross; t<SUB>PLATE</SUB>=myt_Plate_Gross", 3));
  rows += checkRow("Modulus", "[cm<SUP>3</SUP>]", valueCell("my_w_A_Gross_Local", 3));
  rows += sectionRow("Net Scantlings", 5);
  rows += checkRow("Corrosion Addition", mm, valueCell("myt_C", 3));
  rows +=
      checkRow("Net t for H.G. Checks", mm,
               valueCell("t<SUB>WEB</SUB>=myt_Web_Net_HG; t<SUB>FLANGE</SUB>=myt_Flange_Net_HG; t<SUB>PLATE</SUB>=myt_Plate_Net_HG", 3));
  // These rows come from the shared helper, which gets only the labels. The names that fill sets
  // for them, such as myt_Plate_Net_Local, therefore do not appear in this function.
  rows += netLocalRows({"Net t for local Checks", "Att. Plating for local yielding checks (s<SUB>e</SUB> x l<SUB>e</SUB>)",
                        "Att. Plating for buckling checks (s<SUB>e</SUB> x l<SUB>e</SUB>)"});
  rows += sectionRow("Yielding Checks", 5);
  rows += headRow("Actual", "Rules", "Remarks");
  // The rule cell carries two placeholders, the second in parentheses, for the one required
  // thickness that fill hands to setMinWeb.
  rows += checkRow("Min. Web t", mm,
                   valueCell("myt_web_A_Net_min") + valueCell("my_rounded_t_web_R_Net_min (myt_web_R_Net_min)") + valueCell(""));
  rows += checkRow("H.G. Sig. Nor.", stress, valueCell("mysigma_A_Net_HG_yield") + valueCell("mysigma_R_Net_HG_yield") + valueCell(""));
  rows += checkRow("Modulus", "[cm<SUP>3</SUP>]",
                   valueCell("my_w_A_Net_Local") + valueCell("my_w_R_Net_Local") + valueCell(smy_modulusRemarks));
  rows += checkRow("Shear", "[cm<SUP>2</SUP>]",
                   valueCell("my_Ash_A_Net_Local") + valueCell("my_Ash_R_Net_Local") + valueCell(smy_shearRemarks));
  rows += sectionRow("Loads for Yielding Checks", 5);
  rows += headRow("P<SUB>s</SUB>", "P<SUB>w</SUB>", "Remarks");
  rows += checkRow("Press. for modulus check", pressure,
                   valueCell("myPs_w_Net_local_yielding") + valueCell("myPw_w_Net_local_yielding") + valueCell(smy_modulusRemarks));
  rows += checkRow("Press. for shear check", pressure,
                   valueCell("myPs_Ash_Net_local_yielding") + valueCell("myPw_Ash_Net_local_yielding") + valueCell(smy_shearRemarks));
  // The stress spans the two pressure columns and the load case takes the remarks column, which
  // again gives three value columns.
  rows += checkRow("Sig. Nor. for Modulus Check", stress,
                   valueCell("mySigma_w_Net_local_yielding", 2) + valueCell("myLco_w_Net_local_yielding and myLca_w_Net_local_yielding"));
  rows += sectionRow("Buckling Checks", 5);
  rows += headRow("Lateral", "Torsional", "Remarks");
  rows += checkRow("Ratio", "", valueCell("myRatio_Net_Bend_buckling") + valueCell("myRatio_Net_Tors_buckling") + valueCell(""));
  rows += checkRow("Actual sig.", stress,
                   valueCell("my_Net_Bend_Sigma_a_A_buckling + my_Net_Bend_Sigma_b_A_buckling") +
                       valueCell("my_Net_Tors_Sigma_A_buckling") + valueCell(""));
  rows +=
      checkRow("Crit. Sig.", stress, valueCell("my_Net_Bend_Sigma_R_buckling") + valueCell("my_Net_Tors_Sigma_R_buckling") + valueCell(""));
  // The reduction factor exists for the torsional check alone, and the pressures and shear stress
  // below for the lateral one. The blank cells keep each figure under its own heading.
  rows += checkRow("Reduction factor K<SUB>T</SUB>", "", valueCell("") + valueCell("myKappa_T_Net_Tors_buckling") + valueCell(""));
  rows += checkRow("P<SUB>s</SUB>", pressure, valueCell("myPs_Net_Bend_buckling") + valueCell("") + valueCell(""));
  rows += checkRow("P<SUB>w</SUB>", pressure, valueCell("myPw_Net_Bend_buckling") + valueCell("") + valueCell(""));
  rows += checkRow("Stress State &tau;", stress, valueCell("myTau_A_Net_Bend_buckling") + valueCell("") + valueCell(""));
  // Each cell names the governing loading condition, load case and deflection condition of its own
  // failure mode, as the two modes can be governed by different cases.
  rows += checkRow("Load case", "",
                   valueCell("myLco_Net_Bend_buckling and myLca_Net_Bend_buckling - myDeflCond_Net_Bend_Buckling") +
                       valueCell("myLco_Net_Tors_buckling and myLca_Net_Tors_buckling - myDeflCond_Net_Tors_Buckling") + valueCell(""));
  rows += sectionRow("Fatigue Checks", 5);
  rows += headRow("Actual", "Rules", "Remarks");
  rows += checkRow("Fat. damage", "", valueCell("myFatigueDamage") + valueCell("myFatigueRuleDamage") + valueCell(""));
  rows += checkRow("Fat. life", "[Years]", valueCell("myFatigueLife") + valueCell("myFatigueRuleLife") + valueCell(""));
  rows += checkRow("Stress Conc. Factors", "",
                   valueCell("K<SUB>gh</SUB>=myFat_K_gh; K<SUB>gl</SUB>=myFat_K_gl; K<SUB>s</SUB>=myFat_K_S; K<SUB>f</SUB>=myFat_K_f", 3));
  // The widths are percentages that add up to 100: 25 + 10 + 15 + 15 + 35. The two tags at the end
  // are not touched by fill; longStiffResults replaces them afterwards.
  return checkTable(rows, {25, 10, 15, 15, 35}) + "__TAG_lcalco__\n__TAG_LongStiff_Data__";
}

// Fills the lateral buckling column from the record of the governing case. Only the ratio can come
// from elsewhere, depending on the ratios argument.
void fillBending(HtmlMan_Composer& c, const SM_Tech_LongStiffener& s, SM_Tech_LongStiffResults& r, HtmlRes_LongStiffChecks::Ratios ratios)
{
  // The governing case is stored as plain integers. They are cast to the enums only after isCase
  // accepts the pair, so a result without a governing case never reaches the record lookup.
  const int lca = r.mylca_bend_Net_buck, lco = r.mylco_bend_Net_buck;
  if (!isCase(lca, lco)) {
    setBendBucklingUnavailable(c);
    return;
  }
  const SM_Tech_LoadResults_BuckLS& b = r.LSBucklingResults(Lca(lca), Lco(lco));
  // Stored takes the ratio kept with the results as a whole; otherwise the ratio comes from the
  // same record as the stresses.
  setBendBuckling(c, s, b, ratios == HtmlRes_LongStiffChecks::Ratios::Stored ? r.ratio_bend_Net_buck() : b.myratio_bend, lca, lco);
}

// Does for the torsional column what fillBending does for the lateral one, but sets its
// placeholders here instead of through a shared helper.
void fillTorsion(HtmlMan_Composer& c, const SM_Tech_LongStiffener& s, SM_Tech_LongStiffResults& r, HtmlRes_LongStiffChecks::Ratios ratios)
{
  const int lca = r.mylca_tors_Net_buck, lco = r.mylco_tors_Net_buck;
  if (!isCase(lca, lco)) {
    // This list has to name every placeholder that the normal path below sets. One left out would
    // stay on the page as raw text when there is no governing case.
    setUnavailable(c, {"myRatio_Net_Tors_buckling", "my_Net_Tors_Sigma_A_buckling", "my_Net_Tors_Sigma_R_buckling", "myLco_Net_Tors_buckling",
                       "myLca_Net_Tors_buckling", "myDeflCond_Net_Tors_Buckling", "myKappa_T_Net_Tors_buckling"});
    return;
  }
  const SM_Tech_LoadResults_BuckLS& b = r.LSBucklingResults(Lca(lca), Lco(lco));
  const double ratio = ratios == HtmlRes_LongStiffChecks::Ratios::Stored ? r.ratio_tors_Net_buck() : b.myratio_tors;
  // A ratio of 1.0 means the actual stress just uses up the permitted one, so 1.0 is the upper
  // limit whichever source the ratio came from.
  c.setValueMaxLimit("myRatio_Net_Tors_buckling", ratio, 1.0);
  c.setValue("my_Net_Tors_Sigma_A_buckling", b.mysigma_tors_A, 2);
  c.setValue("my_Net_Tors_Sigma_R_buckling", b.mysigma_tors_R, 2);
  c.setValue("myKappa_T_Net_Tors_buckling", b.mykappa_T, 2);
  setCaseLinks(c, s, "myLco_Net_Tors_buckling", "myLca_Net_Tors_buckling", lca, lco);
  c.setValue("myDeflCond_Net_Tors_Buckling", HtmlPres_HogSag::toShortString(b.mydeflCond));
}
} // namespace

// Replaces the placeholders of the overview with the results of one stiffener. Apart from the two
// buckling ratios, the figures do not depend on the ratios argument.
void HtmlRes_LongStiffChecks::fill(HtmlMan_Composer& c, const SM_Tech_LongStiffener& s, SM_Tech_LongStiffResults& r, Ratios ratios)
{
  // Marking comes before any figure is set, while the placeholders are still in the page. Run
  // later, it would find numbers where it looks for names.
  HtmlRes_RunSteps::markStiffenerNotComputed(c, HtmlRes_RunSteps::Step::LocalYieldingLongitudinals, s.myBendEfficiency,
                                             SM_Tech_MemberChecks::bucklingCause(s), SM_Tech_MemberChecks::fatigueCause(s));
  const SM_Tech_Scantling& gross = s.myScantling;
  // The same plate value goes into both net scantlings, local and hull girder. The proportion
  // check further down uses plateTCBuck instead.
  const double tcPlate = s.plateTCYield();
  const SM_Tech_Scantling netLocal = r.scantling_Net_Local(gross, tcPlate);

  // Spacing and spans are held in metres and shown in millimetres, so 0.85 becomes 850.
  c.setValue("my_Spacing_Gross", s.spacing(false, true) * 1000.0, 2);
  c.setValue("my_ReducedSpan_Gross", s.reducedSpan() * 1000.0, 2);
  setWebFlange(c, gross, "myt_Web_Gross", "myt_Flange_Gross");
  c.setValue("myt_Plate_Gross", s.plateThicknessYield(true, s.plateBreadthYield()), 2);
  // Section moduli are held in cubic millimetres and shown in cubic centimetres: 1250000 / 1000
  // gives 1250.
  c.setValue("my_w_A_Gross_Local", s.modulusYield(true) / 1000.0, 2);
  c.setValue("myt_C", r.myt_C, 2);
  setWebFlange(c, r.scantling_Net_HG(gross, tcPlate), "myt_Web_Net_HG", "myt_Flange_Net_HG");
  c.setValue("myt_Plate_Net_HG", s.plateThicknessHG(), 2);
  setWebFlange(c, netLocal, "myt_Web_Net_Local", "myt_Flange_Net_Local");
  // The net thickness is asked for with minus infinity in place of a breadth, whereas the gross
  // call above passes the plate breadth for yielding. The two calls are not interchangeable.
  c.setValue("myt_Plate_Net_Local", s.plateThicknessYield(false, -SM_GeomYZ::Inf), 2);
  c.setValue("myB_Plate_Net_Local_yield", s.plateBreadthYield(), 2);
  // Both attached platings use the full, unreduced span as their length and differ only in
  // breadth. The breadths need no factor, as they are already in millimetres.
  c.setValue("myL_Plate_Net_Local_yield", s.unreducedSpan() * 1000.0, 2);
  c.setValue("myB_Plate_Net_Local_buck", s.plateBreadthBuck(), 2);
  c.setValue("myL_Plate_Net_Local_buck", s.unreducedSpan() * 1000.0, 2);
  // The proportions are judged on the gross scantling, and one buckled part, flange or web, is
  // enough to turn the verdict.
  const bool proportioned =
      !r.is_flange_buckled(gross, s.material()) && !r.is_web_buckled(gross, s.plateTCBuck(), s.material());
  c.setValue("myProportionCheck", proportioned ? "OK" : "<FONT COLOR='RED'>NOT OK</FONT>");

  setMinWeb(c, netLocal.tWeb(), r.myt_web_R_Net_min);
  // The hull girder stress carries a sign, so it is given an absolute limit. The modulus and the
  // shear area take minimum limits instead, because there the actual value must reach the rule
  // value.
  c.setValueAbsLimit("mysigma_A_Net_HG_yield", r.mysigma_A_Net_HG_yield, r.mysigma_R_Net_HG_yield);
  c.setValue("mysigma_R_Net_HG_yield", r.mysigma_R_Net_HG_yield, 2);
  // The modulus is checked only against a requirement the run computed.
  if (HtmlRes_RunSteps::current().localYieldingComputed(SM_Tech_RunSteps::LocalYieldingLongitudinals, s.myBendEfficiency))
    c.setValueMinLimit("my_w_A_Net_Local", s.modulusYield(false) / 1000.0, r.myw_R_Net_Local_yield / 1000.0);
  else
    c.setValue("my_w_A_Net_Local", s.modulusYield(false) / 1000.0, 2);
  // The requirement is shown whether or not the comparison above was made, with the same divisor
  // as the actual modulus so that the two cells can be compared directly.
  c.setValue("my_w_R_Net_Local", r.myw_R_Net_Local_yield / 1000.0, 2);
  // Shear areas go from square millimetres to square centimetres, so 2400 / 100 gives 24. Value
  // and limit are divided alike, which leaves the comparison unchanged.
  c.setValueMinLimit("my_Ash_A_Net_Local", s.shearAreaYield(false) / 100.0, r.myA_Sh_R_Net_Local_yield / 100.0);
  c.setValue("my_Ash_R_Net_Local", r.myA_Sh_R_Net_Local_yield / 100.0, 2);

  // The hull-girder stress of the modulus's governing case: the larger in
  // magnitude, sagging on a tie.
  const int lca = r.mylca_w_Net_Local_yield, lco = r.mylco_w_Net_Local_yield;
  // A stress is looked up only when a governing pressure is set and its case pair is valid. The
  // integers are cast to enums inside this branch alone.
  if (r.mypOneSideP_w_Net_Local_yield && isCase(lca, lco)) {
    const double hog = r.HGLoads_Hogging_yielding_vect(Lca(lca), Lco(lco)).mysigma;
    const double sag = r.HGLoads_Sagging_yielding_vect(Lca(lca), Lco(lco)).mysigma;
    // The sign is kept for display: with 120 in hogging and -150 in sagging, 150 >= 120 holds and
    // -150 is shown. With 100 and -100 the sagging value, -100, is taken.
    c.setValue("mySigma_w_Net_local_yielding", std::fabs(sag) >= std::fabs(hog) ? sag : hog, 2);
  } else {
    c.setUnavailable("mySigma_w_Net_local_yielding");
  }

  // Lateral and torsional buckling each bring their own governing case, so the two columns of one
  // page can refer to different load cases.
  fillBending(c, s, r, ratios);
  fillTorsion(c, s, r, ratios);

  // The rule values are fixed, a damage of 1.0 and a life of 25 years, and appear even when the
  // stiffener was not assessed for fatigue.
  c.setValue("myFatigueRuleDamage", 1.0, 2);
  c.setValue("myFatigueRuleLife", 25.0, 2);
  if (fatigueAssessed(s)) {
    // Only the damage is checked against a limit. The life is passed as the text that fatigueLife
    // makes of it, with no limit of its own.
    c.setValueMaxLimit("myFatigueDamage", r.fatigue_damage(), 1.0);
    c.setValue("myFatigueLife", fatigueLife(r.fatigue_life()));
    c.setValue("myFat_K_gh", r.K_gh(), 2);
    c.setValue("myFat_K_gl", r.K_gl(), 2);
    c.setValue("myFat_K_S", r.K_S(), 2);
    c.setValue("myFat_K_f", r.K_f(), 2);
  } else {
    // Without an assessment the damage and life cells say so in words, while the stress
    // concentration factors are set as unavailable. Both branches must cover the same six
    // placeholders.
    c.setValue("myFatigueDamage", smy_notAssessed);
    c.setValue("myFatigueLife", smy_notAssessed);
    setUnavailable(c, {"myFat_K_gh", "myFat_K_gl", "myFat_K_S", "myFat_K_f"});
  }

  // The names are matched by position: static pressure, wave pressure, source, loading condition,
  // load case. Mind the order, as the names put the loading condition first but the arguments
  // before them put the load case first.
  setGoverning(c, s, r.mypOneSideP_w_Net_Local_yield, r.myPressureCond_w_Net_Local_yield, r.mylca_w_Net_Local_yield,
               r.mylco_w_Net_Local_yield,
               {"myPs_w_Net_local_yielding", "myPw_w_Net_local_yielding", "mySource_w_Net_local_yielding", "myLco_w_Net_local_yielding",
                "myLca_w_Net_local_yielding"});
  // The shear area has its own governing pressure and case, which may differ from those of the
  // modulus, hence a second call with its own set of names.
  setGoverning(c, s, r.mypOneSideP_A_Sh_Net_Local_yield, r.myPressureCond_A_Sh_Net_Local_yield, r.mylca_A_Sh_Net_Local_yield,
               r.mylco_A_Sh_Net_Local_yield,
               {"myPs_Ash_Net_local_yielding", "myPw_Ash_Net_local_yielding", "mySource_Ash_Net_local_yielding",
                "myLco_Ash_Net_local_yielding", "myLca_Ash_Net_local_yielding"});
}

// Makes the overview body by filling the template in place: the composer works on body itself, so
// body holds the finished page once the calls are done.
QString HtmlRes_LongStiff::longStiffResults(const SM_Tech_LongStiffener& stiffener)
{
  QString body = overviewTemplate();
  HtmlMan_Composer composer(body, false);
  // The results are dereferenced here, so they must exist by now; __results calls results() before
  // it starts the page. The buckling ratios are read from the records of the governing cases.
  HtmlRes_LongStiffChecks::fill(composer, stiffener, *stiffener.results(), HtmlRes_LongStiffChecks::Ratios::FromRecords);
  // The two closing tags are replaced here rather than in fill, because they belong to the page
  // and not to the checks.
  composer.setValue("__TAG_lcalco__", loadCaseBlock(stiffener, ActMan_Uri::toFragmentResults()));
  composer.setValue("__TAG_LongStiff_Data__", dataLink(stiffener));
  // Local checks computed without hull-girder stress say so above them.
  return HtmlRes_RunSteps::localChecksNote(SM_Tech_MemberChecks::bucklingCause(stiffener), SM_Tech_MemberChecks::fatigueCause(stiffener)) +
         body;
}

// ---- load tables ------------------------------------------------------------

namespace {
// Makes the table for uniform cargo loads. The title cell and the last four headings span both
// header rows, and the stress heading spans Hog and Sag, which gives seven columns: the name and
// the six figures set in addRows.
QString uniformCargoTemplate()
{
  const QString p = " [kN/m<SUP>2</SUP>]";
  return HtmlRes::heading("Yielding Checks - Uniform Cargo Loads") +
         HtmlRes_Tables::table("<TR>" + headCell("myColTitle", 1, 2) + headCell("&sigma; [N/mm<SUP>2</SUP>]", 2) +
                               headCell("P<SUB>S</SUB>" + p, 1, 2) + headCell("P<SUB>W</SUB>" + p, 1, 2) +
                               headCell("W [cm<SUP>3</SUP>]", 1, 2) + headCell("A<SUB>SHEAR</SUB> [cm<SUP>2</SUP>]", 1, 2) + "</TR>\n<TR>" +
                               headCell("Hog") + headCell("Sag") + "</TR>\nmyLongStiffUniformCargoLoadRow");
}

// Makes the page with headings and empty tables. Each table ends in a marker, such as
// myStiffRowYield, at which addRows inserts its rows, so the markers and the column order must
// agree with addRows.
QString loadTablesTemplate(bool deckLoad)
{
  const QString p = " [kN/m<SUP>2</SUP>]", n = " [N/mm<SUP>2</SUP>]";
  // This pair of subheadings goes under each heading that spans two columns, and is repeated four
  // times in both yielding tables that use it.
  const QString intactFlooding = headCell("Intact") + headCell("Flooding");
  const auto table = [](const QString& rows) { return HtmlRes_Tables::table(rows); };
  const auto heading = [](const char* text) { return HtmlRes::heading(text); };
  const auto title = headCell("myColTitle", 1, 2);

  // The second header row supplies Hog, Sag and four intact and flooding pairs. With the title
  // this makes 1 + 2 + 8 = 11 columns, matching a name and ten figures in each row.
  QString page =
      heading("Yielding Checks - Rules Pressures and Results") +
      table("<TR>" + title + headCell("&sigma;" + n, 2) + headCell("P<SUB>S</SUB>" + p, 2) + headCell("P<SUB>W</SUB>" + p, 2) +
            headCell("W [cm<SUP>3</SUP>]", 2) + headCell("A<SUB>SHEAR</SUB> [cm<SUP>2</SUP>]", 2) + "</TR>\n<TR>" + headCell("Hog") +
            headCell("Sag") + intactFlooding + intactFlooding + intactFlooding + intactFlooding + "</TR>\nmyStiffRowYield");
  // The table exists only for a stiffener that overlaps a deck load. addRows has to be given the
  // same flag, or it would look for a marker that is not there.
  if (deckLoad)
    page += uniformCargoTemplate();
  // These are placeholders as well; they stand in the headings of both tables that split pressures
  // by side, yielding and fatigue.
  const QString left = "myCompLeft", right = "myCompRight";
  page += heading("Yielding Checks - Left and Right Pressures") +
          table("<TR>" + title + headCell("P<SUB>S</SUB> from " + left + p, 2) + headCell("P<SUB>W</SUB> from " + left + p, 2) +
                headCell("P<SUB>S</SUB> from " + right + p, 2) + headCell("P<SUB>W</SUB> from " + right + p, 2) + "</TR>\n<TR>" +
                intactFlooding + intactFlooding + intactFlooding + intactFlooding + "</TR>\nmyLRStiffRowYield");
  page += heading("Buckling Checks ") +
          table("<TR>" + headCell("myColTitle") + headCell("Defl.") + headCell("Ratio Lateral Failure") + headCell("&sigma;<SUB>A</SUB>" + n) +
                headCell("&sigma;<SUB>B</SUB>" + n) + headCell("&tau;" + n) + headCell("P<SUB>S</SUB>" + p) + headCell("P<SUB>W</SUB>" + p) +
                headCell("Ratio Torsional Failure") + headCell("&sigma;<SUB>X</SUB>" + n) + headCell("&kappa;<SUB>T</SUB>") +
                "</TR>\nmyStiffRowBuck");
  // Fatigue uses intact pressures alone, so this table needs no second header row for intact and
  // flooding.
  page += heading("Fatigue Checks - Left and Right Pressures") +
          table("<TR>" + headCell("myColTitle") + headCell("P<SUB>S</SUB> from " + left + p) + headCell("P<SUB>W</SUB> from " + left + p) +
                headCell("P<SUB>S</SUB> from " + right + p) + headCell("P<SUB>W</SUB> from " + right + p) + "</TR>\nmyLRStiffRowFat");
  page += heading("Fatigue Checks - Intermediate Results") +
          table("<TR>" + headCell("myColTitle") + headCell("&sigma;<SUB>GS</SUB>" + n) + headCell("&sigma;<SUB>GW</SUB>" + n) +
                headCell("&Delta;&sigma;<SUB>W</SUB>" + n) + headCell("&sigma;<SUB>mean</SUB>" + n) + headCell("f<SUB>mean,j</SUB>") +
                headCell("D<SUB>j</SUB>") + "</TR>\nmyStiffRowFat");
  return page + "__TAG_lcalco__\n__TAG_LongStiff_Data__";
}

// One row of every table for load case a and loading condition c.
void addRows(HtmlMan_Composer& page, SM_Tech_LongStiffResults& r, std::uint32_t bendEfficiency, const QString& name, Lca a, Lco c,
             bool deckLoad)
{
  // Each row's figures of a step that did not run are marked first.
  const auto mark = [bendEfficiency, &r](HtmlMan_Composer& k) {
    // The bending efficiency and the two stored causes decide which steps count as not computed
    // for this stiffener.
    HtmlRes_RunSteps::markLoadRowNotComputed(k, HtmlRes_RunSteps::Step::LocalYieldingLongitudinals, bendEfficiency, r.myBucklingCause,
                                             r.myFatigueCause);
  };
  // The hull girder stresses are the same in the yielding and the uniform cargo tables, so both
  // rows share this step. It captures by reference and may only be used while addRows runs.
  const auto hogSag = [&](HtmlMan_Composer& k) {
    k.setValue("HgHogYield_mysigma_x", r.HGLoads_Hogging_yielding_vect(a, c).mysigma, 2);
    k.setValue("HgSagYield_mysigma_x", r.HGLoads_Sagging_yielding_vect(a, c).mysigma, 2);
  };
  // The names are listed in the order of the table's columns. Swapping two of them would put
  // figures under the wrong heading without any error.
  addRow(page, "myStiffRowYield",
         rowTemplate("myNameYield", {"HgHogYield_mysigma_x", "HgSagYield_mysigma_x", "PsIntactYield", "PsFloodingYield", "PwIntactYield",
                                     "PwFloodingYield", "WIntactYield", "WFloodingYield", "AShIntactYield", "AShFloodingYield"}),
         [&](HtmlMan_Composer& k) {
           mark(k);
           hogSag(k);
           // The arguments come in pairs, intact before flooding, for pressure, modulus and shear
           // area in turn.
           setYieldCells(k, r.OneSidePressuresIntact_yielding_vect(a, c), r.OneSidePressuresFlooding_yielding_vect(a, c),
                         r.w_R_Net_Intact_yielding_vect(a, c), r.w_R_Net_Flooding_yielding_vect(a, c),
                         r.A_Sh_R_Net_Intact_yielding_vect(a, c), r.A_Sh_R_Net_Flooding_yielding_vect(a, c));
           // The row name goes in after the figures, so its text is not there yet while the
           // figures' placeholders are being replaced.
           k.setValue("myNameYield", name);
         });
  if (deckLoad)
    addRow(page, "myLongStiffUniformCargoLoadRow",
           rowTemplate("myNameYield",
                       {"HgHogYield_mysigma_x", "HgSagYield_mysigma_x", "PsUclYield", "PwUclYield", "WUclYield", "AShUclYield"}),
           [&](HtmlMan_Composer& k) {
             mark(k);
             hogSag(k);
             setUniformCargoCells(k, r.OneSidePressuresUniformC_yielding_vect(a, c), r.w_R_Net_UniformC_yielding_vect(a, c),
                                  r.A_Sh_R_Net_UniformC_yielding_vect(a, c));
             k.setValue("myNameYield", name);
           });
  addRow(page, "myLRStiffRowYield",
         rowTemplate("myNameYield", {"L_PsIntactYield", "L_PsFloodingYield", "L_PwIntactYield", "L_PwFloodingYield", "R_PsIntactYield",
                                     "R_PsFloodingYield", "R_PwIntactYield", "R_PwFloodingYield"}),
         [&](HtmlMan_Composer& k) {
           mark(k);
           // The suffix completes the placeholder names: with IntactYield, L_Ps becomes
           // L_PsIntactYield. Each call covers four cells, and the two together fill the eight of
           // the row.
           setSideCells(k, r.PressureLoadsIntact_yielding_vect(a, c), "IntactYield");
           setSideCells(k, r.PressureLoadsFlooding_yielding_vect(a, c), "FloodingYield");
           k.setValue("myNameYield", name);
         });
  addRow(page, "myStiffRowBuck",
         rowTemplate("myNameBuck", {"Buck_myDeflCond", "Buck_myRatioBend", "Buck_mySigma_a", "Buck_mySigma_b", "Buck_myTau", "Buck_myPs",
                                    "Buck_myPw", "Buck_myRatioTors", "Buck_mySigma_x", "Buck_myKappa_T"}),
         [&](HtmlMan_Composer& k) {
           mark(k);
           const SM_Tech_LoadResults_BuckLS& b = r.LSBucklingResults(a, c);
           // The shared helper fills the lateral part of the row; the three torsional cells are
           // set here from the same record.
           setBucklingCells(k, b);
           k.setValue("Buck_myRatioTors", b.myratio_tors, 2);
           k.setValue("Buck_mySigma_x", b.mysigma_tors_A, 2);
           k.setValue("Buck_myKappa_T", b.mykappa_T, 2);
           k.setValue("myNameBuck", name);
         });
  addRow(page, "myLRStiffRowFat", rowTemplate("myNameFat", {"L_PsIntactFat", "L_PwIntactFat", "R_PsIntactFat", "R_PwIntactFat"}),
         [&](HtmlMan_Composer& k) {
           mark(k);
           // One call with the suffix IntactFat is enough for the four cells, since the row has no
           // flooding columns.
           setSideCells(k, r.PressureLoadsIntact_fatigue_vect(a, c), "IntactFat");
           k.setValue("myNameFat", name);
         });
  addRow(page, "myStiffRowFat",
         rowTemplate("myNameFat",
                     {"Fat_mySigma_GS", "Fat_mySigma_GW", "Fat_myDelta_Sigma_W", "Fat_mySigma_mean", "Fat_my_f_mean_j", "Fat_my_D_j"}),
         [&](HtmlMan_Composer& k) {
           mark(k);
           // Four of these figures depend on the loading condition alone and so repeat in the rows
           // of its load cases. Only the wave stress and the stress range also depend on the load
           // case.
           k.setValue("Fat_mySigma_GS", r.Sigma_GS_vect(c), 2);
           k.setValue("Fat_mySigma_GW", r.Sigma_GW_vect(a, c), 2);
           // The stress range is stored by fatigue load case, so the load case has to be converted
           // before the lookup.
           k.setValue("Fat_myDelta_Sigma_W", r.Delta_Sigma_W_vect(SM_Tech::extLca_To_extLcaFat(a), c), 2);
           k.setValue("Fat_mySigma_mean", r.Sigma_mean_vect(c), 2);
           k.setValue("Fat_my_f_mean_j", r.f_mean_j_vect(c), 2);
           k.setValue("Fat_my_D_j", r.D_j_vect(c), 2);
           k.setValue("myNameFat", name);
         });
}
} // namespace

// Makes the load tables for the case or condition that reference names. The shared loadTablesPage
// drives the work; this method supplies the template, the markers, the compartments and the
// function that adds a row.
QString HtmlRes_LongStiff::longStiffLoadResults(const SM_Tech_LongStiffener& s, const std::string& reference)
{
  return loadTablesPage(s, reference, [&] {
    SM_Tech_LongStiffResults* r = s.results();
    const bool deckLoad = s.overlapsDeckLoad();
    const auto sides = s.compartmentsLR();
    // The marker list includes the uniform cargo marker even without a deck load, when the
    // template does not contain it.
    return LoadTables{
        loadTablesTemplate(deckLoad),
        {"myStiffRowYield", "myLongStiffUniformCargoLoadRow", "myLRStiffRowYield", "myStiffRowBuck", "myLRStiffRowFat", "myStiffRowFat"},
        "__TAG_LongStiff_Data__",
        sides.first,
        sides.second,
        [r, deckLoad, bend = s.myBendEfficiency](HtmlMan_Composer& page, const QString& name, int lca, int lco) {
          // The row function is handed out inside LoadTables and used after this builder has
          // returned. It therefore holds its own copies of the pointer, the flag and the
          // efficiency instead of references to locals.
          addRows(page, *r, bend, name, Lca(lca), Lco(lco), deckLoad);
        }};
  });
}

// ---- the page operation -----------------------------------------------------

QString HtmlRes_LongStiff::__results(const std::string& uri) const
{
  return HtmlRes::guarded(uri, [&] {
    try {
      const SM_Tech_LongStiffener& s = HtmlRes::resolve<SM_Tech_LongStiffener>(uri);
      // The return value is dropped on purpose: the call brings out a TextException for missing
      // results before any of the page is built.
      s.results();
      return HtmlRes::objectPage("Longitudinal Stiffener&nbsp; myId", ActMan_Uri::toFragmentResults(), s.Id(), [&] {
        try {
          const ActMan_Uri::QueryVector items = ActMan_Uri::queryVector(ActMan_Uri::query(uri));
          // Only the value of the first query item is used as the reference; its key and any
          // further items are ignored.
          return items.empty() ? longStiffResults(s) : longStiffLoadResults(s, items.front().second);
        } catch (const HtmlRes::Error&) {
          // A reference that cannot be shown leads back to the overview instead of an error page.
          return longStiffResults(s);
        }
      });
    } catch (const TextException& e) {
      // The error is passed on through HtmlRes::fail, so that guarded deals with it like the other
      // errors of the pages.
      HtmlRes::fail(e.what());
    }
  });
}
