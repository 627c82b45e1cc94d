// The strake's Results page: its thicknesses against their requirements, the
// hull-girder stresses, the governing local yielding and the buckling of the
// plate panels that govern it; or, for one load case or loading condition,
// its yielding checks.
#include "HtmlMan_Composer.h"
#include "SM_Tech_MemberChecks.h"
#include "HtmlRes_Frame.h"
#include "HtmlRes_LoadRows.h"
#include "HtmlRes_RunSteps.h"
#include "HtmlRes_Strake.h"
#include "HtmlRes_StrakeShared.h"
#include "HtmlRes_Tables.h"
#include "SM_Tech_Epp.h"
#include "SM_Tech_EppResults.h"
#include "SM_Tech_Strake.h"
#include "SM_Tech_StrakeResults.h"
#include "TextException.h"

using namespace HtmlRes_Tables;
namespace PR = HtmlRes_PlateResults;

namespace HtmlRes_StrakeShared {

// The question mark is left open at the end so that the query naming a case can be appended.
// __results reads that query back and shows the yielding checks of the case.
std::string caseTarget(const SM_Tech_Strake& strake)
{
  return ActMan_Uri::toPath(strake) + "?";
}

namespace {
// A link to the plate panel that governs a requirement, or the unavailable
// mark when none does.
void setGoverningEpp(HtmlMan_Composer& composer, const char* placeholder, const SM_Tech_Epp* epp)
{
  if (epp != nullptr)
    composer.setAnchor(placeholder, *epp);
  else
    composer.setUnavailable(placeholder);
}
} // namespace

void setThicknesses(HtmlMan_Composer& composer, const SM_Tech_Strake& strake, bool withUnrounded)
{
  HtmlRes_RunSteps::markPlatingNotComputed(composer, strake);
  // Tells which requirements could be computed. The flags go along with the values below, so that
  // a stored number is not taken for a result of a step that was not run.
  const HtmlRes_RunSteps::PlatingRequirements computed = HtmlRes_RunSteps::platingRequirements(strake);
  const SM_Tech_StrakeResults& r = *strake.results();
  const double t = strake.myt_Gross;
  composer.setValue("myt_Gross", t, 2);
  composer.setValue("myt_R_Gross", r.t_R_Gross(), 2);
  composer.setValue("myt_C", r.myt_C, 2);
  setHullGirder(composer, strake);
  // One net thickness, derived from the gross one, is held against the three requirements below.
  const double tNet = r.t_Net_Local(t);
  // A null name stands for a row that is not on the page. The flag must agree with the one the
  // template gives to thicknessRows: the Results page uses true in both places and the Summary
  // false.
  const auto unrounded = [&](const char* name) { return withUnrounded ? name : nullptr; };
  PR::setRequirement(composer, "myt_A_Net_min", "my_rounded_t_R_Net_min", unrounded("myt_R_Net_min"), tNet, r.myt_R_Net_min,
                     computed.minimum);
  PR::setRequirement(composer, "myt_A_Net_local_yielding", "my_rounded_t_R_Net_local_yielding", unrounded("myt_R_Net_local_yielding"), tNet,
                     r.myt_R_Net_local_yielding, computed.localYielding);
  // The GRAB requirement goes by the flag of the minimum thickness, as it has no flag of its own
  // here.
  PR::setGrabRequirement(composer, "myt_A_Net_GRAB", "my_rounded_t_R_Net_GRAB", unrounded("myt_R_Net_GRAB"), tNet, r.myt_R_Net_GRAB,
                         computed.minimum);
  // The three requirements may be governed by different plate panels, so each link is set from its
  // own pointer and can be unavailable while the others are shown.
  setGoverningEpp(composer, "mypEpp_t_R_Net_min", r.mypEpp_t_R_Net_min);
  setGoverningEpp(composer, "mypEpp_Net_local_yielding", r.mypEpp_Net_local_yielding);
  setGoverningEpp(composer, "mypEpp_t_R_Net_GRAB", r.mypEpp_t_R_Net_GRAB);
}

// Kept apart from setThicknesses because the report's rows need these values without the rest;
// setThicknesses calls it for the two pages.
void setHullGirder(HtmlMan_Composer& composer, const SM_Tech_Strake& strake)
{
  const SM_Tech_StrakeResults& r = *strake.results();
  composer.setValueAbsLimit("mysigma_A_Net_HG_yield", r.mysigma_A_Net_HG_yield, r.mysigma_R_Net_HG_yield);
  composer.setValue("mysigma_R_Net_HG_yield", r.mysigma_R_Net_HG_yield, 2);
  composer.setValueAbsLimit("mytau_A_Net_HG_yield", r.mytau_A_Net_HG_yield, r.mytau_R_Net_HG_yield);
  composer.setValue("mytau_R_Net_HG_yield", r.mytau_R_Net_HG_yield, 2);
  composer.setValue("myt_Net_HG", r.t_Net_HG(strake.myt_Gross), 2);
}

PR::LocalYield localYield(const SM_Tech_Strake& strake)
{
  // The pointer is copied into the hogSag callback below. The returned LocalYield may therefore
  // outlive this function, but not the results object of the strake.
  SM_Tech_StrakeResults* r = strake.results();
  PR::LocalYield governing;
  governing.pressure = r->mypOneSideP_Net_local_yielding;
  governing.condition = r->myPressureCond_Net_local_yielding;
  governing.lca = r->myLca_Net_local_yielding;
  governing.lco = r->myLco_Net_local_yielding;
  // Looks up the stresses when asked, for the case it is given. The pair holds hogging first and
  // sagging second, and the order matters because both are plain stress values.
  governing.hogSag = [r](int lca, int lco) {
    const auto a = SM_Tech::extLoadCase_e(lca);
    const auto c = SM_Tech::extLoadingCond_e(lco);
    return std::make_pair(r->HGLoads_Hogging_yielding_vect(a, c).mysigma, r->HGLoads_Sagging_yielding_vect(a, c).mysigma);
  };
  return governing;
}

void setBucklingColumns(HtmlMan_Composer& composer, const SM_Tech_Strake& strake,
                        const std::function<void(PR::BucklingMode, PR::BucklingNames&)>& adjust)
{
  const SM_Tech_StrakeResults& r = *strake.results();
  // Pairs each mode with the plate panel that governs it. The panels are chosen per mode, so the
  // three columns may come from three different panels, or from none.
  const struct
  {
    PR::BucklingMode mode;
    const SM_Tech_Epp* epp;
  } columns[] = {{PR::BucklingMode::Sigma, r.mypEpp_sigma_Net_buck},
                 {PR::BucklingMode::Tau, r.mypEpp_tau_Net_buck},
                 {PR::BucklingMode::Comb, r.mypEpp_combined_Net_buck}};
  for (const auto& column : columns) {
    PR::BucklingNames names = PR::bucklingNames(column.mode);
    // The strake's pages do not show these four by default. They are cleared before adjust runs,
    // so a page can still set them again or drop further names.
    names.lco = names.lca = names.deflection = names.combination = nullptr;
    adjust(column.mode, names);
    // The record stays null when no panel governs the mode or when the panel's indices do not name
    // a case. setBuckling is called even then, so the placeholders of the column are still dealt
    // with.
    const SM_Tech_LoadResults_BuckEpp* record = nullptr;
    int lca = SM_Tech::lca_None, lco = SM_Tech::lco_None;
    if (column.epp != nullptr) {
      SM_Tech_EppResults& e = *column.epp->results();
      // The load case and the loading condition must be picked for the same mode, since together
      // they select one record. For the Tau column these are mylca_tau_Net_buck and
      // mylco_tau_Net_buck; mixing modes would show the stresses of an unrelated case.
      lca = column.mode == PR::BucklingMode::Sigma ? e.mylca_sigma_Net_buck
            : column.mode == PR::BucklingMode::Tau ? e.mylca_tau_Net_buck
                                                   : e.mylca_comb_Net_buck;
      lco = column.mode == PR::BucklingMode::Sigma ? e.mylco_sigma_Net_buck
            : column.mode == PR::BucklingMode::Tau ? e.mylco_tau_Net_buck
                                                   : e.mylco_comb_Net_buck;
      // The indices are checked before they are turned into enumerators and used for the lookup,
      // because a panel can govern without a valid case being stored.
      if (PR::isCase(lca, lco))
        record = &e.EppBucklingResults(SM_Tech::extLoadCase_e(lca), SM_Tech::extLoadingCond_e(lco));
    }
    PR::setBuckling(composer, column.mode, record, lca, lco, names, caseTarget(strake), column.epp);
  }
}

} // namespace HtmlRes_StrakeShared

