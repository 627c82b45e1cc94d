/*
 * Turns the reference of a load-case link into the rows of a results table and builds the HTML of
 * the yielding tables. choose() reads the reference into a Choice, and rows() lists a name, a load
 * case and a loading condition for each row, or nothing unless valid() holds. Rows made by
 * yieldRow() or uniformCargoRow() go as one string into yieldTable() or uniformCargoTable(), so
 * the cell order of a row function and the header of its table must change together. No state is
 * kept between calls.
 */
#include "HtmlRes_LoadRows.h"

#include "HtmlMan_Composer.h"
#include "HtmlPres.h"
#include "HtmlRes_Frame.h"
#include "HtmlRes_Tables.h"
#include "SM_Tech.h"
#include "SM_Tech_OneSidePressures.h"

namespace HtmlRes_LoadRows {

namespace {
bool isLoadCase(int lca)
{
  return lca >= 0 && lca < SM_Tech::nbLoadCases;
}
bool isLoadingCond(int lco)
{
  return lco >= 0 && lco < SM_Tech::nbLoadingConds;
}
QString teal(const QString& label, const QString& name)
{
  return "<P><FONT COLOR=\"#198a8a\"><FONT FACE=\"Tahoma, sans-serif\"><FONT SIZE=4><B>" + label + "<FONT SIZE=5>" + name +
         "</FONT></B></FONT></FONT></FONT></P>\n";
}
QString number(double value)
{
  return HtmlRes::number(value, 2);
}

const char* const smy_sigma = "&sigma; [N/mm<sup>2</sup>]";
const char* const smy_ps = "P<sub>S</sub> [kN/m<sup>2</sup>]";
const char* const smy_pw = "P<sub>W</sub> [kN/m<sup>2</sup>]";
const char* const smy_tReq = "t<sub>REQ</sub> [mm]";
} // namespace

using namespace HtmlRes_Tables;

// With the twelve load cases and four conditions, (3, 4) is valid, while (12, 4) names neither and
// (3, 1) names both, so these two are refused.
bool Choice::valid() const
{
  return isLoadCase(lca) != isLoadingCond(lco);
}

QString Choice::columnTitle() const
{
  return isLoadCase(lca) ? "Loading Condition" : "Load Case";
}

// The named index stays fixed and the other one runs: load case 2 gives the pairs (2, 0) to (2,
// 3), in that order.
std::vector<std::tuple<QString, int, int>> Choice::rows() const
{
  std::vector<std::tuple<QString, int, int>> list;
  if (!valid())
    return list;
  if (isLoadCase(lca))
    for (int j = 0; j < SM_Tech::nbLoadingConds; ++j)
      list.emplace_back(HtmlPres_LoadingCond::toString(j), lca, j);
  else
    for (int i = 0; i < SM_Tech::nbLoadCases; ++i)
      list.emplace_back(HtmlPres_LoadCase::toString(i), i, lco);
  return list;
}

QString Choice::headingLines(const QString& strakeLink) const
{
  // The link goes in as markup, and both teal lines appear even for the index that names nothing.
  return (strakeLink.isEmpty() ? QString() : HtmlRes::heading("Results for " + strakeLink)) +
         teal("Load Case : ", HtmlPres_LoadCase::toString(lca)) + teal("Loading Condition : ", HtmlPres_LoadingCond::toString(lco));
}

Choice choose(const std::string& reference)
{
  return {HtmlPres_LoadCase::fromRef(reference.c_str()), HtmlPres_LoadingCond::fromRef(reference.c_str())};
}

QString yieldTable(const QString& title, const QString& rows)
{
  const QString pair = th("Intact") + th("Flooding");
  // The title cell spans both header rows, and four double columns follow: nine columns, matching
  // the label and eight values of yieldRow().
  return HtmlRes::heading("Yielding Checks - Rules Pressures") +
         table(tr(th(title, 1, 2) + th(smy_sigma, 2) + th(smy_ps, 2) + th(smy_pw, 2) + th(smy_tReq, 2)) +
               tr(th("Hog") + th("Sag") + pair + pair + pair) + rows);
}

QString uniformCargoTable(const QString& title, const QString& rows)
{
  return HtmlRes::heading("Yielding Checks - Uniform Cargo Loads") +
         table(tr(th(title, 1, 2) + th(smy_sigma, 2) + th(smy_ps, 1, 2) + th(smy_pw, 1, 2) + th(smy_tReq, 1, 2)) +
               tr(th("Hog") + th("Sag")) + rows);
}

QString figure(bool computed, double value)
{
  // The flag alone decides, so a leftover value of a skipped step is not shown.
  return computed ? number(value) : QString(HtmlMan_Composer::smy_notComputedMark);
}

QString yieldRow(const QString& name, const HtmlRes_RunSteps::LoadRowSteps& steps, double hog, double sag,
                 const SM_Tech_OneSidePressures& intact, const SM_Tech_OneSidePressures& flooding, double tIntact, double tFlooding)
{
  // Stress, pressures and requirement come from different steps, so one row can mix figures and
  // marks.
  const auto stress = [&](double v) { return value(figure(steps.hullGirderStress, v)); };
  const auto pressure = [&](double v) { return value(figure(steps.pressures, v)); };
  const auto required = [&](double v) { return value(figure(steps.requirement, v)); };
  return tr(label(name) + stress(hog) + stress(sag) + pressure(intact.myPs) + pressure(flooding.myPs) + pressure(intact.myPw) +
            pressure(flooding.myPw) + required(tIntact) + required(tFlooding));
}

QString uniformCargoRow(const QString& name, const HtmlRes_RunSteps::LoadRowSteps& steps, double hog, double sag,
                        const SM_Tech_OneSidePressures& cargo, double t)
{
  return tr(label(name) + value(figure(steps.hullGirderStress, hog)) + value(figure(steps.hullGirderStress, sag)) +
            value(figure(steps.pressures, cargo.myPs)) + value(figure(steps.pressures, cargo.myPw)) + value(figure(steps.requirement, t)));
}

} // namespace HtmlRes_LoadRows
