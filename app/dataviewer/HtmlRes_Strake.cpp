// The strake's Data page, its Summary for the summary frame and the sketch's
// tips over it.
#include "HtmlRes_Strake.h"

#include "HtmlMan_Composer.h"
#include "HtmlPres.h"
#include "HtmlRes_Frame.h"
#include "HtmlRes_StrakeShared.h"
#include "HtmlRes_Tables.h"
#include "SM_Tech_Epp.h"
#include "SM_Tech_Material.h"
#include "SM_Tech_Panel.h"
#include "SM_Tech_Strake.h"
#include "SM_Tech_StrakeResults.h"
#include "TextException.h"

using namespace HtmlRes_Tables;
namespace PR = HtmlRes_PlateResults;
namespace SS = HtmlRes_StrakeShared;

namespace {
QString dataRows(const SM_Tech_Strake& strake)
{
  using HtmlRes::dataRow;
  using HtmlRes::number;
  SM_Tech_Material& material = *strake.material();
  const QString kind = PR::materialKind(material);
  const double k = material.get_k();
  const SM_Tech_Panel* panel = strake.panel();
  return dataRow("Panel", "", panel != nullptr ? PR::link(*panel) : QString("")) +
         dataRow("Gross Thickness", "[mm]", number(strake.myt_Gross, 2)) +
         dataRow("Material Type", "", kind.isNull() ? QString(HtmlMan_Composer::smy_undefinedMark) : kind) +
         dataRow("Nominal Yield Stress R<sub>Y</sub>", "[N/mm<sup>2</sup>]",
                 k == 0.0 ? QString(HtmlMan_Composer::smy_undefinedMark) : number(235.0 / k, 2)) +
         dataRow("Minimum Yield Stress R<sub>eH</sub>", "[N/mm<sup>2</sup>]", number(material.myR_eH, 2)) +
         dataRow("Bending Efficiency", "%", QString::number(strake.myBendEfficiency)) +
         dataRow("Shear Efficiency", "%", QString::number(strake.myShearEfficiency)) +
         dataRow("Hole Start", "[m]", number(strake.myHoleStart_s, 3)) +
         dataRow("Hole Breadth", "[m]", number(strake.myHoleBreadth, 3)) + dataRow("Width", "[m]", number(strake.width(), 3)) +
         dataRow("Area", "[m<sup>2</sup>]", number(strake.area_Gross(), 3));
}

QString summaryTemplate()
{
  const QString actualRules = tr(label("") + label("") + th("Actual") + th("Rules") + label("", 3));
  const QString hgRemark = "t<SUB>ACTUAL</SUB>=myt_Net_HG mm";
  const QString stress = "[N/mm<SUP>2</SUP>]";
  const auto checked = [](const QString& name, const QString& actual, const QString& rules, const QString& epp) {
    return tr(label(name) + label("[mm]") + value(actual) + value(rules) + value(epp, 3));
  };
  return table(tr(th("Field") + th("Unit") + th("Value", 2) + th("Remark", 3)) + titleRow("Gross Scantlings", 7) + actualRules +
               tr(label("Thickness") + label("[mm]") + value("myt_Gross") + value("myt_R_Gross") + value("", 3)) +
               titleRow("Net Scantlings", 7) + tr(label("Corr. Addition") + label("[mm]") + value("myt_C", 5)) + actualRules +
               tr(label("H.G. Sig. Nor.") + label(stress) + value("mysigma_A_Net_HG_yield") + value("mysigma_R_Net_HG_yield") +
                  value(hgRemark, 3)) +
               tr(label("H.G. Tau") + label(stress) + value("mytau_A_Net_HG_yield") + value("mytau_R_Net_HG_yield") + value(hgRemark, 3)) +
               checked("Min. Thick.", "myt_A_Net_min", "my_rounded_t_R_Net_min", "mypEpp_t_R_Net_min") +
               checked("Local Yielding t", "myt_A_Net_local_yielding", "my_rounded_t_R_Net_local_yielding", "mypEpp_Net_local_yielding") +
               checked("Grab", "myt_A_Net_GRAB", "my_rounded_t_R_Net_GRAB", "mypEpp_t_R_Net_GRAB") + tr(value("", 7)) +
               titleRow("Buckling", 7) + tr(label("", 2) + th("Nor. Stress", 2) + th("Shear Stress") + th("Comb. Stress", 2)) +
               tr(label("RATIO (&sigma;<SUB>act</SUB> / &sigma;<SUB>cr</SUB>) <SUP>e</SUP><SUB>x</SUB>", 2) +
                  value("myRatio_Net_Sigma_buckling", 2) + value("myRatio_Net_Tau_buckling") + value("myRatio_Net_Comb_buckling", 2)) +
               tr(label("Epp", 2) + value("myEpp_Net_Sigma_buckling", 2) + value("myEpp_Net_Tau_buckling") +
                  value("myEpp_Net_Comb_buckling", 2))) +
         "__TAG_lcalco__";
}

void setGoverningEpp(HtmlMan_Composer& composer, const char* placeholder, const SM_Tech_Object* epp)
{
  if (epp != nullptr)
    composer.setAnchor(placeholder, *epp);
  else
    composer.setUnavailable(placeholder);
}
} // namespace

QString HtmlRes_Strake::strakeData(const SM_Tech_Strake& strake)
{
  return HtmlRes::heading("Main Dimensions and Features") + HtmlRes::dataTable(dataRows(strake));
}