namespace SS = HtmlRes_StrakeShared;

namespace {
QString strakeResultsTemplate()
{
  // This table has six columns, one fewer than the Summary, as the remark spans two instead of
  // three. The spans of a row must add up to six: the row for the corrosion addition has two
  // labels and a value over four.
  return table(tr(th("Field") + th("Unit") + th("Value", 2) + th("Remark", 2)) + titleRow("Gross Scantlings", 6) + PR::actualRulesRow(2) +
               tr(label("Thickness") + label("[mm]") + value("myt_Gross") + value("myt_R_Gross") + value("", 2)) +
               titleRow("Net Scantlings", 6) + tr(label("Corr. Addition") + label("[mm]") + value("myt_C", 4)) +
               tr(label("Renewal thickness") + label("[mm]") + value("myt_Renewal", 4)) + PR::actualRulesRow(2) + PR::hullGirderRows(2) +
               PR::thicknessRows({"t<sub>GRAB</sub>", true}, "mypEpp_t_R_Net_min", "mypEpp_Net_local_yielding", "mypEpp_t_R_Net_GRAB", 2) +
               PR::localYieldingRows() + PR::bucklingRows() +
               PR::bucklingRow("Epp", "myEpp_Net_Sigma_buckling", "myEpp_Net_Tau_buckling", "myEpp_Net_Comb_buckling")) +
         "__TAG_lcalco____TAG_Strake_Data__";
}

// Fills the two tags that end both the full Results page and the page of a single case. A body
// passed here must contain the same two tag names.
void setTail(HtmlMan_Composer& composer, const SM_Tech_Strake& strake)
{
  const std::string path = ActMan_Uri::toPath(strake);
  composer.setValue("__TAG_lcalco__", HtmlRes::loadCaseBlock(path, "", ActMan_Uri::toFragmentResults()));
  composer.setValue("__TAG_Strake_Data__", HtmlRes::dataLink(path));
}
} // namespace

