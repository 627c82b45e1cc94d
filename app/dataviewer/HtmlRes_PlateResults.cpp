/*
 * Builds the HTML rows of plate and strake results with placeholder names in their cells, and
 * fills such placeholders from the calculated records through a HtmlMan_Composer. The two sides
 * are tied only by the text of the names, so a name changed in a row must change in its setter
 * too. Setters that depend on a governing case test it with isCase and mark cells unavailable when
 * there is none. Thickness setters check an actual value against rounded requirements, and count
 * on the cells of uncomputed requirements having been marked beforehand.
 */
#include "HtmlRes_PlateResults.h"

#include "ActMan_Uri.h"
#include "HtmlMan_Composer.h"
#include "HtmlPres.h"
#include "HtmlRes_Frame.h"
#include "HtmlRes_RunSteps.h"
#include "HtmlRes_Tables.h"
#include "SM_Tech.h"
#include "SM_Tech_LoadResults_BuckEpp.h"
#include "SM_Tech_Material.h"
#include "SM_Tech_OneSidePressures.h"
#include "SM_Tech_Strake.h"
#include "SM_Tech_StrakeResults.h"

#include <algorithm>
#include <cmath>

namespace HtmlRes_PlateResults {

// The setters below test a case here before they call setCaseLinks, which passes both indices on
// without a range check of its own.
bool isCase(int lca, int lco)
{
  return lca >= 0 && lca < SM_Tech::nbLoadCases && lco >= 0 && lco < SM_Tech::nbLoadingConds;
}

// Compares magnitudes but returns the signed value: 120 and -150 give -150, and the tie 100 and
// -100 gives -100, the sagging value.
double governingSigma(double hogging, double sagging)
{
  return std::fabs(hogging) > std::fabs(sagging) ? hogging : sagging;
}

// Null entries are not filtered out: setBuckling lists names that its mode leaves null, so the
// composer receives them as they are.
void setUnavailable(HtmlMan_Composer& composer, std::initializer_list<const char*> placeholders)
{
  for (const char* placeholder : placeholders)
    composer.setUnavailable(placeholder);
}

void setRequirement(HtmlMan_Composer& composer, const char* actual, const char* rounded, const char* unrounded, double actualValue,
                    double required, bool computed)
{
  // The limit is the rounded figure, not the raw one: a requirement of 12.3 becomes 12.5, so an
  // actual 12.4 falls short, while 12.2 becomes 12.0 and an actual 12.1 meets it.
  const double r = SM_Tech::roundnear05(required);
  if (computed)
    composer.setValueMinLimit(actual, actualValue, r);
  else
    composer.setValue(actual, actualValue, 2);
  // Both requirement cells are written even when `computed` is false, with no test here, which is
  // why the caller has to mark them before this call.
  composer.setValue(rounded, r, 2);
  composer.setValue(unrounded, required, 2);
}

void setGrabRequirement(HtmlMan_Composer& composer, const char* actual, const char* rounded, const char* unrounded, double actualValue,
                        double required, bool computed)
{
  // An uncomputed requirement takes this way even when it is 0, so that a step that was not run is
  // not mistaken for a plating without grab loading. Only a computed value of 0 or less reaches
  // the unavailable cells below.
  if (!computed || required > 0.0) {
    setRequirement(composer, actual, rounded, unrounded, actualValue, required, computed);
    return;
  }
  // The rules cell reads "rounded (unrounded)" where it shows both.
  if (unrounded != nullptr)
    composer.setUnavailable((std::string(rounded) + " (" + unrounded + ")").c_str());
  // Has to follow the joined text: once a single name inside it had been replaced, "rounded
  // (unrounded)" could no longer be found, and the cell would show the mark twice, the second time
  // in brackets.
  setUnavailable(composer, {actual, rounded, unrounded});
}

QString materialKind(const SM_Tech_Material& material)
{
  // Indexed directly by myType, so 1 gives "Steel". The list and the upper bound 4 below have to
  // grow together, or a new kind stays nameless or is read past the end.
  static const char* const kinds[] = {"Not set", "Steel", "Stainless Steel", "Aluminium Rolled", "Aluminium Extruded"};
  if (material.myType < 0 || material.myType > 4)
    return QString();
  return kinds[material.myType];
}

void setCaseLinks(HtmlMan_Composer& composer, const char* lcoPlaceholder, const char* lcaPlaceholder, int lca, int lco,
                  const std::string& target)
{
  // Each link adds only its own item, so the loading-condition link does not carry the load case,
  // nor the other way round; both end in the same fragment.
  const std::string results = "#" + ActMan_Uri::toFragmentResults();
  composer.setAnchor(lcoPlaceholder, target + toNestedQueryArg("lco", QString(HtmlPres_LoadingCond::toRef(lco))) + results,
                     HtmlPres_LoadingCond::toShortString(lco));
  composer.setAnchor(lcaPlaceholder, target + toNestedQueryArg("lca", QString(HtmlPres_LoadCase::toRef(lca))) + results,
                     HtmlPres_LoadCase::toShortString(lca));
}

void setLocalYielding(HtmlMan_Composer& composer, const LocalYield& governing, const std::string& caseTarget)
{
  if (governing.pressure == nullptr) {
    setUnavailable(composer, {"mySource_Net_local_yielding", "myPs_Net_local_yielding", "myPw_Net_local_yielding",
                              "myLco_Net_local_yielding", "myLca_Net_local_yielding", "mySigma_Net_local_yielding"});
    return;
  }
  composer.setValue("myPs_Net_local_yielding", governing.pressure->myPs, 2);
  composer.setValue("myPw_Net_local_yielding", governing.pressure->myPw, 2);
  composer.setValue("mySource_Net_local_yielding", HtmlPres_PressureSource::toHtml(governing.pressure->myOrigin, governing.condition));
  // Pressures can be known without a valid case, as with the defaults 12 and 4 of LocalYield. The
  // pressures and source set above then stay, and only what needs a case is marked.
  if (!isCase(governing.lca, governing.lco)) {
    setUnavailable(composer, {"myLco_Net_local_yielding", "myLca_Net_local_yielding", "mySigma_Net_local_yielding"});
    return;
  }
  setCaseLinks(composer, "myLco_Net_local_yielding", "myLca_Net_local_yielding", governing.lca, governing.lco, caseTarget);
  // Called only after both tests, so a caller without a pressure record or case may leave hogSag
  // empty; calling an empty std::function would throw.
  const auto [hogging, sagging] = governing.hogSag(governing.lca, governing.lco);
  composer.setValue("mySigma_Net_local_yielding", governingSigma(hogging, sagging), 2);
}

BucklingNames bucklingNames(BucklingMode mode)
{
  // The braces below fill the fields by position, in the order BucklingNames declares them, so a
  // field inserted there shifts every name after it. The capital B in the myDeflCond and myComb
  // names is part of the placeholder text.
  BucklingNames n;
  switch (mode) {
  case BucklingMode::Sigma:
    n = {"myRatio_Net_Sigma_buckling", "myNet_Sigma_A_buckling", "myNet_Sigma_R_buckling", "my_e1", "myKappa_X_Net_Sigma_buckling",
         nullptr, nullptr, "myLco_Net_Sigma_buckling", "myLca_Net_Sigma_buckling", "myDeflCond_Net_Sigma_Buckling",
         "myComb_Net_Sigma_Buckling", "myEpp_Net_Sigma_buckling"};
    break;
  case BucklingMode::Tau:
    n = {"myRatio_Net_Tau_buckling", "myNet_Tau_A_buckling", "myNet_Tau_R_buckling", "my_e3", "myKappa_Tau_Net_Tau_buckling",
         nullptr, nullptr, "myLco_Net_Tau_buckling", "myLca_Net_Tau_buckling", "myDeflCond_Net_Tau_Buckling",
         "myComb_Net_Tau_Buckling", "myEpp_Net_Tau_buckling"};
    break;
  // The combined mode has no stress, exponent or reduction factor of its own, so those four stay
  // null and the two ratio addends are named instead.
  case BucklingMode::Comb:
    n = {"myRatio_Net_Comb_buckling", nullptr, nullptr, nullptr, nullptr, "myRatio_Net_Comb_Sigma_buckling",
         "myRatio_Net_Comb_Tau_buckling", "myLco_Net_Comb_buckling", "myLca_Net_Comb_buckling", "myDeflCond_Net_Comb_Buckling",
         "myComb_Net_Comb_Buckling", "myEpp_Net_Comb_buckling"};
    break;
  }
  return n;
}

void setBuckling(HtmlMan_Composer& composer, BucklingMode mode, const SM_Tech_LoadResults_BuckEpp* record, int lca, int lco,
                 const BucklingNames& names, const std::string& caseTarget, const SM_Tech_Object* epp)
{
  // A record alone is not enough: with a case out of range the whole column is marked, ratios
  // included, although the record could be read.
  if (record == nullptr || !isCase(lca, lco)) {
    setUnavailable(composer, {names.ratio, names.actual, names.critical, names.exponent, names.kappa, names.ratioSigma, names.ratioTau,
                              names.lco, names.lca, names.deflection, names.combination, names.epp});
    return;
  }
  const double one = 1.0;
  const SM_Tech_LoadResults_BuckEpp& r = *record;
  switch (mode) {
  case BucklingMode::Sigma: {
    composer.setValueMaxLimit(names.ratio, r.myratio_sigma, one);
    composer.setValue(names.actual, r.mysigma_A, 2);
    // A critical stress is shown with the sign of compression unless the
    // plate is in tension.
    const double critical = std::fabs(r.mysigma_R);
    // With an actual stress of -80 and a critical one of 210 the cell shows -210; an actual stress
    // of exactly 0 also gives the negative sign.
    composer.setValue(names.critical, r.mysigma_A > 0.0 ? critical : -critical, 2);
    composer.setValue(names.exponent, r.mye_1, 2);
    composer.setValue(names.kappa, r.mykappa_x, 2);
    break;
  }
  case BucklingMode::Tau:
    composer.setValueMaxLimit(names.ratio, r.myratio_tau, one);
    composer.setValue(names.actual, r.mytau_A, 2);
    composer.setValue(names.critical, r.mytau_R, 2);
    composer.setValue(names.exponent, r.mye_3, 2);
    composer.setValue(names.kappa, r.mykappa_tau, 2);
    break;
  case BucklingMode::Comb:
    // Only the combined ratio is held against 1. Addends of 0.60 and 0.55 are written plainly,
    // though together they exceed the limit.
    composer.setValueMaxLimit(names.ratio, r.RatioComb(), one);
    composer.setValue(names.ratioSigma, r.myratio_sigma, 2);
    composer.setValue(names.ratioTau, r.myratio_tau, 2);
    break;
  }
  if (names.lco != nullptr || names.lca != nullptr)
    setCaseLinks(composer, names.lco, names.lca, lca, lco, caseTarget);
  composer.setValue(names.deflection, HtmlPres_HogSag::toShortString(r.mydeflCond));
  composer.setValue(names.combination, HtmlPres_Combination::toString(r.mycomb));
  if (epp != nullptr)
    composer.setAnchor(names.epp, *epp);
  else
    composer.setUnavailable(names.epp);
}

QString tealLine(const QString& textHtml)
{
  return HtmlRes::heading(textHtml);
}

} // namespace HtmlRes_PlateResults

