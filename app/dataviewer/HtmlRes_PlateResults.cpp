#include "HtmlRes_PlateResults.h"

#include "ActMan_Uri.h"
#include "HtmlMan_Composer.h"
#include "HtmlPres.h"
#include "HtmlRes_Frame.h"
#include "HtmlRes_LcaLco.h"
#include "SM_Tech.h"
#include "SM_Tech_LoadResults_BuckEpp.h"
#include "SM_Tech_Material.h"
#include "SM_Tech_OneSidePressures.h"

#include <cmath>

namespace HtmlRes_PlateResults {

QString link(const SM_Tech_Object& object, const QString& text)
{
  QString value = "x";
  HtmlMan_Composer(value, false).setAnchor("x", object, text);
  return value;
}

QString link(const std::string& target, const QString& text)
{
  QString value = "x";
  HtmlMan_Composer(value, false).setAnchor("x", target, text);
  return value;
}

bool isCase(int lca, int lco)
{
  return lca >= 0 && lca < SM_Tech::nbLoadCases && lco >= 0 && lco < SM_Tech::nbLoadingConds;
}

double governingSigma(double hogging, double sagging)
{
  return std::fabs(hogging) > std::fabs(sagging) ? hogging : sagging;
}

void setUnavailable(HtmlMan_Composer& composer, std::initializer_list<const char*> placeholders)
{
  for (const char* placeholder : placeholders)
    composer.setUnavailable(placeholder);
}

void setRequirement(HtmlMan_Composer& composer, const char* actual, const char* rounded, const char* unrounded, double actualValue,
                    double required)
{
  const double r = SM_Tech::roundnear05(required);
  composer.setValueMinLimit(actual, actualValue, r);
  composer.setValue(rounded, r, 2);
  composer.setValue(unrounded, required, 2);
}

QString materialKind(const SM_Tech_Material& material)
{
  static const char* const kinds[] = {"Not set", "Steel", "Stainless Steel", "Aluminium Rolled", "Aluminium Extruded"};
  if (material.myType < 0 || material.myType > 4)
    return QString();
  return kinds[material.myType];
}

void setCaseLinks(HtmlMan_Composer& composer, const char* lcoPlaceholder, const char* lcaPlaceholder, int lca, int lco,
                  const std::string& target)
{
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
  if (!isCase(governing.lca, governing.lco)) {
    setUnavailable(composer, {"myLco_Net_local_yielding", "myLca_Net_local_yielding", "mySigma_Net_local_yielding"});
    return;
  }
  setCaseLinks(composer, "myLco_Net_local_yielding", "myLca_Net_local_yielding", governing.lca, governing.lco, caseTarget);
  const auto [hogging, sagging] = governing.hogSag(governing.lca, governing.lco);
  composer.setValue("mySigma_Net_local_yielding", governingSigma(hogging, sagging), 2);
}

BucklingNames bucklingNames(BucklingMode mode)
{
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

QString loadCaseBlock(const std::string& path, const std::string& query, const std::string& fragment)
{
  const HtmlRes_LcaLco block("__TAG_lcalco__");
  return block.queryPage(ActMan_Uri::toUri(ActMan_Uri::scheme_select, "noAuth", path, query, fragment));
}

QString dataLink(const std::string& path)
{
  std::string target = path;
  ActMan_Uri::appendFragment(target, ActMan_Uri::toFragmentData());
  return "<P>" +
         link(target, "<FONT COLOR=\"#198a8a\"><FONT FACE=\"Tahoma, sans-serif\"><FONT SIZE=4><B> View Main Dimensions and "
                      "Features</B></FONT></FONT></FONT>") +
         "</P>\n";
}

QString tealLine(const QString& textHtml)
{
  return HtmlRes::heading(textHtml);
}

} // namespace HtmlRes_PlateResults

namespace HtmlRes_PlateResults {

QString reportCell(const QString& textHtml, int colspan, int rowspan)
{
  QString attributes;
  if (colspan > 1)
    attributes += QString(" COLSPAN=%1").arg(colspan);
  if (rowspan > 1)
    attributes += QString(" ROWSPAN=%1").arg(rowspan);
  return QString("<TD BGCOLOR=\"#ffffff\"%1><P ALIGN=CENTER><FONT FACE=\"Verdana, sans-serif\"><FONT SIZE=3>%2</FONT></FONT></P></TD>")
      .arg(attributes, textHtml.isEmpty() ? QString("&nbsp;") : textHtml);
}

QString reportSpacer(int columns)
{
  return QString("<TR><TD COLSPAN=%1>&nbsp;</TD></TR>\n").arg(columns);
}

} // namespace HtmlRes_PlateResults