QString HtmlRes_Strake::strakeResults(const SM_Tech_Strake& strake)
{
  const SM_Tech_StrakeResults& r = *strake.results();
  const double t = strake.myt_Gross;
  QString body = strakeResultsTemplate();
  HtmlMan_Composer composer(body, false);
  SS::setThicknesses(composer, strake, true);
  // The renewal thickness is the gross thickness less the corrosion addition, so 12.00 mm with an
  // addition of 1.50 mm gives 10.50 mm.
  composer.setValue("myt_Renewal", t - r.myt_C, 2);
  PR::setLocalYielding(composer, SS::localYield(strake), SS::caseTarget(strake));
  // The empty callback keeps the default names, apart from the four that setBucklingColumns clears
  // itself.
  SS::setBucklingColumns(composer, strake, [](PR::BucklingMode, PR::BucklingNames&) {});
  setTail(composer, strake);
  // Local checks computed without hull-girder stress say so above them.
  return HtmlRes_RunSteps::localChecksNote(SM_Tech_MemberChecks::bucklingCause(strake)) + body;
}

QString HtmlRes_Strake::strakeLoadResults(const SM_Tech_Strake* strake, const std::string& reference)
{
  if (strake == nullptr)
    return QString();
  const HtmlRes_LoadRows::Choice choice = HtmlRes_LoadRows::choose(reference);
  if (!choice.valid())
    return QString();
  SM_Tech_StrakeResults& r = *strake->results();
  // Decides both whether the cargo rows are collected in the loop and whether their table is added
  // afterwards, so a strake without a deck load over it gets no empty table.
  const bool uniformCargo = strake->overlapsDeckLoad();
  QString yieldRows, cargoRows;
  HtmlRes_RunSteps::LoadRowSteps steps =
      HtmlRes_RunSteps::loadRowSteps(HtmlRes_RunSteps::Step::LocalYieldingPlating, strake->myBendEfficiency,
                                      SM_Tech_MemberChecks::bucklingCause(*strake));
  // A strake's figures of a case are those of the plate panel whose
  // requirement governs it there: chosen by the requirement, they rest on
  // what it rests on.
  steps.pressures = steps.pressures && steps.requirement;
  steps.hullGirderStress = steps.hullGirderStress && steps.requirement;
  // Each row of the choice is one pair of load case and loading condition. The same pair indexes
  // the stresses, pressures and requirements, which keeps the figures of a row together.
  for (const auto& [name, lca, lco] : choice.rows()) {
    const auto a = SM_Tech::extLoadCase_e(lca);
    const auto c = SM_Tech::extLoadingCond_e(lco);
    const double hog = r.HGLoads_Hogging_yielding_vect(a, c).mysigma;
    const double sag = r.HGLoads_Sagging_yielding_vect(a, c).mysigma;
    const SM_Tech_OneSidePressures& intact = r.OneSidePressuresIntact_yielding_vect(a, c);
    const SM_Tech_OneSidePressures& flooding = r.OneSidePressuresFlooding_yielding_vect(a, c);
    // The intact and flooding figures share one row, each side's pressures coming with the
    // requirement that belongs to them.
    yieldRows += HtmlRes_LoadRows::yieldRow(name, steps, hog, sag, intact, flooding, r.t_R_Net_Intact_yielding_vect(a, c),
                                            r.t_R_Net_Flooding_yielding_vect(a, c));
    if (uniformCargo)
      cargoRows += HtmlRes_LoadRows::uniformCargoRow(name, steps, hog, sag, r.OneSidePressuresUniformC_yielding_vect(a, c),
                                                     r.t_R_Net_UniformC_yielding_vect(a, c));
  }
  const QString title = choice.columnTitle();
  QString body = choice.headingLines(QString()) + HtmlRes_LoadRows::yieldTable(title, yieldRows);
  if (uniformCargo)
    body += "<P>&nbsp;</P>\n" + HtmlRes_LoadRows::uniformCargoTable(title, cargoRows);
  // The tags are appended before the composer is created, so it starts from the complete body, and
  // setTail then replaces them.
  body += "__TAG_lcalco____TAG_Strake_Data__";
  HtmlMan_Composer composer(body, false);
  setTail(composer, *strake);
  return body;
}

