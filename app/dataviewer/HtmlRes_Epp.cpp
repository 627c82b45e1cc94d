/*
 * Composes the results page of a plate panel for one strake of its plating. The strake comes from
 * the first query item or, failing that, from the strakes that overlap the panel; a second query
 * item switches to the results of one load case. The general page starts as a template of
 * placeholder names, which the HtmlRes_EppShared functions fill in turn: scantlings, local
 * yielding, buckling columns, then the strake list and links. Names in the template and in those
 * functions have to agree.
 */
#include "HtmlRes_Epp.h"

#include "SM_Tech_MemberChecks.h"
#include "HtmlMan_Composer.h"
#include "HtmlRes_EppShared.h"
#include "HtmlRes_Frame.h"
#include "HtmlRes_PlateResults.h"
#include "HtmlRes_RunSteps.h"
#include "HtmlRes_Tables.h"
#include "SM_GeomYZ.h"
#include "SM_Tech_Epp.h"
#include "SM_Tech_EppResults.h"
#include "SM_Tech_Panel.h"
#include "SM_Tech_Strake.h"
#include "SM_Tech_StrakeResults.h"
#include "SM_Tech_WeldJoint.h"
#include "TextException.h"

#include <algorithm>

using namespace HtmlRes_Tables;
namespace PR = HtmlRes_PlateResults;