namespace HtmlRes_PlateResults {

using namespace HtmlRes_Tables;

QString actualRulesRow(int remarkSpan)
{
  // The two empty labels stand over the name and unit cells, so that the heads fall on the two
  // value columns of hullGirderRows and thicknessRows.
  return tr(label("") + label("") + th("Actual") + th("Rules") + label("", remarkSpan));
}

QString hullGirderRows(int remarkSpan)
{
  const QString stress = "[N/mm<SUP>2</SUP>]";
  // This remark holds a placeholder itself: myt_Net_HG stands in both rows and is still to be
  // filled by a composer.
  const QString remark = "t<SUB>ACTUAL</SUB>=myt_Net_HG mm";
  return tr(label("H.G. Sig. Nor.") + label(stress) + value("mysigma_A_Net_HG_yield") + value("mysigma_R_Net_HG_yield") +
            value(remark, remarkSpan)) +
         tr(label("H.G. Tau") + label(stress) + value("mytau_A_Net_HG_yield") + value("mytau_R_Net_HG_yield") + value(remark, remarkSpan));
}

QString thicknessRows(const ThicknessLabels& labels, const QString& minRemark, const QString& yieldRemark, const QString& grabRemark,
                      int remarkSpan)
{
  const auto row = [&](const QString& name, const QString& actual, const QString& rounded, const QString& unrounded,
                       const QString& remark) {
    // The joined form, with its single blank and brackets, is the exact text that
    // setGrabRequirement looks for; change both together.
    const QString rules = labels.withUnrounded ? rounded + " (" + unrounded + ")" : rounded;
    return tr(label(name) + label("[mm]") + value(actual) + value(rules) + value(remark, remarkSpan));
  };
  return row("Min. Thick.", "myt_A_Net_min", "my_rounded_t_R_Net_min", "myt_R_Net_min", minRemark) +
         row("Local Yielding t", "myt_A_Net_local_yielding", "my_rounded_t_R_Net_local_yielding", "myt_R_Net_local_yielding", yieldRemark) +
         row(labels.grab, "myt_A_Net_GRAB", "my_rounded_t_R_Net_GRAB", "myt_R_Net_GRAB", grabRemark);
}

// The placeholders are those that setLocalYielding fills, and several cells share one. Each row is
// six columns wide (1 + 1 + 2 + 2), the width bucklingRows gives its title.
QString localYieldingRows()
{
  const QString stress = "[N/mm<SUP>2</SUP>]";
  const QString pressure = "[kN/m<SUP>2</SUP>]";
  return tr(label("P<SUB>S </SUB>local yielding checks") + label(pressure) + value("myPs_Net_local_yielding", 2) +
            value("myLco_Net_local_yielding, mySource_Net_local_yielding", 2)) +
         tr(label("P<SUB>W</SUB> local yielding checks") + label(pressure) + value("myPw_Net_local_yielding", 2) +
            value("myLco_Net_local_yielding, myLca_Net_local_yielding and mySource_Net_local_yielding", 2)) +
         tr(label("&sigma;<SUB>X</SUB> local yielding checks") + label(stress) + value("mySigma_Net_local_yielding", 2) +
            value("myLco_Net_local_yielding, myLca_Net_local_yielding", 2));
}

QString bucklingRow(const QString& name, const QString& sigma, const QString& tau, const QString& comb)
{
  // The label takes three columns and each mode one, which keeps the row at the six columns of the
  // title.
  return tr(label(name, 3) + value(sigma) + value(tau) + value(comb));
}

// The empty third cells are the ones for which bucklingNames leaves the combined mode's names
// null. The governing case, deflection, combination and plate panel have no row here, so a page
// that shows them has to add its own, as through bucklingRow.
QString bucklingRows()
{
  const auto row = bucklingRow;
  return titleRow("Buckling", 6) + tr(label("", 3) + th("Nor. Stress") + th("Shear Stress") + th("Comb. Stress")) +
         row("RATIO (&sigma;<SUB>act</SUB> / &sigma;<SUB>cr</SUB>) <SUP>e</SUP><SUB>x</SUB>", "myRatio_Net_Sigma_buckling",
             "myRatio_Net_Tau_buckling", "myRatio_Net_Comb_buckling (myRatio_Net_Comb_Sigma_buckling + myRatio_Net_Comb_Tau_buckling)") +
         row("Actual Stress", "myNet_Sigma_A_buckling", "myNet_Tau_A_buckling", "") +
         row("Critical Stress", "myNet_Sigma_R_buckling", "myNet_Tau_R_buckling", "") +
         row("Reduction Factors", "K<SUB>X</SUB>= myKappa_X_Net_Sigma_buckling", "K<SUB>T</SUB>= myKappa_Tau_Net_Tau_buckling", "") +
         row("Exponents", "e<SUB>1</SUB>= my_e1", "e<SUB>3</SUB>= my_e3", "");
}

QString reportCell(const QString& textHtml, int colspan, int rowspan)
{
  QString attributes;
  if (colspan > 1)
    attributes += QString(" COLSPAN=%1").arg(colspan);
  if (rowspan > 1)
    attributes += QString(" ROWSPAN=%1").arg(rowspan);
  // Both texts go into one arg call, which replaces them in a single pass; with chained calls a
  // "%1" or "%2" inside the attributes or cell text could be taken for a marker.
  return QString("<TD BGCOLOR=\"#ffffff\"%1><P ALIGN=CENTER><FONT FACE=\"Verdana, sans-serif\"><FONT SIZE=3>%2</FONT></FONT></P></TD>")
      .arg(attributes, textHtml.isEmpty() ? QString("&nbsp;") : textHtml);
}

QString reportSpacer(int columns)
{
  return QString("<TR><TD COLSPAN=%1>&nbsp;</TD></TR>\n").arg(columns);
}

QString reportCells(std::initializer_list<const char*> texts)
{
  QString html;
  for (const char* text : texts)
    html += reportCell(text);
  return html;
}

// The three rows each hold nine columns between the name cells: 9 cells, then 4 filled and 5
// blank, then 7 and one spanning 2. `first` and `last` are inserted as they are, so they must be
// complete cells, and must span the later rows for the columns to line up.
QString reportHeadRows(const QString& first, const QString& last, const char* span, const char* spacing)
{
  return "<TR>" + first +
         reportCells({span, spacing, "myt_Gross", "myMaterial, myMinimumYieldStress", "myBendEfficiency", "myt_C", "myt_Net_HG",
                      "myt_A_Net_local_yielding", "my_rounded_t_R_Net_min"}) +
         last + "</TR>\n<TR>" +
         reportCells(
             {"mysigma_A_Net_HG_yield", "mysigma_R_Net_HG_yield", "mytau_A_Net_HG_yield", "mytau_R_Net_HG_yield", "", "", "", "", ""}) +
         "</TR>\n<TR>" +
         reportCells({"", "my_rounded_t_R_Net_local_yielding", "", "mySigma_Net_local_yielding", "myPs_Net_local_yielding",
                      "myPw_Net_local_yielding", "myLca_Net_local_yielding;myLco_Net_local_yielding"}) +
         reportCell("mySource_Net_local_yielding", 2) + "</TR>\n";
}

void setReportThickness(HtmlMan_Composer& composer, const SM_Tech_Strake& strake, double minimum, double localYield, double grab)
{
  // The report's rows of plating begin here: what the run did not compute
  // is marked before anything is set.
  HtmlRes_RunSteps::markPlatingNotComputed(composer, strake);
  // The strake needs both results and a material: neither pointer is tested before it is
  // dereferenced.
  const SM_Tech_StrakeResults& r = *strake.results();
  const double t = strake.myt_Gross;
  const double rMin = SM_Tech::roundnear05(minimum);
  const double rLy = SM_Tech::roundnear05(localYield);
  const double rGrab = SM_Tech::roundnear05(grab);
  composer.setValue("myt_Gross", t, 2);
  const SM_Tech_Material& material = *strake.material();
  const QString kind = materialKind(material);
  if (kind.isNull())
    composer.setUndefined("myMaterial");
  else
    composer.setValue("myMaterial", kind);
  composer.setValue("myMinimumYieldStress", material.myR_eH, 2);
  composer.setValue("myBendEfficiency", static_cast<unsigned long>(strake.myBendEfficiency));
  composer.setValue("myt_C", r.myt_C, 2);
  // Checked against the plate's requirement only where the run formed it.
  if (HtmlRes_RunSteps::platingRequirements(strake).thickness)
    composer.setValueMinLimit("myt_A_Net_local_yielding", r.t_Net_Local(t), std::max({rMin, rLy, rGrab}));
  else
    composer.setValue("myt_A_Net_local_yielding", r.t_Net_Local(t), 2);
  // Written without asking whether the run formed them; the marking at the top of the function
  // covers that case and has to stay first.
  composer.setValue("my_rounded_t_R_Net_min", rMin, 2);
  composer.setValue("my_rounded_t_R_Net_local_yielding", rLy, 2);
}

} // namespace HtmlRes_PlateResults
