// The strake's Data page, its Summary for the summary frame and the sketch's
// tips over it.
#include "HtmlRes_Strake.h"

#include "HtmlMan_Composer.h"
#include "HtmlPres.h"
#include "HtmlRes_Frame.h"
#include "HtmlRes_RunSteps.h"
#include "HtmlRes_StrakeShared.h"
#include "HtmlRes_Tables.h"
#include "SM_Tech_Epp.h"
#include "SM_Tech_Material.h"
#include "SM_Tech_Panel.h"
#include "SM_Tech_MemberChecks.h"
#include "SM_Tech_Strake.h"
#include "SM_Tech_StrakeResults.h"
#include "TextException.h"

using namespace HtmlRes_Tables;
namespace PR = HtmlRes_PlateResults;
namespace SS = HtmlRes_StrakeShared;

namespace {
// Rows of the strake's input, shared by the Data page and the fallback of the Summary. Nothing
// here calls results(), so the rows do not depend on a calculation having been stored.
QString dataRows(const SM_Tech_Strake& strake)
{
  using HtmlRes::dataRow;
  using HtmlRes::number;
  SM_Tech_Material& material = *strake.material();
  const QString kind = PR::materialKind(material);
  // k divides 235 to give the nominal yield stress, so k = 0.72 reads 326.39. A k of zero is
  // tested before the division and shows the undefined mark instead.
  const double k = material.get_k();
  // A strake without a panel keeps its row, with an empty value cell.
  const SM_Tech_Panel* panel = strake.panel();
  return dataRow("Panel", "", panel != nullptr ? HtmlRes::link(*panel) : QString("")) +
         dataRow("Gross Thickness", "[mm]", number(strake.myt_Gross, 2)) +
         dataRow("Material Type", "", kind.isNull() ? QString(HtmlMan_Composer::smy_undefinedMark) : kind) +
         dataRow("Nominal Yield Stress R<sub>Y</sub>", "[N/mm<sup>2</sup>]",
                 k == 0.0 ? QString(HtmlMan_Composer::smy_undefinedMark) : number(235.0 / k, 2)) +
         dataRow("Minimum Yield Stress R<sub>eH</sub>", "[N/mm<sup>2</sup>]", number(material.myR_eH, 2)) +
         dataRow("Bending Efficiency", "%", QString::number(strake.myBendEfficiency)) +
         dataRow("Shear Efficiency", "%", QString::number(strake.myShearEfficiency)) +
         dataRow("Hole Start", "[m]", number(strake.myHoleStart_s, 3)) + dataRow("Hole Breadth", "[m]", number(strake.myHoleBreadth, 3)) +
         dataRow("Width", "[m]", number(strake.width(), 3)) + dataRow("Area", "[m<sup>2</sup>]", number(strake.area_Gross(), 3));
}

QString strakeSummaryTemplate()
{
  // The tables rely on seven columns: field, unit, two for the value and three for the remark. The
  // spans of a new row must add up to that, as in the buckling rows, where 2 + 2 + 1 + 2 = 7. The
  // names inside value() are placeholders that strakeSummary fills.
  return table(tr(th("Field") + th("Unit") + th("Value", 2) + th("Remark", 3)) + titleRow("Gross Scantlings", 7) + PR::actualRulesRow(3) +
               tr(label("Thickness") + label("[mm]") + value("myt_Gross") + value("myt_R_Gross") + value("", 3)) +
               titleRow("Net Scantlings", 7) + tr(label("Corr. Addition") + label("[mm]") + value("myt_C", 5)) + PR::actualRulesRow(3) +
               PR::hullGirderRows(3) +
               PR::thicknessRows({"Grab", false}, "mypEpp_t_R_Net_min", "mypEpp_Net_local_yielding", "mypEpp_t_R_Net_GRAB", 3) +
               tr(value("", 7)) + titleRow("Buckling", 7) +
               tr(label("", 2) + th("Nor. Stress", 2) + th("Shear Stress") + th("Comb. Stress", 2)) +
               tr(label("RATIO (&sigma;<SUB>act</SUB> / &sigma;<SUB>cr</SUB>) <SUP>e</SUP><SUB>x</SUB>", 2) +
                  value("myRatio_Net_Sigma_buckling", 2) + value("myRatio_Net_Tau_buckling") + value("myRatio_Net_Comb_buckling", 2)) +
               tr(label("Epp", 2) + value("myEpp_Net_Sigma_buckling", 2) + value("myEpp_Net_Tau_buckling") +
                  value("myEpp_Net_Comb_buckling", 2))) +
         "__TAG_lcalco__";
}

// The tip's value for the sketch view; null for a view without one.
QString tipValue(const SM_Tech_Strake& strake, unsigned view)
{
  const double t = strake.myt_Gross;
  const auto fixed = [](double value) { return HtmlRes::number(value, 2); };
  // These views show input, so they return before results() is called below and work for a strake
  // that has not been calculated.
  switch (view) {
  case 9:
    return fixed(t);
  case 18:
    return HtmlPres_Material::toString(*strake.material());
  case 19:
    return QString::number(strake.myBendEfficiency);
  }
  // From here on the views need stored results. The ratios in the next switch also take the gross
  // thickness, which is why they are not in the table of member pointers.
  const SM_Tech_StrakeResults& r = *strake.results();
  switch (view) {
  case 22:
    return fixed(r.ratio_t_Net_Local_yield(t, true));
  case 23:
    return fixed(r.ratio_t_Net_min(t, true));
  case 27:
    return fixed(r.ratio_envelope_Net(t, true));
  case 40:
    return fixed(r.myt_C);
  }
  using Ratio = double (SM_Tech_StrakeResults::*)() const;
  // Ratios that take no argument, keyed by view number. A new view of this kind needs just one
  // more pair here.
  const std::pair<unsigned, Ratio> ratios[] = {
      {24, &SM_Tech_StrakeResults::ratio_sigma_Net_buck},    {25, &SM_Tech_StrakeResults::ratio_tau_Net_buck},
      {26, &SM_Tech_StrakeResults::ratio_combined_Net_buck}, {41, &SM_Tech_StrakeResults::ratio_sigma_Net_HG_yield},
      {42, &SM_Tech_StrakeResults::ratio_tau_Net_HG_yield},  {43, &SM_Tech_StrakeResults::ratio_worst_Net_HG_yield}};
  for (const auto& [id, ratio] : ratios)
    if (id == view)
      return fixed((r.*ratio)());
  // A view number that matched nothing above ends here, and the null string means that there is no
  // value to show.
  return QString();
}
} // namespace