namespace HtmlRes_EppShared {

// Null stands for a URI without query items and, through the dynamic_cast, for a first item whose
// object is not a strake, so callers have to check the result.
const SM_Tech_Strake* strakeOfQuery(const std::string& uri)
{
  const ActMan_Uri::QueryVector items = ActMan_Uri::queryVector(ActMan_Uri::query(uri));
  if (items.empty())
    return nullptr;
  return dynamic_cast<const SM_Tech_Strake*>(ActMan_Uri::techObject(items.front().second, 0));
}

std::string caseTarget(const SM_Tech_Epp& epp, const SM_Tech_Strake& strake)
{
  // The closing semicolon leaves room for a load-case item behind the strake, in the order
  // __results reads them: strake first, load case second.
  return ActMan_Uri::toPath(epp) + "?" + strakeArg(strake) + ";";
}

std::string strakeArg(const SM_Tech_Strake& strake)
{
  return toNestedQueryArg("strake", QString::fromStdString(ActMan_Uri::toPath(strake)));
}

void setHullGirder(HtmlMan_Composer& composer, const SM_Tech_Epp& epp, const SM_Tech_Strake& strake)
{
  // The limits belong to the strake, while the actual stresses are those of the panel for this
  // strake, so both results objects are needed.
  const SM_Tech_StrakeResults& own = *strake.results();
  const SM_Tech_LoadResults_HG& actual = epp.results()->HGLoads_A_Net_yield(&strake);
  composer.setValue("myt_Net_HG", own.t_Net_HG(strake.myt_Gross), 2);
  composer.setValueAbsLimit("mysigma_A_Net_HG_yield", actual.mysigma, own.mysigma_R_Net_HG_yield);
  composer.setValue("mysigma_R_Net_HG_yield", own.mysigma_R_Net_HG_yield, 2);
  composer.setValueAbsLimit("mytau_A_Net_HG_yield", actual.mytau, own.mytau_R_Net_HG_yield);
  composer.setValue("mytau_R_Net_HG_yield", own.mytau_R_Net_HG_yield, 2);
}

void setScantlings(HtmlMan_Composer& composer, const SM_Tech_Epp& epp, const SM_Tech_Strake& strake, bool withUnrounded)
{
  // Runs before any value is set, while the placeholders are still in the page.
  HtmlRes_RunSteps::markPlatingNotComputed(composer, strake, &epp);
  const HtmlRes_RunSteps::PlatingRequirements computed = HtmlRes_RunSteps::platingRequirements(strake);
  composer.setAnchor("myStrakeId", strake);
  // The row's unit is millimetres, as on the stiffener pages; the model
  // holds metres.
  composer.setValue("mySpacing", epp.spacing() * 1000.0, 2);
  composer.setValue("mySpan", epp.span() * 1000.0, 2);
  SM_Tech_EppResults& results = *epp.results();
  const SM_Tech_StrakeResults& own = *strake.results();
  // Thicknesses are written as stored, without the factor 1000 applied to spacing and span,
  // although their rows are in millimetres too.
  const double t = strake.myt_Gross;
  composer.setValue("myt_Gross", t, 2);
  composer.setValue("myt_C", own.myt_C, 2);
  setHullGirder(composer, epp, strake);
  // The net thickness for local checks comes from t_Net_Local, not from the t_Net_HG used in the
  // hull girder rows; both start from the same gross thickness.
  const double tNet = own.t_Net_Local(t);
  // Without unrounded figures the requirement functions receive a null name in place of the third
  // placeholder.
  const auto unrounded = [&](const char* name) { return withUnrounded ? name : nullptr; };
  PR::setRequirement(composer, "myt_A_Net_min", "my_rounded_t_R_Net_min", unrounded("myt_R_Net_min"), tNet, results.t_R_Net_min(&strake),
                     computed.minimum);
  PR::setRequirement(composer, "myt_A_Net_local_yielding", "my_rounded_t_R_Net_local_yielding", unrounded("myt_R_Net_local_yielding"),
                     tNet, results.t_R_Net_yielding_map(&strake), computed.localYielding);
  // The grab requirement is one figure for the whole panel, not one per strake, and it follows the
  // computed state of the minimum thickness.
  PR::setGrabRequirement(composer, "myt_A_Net_GRAB", "my_rounded_t_R_Net_GRAB", unrounded("myt_R_Net_GRAB"), tNet, results.myt_R_Net_GRAB,
                         computed.minimum);
}

PR::LocalYield localYield(const SM_Tech_Epp& epp, const SM_Tech_Strake& strake)
{
  // The governing pressure, condition and case are looked up per strake, as strakes of one panel
  // can be governed by different cases.
  SM_Tech_EppResults& results = *epp.results();
  PR::LocalYield governing;
  governing.pressure = results.pOneSideP_Net_Local_yield_map(&strake);
  governing.condition = results.PressureCond_Net_Local_yield_map(&strake);
  governing.lca = results.lca_Net_Local_yield_map(&strake);
  governing.lco = results.lco_Net_Local_yield_map(&strake);
  // Looks the stresses up on demand and returns hogging first, sagging second. It holds references
  // to the panel's results and the strake, so the returned object must not outlive them.
  governing.hogSag = [&results, &strake](int lca, int lco) {
    const auto a = SM_Tech::extLoadCase_e(lca);
    const auto c = SM_Tech::extLoadingCond_e(lco);
    return std::make_pair(results.HGLoads_Hogging_yielding_vect(&strake, a, c).mysigma,
                          results.HGLoads_Sagging_yielding_vect(&strake, a, c).mysigma);
  };
  return governing;
}

void setBucklingColumns(HtmlMan_Composer& composer, const SM_Tech_Epp& epp, const std::string& caseTarget,
                        const std::function<void(PR::BucklingMode, PR::BucklingNames&)>& adjust)
{
  SM_Tech_EppResults& results = *epp.results();
  // The governing buckling cases are kept per panel, so the three columns do not depend on the
  // strake; the strake enters only through the link target.
  const struct
  {
    PR::BucklingMode mode;
    int lca;
    int lco;
  } columns[] = {{PR::BucklingMode::Sigma, results.mylca_sigma_Net_buck, results.mylco_sigma_Net_buck},
                 {PR::BucklingMode::Tau, results.mylca_tau_Net_buck, results.mylco_tau_Net_buck},
                 {PR::BucklingMode::Comb, results.mylca_comb_Net_buck, results.mylco_comb_Net_buck}};
  for (const auto& column : columns) {
    PR::BucklingNames names = PR::bucklingNames(column.mode);
    names.epp = nullptr; // the page is the plate panel's own
    // Called after the default names are set and before they are used, so a caller can override
    // them, the cleared epp name included.
    adjust(column.mode, names);
    // A mode without a governing case gets a null record; testing isCase first keeps an invalid
    // pair from being used as an index.
    const SM_Tech_LoadResults_BuckEpp* record =
        PR::isCase(column.lca, column.lco)
            ? &results.EppBucklingResults(SM_Tech::extLoadCase_e(column.lca), SM_Tech::extLoadingCond_e(column.lco))
            : nullptr;
    PR::setBuckling(composer, column.mode, record, column.lca, column.lco, names, caseTarget);
  }
}

} // namespace HtmlRes_EppShared

namespace ES = HtmlRes_EppShared;

