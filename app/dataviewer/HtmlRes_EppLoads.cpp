// The plate panel's results for one load case over the four loading
// conditions, or for one loading condition over the twelve load cases.
#include "HtmlMan_Composer.h"
#include "SM_Tech_MemberChecks.h"
#include "HtmlPres.h"
#include "HtmlRes_Epp.h"
#include "HtmlRes_EppShared.h"
#include "HtmlRes_Frame.h"
#include "HtmlRes_LoadRows.h"
#include "HtmlRes_Tables.h"
#include "SM_Tech_Compartment.h"
#include "SM_Tech_Epp.h"
#include "SM_Tech_EppResults.h"
#include "SM_Tech_Strake.h"

using namespace HtmlRes_Tables;
namespace PR = HtmlRes_PlateResults;

namespace {

// The side word is used only for a missing compartment, so null with "Left" gives "Unnamed
// compartment (Left)". A real name is escaped here, because it goes straight into the table
// headings as HTML.
QString compartmentName(const SM_Tech_Compartment* compartment, const char* side)
{
  return compartment != nullptr ? HtmlRes::text(compartment->getName()) : QString("Unnamed compartment (%1)").arg(side);
}
} // namespace

// Builds one row per case into four row strings in a single loop, then wraps them in tables and
// lets the composer fill the placeholders at the end of the body. The reference decides which of
// load case and loading condition is fixed; the other one runs over the rows.
QString HtmlRes_Epp::eppLoadResults(const SM_Tech_Epp& epp, const SM_Tech_Strake* given, const std::string& reference)
{
  // From here on only the chosen strake counts: the given one may be null or one the plate panel
  // does not lie on, and the result keys below must use the same strake that the heading links.
  const SM_Tech_Strake& strake = chosenStrake(epp, given);
  SM_Tech_EppResults& results = *epp.results();
  const HtmlRes_LoadRows::Choice choice = HtmlRes_LoadRows::choose(reference);
  if (!choice.valid()) {
    // Neither or both named: an empty body, but the compartments are still
    // looked up, so a section whose compartments overlap fails here too.
    epp.compartmentsLR();
    return QString("");
  }
  const auto [left, right] = epp.compartmentsLR();
  const QString leftName = compartmentName(left, "Left");
  const QString rightName = compartmentName(right, "Right");
  // Guards both the filling of the uniform cargo rows and the table around them, so a plate panel
  // without deck load gets no empty table.
  const bool uniformCargo = epp.overlapsDeckLoad();

  QString yieldRows, cargoRows, sideRows, bucklingRows;
  // Tells which steps the last run computed for this strake and plate panel. The lambdas below
  // pass each figure through these flags, so that a left-over number of a skipped step does not
  // look like a result.
  const HtmlRes_RunSteps::LoadRowSteps steps =
      HtmlRes_RunSteps::loadRowSteps(HtmlRes_RunSteps::Step::LocalYieldingPlating, strake.myBendEfficiency,
                                      SM_Tech_MemberChecks::bucklingCause(epp));
  const auto pressure = [&](double v) { return value(HtmlRes_LoadRows::figure(steps.pressures, v)); };
  const auto buckling = [&](double v) { return value(HtmlRes_LoadRows::figure(steps.buckling, v)); };
  // Texts have no figure to test, so deflection and combination get the mark for "not computed"
  // directly from the same buckling flag that governs the numbers beside them.
  const auto bucklingText = [&](const QString& text) { return value(steps.buckling ? text : QString(HtmlMan_Composer::smy_notComputedMark)); };
  // Each row carries its label and both indices. With a load case fixed there are four rows, one
  // for each loading condition; with a loading condition fixed there are twelve.
  for (const auto& [name, lca, lco] : choice.rows()) {
    const auto a = SM_Tech::extLoadCase_e(lca);
    const auto c = SM_Tech::extLoadingCond_e(lco);
    const double hog = results.HGLoads_Hogging_yielding_vect(&strake, a, c).mysigma;
    const double sag = results.HGLoads_Sagging_yielding_vect(&strake, a, c).mysigma;
    const SM_Tech_OneSidePressures& intact = results.OneSidePressuresIntact_yielding_vect(&strake, a, c);
    const SM_Tech_OneSidePressures& flooding = results.OneSidePressuresFlooding_yielding_vect(&strake, a, c);
    yieldRows += HtmlRes_LoadRows::yieldRow(name, steps, hog, sag, intact, flooding, results.t_R_Net_Intact_yielding_vect(&strake, a, c),
                                            results.t_R_Net_Flooding_yielding_vect(&strake, a, c));
    if (uniformCargo)
      cargoRows += HtmlRes_LoadRows::uniformCargoRow(name, steps, hog, sag, results.OneSidePressuresUniformC_yielding_vect(&strake, a, c),
                                                     results.t_R_Net_UniformC_yielding_vect(&strake, a, c));
    const SM_Tech_LoadResults_P& pi = results.PressureLoadsIntact_yielding_vect(&strake, a, c);
    const SM_Tech_LoadResults_P& pf = results.PressureLoadsFlooding_yielding_vect(&strake, a, c);
    // The cells alternate intact and flooding within left S, left W, right S and right W. The
    // heading row further down repeats this order, so the two have to be changed together.
    sideRows += tr(label(name) + pressure(pi.myLeft.myPs) + pressure(pf.myLeft.myPs) + pressure(pi.myLeft.myPw) +
                   pressure(pf.myLeft.myPw) + pressure(pi.myRight.myPs) + pressure(pf.myRight.myPs) + pressure(pi.myRight.myPw) +
                   pressure(pf.myRight.myPw));
    // Buckling results are looked up by case alone, without the strake. The buckling table
    // therefore reads the same for whichever strake of the plate panel is shown.
    const SM_Tech_LoadResults_BuckEpp& b = results.EppBucklingResults(a, c);
    bucklingRows += tr(label(name) + bucklingText(HtmlPres_HogSag::toShortString(b.mydeflCond)) +
                       bucklingText(HtmlPres_Combination::toString(b.mycomb)) + buckling(b.RatioComb()) + buckling(b.myratio_sigma) +
                       buckling(b.myratio_tau) + buckling(b.mysigma_A) + buckling(b.mytau_A) + buckling(b.mykappa_x) +
                       buckling(b.mykappa_tau));
  }

  const QString title = choice.columnTitle();
  const QString pair = th("Intact") + th("Flooding");
  QString body =
      choice.headingLines(HtmlRes::link(strake)) + "<P>&nbsp;</P>\n" + HtmlRes_LoadRows::yieldTable(title, yieldRows) + "<P>&nbsp;</P>\n";
  if (uniformCargo)
    body += HtmlRes_LoadRows::uniformCargoTable(title, cargoRows) + "<P>&nbsp;</P>\n";
  // The three texts go in with one call, which replaces the markers in a single pass, so a percent
  // sign followed by a digit in a compartment name is left as it is.
  const auto from = [](const char* p, const QString& name) { return QString("%1<sub>%2</sub> from %3 [kN/m<sup>2</sup>]").arg("P", p, name); };
  // The title cell spans both heading rows and each of the four pressure headings spans an Intact
  // and Flooding pair, which makes 1 + 4 x 2 = 9 columns, as many as a side row has cells.
  body += HtmlRes::heading("Yielding Checks - Left and Right Pressures") +
          table(tr(th(title, 1, 2) + th(from("S", leftName), 2) + th(from("W", leftName), 2) + th(from("S", rightName), 2) +
                   th(from("W", rightName), 2)) +
                tr(pair + pair + pair + pair) + sideRows) +
          "<P>&nbsp;</P>\n" + HtmlRes::heading("Buckling Checks") +
          table(tr(th(title) + th("Defl.") + th("Comb.") + th("Combined Ratio") + th("Ratio &sigma;<sub>X</sub>") + th("Ratio &tau;") +
                   th("&sigma;<sub>X</sub> [N/mm<sup>2</sup>]") + th("&tau; [N/mm<sup>2</sup>]") + th("&kappa;<sub>X</sub>") +
                   th("&kappa;<sub>T</sub>")) +
                bucklingRows) +
          "<P>&nbsp;</P>\nmyStrakeList__TAG_lcalco____TAG_Epp_Data__";
  // The composer edits the body in place, so it is made only once the body holds its closing
  // placeholders; the tail then fills the strake list, the load case block and the data link.
  HtmlMan_Composer composer(body, false);
  HtmlRes_EppShared::setTail(composer, epp, strake, ActMan_Uri::toFragmentResults(), true);
  return body;
}