QString HtmlRes_Strake::strakeSummary(const SM_Tech_Strake& strake)
{
  try {
    const SM_Tech_StrakeResults& r = *strake.results();
    const double t = strake.myt_Gross;
    QString body = summaryTemplate();
    HtmlMan_Composer composer(body, false);
    composer.setValue("myt_Gross", t, 2);
    composer.setValue("myt_R_Gross", r.t_R_Gross(), 2);
    composer.setValue("myt_C", r.myt_C, 2);
    SS::setHullGirder(composer, strake);
    const double tNet = r.t_Net_Local(t);
    PR::setRequirement(composer, "myt_A_Net_min", "my_rounded_t_R_Net_min", nullptr, tNet, r.myt_R_Net_min);
    PR::setRequirement(composer, "myt_A_Net_local_yielding", "my_rounded_t_R_Net_local_yielding", nullptr, tNet,
                       r.myt_R_Net_local_yielding);
    PR::setRequirement(composer, "myt_A_Net_GRAB", "my_rounded_t_R_Net_GRAB", nullptr, tNet, r.myt_R_Net_GRAB);
    setGoverningEpp(composer, "mypEpp_t_R_Net_min", r.mypEpp_t_R_Net_min);
    setGoverningEpp(composer, "mypEpp_Net_local_yielding", r.mypEpp_Net_local_yielding);
    setGoverningEpp(composer, "mypEpp_t_R_Net_GRAB", r.mypEpp_t_R_Net_GRAB);
    // The summary shows each mode's ratio and the plate panel that has it.
    SS::setBucklingColumns(composer, strake, [](PR::BucklingMode, PR::BucklingNames& names) {
      const char* epp = names.epp;
      names = PR::BucklingNames{names.ratio};
      names.epp = epp;
    });
    composer.setValue("__TAG_lcalco__",
                      PR::loadCaseBlock(ActMan_Uri::toPath(strake), "", ActMan_Uri::toFragmentSummary()));
    return body;
  } catch (const TextException&) {
    return HtmlRes::dataTable(dataRows(strake));
  }
}

QString HtmlRes_Strake::__data(const std::string& uri) const
{
  return HtmlRes::guarded(uri, [&] {
    const SM_Tech_Strake& strake = HtmlRes::resolve<SM_Tech_Strake>(uri);
    QString page = HtmlRes::outerPage("Strake&nbsp; myId", "myStrakeData");
    HtmlMan_Composer composer(page, false);
    composer.setValue("__TAG_PageHeader__",
                      HtmlRes::pageHeader(HtmlRes::sectionPath(HtmlRes::currentSection()), ActMan_Uri::toFragmentData()));
    composer.setValue("myId", static_cast<unsigned long>(strake.Id()));
    composer.setValue("myStrakeData", strakeData(strake));
    return page;
  });
}

QString HtmlRes_Strake::__summary(const std::string& uri) const
{
  return HtmlRes::guarded(uri, [&] {
    const SM_Tech_Strake& strake = HtmlRes::resolve<SM_Tech_Strake>(uri);
    QString page = HtmlRes::summaryPage("Strake&nbsp; myId", "myStrakeSummary");
    HtmlMan_Composer composer(page, false);
    composer.setValue("__TAG_PageHeader__", "");
    composer.setValue("myId", static_cast<unsigned long>(strake.Id()));
    composer.setValue("myStrakeSummary", strakeSummary(strake));
    return page;
  });
}

QString HtmlRes_Strake::__tip(const std::string& uri) const
{
  const QString base = HtmlMan_Resource::__tip(uri);
  try {
    auto* strake = dynamic_cast<SM_Tech_Strake*>(ActMan_Uri::techObject(ActMan_Uri::path(uri), 0));
    if (strake == nullptr)
      return base;
    const std::string view = ActMan_Uri::findQueryValue(ActMan_Uri::queryVector(ActMan_Uri::query(uri)), "viewId");
    bool ok = false;
    const unsigned viewId = QString::fromStdString(view).toUInt(&ok, 10);
    if (view.empty() || !ok)
      return base;
    const double t = strake->myt_Gross;
    const auto results = [&]() -> const SM_Tech_StrakeResults& { return *strake->results(); };
    QString value;
    switch (viewId) {
    case 9:
      value = HtmlRes::number(t, 2);
      break;
    case 18:
      value = HtmlPres_Material::toString(*strake->material());
      break;
    case 19:
      value = QString::number(strake->myBendEfficiency);
      break;
    case 22:
      value = HtmlRes::number(results().ratio_t_Net_Local_yield(t, true), 2);
      break;
    case 23:
      value = HtmlRes::number(results().ratio_t_Net_min(t, true), 2);
      break;
    case 24:
      value = HtmlRes::number(results().ratio_sigma_Net_buck(), 2);
      break;
    case 25:
      value = HtmlRes::number(results().ratio_tau_Net_buck(), 2);
      break;
    case 26:
      value = HtmlRes::number(results().ratio_combined_Net_buck(), 2);
      break;
    case 27:
      value = HtmlRes::number(results().ratio_envelope_Net(t, true), 2);
      break;
    case 40:
      value = HtmlRes::number(results().myt_C, 2);
      break;
    case 41:
      value = HtmlRes::number(results().ratio_sigma_Net_HG_yield(), 2);
      break;
    case 42:
      value = HtmlRes::number(results().ratio_tau_Net_HG_yield(), 2);
      break;
    case 43:
      value = HtmlRes::number(results().ratio_worst_Net_HG_yield(), 2);
      break;
    default:
      return base;
    }
    QString tip = HtmlRes::tipTemplate();
    HtmlMan_Composer composer(tip, false);
    composer.setValue("myTechObject", base);
    composer.setValue("myValue", value);
    return tip;
  } catch (const HtmlRes::Error&) {
    return base;
  } catch (const TextException&) {
    return base;
  }
}