namespace {
QString resultsTemplate()
{
  // The mode replaces every %1, so Sigma gives myLco_Net_Sigma_buckling and its companions. The
  // differing capitals in buckling and Buckling are part of the names and must stay.
  const auto caseText = [](const char* mode) {
    return QString("myLco_Net_%1_buckling and myLca_Net_%1_buckling - myDeflCond_Net_%1_Buckling, myComb_Net_%1_Buckling").arg(mode);
  };
  // The table is six columns wide: field, unit, two for values and two for remarks. The spans of a
  // row have to add up to that, as in the corrosion addition row with 1 + 1 + 4.
  return PR::tealLine("Results for myStrakeId") +
         table(tr(th("Field") + th("Unit") + th("Value", 2) + th("Remark", 2)) + titleRow("Gross Scantlings", 6) +
               tr(label("Spacing; Span") + label("[mm]") + value("mySpacing") + value("mySpan") + value("", 2)) + PR::actualRulesRow(2) +
               tr(label("Thickness") + label("[mm]") + value("myt_Gross") + value("") + value("", 2)) + titleRow("Net Scantlings", 6) +
               tr(label("Corr. Addition") + label("[mm]") + value("myt_C", 4)) + PR::actualRulesRow(2) + PR::hullGirderRows(2) +
               PR::thicknessRows({"t<sub>GRAB</sub>", true}, "", "", "", 2) + PR::localYieldingRows() + PR::bucklingRows() +
               PR::bucklingRow("Load Case", caseText("Sigma"), caseText("Tau"), caseText("Comb"))) +
         "myStrakeList__TAG_lcalco____TAG_Epp_Data__";
}
} // namespace

std::vector<SM_Tech_Strake*> HtmlRes_Epp::platedStrakes(const SM_Tech_Epp& epp)
{
  const std::vector<SM_Tech_Strake*>& strakes = epp.strakeList();
  const SM_Tech_Panel* panel = epp.panel();
  // Panel ends and strake welds are all turned into positions along the same panel, which makes
  // them comparable as intervals.
  const double e1 = panel->sAtPoint(epp.tie1().point());
  const double e2 = panel->sAtPoint(epp.tie2().point());
  std::vector<SM_Tech_Strake*> plated;
  for (SM_Tech_Strake* strake : strakes) {
    if (strake == nullptr)
      continue;
    const double s1 = panel->sAtPoint(strake->WJ1()->tie().point());
    const double s2 = panel->sAtPoint(strake->WJ2()->tie().point());
    // The overlap has to exceed the tolerance, so a strake that merely touches the panel at a weld
    // is left out: for a panel from 2.0 to 2.8, a strake from 1.0 to 2.0 is dropped and one from
    // 2.5 to 4.0, overlapping by 0.3, is kept.
    if (SM_Tech_Panel::lengthIntersecting(s1, s2, e1, e2) > SM_GeomYZ::Confusion_Epsilon)
      plated.push_back(strake);
  }
  // If no strake overlaps, the whole list is returned unfiltered. It may then contain null
  // pointers, which is why the callers below test for them.
  return plated.empty() ? strakes : plated;
}

SM_Tech_Strake& HtmlRes_Epp::chosenStrake(const SM_Tech_Epp& epp, const SM_Tech_Strake* given)
{
  const std::vector<SM_Tech_Strake*> strakes = platedStrakes(epp);
  const auto own = std::find(strakes.begin(), strakes.end(), given);
  // A given strake is accepted only if it plates this panel; otherwise the first one is taken. The
  // list's own pointer is used because the given one is const.
  SM_Tech_Strake* chosen = given != nullptr && own != strakes.end() ? *own : (strakes.empty() ? nullptr : strakes.front());
  if (chosen == nullptr)
    HtmlRes::fail("Invalid strake in epp " + std::to_string(epp.Id()));
  return *chosen;
}