QString HtmlRes_Strake::__default(const std::string& uri) const
{
  return HtmlRes::objectDefault<SM_Tech_Strake>(*this, uri);
}

QString HtmlRes_Strake::__results(const std::string& uri) const
{
  return HtmlRes::guarded(uri, [&] {
    const SM_Tech_Strake& strake = HtmlRes::resolve<SM_Tech_Strake>(uri);
    try {
      // Called for its exception alone. A TextException from here reaches the outer catch before a
      // page has been started, and its text becomes the error shown.
      strake.results();
      return HtmlRes::objectPage("Strake&nbsp; myId", ActMan_Uri::toFragmentResults(), strake.Id(), [&] {
        try {
          const ActMan_Uri::QueryVector items = ActMan_Uri::queryVector(ActMan_Uri::query(uri));
          // A query with exactly one item asks for a single case, and the item's value is the
          // reference to it. Without a query, or with several items, the full Results page is
          // shown.
          return items.size() == 1 ? strakeLoadResults(&strake, items.front().second) : strakeResults(strake);
        } catch (const HtmlRes::Error&) {
          // An HtmlRes::Error while reading the query or building the case's tables leads back to
          // the full page. A TextException is not caught here and goes on to the outer handler.
          return strakeResults(strake);
        }
      });
    } catch (const TextException& e) {
      HtmlRes::fail(e.what());
    }
  });
}

QString HtmlRes_Strake::__url(const std::string& uri) const
{
  return HtmlRes::notYetImplemented(uri);
}