QString HtmlRes_Strake::strakeData(const SM_Tech_Strake& strake)
{
  return HtmlRes::heading("Main Dimensions and Features") + HtmlRes::dataTable(dataRows(strake));
}

QString HtmlRes_Strake::strakeSummary(const SM_Tech_Strake& strake)
{
  // If a TextException comes up at some point of the filling, the partly filled body is dropped
  // and the input rows are returned instead. The summary frame then still has something to show
  // for the strake.
  try {
    QString body = strakeSummaryTemplate();
    // The composer writes into body itself, so body is what gets returned and must outlive the
    // composer.
    HtmlMan_Composer composer(body, false);
    SS::setThicknesses(composer, strake, false);
    // The summary shows each mode's ratio and the plate panel that has it.
    SS::setBucklingColumns(composer, strake, [](PR::BucklingMode, PR::BucklingNames& names) {
      // The assignment below resets the names except the ratio, so the panel's placeholder is
      // saved first and put back afterwards. Without this the Epp row of the template would lose
      // its link.
      const char* epp = names.epp;
      names = PR::BucklingNames{names.ratio};
      names.epp = epp;
    });
    // The summary fragment is passed here where the Results page passes its own, the path being
    // built the same way.
    composer.setValue("__TAG_lcalco__", HtmlRes::loadCaseBlock(ActMan_Uri::toPath(strake), "", ActMan_Uri::toFragmentSummary()));
    // The note goes in front of the finished table, as on the Results page.
    return HtmlRes_RunSteps::localChecksNote(SM_Tech_MemberChecks::bucklingCause(strake)) + body;
  } catch (const TextException&) {
    return HtmlRes::dataTable(dataRows(strake));
  }
}

QString HtmlRes_Strake::__data(const std::string& uri) const
{
  return HtmlRes::guarded(uri, [&] {
    const SM_Tech_Strake& strake = HtmlRes::resolve<SM_Tech_Strake>(uri);
    // The body is handed over as a callback, so strakeData runs inside objectPage and, with it,
    // inside guarded.
    return HtmlRes::objectPage("Strake&nbsp; myId", ActMan_Uri::toFragmentData(), strake.Id(), [&] { return strakeData(strake); });
  });
}

QString HtmlRes_Strake::__summary(const std::string& uri) const
{
  return HtmlRes::guarded(uri, [&] {
    const SM_Tech_Strake& strake = HtmlRes::resolve<SM_Tech_Strake>(uri);
    return HtmlRes::objectSummary("Strake&nbsp; myId", false, strake.Id(), [&] { return strakeSummary(strake); });
  });
}

QString HtmlRes_Strake::__tip(const std::string& uri) const
{
  // The cast gives null for an object that is not a strake. The callbacks below test for that and
  // answer with a null value, an efficiency of 0 and an empty cause.
  const auto* strake = dynamic_cast<const SM_Tech_Strake*>(ActMan_Uri::techObject(ActMan_Uri::path(uri), 0));
  return HtmlRes::viewTip(
      uri, HtmlMan_Resource::__tip(uri), [&](unsigned view) { return strake ? tipValue(*strake, view) : QString(); },
      strake ? strake->myBendEfficiency : 0, 
      [&](unsigned view) { return strake ? SM_Tech_MemberChecks::viewCause(view, *strake) : std::string(); });
}