QString HtmlRes_Epp::strakeList(const SM_Tech_Epp& epp, const SM_Tech_Strake& shown)
{
  const std::vector<SM_Tech_Strake*> strakes = platedStrakes(epp);
  // With a single strake there is nothing to switch to, and the empty text clears the placeholder
  // on the page.
  if (strakes.size() <= 1)
    return QString("");
  QString list = "<P><FONT COLOR=\"#198a8a\"><FONT FACE=\"Tahoma, sans-serif\"><FONT SIZE=4> <B>View Results for</B> myStrakeId "
                 "myNextStrakeId</FONT></FONT></FONT></P>\n";
  HtmlMan_Composer composer(list, false);
  for (const SM_Tech_Strake* strake : strakes) {
    if (strake == nullptr || strake == &shown)
      continue;
    // The link carries no load case, so switching strake leads to the general results.
    composer.setAnchor("myStrakeId", ActMan_Uri::toPath(epp) + "?" + ES::strakeArg(*strake), QString("Strake %1").arg(strake->Id()));
    // Puts a fresh pair of marks behind the link just made. With strakes 4, 5 and 6 and 5 shown,
    // the line grows to Strake 4, Strake 6 and one unused pair, which the last setValue removes.
    composer.setValue("myNextStrakeId", "myStrakeId myNextStrakeId");
  }
  composer.setValue("myStrakeId myNextStrakeId", "");
  return list;
}

QString HtmlRes_Epp::eppResults(const SM_Tech_Epp& epp, const SM_Tech_Strake* given)
{
  const SM_Tech_Strake& strake = chosenStrake(epp, given);
  QString body = resultsTemplate();
  HtmlMan_Composer composer(body, false);
  ES::setScantlings(composer, epp, strake, true);
  const std::string caseTarget = ES::caseTarget(epp, strake);
  PR::setLocalYielding(composer, ES::localYield(epp, strake), caseTarget);
  // The empty function keeps the default names of the three buckling columns.
  ES::setBucklingColumns(composer, epp, caseTarget, [](PR::BucklingMode, PR::BucklingNames&) {});
  ES::setTail(composer, epp, strake, ActMan_Uri::toFragmentResults(), true);
  // Local checks computed without hull-girder stress say so above them.
  return HtmlRes_RunSteps::localChecksNote(SM_Tech_MemberChecks::bucklingCause(epp)) + body;
}

namespace HtmlRes_EppShared {
void setTail(HtmlMan_Composer& composer, const SM_Tech_Epp& epp, const SM_Tech_Strake& strake, const std::string& fragment,
             bool withDataLink)
{
  const std::string path = ActMan_Uri::toPath(epp);
  composer.setValue("myStrakeList", HtmlRes_Epp::strakeList(epp, strake));
  // The load-case links carry the strake, so choosing a case does not fall back to the first
  // strake.
  composer.setValue("__TAG_lcalco__", HtmlRes::loadCaseBlock(path, strakeArg(strake), fragment));
  composer.setValue("__TAG_Epp_Data__", withDataLink ? HtmlRes::dataLink(path) : QString(""));
}
} // namespace HtmlRes_EppShared

// ---- page operations --------------------------------------------------------

QString HtmlRes_Epp::__default(const std::string& uri) const
{
  return HtmlRes::objectDefault<SM_Tech_Epp>(*this, uri);
}

QString HtmlRes_Epp::__results(const std::string& uri) const
{
  return HtmlRes::guarded(uri, [&] {
    const SM_Tech_Epp& epp = HtmlRes::resolve<SM_Tech_Epp>(uri);
    try {
      // Called for its possible TextException before the page is built; the outer catch turns that
      // into a page failure.
      epp.results();
      return HtmlRes::objectPage("Epp&nbsp; myId", ActMan_Uri::toFragmentResults(), epp.Id(), [&] {
        try {
          const ActMan_Uri::QueryVector items = ActMan_Uri::queryVector(ActMan_Uri::query(uri));
          const SM_Tech_Strake* strake =
              items.empty() ? nullptr : dynamic_cast<const SM_Tech_Strake*>(ActMan_Uri::techObject(items[0].second, 0));
          // One item names just the strake, two add the load case. A null strake is allowed here,
          // as chosenStrake then picks one.
          return items.size() >= 2 ? eppLoadResults(epp, strake, items[1].second) : eppResults(epp, strake);
        } catch (const HtmlRes::Error&) {
          // A query that cannot be followed still gives a page: the general results with the
          // default strake.
          return eppResults(epp, nullptr);
        }
      });
    } catch (const TextException& e) {
      HtmlRes::fail(e.what());
    }
  });
}

QString HtmlRes_Epp::__iacsReport(const std::string& uri) const
{
  return HtmlRes::notYetImplemented(uri);
}

QString HtmlRes_Epp::__url(const std::string& uri) const
{
  return HtmlRes::notYetImplemented(uri);
}
